/*
 * Builds the ingest page: a tab with the job queue, a tab for storage, and a disk space bar in the
 * tab corner. The shared ingest model feeds the queue view, and its read results drive both the
 * failure bar and the queue menu. Each main status refreshes the disk figures and the storage
 * list, then reads the job list again or updates just the current job's row. The bar's second mark
 * adds the size selected on the storage tab to the used space. Rights gate the page as a whole and
 * some menu entries one by one.
 */
#include "CIngestWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCredentialManager.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomMessageBox.h"
#include "CCustomProgressBar.h"
#include "CCustomView.h"
#include "CIngestHtmlDelegate.h"
#include "CIngestJobInfo.h"
#include "CIngestModel.h"
#include "CListReadFailureBar.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CNewIngestWidget.h"
#include "CProgressBarDelegate.h"
#include "CPropertyWidget.h"
#include "CUtil.h"
#include "LocalNumber.h"
#include "PageIndexes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The job model's rank column: running jobs rank highest.
constexpr int RankColumn = 6;
} // namespace

// The order matters: setUI connects to the model and makes the menu actions and storage widget
// that slotApplyRights uses, and updateDiskSpace writes to the corner's widgets.
CIngestWidget::CIngestWidget(QWidget *parent)
    : QFrame(parent)
{
    m_ingestModel = CModelFactory::instance()->getIngestModel();
    setUI();
    slotApplyRights();
    // The disk space of the status that made the page, until the next one.
    if (CApplication::m_cache) {
        CMainStatus status;
        CApplication::m_cache->getMainStatus(status);
        updateDiskSpace(status);
    }
}

void CIngestWidget::setUI()
{
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("m_ingestTab"));

    m_queueIngestView = new CCustomView(false, this, true);
    m_queueIngestView->setObjectName(QStringLiteral("m_queueIngestView"));
    m_queueIngestView->setModel(m_ingestModel, true, true);
    m_queueIngestView->setItemDelegate(new CIngestHtmlDelegate(m_queueIngestView));
    // A column delegate takes precedence over the view's own, so column 2 draws progress bars and
    // the other columns keep the HTML rows.
    m_queueIngestView->setItemDelegateForColumn(2, new CProgressBarDelegate(m_queueIngestView));
    // Hidden columns stay in the model, so the view can still be sorted by the rank in column 6.
    for (int column : {3, 4, 5, 6, 7})
        m_queueIngestView->setColumnHidden(column, true);
    m_queueIngestView->setColumnWidth(0, 45);
    m_queueIngestView->setColumnWidth(1, 400);
    m_queueIngestView->setEmptyTableText(QObject::tr("No ingest job pending"));
    m_queueIngestView->slotSortTable(RankColumn, Qt::DescendingOrder);
    createQueueMenu();

    m_newIngestWidget = new CNewIngestWidget(this);
    m_newIngestWidget->setObjectName(QStringLiteral("m_newIngestWidget"));

    auto *queuePage = new QWidget(this);
    queuePage->setObjectName(QStringLiteral("m_queuePage"));
    m_queueReadFailureBar = new CListReadFailureBar(queuePage);
    auto *queueColumn = new QVBoxLayout(queuePage);
    queueColumn->setContentsMargins(0, 0, 0, 0);
    queueColumn->setSpacing(0);
    queueColumn->addWidget(m_queueReadFailureBar);
    queueColumn->addWidget(m_queueIngestView);
    // The tab order counts: the disk bar compares the current index with StorageTab, and
    // signalShowIngestWidget passes an index straight to the tab widget.
    m_tabWidget->addTab(queuePage, tr("Ingest jobs"));
    m_tabWidget->addTab(m_newIngestWidget, tr("Storage"));
    m_tabWidget->setCornerWidget(createCornerWidget(), Qt::TopRightCorner);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabWidget);

    connect(m_queueIngestView, &CCustomView::signalShowContextMenu, this,
        &CIngestWidget::slotShowQueueIngestViewContextMenu);
    connect(m_ingestModel, &CIngestModel::signalCannotAbortIngestJobs, this,
        &CIngestWidget::slotCannotAbortIngestJobs);
    connect(m_ingestModel, &CIngestModel::signalCannotSwitchToJob, this, &CIngestWidget::slotCannotSwitchToJob);
    connect(m_ingestModel, &CIngestModel::signalListReadResult, this, &CIngestWidget::slotListReadResult);
    connect(m_queueReadFailureBar, &CListReadFailureBar::signalRetry, m_ingestModel,
        &CIngestModel::updateIngestJobList);
    connect(m_newIngestWidget, &CNewIngestWidget::signalSetAfterIngestSize, this,
        &CIngestWidget::slotSetAfterIngestSize);
    connect(m_newIngestWidget, &CNewIngestWidget::signalShowIngestWidget, m_tabWidget,
        &QTabWidget::setCurrentIndex);
    connect(m_newIngestWidget, &CNewIngestWidget::signalSetCurrentWidget, this,
        &CIngestWidget::signalSetCurrentWidget);
    // Connected last, because adding the first tab already changes the current index, at a time
    // when the disk bar the slot draws on does not exist yet.
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &CIngestWidget::slotIngestTabChanged);
}

