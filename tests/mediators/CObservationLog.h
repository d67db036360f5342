#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QVariantList>
#include <QWaitCondition>

class QThread;

namespace PendrelTest {

// One callback received by a recording observer.
struct Observation
{
    QString observer;
    QString operation;
    QVariantList arguments;
    QThread *thread = nullptr;

    bool operator==(const Observation &other) const
    {
        return observer == other.observer && operation == other.operation && arguments == other.arguments;
    }
};

// The callbacks of several observers in the order they arrived, with free
// text events of the test interleaved. Thread-safe.
class CObservationLog
{
public:
    void append(const Observation &observation);
    void note(const QString &event);
    QList<Observation> entries() const;
    // "observer:operation" per entry, or the text of a note.
    QStringList names() const;
    bool waitForCount(int count, int timeoutMs = 5000) const;
    void clear();

private:
    mutable QMutex m_mutex;
    mutable QWaitCondition m_changed;
    QList<Observation> m_entries;
};

} // namespace PendrelTest
