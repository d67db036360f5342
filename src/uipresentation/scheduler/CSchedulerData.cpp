/*
 * Moves schedule days between the server and the schedule in memory, converting start times both
 * ways. A load goes from getSchedule() to the mediator, comes back through notifyGetSchedule() and
 * is merged, or its days cleared, in slotUpdateUiOnRetrieve(). A change is put into a day snapshot
 * by updateModifiedDaysList(), sent by sendDay() from an auto-save or flush pass, and settled,
 * marked failed or held as changed on the server when its answer reaches the commit slots. A held
 * day is left out of both passes until it is changed again or resolveDayConflict() decides it.
 * Requests are recorded before they go out, because answers are matched to those records.
 */
#include "CSchedulerData.h"

#include "CApplication.h"
#include "CLogger.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSchedulerShowLookup.h"
#include "CSchedulerTimeBase.h"
#include "CSmsMediatorManager.h"
#include "ISchedulerMediatorInterface.h"
#include "ResultCode.h"

#include <algorithm>

namespace {

// Adds shows to a schedule keeping the order of equal starts (a schedule
// files a new entry before the older ones at its start).
template <typename Shows> void addInOrder(CScheduledShowsInformation &schedule, const Shows &shows)
{
    // Goes backwards because of that filing rule: for A and B both at 20:00, B is added first and
    // A then lands before it, which gives A, B again.
    for (auto show = shows.crbegin(); show != shows.crend(); ++show)
        schedule.addShowToSchedule(*show);
}

QString dayText(const QDate &day)
{
    return day.toString(Qt::ISODate);
}

} // namespace

CSchedulerData::CSchedulerData(QObject *parent)
    : QObject(parent)
    , m_scheduledShowsInfo(std::make_unique<CScheduledShowsInformation>())
{
    // Without a mediator the schedule in memory still works, but getSchedule() and sendDay()
    // return without asking the server anything.
    if (CApplication::m_smsMediator)
        m_schedulerMediator = CApplication::m_smsMediator->getSchedulerMediator();
    // The notify callbacks emit these signals on the worker thread, so the default connection type
    // queues them to this object's thread. They are connected before addObserver(), so that no
    // answer can come in ahead of them.
    connect(this, &CSchedulerData::signalUpdateUiOnCommit, this, &CSchedulerData::slotUpdateUiOnCommit);
    connect(this, &CSchedulerData::signalUpdateUiOnRetrieve, this, &CSchedulerData::slotUpdateUiOnRetrieve);
    connect(this, &CSchedulerData::signalUpdateUiOnCheckedCommit, this, &CSchedulerData::slotUpdateUiOnCheckedCommit);
    if (m_schedulerMediator)
        m_schedulerMediator->addObserver(this);
}

CSchedulerData::~CSchedulerData()
{
    // First: no callback may reach a half-destroyed object.
    if (m_schedulerMediator)
        m_schedulerMediator->removeObserver(this);
}

void CSchedulerData::addShowToSchedule(const CShowInfo *show, qint64 &start, bool snap)
{
    if (snap) {
        // Moved past a show into the second pass of a repeated stretch, the
        // start is read back at its first pass, as every load reads it: the
        // same wall-clock time, and the same time after every reload.
        CScheduledShowsInformation trial(*m_scheduledShowsInfo);
        qint64 moved = start;
        trial.addShowToSchedule(show, moved, true);
        start = CSchedulerTimeBase::fromServerReading(CSchedulerTimeBase::toServerReading(moved));
    }
    // Inserted with snapping off, since a second snap could move the show away from the time just
    // read back. The trial copy took the snapped insert, so this is the only one the real schedule
    // sees. start is a reference: the caller gets the final time.
    m_scheduledShowsInfo->addShowToSchedule(show, start, false);
}

void CSchedulerData::addShowToSchedule(const CScheduledShowInfo &show)
{
    m_scheduledShowsInfo->addShowToSchedule(show);
}

void CSchedulerData::removeShowFromSchedule(qint64 start, const QString &showId)
{
    // The range is checked before the cast to 32 bits: a start of -1 would otherwise wrap to
    // 4294967295 and name a different time.
    if (CSchedulerTimeBase::fitsStart(start))
        m_scheduledShowsInfo->removeShowFromSchedule(quint32(start), showId);
}

