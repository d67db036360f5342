#pragma once

#include "Enumerations.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class CAddIngestJobInfo;
class CAddIngestJobInformation;
class CParsingOptions;
class IIngestJobObserverInterface;

// Ingest jobs, external storages and their parsing, the storage status, and
// opening content from a storage in the player.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class IIngestJobMediatorInterface
{
public:
    virtual ~IIngestJobMediatorInterface() = default;
    virtual void addObserver(IIngestJobObserverInterface *observer) = 0;
    virtual void removeObserver(IIngestJobObserverInterface *observer) = 0;
    virtual void getIngestJobList() = 0;
    virtual void abortIngestJobs(QVector<QString> jobIds) = 0;
    virtual void getExternalStorageList() = 0;
    virtual void parseExternalStorage(QString url, CParsingOptions *options) = 0;
    virtual void getParsingReport(QString url) = 0;
    // heldAnswer: as ICommandHandlerInterface's.
    virtual void getExternalStorageParsingStatus(QString url, QByteArray heldAnswer) = 0;
    virtual void addIngestJobs(CAddIngestJobInformation *jobs) = 0;
    virtual void addIngestJob(CAddIngestJobInfo *job) = 0;
    virtual void switchToIngestJob(QString jobId) = 0;
    virtual void stopExternalStorageParsing(QString url) = 0;
    // The caller threw away the items of the parse statuses it read: what
    // the server interfaces kept of the last one goes too.
    virtual void forgetParsingStatus() = 0;
    virtual void getStorageStatus() = 0;
    virtual void clearIngestJobHistory() = 0;
    virtual void selectFromURL(ItemType itemType, QString id, QString url, QString options) = 0;
};
