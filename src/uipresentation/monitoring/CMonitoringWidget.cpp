/*
 * Shows status messages, storage and sound in three tabs and saves the health report. While the
 * page is current, a timer asks for the storage and the RAID status as a pair; the observer
 * callbacks turn each answer into a signal of the widget, whose slot fills the labels. Messages
 * are asked for when the main status tells another change time, and arrive through the model. A
 * health report comes through the model too, waits in m_healthReport while the operator picks a
 * file, and is then written.
 */
#include "CMonitoringWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCustomComboBox.h"
#include "CCustomFileDialog.h"
#include "CCustomView.h"
#include "CErrorStatusModel.h"
#include "CErrorStatusViewHtmlDelegate.h"
#include "CHealthReportFile.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CMonitoringTexts.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CProductInformation.h"
#include "CProgressIndicator.h"
#include "CSmsMediatorManager.h"
#include "CStorageStatusReadFailureBar.h"
#include "IMonitoringMediatorInterface.h"
#include "PageIndexes.h"
#include "ResultCode.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabWidget>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {

// Both the maximum of the rebuild bar and the cap put on the progression the server tells.
const int RebuildRange = 10000;
const int IndicatorSide = 100;
const int FilterWidth = 160;

// The values are the positions of the entries in m_mainFilterComboBox, so the two must keep the
// same order.
enum MainFilter { NoFilter = 0, DescriptionFilter = 1, SeverityFilter = 2, CategoryFilter = 3 };

// Null while there is no mediator manager. The type of the getter settles the type of the
// mediator; callers that send a request test the result first.
template <typename Mediator> Mediator *mediator(Mediator *(CSmsMediatorManager::*getter)() const)
{
    return CApplication::m_smsMediator ? (CApplication::m_smsMediator->*getter)() : nullptr;
}

