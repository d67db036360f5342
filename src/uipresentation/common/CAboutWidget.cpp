#include "CAboutWidget.h"

#include <QVBoxLayout>

CAboutWidget *CAboutWidget::m_instance = nullptr;

CAboutWidget *CAboutWidget::instance()
{
    if (!m_instance)
        m_instance = new CAboutWidget;
    return m_instance;
}

CAboutWidget::CAboutWidget()
{
    setObjectName(QStringLiteral("m_aboutWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_titleLayout);
    layout->addStretch();
}

CAboutWidget::~CAboutWidget()
{
    m_instance = nullptr;
}
