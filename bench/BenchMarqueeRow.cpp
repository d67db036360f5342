/*
 * Clicks through to a list and watches it from a repeating timer until a wanted row is there. The
 * constructor starts the clock and the timer; each tick of poll either returns to look again later
 * or moves m_step on, and the last step hands over to selectRow if a selection is wanted. Success
 * ends in poll and failure in fail, and both call m_done, so a path that has failed must not go on
 * to the success branch.
 */
#include "BenchMarqueeRow.h"

#include "CCentralWidget.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserWidget.h"
#include "CCustomView.h"
#include "CDelegateEditorWidget.h"
#include "CProgressIndicator.h"
#include "ItemDataRoles.h"
#include "PageIndexes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>

#include <cstdio>

namespace {

QAbstractButton *pageButton(const QString &objectName)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (QAbstractButton *button : top->findChildren<QAbstractButton *>(objectName)) {
            if (button->isVisible() && button->isEnabled())
                return button;
        }
    }
    return nullptr;
}

// The cell of the model (groups walked) that opens the row editor and holds
// the title; invalid when there is none.
QModelIndex titleCell(const QAbstractItemModel *model, const QString &title, const QModelIndex &parent = {})
{
    // Depth first: a row's own cells are tried before its children, and its children before the
    // next row. Children are looked for under column 0 only, where Qt models by convention hang
    // them.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex cell = model->index(row, column, parent);
            if (cell.data(MarqueeEditorRole).isValid() && cell.data(TitleRole).toString() == title)
                return cell;
        }
        const QModelIndex first = model->index(row, 0, parent);
        if (model->hasChildren(first)) {
            const QModelIndex found = titleCell(model, title, first);
            if (found.isValid())
                return found;
        }
    }
    return {};
}

} // namespace

BenchMarqueeRow::BenchMarqueeRow(CCentralWidget *pages, const QString &title, bool select,
                                 std::function<void()> done)
    : m_pages(pages)
    , m_title(title)
    , m_select(select)
    , m_done(std::move(done))
{
    QAbstractButton *content = pageButton(QStringLiteral("m_contentBrowserButton"));
    if (!content) {
        // Put off to the event loop, so that done does not run while the constructor is still at
        // work.
        QTimer::singleShot(0, this, [this] { fail("no Content button"); });
        return;
    }
    // Started before the click, so the time the click's handlers take counts in the printed
    // figure.
    m_clock.start();
    content->click();
    connect(&m_poll, &QTimer::timeout, this, &BenchMarqueeRow::poll);
    m_poll.start(PollMs);
}

void BenchMarqueeRow::poll()
{
    auto *page = qobject_cast<CContentBrowserWidget *>(m_pages->page(smsConstants::content_widget_index));
    // One limit for all steps together, tested before the page checks so that a page that never
    // comes up ends the wait too.
    if (m_clock.elapsed() > LimitMs) {
        fail("the row did not come");
        return;
    }
    if (!page || m_pages->currentIndex() != smsConstants::content_widget_index)
        return;
    switch (m_step) {
    case Step::Content:
        if (page->progressIndicator()->isVisible())
            return;
        page->tabs()->setCurrentIndex(CContentBrowserWidget::CplTab);
        m_step = Step::Clips;
        return;
    case Step::Clips:
        if (page->progressIndicator()->isVisible() || !page->cplList()->view()->model())
            return;
        if (!titleCell(page->cplList()->view()->model(), m_title).isValid())
            return;
        m_step = Step::Row;
        [[fallthrough]];
    case Step::Row:
        // False means either that the cell has gone, and the next tick tries again, or that fail
        // has already called done; returning here keeps done from being called twice.
        if (m_select && !selectRow())
            return;
        m_poll.stop();
        std::printf("bench-mark selected %lld\n", static_cast<long long>(m_clock.elapsed()));
        std::fflush(stdout);
        m_done();
        return;
    }
}

bool BenchMarqueeRow::selectRow()
{
    auto *page = static_cast<CContentBrowserWidget *>(m_pages->page(smsConstants::content_widget_index));
    CCustomView *view = page->cplList()->view();
    const QModelIndex cell = titleCell(view->model(), m_title);
    if (!cell.isValid())
        return false;
    view->scrollTo(cell);
    view->setCurrentIndex(cell);
    view->changeOptionButtonFrame(cell);
    // Searched in the same turn, so the editor must be visible by the time the calls above return.
    for (const CDelegateEditorWidget *editor : view->viewport()->findChildren<CDelegateEditorWidget *>()) {
        if (editor->isVisible())
            return true;
    }
    fail("the row opened no editor");
    return false;
}

void BenchMarqueeRow::fail(const char *reason)
{
    m_poll.stop();
    std::fprintf(stderr, "bench_consoleidle: %s\n", reason);
    m_done();
}
