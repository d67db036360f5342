// The bounds of one answer, kept by gSOAP hooks while it is read: its
// declared size, its end (the last byte of its declared length, or its last
// chunk: nothing more is waited for, and it must arrive for the answer to
// count), no document type declaration, and well-formed XML.

#include "CWebServiceProxyCall.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

// The HTTP statuses whose content gSOAP reads as a SOAP message.
bool carriesSoapContent(int httpStatus)
{
    return httpStatus == 200 || httpStatus == 400 || httpStatus == 500;
}

} // namespace

int CWebServiceProxy::checkAnswerBytes(struct soap *soap, const char *data, size_t length)
{
    auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
    if (!adapter)
        return SOAP_OK;
    if (!adapter->m_documentTypeGuard.accepts(data, length)) {
        adapter->refuseAnswer("checkAnswerBytes", QStringLiteral("declares a document type"));
        return SOAP_SYNTAX_ERROR;
    }
    // The XML check reads the declared content and no further: bytes
    // beyond it that arrived with it are no part of the answer.
    size_t content = length;
    if (adapter->m_uncheckedContent >= 0) {
        content = size_t(std::min<quint64>(length, quint64(adapter->m_uncheckedContent)));
        adapter->m_uncheckedContent -= qint64(content);
    }
    if (!adapter->m_answerXml.add(data, content)) {
        adapter->refuseAnswer("checkAnswerBytes",
                              QStringLiteral("is not well-formed XML: %1").arg(adapter->m_answerXml.reason()));
        return SOAP_SYNTAX_ERROR;
    }
    return SOAP_OK;
}

int CWebServiceProxy::readAnswerHeader(struct soap *soap)
{
    auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
    const int result = adapter && adapter->m_parseHeader ? adapter->m_parseHeader(soap) : SOAP_OK;
    if (adapter)
        adapter->m_answerHeaderRead = true;
    if (soap->recv_maxlength > 0 && soap->length > soap->recv_maxlength) {
        if (adapter)
            adapter->refuseAnswer("readAnswerHeader",
                                  QStringLiteral("is larger than %1 MiB: its body has %2 bytes")
                                      .arg(static_cast<quint64>(soap->recv_maxlength) / (1024 * 1024))
                                      .arg(static_cast<quint64>(soap->length)));
        // gSOAP still reads the body of an HTTP error status: without a
        // length it reads up to the end of the connection, within its limit.
        soap->length = 0;
        soap->keep_alive = 0;
        return SOAP_LENGTH;
    }
    if (adapter)
        adapter->followAnswerContent();
    return result;
}

void CWebServiceProxy::followAnswerContent()
{
    struct soap *soap = m_soapProxy->soap;
    const bool chunked = (soap->imode & SOAP_IO) == SOAP_IO_CHUNK || (soap->mode & SOAP_IO) == SOAP_IO_CHUNK;
    // The bytes of the content that arrived with the header are in the
    // buffer already; gSOAP hands them to the receive hook (the XML check)
    // right after this one, as it does every later piece of the content.
    const size_t buffered = soap->buflen > soap->bufidx ? soap->buflen - soap->bufidx : 0;
    quint64 declared = 0;
    if (!chunked && soap->length > 0) {
        declared = soap->length;
        m_contentLeft = qint64(declared - std::min<quint64>(declared, buffered));
        m_uncheckedContent = qint64(declared);
        m_declaredLength = declared;
        if (buffered > declared) {
            CLogger::Debug(QStringLiteral("CWebServiceProxy: bytes after the answer's end (%1 beyond its declared "
                                          "length) - the connection is not used again")
                               .arg(static_cast<quint64>(buffered - declared)));
            m_bytesBeyondAnswer = true;
        }
    }
    if (chunked) {
        m_chunked = true;
        m_chunkEnd.begin();
        m_chunkEnd.add(soap->buf + soap->bufidx, buffered);
    }
    // The declared length is within the limit readAnswerHeader() holds to.
    if (carriesSoapContent(soap->status))
        m_answerXml.begin(std::size_t(declared));
}

size_t CWebServiceProxy::receiveWithinLength(struct soap *soap, char *data, size_t length)
{
    auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
    if (!adapter)
        return 0;
    if (adapter->m_chunked) {
        // After the last chunk gSOAP has nothing more to read.
        if (adapter->m_chunkEnd.lastChunkArrived())
            return 0;
        QElapsedTimer wait;
        wait.start();
        const size_t received = adapter->m_socketReceive(soap, data, length);
        if (received == 0)
            adapter->noteReceiveEnd(wait.elapsed());
        adapter->m_chunkEnd.add(data, received);
        if (adapter->m_chunkEnd.bytesBeyondEnd() && !adapter->m_bytesBeyondAnswer) {
            CLogger::Debug(QStringLiteral("CWebServiceProxy: bytes after the answer's last chunk - the connection "
                                          "is not used again"));
            adapter->m_bytesBeyondAnswer = true;
        }
        return received;
    }
    // The whole declared content is in: a reader that asks for more holds
    // a broken document, and waiting would only run into the time-out.
    if (adapter->m_contentLeft == 0)
        return 0;
    const size_t asked = adapter->m_contentLeft < 0 ? length : std::min<quint64>(length, quint64(adapter->m_contentLeft));
    QElapsedTimer wait;
    wait.start();
    const size_t received = adapter->m_socketReceive(soap, data, asked);
    if (received == 0)
        adapter->noteReceiveEnd(wait.elapsed());
    if (adapter->m_contentLeft > 0)
        adapter->m_contentLeft -= qint64(std::min(received, asked));
    return received;
}

