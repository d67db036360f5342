/*
 * Checks the shape, the placement and the entries of the bubble-shaped context menus. Each test
 * fills a menu of its own, hides entries by their text and then shows the menu or calls
 * setShape(), which fixes its size. From then on getRenderPos() can turn a requested point into
 * the menu's top left corner. The plain menu carries its arrow at the top, the monitoring menu at
 * the bottom. Visibility has to be set before the first show, because later changes no longer
 * alter the bubble.
 */
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomMonitoringContextMenu.h"
#include "CUtil.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {

// Five entries, the given ones hidden before the first show.
void addFiveEntries(CContextMenu &menu)
{
    for (const char *text : {"Play", "Rename", "Delete", "Properties", "Export"})
        menu.addContextMenuAction(QString::fromLatin1(text));
}

// The sum equals the desktop's right edge as long as the screens stand side by side, starting at x
// 0.
int desktopWidth()
{
    int width = 0;
    for (const QScreen *screen : QGuiApplication::screens())
        width += screen->geometry().width();
    return width;
}

} // namespace

class TestContextMenu : public QObject
{
    Q_OBJECT
private slots:
    void bubbleCountsTheEntriesVisibleAtTheFirstShow_data()
    {
        QTest::addColumn<QStringList>("hide");
        QTest::addColumn<QStringList>("showAgain");
        QTest::addColumn<int>("height");
        // The heights fit 34 pixels for each visible entry plus 24 fixed ones: three entries give
        // 3 * 34 + 24 = 126, five give 5 * 34 + 24 = 194.
        QTest::newRow("two hidden") << QStringList{"Rename", "Export"} << QStringList{} << 126;
        QTest::newRow("one hidden and shown again") << QStringList{"Rename"} << QStringList{"Rename"} << 194;
        QTest::newRow("unknown text changes nothing") << QStringList{"Nothing"} << QStringList{} << 194;
    }
    void bubbleCountsTheEntriesVisibleAtTheFirstShow()
    {
        QFETCH(QStringList, hide);
        QFETCH(QStringList, showAgain);
        QFETCH(int, height);
        CCustomContextMenu menu;
        addFiveEntries(menu);
        for (const QString &text : hide)
            menu.setActionVisibility(text, false);
        for (const QString &text : showAgain)
            menu.setActionVisibility(text, true);
        menu.slotShowContextMenu(QPoint(300, 100));
        QCOMPARE(menu.size(), QSize(200, height));
        // The arrow's tip is 170 pixels from the left edge of the 200 pixel bubble; the placement
        // test builds on this offset.
        QCOMPARE(menu.arrowTipX(), 170.0);
        QCOMPARE(menu.shapePath().boundingRect(), QRectF(0, 0, 200, height));
        // The mask keeps the bubble with its arrow and cuts the rest away.
        const QRegion mask = menu.mask();
        // A few pixels of tolerance at both ends leave room for the rounding of the curved outline
        // to whole mask pixels.
        QVERIFY(mask.boundingRect().top() <= 2);
        QVERIFY(mask.boundingRect().bottom() >= height - 3);
        // At the top the mask holds the arrow at x 170 but not the strip beside it, at x 100. Near
        // the bottom, x 100 belongs to the body.
        QVERIFY(mask.contains(QPoint(170, 4)));
        QVERIFY(!mask.contains(QPoint(100, 8)));
        QVERIFY(mask.contains(QPoint(100, height - 4)));
        // Every entry that is visible lies inside the bubble.
        for (CCustomContextMenuAction *action : menu.actions()) {
            if (action->isVisible())
                QVERIFY(mask.contains(action->geometry().center()));
        }
        // Later changes leave the shape as made at the first show.
        menu.hide();
        // Four entries would need less height, but the shape from the first show stays.
        menu.setActionVisibility(QStringLiteral("Play"), false);
        menu.slotShowContextMenu(QPoint(300, 100));
        QCOMPARE(menu.height(), height);
    }

