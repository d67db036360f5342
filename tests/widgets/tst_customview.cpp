/*
 * Tests the tree view that lists titles and ids, together with its filter proxy, the option frame
 * floating over the current row, dragging, bulk check states and row layout. Most tests build a
 * ListFixture, wait until its window is exposed, act by mouse, key or direct call, and then read
 * back geometry, signals or pixels. Tests hold source model items, while the view works with proxy
 * indexes, so the two have to be mapped before use. Small subclasses count measurements, paints
 * and drag starts, which a result on screen would not show.
 */
#include "CCustomFilterProxyModel.h"
#include "CCustomView.h"
#include "CHtmlDelegate.h"
#include "CPopupOptionFrame.h"
#include "CStandardItemCheckStates.h"
#include "ItemDataRoles.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ICheckStatesModel.h"

#include <QAbstractItemModelTester>
#include <QDrag>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabWidget>

namespace {

// Builds one row of two cells for a model to take over. The cells are not editable, so making one
// of them current opens no editor; a test that wants an editor has to set the flag on the cell.
QList<QStandardItem *> row(const QString &title, const QString &id)
{
    auto *first = new QStandardItem(title);
    auto *second = new QStandardItem(id);
    first->setEditable(false);
    second->setEditable(false);
    return {first, second};
}

// Rows as tall as the font of the option the view hands the delegate.
class FontHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // Takes the height from the option and not from the view, so a row shows which font the
        // layout put into the option it passed.
        return QSize(10, 2 * option.fontMetrics.height());
    }
};

// Counts the rows it is asked to measure.
class CountingSizeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        ++measured;
        return QSize(10, 20);
    }
    // Mutable because sizeHint() is const. It only ever grows, so a test that watches one step
    // sets it to 0 just before.
    mutable int measured = 0;
};

// A model that takes check states in bulk and notes each call's cells.
class BulkCheckModel : public QStandardItemModel, public ICheckStatesModel
{
public:
    // Each call adds one entry, so the length of the list tells a single bulk call from a call per
    // cell. The cells have to be indexes of this model: itemFromIndex() finds no item for a
    // proxy's index.
    void setCheckStates(const QModelIndexList &cells, Qt::CheckState state) override
    {
        calls << cells;
        for (const QModelIndex &cell : cells)
            itemFromIndex(cell)->setCheckState(state);
    }
    QList<QModelIndexList> calls;
};

// A standard item model with the shared bulk check states.
class StandardCheckModel : public QStandardItemModel, public CStandardItemCheckStates
{
public:
    // QStandardItemModel stands first among the bases and is therefore already built when its
    // pointer is handed to the second base.
    StandardCheckModel()
        : CStandardItemCheckStates(this)
    {
    }
};

// Sets every row's check box and tells the change once, for all rows, as
// the key and composition models do.
class RangeCheckModel : public QStandardItemModel
{
public:
    void checkAll(Qt::CheckState state)
    {
        {
            // Without the blocker each setCheckState() would emit its own dataChanged. The inner
            // block has to end before the emit below, or that signal would be swallowed too. The
            // range runs to rowCount() - 1, so the model needs at least one row.
            const QSignalBlocker quiet(this);
            for (int r = 0; r < rowCount(); ++r)
                item(r)->setCheckState(state);
        }
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
    }
};

// An editor that shows the check state of its cell.
class CheckStateEditorDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *label = new QLabel(parent);
        // A filled background keeps the cell painted beneath from showing through the label, which
        // would disturb a comparison of pixels.
        label->setAutoFillBackground(true);
        return label;
    }
    // The view calls this when it opens the editor and again when it learns that the cell's data
    // changed, so the label's text tells whether a change reached the open editor.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QLabel *>(editor)->setText(
            index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStringLiteral("ticked") : QStringLiteral("clear"));
    }
};

// A view that counts drag starts instead of running a drag loop.
class CountingView : public CCustomView
{
public:
    using CCustomView::CCustomView;
    // QDrag::exec() would not return before the drag ended, which a test can't wait for. The using
    // lines below make the two event handlers public so that tests can call them directly.
    void startDragging() override { ++dragStarts; }
    using CCustomView::dragLeaveEvent;
    using CCustomView::dropEvent;
    int dragStarts = 0;
};

// A view that counts the updates of its geometries (each from within one
// of the view's own too).
class GeometryCountingView : public CCustomView
{
public:
    using CCustomView::CCustomView;
    void updateGeometries() override
    {
        ++updates;
        CCustomView::updateGeometries();
    }
    // Compared from one turn of the event loop to the next, to find out when the view has stopped
    // laying itself out.
    int updates = 0;
};

// A list of two columns (title, id): two groups, rows marked with the
// roles that decide the option frame, and plain rows enough to scroll.
struct ListFixture {
    explicit ListFixture(bool showDragButton = true, bool contextMenu = true)
        : view(showDragButton, nullptr, contextMenu)
    {
        // The tree has 45 top-level rows: two groups, three marked rows and forty plain ones. A
        // Features holds Alpha and Beta, and Beta holds Beta extras, the only row on a third
        // level; B Trailers holds Trailer 1/2.
        QList<QStandardItem *> features = row(QStringLiteral("A Features"), QStringLiteral("g1"));
        features.first()->setData(true, GroupHeaderRole);
        features.first()->appendRow(row(QStringLiteral("Alpha"), QStringLiteral("a1")));
        QList<QStandardItem *> beta = row(QStringLiteral("Beta"), QStringLiteral("b1"));
        beta.first()->appendRow(row(QStringLiteral("Beta extras"), QStringLiteral("x1")));
        features.first()->appendRow(beta);
        model.appendRow(features);
        QList<QStandardItem *> trailers = row(QStringLiteral("B Trailers"), QStringLiteral("g2"));
        // The first group is marked with true and this one with 1, so both forms of the mark are
        // covered.
        trailers.first()->setData(1, GroupHeaderRole);
        trailers.first()->appendRow(row(QStringLiteral("Trailer 1/2"), QStringLiteral("t1")));
        model.appendRow(trailers);
        marked(QStringLiteral("C header two"), GroupHeaderRole, 2);
        marked(QStringLiteral("D category"), CategoryRowRole, 1);
        marked(QStringLiteral("E category zero"), CategoryRowRole, 0);
        // The numbers are padded to two digits, so the text "Row 1" is found in Row 10 to Row 19
        // only and not in Row 01.
        for (int i = 0; i < 40; ++i)
            model.appendRow(row(QStringLiteral("Row %1").arg(i, 2, 10, QLatin1Char('0')), QString::number(i)));
        view.resize(400, 300);
        view.setModel(&model, true, true);
        view.show();
    }

