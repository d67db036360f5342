#pragma once

// The one road of a request, included by the adapter's implementation files
// only (it needs the generated proxy).

#include "CLogger.h"
#include "CRefusedRequests.h"
#include "CSoapListPaths.h"
#include "CSoapRecordPaths.h"
#include "CWebServiceProxy.h"
#include "ResultCode.h"
#include "TAnswerRecord.h"
#include "TAnswerTextLimit.h"
#include "soapsms_USCORE1Soap12Proxy.h"

#include <QScopeGuard>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <typeinfo>

// Sends the request through the proxy's forwarder and reads the answer into
// the response. A connection kept open since the last answer is used only
// when the server has not closed it meanwhile; a request that could not be
// written because the server had just closed it goes once more on a new
// connection (never one the server may have received). An answer is read
// no further than its declared length (or its last chunk) and counts only
// once all of it has arrived; its content must be well-formed XML, and a
// connection that holds bytes beyond its end is not used again. After a
// failure the connection is closed, unless the answer (a SOAP Fault, an HTTP
// error status) arrived whole on a connection the server keeps. The result
// is:
// - 1 without a proxy, when a restart of the server was asked for and the
//   connection and login cannot be made again (reconnectAfterRestart()),
//   when the request fails on its way (transport, TLS,
//   time-out, SOAP Fault, unreadable answer), when the answer's Body holds
//   no element at all (gSOAP would take that for a response with every
//   default) or when an answer with result 0 lacks the record it must carry
//   (TAnswerRecord.h); failureText, when not null, is logged with the gSOAP status
//   (debug), and the failure once per burst (warning, CFailureBurstLog);
// - otherwise the response's result code, which the caller converts on 0;
//   a refusal (neither 0 nor 1) is noted with its operation
//   (CRefusedRequests).
// The response's strings and records live in the soap context until the next
// freeAllocatedSoapMemory(): callers copy what they keep before returning.
// The request's function as its failure text names it ("CWebServiceProxy::
// getMainStatus()"), or without a failure text the operation of the request
// type ("CWebServiceProxy: GetCueList"), for the log
// (CWebServiceProxyFailure.cpp).
QString requestName(const char *failureText, const std::type_info &request);
// The operation of a generated request type: "GetCueList" for _ns1__GetCueList.
QString operationName(const std::type_info &request);

// The largest answer of an operation, by its response type: the lists that
// grow with the library have room of their own.
template <typename Response>
quint64 answerSizeLimit()
{
    return CWebServiceProxy::MAX_MESSAGE_SIZE;
}
template <>
inline quint64 answerSizeLimit<_ns1__GetCplListResponse>()
{
    return CWebServiceProxy::MAX_LIST_MESSAGE_SIZE;
}
template <>
inline quint64 answerSizeLimit<_ns1__GetKdmListResponse>()
{
    return CWebServiceProxy::MAX_LIST_MESSAGE_SIZE;
}
// The status of a storage's parse repeats every item found so far: the
// library of a large installation, as long as its lists.
template <>
inline quint64 answerSizeLimit<_ns1__GetExternalStorageParsingStatusResponse>()
{
    return CWebServiceProxy::MAX_LIST_MESSAGE_SIZE;
}

// The elements below a response's element that gSOAP reads item by item
// whatever they hold (text in place of a list's items would read as an empty
// list): its lists, as the schema has them (CSoapListPaths), found once.
template <typename Response>
struct TAnswerStructures
{
    static std::shared_ptr<const CAnswerXmlListPaths> paths()
    {
        static const auto paths = std::make_shared<const CAnswerXmlListPaths>(CSoapListPaths::of(typeid(Response)));
        return paths;
    }
};

// The records within a response's element, as the schema has them
// (CSoapRecordPaths), found once.
template <typename Response>
struct TAnswerRecordPaths
{
    static std::shared_ptr<const CSoapRecordPaths> paths()
    {
        static const auto paths = std::make_shared<const CSoapRecordPaths>(CSoapRecordPaths::of(typeid(Response)));
        return paths;
    }
};

