/*
 * Runs file writes in turn on a worker thread and tells through signalEnded which of them left
 * their file unwritten. start() records each write in m_begun and queues it to m_worker; the
 * outcome comes back as a queued call to ended(), so the worker thread never touches m_begun. The
 * report goes out when the last write ends or straight from callOffUnfinished(), whichever comes
 * first, and m_told keeps the later of the two silent.
 */
#include "CQuitFileWrites.h"

#include "CWriteCallOff.h"

namespace {

QString notWritten(const QString &what)
{
    return QStringLiteral("%1 not written within the stop's bound, its file stays as it was").arg(what);
}

QString failed(const QString &what, const QString &failure)
{
    return QStringLiteral("%1 not written, its file stays as it was: %2").arg(what, failure);
}

} // namespace

CQuitFileWrites::CQuitFileWrites(QObject *parent)
    : QObject(parent)
    , m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("quit's file writes"));
    // The worker has no parent, because Qt does not move an object that has one; the destructor
    // deletes it instead.
    m_worker->moveToThread(&m_thread);
}

CQuitFileWrites::~CQuitFileWrites()
{
    // The outcomes posted to this object go with it.
    m_thread.quit();
    m_thread.wait();
    // Deleted only after wait(): until then the thread may still be running one of its calls.
    delete m_worker;
}

void CQuitFileWrites::start(QList<Named> writes)
{
    if (m_calledOff) {
        QStringList cut;
        for (const Named &write : std::as_const(writes))
            cut.append(notWritten(write.what));
        emit signalEnded(cut);
        return;
    }
    if (writes.isEmpty()) {
        m_told = true;
        emit signalEnded({});
        return;
    }
    if (!m_thread.isRunning())
        m_thread.start();
    for (Named &named : writes) {
        auto callOff = std::make_shared<CWriteCallOff>();
        // m_begun only grows, so this index still finds the entry when the outcome arrives.
        const int index = int(m_begun.size());
        m_begun.append({named.what, callOff, false, QString()});
        QMetaObject::invokeMethod(
            m_worker,
            [this, index, callOff, write = std::move(named.write)] {
                // One called off before it began is not begun.
                QString failure;
                // A skipped write ends with an empty failure, just as a written one does. It is
                // not taken for a success, since callOffUnfinished() has by then sent its report
                // and set m_told.
                if (!callOff->isCalledOff() && !write(callOff.get(), &failure) && failure.isEmpty())
                    failure = QStringLiteral("the write failed");
                // This object outlives the call: its destructor waits for
                // the thread, and the posted call goes with it.
                QMetaObject::invokeMethod(
                    this, [this, index, failure] { ended(index, failure); }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }
}

QStringList CQuitFileWrites::running() const
{
    QStringList whats;
    for (const Begun &begun : m_begun) {
        if (!begun.ended)
            whats.append(begun.what);
    }
    return whats;
}

void CQuitFileWrites::callOffUnfinished()
{
    m_calledOff = true;
    QStringList cut;
    for (const Begun &begun : std::as_const(m_begun)) {
        if (begun.ended) {
            if (!begun.failure.isEmpty())
                cut.append(failed(begun.what, begun.failure));
            continue;
        }
        switch (begun.callOff->callOff()) {
        // The write finished while its call to ended() was still queued, so there is nothing to
        // tell.
        case CWriteCallOff::Outcome::Written:
            break;
        case CWriteCallOff::Outcome::CalledOff:
            cut.append(notWritten(begun.what));
            break;
        case CWriteCallOff::Outcome::Renaming:
            cut.append(QStringLiteral("%1 perhaps not written: its file was taking the old one's place and holds "
                                      "the old content or the new, whole")
                           .arg(begun.what));
            break;
        }
    }
    // With nothing begun no signal goes out here; a later start() sees m_calledOff and reports its
    // writes as cut.
    if (m_told || m_begun.isEmpty())
        return;
    m_told = true;
    emit signalEnded(cut);
}

void CQuitFileWrites::ended(int index, const QString &failure)
{
    m_begun[index].ended = true;
    m_begun[index].failure = failure;
    // With two writes begun, ended(0) finds write 1 unfinished and returns; ended(1) then sends
    // the failures of both.
    if (m_told || isWriting())
        return;
    m_told = true;
    emit signalEnded(failures());
}

QStringList CQuitFileWrites::failures() const
{
    QStringList told;
    for (const Begun &begun : m_begun) {
        if (begun.ended && !begun.failure.isEmpty())
            told.append(failed(begun.what, begun.failure));
    }
    return told;
}
