#include "MainApplication.h"

#include "CApplication.h"
#include "CApplicationObjects.h"
#include "CBoundedWrite.h"
#include "CCommandLineCheck.h"
#include "CCredentialManager.h"
#include "CCustomMessageBoxPresenter.h"
#include "CDataObjectRegistration.h"
#include "CLogger.h"
#include "CHeapReturn.h"
#include "CMainWindow.h"
#include "CStartStopWatch.h"
#include "CStopBounds.h"
#include "CStopSignals.h"
#include "CUtil.h"
#include "CVersionApp.h"
#include "CWriteLeftovers.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QSplashScreen>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int g_displayDelay = 2000;
int g_startStopBound = CStopBounds::AllMs;

// The window's loop runs: an exit() now is not main's end.
std::atomic<bool> g_inLoop {false};

// A library may end the process from within the loop: Qt's X11 platform
// calls exit(1) when its connection to the display breaks (the X server
// ended). The objects of static storage would then go while the
// workers, a quit's writes among them, still use them. Registered as the
// loop begins, this runs before the ends of the objects made until then,
// and ends the process without them; a write it cuts leaves the file it
// was to replace as it was, or whole and new.
void endFromWithinTheLoop()
{
    if (!g_inLoop.load())
        return;
    QString running;
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        running = CMainWindow::leftWork().join(QStringLiteral(" and "));
    CLogger::Warning(running.isEmpty()
            ? QStringLiteral("The console was ended from within its loop (the display lost?)")
            : QStringLiteral("The console was ended from within its loop (the display lost?), without waiting "
                             "for %1 still running")
                  .arg(running));
    std::fflush(nullptr);
    std::_Exit(1);
}

// The start-up settings of one run, from the settings map.
struct RunSettings
{
    explicit RunSettings(const QMap<QString, QString> &map)
        : host(map.value(QStringLiteral("host")))
        , port(map.value(QStringLiteral("port")).toInt())
        , language(map.value(QStringLiteral("lang")))
        , styleSheet(map.value(QStringLiteral("qss")))
        , version(map.value(QStringLiteral("version")))
        , resolution(map.value(QStringLiteral("resolution")))
        , windowState(map.value(QStringLiteral("windowState")).toInt())
        , noWindowButton(map.value(QStringLiteral("noWindowButton")).toInt() != 0)
    { }

    QString host;
    int port;
    QString language;
    QString styleSheet;
    QString version;
    QString resolution;
    int windowState;
    bool noWindowButton;
};

// A server that drops a TLS connection must not end the process: writes to
// a closed socket report an error instead of raising SIGPIPE.
void ignoreBrokenPipe()
{
    std::signal(SIGPIPE, SIG_IGN);
}

QPointer<QSplashScreen> showSplash()
{
    // Made from an image, not loaded as a pixmap: a loaded pixmap stays in
    // Qt's pixmap cache (400 x 300, half a megabyte) long after the splash
    // is gone.
    auto *splash = new QSplashScreen(QPixmap::fromImage(QImage(QStringLiteral(":/images/Splash"))),
                                     Qt::WindowStaysOnTopHint);
    // Closing the splash before the main window shows must not end the
    // event loop as the last window closed.
    splash->setAttribute(Qt::WA_QuitOnClose, false);
    // Once closed, its picture and window surface go with it.
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->show();
    return splash;
}

CMainWindow *createMainWindow(const RunSettings &settings)
{
    CMainWindow *mainWindow = CMainWindow::getInstance();
    mainWindow->setObjectName(QStringLiteral("pendrel"));
    if (!settings.resolution.isEmpty())
        mainWindow->setMainWindowResolution(settings.resolution);
    if (settings.windowState != -1)
        mainWindow->setWindowState(Qt::WindowStates(settings.windowState));
    if (settings.noWindowButton) {
        mainWindow->setWindowFlags(mainWindow->windowFlags()
                                   & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    }
    mainWindow->setupUI(settings.styleSheet);
    return mainWindow;
}

// Whether an argument may be the version option (the settings decide).
bool mayAskForVersion(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0)
            return true;
    }
    return false;
}

// A version query needs no window system: it is answered with a core
// application, so that it works on a headless machine. True when it was one
// and the version has been printed.
bool answerVersionQuery(int argc, char **argv)
{
    if (!mayAskForVersion(argc, argv))
        return false;
    QCoreApplication application(argc, argv);
    // A query: the settings file is left as it is.
    QMap<QString, QString> unstored;
    const RunSettings settings(CApplication::initializeApplicationSettings(&unstored));
    if (settings.version.isEmpty())
        return false;
    QTextStream(stdout) << settings.version << Qt::endl;
    return true;
}

// Help and a refused language are answered before anything is built; the
// outcome's exit code, or -1 to go on.
int answerCommandLineCheck(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QString out;
    QString err;
    switch (CCommandLineCheck::check(arguments, out, err)) {
    case CCommandLineCheck::Outcome::HelpShown:
        QTextStream(stdout) << out << Qt::flush;
        return 0;
    case CCommandLineCheck::Outcome::Refused:
        QTextStream(stderr) << err << Qt::flush;
        return CCommandLineCheck::RefusedExitCode;
    case CCommandLineCheck::Outcome::Run:
        break;
    }
    return -1;
}

} // namespace