    // The title also serves as the id, and the role is set on the first cell only.
    void marked(const QString &title, int role, const QVariant &value)
    {
        QList<QStandardItem *> items = row(title, title);
        items.first()->setData(value, role);
        model.appendRow(items);
    }

    // The view's index of the first source row whose title is the text.
    QModelIndex shown(const QString &title, int column = 0) const
    {
        // Searches the source model at all depths for one exact title and moves to the wanted
        // column there, before mapping. A title that doesn't exist, or a row the filter has
        // dropped, gives an invalid index, which tests use to check that a row is hidden. The view
        // must have been given a proxy.
        const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, title, 1,
                                                  Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return {};
        return view.proxyModel()->mapFromSource(found.first().siblingAtColumn(column));
    }

    QWidget *frame() const { return view.optionFrame(); }
    QPushButton *button(const char *name) const
    {
        return view.findChild<QPushButton *>(QString::fromLatin1(name));
    }

    void click(const QModelIndex &index)
    {
        // Goes to the viewport at the place where the cell is laid out, so the cell has to be
        // inside the visible area and its parents expanded.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
    }

    // Declared before the view and thus destroyed after it, so the view is never left with a dead
    // model.
    QStandardItemModel model;
    CountingView view;
};

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    PaintCounter(QWidget *widget, int *paints)
        : m_paints(paints)
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++*m_paints;
        // False lets the event go on to the widget, so the paint is counted and still takes place.
        return false;
    }

private:
    int *m_paints;
};

bool hasDarkPixelNear(const QImage &image, const QPoint &centre, int radius)
{
    // Looks at a square that is cut off at the image's edges. The far sides are exclusive: centre
    // 20 and radius 10 cover 10 to 29. Dark means a grey value under 80 of 255.
    for (int y = qMax(0, centre.y() - radius); y < qMin(image.height(), centre.y() + radius); ++y)
        for (int x = qMax(0, centre.x() - radius); x < qMin(image.width(), centre.x() + radius); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                return true;
    return false;
}

} // namespace

