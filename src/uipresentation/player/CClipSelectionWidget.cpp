#include "CClipSelectionWidget.h"

#include <QVBoxLayout>

CClipSelectionWidget *CClipSelectionWidget::m_instance = nullptr;

CClipSelectionWidget *CClipSelectionWidget::instance()
{
    if (!m_instance)
        m_instance = new CClipSelectionWidget;
    return m_instance;
}

CClipSelectionWidget::CClipSelectionWidget()
{
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_titleLayout);
    layout->addStretch();
}

CClipSelectionWidget::~CClipSelectionWidget()
{
    m_instance = nullptr;
}
