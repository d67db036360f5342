#include "CBoundedWrite.h"

#include "CLogger.h"
#include "CWriteCallOff.h"

#include <QSemaphore>
#include <QTimer>

#include <atomic>
#include <thread>

CBoundedWrite::CBoundedWrite(QObject *context, const QString &what, Done done)
    : m_context(context)
    , m_what(what)
    , m_done(std::move(done))
    , m_callOff(std::make_shared<CWriteCallOff>())
{
}

void CBoundedWrite::run(QObject *context, const QString &what, Write write, Done done)
{
    // Lives until its write has ended, however long the disk holds it: the
    // thread's outcome is posted to it.
    auto *bounded = new CBoundedWrite(context, what, std::move(done));
    auto ended = std::make_shared<QSemaphore>();
    auto written = std::make_shared<std::atomic<bool>>(false);
    std::thread([bounded, ended, written, callOff = bounded->m_callOff, write = std::move(write)] {
        const bool ok = !callOff->isCalledOff() && write(callOff.get());
        *written = ok;
        ended->release();
        QMetaObject::invokeMethod(bounded, [bounded, ok] { bounded->ended(ok); }, Qt::QueuedConnection);
    }).detach();
    if (ended->tryAcquire(1, GraceMs)) {
        bounded->tell(*written ? Outcome::Written : Outcome::NotWritten);
        return;
    }
    QTimer::singleShot(BoundMs - GraceMs, bounded, [bounded] { bounded->boundRunOut(); });
}

void CBoundedWrite::ended(bool written)
{
    tell(written ? Outcome::Written : Outcome::NotWritten);
    deleteLater();
}

void CBoundedWrite::boundRunOut()
{
    if (m_told)
        return;
    switch (m_callOff->callOff()) {
    case CWriteCallOff::Outcome::Written:
        tell(Outcome::Written);
        break;
    case CWriteCallOff::Outcome::CalledOff:
        CLogger::Warning(QStringLiteral("%1 had not ended within %2 ms: called off, the file stays as it was")
                             .arg(m_what)
                             .arg(BoundMs));
        tell(Outcome::CalledOff);
        break;
    case CWriteCallOff::Outcome::Renaming:
        CLogger::Warning(QStringLiteral("%1 had not ended within %2 ms: its file was taking the old one's place "
                                        "and holds the old content or the new, whole")
                             .arg(m_what)
                             .arg(BoundMs));
        tell(Outcome::NotKnown);
        break;
    }
}

void CBoundedWrite::tell(Outcome outcome)
{
    if (m_told)
        return;
    m_told = true;
    // done may turn the event loop (a question), where this object can go:
    // it runs from a copy of its own.
    const Done done = std::move(m_done);
    if (m_context)
        done(outcome);
}
