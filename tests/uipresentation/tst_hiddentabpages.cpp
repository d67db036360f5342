// A list on a tab not chosen is laid out while hidden at the size it is
// shown at, and measures its rows then, in turns of its own: choosing its
// tab need not measure them all within the turn that shows it.
#include "CCustomView.h"
#include "CDeferredTabPage.h"
#include "CHiddenTabPages.h"
#include "PendrelTestMain.h"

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

} // namespace

class TestHiddenTabPages : public QObject
{
    Q_OBJECT
private slots:
    void aHiddenListIsLaidOutAtItsShownSize_data();
    void aHiddenListIsLaidOutAtItsShownSize();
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

PENDREL_TEST_MAIN(TestHiddenTabPages)
#include "tst_hiddentabpages.moc"