bool CSchedulerData::getShowFromSchedule(QList<CScheduledShowInfo> &shows, qint64 start) const
{
    return CSchedulerTimeBase::fitsStart(start)
        && m_scheduledShowsInfo->getShowFromSchedule(shows, quint32(start));
}

QList<unsigned long> CSchedulerData::getOverlappedItems() const
{
    return m_scheduledShowsInfo->getOverlappedItems();
}

bool CSchedulerData::itemOverlapped(qint64 start, qint64 lengthInSeconds) const
{
    return m_scheduledShowsInfo->itemOverlapped(start, lengthInSeconds);
}

bool CSchedulerData::updateModifiedDaysList(const QDateTime &day)
{
    const QDate date = day.date();
    const qint64 first = CSchedulerTimeBase::dayStart(date);
    const qint64 last = CSchedulerTimeBase::dayEnd(date);
    if (!CSchedulerTimeBase::fitsStart(first) || !CSchedulerTimeBase::fitsStart(last)) {
        CLogger::Warning(
            QStringLiteral("CSchedulerData: day %1 is outside the schedule's time range; not kept")
                .arg(dayText(date)));
        return false;
    }
    // A day that was not read has no dependable content here; a snapshot of it would be sent as
    // the whole day and lack the shows the server has.
    if (!m_readDays.isRead(date)) {
        CLogger::Warning(QStringLiteral("CSchedulerData: %1 was not read from the server; a change of it is not "
                                        "kept")
                             .arg(dayText(date)));
        return false;
    }
    const qint32 current = CSchedulerTimeBase::serverOffsetSeconds();
    // The snapshot holds the whole day, not the single change, because sendDay() sends a day as
    // one record. A removed show is saved by being absent from it, and an emptied day as an empty
    // snapshot.
    m_modifiedDays.takeSnapshot(date,
        m_scheduledShowsInfo->getShowsWithinRange(quint32(first), quint32(last)),
        m_loadedDays.offsetOf(date, current));
    // Changed again: its next save reads the server's copy once more, and
    // asks again if it still differs.
    m_serverDays.release(date);
    return true;
}

void CSchedulerData::getSchedule(const QDateTime &from, const QDateTime &to, bool checkOnly)
{
    Q_UNUSED(checkOnly); // the day count of the answer tells a check from a load
    const ScheduleSeconds offset = CSchedulerTimeBase::serverOffsetSeconds();
    m_fromDate = from.date();
    m_toDate = to.date();
    const ScheduleSeconds first = CSchedulerTimeBase::serverDayStart(m_fromDate);
    const ScheduleSeconds last = CSchedulerTimeBase::serverDayEnd(m_toDate);
    if (!m_schedulerMediator || last < first || !CSchedulerTimeBase::fitsStart(first)
        || !CSchedulerTimeBase::fitsStart(last)) {
        CLogger::Warning(QStringLiteral("CSchedulerData: schedule of %1 to %2 not asked for")
                             .arg(dayText(m_fromDate), dayText(m_toDate)));
        return;
    }
    CScheduleLoadRanges::Range range;
    range.from = m_fromDate;
    range.to = m_toDate;
    // The last second is inclusive, hence the added 1: seven days span 604799 seconds, which
    // divides to 6 and gives 7, while one day spans 86399, divides to 0 and gives 1. That 1 is
    // what marks the answer as a check of a destination day.
    range.days = ScheduleDays((last - first) / 86400 + 1);
    range.offsetSeconds = offset;
    // Recorded before the request goes out: the answer brings a day count but no dates, and
    // slotUpdateUiOnRetrieve() looks the dates up here by that count.
    m_loadRanges.append(range);
    m_schedulerMediator->getSchedule(first, last, offset);
}

void CSchedulerData::slotUpdateSchedule()
{
    QList<QDate> days = m_modifiedDays.days();
    // A day whose update is out goes again only once it is answered: sent
    // again now, its copy read first could be another console's save that
    // came after this console's, taken for a change made elsewhere since
    // the day was read here. The changes made meanwhile go with the next
    // pass.
    const QList<QDate> out = m_modifiedDays.daysInFlight();
    days.removeIf([this, &out](const QDate &day) { return m_serverDays.isHeld(day) || out.contains(day); });
    if (days.isEmpty())
        return;
    // Switched on only after the filter, so that a pass with nothing to send does not start an
    // indicator that no answer would switch off.
    emit signalAutoSaveProgressIndicatorStatus(true);
    for (const QDate &day : days)
        saveDay(day);
}

