#include "CCplWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCheckBoxDelegate.h"
#include "CClipHtmlDelegate.h"
#include "CCplInfo.h"
#include "CCustomComboBox.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"
#include "CCustomFilterProxyModel.h"
#include "CCustomMessageBox.h"
#include "CCustomView.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPropertyWidget.h"
#include "CSmsMediatorManager.h"
#include "IKdmListMediatorInterface.h"
#include "ItemDataRoles.h"
#include "ListFilterPatterns.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int GroupedSort = CCustomCplItemModel::KindColumn;
}

CCplWidget::CCplWidget(QWidget *parent)
    : CSortFilterListWidget(parent)
{
    setUI();
    setActions();
    createContextMenu();
}

void CCplWidget::setUI()
{
    fillSortCombo({{tr("Title"), 5}, {tr("Kind"), 7}, {tr("Ingest Date"), 9}, {tr("Duration"), 10},
                   {tr("Size"), 11}},
                  1);
    fillFilterCombo({{tr("None"), -1}, {tr("Title"), 5}, {tr("Validity"), 6}, {tr("Kind"), 7},
                     {tr("Format"), 8}, {tr("Sound"), 12}});
    m_validityCombo = makeValidityCombo();
    m_clipKindCombo = makeFilterValueCombo(
        QStringLiteral("m_clipKindCombo"),
        {{QStringLiteral("Feature"), QStringLiteral("Feature")},
         {QStringLiteral("Trailer+Teaser"), QStringLiteral("Trailer|Teaser")},
         {QStringLiteral("Advertisement"), QStringLiteral("Advertisement")},
         {tr("Other"), QStringLiteral("PSA|Policy|Rating|Short|Test|Break|Transitional")}});
    m_clipFormatCombo = makeFilterValueCombo(QStringLiteral("m_clipFormatCombo"), {});
    m_immersiveCombo = makeSoundCombo();
    m_combosWidget->setObjectName(QStringLiteral("m_clipCombosWidget"));
    m_cplModel = CModelFactory::instance()->getCplModel();
    m_contextMenu->setObjectName(QStringLiteral("m_clipsTableContextMenu"));
    m_delegate = new CClipHtmlDelegate(this);
    for (const QString &format : m_cplModel->formats())
        m_clipFormatCombo->addItem(format);
}

void CCplWidget::setActions()
{
    connect(m_sortCombo, &QComboBox::currentIndexChanged, this, &CCplWidget::slotSortItems);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &CCplWidget::slotFilterByTitle);
    connect(m_filterCombo, &QComboBox::currentIndexChanged, this, &CCplWidget::slotFilterItems);
    connect(m_sortingOrderButton, &QPushButton::clicked, this, &CCplWidget::slotToggleSortOrder);
    connect(m_clipFormatCombo, &QComboBox::currentIndexChanged, this, &CCplWidget::slotFilterByFormat);
    connect(m_clipKindCombo, &QComboBox::currentIndexChanged, this, &CCplWidget::slotFilterByKind);
    connect(m_validityCombo, &QComboBox::currentIndexChanged, this, &CCplWidget::slotFilterByValidity);
    connect(m_immersiveCombo, &QComboBox::currentIndexChanged, this, &CCplWidget::slotFilterByImmersiveSound);
    connect(m_cplModel, &CCustomCplItemModel::signalModelRefreshFailed, this,
            &CCplWidget::signalViewRefreshFailed);
}

