// The server's show schedule, read and replaced as SmsSchedule documents.

#include "CAdapterArgument.h"
#include "CDataUtil.h"
#include "CScheduleGenerator.h"
#include "CScheduleParser.h"
#include "CScheduledShowsInformation.h"
#include "CWebServiceProxyCall.h"
#include "ResultCode.h"

#include <ctime>
#include <limits>

namespace {
// The generated request carries its dates as time_t, which is only 32 bits
// wide on some targets. The wire format stays as it is; a bound that such a
// time_t cannot hold is refused rather than cut.
bool fitsWireTime(ScheduleSeconds seconds)
{
    if constexpr (sizeof(time_t) < sizeof(ScheduleSeconds))
        return seconds >= ScheduleSeconds(std::numeric_limits<time_t>::min())
            && seconds <= ScheduleSeconds(std::numeric_limits<time_t>::max());
    return true;
}
} // namespace

// The server keeps its schedule in its own time base: the range asked for
// is the console's range minus the offset, and the parser adds the offset
// back to every start it reads. A document that cannot be read gives 1 and
// leaves the schedule as it was, so the caller never takes it for an empty
// range that a later save would write over the server's shows.
int CWebServiceProxy::getSchedule(
    ScheduleSeconds from, ScheduleSeconds to, CScheduledShowsInformation *schedule, ScheduleSeconds offset)
{
    if (isMissingArgument(schedule, "getSchedule", "a schedule"))
        return ResultCode::TransportFailure;
    const ScheduleSeconds start = CDataUtil::shiftByOffset(from, -offset);
    const ScheduleSeconds end = CDataUtil::shiftByOffset(to, -offset);
    if (!fitsWireTime(start) || !fitsWireTime(end)) {
        CLogger::Warning(QStringLiteral("CWebServiceProxy::getSchedule() range %1 to %2 does not fit the "
                                        "request's dates; not sent")
                             .arg(start)
                             .arg(end));
        return ResultCode::TransportFailure;
    }
    _ns1__GetSchedule request;
    request.startDate = static_cast<time_t>(start);
    request.endDate = static_cast<time_t>(end);
    _ns1__GetScheduleResponse response;
    int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetSchedule, request, response,
        &_ns1__GetScheduleResponse::GetScheduleResult);
    if (result == ResultCode::Success) {
        CScheduleParser parser(schedule, offset);
        parser.setSource(QStringLiteral("CWebServiceProxy::getSchedule()"));
        if (!parser.readXmlString(toQString(response.data))) {
            CLogger::Debug(
                QStringLiteral("CWebServiceProxy::getSchedule() unreadable schedule document (%1 bytes)")
                    .arg(response.data.size()));
            result = ResultCode::TransportFailure;
        }
    }
    return result;
}

int CWebServiceProxy::updateSchedule(
    CScheduledShowsInformation *schedule, ScheduleSeconds from, ScheduleSeconds to, ScheduleSeconds offset)
{
    if (isMissingArgument(schedule, "updateSchedule", "a schedule"))
        return ResultCode::TransportFailure;
    QString document;
    CScheduleGenerator generator(offset);
    generator.generateSchedule(schedule, from, to, document);
    _ns1__UpdateSchedule request;
    request.data = toStdString(document);
    _ns1__UpdateScheduleResponse response;
    return callServer(nullptr, &sms_USCORE1Soap12::__ns1__UpdateSchedule, request, response,
        &_ns1__UpdateScheduleResponse::UpdateScheduleResult);
}
