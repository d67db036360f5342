#include "CShowEditorWidget.h"

#include "CCustomCplItemModel.h"
#include "CShowBrowserCplWidget.h"
#include "CShowBrowserShowWidget.h"
#include "PageIndexes.h"

#include <QTabWidget>
#include <QVBoxLayout>

using namespace smsConstants;

CShowEditorWidget::CShowEditorWidget(QWidget *parent)
    : QFrame(parent)
    , m_tabs(new QTabWidget(this))
    , m_showList(new CShowBrowserShowWidget)
    , m_cplList(new CShowBrowserCplWidget)
{
    m_tabs->addTab(m_showList, tr("Shows"));
    m_tabs->addTab(m_cplList, tr("Clips"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    connect(m_showList, &CShowWidget::signalSetCurrentWidget, this, &CShowEditorWidget::signalSetCurrentWidget);
    connect(m_cplList, &CCplWidget::signalSetCurrentWidget, this, &CShowEditorWidget::signalSetCurrentWidget);
    connect(m_showList, &CShowWidget::signalPlayItem, this, [this] {
        const QModelIndex current = m_showList->getCurrentIndex();
        const QString id = current.sibling(current.row(), CCustomShowItemModel::IdColumn).data().toString();
        if (!id.isEmpty())
            emit signalItemSelect(id, ItemType::Show);
    });
    connect(m_cplList, &CCplWidget::signalPlayItem, this, [this] {
        const QModelIndex current = m_cplList->getCurrentIndex();
        const QString id = current.sibling(current.row(), CCustomCplItemModel::IdColumn).data().toString();
        if (!id.isEmpty())
            emit signalItemSelect(id, ItemType::CPL);
    });
}

void CShowEditorWidget::slotUpdateConnections(int index)
{
    if (index != show_editor_widget_index)
        return;
    connect(m_cplList->getCplModel(), &CCustomCplItemModel::signalNewFormatsArrived, m_cplList,
            &CCplWidget::slotUpdateClipFormatsCombo, Qt::UniqueConnection);
}

void CShowEditorWidget::slotManageShowEditorShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
{
    if (currentIndex != show_editor_widget_index)
        return;
    // Back from the property page: the lists stay as they were.
    if (secondLastIndex == show_editor_widget_index && lastIndex == property_widget_index)
        return;
    m_showList->refreshModel();
    m_cplList->refreshModel();
}

void CShowEditorWidget::slotApplyRights()
{
    m_showList->slotApplyRights();
    m_cplList->slotApplyRights();
}
