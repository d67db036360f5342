/*
 * Lets tab pages hold their content outside the window and bring it in later. Choosing a tab calls
 * takeContent for its page at once; otherwise takeNextHidden walks the tabs, handles one waiting
 * page and queues itself again until none waits. Both paths meet in m_taken, so a page chosen
 * early is skipped later.
 */
#include "CDeferredTabPage.h"

#include "CHiddenTabPages.h"

#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

CDeferredTabPage *deferredPage(QTabWidget *tabs, int tab)
{
    return qobject_cast<CDeferredTabPage *>(tabs->widget(tab));
}

// The first hidden page still waiting takes its content in; the next one
// in the following turn.
void takeNextHidden(QPointer<QTabWidget> tabs)
{
    // The tab widget can be destroyed between two turns; the guarded pointer is then null.
    if (!tabs)
        return;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        CDeferredTabPage *page = deferredPage(tabs, tab);
        if (page && !page->contentTaken()) {
            page->takeContent();
            QTimer::singleShot(0, tabs, [tabs] { takeNextHidden(tabs); });
            return;
        }
    }
}

} // namespace

CDeferredTabPage::CDeferredTabPage(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_content(content)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

CDeferredTabPage::~CDeferredTabPage()
{
    // Content not yet taken has no parent, so only the page can free it; once taken, it is a child
    // widget and goes with the page.
    if (!m_taken)
        delete m_content;
}

void CDeferredTabPage::takeContent()
{
    if (m_taken)
        return;
    m_taken = true;
    layout()->addWidget(m_content);
    m_content->ensurePolished();
    // The layout would show it only from the event loop.
    if (isVisible())
        m_content->show();
    else
        CHiddenTabPages::layOut(this);
}

void CDeferredTabPage::takeInTurns(QTabWidget *tabs)
{
    CHiddenTabPages::follow(tabs);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [tabs](int tab) {
        if (CDeferredTabPage *page = deferredPage(tabs, tab))
            page->takeContent();
    });
    QPointer<QTabWidget> guarded = tabs;
    QTimer::singleShot(
        0, tabs, [guarded] { QTimer::singleShot(0, guarded, [guarded] { takeNextHidden(guarded); }); });
}
