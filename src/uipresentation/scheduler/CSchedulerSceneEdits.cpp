// CSchedulerScene: placing shows and days, and the clicks of its items.
// The editing operations are not offered yet: every pending operation is
// dropped, so the load cycle never completes a placement.
#include "CSchedulerScene.h"

void CSchedulerScene::createContextMenu() { }

void CSchedulerScene::addShowFromCacheToSchedule()
{
    m_operation = 0;
}

void CSchedulerScene::addDayFromCacheToSchedule(const QDate &)
{
    m_operation = 0;
    m_dayShowsCache.clear();
}

void CSchedulerScene::checkDesinationDaySchedule(const QDate &)
{
    m_operation = 0;
    m_dayShowsCache.clear();
}

void CSchedulerScene::slotAddShowUsingStartTime(qint64, bool)
{
    m_operation = 0;
}

void CSchedulerScene::slotOverwriteDestinationDay(bool)
{
    m_operation = 0;
    m_dayShowsCache.clear();
}

void CSchedulerScene::slotDisplayProperties() { }

void CSchedulerScene::slotCopyShow() { }

void CSchedulerScene::slotMoveShow() { }

void CSchedulerScene::slotRemoveShow() { }

void CSchedulerScene::slotStartMoving() { }

void CSchedulerScene::slotStartCopying() { }

void CSchedulerScene::slotCopyDay() { }

void CSchedulerScene::slotMoveDay() { }

void CSchedulerScene::slotClearDay() { }

void CSchedulerScene::slotStartMovingDay() { }

void CSchedulerScene::slotStartCopyingDay() { }

void CSchedulerScene::handleShowItemClicked(const QGraphicsSceneMouseEvent *) { }

void CSchedulerScene::handleDayScheduleContainerClicked(const QGraphicsSceneMouseEvent *) { }

void CSchedulerScene::handleDayHeaderClicked(CDayHeader *) { }