QLabel *plainLabel()
{
    auto *label = new QLabel;
    // Texts set later may come from the server; as plain text they are shown letter for letter,
    // not read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

CMonitoringWidget::CMonitoringWidget(QWidget *parent)
    : QFrame(parent)
{
    // Fetched before the tabs are made, as createProjectorTab hands it to the view.
    m_statusModel = CModelFactory::instance()->getErrorStatusModel();

    m_tabs = new QTabWidget;
    m_tabs->addTab(createProjectorTab(), tr("Projector"));
    m_tabs->addTab(createStorageTab(), tr("Storage"));
    m_tabs->addTab(createSoundTab(), tr("Sound"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    // Belongs to no layout, so showBusyIndicator places it by hand each time.
    m_progressIndicator = new CProgressIndicator(this);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    m_progressIndicator->hide();

    // Connected once the boxes are filled: the first entry added to an empty box moves its index
    // from -1 to 0, which would run the filter slots during construction.
    connect(m_mainFilterComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CMonitoringWidget::slotShowHideSecondaryFilterComboBoxes);
    connect(m_severityFilterComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CMonitoringWidget::slotApplyseverityFilter);
    connect(m_userFilterComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CMonitoringWidget::slotApplyCategoryFilter);
    // textEdited tells of the operator's typing, not of text set by code.
    connect(m_descriptionFilter, &QLineEdit::textEdited, this, &CMonitoringWidget::slotApplyDescriptionFilter);
    connect(m_exportButton, &QPushButton::clicked, this, &CMonitoringWidget::slotFetchHealthReport);
    // Message lists and health reports both come back through this model's signals, not through an
    // observer callback of the widget.
    if (auto *model = qobject_cast<CErrorStatusModel *>(m_statusModel)) {
        connect(model, &CErrorStatusModel::signalStatusMessagesReceived, this,
                &CMonitoringWidget::slotStatusMessagesReceived);
        connect(model, &CErrorStatusModel::signalExportHealthReport, this,
                &CMonitoringWidget::slotExportHealthReport);
    }
    // The observer callbacks emit these two. Emitted from another thread, they are queued to the
    // widget's thread, where the slots may touch the labels.
    connect(this, &CMonitoringWidget::signalGetStorageStatus, this, &CMonitoringWidget::slotGetStorageStatus);
    connect(this, &CMonitoringWidget::signalGetRAIDStatus, this, &CMonitoringWidget::slotGetRAIDStatus);

    // Registered last: an answer may arrive from here on, and it needs the labels and the
    // connections above.
    m_ingestRegistration
        = std::make_unique<TObserverRegistration<IIngestJobMediatorInterface, IIngestJobObserverInterface>>(
            mediator(&CSmsMediatorManager::getIngestJobMediator), this);
    m_raidRegistration = std::make_unique<TObserverRegistration<IRaidMediatorInterface, IRaidObserverInterface>>(
        mediator(&CSmsMediatorManager::getRaidMediator), this);
}

CMonitoringWidget::~CMonitoringWidget()
{
    // Both registrations end before any member is destroyed, so that a callback does not meet a
    // half-destroyed widget.
    m_raidRegistration.reset();
    m_ingestRegistration.reset();
}

QWidget *CMonitoringWidget::createProjectorTab()
{
    m_errorStatusView = new CCustomView(false, nullptr, false);
    m_errorStatusView->setObjectName(QStringLiteral("m_ErrorStatusView"));
    m_errorStatusView->setModel(m_statusModel, false, true);
    // A Qt view does not take ownership of its delegate; the widget as parent deletes it.
    m_errorStatusView->setItemDelegate(new CErrorStatusViewHtmlDelegate(this));
    // Hidden columns stay in the model, where the filters and the default sorting use them. Hiding
    // and sizing follow setModel because the header has no sections without a model.
    m_errorStatusView->setColumnHidden(ErrorStatusViewColumns::descriptionColumn, true);
    m_errorStatusView->setColumnHidden(ErrorStatusViewColumns::categoryColumn, true);
    m_errorStatusView->setColumnHidden(ErrorStatusViewColumns::messageSeverityColumn, true);
    m_errorStatusView->setColumnWidth(ErrorStatusViewColumns::imageColumn, 32);
    m_errorStatusView->setColumnWidth(ErrorStatusViewColumns::htmlTextColumn, 200);
    m_errorStatusView->setEmptyTableText(tr("No status messages available"));

    auto *filterByLabel = new QLabel(tr("Filter by"));
    filterByLabel->setObjectName(QStringLiteral("filterByLabel"));
    m_mainFilterComboBox = new CCustomComboBox;
    m_mainFilterComboBox->setObjectName(QStringLiteral("m_mainFilterComboBox"));
    // In the order of MainFilter, whose values are compared with the index of the entry chosen.
    m_mainFilterComboBox->addItems({tr("None"), tr("Description"), tr("Severity"), tr("Category")});
    m_descriptionFilter = new QLineEdit;
    m_descriptionFilter->setObjectName(QStringLiteral("m_descriptionFilter"));
    // The three secondary filters start hidden, matching the first entry, "None".
    m_descriptionFilter->hide();
    m_severityFilterComboBox = new CCustomComboBox;
    m_severityFilterComboBox->setObjectName(QStringLiteral("m_severityFilterComboBox"));
    // The position plus one is the severity that slotApplyseverityFilter looks for, so a new entry
    // or another order changes what is filtered.
    m_severityFilterComboBox->addItems({tr("Maintenance"), tr("Warnings"), tr("Errors")});
    m_severityFilterComboBox->hide();
    m_userFilterComboBox = new CCustomComboBox;
    m_userFilterComboBox->setObjectName(QStringLiteral("m_userFilterComboBox"));
    // Here the position itself is the category looked for, without the added one.
    m_userFilterComboBox->addItems({tr("Hardware"), tr("Operational")});
    m_userFilterComboBox->hide();
    m_mainFilterComboBox->setFixedWidth(FilterWidth);
    m_descriptionFilter->setFixedWidth(FilterWidth);
    m_severityFilterComboBox->setFixedWidth(FilterWidth);
    m_userFilterComboBox->setFixedWidth(FilterWidth);
    m_exportButton = new QPushButton(tr("Export health report"));
    m_exportButton->setObjectName(QStringLiteral("exportLogButton"));

    m_filterBar = new QWidget;
    auto *filterRow = new QHBoxLayout(m_filterBar);
    filterRow->addWidget(filterByLabel);
    filterRow->addWidget(m_mainFilterComboBox);
    filterRow->addWidget(m_descriptionFilter);
    filterRow->addWidget(m_severityFilterComboBox);
    filterRow->addWidget(m_userFilterComboBox);
    filterRow->addStretch();
    filterRow->addWidget(m_exportButton);

    auto *tab = new QWidget;
    auto *column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_errorStatusView);
    column->addWidget(m_filterBar);
    return tab;
}

// Adds a title and an empty value label and returns the value label for the caller to name and
// fill. The labels are made without a parent and get one when their row joins the column of the
// tab.
QLabel *CMonitoringWidget::addStorageRow(QVBoxLayout *column, const QString &title)
{
    auto *titleLabel = new QLabel(title);
    titleLabel->setObjectName(QStringLiteral("lblStorageStatusPage"));
    QLabel *value = plainLabel();
    auto *row = new QHBoxLayout;
    row->addWidget(titleLabel);
    // The stretch of 1 gives the value the width that the title leaves over.
    row->addWidget(value, 1);
    column->addLayout(row);
    column->addSpacing(20);
    return value;
}

QWidget *CMonitoringWidget::createStorageTab()
{
    m_storageStatusWidget = new QWidget;
    m_storageStatusWidget->setObjectName(QStringLiteral("m_storageStatusWidget"));
    auto *column = new QVBoxLayout(m_storageStatusWidget);
    m_storageReadFailureBar = new CStorageStatusReadFailureBar(m_storageStatusWidget);
    // A retry sends the pair at once, whatever is still unanswered, and leaves the timer running
    // as it was.
    connect(m_storageReadFailureBar, &CReadFailureBar::signalRetry, this, &CMonitoringWidget::sendStoragePair);
    column->addWidget(m_storageReadFailureBar);
    m_storageStatusValue = addStorageRow(column, tr("Storage status"));
    m_storageStatusValue->setObjectName(QStringLiteral("m_storageStatusValue"));
    m_usedSizeValue = addStorageRow(column, tr("Used size"));
    m_usedSizeValue->setObjectName(QStringLiteral("m_usedSizeValue"));
    m_totalSizeValue = addStorageRow(column, tr("Total size"));
    m_totalSizeValue->setObjectName(QStringLiteral("m_totalSizeValue"));
    m_errorValue = addStorageRow(column, tr("Error"));
    m_errorValue->setObjectName(QStringLiteral("m_storageErrorValue"));
    m_errorValue->setWordWrap(true);

    m_rebuildTitle = new QLabel(tr("Rebuild progression"));
    m_rebuildTitle->setObjectName(QStringLiteral("lblStorageStatusPage"));
    m_rebuildProgression = new QProgressBar;
    m_rebuildProgression->setObjectName(QStringLiteral("m_pBarRebuildProgression"));
    m_rebuildProgression->setRange(0, RebuildRange);
    m_rebuildProgression->setValue(0);
    // Shown only while a read says the storage rebuilds.
    m_rebuildTitle->hide();
    m_rebuildProgression->hide();
    auto *rebuildRow = new QHBoxLayout;
    rebuildRow->addWidget(m_rebuildTitle);
    rebuildRow->addWidget(m_rebuildProgression);
    rebuildRow->addStretch();
    column->addLayout(rebuildRow);
    column->addStretch();
    return m_storageStatusWidget;
}

QWidget *CMonitoringWidget::createSoundTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("immersiveAudioWIdget"));
    auto *form = new QFormLayout(tab);
    m_immersiveSoundValue = plainLabel();
    m_immersiveSoundValue->setObjectName(QStringLiteral("m_immersiveSoundValue"));
    form->addRow(tr("Immersive sound renderer is"), m_immersiveSoundValue);
    return tab;
}

