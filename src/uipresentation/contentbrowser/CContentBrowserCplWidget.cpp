/*
 * Sets up a list of compositions with its filter controls and keeps its menu entries, select-all
 * button and group ticks in step with the rows. The view, model and actions come from the base
 * class; the constructor makes the button and the view first, because the layout and the
 * connections after them use both.
 */
#include "CContentBrowserCplWidget.h"

#include "CCustomComboBox.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"
#include "CCustomView.h"
#include "ItemDataRoles.h"

#include <QLineEdit>
#include <QPushButton>

CContentBrowserCplWidget::CContentBrowserCplWidget(QWidget *parent)
    : CCplWidget(parent)
{
    createSelectAllButton();
    createView(false);
    setupLayout();
    m_addToPlaylistAction->hide();
    m_cancelCheckAction->hide();
    slotApplyRights();
    connect(m_model, &CCustomCplItemModel::signalModelRefreshed, this, &CCplWidget::signalViewRefreshed);
    connect(m_view, &CCustomView::clicked, m_view, &CCustomView::slotClicked);
    connect(m_view, &CCustomView::signalShowContextMenu, this, &CContentBrowserCplWidget::slotUpdateContextMenu);
    connect(m_view, &CCustomView::signalClicked, this, &CContentBrowserCplWidget::slotSelectChildItems);
    connect(m_model, &CCustomCplItemModel::signalCplDeleteErrors, this, &CCplWidget::slotGetCplDeleteErrors);
    connect(m_model, &CCustomCplItemModel::signalCplErrorDetails, this, &CCplWidget::signalCplErrorDetails);
}

void CContentBrowserCplWidget::setupLayout()
{
    layOutControls(ControlsLayout::Grid,
                   {m_filterEdit, m_validityCombo, m_clipKindCombo, m_clipFormatCombo, m_immersiveCombo});
    m_selectAllButton->show();
    connect(m_selectAllButton, &QPushButton::clicked, this, &CContentBrowserCplWidget::slotSelectAll);
}

void CContentBrowserCplWidget::slotApplyRights()
{
    // An entry needs the page's right besides its own. Opening in the player needs three: the
    // page, openClipInPlayer and player.clipSelection; the two check entries do without the last.
    const bool browser = allowed("contentBrowser");
    const bool open = browser && allowed("contentBrowser.openClipInPlayer");
    setEntryAllowed(m_deleteAction, browser && allowed("contentBrowser.deleteClip"));
    setEntryAllowed(m_deleteKeysAction, browser && allowed("contentBrowser.deleteKeys"));
    setEntryAllowed(m_startCheckAction, open);
    setEntryAllowed(m_cancelCheckAction, open);
    setEntryAllowed(m_openInPlayerAction, open && allowed("player.clipSelection"));
}

void CContentBrowserCplWidget::showSelectAll(bool show)
{
    // setChecked does not emit clicked, so slotSelectAll does not run and the rows' ticks are not
    // touched from here.
    m_selectAllButton->setChecked(false);
    m_selectAllButton->setVisible(show);
}

void CContentBrowserCplWidget::resetSelectAll()
{
    m_selectAllButton->setChecked(false);
}

bool CContentBrowserCplWidget::getSelectAllState() const
{
    return m_selectAllButton->isChecked();
}

void CContentBrowserCplWidget::restoreSelectAllState(bool state)
{
    // Select all ticks the rows shown again; without it the operator's own
    // ticks stay as they are.
    if (state)
        slotSelectAll(true);
    m_selectAllButton->setChecked(state);
}

void CContentBrowserCplWidget::slotSelectAll(bool checked)
{
    if (checked)
        m_view->selectAllSortAndFilterItems(0);
    else
        m_model->selectAll(false);
    // Sent after ticking and after clearing alike, so that the page can set its delete button
    // again.
    emit signalItemSelectionChange();
}

void CContentBrowserCplWidget::slotSelectChildItems(QModelIndex index)
{
    // A row with a parent is left out, so a click inside a group does not spread to other rows.
    if (index.isValid() && !index.parent().isValid())
        m_view->selectChildrenSortAndFilterItems(index, 0);
}

void CContentBrowserCplWidget::slotUpdateContextMenu(QPoint pos, QModelIndex index)
{
    // The flag is read from column 2 whichever cell was pressed. A row without it reads as false
    // and gets the start entry.
    Q_UNUSED(pos)
    if (!index.isValid())
        return;
    // The view hands over the model's index.
    const bool beingChecked = index.sibling(index.row(), 2).data(BeingCheckedRole).toBool();
    m_startCheckAction->setVisible(!beingChecked);
    m_cancelCheckAction->setVisible(beingChecked);
}