class TestCustomView : public QObject
{
    Q_OBJECT

private slots:
    // The list as the console shows it: built-in style sheet, HTML rows, the
    // played area and the frame over the current row.
    void looksWithTheBuiltInStyleSheet()
    {
        QFile sheet(QStringLiteral(":/qss/basicwidgetstyle"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        {
            // The inner block destroys the list before the application's style sheet is taken
            // back, so that it isn't restyled once more; clearing the sheet lets the later tests
            // run unstyled.
            ListFixture list;
            CHtmlDelegate delegate;
            list.view.setItemDelegate(&delegate);
            list.view.showOpenInPlayerButton(true);
            QVERIFY(QTest::qWaitForWindowExposed(&list.view));
            list.view.setCurrentIndexToPlay(list.shown(QStringLiteral("Row 01")));
            list.click(list.shown(QStringLiteral("Row 03"), 1));
            QVERIFY(list.frame()->isVisible());
            QCOMPARE(list.button("m_dragButton")->width(), 26);
            PendrelTest::saveGrab(&list.view, QStringLiteral("list-styled"));
        }
        qApp->setStyleSheet(QString());
    }

    void frameOnlyOnRowsWithActions_data()
    {
        // The two roles are read differently. A header mark of true or 1 keeps the frame away,
        // while 2 does not; for the category role its mere presence is enough, so even the value 0
        // keeps the frame away.
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("frame");
        QTest::newRow("header true") << "A Features" << false;
        QTest::newRow("header 1") << "B Trailers" << false;
        QTest::newRow("header 2") << "C header two" << true;
        QTest::newRow("category 1") << "D category" << false;
        QTest::newRow("category 0 is present") << "E category zero" << false;
        QTest::newRow("plain row") << "Row 03" << true;
        QTest::newRow("child row") << "Alpha" << true;
    }

    void frameOnlyOnRowsWithActions()
    {
        QFETCH(QString, title);
        QFETCH(bool, frame);
        ListFixture list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        // A child of a collapsed row has no place on screen, so Alpha could not be clicked without
        // this.
        list.view.expandAll();
        const QModelIndex index = list.shown(title, 1);
        QVERIFY(index.isValid());
        QSignalSpy rowClicked(&list.view, &CCustomView::signalRowClicked);
        list.click(index);
        QCOMPARE(list.view.currentIndex(), index);
        QCOMPARE(list.frame()->isVisible(), frame);
        QCOMPARE(rowClicked.count(), 1);
        // The signal carries the row's number under its own parent, counted in the proxy: Alpha
        // reports 0 although it isn't the first line of the list.
        QCOMPARE(rowClicked.first().first().toInt(), index.row());
        if (frame) {
            const QRect r = list.view.visualRect(index);
            const int width = list.frame()->sizeHint().width();
            // The frame sticks to the right edge of the viewport, is 32 px high and starts 15 px
            // above the middle of the row. A row at y 90 that is 24 px high puts it at 90 + 12 -
            // 15 = 87.
            QCOMPARE(list.frame()->geometry(),
                     QRect(list.view.viewport()->width() - width, r.top() + r.height() / 2 - 15, width, 32));
        }
    }

    void frameFollowsPressReleaseAndScrolling()
    {
        ListFixture list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        const QModelIndex index = list.shown(QStringLiteral("Row 05"));
        list.click(index);
        QVERIFY(list.frame()->isVisible());
        const QPoint at = list.view.visualRect(index).center();
        QTest::mousePress(list.view.viewport(), Qt::LeftButton, {}, at);
        // The frame is away only while the mouse button is down; the release on the same row
        // brings it back.
        QVERIFY(!list.frame()->isVisible());
        QTest::mouseRelease(list.view.viewport(), Qt::LeftButton, {}, at);
        QVERIFY(list.frame()->isVisible());

        const int before = list.frame()->y();
        list.view.verticalScrollBar()->setValue(list.view.verticalScrollBar()->value() + 40);
        QVERIFY(list.frame()->isVisible());
        // The frame has to move with its row: scrolling down by 40 px lifts it by 40 px.
        QCOMPARE(list.frame()->y(), before - 40);

        // Sorting and filtering hide it; so does a new current row.
        list.view.slotSortTable(1);
        QVERIFY(!list.frame()->isVisible());
        list.view.verticalScrollBar()->setValue(0);
        // Asks for the frame directly, without a click, so that the change of the current row
        // below has a visible frame to hide.
        list.view.changeOptionButtonFrame(list.view.currentIndex());
        QVERIFY(list.frame()->isVisible());
        list.view.setCurrentIndex(list.shown(QStringLiteral("Row 00")));
        QVERIFY(!list.frame()->isVisible());
        list.view.changeOptionButtonFrame(QModelIndex());
        QVERIFY(!list.frame()->isVisible());
    }

    // A row brought into view from below, by the program or by the arrow
    // key, shows whole: its last pixel line (its divider) is the viewport's
    // last, not under the list's frame.
    void aRowScrolledInFromBelowShowsWhole_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("ensure visible") << QStringLiteral("ensure");
        QTest::newRow("at the bottom") << QStringLiteral("bottom");
        QTest::newRow("arrow key") << QStringLiteral("key");
    }
    void aRowScrolledInFromBelowShowsWhole()
    {
        QFETCH(QString, how);
        ListFixture list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        // The test needs scrolling by pixels; if the bar counted whole rows, a row's end could not
        // be brought exactly to the viewport's end.
        QCOMPARE(list.view.verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
        const QRect area = list.view.viewport()->rect();
        // The first row the viewport does not show whole.
        QModelIndex below;
        for (int i = 0; i < 40 && !below.isValid(); ++i) {
            const QModelIndex index = list.shown(QStringLiteral("Row %1").arg(i, 2, 10, QLatin1Char('0')));
            if (list.view.visualRect(index).bottom() > area.bottom())
                below = index;
        }
        QVERIFY(below.isValid());
        if (how == QLatin1String("key")) {
            // The row above still fits on screen, so making it current scrolls nothing, as the
            // check for 0 confirms. All the scrolling measured later then comes from the arrow
            // key.
            list.view.setCurrentIndex(list.view.indexAbove(below));
            QCOMPARE(list.view.verticalScrollBar()->value(), 0);
            list.view.setFocus();
            QTest::keyClick(&list.view, Qt::Key_Down);
            QCOMPARE(list.view.currentIndex(), below);
        } else {
            list.view.scrollTo(below, how == QLatin1String("ensure") ? QAbstractItemView::EnsureVisible
                                                                      : QAbstractItemView::PositionAtBottom);
        }
        const QRect shown = list.view.visualRect(below);
        QVERIFY(list.view.verticalScrollBar()->value() > 0);
        // QRect::bottom() is the last line inside the rectangle, so in a viewport 300 px high the
        // row has to end at 299. One scroll pixel too few would cut off its last line, one too
        // many would leave a gap under it.
        QVERIFY2(area.contains(shown) && shown.bottom() == area.bottom(),
            qPrintable(QStringLiteral("the row stands at %1 to %2 in a viewport %3 high")
                           .arg(shown.top())
                           .arg(shown.bottom())
                           .arg(area.height())));
    }

    void frameButtons()
    {
        ListFixture withMenu(true, true);
        ListFixture withoutMenu(false, false);
        for (ListFixture *list : {&withMenu, &withoutMenu}) {
            QCOMPARE(list->frame()->objectName(), QStringLiteral("m_contexViewOptionFrame"));
            QVERIFY(list->frame()->parentWidget() == &list->view);
            // Asks for the button's own state. isVisible() would also be false merely because the
            // frame around it is not showing.
            QVERIFY(list->button("m_selectInPlayerButton")->isHidden());
            QVERIFY(list->button("m_selectTestPatternButton")->isHidden());
        }
        QVERIFY(!withMenu.button("m_contextMenuButton")->isHidden());
        QVERIFY(!withMenu.button("m_dragButton")->isHidden());
        QVERIFY(withoutMenu.button("m_contextMenuButton")->isHidden());
        QVERIFY(withoutMenu.button("m_dragButton")->isHidden());

        withMenu.view.showOpenInPlayerButton(true);
        withMenu.view.showSelectTestPatternButton(true);
        QCOMPARE(withMenu.button("m_selectInPlayerButton")->text(), QStringLiteral("Open in player"));
        QCOMPARE(withMenu.button("m_selectTestPatternButton")->text(), QStringLiteral("Select"));
        QVERIFY(QTest::qWaitForWindowExposed(&withMenu.view));
        const QModelIndex current = withMenu.shown(QStringLiteral("Row 02"));
        withMenu.click(current);
        QVERIFY(withMenu.frame()->isVisible());

        QSignalSpy play(&withMenu.view, &CCustomView::signalPlayItem);
        QSignalSpy pattern(&withMenu.view, &CCustomView::signalTestPattern);
        QSignalSpy menu(&withMenu.view, &CCustomView::signalShowContextMenu);
        // The play signal comes with the press already, which is why it is counted before the
        // release.
        QTest::mousePress(withMenu.button("m_selectInPlayerButton"), Qt::LeftButton);
        QCOMPARE(play.count(), 1);
        QTest::mouseRelease(withMenu.button("m_selectInPlayerButton"), Qt::LeftButton);
        QTest::mouseClick(withMenu.button("m_selectTestPatternButton"), Qt::LeftButton);
        QCOMPARE(pattern.count(), 1);

        QTest::mousePress(withMenu.button("m_dragButton"), Qt::LeftButton);
        QVERIFY(withMenu.view.optionFrame()->isDragEnabled());
        QTest::mouseRelease(withMenu.button("m_dragButton"), Qt::LeftButton);
        // The press on the drag button arms the frame and the release leaves it armed; the click
        // on the menu button further down is what disarms it.
        QVERIFY(withMenu.view.optionFrame()->isDragEnabled());
        QTest::mouseClick(withMenu.button("m_contextMenuButton"), Qt::LeftButton);
        QCOMPARE(menu.count(), 1);
        // The signal hands out an index of the source model. Model indexes of different models are
        // never equal, so a proxy index with the same row and column would fail here.
        QCOMPARE(menu.first().at(1).value<QModelIndex>(), withMenu.view.getSourceIndex(current));
        QVERIFY(menu.first().at(1).value<QModelIndex>().model() == &withMenu.model);
        QVERIFY(!withMenu.view.optionFrame()->isDragEnabled());
    }

    void filterKeepsAndExpandsAncestors()
    {
        ListFixture list;
        // Checks the consistency of the proxy's indexes and signals during each filter change that
        // follows and fails the test on a violation.
        QAbstractItemModelTester tester(list.view.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int rows = list.view.slotFilterTable(0, QStringLiteral("extras"));
        // The result counts top-level rows. Only Beta extras contains the text, two levels down;
        // its ancestors stay so that it can be reached, and they make one top-level row. Alpha
        // neither matches nor leads to a match, so it goes.
        QCOMPARE(rows, 1);
        const QModelIndex features = list.shown(QStringLiteral("A Features"));
        const QModelIndex beta = list.shown(QStringLiteral("Beta"));
        QVERIFY(list.shown(QStringLiteral("Beta extras")).isValid());
        QVERIFY(!list.shown(QStringLiteral("Alpha")).isValid());
        QVERIFY(list.view.isExpanded(features));
        QVERIFY(list.view.isExpanded(beta));

        // A matching header keeps every descendant.
        QCOMPARE(list.view.slotFilterTable(0, QStringLiteral("b trailers")), 1);
        QVERIFY(list.shown(QStringLiteral("Trailer 1/2")).isValid());
        // Filtering the id column on another role.
        QCOMPARE(list.view.slotFilterTable(0, QStringLiteral("true"), Qt::AscendingOrder, PatternSyntax::RegExp,
                                           GroupHeaderRole),
                 1);
        // Only A Features carries true in that role. The marks 1 and 2 on the other headers turn
        // into the texts "1" and "2", which don't match.
        QCOMPARE(list.view.getCurrentRowCount(), 1);
    }

    void clearingTheFilterKeepsTheSort()
    {
        ListFixture list;
        list.view.slotSortTable(1, Qt::DescendingOrder);
        list.view.slotFilterTable(0, QStringLiteral("Row 1"));
        // Row 10 to Row 19 are the ten matches, while the sort by the other column stays in force.
        QCOMPARE(list.view.getCurrentRowCount(), 10);
        // Column -1 removes the filter, and the pattern passed with it has no effect: all 45
        // top-level rows come back.
        const int all = list.view.slotFilterTable(-1, QStringLiteral("ignored"), Qt::DescendingOrder);
        QCOMPARE(all, list.model.rowCount());
        // Sorted by the id column, descending (text order: "g2" before "9").
        QAbstractItemModel *shown = list.view.model();
        QStringList ids;
        for (int r = 0; r < shown->rowCount(); ++r)
            ids << shown->index(r, 1).data().toString();
        // Sorting a copy of the shown ids by the expected rule and comparing the two avoids a list
        // of 45 ids written out here.
        QStringList sorted = ids;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) > 0; });
        QCOMPARE(ids, sorted);
    }

