// The composition list and its three variants over the shared model, on
// the road to the simulator: sorting and grouping, the filters, the menus
// of each variant, the checks before "Open in player", deletes and the
// delete conflicts of checked rows seen through the filter.
#include "CApplication.h"
#include "CCacheData.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserShowWidget.h"
#include "CCredentialManager.h"
#include "CCustomComboBox.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"
#include "CCustomKdmItemModel.h"
#include "CCustomView.h"
#include "CDeferredTabPage.h"
#include "CKdmWidget.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CPlayerCplWidget.h"
#include "CShowBrowserCplWidget.h"
#include "ContentRoadFixture.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ListFilterPatterns.h"
#include "ModalAnswerer.h"
#include "OpenInPlayerCases.h"
#include "PatternSyntax.h"
#include "TestLog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace PendrelTest;

namespace {

// Every entry of a list's row menu, hidden or not, in order: object name
// and text.
QStringList namedEntries(const CSortFilterListWidget &list)
{
    QStringList entries;
    for (CCustomContextMenuAction *action : list.contextMenu()->actions())
        entries << action->objectName() + QLatin1Char('=') + action->getActionText();
    return entries;
}

QStringList visibleEntries(const CCplWidget &widget)
{
    QStringList texts;
    for (CCustomContextMenuAction *action : widget.contextMenu()->actions())
        if (!action->isHidden())
            texts << action->getActionText() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return texts;
}

// The view's rows through its filter, top level, with their children.
QStringList shownTitles(const CCustomView *view)
{
    QStringList titles;
    const QAbstractItemModel *shown = view->model();
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QModelIndex parent = shown->index(row, 0);
        if (shown->hasChildren(parent)) {
            titles << QStringLiteral("[%1]").arg(shown->index(row, 3).data().toString());
            for (int child = 0; child < shown->rowCount(parent); ++child)
                titles << shown->index(child, 5, parent).data().toString();
        } else {
            titles << shown->index(row, 5).data().toString();
        }
    }
    return titles;
}

// Every cell of the model (group rows and their children) with all its
// roles, row by row.
QList<QMap<int, QVariant>> modelCells(const QAbstractItemModel *model)
{
    QList<QMap<int, QVariant>> cells;
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column)
                cells << model->itemData(model->index(row, column, parent));
            walk(model->index(row, 0, parent));
        }
    };
    walk(QModelIndex());
    return cells;
}

void selectRowOf(CCplWidget &widget, const QString &title)
{
    const QAbstractItemModel *shown = widget.view()->model();
    const QModelIndexList hits = shown->match(shown->index(0, 5), Qt::DisplayRole, title, 1,
                                              Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!hits.isEmpty());
    widget.view()->setCurrentIndex(hits.first().sibling(hits.first().row(), 3));
}

// Runs a function at each paint of the widget, before the paint.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *widget, std::function<void()> onPaint)
        : m_onPaint(std::move(onPaint))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_onPaint();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onPaint;
};

// A list hidden in a shown page that sorts while hidden, as the content
// page's tabs other than the current one.
template <typename List>
struct HiddenSortingList {
    QWidget page;
    List list {&page};
    HiddenSortingList()
    {
        page.resize(800, 600);
        list.setSettlesWhenShown(true);
        list.setSortsWhileHidden(true);
        list.hide();
        page.show();
    }
};

} // namespace

class TestRoadCplWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init();
    void cleanup();

    void validityFiltersCompareWholeVerdicts_data();
    void validityFiltersCompareWholeVerdicts();
    void sortingGroupsByKindAndOrdersFlat();
    void hiddenListSortsWhenShown();
    void refreshOfAListOutOfSightSortsFromTheEventLoop_data();
    void refreshOfAListOutOfSightSortsFromTheEventLoop();
    void hiddenListPreparesTheRowsItWouldBuild_data();
    void hiddenListPreparesTheRowsItWouldBuild();
    void shownListSwitchesOnceTheRowsAreBuilt();
    void shownListHoldsItsViewThroughTheSwitch();
    void sortDuringASwitchShowsTheOldRowsUntilItsOwn_data();
    void sortDuringASwitchShowsTheOldRowsUntilItsOwn();
    void hiddenKeysSortWhileHidden();
    void hiddenKeysDefaultOrderInOneSort_data();
    void hiddenKeysDefaultOrderInOneSort();
    void hiddenClipsSortWhileHidden_data();
    void hiddenClipsSortWhileHidden();
    void listOutsideAWindowSortsOnceTakenIn();
    void hiddenFilterValueLeavesTheSort();
    void filterChoicesShowTheirControlAndApply();
    void menusOfTheVariants();
    void menuEntriesOfTheContentLists_data();
    void menuEntriesOfTheContentLists();
    void openInPlayerChecks_data();
    void openInPlayerChecks();
    void deletesAskAndSendOnlyWhatTheyShould();
    void failedListReachesEveryVariant();
    void translatedListFitsTheScreen_data();
    void translatedListFitsTheScreen();

private:
    void answeredList(CCplWidget &widget);
    // Shows the list, switching in slices and steps from its first
    // composition on, answered and settled.
    void showSwitchingList(CCplWidget &widget);
    ContentRoadFixture m_road;
};

