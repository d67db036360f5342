#pragma once

#include <QObject>
#include <QString>

#include <semaphore.h>

class QSocketNotifier;

// Takes the stop signals SIGTERM, SIGINT and SIGHUP into the event loop of
// the thread that builds it: the handler only writes the signal's number to
// a pipe (all it may safely do), whose reading end a socket notifier
// watches; stopAsked() then comes on that thread. The first signal is
// handled this way; a second one ends the process at once as the signal's
// default would.
//
// One watcher at a time. Built alone, a watcher installs the handlers at
// construction, but for a signal ignored then (a background job of a
// script ignores SIGINT), which stays ignored, and puts the dispositions
// found back at destruction; a signal while no watcher exists then has its
// default. After installForProcess() the handlers stay for the rest of the
// process: a watcher only watches, and a signal that came while none read
// the pipe waits there for the next watcher's loop, or for takePending().
class CStopSignals : public QObject
{
    Q_OBJECT
public:
    explicit CStopSignals(QObject *parent = nullptr);
    ~CStopSignals() override;
    CStopSignals(const CStopSignals &) = delete;
    CStopSignals &operator=(const CStopSignals &) = delete;

    // The handlers installed for the rest of the process, from before the
    // first event loop to after the last. A signal taken by an earlier
    // call's watchers is forgotten (the next one is a first one again).
    // False when the pipe could not be made: the signals keep their default.
    static bool installForProcess();
    // The signal taken by the handler that no watcher has read, now read
    // (0 when none): one that came after the last loop had stopped
    // watching. A later one is a second signal, as if a watcher had read it.
    static int takePending();
    // Whether a first stop signal has come (to the handlers installed for
    // the process, or to the watcher's own), read or not: work that holds
    // the GUI thread for a bounded while ends its wait early for it.
    static bool signalled();
    // The first signal the handler took while no watcher or takePending()
    // has read it yet (0 when none waits): for a thread that looks whether
    // a loop has taken it.
    static int unread();
    // A semaphore the handler posts as it takes a first signal (sem_post is
    // safe in a handler), so that a thread of its own learns of the signal
    // while no loop reads the pipe; nullptr for none. The handler may post
    // it for as long as the handlers stay: it must not be destroyed.
    static void postOnSignal(sem_t *semaphore);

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
    // The handlers were installed by this watcher, and go with it.
    bool m_ownsHandlers = false;
};
