/*
 * Runs the list of keys over the shared key model: its controls, check boxes, properties and
 * single delete. The constructor builds controls and view, connects them, then fills the context
 * menu. Both a refresh and the model's own refreshed signal lead to slotSortItems, which skips the
 * sort while rows and controls are as last settled. A delete goes out as ids; the model's answer
 * returns to slotGetKdmDeleteErrors, and the list of errors is passed on as a signal.
 */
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
    : TContentListWidget(parent)
{
    // Must come first: setActions connects the view and model set up here, and the layout below
    // takes its combos.
    setUI();
    setActions();
    layOutControls(ControlsLayout::Grid, {m_filterEdit, m_validityCombo, m_immersiveCombo});
    connect(m_selectAllButton, &QPushButton::clicked, this, &CKdmWidget::slotSelectAll);
    createKeysTableContextMenuActions();
    // Qt calls slots in connection order, and setActions has already joined slotSortItems to this
    // signal, so on a direct connection slotSortItems has run before signalViewRefreshed goes out.
    connect(m_model, &CCustomKdmItemModel::signalModelRefreshed, this, &CKdmWidget::signalViewRefreshed);
}

void CKdmWidget::setUI()
{
    m_contextMenu->setObjectName(QStringLiteral("m_keysTableContextMenu"));
    // Except for DefaultSort, the number beside a label is handed to the view as the column to
    // sort by, so "Title" sorts column 4.
    fillSortCombo({{tr("Default"), DefaultSort}, {tr("Title"), 4}, {tr("Ingest Date"), 5}}, 0);
    fillFilterCombo({{tr("None"), -1}, {tr("Title"), 4}, {tr("Validity"), 6}, {tr("Sound"), 7}});
    m_validityCombo = makeValidityCombo();
    m_immersiveCombo = makeSoundCombo();
    m_immersiveCombo->setObjectName(QStringLiteral("m_showImmersiveCombo"));
    createSelectAllButton();

    useModel(CModelFactory::instance()->getKdmModel());
    // The model has two signals of this name, so qOverload picks one by its arguments: the error
    // list is forwarded, while the status with its map is handled here.
    connect(m_model, qOverload<DeleteItemList, QString>(&CCustomKdmItemModel::signalKdmDeleteErrors), this,
        &CKdmWidget::signalKdmDeleteErrors);
    connect(m_model, qOverload<int, ContentDelErrorMap>(&CCustomKdmItemModel::signalKdmDeleteErrors), this,
        &CKdmWidget::slotGetKdmDeleteErrors);
    createListView(false, QStringLiteral("m_keysTable"), QObject::tr("No keys available"));
    m_view->setModel(m_model, false, true);
    m_view->setItemDelegate(new CKdmHtmlDelegate(this));
    addSelectionColumn();
    hideDataColumns();
    m_view->setColumnWidth(CCustomKdmItemModel::IconColumn, 45);
    m_combosWidget->setObjectName(QStringLiteral("m_keyCombosWidget"));
    // The sound patterns are anchored to match the whole cell: "^1$" takes "1" but not "10" or
    // "21".
    setUpFilters({tr("Title"), tr("Validity"), tr("Sound"), QObject::tr("No keys available"),
                  QObject::tr("Applied filter did not return any key")},
                 {CCustomKdmItemModel::ValidityColumn, ListFilterPatterns::kdmValidity},
                 {CCustomKdmItemModel::CertKindTextColumn, "^2$", "^1$"});
    setFilterUnchecksSelectAll(false);
}

void CKdmWidget::setActions()
{
    connectControls();
    connect(m_view, &CCustomView::signalShowContextMenu, this, &CKdmWidget::slotShowKeysTableContextMenu);
    // New rows take the chosen order (the view does not sort on its own).
    connect(m_model, &CCustomKdmItemModel::signalModelRefreshed, this, &CKdmWidget::slotSortItems);
    connect(m_view, &CCustomView::signalRowClicked, this, &CKdmWidget::signalItemSelectionChange);
}

void CKdmWidget::createKeysTableContextMenuActions()
{
    addMenuEntries({{tr("Properties"), [this] { slotShowProperties(); }, CommonEntry::Properties},
                    {tr("Delete"), [this] { slotDeleteKey(); }, CommonEntry::Delete}});
    // Comes after the entries are made, because it acts on m_deleteAction.
    slotApplyRights();
}

