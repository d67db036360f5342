#include "CCplWidget.h"

#include "CCacheData.h"
#include "CCheckBoxDelegate.h"
#include "CClipHtmlDelegate.h"
#include "CCplInfo.h"
#include "CCustomComboBox.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"
#include "CCustomKdmItemModel.h"
#include "CCustomFilterProxyModel.h"
#include "CCustomMessageBox.h"
#include "CCustomView.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPropertyWidget.h"
#include "CRowFontPreparer.h"
#include "ItemDataRoles.h"
#include "ListFilterPatterns.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int GroupedSort = CCustomCplItemModel::KindColumn;
}

CCplWidget::CCplWidget(QWidget *parent)
    : TContentListWidget(parent)
{
    // Looks every 10 ms whether the rows are built: any end of the building
    // (done, or dropped for a new list) sorts again. Not a timer of 0 ms:
    // one always due held back the answers the event loop was to deliver.
    m_rowsWait.setInterval(10);
    connect(&m_rowsWait, &QTimer::timeout, this, [this] {
        if (m_model->preparingRows())
            return;
        m_rowsWait.stop();
        slotSortItems();
    });
    // Each step waits two turns of the event loop: the view's own layout,
    // due at once after a step that moved its rows, takes the first, and
    // the second (nothing to do) lets every other timer and event that
    // came due meanwhile go before the next step.
    m_switchTurn.setSingleShot(true);
    m_switchTurn.setInterval(1);
    connect(&m_switchTurn, &QTimer::timeout, this, [this] {
        if (m_switchTurnWaited) {
            runSwitchStep();
            return;
        }
        m_switchTurnWaited = true;
        m_switchTurn.start();
    });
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
    useModel(CModelFactory::instance()->getCplModel());
    m_contextMenu->setObjectName(QStringLiteral("m_clipsTableContextMenu"));
    for (const QString &format : m_model->formats())
        m_clipFormatCombo->addItem(format);
    setUpFilters({tr("Title"), tr("Validity"), tr("Sound"), tr("No clips available"),
                  tr("Applied filter did not return any clip")},
                 {CCustomCplItemModel::ValidityColumn, ListFilterPatterns::cplValidity},
                 {CCustomCplItemModel::ImmersiveColumn, "1", "0"},
                 {{tr("Kind"), m_clipKindCombo, [this] { slotFilterByKind(); }},
                  {tr("Format"), m_clipFormatCombo, [this] { slotFilterByFormat(); }}});
}

void CCplWidget::setActions()
{
    connectControls();
    connect(m_clipFormatCombo, &QComboBox::currentIndexChanged, this, &CCplWidget::slotFilterByFormat);
    connect(m_clipKindCombo, &QComboBox::currentIndexChanged, this, &CCplWidget::slotFilterByKind);
}

void CCplWidget::createContextMenu()
{
    addMenuEntries({{tr("Properties"), [this] { slotShowProperties(); }, CommonEntry::Properties},
                    {tr("Delete"), [this] { slotDeleteItem(); }, CommonEntry::Delete},
                    {tr("Delete keys"), [this] { slotDeleteClipKeys(); }, "DeleteKeys", &m_deleteKeysAction},
                    {tr("Open in player"), [this] { slotSelectOnPlayer(); }, CommonEntry::OpenInPlayer},
                    {tr("Start check"), [this] { slotStartCheckClip(); }, "Check", &m_startCheckAction},
                    {tr("Cancel check"), [this] { slotCancelCheckClip(); }, "Check", &m_cancelCheckAction},
                    {tr("Add to playlist"), [this] { slotAddInShowEditor(); }, CommonEntry::AddToPlaylist}});
    m_cancelCheckAction->hide();
    for (CCustomContextMenuAction *entry : {m_deleteKeysAction, m_startCheckAction, m_cancelCheckAction})
        setEntryChangesServer(entry);
}

CCustomContextMenuAction *CCplWidget::menuEntry(const QString &objectName, bool cancelCheck) const
{
    return cancelCheck ? m_cancelCheckAction : CSortFilterListWidget::menuEntry(objectName);
}

