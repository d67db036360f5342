#pragma once

#include "CSimResultCodes.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The PIDs a live IP stream carries.
struct CSimLiveIpStream
{
    std::vector<std::string> videoPids;
    std::vector<std::string> audioPids;
    std::vector<std::string> textPids;
};

// The detection of a live IP stream at a source: it runs for DetectionMs of
// simulated time and then reports the PIDs of the stream known at that
// address and port, or the error UnknownId. A kind of PID the stream
// lacks is left out of the status altogether.
class CSimLiveIpDetection
{
public:
    static constexpr std::int64_t DetectionMs = 1500;

    CSimLiveIpDetection();

    // InvalidArgument without an address or port.
    SimResult start(
        const std::string &networkInterface, const std::string &address, int port, std::int64_t nowMs);
    void update(std::int64_t nowMs);

    bool isRunning() const { return m_running; }
    const std::string &networkInterface() const { return m_networkInterface; }
    const std::string &sourceAddress() const { return m_address; }
    int sourcePort() const { return m_port; }
    // The last result: the error and what was found.
    unsigned int error() const { return m_error; }
    const CSimLiveIpStream &found() const { return m_found; }

    // Streams by "address:port".
    std::map<std::string, CSimLiveIpStream> streams;

private:
    bool m_running = false;
    std::int64_t m_endMs = 0;
    std::string m_networkInterface;
    std::string m_address;
    int m_port = 0;
    unsigned int m_error = 0;
    CSimLiveIpStream m_found;
};
