/*
 * Puts a calendar above two buttons and ends the dialog from their click slots. Both slots finish
 * with the same code, so the date travels by signal alone.
 */
#include "CLogCalendar.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CLogCalendar::CLogCalendar(QWidget *parent)
    : CCustomDialog(parent, true)
{
    m_okButton.setText(tr("Ok"));
    m_cancelButton.setText(tr("Cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(&m_okButton);
    buttons->addWidget(&m_cancelButton);
    auto *content = new QVBoxLayout;
    content->addWidget(&m_calendar);
    content->addLayout(buttons);
    setLayout(content);
    connect(&m_okButton, &QPushButton::clicked, this, &CLogCalendar::slotOkBtnClicked);
    connect(&m_cancelButton, &QPushButton::clicked, this, &CLogCalendar::slotCancelBtnClicked);
}

// The members leave their parent as they go, before the base.
CLogCalendar::~CLogCalendar() = default;

void CLogCalendar::slotOkBtnClicked()
{
    // Emitted before the dialog is hidden and finished, so a directly connected receiver has the
    // date by the time done() reports the end.
    emit signalCalendarOkBtnClicked(m_calendar.selectedDate());
    hide();
    done(0);
}

void CLogCalendar::slotCancelBtnClicked()
{
    hide();
    done(0);
}
