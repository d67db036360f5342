#include "CKeptShowReader.h"

#include <memory>

CKeptShowReader::CKeptShowReader(QObject *parent)
    : QObject(parent)
    , m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("kept show reader"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

CKeptShowReader::~CKeptShowReader()
{
    // Reads queued behind the one under way are not begun; the one under
    // way ends, and its result (posted to this object) goes with it.
    m_thread.requestInterruption();
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

void CKeptShowReader::start(const QString &server)
{
    const quint64 generation = ++m_generation;
    ++m_running;
    // The path is made here: the settings' folder is the GUI thread's to ask.
    const QString path = server.isEmpty() ? QString() : CKeptShowFile::filePath(server);
    QThread *thread = &m_thread;
    QMetaObject::invokeMethod(
        m_worker,
        [this, thread, path, generation] {
            auto reading = std::make_shared<CKeptShowFile::Reading>();
            if (!path.isEmpty() && !thread->isInterruptionRequested())
                *reading = CKeptShowFile::readFile(path);
            // This object outlives the call: its destructor waits for the
            // thread, and the posted call goes with it.
            QMetaObject::invokeMethod(
                this, [this, generation, reading] { ended(generation, *reading); }, Qt::QueuedConnection);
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
    m_thread.requestInterruption();
}

void CKeptShowReader::ended(quint64 generation, CKeptShowFile::Reading &reading)
{
    --m_running;
    if (generation == m_generation)
        emit signalRead(reading);
    if (m_running == 0)
        emit signalIdle();
}