QWidget *CIngestWidget::createCornerWidget()
{
    auto *corner = new QWidget(this);
    corner->setObjectName(QStringLiteral("m_ingestCornerWidget"));
    m_diskSpaceCaption = new QLabel(tr("Disk space:"), corner);
    m_diskSpaceCaption->setObjectName(QStringLiteral("m_diskSpaceCaption"));
    m_diskSpaceValue = new QLabel(corner);
    m_diskSpaceValue->setObjectName(QStringLiteral("m_diskSpaceValue"));
    m_diskSpaceProgressBar = new CCustomProgressBar(corner);
    m_diskSpaceProgressBar->setObjectName(QStringLiteral("m_diskSpaceProgressBar"));
    m_diskSpaceProgressBar->setTextVisible(false);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_diskSpaceCaption);
    // The stretch keeps the caption at the left end and pushes the figures to the right end, above
    // the bar.
    row->addStretch();
    row->addWidget(m_diskSpaceValue);
    auto *column = new QVBoxLayout(corner);
    column->setSpacing(1);
    // The bar ends above the tab pane's edge, which would cover its lower half.
    column->setContentsMargins(0, 0, 6, 5);
    column->addLayout(row);
    column->addWidget(m_diskSpaceProgressBar);
    return corner;
}

// The actions are members because gateQueueMenu switches the first two later; it does not touch
// Properties.
void CIngestWidget::createQueueMenu()
{
    m_queueIngestViewContextMenu = new CCustomContextMenu(this);
    m_queueIngestViewContextMenu->setObjectName(QStringLiteral("m_queueIngestViewContextMenu"));
    m_startNowAction = m_queueIngestViewContextMenu->addContextMenuAction(tr("Start ingest now"));
    m_startNowAction->setObjectName(QStringLiteral("contextMenuActionStartIngestNow"));
    m_abortAction = m_queueIngestViewContextMenu->addContextMenuAction(tr("Cancel"));
    m_abortAction->setObjectName(QStringLiteral("contextMenuActionAbortAndDelete"));
    m_propertiesAction = m_queueIngestViewContextMenu->addContextMenuAction(tr("Properties"));
    m_propertiesAction->setObjectName(QStringLiteral("contextMenuActionProperties"));
    connect(m_startNowAction, &CCustomContextMenuAction::triggered, this,
        &CIngestWidget::slotStartIngestNowActionHandler);
    connect(m_abortAction, &CCustomContextMenuAction::triggered, this, &CIngestWidget::slotAbortActionHandler);
    connect(m_propertiesAction, &CCustomContextMenuAction::triggered, this,
        &CIngestWidget::slotPropertyActionHandler);
}

