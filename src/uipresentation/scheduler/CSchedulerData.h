#pragma once

#include "CScheduleLoadRanges.h"
#include "CScheduleLoadedDays.h"
#include "CScheduleModifiedDays.h"
#include "CScheduleReadDays.h"
#include "CScheduleServerDays.h"
#include "CScheduledShowsInformation.h"
#include "ISchedulerObserverInterface.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>

#include <memory>

class CShowInfo;
class ISchedulerMediatorInterface;

// The schedule the scheduler scene shows, and the scheduler's only road to
// the server: loads ranges of days, answers whether a destination day has
// shows, and saves every changed day with one update request per day on the
// auto-save tick (a day whose update is out waits for its answer).
//
// Times here are scheduler times (see CSchedulerTimeBase): the loaded
// schedule, the snapshots and every argument of the scene. Each load answer
// is converted into them, and every bound and start sent is converted back
// to the server's reading. A day keeps the server offset of the load that
// brought it in and is saved with it.
//
// Only a day read whole from the server takes changes (see
// CScheduleReadDays): a day whose load failed is shown as not read, holds
// none of the shows of an earlier read, and every change of it is refused
// (updateModifiedDaysList keeps nothing of it). A load that fails leaves a
// day with unsaved changes as it is: those were made on a day read here.
//
// Every save of a day is one request of the command engine that reads the
// day's server copy and, on the engine's worker right after, sends the day
// only when that copy is one this console knows (loaded, read before an
// earlier save, or saved from here, in flight included). Another console's save can slip in only within the one server
// round trip between that read and the save: the server offers nothing
// that would make a save conditional (no change counter of a day; the main
// status's schedule change time counts whole seconds of the whole
// schedule). A day whose copy cannot be read is not saved blind: the pass
// counts as failed and the next one tries again. A day another console saved meanwhile is held unsaved and announced
// (signalDayChangedOnServer) until the operator decides or changes the day
// again. The main status's schedule change time is not waited for: it comes
// with the next status poll, after an auto-save may already have gone out.
//
// Lives on the GUI thread; the observer callbacks only copy their arguments
// and hand them to the GUI thread.
class CSchedulerData : public QObject, public ISchedulerObserverInterface
{
    Q_OBJECT

public:
    explicit CSchedulerData(QObject *parent = nullptr);
    ~CSchedulerData() override;

    // Forwarding operations on the loaded schedule. A time outside the
    // schedule's range (before 1970, after 2106-02-07) finds nothing and
    // adds nothing.
    void addShowToSchedule(const CShowInfo *show, qint64 &start, bool snap);
    void addShowToSchedule(const CScheduledShowInfo &show);
    void removeShowFromSchedule(qint64 start, const QString &showId);
    bool getShowFromSchedule(QList<CScheduledShowInfo> &shows, qint64 start) const;
    QList<unsigned long> getOverlappedItems() const;
    bool itemOverlapped(qint64 start, qint64 lengthInSeconds) const;
    // The loaded schedule itself.
    CScheduledShowsInformation *getScheduledShowsInfo() const { return m_scheduledShowsInfo.get(); }

    // Takes the snapshot of the day of `day` after a change of that day;
    // false, keeping nothing, for a day not read from the server.
    bool updateModifiedDaysList(const QDateTime &day);
    // Whether the day was read whole from the server (see CScheduleReadDays),
    // or holds changes made when it was.
    bool dayIsRead(const QDate &day) const { return m_readDays.isRead(day); }
    // The code of the day's failed read (1: no usable answer), 0 when the
    // day is read or was never asked for.
    int readFailure(const QDate &day) const { return m_readDays.failureOf(day); }
    // Loads the days from `from`'s day to `to`'s day, or checks one day
    // (from and to on the same day: the answer comes as
    // signalDestinationDayHasShows).
    void getSchedule(const QDateTime &from, const QDateTime &to, bool checkOnly);

    // Sends every modified day whose latest change is not yet under way (a
    // day whose update failed included); for leaving the page, logout and
    // quit. The auto-save tick sends every modified day whose update is not
    // out.
    void flushModifiedDays();
    // Whether a day is modified or has an update request in flight.
    bool hasPendingWork() const { return m_modifiedDays.hasPendingWork(); }
    // Those days, in date order.
    QList<QDate> pendingDays() const { return m_modifiedDays.pendingDays(); }
    // Those of them whose update waits for its answer.
    QList<QDate> daysInFlight() const { return m_modifiedDays.daysInFlight(); }
    // Whether a load or check waits for its answer, and how many update
    // requests do.
    bool loadInFlight() const { return !m_loadRanges.isEmpty(); }
    // The days still pending whose latest update answer was a failure, with
    // its result code (1: the server was not reached).
    QMap<QDate, int> failedDays() const;
    int updatesInFlight() const { return m_modifiedDays.requestsInFlight(); }

