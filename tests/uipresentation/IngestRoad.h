#pragma once

// The road of the ingest models' requests for one test function: the
// simulator, an adapter logged in as the operator "alice", the command
// engine and the mediators installed where the models look for them; and a
// counter of the notifications shown over a main window.
#include "AdapterTestServer.h"
#include "CApplication.h"
#include "CCommandManager.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSmsMediatorManager.h"
#include "CWebServiceProxy.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimerEvent>

#include <memory>

namespace PendrelTest {

struct IngestRoad
{
    // False when the simulator did not start or the login failed.
    bool open()
    {
        if (!session.open(QStringLiteral("alice"), SimTestServer::AlicePassword))
            return false;
        engine.init(session.adapter.get());
        mediators = std::make_unique<CSmsMediatorManager>(engine.getCommandHandler());
        CApplication::m_smsMediator = mediators.get();
        return true;
    }
    // The models must be gone before.
    void close()
    {
        if (session.env)
            session.env->sim.faults().clear();
        engine.shutDown();
        CApplication::m_smsMediator = nullptr;
        mediators.reset();
        session.close();
    }

    CSimulator &sim() { return session.env->sim; }
    std::size_t count(const std::string &operation) { return sim().requestLog().count(operation); }
    // The body of the operation's n-th request (0 the first).
    std::string body(const std::string &operation, std::size_t n = 0)
    {
        const std::vector<CSimRequestEntry> entries = sim().requestLog().entriesFor(operation);
        return n < entries.size() ? entries[n].body : std::string();
    }

    OperatorSession session;
    CCommandManager engine;
    std::unique_ptr<CSmsMediatorManager> mediators;
};

// The timers an object runs, with their intervals.
inline QList<QAbstractEventDispatcher::TimerInfo> timersOf(QObject *object)
{
    return QAbstractEventDispatcher::instance()->registeredTimers(object);
}

// Fires the object's only timer once, as its dispatcher would.
inline bool fireTimer(QObject *object)
{
    const QList<QAbstractEventDispatcher::TimerInfo> timers = timersOf(object);
    if (timers.size() != 1)
        return false;
    QTimerEvent event(timers.first().timerId);
    QCoreApplication::sendEvent(object, &event);
    return true;
}

// Counts the notifications without a button that pop up over the main
// window, with the title of the last.
class NotificationCounter : public QObject
{
public:
    // Makes and shows the main window; call it while no mediators are
    // installed (its bars would register with them and outlive them).
    static void prepareWindow()
    {
        CMainWindow *window = CMainWindow::getInstance();
        window->setupUI(QStringLiteral(":/qss/basicwidgetstyle"));
        window->move(0, 0);
        window->show();
    }

    NotificationCounter()
    {
        CMainWindow *window = CMainWindow::getInstance();
        window->activateWindow();
        m_windowActive = QTest::qWaitForWindowActive(window);
        CNotificationManager::instance()->slotHide();
        CNotificationManager::instance()->persistentNotification()->installEventFilter(this);
    }
    ~NotificationCounter() override
    {
        if (CNotificationWidget *popup = CNotificationManager::instance()->persistentNotification())
            popup->removeEventFilter(this);
    }

    // Whether the main window became active, so that a pop-up over it shows.
    bool windowActive() const { return m_windowActive; }
    int shown() const { return m_shown; }
    QString lastTitle() const { return CNotificationManager::instance()->persistentNotification()->title(); }
    // Hides the pop-up so that the next notification counts again.
    void hide() { CNotificationManager::instance()->slotHide(); }

    // Removes the window and the manager at the end of the test run.
    static void tearDown()
    {
        delete CNotificationManager::instance();
        CMainWindow::destroyInstance();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            ++m_shown;
            // Hidden again at once, so that a following one counts too.
            QMetaObject::invokeMethod(
                this, [this] { hide(); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_windowActive = false;
    int m_shown = 0;
};

} // namespace PendrelTest
