/*
 * Imitates a detection that takes time: start() notes the source and an end time, and a later
 * update() looks up "address:port" in the known streams. There is no timer, so the result appears
 * only once update() is called at or after the end time.
 */
#include "CSimLiveIpDetection.h"

CSimLiveIpDetection::CSimLiveIpDetection()
{
    streams["239.1.1.1:5000"] = {{"256"}, {"257", "258"}, {"259"}};
    // A radio stream: sound only.
    streams["239.1.1.2:5000"] = {{}, {"300"}, {}};
}

SimResult CSimLiveIpDetection::start(
    const std::string &networkInterface, const std::string &address, int port, std::int64_t nowMs)
{
    if (address.empty() || port <= 0 || port > 65535)
        return SimResult::InvalidArgument;
    // A start during a running detection replaces it, and the previous result is wiped.
    m_running = true;
    m_endMs = nowMs + DetectionMs;
    m_networkInterface = networkInterface;
    m_address = address;
    m_port = port;
    m_error = 0;
    m_found = {};
    return SimResult::Success;
}

void CSimLiveIpDetection::update(std::int64_t nowMs)
{
    if (!m_running || nowMs < m_endMs)
        return;
    m_running = false;
    auto stream = streams.find(m_address + ":" + std::to_string(m_port));
    if (stream == streams.end())
        m_error = CSimResultCodes::value(SimResult::UnknownId);
    else
        m_found = stream->second;
}
