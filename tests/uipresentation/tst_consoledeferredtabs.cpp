// The pages whose hidden tabs take their lists into the window after the
// page has shown (the content browser, the show editor's browser): in each
// of the ten languages, at 800 x 600, the lists coming in move nothing the
// page's first paint showed.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CContentBrowserWidget.h"
#include "CDeferredTabPage.h"
#include "CShowBrowserWidget.h"
#include "CShowEditorWidget.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "PageIndexes.h"

#include <QScopeGuard>
#include <QTabWidget>

#include <algorithm>
#include <functional>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// Lays out what waits for it, as the event loop does before a paint,
// without running the timers that take the hidden tabs in.
void layOut()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

QRect inWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

class TestConsoleDeferredTabs : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { m_console.reset(); }

    void hiddenTabsComingInMoveNothing_data();
    void hiddenTabsComingInMoveNothing();

private:
    std::unique_ptr<ConsoleHarness> m_console;
};

void TestConsoleDeferredTabs::hiddenTabsComingInMoveNothing_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "es", "fr", "jp", "kr", "pt", "cn", "cz", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestConsoleDeferredTabs::hiddenTabsComingInMoveNothing()
{
    QFETCH(QString, language);
    auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
    QVERIFY2(ConsoleHarness::restartIn(m_console, language, QStringLiteral("manager"), QStringLiteral("demo-shows"),
                                       ConsoleHarness::demoSeed()),
             qPrintable(m_console->error()));

    struct Page
    {
        const char *button;
        int index;
        std::function<QTabWidget *(QWidget *)> tabs;
    };
    const QList<Page> pages = {
        {"m_contentBrowserButton", content_widget_index,
         [](QWidget *page) { return static_cast<CContentBrowserWidget *>(page)->tabs(); }},
        {"m_showEditorButton", show_editor_widget_index,
         [](QWidget *page) { return static_cast<CShowEditorWidget *>(page)->getCShowBrowserWidget(); }},
    };
    for (const Page &entered : pages) {
        QVERIFY(m_console->pages()->isPagePending(entered.index));
        // The page is made and shown in the turn of the click.
        QVERIFY(m_console->click(QLatin1String(entered.button)));
        QCOMPARE(m_console->currentPage(), entered.index);
        QTabWidget *tabs = entered.tabs(m_console->pages()->page(entered.index));
        const QList<CDeferredTabPage *> waiting = tabs->findChildren<CDeferredTabPage *>();
        QVERIFY(!waiting.isEmpty());
        QVERIFY(std::none_of(waiting.cbegin(), waiting.cend(), [](auto *tab) { return tab->contentTaken(); }));
        layOut();
        const QRect firstTabs = inWindow(tabs);
        const QRect firstTab = inWindow(tabs->currentWidget());

        QTRY_VERIFY_WITH_TIMEOUT(
            std::all_of(waiting.cbegin(), waiting.cend(), [](auto *tab) { return tab->contentTaken(); }),
            ConsoleHarness::WaitMs);
        layOut();
        QCOMPARE(inWindow(tabs), firstTabs);
        QCOMPARE(inWindow(tabs->currentWidget()), firstTab);
    }
}

PENDREL_GUI_TEST_MAIN(TestConsoleDeferredTabs)
#include "tst_consoledeferredtabs.moc"
