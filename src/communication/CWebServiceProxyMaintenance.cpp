// Secure time, secure-log and system-log exports, the server's error
// documents, its monitoring values and the local diagnostics file.

#include "CDataUtil.h"
#include "CErrorMessageInformation.h"
#include "CErrorMessageMap.h"
#include "CErrorMessageMapParser.h"
#include "CErrorMessageParser.h"
#include "CLatin1Text.h"
#include "CMonitoringDefinition.h"
#include "CMonitoringInformation.h"
#include "CMonitoringParser.h"
#include "CSecureLogExportStatus.h"
#include "CSystemLogExportStatus.h"
#include "CWebServiceProxyCall.h"
#include "ResultCode.h"

namespace {

const char *const DIAGNOSTICS_FILE = "Diagnostic.xml";

// Logs which operation failed and how long its document was, but not the text itself, which could
// be large. A count of 0 tells an empty answer from a malformed one.
void logUnreadableDocument(const char *operation, const QString &document)
{
    CLogger::Debug(QStringLiteral("CWebServiceProxy::%1() unreadable document (%2 characters)")
                       .arg(QLatin1String(operation))
                       .arg(document.size()));
}

} // namespace

// The three outputs are written only on success; after a failure they still hold what the caller
// put there.
int CWebServiceProxy::getSecureTime(quint64 &time, int &low, int &high)
{
    _ns1__GetSecureTime request;
    _ns1__GetSecureTimeResponse response;
    // With no failure text, requestName() builds the name from the request's type:
    // _ns1__GetSecureTime gives "CWebServiceProxy: GetSecureTime".
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetSecureTime, request, response,
        &_ns1__GetSecureTimeResponse::GetSecureTimeResult);
    if (result == ResultCode::Success) {
        // A time before 1970 stays negative, read as a signed 64-bit value.
        time = static_cast<quint64>(static_cast<qint64>(response.time));
        low = response.adjustmentLowBound;
        high = response.adjustmentHighBound;
    }
    return result;
}

// The adjustment is relative and signed, and goes out without a check of its range.
// getSecureTime() delivers the low and high bounds a caller can compare it with beforehand.
int CWebServiceProxy::adjustSecureTime(int seconds)
{
    _ns1__AdjustSecureTime request;
    request.adjustmentInSeconds = seconds;
    _ns1__AdjustSecureTimeResponse response;
    return callServer(nullptr, &sms_USCORE1Soap12::__ns1__AdjustSecureTime, request, response,
        &_ns1__AdjustSecureTimeResponse::AdjustSecureTimeResult);
}

// Both dates are sent as given: their order is not checked and no time zone offset is applied. The
// outcome of the export is read separately with getSecureLogExportStatus().
int CWebServiceProxy::exportSecureLog(qint32 start, qint32 end)
{
    _ns1__ExportSecureLog request;
    request.startDate = start;
    request.endDate = end;
    _ns1__ExportSecureLogResponse response;
    return callServer(nullptr, &sms_USCORE1Soap12::__ns1__ExportSecureLog, request, response,
        &_ns1__ExportSecureLogResponse::ExportSecureLogResult);
}

int CWebServiceProxy::getSecureLogExportStatus(CSecureLogExportStatus *status)
{
    // A null record ends the call before anything is sent, with the same code as a failed
    // transport.
    if (!status)
        return ResultCode::TransportFailure;
    _ns1__GetSecureLogExportStatus request;
    _ns1__GetSecureLogExportStatusResponse response;
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetSecureLogExportStatus, request,
        response, &_ns1__GetSecureLogExportStatusResponse::GetSecureLogExportStatusResult);
    // Without a status in the answer the record keeps its old values although the result is
    // Success.
    if (result == ResultCode::Success && response.status) {
        const ns1__SecureLogExportStatus &in = *response.status;
        status->setDocumentCount(in.DocumentCount);
        // The record holds 32-bit times, so the answer's values pass through saturateToInt32()
        // instead of a plain cast, which would wrap a time past 2147483647 into a negative one.
        status->setStartTime(CDataUtil::saturateToInt32(in.StartTime));
        status->setEndTime(CDataUtil::saturateToInt32(in.EndTime));
        status->setSecureLogExportState(interpretSecureLogExportState(in.State));
        status->setError(in.Error);
    }
    return result;
}

// Takes no argument and gives back only the result code; the state and document count of the
// export come from getSystemLogExportStatus().
int CWebServiceProxy::exportSystemLog()
{
    return callSimple(nullptr, &sms_USCORE1Soap12::__ns1__ExportSystemLog,
        &_ns1__ExportSystemLogResponse::ExportSystemLogResult);
}

int CWebServiceProxy::getSystemLogExportStatus(CSystemLogExportStatus *status)
{
    if (!status)
        return ResultCode::TransportFailure;
    _ns1__GetSystemLogExportStatus request;
    _ns1__GetSystemLogExportStatusResponse response;
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetSystemLogExportStatus, request,
        response, &_ns1__GetSystemLogExportStatusResponse::GetSystemLogExportStatusResult);
    if (result == ResultCode::Success && response.status) {
        status->setSystemLogExportState(interpretSystemLogExportState(response.status->State));
        // The export's own error, not that of this call: Success can be returned while the record
        // tells of a failed export.
        status->setError(response.status->Error);
        status->setDocumentCount(response.status->DocumentCount);
    }
    return result;
}

