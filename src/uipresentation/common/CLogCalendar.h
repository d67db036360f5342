#pragma once

#include "CCustomDialog.h"

#include <QCalendarWidget>
#include <QDate>
#include <QPushButton>

// A small date chooser: a calendar with "Ok" and "Cancel". Both buttons end
// the dialog with 0; only signalCalendarOkBtnClicked tells a chosen date.
class CLogCalendar : public CCustomDialog
{
    Q_OBJECT
public:
    explicit CLogCalendar(QWidget *parent = nullptr);
    ~CLogCalendar() override;

signals:
    void signalCalendarOkBtnClicked(const QDate &date);
    // Declared for callers; never emitted.
    void signalCalendarCancelBtnClicked();

public slots:
    void slotOkBtnClicked();
    void slotCancelBtnClicked();

private:
    QCalendarWidget m_calendar;
    QPushButton m_okButton;
    QPushButton m_cancelButton;
};