void CSchedulerData::flushModifiedDays()
{
    // Unlike the auto-save pass, this one does not leave out days in flight: a day changed after
    // its request went out is sent a second time, since there may be no later pass to pick the
    // change up.
    QList<QDate> unsent = m_modifiedDays.unsentDays();
    unsent.removeIf([this](const QDate &day) { return m_serverDays.isHeld(day); });
    if (unsent.isEmpty())
        return;
    emit signalAutoSaveProgressIndicatorStatus(true);
    for (const QDate &day : unsent)
        saveDay(day);
}

void CSchedulerData::saveDay(const QDate &day)
{
    // Both passes already leave held days out. resolveDayConflict() goes straight to sendDay(),
    // after releasing the day.
    if (m_serverDays.isHeld(day))
        return;
    sendDay(day);
}

// ---- a day changed on the server since it was read here ----------------------

QList<CScheduledShowInfo> CSchedulerData::showsOfDay(const CScheduledShowsInformation &answer, const QDate &day)
{
    QList<CScheduledShowInfo> shows;
    for (const CScheduledShowInfo &show : answer.getAllShowsFromSchedule()) {
        // Converted only to decide which day the show belongs to. It is appended with its server
        // reading, because keyOf() compares copies in readings, as sendDay() does for what it
        // sends.
        const qint64 start = CSchedulerTimeBase::fromServerReading(show.getShowStartTime());
        if (CSchedulerTimeBase::fitsStart(start) && CSchedulerTimeBase::dayOf(start) == day)
            shows.append(show);
    }
    return shows;
}

void CSchedulerData::dayChangedOnServer(const QDate &day, const CScheduledShowsInformation &answer)
{
    const CScheduleModifiedDays::Day *modified = m_modifiedDays.day(day);
    if (!modified || m_serverDays.isHeld(day)) {
        // Taken from the server or asked about meanwhile: nothing more to ask.
        emitIndicatorOffWhenIdle();
        return;
    }
    const qint32 offset = modified->offsetSeconds;
    const QList<CScheduledShowInfo> server = showsOfDay(answer, day);
    const QStringList key = CScheduleServerDays::keyOf(server, offset);
    if (m_serverDays.matches(day, key)) {
        // A copy this console has come to know since the save went out (the
        // operator chose to overwrite it): saved again with it expected.
        sendDay(day);
        return;
    }
    CLogger::Debug(QStringLiteral("CSchedulerData: %1 on the server [%2], known here [%3]")
                       .arg(dayText(day), key.join(QStringLiteral("; ")),
                           m_serverDays.known(day).join(QStringLiteral("; "))));
    // The copy is held together with the offset, so the operator's answer can be carried out later
    // without another read. From here on both passes skip the day.
    m_serverDays.hold(day, {server, offset});
    CLogger::Warning(QStringLiteral("CSchedulerData: %1 was changed on the server since it was read here; its "
                                    "changes made here are held unsaved until the operator decides")
                         .arg(dayText(day)));
    emitIndicatorOffWhenIdle();
    emit signalDayChangedOnServer(day);
}

