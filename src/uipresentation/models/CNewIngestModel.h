#pragma once

#include "CExternalStorageInformation.h"
#include "CExternalStorageParsingInformation.h"
#include "CParsingReport.h"
#include "Enumerations.h"
#include "IIngestJobMediatorInterface.h"
#include "IIngestJobObserverInterface.h"
#include "TObserverRegistration.h"

#include <QModelIndex>
#include <QStandardItemModel>

#include <memory>

class CCplInfo;
class CKdmInfo;
class CParsingOptions;
class CShowInfo;
class QWidget;

namespace newIngestModelTimer {
enum Periodicity { Every1000Ms = 1000, Stop = 1001 };
}

// The shared model of the "Storage" tab of the ingest page (piece-05.md
// Part 13.101): the items found on an external storage, one row each;
// CNewIngestHtmlDelegate reads them back by id and kind.
//
// Stand-in until the ingest pages come: it registers with the ingest-job
// mediator, has the Part's 12 columns and interface, holds nothing (every
// lookup answers "not found") and sends nothing.
class CNewIngestModel : public QStandardItemModel, public IIngestJobObserverInterface
{
    Q_OBJECT

public:
    explicit CNewIngestModel(QWidget *parent = nullptr);
    ~CNewIngestModel() override;

    void getExternalStorages();
    CExternalStorageInformation *getExternalStorageList() const;
    void parseExternalStorage(QString url, CParsingOptions *options);
    void checkExternalStorageParsingStatus(QString url, CParsingOptions *options, bool scanAll);
    void stopExternalStorageParsing();
    void clearModelRows();
    void setScanAllOn(bool scanAllOn);
    int getParsingState() const;
    void manageParsingEndedState();
    void addIngestJob();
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
    void resetParsingReportTimer(int periodicity);
    void makeConnections();

    void notifyIngestJobList(int, CIngestJobInformation *) override {}
    void notifyExternalStorageList(int result, CExternalStorageInformation *storages) override;
    void notifyParseExternalStorage(int result) override;
    void notifyExternalStorageParsingStatus(int result, CExternalStorageParsingInformation *information) override;
    void notifyParsingReport(int result, CParsingReport *report) override;
    void notifyAddIngestJobs(int result) override;
    void notifyAddIngestJob(int, QString) override {}
    void notifyAbortIngestJobs(int) override {}
    void notifySwitchToIngestJob(int) override {}
    void notifyStopExternalStorageParsing(int result) override;
    void notifyGetStorageStatus(int, CStorageStatus *) override {}
    void notifyParsedShowListPage(int, CShowInformation *) override {}
    void notifyParsedCplListPage(int, CCplInformation *) override {}
    void notifyParsedKdmListPage(int, CKdmInformation *) override {}
    void notifyClearIngestJobHistory(int) override {}

signals:
    void signalExternalStorageList();
    void signalScanProgress(int totalFilesCount, int processedFilesCount, QString url);
    void signalManageParsingCompletedState(int result);
    void signalParsingInterrupted(int error);
    void signalClearScanStatusWidgets();
    void signalAddIngestJobs(bool failed);
    void signalGetParsingReport(int result, CParsingReport report);
    // Hand-over from the command engine's thread.
    void signalExternalStorageList(int result, CExternalStorageInformation storages);
    void signalParseExternalStorage(int result);
    void signalStopExternalStorageParsing(int result);
    void signalGetExternalStorageParsingStatus(int result, CExternalStorageParsingInformation information);

protected:
    void timerEvent(QTimerEvent *event) override;

private slots:
    void slotExternalStorageList(int result, const CExternalStorageInformation &storages);
    void slotParseExternalStorage(int result);
    void slotStopExternalStorageParsing(int result);
    void slotGetExternalStorageParsingStatus(int result, const CExternalStorageParsingInformation &information);

private:
    std::unique_ptr<CExternalStorageParsingInformation> m_parsingResult;
    int m_parsingStatusTimerId = 0;
    IIngestJobMediatorInterface *m_ingestJobMediator = nullptr;
    QString m_externalStorageUrl;
    int m_parsingState = 0;
    int m_totalFilesCount = 0;
    int m_processedFilesCount = 0;
    std::unique_ptr<CExternalStorageInformation> m_externalStorageList;
    bool m_statusRequestAllowed = true;
    bool m_scanAllOn = false;
    CParsingOptions *m_parsingOptions = nullptr;
    // Last member: the model leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IIngestJobMediatorInterface, IIngestJobObserverInterface>>
        m_registration;
};
