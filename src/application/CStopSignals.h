#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// Takes the stop signals SIGTERM, SIGINT and SIGHUP into the event loop of
// the thread that builds it: the handler only writes the signal's number to
// a pipe (all it may safely do), whose reading end a socket notifier
// watches; stopAsked() then comes on that thread. The first signal is
// handled this way; a second one, or one while no watcher exists, ends the
// process at once as the signal's default would.
//
// One watcher at a time. The handlers are installed at construction, but
// for a signal ignored then (a background job of a script ignores SIGINT),
// which stays ignored; the dispositions found are put back at destruction.
class CStopSignals : public QObject
{
    Q_OBJECT
public:
    explicit CStopSignals(QObject *parent = nullptr);
    ~CStopSignals() override;
    CStopSignals(const CStopSignals &) = delete;
    CStopSignals &operator=(const CStopSignals &) = delete;

    // "SIGTERM", "SIGINT", "SIGHUP"; "signal <n>" for any other.
    static QString name(int signalNumber);
    // Whether the handlers are in place (false when the pipe could not be
    // made: the signals then keep their default).
    bool isWatching() const { return m_notifier != nullptr; }

signals:
    void stopAsked(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};