void CCplWidget::createContextMenu()
{
    m_propertiesAction = addMenuEntry(tr("Properties"), QStringLiteral("contextMenuActionProperties"));
    m_deleteAction = addMenuEntry(tr("Delete"), QStringLiteral("contextMenuActionDelete"));
    m_deleteKeysAction = addMenuEntry(tr("Delete keys"), QStringLiteral("contextMenuActionDeleteKeys"));
    m_openInPlayerAction = addMenuEntry(tr("Open in player"), QStringLiteral("contextMenuActionOpenInPlayer"));
    m_startCheckAction = addMenuEntry(tr("Start check"), QStringLiteral("contextMenuActionCheck"));
    m_cancelCheckAction = addMenuEntry(tr("Cancel check"), QStringLiteral("contextMenuActionCheck"));
    m_cancelCheckAction->hide();
    m_addToPlaylistAction = addMenuEntry(tr("Add to playlist"), QStringLiteral("contextMenuActionAddToPlaylist"));
    connect(m_propertiesAction, &CCustomContextMenuAction::triggered, this, &CCplWidget::slotShowProperties);
    connect(m_deleteAction, &CCustomContextMenuAction::triggered, this, &CCplWidget::slotDeleteItem);
    connect(m_deleteKeysAction, &CCustomContextMenuAction::triggered, this, &CCplWidget::slotDeleteClipKeys);
    connect(m_openInPlayerAction, &CCustomContextMenuAction::triggered, this, &CCplWidget::slotSelectOnPlayer);
    connect(m_startCheckAction, &CCustomContextMenuAction::triggered, this, &CCplWidget::slotStartCheckClip);
    connect(m_cancelCheckAction, &CCustomContextMenuAction::triggered, this, &CCplWidget::slotCancelCheckClip);
    connect(m_addToPlaylistAction, &CCustomContextMenuAction::triggered, this, &CCplWidget::slotAddInShowEditor);
}

CCustomContextMenuAction *CCplWidget::menuEntry(const QString &objectName, bool cancelCheck) const
{
    if (cancelCheck)
        return m_cancelCheckAction;
    for (CCustomContextMenuAction *action : m_contextMenu->actions())
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

void CCplWidget::createView(bool showDragButton)
{
    m_view = new CCustomView(showDragButton, this, true);
    m_view->setObjectName(QStringLiteral("m_clipsTable"));
    m_view->setEmptyTableText(tr("No clips available"));
    m_view->followListReads(m_cplModel, &CCustomCplItemModel::signalModelRefreshFailed,
                            &CCustomCplItemModel::signalModelRefreshed);
    m_view->setModel(m_cplModel, false, true);
    m_view->setItemDelegateForColumn(0, new CCheckBoxDelegate(this));
    m_view->setColumnHidden(0, true);
    m_view->setColumnWidth(0, 50);
    m_view->setItemDelegate(m_delegate);
    m_view->setItemDelegateForColumn(0, new CCheckBoxDelegate(this));
    for (int column = 4; column <= 12; ++column)
        m_view->setColumnHidden(column, true);
    m_view->setColumnWidth(2, 45);
    m_view->setColumnWidth(1, 8);
    connect(m_view, &CCustomView::signalShowContextMenu, this, &CCplWidget::slotShowClipsTableContextMenu);
    connect(m_view, &CCustomView::signalPlayItem, this, &CCplWidget::slotSelectOnPlayer);
    connect(m_cplModel, &CCustomCplItemModel::signalModelRefreshed, this, &CCplWidget::slotModelRefreshed);
    connect(m_view, &CCustomView::signalRowClicked, this, &CCplWidget::signalItemSelectionChange);
}

bool CCplWidget::checkIfItemsAreSelected() const
{
    if (!m_view)
        return m_cplModel->checkIfItemsAreSelected();
    return !checkedVisibleIds().isEmpty();
}

void CCplWidget::refreshModel()
{
    slotSortItems();
    m_cplModel->refreshCplList();
}

bool CCplWidget::getInfo(QString id, CCplInfo &out) const
{
    return m_cplModel->getCplById(id, out);
}

QModelIndex CCplWidget::getCurrentIndex() const
{
    return m_view ? m_view->currentIndex() : QModelIndex();
}

int CCplWidget::getRowCount() const
{
    return m_cplModel->rowCount();
}

void CCplWidget::setDrag(bool enabled)
{
    if (m_view)
        m_view->setDrag(enabled);
}

void CCplWidget::enabledContextMenu(bool enabled)
{
    setEntryWanted(m_addToPlaylistAction, enabled);
}

void CCplWidget::setOpenInPlayerActionState(bool enabled)
{
    setEntryWanted(m_openInPlayerAction, enabled);
}

void CCplWidget::enabledPlayButton(bool show)
{
    if (m_view)
        m_view->showOpenInPlayerButton(show);
}

void CCplWidget::showSelectionColumn(bool show)
{
    if (!m_view)
        return;
    m_view->setColumnHidden(0, !show);
    if (show)
        m_cplModel->checkAllRows(false);
}

void CCplWidget::deleteMultiple(QStringList ids)
{
    m_cplModel->deleteMultiple(ids);
}

QStringList CCplWidget::checkedIds(const QAbstractItemModel *model)
{
    QStringList ids;
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex check = model->index(row, 0, parent);
            if (check.data(GroupHeaderRole).toBool() || model->hasChildren(check)) {
                walk(check);
                continue;
            }
            if (check.data(Qt::CheckStateRole).toInt() == Qt::Checked)
                ids << model->index(row, CCustomCplItemModel::IdColumn, parent).data().toString();
        }
    };
    walk(QModelIndex());
    ids.removeAll(QString());
    return ids;
}

