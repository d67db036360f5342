// Content reads: the composition, show and special-clip lists, one
// composition's document, one show's or the selected show's playlist, and
// the show uploads.

#include "CCplInfo.h"
#include "CCplInformation.h"
#include "CReceivedList.h"
#include "CShowDetailedInformation.h"
#include "CShowGenerator.h"
#include "CShowInfo.h"
#include "CShowInformation.h"
#include "CShowParser.h"
#include "CSpecialClipInfo.h"
#include "CSpecialClipInformation.h"
#include "CWebServiceProxyCall.h"
#include "TListItemStream.h"
#include "ResultCode.h"
#include "SameRecord.h"

namespace {

// The id and the title both get the received title. The duration is cut to 32 bits, so 4294968296
// ms would be kept as 1000.
CSpecialClipInfo toSpecialClipInfo(const ns1__SpecialClipInformation &in)
{
    using P = CWebServiceProxy;
    CSpecialClipInfo clip;
    // A kind that CShowParser does not recognise comes back as "Black", so the field is not left
    // empty.
    clip.setContentKind(P::interpretContentKind(P::toQString(in.ContentKind)));
    clip.setClipType(P::interpretClipType(in.Type));
    clip.setDurationInMilliseconds(static_cast<quint32>(in.DurationInMilliseconds));
    // A special clip is identified by its title.
    clip.setId(P::toQString(in.Title));
    clip.setTitle(P::toQString(in.Title));
    clip.setStereoscopicOutputMode(P::toQString(in.StereoscopicOutputMode));
    return clip;
}

// Reads a show document into the record; false, the record untouched, when
// the document cannot be read.
bool readShowDocument(const QString &document, CShowDetailedInformation *show)
{
    // The parser is bound to the record when it is built and fills it during readXmlString, so
    // show must not be null. Both callers return early on null.
    CShowParser parser(show);
    if (parser.readXmlString(document))
        return true;
    // The text is converted to UTF-8 first so that the figure counts bytes; QString's own size
    // would count UTF-16 units.
    CLogger::Debug(QStringLiteral("CWebServiceProxy: show document of %1 bytes not readable")
                       .arg(document.toUtf8().size()));
    return false;
}

} // namespace

// Adds the server's shows to what the caller's list already holds; nothing is cleared first. With
// a null list the request is still sent and only its result code comes back.
int CWebServiceProxy::getShowList(CShowInformation *shows)
{
    _ns1__GetShowList request;
    _ns1__GetShowListResponse response;
    const int result = callServer("CWebServiceProxy::getShowList() Soap error %d\n",
                                  &sms_USCORE1Soap12::__ns1__GetShowList, request, response,
                                  &_ns1__GetShowListResponse::GetShowListResult);
    // Success without a list in the answer adds nothing, yet the caller still gets Success.
    if (result == ResultCode::Success && response.list && shows) {
        CReceivedList::forEach(&response.list->ShowInformation, "GetShowList", [shows](const ns1__ShowInformation &in) {
            // The record is local to one run of the lambda, so the pointer handed to addShow is
            // valid only during that call.
            const CShowInfo show = setShowInfo(in);
            shows->addShow(&show);
        });
    }
    // A large answer too: its memory goes at once.
    freeAllocatedSoapMemory();
    // By now the answer has been converted or skipped; after the free only this plain number is
    // still used.
    return result;
}

// Reads the compositions through a stream that converts them during the call. The last list read
// is kept in m_compositionsRead and given to the next stream to compare against. A failed call, an
// answer without a list or a null cpls leaves both lists as they were.
int CWebServiceProxy::getCplList(CCplInformation *cpls)
{
    _ns1__GetCplList request;
    // Declared before the stream, whose lambda refers to it, so that it is destroyed after the
    // stream. The lambda looks for the list only when asked, because the pointer is not set until
    // the answer is being read.
    _ns1__GetCplListResponse response;
    // Converted while it is read: the whole answer never stands beside its
    // records.
    TListItemStream<CCplInfo, ns1__CplInformation> stream(
        "GetCplList", "ns1:GetCplListResponse", "ns1:CplInformation",
        [&response] { return response.list ? &response.list->CplInformation : nullptr; }, &setCplInfo);
    // This has to come before the call: the records are converted while the call runs, and
    // sameRecord decides which of them match the previous read.
    stream.readAgainst(m_compositionsRead, &sameRecord);
    const int result = callServerStreaming({&stream}, "CWebServiceProxy::getCplList() Soap error %d\n",
                                           &sms_USCORE1Soap12::__ns1__GetCplList, request, response,
                                           &_ns1__GetCplListResponse::GetCplListResult);
    if (result == ResultCode::Success && response.list && cpls) {
        // The order matters: finish completes the caller's list, and only then is that list
        // remembered for the next read.
        stream.finish(*cpls->getCplList());
        m_compositionsRead = *cpls->getCplList();
    }
    // The composition list is the largest answer: its memory goes at once.
    freeAllocatedSoapMemory();
    return result;
}