int startMainApplication(int argc, char **argv)
{
    ignoreBrokenPipe();
    CHeapReturn::fixThresholds();
    if (const int answered = answerCommandLineCheck(argc, argv); answered >= 0)
        return answered;
    if (answerVersionQuery(argc, argv))
        return 0;
    QApplication application(argc, argv);
    CSettingsStore::Change defaults;
    const RunSettings settings(CApplication::initializeApplicationSettings(&defaults.set));
    // Off the GUI thread and within a bound, as every other save of the
    // file: a disk that stops answering does not hold the start.
    if (!defaults.set.isEmpty())
        CBoundedWrite::saveSettings(nullptr, QStringLiteral("the start's settings"), defaults);

    CDataObjectRegistration::registerDataObjects();
    const QString applicationPath
        = CApplication::defaultApplicationPath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QPointer<QSplashScreen> splash = showSplash();
    CApplication::setApplicationPath(applicationPath);
    CApplication::setApplicationObjects(&CApplicationObjects::instance());
    CApplication::init(settings.host, settings.port);
    // What an earlier run's writes cut short left beside the files.
    CWriteLeftovers::removeAll();
    // The previous run's user is gone: back to the access file's rights.
    CCredentialManager::getInstance()->reset();
    QTimer::singleShot(g_displayDelay, splash.data(), &QWidget::close);
    // The layers below the widgets show their boxes through the application
    // object: from here on as the console's message box.
    static CCustomMessageBoxPresenter messageBoxPresenter;
    CApplication::setMessageBoxInterface(&messageBoxPresenter);
    CApplication::loadLanguageSettings(settings.language);

    CMainWindow *mainWindow = createMainWindow(settings);
    CApplication::setRestartValue(false);
    // SIGTERM, SIGINT and SIGHUP end the run as Close does, without a
    // question; a second one ends the process at once. One that came
    // before (the handlers are the process's) is acted on as the loop
    // turns.
    CStopSignals stopSignals;
    QObject::connect(&stopSignals, &CStopSignals::stopAsked, mainWindow,
                     [mainWindow](int signalNumber) { mainWindow->stopOnSignal(CStopSignals::name(signalNumber)); });
    // Not once a stop has begun the quit.
    QTimer::singleShot(g_displayDelay, mainWindow, [mainWindow] {
        if (!mainWindow->isLeaving())
            mainWindow->show();
    });
    QCoreApplication::processEvents();
    qInfo() << QStringLiteral("Pendrel %1 started").arg(CVersionApp::getVersion());

    std::atexit(endFromWithinTheLoop);
    g_inLoop.store(true);
    CStartStopWatch::setPhase(CStartStopWatch::Phase::Looping);
    // A stop acted on just now may have ended its quit already: a quit
    // before the loop runs would not end it.
    int result = mainWindow->hasQuit() ? 0 : application.exec();
    g_inLoop.store(false);
    CStartStopWatch::setPhase(CStartStopWatch::Phase::Ending);
    // One that came after the loop stopped watching: no restart follows.
    if (const int signalNumber = CStopSignals::takePending())
        mainWindow->stopOnSignal(CStopSignals::name(signalNumber));

    // The window's place was written by the quit (CMainWindow::finishQuit).
    delete splash.data(); // still there when the loop ended before it closed
    if (CApplication::getRestartValue()) {
        qWarning("Restarting application");
        result = RestartApplicationResult;
        // Its quit has ended: from here to the next run's loop, a start.
        CStartStopWatch::setPhase(CStartStopWatch::Phase::Starting);
    }
    // A read, write or server request the quit left running would hold the
    // application's end (its thread's end is waited for there): the process
    // ends now, before the window and its pages go, which a command worker
    // left running may still notify. A write called off leaves the file it
    // was to replace as it was.
    if (result != RestartApplicationResult && CMainWindow::leftWorkRunning()) {
        CLogger::Warning(QStringLiteral("The console ends without waiting for %1 still running")
                             .arg(CMainWindow::leftWork().join(QStringLiteral(" and "))));
        std::fflush(nullptr);
        std::_Exit(result);
    }
    CMainWindow::destroyInstance();
    return result;
}

int runMainApplication(int argc, char **argv)
{
    // A signal while a start holds the process, before the window's loop
    // can take it, ends it at the bound. Watching before the handlers are
    // installed, so that none goes unseen.
    CStartStopWatch startWatch(g_startStopBound);
    // Honoured across the runs: a signal between two runs' loops is not
    // lost, nor does it end the process by its default.
    CStopSignals::installForProcess();
    int result = startMainApplication(argc, argv);
    while (result == RestartApplicationResult)
        result = startMainApplication(1, argv);
    // One that came as the last run ended: the process ends anyway.
    if (const int signalNumber = CStopSignals::takePending())
        CLogger::Warning(QStringLiteral("%1 received while the console is already quitting")
                             .arg(CStopSignals::name(signalNumber)));
    return result;
}

void setStartupDisplayDelay(int milliseconds)
{
    g_displayDelay = milliseconds;
}

void setStartStopBound(int milliseconds)
{
    g_startStopBound = milliseconds;
}
