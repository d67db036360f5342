// A small program for the stop's exit test: the console's start routine,
// which once its window shows raises SIGTERM in itself. With
// PENDREL_STOP_PROBE_HOLD=1 in its environment it first asks one main status
// whose notice never returns, so that the command worker is held where
// breaking its request off does not reach when the stop comes. With
// PENDREL_STOP_PROBE_HOLD_WRITE=1 it first begins a kept show's write
// that a disk holds in its rename for good. With PENDREL_STOP_PROBE_HOLD_FILE
// set to "access" or "place", a disk holds the quit's write of the access
// file or of the window's place (the settings file) in its rename for good;
// set to "settings", a disk holds the Settings page's save of a changed
// ingest option in its rename for good, and the signal is raised, from
// a thread of its own, while the GUI still waits out the save's grace;
// set to "start", a disk holds the start's write of the settings it read,
// before the file is synced, for good.
// With PENDREL_STOP_PROBE_END_IN_LOOP=1 as well as "access", once the stop's
// write of the access file is held, the probe ends the process from within
// the loop, as Qt's X11 platform does when the display goes (exit(1)), and
// lets the held write go on as the process ends.
// With PENDREL_STOP_PROBE_HOLD_START set to "application", the start is held
// for good as its Qt application is built (before the log is set up), and
// the signal raised there; set to "restart", the first run asks for a
// restart once its window shows, and the restarted run's start is held so.
// With PENDREL_STOP_PROBE_HOLD_END=1, the probe closes the console once its
// window shows (Close, nothing unsaved), and the window's end, past the
// loop, raises the signal and is held for good there.
// With PENDREL_STOP_PROBE_CLOCK=1
// it prints the system clock's time in nanoseconds as it raises the signal
// ("signal raised at <ns>"), for a script that times the stop.
#include "CApplication.h"
#include "CFileWriter.h"
#include "CKeptShowFile.h"
#include "CKeptShowWriter.h"
#include "CMainWindow.h"
#include "CSettingsStore.h"
#include "CSettingsWidget.h"
#include "CUserAccessSettings.h"
#include "CSmsMediatorManager.h"
#include "ICommandHandlerInterface.h"
#include "IMainStatusNotifierInterface.h"
#include "MainApplication.h"

#include <QApplication>
#include <QSemaphore>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

// Holds the worker that notifies it for good.
class NoticeThatNeverReturns : public IMainStatusNotifierInterface
{
public:
    void notifyMainStatus(int, CMainStatus *) override
    {
        m_entered.release();
        QSemaphore never;
        never.acquire();
    }
    void notifyProductInformation(int, CProductInformation *) override { }
    void notifyGetErrorMessageMap(int, CErrorMessageMap *) override { }
    void notifyGetCurrentSessions(int, CCurrentSessionInformation *) override { }

    bool entered() { return m_entered.tryAcquire(); }

private:
    QSemaphore m_entered;
};

NoticeThatNeverReturns *g_notice = nullptr;
// The disk that holds the kept show's write, when asked for; never
// deleted: the write it holds outlives the run.
CFileWriter::HeldStep *g_disk = nullptr;
// The runs begun: Qt applications built.
int g_runs = 0;

void raiseStop()
{
    if (qEnvironmentVariable("PENDREL_STOP_PROBE_CLOCK") == QLatin1String("1")) {
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        std::printf("signal raised at %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
    }
    ::raise(SIGTERM);
}

bool windowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
        [](QWidget *window) { return qobject_cast<CMainWindow *>(window) && window->isVisible(); });
}

// Deleted with the window past the loop: raises the signal and holds its
// thread for good, as a worker that does not end would.
class EndHolder : public QObject
{
public:
    using QObject::QObject;
    ~EndHolder() override
    {
        raiseStop();
        QSemaphore never;
        never.acquire();
    }
};

