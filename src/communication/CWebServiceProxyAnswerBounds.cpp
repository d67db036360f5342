// The bounds of one answer, kept by gSOAP hooks while it is read: its
// declared size, its end (the last byte of its declared length, or its last
// chunk: nothing more is waited for, and it must arrive for the answer to
// count), chunks framed as chunks, no document type declaration, and
// well-formed XML. The length and the chunks frame the bytes as they arrive
// (compressed, when the content is); the checks of the content read it as
// gSOAP does, decoded (by the console: CCompressedContent).

#include "CWebServiceProxyCall.h"

#include <QElapsedTimer>

#include <algorithm>

int CWebServiceProxy::checkAnswerBytes(struct soap *soap, const char *data, size_t length)
{
    auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
    if (!adapter)
        return SOAP_OK;
    // Refused as it arrived (receiveWithinLength()): whatever gSOAP made of
    // the bytes, the answer goes no further.
    if (adapter->m_receiveStopped)
        return SOAP_SYNTAX_ERROR;
    // The bytes gSOAP reads its header from: the content among them (as it
    // arrived, compressed or in chunks) is handed over again, as read, once
    // the header has been.
    if (!adapter->m_answerHeaderRead)
        return SOAP_OK;
    // Read ahead, the content was checked as it arrived: gSOAP reads it
    // now.
    if (adapter->m_checkedAhead > 0) {
        const size_t checked = size_t(std::min<quint64>(length, adapter->m_checkedAhead));
        adapter->m_checkedAhead -= checked;
        data += checked;
        length -= checked;
        if (length == 0)
            return SOAP_OK;
    }
    if (adapter->m_compressed) {
        // The limit on what an answer holds, on its content as read.
        adapter->m_decompressedBytes += length;
        if (adapter->m_decompressedBytes > adapter->m_decompressedLimit) {
            adapter->refuseAnswer("checkAnswerBytes",
                                  QStringLiteral("is larger than %1 MiB once decompressed")
                                      .arg(adapter->m_decompressedLimit / (1024 * 1024)));
            return SOAP_LENGTH;
        }
    }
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
    adapter->m_faultReason.add(data, content);
    if (!adapter->m_answerXml.add(data, content)) {
        // An element beyond the bounds is no fault of form: the reason says
        // which bound.
        const CAnswerXmlCheck &xml = adapter->m_answerXml;
        adapter->refuseAnswer("checkAnswerBytes", xml.exceedsBounds()
                                                      ? xml.reason()
                                                      : QStringLiteral("is not well-formed XML: %1").arg(xml.reason()));
        return SOAP_SYNTAX_ERROR;
    }
    adapter->m_answerDigest.add(data, content);
    // gSOAP would pass over it without a word: a list sent as text reads
    // as an empty list.
    if (!adapter->m_answerXml.textSkipped().isEmpty()) {
        adapter->refuseAnswer("checkAnswerBytes", adapter->m_answerXml.textSkipped());
        return SOAP_SYNTAX_ERROR;
    }
    return SOAP_OK;
}

size_t CWebServiceProxy::receiveWithinLength(struct soap *soap, char *data, size_t length)
{
    auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
    if (!adapter || adapter->m_receiveStopped)
        return 0;
    if (adapter->m_answerText.isActive()) {
        if (adapter->m_readAhead == ReadAhead::Wanted)
            adapter->readContentAhead();
        if (adapter->m_itemCut.isArmed()
            && (adapter->m_readAhead == ReadAhead::None || adapter->m_readAhead == ReadAhead::HandingOn))
            return adapter->receiveThroughCut(data, length);
        if (adapter->m_readAhead != ReadAhead::None)
            return adapter->handOnReadAhead(data, length);
        return adapter->receiveText(data, length);
    }
    if (adapter->m_compressedContent.isDecoding())
        return adapter->receiveDecoded(data, length);
    return adapter->receiveRaw(data, length, nullptr);
}

size_t CWebServiceProxy::receiveText(char *data, size_t length)
{
    for (;;) {
        const size_t read = m_answerText.read(data, length);
        if (read > 0)
            return read;
        if (!m_answerText.fault().isEmpty()) {
            if (!m_receiveStopped)
                stopReceiving(m_answerText.fault());
            return 0;
        }
        if (m_receiveStopped || m_answerText.inputEnded())
            return 0;
        const bool decoding = m_compressedContent.isDecoding();
        size_t content = 0;
        const size_t received = decoding ? receiveDecoded(data, length) : receiveRaw(data, length, &content);
        if (decoding)
            content = received;
        if (received == 0) {
            // The content arrived whole (a compressed one's stream ended):
            // what the decoder holds is handed on. Else the bytes stopped
            // coming, and that is the answer's fault (noteReceiveEnd()).
            const bool contentArrived = decoding    ? m_compressedContent.hasEnded()
                                        : m_chunked ? m_chunkEnd.lastChunkArrived()
                                                    : m_contentLeft <= 0;
            if (m_receiveStopped || !contentArrived)
                return 0;
            m_answerText.endInput();
            continue;
        }
        // Content that passes as it stands is already where gSOAP reads
        // it: it is not copied in and out again.
        if (content > 0 && m_answerText.passesAsItStands())
            return content;
        m_answerText.add(data, content);
    }
}

