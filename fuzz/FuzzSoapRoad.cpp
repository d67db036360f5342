#include "FuzzSoapRoad.h"

#include "CWebServiceProxy.h"
#include "FuzzScratch.h"
#include "soapsms_USCORE1Soap12Proxy.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Any valid-looking descriptor: every call that would reach the socket goes
// to a stand-in below.
constexpr SOAP_SOCKET FakeSocket = 1000;

// The sizes of the pieces the answer arrives in, one after the other, then
// again from the first: the status line, the header, the chunk sizes and
// the content's end fall across reads at offsets an input can move to
// (1, 3, 8, 21, 58, 158, 667, 2 127, 6 223, 22 607 ...), the same in every
// run of it.
constexpr std::size_t PieceSizes[] = {1, 2, 5, 13, 37, 100, 509, 1460, 4096, 16384, 65536};

// The context's user pointer belongs to the adapter: the hooks find the road here.
FuzzSoapRoad *g_road = nullptr;

SOAP_SOCKET openConnection(struct soap *, const char *, const char *, int)
{
    return FakeSocket;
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
    // gSOAP's connection and close run as for a server, on the stand-in
    // socket; the adapter's hooks above it stay as the console sets them.
    struct soap *context = m_adapter->soapProxy()->soap;
    context->fopen = openConnection;
    context->fclosesocket = closeSocket;
    context->fshutdownsocket = shutdownSocket;
    m_adapter->replaceSocketTransfer(dropSent, receiveAnswer);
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
    m_piece = 0;
}

std::size_t FuzzSoapRoad::receive(char *buffer, std::size_t length)
{
    const std::size_t left = static_cast<std::size_t>(m_answer.size() - m_position);
    const std::size_t count = std::min({length, left, PieceSizes[m_piece]});
    m_piece = (m_piece + 1) % std::size(PieceSizes);
    std::memcpy(buffer, m_answer.constData() + m_position, count);
    m_position += static_cast<qsizetype>(count);
    return count;
}
