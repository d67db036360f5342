#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>

class CWriteCallOff;

// The files the quit writes itself (the access file, the window's place in
// the settings file), written one after the other on a thread of their
// own: a disk that stops answering (a write held in its sync or rename)
// holds that thread, never the GUI thread. The quit waits for them, a stop
// signal's quit only up to its bound, which calls off what has not ended
// (callOffUnfinished): a file whose write was called off stays as it was,
// one whose rename had begun holds its old content or the new, whole.
class CQuitFileWrites : public QObject
{
    Q_OBJECT
public:
    // One write: true once its file is written; false, with why in
    // failure, when it was not (its file then stays as it was). callOff may
    // end it before its rename (CFileWriter::write).
    using Write = std::function<bool(CWriteCallOff *callOff, QString *failure)>;
    struct Named
    {
        // What it writes, for the log ("the access file").
        QString what;
        Write write;
    };

    explicit CQuitFileWrites(QObject *parent = nullptr);
    // Waits for the writes begun: the process ends without this object
    // while one is held (running()).
    ~CQuitFileWrites() override;

    // Begins the writes, in their order; signalEnded once the last has
    // ended, at once when none is given. Once called off, none is begun.
    void start(QList<Named> writes);
    // signalEnded was emitted.
    bool hasEnded() const { return m_told; }
    // A write begun has not ended yet.
    bool isWriting() const { return !running().isEmpty(); }
    // What the writes not ended yet write.
    QStringList running() const;
    // The stop's bound ran out: each write not ended is called off and
    // signalEnded tells what became of it, at once, without waiting for
    // their thread.
    void callOffUnfinished();

signals:
    // The writes begun have ended (cut empty when each was written), or
    // were called off: for each one that failed or was cut, what became of
    // its file, in a few words.
    void signalEnded(const QStringList &cut);

private:
    struct Begun
    {
        QString what;
        std::shared_ptr<CWriteCallOff> callOff;
        bool ended = false;
        // Why it was not written, once ended; empty when written.
        QString failure;
    };

    void ended(int index, const QString &failure);
    // What became of each write ended that failed, in their order.
    QStringList failures() const;

    QThread m_thread;
    // Lives on m_thread: the writes are its queued calls.
    QObject *m_worker = nullptr;
    QList<Begun> m_begun;
    bool m_calledOff = false;
    bool m_told = false;
};
