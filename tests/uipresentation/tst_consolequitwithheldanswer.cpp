// Ending the console while the server holds an answer back, in the whole
// console against the simulator: Close, the window's close event and a
// language change's restart end without waiting for the answer. The request
// under way is broken off, and the GUI thread turns its event loop the
// whole time: a watchdog thread that would release the held answer once the
// GUI thread stood still for seconds never has to.
#include "CApplication.h"
#include "CMainWindow.h"
#include "CSimFault.h"
#include "CSimulator.h"
#include "CWebServiceProxy.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "PageIndexes.h"
#include "SettingsFile.h"
#include "SettingsPageLanguages.h"
#include "TestLog.h"

#include <QElapsedTimer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// Far below the adapter's receive time-out (10 s), which ends a blocked
// wait for a held answer; far above any turn of a GUI thread that is not
// blocked.
constexpr qint64 StallMs = 3000;
// A quit that waited for the held answer ends only once the receive
// time-out has run out; one that broke the request off ends long before.
const int QuitBeforeTimeOutMs = CWebServiceProxy::DEFAULT_TIMEOUT * 1000 / 2;

// Releases the held answers of an operation once the GUI thread has not
// turned its event loop for StallMs, and says whether it had to.
class StallWatchdog
{
public:
    StallWatchdog(CSimulator &sim, std::string operation)
        : m_sim(sim)
        , m_operation(std::move(operation))
    {
        m_clock.start();
        m_lastTurn.store(m_clock.elapsed());
        QObject::connect(&m_ticker, &QTimer::timeout, [this] { m_lastTurn.store(m_clock.elapsed()); });
        m_ticker.start(10);
        m_thread = std::thread([this] { watch(); });
    }
    ~StallWatchdog()
    {
        m_stop.store(true);
        m_thread.join();
    }

    bool releasedOnStall() const { return m_released.load(); }

private:
    void watch()
    {
        while (!m_stop.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (m_clock.elapsed() - m_lastTurn.load() > StallMs && m_sim.faults().release(m_operation) > 0)
                m_released.store(true);
        }
    }

    CSimulator &m_sim;
    const std::string m_operation;
    QElapsedTimer m_clock;
    QTimer m_ticker;
    std::atomic<qint64> m_lastTurn {0};
    std::atomic<bool> m_stop {false};
    std::atomic<bool> m_released {false};
    std::thread m_thread;
};

} // namespace

class TestConsoleQuitWithHeldAnswer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void cleanup()
    {
        m_console.reset();
        CApplication::setRestartValue(false);
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    void theQuitDoesNotWaitForTheServer_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("Close") << QStringLiteral("Close");
        QTest::newRow("close event") << QStringLiteral("close event");
        QTest::newRow("language restart") << QStringLiteral("restart");
    }
    // A main status held by the server while the console ends: the quit
    // ends, the engine stopped, before the answer is released.
    void theQuitDoesNotWaitForTheServer()
    {
        QFETCH(QString, road);
        const SettingsContent settings = readSettingsFile();
        const auto restore = qScopeGuard([settings] { writeSettingsFile(settings); });
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        QVERIFY(
            m_console->login(QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword)));
        if (road == QStringLiteral("restart")) {
            QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionSettings")));
            QVERIFY(m_console->waitForPage(settings_widget_index));
        }
        QVERIFY(m_console->waitForStatusAnswered());
        QVERIFY(m_console->sim().faults().add("GetMainStatus", CSimFault::hold()));
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForHeld("GetMainStatus"));

        StallWatchdog watchdog(m_console->sim(), "GetMainStatus");
        if (road == QStringLiteral("Close")) {
            QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose")));
        } else if (road == QStringLiteral("close event")) {
            m_console->window()->close();
        } else {
            QRadioButton *deutsch = languageButton(QStringLiteral("Deutsch"));
            QVERIFY(deutsch);
            ModalAnswerer yes(QStringLiteral("Yes"));
            deutsch->click();
            QVERIFY(yes.answered());
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), QuitBeforeTimeOutMs);
        QVERIFY(!m_console->window()->isVisible());
        QVERIFY2(
            !watchdog.releasedOnStall(), "the GUI thread stood still until the held answer was released");
        QVERIFY(CApplication::cleanUpReady());
        QCOMPARE(CApplication::getRestartValue(), road == QStringLiteral("restart"));
        // The console ended the request: said so, and not told as the
        // server's failure.
        const QString log = readLogFiles();
        QCOMPARE(log.count(QStringLiteral("GetMainStatus broken off - the console is stopping")), ++m_quits);
        QVERIFY(!log.contains(QStringLiteral("getMainStatus() failed")));
    }

private:
    std::unique_ptr<ConsoleHarness> m_console;
    int m_quits = 0;
};

PENDREL_GUI_TEST_MAIN(TestConsoleQuitWithHeldAnswer)
#include "tst_consolequitwithheldanswer.moc"