    // What the operator decides for a day held because the server's copy
    // changed since it was read here: saved as it is here, replaced by the
    // server's copy (this console's changes of it go), or kept unsaved here
    // (asked again once the day is changed again).
    enum class DayConflictAnswer { Overwrite, TakeServerCopy, Keep };
    void resolveDayConflict(const QDate &day, DayConflictAnswer answer);
    // The days held so, in date order.
    QList<QDate> daysChangedOnServer() const { return m_serverDays.heldDays(); }
    bool isChangedOnServer(const QDate &day) const { return m_serverDays.isHeld(day); }
    // Whether saving still goes on by itself: a request in flight, or a
    // modified day that does not wait for the operator.
    bool hasWorkOnItsWay() const;

    // ISchedulerObserverInterface, on the command engine's worker thread.
    void notifyGetSchedule(int result, CScheduledShowsInformation *schedule, ScheduleDays days) override;
    void notifyUpdateSchedule(int result, ScheduleSeconds from) override;
    void notifyUpdateScheduleIfUnchanged(
        int result, ScheduleSeconds from, bool sent, CScheduledShowsInformation *serverCopy) override;

public slots:
    // One auto-save pass.
    void slotUpdateSchedule();
    void slotUpdateUiOnRetrieve(
        int status, const CScheduledShowsInformation &schedulerShowsInformation, ScheduleDays noOfDays);
    void slotUpdateUiOnCommit(int status, ScheduleSeconds scheduleDate);
    void slotUpdateUiOnCheckedCommit(int status, ScheduleSeconds scheduleDate, bool sent, bool changed,
        const CScheduledShowsInformation &serverCopy);

signals:
    // A load has replaced the loaded schedule, or failed and took the shows
    // of its days out (see loadFailed).
    void signalUpdateScene();
    // The answer of a one-day check; true also when the check failed (the
    // day's content is unknown).
    void signalDestinationDayHasShows(bool hasShows);
    // True when a save pass starts; false when it failed, and when no day is
    // modified or under way any more.
    void signalAutoSaveProgressIndicatorStatus(bool running);
    void signalUpdateUiOnRetrieve(
        int status, CScheduledShowsInformation schedulerShowsInformation, ScheduleDays noOfDays);
    void signalUpdateUiOnCommit(int status, ScheduleSeconds scheduleDate);
    // A save that read the day first and sent nothing: `changed`, the
    // server's copy differed; else the read failed (status). Sent, such a
    // save is answered by signalUpdateUiOnCommit.
    void signalUpdateUiOnCheckedCommit(int status, ScheduleSeconds scheduleDate, bool sent, bool changed,
        CScheduledShowsInformation serverCopy);
    // Any save's answer has been handled (saved, refused, not sent because
    // the day's server copy could not be read or differed): the days are up
    // to date when it comes.
    void signalSaveAnswered();
    // A changed day about to be saved was found changed on the server since
    // it was read here: held unsaved; once per change found.
    void signalDayChangedOnServer(QDate day);
    // The day now shows the server's copy; this console's changes of it are
    // gone.
    void signalServerCopyTaken(QDate day);

protected:
    // The show id of a title in the shared show list.
    virtual QString showIdForTitle(const QString &title) const;
    // Shows a result code to the operator.
    virtual void showErrorNotification(int code) const;

private:
    void mergeLoad(const CScheduledShowsInformation &answer, const CScheduleLoadRanges::Range &range);
    // Saves a modified day only if its server copy is still one this console
    // knows; a held day waits.
    void saveDay(const QDate &day);
    void sendDay(const QDate &day);
    // A load failed: its days without changes here are not read, and none
    // of their shows stays in the loaded schedule.
    void loadFailed(const CScheduleLoadRanges::Range &range, int status);
    // A save's answer: the day saved, or failed.
    void commitAnswered(int status, ScheduleSeconds scheduleDate);
    // A save that read the day first and sent nothing.
    void checkedCommitNotSent(
        int status, ScheduleSeconds scheduleDate, bool changed, const CScheduledShowsInformation &serverCopy);
    void emitIndicatorOffWhenIdle();
    void saveFailed(const QDate &day, int status);
    // A save found the day's server copy changed: held for the operator.
    void dayChangedOnServer(const QDate &day, const CScheduledShowsInformation &answer);
    // The shows of an answer that belong to the day, in server readings.
    static QList<CScheduledShowInfo> showsOfDay(const CScheduledShowsInformation &answer, const QDate &day);
    void takeServerCopy(const QDate &day);

    std::unique_ptr<CScheduledShowsInformation> m_scheduledShowsInfo;
    CScheduleModifiedDays m_modifiedDays;
    CScheduleLoadedDays m_loadedDays;
    CScheduleLoadRanges m_loadRanges;
    CScheduleServerDays m_serverDays;
    CScheduleReadDays m_readDays;
    // The latest failed update answer of each day, shown once: a failure
    // of the same day with the same code is only logged, until the day is
    // saved or fails otherwise.
    QMap<QDate, int> m_failures;
    ISchedulerMediatorInterface *m_schedulerMediator = nullptr;
    QDate m_fromDate;
    QDate m_toDate;
};