void CMonitoringWidget::resetTimer(MonitoringWidget::Periodicity period)
{
    // The old timer goes first, so at most one runs. An id of 0 stands for no timer, which
    // timerEvent relies on.
    if (m_timerId) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    m_timerPeriod = period;
    if (period != MonitoringWidget::Stop)
        m_timerId = startTimer(period);
}

void CMonitoringWidget::timerEvent(QTimerEvent *event)
{
    // Timers of the base class arrive here too and are passed on.
    if (event->timerId() != m_timerId || m_timerId == 0) {
        QFrame::timerEvent(event);
        return;
    }
    // A slow server: do not pile requests up behind the outstanding pair,
    // but ask again now and then in case an answer was lost.
    if ((m_pendingStorageAnswers > 0 || m_pendingRaidAnswers > 0) && m_skippedTicks < SkippedTicksBeforeResend) {
        // If the constant were 5, five ticks would pass in silence and the sixth would send a new
        // pair.
        ++m_skippedTicks;
        return;
    }
    sendStoragePair();
}

void CMonitoringWidget::sendStoragePair()
{
    // Every pair sent, also by a retry or by opening the page, starts the count of skipped ticks
    // anew.
    m_skippedTicks = 0;
    if (IIngestJobMediatorInterface *ingest = mediator(&CSmsMediatorManager::getIngestJobMediator)) {
        // Counted before the call: an answer that came during it would otherwise be deducted from
        // 0, and the count would then stay at 1. Without a mediator nothing is counted, as no
        // answer would bring the number down again.
        ++m_pendingStorageAnswers;
        ingest->getStorageStatus();
    }
    if (IRaidMediatorInterface *raid = mediator(&CSmsMediatorManager::getRaidMediator)) {
        ++m_pendingRaidAnswers;
        raid->getRAIDStatus();
    }
}

