/*
 * Serves the show schedule as documents and as short answers about the next show. Reading takes
 * the shows of a range out of the state and writes them as a document; updating parses a document,
 * marks shows with unknown titles, replaces the range and then refreshes the main status. The two
 * next-show handlers both ask the schedule for the next entry at the request's time in seconds.
 */
#include "CSimScheduleHandlers.h"

#include "CSimCall.h"
#include "CSimHandlerRegistry.h"
#include "CSimRoles.h"
#include "CSimScheduleDocument.h"
#include "CSimState.h"
#include "CSimTimedAreas.h"
#include "soapH.h"

#include <algorithm>

namespace {

// Whether the content store holds a show of that title.
bool hasShowTitled(const CSimStateData &data, const std::string &title)
{
    // Compares titles exactly, one show after another, so a difference in case counts as another
    // title.
    const std::vector<CSimShow> &shows = data.content.shows().items();
    return std::any_of(
        shows.begin(), shows.end(), [&](const CSimShow &show) { return show.summary.title == title; });
}

SimResult getSchedule(CSimCall &call, const _ns1__GetSchedule &request, _ns1__GetScheduleResponse &response)
{
    const std::int64_t from = static_cast<std::int64_t>(request.startDate);
    const std::int64_t to = static_cast<std::int64_t>(request.endDate);
    // Equal dates pass; only a start after the end is refused.
    if (from > to)
        return SimResult::InvalidArgument;
    // The shows are copied out, so the document is written after the access has ended and does not
    // depend on later changes.
    const std::vector<CSimScheduledShow> shows
        = call.state().access([&](const CSimStateData &data) { return data.schedule.within(from, to); });
    response.data = CSimScheduleDocument::write(from, to, shows);
    return SimResult::Success;
}

// Replaces the shows of the document's covered range by its shows; a show
// whose title the server does not hold is kept with the UnknownId error.
SimResult updateSchedule(CSimCall &call, const _ns1__UpdateSchedule &request, _ns1__UpdateScheduleResponse &)
{
    std::optional<CSimScheduleDocument::Update> update = CSimScheduleDocument::read(request.data);
    // An unreadable document and a reversed range are both refused here, before the stored
    // schedule is touched.
    if (!update || update->from > update->to)
        return SimResult::InvalidArgument;
    return call.state().access([&](CSimStateData &data) {
        // The errors must be set before the shows are moved into the schedule, as the vector may
        // not be relied on afterwards. Zero means the title was found at this moment.
        for (CSimScheduledShow &show : update->shows)
            show.error
                = hasShowTitled(data, show.showTitle) ? 0 : CSimResultCodes::value(SimResult::UnknownId);
        data.schedule.replaceRange(update->from, update->to, std::move(update->shows));
        data.mainStatus.touch(&CSimLastChangeTimes::scheduler, call.nowMs() / 1000);
        // Cleared before the mirroring, so the title and time of a show that was just replaced
        // cannot linger if no new value is written.
        data.mainStatus.nextScheduleTitle.clear();
        data.mainStatus.nextScheduleStartTime = 0;
        CSimTimedAreas::mirrorIntoMainStatus(data, call.nowMs());
        return SimResult::Success;
    });
}

SimResult getScheduleStatus(
    CSimCall &call, const _ns1__GetScheduleStatus &, _ns1__GetScheduleStatusResponse &response)
{
    response.status = soap_new_ns1__ScheduleStatus(call.soap());
    call.state().access([&](const CSimStateData &data) {
        // The schedule counts in seconds, hence the division: 90500 ms asks from second 90. With
        // no next show the status is still returned, with its fields as allocated.
        if (const CSimScheduledShow *next = data.schedule.next(call.nowMs() / 1000)) {
            response.status->NextScheduleTitle = next->showTitle;
            response.status->NextScheduleStartTime = static_cast<time_t>(next->startSeconds);
            response.status->Error = next->error;
        }
    });
    return SimResult::Success;
}

SimResult getNextScheduledEvent(CSimCall &call, const _ns1__GetNextScheduledEventInformation &,
    _ns1__GetNextScheduledEventInformationResponse &response)
{
    call.state().access([&](const CSimStateData &data) {
        // With no next show nextSchedule stays unset and the call still succeeds, whereas
        // getScheduleStatus returns a status object in that case.
        if (const CSimScheduledShow *next = data.schedule.next(call.nowMs() / 1000)) {
            ns1__ScheduledEventInformation *event = soap_new_ns1__ScheduledEventInformation(call.soap());
            event->Title = next->showTitle;
            event->Description = next->description;
            event->StartDate = static_cast<time_t>(next->startSeconds);
            event->DurationInSeconds = next->durationInSeconds;
            event->ExecutionError = next->error;
            response.nextSchedule = event;
        }
    });
    return SimResult::Success;
}

} // namespace

void CSimScheduleHandlers::registerIn(CSimHandlerRegistry &registry)
{
    const CSimAccess reader = CSimAccess::loggedIn();
    SIM_REGISTER(registry, GetSchedule, reader, &getSchedule);
    SIM_REGISTER(registry, UpdateSchedule, simOperators(), &updateSchedule);
    SIM_REGISTER(registry, GetScheduleStatus, reader, &getScheduleStatus);
    SIM_REGISTER(registry, GetNextScheduledEventInformation, reader, &getNextScheduledEvent);
}