    void selectAllTicksOnlyFilteredRows()
    {
        ListFixture list;
        list.view.slotFilterTable(0, QStringLiteral("^(A Features|Row 01)$"));
        list.view.selectAllSortAndFilterItems(0);
        QStringList ticked;
        const QModelIndexList all = list.model.match(list.model.index(0, 0), Qt::CheckStateRole, Qt::Checked, -1,
                                                     Qt::MatchExactly | Qt::MatchRecursive);
        for (const QModelIndex &index : all)
            ticked << index.data().toString();
        ticked.sort();
        // Alpha and Beta are ticked as children of a shown row, although the pattern doesn't match
        // them. Beta extras, one level deeper, stays clear, and so does every row the filter took
        // out.
        QCOMPARE(ticked, (QStringList{"A Features", "Alpha", "Beta", "Row 01"}));

        // Children follow their parent's state.
        QStandardItem *trailers = list.model.item(1);
        trailers->setData(Qt::Checked, Qt::CheckStateRole);
        // The pattern above had removed B Trailers from the proxy. With the filter cleared the row
        // is there again, and its state, set on the source item, can be passed on to its child.
        list.view.slotFilterTable(-1, QString());
        list.view.selectChildrenSortAndFilterItems(trailers->index(), 0);
        QCOMPARE(trailers->child(0)->data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        // An index of another model is ignored.
        QStandardItemModel other;
        other.appendRow(row(QStringLiteral("x"), QStringLiteral("y")));
        list.view.selectChildrenSortAndFilterItems(other.index(0, 0), 0);
    }

    // Select all hands a model that sets check states in bulk every cell
    // it ticks in one call (the same cells it ticks one by one otherwise).
    void selectAllTicksABulkModelAtOnce()
    {
        BulkCheckModel model;
        QList<QStandardItem *> features = row(QStringLiteral("A Features"), QStringLiteral("g1"));
        features.first()->appendRow(row(QStringLiteral("Alpha"), QStringLiteral("a1")));
        features.first()->appendRow(row(QStringLiteral("Beta"), QStringLiteral("b1")));
        model.appendRow(features);
        // Row 02 doesn't match the pattern below and must therefore be missing from the cells
        // handed over.
        for (const char *title : {"Row 01", "Row 02"})
            model.appendRow(row(QString::fromLatin1(title), QString()));
        CCustomView view;
        view.setModel(&model, false, true);
        view.slotFilterTable(0, QStringLiteral("^(A Features|Row 01)$"));
        view.selectAllSortAndFilterItems(0);
        QCOMPARE(model.calls.size(), 1);
        QStringList ticked;
        for (const QModelIndex &cell : model.calls.first()) {
            // The filter runs on a proxy, but the bulk call has to receive cells mapped back to
            // the source model.
            QCOMPARE(cell.model(), &model);
            ticked << cell.data().toString();
        }
        ticked.sort();
        QCOMPARE(ticked, (QStringList {"A Features", "Alpha", "Beta", "Row 01"}));
    }

    // Check states of standard items set in bulk: the cells' boxes, told
    // in one change per parent from the first to the last row set; a cell
    // without a box, one already in the state and another model's change
    // nothing.
    void standardItemChecksChangeOncePerParent()
    {
        StandardCheckModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (int r = 0; r < 5; ++r) {
            QList<QStandardItem *> cells = row(QStringLiteral("Row %1").arg(r), QString::number(r));
            cells.first()->setCheckable(true);
            model.appendRow(cells);
        }
        for (int c = 0; c < 3; ++c) {
            auto *child = new QStandardItem(QStringLiteral("Child %1").arg(c));
            child->setCheckable(true);
            model.item(4)->appendRow(child);
        }
        // Set before the spy exists, so this change is not counted. Row 2 then serves as the cell
        // that already has the wanted state.
        model.item(2)->setCheckState(Qt::Checked);
        QStandardItemModel other;
        other.appendRow(row(QStringLiteral("x"), QStringLiteral("y")));
        other.item(0)->setCheckable(true);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QModelIndex parent = model.index(4, 0);
        // The cells are given out of order and mixed on purpose. Under the root, rows 3, 1 and 2
        // come to one change from row 1 to 3; under row 4, children 2 and 0 come to one from 0 to
        // 2. The cell in column 1 has no box, and the last index belongs to another model.
        model.setCheckStates({model.index(3, 0), model.index(1, 0), model.index(2, 0), model.index(0, 1),
                              model.index(2, 0, parent), model.index(0, 0, parent), other.index(0, 0)},
                             Qt::Checked);
        QCOMPARE(changed.size(), 2);
        // A set, because the order in which the parents are told is left open.
        QSet<QPair<QModelIndex, QModelIndex>> spans;
        for (const QList<QVariant> &change : std::as_const(changed)) {
            spans << qMakePair(change.at(0).toModelIndex(), change.at(1).toModelIndex());
            QCOMPARE(change.at(2).value<QList<int>>(), QList<int>({Qt::CheckStateRole}));
        }
        QCOMPARE(spans, (QSet<QPair<QModelIndex, QModelIndex>> {{model.index(1, 0), model.index(3, 0)},
                                                                {model.index(0, 0, parent), model.index(2, 0, parent)}}));
        QStringList checked;
        for (const QModelIndex &index :
             model.match(model.index(0, 0), Qt::CheckStateRole, Qt::Checked, -1, Qt::MatchExactly | Qt::MatchRecursive))
            checked << index.data().toString();
        checked.sort();
        // Child 1 lies inside the reported span but was not asked for, so it has to stay clear:
        // the span says where to look, not what changed.
        QCOMPARE(checked, (QStringList {"Child 0", "Child 2", "Row 1", "Row 2", "Row 3"}));
        // Setting a state on a cell without a box would give it one, so the role has to stay
        // without a value.
        QVERIFY(!model.index(0, 1).data(Qt::CheckStateRole).isValid());
        QCOMPARE(other.item(0)->checkState(), Qt::Unchecked);

        changed.clear();
        // Both rows are ticked already. With nothing to change there must be no signal at all, not
        // even an empty one.
        model.setCheckStates({model.index(1, 0), model.index(3, 0)}, Qt::Checked);
        QCOMPARE(changed.size(), 0);
        model.setCheckStates({model.index(3, 0)}, Qt::Unchecked);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.item(3)->checkState(), Qt::Unchecked);
    }

