// The top bar: page buttons by the user's Read rights, the page each asks
// for, the menu and its Logout entry, and the texts after a language change.
#include "CApplication.h"
#include "CCacheData.h"
#include "CCredentialManager.h"
#include "CRecordingCommandHandler.h"
#include "CSettingsWidget.h"
#include "CSmsMediatorManager.h"
#include "CTopWidget.h"
#include "CUtil.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

using PendrelTest::CRecordingCommandHandler;

namespace {

// The order matters: everyButtonAsksForItsPage_data pairs each name with the page number at the
// same index, so a button added or moved here needs the same change in that list.
const QStringList PageButtons = {"m_playerButton",    "m_controlButton",    "m_contentBrowserButton",
                                 "m_ingestButton",    "m_showEditorButton", "m_schedulerButton",
                                 "m_logsButton"};

// Looks the action up by object name below the context menu. findChild returns null for an unknown
// name and the tests use the result unchecked, so renaming an action in the widget means renaming
// it here too.
QAction *action(CTopWidget &bar, const char *objectName)
{
    return bar.contextMenu()->findChild<QAction *>(QLatin1String(objectName));
}

QPushButton *button(CTopWidget &bar, const QString &objectName)
{
    return bar.findChild<QPushButton *>(objectName);
}

} // namespace

