// The server's show schedule, read and replaced as SmsSchedule documents.

#include "CAdapterArgument.h"
#include "CDataUtil.h"
#include "CScheduleGenerator.h"
#include "CScheduleParser.h"
#include "CScheduledShowsInformation.h"
#include "CWebServiceProxyCall.h"

// The server keeps its schedule in its own time base: the range asked for
// is the console's range minus the offset, and the parser adds the offset
// back to every start it reads. A document that cannot be read gives 1 and
// leaves the schedule as it was, so the caller never takes it for an empty
// range that a later save would write over the server's shows.
int CWebServiceProxy::getSchedule(
    quint32 from, quint32 to, CScheduledShowsInformation *schedule, qint32 offset)
{
    if (isMissingArgument(schedule, "getSchedule", "a schedule"))
        return 1;
    _ns1__GetSchedule request;
    request.startDate = static_cast<time_t>(CDataUtil::shiftByOffset(from, -static_cast<qint64>(offset)));
    request.endDate = static_cast<time_t>(CDataUtil::shiftByOffset(to, -static_cast<qint64>(offset)));
    _ns1__GetScheduleResponse response;
    int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetSchedule, request, response,
        &_ns1__GetScheduleResponse::GetScheduleResult);
    if (result == 0) {
        CScheduleParser parser(schedule, offset);
        if (!parser.readXmlString(toQString(response.data))) {
            CLogger::Debug(
                QStringLiteral("CWebServiceProxy::getSchedule() unreadable schedule document (%1 bytes)")
                    .arg(response.data.size()));
            result = 1;
        }
    }
    return result;
}

int CWebServiceProxy::updateSchedule(
    CScheduledShowsInformation *schedule, qint64 from, qint64 to, qint32 offset)
{
    if (isMissingArgument(schedule, "updateSchedule", "a schedule"))
        return 1;
    QString document;
    CScheduleGenerator generator(offset);
    generator.generateSchedule(schedule, from, to, document);
    _ns1__UpdateSchedule request;
    request.data = toStdString(document);
    _ns1__UpdateScheduleResponse response;
    return callServer(nullptr, &sms_USCORE1Soap12::__ns1__UpdateSchedule, request, response,
        &_ns1__UpdateScheduleResponse::UpdateScheduleResult);
}