    // A box ticked or cleared changes no row's size: no row is measured
    // again, the rows are painted again. A change of a row's text measures it.
    void checkStateChangeMeasuresNoRow()
    {
        QStandardItemModel model;
        for (int i = 0; i < 200; ++i)
            model.appendRow(row(QStringLiteral("Row %1").arg(i), QString::number(i)));
        CCustomView view;
        auto *delegate = new CountingSizeDelegate(&view);
        view.setItemDelegate(delegate);
        view.setModel(&model, false, true);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Finishes the layout and handles the events left over from showing the view, so that what
        // is counted after the reset comes from the check states alone.
        view.layOutRows();
        QCoreApplication::processEvents();
        delegate->measured = 0;
        int paints = 0;
        PaintCounter counter(view.viewport(), &paints);
        // With rows 20 px high, row 150 lies far below the 300 px window while row 2 is on screen.
        // Neither may be measured, and the visible one is what makes the viewport paint.
        model.item(150)->setCheckState(Qt::Checked);
        model.item(2)->setCheckState(Qt::Checked);
        QCOMPARE(delegate->measured, 0);
        QTRY_VERIFY(paints > 0);
        QCOMPARE(model.item(150)->checkState(), Qt::Checked);
        model.item(150)->setText(QStringLiteral("Row one hundred and fifty"));
        // Proves that the counter works: a new text may need another height, so this change does
        // reach sizeHint(), and without waiting for the event loop.
        QVERIFY(delegate->measured > 0);
    }

