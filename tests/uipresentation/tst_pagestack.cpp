/*
 * Drives a CCentralWidget alone and checks which page it shows and which signals it sends. Each
 * test starts with the working pages made and the player shown, then switches pages by index and
 * reads the result from currentIndex() or from signal spies. The page history links the tests:
 * Back uses it to find a caller, signalCurrentIndex reports its last three entries, and deleting
 * the pages starts it afresh. The last tests run the logout path, where the pages are deleted and
 * then either built again or left out.
 */
#include "CAboutWidget.h"
#include "CCentralWidget.h"
#include "CClipSelectionWidget.h"
#include "CPlayerPlayListWidget.h"
#include "CPropertyWidget.h"
#include "CSettingsWidget.h"
#include "PageIndexes.h"
#include "PendrelTestMain.h"

#include <QPointer>
#include <QSignalSpy>

using namespace smsConstants;

// The page stack on its own, without a server: the working pages made as
// after a login, switched as the pages and bars ask.
class TestPageStack : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The player page (3) is therefore in the history
    // before a test shows its first page.
    void init()
    {
        m_stack = std::make_unique<CCentralWidget>();
        m_stack->createChildWidgets();
        m_stack->slotShowCurrentWidget(player_widget_index);
    }
    void cleanup() { m_stack.reset(); }

    // Pages shown one after another, then Back on the sub-page shown.
    void backReturnsToTheCaller_data()
    {
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<int>("afterBack");
        QTest::newRow("About from content") << QList<int>{7, 1} << 7;
        // Settings opened from About goes back to content, not to About: a sub-page passed through
        // on the way is not taken as the caller here.
        QTest::newRow("Settings from About from content") << QList<int>{7, 1, 2} << 7;
        // Clip selection is a sub-page too, as the last row shows, yet it does count as the caller
        // of the property page.
        QTest::newRow("property from clip selection") << QList<int>{5, 10} << 5;
        QTest::newRow("property from playlist") << QList<int>{7, 4, 10} << 7;
        QTest::newRow("property from ingest") << QList<int>{8, 10} << 8;
        QTest::newRow("playlist from player") << QList<int>{3, 4} << 3;
        QTest::newRow("clip selection from status") << QList<int>{9, 5} << 9;
    }
    void backReturnsToTheCaller()
    {
        QFETCH(QList<int>, shown);
        QFETCH(int, afterBack);
        for (int index : shown)
            m_stack->slotShowCurrentWidget(index);
        QCOMPARE(m_stack->currentIndex(), shown.last());
        // Back belongs to CSubpageWidget, so the last index of each data row has to name such a
        // page.
        auto *subPage = qobject_cast<CSubpageWidget *>(m_stack->currentWidget());
        QVERIFY(subPage);
        subPage->slotShowCallerWidgetButtonClicked();
        QCOMPARE(m_stack->currentIndex(), afterBack);
    }

    void theLastThreePagesAreAnnounced()
    {
        QSignalSpy announced(m_stack.get(), &CCentralWidget::signalCurrentIndex);
        m_stack->slotShowCurrentWidget(content_widget_index);
        m_stack->slotShowCurrentWidget(property_widget_index);
        m_stack->slotShowCurrentWidget(content_widget_index);
        QCOMPARE(announced.count(), 3);
        QCOMPARE(announced.last(), (QList<QVariant>{7, 10, 7}));
        // The arguments run from oldest to newest. After init() only the player has been shown, so
        // the first switch gives -1 for the empty place, then 3, then 7.
        QCOMPARE(announced.first(), (QList<QVariant>{-1, 3, 7}));
    }

    void thePageShownAgainIsNotAnnounced_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("topBarUpdates");
        QTest::newRow("content") << 7 << 0;
        QTest::newRow("player") << 3 << 1;
        QTest::newRow("projection") << 6 << 1;
        QTest::newRow("status") << 9 << 1;
    }
    void thePageShownAgainIsNotAnnounced()
    {
        QFETCH(int, index);
        QFETCH(int, topBarUpdates);
        // The first showing happens before the spies exist, so they count the repeated call alone.
        m_stack->slotShowCurrentWidget(index);
        QSignalSpy announced(m_stack.get(), &CCentralWidget::signalCurrentIndex);
        QSignalSpy connections(m_stack.get(), &CCentralWidget::signalUpdateConnections);
        QSignalSpy topBar(m_stack.get(), &CCentralWidget::signalUpdateTopWidget);
        m_stack->slotShowCurrentWidget(index);
        QCOMPARE(announced.count(), 0);
        QCOMPARE(connections.count(), 1);
        QCOMPARE(connections.first().first().toInt(), index);
        QCOMPARE(topBar.count(), topBarUpdates);
    }

    // Logout: the working pages and the login page go, the singletons are
    // made anew on next use, About and Settings stay; a new login page is
    // shown with a fresh history.
    void teardownKeepsAboutAndSettings()
    {
        // A QPointer turns null when its object is destroyed. The checks follow the call directly,
        // so the pages must be gone when slotDeleteChildWidgets() returns.
        QPointer<QWidget> player = m_stack->page(player_widget_index);
        QPointer<QWidget> property = m_stack->page(property_widget_index);
        QPointer<QWidget> login = m_stack->page(login_widget_index);
        CAboutWidget *about = CAboutWidget::instance();
        CSettingsWidget *settings = CSettingsWidget::instance();
        m_stack->slotShowCurrentWidget(content_widget_index);

        QSignalSpy announced(m_stack.get(), &CCentralWidget::signalCurrentIndex);
        m_stack->slotDeleteChildWidgets();
        QVERIFY(player.isNull());
        QVERIFY(property.isNull());
        QVERIFY(login.isNull());
        QVERIFY(!CPlayerPlayListWidget::existingInstance());
        QVERIFY(!CClipSelectionWidget::existingInstance());
        // About, Settings and the new login page are left, and each must sit at the stack position
        // its index constant names.
        QCOMPARE(m_stack->count(), 3);
        QCOMPARE(m_stack->widget(about_widget_index), about);
        QCOMPARE(m_stack->widget(settings_widget_index), settings);
        QVERIFY(m_stack->page(login_widget_index));
        QCOMPARE(m_stack->currentIndex(), login_widget_index);
        QVERIFY(!announced.isEmpty());

        // The next login builds everything again, and a status finds no
        // page missing.
        m_stack->createChildWidgets();
        QCOMPARE(m_stack->count(), page_count);
        QVERIFY(m_stack->page(property_widget_index) != nullptr);
        m_stack->mainStatusUpdateNotification();
        m_stack->showFunctionalWidgets();
        QCOMPARE(m_stack->currentIndex(), player_widget_index);
    }

    void aStatusWithoutPagesDoesNoHarm()
    {
        m_stack->slotDeleteChildWidgets();
        m_stack->mainStatusUpdateNotification();
        // A second deletion with no pages built in between must not pile up login pages: the count
        // stays 3.
        m_stack->slotDeleteChildWidgets();
        QCOMPARE(m_stack->count(), 3);
    }

private:
    std::unique_ptr<CCentralWidget> m_stack;
};

PENDREL_TEST_MAIN(TestPageStack)
#include "tst_pagestack.moc"