void CSchedulerData::resolveDayConflict(const QDate &day, DayConflictAnswer answer)
{
    // An answer may come late: a new change of the day releases the hold, and the answer to the
    // earlier question is then ignored.
    if (!m_serverDays.isHeld(day) || !m_modifiedDays.isModified(day))
        return;
    switch (answer) {
    case DayConflictAnswer::Overwrite: {
        CLogger::Info(QStringLiteral("CSchedulerData: %1 overwrites the server's changed copy").arg(dayText(day)));
        // The server's copy is known now: a refused overwrite is sent again
        // without asking again while the server keeps that copy.
        const CScheduleServerDays::ServerCopy copy = m_serverDays.heldCopy(day);
        // Has to come before sendDay(): it makes the held copy a known one, so that the save
        // expects it and is not turned down for the same difference again.
        m_serverDays.dayRead(day, CScheduleServerDays::keyOf(copy.shows, copy.offsetSeconds));
        m_serverDays.release(day);
        emit signalAutoSaveProgressIndicatorStatus(true);
        sendDay(day);
        return;
    }
    case DayConflictAnswer::TakeServerCopy:
        CLogger::Warning(
            QStringLiteral("CSchedulerData: the changes of %1 made here are dropped for the server's copy")
                .arg(dayText(day)));
        // Done before the signals, so that slots they call directly already find the server's
        // shows in the schedule.
        takeServerCopy(day);
        emit signalServerCopyTaken(day);
        emit signalUpdateScene();
        emitIndicatorOffWhenIdle();
        return;
    case DayConflictAnswer::Keep:
        CLogger::Warning(QStringLiteral("CSchedulerData: the changes of %1 stay unsaved here; asked again once the "
                                        "day is changed again")
                             .arg(dayText(day)));
        return;
    }
}

void CSchedulerData::takeServerCopy(const QDate &day)
{
    const CScheduleServerDays::ServerCopy copy = m_serverDays.heldCopy(day);
    const QList<CScheduledShowInfo> &server = copy.shows;
    const qint32 offset = copy.offsetSeconds;
    m_serverDays.release(day);
    m_serverDays.dayRead(day, CScheduleServerDays::keyOf(server, offset));
    // The snapshot goes too, otherwise the next pass would send the dropped changes and the next
    // load would put them back on screen.
    m_modifiedDays.discard(day);
    m_failures.remove(day);
    m_loadedDays.dayLoaded(day, offset);
    const qint64 first = CSchedulerTimeBase::dayStart(day);
    const qint64 last = CSchedulerTimeBase::dayEnd(day);
    // The day's old shows are taken out before the server's are added, or both copies would stand
    // side by side.
    for (const CScheduledShowInfo &show : m_scheduledShowsInfo->getShowsWithinRange(quint32(first), quint32(last)))
        m_scheduledShowsInfo->removeShowFromSchedule(show.getShowStartTime(), show.getShowId());
    QList<CScheduledShowInfo> shows;
    for (CScheduledShowInfo show : server) {
        const qint64 reading = show.getShowStartTime();
        const qint64 start = CSchedulerTimeBase::fromServerReading(reading);
        // The id is looked up by title in the shared show list instead of being taken from the
        // answer; mergeLoad() does the same, so ids agree whichever way a show came in.
        show.setShowId(showIdForTitle(show.getShowTitle()));
        show.setShowStartTime(quint32(start));
        // In a repeated hour two readings an hour apart can become the same start, and only one of
        // them converts back to itself. The other is kept aside, so that sendDay() can return the
        // server's own value and an untouched show does not move by an hour.
        if (CSchedulerTimeBase::toServerReading(start) != reading)
            m_loadedDays.keepReading(day, show, reading);
        shows.append(show);
    }
    addInOrder(*m_scheduledShowsInfo, shows);
}

void CSchedulerData::sendDay(const QDate &day)
{
    const CScheduleModifiedDays::Day *modified = m_modifiedDays.day(day);
    if (!modified || !m_schedulerMediator)
        return;
    // Shared because the mediator gets only a raw pointer: requestSent() is given a share of the
    // record, which can keep it alive after this method returns.
    auto record = std::make_shared<CScheduledShowsInformation>();
    QList<CScheduledShowInfo> shows;
    for (const CScheduledShowInfo &show : modified->snapshot) {
        // Asks the loaded-day records for the reading instead of converting the start directly,
        // because a reading kept at load time cannot be worked out from the start alone.
        const qint64 reading = m_loadedDays.readingOf(day, show);
        if (!CSchedulerTimeBase::fitsStart(reading)) {
            CLogger::Warning(
                QStringLiteral("CSchedulerData: show \"%1\" of %2 is outside the schedule's time "
                               "range; not sent")
                    .arg(show.getShowTitle().left(80), dayText(day)));
            continue;
        }
        CScheduledShowInfo sent = show;
        sent.setShowStartTime(quint32(reading));
        shows.append(sent);
    }
    addInOrder(*record, shows);
    // Taken before this save joins those in flight: what the server may
    // hold when it arrives.
    const QList<QStringList> expected = m_serverDays.expectedKeys(day);
    // The key is built from the shows really sent, in server readings and without those left out
    // above, so that it can match what a later read of the day brings back.
    m_serverDays.updateSent(day, CScheduleServerDays::keyOf(shows, modified->offsetSeconds));
    const ScheduleSeconds first = CSchedulerTimeBase::serverDayStart(day);
    const ScheduleSeconds last = CSchedulerTimeBase::serverDayEnd(day);
    // Must come before the mediator call: the answer names the day only by this first second, and
    // one with no recorded request is taken for somebody else's.
    m_modifiedDays.requestSent(day, first, record);
    m_schedulerMediator->updateScheduleIfUnchanged(record.get(), first, last, modified->offsetSeconds, expected);
}

