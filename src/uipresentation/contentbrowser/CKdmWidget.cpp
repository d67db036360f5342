#include "CKdmWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCheckBoxDelegate.h"
#include "CCustomComboBox.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomKdmItemModel.h"
#include "CCustomMessageBox.h"
#include "CCustomView.h"
#include "CKdmHtmlDelegate.h"
#include "CKdmInfo.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPropertyWidget.h"
#include "ListFilterPatterns.h"
#include "PatternSyntax.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// The "Default" sort entry: by the composition a key unlocks.
constexpr int DefaultSort = 9;
} // namespace

CKdmWidget::CKdmWidget(QWidget *parent)
    : CSortFilterListWidget(parent)
{
    setUI();
    setActions();
    layOutControls(ControlsLayout::Grid, {m_filterEdit, m_validityCombo, m_showImmersiveCombo});
    connect(m_selectAllButton, &QPushButton::clicked, this, &CKdmWidget::slotSelectAll);
    createKeysTableContextMenuActions();
    connect(m_model, &CCustomKdmItemModel::signalModelRefreshed, this, &CKdmWidget::signalViewRefreshed);
}

void CKdmWidget::setUI()
{
    m_contextMenu->setObjectName(QStringLiteral("m_keysTableContextMenu"));
    fillSortCombo({{tr("Default"), DefaultSort}, {tr("Title"), 4}, {tr("Ingest date "), 5}}, 0);
    fillFilterCombo({{tr("None"), -1}, {tr("Title"), 4}, {tr("Validity"), 6}, {tr("Sound"), 7}});
    m_validityCombo = makeValidityCombo();
    m_showImmersiveCombo = makeSoundCombo();
    m_showImmersiveCombo->setObjectName(QStringLiteral("m_showImmersiveCombo"));
    createSelectAllButton();

    m_view = new CCustomView(false, this, true);
    m_view->setObjectName(QStringLiteral("m_keysTable"));
    m_view->setEmptyTableText(QObject::tr("No keys available"));
    m_model = CModelFactory::instance()->getKdmModel();
    connect(m_model, qOverload<DeleteItemList, QString>(&CCustomKdmItemModel::signalKdmDeleteErrors), this,
        &CKdmWidget::signalKdmDeleteErrors);
    connect(m_model, qOverload<int, ContentDelErrorMap>(&CCustomKdmItemModel::signalKdmDeleteErrors), this,
        &CKdmWidget::slotGetKdmDeleteErrors);
    connect(
        m_model, &CCustomKdmItemModel::signalModelRefreshFailed, this, &CKdmWidget::signalViewRefreshFailed);
    m_view->followListReads(m_model, &CCustomKdmItemModel::signalModelRefreshFailed,
                            &CCustomKdmItemModel::signalModelRefreshed);
    m_view->setModel(m_model, false, true);
    m_view->setItemDelegate(new CKdmHtmlDelegate(this));
    m_view->setItemDelegateForColumn(CCustomKdmItemModel::CheckColumn, new CCheckBoxDelegate(this));
    m_view->setColumnHidden(CCustomKdmItemModel::CheckColumn, true);
    m_view->setColumnWidth(CCustomKdmItemModel::CheckColumn, 50);
    for (int column = CCustomKdmItemModel::IdColumn; column < CCustomKdmItemModel::ColumnCount; ++column)
        m_view->setColumnHidden(column, true);
    m_view->setColumnWidth(CCustomKdmItemModel::IconColumn, 45);
    m_combosWidget->setObjectName(QStringLiteral("m_keyCombosWidget"));
}

void CKdmWidget::setActions()
{
    connect(m_sortCombo, &QComboBox::currentIndexChanged, this, &CKdmWidget::slotSortItems);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &CKdmWidget::slotFilterByTitle);
    connect(m_filterCombo, &QComboBox::currentIndexChanged, this, &CKdmWidget::slotFilterItems);
    connect(m_sortingOrderButton, &QPushButton::clicked, this, &CKdmWidget::slotToggleSortOrder);
    connect(m_validityCombo, &QComboBox::currentIndexChanged, this, &CKdmWidget::slotFilterByValidity);
    connect(m_view, &CCustomView::signalShowContextMenu, this, &CKdmWidget::slotShowKeysTableContextMenu);
    // New rows take the chosen order (the view does not sort on its own).
    connect(m_model, &CCustomKdmItemModel::signalModelRefreshed, this, &CKdmWidget::slotSortItems);
    connect(m_view, &CCustomView::signalRowClicked, this, &CKdmWidget::signalItemSelectionChange);
    connect(
        m_showImmersiveCombo, &QComboBox::currentIndexChanged, this, &CKdmWidget::slotFilterByImmersiveSound);
}

