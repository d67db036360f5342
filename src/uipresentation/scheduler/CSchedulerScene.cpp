#include "CSchedulerScene.h"

CSchedulerScene::CSchedulerScene(QObject *parent)
    : QGraphicsScene(parent)
{ }

CSchedulerScene::~CSchedulerScene() = default;

void CSchedulerScene::handleShowItemClicked(const QGraphicsSceneMouseEvent *) { }

void CSchedulerScene::handleDayScheduleContainerClicked(const QGraphicsSceneMouseEvent *) { }

void CSchedulerScene::handleDayHeaderClicked(CDayHeader *) { }