    // A list on a tab not chosen measures its rows for its scroll bar in a
    // turn of the event loop of its own, not in the turn that lays it out,
    // and once: the hidden list leaves the event loop idle after it. Shown
    // before that turn, it measures at its show; either way its scroll bar
    // then spans every row.
    void hiddenTabMeasuresItsRowsInATurnOfItsOwn_data()
    {
        QTest::addColumn<bool>("shownAtOnce");
        QTest::newRow("measured while hidden") << false;
        QTest::newRow("shown before its turn") << true;
    }
    void hiddenTabMeasuresItsRowsInATurnOfItsOwn()
    {
        QFETCH(bool, shownAtOnce);
        QStandardItemModel model;
        for (int i = 0; i < 500; ++i)
            model.appendRow(row(QStringLiteral("Row %1").arg(i), QString::number(i)));
        QTabWidget tabs;
        tabs.addTab(new QLabel(QStringLiteral("Shows")), QStringLiteral("Shows"));
        auto *view = new GeometryCountingView;
        auto *delegate = new CountingSizeDelegate(view);
        view->setItemDelegate(delegate);
        // Makes the scroll bar count pixels, which the sum at the end of the test relies on.
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        tabs.addTab(view, QStringLiteral("Clips"));
        tabs.resize(400, 300);
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QCoreApplication::processEvents();

        view->setModel(&model, false, true);
        view->layOutRows();
        // Laying out the hidden list has asked for no row's size yet; that work is put off.
        QCOMPARE(delegate->measured, 0);
        if (shownAtOnce) {
            tabs.setCurrentIndex(1);
            // Choosing the tab has to measure the rows at once, before the event loop runs again.
            QVERIFY(delegate->measured >= model.rowCount());
        } else {
            QTRY_VERIFY(delegate->measured >= model.rowCount());
            // The rows were measured while the other tab was still in front, not because the list
            // had been shown.
            QVERIFY(!view->isVisible());
            // What follows the measuring (the scroll bar the rows brought
            // lays them out again at the width it leaves) may come in turns
            // that a loaded machine runs before or after the check above;
            // then the loop is idle for good.
            int updates = view->updates;
            int idleTurns = 0;
            // Waits for five turns in a row without an update of the geometries; an update sets
            // the count back to 0. After 50 turns the loop gives up, and the check below fails for
            // a view that keeps laying itself out.
            for (int turn = 0; turn < 50 && idleTurns < 5; ++turn) {
                QCoreApplication::processEvents();
                idleTurns = view->updates == updates ? idleTurns + 1 : 0;
                updates = view->updates;
            }
            QCOMPARE(idleTurns, 5);
            tabs.setCurrentIndex(1);
        }
        QTRY_VERIFY(view->isVisible());
        // The 500 rows of 20 px make 10000 px, and the bar's range is what doesn't fit: a viewport
        // 270 px high would give 9730. A row left out of the layout would make it smaller.
        QCOMPARE(view->verticalScrollBar()->maximum(), 500 * 20 - view->viewport()->height());
    }

    // A change of the check boxes of every row at once (select all and
    // none), the list scrolled to its middle: the window shows the rows as
    // a whole paint of the view draws them, and the editor open on the
    // current cell, within the rows changed, shows the new state.
    void aRangeOfCheckStatesIsShown()
    {
        RangeCheckModel model;
        for (int i = 0; i < 400; ++i) {
            QList<QStandardItem *> cells = row(QStringLiteral("Row %1").arg(i), QString::number(i));
            cells.first()->setCheckable(true);
            cells.first()->setCheckState(Qt::Unchecked);
            model.appendRow(cells);
        }
        CCustomView view;
        view.setItemDelegate(new CheckStateEditorDelegate(&view));
        view.setModel(&model, false, true);
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.layOutRows();
        const QModelIndex current = view.model()->index(200, 0);
        view.scrollTo(current, QAbstractItemView::PositionAtCenter);
        // A current cell that may be edited opens its editor.
        model.itemFromIndex(view.getSourceIndex(current))->setEditable(true);
        view.setCurrentIndex(current);
        // Making the cell current opened the editor, so the label exists without a call to edit().
        // It lies over the rows and is part of both pictures compared below.
        auto *editor = qobject_cast<QLabel *>(view.indexWidget(current));
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("clear"));
        QWidget *viewport = view.viewport();
        const QRect area(viewport->mapTo(&view, QPoint(0, 0)), viewport->size());
        // Carries out the pending repaint and then reads the viewport's area from the screen. That
        // shows what the partial updates left in the window, old pixels included.
        const auto shown = [&view, &area] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            return view.screen()
                ->grabWindow(view.winId(), area.x(), area.y(), area.width(), area.height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        // Has the view paint the same area from scratch into a pixmap. Any difference from the
        // picture read off the screen is a place that the update forgot to repaint. Both are
        // turned into one format so that they can be compared.
        const auto whole = [&view, &area] {
            return view.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        };
        QImage before = shown();
        QCOMPARE(before, whole());
        for (const Qt::CheckState state : {Qt::Checked, Qt::Unchecked}) {
            model.checkAll(state);
            const QImage window = shown();
            // Without this check the loop could also pass if the check boxes changed nothing in
            // the visible part of the list.
            QVERIFY(window != before);
            QCOMPARE(window, whole());
            QCOMPARE(editor->text(), state == Qt::Checked ? QStringLiteral("ticked") : QStringLiteral("clear"));
            before = window;
        }
    }

    void emptyListTextAndFrame()
    {
        ListFixture list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        QCOMPARE(list.view.emptyTableText(), QStringLiteral("No content to view"));
        list.click(list.shown(QStringLiteral("Row 04")));
        QVERIFY(list.frame()->isVisible());
        const QPoint centre = list.view.viewport()->rect().center();
        // While the list has rows, nothing dark lies in the middle of the viewport. A dark pixel
        // found there after filtering therefore belongs to the text for the empty list.
        QVERIFY(!hasDarkPixelNear(list.view.viewport()->grab().toImage(), centre, 12));

        QCOMPARE(list.view.slotFilterTable(0, QStringLiteral("no such title")), 0);
        QVERIFY(!list.frame()->isVisible());
        // The overload that takes a ready expression has to report an empty result in the same
        // way.
        QVERIFY(list.view.filterModel(0, QRegularExpression(QStringLiteral("nothing"))) == 0);
        const QImage empty = list.view.viewport()->grab().toImage();
        QVERIFY(hasDarkPixelNear(empty, centre, 12));
        PendrelTest::saveGrab(&list.view, QStringLiteral("empty-list"));
        // The message belongs in the middle; a corner with dark pixels would mean that rows or
        // misplaced text were still drawn.
        QVERIFY(!hasDarkPixelNear(empty, QPoint(20, 20), 10));
    }

