#pragma once

#include "CCustomDialog.h"

#include <QDate>
#include <QDateTime>

class CCustomSpinBox;
class QCalendarWidget;
class QLabel;
class QPushButton;

// "Show Time": a day and a start time for a show, or only a day. It never
// offers a start before the server's time now, and corrects the picked wall
// clock time on days on which the clocks change. Times are scheduler times
// (CSchedulerTimeBase).
class CShowTimeDialog : public CCustomDialog
{
    Q_OBJECT
public:
    explicit CShowTimeDialog(QWidget *parent = nullptr);
    ~CShowTimeDialog() override;

    // Day only: no spinners, Ok sends the day.
    void setDayOnlyMode(bool dayOnly);
    // Prepares the dialog for a start at `startTime`, never before now.
    void setInitialTime(qint64 startTime);
    // The earliest start allowed.
    void setMinimum(qint64 minimumTime);
    // The calendar from a year back (true) or from today, to two years on.
    void enabledPastDate(bool enabled);
    void setInitialDay(const QDateTime &day);
    // The start for a day (at 00:00), an hour and a minute: the instant the
    // local clock shows that time, on a day whose clocks change too (a
    // skipped time gives the first time after the change, a repeated one
    // its first pass).
    static QDateTime dateTimeAfterDSTAdjustment(const QDateTime &day, int hour, int minute);
    static qint64 startAt(const QDate &day, int hour, int minute);

    CCustomSpinBox *hourSpinner() const { return m_hourSpinner; }
    CCustomSpinBox *minuteSpinner() const { return m_minuteSpinner; }
    QCalendarWidget *calendar() const { return m_calendar; }
    qint64 minimumTime() const { return m_minimumTime; }

signals:
    void signalAddShowUsingStartTime(qint64 value, bool autoResolve);
    void signalGoToDay(QDate day);

public slots:
    void slotClickedOk();
    void slotClickedCancel();
    void slotHoursValueChange(int hour);
    void slotMinutesValueChange(int minute);
    void slotDateChange();

private:
    void closeDialog();
    void setMinuteMinimumFor(int hour);

    bool m_dayOnlyMode = false;
    CCustomSpinBox *m_hourSpinner;
    CCustomSpinBox *m_minuteSpinner;
    QLabel *m_hourLabel;
    QLabel *m_minuteLabel;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
    QCalendarWidget *m_calendar;
    QDate m_minimumDate;
    int m_minimumHour = 0;
    int m_minimumMinute = 0;
    qint64 m_minimumTime = 0;
};