// Starts the polling when the monitoring page becomes the current one and stops it for any other
// page. Requests already sent are not withdrawn; their answers are still counted and shown.
void CMonitoringWidget::slotManageMonitoringWidgetShowHideActions(int, int, int currentIndex)
{
    if (currentIndex != smsConstants::monitoring_widget_index) {
        resetTimer(MonitoringWidget::Stop);
        return;
    }
    // Sent at once, so that the page need not wait a whole period for its first values.
    sendStoragePair();
    resetTimer(MonitoringWidget::Every3000Ms);
}

void CMonitoringWidget::mainStatusUpdateNotification()
{
    // Stays a default status when there is no cache.
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    // Any other time counts as a change, not just a later one. Main status updates with the same
    // time cause no new request.
    if (status.getMainMessagesLastChangeTime() != m_lastMessagesChangeTime) {
        // Runs until slotApplyDefaultSorting stops it, which happens when the messages are
        // received or a filter is applied.
        showBusyIndicator();
        if (IMonitoringMediatorInterface *monitoring = mediator(&CSmsMediatorManager::getMonitoringMediator))
            monitoring->getErrorMessages(QString());
        m_lastMessagesChangeTime = status.getMainMessagesLastChangeTime();
    }
    // Done at every update, as the change time compared above tells of the messages alone.
    setImmersiveAudioInformation(status);
}

void CMonitoringWidget::showBusyIndicator()
{
    const QWidget *area = parentWidget() ? parentWidget() : this;
    // Worked out at each showing, since the size may have changed: in an area of 800 by 600 the
    // indicator's corner goes to 350, 250.
    m_progressIndicator->setGeometry((area->width() - IndicatorSide) / 2, (area->height() - IndicatorSide) / 2,
                                     IndicatorSide, IndicatorSide);
    // The indicator is a sibling of the tabs and has to lie above them.
    m_progressIndicator->raise();
    m_progressIndicator->show();
    m_progressIndicator->startAnimation();
}

void CMonitoringWidget::setImmersiveAudioInformation(const CMainStatus &status)
{
    m_immersiveSoundValue->setText(CMonitoringTexts::immersiveSound(status));
}

void CMonitoringWidget::slotStatusMessagesReceived()
{
    // The view is told whether the read failed before it is sorted.
    if (auto *model = qobject_cast<CErrorStatusModel *>(m_statusModel))
        m_errorStatusView->setListReadFailed(model->lastReadFailed());
    updateExportButton();
    // Also ends the busy indicator that the request started.
    slotApplyDefaultSorting();
}

void CMonitoringWidget::updateExportButton()
{
    // The rows are counted in the model itself, and an empty list leaves nothing to export.
    m_exportButton->setEnabled(m_statusModel && m_statusModel->rowCount() > 0);
}

// Ends every filter change and every message answer: sorts by the hidden category column and stops
// the busy indicator.
void CMonitoringWidget::slotApplyDefaultSorting()
{
    m_errorStatusView->slotSortTable(ErrorStatusViewColumns::categoryColumn, Qt::DescendingOrder);
    m_progressIndicator->hide();
    m_progressIndicator->stopAnimation();
}

