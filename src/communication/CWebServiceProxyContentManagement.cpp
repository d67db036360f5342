// Content management: the key list, adding a key, deleting keys,
// compositions and shows (one or a list), why a delete was refused, and the
// composition check.

#include "CCplCheckStatus.h"
#include "CKdmInfo.h"
#include "CKdmInformation.h"
#include "CReceivedList.h"
#include "CWebServiceProxyCall.h"
#include "TListItemStream.h"
#include "ResultCode.h"
#include "SameRecord.h"


namespace {

// A string array for a request, one entry per text in order; an empty list
// still gives an (empty) array, so the request carries an empty element.
template <typename Texts>
ns1__ArrayOfString toStringArray(const Texts &texts)
{
    // The entries keep their order and duplicates: "b", "a", "b" gives three entries in that
    // order. The array is returned by value, and the caller must keep it alive as long as a
    // request points to it.
    ns1__ArrayOfString array;
    array.string.reserve(static_cast<std::size_t>(texts.size()));
    for (const QString &text : texts)
        array.string.push_back(CWebServiceProxy::toStdString(text));
    return array;
}

// Why the delete of an item would be refused: call(request, response) sends
// the request for the id; on 0 with an error list the vector becomes exactly
// its codes, otherwise it is left as it was.
template <typename Request, typename Response, typename Call>
int readDeleteErrors(const QString &id, QVector<unsigned int> &errors, Call call)
{
    // Request and Response cannot be deduced from the arguments, so each caller names them; the
    // callable supplies the one part that differs, the service function and its result member.
    Request request;
    request.id = CWebServiceProxy::toStdString(id);
    Response response;
    const int result = call(request, response);
    // An empty list and a missing list differ. If errors holds 7, an empty list clears it, while a
    // missing list leaves the 7 there with Success returned. Callers who want only this answer's
    // codes should pass an empty vector.
    if (result == ResultCode::Success && response.errorList)
        errors = QVector<unsigned int>(response.errorList->unsignedInt.begin(), response.errorList->unsignedInt.end());
    return result;
}

// The request of an operation that carries one id and converts nothing.
template <typename Request, typename Response>
struct IdRequest
{
    // Fills in the id at construction, so a caller adds only the extra fields before the call.
    // Request and response sit in one object and live equally long.
    explicit IdRequest(const QString &id) { request.id = CWebServiceProxy::toStdString(id); }
    Request request;
    Response response;
};

} // namespace

// Works like the composition list read: keys are converted during the call and compared with
// m_keysRead, the list from the last successful read. On failure, without a list in the answer or
// with a null kdms, neither list changes.
int CWebServiceProxy::getKdmList(CKdmInformation *kdms)
{
    _ns1__GetKdmList request;
    // The stream's lambda holds a reference to this response, so the response must be declared
    // first and outlive the stream.
    _ns1__GetKdmListResponse response;
    TListItemStream<CKdmInfo, ns1__KdmInformation> stream(
        "GetKdmList", "ns1:GetKdmListResponse", "ns1:KdmInformation",
        [&response] { return response.list ? &response.list->KdmInformation : nullptr; }, &setKdmInfo);
    // The previous keys must be handed over before the call, since conversion happens while the
    // answer arrives.
    stream.readAgainst(m_keysRead, &sameRecord);
    const int result = callServerStreaming({&stream}, "CWebServiceProxy::getKdmList() Soap error %d\n",
                                           &sms_USCORE1Soap12::__ns1__GetKdmList, request, response,
                                           &_ns1__GetKdmListResponse::GetKdmListResult);
    if (result == ResultCode::Success && response.list && kdms) {
        // finish has to run before the copy below, or m_keysRead would remember an unfinished list
        // for the next comparison.
        stream.finish(*kdms->getKdmList());
        m_keysRead = *kdms->getKdmList();
    }
    // A library's key list is a large answer: its memory goes at once
    // rather than with the next request.
    freeAllocatedSoapMemory();
    return result;
}

// Sends the key document as given, without parsing or checking it here; the result code is all the
// caller learns.
int CWebServiceProxy::addKdm(QString document)
{
    _ns1__AddKdm request;
    request.data = toStdString(document);
    // Only the size: a key's document is not for the log.
    CLogger::Debug(QStringLiteral("CWebServiceProxy::addKdm document of %1 bytes").arg(request.data.size()));
    _ns1__AddKdmResponse response;
    return callServer("CWebServiceProxy::addKdm() Soap error %d\n", &sms_USCORE1Soap12::__ns1__AddKdm, request,
                      response, &_ns1__AddKdmResponse::AddKdmResult);
}

// Returns only the result code. The reasons for a refusal take a separate request,
// getDeleteKdmErrors.
int CWebServiceProxy::deleteKdm(QString id)
{
    IdRequest<_ns1__DeleteKdm, _ns1__DeleteKdmResponse> call(id);
    return callServer("CWebServiceProxy::deleteKdm() Soap error %d\n", &sms_USCORE1Soap12::__ns1__DeleteKdm,
                      call.request, call.response, &_ns1__DeleteKdmResponse::DeleteKdmResult);
}

