#pragma once

#include "FuzzCheck.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

class CWebServiceProxy;

// The SOAP answer road without a network: a real adapter, logged in as an
// operator on a plain-HTTP endpoint, whose connection is a stand-in for the
// socket beneath the adapter's own input and output hooks
// (CWebServiceProxy::replaceSocketTransfer), so that the answer is read, held
// to its declared length or last chunk and checked exactly as from a server.
// Whatever the adapter sends is dropped; what it receives is one fuzz input,
// taken as the whole HTTP response (status line, header, content), handed
// over in pieces of a fixed cycle of sizes (PieceSizes), as a socket gives
// what has arrived, after which the peer has closed the connection: a
// receive gets 0 at once, nothing waits for a time-out. One road exists at a
// time.
class FuzzSoapRoad
{
public:
    FuzzSoapRoad();
    ~FuzzSoapRoad();
    FuzzSoapRoad(const FuzzSoapRoad &) = delete;
    FuzzSoapRoad &operator=(const FuzzSoapRoad &) = delete;

    CWebServiceProxy &adapter() { return *m_adapter; }
    // The bytes the next requests read, from their first piece on.
    void setAnswer(const std::uint8_t *data, std::size_t size);
    // How many of them the adapter has taken.
    std::size_t taken() const { return std::size_t(m_position); }

    // One call on a new road with the input as the server's answer. The
    // record is the caller's: when the call fails (any result but 0) it must
    // be as it was before the call.
    template <typename Record, typename Call>
    static void run(const std::uint8_t *data, std::size_t size, Record &record, const char *operation, Call call)
    {
        FuzzSoapRoad road;
        road.setAnswer(data, size);
        const QMap<QString, QVariant> before = record.toJsonVariantMap();
        const int result = call(road.adapter());
        FuzzCheck::unchangedOnFailure(result == 0, before, record.toJsonVariantMap(), operation);
    }

    // The socket's receive: the next piece of the answer, no more than
    // `length` bytes; 0 once all of it has been taken.
    std::size_t receive(char *buffer, std::size_t length);

private:
    std::unique_ptr<CWebServiceProxy> m_adapter;
    QByteArray m_answer;
    qsizetype m_position = 0;
    std::size_t m_piece = 0;
};