    void placementKeepsTheMenuOnTheScreen_data()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const int right = desktopWidth();
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("expected");
        // The tip is put at the point: 300 - 170 = 130. Near the right edge this gives right -
        // 180, whose end would be 20 pixels outside, so the menu moves back to right - 200. Near
        // the left edge it is held at the screen's left side.
        QTest::newRow("tip at the point") << QPoint(300, 100) << QPoint(130, 100);
        QTest::newRow("near the right edge") << QPoint(right - 10, 100) << QPoint(right - 200, 100);
        QTest::newRow("near the left edge") << QPoint(screen.left() + 50, 100) << QPoint(screen.left(), 100);
        // Three visible entries make the menu 126 high, so it has to start at least that far above
        // the screen's bottom. A point below the screen ends up at the same place.
        QTest::newRow("near the bottom") << QPoint(300, screen.height() - 40)
                                         << QPoint(130, screen.height() - 126);
        QTest::newRow("point on no screen") << QPoint(300, screen.height() + 500)
                                            << QPoint(130, screen.height() - 126);
    }
    void placementKeepsTheMenuOnTheScreen()
    {
        QFETCH(QPoint, point);
        CCustomContextMenu menu;
        addFiveEntries(menu);
        menu.setActionVisibility(QStringLiteral("Rename"), false);
        menu.setActionVisibility(QStringLiteral("Export"), false);
        // Gives the menu its size without showing it; the placement is calculated from that size.
        menu.setShape();
        QTEST(menu.getRenderPos(point), "expected");
    }

    void monitoringMenuStandsAbovePoint()
    {
        CCustomMonitoringContextMenu menu;
        addFiveEntries(menu);
        menu.setActionVisibility(QStringLiteral("Rename"), false);
        menu.setActionVisibility(QStringLiteral("Export"), false);
        menu.slotShowContextMenu(QPoint(300, 400));
        QCOMPARE(menu.size(), QSize(200, 126));
        // The menu stands above the point, 400 - 126 = 274, and begins 20 pixels to its left, 300
        // - 20 = 280.
        QCOMPARE(menu.getRenderPos(QPoint(300, 400)), QPoint(280, 274));
        QCOMPARE(menu.shapePath().boundingRect(), QRectF(0, 0, 200, 126));
        // Here the narrow strip with the arrow is at the bottom: x 36 is inside the mask, x 100
        // beside it is cut away.
        QVERIFY(menu.mask().contains(QPoint(36, 122)));
        QVERIFY(!menu.mask().contains(QPoint(100, 120)));
    }

    void clickHidesTheMenuBeforeThePageSlot()
    {
        CCustomContextMenu menu;
        CCustomContextMenuAction *entry = menu.addContextMenuAction(QStringLiteral("Delete"));
        bool ran = false;
        bool hiddenWhenRun = false;
        // Connected the way a page would do it, after the entry was added. By the time this slot
        // runs the menu must already be hidden, so that whatever the slot opens does not compete
        // with the popup.
        connect(entry, &CCustomContextMenuAction::triggered, &menu, [&] {
            ran = true;
            hiddenWhenRun = !menu.isVisible();
        });
        menu.slotShowContextMenu(QPoint(300, 100));
        QVERIFY(menu.isVisible());
        entry->click();
        QVERIFY(ran);
        QVERIFY(hiddenWhenRun);
    }

    void entryIsFoundByItsOriginalText()
    {
        CCustomContextMenu menu;
        CCustomContextMenuAction *entry = menu.addContextMenuAction(QStringLiteral("Properties"));
        entry->setText(QStringLiteral("A caption far too long to fit into one hundred pixels"));
        // 0x2026 is the ellipsis character that marks a shortened caption.
        QVERIFY(entry->text().endsWith(QChar(0x2026)));
        QVERIFY(entry->fontMetrics().horizontalAdvance(entry->text()) <= 100);
        menu.setActionVisibility(QStringLiteral("Properties"), false);
        // isVisibleTo() is needed because the menu itself is not shown; isVisible() would be false
        // for any entry.
        QVERIFY(!entry->isVisibleTo(&menu));
        // The shortened caption matches no entry, so the call changes nothing and the entry stays
        // hidden.
        menu.setActionVisibility(entry->text(), true);
        QVERIFY(!entry->isVisibleTo(&menu));
        QCOMPARE(entry->getActionText(), QStringLiteral("Properties"));
    }

    void grab()
    {
        CCustomContextMenu menu;
        addFiveEntries(menu);
        menu.setActionVisibility(QStringLiteral("Export"), false);
        CUtil::setStyle(&menu, QStringLiteral(":/qss/basicwidgetstyle"));
        menu.slotShowContextMenu(QPoint(300, 100));
        QVERIFY(!PendrelTest::saveGrab(&menu, QStringLiteral("customcontextmenu")).isEmpty());
    }
};

PENDREL_GUI_TEST_MAIN(TestContextMenu)
#include "tst_contextmenu.moc"
