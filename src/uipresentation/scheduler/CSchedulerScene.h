#pragma once

#include <QGraphicsScene>

class CDayHeader;
class QGraphicsSceneMouseEvent;

// The calendar scene: seven day columns with their headers, the drag
// shadow and the option bars. Its items hand their clicks to it.
class CSchedulerScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit CSchedulerScene(QObject *parent = nullptr);
    ~CSchedulerScene() override;

    // A release on a show item: selects it and shows its option bar.
    void handleShowItemClicked(const QGraphicsSceneMouseEvent *event);
    // A release on a day column outside its show items.
    void handleDayScheduleContainerClicked(const QGraphicsSceneMouseEvent *event);
    // A release on a day header: shows the day's option bar.
    void handleDayHeaderClicked(CDayHeader *header);
};
