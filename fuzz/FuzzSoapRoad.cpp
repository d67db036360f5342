#include "FuzzSoapRoad.h"

#include "CWebServiceProxy.h"
#include "FuzzScratch.h"
#include "soapsms_USCORE1Soap12Proxy.h"

#include <algorithm>
#include <cstring>

namespace {

// Any valid-looking descriptor: no hook below reaches the socket layer.
constexpr SOAP_SOCKET FakeSocket = 1000;

// The context's user pointer belongs to the adapter: the hooks find the road here.
FuzzSoapRoad *g_road = nullptr;

SOAP_SOCKET openConnection(struct soap *, const char *, const char *, int)
{
    return FakeSocket;
}

int closeConnection(struct soap *context)
{
    context->socket = SOAP_INVALID_SOCKET;
    return SOAP_OK;
}

int closeSocket(struct soap *, SOAP_SOCKET)
{
    return SOAP_OK;
}

int shutdownSocket(struct soap *, SOAP_SOCKET, int)
{
    return SOAP_OK;
}

int dropSent(struct soap *, const char *, size_t)
{
    return SOAP_OK;
}

size_t receiveAnswer(struct soap *, char *buffer, size_t length)
{
    return g_road->receive(buffer, length);
}

} // namespace

FuzzSoapRoad::FuzzSoapRoad()
{
    FuzzScratch::instance();
    FuzzCheck::require(g_road == nullptr, "one SOAP road at a time");
    g_road = this;
    m_adapter = std::make_unique<CWebServiceProxy>(QStringLiteral("http://server.test:43758"), QString(), false,
                                                   QStringLiteral("operator"), QStringLiteral("secret"),
                                                   QStringLiteral("127.0.0.1"));
    FuzzCheck::require(m_adapter->initSoapSsl(), "the adapter's context");
    struct soap *context = m_adapter->soapProxy()->soap;
    context->fopen = openConnection;
    context->fclose = closeConnection;
    context->fsend = dropSent;
    context->frecv = receiveAnswer;
    context->fclosesocket = closeSocket;
    context->fshutdownsocket = shutdownSocket;
}

FuzzSoapRoad::~FuzzSoapRoad()
{
    if (m_adapter->soapProxy())
        m_adapter->soapProxy()->soap->socket = SOAP_INVALID_SOCKET;
    m_adapter.reset();
    g_road = nullptr;
}

void FuzzSoapRoad::setAnswer(const std::uint8_t *data, std::size_t size)
{
    m_answer = QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    m_position = 0;
}

std::size_t FuzzSoapRoad::receive(char *buffer, std::size_t length)
{
    const std::size_t count = std::min(length, static_cast<std::size_t>(m_answer.size() - m_position));
    std::memcpy(buffer, m_answer.constData() + m_position, count);
    m_position += static_cast<qsizetype>(count);
    return count;
}
