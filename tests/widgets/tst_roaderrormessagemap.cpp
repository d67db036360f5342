// The error texts as the console reads them: the server's error definitions
// requested through the main-status mediator from the simulator, merged with
// the console's own texts.
#include "AdapterTestServer.h"
#include "CApplication.h"
#include "CBuiltInErrorTexts.h"
#include "CCommandManager.h"
#include "CDataObjectRegistration.h"
#include "CErrorMessageMapManager.h"
#include "CSmsMediatorManager.h"
#include "CWebServiceProxy.h"
#include "IMainStatusMediatorInterface.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <memory>

namespace {

int simCode(SimResult code)
{
    return int(CSimResultCodes::value(code));
}

// What the console shows of a code, as one comparable value.
QString shown(int code)
{
    const CErrorInfo info = CErrorMessageMapManager::instance()->getErrorInfo(code);
    return QStringLiteral("%1|%2|%3|%4")
        .arg(info.getErrorNumericalValue())
        .arg(info.getErrorDescription())
        .arg(int(info.getErrorSeverityLevel()))
        .arg(info.getErrorShortName());
}

} // namespace

class TestRoadErrorMessageMap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        CDataObjectRegistration::registerDataObjects();
        AdapterTestServer::writeMonitorPasswordFile();
        m_env = std::make_unique<AdapterTestServer>();
        QVERIFY2(m_env->server.started(), m_env->server.error().c_str());
        startConsole();
    }
    void cleanupTestCase()
    {
        stopConsole();
        m_env.reset();
    }

    void theServersSeverityAndShortNameGoWithTheConsolesText()
    {
        QVERIFY(requestMap(QStringLiteral("LoginFailed")));
        QCOMPARE(shown(10507), QStringLiteral("10507|zolt - invalid user login - login denied|1|LoginFailed"));
        // A code only the server knows comes whole.
        QCOMPARE(shown(10800), QStringLiteral("10800|simulator - operation not implemented|2|NotImplemented"));
        QCOMPARE(shown(10510), QStringLiteral("-1||2|"));
        QCOMPARE(shown(0), QStringLiteral("0|no error|0|Success"));
        QCOMPARE(shown(10624), QStringLiteral("10624|delete - content being ingested - cannot delete content|3|"
                                              "BeingIngested"));
    }

    // The simulator's codes are the console's where a text fits: the same
    // words, so that a test against the simulator reads what an operator would.
    void theSimulatorsCodesAreTheConsolesTexts()
    {
        for (const CSimResultCodes::Entry &entry : CSimResultCodes::table()) {
            const int code = simCode(entry.code);
            bool builtIn = false;
            for (auto text = CBuiltInErrorTexts::begin(); text != CBuiltInErrorTexts::end(); ++text) {
                if (text->code == code) {
                    builtIn = true;
                    QCOMPARE(QString::fromUtf8(text->description), QString::fromUtf8(entry.description));
                }
            }
            QCOMPARE(builtIn, entry.code != SimResult::NotImplemented);
            QVERIFY(code == 0 || (code >= 10501 && code <= 10999));
        }
    }

    void aFailedRequestEmptiesOnlyTheServersMap()
    {
        QVERIFY(requestMap(QStringLiteral("LoginFailed")));
        m_env->sim.faults().add("GetErrorMessageMap", CSimFault::result(simCode(SimResult::WrongState)));
        QVERIFY(requestMap(QString()));
        QCOMPARE(shown(10507), QStringLiteral("10507|zolt - invalid user login - login denied|2|"));
        QCOMPARE(shown(10800), QStringLiteral("-1||2|"));
    }

    void aNewMediatorManagerAfterARestartStillFillsTheServersMap()
    {
        m_env->sim.faults().add("GetErrorMessageMap", CSimFault::result(simCode(SimResult::WrongState)));
        QVERIFY(requestMap(QString()));
        // The restart: the old mediators go, new ones come, possibly at the
        // same address; the login page asks for instance() before its request.
        stopConsole();
        startConsole();
        QVERIFY(requestMap(QStringLiteral("LoginFailed")));
        QCOMPARE(shown(10507), QStringLiteral("10507|zolt - invalid user login - login denied|1|LoginFailed"));
    }

private:
    void startConsole()
    {
        m_adapter = m_env->adapter();
        m_engine = std::make_unique<CCommandManager>();
        m_engine->init(m_adapter.get());
        m_mediators = std::make_unique<CSmsMediatorManager>(m_engine->getCommandHandler());
        CApplication::m_smsMediator = m_mediators.get();
    }
    void stopConsole()
    {
        m_engine->shutDown();
        CApplication::m_smsMediator = nullptr;
        m_mediators.reset();
        m_engine.reset();
        m_adapter.reset();
    }

    // Asks for the server's map as the login page does and waits until the
    // short name of 10507 reads `shortName`.
    bool requestMap(const QString &shortName)
    {
        CErrorMessageMapManager *manager = CErrorMessageMapManager::instance();
        const std::size_t before = m_env->sim.requestLog().count("GetErrorMessageMap");
        CApplication::m_smsMediator->getMainStatusMediator()->getErrorMessageMap();
        return QTest::qWaitFor([&] {
            return m_env->sim.requestLog().count("GetErrorMessageMap") > before
                   && manager->getErrorInfo(10507).getErrorShortName() == shortName;
        });
    }

    std::unique_ptr<AdapterTestServer> m_env;
    std::unique_ptr<CWebServiceProxy> m_adapter;
    std::unique_ptr<CCommandManager> m_engine;
    std::unique_ptr<CSmsMediatorManager> m_mediators;
};

PENDREL_TEST_MAIN(TestRoadErrorMessageMap)
#include "tst_roaderrormessagemap.moc"
