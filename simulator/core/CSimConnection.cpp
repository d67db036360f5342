#include "CSimConnection.h"

#include "CSimUtf16Answer.h"
#include "CSimulator.h"
#include "soapH.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string_view>

namespace {

// How long the TLS handshake of a new connection may take.
constexpr int HandshakeTimeoutSeconds = 10;
// The most of one request kept for the log.
constexpr std::size_t MaxKeptRequestBytes = 16 * 1024 * 1024;

// The value of a header line, without surrounding blanks and quotes.
std::string headerValue(const std::string &header, const std::string &name)
{
    std::size_t lineStart = 0;
    while (lineStart < header.size()) {
        std::size_t lineEnd = header.find("\r\n", lineStart);
        if (lineEnd == std::string::npos)
            lineEnd = header.size();
        const std::string line = header.substr(lineStart, lineEnd - lineStart);
        const std::size_t colon = line.find(':');
        if (colon == name.size()
            && std::equal(name.begin(), name.end(), line.begin(),
                          [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
            std::string value = line.substr(colon + 1);
            const auto notBlank = [](char c) { return c != ' ' && c != '\t'; };
            value.erase(value.begin(), std::find_if(value.begin(), value.end(), notBlank));
            value.erase(std::find_if(value.rbegin(), value.rend(), notBlank).base(), value.end());
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return value;
        }
        lineStart = lineEnd + 2;
    }
    return std::string();
}

} // namespace

CSimConnection::CSimConnection(CSimulator &simulator, struct soap *context, int id)
    : m_simulator(simulator), m_soap(context), m_socket(context->socket)
{
    m_client.connectionId = id;
    m_client.address = context->host;
    m_soap->user = this;
    m_originalSend = m_soap->fsend;
    m_originalReceive = m_soap->frecv;
    m_originalCloseSocket = m_soap->fclosesocket;
    m_soap->fsend = &CSimConnection::sendHook;
    m_soap->frecv = &CSimConnection::receiveHook;
    m_soap->fclosesocket = &CSimConnection::closeSocketHook;
}

CSimConnection::~CSimConnection()
{
    soap_destroy(m_soap);
    soap_end(m_soap);
    soap_free(m_soap);
}

CSimConnection *CSimConnection::of(struct soap *context)
{
    return context ? static_cast<CSimConnection *>(context->user) : nullptr;
}

void CSimConnection::run()
{
    m_simulator.servedConnections().add(*this);
    if (handshake())
        serveRequests();
    releaseSession();
    soap_force_closesock(m_soap);
    soap_destroy(m_soap);
    soap_end(m_soap);
    m_simulator.servedConnections().remove(*this);
    m_inRequest = false;
    m_finished = true;
}

bool CSimConnection::handshake()
{
    m_soap->recv_timeout = HandshakeTimeoutSeconds;
    m_soap->send_timeout = HandshakeTimeoutSeconds;
    const bool ok = soap_ssl_accept(m_soap) == SOAP_OK;
    // An open keep-alive connection may wait any time for its next request.
    m_soap->recv_timeout = 0;
    m_soap->send_timeout = 0;
    if (!ok)
        m_handshakeFailed = true;
    return ok && !m_dropped;
}

void CSimConnection::serveRequests()
{
    // As gSOAP's own serve loop, without its limit on requests per connection.
    m_soap->max_keep_alive = 0;
    m_soap->keep_alive = 1;
    while (!m_dropped) {
        startRequest();
        if (soap_begin_serve(m_soap)) {
            if (m_soap->error >= SOAP_STOP)
                continue;
            if (m_soap->error != SOAP_EOF)
                logUnservedRequest(m_soap->error);
            break;
        }
        if (soap_serve_request(m_soap) && m_soap->error && m_soap->error < SOAP_STOP) {
            if (m_closeAfterRequest)
                break;
            logUnservedRequest(m_soap->error);
            soap_send_fault(m_soap);
            sendHeldAnswer();
            break;
        }
        sendHeldAnswer();
        soap_destroy(m_soap);
        soap_end(m_soap);
        if (m_closeAfterRequest || !m_soap->keep_alive)
            break;
    }
}

void CSimConnection::startRequest()
{
    m_inRequest = false; // until the first bytes of the next request arrive
    m_received.clear();
    m_requestLogged = false;
    m_closeAfterRequest = false;
    m_hasOutputFault = false;
    m_sentBytes = 0;
    m_heldAnswer.clear();
}

void CSimConnection::sendHeldAnswer()
{
    if (!m_hasOutputFault || m_outputFault.kind != CSimFault::Kind::Utf16 || m_heldAnswer.empty())
        return;
    const std::string answer = CSimUtf16Answer::response(m_heldAnswer, m_outputFault.bigEndian, m_outputFault.chunked,
                                                          m_outputFault.coding);
    m_heldAnswer.clear();
    m_originalSend(m_soap, answer.data(), answer.size());
}

CSimRequestEntry CSimConnection::requestEntry() const
{
    CSimRequestEntry entry;
    entry.connectionId = id();
    entry.clientAddress = m_client.address;
    const std::size_t headerEnd = m_received.find("\r\n\r\n");
    entry.header = m_received.substr(0, headerEnd);
    if (headerEnd != std::string::npos)
        entry.body = m_received.substr(headerEnd + 4);
    entry.soapAction = headerValue(entry.header, "SOAPAction");
    entry.timeMs = m_simulator.clock().nowMs();
    return entry;
}

void CSimConnection::logRequest(const CSimRequestEntry &entry)
{
    if (m_requestLogged)
        return;
    m_simulator.requestLog().append(entry);
    m_requestLogged = true;
}

void CSimConnection::logUnservedRequest(int error)
{
    if (m_requestLogged || m_received.empty())
        return;
    CSimRequestEntry entry = requestEntry();
    entry.error = "gSOAP error " + std::to_string(error);
    if (m_soap->tag[0])
        entry.error += " at <" + std::string(m_soap->tag) + ">";
    logRequest(entry);
}

void CSimConnection::drop()
{
    m_dropped = true;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_socketClosed && m_socket >= 0)
            ::shutdown(m_socket, SHUT_RDWR);
    }
    m_wake.notify_all();
}

