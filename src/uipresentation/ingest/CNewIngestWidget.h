#pragma once

#include <QFrame>
#include <QHash>
#include <QModelIndex>
#include <QPair>
#include <QString>
#include <QVector>

#include <memory>

class CCustomComboBox;
class CCustomContextMenu;
class CCustomContextMenuAction;
class CCustomView;
class CMainStatus;
class CNewIngestModel;
class CParsingOptions;
class CProgressIndicator;
class CStorageReadFailureBar;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The "Storage" tab of the ingest page: the operator picks one of the
// server's external storages (or all of them, one after another), looks at
// what an earlier parse found there or has it parsed anew, narrows and sorts
// the shows, compositions and keys found, ticks what is to be copied and
// sends it as ingest jobs. The rows live in the shared new-ingest model; the
// page keeps only its scan and selection state. During a scan of all sources
// the file counts are kept per storage and the label shows their sums.
// A storage list or a listing that could not be read is told above the
// list (CStorageReadFailureBar): a storage list is read again at every main
// status until it is read, a listing by Retry or by a new scan; a listing
// not read ends the scan (of all sources too) where it stands, with nothing
// ticked.
class CNewIngestWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int parsingState READ getParsingState WRITE setParsingState)
public:
    // The width of the list's item column, pixels.
    static constexpr int ItemColumnWidth = 540;

    explicit CNewIngestWidget(QWidget *parent = nullptr);
    ~CNewIngestWidget() override;

    int getParsingState() const { return m_parsingState; }
    void setParsingState(int state) { m_parsingState = state; }

    // The page is left for a page other than the property page.
    void leaveNewIngestWidget();
    void updateExternalStorageList(const CMainStatus &status);
    // The ticked size in MiB, the fraction cut off.
    unsigned int getSelectedItemsSize() const;
    int selectedItemCount() const { return m_selectedItemCount; }
    // The options the next parse request carries.
    CParsingOptions *getParsingOption();

    CCustomComboBox *sourceCombo() const { return m_sourceComboBox; }
    CCustomView *view() const { return m_newIngestView; }
    CCustomContextMenu *cplMenu() const { return m_cplContextMenu; }
    CCustomContextMenu *itemMenu() const { return m_itemContextMenu; }
    CCustomContextMenuAction *openInPlayerEntry() const { return m_openInPlayerAction; }
    QLabel *scanningLabel() const { return m_scanningLabel; }
    QLabel *countLabel() const { return m_countLabel; }
    QWidget *progressIndicator() const;
    QPushButton *stopButton() const { return m_stopScan; }
    CStorageReadFailureBar *readFailureBar() const { return m_readFailureBar; }

    // Applies the ingest rights again (also after a role change).
    void applyRights();

signals:
    void signalSetCurrentWidget(int index);
    void signalShowIngestWidget(int tab);
    void signalSetAfterIngestSize(double mebibytes);

public slots:
    void slotShowNewIngestWidget();
    void slotSourceComboBoxIndexChange(int index);
    void slotScanExternalStorageButtonClicked();
    void slotStopScanAll();
    void slotStartIngestButtonClicked();
    void slotExternalStorageList();
    void slotManageParsingCompletedState(int status);
    void slotScanProgress(int totalFilesCount, int processedFilesCount, QString url);
    void slotClearScanStatusWidgets();
    void slotParsingInterrupted(int error);
    void slotManageItemsSelectedForIngestCount(QModelIndex index);
    void slotSelectAll(bool on);
    void slotFilterPrimaryIndexChanged(int index);
    void slotFilterSecondaryIndexChanged(int index);
    void slotFilterSecondaryKDMIndexChanged(int index);
    void slotTitleBoxTextChanged(QString text);
    void slotFilterByImmersiveSound();
    void slotSortItems();
    void slotToggleSortOrder();
    void slotShowNewIngestViewContextMenu(QPoint pos, QModelIndex index);
    void slotPropertyActionHandler();
    void slotPlayNowActionHandler();
    void slotAddIngestJobs(bool failed);
    void slotExternalStorageListNotRead(int result);
    void slotListingNotRead(int result);
    // Retry on the read failure bar: reads again what could not be read.
    void slotRetryReads();