void TestRoadCplWidget::init()
{
    QVERIFY(m_road.open());
    CCredentialManager::getInstance()->setUserLevel(toInt(UserRoles::Administrator));
    m_road.content([](CSimContentStore &content) {
        content.putComposition(ContentRoadFixture::composition("cpl-b", "Intermission", "Break"));
        content.putComposition(ContentRoadFixture::composition("cpl-t", "Trailer One", "Trailer"));
        CSimComposition feature = ContentRoadFixture::composition("cpl-f", "Feature a.b", "Feature");
        feature.hasImmersiveSoundTrack = true;
        feature.encrypted = true;
        content.putComposition(feature);
        content.putComposition(ContentRoadFixture::composition("cpl-x", "Feature axb", "Feature"));
        content.putComposition(ContentRoadFixture::composition("cpl-u", "Promo", "promo"));
        CSimComposition corrupted = ContentRoadFixture::composition("cpl-c", "Broken", "Trailer");
        corrupted.integrity = ns1__IntegrityState__Corrupted;
        content.putComposition(corrupted);
        CSimComposition checking = ContentRoadFixture::composition("cpl-k", "Checking", "Test");
        checking.state = ns1__ContentState__BeingChecked;
        content.putComposition(checking);
    });
    OpenInPlayerCases::setPlayer(0, 0);
    // The model asks for the list when it is made; that answer comes first.
    QSignalSpy first(CModelFactory::instance()->getCplModel(), &CCustomCplItemModel::signalModelRefreshed);
    QVERIFY(first.wait(10000));
}

void TestRoadCplWidget::cleanup()
{
    m_road.close();
    CCredentialManager::getInstance()->reset();
}

void TestRoadCplWidget::answeredList(CCplWidget &widget)
{
    QSignalSpy refreshed(&widget, &CCplWidget::signalViewRefreshed);
    widget.refreshModel();
    QVERIFY(refreshed.wait(10000));
    widget.slotSortItems();
}

void TestRoadCplWidget::showSwitchingList(CCplWidget &widget)
{
    widget.resize(800, 600);
    widget.setSlicedSwitchFrom(0);
    widget.show();
    answeredList(widget);
    QTRY_VERIFY(!widget.sortWaitsForRows());
}

void TestRoadCplWidget::validityFiltersCompareWholeVerdicts_data()
{
    QTest::addColumn<int>("verdict");
    for (int verdict = 0; verdict <= 16; ++verdict)
        QTest::addRow("%d", verdict) << verdict;
}

void TestRoadCplWidget::validityFiltersCompareWholeVerdicts()
{
    QFETCH(int, verdict);
    const QString text = QString::number(verdict);
    auto passes = [&](const QString &pattern) {
        return filterExpression(pattern, PatternSyntax::RegExp).match(text).hasMatch();
    };
    const bool playable = verdict == 1 || verdict == 2 || verdict == 5 || verdict >= 9;
    QCOMPARE(passes(ListFilterPatterns::cplValidity(0)), playable);
    QCOMPARE(passes(ListFilterPatterns::showValidity(0)), playable);
    QCOMPARE(passes(ListFilterPatterns::cplValidity(1)), QList<int>({0, 3, 4, 7}).contains(verdict));
    QCOMPARE(passes(ListFilterPatterns::showValidity(1)), QList<int>({0, 3, 6, 7}).contains(verdict));
    QCOMPARE(passes(ListFilterPatterns::cplValidity(2)), verdict == 7);
    QCOMPARE(passes(ListFilterPatterns::showValidity(2)), verdict == 7);
}

void TestRoadCplWidget::sortingGroupsByKindAndOrdersFlat()
{
    CContentBrowserCplWidget widget;
    widget.resize(800, 600);
    widget.show();
    answeredList(widget);
    QCOMPARE(widget.getSortId(), 7);
    const QStringList grouped = shownTitles(widget.view());
    QCOMPARE(grouped.filter(QStringLiteral("[")).size(), 5); // Trailer, Feature, Test, Break, Other
    QVERIFY(grouped.contains(QStringLiteral("[Other]")));
    QCOMPARE(grouped.at(grouped.indexOf(QStringLiteral("[Other]")) + 1), QStringLiteral("Promo"));
    QVERIFY(widget.findChild<QPushButton *>("m_sortingOrderButton")->isEnabled()); // two features
    saveGrab(&widget, QStringLiteral("cpl-grouped"));

    auto *sort = widget.findChild<CCustomComboBox *>("m_sortCombo");
    sort->setCurrentIndex(0); // "Title"
    QCOMPARE(shownTitles(widget.view()),
             QStringList({"Broken", "Checking", "Feature a.b", "Feature axb", "Intermission", "Promo", "Trailer One"}));
    widget.findChild<QPushButton *>("m_sortingOrderButton")->click();
    QCOMPARE(shownTitles(widget.view()).first(), QStringLiteral("Trailer One"));

    // One composition: nothing to order, flat or grouped.
    m_road.content([](CSimContentStore &content) {
        content = CSimContentStore();
        content.putComposition(ContentRoadFixture::composition("cpl-o", "Only", "Feature"));
    });
    answeredList(widget);
    QVERIFY(!widget.findChild<QPushButton *>("m_sortingOrderButton")->isEnabled());
    sort->setCurrentIndex(1);
    QVERIFY(!widget.findChild<QPushButton *>("m_sortingOrderButton")->isEnabled());
}

