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
#include "SameRecord.h"
#include "TListItemStream.h"

#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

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

// The stream of one of the parse status's lists (the list `list` of the
// status, its items `items`): each item converted as it arrives and marked
// with the storage URL.
template <typename Record, typename Item, typename Array>
TListItemStream<Record, Item> foundItems(const char *listName, const char *itemTag,
    const _ns1__GetExternalStorageParsingStatusResponse &response, Array *ns1__ParsingStatus::*list,
    std::vector<Item *> Array::*items, Record (*convert)(const Item &, CSharedTexts &), const QString &url)
{
    // The items of a list of the status: level 2 the answer, 3 the status,
    // 4 the list.
    constexpr int ItemLevel = 5;
    return TListItemStream<Record, Item>(
        listName, "ns1:GetExternalStorageParsingStatusResponse", itemTag,
        [&response, list, items]() -> std::vector<Item *> * {
            Array *array = response.status ? response.status->*list : nullptr;
            return array ? &(array->*items) : nullptr;
        },
        [convert, url](const Item &in, CSharedTexts &shared) {
            Record record = convert(in, shared);
            record.setExternalStorageUrl(url);
            return record;
        },
        ItemLevel);
}

// Where the status's items stand, for the cut of those alike to held ones.
CHeldItemCut::Path foundItemsPath(const struct soap *soap)
{
    CHeldItemCut::Path path;
    for (const Namespace *entry = soap->namespaces; entry && entry->id; ++entry) {
        if (std::strcmp(entry->id, "ns1") == 0 && entry->ns)
            path.ns = entry->ns;
    }
    path.answer = "GetExternalStorageParsingStatusResponse";
    path.record = "status";
    path.lists = {"ShowList", "CplList", "KdmList"};
    path.items = {"ShowInformation", "CplInformation", "KdmInformation"};
    return path;
}

// The index of each record by the digest of its item (the first of alike
// ones), and the digests in the records' order. A status that repeats the
// items of the last one in their order (its counts changed, say) takes the
// index built for that one.
CHeldItemCut::Held heldByDigest(const QList<QByteArray> &digests, CHeldItemCut::Held &&before)
{
    if (before.inOrder == digests)
        return std::move(before);
    CHeldItemCut::Held held;
    held.first.reserve(digests.size());
    for (qsizetype index = 0; index < digests.size(); ++index) {
        if (!digests.at(index).isEmpty() && !held.first.contains(digests.at(index)))
            held.first.insert(digests.at(index), index);
    }
    held.inOrder = digests;
    return held;
}

CShowInfo showInfo(const ns1__ShowInformation &in, CSharedTexts &)
{
    return CWebServiceProxy::setShowInfo(in);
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
    // The found items are converted as they arrive, read against those of
    // the status read before; the records are kept apart until the answer
    // has been read whole.
    auto shows = foundItems("ShowList", "ns1:ShowInformation", response, &ns1__ParsingStatus::ShowList,
        &ns1__ArrayOfShowInformation::ShowInformation, &showInfo, url);
    auto cpls = foundItems("CplList", "ns1:CplInformation", response, &ns1__ParsingStatus::CplList,
        &ns1__ArrayOfCplInformation::CplInformation, &CWebServiceProxy::setCplInfo, url);
    auto kdms = foundItems("KdmList", "ns1:KdmInformation", response, &ns1__ParsingStatus::KdmList,
        &ns1__ArrayOfKdmInformation::KdmInformation, &CWebServiceProxy::setKdmInfo, url);
    shows.readAgainst(m_foundShowsRead, &sameRecord);
    cpls.readAgainst(m_foundCplsRead, &sameRecord);
    kdms.readAgainst(m_foundKdmsRead, &sameRecord);
    // The items alike, byte for byte in the same place, to those of the
    // records held are left out of gSOAP's reading and take those records.
    const bool heldAlike = url == m_foundItemsUrl && offset == m_foundItemsOffset;
    m_itemCut.arm(foundItemsPath(m_soapProxy->soap),
        heldAlike ? m_foundItemsHeld : std::vector<CHeldItemCut::Held>());
    const auto disarm = qScopeGuard([this] { m_itemCut.stop(); });
    shows.cutBy(&m_itemCut, 0);
    cpls.cutBy(&m_itemCut, 1);
    kdms.cutBy(&m_itemCut, 2);
    const auto read = [&] {
        m_answerDigest.start();
        return callServerStreaming({&shows, &cpls, &kdms},
            "CWebServiceProxy::getExternalStorageParsingStatus() Soap error %d\n",
            &sms_USCORE1Soap12::__ns1__GetExternalStorageParsingStatus, request, response,
            &_ns1__GetExternalStorageParsingStatusResponse::GetExternalStorageParsingStatusResult);
    };
    int result = read();
    // Departed from the one held past its start, whose bytes were held no
    // longer: asked for again, and read whole.
    if (result == ResultCode::Success && answerDeparted()) {
        expectAnswer(QByteArray(), QList<QByteArray>());
        result = read();
    }
    // The items read and those the cut handed on do not tally: read again,
    // every item parsed.
    if (result == ResultCode::Success && !answerLeftUnparsed() && m_itemCut.isArmed()) {
        const bool showsTally = shows.settle();
        const bool cplsTally = cpls.settle();
        const bool kdmsTally = kdms.settle();
        if (!showsTally || !cplsTally || !kdmsTally) {
            CLogger::Warning(QStringLiteral("CWebServiceProxy::getExternalStorageParsingStatus(): the items left out "
                                            "did not tally with those read; the status is read again whole"));
            m_itemCut.stop();
            shows.cutBy(nullptr, 0);
            cpls.cutBy(nullptr, 1);
            kdms.cutBy(nullptr, 2);
            expectAnswer(QByteArray(), QList<QByteArray>());
            result = read();
        }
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
    if (!asHeld) {
        // Read whole: the records, and what the next status is read
        // against. A list the answer lacks is one that holds nothing.
        shows.finish(*information->getShowInfoList());
        cpls.finish(*information->getCplInfoList());
        kdms.finish(*information->getKdmInfoList());
        m_foundShowsRead = shows.records();
        m_foundCplsRead = cpls.records();
        m_foundKdmsRead = kdms.records();
        std::vector<CHeldItemCut::Held> before = std::move(m_foundItemsHeld);
        before.resize(3);
        m_foundItemsHeld = {heldByDigest(shows.digests(), std::move(before[0])),
            heldByDigest(cpls.digests(), std::move(before[1])), heldByDigest(kdms.digests(), std::move(before[2]))};
        m_foundItemsUrl = url;
        m_foundItemsOffset = offset;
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

void CWebServiceProxy::forgetParsingStatus()
{
    m_foundShowsRead = {};
    m_foundCplsRead = {};
    m_foundKdmsRead = {};
    m_foundItemsHeld = {};
    m_foundItemsUrl.clear();
    m_foundItemsOffset.clear();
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
