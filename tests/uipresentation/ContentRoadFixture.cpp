/*
 * Runs a simulated server with the console's engine behind it for tests of the content models, and
 * builds compositions, keys and shows to fill it. open() creates server, adapter, engine and
 * mediators in that order, since each needs the one before, and publishes the mediators and the
 * status cache through CApplication's static pointers. close() takes them down again and clears
 * both pointers. The builders touch no fixture state: they return plain values, dated relative to
 * the simulator clock's default start. requests() and waitForHeld() read the running simulator, so
 * open() must have succeeded first.
 */
#include "ContentRoadFixture.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCommandManager.h"
#include "CCredentialManager.h"
#include "CDataObjectRegistration.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CSmsMediatorManager.h"
#include "CWebServiceProxy.h"

#include <QTest>

namespace PendrelTest {

ContentRoadFixture::ContentRoadFixture() = default;

ContentRoadFixture::~ContentRoadFixture()
{
    close();
}

bool ContentRoadFixture::open()
{
    CDataObjectRegistration::registerDataObjects();
    AdapterTestServer::writeMonitorPasswordFile();
    m_env = std::make_unique<AdapterTestServer>();
    if (!m_env->server.started())
        return false;
    m_adapter = m_env->adapter();
    if (m_adapter->login(QStringLiteral("bob"), QString::fromStdString(SimTestServer::BobPassword)) != 0)
        return false;
    m_engine = std::make_unique<CCommandManager>();
    // The engine gets a raw pointer while m_adapter keeps the ownership, which is why close()
    // resets the engine before the adapter.
    m_engine->init(m_adapter.get());
    m_mediators = std::make_unique<CSmsMediatorManager>(m_engine->getCommandHandler());
    CApplication::m_smsMediator = m_mediators.get();
    if (!CApplication::m_cache)
        CApplication::m_cache = new CCacheData;
    // The clock constant is in milliseconds and the status wants seconds. This writes into the
    // cache, so it must follow its creation.
    setServerTime(CSimClock::DefaultStartMs / 1000);
    return true;
}

bool ContentRoadFixture::openAsAdministrator()
{
    if (!open())
        return false;
    CCredentialManager::getInstance()->setUserLevel(int(UserRoles::Administrator));
    return true;
}

void ContentRoadFixture::closeAsAdministrator()
{
    close();
    CCredentialManager::getInstance()->reset();
}

void ContentRoadFixture::close()
{
    // The engine stops first: its thread may still be handing an answer to
    // a model when the test ends.
    if (m_engine)
        m_engine->shutDown();
    CModelFactory::destroyInstance();
    CApplication::m_smsMediator = nullptr;
    m_mediators.reset();
    m_engine.reset();
    m_adapter.reset();
    m_env.reset();
    // Deleting null does nothing, so the destructor may run close() again after an explicit one.
    delete CApplication::m_cache;
    CApplication::m_cache = nullptr;
}

std::size_t ContentRoadFixture::requests(const std::string &operation) const
{
    return m_env->sim.requestLog().count(operation);
}

bool ContentRoadFixture::waitForHeld(const std::string &operation, std::size_t count) const
{
    // Keeps the event loop running for up to five seconds; false means that the time ran out.
    return QTest::qWaitFor([&] { return m_env->sim.faults().held(operation) >= count; }, 5000);
}

void ContentRoadFixture::setServerTime(qint64 localTime, int timeZoneOffsetMinutes)
{
    CMainStatus status;
    status.setLocalTime(localTime);
    status.setTimeZoneOffsetInMinutes(timeZoneOffsetMinutes);
    CApplication::m_cache->updateMainStatusCache(status);
}

CSimComposition ContentRoadFixture::composition(
    const std::string &id, const std::string &title, const std::string &kind, std::uint64_t durationMs)
{
    CSimComposition cpl;
    cpl.id = id;
    cpl.title = title;
    cpl.annotationText = title;
    cpl.contentKind = kind;
    cpl.durationInMilliseconds = durationMs;
    // At 24 frames a second the default 60000 ms give 1440 frames. Multiplying first keeps parts
    // of a second: 1500 ms give 36.
    cpl.durationInFrames = durationMs * 24 / 1000;
    // Issued a day before the simulator's start, ingested an hour before it.
    cpl.issueDate = CSimClock::DefaultStartMs / 1000 - 86400;
    cpl.ingestDate = CSimClock::DefaultStartMs / 1000 - 3600;
    cpl.totalSizeInBytes = 2'000'000'000;
    return cpl;
}

CSimKey ContentRoadFixture::key(const std::string &id, const std::string &title, const std::string &cplId,
    std::int64_t notValidBefore, std::int64_t notValidAfter)
{
    CSimKey kdm;
    kdm.id = id;
    kdm.title = title;
    kdm.annotationText = title;
    kdm.cplId = cplId;
    kdm.notValidBefore = notValidBefore;
    kdm.notValidAfter = notValidAfter;
    kdm.ingestDate = CSimClock::DefaultStartMs / 1000 - 3600;
    return kdm;
}

CSimShow ContentRoadFixture::show(
    const std::string &id, const std::string &title, const std::vector<std::string> &cplIds, bool placeholder)
{
    CSimShow show;
    show.summary.id = id;
    show.summary.title = title;
    // The clips follow the order of cplIds; the placeholder, if asked for, comes last.
    for (const std::string &cplId : cplIds)
        show.summary.clips.push_back({"CPL", cplId, cplId, "feature", 60000});
    if (placeholder)
        show.summary.clips.push_back({"Placeholder", "", "Trailer slot", "trailer", 120000});
    // Two hours before the start, an hour earlier than the content from composition() and key().
    show.ingestDate = CSimClock::DefaultStartMs / 1000 - 7200;
    show.issueDate = show.ingestDate;
    return show;
}

} // namespace PendrelTest