void CWebServiceProxy::forgetAnswerBounds()
{
    m_contentLeft = -1;
    m_uncheckedContent = -1;
    m_declaredLength = 0;
    m_chunked = false;
    m_bytesBeyondAnswer = false;
    m_answerBoundsFault.clear();
    m_answerXml.stop();
    m_answerRefusal.clear();
    m_answerBodyElement.clear();
    m_receiveEnd.clear();
    m_answerHeaderRead = false;
    m_requestTimer.start();
}

void CWebServiceProxy::refuseAnswer(const char *where, const QString &reason)
{
    CLogger::Debug(QStringLiteral("CWebServiceProxy::%1() answer refused - it %2").arg(QLatin1String(where), reason));
    if (m_answerRefusal.isEmpty())
        m_answerRefusal = QStringLiteral("the answer ") + reason;
}

void CWebServiceProxy::noteReceiveEnd(qint64 waitedMs)
{
    if (!m_receiveEnd.isEmpty())
        return;
    const struct soap *soap = m_soapProxy->soap;
    // gSOAP gives up a wait after the receive time-out, and a whole message
    // after the transfer time-out (counted in whole seconds, so it may end
    // up to a second early); anything sooner is the server's end of the
    // connection.
    const qint64 receiveMs = qint64(soap->recv_timeout) * 1000;
    const qint64 transferMs = qint64(soap->transfer_timeout) * 1000;
    if (soap->recv_timeout > 0 && waitedMs >= receiveMs - 250)
        m_receiveEnd = (m_answerHeaderRead ? QStringLiteral("the answer stopped for %1 s")
                                           : QStringLiteral("no answer within %1 s"))
                           .arg(soap->recv_timeout);
    else if (soap->transfer_timeout > 0 && m_requestTimer.elapsed() >= transferMs - 1250)
        m_receiveEnd = QStringLiteral("the answer did not arrive whole within %1 s").arg(soap->transfer_timeout);
    else
        m_receiveEnd = m_answerHeaderRead ? QStringLiteral("the server closed the connection within the answer")
                                          : QStringLiteral("the server closed the connection without answering");
}

int CWebServiceProxy::completeAnswer()
{
    struct soap *soap = m_soapProxy->soap;
    if (m_chunked) {
        // gSOAP reads up to the last chunk, and takes the end of the input
        // (a closed connection, a time-out) for it as well.
        if (m_chunkEnd.lastChunkArrived())
            return SOAP_OK;
        m_answerBoundsFault = QStringLiteral("the answer ended before its last chunk");
        CLogger::Debug(QStringLiteral("CWebServiceProxy::completeAnswer() answer refused - %1").arg(m_answerBoundsFault));
        return SOAP_EOF;
    }
    const qint64 declared = qint64(m_declaredLength);
    // The rest of the declared length: white space, or the end of a
    // comment, after the root element; it is read (within the receive
    // limits) before the answer counts, and judged as the content's end.
    char rest[4096];
    while (m_contentLeft > 0) {
        const size_t received = receiveWithinLength(soap, rest, sizeof rest);
        if (received == 0) {
            m_answerBoundsFault = QStringLiteral("the answer ended before its declared length (%1 of %2 bytes)")
                                      .arg(declared - m_contentLeft)
                                      .arg(declared);
            CLogger::Debug(
                QStringLiteral("CWebServiceProxy::completeAnswer() answer refused - %1").arg(m_answerBoundsFault));
            return SOAP_EOF;
        }
        const int status = checkAnswerBytes(soap, rest, received);
        if (status != SOAP_OK)
            return status;
    }
    return SOAP_OK;
}

bool CWebServiceProxy::answerArrivedWhole() const
{
    if (bytesBeyondAnswer())
        return false;
    return m_chunked ? m_chunkEnd.lastChunkArrived() : m_contentLeft == 0;
}

bool CWebServiceProxy::answerEndedCleanly(int status) const
{
    const struct soap *soap = m_soapProxy->soap;
    // A SOAP Fault (of the client, the server or another code), or an HTTP
    // error status gSOAP returns as it stands.
    const bool httpAnswer = status == SOAP_CLI_FAULT || status == SOAP_SVR_FAULT || status == SOAP_FAULT
                            || (status >= 300 && status < 600);
    return httpAnswer && answerArrivedWhole() && soap->keep_alive && soap_valid_socket(soap->socket)
           && (m_answerXml.isComplete() || !m_answerXml.isFollowing());
}
