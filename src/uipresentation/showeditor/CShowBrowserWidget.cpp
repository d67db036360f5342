#include "CShowBrowserWidget.h"

#include "CAlternativeClipWidget.h"
#include "CApplication.h"
#include "CCacheData.h"
#include "CCredentialManager.h"
#include "CCueWidget.h"
#include "CCustomCplItemModel.h"
#include "CCustomShowItemModel.h"
#include "CDeferredTabPage.h"
#include "CMainStatus.h"
#include "CProgressIndicator.h"
#include "CShowBrowserCplWidget.h"
#include "CShowBrowserShowWidget.h"
#include "CSpecialClipWidget.h"
#include "CTabPageParent.h"
#include "CUtil.h"
#include "PageIndexes.h"

#include <QIcon>
#include <QResizeEvent>

namespace {
constexpr int IndicatorSize = 100;
// The tab texts share the browser's width: each gets an eleventh.
constexpr int TabTextShare = 11;
constexpr int TabIconSize = 10;
} // namespace

CShowBrowserWidget::CShowBrowserWidget(QWidget *parent)
    : QTabWidget(parent)
{
    // The hidden tabs' lists enter the window after the page has shown,
    // one a turn, or at once when their tab is chosen. The alternative
    // content list is in from the start: its bar of buttons is the widest
    // of the page in some languages, and coming in later it would widen the
    // page after its first paint.
    m_cplListWidget = new CShowBrowserCplWidget;
    m_cplListWidget->setObjectName(QStringLiteral("m_cplListWidget"));
    m_showListWidget = new CShowBrowserShowWidget(CTabPageParent::of(this));
    m_showListWidget->setObjectName(QStringLiteral("m_showListWidget"));
    m_specialClipListWidget = new CSpecialClipWidget;
    m_specialClipListWidget->setObjectName(QStringLiteral("m_specialClipListWidget"));
    m_alternativeListWidget = new CAlternativeClipWidget(CTabPageParent::of(this));
    m_alternativeListWidget->setObjectName(QStringLiteral("m_alternativeListWidget"));
    m_cueListWidget = new CCueWidget;
    m_cueListWidget->setObjectName(QStringLiteral("m_cueListWidget"));
    m_cueListWidget->showCuesAvailableForSPL();
    applyDragRights();

    addTab(m_showListWidget, QIcon(QStringLiteral(":images/showTab.svg")), tr("Shows"));
    addTab(new CDeferredTabPage(m_cplListWidget), QIcon(QStringLiteral(":images/clipTab.svg")), tr("Clips"));
    addTab(new CDeferredTabPage(m_specialClipListWidget), QIcon(QStringLiteral(":images/specialTab.svg")),
           tr("Special"));
    addTab(new CDeferredTabPage(m_cueListWidget), QIcon(QStringLiteral(":images/cueTab.svg")), tr("Cues"));
    addTab(m_alternativeListWidget, QIcon(QStringLiteral(":images/AlternativeTab.svg")), tr("Alternative"));
    CDeferredTabPage::takeInTurns(this);
    // The composition list, the large one, sorts what it is given while
    // hidden from the event loop in steps, once in the window: its show
    // only lays out and paints what it shows.
    m_cplListWidget->setSettlesWhenShown(true);
    m_cplListWidget->setSortsWhileHidden(true);

    // Every tab stays in sight: what the width cannot hold is elided, not
    // scrolled away. Small icons leave the titles the room their rule gives
    // them in half the page.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
    setIconSize(QSize(TabIconSize, TabIconSize));

    m_progressIndicator = new CProgressIndicator(this);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    m_progressIndicator->hide();

    connect(m_showListWidget, &CShowWidget::signalViewRefreshed, this, &CShowBrowserWidget::slotViewRefreshed);
    connect(m_cplListWidget, &CCplWidget::signalViewRefreshed, this, &CShowBrowserWidget::slotViewRefreshed);
    connect(m_specialClipListWidget, &CSpecialClipWidget::signalViewRefreshed, this,
            &CShowBrowserWidget::slotViewRefreshed);
    connect(m_cueListWidget, &CCueWidget::signalViewRefreshed, this, &CShowBrowserWidget::slotViewRefreshed);
    connect(m_alternativeListWidget, &CAlternativeClipWidget::signalViewRefreshed, this,
            &CShowBrowserWidget::slotViewRefreshed);
    // The cue model reports a failed fetch as an update; the others tell it.
    connect(m_showListWidget, &CShowWidget::signalViewRefreshFailed, this,
            &CShowBrowserWidget::slotViewRefreshFailed);
    connect(m_cplListWidget, &CCplWidget::signalViewRefreshFailed, this,
            &CShowBrowserWidget::slotViewRefreshFailed);
    connect(m_specialClipListWidget, &CSpecialClipWidget::signalViewRefreshFailed, this,
            &CShowBrowserWidget::slotViewRefreshFailed);
    connect(m_alternativeListWidget, &CAlternativeClipWidget::signalViewRefreshFailed, this,
            &CShowBrowserWidget::slotViewRefreshFailed);

    connect(m_showListWidget, &CShowWidget::signalSetCurrentWidget, this, &CShowBrowserWidget::signalSetCurrentWidget);
    connect(m_cplListWidget, &CCplWidget::signalSetCurrentWidget, this, &CShowBrowserWidget::signalSetCurrentWidget);
    connect(m_alternativeListWidget, &CAlternativeClipWidget::signalSetCurrentWidget, this,
            &CShowBrowserWidget::signalSetCurrentWidget);
    connect(m_cueListWidget, &CCueWidget::signalAddCueInPlaylist, this, &CShowBrowserWidget::signalAddCueInPlaylist);
    connect(m_cplListWidget, &CCplWidget::signalAddCplInPlaylist, this, &CShowBrowserWidget::signalAddCplInPlaylist);
    connect(m_showListWidget, &CShowWidget::signalEditShowInPlaylist, this,
            &CShowBrowserWidget::signalEditShowInPlaylist);
    connect(m_showListWidget, &CShowWidget::signalAddShowInPlaylist, this,
            &CShowBrowserWidget::signalAddShowInPlaylist);
    connect(m_specialClipListWidget, &CSpecialClipWidget::signalAddSpecialClipInPlaylist, this,
            &CShowBrowserWidget::signalAddSpecialClipInPlaylist);
    connect(m_alternativeListWidget, &CAlternativeClipWidget::signalAddAlternativeClipInPlaylist, this,
            &CShowBrowserWidget::signalAddInputClipInPlaylist);
    connect(m_cplListWidget, &CCplWidget::signalPlayItem, this, &CShowBrowserWidget::slotPlayItem);
    connect(m_showListWidget, &CShowWidget::signalPlayItem, this, &CShowBrowserWidget::slotPlayItem);
    connect(this, &QTabWidget::currentChanged, this, &CShowBrowserWidget::slotRefresh);
}

