#pragma once

#include <string>

// Where and how the simulator listens.
struct CSimulatorConfig
{
    static constexpr int DefaultPort = 43758;

    std::string host = "127.0.0.1"; // loopback
    int port = DefaultPort;         // 0: an ephemeral port, see CSimulator::port()
    std::string certificateFile;    // PEM: the server certificate (and its chain)
    std::string keyFile;            // PEM: its private key, unencrypted
};
