/*
 * Shows a day's name and date as two centred texts on a button and passes a click to the scene.
 * setDateTime changes the texts without moving them, so setHeaderRect has to follow for them to be
 * centred again.
 */
#include "CDayHeader.h"

#include "CApplication.h"
#include "CSchedulerScene.h"
#include "SchedulerButtonLook.h"
#include "SchedulerItemTypes.h"

#include <QLocale>

CDayHeader::CDayHeader(CSchedulerScene *scene, double x, double y, double width, double height)
    : QGraphicsRectItem(x, y, width, height)
    , m_dayName(Qt::black, this)
    , m_dateText(Qt::black, this)
    , m_scene(scene)
{
    m_dayName.setPos(0, 0);
    m_dateText.setPos(0, y + height / 2);
    setFlags(ItemIsSelectable);
}

// Both texts are members as well as child items. Members are destroyed before the base class, so
// they leave the child list before the base deletes what is left in it.
CDayHeader::~CDayHeader() = default;

void CDayHeader::setDateTime(const QDateTime &date)
{
    m_date = date;
    // The day's name in the console's language, as the page's texts are.
    const QLocale locale = CApplication::getLanguageNamesLocale();
    m_dayName.setPlainText(locale.dayName(date.date().dayOfWeek(), QLocale::LongFormat));
    m_dateText.setPlainText(date.toString(QStringLiteral("dd/MM")));
}

void CDayHeader::setHeaderRect(double x, double y, double width, double height, double horizontalScale)
{
    setRect(x, y, width, height);
    const double scale = horizontalScale > 0 ? horizontalScale : 1;
    // A text 60 pixels wide covers 120 units at a scale of 0.5, so in a header 360 wide it starts
    // at 180 - 60 = 120.
    m_dayName.setPos(width / 2 - m_dayName.sceneBoundingRect().width() / (2 * scale), 0);
    m_dateText.setPos(width / 2 - m_dateText.sceneBoundingRect().width() / (2 * scale), y + height / 2);
}

double CDayHeader::getHeight() const
{
    return sceneBoundingRect().height();
}

void CDayHeader::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    paintSchedulerButton(this, painter, option, widget);
}

int CDayHeader::type() const
{
    return SchedulerItemType::DayHeader;
}

void CDayHeader::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_scene)
        m_scene->handleDayHeaderClicked(this);
    QGraphicsRectItem::mouseReleaseEvent(event);
}
