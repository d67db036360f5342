/*
 * Hosts the show and composition lists and turns a play request from either into an item selection
 * followed by a page switch. slotUpdateConnections drives the page: on entry it prepares the
 * composition model and calls refreshData, on leaving it drops the formats connection. The answers
 * of the two lists come back through slotViewRefreshed, which uses one flag per list to decide
 * when the busy indicator goes.
 */
#include "CClipSelectionWidget.h"

#include "CCredentialManager.h"
#include "CCustomCplItemModel.h"
#include "CCustomShowItemModel.h"
#include "CHiddenTabPages.h"
#include "CPlayerCplWidget.h"
#include "CPlayerShowWidget.h"
#include "CProgressIndicator.h"
#include "CTabPageParent.h"
#include "ItemDataRoles.h"
#include "PageIndexes.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int IndicatorSide = 100;
// The two tab numbers must match the order of the addTab calls in setupUI, because slotPlayItem
// compares them with the current tab index.
constexpr int ShowsTab = 0;
constexpr int ClipsTab = 1;

// The id in the column of the index's row; empty for no row or a group header.
QString idOfRow(const QModelIndex &index, int column)
{
    if (!index.isValid() || index.data(GroupHeaderRole).toBool())
        return QString();
    // The given index may lie in any column, so the id is taken from the sibling cell in the same
    // row.
    return index.sibling(index.row(), column).data(Qt::DisplayRole).toString();
}

} // namespace

CClipSelectionWidget *CClipSelectionWidget::m_instance = nullptr;

CClipSelectionWidget *CClipSelectionWidget::instance(QWidget *parent)
{
    // The parent counts only in the call that creates the page; later calls return the existing
    // page and ignore the argument.
    if (!m_instance)
        m_instance = new CClipSelectionWidget(parent);
    return m_instance;
}

CClipSelectionWidget::CClipSelectionWidget(QWidget *parent)
    : CSubpageWidget(parent)
{
    // Must come first: it creates the two lists that the connections below dereference.
    setupUI();
    connect(m_showWidget, &CShowWidget::signalSetCurrentWidget, this, &CSubpageWidget::signalSetCurrentWidget);
    connect(m_cplWidget, &CCplWidget::signalSetCurrentWidget, this, &CSubpageWidget::signalSetCurrentWidget);
    connect(m_showWidget, &CShowWidget::signalPlayItem, this, &CClipSelectionWidget::slotPlayItem);
    connect(m_cplWidget, &CCplWidget::signalPlayItem, this, &CClipSelectionWidget::slotPlayItem);
    // A failed list counts as answered too, so that the indicator never
    // outlives the refresh.
    connect(m_showWidget, &CShowWidget::signalViewRefreshed, this, &CClipSelectionWidget::slotViewRefreshed);
    connect(m_showWidget, &CShowWidget::signalViewRefreshFailed, this, &CClipSelectionWidget::slotViewRefreshed);
    connect(m_cplWidget, &CCplWidget::signalViewRefreshed, this, &CClipSelectionWidget::slotViewRefreshed);
    connect(m_cplWidget, &CCplWidget::signalViewRefreshFailed, this, &CClipSelectionWidget::slotViewRefreshed);
    createProgressIndicator();
    slotApplyRights();
}

CClipSelectionWidget::~CClipSelectionWidget()
{
    // Without this reset, instance() would hand out a pointer to the deleted page instead of
    // building a new one.
    m_instance = nullptr;
}

void CClipSelectionWidget::setupUI()
{
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("m_clipSelectionTabWidget"));
    m_showWidget = new CPlayerShowWidget(CTabPageParent::of(m_tabWidget));
    m_cplWidget = new CPlayerCplWidget(CTabPageParent::of(m_tabWidget));
    m_tabWidget->addTab(m_showWidget, QIcon(QStringLiteral(":images/showTab.svg")), tr("Shows"));
    m_tabWidget->addTab(m_cplWidget, QIcon(QStringLiteral(":images/clipTab.svg")), tr("Clips"));
    CHiddenTabPages::follow(m_tabWidget);
    setSubpageTitle(tr("Select item to play"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 11, 10, 10);
    layout->addLayout(m_titleLayout);
    layout->addWidget(m_tabWidget);
}

