#pragma once

#include "CKeptShowFile.h"

#include <QObject>
#include <QThread>

#include <memory>

// Reads the show kept for a server (CKeptShowFile) on a thread of its own,
// so that a show of thousands of clips is read and parsed while the GUI
// thread goes on, and hands what it found to the GUI thread
// (signalRead). Reads run one after the other; only the last one started
// and not cancelled is handed over: a read begun for a session that has
// ended is dropped. A read only reads: whatever becomes of its result, the
// file stays as it was. The reader breaks off a read under way when it is
// deleted, and does not wait for it: a read can take its thread many
// seconds (a hostile file within the bounds), and nobody waits for a read
// at the console's end. The thread then ends by itself once the read is
// over, or with the process; what it found goes nowhere.
class CKeptShowReader : public QObject
{
    Q_OBJECT
public:
    explicit CKeptShowReader(QObject *parent = nullptr);
    ~CKeptShowReader() override;

    // Starts reading the show kept for the server; a read started before
    // is not handed over.
    void start(const QString &server);
    // The read started last is not handed over.
    void cancel();
    // The console quits: the read under way is broken off (the document's
    // parse ends at its next piece) and none is handed over or begun any
    // more.
    void stop();
    // A read started has not ended yet (cancelled or not).
    bool isReading() const { return m_running > 0; }
    // The thread the reads run on, one after the other.
    QThread *readerThread() { return m_thread; }
    // Reads whose reader was deleted before they ended, still running.
    static int readsLeftRunning();

signals:
    // What the read started last found, on the GUI thread.
    void signalRead(const CKeptShowFile::Reading &reading);
    // No read runs any more.
    void signalIdle();

private:
    struct Link;
    void ended(quint64 generation, CKeptShowFile::Reading &reading);

    // Outlives this reader while a read runs on it.
    QThread *m_thread = nullptr;
    // Lives on m_thread, and goes with it: the reads are its queued calls.
    QObject *m_worker = nullptr;
    // How a read hands its result back; the reader's end cuts it.
    std::shared_ptr<Link> m_link;
    quint64 m_generation = 0;
    int m_running = 0;
};