private:
    void setUI();
    QWidget *createBottomBar();
    void createContextMenus();
    void makeConnections();
    void scanSource(int index);
    void scanAll();
    // The scan (of all sources too) ends where it stands: Stop goes, Scan
    // comes back.
    void endScanAll();
    // The listing could not be followed to its end (its status answer did
    // not come or could not be read): the scan ends, and the page and a
    // notification say that the list holds what was found before.
    void listingStopped();
    void startSource(int index, bool scanAll);
    // Lists the chosen source (or all of them) again from the server.
    void relist();
    // Asks the server for the storage list; its answer, read or not,
    // counts it answered.
    void askStorages();
    void storagesAnswered();
    void updateIngestButton();
    void resetSelection();
    void showCounts();
    void showProgressIndicator();
    void hideProgressIndicator();
    void uncheckSelectAll();
    void filter(int column, const QString &pattern, int role, bool ascending = false);
    bool listShown() const;
    bool isSourceIndex(int index) const;
    QString sourceUrl(int index) const;
    // The sources the combo offers (name and URL), in its order.
    QVector<QPair<QString, QString>> offeredSources() const;
    QModelIndex selectedSourceIndex() const;
    static bool readWrite(const char *group);

    CNewIngestModel *m_model = nullptr;
    int m_parsingState = 0;
    bool m_scanAllSources = false;
    int m_lastSourceIndex = -1;
    int m_scanTotalFilesCount = 0;
    int m_scanProcessedFilesCount = 0;
    // Per storage URL during a scan of all sources: total and processed.
    QHash<QString, QPair<int, int>> m_countsBySource;
    QString m_lastProgressUrl = QStringLiteral(" ");
    bool m_parseAllSources = false;
    int m_scanAllIndex = 1;
    int m_selectedItemCount = 0;
    unsigned long long m_selectedItemsSize = 0;
    int m_sortOrder = 0;
    int m_externalStorageListChangeTime = 0;
    // Reads of the storage list out: while one is, Retry and a main status
    // do not ask again for the list a failed read left unread.
    int m_storageReadsOut = 0;
    std::unique_ptr<CParsingOptions> m_parsingOptions;

    CCustomComboBox *m_sourceComboBox = nullptr;
    QPushButton *m_scanExternalStorageButton = nullptr;
    QPushButton *m_stopScan = nullptr;
    QLabel *m_scanningLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QPushButton *m_quickScanPushButton = nullptr;
    QPushButton *m_startIngestButton = nullptr;
    CCustomView *m_newIngestView = nullptr;
    QPushButton *m_selectAllButton = nullptr;
    QLabel *m_sortByLabel = nullptr;
    CCustomComboBox *m_sortCombo = nullptr;
    QPushButton *m_sortingOrderButton = nullptr;
    QLabel *m_filterByLabel = nullptr;
    CCustomComboBox *m_comboBoxFilterPrimary = nullptr;
    CCustomComboBox *m_clipFilterCombo = nullptr;
    CCustomComboBox *m_keyFilterCombo = nullptr;
    QLineEdit *m_filterEdit = nullptr;
    CCustomComboBox *m_soundCombo = nullptr;
    CProgressIndicator *m_progressIndicator = nullptr;
    CStorageReadFailureBar *m_readFailureBar = nullptr;
    QProgressBar *m_scanStatusProgressBar = nullptr;
    QLabel *m_scanProgressLabel = nullptr;
    CCustomContextMenu *m_itemContextMenu = nullptr;
    CCustomContextMenu *m_cplContextMenu = nullptr;
    CCustomContextMenuAction *m_openInPlayerAction = nullptr;
};