// A list that settles when shown leaves the re-sorts it is asked for while
// hidden, answers included, and sorts once when it is shown: the rows are
// then those a list that sorted at once shows.
void TestRoadCplWidget::hiddenListSortsWhenShown()
{
    QWidget page;
    page.resize(800, 600);
    CContentBrowserCplWidget shown(&page);
    CContentBrowserCplWidget hidden(&page);
    hidden.setSettlesWhenShown(true);
    hidden.hide();
    page.show();
    answeredList(shown);
    const QStringList grouped = shownTitles(shown.view());
    QVERIFY(grouped.contains(QStringLiteral("[Other]")));

    // The title sort asked of the hidden list waits; the shown one sorts.
    hidden.findChild<CCustomComboBox *>("m_sortCombo")->setCurrentIndex(0);
    QVERIFY(hidden.settlePending());
    answeredList(hidden);
    QVERIFY(hidden.settlePending());
    QCOMPARE(shownTitles(shown.view()), grouped);

    hidden.show();
    QVERIFY(!hidden.settlePending());
    const QStringList byTitle
        = {"Broken", "Checking", "Feature a.b", "Feature axb", "Intermission", "Promo", "Trailer One"};
    QCOMPARE(shownTitles(hidden.view()), byTitle);
    // Shown, it sorts at once again.
    hidden.findChild<QPushButton *>("m_sortingOrderButton")->click();
    QVERIFY(!hidden.settlePending());
    QCOMPARE(shownTitles(hidden.view()).first(), QStringLiteral("Trailer One"));
}

void TestRoadCplWidget::refreshOfAListOutOfSightSortsFromTheEventLoop_data()
{
    QTest::addColumn<bool>("inSight");
    QTest::newRow("in sight: at once") << true;
    QTest::newRow("out of sight: from the event loop") << false;
}

// A list out of sight in a shown window (the show editor's and the clip
// selection's compositions behind their Shows tab) sorts the rows it holds
// from the event loop when it is refreshed, not within the refresh that
// opens its page; a list in sight sorts at once. The answer may come before
// or after that turn (a fast build reads it within the timer's millisecond):
// either way the list sorts, and shows the rows a list in sight shows.
void TestRoadCplWidget::refreshOfAListOutOfSightSortsFromTheEventLoop()
{
    QFETCH(bool, inSight);
    QWidget page;
    page.resize(800, 600);
    CShowBrowserCplWidget sample(&page);
    CShowBrowserCplWidget list(&page);
    list.setVisible(inSight);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    answeredList(sample);

    QSignalSpy sorted(list.view()->model(), &QAbstractItemModel::layoutChanged);
    QSignalSpy refreshed(&list, &CCplWidget::signalViewRefreshed);
    list.refreshModel();
    QCOMPARE(sorted.isEmpty(), !inSight);
    QVERIFY(refreshed.wait(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!sorted.isEmpty(), 10000);
    list.show();
    QCOMPARE(shownTitles(list.view()), shownTitles(sample.view()));
}

void TestRoadCplWidget::hiddenListPreparesTheRowsItWouldBuild_data()
{
    QTest::addColumn<int>("sortEntry");
    QTest::newRow("grouped") << 1;
    QTest::newRow("by title") << 0;
}

// A hidden list that settles when shown builds its rows in its idle time;
// shown, it takes them: every cell and role is what building the rows at
// once gives. An answer that changes the list drops rows prepared for the
// list before it.
void TestRoadCplWidget::hiddenListPreparesTheRowsItWouldBuild()
{
    QFETCH(int, sortEntry);
    QWidget page;
    page.resize(800, 600);
    CContentBrowserCplWidget hidden(&page);
    hidden.setSettlesWhenShown(true);
    hidden.hide();
    page.show();
    CCustomCplItemModel *model = hidden.getCplModel();
    QSignalSpy prepared(model, &CCustomCplItemModel::signalRowsPrepared);
    hidden.findChild<CCustomComboBox *>("m_sortCombo")->setCurrentIndex(sortEntry);
    answeredList(hidden);
    QTRY_VERIFY(model->rowsPrepared());
    QCOMPARE(prepared.count(), 1);

    // A changed list while hidden: the rows are prepared anew for it.
    m_road.content([](CSimContentStore &content) {
        content.putComposition(ContentRoadFixture::composition("cpl-l", "Late Arrival", "Trailer"));
    });
    answeredList(hidden);
    QVERIFY(!model->rowsPrepared());
    QTRY_COMPARE(prepared.count(), 2);
    QVERIFY(model->rowsPrepared());

    hidden.show();
    QVERIFY(!hidden.settlePending());
    QVERIFY(!model->rowsPrepared());
    QVERIFY(shownTitles(hidden.view()).contains(QStringLiteral("Late Arrival")));
    const QList<QMap<int, QVariant>> fromPrepared = modelCells(model);

    // The same rows built at once.
    const bool grouped = model->itemsInGroups();
    model->enableSetItemsInGroups(!grouped);
    model->enableSetItemsInGroups(grouped);
    QCOMPARE(prepared.count(), 2);
    QCOMPARE(modelCells(model), fromPrepared);
}

// A shown list long enough switches its rows between grouped and flat once
// they are worked out in a turn of their own: until then it shows the rows it had
// and the event loop turns; then it shows the rows and cells a switch at
// once gives. A composition deleted meanwhile (the rows being built are
// dropped) still ends in the rows of the sort chosen.
void TestRoadCplWidget::shownListSwitchesOnceTheRowsAreBuilt()
{
    CContentBrowserCplWidget widget;
    showSwitchingList(widget);
    const QStringList grouped = shownTitles(widget.view());
    QVERIFY(grouped.contains(QStringLiteral("[Other]")));
    CCustomCplItemModel *model = widget.getCplModel();
    auto *sort = widget.findChild<CCustomComboBox *>("m_sortCombo");

    sort->setCurrentIndex(0); // "Title"
    QVERIFY(widget.sortWaitsForRows());
    QCOMPARE(shownTitles(widget.view()), grouped);
    bool turned = false;
    QTimer::singleShot(0, &widget, [&turned] { turned = true; });
    QTRY_VERIFY(!widget.sortWaitsForRows());
    QVERIFY(turned);
    const QStringList byTitle
        = {"Broken", "Checking", "Feature a.b", "Feature axb", "Intermission", "Promo", "Trailer One"};
    QCOMPARE(shownTitles(widget.view()), byTitle);
    const QList<QMap<int, QVariant>> switched = modelCells(model);
    model->enableSetItemsInGroups(true);
    model->enableSetItemsInGroups(false);
    QCOMPARE(modelCells(model), switched);

    // Back to grouped, and a composition deleted while its rows are built
    // (the rows built for the list before are dropped).
    sort->setCurrentIndex(1); // "Kind"
    QVERIFY(widget.sortWaitsForRows());
    QVERIFY(model->preparingRows());
    emit model->signalCplDelete(0, QStringLiteral("cpl-u"));
    QVERIFY(!model->preparingRows());
    QTRY_VERIFY(!widget.sortWaitsForRows());
    QVERIFY(model->itemsInGroups());
    QStringList withoutPromo = grouped;
    withoutPromo.removeAll(QStringLiteral("[Other]"));
    withoutPromo.removeAll(QStringLiteral("Promo"));
    QCOMPARE(shownTitles(widget.view()), withoutPromo);
}

// Taking the built rows, sorting, filtering and laying them out go one a
// turn of the event loop; meanwhile the view paints nothing and takes no
// press or key, so a tap cannot land on a row only the next paint would
// show. A sort chosen meanwhile starts over and ends as chosen.
void TestRoadCplWidget::shownListHoldsItsViewThroughTheSwitch()
{
    CContentBrowserCplWidget widget;
    showSwitchingList(widget);
    const QStringList grouped = shownTitles(widget.view());
    CCustomView *view = widget.view();
    auto *sort = widget.findChild<CCustomComboBox *>("m_sortCombo");

    sort->setCurrentIndex(0); // "Title"
    QTRY_VERIFY(view->arrangementHeld());
    QVERIFY(!view->updatesEnabled());
    bool turned = false;
    QTimer::singleShot(0, &widget, [&turned] { turned = true; });
    const QPoint onARow(200, 10);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onARow);
    QTest::keyClick(view, Qt::Key_Down);
    QTRY_VERIFY(!widget.sortWaitsForRows());
    QVERIFY(turned);
    QVERIFY(!view->arrangementHeld());
    QVERIFY(view->updatesEnabled());
    QVERIFY(!view->currentIndex().isValid());
    QCOMPARE(shownTitles(view).first(), QStringLiteral("Broken"));
    // Released, the view takes presses again.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onARow);
    QVERIFY(view->currentIndex().isValid());

    // Back to grouped, and to flat again while that switch is held.
    sort->setCurrentIndex(1); // "Kind"
    QTRY_VERIFY(view->arrangementHeld());
    sort->setCurrentIndex(0);
    QTRY_VERIFY(!widget.sortWaitsForRows());
    QVERIFY(!view->arrangementHeld());
    QCOMPARE(shownTitles(view).first(), QStringLiteral("Broken"));
    sort->setCurrentIndex(1);
    QTRY_VERIFY(!widget.sortWaitsForRows());
    QVERIFY(view->updatesEnabled());
    QCOMPARE(shownTitles(view), grouped);
}

