#include "CContentBrowserCplWidget.h"

#include "CCustomComboBox.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"
#include "CCustomView.h"
#include "ItemDataRoles.h"

#include <QGridLayout>
#include <QLabel>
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
    connect(m_cplModel, &CCustomCplItemModel::signalModelRefreshed, this, &CCplWidget::signalViewRefreshed);
    connect(m_view, &CCustomView::clicked, m_view, &CCustomView::slotClicked);
    connect(m_view, &CCustomView::signalShowContextMenu, this, &CContentBrowserCplWidget::slotUpdateContextMenu);
    connect(m_view, &CCustomView::signalClicked, this, &CContentBrowserCplWidget::slotSelectChildItems);
    connect(m_cplModel, &CCustomCplItemModel::signalCplDeleteErrors, this, &CCplWidget::slotGetCplDeleteErrors);
    connect(m_cplModel, &CCustomCplItemModel::signalCplErrorDetails, this, &CCplWidget::signalCplErrorDetails);
}

void CContentBrowserCplWidget::setupLayout()
{
    auto *rowA = new QHBoxLayout;
    rowA->setContentsMargins(0, 0, 0, 0);
    rowA->addWidget(m_selectAllButton);
    rowA->addStretch();
    rowA->addWidget(m_sortByLabel);
    rowA->addWidget(m_sortCombo);
    rowA->addWidget(m_sortingOrderButton);
    auto *rowB = new QHBoxLayout;
    rowB->setContentsMargins(0, 0, 0, 0);
    rowB->addSpacing(10);
    rowB->addWidget(m_filterByLabel);
    rowB->addWidget(m_filterCombo);
    rowB->addWidget(m_filterEdit);
    rowB->addWidget(m_validityCombo);
    rowB->addWidget(m_clipKindCombo);
    rowB->addWidget(m_clipFormatCombo);
    rowB->addWidget(m_immersiveCombo);
    rowB->addStretch();
    auto *grid = new QGridLayout(m_combosWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(rowA, 0, 0);
    grid->addLayout(rowB, 0, 1);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(m_view);
    main->addWidget(m_combosWidget);
    m_selectAllButton->show();
    connect(m_selectAllButton, &QPushButton::clicked, this, &CContentBrowserCplWidget::slotSelectAll);
}

void CContentBrowserCplWidget::slotApplyRights()
{
    const bool browser = allowed("contentBrowser");
    const bool open = browser && allowed("contentBrowser.openClipInPlayer");
    m_deleteAction->setEnabled(browser && allowed("contentBrowser.deleteClip"));
    m_deleteKeysAction->setEnabled(browser && allowed("contentBrowser.deleteKeys"));
    m_startCheckAction->setEnabled(open);
    m_cancelCheckAction->setEnabled(open);
    m_openInPlayerRight = open && allowed("player.clipSelection");
    setOpenInPlayerActionState(m_openInPlayerWanted);
}

void CContentBrowserCplWidget::showSelectAll(bool show)
{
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
    slotSelectAll(state);
    m_selectAllButton->setChecked(state);
}

void CContentBrowserCplWidget::slotSelectAll(bool checked)
{
    if (checked)
        m_view->selectAllSortAndFilterItems(0);
    else
        m_cplModel->selectAll(false);
    emit signalItemSelectionChange();
}

void CContentBrowserCplWidget::slotSelectChildItems(QModelIndex index)
{
    if (index.isValid() && !index.parent().isValid())
        m_view->selectChildrenSortAndFilterItems(index, 0);
}

void CContentBrowserCplWidget::slotUpdateContextMenu(QPoint pos, QModelIndex index)
{
    Q_UNUSED(pos)
    if (!index.isValid())
        return;
    // The view hands over the model's index.
    const bool beingChecked = index.sibling(index.row(), 2).data(BeingCheckedRole).toBool();
    m_startCheckAction->setVisible(!beingChecked);
    m_cancelCheckAction->setVisible(beingChecked);
}
