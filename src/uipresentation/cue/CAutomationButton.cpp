/*
 * Sends its id when slotButtonPressed runs, then stays disabled until a single-shot timer resets
 * it, which keeps further clicks out meanwhile.
 */
#include "CAutomationButton.h"

#include <QTimer>

CAutomationButton::CAutomationButton(const QString &text, const QString &id, bool enabled, QWidget *parent)
    : QPushButton(text, parent)
    , m_id(id)
    , m_reenableTimer(new QTimer(this))
{
    setEnabled(enabled);
    setCheckable(true);
    setChecked(false);
    m_reenableTimer->setObjectName(QStringLiteral("reenableTimer"));
    m_reenableTimer->setSingleShot(true);
    m_reenableTimer->setInterval(ReenableMs);
    connect(m_reenableTimer, &QTimer::timeout, this, &CAutomationButton::slotChangeCheckable);
}

void CAutomationButton::slotButtonPressed()
{
    emit signalButtonPressed(m_id);
    setEnabled(false);
    m_reenableTimer->start();
}

void CAutomationButton::slotChangeCheckable()
{
    // A click leaves a checkable button checked, so it is cleared before the button takes clicks
    // again.
    setChecked(false);
    setEnabled(true);
}
