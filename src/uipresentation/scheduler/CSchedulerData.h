#pragma once

#include "CScheduleLoadRanges.h"
#include "CScheduleLoadedDays.h"
#include "CScheduleModifiedDays.h"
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
// auto-save tick.
//
// Times here are scheduler times (see CSchedulerTimeBase): the loaded
// schedule, the snapshots and every argument of the scene. Each load answer
// is converted into them, and every bound and start sent is converted back
// to the server's reading. A day keeps the server offset of the load that
// brought it in and is saved with it.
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

    // Takes the snapshot of the day of `day` after a change of that day.
    void updateModifiedDaysList(const QDateTime &day);
    // Loads the days from `from`'s day to `to`'s day, or checks one day
    // (from and to on the same day: the answer comes as
    // signalDestinationDayHasShows).
    void getSchedule(const QDateTime &from, const QDateTime &to, bool checkOnly);

    // Sends every modified day whose latest change is not yet under way (a
    // day whose update failed included); for leaving the page, logout and
    // quit. The auto-save tick sends every modified day.
    void flushModifiedDays();
    // Whether a day is modified or has an update request in flight.
    bool hasPendingWork() const { return m_modifiedDays.hasPendingWork(); }
    // Those days, in date order.
    QList<QDate> pendingDays() const { return m_modifiedDays.pendingDays(); }
    // Whether a load or check waits for its answer, and how many update
    // requests do.
    bool loadInFlight() const { return !m_loadRanges.isEmpty(); }
    // The days still pending whose latest update answer was a failure, with
    // its result code (1: the server was not reached).
    QMap<QDate, int> failedDays() const;
    int updatesInFlight() const { return m_modifiedDays.requestsInFlight(); }

    // ISchedulerObserverInterface, on the command engine's worker thread.
    void notifyGetSchedule(int result, CScheduledShowsInformation *schedule, ScheduleDays days) override;
    void notifyUpdateSchedule(int result, ScheduleSeconds from) override;

public slots:
    // One auto-save pass.
    void slotUpdateSchedule();
    void slotUpdateUiOnRetrieve(
        int status, const CScheduledShowsInformation &schedulerShowsInformation, ScheduleDays noOfDays);
    void slotUpdateUiOnCommit(int status, ScheduleSeconds scheduleDate);

signals:
    // A load has replaced the loaded schedule.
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

protected:
    // The show id of a title in the shared show list.
    virtual QString showIdForTitle(const QString &title) const;
    // Shows a result code to the operator.
    virtual void showErrorNotification(int code) const;

private:
    void mergeLoad(const CScheduledShowsInformation &answer, const CScheduleLoadRanges::Range &range);
    void sendDay(const QDate &day);
    void emitIndicatorOffWhenIdle();

    std::unique_ptr<CScheduledShowsInformation> m_scheduledShowsInfo;
    CScheduleModifiedDays m_modifiedDays;
    CScheduleLoadedDays m_loadedDays;
    CScheduleLoadRanges m_loadRanges;
    // The latest failed update answer of each day, shown once: a failure
    // of the same day with the same code is only logged, until the day is
    // saved or fails otherwise.
    QMap<QDate, int> m_failures;
    ISchedulerMediatorInterface *m_schedulerMediator = nullptr;
    QDate m_fromDate;
    QDate m_toDate;
};