size_t CWebServiceProxy::receiveRaw(char *data, size_t length, size_t *content)
{
    struct soap *soap = m_soapProxy->soap;
    if (m_receiveStopped)
        return 0;
    // Broken off (abortCalls()): nothing more is waited for.
    if (!m_callBreaker.noteSocket(soap->socket))
        return 0;
    if (m_chunked) {
        // After the last chunk gSOAP has nothing more to read.
        if (m_chunkEnd.lastChunkArrived())
            return 0;
        QElapsedTimer wait;
        wait.start();
        const size_t received = m_socketReceive(soap, data, length);
        m_receiveWaitMs += wait.elapsed();
        if (received == 0)
            noteReceiveEnd(wait.elapsed());
        // gSOAP reads what arrived as it can; a broken frame fails the
        // answer (checkAnswerBytes()), and no more is read.
        const size_t chunkBytes = followChunks(data, received, content ? data : nullptr);
        if (content)
            *content = chunkBytes;
        return received;
    }
    // The whole declared content is in: a reader that asks for more holds
    // a broken document, and waiting would only run into the time-out.
    if (m_contentLeft == 0)
        return 0;
    const size_t asked = m_contentLeft < 0 ? length : std::min<quint64>(length, quint64(m_contentLeft));
    QElapsedTimer wait;
    wait.start();
    const size_t received = m_socketReceive(soap, data, asked);
    m_receiveWaitMs += wait.elapsed();
    if (received == 0)
        noteReceiveEnd(wait.elapsed());
    if (m_contentLeft > 0)
        m_contentLeft -= qint64(std::min(received, asked));
    // Before its end every byte is the header's.
    if (!followHeaderLines(data, received))
        return 0;
    if (content)
        *content = received;
    return received;
}

size_t CWebServiceProxy::receiveDecoded(char *data, size_t length)
{
    for (;;) {
        const size_t decoded = m_compressedContent.read(data, length);
        if (decoded > 0)
            return decoded;
        // Of a declared length, the rest of it follows what was read.
        const QString fault = m_compressedContent.fault(m_chunked ? 0 : quint64(std::max<qint64>(m_contentLeft, 0)));
        if (!fault.isEmpty()) {
            stopReceiving(fault);
            return 0;
        }
        if (!m_compressedContent.needsInput())
            return 0;
        size_t content = 0;
        if (receiveRaw(data, length, &content) == 0) {
            // Its declared length or its last chunk has arrived (without
            // either, the connection's end is the content's): the compressed
            // content ends here. Else the bytes stopped coming, and that is
            // the answer's fault (noteReceiveEnd()).
            const bool contentArrived = m_chunked ? m_chunkEnd.lastChunkArrived() : m_contentLeft <= 0;
            if (m_receiveStopped || !contentArrived)
                return 0;
            m_compressedContent.endInput();
            continue;
        }
        m_compressedContent.add(data, content);
    }
}

size_t CWebServiceProxy::followChunks(const char *data, size_t length, char *content)
{
    const size_t chunkBytes = m_chunkEnd.add(data, length, content);
    if (m_chunkEnd.isBroken()) {
        stopReceiving(QStringLiteral("has an invalid chunk size"));
        return chunkBytes;
    }
    if (m_chunkEnd.bytesBeyondEnd() && !m_bytesBeyondAnswer) {
        CLogger::Debug(
            QStringLiteral("CWebServiceProxy: bytes after the answer's last chunk - the connection is not used again"));
        m_bytesBeyondAnswer = true;
    }
    return chunkBytes;
}

void CWebServiceProxy::stopReceiving(const QString &reason)
{
    refuseAnswer("receiveWithinLength", reason);
    m_receiveStopped = true;
}

void CWebServiceProxy::forgetAnswerBounds()
{
    m_contentLeft = -1;
    m_uncheckedContent = -1;
    m_declaredLength = 0;
    m_chunked = false;
    m_compressed = false;
    m_compressedContent.stop();
    m_answerText.stop();
    m_answerDigest.restart();
    m_readAhead = m_expectedAnswer.isEmpty() ? ReadAhead::None : ReadAhead::Wanted;
    m_contentAhead.clear();
    m_checkedAhead = 0;
    m_aheadEnded = false;
    if (m_itemCut.isArmed())
        m_itemCut.begin();
    m_decompressedBytes = 0;
    m_decompressedLimit = 0;
    m_headerFields.begin();
    m_framedTwice = false;
    m_headerLineLength = 0;
    m_headerLineEmpty = true;
    m_receiveStopped = false;
    m_bytesBeyondAnswer = false;
    m_bytesBeyondLength = 0;
    m_answerBoundsFault.clear();
    m_answerXml.stop();
    m_answerRefusal.clear();
    m_answerBodyElement.clear();
    m_faultReason.begin(false);
    m_record.reset();
    m_nestedRecords.reset();
    m_elementsBegun = 0;
    m_elementsUnknown = 0;
    m_receiveEnd.clear();
    m_receiveWaitMs = 0;
    m_answerHeaderRead = false;
    m_requestTimer.start();
}