// Deletes several keys with one request and gets one result code for the whole list, so the code
// does not tell which id failed.
int CWebServiceProxy::deleteKdmList(QStringList ids)
{
    ns1__ArrayOfString idList = toStringArray(ids);
    _ns1__DeleteKdmList request;
    // The request holds only a pointer to this local array, which therefore has to stay in scope
    // until callServer has returned.
    request.idList = &idList;
    _ns1__DeleteKdmListResponse response;
    return callServer("CWebServiceProxy::deleteKdmList() Soap error %d\n", &sms_USCORE1Soap12::__ns1__DeleteKdmList,
                      request, response, &_ns1__DeleteKdmListResponse::DeleteKdmListResult);
}

// The message names its field cplId rather than id, so the IdRequest helper does not fit and the
// request is filled by hand.
int CWebServiceProxy::deleteKdmByCplId(QString cplId)
{
    _ns1__DeleteKdmByCplId request;
    request.cplId = toStdString(cplId);
    _ns1__DeleteKdmByCplIdResponse response;
    return callServer("CWebServiceProxy::deleteKdmByCplId() Soap error %d\n",
                      &sms_USCORE1Soap12::__ns1__DeleteKdmByCplId, request, response,
                      &_ns1__DeleteKdmByCplIdResponse::DeleteKdmByCplIdResult);
}

// The lambda captures this because callServer is called on the proxy; its auto parameters take the
// request and response types named in the template arguments. It runs before readDeleteErrors
// returns, so the capture cannot outlive the call.
int CWebServiceProxy::getDeleteKdmErrors(QString id, QVector<unsigned int> &errors)
{
    return readDeleteErrors<_ns1__GetDeleteKdmErrors, _ns1__GetDeleteKdmErrorsResponse>(
        id, errors, [this](auto &request, auto &response) {
            return callServer("CWebServiceProxy::getDeleteKdmErrors() Soap error %d\n",
                              &sms_USCORE1Soap12::__ns1__GetDeleteKdmErrors, request, response,
                              &_ns1__GetDeleteKdmErrorsResponse::GetDeleteKdmErrorsResult);
        });
}

// Handles the vector as getDeleteKdmErrors does: it is replaced when the answer has an error list
// and otherwise kept.
int CWebServiceProxy::getDeleteCplErrors(QString id, QVector<unsigned int> &errors)
{
    return readDeleteErrors<_ns1__GetDeleteCplErrors, _ns1__GetDeleteCplErrorsResponse>(
        id, errors, [this](auto &request, auto &response) {
            return callServer("CWebServiceProxy::getDeleteCplErrors() Soap error %d\n",
                              &sms_USCORE1Soap12::__ns1__GetDeleteCplErrors, request, response,
                              &_ns1__GetDeleteCplErrorsResponse::GetDeleteCplErrorsResult);
        });
}

// The show counterpart of the two reads above; here too a result other than Success leaves the
// vector alone.
int CWebServiceProxy::getDeleteShowErrors(QString id, QVector<unsigned int> &errors)
{
    return readDeleteErrors<_ns1__GetDeleteShowErrors, _ns1__GetDeleteShowErrorsResponse>(
        id, errors, [this](auto &request, auto &response) {
            return callServer("CWebServiceProxy::getDeleteShowErrors() Soap error %d\n",
                              &sms_USCORE1Soap12::__ns1__GetDeleteShowErrors, request, response,
                              &_ns1__GetDeleteShowErrorsResponse::GetDeleteShowErrorsResult);
        });
}

// Uses the service's DeleteShow2 operation, whose request carries the schedule flag next to the
// id.
int CWebServiceProxy::deleteShow(QString id, bool removeFromSchedule)
{
    IdRequest<_ns1__DeleteShow2, _ns1__DeleteShow2Response> call(id);
    call.request.removeFromSchedule = removeFromSchedule;
    return callServer("CWebServiceProxy::deleteShow() Soap error %d\n", &sms_USCORE1Soap12::__ns1__DeleteShow2,
                      call.request, call.response, &_ns1__DeleteShow2Response::DeleteShow2Result);
}

// One removeFromSchedule flag applies to all the ids; shows that need different settings take
// separate calls.
int CWebServiceProxy::deleteShowList(QStringList ids, bool removeFromSchedule)
{
    ns1__ArrayOfString idList = toStringArray(ids);
    _ns1__DeleteShowList2 request;
    request.idList = &idList;
    request.removeFromSchedule = removeFromSchedule;
    _ns1__DeleteShowList2Response response;
    return callServer("CWebServiceProxy::deleteShowList() Soap error %d\n",
                      &sms_USCORE1Soap12::__ns1__DeleteShowList2, request, response,
                      &_ns1__DeleteShowList2Response::DeleteShowList2Result);
}