// Once the loop runs and the window shows: the request, when asked for,
// then the signal once its worker is held.
class StopScript : public QObject
{
public:
    explicit StopScript(QObject *parent)
        : QObject(parent)
    {
        connect(&m_timer, &QTimer::timeout, this, &StopScript::tick);
        m_timer.start(10);
    }

private:
    void tick()
    {
        if (m_endInLoop && m_raised) {
            if (!g_disk->waitUntilHeld(0))
                return;
            m_timer.stop();
            CFileWriter::HeldStep *disk = g_disk;
            std::thread([disk] { disk->release(); }).detach();
            std::exit(1);
        }
        if (QThread::currentThread()->loopLevel() == 0 || !windowShown())
            return;
        if (m_holdEnd) {
            m_timer.stop();
            new EndHolder(CMainWindow::getInstance());
            CMainWindow::getInstance()->slotQuitApplication();
            return;
        }
        if (m_restart) {
            m_timer.stop();
            CApplication::setRestartValue(true);
            CMainWindow::getInstance()->slotQuitApplication();
            return;
        }
        if (g_notice && !m_asked) {
            m_asked = true;
            CApplication::m_smsMediator->getCommandHandler()->getMainStatus(g_notice);
        }
        if (g_notice && !m_held)
            m_held = g_notice->entered();
        if (g_notice && !m_held)
            return;
        if (m_holdWrite && !g_disk) {
            CKeptShowWriter::Keep keep;
            keep.path = CKeptShowFile::filePath(QStringLiteral("probe.example"));
            g_disk = new CFileWriter::HeldStep(CFileWriter::Step::Rename, keep.path);
            CKeptShowWriter::instance()->write(keep);
        }
        if (g_disk && !g_disk->waitUntilHeld(0))
            return;
        if (m_holdFile == QLatin1String("settings")) {
            m_timer.stop();
            // Never deleted, as the kept show's; in the rename, where the
            // kept show's write is held too (the disk holds one step).
            auto *disk = new CFileWriter::HeldStep(CFileWriter::Step::Rename, CSettingsStore::filePath());
            // Raised as soon as the disk holds the save: the GUI thread is
            // then in the save's grace.
            std::thread([disk] {
                while (!disk->waitUntilHeld(1000)) { }
                raiseStop();
            }).detach();
            auto *depth = CSettingsWidget::instance()->findChild<QSpinBox *>(QStringLiteral("m_folderDepth"));
            depth->setValue(depth->value() == 7 ? 8 : 7);
            return;
        }
        if (!m_holdFile.isEmpty() && !g_disk) {
            g_disk = new CFileWriter::HeldStep(CFileWriter::Step::Rename,
                m_holdFile == QLatin1String("access") ? CUserAccessSettings::accessFilePath()
                                                      : CSettingsStore::filePath());
        }
        if (m_endInLoop) {
            m_raised = true;
            raiseStop();
            return;
        }
        m_timer.stop();
        raiseStop();
    }

    QTimer m_timer;
    bool m_asked = false;
    bool m_held = false;
    const bool m_holdWrite = qEnvironmentVariable("PENDREL_STOP_PROBE_HOLD_WRITE") == QLatin1String("1");
    const QString m_holdFile = qEnvironmentVariable("PENDREL_STOP_PROBE_HOLD_FILE");
    const bool m_endInLoop = qEnvironmentVariable("PENDREL_STOP_PROBE_END_IN_LOOP") == QLatin1String("1");
    const bool m_holdEnd = qEnvironmentVariable("PENDREL_STOP_PROBE_HOLD_END") == QLatin1String("1");
    const bool m_restart
        = qEnvironmentVariable("PENDREL_STOP_PROBE_HOLD_START") == QLatin1String("restart") && g_runs == 1;
    bool m_raised = false;
};

void scriptRun()
{
    ++g_runs;
    const QString holdStart = qEnvironmentVariable("PENDREL_STOP_PROBE_HOLD_START");
    if ((holdStart == QLatin1String("application") && g_runs == 1)
        || (holdStart == QLatin1String("restart") && g_runs == 2)) {
        raiseStop();
        QSemaphore never;
        never.acquire();
    }
    if (qEnvironmentVariable("PENDREL_STOP_PROBE_HOLD_FILE") == QLatin1String("start") && !g_disk)
        g_disk = new CFileWriter::HeldStep(CFileWriter::Step::Sync, CSettingsStore::filePath());
    new StopScript(QCoreApplication::instance());
}

} // namespace

int main(int argc, char *argv[])
{
    // Never deleted: the worker it holds outlives the run.
    if (qEnvironmentVariable("PENDREL_STOP_PROBE_HOLD") == QLatin1String("1"))
        g_notice = new NoticeThatNeverReturns;
    setStartupDisplayDelay(50);
    qAddPreRoutine(scriptRun);
    return runMainApplication(argc, argv);
}
