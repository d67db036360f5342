/*
 * Works out the RAID's state from the time passed in: configure starts a timed job, and state asks
 * that job instead of storing a change when it ends.
 */
#include "CSimRaid.h"

CSimRaid::CSimRaid()
{
    for (int port = 0; port < 4; ++port)
        disks.push_back({port, true, "SIM-HDD-000" + std::to_string(port), "Simulated 2TB", 2000000000000ull, 0});
}

ns1__RAIDState CSimRaid::state(std::int64_t nowMs) const
{
    // m_configuring stays set after the job has run out, so the answer remains Online until
    // setState is called.
    if (m_configuring)
        return m_configuration.isRunning(nowMs) ? ns1__RAIDState__ConfigurationInProgress : ns1__RAIDState__Online;
    return m_state;
}

SimResult CSimRaid::configure(std::int64_t nowMs)
{
    // Asks state() because m_state still holds NotConfigured or InError after a configuration,
    // which would let a second one start.
    const ns1__RAIDState current = state(nowMs);
    if (current != ns1__RAIDState__NotConfigured && current != ns1__RAIDState__InError)
        return SimResult::WrongState;
    m_configuring = true;
    return m_configuration.start(nowMs, configurationMs);
}

SimResult CSimRaid::identify(int portNumber, bool ledOn)
{
    for (const CSimDisk &disk : disks) {
        if (disk.portNumber == portNumber) {
            m_leds[portNumber] = ledOn;
            return SimResult::Success;
        }
    }
    return SimResult::UnknownId;
}
