#pragma once

#include "CExternalStorageInformation.h"
#include "CExternalStorageParsingInformation.h"
#include "CNewIngestRow.h"
#include "CParsingOptions.h"
#include "CParsingReport.h"
#include "Enumerations.h"
#include "IIngestJobMediatorInterface.h"
#include "ICheckStatesModel.h"
#include "IIngestJobObserverInterface.h"
#include "TObserverRegistration.h"

#include <QHash>
#include <QModelIndex>
#include <QStandardItemModel>

#include <memory>

class CCplInfo;
class CKdmInfo;
class CShowInfo;
class QWidget;

namespace newIngestModelTimer {
enum Periodicity { Every1000Ms = 1000, Stop = 1001 };
}

// The shared model of the ingest page's storage tab: the server's external
// storages, the parse of one of them (or of one after another while all
// sources are scanned) followed by polling its status once a second, and one
// row per show, CPL and KDM the parse found (columns: CNewIngestRow). At the
// end of a parse the items already on the server are marked and cannot be
// ticked; the ticked rows become one AddIngestJobs request.
// CNewIngestHtmlDelegate reads the items back by id and kind.
//
// Polling: a tick of the poll timer sends a status request only while the
// gate is open and closes it, so that at most one timer-driven request is in
// flight; every status answer with result 0 and every accepted parse opens
// it again. Results arrive on the command engine's thread and are handed to
// the GUI thread by queued signals; everything else runs on the GUI thread.
//
// Rows: every cell is answered by data() from the row's CNewIngestRow, the
// check cell's flags and check state too (a cell written to in another
// role gets an item, whose roles answer first; the check state is always
// the row's). Rows are appended a status
// answer at a time and only ever removed all together: they leave the model
// at once, and what they held is freed a slice at a time (CDroppedListing).
// Answers come back in the order their requests were sent: once the page
// drops its listing (dropListing()), the answers to every request sent
// before are stale and change nothing. Check boxes set many at once (select
// all and none) are told in one change (ICheckStatesModel).
// A status answer with many items not seen before is stored a slice of
// SliceRows new rows a turn of the event loop: the rest of the answer
// (its counts, the end of the parse, the open gate) is taken once its
// last slice is in. Any other answer, a new parse or check first stores
// the slices left; dropped rows take their slices left with them.
class CNewIngestModel : public QStandardItemModel,
                        public IIngestJobObserverInterface,
                        public ICheckStatesModel
{
    Q_OBJECT

public:
    // The new rows a status answer adds in one turn of the event loop.
    static constexpr int SliceRows = 2000;

    explicit CNewIngestModel(QWidget *parent = nullptr);
    ~CNewIngestModel() override;

    void getExternalStorages();
    // The last storage list received, null before the first.
    CExternalStorageInformation *getExternalStorageList() const;
    // Asks the server to parse the storage with the options; an empty URL
    // does nothing. The model keeps its own copy of the options.
    void parseExternalStorage(QString url, CParsingOptions *options);
    // Asks for the storage's status without a new parse (the rows are
    // cleared first, unless all sources are being scanned); an empty URL
    // does nothing. A server that holds no parse of it gets one.
    void checkExternalStorageParsingStatus(QString url, CParsingOptions *options, bool scanAll);
    // Nothing while idle or completed.
    void stopExternalStorageParsing();
    // Removes every row, except while all sources are being scanned.
    void clearModelRows();
    // The page is left: the listing is thrown away at once, whatever state
    // it is in. The poll timer stops; a scan in progress (or a parse not yet
    // answered) is asked to stop, without waiting for it; no answer to a
    // request sent before changes anything any more; the rows leave the
    // model (also during a scan of all sources), freed a slice at a time;
    // the server interfaces forget the records they kept of the last status
    // read (a later status is read whole).
    void dropListing();
    // Whether what dropped rows held is still being freed.
    bool releasingDroppedRows() const;
    // Whether a status answer's rows are still being stored.
    bool storingAnswer() const { return m_pendingAnswer != nullptr; }
    void setScanAllOn(bool scanAllOn);
    int getParsingState() const;
    // Marks what the server holds already, unticks every row, stops the
    // poll timer and emits signalManageParsingCompletedState(0).
    void manageParsingEndedState();
    // One AddIngestJobs with the ticked rows in model order (also when none).
    void addIngestJob();
    // Unticks every row that can be ticked, told in one change.
    void uncheckAllRows();
    // The total size of the CPL of the row; 0 for shows and keys.
    unsigned long long getIngestItemSize(int row);
    int getFileType(QModelIndex index);
    bool getShowInfo(QModelIndex index, CShowInfo &show);
    bool getCplInfo(QModelIndex index, CCplInfo &cpl);
    bool getKdmInfo(QModelIndex index, CKdmInfo &kdm);
    bool getShowById(QString id, CShowInfo &show) const;
    bool getCplById(QString id, CCplInfo &cpl) const;
    bool getKdmById(QString id, CKdmInfo &kdm) const;
    void selectFromURL(ItemType itemType, QString id, QString url, QString options);
    void setParsingReportTimerPeriodicity(newIngestModelTimer::Periodicity periodicity);
    // Stops the poll timer and, for any period but 1001, starts it again.
    void resetParsingReportTimer(int periodicity);
    void makeConnections();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The check cell's flags are the row's.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // The check state of a check cell is kept in its row, as an item would
    // keep it (whatever the cell's flags); a change is told for that role
    // alone, none when the state stays.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // A cell without a check box, already in the state or of another model
    // is left alone; the change is told once, over the rows from the first
    // to the last one set.
    void setCheckStates(const QModelIndexList &cells, Qt::CheckState state) override;

    void notifyIngestJobList(int, CIngestJobInformation *) override { }
    void notifyExternalStorageList(int result, CExternalStorageInformation *storages) override;
    void notifyParseExternalStorage(int result) override;
    void notifyExternalStorageParsingStatus(
        int result, CExternalStorageParsingInformation *information) override;
    void notifyParsingReport(int result, CParsingReport *report) override;
    void notifyAddIngestJobs(int result) override;
    void notifyAddIngestJob(int, QString) override { }
    void notifyAbortIngestJobs(int) override { }
    void notifySwitchToIngestJob(int) override { }
    void notifyStopExternalStorageParsing(int result) override;
    void notifyGetStorageStatus(int, CStorageStatus *) override { }
    void notifyParsedShowListPage(int, CShowInformation *) override { }
    void notifyParsedCplListPage(int, CCplInformation *) override { }
    void notifyParsedKdmListPage(int, CKdmInformation *) override { }
    void notifyClearIngestJobHistory(int) override { }

signals:
    void signalExternalStorageList();
    // The storage list could not be read (the code of the failure); the
    // last list read stands.
    void signalExternalStorageListNotRead(int result);
    // The status of the storage being listed could not be read (the code of
    // the failure), told before the listing ends with
    // signalManageParsingCompletedState(result).
    void signalListingNotRead(int result);
    void signalScanProgress(int totalFilesCount, int processedFilesCount, QString url);
    // 0 when the parse of the current storage ended; the code of a refused
    // parse request.
    void signalManageParsingCompletedState(int result);
    void signalParsingInterrupted(int error);
    void signalClearScanStatusWidgets();
    // True when AddIngestJobs failed (the failure is also shown).
    void signalAddIngestJobs(bool failed);
    void signalGetParsingReport(int result, CParsingReport report);
    // Hand-over from the command engine's thread.
    void signalExternalStorageList(int result, CExternalStorageInformation storages);
    void signalParseExternalStorage(int result);
    void signalStopExternalStorageParsing(int result);
    void signalGetExternalStorageParsingStatus(int result, CExternalStorageParsingInformation information);
    void signalAddIngestJobsResult(int result);

protected:
    void timerEvent(QTimerEvent *event) override;

private slots:
    void slotExternalStorageList(int result, const CExternalStorageInformation &storages);
    void slotParseExternalStorage(int result);
    void slotStopExternalStorageParsing(int result);
    void slotGetExternalStorageParsingStatus(
        int result, const CExternalStorageParsingInformation &information);
    void slotAddIngestJobs(int result);

private:
    // Requests of one kind and their answers, which come back in the order
    // sent: the answers to the requests sent before drop() are stale.
    class AnswerOrder
    {
    public:
        void sent() { ++m_sent; }
        // The next answer has come; true when it is stale.
        bool staleAnswer() { return ++m_answered <= m_staleUpTo; }
        bool awaited() const { return m_answered < m_sent; }
        void drop() { m_staleUpTo = m_sent; }

    private:
        quint64 m_sent = 0;
        quint64 m_answered = 0;
        quint64 m_staleUpTo = 0;
    };

    void sendParseRequest();
    void sendStatusRequest();
    void sendStopRequest();
    // Removes every row; what they held is freed a slice at a time.
    void dropRows();
    // A new root with the same columns and no row: the old root's table of
    // cells keeps the room of every row it had (a pointer a cell, some
    // 100 bytes a row) after the rows are removed. The views hear nothing,
    // as the model's shape is the same (no row, the same columns, no
    // header item).
    void renewEmptyRoot();
    void appendRows(QList<CNewIngestRow> &rows);
    // Stores the answer's items, the first slice now, the others in the
    // turns after it; the rest of the answer is taken (takeStatus()) once
    // its last slice is in.
    void storeFoundItems(const CExternalStorageParsingInformation &answer);
    // Whether the answer's lists hold the records held, each at its place
    // (compared by id and storage), and perhaps more after them; false
    // while none is held.
    bool extendsHeldLists(CExternalStorageParsingInformation &answer) const;
    // Appends a row for every item of the next slice not seen before (up to
    // SliceRows rows); a known CPL only takes the new remaining size. The
    // last slice takes the rest of the answer.
    void storeSlice();
    // Stores the slices left of the answer being stored, at once.
    void storeSlicesLeft();
    // Drops the slices left of the answer being stored.
    void dropSlicesLeft();
    // The counts, progress and state of an answer whose items are stored.
    void takeStatus(const CExternalStorageParsingInformation &information);
    void markPresentItems();
    QString textAt(int row, int column) const;
    // The row of a check cell of this model; null for any other index.
    CNewIngestRow *checkRow(const QModelIndex &index);
    bool pollTimerRuns() const { return m_parsingStatusTimerId != 0; }

    // A status answer whose items are being stored, a slice a turn.
    struct PendingAnswer;
    std::unique_ptr<PendingAnswer> m_pendingAnswer;
    // 0 while no answer is being stored.
    int m_sliceTimerId = 0;
    std::unique_ptr<CExternalStorageParsingInformation> m_parsingResult;
    // By source row.
    QList<CNewIngestRow> m_rows;
    AnswerOrder m_statusAnswers;
    AnswerOrder m_parseAnswers;
    AnswerOrder m_stopAnswers;
    // Id -> position in m_parsingResult's lists, so that storing the
    // answers (each repeats everything found so far) and the delegates'
    // look-ups stay cheap.
    QHash<QString, qsizetype> m_showIndex;
    QHash<QString, qsizetype> m_cplIndex;
    QHash<QString, qsizetype> m_kdmIndex;
    // 0 while the poll timer does not run.
    int m_parsingStatusTimerId = 0;
    // The digest of the last status answer stored into the rows, sent with
    // each status request: an answer alike to it is not read again. Empty
    // while the rows hold no answer of the storage whose status is asked.
    QByteArray m_heldAnswer;
    // A status was asked for since the server interfaces last forgot theirs.
    bool m_statusAsked = false;
    IIngestJobMediatorInterface *m_ingestJobMediator = nullptr;
    QString m_externalStorageUrl;
    int m_parsingState = 0;
    int m_totalFilesCount = 0;
    int m_processedFilesCount = 0;
    std::unique_ptr<CExternalStorageInformation> m_externalStorageList;
    bool m_statusRequestAllowed = true;
    bool m_scanAllOn = false;
    // The model's own copy: the page that handed the options in may be gone
    // when a parse is asked for again after the server lost its scan.
    CParsingOptions m_parsingOptions;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IIngestJobMediatorInterface, IIngestJobObserverInterface>>
        m_registration;
};
