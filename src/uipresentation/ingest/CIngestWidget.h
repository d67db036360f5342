#pragma once

#include <QFrame>
#include <QModelIndex>
#include <QPoint>
#include <QString>

class CCustomContextMenu;
class CCustomContextMenuAction;
class CCustomProgressBar;
class CCustomView;
class CIngestModel;
class CListReadFailureBar;
class CMainStatus;
class CNewIngestWidget;
class QLabel;
class QTabWidget;

// Page 8, ingest: the server's ingest job queue ("Ingest jobs", running jobs
// first) and the external storages' content ("Storage"), with the local
// storage's disk space in the tab bar's corner. The gauge's after-ingest
// mark adds what is ticked on the Storage tab while that tab is shown. The
// running job's progress follows the main status between two fetches of the
// job list. A failed read of the job list is told above it, with Retry; its
// rows then take no Cancel or Start now, and every main status reads it
// again until a read succeeds.
class CIngestWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CIngestWidget(QWidget *parent = nullptr);

    enum Tab { JobsTab = 0, StorageTab = 1 };

    // Every main status with result 0 while the user holds the read-write
    // right of "ingest.getExternalStorageList" (read from the status cache).
    void mainStatusUpdateNotification();

    QTabWidget *tabs() const { return m_tabWidget; }
    CNewIngestWidget *storageTab() const { return m_newIngestWidget; }
    CCustomView *queueView() const { return m_queueIngestView; }
    CCustomContextMenu *queueMenu() const { return m_queueIngestViewContextMenu; }
    CCustomProgressBar *diskSpaceBar() const { return m_diskSpaceProgressBar; }
    QLabel *diskSpaceLabel() const { return m_diskSpaceValue; }

signals:
    void signalSetCurrentWidget(int index);

public slots:
    void slotManageIngestWidgetShowHideActions(int secondLastIndex, int lastIndex, int currentIndex);
    void slotStartIngestNowActionHandler();
    void slotAbortActionHandler();
    void slotPropertyActionHandler();
    void slotShowQueueIngestViewContextMenu(QPoint pos, QModelIndex index);
    void slotCannotAbortIngestJobs();
    void slotCannotSwitchToJob();
    void slotSetAfterIngestSize(double size);
    void slotIngestTabChanged(int index);
    // The page and the queue menu follow the user's rights again.
    void slotApplyRights();

private:
    void setUI();
    QWidget *createCornerWidget();
    void createQueueMenu();
    void updateDiskSpace(const CMainStatus &status);
    int usedMark() const;
    static bool readWrite(const char *group);
    // The queue menu's entries follow the rights and the last list read.
    void gateQueueMenu();
    void slotListReadResult(int status);

    CIngestModel *m_ingestModel = nullptr;
    QTabWidget *m_tabWidget = nullptr;
    CCustomView *m_queueIngestView = nullptr;
    CListReadFailureBar *m_queueReadFailureBar = nullptr;
    CCustomContextMenu *m_queueIngestViewContextMenu = nullptr;
    CCustomContextMenuAction *m_startNowAction = nullptr;
    CCustomContextMenuAction *m_abortAction = nullptr;
    CCustomContextMenuAction *m_propertiesAction = nullptr;
    CNewIngestWidget *m_newIngestWidget = nullptr;
    QLabel *m_diskSpaceCaption = nullptr;
    QLabel *m_diskSpaceValue = nullptr;
    CCustomProgressBar *m_diskSpaceProgressBar = nullptr;
    qint32 m_ingestJobsChangeTime = 0;
    QString m_currentIngestJobId;
    double m_usedDiskSpaceGb = 0;
    double m_afterIngestSelection = 0;
};