void CSchedulerData::notifyGetSchedule(int result, CScheduledShowsInformation *schedule, ScheduleDays days)
{
    // Passed by value, so the slot that runs later does not depend on the callback's pointer. A
    // null schedule becomes an empty one, and the result code tells a failure from an empty range.
    emit signalUpdateUiOnRetrieve(result, schedule ? *schedule : CScheduledShowsInformation(), days);
}

void CSchedulerData::notifyUpdateSchedule(int result, ScheduleSeconds from)
{
    emit signalUpdateUiOnCommit(result, from);
}

// For a save that was not sent, a non-null serverCopy means the day differed and null means it
// could not be read. The flag travels separately because an emptied day and a missing copy both
// arrive as an empty schedule.
void CSchedulerData::notifyUpdateScheduleIfUnchanged(
    int result, ScheduleSeconds from, bool sent, CScheduledShowsInformation *serverCopy)
{
    // Sent, it is answered as any save.
    if (sent)
        emit signalUpdateUiOnCommit(result, from);
    else
        emit signalUpdateUiOnCheckedCommit(
            result, from, false, serverCopy != nullptr, serverCopy ? *serverCopy : CScheduledShowsInformation());
}

void CSchedulerData::slotUpdateUiOnRetrieve(
    int status, const CScheduledShowsInformation &schedulerShowsInformation, ScheduleDays noOfDays)
{
    CScheduleLoadRanges::Range range;
    // Taken before the status is looked at, so a failed answer uses up its range as well; left in
    // the list, it could be matched to a later answer with the same day count.
    if (!m_loadRanges.take(noOfDays, range)) {
        CLogger::Debug(QStringLiteral("CSchedulerData: a schedule answer nobody here asked for; left alone"));
        return;
    }
    if (status != ResultCode::Success) {
        showErrorNotification(status);
        // A failed check: the day's content is unknown, so the scene asks.
        if (noOfDays <= 1) {
            emit signalDestinationDayHasShows(true);
            return;
        }
        loadFailed(range, status);
        emit signalUpdateScene();
        return;
    }
    // One day is a check, not a load: it answers with a signal and leaves the loaded schedule and
    // the day records as they are.
    if (noOfDays <= 1) {
        // A day changed here and not yet saved: the server does not know
        // its shows yet; the day's own latest content answers.
        if (const CScheduleModifiedDays::Day *modified = m_modifiedDays.day(range.from)) {
            emit signalDestinationDayHasShows(!modified->snapshot.isEmpty());
            return;
        }
        emit signalDestinationDayHasShows(!schedulerShowsInformation.getAllShowsFromSchedule().isEmpty());
        return;
    }
    mergeLoad(schedulerShowsInformation, range);
    emit signalUpdateScene();
}

void CSchedulerData::loadFailed(const CScheduleLoadRanges::Range &range, int status)
{
    CLogger::Warning(QStringLiteral("CSchedulerData: the schedule of %1 to %2 could not be read (%3); its days "
                                    "without unsaved changes are shown as not read and take no changes")
                         .arg(dayText(range.from), dayText(range.to))
                         .arg(status));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (QDate day = range.from; day <= range.to; day = day.addDays(1)) {
        // This day keeps its read state along with its shows, so the operator can go on changing
        // it.
        if (m_modifiedDays.isModified(day))
            continue;
        // Recorded before the bounds are checked, so a day outside the time range is marked as
        // failed too; only the removal of shows needs bounds that fit.
        m_readDays.dayFailed(day, status, now);
        const qint64 first = CSchedulerTimeBase::dayStart(day);
        const qint64 last = CSchedulerTimeBase::dayEnd(day);
        if (!CSchedulerTimeBase::fitsStart(first) || !CSchedulerTimeBase::fitsStart(last))
            continue;
        for (const CScheduledShowInfo &show :
            m_scheduledShowsInfo->getShowsWithinRange(quint32(first), quint32(last)))
            m_scheduledShowsInfo->removeShowFromSchedule(show.getShowStartTime(), show.getShowId());
    }
}

