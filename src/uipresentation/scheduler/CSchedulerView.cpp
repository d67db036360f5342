/*
 * Keeps a zoom level and turns it into a vertical scale, where one hour is 60 scene units. A zoom
 * step scales the view, moves the level, stores the visible range and announces the new top and
 * bottom; a later resize fits that stored range again. Scrolling, resizing and entering drags
 * announce the range too, so listeners can follow the view. Drag moves only set a direction and
 * run a timer, whose ticks do the scrolling.
 */
#include "CSchedulerView.h"

#include "FlickCharm.h"

#include <QDragMoveEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {
const QString kDayHeaderKind = QStringLiteral("CDayHeader");
// The middle of the day area that resizeEvent fits: 1043 + 437 / 2 = 1261.5.
constexpr double kDayViewCentreX = 1261.5;
} // namespace

CSchedulerView::CSchedulerView(QGraphicsScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
{
    // Both tables are keyed by zoom level and need the same keys: the spans drive scale and range,
    // the visible hours are only what zoomIn and zoomOut return.
    m_spanHours = {{0, 30}, {1, 21}, {2, 14}, {3, 7}, {4, 3.5}};
    m_visibleHours = {{0, 24}, {1, 18}, {2, 12}, {3, 6}, {4, 3}};
    m_highestZoomLevel = int(m_spanHours.size()) - 1;
    m_flickCharm = new FlickCharm(this);
    m_flickCharm->activateOn(this, true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAcceptDrops(true);
    m_autoScrollTimer.setInterval(kAutoScrollIntervalMs);
    connect(&m_autoScrollTimer, &QTimer::timeout, this, &CSchedulerView::slotAutoScroll);
}

CSchedulerView::~CSchedulerView() = default;

double CSchedulerView::getScalingFactor(bool zoomIn) const
{
    const int other = zoomIn ? m_zoomLevel + 1 : m_zoomLevel - 1;
    if (!m_spanHours.contains(other))
        return 1.0;
    // From level 3 to 4 this gives 7 / 3.5 = 2, from 3 to 2 it gives 7 / 14 = 0.5.
    return m_spanHours.value(m_zoomLevel) / m_spanHours.value(other);
}

double CSchedulerView::zoomIn()
{
    if (m_zoomLevel < m_highestZoomLevel) {
        // Scaled before the level moves, because the factor is worked out from the current level.
        scale(1.0, getScalingFactor(true));
        ++m_zoomLevel;
        if (m_zoomLevel == m_highestZoomLevel)
            emit signalDisableZoomIn(true);
        if (m_zoomLevel > 0)
            emit signalDisableZoomOut(false);
        emit signalZoomFactorChanged();
    }
    afterZoomStep();
    return m_visibleHours.value(m_zoomLevel);
}

double CSchedulerView::zoomOut()
{
    if (m_zoomLevel > 0) {
        scale(1.0, getScalingFactor(false));
        --m_zoomLevel;
        if (m_zoomLevel == 0)
            emit signalDisableZoomOut(true);
        if (m_zoomLevel < m_highestZoomLevel)
            emit signalDisableZoomIn(false);
        emit signalZoomFactorChanged();
    }
    afterZoomStep();
    return m_visibleHours.value(m_zoomLevel);
}

void CSchedulerView::afterZoomStep()
{
    manageViewPort();
    repositionHeader();
    if (!m_weekVisible) {
        // Keeps the scene point at the viewport's centre where it is.
        const QPointF centre = mapToScene(viewport()->rect().center());
        centerOn(kDayViewCentreX, centre.y());
    }
}

void CSchedulerView::weekIsVisible(bool visible)
{
    m_weekVisible = visible;
}

void CSchedulerView::manageViewPort()
{
    m_visibleTop = mapToScene(QPoint(0, 0)).y();
    // At level 3 the bottom lies 7 x 60 = 420 units below the top.
    m_visibleBottom = m_visibleTop + m_spanHours.value(m_zoomLevel) * 60;
}

void CSchedulerView::repositionHeader()
{
    const double top = mapToScene(QPoint(0, 0)).y();
    emit signalTopBottomYpos(top, top + m_spanHours.value(m_zoomLevel) * 60);
}

void CSchedulerView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    const QRectF area = m_weekVisible
        ? QRectF(-110, m_visibleTop, 2750, m_visibleBottom - m_visibleTop)
        : QRectF(1043, m_visibleTop, 437, m_visibleBottom - m_visibleTop);
    // Width and height are stretched independently, so the area fills the widget whatever its
    // shape.
    fitInView(area, Qt::IgnoreAspectRatio);
    repositionHeader();
}

void CSchedulerView::dragEnterEvent(QDragEnterEvent *event)
{
    QGraphicsView::dragEnterEvent(event);
    repositionHeader();
}

void CSchedulerView::dragMoveEvent(QDragMoveEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Dragged day headers never start the scrolling.
    if (!data || !data->hasFormat(kDayHeaderKind)) {
        const double y = event->position().y();
        if (y > viewport()->rect().bottom() - 20) {
            m_autoScrollDirection = 1;
            m_autoScrollTimer.start();
        } else if (y < viewport()->rect().top() + 60 && y > viewport()->rect().top() + 40) {
            m_autoScrollDirection = 0;
            m_autoScrollTimer.start();
        } else {
            m_autoScrollTimer.stop();
        }
    }
    QGraphicsView::dragMoveEvent(event);
}

void CSchedulerView::dragLeaveEvent(QDragLeaveEvent *event)
{
    // Otherwise the calendar would go on scrolling after the drag has left.
    m_autoScrollTimer.stop();
    QGraphicsView::dragLeaveEvent(event);
}

void CSchedulerView::dropEvent(QDropEvent *event)
{
    m_autoScrollTimer.stop();
    QGraphicsView::dropEvent(event);
}

void CSchedulerView::slotAutoScroll()
{
    QScrollBar *bar = verticalScrollBar();
    // The scroll bar clamps the value to its range, so ticks at either end change nothing.
    bar->setValue(bar->value() + (m_autoScrollDirection == 1 ? kAutoScrollStep : -kAutoScrollStep));
}

void CSchedulerView::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    if (std::abs(delta.x()) > std::abs(delta.y())) {
        event->ignore();
        return;
    }
    QGraphicsView::wheelEvent(event);
    repositionHeader();
}

void CSchedulerView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        event->ignore();
        return;
    }
    QGraphicsView::keyPressEvent(event);
}

void CSchedulerView::scrollContentsBy(int dx, int dy)
{
    // The base class scrolls first, so that the top reported next is the new one.
    QGraphicsView::scrollContentsBy(dx, dy);
    repositionHeader();
}