// Qt Test runs the private slots as tests, except the four it treats specially: initTestCase and
// cleanupTestCase run once around the whole set, init runs before each test and each data row, and
// a slot ending in _data supplies the rows for its namesake. Each test builds its own bar, while
// the cache, the mediators and the credential manager are shared.
class TestTopWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CApplication::setApplicationPath(qEnvironmentVariable("PENDREL_APP_DIR"));
        CApplication::m_cache = new CCacheData;
        // The mediators are built on the recording handler, so the tests can read back in
        // m_handler which requests the bar made.
        m_mediators = std::make_unique<CSmsMediatorManager>(&m_handler);
        CApplication::m_smsMediator = m_mediators.get();
    }
    void cleanupTestCase()
    {
        // The global pointer is cleared before its target is destroyed, so it never dangles.
        CApplication::m_smsMediator = nullptr;
        m_mediators.reset();
        // A failed check in the language test returns before that test's own switch back to
        // English, so it is repeated here.
        CApplication::loadLanguageSettings(QStringLiteral("en"));
        delete CApplication::m_cache;
        CApplication::m_cache = nullptr;
    }
    void init()
    {
        // The credential manager is a singleton, so a user level set by one test would otherwise
        // carry over into the next.
        CCredentialManager::getInstance()->reset();
        m_handler.clear();
    }

    void pageButtonsFollowTheReadRights_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("ingestAndScheduler");
        QTest::newRow("monitoring") << 1 << false;
        QTest::newRow("role 3") << 3 << true;
    }
    void pageButtonsFollowTheReadRights()
    {
        QFETCH(int, role);
        QFETCH(bool, ingestAndScheduler);
        // The level is set before the bar exists, so the bar sees these rights from construction
        // on.
        CCredentialManager::getInstance()->setUserLevel(role);
        CTopWidget bar;
        QFile style(QStringLiteral(":/qss/basicwidgetstyle"));
        QVERIFY(style.open(QIODevice::ReadOnly));
        bar.setStyleSheet(QString::fromUtf8(style.readAll()));
        bar.resize(800, 60);
        // The spy starts before the page buttons are shown, because showing them is what triggers
        // the page request counted below.
        QSignalSpy pages(&bar, &CTopWidget::signalSetCurrentWidget);
        bar.show();
        QVERIFY(!bar.slotIsButtonContainerVisible());
        bar.setButtonContainerVisible(true);
        QVERIFY(bar.slotIsButtonContainerVisible());
        QCOMPARE(button(bar, "m_ingestButton")->isEnabled(), ingestAndScheduler);
        QCOMPARE(button(bar, "m_schedulerButton")->isEnabled(), ingestAndScheduler);
        for (const char *name : {"m_playerButton", "m_controlButton", "m_contentBrowserButton", "m_showEditorButton",
                                 "m_logsButton"})
            QVERIFY2(button(bar, name)->isEnabled(), name);
        // Shown: the Player button is clicked for the user who may read it.
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.at(0).at(0).toInt(), 3);
        QVERIFY(button(bar, "m_playerButton")->isChecked());
        // Both rows would write the same image name, so only the role 3 row, with every page
        // button enabled, saves it.
        if (role == 3) {
            PendrelTest::saveGrab(&bar, QStringLiteral("topbar"));
        }
    }

    void everyButtonAsksForItsPage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("page");
        // Matched to PageButtons by index: entry 4, for example, pairs m_showEditorButton with
        // page 11.
        const QList<int> pages = {3, 6, 7, 8, 11, 12, 9};
        for (int i = 0; i < PageButtons.size(); ++i)
            QTest::newRow(qPrintable(PageButtons.at(i))) << PageButtons.at(i) << pages.at(i);
    }
    void everyButtonAsksForItsPage()
    {
        QFETCH(QString, name);
        QFETCH(int, page);
        CCredentialManager::getInstance()->setUserLevel(5);
        CTopWidget bar;
        bar.show();
        bar.setButtonContainerVisible(true);
        // Created only after the buttons are shown, so the automatic Player click is not counted
        // and the single signal expected below comes from the mouse click.
        QSignalSpy pages(&bar, &CTopWidget::signalSetCurrentWidget);
        QTest::mouseClick(button(bar, name), Qt::LeftButton);
        QCOMPARE(pages.count(), 1);
        QCOMPARE(pages.at(0).at(0).toInt(), page);
        QVERIFY(button(bar, name)->isChecked());
        // The page stack's echo checks the button again, and only that one.
        bar.slotUpdateTopWidget(page == 3 ? 9 : 3);
        // The other page was 9 for the Player row and 3 for all other rows, so it always differs
        // from the row's own page.
        QVERIFY(!button(bar, name)->isChecked());
        bar.slotUpdateTopWidget(page);
        QVERIFY(button(bar, name)->isChecked());
        // Page 10 belongs to none of the buttons, and such a page must leave the current check
        // mark alone.
        bar.slotUpdateTopWidget(10);
        QVERIFY(button(bar, name)->isChecked());
    }

    void logoutIsOnlyOfferedWhileThePageButtonsAreShown()
    {
        CTopWidget bar;
        bar.show();
        QVERIFY(!action(bar, "contextMenuActionLogout")->isEnabled());
        for (const char *other : {"contextMenuActionAbout", "contextMenuActionSettings", "contextMenuActionClose"})
            QVERIFY(action(bar, other)->isEnabled());
        bar.setButtonContainerVisible(true);
        QVERIFY(action(bar, "contextMenuActionLogout")->isEnabled());
        bar.setButtonContainerVisible(false);
        QVERIFY(!action(bar, "contextMenuActionLogout")->isEnabled());
    }

    void logoutTellsTheWindowBeforeTheRequestLeaves()
    {
        CTopWidget bar;
        bar.setButtonContainerVisible(true);
        // Stays -1 if the signal never fires, so the check for 0 proves both that it fired and
        // that no request had been recorded by then.
        int requestsAtSignal = -1;
        // signalLogout is overloaded; qOverload<>() picks the version without arguments.
        connect(&bar, qOverload<>(&CTopWidget::signalLogout), this,
                [&] { requestsAtSignal = int(m_handler.calls().size()); });
        // Drops whatever was recorded while the bar was set up, so only calls made by the logout
        // itself are counted.
        m_handler.clear();
        action(bar, "contextMenuActionLogout")->trigger();
        QCOMPARE(requestsAtSignal, 0);
        QCOMPARE(m_handler.calls().size(), 1);
        QCOMPARE(m_handler.calls().at(0).operation, QStringLiteral("logout"));
    }

    void menuEntriesAskForPagesAndQuit()
    {
        CTopWidget bar;
        QSignalSpy pages(&bar, &CTopWidget::signalSetCurrentWidget);
        QSignalSpy quit(&bar, &CTopWidget::signalQuitApplication);
        action(bar, "contextMenuActionAbout")->trigger();
        action(bar, "contextMenuActionSettings")->trigger();
        action(bar, "contextMenuActionClose")->trigger();
        QCOMPARE(pages.count(), 2);
        QCOMPARE(pages.at(0).at(0).toInt(), 1);
        QCOMPARE(pages.at(1).at(0).toInt(), 2);
        QCOMPARE(quit.count(), 1);
        // Exactly one request may result from the three entries together.
        QCOMPARE(m_handler.calls().size(), 1);
        QCOMPARE(m_handler.calls().at(0).operation, QStringLiteral("getProductInfo"));
    }

    void theMenuOpensAtTheMenuButtonsCorner()
    {
        CTopWidget bar;
        bar.setGeometry(0, 0, 800, 60);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QPushButton *menuButton = button(bar, QStringLiteral("m_optionsButton"));
        QTest::mouseClick(menuButton, Qt::LeftButton);
        QMenu *menu = bar.contextMenu();
        QTRY_VERIFY(menu->isVisible());
        // With a 40 by 30 button at global (700, 10), bottomRight() is (739, 39) and the anchor
        // (714, 34). QRect's right edge is x + width - 1, so a menu ending at the anchor has its
        // topRight at x 713, hence the added 1 below.
        const QPoint anchor = menuButton->mapToGlobal(menuButton->rect().bottomRight()) + QPoint(-25, -5);
        // The menu hangs from that point to the left, so it stays on screen.
        QCOMPARE(menu->geometry().topRight() + QPoint(1, 0), anchor);
        PendrelTest::saveGrab(menu, QStringLiteral("topbar_menu"));
        menu->hide();
    }

    void aLanguageChangeTranslatesAndElidesEveryText()
    {
        CCredentialManager::getInstance()->setUserLevel(5);
        CTopWidget bar;
        bar.resize(800, 60);
        bar.show();
        bar.setButtonContainerVisible(true);
        CApplication::loadLanguageSettings(QStringLiteral("de"));
        // The bar was built with English texts. Loading the language comes first, so that the new
        // translations are in place when this signal makes the bar set its texts again.
        emit CSettingsWidget::instance()->signalApplicationLanguageSettingsChanged();

        const QList<QPair<QString, const char *>> texts = {
            {"m_optionsButton", "Menu"},     {"m_playerButton", "Player"},    {"m_controlButton", "Controls"},
            {"m_contentBrowserButton", "Content"}, {"m_ingestButton", "Ingest"}, {"m_logsButton", "Status"},
            {"m_showEditorButton", "Show editor"}, {"m_schedulerButton", "Scheduler"}};
        for (const auto &[name, source] : texts) {
            const QString translated = QCoreApplication::translate("CTopWidget", source);
            // translate() returns the source text when it finds no translation, so an equal result
            // counts as missing, except for the three words that may read the same in German.
            QVERIFY2(translated != QLatin1String(source) || translated == QLatin1String("Player")
                         || translated == QLatin1String("Status") || translated == QLatin1String("Ingest"),
                     source);
            // The expected text is elided for the same button, so the comparison holds whatever
            // width the layout gives it.
            QCOMPARE(button(bar, name)->text(), CUtil::getElidedText(translated, button(bar, name)));
        }
        // Menu entries are compared with fixed German words, unlike the buttons, whose expected
        // texts come from the loaded translation.
        QCOMPARE(action(bar, "contextMenuActionClose")->text(), QStringLiteral("Schließen"));
        QCOMPARE(action(bar, "contextMenuActionLogout")->text(), QStringLiteral("Abmelden"));
        PendrelTest::saveGrab(&bar, QStringLiteral("topbar_de"));
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

private:
    // Declared before m_mediators, which holds its address, so that it is destroyed after them.
    CRecordingCommandHandler m_handler;
    std::unique_ptr<CSmsMediatorManager> m_mediators;
};

PENDREL_GUI_TEST_MAIN(TestTopWidget)
#include "tst_topwidget.moc"
