/*
 * Declares the callbacks through which the ingest and external-storage commands hand back their
 * outcomes. Each method gets the server's result code first, followed by any data that was read.
 * The methods are pure virtual, so a concrete receiver must implement them all, and it must
 * outlive the commands, which hold an unowned pointer to it.
 */
#pragma once

#include <QString>

// Forward declarations are enough for the pointers below; an implementation that reads a record
// must include its header.
class CCplInformation;
class CExternalStorageInformation;
class CExternalStorageParsingInformation;
class CIngestJobInformation;
class CKdmInformation;
class CParsingReport;
class CShowInformation;
class CStorageStatus;

// Results of the ingest, external-storage and storage-status requests.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class IIngestJobNotifierInterface
{
public:
    virtual ~IIngestJobNotifierInterface() = default;

    virtual void notifyIngestJobList(int result, CIngestJobInformation *jobs) = 0;
    virtual void notifyAbortIngestJobs(int result) = 0;
    virtual void notifyGetStorageStatus(int result, CStorageStatus *status) = 0;
    virtual void notifyExternalStorageList(int result, CExternalStorageInformation *storages) = 0;
    virtual void notifyParseExternalStorage(int result) = 0;
    virtual void notifyExternalStorageParsingStatus(
        int result, CExternalStorageParsingInformation *information)
        = 0;
    virtual void notifyParsingReport(int result, CParsingReport *report) = 0;
    virtual void notifyAddIngestJobs(int result) = 0;
    // The id arrives by value and may be kept after the call, unlike the records passed by
    // pointer.
    virtual void notifyAddIngestJob(int result, QString jobId) = 0;
    virtual void notifySwitchToIngestJob(int result) = 0;
    virtual void notifyStopExternalStorageParsing(int result) = 0;
    // The three page callbacks carry no page position, so the receiver has to know which page it
    // asked for.
    virtual void notifyParsedShowListPage(int result, CShowInformation *shows) = 0;
    virtual void notifyParsedCplListPage(int result, CCplInformation *cpls) = 0;
    virtual void notifyParsedKdmListPage(int result, CKdmInformation *kdms) = 0;
    virtual void notifyClearIngestJobHistory(int result) = 0;
    virtual void notifySelectFromURL(int result) = 0;
};
