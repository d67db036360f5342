/*
 * Runs a page of three content lists, shows, clips and keys, with a shared tool box and a disk
 * space display. The select button holds the selection mode; entering or leaving it switches the
 * check columns, the select-all buttons and the delete button together. A deletion goes in steps,
 * each started by the answer to the one before: ticked ids, question, the list's error report, the
 * dialog's decision, then the delete and a new read. m_awaitedLists and m_deleteRefreshList record
 * which reads the progress indicator still waits for.
 */
#include "CContentBrowserWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserShowWidget.h"
#include "CCredentialManager.h"
#include "CCustomCplItemModel.h"
#include "CCustomMessageBox.h"
#include "CCustomProgressBar.h"
#include "CCustomShowItemModel.h"
#include "CDeferredTabPage.h"
#include "CDeleteResponseGetterDialog.h"
#include "CKdmWidget.h"
#include "CLogger.h"
#include "CMainStatus.h"
#include "CProgressIndicator.h"
#include "CTabPageParent.h"
#include "CUtil.h"
#include "LocalNumber.h"
#include "PageIndexes.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The CPL sort entry that groups the compositions by kind.
constexpr int GroupedSort = 7;
constexpr int PlayerPage = smsConstants::player_widget_index;
using smsConstants::content_widget_index;
using smsConstants::property_widget_index;

bool readWrite(const QString &group)
{
    return CCredentialManager::getInstance()->IsAllowed(group, AccessLevel::ReadWrite);
}
} // namespace

CContentBrowserWidget::CContentBrowserWidget(QWidget *parent)
    : QFrame(parent)
{
    // The widgets must exist before the status is shown, since updateDiskStorageStatus writes to
    // the label and the bar.
    setUI();
    // The disk space of the status that made the page, until the next one.
    if (CApplication::m_cache) {
        CMainStatus status;
        CApplication::m_cache->getMainStatus(status);
        updateDiskStorageStatus(status);
    }
}

