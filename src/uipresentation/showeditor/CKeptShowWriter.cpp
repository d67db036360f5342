/*
 * Queues each keep and removal on one worker thread, so they run in the order asked, and posts
 * every outcome back to the GUI thread. The counters and the two hashes are touched on the GUI
 * thread alone and so need no lock; a write's thread shares only its job and its call-off object.
 * A write's entries stay until its posted outcome arrives, unless callOffUnfinished takes the
 * asker's callback first.
 */
#include "CKeptShowWriter.h"

#include "CKeptShowFile.h"
#include "CWriteCallOff.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <memory>

CKeptShowWriter::CKeptShowWriter(QObject *parent)
    : QObject(parent)
    , m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("kept show writer"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

CKeptShowWriter::~CKeptShowWriter()
{
    // Every write asked is finished; their outcomes (posted to this
    // object) go with it.
    m_thread.quit();
    m_thread.wait();
    // The worker lives on m_thread, so it is deleted only after wait() has seen that thread end.
    delete m_worker;
}

CKeptShowWriter *CKeptShowWriter::instance()
{
    // The QPointer turns null when the application object deletes the writer as its child, so no
    // dangling pointer is returned.
    static QPointer<CKeptShowWriter> writer;
    if (!writer)
        writer = new CKeptShowWriter(QCoreApplication::instance());
    return writer;
}

quint64 CKeptShowWriter::write(Keep keep, Done done)
{
    const quint64 number = ++m_written;
    ++m_running;
    if (done)
        m_done.insert(number, std::move(done));
    auto job = std::make_shared<Keep>(std::move(keep));
    auto callOff = std::make_shared<CWriteCallOff>();
    // Held by the hash and the queued call alike, so either side may let go first.
    m_callOffs.insert(number, callOff);
    QMetaObject::invokeMethod(
        m_worker,
        [this, number, job, callOff]() mutable {
            // The playlist's empty first clip is not the show's: taken out
            // here, since it renumbers every clip.
            job->show.removeClip(0);
            QString reason;
            const bool kept = CKeptShowFile::writeFile(
                job->path, job->show, job->serverCopy, job->operatorName, &reason, callOff.get());
            // The copy goes here, not on the GUI thread.
            job.reset();
            // This object outlives the call: its destructor waits for the
            // thread, and the posted call goes with it.
            QMetaObject::invokeMethod(
                this,
                [this, number, kept, reason] {
                    m_callOffs.remove(number);
                    // Finds nothing when callOffUnfinished has already answered this asker, so no
                    // callback runs twice.
                    if (const Done done = m_done.take(number))
                        done(kept, reason);
                    emit signalWritten(number, kept, reason);
                    // Comes last, so isWriting() still holds while the callback and the slots of
                    // signalWritten run.
                    ended();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return number;
}

void CKeptShowWriter::callOffUnfinished(const QString &reason)
{
    QList<quint64> numbers = m_callOffs.keys();
    // A QHash has no order; sorted numbers let the askers hear in the order they asked.
    std::sort(numbers.begin(), numbers.end());
    for (const quint64 number : std::as_const(numbers)) {
        const CWriteCallOff::Outcome outcome = m_callOffs.value(number)->callOff();
        const Done done = m_done.take(number);
        if (!done)
            continue;
        switch (outcome) {
        case CWriteCallOff::Outcome::Written:
            done(true, QString());
            break;
        case CWriteCallOff::Outcome::CalledOff:
            done(false, reason);
            break;
        case CWriteCallOff::Outcome::Renaming:
            done(false, renamingReason());
            break;
        }
    }
}

QString CKeptShowWriter::renamingReason()
{
    return QStringLiteral("its file was taking the old one's place and holds the old show or this one, whole");
}

void CKeptShowWriter::remove(const QString &path)
{
    // The count falls only once an outcome is handled here, so zero means that no queued write
    // could put the file back.
    if (m_running == 0) {
        CKeptShowFile::removeFile(path);
        return;
    }
    ++m_running;
    QMetaObject::invokeMethod(
        m_worker,
        [this, path] {
            CKeptShowFile::removeFile(path);
            QMetaObject::invokeMethod(this, [this] { ended(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CKeptShowWriter::ended()
{
    --m_running;
    if (m_running == 0)
        emit signalIdle();
}
