#include "CShowWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCheckBoxDelegate.h"
#include "CCredentialManager.h"
#include "CCustomComboBox.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomFileDialog.h"
#include "CCustomMessageBox.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CExportFile.h"
#include "CHtmlDelegate.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPropertyWidget.h"
#include "ItemDataRoles.h"
#include "ListFilterPatterns.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

CShowWidget::CShowWidget(QWidget *parent)
    : CSortFilterListWidget(parent)
{
    setUI();
    setActions();
    createShowsTableContextMenu();
}

void CShowWidget::setUI()
{
    fillSortCombo({{tr("Title"), 4}, {tr("Ingest Date"), 6}, {tr("Duration"), 7}}, 1);
    fillFilterCombo({{tr("None"), -1}, {tr("Title"), 4}, {tr("Validity"), 5}, {tr("Sound"), 9}});
    m_validityCombo = makeValidityCombo();
    m_immersiveCombo = makeSoundCombo();
    m_combosWidget->setObjectName(QStringLiteral("m_showCombosWidget"));
    m_contextMenu->setObjectName(QStringLiteral("m_showsTableContextMenu"));
    m_showModel = CModelFactory::instance()->getShowModel();
}

void CShowWidget::setActions()
{
    connect(m_sortCombo, &QComboBox::currentIndexChanged, this, &CShowWidget::slotSortItems);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &CShowWidget::slotFilterByTitle);
    connect(m_filterCombo, &QComboBox::currentIndexChanged, this, &CShowWidget::slotFilterItems);
    connect(m_validityCombo, &QComboBox::currentIndexChanged, this, &CShowWidget::slotFilterByValidity);
    connect(m_sortingOrderButton, &QPushButton::clicked, this, &CShowWidget::slotToggleSortOrder);
    connect(m_showModel, &CCustomShowItemModel::signalModelRefreshed, this, &CShowWidget::slotModelRefreshed);
    connect(m_immersiveCombo, &QComboBox::currentIndexChanged, this, &CShowWidget::slotFilterByImmersiveSound);
    connect(m_showModel, qOverload<DeleteItemList, QString>(&CCustomShowItemModel::signalShowDeleteErrors), this,
            &CShowWidget::signalShowDeleteErrors);
    connect(m_showModel, qOverload<int, ContentDelErrorMap>(&CCustomShowItemModel::signalShowDeleteErrors), this,
            &CShowWidget::slotGetShowDeleteErrors);
    connect(m_showModel, &CCustomShowItemModel::signalModelRefreshFailed, this,
            &CShowWidget::signalViewRefreshFailed);
}

void CShowWidget::createShowsTableContextMenu()
{
    m_propertiesAction = addMenuEntry(tr("Properties"), QStringLiteral("contextMenuActionProperties"));
    m_deleteAction = addMenuEntry(tr("Delete"), QStringLiteral("contextMenuActionDelete"));
    m_editAction = addMenuEntry(tr("Edit"), QStringLiteral("contextMenuActionEdit"));
    m_openInPlayerAction = addMenuEntry(tr("Open in player"), QStringLiteral("contextMenuActionOpenInPlayer"));
    m_addToPlaylistAction = addMenuEntry(tr("Add to playlist"), QStringLiteral("contextMenuActionAddToPlaylist"));
    m_addToScheduleAction = addMenuEntry(tr("Add to schedule"), QStringLiteral("contextMenuActionAddToSchedule"));
    m_exportShowAction = addMenuEntry(tr("Export show"), QStringLiteral("contextMenuActionExportShow"));
    connect(m_propertiesAction, &CCustomContextMenuAction::triggered, this, &CShowWidget::slotDisplayProperties);
    connect(m_deleteAction, &CCustomContextMenuAction::triggered, this, &CShowWidget::slotDeleteShow);
    connect(m_editAction, &CCustomContextMenuAction::triggered, this, &CShowWidget::slotEditShow);
    connect(m_openInPlayerAction, &CCustomContextMenuAction::triggered, this, &CShowWidget::slotOpenInPlayer);
    connect(m_addToPlaylistAction, &CCustomContextMenuAction::triggered, this, &CShowWidget::slotAddShowInPlayList);
    connect(m_addToScheduleAction, &CCustomContextMenuAction::triggered, this,
            &CShowWidget::slotAddShowInScheduler);
    connect(m_exportShowAction, &CCustomContextMenuAction::triggered, this, &CShowWidget::slotExportShow);
}

CCustomContextMenuAction *CShowWidget::menuEntry(const QString &objectName) const
{
    for (CCustomContextMenuAction *action : m_contextMenu->actions())
        if (action->objectName() == objectName)
            return action;
    return nullptr;
}