QStringList CCplWidget::checkedVisibleIds() const
{
    return m_view ? checkedIds(m_view->model()) : QStringList();
}

int CCplWidget::checkedShownCount() const
{
    return checkedVisibleIds().size();
}

int CCplWidget::checkedHiddenCount() const
{
    return checkedIds(m_cplModel).size() - checkedShownCount();
}

int CCplWidget::getCplDeleteErrors()
{
    return getCplDeleteErrors(checkedVisibleIds());
}

int CCplWidget::getCplDeleteErrors(const QStringList &ids)
{
    if (!ids.isEmpty())
        m_cplModel->getCplDeleteErrors(ids);
    return ids.size();
}

QModelIndex CCplWidget::selectedIndex() const
{
    return m_view ? m_view->getSelectedIndex() : QModelIndex();
}

QString CCplWidget::selectedId() const
{
    const QModelIndex index = selectedIndex();
    if (!index.isValid())
        return QString();
    return index.sibling(index.row(), CCustomCplItemModel::IdColumn).data().toString();
}

void CCplWidget::getCurrentCplInfo(CCplInfo &info) const
{
    m_cplModel->getCplById(selectedId(), info);
}

void CCplWidget::slotSortItems()
{
    if (!m_view)
        return;
    const bool selectAll = getSelectAllState();
    const int column = getSortId();
    // The title filter's edit takes the focus at every re-sort: not left out.
    const QString key = controlsKey();
    if (!selectAll && m_filterEdit->isHidden() && m_cplModel->rowsAsBuilt(column == GroupedSort)
        && viewSettledAs(key)) {
        m_cplModel->setItemsInGroups(column == GroupedSort);
        slotModelRefreshed();
        return;
    }
    if (column == GroupedSort) {
        m_view->slotSortTable(CCustomCplItemModel::TitleColumn, m_sortOrder);
        m_cplModel->enableSetItemsInGroups(true);
        slotFilterItems();
    } else {
        m_cplModel->enableSetItemsInGroups(false);
        m_view->slotSortTable(column, m_sortOrder);
    }
    m_view->expandAll();
    slotModelRefreshed();
    restoreSelectAllState(selectAll);
    setViewSettled(key);
}

void CCplWidget::slotToggleSortOrder()
{
    toggleSortOrder();
    slotSortItems();
}

void CCplWidget::slotModelRefreshed()
{
    bool enable = false;
    if (getSortId() == GroupedSort) {
        for (int row = 0; row < m_cplModel->rowCount() && !enable; ++row)
            enable = m_cplModel->rowCount(m_cplModel->index(row, 0)) > 1;
    } else {
        enable = m_cplModel->rowCount() > 1;
    }
    m_sortingOrderButton->setEnabled(enable);
}

void CCplWidget::slotUpdateClipFormatsCombo(QStringList formats)
{
    const QString current = m_clipFormatCombo->currentText();
    const int position = std::max(0, static_cast<int>(formats.indexOf(current)));
    {
        const QSignalBlocker blocker(m_clipFormatCombo);
        m_clipFormatCombo->clear();
        m_clipFormatCombo->addItems(formats);
    }
    m_clipFormatCombo->setCurrentIndex(position);
    slotSortItems();
}

