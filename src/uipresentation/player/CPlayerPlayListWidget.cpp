#include "CPlayerPlayListWidget.h"

#include <QVBoxLayout>

CPlayerPlayListWidget *CPlayerPlayListWidget::m_instance = nullptr;

CPlayerPlayListWidget *CPlayerPlayListWidget::instance()
{
    if (!m_instance)
        m_instance = new CPlayerPlayListWidget;
    return m_instance;
}

CPlayerPlayListWidget::CPlayerPlayListWidget()
{
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_titleLayout);
    layout->addStretch();
}

CPlayerPlayListWidget::~CPlayerPlayListWidget()
{
    m_instance = nullptr;
}
