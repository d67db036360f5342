// What the parse of an external storage found: the whole status with its
// shows, compositions and keys, and the same items a page at a time. Every
// item found is marked with the storage it was found on.

#include "CAdapterArgument.h"
#include "CCplInformation.h"
#include "CDateTime.h"
#include "CExternalStorageParsingInformation.h"
#include "CKdmInformation.h"
#include "CReceivedList.h"
#include "CSharedTexts.h"
#include "CShowInformation.h"
#include "CWebServiceProxyCall.h"
#include "ResultCode.h"

#include <type_traits>

namespace {

// Converts each present item of a found list, marks it with the storage URL
// and appends it to records, which first get room for them all (a list of
// thousands grown one record at a time copies every record it holds at each
// growth); texts the items repeat are shared where the conversion takes
// shared texts.
template <typename Item, typename Record, typename Convert>
void addFound(const std::vector<Item *> *items, const char *listName, const QString &url, Convert convert,
    QList<Record> &records)
{
    if (!items)
        return;
    records.reserve(records.size() + qsizetype(items->size()));
    CSharedTexts shared;
    CReceivedList::forEach(items, listName, [&](const Item &in) {
        Record record = [&] {
            if constexpr (std::is_invocable_v<Convert, const Item &, CSharedTexts &>)
                return convert(in, shared);
            else
                return convert(in);
        }();
        record.setExternalStorageUrl(url);
        records.append(std::move(record));
    });
}

// One page request: the storage, the first item's index and the largest
// number of items; the answer is read only on result 0.
template <typename Request, typename Response, typename Call, typename Read>
int readPage(const QString &url, unsigned int first, unsigned int count, Call call, Read read)
{
    Request request;
    request.url = CWebServiceProxy::toStdString(url);
    request.firstItemIndex = first;
    request.maximumItemCount = count;
    Response response;
    const int result = call(request, response);
    if (result == ResultCode::Success)
        read(response);
    return result;
}

} // namespace

int CWebServiceProxy::getExternalStorageParsingStatus(CExternalStorageParsingInformation *information)
{
    if (isMissingArgument(information, "getExternalStorageParsingStatus"))
        return ResultCode::TransportFailure;
    const QString url = information->getExternalStorageUrl();
    _ns1__GetExternalStorageParsingStatus request;
    request.url = toStdString(url);
    _ns1__GetExternalStorageParsingStatusResponse response;
    // Polled once a second, the status mostly repeats itself. The digest
    // of an answer's content, with the offset its dates are read at (which
    // the main status may change), tells an answer alike, byte for byte, to
    // the one whose items the requester holds: its items are not made into
    // records again. When the adapter read that answer itself, one alike to
    // it is read whole and checked but not parsed, and its state, counts and
    // error are those read then.
    const QByteArray offset = ' ' + QByteArray::number(CDateTime::getProjectorTimeZoneOffsetInSeconds());
    const QByteArray held = information->heldAnswer();
    if (!held.isEmpty() && held == m_statusRead.digest && held == m_statusRead.contentDigest + offset
        && url == m_statusRead.url)
        expectAnswer(m_statusRead.contentDigest, m_statusRead.blockDigests);
    const auto expectNoMore = qScopeGuard([this] { expectAnswer(QByteArray(), QList<QByteArray>()); });
    m_answerDigest.start();
    int result = callServer("CWebServiceProxy::getExternalStorageParsingStatus() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetExternalStorageParsingStatus, request, response,
        &_ns1__GetExternalStorageParsingStatusResponse::GetExternalStorageParsingStatusResult);
    // Departed from the one held past its start, whose bytes were held no
    // longer: asked for again, and read whole.
    if (result == ResultCode::Success && answerDeparted()) {
        expectAnswer(QByteArray(), QList<QByteArray>());
        m_answerDigest.start();
        result = callServer("CWebServiceProxy::getExternalStorageParsingStatus() Soap error %d\n",
            &sms_USCORE1Soap12::__ns1__GetExternalStorageParsingStatus, request, response,
            &_ns1__GetExternalStorageParsingStatusResponse::GetExternalStorageParsingStatusResult);
    }
    const QList<QByteArray> blockDigests = m_answerDigest.blockDigests();
    const QByteArray contentDigest = m_answerDigest.finish();
    const QByteArray digest = contentDigest.isEmpty() ? QByteArray() : contentDigest + offset;
    // Each status repeats everything found so far, a large answer: its
    // memory goes at once, not with whichever request comes next (which
    // may come after the console gave its free heap back).
    const auto freeAnswer = qScopeGuard([this] { freeAllocatedSoapMemory(); });
    if (result == ResultCode::Success && answerLeftUnparsed()) {
        information->setAnswerDigest(digest, true);
        information->setParsingStatus(m_statusRead.state);
        information->setProcessedFilesCount(m_statusRead.processed);
        information->setTotalFilesCount(m_statusRead.total);
        information->setError(m_statusRead.error);
        return result;
    }
    if (result != ResultCode::Success || !response.status)
        return result;
    const ns1__ParsingStatus &status = *response.status;
    const bool asHeld = !digest.isEmpty() && digest == information->heldAnswer();
    information->setAnswerDigest(digest, asHeld);
    if (status.ShowList && !asHeld) {
        addFound(&status.ShowList->ShowInformation, "ShowList", url, &CWebServiceProxy::setShowInfo,
            *information->getShowInfoList());
    }
    if (status.CplList && !asHeld) {
        addFound(&status.CplList->CplInformation, "CplList", url, &CWebServiceProxy::setCplInfo,
            *information->getCplInfoList());
    }
    if (status.KdmList && !asHeld) {
        addFound(&status.KdmList->KdmInformation, "KdmList", url, &CWebServiceProxy::setKdmInfo,
            *information->getKdmInfoList());
    }
    information->setParsingStatus(interpretParsingState(status.State));
    information->setProcessedFilesCount(status.ProcessedFileCount);
    information->setTotalFilesCount(status.TotalFileCount);
    information->setError(status.Error);
    if (!digest.isEmpty()) {
        m_statusRead = {url, digest, contentDigest, blockDigests, information->getParsingStatus(),
            information->getProcessedFilesCount(), information->getTotalFilesCount(), information->getError()};
    }
    return result;
}

