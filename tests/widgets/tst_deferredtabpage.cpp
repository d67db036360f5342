// A tab page that takes its content into the window only when asked: until
// then the content stays outside, owned by the page; taken in, it fills the
// page, in the window's style sheet, and shows with it.
#include "CDeferredTabPage.h"
#include "GuiTestMain.h"

#include <QLabel>
#include <QPointer>
#include <QTabWidget>

class TestDeferredTabPage : public QObject
{
    Q_OBJECT
private slots:
    // The content outside the window: made without a parent, deleted with
    // the page that never took it, kept by the window once taken.
    void ownsTheContentUntilTaken()
    {
        QPointer<QLabel> waiting = new QLabel(QStringLiteral("rows"));
        delete new CDeferredTabPage(waiting);
        QVERIFY(waiting.isNull());

        QPointer<QLabel> taken = new QLabel(QStringLiteral("rows"));
        auto *page = new CDeferredTabPage(taken);
        page->takeContent();
        page->takeContent();
        QCOMPARE(taken->parentWidget(), page);
        QCOMPARE(page->findChildren<QLabel *>().size(), 1);
        delete page;
        QVERIFY(taken.isNull());
    }

    // In a shown window, the content taken into the current tab shows at
    // once, fills the page and gets the window's style sheet; the one of a
    // hidden tab shows when its tab is chosen.
    void takenContentFillsThePageInTheWindowsStyle()
    {
        QTabWidget window;
        window.setStyleSheet(QStringLiteral("QLabel { font-size: 31px; }"));
        window.resize(400, 300);
        auto *current = new QLabel(QStringLiteral("current"));
        auto *hidden = new QLabel(QStringLiteral("hidden"));
        auto *currentPage = new CDeferredTabPage(current);
        auto *hiddenPage = new CDeferredTabPage(hidden);
        window.addTab(currentPage, QStringLiteral("One"));
        window.addTab(hiddenPage, QStringLiteral("Two"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(current->font().pixelSize() != 31);

        currentPage->takeContent();
        QVERIFY(current->isVisible());
        QCOMPARE(current->font().pixelSize(), 31);
        QTRY_COMPARE(current->geometry(), currentPage->rect());

        hiddenPage->takeContent();
        QVERIFY(!hidden->isVisible());
        QCOMPARE(hidden->font().pixelSize(), 31);
        window.setCurrentIndex(1);
        QVERIFY(hidden->isVisible());
        QTRY_COMPARE(hidden->geometry(), hiddenPage->rect());
    }
};

PENDREL_GUI_TEST_MAIN(TestDeferredTabPage)
#include "tst_deferredtabpage.moc"
