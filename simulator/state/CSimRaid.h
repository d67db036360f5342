#pragma once

#include "CSimResultCodes.h"
#include "CSimTimedJob.h"
#include "soapStub.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One disk of the simulated RAID.
struct CSimDisk
{
    int portNumber = 0;
    bool isPresent = true;
    std::string serialNumber;
    std::string model;
    std::uint64_t sizeInBytes = 0;
    unsigned int error = 0;
};

// The server's RAID: Online with four disks by default. Configuring it
// (from NotConfigured or InError only) takes configurationMs, during which
// it is ConfigurationInProgress, then it is Online. Identifying a disk
// records the state of its LED.
class CSimRaid
{
public:
    CSimRaid();

    std::vector<CSimDisk> disks;
    // False: the status is answered without its list of disks.
    bool reportsDisks = true;
    unsigned int error = 0;
    std::int64_t configurationMs = 30000;

    void setState(ns1__RAIDState state)
    {
        m_state = state;
        m_configuring = false;
    }
    ns1__RAIDState state(std::int64_t nowMs) const;

    // WrongState while Online or being configured.
    SimResult configure(std::int64_t nowMs);
    // UnknownId for a port without a disk.
    SimResult identify(int portNumber, bool ledOn);
    // The LED of each identified port: true while it is lit.
    const std::map<int, bool> &leds() const { return m_leds; }

private:
    ns1__RAIDState m_state = ns1__RAIDState__Online;
    bool m_configuring = false;
    CSimTimedJob m_configuration;
    std::map<int, bool> m_leds;
};
