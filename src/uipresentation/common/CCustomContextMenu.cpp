/*
 * Draws a rounded bubble with its arrow on the upper edge and places it with the arrow tip at the
 * asked point, shifted where it would leave the screen.
 */
#include "CCustomContextMenu.h"

#include <QGuiApplication>
#include <QScreen>

CCustomContextMenu::CCustomContextMenu(QWidget *parent)
    : CContextMenu(parent)
{
    // The top margin of 20 and the bottom one of 4 add up to the 24 px that beginShape() adds to
    // the entries' height, so each entry keeps its 34 px.
    setContentsMargins(4, m_arrowHeight + 4, 4, 4);
}

void CCustomContextMenu::setShape()
{
    if (!beginShape())
        return;
    m_arrowTipX = m_width * 85 / 100;
    const int w = m_width;
    const int h = m_height;
    const int a = m_arrowHeight;
    const double t = m_arrowTipX;
    const int s = m_arrowHalfWidth;
    QPainterPath path;
    // Runs counter-clockwise from the upper left; the 16 px arc boxes give corners of radius 8.
    path.moveTo(8, a);
    path.arcTo(0, a, 16, 16, 90, 90);
    path.lineTo(0, h - 8);
    path.arcTo(0, h - 16, 16, 16, 180, 90);
    path.lineTo(w - 8, h);
    path.arcTo(w - 16, h - 16, 16, 16, 270, 90);
    path.lineTo(w, a + 8);
    path.arcTo(w - 16, a, 16, 16, 360, 90);
    path.lineTo(t + s, a);
    path.lineTo(t, 0);
    path.lineTo(t - s, a);
    path.lineTo(8, a);
    path.closeSubpath();
    m_shapePath = path;
    updateDecoration();
}

QPoint CCustomContextMenu::getRenderPos(QPoint pos)
{
    const int left = static_cast<int>(pos.x() - m_arrowTipX);
    const int right = left + width();
    int totalWidth = 0;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        totalWidth += screen->geometry().width();
    // A point between screens is placed with the primary screen.
    const QScreen *screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect();

    int x = left;
    // On a single 800 px screen, a point at x 790 gives left 620 and right 820, so the menu moves
    // to x 600.
    if (right >= totalWidth)
        x = left - (right - totalWidth);
    else if (left < screenRect.left())
        x = screenRect.left();
    const int bottom = pos.y() + height();
    const int y = bottom < screenRect.height() ? pos.y() : pos.y() - (bottom - screenRect.height());
    return QPoint(x, y);
}