void CKdmWidget::createKeysTableContextMenuActions()
{
    m_propertiesAction = addMenuEntry(tr("Properties"), QStringLiteral("contextMenuActionProperties"));
    m_deleteAction = addMenuEntry(tr("Delete"), QStringLiteral("contextMenuActionDelete"));
    connect(m_propertiesAction, &CCustomContextMenuAction::triggered, this, &CKdmWidget::slotShowProperties);
    connect(m_deleteAction, &CCustomContextMenuAction::triggered, this, &CKdmWidget::slotDeleteKey);
    slotApplyRights();
}

void CKdmWidget::slotApplyRights()
{
    setEntryAllowed(m_deleteAction, allowed("contentBrowser") && allowed("contentBrowser.deleteKeys"));
}

CCustomContextMenuAction *CKdmWidget::menuEntry(const QString &objectName) const
{
    for (CCustomContextMenuAction *action : m_contextMenu->actions())
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

void CKdmWidget::refreshModel()
{
    m_model->refreshKdmData();
    slotSortItems();
}

int CKdmWidget::getRowCount() const
{
    return m_model->rowCount();
}

void CKdmWidget::showSelectionColumn(bool show)
{
    m_view->setColumnHidden(CCustomKdmItemModel::CheckColumn, !show);
    if (show)
        m_model->checkAllRows(false);
}

void CKdmWidget::showSelectAll(bool show)
{
    m_selectAllButton->setChecked(false);
    m_selectAllButton->setVisible(show);
}

void CKdmWidget::resetSelectAll()
{
    m_selectAllButton->setChecked(false);
}

void CKdmWidget::restoreSelectAllState(bool state)
{
    slotSelectAll(state);
}

QStringList CKdmWidget::checkedVisibleIds() const
{
    QStringList ids;
    const QAbstractItemModel *shown = m_view->model();
    for (int row = 0; row < shown->rowCount(); ++row) {
        if (shown->index(row, CCustomKdmItemModel::CheckColumn).data(Qt::CheckStateRole).toInt()
            == Qt::Checked)
            ids << shown->index(row, CCustomKdmItemModel::IdColumn).data().toString();
    }
    return ids;
}

bool CKdmWidget::checkIfItemsAreSelected() const
{
    return !checkedVisibleIds().isEmpty();
}

int CKdmWidget::checkedShownCount() const
{
    return checkedVisibleIds().size();
}

int CKdmWidget::checkedHiddenCount() const
{
    int checked = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        checked += m_model->item(row, CCustomKdmItemModel::CheckColumn)->checkState() == Qt::Checked;
    return checked - checkedShownCount();
}

int CKdmWidget::getKdmDeleteErrors()
{
    return getKdmDeleteErrors(checkedVisibleIds());
}

int CKdmWidget::getKdmDeleteErrors(const QStringList &ids)
{
    if (!ids.isEmpty())
        m_model->getKdmDeleteErrors(ids);
    return ids.size();
}

void CKdmWidget::deleteMultiple(QStringList ids)
{
    m_model->deleteMultiple(ids);
}

void CKdmWidget::slotSortItems()
{
    const int column = getSortId();
    const QString key = controlsKey();
    if (m_model->rowsAsBuilt() && viewSettledAs(key)) {
        slotModelRefreshed();
        return;
    }
    if (column == DefaultSort) {
        m_view->slotSortTable(CCustomKdmItemModel::CertKindColumn, Qt::AscendingOrder);
        m_view->slotSortTable(CCustomKdmItemModel::CplIdColumn, m_sortOrder);
    } else {
        m_view->slotSortTable(column, m_sortOrder);
    }
    slotModelRefreshed();
    setViewSettled(key);
}

void CKdmWidget::slotToggleSortOrder()
{
    toggleSortOrder();
    slotSortItems();
}

void CKdmWidget::slotModelRefreshed()
{
    m_sortingOrderButton->setEnabled(m_model->rowCount() > 1);
}

void CKdmWidget::slotFilterItems()
{
    const QString choice = m_filterCombo->currentText();
    m_filterEdit->setVisible(choice == tr("Title"));
    m_validityCombo->setVisible(choice == tr("Validity"));
    m_showImmersiveCombo->setVisible(choice == tr("Sound"));
    m_view->setEmptyTableText(QObject::tr("Applied filter did not return any key"));
    if (!m_filterEdit->isHidden()) {
        m_filterEdit->setFocus();
        m_filterEdit->selectAll();
        slotFilterByTitle();
    } else if (!m_validityCombo->isHidden()) {
        slotFilterByValidity();
    } else if (!m_showImmersiveCombo->isHidden()) {
        slotFilterByImmersiveSound();
    } else {
        slotFilterByNone();
        m_view->setEmptyTableText(QObject::tr("No keys available"));
    }
}

void CKdmWidget::applyFilter(int column, const QString &pattern, int syntax)
{
    m_view->slotFilterTable(column, pattern, m_sortOrder, static_cast<PatternSyntax>(syntax));
    setFilterApplied(column >= 0);
}

void CKdmWidget::slotFilterByTitle()
{
    if (m_filterEdit->isHidden())
        return;
    applyFilter(filterColumn(), m_filterEdit->text(), int(PatternSyntax::FixedString));
}

void CKdmWidget::slotFilterByValidity()
{
    if (m_validityCombo->isHidden())
        return;
    applyFilter(CCustomKdmItemModel::ValidityColumn,
        ListFilterPatterns::kdmValidity(m_validityCombo->currentIndex()), int(PatternSyntax::RegExp));
}

void CKdmWidget::slotFilterByImmersiveSound()
{
    resetSelectAll();
    if (m_showImmersiveCombo->isHidden())
        return;
    applyFilter(CCustomKdmItemModel::CertKindTextColumn,
        immersiveChosen(m_showImmersiveCombo) ? QStringLiteral("^2$") : QStringLiteral("^1$"),
        int(PatternSyntax::RegExp));
}

void CKdmWidget::slotFilterByNone()
{
    m_view->slotFilterTable(-1, QString(), Qt::AscendingOrder, PatternSyntax::RegExp);
    setFilterApplied(false);
}

QModelIndex CKdmWidget::selectedIndex() const
{
    return m_view->getSelectedIndex();
}

void CKdmWidget::slotShowKeysTableContextMenu(QPoint pos, QModelIndex index)
{
    if (index.isValid())
        m_contextMenu->slotShowContextMenu(pos);
}

void CKdmWidget::slotShowProperties()
{
    const QModelIndex index = selectedIndex();
    CKdmInfo kdm;
    if (!index.isValid() || !m_model->getKdm(index, kdm))
        return;
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    CPropertyWidget::instance()->showKdmProperty(&kdm, status.getLocalTime());
    emit signalSetCurrentWidget(10);
}

void CKdmWidget::slotDeleteKey()
{
    // The id, not the index, is kept across the question.
    const QString id = m_model->getRemoveItemId(selectedIndex());
    const QString yes = tr("Yes");
    CCustomMessageBox box(this);
    const QString pressed = box.showMessageBox(tr("Delete confirmation"),
        tr("Do you want to proceed ahead with delete?"), {yes, tr("No")}, CustomMessageBox::Question);
    if (!id.isEmpty() && pressed == yes)
        m_model->getKdmDeleteErrors(QStringList {id});
}

void CKdmWidget::slotGetKdmDeleteErrors(int status, ContentDelErrorMap map)
{
    if (status == 0) {
        m_model->getKdmDetails(map);
        return;
    }
    CNotificationManager::instance()->showNotificationForErrorCode(status);
    emit signalDeleteErrorsFailed();
}

void CKdmWidget::slotSelectAll(bool checked)
{
    if (checked)
        m_view->selectAllSortAndFilterItems(CCustomKdmItemModel::CheckColumn);
    else
        m_model->checkAllRows(false);
    emit signalItemSelectionChange();
}