void CShowWidget::createView(bool showDragButton)
{
    m_view = new CCustomView(showDragButton, this, true);
    m_view->setObjectName(QStringLiteral("m_showsTable"));
    m_view->setEmptyTableText(tr("No shows available"));
    m_view->followListReads(m_showModel, &CCustomShowItemModel::signalModelRefreshFailed,
                            &CCustomShowItemModel::signalModelRefreshed);
    setModel();
    m_view->setItemDelegateForColumn(0, new CCheckBoxDelegate(this));
    m_view->setColumnHidden(0, true);
    m_view->setColumnWidth(0, 50);
    for (int column = CCustomShowItemModel::IdColumn; column < CCustomShowItemModel::ColumnCount; ++column)
        m_view->setColumnHidden(column, true);
    m_view->setColumnWidth(1, 45);
    m_view->slotSortTable(CCustomShowItemModel::IngestDateColumn, m_view->header()->sortIndicatorOrder());
    connect(m_view, &CCustomView::signalShowContextMenu, this, &CShowWidget::slotShowShowsTableContextMenu);
    connect(m_view, &CCustomView::signalPlayItem, this, &CShowWidget::slotOpenInPlayer);
    connect(m_view, &CCustomView::signalRowClicked, this, &CShowWidget::signalItemSelectionChange);
}

void CShowWidget::setModel()
{
    m_view->setModel(m_showModel, false, true);
}

void CShowWidget::setDelegate(CHtmlDelegate *delegate)
{
    m_delegate = delegate;
    m_view->setItemDelegate(delegate);
}

void CShowWidget::refreshModel()
{
    m_showModel->refreshShowList();
}

void CShowWidget::enabledContextMenu(bool enabled)
{
    setEntryWanted(m_editAction, enabled);
    setEntryWanted(m_addToPlaylistAction, enabled);
}

void CShowWidget::setOpenInPlayerActionState(bool enabled)
{
    setEntryWanted(m_openInPlayerAction, enabled);
}

void CShowWidget::enabledPlayButton(bool show)
{
    if (m_view)
        m_view->showOpenInPlayerButton(show);
}

bool CShowWidget::isShowTitleAvailable(QString title) const
{
    return m_showModel->isShowTitleAvailable(title);
}

QModelIndex CShowWidget::getCurrentIndex() const
{
    return m_view ? m_view->currentIndex() : QModelIndex();
}

void CShowWidget::showSelectionColumn(bool show)
{
    if (!m_view)
        return;
    m_view->setColumnHidden(0, !show);
    if (show)
        m_showModel->checkAllRows(false);
}

int CShowWidget::getRowCount() const
{
    return m_showModel->rowCount();
}

QStringList CShowWidget::checkedIds(const QAbstractItemModel *model)
{
    QStringList ids;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, CCustomShowItemModel::CheckColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            ids << model->index(row, CCustomShowItemModel::IdColumn).data().toString();
    }
    ids.removeAll(QString());
    return ids;
}

QStringList CShowWidget::checkedVisibleIds() const
{
    return m_view ? checkedIds(m_view->model()) : QStringList();
}

int CShowWidget::checkedShownCount() const
{
    return checkedVisibleIds().size();
}

int CShowWidget::checkedHiddenCount() const
{
    return checkedIds(m_showModel).size() - checkedShownCount();
}

bool CShowWidget::checkIfItemsAreSelected() const
{
    if (!m_view)
        return m_showModel->checkIfItemsAreSelected();
    return !checkedVisibleIds().isEmpty();
}

int CShowWidget::getShowDeleteErrors()
{
    return getShowDeleteErrors(checkedVisibleIds());
}

int CShowWidget::getShowDeleteErrors(const QStringList &ids)
{
    if (!ids.isEmpty()) {
        m_deletePending = true;
        m_showModel->getShowDeleteErrors(ids);
    }
    return ids.size();
}

void CShowWidget::deleteMultiple(QStringList ids)
{
    m_showModel->deleteMultiple(ids);
}

bool CShowWidget::getInfo(QString id, CShowInfo &show) const
{
    return m_showModel->getShowById(id, show);
}

QString CShowWidget::selectedId() const
{
    const QModelIndex index = m_view ? m_view->getSelectedIndex() : QModelIndex();
    if (!index.isValid())
        return QString();
    return index.sibling(index.row(), CCustomShowItemModel::IdColumn).data().toString();
}

bool CShowWidget::getCurrentShowInfo(CShowInfo &show) const
{
    const QString id = selectedId();
    return !id.isEmpty() && m_showModel->getShowById(id, show);
}