void CContentBrowserWidget::setUI()
{
    m_contentTab = new QTabWidget(this);
    m_contentTab->setObjectName(QStringLiteral("m_contentTab"));

    m_diskSpaceCaption = new QLabel(tr("Disk space:"), this);
    m_diskSpaceCaption->setObjectName(QStringLiteral("m_diskSpaceCaption"));
    m_diskSpaceValue = new QLabel(this);
    m_diskSpaceValue->setObjectName(QStringLiteral("m_diskSpaceValue"));
    m_diskSpaceProgressBar = new CCustomProgressBar(this);
    m_diskSpaceProgressBar->setObjectName(QStringLiteral("m_diskSpaceProgressBar"));
    // The figures stand in m_diskSpaceValue above the bar.
    m_diskSpaceProgressBar->setTextVisible(false);

    auto *corner = new QWidget(this);
    corner->setObjectName(QStringLiteral("m_contentCornerWidget"));
    auto *cornerRow = new QHBoxLayout(corner);
    // A few pixels from the page's right edge.
    cornerRow->setContentsMargins(0, 0, 6, 0);
    cornerRow->setSpacing(0);
    cornerRow->addWidget(createToolBoxWidget());
    cornerRow->addSpacing(3);
    auto *diskColumn = new QVBoxLayout;
    diskColumn->setSpacing(0);
    // The bar ends above the tab pane's edge, which would cover its lower half.
    diskColumn->setContentsMargins(0, 0, 0, 5);
    auto *diskRow = new QHBoxLayout;
    diskRow->addWidget(m_diskSpaceCaption);
    diskRow->addStretch();
    diskRow->addWidget(m_diskSpaceValue);
    diskRow->setSpacing(4);
    diskColumn->addLayout(diskRow);
    diskColumn->addWidget(m_diskSpaceProgressBar);
    cornerRow->addLayout(diskColumn);
    m_contentTab->setCornerWidget(corner, Qt::TopRightCorner);

    // The hidden tabs' lists enter the window after the page has shown,
    // one a turn, or at once when their tab is chosen.
    m_cplWidget = new CContentBrowserCplWidget;
    m_kdmWidget = new CKdmWidget;
    m_showWidget = new CContentBrowserShowWidget(CTabPageParent::of(m_contentTab));
    // The tabs are added in the order of ShowTab, CplTab and KdmTab, because the page compares
    // those values with the tab index. Another order would send reads and deletions to the wrong
    // list.
    m_contentTab->addTab(m_showWidget, QIcon(QStringLiteral(":images/showTab.svg")), tr("Shows"));
    m_contentTab->addTab(
        new CDeferredTabPage(m_cplWidget), QIcon(QStringLiteral(":images/clipTab.svg")), tr("Clips"));
    m_contentTab->addTab(
        new CDeferredTabPage(m_kdmWidget), QIcon(QStringLiteral(":images/keyTab.svg")), tr("Keys"));
    CDeferredTabPage::takeInTurns(m_contentTab);
    // One tab shows at a time: the large lists do not sort, filter and
    // expand their rows at every answer while hidden, but once after it,
    // from the event loop in steps, so that their show only lays out and
    // paints what it shows.
    m_cplWidget->setSettlesWhenShown(true);
    m_cplWidget->setSortsWhileHidden(true);
    m_kdmWidget->setSettlesWhenShown(true);
    m_kdmWidget->setSortsWhileHidden(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_contentTab);
    // Connected after the tabs are added, so that the index change made by the first addTab starts
    // nothing. Slots run in the order of their connection: a tab change first ends the selection
    // mode, then reads the list now shown.
    connect(m_contentTab, &QTabWidget::currentChanged, this, &CContentBrowserWidget::slotHideToolBoxWidgets);
    connect(m_contentTab, &QTabWidget::currentChanged, this, &CContentBrowserWidget::slotRefresh);

    createProgressIndicator();
    m_deleteDialog = new CDeleteResponseGetterDialog(this);
    m_deleteDialog->setObjectName(QStringLiteral("m_deleteResponseGetterDialog"));

    connect(m_deleteDialog, &CDeleteResponseGetterDialog::signalIdsToBeDeleted, this,
        &CContentBrowserWidget::slotDeleteItems);
    connect(m_showWidget, &CShowWidget::signalSetCurrentWidget, this,
        &CContentBrowserWidget::signalSetCurrentWidget);
    connect(m_cplWidget, &CCplWidget::signalSetCurrentWidget, this,
        &CContentBrowserWidget::signalSetCurrentWidget);
    connect(m_kdmWidget, &CKdmWidget::signalSetCurrentWidget, this,
        &CContentBrowserWidget::signalSetCurrentWidget);
    // Only shows and clips are connected here, the two tabs for which slotPlayItem finds an id.
    connect(m_showWidget, &CShowWidget::signalPlayItem, this, &CContentBrowserWidget::slotPlayItem);
    connect(m_cplWidget, &CCplWidget::signalPlayItem, this, &CContentBrowserWidget::slotPlayItem);
    // The lists share the slots for answers and failures, which tell them apart by sender(). The
    // signals must therefore come straight from the list widgets, the same objects that
    // m_awaitedLists holds.
    connect(m_showWidget, &CShowWidget::signalViewRefreshed, this, &CContentBrowserWidget::slotViewRefreshed);
    connect(m_cplWidget, &CCplWidget::signalViewRefreshed, this, &CContentBrowserWidget::slotViewRefreshed);
    connect(m_kdmWidget, &CKdmWidget::signalViewRefreshed, this, &CContentBrowserWidget::slotViewRefreshed);
    connect(m_showWidget, &CShowWidget::signalViewRefreshFailed, this,
        &CContentBrowserWidget::slotViewRefreshFailed);
    connect(m_cplWidget, &CCplWidget::signalViewRefreshFailed, this,
        &CContentBrowserWidget::slotViewRefreshFailed);
    connect(m_kdmWidget, &CKdmWidget::signalViewRefreshFailed, this,
        &CContentBrowserWidget::slotViewRefreshFailed);
    connect(m_showWidget, &CShowWidget::signalItemSelectionChange, this,
        &CContentBrowserWidget::slotItemsSelectionChanged);
    connect(m_cplWidget, &CCplWidget::signalItemSelectionChange, this,
        &CContentBrowserWidget::slotItemsSelectionChanged);
    connect(m_kdmWidget, &CKdmWidget::signalItemSelectionChange, this,
        &CContentBrowserWidget::slotItemsSelectionChanged);
    connect(m_cplWidget, &CCplWidget::signalCplErrorDetails, this, &CContentBrowserWidget::slotDeleteErrors);
    connect(
        m_showWidget, &CShowWidget::signalShowDeleteErrors, this, &CContentBrowserWidget::slotDeleteErrors);
    connect(m_kdmWidget, &CKdmWidget::signalKdmDeleteErrors, this, &CContentBrowserWidget::slotDeleteErrors);
    connect(m_cplWidget, &CCplWidget::signalDeleteErrorsFailed, this,
        &CContentBrowserWidget::slotDeleteErrorsFailed);
    connect(m_showWidget, &CShowWidget::signalDeleteErrorsFailed, this,
        &CContentBrowserWidget::slotDeleteErrorsFailed);
    connect(m_kdmWidget, &CKdmWidget::signalDeleteErrorsFailed, this,
        &CContentBrowserWidget::slotDeleteErrorsFailed);
    updateTabTexts();
}