void CMonitoringWidget::slotShowHideSecondaryFilterComboBoxes(int index)
{
    // Set ahead of the filtering, so that a list emptied by it gives the right reason; without a
    // filter the default branch puts the usual text back.
    m_errorStatusView->setEmptyTableText(tr("Applied filter did not return any status message"));
    m_descriptionFilter->setVisible(index == DescriptionFilter);
    m_severityFilterComboBox->setVisible(index == SeverityFilter);
    m_userFilterComboBox->setVisible(index == CategoryFilter);
    switch (index) {
    case DescriptionFilter:
        // Choosing this entry just shows the line edit; the filter follows with the first edit.
        break;
    case SeverityFilter:
        // The box still holds its earlier choice and signals nothing until that changes, so the
        // choice is applied here.
        slotApplyseverityFilter(m_severityFilterComboBox->currentIndex());
        break;
    case CategoryFilter:
        slotApplyCategoryFilter(m_userFilterComboBox->currentIndex());
        break;
    default:
        // Reached for "None" and for an index of -1, when no entry is chosen.
        slotApplyNoFilter();
        slotApplyDefaultSorting();
        m_errorStatusView->setEmptyTableText(tr("No status messages available"));
        break;
    }
    // The empty text may have changed after the filtering, so the view is painted once more.
    m_errorStatusView->viewport()->update();
}

void CMonitoringWidget::slotApplyseverityFilter(int index)
{
    // "Warnings" is at position 1, so the column is filtered for "2".
    m_errorStatusView->slotFilterTable(ErrorStatusViewColumns::messageSeverityColumn, QString::number(index + 1));
    slotApplyDefaultSorting();
}

void CMonitoringWidget::slotApplyCategoryFilter(int index)
{
    // "Operational" is at position 1 and is filtered for "1".
    m_errorStatusView->slotFilterTable(ErrorStatusViewColumns::categoryColumn, QString::number(index));
    slotApplyDefaultSorting();
}

void CMonitoringWidget::slotApplyDescriptionFilter(const QString &pattern)
{
    // An invalid pattern matches no row: the list shows its empty text.
    const bool valid = QRegularExpression(pattern).isValid();
    // The expression "(?!)" cannot match anything. Typing "(a)" therefore empties the list at "("
    // and "(a" and fills it again with the closing bracket; an empty pattern is valid and matches
    // every row.
    m_errorStatusView->slotFilterTable(ErrorStatusViewColumns::descriptionColumn,
                                       valid ? pattern : QStringLiteral("(?!)"));
    slotApplyDefaultSorting();
}

void CMonitoringWidget::slotApplyNoFilter()
{
    // An empty pattern restricts nothing, and -1 names no single column, as in Qt's filter models.
    m_errorStatusView->slotFilterTable(-1, QString());
}

void CMonitoringWidget::slotFetchHealthReport()
{
    if (IMonitoringMediatorInterface *monitoring = mediator(&CSmsMediatorManager::getMonitoringMediator))
        monitoring->ExportHealthReport(QString());
    // Keeps a second click from sending another request meanwhile; updateExportButton sets the
    // button again after the answer or the next message list.
    m_exportButton->setEnabled(false);
}

void CMonitoringWidget::slotExportHealthReport(int result, const QString &report)
{
    if (result != ResultCode::Success) {
        // The operator asked for this report, so a dropped connection is shown too, unlike in the
        // polled storage and RAID answers.
        CNotificationManager::instance()->showRequestFailure(result);
    } else {
        // Kept in a member because the dialog's signal carries the file name alone. It has to be
        // set before exec, during which the save slot runs.
        m_healthReport = report;
        CProductInformation product;
        if (CApplication::m_cache)
            CApplication::m_cache->getProductInfo(product);
        CCustomFileDialog dialog(tr("Export logs"), this, QString());
        connect(&dialog, &CCustomFileDialog::signalSaveButtonClicked, this,
                &CMonitoringWidget::slotSaveHealthReportToFile);
        dialog.setDefaultFilename(
            CHealthReportFile::defaultFileName(product.getSerialNumber(), QDateTime::currentDateTime()));
        // Blocks here in an event loop of its own, so timer ticks and answers are still handled
        // while the dialog is open.
        dialog.exec();
    }
    // Reached after a failure as well, so that the operator can try again.
    updateExportButton();
}

