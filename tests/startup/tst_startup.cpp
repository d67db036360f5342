#include "CApplication.h"
#include "CCommandManager.h"
#include "CCredentialManager.h"
#include "CKeptShowFile.h"
#include "CMainWindow.h"
#include "CRemoteAccessFactory.h"
#include "CSettingsStore.h"
#include "CSettingsWidget.h"
#include "CUserAccessSettings.h"
#include "CSmsMediatorManager.h"
#include "ICommandHandlerInterface.h"
#include "IMainStatusNotifierInterface.h"
#include "MainApplication.h"
#include "ModalAnswerer.h"
#include "PendrelTestMain.h"
#include "SettingsFile.h"
#include "FileBytes.h"
#include "TestLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplashScreen>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <csignal>

namespace {

// Records the result of a main-status request; -1 until it is answered.
class MainStatusNotifier : public IMainStatusNotifierInterface
{
public:
    void notifyMainStatus(int result, CMainStatus *) override { m_result = result; }
    void notifyProductInformation(int, CProductInformation *) override { }
    void notifyGetErrorMessageMap(int, CErrorMessageMap *) override { }
    void notifyGetCurrentSessions(int, CCurrentSessionInformation *) override { }

    std::atomic<int> m_result {-1};
};

// What one run of the start routine looked like while its event loop ran.
struct RunRecord
{
    QStringList arguments;
    CRemoteAccessFactory *factory = nullptr;
    CSmsMediatorManager *mediators = nullptr;
    ICommandHandlerInterface *commandHandler = nullptr;
    QRect available; // the primary screen's available area
    QRect geometry;  // the main window's when the run ends
    bool splashClosedWhenShown = false;
    bool mayPlayAtStart = true;
    int mainStatusResult = -1;
    QString language; // the interface language the run came up in
};

// How each run ends, in order: true asks for a restart (as the settings
// page does), false closes the main window (as the window system does).
QList<bool> g_restartRequests;
// A restart is asked for as the operator does: "Deutsch" (German, under its own name) on the settings
// page, answered "Yes".
bool g_restartBySettingsPage = false;
QList<RunRecord> g_runs;

// Where a run raises SIGTERM in itself: nowhere, as the first run's Qt
// application is built (before its watcher), once the loop of a run asking
// for a restart has ended (before the next run's watcher), or as the
// restarted run's Qt application is built.
enum class StopAt { Nowhere, FirstRunBegins, RestartingLoopEnded, RestartedRunBegins };
StopAt g_stopAt = StopAt::Nowhere;

CMainWindow *findMainWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->objectName() == QLatin1String("pendrel"))
            return qobject_cast<CMainWindow *>(window);
    }
    return nullptr;
}

bool splashVisible()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [](QWidget *w) { return qobject_cast<QSplashScreen *>(w) && w->isVisible(); });
}

// Plays the operator of one run: once the event loop runs and the main
// window is shown, records the run, logs in an administrator, asks one
// main status through the run's mediators and, when it is answered, ends
// the run as g_restartRequests says.
class RunScript : public QObject
{
public:
    explicit RunScript(QObject *parent)
        : QObject(parent)
    {
        g_runs.append(RunRecord());
        g_runs.last().arguments = QCoreApplication::arguments();
        connect(&m_timer, &QTimer::timeout, this, &RunScript::tick);
        m_timer.start(10);
    }

private:
    void tick()
    {
        CMainWindow *window = findMainWindow();
        if (!window || !window->isVisible() || QThread::currentThread()->loopLevel() == 0)
            return;
        RunRecord &run = g_runs.last();
        if (!m_asked) {
            m_asked = true;
            m_waiting.start();
            run.factory = CApplication::m_accessManager;
            run.mediators = CApplication::m_smsMediator;
            run.commandHandler = run.mediators ? run.mediators->getCommandHandler() : nullptr;
            run.splashClosedWhenShown = !splashVisible();
            run.language = CApplication::getApplicationLanguage();
            run.mayPlayAtStart = CCredentialManager::getInstance()->IsAllowed("player.play", AccessLevel::ReadWrite);
            CCredentialManager::getInstance()->setUserLevel(int(UserRoles::Administrator));
            if (run.commandHandler)
                run.commandHandler->getMainStatus(&m_notifier);
            return;
        }
        if (m_notifier.m_result == -1 && m_waiting.elapsed() < 10000)
            return;
        run.mainStatusResult = m_notifier.m_result;
        run.available = QGuiApplication::primaryScreen()->availableGeometry();
        run.geometry = window->geometry();
        m_timer.stop();
        const bool restart = !g_restartRequests.isEmpty() && g_restartRequests.takeFirst();
        if (restart && g_restartBySettingsPage) {
            const QList<QRadioButton *> buttons = CSettingsWidget::instance()->findChildren<QRadioButton *>();
            for (QRadioButton *button : buttons) {
                if (button->text() == QLatin1String("Deutsch")) {
                    PendrelTest::ModalAnswerer yes(QStringLiteral("Yes"));
                    button->click();
                }
            }
        } else if (restart) {
            if (g_stopAt == StopAt::RestartingLoopEnded)
                connect(qApp, &QCoreApplication::aboutToQuit, [] { ::raise(SIGTERM); });
            CApplication::setRestartValue(true);
            window->slotQuitApplication();
        } else {
            window->close();
        }
    }

