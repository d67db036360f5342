/*
 * Replaces the transport callbacks of a gSOAP context so that a whole call runs in memory. The
 * callbacks are plain functions that find their object through the context's user pointer. Opening
 * a connection empties the record of sent bytes, sending appends to it, and receiving hands out
 * the prepared reply from m_replyPos on. A reply is consumed by reading, so one must be set before
 * each call that expects an answer.
 */
#include "SoapFakeTransport.h"

#include "soapH.h"

#include <algorithm>
#include <cstring>

namespace {
// Any valid-looking descriptor: no call below ever reaches the socket layer.
constexpr SOAP_SOCKET FakeSocket = 1000;

SoapFakeTransport *transportOf(struct soap *context)
{
    return static_cast<SoapFakeTransport *>(context->user);
}

SOAP_SOCKET openConnection(struct soap *context, const char *, const char *, int)
{
    transportOf(context)->connect();
    return FakeSocket;
}

// Marking the socket invalid tells gSOAP that the connection is gone, so the next call opens a new
// one.
int closeConnection(struct soap *context)
{
    context->socket = SOAP_INVALID_SOCKET;
    return SOAP_OK;
}

// Does nothing, because FakeSocket is no descriptor that this process opened through gSOAP.
int closeSocket(struct soap *, SOAP_SOCKET)
{
    return SOAP_OK;
}

int shutdownSocket(struct soap *, SOAP_SOCKET, int)
{
    return SOAP_OK;
}

int send(struct soap *context, const char *data, size_t length)
{
    transportOf(context)->append(data, length);
    return SOAP_OK;
}

size_t receive(struct soap *context, char *buffer, size_t length)
{
    return transportOf(context)->read(buffer, length);
}
} // namespace

SoapFakeTransport::SoapFakeTransport(struct soap *context) : m_context(context)
{
    m_context->user = this;
    m_context->fopen = openConnection;
    m_context->fclose = closeConnection;
    m_context->fsend = send;
    m_context->frecv = receive;
    m_context->fclosesocket = closeSocket;
    m_context->fshutdownsocket = shutdownSocket;
}

// The context may live longer than this object, as in SoapTestProxy. The callbacks stay installed,
// but those for closing do not use the user pointer, so the context can still be cleaned up.
SoapFakeTransport::~SoapFakeTransport()
{
    m_context->socket = SOAP_INVALID_SOCKET;
    m_context->user = nullptr;
}

void SoapFakeTransport::setHttpReply(int status, const QByteArray &contentType, const QByteArray &content)
{
    // Status 500, for example, gives "HTTP/1.1 500 Error".
    m_reply = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") + "\r\n";
    if (!contentType.isEmpty())
        m_reply += "Content-Type: " + contentType + "\r\n";
    m_reply += "Content-Length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content;
    m_replyPos = 0;
}

void SoapFakeTransport::setSoapReply(const QByteArray &bodyContent)
{
    setHttpReply(200, "application/soap+xml; charset=utf-8", envelope(bodyContent));
}

QByteArray SoapFakeTransport::envelope(const QByteArray &bodyContent)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
           "<soap:Envelope xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\""
           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
           " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
           " xmlns:ns1=\"" PENDREL_SOAP_NAMESPACE "\">"
           "<soap:Body>" + bodyContent + "</soap:Body></soap:Envelope>";
}

QByteArray SoapFakeTransport::sentHeader() const
{
    const int end = m_sent.indexOf("\r\n\r\n");
    // Keeps the line end of the last header field, so a search for a field with its "\r\n" also
    // matches the last one. Without a blank line, all that was sent counts as header.
    return end < 0 ? m_sent : m_sent.left(end + 2);
}

QByteArray SoapFakeTransport::sentContent() const
{
    const int end = m_sent.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : m_sent.mid(end + 4);
}

QByteArray SoapFakeTransport::sentBodyContent() const
{
    const QByteArray content = sentContent();
    // The prefix is the one gSOAP writes in requests, unlike the soap prefix of envelope().
    const QByteArray open = "<SOAP-ENV:Body>";
    const int begin = content.indexOf(open);
    const int end = content.lastIndexOf("</SOAP-ENV:Body>");
    if (begin < 0 || end < begin)
        return QByteArray();
    return content.mid(begin + open.size(), end - begin - open.size());
}

void SoapFakeTransport::connect()
{
    ++m_connections;
    m_sent.clear();
}

void SoapFakeTransport::append(const char *data, size_t length)
{
    m_sent.append(data, static_cast<int>(length));
}

// Gives at most length bytes, so a long reply is spread over several calls. Once it is used up, or
// when none was set, the count is 0, which gSOAP takes as the end of the input.
size_t SoapFakeTransport::read(char *buffer, size_t length)
{
    const size_t left = static_cast<size_t>(m_reply.size() - m_replyPos);
    const size_t count = std::min(length, left);
    std::memcpy(buffer, m_reply.constData() + m_replyPos, count);
    m_replyPos += static_cast<int>(count);
    return count;
}