// Appends to the caller's clips, which are left alone on failure. Unlike the show and composition
// reads, it does not free the answer's memory itself.
int CWebServiceProxy::getSpecialClipList(CSpecialClipInformation &clips)
{
    _ns1__GetSpecialClipList request;
    _ns1__GetSpecialClipListResponse response;
    const int result = callServer("CWebServiceProxy::getSpecialClipList() Soap error %d\n",
                                  &sms_USCORE1Soap12::__ns1__GetSpecialClipList, request, response,
                                  &_ns1__GetSpecialClipListResponse::GetSpecialClipListResult);
    if (result == ResultCode::Success && response.list) {
        CReceivedList::forEach(&response.list->SpecialClipInformation, "GetSpecialClipList",
                               [&clips](const ns1__SpecialClipInformation &in) {
                                   clips.addSpecialClip(toSpecialClipInfo(in));
                               });
    }
    return result;
}

// The document is assigned only on success; after any other result the caller's text is what it
// was before.
int CWebServiceProxy::getCpl(QString id, QString &document)
{
    _ns1__GetCpl request;
    request.id = toStdString(id);
    _ns1__GetCplResponse response;
    const int result =
        callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetCpl, request, response, &_ns1__GetCplResponse::GetCplResult);
    if (result == ResultCode::Success)
        document = toQString(response.data);
    return result;
}

int CWebServiceProxy::getShow(QString id, QString &showPlaylist)
{
    _ns1__GetShow request;
    request.id = toStdString(id);
    _ns1__GetShowResponse response;
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetShow, request, response,
                                  &_ns1__GetShowResponse::GetShowResult);
    if (result == ResultCode::Success)
        showPlaylist = toQString(response.data);
    return result;
}

int CWebServiceProxy::getSelectedShow(QString &showPlaylist)
{
    _ns1__GetSelectedShow request;
    _ns1__GetSelectedShowResponse response;
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetSelectedShow, request, response,
                                  &_ns1__GetSelectedShowResponse::GetSelectedShowResult);
    if (result == ResultCode::Success)
        showPlaylist = toQString(response.data);
    return result;
}

// Fetches the text through the overload above, then parses it into the record. A failure code from
// that step is passed on unchanged.
int CWebServiceProxy::getShow(QString id, CShowDetailedInformation *show)
{
    QString document;
    const int result = getShow(id, document);
    // With a null record the document is fetched but not parsed, and Success is returned.
    if (result != ResultCode::Success || !show)
        return result;
    // A document that arrived but cannot be parsed turns the server's Success into
    // TransportFailure.
    return readShowDocument(document, show) ? ResultCode::Success : ResultCode::TransportFailure;
}

// Follows the same steps and result codes as getShow for a record, but sends no id: the server's
// current selection decides which show is read.
int CWebServiceProxy::getSelectedShow(CShowDetailedInformation *show)
{
    QString document;
    const int result = getSelectedShow(document);
    if (result != ResultCode::Success || !show)
        return result;
    return readShowDocument(document, show) ? ResultCode::Success : ResultCode::TransportFailure;
}

// Turns the record into a show document and uploads it through the text overload. A null record
// gives TransportFailure without a request being sent.
int CWebServiceProxy::addShow(CShowDetailedInformation *show)
{
    if (!show)
        return ResultCode::TransportFailure;
    QString document;
    CShowGenerator().generateShow(show, document);
    CLogger::Debug(QStringLiteral("CWebServiceProxy::addShow %1").arg(show->getId()));
    return addShow(document);
}

int CWebServiceProxy::addShow(QString showPlaylist)
{
    _ns1__AddShow request;
    request.data = toStdString(showPlaylist);
    // The size is taken from the converted std::string, so it is the byte count of the request's
    // data, not the number of characters in the QString.
    CLogger::Debug(QStringLiteral("CWebServiceProxy::addShow document of %1 bytes").arg(request.data.size()));
    _ns1__AddShowResponse response;
    return callServer("CWebServiceProxy::addShow() Soap error %d\n", &sms_USCORE1Soap12::__ns1__AddShow, request,
                      response, &_ns1__AddShowResponse::AddShowResult);
}
