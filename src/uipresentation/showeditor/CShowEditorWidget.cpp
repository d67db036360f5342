#include "CShowEditorWidget.h"

#include "CAlternativeClipWidget.h"
#include "CApplication.h"
#include "CCacheData.h"
#include "CCredentialManager.h"
#include "CCueWidget.h"
#include "CCustomCplItemModel.h"
#include "CCustomShowItemModel.h"
#include "CMainStatus.h"
#include "CSpecialClipWidget.h"
#include "PageIndexes.h"
#include "CShowBrowserCplWidget.h"
#include "CShowBrowserShowWidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QTabWidget>

using namespace smsConstants;

CShowEditorWidget::CShowEditorWidget(QWidget *parent)
    : QFrame(parent)
{
    m_showBrowserWidget = new QTabWidget(this);
    m_showBrowserWidget->setObjectName(QStringLiteral("m_showBrowserWidget"));
    m_showList = new CShowBrowserShowWidget(m_showBrowserWidget);
    m_cplList = new CShowBrowserCplWidget(m_showBrowserWidget);
    m_specialClipListWidget = new CSpecialClipWidget(m_showBrowserWidget);
    m_specialClipListWidget->setObjectName(QStringLiteral("m_specialClipListWidget"));
    m_cueListWidget = new CCueWidget(m_showBrowserWidget);
    m_cueListWidget->setObjectName(QStringLiteral("m_cueListWidget"));
    m_cueListWidget->showCuesAvailableForSPL();
    m_alternativeListWidget = new CAlternativeClipWidget(m_showBrowserWidget);
    m_alternativeListWidget->setObjectName(QStringLiteral("m_alternativeListWidget"));
    applyDragRights();

    m_showBrowserWidget->addTab(m_showList, tr("Shows"));
    m_showBrowserWidget->addTab(m_cplList, tr("Clips"));
    m_showBrowserWidget->addTab(
        m_specialClipListWidget, QIcon(QStringLiteral(":images/specialTab")), tr("Special"));
    m_showBrowserWidget->addTab(m_cueListWidget, QIcon(QStringLiteral(":images/cueTab")), tr("Cues"));
    m_showBrowserWidget->addTab(
        m_alternativeListWidget, QIcon(QStringLiteral(":images/AlternativeTab")), tr("Alternative"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_showBrowserWidget);

    connect(m_alternativeListWidget, &CAlternativeClipWidget::signalSetCurrentWidget, this,
        &CShowEditorWidget::signalSetCurrentWidget);
    connect(m_showBrowserWidget, &QTabWidget::currentChanged, this, &CShowEditorWidget::slotRefresh);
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

void CShowEditorWidget::applyDragRights()
{
    const bool mayEdit
        = CCredentialManager::getInstance()->IsAllowed(QStringLiteral("showEditor"), AccessLevel::ReadWrite);
    m_specialClipListWidget->setDrag(mayEdit);
    m_cueListWidget->setDrag(mayEdit);
}

void CShowEditorWidget::slotUserRightsChanged()
{
    applyDragRights();
    m_showList->slotApplyRights();
    m_cplList->slotApplyRights();
    m_specialClipListWidget->slotApplyRights();
    m_cueListWidget->slotApplyRights();
    m_alternativeListWidget->slotApplyRights();
}

void CShowEditorWidget::slotManageShowEditorShowHideActions(
    int secondLastIndex, int lastIndex, int currentIndex)
{
    if (currentIndex != show_editor_widget_index)
        return;
    if (lastIndex == property_widget_index && secondLastIndex == show_editor_widget_index)
        return;
    refreshAllModels();
}

void CShowEditorWidget::refreshAllModels()
{
    m_showList->refreshModel();
    m_cplList->refreshModel();
    m_specialClipListWidget->refreshModel();
    m_cueListWidget->refreshModel();
    m_alternativeListWidget->refreshModel();
}

void CShowEditorWidget::slotRefresh(int tabIndex)
{
    QWidget *tab = m_showBrowserWidget->widget(tabIndex);
    if (tab == m_showList)
        m_showList->refreshModel();
    else if (tab == m_cplList)
        m_cplList->refreshModel();
    else if (tab == m_specialClipListWidget)
        m_specialClipListWidget->refreshModel();
    else if (tab == m_cueListWidget)
        m_cueListWidget->refreshModel();
    else if (tab == m_alternativeListWidget)
        m_alternativeListWidget->refreshModel();
}

void CShowEditorWidget::mainStatusUpdateNotification()
{
    if (!CApplication::m_cache)
        return;
    CMainStatus status;
    CApplication::m_cache->getMainStatus(status);
    const auto moved = [](qint32 &seen, qint32 now) {
        if (seen == now)
            return false;
        seen = now;
        return true;
    };
    if (moved(m_specialClipListLastChangeTime, status.getSpecialClipListLastChangeTime()))
        m_specialClipListWidget->refreshModel();
    if (moved(m_cueListLastChangeTime, status.getOutputCueListLastChangeTime()))
        m_cueListWidget->refreshModel();
    if (moved(m_inputClipListLastChangeTime, qint32(status.getInputClipListLastChangeTime())))
        m_alternativeListWidget->refreshModel();
}
