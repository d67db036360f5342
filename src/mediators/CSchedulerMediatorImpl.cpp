/*
 * Carries schedule reads and saves to the command handler and their answers to the observer list,
 * and checks while compiling that the bounds keep one type along the way. A narrower integer
 * parameter in one of the interfaces would still accept a bound and could cut it short; the
 * assertions turn that into a failed build. They name members of the command handler and the
 * server adapter, which is why both headers are included.
 */
#include "CSchedulerMediatorImpl.h"

#include "ICommandHandlerInterface.h"
#include "ISmsCommunicationInterface.h"

#include <type_traits>

// The schedule's bounds keep their 64 bits at every hand-over: from the page
// through this mediator and the command engine to the server adapter, and
// back with the answer.
namespace {
// The comparison is exact and allows no conversion. A 32-bit int parameter would accept a bound of
// 4102444800 and receive -192522496, but here int and ScheduleSeconds are simply different types.
// A const or noexcept added to the method changes its type as well and fails the check.
template <typename Member, typename Expected> constexpr bool takes = std::is_same_v<Member, Expected>;
using Seconds = ScheduleSeconds;
using Schedule = CScheduledShowsInformation;
} // namespace
// Taking the address like this works only while the method has a single overload, so adding a
// second getSchedule also stops the build.
static_assert(takes<decltype(&ISchedulerMediatorInterface::getSchedule),
    void (ISchedulerMediatorInterface::*)(Seconds, Seconds, Seconds)>);
static_assert(takes<decltype(&ISchedulerMediatorInterface::updateSchedule),
    void (ISchedulerMediatorInterface::*)(Schedule *, Seconds, Seconds, Seconds)>);
static_assert(takes<decltype(&ICommandHandlerInterface::getSchedule),
    void (ICommandHandlerInterface::*)(Seconds, Seconds, Seconds, ISchedulerNotifierInterface *)>);
static_assert(takes<decltype(&ICommandHandlerInterface::updateSchedule),
    void (ICommandHandlerInterface::*)(
        Schedule *, Seconds, Seconds, Seconds, ISchedulerNotifierInterface *)>);
// The adapter takes no notifier and returns an int instead. The two bounds and the offset share
// one type, so the check does not notice if they change places.
static_assert(takes<decltype(&ISmsCommunicationInterface::getSchedule),
    int (ISmsCommunicationInterface::*)(Seconds, Seconds, Schedule *, Seconds)>);
static_assert(takes<decltype(&ISmsCommunicationInterface::updateSchedule),
    int (ISmsCommunicationInterface::*)(Schedule *, Seconds, Seconds, Seconds)>);
static_assert(takes<decltype(&ISchedulerNotifierInterface::notifyUpdateSchedule),
    void (ISchedulerNotifierInterface::*)(int, Seconds)>);
static_assert(takes<decltype(&ISchedulerObserverInterface::notifyUpdateSchedule),
    void (ISchedulerObserverInterface::*)(int, Seconds)>);
// The answer to a read carries ScheduleDays rather than a bound in seconds.
static_assert(takes<decltype(&ISchedulerNotifierInterface::notifyGetSchedule),
    void (ISchedulerNotifierInterface::*)(int, Schedule *, ScheduleDays)>);
static_assert(takes<decltype(&ISchedulerObserverInterface::notifyGetSchedule),
    void (ISchedulerObserverInterface::*)(int, Schedule *, ScheduleDays)>);
// The save of one day that reads its server copy first: the same bounds.
static_assert(takes<decltype(&ISchedulerMediatorInterface::updateScheduleIfUnchanged),
    void (ISchedulerMediatorInterface::*)(Schedule *, Seconds, Seconds, Seconds, const QList<QStringList> &)>);
// The engine takes the expected list by value where the mediator takes a const reference, so it
// does not depend on the caller's list once the call has returned. The schedule is still a bare
// pointer.
static_assert(takes<decltype(&ICommandHandlerInterface::updateScheduleIfUnchanged),
    void (ICommandHandlerInterface::*)(
        Schedule *, Seconds, Seconds, Seconds, QList<QStringList>, ISchedulerNotifierInterface *)>);
static_assert(takes<decltype(&ISchedulerNotifierInterface::notifyUpdateScheduleIfUnchanged),
    void (ISchedulerNotifierInterface::*)(int, Seconds, bool, Schedule *)>);
static_assert(takes<decltype(&ISchedulerObserverInterface::notifyUpdateScheduleIfUnchanged),
    void (ISchedulerObserverInterface::*)(int, Seconds, bool, Schedule *)>);

// clang-format off
void CSchedulerMediatorImpl::getSchedule(ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset) { m_commandHandler->getSchedule(from, to, offset, this); }
void CSchedulerMediatorImpl::updateSchedule(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset) { m_commandHandler->updateSchedule(schedule, from, to, offset, this); }
void CSchedulerMediatorImpl::updateScheduleIfUnchanged(CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset, const QList<QStringList> &expected) { m_commandHandler->updateScheduleIfUnchanged(schedule, from, to, offset, expected, this); }

void CSchedulerMediatorImpl::notifyGetSchedule(int result, CScheduledShowsInformation *schedule, ScheduleDays days) { m_observerList.notify(&ISchedulerObserverInterface::notifyGetSchedule, result, schedule, days); }
// The bound goes back with the result, so an observer can tell which save is meant when it has
// sent several.
void CSchedulerMediatorImpl::notifyUpdateSchedule(int result, ScheduleSeconds from) { m_observerList.notify(&ISchedulerObserverInterface::notifyUpdateSchedule, result, from); }
void CSchedulerMediatorImpl::notifyUpdateScheduleIfUnchanged(int result, ScheduleSeconds from, bool sent, CScheduledShowsInformation *serverCopy) { m_observerList.notify(&ISchedulerObserverInterface::notifyUpdateScheduleIfUnchanged, result, from, sent, serverCopy); }
// clang-format on