bool CIngestWidget::readWrite(const char *group)
{
    return CCredentialManager::getInstance()->IsAllowed(QLatin1String(group), AccessLevel::ReadWrite);
}

// Disabling the page disables all its children, so the finer groups checked afterwards matter only
// to users who hold the "ingest" right.
void CIngestWidget::slotApplyRights()
{
    setEnabled(readWrite("ingest"));
    gateQueueMenu();
    m_newIngestWidget->applyRights();
}

// Each action needs its right and a list whose last read succeeded. Both slotApplyRights and
// slotListReadResult call this, so a change of either condition reaches the menu.
void CIngestWidget::gateQueueMenu()
{
    const bool read = m_ingestModel->listRead();
    m_startNowAction->setEnabled(read && readWrite("ingest.startIngestNow"));
    m_abortAction->setEnabled(read && readWrite("ingest.abortAndDelete"));
}

void CIngestWidget::slotListReadResult(int status)
{
    m_queueReadFailureBar->setReadResult(status);
    // The menu asks the model's listRead(), not the status given here, so the model must have
    // updated that before it emits the signal.
    gateQueueMenu();
}

// The three indexes are the page shown now and the two before it. Ingest, properties, ingest
// returns early and keeps the page's state; another page, properties, ingest refreshes it.
void CIngestWidget::slotManageIngestWidgetShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
{
    using namespace smsConstants;
    if (currentIndex == ingest_widget_index) {
        // A return from the property page opened here keeps everything.
        if (lastIndex == property_widget_index && secondLastIndex == ingest_widget_index)
            return;
        m_newIngestWidget->slotShowNewIngestWidget();
        m_ingestModel->updateIngestJobList();
    } else if (currentIndex != property_widget_index) {
        // Opening the property page does not count as leaving; going on from there to a third page
        // does.
        m_newIngestWidget->leaveNewIngestWidget();
    }
}

void CIngestWidget::mainStatusUpdateNotification()
{
    if (!CApplication::m_cache)
        return;
    CMainStatus status;
    CApplication::m_cache->getMainStatus(status);
    updateDiskSpace(status);
    m_newIngestWidget->updateExternalStorageList(status);
    const QString currentJob = status.getCurrentIngestJobId();
    // A list whose last read failed is read again at every status.
    if (status.getIngestJobsLastChangeTime() != m_ingestJobsChangeTime || !m_ingestModel->listRead()) {
        m_ingestModel->updateIngestJobList();
        // The change time is remembered when the read is requested, so the next status with the
        // same time does not request it again unless the read failed.
        m_ingestJobsChangeTime = status.getIngestJobsLastChangeTime();
    } else if (currentJob != m_currentIngestJobId) {
        // A job that started, ended or gave way to another changes more than one row, so the whole
        // list is read even though its change time stayed the same.
        m_ingestModel->updateIngestJobList();
        m_ingestJobsChangeTime = status.getIngestJobsLastChangeTime();
    } else if (!currentJob.isEmpty()) {
        // Same job, same list: only its progress can have moved, and one row is updated without a
        // read.
        m_ingestModel->updateRow(currentJob, status.getCurrentIngestJobTitle(), status.getCurrentIngestJobState(),
            status.getCurrentIngestJobDoneSizeInBytes(), status.getCurrentIngestJobTotalSizeInBytes());
    }
    // Stored last, since the comparison above needs the job of the previous status.
    m_currentIngestJobId = currentJob;
}

// The used space in the bar's unit, 1/1024 GB, cut to a whole number: 1.5 GB gives 1536.
int CIngestWidget::usedMark() const
{
    return int(m_usedDiskSpaceGb * 1024);
}