    QTimer m_timer;
    QElapsedTimer m_waiting;
    MainStatusNotifier m_notifier;
    bool m_asked = false;
};

// Called whenever a Qt application object is built: scripts that run.
void scriptRun()
{
    new RunScript(QCoreApplication::instance());
    if ((g_stopAt == StopAt::FirstRunBegins && g_runs.size() == 1)
        || (g_stopAt == StopAt::RestartedRunBegins && g_runs.size() == 2)) {
        ::raise(SIGTERM);
    }
}

QByteArray programName()
{
    return QByteArrayLiteral("tst_startup");
}

} // namespace

Q_DECLARE_METATYPE(StopAt)

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        setStartupDisplayDelay(50);
        // The stops raised as a run's start begins are taken by its window
        // here: the start's own bound, which would end this very process
        // after a slow start, is not what they try (tst_stopexit does).
        setStartStopBound(600000);
        qAddPreRoutine(scriptRun);
    }

    void versionOptionBuildsNothing()
    {
        QByteArray program = programName();
        QByteArray option("--version");
        char *argv[] = {program.data(), option.data(), nullptr};
        QCOMPARE(startMainApplication(2, argv), 0);
        QVERIFY(!CApplication::m_cache);
        QVERIFY(!CApplication::m_accessManager);
        QVERIFY(!CApplication::m_cmdManager);
        QVERIFY(!CApplication::m_smsMediator);
        QVERIFY(!PendrelTest::readLogFiles().contains(QStringLiteral("started")));
    }

    // A restart asked for in the first run starts a second run without the
    // command line, on the same server adapter and command engine gate, with
    // new mediators; every run saves the window's placement.
    void restartRunsAgainWithoutCommandLine()
    {
        g_runs.clear();
        g_restartRequests = {true, false};
        QByteArray program = programName();
        QList<QByteArray> arguments = {program, "--host", "media-1.example", "--port", "1111", "--resolution",
                                       "640x480", "--windowState", "0"};
        QList<char *> argv;
        for (QByteArray &argument : arguments)
            argv.append(argument.data());
        argv.append(nullptr);

        const qsizetype logStart = PendrelTest::readLogFiles().size();
        QCOMPARE(runMainApplication(int(arguments.size()), argv.data()), 0);

        QCOMPARE(g_runs.size(), 2);
        // Each run reads the access file once (the first one too, where the
        // rights check comes into being), so what it tells is told once.
        const QRegularExpression accessFileRead(
            QStringLiteral("(CSettings::OpenFile\\(\\) |Unable to open file: ).*user_accessmanagement\\.xml$"),
            QRegularExpression::MultilineOption);
        QCOMPARE(PendrelTest::readLogFiles().mid(logStart).count(accessFileRead), 2);
        const RunRecord &first = g_runs.at(0);
        const RunRecord &second = g_runs.at(1);
        QCOMPARE(first.arguments.size(), arguments.size());
        QCOMPARE(second.arguments.size(), 1);

        QVERIFY(first.factory);
        QCOMPARE(second.factory, first.factory);
        QCOMPARE(CApplication::m_accessManager, first.factory);
        QCOMPARE(first.factory->getEndpoint(), QStringLiteral("https://media-1.example:1111"));
        QCOMPARE(first.factory->getPort(), 1111);
        QCOMPARE(first.factory->getCertificateFile(),
                 qEnvironmentVariable("PENDREL_APP_DIR") + QStringLiteral("/certificate/cacert.pem"));

        // The old mediators are deleted before the new ones are built; the
        // sanitizer's quarantine keeps the freed address from being reused.
        QVERIFY(first.mediators);
        QVERIFY(second.mediators);
#if defined(__SANITIZE_ADDRESS__)
        QVERIFY(second.mediators != first.mediators);
#endif
        QCOMPARE(CApplication::m_smsMediator, second.mediators);
        QVERIFY(first.commandHandler);
        QCOMPARE(second.commandHandler, first.commandHandler);

        // Without a server adapter every request reports 1, in both runs.
        QCOMPARE(first.mainStatusResult, 1);
        QCOMPARE(second.mainStatusResult, 1);

        QVERIFY(first.splashClosedWhenShown);
        QVERIFY(second.splashClosedWhenShown);

        // The administrator of the first run is forgotten by the second.
        QVERIFY(!first.mayPlayAtStart);
        QVERIFY(!second.mayPlayAtStart);
        QVERIFY(!CApplication::getRestartValue());

        // The first run is placed for 640 x 480 by its command line, the
        // second where the first one was saved.
        const QRect placed((first.available.width() - 640) / 2, (first.available.height() - 480) / 2, 800, 600);
        QCOMPARE(first.geometry, placed);
        QCOMPARE(second.geometry, placed);
        const PendrelTest::SettingsContent settings = PendrelTest::readSettingsFile();
        QCOMPARE(settings.value("MainWindow-Geometry/X"), QString::number(placed.x()));
        QCOMPARE(settings.value("MainWindow-Geometry/Y"), QString::number(placed.y()));
        QCOMPARE(settings.value("MainWindow-Geometry/W"), QStringLiteral("800"));
        QCOMPARE(settings.value("MainWindow-Geometry/H"), QStringLiteral("600"));
        QCOMPARE(settings.value("MainWindow-State/States"), QStringLiteral("0"));

        const QString log = PendrelTest::readLogFiles();
        QCOMPARE(log.count(QStringLiteral("INFO root <> - \"Pendrel 1.8.0 started\"")), 2);
        QCOMPARE(log.count(QStringLiteral("WARN root <> - Restarting application")), 1);
    }

    // After a run has ended, its engine is gone: a request through the
    // request interface the pages held is dropped at once, with a warning,
    // and nobody is notified.
    void requestAfterRunEndsIsDropped()
    {
        QVERIFY(!g_runs.isEmpty());
        ICommandHandlerInterface *commandHandler = g_runs.last().commandHandler;
        QVERIFY(commandHandler);
        const qsizetype droppedBefore = PendrelTest::readLogFiles().count(QStringLiteral("request dropped"));
        MainStatusNotifier notifier;
        commandHandler->getMainStatus(&notifier);
        QCOMPARE(PendrelTest::readLogFiles().count(QStringLiteral("request dropped")), droppedBefore + 1);
        QCOMPARE(notifier.m_result.load(), -1);
    }

    void brokenPipeIsIgnored()
    {
        struct sigaction action = {};
        QCOMPARE(sigaction(SIGPIPE, nullptr, &action), 0);
        QVERIFY(action.sa_handler == SIG_IGN);
    }

    // German chosen on the settings page and the restart agreed to: the
    // language is saved, the start routine runs again and comes up in German.
    void languageChosenOnTheSettingsPageAfterRestart()
    {
        g_runs.clear();
        g_restartRequests = {true, false};
        g_restartBySettingsPage = true;
        PendrelTest::writeSettingsFile({{QStringLiteral("Language-Info/Language"), QStringLiteral("en")}});
        QByteArray program = programName();
        char *argv[] = {program.data(), nullptr};
        const int result = runMainApplication(1, argv);
        g_restartBySettingsPage = false;
        QCOMPARE(result, 0);
        QCOMPARE(g_runs.size(), 2);
        QCOMPARE(g_runs.at(0).language, QStringLiteral("en"));
        QCOMPARE(g_runs.at(1).language, QStringLiteral("de"));
        QCOMPARE(PendrelTest::readSettingsFile().value(QStringLiteral("Language-Info/Language")), QStringLiteral("de"));
        QVERIFY(!CApplication::getRestartValue());
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    void stopSignalAroundTheRestart_data()
    {
        QTest::addColumn<StopAt>("stopAt");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("line");
        QTest::newRow("as the first run begins")
            << StopAt::FirstRunBegins << 1
            << QStringLiteral("INFO root <> - SIGTERM received: the console quits - nothing was unsaved");
        QTest::newRow("once the restarting run's loop ended")
            << StopAt::RestartingLoopEnded << 1
            << QStringLiteral("WARN root <> - SIGTERM received while the console restarts: it quits instead");
        QTest::newRow("as the restarted run begins")
            << StopAt::RestartedRunBegins << 2
            << QStringLiteral("INFO root <> - SIGTERM received: the console quits - nothing was unsaved");
    }

    // SIGTERM where no event loop watches for it, before, between and
    // after the runs of a restart: the console ends (no further run) and
    // says so, in the process, not by the signal's default.
    void stopSignalAroundTheRestart()
    {
        QFETCH(StopAt, stopAt);
        QFETCH(int, runs);
        QFETCH(QString, line);
        g_runs.clear();
        g_restartRequests = {true, false, false};
        g_stopAt = stopAt;
        QByteArray program = programName();
        char *argv[] = {program.data(), nullptr};
        const qsizetype logStart = PendrelTest::readLogFiles().size();
        const int result = runMainApplication(1, argv);
        g_stopAt = StopAt::Nowhere;
        g_restartRequests.clear();
        QCOMPARE(result, 0);
        QCOMPARE(g_runs.size(), runs);
        QVERIFY(!CApplication::getRestartValue());
        const QString log = PendrelTest::readLogFiles().mid(logStart);
        QVERIFY2(log.contains(line), qPrintable(log));
        QCOMPARE(log.count(QStringLiteral("SIGTERM received")), 1);
        QCOMPARE(log.count(QStringLiteral("Restarting application")), runs - 1);
    }

    // Beside each file the console writes, what writes of earlier runs cut
    // short left: the start removes the writer's new files of processes
    // that have ended, whether or not their target exists, and leaves a
    // running console's and whatever else lies there as it is.
    void startRemovesWhatCutWritesLeft()
    {
        const QString appDir = qEnvironmentVariable("PENDREL_APP_DIR");
        const QString settingsPath = CSettingsStore::filePath();
        const QString settingsDir = QFileInfo(settingsPath).absolutePath();
        QVERIFY(QDir().mkpath(appDir));
        QVERIFY(QDir().mkpath(settingsDir));
        // The targets: the settings, the access file, the logger's
        // properties, a kept show (of a server not used now) and one whose
        // first write was cut (its file missing).
        const QString keptShow = CKeptShowFile::filePath(QStringLiteral("media-2.example"));
        const QStringList targets {settingsPath, QDir(appDir).filePath(QStringLiteral("user_accessmanagement.xml")),
            QDir(appDir).filePath(QStringLiteral("logPendrel.properties")), keptShow,
            CKeptShowFile::filePath(QStringLiteral("media-3.example"))};
        QVERIFY(PendrelTest::writeFileBytes(keptShow, "kept"));
        QProcess ended;
        ended.start(QStringLiteral("true"), QStringList());
        QVERIFY(ended.waitForStarted());
        const QString endedId = QString::number(ended.processId());
        QVERIFY(ended.waitForFinished());
        // Another console, still writing: runs until its input closes.
        QProcess running;
        running.start(QStringLiteral("cat"), QStringList());
        QVERIFY(running.waitForStarted());
        const QString runningId = QString::number(running.processId());
        const auto beside = [](const QString &target, const QString &name) {
            return QFileInfo(target).dir().filePath(name);
        };
        const auto newFile = [&beside](const QString &target, const QString &processId) {
            return beside(target, QStringLiteral(".%1.%2-Ab3dEf.new-content").arg(QFileInfo(target).fileName(), processId));
        };
        QStringList gone;
        QStringList kept;
        for (const QString &target : targets) {
            gone << newFile(target, endedId);
            kept << newFile(target, runningId) << newFile(target, endedId) + QStringLiteral(".old")
                 << beside(target, QStringLiteral("%1.%2-Ab3dEf.new-content").arg(QFileInfo(target).fileName(), endedId));
        }
        // An ended process's name beside a file the console does not write.
        kept << beside(settingsPath, QStringLiteral(".notes.txt.%1-Ab3dEf.new-content").arg(endedId));
        for (const QString &file : gone + kept)
            QVERIFY(PendrelTest::writeFileBytes(file, "cut short"));

        g_runs.clear();
        g_restartRequests = {false};
        QByteArray program = programName();
        char *argv[] = {program.data(), nullptr};
        const int result = runMainApplication(1, argv);
        running.closeWriteChannel();
        QVERIFY(running.waitForFinished());
        QCOMPARE(result, 0);
        QCOMPARE(g_runs.size(), 1);
        for (const QString &file : gone)
            QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
        for (const QString &file : kept)
            QCOMPARE(PendrelTest::readFileBytes(file), QByteArray("cut short"));
        QCOMPARE(PendrelTest::readFileBytes(keptShow), QByteArray("kept"));
    }

    void cleanupTestCase()
    {
        CApplication::destroyInstances();
        QVERIFY(!CApplication::m_cmdManager);
        QVERIFY(!CApplication::m_accessManager);
    }
};

PENDREL_TEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