bool CShowWidget::openInPlayerRight() const
{
    CCredentialManager *rights = CCredentialManager::getInstance();
    auto has = [rights](const QString &group) { return rights->IsAllowed(group, AccessLevel::ReadWrite); };
    return !m_openInPlayerGroup.isEmpty() && (m_rightsGroup.isEmpty() || has(m_rightsGroup))
           && has(m_openInPlayerGroup) && has(QStringLiteral("player.clipSelection"));
}

void CShowWidget::slotSortItems()
{
    if (!m_view)
        return;
    m_showModel->populateItems();
    m_view->slotSortTable(getSortId(), m_sortOrder);
    m_view->expandAll();
    slotModelRefreshed();
    restoreSelectAllState();
}

void CShowWidget::slotToggleSortOrder()
{
    toggleSortOrder();
    slotSortItems();
}

void CShowWidget::slotModelRefreshed()
{
    // The new answer's rows come in the server's order: put them in the
    // order the sort combo and the order button show.
    if (m_view)
        m_view->slotSortTable(getSortId(), m_sortOrder);
    m_sortingOrderButton->setEnabled(m_showModel->rowCount() > 1);
}

void CShowWidget::slotFilterItems()
{
    if (!m_view)
        return;
    const QString choice = m_filterCombo->currentText();
    m_filterEdit->setVisible(choice == tr("Title"));
    m_validityCombo->setVisible(choice == tr("Validity"));
    m_immersiveCombo->setVisible(choice == tr("Sound"));
    m_view->setEmptyTableText(tr("Applied filter did not return any show"));
    if (!m_filterEdit->isHidden()) {
        m_filterEdit->setFocus();
        m_filterEdit->selectAll();
        slotFilterByTitle();
    } else if (!m_validityCombo->isHidden()) {
        slotFilterByValidity();
    } else if (!m_immersiveCombo->isHidden()) {
        slotFilterByImmersiveSound();
    } else {
        slotFilterByNone();
        m_view->setEmptyTableText(tr("No shows available"));
    }
    resetSelectAll();
}

void CShowWidget::applyFilter(int column, const QString &pattern, int syntax)
{
    m_view->slotFilterTable(column, pattern, m_sortOrder, static_cast<PatternSyntax>(syntax));
    setFilterApplied(column >= 0);
    resetSelectAll();
}

void CShowWidget::slotFilterByNone()
{
    if (!m_view)
        return;
    applyFilter(filterColumn(), QString(), int(PatternSyntax::RegExp));
    setFilterApplied(false);
}

void CShowWidget::slotFilterByTitle()
{
    if (!m_view || m_filterEdit->isHidden())
        return;
    applyFilter(filterColumn(), m_filterEdit->text(), int(PatternSyntax::FixedString));
}

void CShowWidget::slotFilterByValidity()
{
    if (!m_view || m_validityCombo->isHidden())
        return;
    applyFilter(CCustomShowItemModel::ValidityColumn,
                ListFilterPatterns::showValidity(m_validityCombo->currentIndex()), int(PatternSyntax::RegExp));
}

void CShowWidget::slotFilterByImmersiveSound()
{
    if (!m_view || m_immersiveCombo->isHidden())
        return;
    applyFilter(CCustomShowItemModel::ImmersiveColumn,
                immersiveChosen(m_immersiveCombo) ? QStringLiteral("1") : QStringLiteral("0"),
                int(PatternSyntax::RegExp));
}

void CShowWidget::slotShowShowsTableContextMenu(QPoint pos, QModelIndex index)
{
    if (!index.isValid() || index.data(GroupHeaderRole).toBool())
        return;
    CShowInfo show;
    m_showModel->getShow(index, show);
    // A show with placeholder clips cannot be played; the rights are read
    // again at every opening.
    if (!m_openInPlayerGroup.isEmpty())
        setEntryAllowed(m_openInPlayerAction, openInPlayerRight() && !show.getHasPlaceholderClips());
    m_contextMenu->slotShowContextMenu(pos);
}

void CShowWidget::slotDisplayProperties()
{
    CShowInfo show;
    if (!getCurrentShowInfo(show))
        return;
    CPropertyWidget::instance()->showShowProperty(&show);
    emit signalSetCurrentWidget(10);
}

void CShowWidget::emitSelectedShow(void (CShowWidget::*signal)(CShowInfo))
{
    CShowInfo show;
    m_showModel->getShowById(selectedId(), show);
    emit(this->*signal)(show);
}

void CShowWidget::slotEditShow()
{
    emitSelectedShow(&CShowWidget::signalEditShowInPlaylist);
}

void CShowWidget::slotAddShowInPlayList()
{
    emitSelectedShow(&CShowWidget::signalAddShowInPlaylist);
}

void CShowWidget::slotAddShowInScheduler()
{
    emitSelectedShow(&CShowWidget::signalAddShowInScheduler);
}