void CCplWidget::createView(bool showDragButton)
{
    createListView(showDragButton, QStringLiteral("m_clipsTable"), tr("No clips available"));
    m_view->setModel(m_model, false, true);
    addSelectionColumn();
    auto *rows = new CClipHtmlDelegate(this);
    m_view->setItemDelegate(rows);
    m_fontPreparer
        = new CRowFontPreparer(this, [rows](const QModelIndex &cell) { rows->prepareFonts(cell); });
    m_view->setItemDelegateForColumn(0, new CCheckBoxDelegate(this));
    hideDataColumns();
    m_view->setColumnWidth(2, 45);
    m_view->setColumnWidth(1, 8);
    connect(m_view, &CCustomView::signalShowContextMenu, this, &CCplWidget::slotShowClipsTableContextMenu);
    connect(m_view, &CCustomView::signalPlayItem, this, &CCplWidget::slotSelectOnPlayer);
    connect(m_model, &CCustomCplItemModel::signalModelRefreshed, this, &CCplWidget::slotModelRefreshed);
    connect(m_view, &CCustomView::signalRowClicked, this, &CCplWidget::signalItemSelectionChange);
}

void CCplWidget::refreshModel(ListRead why)
{
    // A list out of sight (a tab not chosen) sorts the rows it holds from
    // the event loop: the turn that opens its page builds and shows what
    // is in sight. A timer's turn, after the timers and input already due.
    if (!isVisible() && window()->isVisible())
        QTimer::singleShot(1, this, &CCplWidget::slotSortItems);
    else
        slotSortItems();
    m_model->refreshCplList(why);
}

