// A notification pop-up over the console takes no click meant for the window
// beneath it: with one shown, a click on the top bar's Menu opens the menu
// and a click on its Close entry closes the console; the pop-up stays shown
// meanwhile, and its own button still answers. The clicks come as the
// platform delivers them, to the window under the pointer.
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSimulator.h"
#include "CTopWidget.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QtTest>

using namespace PendrelTest;

namespace {

// A left click at the widget's centre, delivered to its window.
void clickAsThePlatform(QWidget *widget)
{
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
        widget->mapTo(window, widget->rect().center()));
}

QWidget *ownButton(CNotificationWidget *notification)
{
    return notification->findChild<QWidget *>(QStringLiteral("m_notificationButton"));
}

} // namespace

class TestConsoleNotificationClicks : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
    }
    void cleanup() { m_console.reset(); }

    void aClickBesideAPopupReachesTheWindow_data();
    void aClickBesideAPopupReachesTheWindow();

private:
    std::unique_ptr<ConsoleHarness> m_console;
};

void TestConsoleNotificationClicks::aClickBesideAPopupReachesTheWindow_data()
{
    QTest::addColumn<bool>("serverLost");
    QTest::addColumn<bool>("requestFailed");
    QTest::newRow("a request failed") << false << true;
    QTest::newRow("the server lost") << true << false;
    QTest::newRow("both") << true << true;
}

void TestConsoleNotificationClicks::aClickBesideAPopupReachesTheWindow()
{
    QFETCH(bool, serverLost);
    QFETCH(bool, requestFailed);
    CNotificationManager *notifications = CNotificationManager::instance();
    CMainWindow *window = m_console->window();
    if (serverLost) {
        QVERIFY(m_console->waitForStatusAnswered());
        m_console->sim().stop();
        QVERIFY(m_console->pollTick());
        QTRY_VERIFY_WITH_TIMEOUT(notifications->currentNotification(), ConsoleHarness::WaitMs);
    }
    if (requestFailed)
        notifications->showRequestFailure(1);
    QList<QPointer<CNotificationWidget>> shown;
    if (serverLost)
        shown.append(notifications->currentNotification());
    if (requestFailed)
        shown.append(notifications->persistentNotification());
    for (const QPointer<CNotificationWidget> &popup : std::as_const(shown))
        QVERIFY(popup && popup->isVisible());

    QMenu *menu = window->getTopWidget()->contextMenu();
    QWidget *menuButton = window->getTopWidget()->findChild<QWidget *>(QStringLiteral("m_optionsButton"));
    QVERIFY(menuButton && menuButton->isVisible());
    clickAsThePlatform(menuButton);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), menu);
    for (const QPointer<CNotificationWidget> &popup : std::as_const(shown))
        QVERIFY(popup && popup->isVisible());

    // The pop-up's own button answers: the one without a road hides.
    if (requestFailed) {
        menu->hide();
        CNotificationWidget *failure = notifications->persistentNotification();
        clickAsThePlatform(ownButton(failure));
        QTRY_VERIFY(!failure->isVisible());
        clickAsThePlatform(menuButton);
        QTRY_VERIFY(menu->isVisible());
    }

    QAction *close = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QStringLiteral("contextMenuActionClose"))
            close = action;
    }
    QVERIFY(close);
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(close).center());
    QTRY_VERIFY_WITH_TIMEOUT(window->hasQuit(), ConsoleHarness::WaitMs);
}

PENDREL_GUI_TEST_MAIN(TestConsoleNotificationClicks)
#include "tst_consolenotificationclicks.moc"
