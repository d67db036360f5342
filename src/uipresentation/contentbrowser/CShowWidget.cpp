/*
 * Runs the list of shows: sorting, the context menu, delete, export and the hand-over of a show to
 * other pages. The constructor makes controls, connections and menu entries but no view;
 * createView is a separate step, so the sorting slots check m_view first. Deletes and exports are
 * requested from the shared model, whose answers other lists hear too; m_deletePending and
 * m_exportPending mark the list that asked. Actions on a single show start from the selected id
 * and fetch its data from the model.
 */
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
#include "ResultCode.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

CShowWidget::CShowWidget(QWidget *parent)
    : TContentListWidget(parent)
{
    setUI();
    setActions();
    createShowsTableContextMenu();
}

void CShowWidget::setUI()
{
    // The number beside a label is the model column given to slotSortTable, so "Duration" sorts
    // column 7.
    fillSortCombo({{tr("Title"), 4}, {tr("Ingest Date"), 6}, {tr("Duration"), 7}}, 1);
    fillFilterCombo({{tr("None"), -1}, {tr("Title"), 4}, {tr("Validity"), 5}, {tr("Sound"), 9}});
    m_validityCombo = makeValidityCombo();
    m_immersiveCombo = makeSoundCombo();
    m_combosWidget->setObjectName(QStringLiteral("m_showCombosWidget"));
    m_contextMenu->setObjectName(QStringLiteral("m_showsTableContextMenu"));
    useModel(CModelFactory::instance()->getShowModel());
    setUpFilters({tr("Title"), tr("Validity"), tr("Sound"), tr("No shows available"),
                  tr("Applied filter did not return any show")},
                 {CCustomShowItemModel::ValidityColumn, ListFilterPatterns::showValidity},
                 {CCustomShowItemModel::ImmersiveColumn, "1", "0"});
}

void CShowWidget::setActions()
{
    connectControls();
    connect(m_model, &CCustomShowItemModel::signalModelRefreshed, this, &CShowWidget::slotModelRefreshed);
    // Two model signals share this name: the finished error list is passed straight on, while the
    // status and map go to the slot that checks who asked.
    connect(m_model, qOverload<DeleteItemList, QString>(&CCustomShowItemModel::signalShowDeleteErrors), this,
            &CShowWidget::signalShowDeleteErrors);
    connect(m_model, qOverload<int, ContentDelErrorMap>(&CCustomShowItemModel::signalShowDeleteErrors), this,
            &CShowWidget::slotGetShowDeleteErrors);
}

void CShowWidget::createShowsTableContextMenu()
{
    addMenuEntries({{tr("Properties"), [this] { slotDisplayProperties(); }, CommonEntry::Properties},
                    {tr("Delete"), [this] { slotDeleteShow(); }, CommonEntry::Delete},
                    {tr("Edit"), [this] { slotEditShow(); }, "Edit", &m_editAction},
                    {tr("Open in player"), [this] { slotOpenInPlayer(); }, CommonEntry::OpenInPlayer},
                    {tr("Add to playlist"), [this] { slotAddShowInPlayList(); }, CommonEntry::AddToPlaylist},
                    {tr("Add to schedule"), [this] { slotAddShowInScheduler(); }, "AddToSchedule",
                     &m_addToScheduleAction},
                    {tr("Export show"), [this] { slotExportShow(); }, "ExportShow", &m_exportShowAction}});
}

void CShowWidget::createView(bool showDragButton)
{
    createListView(showDragButton, QStringLiteral("m_showsTable"), tr("No shows available"));
    // The model goes in before the column setup and the sort below, which work on the columns it
    // provides.
    setModel();
    addSelectionColumn();
    hideDataColumns();
    m_view->setColumnWidth(1, 45);
    // The first sort takes its direction from the header's indicator; later ones use m_sortOrder.
    m_view->slotSortTable(CCustomShowItemModel::IngestDateColumn, m_view->header()->sortIndicatorOrder());
    connect(m_view, &CCustomView::signalShowContextMenu, this, &CShowWidget::slotShowShowsTableContextMenu);
    connect(m_view, &CCustomView::signalPlayItem, this, &CShowWidget::slotOpenInPlayer);
    connect(m_view, &CCustomView::signalRowClicked, this, &CShowWidget::signalItemSelectionChange);
}

