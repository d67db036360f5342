// A small program for the stop's exit test: the console's start routine,
// which once its window shows raises SIGTERM in itself. With
// PENDREL_STOP_PROBE_HOLD=1 in its environment it first asks one main status
// whose notice never returns, so that the command worker is held where
// breaking its request off does not reach when the stop comes.
#include "CApplication.h"
#include "CMainWindow.h"
#include "CSmsMediatorManager.h"
#include "ICommandHandlerInterface.h"
#include "IMainStatusNotifierInterface.h"
#include "MainApplication.h"

#include <QApplication>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <csignal>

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

bool windowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
        [](QWidget *window) { return qobject_cast<CMainWindow *>(window) && window->isVisible(); });
}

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
        if (QThread::currentThread()->loopLevel() == 0 || !windowShown())
            return;
        if (g_notice && !m_asked) {
            m_asked = true;
            CApplication::m_smsMediator->getCommandHandler()->getMainStatus(g_notice);
        }
        if (g_notice && !g_notice->entered())
            return;
        m_timer.stop();
        ::raise(SIGTERM);
    }

    QTimer m_timer;
    bool m_asked = false;
};

void scriptRun()
{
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