void CShowWidget::slotDeleteShow()
{
    // The row's id, not its index, is kept across the question.
    const QString id = selectedId();
    const QString yes = tr("Yes");
    CCustomMessageBox box(this);
    const QString pressed = box.showMessageBox(tr("Delete confirmation"),
                                               tr("Do you want to proceed ahead with delete?"), {yes, tr("No")},
                                               CustomMessageBox::Question);
    if (id.isEmpty() || pressed != yes)
        return;
    m_deletePending = true;
    m_showModel->getShowDeleteErrors(QStringList{id});
}

void CShowWidget::slotGetShowDeleteErrors(int status, ContentDelErrorMap map)
{
    // Every show list hears the answer; the one that asked answers for it.
    if (!m_deletePending)
        return;
    m_deletePending = false;
    if (status == 0) {
        m_showModel->getShowDetails(map);
    } else {
        CNotificationManager::instance()->showNotificationForErrorCode(status);
        emit signalDeleteErrorsFailed();
    }
}

void CShowWidget::slotOpenInPlayer()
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
        inform(tr("Show cannot be opened in player in scheduled mode."));
        return;
    }
    if (status.getPlayerMode() == PlayerMode::Slave) {
        inform(tr("show cannot be opened in player in slave mode."));
        return;
    }
    // The row's id, not its index, is kept across the questions below.
    const QString id = selectedId();
    CShowInfo show;
    m_showModel->getShowById(id, show);
    const ContentState state = show.getContentState();
    if (state != ContentState::ContentStateIdle && state != ContentState::ContentStateSelectedInPlayer) {
        inform(tr("The show cannot be opened in player in current state."));
        return;
    }
    const int playerState = static_cast<int>(status.getPlayerState());
    if (playerState != 0 && playerState != 1 && playerState != 4) {
        inform(tr("Clip/Show cannot be opened in player in current player state."));
        return;
    }
    if (id.isEmpty())
        return;
    if (show.getIntegrityState() == IntegrityState::IntegrityStateCorrupted) {
        CCustomMessageBox box(this);
        const QString pressed = box.showMessageBox(
            title,
            tr("Clip/Show corrupted. Corrupted frames can cause<br>frame repeat, artefacts or other playback issues."),
            {ok, tr("Cancel")}, CustomMessageBox::Warning);
        if (pressed != ok)
            return;
    }
    emit signalPlayItem();
}

void CShowWidget::slotExportShow()
{
    const QString id = selectedId();
    CShowInfo show;
    m_showModel->getShowById(id, show);
    m_exportTitle = show.getTitle();
    m_exportPending = true;
    m_showModel->exportShow(id);
}

void CShowWidget::slotShowExported(int status, QString show)
{
    // Every list that exports hears the answer; the one that asked answers.
    if (!m_exportPending)
        return;
    m_exportPending = false;
    if (status != 0) {
        CNotificationManager::instance()->showNotificationForErrorCode(status);
        return;
    }
    if (!isVisible()) {
        m_exportTitle.clear();
        return;
    }
    m_exportXml = show;
    QPointer<CShowWidget> self(this);
    QPointer<CCustomFileDialog> chooser = new CCustomFileDialog(tr("Export show"), this, fileNameForTitle(m_exportTitle));
    connect(chooser, &CCustomFileDialog::signalSaveButtonClicked, this, &CShowWidget::slotExportShowToFile);
    chooser->exec();
    delete chooser.data();
    if (!self)
        return;
    m_exportTitle.clear();
    m_exportXml.clear();
}

void CShowWidget::slotExportShowToFile(QString path)
{
    if (!path.endsWith(QLatin1String(".xml")))
        path += QLatin1String(".xml");
    if (CExportFile::save(this, path, m_exportXml) == CExportFile::Outcome::Failed)
        tellExportFailed();
    m_exportXml.clear();
}

void CShowWidget::tellExportFailed()
{
    // Split as the error map's descriptions are: title, then the rest.
    const QString description = tr("show export - file not written - show not exported");
    const int dash = description.indexOf(QLatin1Char('-'));
    const QString title = dash < 0 ? description : description.left(dash).trimmed();
    const QString text = dash < 0 ? QString() : description.mid(dash + 1).trimmed();
    CNotificationManager::instance()->showNotification(title, text, false, ErrorSeverityLevel::Error);
}

QString CShowWidget::fileNameForTitle(const QString &title)
{
    QString name = title;
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    for (int i = 0; i < name.size() && name.at(i) == QLatin1Char('.'); ++i)
        name[i] = QLatin1Char('_');
    return name;
}

void CShowWidget::slotPlayItem()
{
    emit signalPlayItem();
}