int CWebServiceProxy::getParsedShowListPage(
    QString url, unsigned int first, unsigned int count, CShowInformation *shows)
{
    if (isMissingArgument(shows, "getParsedShowListPage"))
        return ResultCode::TransportFailure;
    using Response = _ns1__GetParsedShowListPageResponse;
    return readPage<_ns1__GetParsedShowListPage, Response>(
        url, first, count,
        [this](auto &request, auto &response) {
            return callServer("CWebServiceProxy::getParsedShowListPage() Soap error %d\n",
                &sms_USCORE1Soap12::__ns1__GetParsedShowListPage, request, response,
                &Response::GetParsedShowListPageResult);
        },
        [&](const Response &response) {
            if (response.showListPage)
                addFound(&response.showListPage->ShowInformation, "showListPage", url,
                    &CWebServiceProxy::setShowInfo, *shows->getShowList());
        });
}

int CWebServiceProxy::getParsedCplListPage(
    QString url, unsigned int first, unsigned int count, CCplInformation *cpls)
{
    if (isMissingArgument(cpls, "getParsedCplListPage"))
        return ResultCode::TransportFailure;
    using Response = _ns1__GetParsedCplListPageResponse;
    return readPage<_ns1__GetParsedCplListPage, Response>(
        url, first, count,
        [this](auto &request, auto &response) {
            return callServer("CWebServiceProxy::getParsedCplListPage() Soap error %d\n",
                &sms_USCORE1Soap12::__ns1__GetParsedCplListPage, request, response,
                &Response::GetParsedCplListPageResult);
        },
        [&](const Response &response) {
            if (response.cplListPage)
                addFound(&response.cplListPage->CplInformation, "cplListPage", url,
                    &CWebServiceProxy::setCplInfo, *cpls->getCplList());
        });
}

int CWebServiceProxy::getParsedKdmListPage(
    QString url, unsigned int first, unsigned int count, CKdmInformation *kdms)
{
    if (isMissingArgument(kdms, "getParsedKdmListPage"))
        return ResultCode::TransportFailure;
    using Response = _ns1__GetParsedKdmListPageResponse;
    return readPage<_ns1__GetParsedKdmListPage, Response>(
        url, first, count,
        [this](auto &request, auto &response) {
            return callServer("CWebServiceProxy::getParsedKdmListPage() Soap error %d\n",
                &sms_USCORE1Soap12::__ns1__GetParsedKdmListPage, request, response,
                &Response::GetParsedKdmListPageResult);
        },
        [&](const Response &response) {
            if (response.kdmListPage)
                addFound(&response.kdmListPage->KdmInformation, "kdmListPage", url,
                    &CWebServiceProxy::setKdmInfo, *kdms->getKdmList());
        });
}