bool CCplWidget::getInfo(QString id, CCplInfo &out) const
{
    return m_model->getCplById(id, out);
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

int CCplWidget::getCplDeleteErrors(const QStringList &ids)
{
    return askDeleteErrors(ids, &CCustomCplItemModel::getCplDeleteErrors);
}

void CCplWidget::slotGetCplDeleteErrors(int status, ContentDelErrorMap map)
{
    if (deleteErrorsAnswered(status))
        m_model->getCplErrorDetails(map);
}

void CCplWidget::getCurrentCplInfo(CCplInfo &info) const
{
    m_model->getCplById(selectedId(), info);
}

void CCplWidget::slotSortItems()
{
    if (!m_view)
        return;
    // A switch under way starts over from what it has done. Its view stays
    // held while this sort waits for rows or takes steps of its own: the
    // rows it holds are half switched, and the operator keeps seeing the
    // arrangement from before the first switch until the chosen one is
    // ready.
    stopSwitch();
    if (settleWhenShown()) {
        m_view->holdArrangement(false);
        // The rows are built in the hidden list's idle time, so that its
        // show (or its sort while hidden) only sorts and lays them out.
        if (!m_model->rowsAsBuilt(getSortId() == GroupedSort))
            m_model->prepareRows();
        return;
    }
    if (waitsForRows())
        return;
    m_rowsWait.stop();
    const bool selectAll = getSelectAllState();
    // The title filter's edit takes the focus at every re-sort: not left out.
    const QString key = controlsKey();
    if (settledAs(selectAll, key)) {
        m_view->holdArrangement(false);
        return;
    }
    if (switchesInSteps()) {
        startSwitch(selectAll, key);
        return;
    }
    arrangeRows();
    if (getSortId() != GroupedSort)
        m_view->expandRows();
    finishSort(selectAll, key);
    m_view->holdArrangement(false);
}

bool CCplWidget::waitsForRows()
{
    if (m_model->listSize() < m_slicedSwitchFrom || m_model->rowsAsBuilt(getSortId() == GroupedSort)
        || m_model->rowsPrepared())
        return false;
    m_model->prepareRows();
    if (!m_model->preparingRows())
        return false;
    m_rowsWait.start();
    return true;
}

bool CCplWidget::settledAs(bool selectAll, const QString &key)
{
    const bool grouped = getSortId() == GroupedSort;
    if (selectAll || !m_filterEdit->isHidden() || !m_model->rowsAsBuilt(grouped) || !viewSettledAs(key))
        return false;
    m_model->setItemsInGroups(grouped);
    slotModelRefreshed();
    return true;
}

void CCplWidget::arrangeRows()
{
    sortAndGroupRows();
    // Every filter, none included, ends in the view's filter, which
    // re-sorts and (unless held) expands every row: a second expansion
    // would only lay every row out once more.
    if (getSortId() == GroupedSort)
        slotFilterItems();
}

void CCplWidget::sortAndGroupRows()
{
    const int column = getSortId();
    if (column == GroupedSort) {
        m_view->slotSortTable(CCustomCplItemModel::TitleColumn, m_sortOrder);
        m_model->enableSetItemsInGroups(true);
    } else {
        m_model->enableSetItemsInGroups(false);
        m_view->slotSortTable(column, m_sortOrder);
    }
}

bool CCplWidget::switchesInSteps() const
{
    // A switch stopped halfway goes on in steps whatever the rows are: its
    // view is held, and the sort, filter and layout of every row at once
    // would hold the GUI thread as long as the steps together.
    return m_model->listSize() >= m_slicedSwitchFrom
        && (m_view->arrangementHeld() || !m_model->rowsAsBuilt(getSortId() == GroupedSort));
}

void CCplWidget::startSwitch(bool selectAll, const QString &key)
{
    // Grouped: the rows built anew are sorted by title alone, as the model
    // hands them over, then filtered (which sorts every group's rows) with
    // their expansion left to its own turn. Flat: the rows are sorted by
    // the column after they are built, before the earlier sort by title.
    // Rows already built for the sort (a switch stopped halfway) are
    // sorted and grouped as a sort at once does, in the same steps.
    const bool grouped = getSortId() == GroupedSort;
    const SwitchStep first
        = m_model->rowsAsBuilt(grouped) ? SortAndGroupStep : (grouped ? GroupStep : UngroupStep);
    if (grouped)
        m_switchSteps = {first, FilterRowsStep, ExpandStep, LayOutStep, FinishStep};
    else if (first == SortAndGroupStep)
        m_switchSteps = {first, ExpandStep, LayOutStep, FinishStep};
    else
        m_switchSteps = {first, SortStep, ExpandStep, LayOutStep, FinishStep};
    m_switchSelectAll = selectAll;
    m_switchKey = key;
    m_view->holdArrangement(true);
    runSwitchStep();
}

void CCplWidget::runSwitchStep()
{
    if (m_switchSteps.isEmpty())
        return;
    const SwitchStep step = m_switchSteps.takeFirst();
    switch (step) {
    case GroupStep:
        m_model->enableSetItemsInGroups(true);
        m_view->sortTableAlone(CCustomCplItemModel::TitleColumn, m_sortOrder);
        break;
    case UngroupStep:
        m_model->enableSetItemsInGroups(false);
        break;
    case SortAndGroupStep:
        sortAndGroupRows();
        break;
    case SortStep:
        m_view->slotSortTable(getSortId(), m_sortOrder);
        break;
    case FilterRowsStep:
        m_view->holdExpansion(true);
        slotFilterItems();
        m_view->holdExpansion(false);
        break;
    case ExpandStep:
        m_view->expandRows();
        break;
    case LayOutStep:
        m_view->layOutRows();
        break;
    case FinishStep:
        finishSort(m_switchSelectAll, m_switchKey);
        m_view->holdArrangement(false);
        return;
    }
    m_switchTurnWaited = false;
    m_switchTurn.start();
}

void CCplWidget::stopSwitch()
{
    m_switchSteps.clear();
    m_switchTurn.stop();
}

void CCplWidget::finishSort(bool selectAll, const QString &key)
{
    slotModelRefreshed();
    restoreSelectAllState(selectAll);
    setViewSettled(key);
}

int CCplWidget::sortHiddenStep(int step)
{
    if (step == RowsStep) {
        // The rows prepared in the idle time are taken by the arrangement;
        // without a held list there is nothing to wait for.
        if (!m_model->rowsAsBuilt(getSortId() == GroupedSort) && !m_model->rowsPrepared()) {
            m_model->prepareRows();
            if (m_model->preparingRows())
                return RowsStep;
        }
        return ArrangeStep;
    }
    if (step == ArrangeStep) {
        // A shown title filter takes the focus at the re-sort: its show sorts.
        if (!m_filterEdit->isHidden())
            return HiddenSortLeftToShow;
        m_hiddenSelectAll = getSelectAllState();
        if (settledAs(m_hiddenSelectAll, controlsKey()))
            return HiddenSortDone;
        sortAndGroupRows();
        return getSortId() == GroupedSort ? FilterStep : FirstGroupStep;
    }
    if (step == FilterStep) {
        m_view->holdExpansion(true);
        slotFilterItems();
        m_view->holdExpansion(false);
        return FirstGroupStep;
    }
    // A group's rows are sorted and filtered by the proxy when they are
    // first asked for: one group a turn, before the expansion lays out
    // every row.
    const QAbstractItemModel *shown = m_view->model();
    const int group = step - FirstGroupStep;
    if (getSortId() == GroupedSort && group < shown->rowCount()) {
        shown->rowCount(shown->index(group, 0));
        return step + 1;
    }
    m_view->expandRows();
    finishSort(m_hiddenSelectAll, controlsKey());
    if (m_fontPreparer)
        m_fontPreparer->start(m_view->model(), CCustomCplItemModel::HtmlColumn);
    return HiddenSortDone;
}

void CCplWidget::slotModelRefreshed()
{
    bool enable = false;
    if (getSortId() == GroupedSort) {
        for (int row = 0; row < m_model->rowCount() && !enable; ++row)
            enable = m_model->rowCount(m_model->index(row, 0)) > 1;
    } else {
        enable = m_model->rowCount() > 1;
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

void CCplWidget::slotFilterByKind()
{
    if (!m_view || m_clipKindCombo->isHidden())
        return;
    applyFilter(CCustomCplItemModel::KindColumn, m_clipKindCombo->currentData(Qt::UserRole).toString(),
                PatternSyntax::RegExp);
}

void CCplWidget::slotFilterByFormat()
{
    if (!m_view || m_clipFormatCombo->isHidden())
        return;
    applyFilter(CCustomCplItemModel::FormatColumn, QRegularExpression::escape(m_clipFormatCombo->currentText()),
                PatternSyntax::RegExp);
}

void CCplWidget::slotShowProperties()
{
    CCplInfo cpl;
    if (!selectedIndex().isValid() || !m_model->getCplById(selectedId(), cpl))
        return;
    CPropertyWidget::instance()->showCplProperty(&cpl);
    tellReadOnPropertyPage();
    emit signalSetCurrentWidget(10);
}

void CCplWidget::slotDeleteItem()
{
    if (!listRead())
        return;
    const QString id = selectedId();
    if (deleteConfirmed(tr("Delete confirmation"), tr("Do you want to proceed ahead with delete?"), tr("Yes"),
                        tr("No"))
        && !id.isEmpty())
        m_model->getCplDeleteErrors(QStringList{id});
}

void CCplWidget::slotDeleteClipKeys()
{
    if (!listRead() || !selectedIndex().isValid())
        return;
    const QString id = selectedId();
    CCplInfo cpl;
    const bool found = m_model->getCplById(id, cpl);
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
    if (pressed != yes || !found)
        return;
    if (CCustomKdmItemModel *keys = CModelFactory::instance()->getKdmModel())
        keys->deleteKeysOfComposition(id);
}

void CCplWidget::slotStartCheckClip()
{
    const QModelIndex index = selectedIndex();
    if (listRead() && index.isValid())
        m_model->startCplCheck(index);
}

void CCplWidget::slotCancelCheckClip()
{
    const QModelIndex index = selectedIndex();
    if (listRead() && index.isValid())
        m_model->cancelCplCheck(index);
}

void CCplWidget::slotAddInShowEditor()
{
    CCplInfo cpl;
    m_model->getCplById(selectedId(), cpl);
    emit signalAddCplInPlaylist(cpl);
}

void CCplWidget::slotShowClipsTableContextMenu(QPoint pos, QModelIndex index)
{
    if (index.isValid() && index.data(GroupHeaderRole).toInt() != 1)
        m_contextMenu->slotShowContextMenu(pos);
}

void CCplWidget::slotSelectOnPlayer()
{
    openSelectedInPlayer<CCplInfo>(&CCustomCplItemModel::getCplById,
                                   {tr("Clip cannot be opened in player in scheduled mode."),
                                    tr("Clip cannot be opened in player in slave mode."),
                                    tr("The clip cannot be opened in player in current state."), false});
}
