#include "CKeptShowReader.h"

#include <atomic>
#include <mutex>

namespace {
std::atomic<int> g_readsLeftRunning {0};
} // namespace

// The reader, while it lives: a read's thread posts its result to it under
// the lock, which the reader's end takes to forget it.
struct CKeptShowReader::Link
{
    std::mutex mutex;
    CKeptShowReader *reader = nullptr;
};

CKeptShowReader::CKeptShowReader(QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_worker(new QObject)
    , m_link(std::make_shared<Link>())
{
    m_link->reader = this;
    m_thread->setObjectName(QStringLiteral("kept show reader"));
    m_worker->moveToThread(m_thread);
    // The worker goes on its thread once it has run its last call.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread->start();
}

CKeptShowReader::~CKeptShowReader()
{
    {
        std::lock_guard<std::mutex> locker(m_link->mutex);
        m_link->reader = nullptr;
    }
    // A read under way is not waited for: the thread goes once it has
    // ended, or with the process.
    const bool leftRunning = m_running > 0;
    if (leftRunning) {
        ++g_readsLeftRunning;
        connect(m_thread, &QThread::finished, m_thread, [] { --g_readsLeftRunning; }, Qt::DirectConnection);
        connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    }
    // Reads queued behind the one under way are not begun; the one under
    // way is broken off at its parse's next piece.
    m_thread->requestInterruption();
    m_thread->quit();
    if (!leftRunning) {
        m_thread->wait();
        delete m_thread;
    }
}

int CKeptShowReader::readsLeftRunning()
{
    return g_readsLeftRunning;
}

void CKeptShowReader::start(const QString &server)
{
    const quint64 generation = ++m_generation;
    ++m_running;
    // The path is made here: the settings' folder is the GUI thread's to ask.
    const QString path = server.isEmpty() ? QString() : CKeptShowFile::filePath(server);
    const std::shared_ptr<Link> link = m_link;
    QMetaObject::invokeMethod(
        m_worker,
        [link, path, generation] {
            auto reading = std::make_shared<CKeptShowFile::Reading>();
            if (!path.isEmpty() && !QThread::currentThread()->isInterruptionRequested())
                *reading = CKeptShowFile::readFile(path);
            // Posted while the reader cannot go: once it has, the result
            // goes nowhere (a result posted before goes with it).
            std::lock_guard<std::mutex> locker(link->mutex);
            if (CKeptShowReader *reader = link->reader) {
                QMetaObject::invokeMethod(
                    reader, [reader, generation, reading] { reader->ended(generation, *reading); },
                    Qt::QueuedConnection);
            }
        },
        Qt::QueuedConnection);
}

void CKeptShowReader::cancel()
{
    ++m_generation;
}

void CKeptShowReader::stop()
{
    cancel();
    m_thread->requestInterruption();
}

void CKeptShowReader::ended(quint64 generation, CKeptShowFile::Reading &reading)
{
    --m_running;
    if (generation == m_generation)
        emit signalRead(reading);
    if (m_running == 0)
        emit signalIdle();
}