// The deleteKeys flag is passed on to the server; no key is deleted by a request of its own here,
// and m_keysRead is not touched.
int CWebServiceProxy::deleteCpl(QString id, bool deleteKeys)
{
    IdRequest<_ns1__DeleteCpl, _ns1__DeleteCplResponse> call(id);
    call.request.deleteKeys = deleteKeys;
    return callServer("CWebServiceProxy::deleteCpl() Soap error %d\n", &sms_USCORE1Soap12::__ns1__DeleteCpl,
                      call.request, call.response, &_ns1__DeleteCplResponse::DeleteCplResult);
}

// Unlike the single delete, this request has no deleteKeys setting, so the caller cannot choose
// here what happens to the keys.
int CWebServiceProxy::deleteCplList(QStringList ids)
{
    ns1__ArrayOfString idList = toStringArray(ids);
    _ns1__DeleteCplList request;
    request.idList = &idList;
    _ns1__DeleteCplListResponse response;
    return callServer("CWebServiceProxy::deleteCplList() Soap error %d\n", &sms_USCORE1Soap12::__ns1__DeleteCplList,
                      request, response, &_ns1__DeleteCplListResponse::DeleteCplListResult);
}

// Starts the check and returns the server's result for the start; progress is read separately with
// getCplCheckStatus.
int CWebServiceProxy::startCplCheck(QString id, QVector<QString> *options)
{
    IdRequest<_ns1__StartCplCheck, _ns1__StartCplCheckResponse> call(id);
    // The options exist from interface version 1.2 on; older servers get the id only.
    ns1__ArrayOfString optionList;
    // With interface version 1.1 a list of two options is dropped without an error and the check
    // starts with the id alone. From 1.2 on, null options are left out, while an empty vector
    // still sends an empty element.
    if (options && m_apiVersion.isAtLeast(1, 2)) {
        optionList = toStringArray(*options);
        // The array is declared outside this block because the request only points to it, and it
        // must still exist when callServer runs below.
        call.request.options = &optionList;
    }
    return callServer("CWebServiceProxy::startCplCheck() Soap error %d\n", &sms_USCORE1Soap12::__ns1__StartCplCheck,
                      call.request, call.response, &_ns1__StartCplCheckResponse::StartCplCheckResult);
}

int CWebServiceProxy::cancelCplCheck(QString id)
{
    IdRequest<_ns1__CancelCplCheck, _ns1__CancelCplCheckResponse> call(id);
    return callServer("CWebServiceProxy::cancelCplCheck() Soap error %d\n",
                      &sms_USCORE1Soap12::__ns1__CancelCplCheck, call.request, call.response,
                      &_ns1__CancelCplCheckResponse::CancelCplCheckResult);
}

// Appends without clearing: two successful calls against a server that reports three options leave
// six entries. Callers that want a fresh list must empty it first.
int CWebServiceProxy::getCplCheckOptions(QVector<QString> &options)
{
    _ns1__GetCplCheckOptions request;
    _ns1__GetCplCheckOptionsResponse response;
    const int result = callServer("CWebServiceProxy::getCplCheckOptions Soap error %d\n",
                                  &sms_USCORE1Soap12::__ns1__GetCplCheckOptions, request, response,
                                  &_ns1__GetCplCheckOptionsResponse::GetCplCheckOptionsResult);
    if (result == ResultCode::Success && response.supportedOptions) {
        for (const std::string &option : response.supportedOptions->string)
            options.append(toQString(option));
    }
    return result;
}

// Takes no id; the answer itself names the composition it is about, so a caller can compare that
// id with the one it started.
int CWebServiceProxy::getCplCheckStatus(CCplCheckStatus *status)
{
    _ns1__GetCplCheckStatus request;
    _ns1__GetCplCheckStatusResponse response;
    const int result = callServer("CWebServiceProxy::getCplCheckStatus() Soap error %d\n",
                                  &sms_USCORE1Soap12::__ns1__GetCplCheckStatus, request, response,
                                  &_ns1__GetCplCheckStatusResponse::GetCplCheckStatusResult);
    // If the answer has no status, the record keeps its old values although Success is returned.
    if (result == ResultCode::Success && response.status && status) {
        const ns1__CplCheckStatus &in = *response.status;
        status->setIsRunning(in.IsRunning);
        status->setCplId(toQString(in.CplId));
        status->setElapsedTimeInSeconds(in.ElapsedTimeInSeconds);
        status->setOutput(toQString(in.Output));
        // Built up even when the answer has no options, so that setOptions is then given an empty
        // list and not skipped.
        QStringList checkOptions;
        if (in.Options) {
            for (const std::string &option : in.Options->string)
                checkOptions << toQString(option);
        }
        status->setOptions(checkOptions);
    }
    return result;
}