bool CSimConnection::clientHasClosed() const
{
    // With the lock held the socket stays open, its number not reused.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_socketClosed || m_socket < 0)
        return true;
    // The client's end of the stream (after it, no request comes), a reset,
    // or the socket shut down by drop(). Bytes sent before that end and not
    // read yet change nothing: they can only be a request whose answer the
    // client did not wait for.
    pollfd descriptor{m_socket, POLLRDHUP, 0};
    return ::poll(&descriptor, 1, 0) > 0 && (descriptor.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

void CSimConnection::letGoOfSession()
{
    if (!m_sessionLetGo.exchange(true))
        detachSession();
}

bool CSimConnection::pause(int milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return m_dropped.load(); });
    return !m_dropped;
}

void CSimConnection::waitForClientToLeave()
{
    pollfd descriptor{m_socket, POLLIN, 0};
    while (!m_dropped) {
        descriptor.revents = 0;
        if (::poll(&descriptor, 1, 100) != 0)
            return;
    }
}

bool CSimConnection::sendRaw(const std::string &bytes)
{
    return m_originalSend(m_soap, bytes.data(), bytes.size()) == SOAP_OK;
}

void CSimConnection::setOutputFault(const CSimFault &fault)
{
    m_hasOutputFault = true;
    m_outputFault = fault;
    m_sentBytes = 0;
    if (fault.kind == CSimFault::Kind::CloseAfterBytes || fault.kind == CSimFault::Kind::CloseAfterHeader)
        m_closeAfterRequest = true;
}

int CSimConnection::sendHook(struct soap *context, const char *data, std::size_t length)
{
    return of(context)->send(data, length);
}

std::size_t CSimConnection::receiveHook(struct soap *context, char *buffer, std::size_t length)
{
    return of(context)->receive(buffer, length);
}

int CSimConnection::closeSocketHook(struct soap *context, int socket)
{
    return of(context)->closeSocket(socket);
}

void CSimConnection::releaseSession()
{
    if (m_sessionReleased)
        return;
    m_sessionReleased = true;
    detachSession();
}

void CSimConnection::detachSession()
{
    // Both the serving thread and letGoOfSession() may come here, in either
    // order: only what is bound to this connection is let go, so the later
    // call changes nothing, unless a request on the connection took a
    // session up in between, which the end then lets go as it should.
    m_simulator.state().access([&](CSimStateData &data) { data.sessions.connectionClosed(id()); });
}

int CSimConnection::send(const char *data, std::size_t length)
{
    // An answer after which the connection closes lets go of the session
    // before its first byte leaves: a client that has read the answer may
    // open its next connection at once, and must find the session there
    // whether or not this thread has run on yet.
    if (m_closeAfterRequest || !m_soap->keep_alive)
        releaseSession();
    if (!m_hasOutputFault)
        return m_originalSend(m_soap, data, length);
    if (m_outputFault.kind == CSimFault::Kind::Utf16) {
        m_heldAnswer.append(data, length);
        return SOAP_OK;
    }
    if (m_outputFault.kind == CSimFault::Kind::CloseAfterHeader) {
        // Once the header's end is seen, the rest is a count of bytes.
        const std::string_view chunk(data, length);
        const std::size_t headerEnd = chunk.find("\r\n\r\n");
        if (headerEnd == std::string_view::npos) {
            m_sentBytes += length;
            return m_originalSend(m_soap, data, length);
        }
        m_outputFault.kind = CSimFault::Kind::CloseAfterBytes;
        m_outputFault.bytes += m_sentBytes + headerEnd + 4;
    }
    if (m_outputFault.kind == CSimFault::Kind::CloseAfterBytes) {
        const std::size_t room = m_outputFault.bytes > m_sentBytes ? m_outputFault.bytes - m_sentBytes : 0;
        const std::size_t now = std::min(room, length);
        if (now > 0) {
            const int status = m_originalSend(m_soap, data, now);
            if (status != SOAP_OK)
                return status;
        }
        m_sentBytes += now;
        return now < length ? SOAP_EOF : SOAP_OK;
    }
    for (std::size_t i = 0; i < length; ++i) { // trickle
        const int status = m_originalSend(m_soap, data + i, 1);
        if (status != SOAP_OK)
            return status;
        if (!pause(m_outputFault.milliseconds))
            return SOAP_EOF;
    }
    return SOAP_OK;
}

std::size_t CSimConnection::receive(char *buffer, std::size_t length)
{
    const std::size_t received = m_originalReceive(m_soap, buffer, length);
    if (received > 0) {
        m_inRequest = true;
        if (m_received.size() < MaxKeptRequestBytes)
            m_received.append(buffer, std::min(received, MaxKeptRequestBytes - m_received.size()));
    }
    return received;
}

int CSimConnection::closeSocket(int socket)
{
    if (socket == m_socket) {
        releaseSession();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_socketClosed = true;
    }
    return m_originalCloseSocket(m_soap, socket);
}