void TestRoadCplWidget::sortDuringASwitchShowsTheOldRowsUntilItsOwn_data()
{
    QTest::addColumn<int>("second");
    QTest::newRow("back to Kind") << 1;
    QTest::newRow("Duration") << 3;
}

// A sort chosen while a switch to Title is in its steps keeps the view held
// until its own rows are laid out, however far the switch had gone and
// whether its rows must be built again or not: the operator sees the rows
// from before the switch, then those of the sort chosen, never the half
// switched ones; and they are the rows of a plain sort.
void TestRoadCplWidget::sortDuringASwitchShowsTheOldRowsUntilItsOwn()
{
    QFETCH(int, second);
    CContentBrowserCplWidget widget;
    showSwitchingList(widget);
    CCustomView *view = widget.view();
    auto *sort = widget.findChild<CCustomComboBox *>("m_sortCombo");
    const QString before = shownTitles(view).join(QLatin1Char('|'));
    sort->setCurrentIndex(second);
    QTRY_VERIFY(!widget.sortWaitsForRows());
    const QString plain = shownTitles(view).join(QLatin1Char('|'));
    sort->setCurrentIndex(1); // "Kind"
    QTRY_VERIFY(!widget.sortWaitsForRows());
    QCOMPARE(shownTitles(view).join(QLatin1Char('|')), before);

    QStringList painted;
    PaintWatch watch(view->viewport(), [&] { painted << shownTitles(view).join(QLatin1Char('|')); });
    sort->setCurrentIndex(0); // "Title"
    QTRY_VERIFY(view->arrangementHeld());
    sort->setCurrentIndex(second);
    QVERIFY(widget.sortWaitsForRows());
    QVERIFY(view->arrangementHeld());
    QTRY_VERIFY(!widget.sortWaitsForRows());
    QVERIFY(!view->arrangementHeld());
    QCOMPARE(shownTitles(view).join(QLatin1Char('|')), plain);
    QTRY_VERIFY(!painted.isEmpty() && painted.last() == plain);
    for (const QString &paint : std::as_const(painted))
        QVERIFY2(paint == before || paint == plain, qPrintable(paint));
}

