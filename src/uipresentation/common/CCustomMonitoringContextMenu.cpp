/*
 * Draws the outline of a bubble menu with an arrow below it and computes where the menu goes.
 * getRenderPos uses the m_arrowTipX that setShape stores, so the shape must be set first.
 */
#include "CCustomMonitoringContextMenu.h"

CCustomMonitoringContextMenu::CCustomMonitoringContextMenu(QWidget *parent)
    : CContextMenu(parent)
{
    // The extra bottom margin keeps the menu's content out of the arrow's strip.
    setContentsMargins(4, 4, 4, m_arrowHeight + 4);
}

void CCustomMonitoringContextMenu::setShape()
{
    if (!beginShape())
        return;
    m_arrowTipX = m_width / 10;
    const int w = m_width;
    const int h = m_height;
    const double t = m_arrowTipX;
    const int s = m_arrowHalfWidth;
    const int b = h - m_arrowHeight;
    QPainterPath path;
    // The outline runs counterclockwise from the top left; each 16 px arc box rounds a corner with
    // radius 8.
    path.moveTo(8, 0);
    path.arcTo(0, 0, 16, 16, 90, 90);
    path.lineTo(0, b - 8);
    path.arcTo(0, b - 16, 16, 16, 180, 90);
    path.lineTo(t, b);
    path.lineTo(t + s, h);
    path.lineTo(t + 2 * s, b);
    path.lineTo(w - 8, b);
    path.arcTo(w - 16, b - 16, 16, 16, 270, 90);
    path.lineTo(w, 8);
    path.arcTo(w - 16, 0, 16, 16, 360, 90);
    path.closeSubpath();
    m_shapePath = path;
    updateDecoration();
}

QPoint CCustomMonitoringContextMenu::getRenderPos(QPoint pos)
{
    // Taking off the whole height, arrow included, puts the menu's lower edge at pos.
    return QPoint(static_cast<int>(pos.x() - m_arrowTipX), pos.y() - m_height);
}