void CCplWidget::slotFilterItems()
{
    if (!m_view)
        return;
    m_view->setEmptyTableText(tr("Applied filter did not return any clip"));
    const QString choice = m_filterCombo->currentText();
    m_filterEdit->setVisible(choice == tr("Title"));
    m_validityCombo->setVisible(choice == tr("Validity"));
    m_clipKindCombo->setVisible(choice == tr("Kind"));
    m_clipFormatCombo->setVisible(choice == tr("Format"));
    m_immersiveCombo->setVisible(choice == tr("Sound"));
    if (!m_filterEdit->isHidden()) {
        m_filterEdit->setFocus();
        m_filterEdit->selectAll();
        slotFilterByTitle();
    } else if (!m_validityCombo->isHidden()) {
        slotFilterByValidity();
    } else if (!m_clipKindCombo->isHidden()) {
        slotFilterByKind();
    } else if (!m_clipFormatCombo->isHidden()) {
        slotFilterByFormat();
    } else if (!m_immersiveCombo->isHidden()) {
        slotFilterByImmersiveSound();
    } else {
        slotFilterByNone();
        m_view->setEmptyTableText(tr("No clips available"));
    }
}

void CCplWidget::applyFilter(int column, const QString &pattern, int syntax)
{
    m_view->slotFilterTable(column, pattern, m_sortOrder, static_cast<PatternSyntax>(syntax));
    setFilterApplied(column >= 0);
    resetSelectAll();
}

void CCplWidget::slotFilterByNone()
{
    if (!m_view)
        return;
    applyFilter(filterColumn(), QString(), int(PatternSyntax::RegExp));
    setFilterApplied(false);
}

void CCplWidget::slotFilterByTitle()
{
    if (!m_view || m_filterEdit->isHidden())
        return;
    applyFilter(filterColumn(), m_filterEdit->text(), int(PatternSyntax::FixedString));
}

void CCplWidget::slotFilterByValidity()
{
    if (!m_view || m_validityCombo->isHidden())
        return;
    applyFilter(CCustomCplItemModel::ValidityColumn,
                ListFilterPatterns::cplValidity(m_validityCombo->currentIndex()), int(PatternSyntax::RegExp));
}

void CCplWidget::slotFilterByKind()
{
    if (!m_view || m_clipKindCombo->isHidden())
        return;
    applyFilter(CCustomCplItemModel::KindColumn, m_clipKindCombo->currentData(Qt::UserRole).toString(),
                int(PatternSyntax::RegExp));
}

void CCplWidget::slotFilterByFormat()
{
    if (!m_view || m_clipFormatCombo->isHidden())
        return;
    applyFilter(CCustomCplItemModel::FormatColumn,
                QRegularExpression::escape(m_clipFormatCombo->currentText()), int(PatternSyntax::RegExp));
}

void CCplWidget::slotFilterByImmersiveSound()
{
    if (!m_view || m_immersiveCombo->isHidden())
        return;
    applyFilter(CCustomCplItemModel::ImmersiveColumn,
                immersiveChosen(m_immersiveCombo) ? QStringLiteral("1") : QStringLiteral("0"),
                int(PatternSyntax::RegExp));
}