// A list that sorts while hidden runs the re-sort it puts off from the
// event loop, still hidden; shown, it shows the sorted rows without
// sorting them again.
void TestRoadCplWidget::hiddenKeysSortWhileHidden()
{
    m_road.content([](CSimContentStore &content) {
        content.putKey(ContentRoadFixture::key("key-2", "Key B", "cpl-t", 0, 4000000000));
        content.putKey(ContentRoadFixture::key("key-1", "Key A", "cpl-b", 0, 4000000000));
        content.putKey(ContentRoadFixture::key("key-3", "Key C", "cpl-f", 0, 4000000000));
    });
    HiddenSortingList<CKdmWidget> fixture;
    CKdmWidget &hidden = fixture.list;
    QSignalSpy refreshed(&hidden, &CKdmWidget::signalViewRefreshed);
    hidden.refreshModel();
    QVERIFY(refreshed.wait(10000));
    hidden.slotSortItems();
    QVERIFY(hidden.settlePending());
    QTRY_VERIFY(!hidden.settlePending());
    QVERIFY(!hidden.isVisible());

    const QAbstractItemModel *shown = hidden.view()->model();
    const auto cplIds = [shown] {
        QStringList ids;
        for (int row = 0; row < shown->rowCount(); ++row)
            ids << shown->index(row, CCustomKdmItemModel::CplIdColumn).data().toString();
        return ids;
    };
    const QStringList sorted {"cpl-b", "cpl-f", "cpl-t"};
    QCOMPARE(cplIds(), sorted);
    QSignalSpy resorted(shown, &QAbstractItemModel::layoutChanged);
    hidden.show();
    QVERIFY(!hidden.settlePending());
    QCOMPARE(resorted.count(), 0);
    QCOMPARE(cplIds(), sorted);
}

void TestRoadCplWidget::hiddenKeysDefaultOrderInOneSort_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("ids");
    // Keys of one composition keep the kinds' order (media server first)
    // in either order.
    QTest::newRow("ascending") << false << QStringList {"key-4", "key-1", "key-3", "key-2"};
    QTest::newRow("descending") << true << QStringList {"key-2", "key-3", "key-4", "key-1"};
}

// The default order sorts by certificate kind, then by composition. A hidden
// list runs the two sorts of a new answer in turns of their own; a show
// between them sorts at once, and a show after them sorts nothing again.
void TestRoadCplWidget::hiddenKeysDefaultOrderInOneSort()
{
    QFETCH(bool, descending);
    QFETCH(QStringList, ids);
    m_road.content([](CSimContentStore &content) {
        CSimKey renderer = ContentRoadFixture::key("key-1", "Key A", "cpl-b", 0, 4000000000);
        renderer.matchingCertificateKind = CSimKey::ImmersiveSoundRendererKind;
        content.putKey(renderer);
        content.putKey(ContentRoadFixture::key("key-2", "Key B", "cpl-t", 0, 4000000000));
        content.putKey(ContentRoadFixture::key("key-3", "Key C", "cpl-f", 0, 4000000000));
    });
    HiddenSortingList<CKdmWidget> fixture;
    CKdmWidget &hidden = fixture.list;
    if (descending)
        hidden.slotToggleSortOrder();
    QTRY_COMPARE_WITH_TIMEOUT(hidden.getRowCount(), 3, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!hidden.settlePending(), 10000);

    m_road.content([](CSimContentStore &content) {
        content.putKey(ContentRoadFixture::key("key-4", "Key D", "cpl-b", 0, 4000000000));
    });
    const QAbstractItemModel *shown = hidden.view()->model();
    QSignalSpy sorted(shown, &QAbstractItemModel::layoutChanged);
    QSignalSpy refreshed(&hidden, &CKdmWidget::signalViewRefreshed);
    hidden.refreshModel();
    QVERIFY(refreshed.wait(10000));
    QCOMPARE(hidden.getRowCount(), 4);
    // One sort, by composition and kind at once, still hidden.
    QTRY_VERIFY_WITH_TIMEOUT(!hidden.settlePending(), 10000);
    QCOMPARE(sorted.count(), 1);
    QVERIFY(!hidden.isVisible());
    const auto shownIds = [shown] {
        QStringList out;
        for (int row = 0; row < shown->rowCount(); ++row)
            out << shown->index(row, CCustomKdmItemModel::IdColumn).data().toString();
        return out;
    };
    QCOMPARE(shownIds(), ids);
    const int sorts = sorted.count();
    hidden.show();
    QCoreApplication::processEvents();
    QCOMPARE(sorted.count(), sorts);
    QCOMPARE(shownIds(), ids);
}

void TestRoadCplWidget::hiddenClipsSortWhileHidden_data()
{
    QTest::addColumn<int>("sortEntry");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<bool>("shownAtOnce");
    QTest::newRow("grouped") << 1 << false << false;
    QTest::newRow("grouped, descending") << 1 << true << false;
    QTest::newRow("by title") << 0 << false << false;
    QTest::newRow("grouped, shown before the steps end") << 1 << false << true;
    QTest::newRow("by title, shown before the steps end") << 0 << true << true;
}