void CShowBrowserWidget::applyDragRights()
{
    // The alternative content list keeps its own setting.
    const bool mayEdit
        = CCredentialManager::getInstance()->IsAllowed(QStringLiteral("showEditor"), AccessLevel::ReadWrite);
    m_showListWidget->view()->setDrag(mayEdit);
    m_cplListWidget->setDrag(mayEdit);
    m_specialClipListWidget->setDrag(mayEdit);
    m_cueListWidget->setDrag(mayEdit);
}

void CShowBrowserWidget::slotApplyRights()
{
    applyDragRights();
    m_showListWidget->slotApplyRights();
    m_cplListWidget->slotApplyRights();
    m_specialClipListWidget->slotApplyRights();
    m_cueListWidget->slotApplyRights();
    m_alternativeListWidget->slotApplyRights();
}

void CShowBrowserWidget::refreshAllModels()
{
    m_refreshedViewCount = 0;
    m_refreshedViews = 0;
    m_fullRefreshPending = true;
    showProgressIndicator();
    m_showListWidget->refreshModel();
    m_cplListWidget->refreshModel();
    m_specialClipListWidget->refreshModel();
    m_cueListWidget->refreshModel();
    m_alternativeListWidget->refreshModel();
}

QWidget *CShowBrowserWidget::list(int tab) const
{
    switch (tab) {
    case ShowTab:
        return m_showListWidget;
    case CplTab:
        return m_cplListWidget;
    case SpecialTab:
        return m_specialClipListWidget;
    case CueTab:
        return m_cueListWidget;
    case AlternativeTab:
        return m_alternativeListWidget;
    default:
        return nullptr;
    }
}

int CShowBrowserWidget::tabOfList(const QObject *sender) const
{
    for (int tab = 0; tab < count(); ++tab)
        if (list(tab) == sender)
            return tab;
    return -1;
}

void CShowBrowserWidget::slotViewRefreshed()
{
    // The models are shared with other pages, and a list may answer twice
    // (a change time moved meanwhile): only the first answer of each list
    // counts, so the indicator waits for all of them.
    if (!m_fullRefreshPending)
        return;
    const int tab = tabOfList(sender());
    if (tab < 0 || (m_refreshedViews & (1u << tab)))
        return;
    m_refreshedViews |= 1u << tab;
    ++m_refreshedViewCount;
    if (m_refreshedViewCount == count()) {
        m_fullRefreshPending = false;
        hideProgressIndicator();
    }
}

void CShowBrowserWidget::slotViewRefreshFailed()
{
    // The list has told the failure; the indicator does not wait for an
    // answer that will not come.
    slotViewRefreshed();
}

