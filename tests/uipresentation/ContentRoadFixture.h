#pragma once

#include "AdapterTestServer.h"
#include "CSimComposition.h"
#include "CSimContentStore.h"
#include "CSimKey.h"
#include "CSimShow.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class CCacheData;
class CCommandManager;
class CSmsMediatorManager;
class CWebServiceProxy;

namespace PendrelTest {

// The road of the shared content models as the console runs it, without
// pages: the simulator on loopback, an adapter logged in as an
// administrator, the command engine and the mediators installed where the
// models find them, and a status cache. Content is set up in process.
// close() deletes the model factory first (the models leave the mediators),
// then the engine, the mediators and the simulator.
class ContentRoadFixture
{
public:
    ContentRoadFixture();
    ~ContentRoadFixture();

    bool open();
    void close();
    // The set-up of the list tests: open(), with the console's user an
    // administrator (every menu entry allowed); close() with the user's
    // rights forgotten.
    bool openAsAdministrator();
    void closeAsAdministrator();

    CSimulator &sim() { return m_env->sim; }
    // Changes the simulator's content store.
    template <typename Change> void content(Change change)
    {
        m_env->sim.state().access([&](CSimStateData &data) { change(data.content); });
    }
    std::size_t requests(const std::string &operation) const;
    // Waits until the simulator holds `count` requests of the operation.
    bool waitForHeld(const std::string &operation, std::size_t count = 1) const;

    // The cached main status's local time and time-zone offset.
    static void setServerTime(qint64 localTime, int timeZoneOffsetMinutes = 0);

    static CSimComposition composition(const std::string &id, const std::string &title,
        const std::string &kind, std::uint64_t durationMs = 60000);
    static CSimKey key(const std::string &id, const std::string &title, const std::string &cplId,
        std::int64_t notValidBefore, std::int64_t notValidAfter);
    // A show of CPL clips, plus a placeholder clip when asked.
    static CSimShow show(const std::string &id, const std::string &title,
        const std::vector<std::string> &cplIds, bool placeholder = false);

private:
    std::unique_ptr<AdapterTestServer> m_env;
    std::unique_ptr<CWebServiceProxy> m_adapter;
    std::unique_ptr<CCommandManager> m_engine;
    std::unique_ptr<CSmsMediatorManager> m_mediators;
};

} // namespace PendrelTest