// A composition list that sorts while hidden settles in steps from the
// event loop after the answer; still hidden, its view shows the rows, order,
// grouping and expansion of a list that sorted at once, and its show sorts
// nothing again. Shown before the last step, it sorts at once.
void TestRoadCplWidget::hiddenClipsSortWhileHidden()
{
    QFETCH(int, sortEntry);
    QFETCH(bool, descending);
    QFETCH(bool, shownAtOnce);
    HiddenSortingList<CContentBrowserCplWidget> fixture;
    CContentBrowserCplWidget &hidden = fixture.list;
    hidden.findChild<CCustomComboBox *>("m_sortCombo")->setCurrentIndex(sortEntry);
    if (descending)
        hidden.slotToggleSortOrder();
    answeredList(hidden);
    QVERIFY(hidden.settlePending());
    if (shownAtOnce) {
        hidden.show();
    } else {
        QTRY_VERIFY(!hidden.settlePending());
        QVERIFY(!hidden.isVisible());
        // Its rows are laid out and measured while hidden too, in turns of
        // their own: its scroll bar spans them before its show.
        QTRY_VERIFY(hidden.view()->verticalScrollBar()->maximum() > 0);
        QVERIFY(!hidden.isVisible());
    }
    const QStringList settled = shownTitles(hidden.view());
    const auto expansion = [](const CCustomView *view) {
        QList<bool> expanded;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            expanded << view->isExpanded(view->model()->index(row, 0));
        return expanded;
    };
    const QList<bool> settledExpansion = expansion(hidden.view());

    // The same controls on a shown list that sorts at once.
    CContentBrowserCplWidget shown(&fixture.page);
    shown.show();
    shown.findChild<CCustomComboBox *>("m_sortCombo")->setCurrentIndex(sortEntry);
    if (descending)
        shown.slotToggleSortOrder();
    shown.slotSortItems();
    QCOMPARE(settled, shownTitles(shown.view()));
    QCOMPARE(settledExpansion, expansion(shown.view()));
    QCOMPARE(settled.contains(QStringLiteral("[Other]")), sortEntry == 1);
    QCOMPARE(settled.size(), sortEntry == 1 ? 12 : 7);

    QSignalSpy resorted(hidden.view()->model(), &QAbstractItemModel::layoutChanged);
    hidden.show();
    QVERIFY(!hidden.settlePending());
    QCOMPARE(resorted.count(), 0);
    QCOMPARE(shownTitles(hidden.view()), settled);
}

// A list made outside any window, for a tab page to take in later, does
// not sort while it is outside (the window's style sheet may still change
// its fonts, and with them its rows' layout); taken in, it settles hidden as
// a list made inside, to the same rows.
void TestRoadCplWidget::listOutsideAWindowSortsOnceTakenIn()
{
    HiddenSortingList<CContentBrowserCplWidget> inside;
    auto *outside = new CContentBrowserCplWidget;
    outside->setSettlesWhenShown(true);
    outside->setSortsWhileHidden(true);
    auto *tab = new CDeferredTabPage(outside, &inside.page);
    tab->hide();
    answeredList(*outside);
    answeredList(inside.list);
    QVERIFY(outside->settlePending());
    // The list answered second settles; the one outside, answered first,
    // still waits.
    QTRY_VERIFY(!inside.list.settlePending());
    QVERIFY(outside->settlePending());

    tab->takeContent();
    QTRY_VERIFY(!outside->settlePending());
    QVERIFY(!outside->isVisible());
    QCOMPARE(shownTitles(outside->view()), shownTitles(inside.list.view()));
}

// The value of a filter input that is not shown filters nothing: new
// formats in the hidden format combo leave the settled list unsorted; the
// format filter, once chosen, applies its value.
void TestRoadCplWidget::hiddenFilterValueLeavesTheSort()
{
    CContentBrowserCplWidget widget;
    widget.resize(800, 600);
    widget.show();
    answeredList(widget);
    const QStringList grouped = shownTitles(widget.view());
    QSignalSpy resorted(widget.view()->model(), &QAbstractItemModel::layoutChanged);
    widget.slotUpdateClipFormatsCombo({QStringLiteral("No such format"), QStringLiteral("Nor this one")});
    QCOMPARE(resorted.count(), 0);
    QCOMPARE(shownTitles(widget.view()), grouped);

    auto *filter = widget.findChild<CCustomComboBox *>("m_filterCombo");
    filter->setCurrentIndex(filter->findText(QStringLiteral("Format")));
    QVERIFY(!widget.findChild<CCustomComboBox *>("m_clipFormatCombo")->isHidden());
    QVERIFY(shownTitles(widget.view()).isEmpty());
}

