/*
 * Lets the user pick a day and, outside day-only mode, an hour and minute, and sends the choice
 * out as a signal. The minimum start is kept both as an instant and as a local date, hour and
 * minute: the parts limit the spinners while the user picks, and the instant decides when Ok is
 * clicked. setInitialTime() sets that minimum from the server's time and then places the calendar
 * and spinners. Later changes of day or hour pass through slotDateChange() and
 * slotHoursValueChange(), which move the spinners' lower limits.
 */
#include "CShowTimeDialog.h"

#include "CCustomMessageBox.h"
#include "CCustomSpinBox.h"
#include "CSchedulerTimeBase.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CShowTimeDialog::CShowTimeDialog(QWidget *parent)
    : CCustomDialog(parent)
    , m_hourSpinner(new CCustomSpinBox(this))
    , m_minuteSpinner(new CCustomSpinBox(this))
    , m_hourLabel(new QLabel(tr("Hour"), this))
    , m_minuteLabel(new QLabel(tr("Min"), this))
    , m_okButton(new QPushButton(tr("Ok"), this))
    , m_cancelButton(new QPushButton(tr("Cancel"), this))
    , m_calendar(new QCalendarWidget(this))
{
    setModal(true);
    setWindowTitle(tr("Show Time"));
    m_hourSpinner->setObjectName(QStringLiteral("m_hourSpinner"));
    m_minuteSpinner->setObjectName(QStringLiteral("m_minuteSpinner"));
    m_calendar->setObjectName(QStringLiteral("m_calender"));
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // These are the full ranges of a day. Only the lower ends move later, with the selected day
    // and hour.
    m_hourSpinner->setRange(0, 23);
    m_minuteSpinner->setRange(0, 59);

    auto *labels = new QHBoxLayout;
    labels->addWidget(m_hourLabel);
    labels->addWidget(m_minuteLabel);
    auto *spinners = new QHBoxLayout;
    spinners->addWidget(m_hourSpinner);
    spinners->addWidget(m_minuteSpinner);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(50, 0, 50, 0);
    rows->addLayout(labels);
    rows->addLayout(spinners);
    rows->addLayout(buttons);
    auto *content = new QVBoxLayout;
    content->addWidget(m_calendar);
    content->addLayout(rows);
    // The fixed size constraint keeps the dialog at its layout's size hint, so it shrinks when
    // setDayOnlyMode() hides the spinner rows.
    content->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(content);

    // Connected after the ranges are set, so that building the dialog runs none of these slots.
    connect(m_okButton, &QPushButton::clicked, this, &CShowTimeDialog::slotClickedOk);
    connect(m_cancelButton, &QPushButton::clicked, this, &CShowTimeDialog::slotClickedCancel);
    connect(m_hourSpinner, &CCustomSpinBox::valueChanged, this, &CShowTimeDialog::slotHoursValueChange);
    connect(m_minuteSpinner, &CCustomSpinBox::valueChanged, this, &CShowTimeDialog::slotMinutesValueChange);
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &CShowTimeDialog::slotDateChange);
}

CShowTimeDialog::~CShowTimeDialog() = default;

void CShowTimeDialog::setDayOnlyMode(bool dayOnly)
{
    m_dayOnlyMode = dayOnly;
    m_hourSpinner->setVisible(!dayOnly);
    m_minuteSpinner->setVisible(!dayOnly);
    m_hourLabel->setVisible(!dayOnly);
    m_minuteLabel->setVisible(!dayOnly);
}

// Stores the limit without touching the spinners; they follow at the next change of day or hour,
// or through the slotDateChange() call that ends setInitialTime(). slotClickedOk() compares with
// the new value at once.
void CShowTimeDialog::setMinimum(qint64 minimumTime)
{
    m_minimumTime = minimumTime;
    const QDateTime local = QDateTime::fromSecsSinceEpoch(minimumTime, Qt::LocalTime);
    m_minimumDate = local.date();
    m_minimumHour = local.time().hour();
    m_minimumMinute = local.time().minute();
}

