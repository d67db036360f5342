/*
 * Keeps hidden tab pages laid out at the size of the page on show. An event filter on the tab
 * widget's inner stack notices a resize or show and schedules one pass; the pass runs layOut for
 * each page, which copies the geometry, delivers the held-back resizes and then has the lists lay
 * out their rows.
 */
#include "CHiddenTabPages.h"

#include "CCustomView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

namespace {

QStackedWidget *stackOf(QWidget *page)
{
    return page ? qobject_cast<QStackedWidget *>(page->parentWidget()) : nullptr;
}

} // namespace

CHiddenTabPages::CHiddenTabPages(QStackedWidget *stack)
    : QObject(stack)
    , m_stack(stack)
{
    stack->installEventFilter(this);
}

void CHiddenTabPages::follow(QTabWidget *tabs)
{
    // Direct children only, so that the stack of a tab widget nested in a page is not taken by
    // mistake.
    auto *stack = tabs ? tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (stack && !stack->findChild<CHiddenTabPages *>(QString(), Qt::FindDirectChildrenOnly))
        new CHiddenTabPages(stack);
}

bool CHiddenTabPages::eventFilter(QObject *watched, QEvent *event)
{
    // The filter runs before the stack handles the event, when the shown page still has its old
    // size; hence the later turn. m_turnDue merges a burst of events into one pass.
    if (watched == m_stack && (event->type() == QEvent::Resize || event->type() == QEvent::Show) && !m_turnDue) {
        m_turnDue = true;
        QTimer::singleShot(0, this, [this] {
            m_turnDue = false;
            layOutHiddenPages();
        });
    }
    return QObject::eventFilter(watched, event);
}

void CHiddenTabPages::layOutHiddenPages()
{
    for (int page = 0; page < m_stack->count(); ++page)
        layOut(m_stack->widget(page));
}

void CHiddenTabPages::layOut(QWidget *page)
{
    QStackedWidget *stack = stackOf(page);
    if (!stack || page->isVisible() || !stack->isVisible())
        return;
    const QWidget *shown = stack->currentWidget();
    if (!shown || shown == page)
        return;
    if (page->geometry() != shown->geometry())
        page->setGeometry(shown->geometry());
    // Must come before the rows are laid out, or the lists would measure them at their old width.
    sendPendingResizes(page);
    // A list given its rows while hidden lays them out only at its show.
    const QList<CCustomView *> views = page->findChildren<CCustomView *>();
    for (CCustomView *view : views)
        view->layOutRows();
}

void CHiddenTabPages::sendPendingResizes(QWidget *widget)
{
    // A widget never shown lays its children out only at its show.
    if (QLayout *layout = widget->layout())
        layout->activate();
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        // Cleared so that the later show does not send the same resize again.
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resize(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resize);
    }
    const QObjectList children = widget->children();
    for (QObject *child : children) {
        auto *childWidget = qobject_cast<QWidget *>(child);
        // Child windows such as dialogs have a size of their own and are left out.
        if (childWidget && !childWidget->isWindow())
            sendPendingResizes(childWidget);
    }
}