void CCplWidget::slotSelectOnPlayer()
{
    const QString title = tr("Open in player");
    const QString ok = tr("Ok");
    auto inform = [&](const QString &text) {
        CCustomMessageBox box(this);
        box.showMessageBox(title, text, {ok}, CustomMessageBox::Information);
    };
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    if (status.getPlayerMode() == PlayerMode::Scheduled) {
        inform(tr("Clip cannot be opened in player in scheduled mode."));
        return;
    }
    if (status.getPlayerMode() == PlayerMode::Slave) {
        inform(tr("Clip cannot be opened in player in slave mode."));
        return;
    }
    // The row's id, not its index, is kept across the questions below.
    const QString id = selectedId();
    CCplInfo cpl;
    m_cplModel->getCplById(id, cpl);
    const ContentState state = cpl.getContentState();
    if (state != ContentState::ContentStateIdle && state != ContentState::ContentStateSelectedInPlayer) {
        inform(tr("The clip cannot be opened in player in current state."));
        return;
    }
    const int playerState = static_cast<int>(status.getPlayerState());
    if (playerState == 0 || playerState == 1 || playerState == 4) {
        if (id.isEmpty())
            return;
        if (cpl.getIntegrityState() == IntegrityState::IntegrityStateCorrupted) {
            CCustomMessageBox box(this);
            const QString pressed = box.showMessageBox(
                title,
                tr("Clip/Show corrupted. Corrupted frames can cause<br>frame repeat, artefacts or other playback issues."),
                {ok, tr("Cancel")}, CustomMessageBox::Warning);
            if (pressed != ok)
                return;
        }
        emit signalPlayItem();
    } else if (playerState <= 13) {
        inform(tr("Clip/Show cannot be opened in player in current player state."));
    }
}

void CCplWidget::slotShowProperties()
{
    CCplInfo cpl;
    if (!selectedIndex().isValid() || !m_cplModel->getCplById(selectedId(), cpl))
        return;
    CPropertyWidget::instance()->showCplProperty(&cpl);
    emit signalSetCurrentWidget(10);
}

void CCplWidget::slotDeleteItem()
{
    const QString id = selectedId();
    const QString yes = tr("Yes");
    CCustomMessageBox box(this);
    const QString pressed = box.showMessageBox(tr("Delete confirmation"),
                                               tr("Do you want to proceed ahead with delete?"), {yes, tr("No")},
                                               CustomMessageBox::Question);
    if (!id.isEmpty() && pressed == yes)
        m_cplModel->getCplDeleteErrors(QStringList{id});
}

void CCplWidget::slotGetCplDeleteErrors(int status, ContentDelErrorMap map)
{
    if (status == 0) {
        m_cplModel->getCplErrorDetails(map);
    } else {
        CNotificationManager::instance()->showNotificationForErrorCode(status);
        emit signalDeleteErrorsFailed();
    }
}

void CCplWidget::slotDeleteClipKeys()
{
    if (!selectedIndex().isValid())
        return;
    const QString id = selectedId();
    CCplInfo cpl;
    const bool found = m_cplModel->getCplById(id, cpl);
    const bool encrypted = found ? cpl.isEncrypted() : true;
    const QString title = tr("Delete keys");
    CCustomMessageBox box(this);
    if (!encrypted) {
        box.showMessageBox(title, tr("Non encrypted clip"), {tr("Ok")}, CustomMessageBox::Information);
        return;
    }
    const QString yes = tr("Yes");
    const QString pressed = box.showMessageBox(title, tr("Do you want to delete all keys for this clip?"),
                                               {yes, tr("No")}, CustomMessageBox::Question);
    if (pressed != yes || !found || !CApplication::m_smsMediator)
        return;
    if (IKdmListMediatorInterface *kdms = CApplication::m_smsMediator->getKdmMediator())
        kdms->deleteKdmByCplId(id);
}

void CCplWidget::slotStartCheckClip()
{
    const QModelIndex index = selectedIndex();
    if (index.isValid())
        m_cplModel->startCplCheck(index);
}

void CCplWidget::slotCancelCheckClip()
{
    const QModelIndex index = selectedIndex();
    if (index.isValid())
        m_cplModel->cancelCplCheck(index);
}

void CCplWidget::slotAddInShowEditor()
{
    CCplInfo cpl;
    m_cplModel->getCplById(selectedId(), cpl);
    emit signalAddCplInPlaylist(cpl);
}

void CCplWidget::slotShowClipsTableContextMenu(QPoint pos, QModelIndex index)
{
    if (index.isValid() && index.data(GroupHeaderRole).toInt() != 1)
        m_contextMenu->slotShowContextMenu(pos);
}

void CCplWidget::slotPlayItem()
{
    emit signalPlayItem();
}
