/*
 * Turns argument-free slots into signals carrying the button's own text or date-time.
 */
#include "CCustomPushButton.h"

CCustomPushButton::CCustomPushButton(QWidget *parent, int tag) : QPushButton(parent), m_tag(tag) {}

void CCustomPushButton::slotButtonText()
{
    emit signalButtonText(text());
}

void CCustomPushButton::slotShowContextMenu()
{
    // Receivers get this copy, unaffected by a setDateTime during the emit.
    const QDateTime copy = m_dateTime;
    emit signalShowContextMenu(copy);
}