void TestRoadCplWidget::filterChoicesShowTheirControlAndApply()
{
    CContentBrowserCplWidget widget;
    widget.resize(800, 600);
    widget.show();
    answeredList(widget);
    auto *filter = widget.findChild<CCustomComboBox *>("m_filterCombo");
    auto *label = widget.findChild<QLabel *>("m_filterByLabel");
    auto *edit = widget.findChild<QLineEdit *>("m_filterEdit");
    auto *kinds = widget.findChild<CCustomComboBox *>("m_clipKindCombo");
    widget.findChild<CCustomComboBox *>("m_sortCombo")->setCurrentIndex(0);

    filter->setCurrentIndex(2); // "Validity": only its combo, "Playable" at once
    QList<QWidget *> shownInputs;
    for (QWidget *input : {static_cast<QWidget *>(edit), static_cast<QWidget *>(kinds)})
        if (!input->isHidden())
            shownInputs << input;
    QVERIFY(shownInputs.isEmpty());
    QVERIFY(!label->isEnabled());
    QCOMPARE(shownTitles(widget.view()),
             QStringList({"Checking", "Feature axb", "Intermission", "Promo", "Trailer One"})); // keyless and corrupted out

    filter->setCurrentIndex(1); // "Title": literal, any case
    QVERIFY(!edit->isHidden());
    edit->setText(QStringLiteral("A.B"));
    QCOMPARE(shownTitles(widget.view()), QStringList({"Feature a.b"}));
    edit->setText(QStringLiteral("nothing"));
    QCOMPARE(widget.view()->emptyTableText(), QStringLiteral("Applied filter did not return any clip"));

    filter->setCurrentIndex(3); // "Kind", "Other" takes the listed kinds only
    kinds->setCurrentIndex(3);
    QCOMPARE(shownTitles(widget.view()), QStringList({"Checking", "Intermission"}));
    saveGrab(&widget, QStringLiteral("cpl-filtered"));

    filter->setCurrentIndex(5); // "Sound": "Immersive"
    QCOMPARE(shownTitles(widget.view()), QStringList({"Feature a.b"}));

    filter->setCurrentIndex(0); // "None"
    QVERIFY(label->isEnabled());
    QCOMPARE(widget.view()->emptyTableText(), QStringLiteral("No clips available"));
    QCOMPARE(shownTitles(widget.view()).size(), 7);
}

void TestRoadCplWidget::menusOfTheVariants()
{
    CContentBrowserCplWidget content;
    CShowBrowserCplWidget editor;
    CPlayerCplWidget player;
    content.resize(800, 600);
    content.show();
    answeredList(content);
    QCOMPARE(visibleEntries(content),
             QStringList({"Properties", "Delete", "Delete keys", "Open in player", "Start check"}));
    QCOMPARE(visibleEntries(editor), QStringList({"Properties", "Open in player", "Add to playlist"}));
    QCOMPARE(visibleEntries(player), QStringList({"Properties"}));

    // A composition under check offers "Cancel check" instead.
    selectRowOf(content, QStringLiteral("Checking"));
    content.view()->slotContextMenuButtonPressed();
    QCOMPARE(visibleEntries(content),
             QStringList({"Properties", "Delete", "Delete keys", "Open in player", "Cancel check"}));
    saveGrab(content.contextMenu(), QStringLiteral("cpl-menu"));
    content.contextMenu()->hide();

    // The page's switch and the player's right both hold "Open in player".
    editor.setOpenInPlayerActionState(false);
    editor.slotApplyRights();
    QVERIFY(!editor.menuEntry("contextMenuActionOpenInPlayer")->isEnabled());
    editor.setOpenInPlayerActionState(true);
    QVERIFY(editor.menuEntry("contextMenuActionOpenInPlayer")->isEnabled());

    CCredentialManager::getInstance()->setUserLevel(toInt(UserRoles::Monitoring));
    content.slotApplyRights();
    QCOMPARE(visibleEntries(content),
             QStringList({"Properties", "Delete (off)", "Delete keys (off)", "Open in player (off)",
                          "Cancel check (off)"}));
}

// The composition, show and key lists build their menus from one table:
// each entry keeps its object name (the rights and the pages find it by
// it), its text and its place, and the base's members are the entries of
// their names.
void TestRoadCplWidget::menuEntriesOfTheContentLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("compositions") << "cpl"
                                  << QStringList{"contextMenuActionProperties=Properties",
                                                 "contextMenuActionDelete=Delete",
                                                 "contextMenuActionDeleteKeys=Delete keys",
                                                 "contextMenuActionOpenInPlayer=Open in player",
                                                 "contextMenuActionCheck=Start check",
                                                 "contextMenuActionCheck=Cancel check",
                                                 "contextMenuActionAddToPlaylist=Add to playlist"};
    QTest::newRow("shows") << "show"
                           << QStringList{"contextMenuActionProperties=Properties",
                                          "contextMenuActionDelete=Delete",
                                          "contextMenuActionEdit=Edit",
                                          "contextMenuActionOpenInPlayer=Open in player",
                                          "contextMenuActionAddToPlaylist=Add to playlist",
                                          "contextMenuActionAddToSchedule=Add to schedule",
                                          "contextMenuActionExportShow=Export show"};
    QTest::newRow("keys") << "kdm"
                          << QStringList{"contextMenuActionProperties=Properties",
                                         "contextMenuActionDelete=Delete"};
}

void TestRoadCplWidget::menuEntriesOfTheContentLists()
{
    QFETCH(QString, list);
    QFETCH(QStringList, entries);
    std::unique_ptr<CSortFilterListWidget> widget;
    if (list == QLatin1String("cpl"))
        widget = std::make_unique<CContentBrowserCplWidget>();
    else if (list == QLatin1String("show"))
        widget = std::make_unique<CContentBrowserShowWidget>();
    else
        widget = std::make_unique<CKdmWidget>();
    QCOMPARE(namedEntries(*widget), entries);
    // The page's switch reaches "Open in player" through the base's member.
    if (list != QLatin1String("kdm")) {
        widget->setOpenInPlayerActionState(false);
        QVERIFY(!widget->menuEntry(QStringLiteral("contextMenuActionOpenInPlayer"))->isEnabled());
        widget->setOpenInPlayerActionState(true);
        QVERIFY(widget->menuEntry(QStringLiteral("contextMenuActionOpenInPlayer"))->isEnabled());
    }
}

void TestRoadCplWidget::openInPlayerChecks_data()
{
    OpenInPlayerCases::addRows(QStringLiteral("clip"));
}

