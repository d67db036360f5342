#include "CSettingsWidget.h"

#include <QVBoxLayout>

CSettingsWidget *CSettingsWidget::m_instance = nullptr;

CSettingsWidget *CSettingsWidget::instance()
{
    if (!m_instance)
        m_instance = new CSettingsWidget;
    return m_instance;
}

CSettingsWidget::CSettingsWidget()
{
    setObjectName(QStringLiteral("m_settingsWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_titleLayout);
    layout->addStretch();
}

CSettingsWidget::~CSettingsWidget()
{
    m_instance = nullptr;
}