void CIngestWidget::updateDiskSpace(const CMainStatus &status)
{
    const quint64 total = status.getLocalStorageTotalSizeInBytes();
    const quint64 used = status.getLocalStorageUsedSizeInBytes();
    // Without a known total the bar keeps its last range and marks; only the text below is
    // rewritten.
    if (total != 0) {
        m_diskSpaceProgressBar->setMaximum(int(CUtil::byteToGigaByte(total) * 1024));
        // More used than there is reads as full.
        m_usedDiskSpaceGb = CUtil::byteToGigaByte(std::min(used, total));
        m_diskSpaceProgressBar->setValue(usedMark());
        // On the storage tab the mark includes the selection: 100 GB used and a selection of 2048
        // put it at 102400 + 2048 = 104448.
        m_diskSpaceProgressBar->setAfterIngestSize(m_tabWidget->currentIndex() == StorageTab
                ? int(m_usedDiskSpaceGb * 1024 + m_afterIngestSelection)
                : usedMark());
    }
    // The text shows the used size uncapped: 510 GB used of 500 fills the bar, yet reads as 510
    // here.
    m_diskSpaceValue->setText(QStringLiteral("%1 %2 %3 GB")
                                  .arg(localNumber(CUtil::byteToGigaByte(used), 'f', 2), tr("/"),
                                      localNumber(CUtil::byteToGigaByte(total), 'f', 2)));
}

// The size comes in the bar's unit, 1/1024 GB, and is kept so that the next status can draw the
// same mark again on the storage tab.
void CIngestWidget::slotSetAfterIngestSize(double size)
{
    m_afterIngestSelection = size;
    m_diskSpaceProgressBar->setAfterIngestSize(int(m_usedDiskSpaceGb * 1024 + size));
}

void CIngestWidget::slotIngestTabChanged(int index)
{
    // The selection is asked for afresh on entering the storage tab; on any other tab the mark
    // falls back to the used space, so no planned part shows.
    if (index == StorageTab)
        m_diskSpaceProgressBar->setAfterIngestSize(usedMark() + int(m_newIngestWidget->getSelectedItemsSize()));
    else
        m_diskSpaceProgressBar->setAfterIngestSize(usedMark());
}

// The index only decides whether the menu opens, so a click beside the rows shows none; the
// handlers work on the view's selected row.
void CIngestWidget::slotShowQueueIngestViewContextMenu(QPoint pos, QModelIndex index)
{
    if (index.isValid())
        m_queueIngestViewContextMenu->slotShowContextMenu(pos);
}

void CIngestWidget::slotStartIngestNowActionHandler()
{
    m_ingestModel->switchToIngestJob(m_queueIngestView->getSelectedIndex());
}

void CIngestWidget::slotAbortActionHandler()
{
    const QModelIndex index = m_queueIngestView->getSelectedIndex();
    // With no row selected there is nothing to abort; a refusal comes back through
    // signalCannotAbortIngestJobs.
    if (index.isValid())
        m_ingestModel->abortIngestJobs(index);
}

void CIngestWidget::slotPropertyActionHandler()
{
    const QModelIndex index = m_queueIngestView->getSelectedIndex();
    if (!index.isValid())
        return;
    CIngestJobInfo job;
    if (m_ingestModel->getIngestJobInfo(index, job))
        CPropertyWidget::instance()->showIngestJobProperty(&job);
    // Sent after the property widget has been filled, so the page has its content when the
    // receiver switches to it.
    emit signalSetCurrentWidget(smsConstants::property_widget_index);
}

// A refusal arrives as a signal of the model, which is why slotStartIngestNowActionHandler checks
// no result itself.
void CIngestWidget::slotCannotSwitchToJob()
{
    CCustomMessageBox box(this);
    box.showMessageBox(tr("Start ingest now"), tr("Cannot start ingesting this job."), {tr("Ok")},
        CustomMessageBox::Information);
}

void CIngestWidget::slotCannotAbortIngestJobs()
{
    CCustomMessageBox box(this);
    box.showMessageBox(
        tr("Abort and delete"), tr("Cannot abort this job."), {tr("Ok")}, CustomMessageBox::Information);
}