void CMonitoringWidget::slotSaveHealthReportToFile(const QString &fileName)
{
    // Completed before saving, so that the storage root check sees the name that is really
    // written.
    const QString path = CHealthReportFile::withXmlSuffix(fileName);
    // Any outcome but Failed ends without a notification.
    if (CHealthReportFile::save(this, path, m_healthReport) != CExportFile::Outcome::Failed)
        return;
    const QString text = CHealthReportFile::failureText();
    // Cut at the first dash: "health report" becomes the title, "file could not be written -
    // report not saved" the text. A translation has to keep that dash as its first one; without
    // any, title and text would both be the whole sentence.
    const int dash = text.indexOf(QLatin1Char('-'));
    CNotificationManager::instance()->showNotification(text.left(dash).trimmed(), text.mid(dash + 1).trimmed(),
                                                       false, ErrorSeverityLevel::Error);
}

void CMonitoringWidget::notifyGetStorageStatus(int result, CStorageStatus *status)
{
    // The signal carries a copy, since a queued slot may run after the caller is done with the
    // object. A null pointer becomes a default status, and the result travels along to tell a
    // failure.
    emit signalGetStorageStatus(result, status ? *status : CStorageStatus());
}

void CMonitoringWidget::notifyGetRAIDStatus(int result, CRAIDStatus *status)
{
    emit signalGetRAIDStatus(result, status ? *status : CRAIDStatus());
}

void CMonitoringWidget::slotGetStorageStatus(int result, const CStorageStatus &status)
{
    // Observers may also be told answers this widget did not ask for. Without the floor at 0 the
    // count would go negative, and a later request would look answered too early.
    m_pendingStorageAnswers = qMax(0, m_pendingStorageAnswers - 1);
    // Told of every result, before the early return, so that a success reaches the bar as well as
    // a failure.
    m_storageReadFailureBar->setStorageResult(result);
    if (result != ResultCode::Success) {
        CNotificationManager::instance()->showNotificationForErrorCode(result);
        // The labels keep the values of the last successful read.
        return;
    }
    m_errorValue->setText(CMonitoringTexts::storageError(status.getError()));
    // Kept for showStorageStatus, which may run again later with a newer RAID answer.
    m_storageState = status.getStorageState();
    if (m_storageState == StorageState::Rebuilding) {
        m_rebuildTitle->show();
        m_rebuildProgression->show();
        // A progression of 12000 is shown as 10000; QProgressBar ignores a value beyond its range.
        // The comparison is made unsigned, before the cast, so that a huge number cannot turn
        // negative.
        m_rebuildProgression->setValue(int(qMin<quint32>(status.getRebuildProgression(), RebuildRange)));
    } else if (!m_rebuildTitle->isHidden() || !m_rebuildProgression->isHidden()) {
        // The test asks isHidden, not isVisible: the latter is also false while another tab is in
        // front, and the row would then stay after the rebuild has ended.
        m_rebuildTitle->hide();
        m_rebuildProgression->hide();
        m_rebuildProgression->setRange(0, RebuildRange);
        m_rebuildProgression->setValue(0);
    }
    m_totalSizeValue->setText(CMonitoringTexts::size(status.getTotalSizeInBytes()));
    m_usedSizeValue->setText(CMonitoringTexts::size(status.getUsedSizeInBytes()));
    // Set by a successful read and not taken back by a later failure.
    m_storageRead = true;
    showStorageStatus();
}

void CMonitoringWidget::slotGetRAIDStatus(int result, const CRAIDStatus &status)
{
    m_pendingRaidAnswers = qMax(0, m_pendingRaidAnswers - 1);
    // The bar gets the two results separately, as either request of a pair can fail alone.
    m_storageReadFailureBar->setRaidResult(result);
    if (result != ResultCode::Success) {
        CNotificationManager::instance()->showNotificationForErrorCode(result);
        return;
    }
    // Replaced on success alone, so after a failed read the storage text goes on using the last
    // RAID status known.
    m_raidStatus = status;
    showStorageStatus();
}

// Called from both answer slots, as the pair may be answered in either order: the second one
// completes the first text, and later each new answer is combined with the last good one of the
// other kind.
void CMonitoringWidget::showStorageStatus()
{
    // Not a state the server told: nothing before both were read.
    if (m_storageRead && m_raidStatus)
        m_storageStatusValue->setText(CMonitoringTexts::storageStatus(m_storageState, *m_raidStatus));
}
