#pragma once

#include <QGraphicsItem>

// The type() values of the calendar's graphics items, by which the scene
// tells them apart under the pointer.
namespace SchedulerItemType {
enum : int {
    ArrowButton = QGraphicsItem::UserType + 1,
    BoundaryShowItem = QGraphicsItem::UserType + 2,
    DayHeader = QGraphicsItem::UserType + 3,
    DayScheduleContainer = QGraphicsItem::UserType + 4,
    GraphicsLineItem = QGraphicsItem::UserType + 5,
    GraphicsPixmapItem = QGraphicsItem::UserType + 6,
    GraphicsTextItem = QGraphicsItem::UserType + 7,
    OverlapWarningItem = QGraphicsItem::UserType + 8,
    ScheduleOptionWidget = QGraphicsItem::UserType + 9,
    ShowItem = QGraphicsItem::UserType + 10,
    ShowTimeLineGrid = QGraphicsItem::UserType + 11,
};
}
