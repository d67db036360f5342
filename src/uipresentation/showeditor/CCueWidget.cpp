/*
 * Shows the cue model's list under a bar that reports failed reads, and hands the selected cue on
 * to the playlist. An answer of the model, good or bad, arrives as signalModelUpdated; it sorts
 * the view and passes lastReadResult() to both the view and the bar. Retry and refreshModel only
 * start a new read.
 */
#include "CCueWidget.h"

#include "CCredentialManager.h"
#include "CCueHtmlDelegate.h"
#include "CCueInfo.h"
#include "CCueModel.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomView.h"
#include "CListReadFailureBar.h"
#include "CModelFactory.h"
#include "ItemDataRoles.h"

#include <QVBoxLayout>

CCueWidget::CCueWidget(QWidget *parent)
    : QFrame(parent)
{
    // The menu and the model pointer are created here, and both createContextMenu and the
    // connections below use them.
    setUpUI();
    createContextMenu();
    connect(m_model, &CCueModel::signalModelRefreshFailed, this, &CCueWidget::signalViewRefreshFailed);
    connect(m_model, &CCueModel::signalModelUpdated, this, &CCueWidget::signalViewRefreshed);
    // A list made after its model's read failed tells it from the start.
    m_readFailureBar->setReadResult(m_model->lastReadResult());
    // An answer that came before the connections existed sends no further signal, so its result is
    // taken from the model here.
    m_view->setListReadFailed(m_model->lastReadResult() != 0);
    connect(m_model, &CCueModel::signalModelUpdated, m_readFailureBar,
        [this] { m_readFailureBar->setReadResult(m_model->lastReadResult()); });
    connect(m_readFailureBar, &CListReadFailureBar::signalRetry, this, &CCueWidget::refreshModel);
}

void CCueWidget::setUpUI()
{
    m_contextMenu = new CCustomContextMenu(this);
    m_model = CModelFactory::instance()->getCueModel();
    m_model->setObjectName(QStringLiteral("m_cueModel"));
    connect(m_model, &CCueModel::signalModelUpdated, this, &CCueWidget::slotModelUpdated);
    m_view = new CCustomView(true, this, true);
    // Its failed answers are answers too (signalModelUpdated).
    connect(m_model, &CCueModel::signalModelUpdated, m_view,
        [this] { m_view->setListReadFailed(m_model->lastReadResult() != 0); });
    m_view->setModel(m_model, false, true);
    m_delegate = new CCueHtmlDelegate(this);
    m_view->setItemDelegate(m_delegate);
    // The columns from KeyColumn on are hidden but stay in the model, where the delegate reads the
    // title.
    for (int column = CCueModel::KeyColumn; column < CCueModel::ColumnCount; ++column)
        m_view->setColumnHidden(column, true);
    m_view->setColumnWidth(CCueModel::IconColumn, 45);
    m_readFailureBar = new CListReadFailureBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_readFailureBar);
    layout->addWidget(m_view);
    connect(m_view, &CCustomView::signalShowContextMenu, this, &CCueWidget::slotShowContextMenu);
}

void CCueWidget::createContextMenu()
{
    m_addToPlaylistAction = m_contextMenu->addContextMenuAction(tr("Add to playlist"));
    m_addToPlaylistAction->setObjectName(QStringLiteral("contextMenuActionAddToPlaylist"));
    connect(m_addToPlaylistAction, &CCustomContextMenuAction::triggered, this, &CCueWidget::slotAddInShowEditor);
    // Sets the entry's first state, which would otherwise be enabled regardless of the rights.
    slotApplyRights();
}

void CCueWidget::slotApplyRights()
{
    CCredentialManager *rights = CCredentialManager::getInstance();
    m_addToPlaylistAction->setEnabled(rights->IsAllowed(QStringLiteral("showEditor"), AccessLevel::ReadWrite)
        && rights->IsAllowed(QStringLiteral("showEditor.addCueInPlayList"), AccessLevel::ReadWrite));
}

void CCueWidget::refreshModel()
{
    m_model->getCueList();
}

bool CCueWidget::getInfo(QString title, CCueInfo &cue) const
{
    return m_model->getCueById(title, cue);
}

void CCueWidget::enabledContextMenu(bool enabled)
{
    m_addToPlaylistAction->setEnabled(enabled);
}

void CCueWidget::showCuesAvailableForSPL()
{
    // Keeps the rows whose ForShowPlaylistColumn matches "1".
    m_view->slotFilterTable(CCueModel::ForShowPlaylistColumn, QStringLiteral("1"));
}

void CCueWidget::setDrag(bool enabled)
{
    m_view->setDrag(enabled);
}

void CCueWidget::slotModelUpdated()
{
    // The last sort decides the main order, so the group has to come second. The title order
    // within a group relies on rows of the same group keeping their places in the second sort.
    m_view->slotSortTable(CCueModel::TitleSortColumn);
    m_view->slotSortTable(CCueModel::GroupSortColumn);
}

void CCueWidget::slotShowContextMenu(QPoint pos, QModelIndex index)
{
    // Headers and empty space get no menu, since its entry needs a selected cue.
    if (!index.isValid() || index.data(CategoryRowRole).isValid())
        return;
    m_contextMenu->slotShowContextMenu(pos);
}

void CCueWidget::slotAddInShowEditor()
{
    CCueInfo cue;
    m_model->getCueById(m_model->getIdByIndex(m_view->getSelectedIndex()), cue);
    emit signalAddCueInPlaylist(cue);
}
