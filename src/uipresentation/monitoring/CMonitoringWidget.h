#pragma once

#include "CErrorMessageInformation.h"
#include "CRAIDStatus.h"
#include "CStorageStatus.h"
#include "Enumerations.h"
#include "IIngestJobMediatorInterface.h"
#include "IIngestJobObserverInterface.h"
#include "IRaidMediatorInterface.h"
#include "IRaidObserverInterface.h"
#include "TObserverRegistration.h"

#include <QFrame>

#include <memory>
#include <optional>

class CCustomComboBox;
class CCustomView;
class CMainStatus;
class CProgressIndicator;
class CStorageStatusReadFailureBar;
class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace MonitoringWidget {
enum Periodicity { Stop = 0, Every3000Ms = 3000 };
}

// Page 9 ("Status" in the top bar): the server's status messages with their
// filters and the health report export ("Projector"), the storage and RAID
// state ("Storage") and the immersive sound renderer's state ("Sound").
//
// While the page is shown it asks for the storage and RAID status on entry
// and every 3000 ms (a bar above the rows tells a failed read, whose Retry
// asks again at once); a tick is skipped while the previous pair has not been
// answered, except that every fourth tick in a row sends anyway. The status
// messages are fetched on any page whenever their change time in the main
// status moves; they fill the shared error status model.
class CMonitoringWidget : public QFrame, public IIngestJobObserverInterface, public IRaidObserverInterface
{
    Q_OBJECT
public:
    // Ticks skipped in a row while the previous pair is outstanding.
    static constexpr int SkippedTicksBeforeResend = 3;

    explicit CMonitoringWidget(QWidget *parent = nullptr);
    ~CMonitoringWidget() override;

    // Every main status with result 0 (read from the status cache).
    void mainStatusUpdateNotification();

    // Stops the refresh timer; a non-zero period starts it again.
    void resetTimer(MonitoringWidget::Periodicity period);
    int refreshTimerId() const { return m_timerId; }
    int refreshInterval() const { return m_timerId ? m_timerPeriod : 0; }
    // Whether a storage or RAID request sent by the page is unanswered.
    bool storagePairOutstanding() const { return m_pendingStorageAnswers > 0 || m_pendingRaidAnswers > 0; }

    // IIngestJobObserverInterface: only the storage status is used.
    void notifyIngestJobList(int, CIngestJobInformation *) override {}
    void notifyExternalStorageList(int, CExternalStorageInformation *) override {}
    void notifyParseExternalStorage(int) override {}
    void notifyExternalStorageParsingStatus(int, CExternalStorageParsingInformation *) override {}
    void notifyParsingReport(int, CParsingReport *) override {}
    void notifyAddIngestJobs(int) override {}
    void notifyAddIngestJob(int, QString) override {}
    void notifyAbortIngestJobs(int) override {}
    void notifySwitchToIngestJob(int) override {}
    void notifyStopExternalStorageParsing(int) override {}
    void notifyGetStorageStatus(int result, CStorageStatus *status) override;
    void notifyParsedShowListPage(int, CShowInformation *) override {}
    void notifyParsedCplListPage(int, CCplInformation *) override {}
    void notifyParsedKdmListPage(int, CKdmInformation *) override {}
    void notifyClearIngestJobHistory(int) override {}

    // IRaidObserverInterface: only the RAID status is used.
    void notifyGetRAIDStatus(int result, CRAIDStatus *status) override;
    void notifyConfigureRAID(int) override {}
    void notifyIdentifyHDDFromRAID(int) override {}
    void notifyReboot(int) override {}
    void notifyStartFileSystemCheck(int) override {}
    void notifyFileSystemCheckStatus(int, CFileSystemCheckStatus *) override {}
    void notifyFileSystemCheckOptions(int, QStringList) override {}

signals:
    void signalGetStorageStatus(int result, CStorageStatus status);
    void signalGetRAIDStatus(int result, CRAIDStatus status);

public slots:
    void slotManageMonitoringWidgetShowHideActions(int secondLastIndex, int lastIndex, int currentIndex);
    void slotShowHideSecondaryFilterComboBoxes(int index);
    void slotApplyseverityFilter(int index);
    void slotApplyCategoryFilter(int index);
    void slotApplyDescriptionFilter(const QString &pattern);
    void slotApplyNoFilter();
    void slotApplyDefaultSorting();
    void slotStatusMessagesReceived();
    void slotFetchHealthReport();
    void slotExportHealthReport(int result, const QString &report);
    void slotSaveHealthReportToFile(const QString &fileName);
    void slotGetStorageStatus(int result, const CStorageStatus &status);
    void slotGetRAIDStatus(int result, const CRAIDStatus &status);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QWidget *createProjectorTab();
    QWidget *createStorageTab();
    QWidget *createSoundTab();
    QLabel *addStorageRow(class QVBoxLayout *column, const QString &title);
    void setImmersiveAudioInformation(const CMainStatus &status);
    void sendStoragePair();
    void showStorageStatus();
    void updateExportButton();
    void showBusyIndicator();

    QTabWidget *m_tabs = nullptr;
    QWidget *m_filterBar = nullptr;
    QLabel *m_immersiveSoundValue = nullptr;
    QLineEdit *m_descriptionFilter = nullptr;
    CCustomComboBox *m_severityFilterComboBox = nullptr;
    CCustomComboBox *m_userFilterComboBox = nullptr;
    CCustomComboBox *m_mainFilterComboBox = nullptr;
    QAbstractItemModel *m_statusModel = nullptr;
    QPushButton *m_exportButton = nullptr;
    CCustomView *m_errorStatusView = nullptr;
    CProgressIndicator *m_progressIndicator = nullptr;
    qint32 m_lastMessagesChangeTime = 0;
    QString m_healthReport;
    QWidget *m_storageStatusWidget = nullptr;
    CStorageStatusReadFailureBar *m_storageReadFailureBar = nullptr;
    QLabel *m_errorValue = nullptr;
    QLabel *m_storageStatusValue = nullptr;
    QLabel *m_totalSizeValue = nullptr;
    QLabel *m_usedSizeValue = nullptr;
    QLabel *m_rebuildTitle = nullptr;
    QProgressBar *m_rebuildProgression = nullptr;
    // The storage state of the last storage read, and the last RAID read:
    // the storage status row is made of both, and stays empty until both
    // were read.
    StorageState m_storageState = StorageState::Healthy;
    bool m_storageRead = false;
    std::optional<CRAIDStatus> m_raidStatus;
    int m_timerId = 0;
    int m_timerPeriod = 0;
    // Storage and RAID requests sent and not answered yet.
    int m_pendingStorageAnswers = 0;
    int m_pendingRaidAnswers = 0;
    int m_skippedTicks = 0;

    // Last members: the page leaves the mediators first.
    std::unique_ptr<TObserverRegistration<IIngestJobMediatorInterface, IIngestJobObserverInterface>>
        m_ingestRegistration;
    std::unique_ptr<TObserverRegistration<IRaidMediatorInterface, IRaidObserverInterface>> m_raidRegistration;
};
