#pragma once

#include <QDate>
#include <QFrame>
#include <QList>

#include <functional>

class CProgressIndicator;
class CScheduleLeaveQuestion;
class CSchedulerShowWidget;
class CShowSchedulerWidget;
class QHBoxLayout;
class QTabWidget;

// Page 12, the scheduler: the list of shows that can be scheduled (a tab
// "Shows") beside the calendar with its toolbar. Changed days are saved on
// the auto-save timer, which runs from the page's first showing whatever
// page is shown, when the operator leaves the page, and before a logout or
// a quit goes on.
class CSchedulerWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CSchedulerWidget(QWidget *parent = nullptr);
    ~CSchedulerWidget() override;

    CSchedulerShowWidget *showList() const { return m_showBrowserWidget; }
    CShowSchedulerWidget *calendarPart() const { return m_schedulerWidget; }
    CProgressIndicator *progressIndicator() const { return m_progressIndicator; }
    QTabWidget *tabWidget() const { return m_tabWidget; }

    // The days changed and not yet confirmed by the server, in date order.
    QList<QDate> pendingDays() const;
    // Those whose save was sent and waits for the server's answer.
    QList<QDate> daysAwaitingAnswer() const;
    // Those held unsaved because another console changed them on the
    // server since they were read here.
    QList<QDate> daysChangedOnServer() const;

    // "dd/MM" of the days, joined by ", ".
    static QString dayList(const QList<QDate> &days);

    // Before a road out of the pages, after the show editor's question:
    // while a changed day is not confirmed by the server, the operator is
    // asked (CScheduleLeaveQuestion::ask, whose contract this is). While
    // the days on their way are waited for, the window's logout indicator
    // shows.
    bool askBeforeLeaving(bool serverLost, std::function<void()> goOn, std::function<void()> stay);
    // The wait before that question runs.
    bool isSettlingBeforeLeave() const;

    // A new main status: when it tells of a change of the server's
    // schedule, the calendar reads its shown days again (at the next status
    // when it is busy now).
    void mainStatusUpdateNotification();

signals:
    void signalSetCurrentWidget(int index);

public slots:
    void slotManageSchedulerShowHideActions(int secondLastIndex, int lastIndex, int currentIndex);
    void slotHideShowBrowser(bool hide);
    // The list has its new contents: no longer busy, and as wide as its
    // rows need.
    void slotViewRefreshed();
    // The user's rights changed: the list and the calendar check them again.
    void slotApplyRights();
    // Before a logout or a quit: sends the unsent days and holds the leave
    // until no day is modified or under way.
    void slotBeforeLogout();
    void slotBeforeQuit();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Widens the show list (never below its minimum of 370 pixels) until
    // the cells of every row are whole; the title is elided to the rest.
    void fitShowListToRows();
    void beforeLeave(bool logout);
    void releaseWhenSaved();
    void reportUnsaved();
    // Asks about each day found changed on the server, one question at a
    // time; while a road out asks or waits, its own question names them
    // and they are asked once the operator stays. Nothing is asked once
    // the pages are being left (a stop signal's quit has nobody to ask).
    void askAboutChangedDays();

    CSchedulerShowWidget *m_showBrowserWidget = nullptr;
    CShowSchedulerWidget *m_schedulerWidget = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    QHBoxLayout *m_layout = nullptr;
    CProgressIndicator *m_progressIndicator = nullptr;
    CScheduleLeaveQuestion *m_leaveQuestion = nullptr;
    // A logout or quit waits for this page's days.
    bool m_holding = false;
    bool m_leavingForLogout = false;
    // Days found changed on the server, not asked about yet.
    QList<QDate> m_changedDays;
    bool m_askingChangedDays = false;
    // The schedule's change time of the latest main status, and whether
    // the calendar still has to follow it.
    qint64 m_scheduleChangeTime = -1;
    bool m_followPending = false;
};
