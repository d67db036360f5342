// The HTTP header of an answer, read by gSOAP hooks: an answer whose header
// leaves it without a frame is refused at once (two different lengths, a
// length that is no number, a line longer than gSOAP reads, a length beyond
// the answer's limit), and the bounds of its content are set from it.

#include "CContentCodingFault.h"
#include "CWebServiceProxyCall.h"

#include <algorithm>

namespace {

// The HTTP statuses whose content gSOAP reads as a SOAP message.
bool carriesSoapContent(int httpStatus)
{
    return httpStatus == 200 || httpStatus == 400 || httpStatus == 500;
}

// The longest header line gSOAP reads whole; it would cut a longer one and
// take its rest for more lines, or for the content.
constexpr qint64 LongestHeaderLine = SOAP_HDRLEN - 1;

} // namespace

int CWebServiceProxy::readAnswerHeaderField(struct soap *soap, const char *name, const char *value)
{
    auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
    if (!adapter)
        return SOAP_OK;
    adapter->m_headerFields.add(name, value);
    return adapter->m_parseHeaderField ? adapter->m_parseHeaderField(soap, name, value) : SOAP_OK;
}

int CWebServiceProxy::readAnswerHeader(struct soap *soap)
{
    auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
    if (!adapter)
        return SOAP_OK;
    const int result = adapter->m_parseHeader ? adapter->m_parseHeader(soap) : SOAP_OK;
    adapter->m_answerHeaderRead = true;
    adapter->m_faultReason.begin(soap->status >= 300);
    // A header cut short by a refusal while it arrived is no header.
    if (!adapter->m_answerRefusal.isEmpty())
        return adapter->refuseAtHeader(QString());
    // Without one length the answer's end is not known: whatever the
    // server sends next might be taken for its rest (RFC 9112, 6.3).
    const QString lengthFault = adapter->m_headerFields.lengthFault();
    if (!lengthFault.isEmpty())
        return adapter->refuseAtHeader(lengthFault);
    // A content the console cannot decode is refused before gSOAP reads it
    // as plain XML. One it can is decoded by the console as it arrives
    // (receiveWithinLength()), not by gSOAP: gSOAP reads a gzip content's
    // first member only, and knows not x-gzip, gzip's old name (RFC 9110,
    // 8.4.1.3).
    if (carriesSoapContent(soap->status)) {
        const QString codingFault = adapter->m_headerFields.codingFault();
        if (!codingFault.isEmpty())
            return adapter->refuseAtHeader(codingFault);
        const CAnswerHeaderFields::Coding coding = adapter->m_headerFields.coding();
        if (coding == CAnswerHeaderFields::Coding::Gzip || coding == CAnswerHeaderFields::Coding::Deflate) {
            soap->zlib_in = SOAP_ZLIB_NONE;
            adapter->m_compressedContent.begin(coding);
        }
        // Read by the console as well: gSOAP reads UTF-8 (or an 8-bit
        // encoding), and a content in UTF-16 is decoded to it.
        adapter->m_answerText.begin(adapter->m_headerFields.charset());
    }
    // An answer of no content may carry none (RFC 9110, 15.3.5).
    if (soap->status == 204 && (soap->length > 0 || adapter->m_headerFields.hasTransferEncoding()))
        return adapter->refuseAtHeader(QStringLiteral("is HTTP 204 (No Content), but carries a content"));
    // A body gSOAP reads whole (a page of an HTTP error) keeps the general
    // limit, whatever room the operation's answer has.
    if (!carriesSoapContent(soap->status) && soap->recv_maxlength > MAX_MESSAGE_SIZE)
        soap->recv_maxlength = MAX_MESSAGE_SIZE;
    if (soap->recv_maxlength > 0 && soap->length > soap->recv_maxlength)
        return adapter->refuseAtHeader(QStringLiteral("is larger than %1 MiB: its body has %2 bytes")
                                           .arg(static_cast<quint64>(soap->recv_maxlength) / (1024 * 1024))
                                           .arg(static_cast<quint64>(soap->length)));
    adapter->followAnswerContent();
    // Chunks that arrived with the header may be broken already.
    if (adapter->m_receiveStopped)
        return adapter->refuseAtHeader(QString());
    // A compressed content whose first bytes are none of its coding's.
    if (adapter->m_compressed) {
        const size_t buffered = soap->buflen > soap->bufidx ? soap->buflen - soap->bufidx : 0;
        const char *content = soap->buf + soap->bufidx;
        const QByteArray start = adapter->m_chunked ? CContentCodingFault::chunkedStart(content, buffered)
                                                    : QByteArray(content, qsizetype(std::min<size_t>(buffered, 8)));
        const QString startFault = CContentCodingFault::startFault(adapter->m_headerFields.coding(), start);
        if (!startFault.isEmpty())
            return adapter->refuseAtHeader(startFault);
    }
    if (adapter->m_compressedContent.isDecoding() || adapter->m_answerText.isActive())
        adapter->handOverDecoding();
    return result;
}