// Builds a new schedule from the answer and the snapshots instead of patching the old one. Shows
// of days outside the range are not carried over; a modified day out there keeps its snapshot in
// m_modifiedDays and can still be saved.
void CSchedulerData::mergeLoad(
    const CScheduledShowsInformation &answer, const CScheduleLoadRanges::Range &range)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (QDate day = range.from; day <= range.to; day = day.addDays(1)) {
        m_readDays.dayRead(day, now);
        // A modified day keeps the offset and the known server copy of the load its changes were
        // made on. Taking the new copy as known would let the next save overwrite another
        // console's change without asking.
        if (!m_modifiedDays.isModified(day)) {
            m_loadedDays.dayLoaded(day, range.offsetSeconds);
            m_serverDays.dayRead(day, CScheduleServerDays::keyOf(showsOfDay(answer, day), range.offsetSeconds));
        }
    }
    auto loaded = std::make_unique<CScheduledShowsInformation>();
    QList<CScheduledShowInfo> shows;
    for (CScheduledShowInfo show : answer.getAllShowsFromSchedule()) {
        const qint64 reading = show.getShowStartTime();
        const qint64 start = CSchedulerTimeBase::fromServerReading(reading);
        if (!CSchedulerTimeBase::fitsStart(start)) {
            CLogger::Warning(
                QStringLiteral("CSchedulerData: loaded show \"%1\" is outside the schedule's time "
                               "range; left out")
                    .arg(show.getShowTitle().left(80)));
            continue;
        }
        // The day comes from the converted start, not the server reading, because near midnight
        // the two can fall on different dates and the snapshots go by the local day.
        const QDate day = CSchedulerTimeBase::dayOf(start);
        if (m_modifiedDays.isModified(day))
            continue; // the operator's unsaved changes win
        show.setShowId(showIdForTitle(show.getShowTitle()));
        show.setShowStartTime(quint32(start));
        if (CSchedulerTimeBase::toServerReading(start) != reading)
            m_loadedDays.keepReading(day, show, reading);
        shows.append(show);
    }
    addInOrder(*loaded, shows);
    // Puts back the modified days skipped above. Snapshots are already in scheduler times, so they
    // need no conversion.
    for (QDate day = range.from; day <= range.to; day = day.addDays(1)) {
        if (const CScheduleModifiedDays::Day *modified = m_modifiedDays.day(day))
            addInOrder(*loaded, modified->snapshot.values());
    }
    // Frees the previous schedule: a pointer obtained earlier from getScheduledShowsInfo() is no
    // longer valid after this line.
    m_scheduledShowsInfo = std::move(loaded);
}

void CSchedulerData::slotUpdateUiOnCommit(int status, ScheduleSeconds scheduleDate)
{
    commitAnswered(status, scheduleDate);
    // Emitted even when the answer belonged to nobody here, so a listener has to look at the state
    // of the days and not count these signals.
    emit signalSaveAnswered();
}

void CSchedulerData::slotUpdateUiOnCheckedCommit(
    int status, ScheduleSeconds scheduleDate, bool sent, bool changed, const CScheduledShowsInformation &serverCopy)
{
    if (sent)
        commitAnswered(status, scheduleDate);
    else
        checkedCommitNotSent(status, scheduleDate, changed, serverCopy);
    emit signalSaveAnswered();
}