void CShowWidget::setModel()
{
    m_view->setModel(m_model, false, true);
}

void CShowWidget::setDelegate(CHtmlDelegate *delegate)
{
    // Needs the view, so createView must have run before.
    m_view->setItemDelegate(delegate);
}

void CShowWidget::refreshModel(ListRead why)
{
    m_model->refreshShowList(why);
}

void CShowWidget::enabledContextMenu(bool enabled)
{
    setEntryWanted(m_editAction, enabled);
    setEntryWanted(m_addToPlaylistAction, enabled);
}

bool CShowWidget::isShowTitleAvailable(QString title) const
{
    return m_model->isShowTitleAvailable(title);
}

int CShowWidget::getShowDeleteErrors(const QStringList &ids)
{
    // Every show list hears the answer: this one answers for it.
    if (!ids.isEmpty())
        m_deletePending = true;
    // The flag is already set when the request goes out, so even an answer during the call is
    // accepted. An empty list leaves it unset, or this widget would claim the answer to another
    // list's request.
    return askDeleteErrors(ids, &CCustomShowItemModel::getShowDeleteErrors);
}

void CShowWidget::slotGetShowDeleteErrors(int status, ContentDelErrorMap map)
{
    // Every show list hears the answer; the one that asked answers for it.
    if (!m_deletePending)
        return;
    // Cleared before the status is looked at, so a failed answer ends the wait as well.
    m_deletePending = false;
    if (deleteErrorsAnswered(status))
        m_model->getShowDetails(map);
}

bool CShowWidget::getInfo(QString id, CShowInfo &show) const
{
    return m_model->getShowById(id, show);
}

bool CShowWidget::getCurrentShowInfo(CShowInfo &show) const
{
    const QString id = selectedId();
    // Without a selected show this returns false and the model is not asked.
    return !id.isEmpty() && m_model->getShowById(id, show);
}

bool CShowWidget::openInPlayerRight() const
{
    CCredentialManager *rights = CCredentialManager::getInstance();
    auto has = [rights](const QString &group) { return rights->IsAllowed(group, AccessLevel::ReadWrite); };
    // The two groups treat empty differently: no m_openInPlayerGroup means no right at all, while
    // no m_rightsGroup just drops that condition. With "showEditor" and
    // "showEditor.openShowInPlayer" set, both of these and "player.clipSelection" need read-write
    // access.
    return !m_openInPlayerGroup.isEmpty() && (m_rightsGroup.isEmpty() || has(m_rightsGroup))
           && has(m_openInPlayerGroup) && has(QStringLiteral("player.clipSelection"));
}

void CShowWidget::slotSortItems()
{
    if (!m_view)
        return;
    // Comes before the sort, the expansion and the select-all state, since each of them applies to
    // the rows present at that moment.
    m_model->populateItems();
    m_view->slotSortTable(getSortId(), m_sortOrder);
    m_view->expandAll();
    slotModelRefreshed();
    restoreSelectAllState();
}

void CShowWidget::slotModelRefreshed()
{
    // The new answer's rows come in the server's order: put them in the
    // order the sort combo and the order button show.
    if (m_view)
        m_view->slotSortTable(getSortId(), m_sortOrder);
    m_sortingOrderButton->setEnabled(m_model->rowCount() > 1);
}

void CShowWidget::slotShowShowsTableContextMenu(QPoint pos, QModelIndex index)
{
    // A group header is a valid index but stands for no show, so it gets no menu.
    if (!index.isValid() || index.data(GroupHeaderRole).toBool())
        return;
    CShowInfo show;
    m_model->getShow(index, show);
    // A show with placeholder clips cannot be played; the rights are read
    // again at every opening.
    if (!m_openInPlayerGroup.isEmpty())
        setEntryAllowed(m_openInPlayerAction, openInPlayerRight() && !show.getHasPlaceholderClips());
    // Opened last, so the menu appears with the player entry already updated for this show.
    m_contextMenu->slotShowContextMenu(pos);
}

