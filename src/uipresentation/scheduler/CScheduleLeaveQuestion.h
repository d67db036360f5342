#pragma once

#include <QDate>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class CSchedulerData;
class QWidget;

// The scheduler's question before a road out of the pages (Logout, Close,
// the window's close request, a language change's restart, a re-login):
// while a changed day is not confirmed by the server, the operator is told
// which days and why, and chooses "Stay" (the pages and the changes stay,
// saving goes on) or "Leave without them" (one warning in the log names the
// days; the leave does not wait for them any more).
//
// Days merely on their way are sent and waited for first, a short while
// (SettleMs) with the event loop turning: confirmed by then, nothing is
// asked. A day the server refused or could not be reached for, a day held
// because another console changed it on the server meanwhile, or a server
// known to be lost, is asked about at once.
class CScheduleLeaveQuestion : public QObject
{
    Q_OBJECT
public:
    static constexpr int SettleMs = 3000;
    // The wait in force (SettleMs unless set otherwise, as tests that hold
    // an answer on purpose do); read at each leave.
    static int settleMs() { return s_settleMs; }
    static void setSettleMs(int ms) { s_settleMs = ms; }

    CScheduleLeaveQuestion(CSchedulerData *data, QWidget *dialogParent);

    // True when `goOn` may run now (nothing unconfirmed, or the operator
    // leaves without the days). Otherwise `stay` has run (the operator
    // stays), or the days are waited for: `goOn` or `stay` runs once the
    // wait has ended (`goOn` at once when the days were confirmed, else
    // after the question). A stop that comes during the wait ends it with
    // neither, asking nothing: the stop saves the days and tells of them.
    bool ask(bool serverLost, std::function<void()> goOn, std::function<void()> stay);
    // The wait for the days on their way runs.
    bool isSettling() const { return m_settling; }
    // The wait runs or the question is open.
    bool isBusy() const { return m_settling || m_asking; }
    // The operator chose to leave without the unconfirmed days.
    bool leftWithout() const { return m_leftWithout; }

signals:
    // The wait starts (true) or ends (false).
    void signalSettling(bool settling);
    // The operator chose to stay, or the wait ended without a question.
    void signalStayed();

private:
    void answerArrived();
    void endSettling(bool confirmed);
    // Asks the operator; true to leave without the days.
    bool askOperator(bool serverLost);
    QString reasons(bool serverLost) const;
    // Days the operator must decide on now: refused, unreachable, or held.
    bool anyDayStuck() const;

    CSchedulerData *m_data;
    QPointer<QWidget> m_dialogParent;
    QTimer m_bound;
    bool m_settling = false;
    bool m_serverLost = false;
    bool m_leftWithout = false;
    bool m_asking = false;
    std::function<void()> m_goOn;
    std::function<void()> m_stay;
    inline static int s_settleMs = SettleMs;
};
