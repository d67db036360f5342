#include "CDeferredTabPage.h"

#include <QVBoxLayout>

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
}