void CShowTimeDialog::setInitialTime(qint64 startTime)
{
    // A start is a whole minute: a minimum with seconds would refuse the
    // minute the spinners start at, so it is the next whole minute.
    qint64 now = CSchedulerTimeBase::serverNow();
    const int seconds = QDateTime::fromSecsSinceEpoch(now, Qt::LocalTime).time().second();
    // At 10:15:20 this adds 40 seconds, making the minimum 10:16:00; at exactly 10:15:00 nothing
    // is added.
    if (seconds != 0)
        now += 60 - seconds;
    setMinimum(now);
    const QDateTime start = QDateTime::fromSecsSinceEpoch(startTime, Qt::LocalTime);
    if (now < startTime) {
        m_calendar->setSelectedDate(start.date());
        if (start.date() == m_minimumDate) {
            m_hourSpinner->setMinimum(m_minimumHour);
            // With a minimum of 10:16, a start at 10:40 gets the minute minimum 16, but one at
            // 11:05 needs 0, or its minute 5 would lie below the limit.
            m_minuteSpinner->setMinimum(start.time().hour() == m_minimumHour ? m_minimumMinute : 0);
        } else {
            m_hourSpinner->setMinimum(0);
            m_minuteSpinner->setMinimum(0);
        }
        // The dialog opens on the given start, on whichever day it lies.
        m_hourSpinner->setValue(start.time().hour());
        // The minute comes after the hour, because a change of hour runs setMinuteMinimumFor() and
        // can move the minute's lower limit.
        m_minuteSpinner->setValue(start.time().minute());
    } else {
        // A start that is past, or equal to the rounded time now, opens the dialog on the minimum
        // itself.
        m_calendar->setSelectedDate(m_minimumDate);
        m_hourSpinner->setMinimum(m_minimumHour);
        m_hourSpinner->setValue(m_minimumHour);
        m_minuteSpinner->setMinimum(m_minimumMinute);
        m_minuteSpinner->setValue(m_minimumMinute);
    }
    // Called directly because QCalendarWidget emits no selectionChanged when the date stays the
    // same; the spinners' enabled state and limits must still follow the new minimum.
    slotDateChange();
}

void CShowTimeDialog::enabledPastDate(bool enabled)
{
    // Today is the server's day, not the one on this machine's clock. Narrowing the range can move
    // a selected day that falls outside it.
    const QDate today = CSchedulerTimeBase::dayOf(CSchedulerTimeBase::serverNow());
    m_calendar->setDateRange(enabled ? today.addYears(-1) : today, today.addYears(2));
}

void CShowTimeDialog::setInitialDay(const QDateTime &day)
{
    m_calendar->setSelectedDate(day.date());
}

void CShowTimeDialog::setMinuteMinimumFor(int hour)
{
    // The minimum minute holds only in the minimum hour of the minimum day.
    const bool firstHour = m_calendar->selectedDate() == m_minimumDate && hour == m_minimumHour;
    m_minuteSpinner->setMinimum(firstHour ? m_minimumMinute : 0);
}

void CShowTimeDialog::slotHoursValueChange(int hour)
{
    setMinuteMinimumFor(hour);
}

void CShowTimeDialog::slotMinutesValueChange(int) { }

void CShowTimeDialog::slotDateChange()
{
    const QDate selected = m_calendar->selectedDate();
    if (selected == m_minimumDate) {
        // The hour's minimum is set first, since the minute's minimum depends on the hour the
        // spinner then holds.
        m_hourSpinner->setEnabled(true);
        m_minuteSpinner->setEnabled(true);
        m_hourSpinner->setMinimum(m_minimumHour);
        setMinuteMinimumFor(m_hourSpinner->value());
    } else if (selected < m_minimumDate) {
        // A day before the minimum has no valid time to pick. Ok still works there, and outside
        // day-only mode slotClickedOk() refuses the start.
        m_hourSpinner->setEnabled(false);
        m_minuteSpinner->setEnabled(false);
    } else {
        m_hourSpinner->setEnabled(true);
        m_minuteSpinner->setEnabled(true);
        m_hourSpinner->setMinimum(0);
        m_minuteSpinner->setMinimum(0);
    }
}

QDateTime CShowTimeDialog::dateTimeAfterDSTAdjustment(const QDateTime &day, int hour, int minute)
{
    return QDateTime::fromSecsSinceEpoch(startAt(day.date(), hour, minute), Qt::LocalTime);
}

qint64 CShowTimeDialog::startAt(const QDate &day, int hour, int minute)
{
    // The picked wall-clock time, on a day with a change of clocks of any
    // size at any hour too: a time the clocks skip becomes the first time
    // after the change, one they repeat its first pass.
    return CSchedulerTimeBase::atWallClock(day, QTime(hour, minute));
}

void CShowTimeDialog::slotClickedOk()
{
    const QDateTime day = m_calendar->selectedDate().startOfDay(Qt::LocalTime);
    // Day-only mode skips the check against the minimum, so any day the calendar offers is
    // accepted.
    if (m_dayOnlyMode) {
        emit signalGoToDay(day.date());
        closeDialog();
        return;
    }
    const qint64 start = startAt(day.date(), m_hourSpinner->value(), m_minuteSpinner->value());
    // Compares instants, after any shift for a change of clocks, so it also holds where the
    // spinners' limits do not. A start equal to the minimum passes; a refused one leaves the
    // dialog open for another pick.
    if (start < m_minimumTime) {
        CCustomMessageBox box(this);
        box.showMessageBox(tr("Schedule"), tr("Cannot schedule in past"), {tr("Ok")},
            CustomMessageBox::Information);
        return;
    }
    emit signalAddShowUsingStartTime(start, true);
    closeDialog();
}

void CShowTimeDialog::slotClickedCancel()
{
    closeDialog();
}

void CShowTimeDialog::closeDialog()
{
    setVisible(false);
    // Ok and Cancel both end with result 0, so only the signals tell a caller that something was
    // picked.
    done(0);
}
