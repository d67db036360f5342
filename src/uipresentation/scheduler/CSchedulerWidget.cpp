#include "CSchedulerWidget.h"

#include "CSchedulerShowWidget.h"
#include "PageIndexes.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace smsConstants;

CSchedulerWidget::CSchedulerWidget(QWidget *parent)
    : QFrame(parent)
    , m_tabs(new QTabWidget(this))
    , m_showList(new CSchedulerShowWidget)
{
    m_tabs->addTab(m_showList, tr("Shows"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    connect(m_showList, &CShowWidget::signalSetCurrentWidget, this, &CSchedulerWidget::signalSetCurrentWidget);
}

void CSchedulerWidget::slotManageSchedulerShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
{
    if (currentIndex != scheduler_widget_index)
        return;
    // Back from the property page: the list stays as it was.
    if (secondLastIndex == scheduler_widget_index && lastIndex == property_widget_index)
        return;
    m_showList->refreshModel();
}

void CSchedulerWidget::slotApplyRights()
{
    m_showList->slotApplyRights();
}