// Why an answer with result 0 lacks the record it must carry (TAnswerRecord):
// its element is missing, nil where the console needs the record, holds no
// field (text or a CDATA section in place of the record's fields) or lacks
// a field the interface requires of it (of a server of `version`); empty
// when it has it whole, or needs none.
template <typename Response>
QString answerRecordFault(const Response &response, const CAnswerRecordWatch &record,
                          const CInterfaceVersion &version)
{
    using Record = TAnswerRecord<Response>;
    if (!Record::element)
        return QString();
    const QLatin1String name(Record::element);
    if (!record.seen())
        return QStringLiteral("has no %1 record").arg(name);
    if (Record::isNull(response))
        return Record::nilAllowed ? QString() : QStringLiteral("has no %1 record (it is nil)").arg(name);
    if (!record.hasField())
        return QStringLiteral("has no %1 record (its element holds no fields)").arg(name);
    const QString missing = record.missingFields(version);
    if (!missing.isEmpty())
        return QStringLiteral("has no whole %1 record (%2)").arg(name, missing);
    return QString();
}

template <typename Request, typename Response>
int CWebServiceProxy::callServer(const char *failureText, int (sms_USCORE1Soap12::*forwarder)(Request *, Response *),
                                 Request &request, Response &response, unsigned int Response::*result)
{
    // Broken off (abortCalls()): the console is stopping or leaves the
    // session.
    if (m_callBreaker.aborted()) {
        m_lastSoapStatus = SOAP_EOM;
        return ResultCode::TransportFailure;
    }
    if (m_restartPending && !reconnectAfterRestart()) {
        m_lastSoapStatus = SOAP_EOM;
        return ResultCode::TransportFailure;
    }
    m_lastSoapStatus = SOAP_EOM;
    if (!m_soapProxy || !m_soapProxy->soap) {
        CLogger::Debug(QStringLiteral("CWebServiceProxy: no connection to the server"));
        return ResultCode::TransportFailure;
    }
    const bool hadKeptConnection = hasKeptConnection();
    m_keptConnectionClosed = false;
    m_answerHasBodyElement = false;
    m_sendError = 0;
    forgetAnswerBounds();
    forgetCertificateFault();
    applyTimeOuts();
    m_soapProxy->soap->recv_maxlength = answerSizeLimit<Response>();
    m_record.begin(TAnswerRecord<Response>::element, &TAnswerRecord<Response>::fields());
    m_nestedRecords.begin(TAnswerRecordPaths<Response>::paths(), TAnswerRecord<Response>::element, m_apiVersion);
    m_answerXml.setListPaths(TAnswerStructures<Response>::paths());
    // Whatever way the call ends, the answer's text is not kept for the
    // next one.
    const auto finishAnswer = qScopeGuard([this] { m_answerXml.finish(); });
    // A text field longer than the answer may carry fails it (SOAP_LENGTH).
    m_soapProxy->soap->maxlength = TAnswerTextLimit<Response>::value;
    int status = (m_soapProxy->*forwarder)(&request, &response);
    // Read whole and checked ahead of gSOAP (expectAnswer()), alike to the
    // answer the caller expects or departing from it past its start:
    // gSOAP, given none of it, ended at once. The answer stands as the one
    // expected, or the caller asks for it again.
    const bool unparsed = answerLeftUnparsed() || answerDeparted();
    if (unparsed) {
        status = SOAP_OK;
        m_soapProxy->soap->error = SOAP_OK;
        if (answerLeftUnparsed())
            ++m_answersLeftUnparsed;
    }
    // Only a request written on the kept connection may be lost with it.
    const bool keptConnection = hadKeptConnection && !m_keptConnectionClosed;
    if (status != SOAP_OK && keptConnection && requestLostWithClosedConnection()) {
        m_answerHasBodyElement = false;
        m_sendError = 0;
        forgetAnswerBounds();
        status = (m_soapProxy->*forwarder)(&request, &response);
    }
    const int soapStatus = status;
    // The answer counts once all of it has arrived.
    if (status == SOAP_OK && !unparsed)
        status = completeAnswer();
    if (status == SOAP_OK && !unparsed && !m_answerHasBodyElement)
        status = SOAP_NO_DATA;
    // A record within an answer that says it succeeded (a list's last
    // item, say, or the response's own fields) that ended without a field
    // the interface requires of it is a broken answer too.
    if (status == SOAP_OK && !unparsed && static_cast<int>(response.*result) == ResultCode::Success
        && !m_nestedRecords.finish()) {
        refuseAnswer("callServer", m_nestedRecords.fault());
        status = SOAP_NO_DATA;
    }
    // An answer that says it succeeded without the record it must carry is
    // a broken answer, not an empty status.
    if (status == SOAP_OK && !unparsed && static_cast<int>(response.*result) == ResultCode::Success) {
        const QString recordFault = answerRecordFault(response, m_record, m_apiVersion);
        if (!recordFault.isEmpty()) {
            refuseAnswer("callServer", recordFault);
            status = SOAP_NO_DATA;
        }
    }
    // An answer that ended within its declared length, or whose XML is not
    // whole, is a broken document, whatever gSOAP made of it.
    const bool answerWhole = status == SOAP_OK || status == SOAP_CLI_FAULT || status == SOAP_SVR_FAULT
                             || status == SOAP_FAULT
                             || (status == SOAP_EOF && (m_chunked ? m_chunkEnd.lastChunkArrived() : m_contentLeft == 0));
    if (answerWhole && m_answerXml.isFollowing() && !m_answerXml.isComplete())
        status = SOAP_SYNTAX_ERROR;
    m_lastSoapStatus = status;
    // Broken off under way (abortCalls()): the console ended the request,
    // not the server, and no failure or refusal is laid at the server's door.
    if (status != SOAP_OK && m_callBreaker.aborted()) {
        CLogger::Info(QStringLiteral("CWebServiceProxy: %1 broken off - the console is stopping or logging out")
                          .arg(operationName(typeid(Request))));
        soap_force_closesock(m_soapProxy->soap);
        return ResultCode::TransportFailure;
    }
    if (status == SOAP_SSL_ERROR)
        warnServerRefused();
    else if (status == SOAP_OK)
        m_refusalWarned = false;
    if (status != SOAP_OK) {
        // A refused TLS connection has its own warning.
        if (status != SOAP_SSL_ERROR)
            m_failureLog.failed(requestName(failureText, typeid(Request)),
                                failureReason(status, soapStatus, operationName(typeid(Request))));
        // Whatever the peer still sends belongs to the failed answer: the
        // next request opens a new connection, unless the answer arrived
        // whole on a connection the server keeps.
        if (!answerEndedCleanly(status))
            soap_force_closesock(m_soapProxy->soap);
        if (failureText)
            CLogger::Debug(QString::asprintf(failureText, status));
        return ResultCode::TransportFailure;
    }
    m_failureLog.succeeded();
    // Bytes beyond the answer's end belong to no answer, and a header that
    // framed it twice over is not trusted with the next: the next request
    // goes on a new connection.
    if (!connectionReusable())
        soap_force_closesock(m_soapProxy->soap);
    // An answer expected is one that said it succeeded; one that departed
    // from it is read again.
    if (unparsed)
        return ResultCode::Success;
    const int code = static_cast<int>(response.*result);
    // Only the code reaches the pages: which operation it was is kept for
    // the notification that tells it.
    if (code != ResultCode::Success && code != ResultCode::TransportFailure)
        CRefusedRequests::note(code, operationName(typeid(Request)));
    return code;
}

template <typename Request, typename Response>
int CWebServiceProxy::callServerStreaming(std::initializer_list<IListItemStream *> streams, const char *failureText,
                                          int (sms_USCORE1Soap12::*forwarder)(Request *, Response *),
                                          Request &request, Response &response, unsigned int Response::*result)
{
    m_itemStreams.assign(streams);
    const auto unset = qScopeGuard([this] { m_itemStreams.clear(); });
    return callServer(failureText, forwarder, request, response, result);
}

template <typename Request, typename Response>
int CWebServiceProxy::callSimple(const char *failureText, int (sms_USCORE1Soap12::*forwarder)(Request *, Response *),
                                 unsigned int Response::*result)
{
    Request request;
    Response response;
    return callServer(failureText, forwarder, request, response, result);
}
