/*
 * Shows the special clip model, shared through CModelFactory, in a view with a failure bar above
 * it. refreshModel asks the model for the list; the answer comes back as a signal. An update sorts
 * the view, clears the bar and is passed on as signalViewRefreshed; a failure fills the bar and is
 * passed on as signalViewRefreshFailed. The menu's action looks up the selected clip and emits it
 * for the playlist, so this widget never touches the playlist itself.
 */
#include "CSpecialClipWidget.h"

#include "CCredentialManager.h"
#include "CListReadFailureBar.h"
#include "CSpecialClipHtmlDelegate.h"
#include "CSpecialClipInfo.h"
#include "CSpecialClipModel.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomView.h"
#include "CModelFactory.h"
#include "ItemDataRoles.h"

#include <QVBoxLayout>

CSpecialClipWidget::CSpecialClipWidget(QWidget *parent)
    : QFrame(parent)
{
    // Must come first: it creates the menu that createContextMenu fills, and the model and bar
    // that the connections below use.
    setUpUI();
    createContextMenu();
    // setUpUI has already connected slotModelUpdated to this signal, and Qt calls slots in the
    // order of connection, so the view is sorted before listeners hear of the refresh.
    connect(m_model, &CSpecialClipModel::signalModelUpdated, this, &CSpecialClipWidget::signalViewRefreshed);
    connect(m_model, &CSpecialClipModel::signalModelRefreshFailed, this, &CSpecialClipWidget::signalViewRefreshFailed);
    // A list made after its model's read failed tells it from the start.
    m_readFailureBar->setReadResult(m_model->lastReadResult());
    connect(m_model, &CSpecialClipModel::signalModelRefreshFailed, m_readFailureBar,
        &CListReadFailureBar::setReadResult);
    connect(m_model, &CSpecialClipModel::signalModelUpdated, m_readFailureBar, [this] {
        m_readFailureBar->setReadResult(0);
    });
    connect(m_readFailureBar, &CListReadFailureBar::signalRetry, this, &CSpecialClipWidget::refreshModel);
}

void CSpecialClipWidget::setUpUI()
{
    m_contextMenu = new CCustomContextMenu(this);
    m_model = CModelFactory::instance()->getSpecialClipModel();
    connect(m_model, &CSpecialClipModel::signalModelUpdated, this, &CSpecialClipWidget::slotModelUpdated);
    m_view = new CCustomView(true, this, true);
    m_view->followListReads(m_model, &CSpecialClipModel::signalModelRefreshFailed,
                            &CSpecialClipModel::signalModelUpdated);
    m_view->setModel(m_model, false, true);
    m_delegate = new CSpecialClipHtmlDelegate(this);
    m_view->setItemDelegate(m_delegate);
    // Hides each column from the key column on. Their data stays readable through the model, which
    // the delegate needs to find a row's clip.
    for (int column = CSpecialClipModel::KeyColumn; column < CSpecialClipModel::ColumnCount; ++column)
        m_view->setColumnHidden(column, true);
    m_view->setColumnWidth(CSpecialClipModel::IconColumn, 45);
    m_readFailureBar = new CListReadFailureBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_readFailureBar);
    layout->addWidget(m_view);
    connect(m_view, &CCustomView::signalShowContextMenu, this, &CSpecialClipWidget::slotShowContextMenu);
}

void CSpecialClipWidget::createContextMenu()
{
    m_addToPlaylistAction = m_contextMenu->addContextMenuAction(tr("Add to playlist"));
    m_addToPlaylistAction->setObjectName(QStringLiteral("contextMenuActionAddToPlaylist"));
    connect(m_addToPlaylistAction, &CCustomContextMenuAction::triggered, this, &CSpecialClipWidget::slotAddInShowEditor);
    // Sets the action's first state, so it has to follow the creation of the action.
    slotApplyRights();
}

void CSpecialClipWidget::slotApplyRights()
{
    CCredentialManager *rights = CCredentialManager::getInstance();
    m_addToPlaylistAction->setEnabled(rights->IsAllowed(QStringLiteral("showEditor"), AccessLevel::ReadWrite)
        && rights->IsAllowed(QStringLiteral("showEditor.addSpecialClipInPlayList"), AccessLevel::ReadWrite));
}

void CSpecialClipWidget::refreshModel()
{
    m_model->getSpecialClipList();
}

bool CSpecialClipWidget::getInfo(QString id, CSpecialClipInfo &clip) const
{
    return m_model->getSpecialClipById(id, clip);
}

void CSpecialClipWidget::enabledContextMenu(bool enabled)
{
    m_addToPlaylistAction->setEnabled(enabled);
}

void CSpecialClipWidget::setDrag(bool enabled)
{
    m_view->setDrag(enabled);
}

void CSpecialClipWidget::slotModelUpdated()
{
    // The order of the two sorts matters: the last one decides the kinds, and the title order
    // within a kind holds as long as that sort keeps equal rows in place. Titles B and A of kind 2
    // and C of kind 1 become A, B, C, then C, A, B.
    m_view->slotSortTable(CSpecialClipModel::TitleSortColumn);
    m_view->slotSortTable(CSpecialClipModel::KindSortColumn);
}

void CSpecialClipWidget::slotShowContextMenu(QPoint pos, QModelIndex index)
{
    // Kind headers and the empty area have no clip to add, so no menu opens there.
    if (!index.isValid() || index.data(CategoryRowRole).isValid())
        return;
    m_contextMenu->slotShowContextMenu(pos);
}

void CSpecialClipWidget::slotAddInShowEditor()
{
    CSpecialClipInfo clip;
    // The clip is that of the view's selected row; the index given to slotShowContextMenu is not
    // kept.
    m_model->getSpecialClipById(m_model->getIdByIndex(m_view->getSelectedIndex()), clip);
    emit signalAddSpecialClipInPlaylist(clip);
}