// Null for an index that names no tab, such as the -1 of a tab widget without pages; listRead
// relies on it.
QWidget *CContentBrowserWidget::list(int tab) const
{
    switch (tab) {
    case ShowTab:
        return m_showWidget;
    case CplTab:
        return m_cplWidget;
    case KdmTab:
        return m_kdmWidget;
    default:
        return nullptr;
    }
}

QWidget *CContentBrowserWidget::createToolBoxWidget()
{
    auto *toolBox = new QWidget(this);
    toolBox->setObjectName(QStringLiteral("m_contentToolBox"));
    auto makeButton = [this, toolBox](const char *name, const QString &tip) {
        auto *button = new QPushButton(toolBox);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(tip);
        // A click leaves the keyboard focus where it was, in a filter field for example.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    m_btnSelectMultiple = makeButton("m_btnSelectMultiple", tr("Select"));
    m_btnSelectMultiple->setCheckable(true);
    m_btnSelectMultiple->setChecked(false);
    m_btnDelete = makeButton("m_btnDelete", tr("Delete"));
    m_btnRefresh = makeButton("m_btnRefresh", tr("Refresh"));

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // Narrow, so that the disk space beside fits in the longer languages.
    row->setSpacing(2);
    // This stretch and the one in the column push the buttons to the right and to the bottom,
    // beside the disk space.
    row->addStretch();
    row->addWidget(m_btnDelete);
    row->addWidget(m_btnSelectMultiple);
    row->addWidget(m_btnRefresh);
    auto *column = new QVBoxLayout(toolBox);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addLayout(row);

    // The signal is clicked and not toggled: the setChecked(false) in slotHideToolBoxWidgets then
    // does not call slotSelectMultiple, which would run the hiding a second time.
    connect(m_btnSelectMultiple, &QPushButton::clicked, this, &CContentBrowserWidget::slotSelectMultiple);
    connect(m_btnDelete, &QPushButton::clicked, this, &CContentBrowserWidget::slotGetErrorList);
    connect(m_btnRefresh, &QPushButton::clicked, this, &CContentBrowserWidget::slotRefresh);
    m_btnDelete->hide();
    // No tab has been added yet, so the index is -1 and setDeleteButtonEnabled stops before it
    // asks a list that does not exist.
    setDeleteButtonEnabled(false);
    return toolBox;
}

void CContentBrowserWidget::createProgressIndicator()
{
    m_progressIndicator = new CProgressIndicator(this);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    m_progressIndicator->hide();
}

void CContentBrowserWidget::showProgressIndicator()
{
    const QWidget *area = parentWidget() ? parentWidget() : this;
    // Centres a square of 100 pixels: an area of 800 by 600 puts it at 350, 250. The place is
    // worked out at each showing, so it follows the size the page has by then.
    m_progressIndicator->setGeometry((area->width() - 100) / 2, (area->height() - 100) / 2, 100, 100);
    m_progressIndicator->raise();
    m_progressIndicator->show();
    m_progressIndicator->startAnimation();
}

void CContentBrowserWidget::hideProgressIndicator()
{
    m_progressIndicator->hide();
    m_progressIndicator->stopAnimation();
}

CCustomCplItemModel *CContentBrowserWidget::getCplModelInTable() const
{
    return m_cplWidget->getCplModel();
}

void CContentBrowserWidget::mainStatusUpdateNotification()
{
    CMainStatus status;
    if (!CApplication::m_cache)
        return;
    CApplication::m_cache->getMainStatus(status);
    updateDiskStorageStatus(status);
    // Only the compositions bit is looked at; other changes start no read from here. The read is
    // asked for as AfterChange because one already on its way may have begun before the change.
    if (m_seenChangeTimes.see(status) & CListChangeTimes::Compositions)
        m_cplWidget->refreshModel(ListRead::AfterChange);
}

void CContentBrowserWidget::updateDiskStorageStatus(const CMainStatus &status)
{
    setDiskSpaceStatusLblTxt(
        status.getLocalStorageUsedSizeInBytes(), status.getLocalStorageTotalSizeInBytes());
}

void CContentBrowserWidget::setDiskSpaceStatusLblTxt(quint64 used, quint64 total)
{
    const double usedGb = CUtil::byteToGigaByte(used);
    const double totalGb = CUtil::byteToGigaByte(total);
    if (total != 0) {
        // The bar counts 1024 steps to a gigabyte, so that parts of one show: 1.5 GB used of 4 GB
        // is 1536 of 4096. With a total of 0 the bar stays as it was, while the text below is
        // still written.
        m_diskSpaceProgressBar->setMaximum(int(totalGb * 1024));
        // More used than there is reads as full: the bar takes no value
        // beyond its maximum and would keep an old one.
        m_diskSpaceProgressBar->setValue(int(std::min(usedGb, totalGb) * 1024));
    }
    // One arg call with all four strings fills the markers in a single pass, so a percent sign in
    // a translated text is not taken for a marker.
    m_diskSpaceValue->setText(
        QStringLiteral("%1 %2 %3 %4")
            .arg(localNumber(usedGb, 'f', 2), tr("/"), localNumber(totalGb, 'f', 2), tr("GB")));
}

void CContentBrowserWidget::slotUpdateConnections(int index)
{
    // The old connection goes first, whichever page comes next. Without this each visit would add
    // another one, and a single signal would update the combo box several times.
    QObject::disconnect(m_formatsConnection);
    if (index != content_widget_index || !m_cplWidget)
        return;
    CCustomCplItemModel *model = getCplModelInTable();
    // The grouping is set in the model at each entry, from the sort entry this list has chosen,
    // since another page may have left the shared model otherwise.
    model->setItemsInGroups(m_cplWidget->getSortId() == GroupedSort);
    m_formatsConnection = connect(model, &CCustomCplItemModel::signalNewFormatsArrived, m_cplWidget,
        &CCplWidget::slotUpdateClipFormatsCombo);
}

void CContentBrowserWidget::slotManageContentBrowserShowHideActions(
    int secondLastIndex, int lastIndex, int currentIndex)
{
    // Leaving for any other page, the properties included, ends the selection mode.
    if (currentIndex != content_widget_index) {
        slotHideToolBoxWidgets();
        return;
    }
    // Back from the properties page that was opened from here: the lists stay as they are and no
    // read is started.
    if (lastIndex == property_widget_index && secondLastIndex == content_widget_index)
        return;
    // The lists share their models with other pages: the indicator waits
    // for an answer (or a failure) of each of the three, not for any three.
    m_awaitedLists = {m_cplWidget, m_kdmWidget, m_showWidget};
    // A deletion's read is no longer waited for by itself. If it were, the answer of that one list
    // would hide the indicator while the others are still due.
    m_deleteRefreshList = nullptr;
    m_cplWidget->refreshModel();
    m_kdmWidget->refreshModel();
    m_showWidget->refreshModel();
    showProgressIndicator();
}

void CContentBrowserWidget::countRefresh(QObject *list)
{
    // A deletion waits for its own list alone. The null test is needed because sender() is null in
    // a direct call and would equal an m_deleteRefreshList that waits for nothing.
    if (list && list == m_deleteRefreshList) {
        m_deleteRefreshList = nullptr;
        hideProgressIndicator();
    }
    // remove is false for a list not waited for, so the answer to an ordinary refresh hides
    // nothing. With all three awaited, two answers from the clips and one from the keys still
    // leave the shows, and the indicator stays.
    if (m_awaitedLists.remove(list) && m_awaitedLists.isEmpty())
        hideProgressIndicator();
}

void CContentBrowserWidget::slotViewRefreshed()
{
    countRefresh(sender());
    // A new answer keeps the selection mode and the ticks of the rows still
    // listed (another console may change a list at any time); a list left
    // without rows ends it.
    if (m_btnSelectMultiple->isChecked() && currentRowCount() > 0)
        setDeleteButtonEnabled(checkIfItemsAreSelected());
    else
        slotHideToolBoxWidgets();
}

void CContentBrowserWidget::slotViewRefreshFailed()
{
    // A failure counts as an answer, or the indicator would stay on. Unlike after a good read, the
    // selection mode goes on even if the list has no rows.
    countRefresh(sender());
    if (m_btnSelectMultiple->isChecked())
        setDeleteButtonEnabled(checkIfItemsAreSelected());
}

bool CContentBrowserWidget::listRead(int tab) const
{
    // The cast is not checked at run time: every widget that list() returns must derive from
    // CSortFilterListWidget, also one added for a new tab. A null stays null and gives false.
    const auto *shown = static_cast<const CSortFilterListWidget *>(list(tab));
    return shown && shown->listRead();
}

void CContentBrowserWidget::slotPlayItem()
{
    QString id;
    ItemType type = ItemType::Unknown;
    if (m_contentTab->currentIndex() == ShowTab) {
        const QModelIndex index = m_showWidget->getCurrentIndex();
        // With no current row the index is invalid, its sibling too, and the id comes out empty,
        // which ends the slot below.
        id = index.sibling(index.row(), CCustomShowItemModel::IdColumn).data().toString();
        type = ItemType::Show;
    } else if (m_contentTab->currentIndex() == CplTab) {
        const QModelIndex index = m_cplWidget->getCurrentIndex();
        id = index.sibling(index.row(), CCustomCplItemModel::IdColumn).data().toString();
        type = ItemType::CPL;
    }
    if (id.isEmpty())
        return;
    // The item is announced before the page changes, so a receiver connected directly knows it by
    // the time the player page is asked for.
    emit signalItemSelect(id, type);
    emit signalSetCurrentWidget(PlayerPage);
}

int CContentBrowserWidget::currentRowCount() const
{
    switch (m_contentTab->currentIndex()) {
    case ShowTab:
        return m_showWidget->getRowCount();
    case CplTab:
        return m_cplWidget->getRowCount();
    case KdmTab:
        return m_kdmWidget->getRowCount();
    default:
        return 0;
    }
}

// Returns whether the current list has rows, from which the callers set the select button. Showing
// touches the current tab alone and does nothing when it is empty.
bool CContentBrowserWidget::showSelectionColumn(bool show)
{
    if (!show) {
        // Every tab leaves selection mode, not only the one now shown.
        m_showWidget->showSelectionColumn(false);
        m_cplWidget->showSelectionColumn(false);
        m_kdmWidget->showSelectionColumn(false);
        return currentRowCount() > 0;
    }
    if (currentRowCount() == 0)
        return false;
    switch (m_contentTab->currentIndex()) {
    case ShowTab:
        m_showWidget->showSelectionColumn(true);
        break;
    case CplTab:
        m_cplWidget->showSelectionColumn(true);
        break;
    case KdmTab:
        m_kdmWidget->showSelectionColumn(true);
        break;
    default:
        break;
    }
    return true;
}

void CContentBrowserWidget::showSelectAll(bool show)
{
    // When a tab change leads here the index already names the new tab, so the current one is not
    // the one that had the button; all three are cleared.
    if (!show) {
        m_showWidget->showSelectAll(false);
        m_cplWidget->showSelectAll(false);
        m_kdmWidget->showSelectAll(false);
        return;
    }
    switch (m_contentTab->currentIndex()) {
    case ShowTab:
        m_showWidget->showSelectAll(true);
        break;
    case CplTab:
        m_cplWidget->showSelectAll(true);
        break;
    case KdmTab:
        m_kdmWidget->showSelectAll(true);
        break;
    default:
        break;
    }
}

bool CContentBrowserWidget::checkIfItemsAreSelected() const
{
    if (currentRowCount() == 0)
        return false;
    switch (m_contentTab->currentIndex()) {
    case ShowTab:
        return m_showWidget->checkIfItemsAreSelected();
    case CplTab:
        return m_cplWidget->checkIfItemsAreSelected();
    case KdmTab:
        return m_kdmWidget->checkIfItemsAreSelected();
    default:
        return false;
    }
}

void CContentBrowserWidget::setDeleteButtonEnabled(bool enabled)
{
    // A role that may not delete one item of the tab may not delete many.
    static const QString tabGroups[TabCount] = {QStringLiteral("contentBrowser.deleteShow"),
        QStringLiteral("contentBrowser.deleteClip"), QStringLiteral("contentBrowser.deleteKeys")};
    // A list whose last read failed takes no changes.
    const int tab = m_contentTab ? m_contentTab->currentIndex() : -1;
    // The range test stands first because it guards tabGroups[tab], whose order is that of the
    // tabs. The list must have been read, and three rights are needed with read-write access:
    // deleteMultiple, the page and the tab's own entry.
    const bool allowed = tab >= 0 && tab < TabCount && listRead(tab)
        && readWrite(QStringLiteral("contentBrowser.deleteMultiple"))
        && readWrite(QStringLiteral("contentBrowser")) && readWrite(tabGroups[tab]);
    // Callers say only whether something is ticked; the rights and the state of the list are
    // looked up anew at each call.
    m_btnDelete->setEnabled(enabled && allowed);
}

void CContentBrowserWidget::slotSelectMultiple(bool checked)
{
    if (checked)
        slotShowToolBoxWidgets();
    else
        slotHideToolBoxWidgets();
}

void CContentBrowserWidget::slotShowToolBoxWidgets()
{
    m_btnDelete->show();
    const bool hasRows = showSelectionColumn(true);
    showSelectAll(true);
    if (hasRows) {
        setDeleteButtonEnabled(checkIfItemsAreSelected());
    } else {
        m_btnSelectMultiple->setEnabled(false);
        setDeleteButtonEnabled(false);
    }
}

// Also the common way to settle the tool box: tab changes, leaving the page and answers outside
// the selection mode come here, so it has to work when the mode is already off.
void CContentBrowserWidget::slotHideToolBoxWidgets()
{
    // Enabled first and disabled again below when the current list is empty, so the row count has
    // the last word.
    m_btnSelectMultiple->setEnabled(true);
    m_btnDelete->hide();
    const bool hasRows = showSelectionColumn(false);
    showSelectAll(false);
    if (!hasRows)
        m_btnSelectMultiple->setEnabled(false);
    m_btnSelectMultiple->setChecked(false);
}

void CContentBrowserWidget::slotItemsSelectionChanged()
{
    // The signal may come from a list on a hidden tab; the button still goes by the ticks of the
    // current one.
    setDeleteButtonEnabled(checkIfItemsAreSelected());
}

void CContentBrowserWidget::slotApplyRights()
{
    m_showWidget->slotApplyRights();
    m_cplWidget->slotApplyRights();
    m_kdmWidget->slotApplyRights();
    // The lists take the new rights first. Testing the select button keeps delete disabled outside
    // the selection mode, whatever ticks remain.
    setDeleteButtonEnabled(m_btnSelectMultiple->isChecked() && checkIfItemsAreSelected());
}

void CContentBrowserWidget::slotGetErrorList()
{
    const int tab = m_contentTab->currentIndex();
    // Also ends the slot when no tab is current, since list() then gives null.
    if (!listRead(tab))
        return;
    // The ids are taken now: what the question counts is what is asked
    // about, also when a list answer rebuilds the rows meanwhile.
    QStringList ids;
    // Ticked rows that the filter hides are counted apart: with 5 ticked and 2 of them hidden, 3
    // ids are deleted and the question names the 2 left out.
    int hidden = 0;
    switch (tab) {
    case ShowTab:
        ids = m_showWidget->checkedShownIds();
        hidden = m_showWidget->checkedHiddenCount();
        break;
    case CplTab:
        ids = m_cplWidget->checkedShownIds();
        hidden = m_cplWidget->checkedHiddenCount();
        break;
    case KdmTab:
        ids = m_kdmWidget->checkedShownIds();
        hidden = m_kdmWidget->checkedHiddenCount();
        break;
    default:
        return;
    }
    if (ids.isEmpty())
        return;
    QString text = tr("Items to delete: %1").arg(ids.size()) + QStringLiteral("<br>");
    // arg fills the lowest marker present, so the lone %2 takes the count.
    if (hidden > 0)
        text += tr("Hidden by the filter, not deleted: %2").arg(hidden) + QStringLiteral("<br>");
    text += tr("Do you want to proceed ahead with delete?");
    // The box returns the text of the pressed button, so the translated word is kept for the
    // comparison; any other result ends the deletion.
    const QString yes = tr("Yes");
    CCustomMessageBox box(this);
    const QString pressed
        = box.showMessageBox(tr("Delete confirmation"), text, {yes, tr("No")}, CustomMessageBox::Question);
    if (pressed != yes)
        return;
    showProgressIndicator();
    // The tab was taken before the question, together with the ids, so they go to the list they
    // came from. slotDeleteErrors or slotDeleteErrorsFailed hides the indicator when that list
    // reports.
    switch (tab) {
    case ShowTab:
        m_showWidget->getShowDeleteErrors(ids);
        break;
    case CplTab:
        m_cplWidget->getCplDeleteErrors(ids);
        break;
    // Only KdmTab arrives here, as an unknown tab has returned from the first switch.
    default:
        m_kdmWidget->getKdmDeleteErrors(ids);
        break;
    }
}

void CContentBrowserWidget::slotDeleteErrors(DeleteItemList items, QString type)
{
    // The operator decides now: nothing is busy while the dialog asks.
    hideProgressIndicator();
    // The dialog answers through signalIdsToBeDeleted, which leads to slotDeleteItems; until then
    // nothing is deleted.
    m_deleteDialog->recordUserResponse(items, type);
}

void CContentBrowserWidget::slotDeleteErrorsFailed()
{
    // Without a report there is nothing to decide: the deletion ends here, and the ticks stay for
    // another try.
    hideProgressIndicator();
}

void CContentBrowserWidget::slotDeleteItems(QStringList ids, QString type)
{
    CLogger::Debug(QStringLiteral("Ids to be deleted ") + ids.join(QLatin1Char(' ')));
    deleteMultiple(ids, type);
}

void CContentBrowserWidget::deleteMultiple(const QStringList &ids, const QString &type)
{
    QObject *list = nullptr;
    // The type chooses the list, not the tab that happens to be current. The delete is asked for
    // before the read, since a read made first would bring back the rows about to go.
    if (type == QLatin1String("CPL")) {
        list = m_cplWidget;
        m_cplWidget->deleteMultiple(ids);
        m_cplWidget->refreshModel();
    } else if (type == QLatin1String("SHOW")) {
        list = m_showWidget;
        m_showWidget->deleteMultiple(ids);
        m_showWidget->refreshModel();
    } else if (type == QLatin1String("KDM")) {
        list = m_kdmWidget;
        m_kdmWidget->deleteMultiple(ids);
        m_kdmWidget->refreshModel();
    }
    // An unknown type deletes nothing, and the indicator is not shown, as no answer would come to
    // hide it.
    if (!list)
        return;
    // countRefresh hides the indicator at the next answer or failure of this list.
    m_deleteRefreshList = list;
    showProgressIndicator();
}

void CContentBrowserWidget::slotRefresh()
{
    // The operator asks for the list as it is now: a read still unanswered
    // does not answer it if the main status told of a change since.
    switch (m_contentTab->currentIndex()) {
    case ShowTab:
        m_showWidget->refreshModel(ListRead::AfterChange);
        break;
    case CplTab:
        m_cplWidget->refreshModel(ListRead::AfterChange);
        break;
    case KdmTab:
        m_kdmWidget->refreshModel(ListRead::AfterChange);
        break;
    default:
        break;
    }
}

void CContentBrowserWidget::slotSelectionMode(bool on)
{
    m_showWidget->setOpenInPlayerActionState(on);
    m_cplWidget->setOpenInPlayerActionState(on);
}

void CContentBrowserWidget::updateTabTexts()
{
    // Each title gets a quarter of what the page has beyond 620 pixels: a width of 1820 gives 300.
    // The call from setUI comes before the page has its final size; resizeEvent works it out
    // again.
    const int width = (this->width() - 620) / 4;
    m_contentTab->setTabText(ShowTab, CUtil::getElidedText(tr("Shows"), width));
    m_contentTab->setTabText(CplTab, CUtil::getElidedText(tr("Clips"), width));
    m_contentTab->setTabText(KdmTab, CUtil::getElidedText(tr("Keys"), width));
    // The tool tips hold the whole titles the narrow tabs may cut.
    m_contentTab->setTabToolTip(ShowTab, tr("Shows"));
    m_contentTab->setTabToolTip(CplTab, tr("Clips"));
    m_contentTab->setTabToolTip(KdmTab, tr("Keys"));
}

void CContentBrowserWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateTabTexts();
}
