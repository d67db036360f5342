// A list on a tab not chosen is laid out while hidden at the size it is
// shown at, and measures its rows then, in turns of its own: choosing its
// tab need not measure them all within the turn that shows it.
#include "CCustomView.h"
#include "CDeferredTabPage.h"
#include "CHiddenTabPages.h"
#include "CTabPageParent.h"
#include "PendrelTestMain.h"

#include <QLabel>

#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace {

// Counts the rows measured, and notes the widths of the list they were
// measured at.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
            widths.insert(view->viewport()->width());
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int measured = 0;
    mutable QSet<int> widths;
};

// A page as the console's list pages are: a margin, a bar above the list,
// the list.
QWidget *listPage(QAbstractItemModel *model, CCustomView **view)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(7, 7, 7, 7);
    layout->addWidget(new QWidget);
    *view = new CCustomView(false, page, false);
    (*view)->setModel(model, false, true);
    layout->addWidget(*view);
    return page;
}

// Counts the moves and style changes of the widgets it watches.
class MoveCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ParentChange)
            ++moves;
        else if (event->type() == QEvent::StyleChange)
            ++styleChanges;
        return QObject::eventFilter(watched, event);
    }
    int moves = 0;
    int styleChanges = 0;
};

} // namespace

class TestHiddenTabPages : public QObject
{
    Q_OBJECT
private slots:
    void aHiddenListIsLaidOutAtItsShownSize_data();
    void aHiddenListIsLaidOutAtItsShownSize();
    void aPageMadeInItsPlaceEntersWithoutAMove_data();
    void aPageMadeInItsPlaceEntersWithoutAMove();
};

void TestHiddenTabPages::aHiddenListIsLaidOutAtItsShownSize_data()
{
    QTest::addColumn<bool>("deferred");
    QTest::addColumn<int>("widen");
    QTest::newRow("page in the tabs") << false << 0;
    QTest::newRow("page taken in turns") << true << 0;
    QTest::newRow("page in the tabs, window widened") << false << 150;
    QTest::newRow("page taken in turns, window widened") << true << 150;
}

void TestHiddenTabPages::aHiddenListIsLaidOutAtItsShownSize()
{
    QFETCH(bool, deferred);
    QFETCH(int, widen);

    QStandardItemModel model;
    for (int row = 0; row < 200; ++row)
        model.appendRow(new QStandardItem(QStringLiteral("Composition %1").arg(row)));

    QWidget window;
    window.resize(500, 400);
    auto *layout = new QVBoxLayout(&window);
    auto *tabs = new QTabWidget(&window);
    layout->addWidget(tabs);
    tabs->addTab(new QWidget, QStringLiteral("Shows"));
    CCustomView *view = nullptr;
    QWidget *page = listPage(&model, &view);
    auto *delegate = new CountingDelegate(view);
    view->setItemDelegate(delegate);
    if (deferred) {
        tabs->addTab(new CDeferredTabPage(page), QStringLiteral("Clips"));
        CDeferredTabPage::takeInTurns(tabs);
    } else {
        tabs->addTab(page, QStringLiteral("Clips"));
        CHiddenTabPages::follow(tabs);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (widen) {
        window.resize(window.width() + widen, window.height());
        QCoreApplication::sendPostedEvents();
    }
    // The hidden list is laid out and measured in turns of its own, its
    // page as large as the page shown, the list as its page's layout sets
    // it.
    QVERIFY2(QTest::qWaitFor([&] {
        return delegate->measured >= model.rowCount()
               && tabs->widget(1)->geometry() == tabs->currentWidget()->geometry();
    }),
             "not laid out and measured while hidden");
    QVERIFY(!view->isVisible());
    QCOMPARE(page->size(), tabs->currentWidget()->size());
    QCOMPARE(view->width(), page->width() - 14);

    // The rows measured show the list's scroll bar: the list, still hidden,
    // measures them again at the narrower width it is shown at.
    QVERIFY2(QTest::qWaitFor([&] {
        return view->verticalScrollBar()->isVisibleTo(view) && delegate->widths.contains(view->viewport()->width());
    }),
             "not measured at the width its scroll bar leaves");
    QVERIFY(!view->isVisible());
    const int measuredAt = view->viewport()->width();
    tabs->setCurrentIndex(1);
    QCoreApplication::sendPostedEvents();
    QVERIFY(view->isVisible());
    QVERIFY(view->verticalScrollBar()->isVisible());
    QCOMPARE(view->viewport()->width(), measuredAt);
}

void TestHiddenTabPages::aPageMadeInItsPlaceEntersWithoutAMove_data()
{
    QTest::addColumn<int>("pagesBefore");
    QTest::addColumn<int>("at");
    QTest::newRow("the first tab") << 0 << 0;
    QTest::newRow("after another") << 1 << 1;
    QTest::newRow("before another") << 1 << 0;
}

// A page made in the place its tab widget keeps its pages, under a style
// sheet as the window's, is added as a tab where it is: neither it nor a
// widget under it moves or takes the style sheet again, and it is the
// tab's page, with its widgets under it.
void TestHiddenTabPages::aPageMadeInItsPlaceEntersWithoutAMove()
{
    QFETCH(int, pagesBefore);
    QFETCH(int, at);
    QWidget window;
    window.setStyleSheet(QStringLiteral("QLabel { color: #202020; padding: 2px; }"));
    auto *tabs = new QTabWidget(&window);
    for (int i = 0; i < pagesBefore; ++i)
        tabs->addTab(new QWidget(CTabPageParent::of(tabs)), QStringLiteral("before"));
    auto *page = new QWidget(CTabPageParent::of(tabs));
    auto *layout = new QVBoxLayout(page);
    auto *label = new QLabel(QStringLiteral("title"), page);
    layout->addWidget(label);
    MoveCounter counter;
    page->installEventFilter(&counter);
    label->installEventFilter(&counter);

    QCOMPARE(tabs->insertTab(at, page, QStringLiteral("page")), at);
    QCOMPARE(counter.moves, 0);
    QCOMPARE(counter.styleChanges, 0);
    QCOMPARE(tabs->widget(at), page);
    QCOMPARE(label->parentWidget(), page);
    QVERIFY(tabs->isAncestorOf(label));
}

PENDREL_TEST_MAIN(TestHiddenTabPages)
#include "tst_hiddentabpages.moc"
