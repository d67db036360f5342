#pragma once

#include "CSimClient.h"

#include <cstdint>

struct soap;
class CSimClock;
class CSimState;

// What an operation's handler sees of one request: the soap context that
// owns the answer (allocate records with soap_new_...(call.soap())), the
// state, the clock and the client.
class CSimCall
{
public:
    CSimCall(struct soap *soap, CSimState &state, CSimClock &clock, const CSimClient &client, std::int64_t nowMs)
        : m_soap(soap), m_state(state), m_clock(clock), m_client(client), m_nowMs(nowMs)
    {
    }

    struct soap *soap() const { return m_soap; }
    CSimState &state() const { return m_state; }
    CSimClock &clock() const { return m_clock; }
    const CSimClient &client() const { return m_client; }
    // The clock's time when the request arrived.
    std::int64_t nowMs() const { return m_nowMs; }

private:
    struct soap *m_soap;
    CSimState &m_state;
    CSimClock &m_clock;
    CSimClient m_client;
    std::int64_t m_nowMs;
};