void CClipSelectionWidget::slotPlayItem()
{
    QString id;
    ItemType type = ItemType::Show;
    if (m_tabWidget->currentIndex() == ShowsTab) {
        id = idOfRow(m_showWidget->getCurrentIndex(), CCustomShowItemModel::IdColumn);
    } else if (m_tabWidget->currentIndex() == ClipsTab) {
        id = idOfRow(m_cplWidget->getCurrentIndex(), CCustomCplItemModel::IdColumn);
        type = ItemType::CPL;
    }
    // Also covers a tab index that is neither of the two, since the id then stays empty.
    if (id.isEmpty())
        return;
    // The selection goes out before the page switch, so a directly connected receiver has the item
    // before the player page is requested.
    emit signalItemSelect(id, type);
    emit signalSetCurrentWidget(smsConstants::player_widget_index);
}

void CClipSelectionWidget::slotUpdateConnections(int index)
{
    CCustomCplItemModel *cplModel = m_cplWidget ? m_cplWidget->getCplModel() : nullptr;
    if (index != smsConstants::player_ClipSelection_widget_index) {
        disconnect(m_formatsConnection);
        return;
    }
    if (cplModel) {
        // Grouping is on only while the list is sorted by kind. It is set before refreshData
        // below, so the refresh starts with the grouping that fits the current sort column.
        cplModel->setItemsInGroups(m_cplWidget->getSortId() == CCustomCplItemModel::KindColumn);
        // Dropping the earlier connection first keeps at most one alive. Two entries without a
        // leave in between would otherwise run the combo update twice for each signal.
        disconnect(m_formatsConnection);
        m_formatsConnection = connect(cplModel, &CCustomCplItemModel::signalNewFormatsArrived, m_cplWidget,
                                      &CCplWidget::slotUpdateClipFormatsCombo);
    }
    refreshData();
}

void CClipSelectionWidget::slotSelectionMode(bool status)
{
    m_showWidget->enabledPlayButton(status);
    m_cplWidget->enabledPlayButton(status);
}

void CClipSelectionWidget::slotApplyRights()
{
    // Only read-write access to the clip selection enables the play buttons; both lists get the
    // same answer.
    slotSelectionMode(CCredentialManager::getInstance()->IsAllowed(QStringLiteral("player.clipSelection"),
                                                                   AccessLevel::ReadWrite));
}

void CClipSelectionWidget::slotViewRefreshed()
{
    // Each list once: an answer the show list gets for another page's
    // refresh must not stand in for the composition list's.
    if (sender() == m_showWidget)
        m_showListAnswered = true;
    else if (sender() == m_cplWidget)
        m_cplListAnswered = true;
    // The flags stay set until the next refreshData, so a repeated answer from one list changes
    // nothing and cannot count for the other.
    if (m_showListAnswered && m_cplListAnswered)
        hideProgressIndicator();
}

void CClipSelectionWidget::slotShowPlayerWidget()
{
    emit signalSetCurrentWidget(smsConstants::player_widget_index);
}

void CClipSelectionWidget::refreshData()
{
    // Both flags are cleared before either refresh starts. If a list answered from within
    // refreshModel, clearing them later would lose that answer and leave the indicator running.
    m_showListAnswered = false;
    m_cplListAnswered = false;
    showProgressIndicator();
    m_showWidget->refreshModel();
    m_cplWidget->refreshModel();
}

void CClipSelectionWidget::createProgressIndicator()
{
    m_progressIndicator = new CProgressIndicator(this);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    m_progressIndicator->hide();
}

void CClipSelectionWidget::showProgressIndicator()
{
    // This runs before the page switch, when the page itself may not have its final size yet, so
    // the parent's size is preferred. An area of 1000 by 700 puts the indicator at x = (1000 -
    // 100) / 2 = 450 and y = (700 - 100) / 2 = 300.
    const QSize area = parentWidget() ? parentWidget()->size() : size();
    m_progressIndicator->setGeometry((area.width() - IndicatorSide) / 2, (area.height() - IndicatorSide) / 2,
                                     IndicatorSide, IndicatorSide);
    m_progressIndicator->show();
    // Lifts the indicator above the tab widget, its sibling, which would otherwise be able to
    // cover it.
    m_progressIndicator->raise();
    m_progressIndicator->startAnimation();
}

void CClipSelectionWidget::hideProgressIndicator()
{
    m_progressIndicator->stopAnimation();
    m_progressIndicator->hide();
}