void CWebServiceProxy::refuseAnswer(const char *where, const QString &reason)
{
    // "'s header is ..." is said of the answer with no space between.
    const QString answer = reason.startsWith(QLatin1Char('\'')) ? QStringLiteral("the answer")
                                                                : QStringLiteral("the answer ");
    CLogger::Debug(QStringLiteral("CWebServiceProxy::%1() answer refused - %2%3").arg(QLatin1String(where), answer, reason));
    if (m_answerRefusal.isEmpty())
        m_answerRefusal = answer + reason;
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
        m_receiveEnd = transferTimeOutReason();
    else
        m_receiveEnd = m_answerHeaderRead ? QStringLiteral("the server closed the connection within the answer")
                                          : QStringLiteral("the server closed the connection without answering");
}

QString CWebServiceProxy::transferTimeOutReason() const
{
    const int seconds = m_soapProxy->soap->transfer_timeout;
    // The time the request took beyond what it waited for bytes went to
    // reading them: when that is most of it, the answer's bytes came as they
    // were asked for, and reading them is what did not finish.
    const qint64 elapsedMs = m_requestTimer.elapsed();
    const qint64 readingMs = elapsedMs - m_receiveWaitMs;
    if (m_answerHeaderRead && readingMs > elapsedMs / 2)
        return QStringLiteral("reading the answer did not finish within %1 s: its bytes came without delay "
                              "(%2 s of waiting for them), reading them took %3 s")
            .arg(seconds)
            .arg(double(m_receiveWaitMs) / 1000, 0, 'f', 1)
            .arg(double(readingMs) / 1000, 0, 'f', 1);
    return QStringLiteral("the answer did not arrive whole within %1 s").arg(seconds);
}

int CWebServiceProxy::completeAnswer()
{
    struct soap *soap = m_soapProxy->soap;
    // A compressed content ends with its compressed stream, its chunks or
    // its declared length around it.
    if (m_compressedContent.isDecoding() || m_answerText.isActive())
        return completeDecodedContent();
    if (m_chunked) {
        // gSOAP reads up to the last chunk, and takes the end of the input
        // (a closed connection, a time-out) for it as well.
        if (m_chunkEnd.lastChunkArrived())
            return SOAP_OK;
        // Refused as it arrived, for its frame (followChunks()).
        if (m_receiveStopped)
            return SOAP_SYNTAX_ERROR;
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

int CWebServiceProxy::completeDecodedContent()
{
    struct soap *soap = m_soapProxy->soap;
    // What follows the XML gSOAP read: what the decoders hold, the rest of
    // the last gzip member and its trailer, further members, the end of the
    // zlib stream, the rest of the declared length or of the chunks;
    // decoded and checked as the content's end, within the answer's limits.
    // A content framed by nothing but the connection's end is not waited
    // for beyond what has arrived, as gSOAP does not.
    const bool compressed = m_compressedContent.isDecoding();
    const bool framed = compressed || m_chunked || m_contentLeft >= 0;
    char rest[16 * 1024];
    for (;;) {
        const size_t decoded = framed ? receiveWithinLength(soap, rest, sizeof rest) : m_answerText.read(rest, sizeof rest);
        if (decoded == 0)
            break;
        const int status = checkAnswerBytes(soap, rest, decoded);
        if (status != SOAP_OK)
            return status;
    }
    // Refused for what its content holds (receiveDecoded(), receiveText()).
    if (!m_answerText.fault().isEmpty())
        return SOAP_SYNTAX_ERROR;
    const bool ended = compressed ? m_compressedContent.hasEnded()
                       : m_chunked ? m_chunkEnd.lastChunkArrived()
                                   : m_contentLeft <= 0;
    if (ended)
        return SOAP_OK;
    if (!m_answerRefusal.isEmpty())
        return SOAP_SYNTAX_ERROR;
    const qint64 declared = qint64(m_declaredLength);
    m_answerBoundsFault = m_chunked ? QStringLiteral("the answer ended before its last chunk")
                                    : QStringLiteral("the answer ended before its declared length (%1 of %2 bytes)")
                                          .arg(declared - m_contentLeft)
                                          .arg(declared);
    CLogger::Debug(QStringLiteral("CWebServiceProxy::completeAnswer() answer refused - %1").arg(m_answerBoundsFault));
    return SOAP_EOF;
}

bool CWebServiceProxy::answerArrivedWhole() const
{
    if (!connectionReusable())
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