    // A layout fills the item option once for all its rows: the next
    // layout fills it anew, so the rows follow the view's font.
    void rowsFollowTheFontOfEachLayout()
    {
        QStandardItemModel model;
        for (int r = 0; r < 50; ++r)
            model.appendRow(row(QStringLiteral("Title %1").arg(r), QString::number(r)));
        CCustomView view;
        view.setItemDelegate(new FontHeightDelegate(&view));
        view.setModel(&model, false, true);
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Going up and back down catches a height kept from an earlier layout in either direction.
        for (const int pixels : {12, 30, 12}) {
            QFont font = view.font();
            font.setPixelSize(pixels);
            view.setFont(font);
            view.layOutRows();
            const int height = 2 * QFontMetrics(font).height();
            const QModelIndex last = view.model()->index(49, 0);
            view.scrollTo(last);
            QCOMPARE(view.visualRect(view.model()->index(0, 0)).height(), height);
            QCOMPARE(view.visualRect(last).height(), height);
            // The bar's range plus the visible part is the height of the whole content. With a
            // font 14 px high each row has 28 px and all fifty have 1400 px, so a single row laid
            // out with the old font would spoil the sum.
            QCOMPARE(view.verticalScrollBar()->maximum() + view.viewport()->height(), 50 * height);
        }
    }

    void dynamicSortingAsAsked()
    {
        QStandardItemModel model;
        // The second argument of setModel() sets the proxy's dynamic sorting, and the third
        // decides whether there is a proxy at all.
        CCustomView off;
        off.setModel(&model, false, true);
        QVERIFY(!off.proxyModel()->dynamicSortFilter());
        CCustomView on;
        on.setModel(&model, true, true);
        QVERIFY(on.proxyModel()->dynamicSortFilter());
        CCustomView direct;
        direct.setModel(&model, true, false);
        QVERIFY(!direct.proxyModel());
        QVERIFY(direct.model() == &model);
        // Without a proxy there is nothing to count or filter, so both calls answer -1, which no
        // real row count can be.
        QCOMPARE(direct.getCurrentRowCount(), -1);
        QCOMPARE(direct.slotFilterTable(0, QStringLiteral("x")), -1);
    }

    void dragStartsOnlyFromAnArmedFrame()
    {
        ListFixture list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        list.click(list.shown(QStringLiteral("Row 03")));
        CPopupOptionFrame *frame = list.view.optionFrame();
        QPushButton *dragButton = list.button("m_dragButton");
        const int distance = QApplication::startDragDistance();
        // Sends the frame a move with the left button held. For a move Qt names no button as the
        // cause, and the held ones go into the separate button mask.
        auto moveFrame = [frame](const QPoint &to) {
            QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(frame->mapToGlobal(to)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(frame, &move);
        };
        // Qt's own dragging of items is off: a drag has to start from the option frame, not from a
        // row.
        QVERIFY(!list.view.dragEnabled());

        auto sendTo = [](QWidget *target, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)),
                              type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        };