void TestRoadCplWidget::openInPlayerChecks()
{
    QFETCH(QString, title);
    CContentBrowserCplWidget widget;
    widget.show();
    answeredList(widget);
    selectRowOf(widget, title);
    QSignalSpy play(&widget, &CCplWidget::signalPlayItem);
    OpenInPlayerCases::check(play, [&widget] { widget.slotSelectOnPlayer(); });
}

void TestRoadCplWidget::deletesAskAndSendOnlyWhatTheyShould()
{
    CContentBrowserCplWidget widget;
    widget.show();
    answeredList(widget);

    {   // No row: asks, then sends nothing.
        ModalAnswerer answerer(QStringLiteral("Yes"));
        widget.slotDeleteItem();
        QVERIFY(answerer.pressed());
        QCOMPARE(answerer.texts().join(' '), QStringLiteral("Do you want to proceed ahead with delete?"));
    }
    {   // A clear composition's keys: only a word.
        selectRowOf(widget, QStringLiteral("Promo"));
        ModalAnswerer answerer(QStringLiteral("Ok"));
        widget.slotDeleteClipKeys();
        QCOMPARE(answerer.texts().join(' '), QStringLiteral("Non encrypted clip"));
    }
    {   // An encrypted one: asked, then one request for its keys.
        selectRowOf(widget, QStringLiteral("Feature a.b"));
        ModalAnswerer answerer(QStringLiteral("Yes"));
        widget.slotDeleteClipKeys();
        QTRY_COMPARE(m_road.requests("DeleteKdmByCplId"), std::size_t(1));
    }
    QCOMPARE(m_road.requests("GetDeleteCplErrors"), std::size_t(0));

    // Checked rows hidden by the filter stay out of the conflict request.
    widget.showSelectionColumn(true);
    widget.findChild<CCustomComboBox *>("m_sortCombo")->setCurrentIndex(0);
    auto *selectAll = widget.findChild<QPushButton *>("m_selectAllButton");
    selectAll->click();
    QVERIFY(widget.checkIfItemsAreSelected());
    widget.findChild<CCustomComboBox *>("m_filterCombo")->setCurrentIndex(1);
    widget.findChild<QLineEdit *>("m_filterEdit")->setText(QStringLiteral("feature"));
    QCOMPARE(widget.checkedShownCount(), 2);
    QCOMPARE(widget.checkedHiddenCount(), 5);
    QSignalSpy conflicts(&widget, &CCplWidget::signalCplErrorDetails);
    QCOMPARE(widget.getCplDeleteErrors(), 2);
    QVERIFY(conflicts.wait(10000));
    // One request per id on the wire: exactly the two shown features.
    QTRY_COMPARE(m_road.requests("GetDeleteCplErrors"), std::size_t(2));
    std::string bodies;
    for (const auto &entry : m_road.sim().requestLog().entriesFor("GetDeleteCplErrors"))
        bodies += entry.body;
    QVERIFY(bodies.find("<ns1:id>cpl-f<") != std::string::npos);
    QVERIFY(bodies.find("<ns1:id>cpl-x<") != std::string::npos);
    QCOMPARE(conflicts.first().at(1).toString(), QStringLiteral("CPL"));
}

void TestRoadCplWidget::failedListReachesEveryVariant()
{
    CContentBrowserCplWidget content;
    CShowBrowserCplWidget editor;
    CPlayerCplWidget player;
    answeredList(content);
    QVERIFY(m_road.sim().faults().add("GetCplList", CSimFault::result(CSimResultCodes::value(SimResult::InUse))));
    QList<std::shared_ptr<QSignalSpy>> failed, refreshed;
    for (CCplWidget *widget : std::initializer_list<CCplWidget *>{&content, &editor, &player}) {
        failed << std::make_shared<QSignalSpy>(widget, &CCplWidget::signalViewRefreshFailed);
        refreshed << std::make_shared<QSignalSpy>(widget, &CCplWidget::signalViewRefreshed);
    }
    content.refreshModel();
    QVERIFY(failed.first()->wait(10000));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(failed.at(i)->size(), 1);
        QCOMPARE(refreshed.at(i)->size(), 0);
    }
}

void TestRoadCplWidget::translatedListFitsTheScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("jp") << QStringLiteral("jp");
}

void TestRoadCplWidget::translatedListFitsTheScreen()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/") + language));
    QCoreApplication::installTranslator(&translator);
    {
        CContentBrowserCplWidget content;
        content.resize(800, 600);
        content.show();
        answeredList(content);
        content.findChild<CCustomComboBox *>("m_filterCombo")->setCurrentIndex(2);
        // Every control of the bar lies inside the widget.
        for (QWidget *control : content.findChildren<QWidget *>()) {
            if (control->isVisible() && control->parentWidget() == &content && control != content.view())
                QVERIFY2(content.rect().contains(control->geometry()), qPrintable(control->objectName()));
        }
        saveGrab(&content, QStringLiteral("cpl-content-") + language);
        CShowBrowserCplWidget editor;
        editor.resize(800, 600);
        editor.show();
        editor.slotSortItems();
        saveGrab(&editor, QStringLiteral("cpl-showeditor-") + language);
        CPlayerCplWidget player;
        player.resize(800, 600);
        player.show();
        player.slotSortItems();
        saveGrab(&player, QStringLiteral("cpl-player-") + language);
    }
    QCoreApplication::removeTranslator(&translator);
}

PENDREL_GUI_TEST_MAIN(TestRoadCplWidget)
#include "tst_roadcplwidget.moc"
