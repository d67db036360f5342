#pragma once

#include "FuzzCheck.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>

class CWebServiceProxy;

// The SOAP answer road without a network: a real adapter, logged in as an
// operator on a plain-HTTP endpoint, whose gSOAP context connects, sends and
// receives through hooks. Whatever the adapter sends is dropped; what it
// receives is one fuzz input, taken as the whole HTTP response (status
// line, header, content), after which the peer has closed the connection.
// One road exists at a time.
class FuzzSoapRoad
{
public:
    FuzzSoapRoad();
    ~FuzzSoapRoad();
    FuzzSoapRoad(const FuzzSoapRoad &) = delete;
    FuzzSoapRoad &operator=(const FuzzSoapRoad &) = delete;

    CWebServiceProxy &adapter() { return *m_adapter; }
    // The bytes the next requests read.
    void setAnswer(const std::uint8_t *data, std::size_t size);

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

    // Called by the context's hooks.
    std::size_t receive(char *buffer, std::size_t length);

private:
    std::unique_ptr<CWebServiceProxy> m_adapter;
    QByteArray m_answer;
    qsizetype m_position = 0;
};
