#include "CSchedulerMediatorImpl.h"

// clang-format off
void CSchedulerMediatorImpl::getSchedule(unsigned long from, unsigned long to, long offset) { m_commandHandler->getSchedule(from, to, offset, this); }
void CSchedulerMediatorImpl::updateSchedule(CScheduledShowsInformation *schedule, long from, long to, long offset) { m_commandHandler->updateSchedule(schedule, from, to, offset, this); }

void CSchedulerMediatorImpl::notifyGetSchedule(int result, CScheduledShowsInformation *schedule, qint32 days) { m_observerList.notify(&ISchedulerObserverInterface::notifyGetSchedule, result, schedule, days); }
void CSchedulerMediatorImpl::notifyUpdateSchedule(int result, qint64 from) { m_observerList.notify(&ISchedulerObserverInterface::notifyUpdateSchedule, result, from); }
// clang-format on