void CShowBrowserWidget::showProgressIndicator()
{
    m_progressIndicator->setGeometry(
        (width() - IndicatorSize) / 2, (height() - IndicatorSize) / 2, IndicatorSize, IndicatorSize);
    m_progressIndicator->raise();
    m_progressIndicator->show();
    m_progressIndicator->startAnimation();
}

void CShowBrowserWidget::hideProgressIndicator()
{
    m_progressIndicator->hide();
    m_progressIndicator->stopAnimation();
}

void CShowBrowserWidget::slotRefresh(int tabIndex)
{
    switch (tabIndex) {
    case ShowTab:
        m_showListWidget->refreshModel();
        break;
    case CplTab:
        m_cplListWidget->refreshModel();
        break;
    case SpecialTab:
        m_specialClipListWidget->refreshModel();
        break;
    case CueTab:
        m_cueListWidget->refreshModel();
        break;
    case AlternativeTab:
        m_alternativeListWidget->refreshModel();
        break;
    default:
        break;
    }
}

void CShowBrowserWidget::mainStatusUpdateNotification()
{
    if (!CApplication::m_cache)
        return;
    CMainStatus status;
    CApplication::m_cache->getMainStatus(status);
    const unsigned moved = m_seenChangeTimes.see(status);
    if (moved & CListChangeTimes::Shows)
        m_showListWidget->refreshModel(ListRead::AfterChange);
    if (moved & CListChangeTimes::Compositions)
        m_cplListWidget->refreshModel(ListRead::AfterChange);
    if (moved & CListChangeTimes::SpecialClips)
        m_specialClipListWidget->refreshModel();
    if (moved & CListChangeTimes::Cues)
        m_cueListWidget->refreshModel();
    if (moved & CListChangeTimes::InputClips)
        m_alternativeListWidget->refreshModel();
}

void CShowBrowserWidget::slotPlayItem()
{
    QString id;
    ItemType type = ItemType::Unknown;
    if (currentIndex() == ShowTab) {
        const QModelIndex index = m_showListWidget->getCurrentIndex();
        id = index.sibling(index.row(), CCustomShowItemModel::IdColumn).data().toString();
        type = ItemType::Show;
    } else if (currentIndex() == CplTab) {
        const QModelIndex index = m_cplListWidget->getCurrentIndex();
        id = index.sibling(index.row(), CCustomCplItemModel::IdColumn).data().toString();
        type = ItemType::CPL;
    }
    if (id.isEmpty())
        return;
    emit signalItemSelect(id, type);
    emit signalSetCurrentWidget(smsConstants::player_widget_index);
}

void CShowBrowserWidget::slotEnableContextMenu(bool status)
{
    m_showListWidget->enabledContextMenu(status);
    m_cplListWidget->enabledContextMenu(status);
    // The cue and special clip menus hold one switch for the page and the
    // rights: enabling them again goes through the rights.
    if (status) {
        m_cueListWidget->slotApplyRights();
        m_specialClipListWidget->slotApplyRights();
    } else {
        m_cueListWidget->enabledContextMenu(false);
        m_specialClipListWidget->enabledContextMenu(false);
    }
}

bool CShowBrowserWidget::isShowTitleAvailable(const QString &title) const
{
    return m_showListWidget->isShowTitleAvailable(title);
}

void CShowBrowserWidget::setOpenInPlayerActionState(bool enabled)
{
    m_showListWidget->setOpenInPlayerActionState(enabled);
    m_cplListWidget->setOpenInPlayerActionState(enabled);
}

bool CShowBrowserWidget::getInfo(const QString &id, CCplInfo &cpl) const
{
    return m_cplListWidget->getInfo(id, cpl);
}

bool CShowBrowserWidget::getInfo(const QString &id, CCueInfo &cue) const
{
    return m_cueListWidget->getInfo(id, cue);
}

bool CShowBrowserWidget::getInfo(const QString &id, CSpecialClipInfo &clip) const
{
    return m_specialClipListWidget->getInfo(id, clip);
}

void CShowBrowserWidget::updateTabTexts()
{
    const int share = width() / TabTextShare;
    setTabText(ShowTab, CUtil::getElidedText(tr("Shows"), share));
    setTabText(CplTab, CUtil::getElidedText(tr("Clips"), share));
    setTabText(SpecialTab, CUtil::getElidedText(tr("Special"), share));
    setTabText(CueTab, CUtil::getElidedText(tr("Cues"), share));
    // The tool tips hold the whole titles the narrow tabs may cut.
    setTabToolTip(ShowTab, tr("Shows"));
    setTabToolTip(CplTab, tr("Clips"));
    setTabToolTip(SpecialTab, tr("Special"));
    setTabToolTip(CueTab, tr("Cues"));
    setTabToolTip(AlternativeTab, tr("Alternative"));
}

void CShowBrowserWidget::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    updateTabTexts();
    if (m_progressIndicator->isVisible())
        m_progressIndicator->move((width() - IndicatorSize) / 2, (height() - IndicatorSize) / 2);
}