        // Unarmed: no drag however far.
        moveFrame(QPoint(60, 20));
        QCOMPARE(list.view.dragStarts, 0);
        // Armed: a move shorter than the distance from the last press does
        // nothing; one as long starts the drag.
        sendTo(dragButton, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        QVERIFY(frame->isDragEnabled());
        sendTo(frame, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
        // The way is measured from the press at x 10. With a drag distance of 10, a move to 19 is
        // one pixel short and a move to 20 starts the drag.
        moveFrame(QPoint(10 + distance - 1, 10));
        QCOMPARE(list.view.dragStarts, 0);
        moveFrame(QPoint(10 + distance, 10));
        QCOMPARE(list.view.dragStarts, 1);
        // Moves off the held drag button are passed on to the frame (the
        // first one only lets the button go up).
        sendTo(dragButton, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        // Given in the button's own coordinates. Taking away the button's x leads to the left edge
        // of its parent, so the point lies 2 px inside that edge and off the button.
        const QPoint off(-dragButton->x() + 2, 30);
        sendTo(dragButton, QEvent::MouseMove, off, Qt::LeftButton);
        sendTo(dragButton, QEvent::MouseMove, off, Qt::LeftButton);
        QCOMPARE(list.view.dragStarts, 2);

        list.view.setDrag(false);
        // The move would be long enough, but with dragging switched off it must not start
        // anything, even though the frame is armed.
        moveFrame(QPoint(60, 20));
        QCOMPARE(list.view.dragStarts, 2);
        list.view.setDrag(true);
        // Switching dragging on again allows drags from the frame only. The frame is still armed
        // from the earlier press, so the next move starts one without a new press.
        QVERIFY(!list.view.dragEnabled());
        moveFrame(QPoint(60, 20));
        QCOMPARE(list.view.dragStarts, 3);
    }

    void preparedDragCarriesTheRow()
    {
        ListFixture list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        list.view.setCurrentIndex(QModelIndex());
        // Without a current row there is nothing to carry, and callers get a null pointer they
        // have to expect.
        QVERIFY(!list.view.prepareDrag());
        const QModelIndex index = list.shown(QStringLiteral("Row 06"));
        list.view.setCurrentIndex(index);
        QDrag *drag = list.view.prepareDrag();
        QVERIFY(drag);
        QVERIFY(drag->parent() == &list.view);
        const QRect r = list.view.visualRect(index);
        QCOMPARE(drag->pixmap().deviceIndependentSize().toSize(), r.size());
        // The pointer holds the picture at the middle of its top edge; here the picture is as wide
        // as the cell's whole rectangle.
        QCOMPARE(drag->hotSpot(), QPoint(r.width() / 2, 0));
        QVERIFY(drag->mimeData()->hasFormat(QStringLiteral("application/x-qstandarditemmodeldatalist")));
        // A drag that is never run doesn't dispose of itself, so the test has to delete it.
        delete drag;
    }

    void dragActiveFollowsDragsOverTheView()
    {
        ListFixture list;
        list.view.setDrop(true);
        QVERIFY(list.view.viewport()->acceptDrops());
        QMimeData mime;
        mime.setText(QStringLiteral("x"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // Sent to the viewport, as Qt does for a scroll area, which passes drag events on to the
        // view's own handlers.
        QCoreApplication::sendEvent(list.view.viewport(), &enter);
        QVERIFY(list.view.dragActive());
        QVERIFY(list.view.property("dragActive").toBool());
        QDragLeaveEvent leave;
        list.view.dragLeaveEvent(&leave);
        QVERIFY(!list.view.dragActive());
        // Leaving has already cleared the flag, so it is set again by hand to give the drop
        // something to clear.
        list.view.setDragActive(true);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        list.view.dropEvent(&drop);
        QVERIFY(!list.view.dragActive());
    }

    void clicksToggleRowsPerView()
    {
        ListFixture first;
        ListFixture second;
        second.view.hide();
        // An expand animation would hold the view until the event loop ran it.
        first.view.setAnimated(false);
        QVERIFY(QTest::qWaitForWindowExposed(&first.view));
        const QModelIndex a = first.shown(QStringLiteral("A Features"), 1);
        const QModelIndex b = second.shown(QStringLiteral("A Features"), 1);
        // Calls the handler directly with a cell of the second column; the row that opens is
        // addressed through its first column, where the tree keeps the children.
        first.view.itemClicked(a);
        QVERIFY(first.view.isExpanded(a.siblingAtColumn(0)));
        // A tap in another list starts that list's row from its own state.
        second.view.itemClicked(b);
        // This is the second tap overall but the first in this list, so the row has to open. A
        // state shared by the views would have closed it.
        QVERIFY(second.view.isExpanded(b.siblingAtColumn(0)));
        first.view.itemClicked(a);
        QVERIFY(!first.view.isExpanded(a.siblingAtColumn(0)));
        // Through real clicks, and never in the first column.
        first.click(a);
        QVERIFY(first.view.isExpanded(a.siblingAtColumn(0)));
        first.click(a.siblingAtColumn(0));
        // The row was open before the click on its first column and has to stay open, so that
        // click toggles nothing.
        QVERIFY(first.view.isExpanded(a.siblingAtColumn(0)));
        first.click(a);
        QVERIFY(!first.view.isExpanded(a.siblingAtColumn(0)));

        first.view.disableExpandCollapse();
        // The row is closed at this point, and with toggling disabled the click has to leave it
        // closed. The same click opens it once toggling is enabled again.
        first.click(a);
        QVERIFY(!first.view.isExpanded(a.siblingAtColumn(0)));
        first.view.enableExpandCollapse();
        first.click(a);
        QVERIFY(first.view.isExpanded(a.siblingAtColumn(0)));
    }

    void playedAreaIsShaded()
    {
        ListFixture list;
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        const QModelIndex played = list.shown(QStringLiteral("Row 02"));
        list.view.setCurrentIndexToPlay(played);
        // Taken before the click further down, so the option frame does not cover the pixels that
        // are checked.
        const QImage image = list.view.viewport()->grab().toImage();
        const QRect r = list.view.visualRect(played);
        const QRect below = list.view.visualRect(list.view.indexBelow(played));
        // Right of the text, inside the played row and under it.
        QCOMPARE(image.pixelColor(r.right() - 3, r.center().y()), QColor(Qt::lightGray));
        list.click(list.shown(QStringLiteral("Row 04"), 1));
        PendrelTest::saveGrab(&list.view, QStringLiteral("played-area-and-option-frame"));
        // Only the played row is shaded; the row under it keeps its normal background.
        QVERIFY(image.pixelColor(below.right() - 3, below.center().y()) != QColor(Qt::lightGray));
    }

    // A scroll step moves the pixels already on screen and paints the strip
    // it exposes: what the window shows afterwards is what a paint of the
    // whole viewport draws, for steps shorter and longer than the rows on
    // screen, down and up, with HTML rows, the played area and the frame
    // over the current row.
    void scrollStepsShowWhatAWholePaintDraws_data()
    {
        QTest::addColumn<QList<int>>("steps");
        QTest::newRow("a few pixels") << QList<int>{3, 1, 7, -2};
        // The steps add up from the start at 120: 145, 205, 164 and 197. Going both ways exposes
        // strips at the lower and at the upper edge.
        QTest::newRow("more pixels than rows on screen") << QList<int>{25, 60, -41, 33};
        QTest::newRow("nearly a viewport") << QList<int>{250, -170};
        QTest::newRow("more than a viewport") << QList<int>{400, -350};
    }

    void scrollStepsShowWhatAWholePaintDraws()
    {
        QFETCH(QList<int>, steps);
        ListFixture list;
        CHtmlDelegate delegate;
        list.view.setItemDelegate(&delegate);
        QVERIFY(QTest::qWaitForWindowExposed(&list.view));
        list.view.setCurrentIndexToPlay(list.shown(QStringLiteral("Row 06")));
        list.click(list.shown(QStringLiteral("Row 03"), 1));
        QVERIFY(list.frame()->isVisible());
        QScrollBar *bar = list.view.verticalScrollBar();
        // Starting away from the top leaves room for the steps upwards; the check after each step
        // makes sure that the bar did not cut it short.
        bar->setValue(120);
        QWidget *viewport = list.view.viewport();
        // The area below is given in the view's coordinates and used with its window id, which
        // only fits while the view is a window of its own.
        QVERIFY(list.view.isWindow());
        const QRect area(viewport->mapTo(&list.view, QPoint(0, 0)), viewport->size());
        for (int step : std::as_const(steps)) {
            const int before = bar->value();
            bar->setValue(before + step);
            QCOMPARE(bar->value(), before + step);
            // Lets the exposed strip be painted now; otherwise the screen would still show the
            // state before the step.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            const QImage shown = list.view.screen()
                                     ->grabWindow(list.view.winId(), area.x(), area.y(), area.width(),
                                                  area.height())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            // The view's own grab paints everything anew, the frame over the
            // rows included.
            const QImage whole = list.view.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.size(), whole.size());
            if (shown != whole) {
                // Keeps a picture of the view for the failing step, since the message names only
                // the step and the position reached.
                PendrelTest::saveGrab(&list.view, QStringLiteral("scroll-step-mismatch"));
                QFAIL(qPrintable(QStringLiteral("the window differs from a whole paint after a step of %1 px to %2")
                                     .arg(step)
                                     .arg(bar->value())));
            }
        }
    }
};

PENDREL_GUI_TEST_MAIN(TestCustomView)
#include "tst_customview.moc"