void CSchedulerData::commitAnswered(int status, ScheduleSeconds scheduleDate)
{
    QDate day;
    // The answer carries only the first second of the day in server time; the matching request
    // supplies the date, written to day.
    const CScheduleModifiedDays::Answer answer = m_modifiedDays.answer(scheduleDate, status, &day);
    if (answer == CScheduleModifiedDays::Answer::NotOurs) {
        CLogger::Debug(
            QStringLiteral("CSchedulerData: a schedule update answer nobody here waits for; left alone"));
        return;
    }
    // Told of failures as well as successes, because in both cases this save is no longer on its
    // way and the copies expected next time depend on how it ended.
    m_serverDays.updateAnswered(day, status);
    if (status != ResultCode::Success) {
        saveFailed(day, status);
        return;
    }
    // Forgetting the old code lets a later failure with the same code be shown to the operator
    // again.
    m_failures.remove(day);
    // Stays on if the day was changed again while its save was out, or if other days still have to
    // be saved.
    emitIndicatorOffWhenIdle();
}

void CSchedulerData::checkedCommitNotSent(
    int status, ScheduleSeconds scheduleDate, bool changed, const CScheduledShowsInformation &serverCopy)
{
    QDate day;
    if (m_modifiedDays.notSent(scheduleDate, &day) == CScheduleModifiedDays::Answer::NotOurs) {
        CLogger::Debug(
            QStringLiteral("CSchedulerData: a schedule update answer nobody here waits for; left alone"));
        return;
    }
    // The copy sendDay() noted for this save never went out. That is settled before
    // dayChangedOnServer() compares the server's copy with the known ones.
    m_serverDays.updateNotSent(day);
    // Both conditions are needed to ask the operator. A success status without a differing copy
    // still means nothing was saved, so it is handled below as a transport failure.
    if (changed && status == ResultCode::Success) {
        dayChangedOnServer(day, serverCopy);
        return;
    }
    // Its server copy could not be read: not saved blind; the next pass
    // reads it again.
    saveFailed(day, status == ResultCode::Success ? ResultCode::TransportFailure : status);
}

void CSchedulerData::saveFailed(const QDate &day, int status)
{
    const auto told = m_failures.constFind(day);
    // Worked out before insert() replaces the stored code. If one day fails with codes 5, 5 and 7
    // in turn, the first is shown, the second only logged and the third shown again.
    const bool toldBefore = told != m_failures.cend() && told.value() == status;
    m_failures.insert(day, status);
    if (toldBefore) {
        CLogger::Info(QStringLiteral("CSchedulerData: saving %1 failed again (%2); sent again with the next pass")
                          .arg(dayText(day))
                          .arg(status));
    } else {
        CLogger::Warning(QStringLiteral("CSchedulerData: saving %1 failed (%2); sent again with the next pass")
                             .arg(dayText(day))
                             .arg(status));
        showErrorNotification(status);
    }
    // Switched off directly: the failed day still waits to be saved, so emitIndicatorOffWhenIdle()
    // would count it as work and leave the indicator on until the next pass.
    emit signalAutoSaveProgressIndicatorStatus(false);
}

QMap<QDate, int> CSchedulerData::failedDays() const
{
    QMap<QDate, int> failed;
    // Starts from the pending days, not from m_failures, so that a code left over for a day no
    // longer pending is not reported.
    for (const QDate &day : m_modifiedDays.pendingDays()) {
        const auto found = m_failures.constFind(day);
        if (found != m_failures.cend())
            failed.insert(day, found.value());
    }
    return failed;
}

bool CSchedulerData::hasWorkOnItsWay() const
{
    // A request in flight counts whatever day it is for. Without one, only modified days that are
    // not held count, and with no modified days at all the answer is false.
    if (m_modifiedDays.requestsInFlight() > 0)
        return true;
    const QList<QDate> days = m_modifiedDays.days();
    return std::any_of(days.cbegin(), days.cend(), [this](const QDate &day) { return !m_serverDays.isHeld(day); });
}

void CSchedulerData::emitIndicatorOffWhenIdle()
{
    // Only days waiting for the operator, if any, are left.
    if (!hasWorkOnItsWay())
        emit signalAutoSaveProgressIndicatorStatus(false);
}

QString CSchedulerData::showIdForTitle(const QString &title) const
{
    return CSchedulerShowLookup::showIdByTitle(title);
}

void CSchedulerData::showErrorNotification(int code) const
{
    CNotificationManager::instance()->showNotificationForErrorCode(code);
}