void CShowWidget::slotDisplayProperties()
{
    CShowInfo show;
    if (!getCurrentShowInfo(show))
        return;
    CPropertyWidget::instance()->showShowProperty(&show);
    tellReadOnPropertyPage();
    emit signalSetCurrentWidget(10);
}

// The signal comes in as a member pointer, so editing, the playlist and the scheduler share one
// lookup. It carries the show by value, and receivers do not depend on the local variable.
void CShowWidget::emitSelectedShow(void (CShowWidget::*signal)(CShowInfo))
{
    CShowInfo show;
    m_model->getShowById(selectedId(), show);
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
    // The order matters: without a read list no question appears, and an empty id stops the delete
    // after the question.
    if (!listRead() || !deleteConfirmed(tr("Delete confirmation"), tr("Do you want to proceed ahead with delete?"), tr("Yes"),
                         tr("No"))
        || id.isEmpty())
        return;
    // Set before the request, as slotGetShowDeleteErrors drops an answer that finds the flag
    // unset.
    m_deletePending = true;
    m_model->getShowDeleteErrors(QStringList{id});
}

void CShowWidget::slotOpenInPlayer()
{
    // The shared helper gets the lookup by id and separate refusal texts for scheduled mode, slave
    // mode and other states.
    openSelectedInPlayer<CShowInfo>(&CCustomShowItemModel::getShowById,
                                    {tr("Show cannot be opened in player in scheduled mode."),
                                     tr("show cannot be opened in player in slave mode."),
                                     tr("The show cannot be opened in player in current state."), true});
}

void CShowWidget::slotExportShow()
{
    const QString id = selectedId();
    CShowInfo show;
    m_model->getShowById(id, show);
    // The title is kept because the answer brings only a status and the exported text, and the
    // file name is made from the title.
    m_exportTitle = show.getTitle();
    m_exportPending = true;
    m_model->exportShow(id);
}

void CShowWidget::slotShowExported(int status, QString show)
{
    // Every list that exports hears the answer; the one that asked answers.
    if (!m_exportPending)
        return;
    // Cleared first, so failure and success both end the wait and a later answer to another list
    // is ignored.
    m_exportPending = false;
    if (status != ResultCode::Success) {
        CNotificationManager::instance()->showRequestFailure(status);
        return;
    }
    // A list hidden since the request drops the answer rather than open a dialog over another
    // page.
    if (!isVisible()) {
        m_exportTitle.clear();
        return;
    }
    // Stored before the dialog runs, because slotExportShowToFile reads it while exec is still on
    // the stack.
    m_exportXml = show;
    // exec runs a nested event loop in which this widget may be deleted, taking its child dialog
    // along. The dialog's pointer is then null, which delete accepts, and the check of self keeps
    // the code from touching members of a dead object.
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
    // A path "film" becomes "film.xml", while "film.xml" stays as it is.
    if (!path.endsWith(QLatin1String(".xml")))
        path += QLatin1String(".xml");
    // Only the Failed outcome is reported; for any other the method ends without a message.
    if (CExportFile::save(this, path, m_exportXml) == CExportFile::Outcome::Failed)
        tellExportFailed();
    m_exportXml.clear();
}

void CShowWidget::tellExportFailed()
{
    // Split as the error map's descriptions are: title, then the rest.
    const QString description = tr("show export - file not written - show not exported");
    // Only the first dash splits: the title is "show export" and the text "file not written - show
    // not exported". A translation without a dash becomes the title whole, with an empty text.
    const int dash = description.indexOf(QLatin1Char('-'));
    const QString title = dash < 0 ? description : description.left(dash).trimmed();
    const QString text = dash < 0 ? QString() : description.mid(dash + 1).trimmed();
    CNotificationManager::instance()->showNotification(title, text, false, ErrorSeverityLevel::Error);
}

// Makes a title usable as a single file name: separators would point into other folders, and a
// leading dot hides a file on Unix systems. "../a" first becomes ".._a", then "___a".
QString CShowWidget::fileNameForTitle(const QString &title)
{
    QString name = title;
    for (QChar &c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    // Stops at the first character that is not a dot, so "Part.2" keeps its dot; an empty title
    // stays empty.
    for (int i = 0; i < name.size() && name.at(i) == QLatin1Char('.'); ++i)
        name[i] = QLatin1Char('_');
    return name;
}