void CWebServiceProxy::handOverDecoding()
{
    struct soap *soap = m_soapProxy->soap;
    // The content that arrived with the header is the decoder's now
    // (followAnswerContent()): gSOAP reads every byte of the content from
    // the input hook, decoded, and neither decodes nor unchunks it itself.
    soap->buflen = soap->bufidx;
    if ((soap->imode & SOAP_IO) == SOAP_IO_CHUNK)
        soap->imode &= ~SOAP_IO;
    if ((soap->mode & SOAP_IO) == SOAP_IO_CHUNK)
        soap->mode &= ~SOAP_IO;
}

int CWebServiceProxy::refuseAtHeader(const QString &reason)
{
    if (!reason.isEmpty())
        refuseAnswer("readAnswerHeader", reason);
    // Whatever gSOAP reads of it now is read as it stands, never decoded.
    m_compressedContent.stop();
    m_answerText.stop();
    struct soap *soap = m_soapProxy->soap;
    // gSOAP still reads the body of an HTTP error status: without a length
    // it reads up to the end of the connection, within its limit.
    soap->length = 0;
    soap->keep_alive = 0;
    return SOAP_LENGTH;
}

void CWebServiceProxy::followAnswerContent()
{
    struct soap *soap = m_soapProxy->soap;
    const bool chunked = (soap->imode & SOAP_IO) == SOAP_IO_CHUNK || (soap->mode & SOAP_IO) == SOAP_IO_CHUNK;
    m_compressed = soap->zlib_in != SOAP_ZLIB_NONE || m_compressedContent.isDecoding();
    // The content the console reads itself, from the first byte on.
    const auto takeContent = [this](const char *data, size_t length) {
        if (m_compressedContent.isDecoding())
            m_compressedContent.add(data, length);
        else
            m_answerText.add(data, length);
    };
    const bool taken = m_compressedContent.isDecoding() || m_answerText.isActive();
    // The bytes of the content that arrived with the header are in the
    // buffer already; gSOAP hands them to the receive hook (the XML check)
    // right after this one, as it does every later piece of the content.
    // A content the console decodes is the decoder's from the first byte,
    // and reaches the hook decoded (receiveWithinLength()).
    const size_t buffered = soap->buflen > soap->bufidx ? soap->buflen - soap->bufidx : 0;
    quint64 declared = 0;
    if (!chunked && soap->length > 0) {
        declared = soap->length;
        m_contentLeft = qint64(declared - std::min<quint64>(declared, buffered));
        m_declaredLength = declared;
        if (taken)
            takeContent(soap->buf + soap->bufidx, size_t(std::min<quint64>(declared, buffered)));
        // A content the console reads is handed on within its bounds (a
        // compressed content's length is that of its compressed bytes, a
        // decoded one's of its bytes before decoding): the check reads
        // what it hands on, whole.
        if (!taken)
            m_uncheckedContent = qint64(declared);
        if (buffered > declared) {
            CLogger::Debug(QStringLiteral("CWebServiceProxy: bytes after the answer's end (%1 beyond its declared "
                                          "length) - the connection is not used again")
                               .arg(static_cast<quint64>(buffered - declared)));
            m_bytesBeyondAnswer = true;
            m_bytesBeyondLength = buffered - declared;
        }
    }
    if (!chunked && soap->length == 0 && taken)
        takeContent(soap->buf + soap->bufidx, buffered);
    if (chunked) {
        m_chunked = true;
        m_chunkEnd.begin();
        if (taken) {
            // The chunks' bytes, for the decoder; gSOAP's buffer is left as
            // it stands for the check of the content's start.
            QByteArray content(soap->buf + soap->bufidx, qsizetype(buffered));
            content.truncate(qsizetype(followChunks(content.constData(), buffered, content.data())));
            takeContent(content.constData(), size_t(content.size()));
        } else {
            followChunks(soap->buf + soap->bufidx, buffered);
        }
        // Chunked, its length is no part of it; but a header that frames
        // its answer both ways is no header to trust the next answer to.
        if (m_headerFields.length() != CAnswerHeaderFields::Length::None) {
            CLogger::Debug(QStringLiteral("CWebServiceProxy: the answer is chunked and declares a length - read "
                                          "as chunked, the connection is not used again"));
            m_framedTwice = true;
        }
    }
    if (m_compressed) {
        // gSOAP counts the decompressed bytes against its limit only once
        // it has read them, some without handing them on; the XML check's
        // hook counts them first, and names the limit.
        m_decompressedLimit = soap->recv_maxlength > 0 ? quint64(soap->recv_maxlength) : MAX_MESSAGE_SIZE;
        soap->recv_maxlength = 0;
    }
    if (carriesSoapContent(soap->status))
        m_answerXml.begin();
}

bool CWebServiceProxy::followHeaderLines(const char *data, size_t length)
{
    for (size_t i = 0; i < length && m_headerLineLength >= 0; ++i) {
        const char c = data[i];
        if (c == '\n') {
            // A line feed after an empty line ends the header.
            m_headerLineLength = m_headerLineEmpty ? -1 : 0;
            m_headerLineEmpty = true;
        } else if (c != '\r') {
            m_headerLineEmpty = false;
            if (++m_headerLineLength > LongestHeaderLine) {
                stopReceiving(
                    QStringLiteral("'s header is too long: a line of more than %1 bytes").arg(LongestHeaderLine));
                return false;
            }
        }
    }
    return true;
}
