// The kept-alive connection of the server adapter: a server may close an
// idle connection, or one it announced to close, at any time. The adapter
// notices that before it writes the next request and opens a new connection;
// a request is never written twice unless the server cannot have received
// it the first time.

#include "CWebServiceProxyCall.h"

#include <cerrno>

#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>

bool CWebServiceProxy::hasKeptConnection() const
{
    const struct soap *soap = m_soapProxy->soap;
    return soap_valid_socket(soap->socket) && soap->keep_alive;
}

int CWebServiceProxy::checkKeptConnection(struct soap *soap)
{
    // Between an answer and the next request the server has nothing to say:
    // anything to read is its end of the connection (a TLS close alert, the
    // TCP end) or bytes that belong to no request.
    pollfd descriptor {soap->socket, POLLIN, 0};
    const int ready = ::poll(&descriptor, 1, 0);
    // OpenSSL reads ahead: what it holds, read or not yet, counts as well.
    const bool buffered = soap->ssl && SSL_has_pending(soap->ssl) == 1;
    if (ready == 0 && !buffered)
        return SOAP_OK;
    CLogger::Debug(QStringLiteral("CWebServiceProxy: the server has closed the kept connection - opening a new one"));
    if (auto *adapter = static_cast<CWebServiceProxy *>(soap->user))
        adapter->m_keptConnectionClosed = true;
    soap_force_closesock(soap);
    return SOAP_EOF;
}

bool CWebServiceProxy::requestLostWithClosedConnection()
{
    // A write fails with these only once the server's end is gone: the
    // request did not reach it whole, so it was not carried out. A time-out
    // (no error number) may have met a server that is merely slow.
    if (m_sendError != EPIPE && m_sendError != ECONNRESET)
        return false;
    CLogger::Debug(QStringLiteral("CWebServiceProxy: the server closed the kept connection before the request "
                                  "was written - sending it on a new connection"));
    soap_force_closesock(m_soapProxy->soap);
    return true;
}

int CWebServiceProxy::closeConnection(struct soap *soap)
{
    auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
    // OpenSSL then sends the console's close alert and counts the closure
    // as done both ways, so gSOAP does not wait for the server's (RFC 8446,
    // 6.1: the side that closes need not wait for the answering alert).
    if (soap->ssl)
        SSL_set_shutdown(soap->ssl, SSL_get_shutdown(soap->ssl) | SSL_RECEIVED_SHUTDOWN);
    if (adapter)
        adapter->m_callBreaker.forgetSocket(soap->socket);
    return adapter && adapter->m_closeConnection ? adapter->m_closeConnection(soap) : SOAP_OK;
}

int CWebServiceProxy::closeSocket(struct soap *soap, SOAP_SOCKET socket)
{
    auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
    if (adapter)
        adapter->m_callBreaker.forgetSocket(socket);
    return adapter && adapter->m_closeSocket ? adapter->m_closeSocket(soap, socket) : SOAP_OK;
}

void CWebServiceProxy::noteHandshake(const SSL *ssl, int where, int)
{
    if (!(where & (SSL_CB_HANDSHAKE_START | SSL_CB_LOOP)))
        return;
    auto *adapter = static_cast<CWebServiceProxy *>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)));
    const int socket = SSL_get_fd(ssl);
    if (!adapter || socket < 0)
        return;
    // Broken off before the socket was noted: the handshake ends here, its
    // next read meeting the closed socket.
    if (!adapter->m_callBreaker.noteSocket(socket))
        ::shutdown(socket, SHUT_RDWR);
}

int CWebServiceProxy::sendNotingFailure(struct soap *soap, const char *data, size_t length)
{
    auto *adapter = static_cast<CWebServiceProxy *>(soap->user);
    // Broken off (abortCalls()): nothing more goes out.
    if (!adapter->m_callBreaker.noteSocket(soap->socket))
        return SOAP_EOF;
    const int status = adapter->m_socketSend(soap, data, length);
    if (status != SOAP_OK && adapter->m_sendError == 0)
        adapter->m_sendError = soap->errnum != 0 ? soap->errnum : -1;
    return status;
}