// Works in two stages: the server delivers the map as one XML text, which a parser bound to the
// caller's map then reads. Either stage can fail.
int CWebServiceProxy::getErrorMessageMap(CErrorMessageMap &map)
{
    _ns1__GetErrorMessageMap request;
    _ns1__GetErrorMessageMapResponse response;
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetErrorMessageMap, request, response,
        &_ns1__GetErrorMessageMapResponse::GetErrorMessageMapResult);
    if (result != ResultCode::Success)
        return result;
    const QString document = toQString(response.data);
    CErrorMessageMapParser parser(map);
    parser.setSource(QStringLiteral("CWebServiceProxy::getErrorMessageMap()"));
    if (!parser.readXmlString(document)) {
        logUnreadableDocument("getErrorMessageMap", document);
        // An unreadable document returns the same code as a failed transport, so a caller cannot
        // tell them apart by the code; the log line written just before does.
        return ResultCode::TransportFailure;
    }
    return ResultCode::Success;
}

// Delivers the document as raw text without parsing it; the overload below builds on it. The
// document parameter is changed only on success.
int CWebServiceProxy::getErrorMessages(QString source, QString &document)
{
    _ns1__GetErrorMessages request;
    request.messagesSource = CLatin1Text::toStdString(source);
    _ns1__GetErrorMessagesResponse response;
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetErrorMessages, request, response,
        &_ns1__GetErrorMessagesResponse::GetErrorMessagesResult);
    if (result == ResultCode::Success)
        document = toQString(response.data);
    return result;
}

// Fetches the text through the overload above and parses it into messages. A failed call returns
// before the parser is created, so messages is then untouched and the server's code is passed on.
int CWebServiceProxy::getErrorMessages(QString source, CErrorMessageInformation *messages)
{
    if (!messages)
        return ResultCode::TransportFailure;
    QString document;
    const int result = getErrorMessages(source, document);
    if (result != ResultCode::Success)
        return result;
    CErrorMessageParser parser(messages);
    parser.setSource(QStringLiteral("CWebServiceProxy::getErrorMessages()"));
    if (!parser.readXmlString(document)) {
        logUnreadableDocument("getErrorMessages", document);
        return ResultCode::TransportFailure;
    }
    return ResultCode::Success;
}

int CWebServiceProxy::getMonitoringDefinition(CMonitoringDefinition *definition)
{
    if (!definition)
        return ResultCode::TransportFailure;
    _ns1__GetMonitoringDefinition request;
    _ns1__GetMonitoringDefinitionResponse response;
    const int result = callServer("CWebServiceProxy::getMonitoringDefinition() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetMonitoringDefinition, request, response,
        &_ns1__GetMonitoringDefinitionResponse::GetMonitoringDefinitionResult);
    // Success without definitions also returns here, leaving the caller's object as it was.
    if (result != ResultCode::Success || !response.definitions)
        return result;
    for (const ns1__MonitoringValueDefinition *in : response.definitions->MonitoringValueDefinition) {
        if (!in)
            continue;
        CMonitoringValueDefinition value;
        // Format and name are read as Latin-1 through CLatin1Text, not through the toQString()
        // used for the error documents, so the two conversions should not be swapped.
        value.setFormat(CLatin1Text::toQString(in->Format));
        value.setName(CLatin1Text::toQString(in->Name));
        definition->addDefinitionValueDefinition(&value);
    }
    return result;
}

// Values are appended to the caller's list, which is not emptied here: a second call with a list
// of five values that brings five more leaves ten.
int CWebServiceProxy::getMonitoringValues(qint32 &timeStamp, QList<int> *values)
{
    if (!values)
        return ResultCode::TransportFailure;
    _ns1__GetMonitoringValues request;
    _ns1__GetMonitoringValuesResponse response;
    const int result = callServer("CWebServiceProxy::getMonitoringValues() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetMonitoringValues, request, response,
        &_ns1__GetMonitoringValuesResponse::GetMonitoringValuesResult);
    if (result != ResultCode::Success)
        return result;
    // Set for every successful answer, even one without values, so a new time stamp does not mean
    // that the list has grown.
    timeStamp = CDataUtil::saturateToInt32(response.timestamp);
    if (response.values) {
        for (int value : response.values->int_)
            values->append(value);
    }
    return result;
}

int CWebServiceProxy::getMonitoringInformation(CMonitoringInformation &information)
{
    // No server call: the file is read from the working directory.
    CMonitoringParser parser(information);
    // The parser reports only true or false; a file that cannot be read becomes TransportFailure,
    // so callers can treat this method like those that ask the server.
    return parser.readFile(QLatin1String(DIAGNOSTICS_FILE)) ? ResultCode::Success : ResultCode::TransportFailure;
}