void CKdmWidget::slotApplyRights()
{
    setEntryAllowed(m_deleteAction, allowed("contentBrowser") && allowed("contentBrowser.deleteKeys"));
}

void CKdmWidget::refreshModel(ListRead why)
{
    m_model->refreshKdmData(why);
    // Sorts the rows the model holds now; an answer that arrives later sorts again through
    // signalModelRefreshed.
    slotSortItems();
}

void CKdmWidget::showSelectAll(bool show)
{
    // setChecked does not emit clicked, so slotSelectAll does not run and the rows keep their
    // check marks.
    m_selectAllButton->setChecked(false);
    m_selectAllButton->setVisible(show);
}

void CKdmWidget::resetSelectAll()
{
    m_selectAllButton->setChecked(false);
}

void CKdmWidget::restoreSelectAllState(bool state)
{
    // Applies the state to the rows and emits signalItemSelectionChange, but does not set the
    // button itself.
    slotSelectAll(state);
}

int CKdmWidget::getKdmDeleteErrors(const QStringList &ids)
{
    return askDeleteErrors(ids, &CCustomKdmItemModel::getKdmDeleteErrors);
}

void CKdmWidget::slotGetKdmDeleteErrors(int status, ContentDelErrorMap map)
{
    if (deleteErrorsAnswered(status))
        m_model->getKdmDetails(map);
}

void CKdmWidget::slotSortItems()
{
    if (settleWhenShown())
        return;
    const int column = getSortId();
    const QString key = controlsKey();
    // Both tests are needed: the same controls over rebuilt rows, or the same rows under changed
    // controls, still call for a sort.
    if (m_model->rowsAsBuilt() && viewSettledAs(key)) {
        slotModelRefreshed();
        return;
    }
    // Ascending, the keys (b, 2), (a, 2), (a, 1) of CPL id and kind become (a, 1), (a, 2), (b, 2);
    // descending gives (b, 2), (a, 1), (a, 2), since only the id follows m_sortOrder.
    if (column == DefaultSort) {
        // By CPL id, equal ids in the certificate kinds' order: one sort.
        m_view->sortTableBy({{CCustomKdmItemModel::CplIdColumn, m_sortOrder},
                             {CCustomKdmItemModel::CertKindColumn, Qt::AscendingOrder}});
    } else {
        m_view->slotSortTable(column, m_sortOrder);
    }
    slotModelRefreshed();
    // Noted only after the sort, with the key read before it, so the settled state describes the
    // order just applied.
    setViewSettled(key);
}

void CKdmWidget::slotModelRefreshed()
{
    m_sortingOrderButton->setEnabled(m_model->rowCount() > 1);
}

void CKdmWidget::slotFilterByImmersiveSound()
{
    resetSelectAll();
    CSortFilterListWidget::slotFilterByImmersiveSound();
}

void CKdmWidget::slotFilterByNone()
{
    m_view->slotFilterTable(-1, QString(), Qt::AscendingOrder, PatternSyntax::RegExp);
    setFilterApplied(false);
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
    // Without a cache, the default-constructed status supplies the local time.
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    // The pointer is to a local, so it is valid only until this method returns.
    CPropertyWidget::instance()->showKdmProperty(&kdm, status.getLocalTime());
    tellReadOnPropertyPage();
    emit signalSetCurrentWidget(10);
}

void CKdmWidget::slotDeleteKey()
{
    // The id, not the index, is kept across the question.
    const QString id = m_model->getRemoveItemId(selectedIndex());
    // Evaluated left to right: no question is asked unless listRead() holds, and an empty id sends
    // nothing even after "Yes".
    if (listRead()
        && deleteConfirmed(tr("Delete confirmation"), tr("Do you want to proceed ahead with delete?"), tr("Yes"),
                        tr("No"))
        && !id.isEmpty())
        m_model->getKdmDeleteErrors(QStringList {id});
}

void CKdmWidget::slotSelectAll(bool checked)
{
    // Checking goes through the view, which knows the filter; unchecking goes to the model and so
    // does not depend on what the filter shows.
    if (checked)
        m_view->selectAllSortAndFilterItems(CCustomKdmItemModel::CheckColumn);
    else
        m_model->checkAllRows(false);
    emit signalItemSelectionChange();
}
