#include "CBoundedWrite.h"

#include "CLogger.h"
#include "CRunningWrites.h"
#include "CStopSignals.h"
#include "CWriteCallOff.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QTimer>

#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace {

// While the GUI waits out the grace it looks this often whether a stop
// signal has come: the stop is then not held up by the write.
constexpr int StopLookMs = 10;

// The end of the last write asked for of each file: the next one begins
// after it.
std::mutex g_orderMutex;
std::map<QString, std::shared_future<void>> g_lastOfFile;

// The end of the write asked for before, now this one's place.
std::shared_future<void> takeTurn(const QString &file, const std::shared_future<void> &mine)
{
    std::lock_guard<std::mutex> lock(g_orderMutex);
    std::shared_future<void> &last = g_lastOfFile[file];
    std::shared_future<void> before = last;
    last = mine;
    return before;
}

bool stillRunning(const std::shared_future<void> &write)
{
    return write.valid() && write.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

} // namespace

CBoundedWrite::CBoundedWrite(QObject *context, const QString &what, Done done)
    : m_context(context)
    , m_what(what)
    , m_done(std::move(done))
    , m_callOff(std::make_shared<CWriteCallOff>())
{
}

void CBoundedWrite::run(QObject *context, const Named &named, Write write, Done done)
{
    // Lives until its write has ended, however long the disk holds it: the
    // thread's outcome is posted to it.
    const QDeadlineTimer bound(BoundMs);
    auto *bounded = new CBoundedWrite(context, named.what, std::move(done));
    auto running = std::make_shared<CRunningWrites::Write>();
    running->setting = named.setting;
    running->callOff = bounded->m_callOff;
    // A page shows what it asked to store; a save without one is of a
    // value the console goes on with.
    CRunningWrites::instance()->add(running, named.keys,
                                    QStringLiteral("%1 not saved: the value the %2 could not be written")
                                        .arg(named.setting, context ? QStringLiteral("page shows")
                                                                    : QStringLiteral("console uses")));
    std::promise<void> endedPromise;
    const std::shared_future<void> before = takeTurn(named.file, endedPromise.get_future().share());
    // One behind a write that outlived its grace waits for the same disk.
    const bool waitHere = !stillRunning(before) && !CStopSignals::signalled();
    auto ended = std::make_shared<QSemaphore>();
    std::thread([bounded, ended, running, before, endedPromise = std::move(endedPromise),
                 write = std::move(write)]() mutable {
        if (before.valid())
            before.wait();
        const bool ok = !running->callOff->isCalledOff() && write(running->callOff.get());
        running->written = ok;
        running->ended = true;
        endedPromise.set_value();
        ended->release();
        QMetaObject::invokeMethod(bounded, [bounded, ok] { bounded->ended(ok); }, Qt::QueuedConnection);
    }).detach();
    if (waitHere) {
        const QDeadlineTimer grace(GraceMs);
        while (!ended->tryAcquire(1, int(qMin<qint64>(StopLookMs, grace.remainingTime())))) {
            if (grace.hasExpired() || CStopSignals::signalled())
                break;
        }
        if (running->ended) {
            bounded->tell(running->written ? Outcome::Written : Outcome::NotWritten);
            return;
        }
    }
    QTimer::singleShot(int(bound.remainingTime()), bounded, [bounded] { bounded->boundRunOut(); });
}

void CBoundedWrite::saveSettings(QObject *context, const QString &setting, const CSettingsStore::Change &change,
                                 Done done)
{
    run(context,
        {QStringLiteral("The write of %1 to the settings file").arg(setting), CSettingsStore::filePath(), setting,
         change.set.keys() + change.removed},
        [change](CWriteCallOff *callOff) { return CSettingsStore::save(change, callOff); }, std::move(done));
}

void CBoundedWrite::ended(bool written)
{
    tell(written ? Outcome::Written : Outcome::NotWritten);
    CRunningWrites::instance()->ended();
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
    if (m_context && done)
        done(outcome);
}
