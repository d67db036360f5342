/*
 * Draws the landing place of a dragged show from child items: a main shadow, a second shadow for
 * the part after midnight, and a time label. One scene unit down is one minute and one column is
 * 360 units wide. setCurrentItemDuration() stores the length, from which each setCurrentLineTime()
 * call splits the shadow at midnight again.
 */
#include "CShowTimeLineGrid.h"

#include "CGraphicsTextItem.h"
#include "CUtil.h"
#include "SchedulerItemTypes.h"

#include <QFontMetrics>
#include <QPen>
#include <QTime>

namespace {
constexpr int kMinutesPerDay = 1440;
constexpr double kColumnWidth = 360;
// The left edge of the seventh and last column.
constexpr double kLastColumnX = 2160;
// Both colours are translucent, unlike the solid green that setCurrentItemDuration() sets until
// the next setCollisionFlag().
const QColor kCollision(255, 0, 0, 100);
const QColor kFree(0, 255, 0, 50);
} // namespace

// The item paints nothing itself. Its rectangle spans seven columns (2520) with 120 on either
// side, and the 1440 minutes with 170 above and 40 below.
CShowTimeLineGrid::CShowTimeLineGrid()
    : QGraphicsRectItem(-120, -170, 2760, 1650)
{
    setPen(Qt::NoPen);
    setBrush(Qt::NoBrush);
    m_labelBox = new QGraphicsRectItem(this);
    m_label = new CGraphicsTextItem(Qt::black, m_labelBox);
    m_shadow = new QGraphicsRectItem(this);
    m_overflowShadow = new QGraphicsRectItem(this);
    m_overflowShadow->hide();
    const int width = 8 * QFontMetrics(m_label->font()).horizontalAdvance(QLatin1Char('A'));
    m_labelBox->setRect(0, 0, width, m_label->boundingRect().height());
    m_labelBox->setPen(QPen(Qt::transparent));
}

CShowTimeLineGrid::~CShowTimeLineGrid() = default;

void CShowTimeLineGrid::updateGrid(double labelFactor)
{
    m_labelFactor = labelFactor;
}

void CShowTimeLineGrid::setShadowBrush(const QColor &color)
{
    m_shadow->setBrush(QBrush(color, Qt::SolidPattern));
    m_overflowShadow->setBrush(QBrush(color, Qt::SolidPattern));
}

void CShowTimeLineGrid::setCurrentItemDuration(int minutes)
{
    m_duration = minutes;
    m_shadow->setRect(0, 0, kColumnWidth, minutes);
    setShadowBrush(Qt::green);
}

void CShowTimeLineGrid::setCollisionFlag(bool collision)
{
    setShadowBrush(collision ? kCollision : kFree);
}

void CShowTimeLineGrid::setCurrentLineTime(const QPointF &timePoint, const QPointF &shadowPos)
{
    QPointF position = shadowPos;
    const int minute = int(timePoint.y());
    int shownMinute = minute;
    // Above the top of the day the label stays at midnight and the shadow moves down: at minute -5
    // it shifts by 5.
    if (minute < 0) {
        shownMinute = 0;
        position.ry() += -minute;
    }
    const QTime shown = QTime(0, 0).addSecs(shownMinute * 60);
    m_label->setPlainText(CUtil::timeOfDayText(shown.hour(), shown.minute()));
    m_labelBox->setPos(position.x(), position.y() - m_labelBox->rect().height() * m_labelFactor);

    // A 90-minute show at minute 1400 overflows by 50: the main shadow keeps 40, and the other 50
    // go to the next column. The last column has no neighbour, so there the shadow keeps its full
    // length.
    const int overflow = minute + m_duration - kMinutesPerDay;
    if (overflow > 0 && position.x() < kLastColumnX) {
        m_overflowShadow->setVisible(!m_singleDay);
        m_overflowShadow->setRect(0, 0, kColumnWidth, overflow);
        m_overflowShadow->setPos(position.x() + kColumnWidth, position.y() - minute);
        m_shadow->setRect(0, 0, kColumnWidth, m_duration - overflow);
    } else {
        m_overflowShadow->hide();
        // Restores the full height, which an earlier position may have cut at midnight.
        m_shadow->setRect(0, 0, kColumnWidth, m_duration);
    }
    m_shadow->setPos(position);
    update();
}

void CShowTimeLineGrid::setShadowVisible(bool visible)
{
    // Showing brings back only the main shadow; the next setCurrentLineTime() decides about the
    // overflow.
    m_shadow->setVisible(visible);
    if (!visible)
        m_overflowShadow->hide();
}

int CShowTimeLineGrid::type() const
{
    return SchedulerItemType::ShowTimeLineGrid;
}
