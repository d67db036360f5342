// Ingest jobs and external storages: the job queue, the storages the server
// sees, and starting, stopping and following the parse of a storage.

#include "CAdapterArgument.h"
#include "CAddIngestJobInformation.h"
#include "CDataUtil.h"
#include "CDateTime.h"
#include "CExternalStorageInformation.h"
#include "CIngestJobInformation.h"
#include "CParsingOptions.h"
#include "CParsingReport.h"
#include "CSoapStringArray.h"
#include "CWebServiceProxyCall.h"
#include "ResultCode.h"

namespace {

// Only the issue date moves into projector time; the start and end dates
// are the server's own.
CIngestJobInfo toIngestJobInfo(const ns1__IngestJobStatus &in, qint64 offset)
{
    using P = CWebServiceProxy;
    // Strings, the state and the item type go through the adapter's own converters, while sizes,
    // speed and error are handed over as they came. The offset is a parameter, so this function
    // never looks up the time zone itself.
    CIngestJobInfo job;
    job.setError(in.Error);
    job.setExternalStorageUrl(P::toQString(in.ExternalStorageUrl));
    job.setId(P::toQString(in.Id));
    job.setState(P::interpretIngestJobState(in.State));
    job.setIngestRemainingSizeInBytes(in.IngestRemainingSizeInBytes);
    job.setIngestTotalSizeInBytes(in.IngestTotalSizeInBytes);
    // The date is narrowed to 32 bits before the shift, so the offset is added to the narrowed
    // value. An issue date of 1000 with an offset of 3600 is handed over as those two numbers,
    // while a start date of 1000 stays 1000.
    job.setIssueDate(CDataUtil::shiftByOffset(static_cast<qint32>(in.IssueDate), offset));
    job.setIssuer(P::toQString(in.Issuer));
    job.setItemId(P::toQString(in.ItemId));
    job.setStartDate(static_cast<qint32>(in.StartDate));
    job.setTitle(P::toQString(in.Title));
    job.setItemType(P::interpretItemType(in.ItemType));
    // The record keeps the end date unsigned. A negative date passes through the signed 64-bit
    // type and wraps to the top of the range, -1 becoming 18446744073709551615; a reader gets it
    // back by casting to qint64.
    job.setEndDate(static_cast<quint64>(static_cast<qint64>(in.EndDate)));
    job.setTransferSpeedInBytesPerSecond(in.TransferSpeedInBytesPerSecond);
    return job;
}

// Shared by addIngestJobs() and addIngestJob(), so both send a job with the same five fields. The
// element comes back by value because the requests hold only pointers: the caller has to keep it
// in a variable until its call has returned.
ns1__IngestJobToAdd toJobElement(const CAddIngestJobInfo &in)
{
    using P = CWebServiceProxy;
    ns1__IngestJobToAdd job;
    job.Id = P::toStdString(in.getId());
    job.Title = P::toStdString(in.getTitle());
    job.ExternalStorageUrl = P::toStdString(in.getExternalStorageUrl());
    job.ItemId = P::toStdString(in.getItemId());
    job.ItemType = P::reinterpretItemType(in.getItemType());
    return job;
}

// Works on one entry that the caller has already checked for null; sizes and flags are taken over
// without conversion.
CExternalStorageInfo toExternalStorageInfo(const ns1__ExternalStorageInformation &in)
{
    using P = CWebServiceProxy;
    CExternalStorageInfo storage;
    storage.setUrl(P::toQString(in.Url));
    storage.setName(P::toQString(in.Name));
    storage.setIsConnection(in.IsConnected);
    storage.setIsBeingParsed(in.IsBeingParsed);
    storage.setTotalSizeInBytes(in.TotalSizeInBytes);
    storage.setUsedSizeInBytes(in.UsedSizeInBytes);
    return storage;
}

// Fills the caller's record in place instead of returning a new one, so whatever the answer leaves
// out can stay as it was in the record.
void readParsingReport(const ns1__ParsingReport &in, CParsingReport &out)
{
    out.setParsingStatus(CWebServiceProxy::interpretParsingState(in.State));
    out.setProcessedFilesCount(in.ProcessedFileCount);
    out.setTotalFilesCount(in.TotalFileCount);
    out.setError(in.Error);
    out.setShowCount(in.ShowCount);
    out.setCplCount(in.CplCount);
    out.setKdmCount(in.KdmCount);
    // The options are an optional element of the answer. When they are absent the pointer is null
    // and the record's options are not touched.
    if (in.Options) {
        CParsingOptions options;
        options.setAreAssetmapSubFoldersParsed(in.Options->AreAssetmapSubFoldersParsed);
        options.setAreMxfFilesParsed(in.Options->AreMxfFilesParsed);
        options.setMaximumFolderDepth(in.Options->MaximumFolderDepth);
        out.setParsingOption(&options);
    }
}

} // namespace

// Returns the code of callServer() unchanged, and jobs gains entries only on success. The method
// does not empty jobs first, so a caller that polls with the same object has to clear it itself if
// it wants only the latest queue.
int CWebServiceProxy::getIngestJobList(CIngestJobInformation *jobs)
{
    if (isMissingArgument(jobs, "getIngestJobList"))
        return ResultCode::TransportFailure;
    _ns1__GetIngestJobList request;
    _ns1__GetIngestJobListResponse response;
    // The forwarder selects the operation, and the pointer to member tells callServer() which
    // field of this response type carries the server's result code.
    const int result = callServer("CWebServiceProxy::getIngestJobList() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetIngestJobList, request, response,
        &_ns1__GetIngestJobListResponse::GetIngestJobListResult);
    // An answer can succeed and still carry no list; that counts as success with nothing added.
    if (result == ResultCode::Success && response.list) {
        // Read once before the loop, so that the issue dates of one answer are all shifted by the
        // same offset.
        const qint64 offset = CDateTime::getProjectorTimeZoneOffsetInSeconds();
        for (const ns1__IngestJobStatus *job : response.list->IngestJobStatus) {
            // The list holds pointers, and a null entry is skipped rather than ending the loop.
            if (job) {
                const CIngestJobInfo info = toIngestJobInfo(*job, offset);
                jobs->addIngestJob(&info);
            }
        }
    }
    // Has to stay behind the loop, which still reads the jobs through pointers held by the
    // response. It runs after a failed call too, but not after the early return for a missing
    // argument, where no call was made.
    freeAllocatedSoapMemory();
    return result;
}

// Sends all jobs in one request, so there is a single result code for the whole list and no ids
// come back, unlike addIngestJob(). An empty list is not turned away here: the request then goes
// out with no jobs in it.
int CWebServiceProxy::addIngestJobs(CAddIngestJobInformation *jobs)
{
    if (isMissingArgument(jobs, "addIngestJobs"))
        return ResultCode::TransportFailure;
    // The elements live on this frame until the answer has been read.
    std::vector<ns1__IngestJobToAdd> elements;
    // All elements are stored before the next loop takes the first address. push_back() may move
    // the vector's contents as it grows, so taking addresses in this loop would leave earlier ones
    // dangling. With three jobs, elements ends at size 3 and only then does jobList receive its
    // three pointers.
    for (const CAddIngestJobInfo &job : *jobs->getAddIngestJobList())
        elements.push_back(toJobElement(job));
    ns1__ArrayOfIngestJobToAdd jobList;
    for (ns1__IngestJobToAdd &element : elements)
        jobList.IngestJobToAdd.push_back(&element);
    _ns1__AddIngestJobs request;
    request.jobList = &jobList;
    _ns1__AddIngestJobsResponse response;
    return callServer("CWebServiceProxy::addIngestJobs() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__AddIngestJobs, request, response,
        &_ns1__AddIngestJobsResponse::AddIngestJobsResult);
}

// Sends one job and hands back the id that the server's answer gives for it.
int CWebServiceProxy::addIngestJob(CAddIngestJobInfo *job, QString &jobId)
{
    if (isMissingArgument(job, "addIngestJob"))
        return ResultCode::TransportFailure;
    ns1__IngestJobToAdd element = toJobElement(*job);
    _ns1__AddIngestJob request;
    request.jobToAdd = &element;
    _ns1__AddIngestJobResponse response;
    const int result = callServer("CWebServiceProxy::addIngestJob() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__AddIngestJob, request, response,
        &_ns1__AddIngestJobResponse::AddIngestJobResult);
    // On failure jobId keeps the caller's value, so the result has to be checked before the id is
    // used.
    if (result == ResultCode::Success)
        jobId = toQString(response.jobId);
    return result;
}

int CWebServiceProxy::clearIngestJobHistory()
{
    return callSimple("CWebServiceProxy::clearIngestJobHistory() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__ClearIngestJobHistory,
        &_ns1__ClearIngestJobHistoryResponse::ClearIngestJobHistoryResult);
}

// The ids are copied into a list on this frame, and the request only points to it, so jobIdList
// must live until callServer() returns. An empty vector is not treated specially and still leads
// to a call.
int CWebServiceProxy::abortIngestJobs(QVector<QString> jobIds)
{
    ns1__ArrayOfString jobIdList;
    CSoapStringArray::fill(jobIdList, jobIds);
    _ns1__AbortIngestJobs request;
    request.jobIdList = &jobIdList;
    _ns1__AbortIngestJobsResponse response;
    return callServer("CWebServiceProxy::abortIngestJobs() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__AbortIngestJobs, request, response,
        &_ns1__AbortIngestJobsResponse::AbortIngestJobsResult);
}

// The id is sent as given; whether such a job exists is for the server to judge, and its answer
// comes back as the result code.
int CWebServiceProxy::switchToIngestJob(QString jobId)
{
    _ns1__SwitchToIngestJob request;
    request.jobId = toStdString(jobId);
    _ns1__SwitchToIngestJobResponse response;
    return callServer("CWebServiceProxy::switchToIngestJob() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__SwitchToIngestJob, request, response,
        &_ns1__SwitchToIngestJobResponse::SwitchToIngestJobResult);
}

// Follows the same pattern as getIngestJobList(): entries are added only on success, null ones are
// skipped, and storages is not emptied beforehand.
int CWebServiceProxy::getExternalStorageList(CExternalStorageInformation *storages)
{
    if (isMissingArgument(storages, "getExternalStorageList"))
        return ResultCode::TransportFailure;
    _ns1__GetExternalStorageList request;
    _ns1__GetExternalStorageListResponse response;
    const int result = callServer("CWebServiceProxy::getExternalStorageList() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetExternalStorageList, request, response,
        &_ns1__GetExternalStorageListResponse::GetExternalStorageListResult);
    if (result == ResultCode::Success && response.list) {
        for (const ns1__ExternalStorageInformation *storage : response.list->ExternalStorageInformation) {
            if (storage)
                storages->addExternalStorageInfo(toExternalStorageInfo(*storage));
        }
    }
    return result;
}

// The result covers only the request to parse. Progress, counts and the parse's own error come
// from getParsingReport(), which takes a url as well.
int CWebServiceProxy::parseExternalStorage(QString url, CParsingOptions *options)
{
    if (isMissingArgument(options, "parseExternalStorage", "parsing options"))
        return ResultCode::TransportFailure;
    // The request holds the address of this local, so it has to stay in scope until the call below
    // has returned.
    ns1__ParsingOptions element;
    element.MaximumFolderDepth = options->getMaximumFolderDepth();
    element.AreMxfFilesParsed = options->areMxfFilesParsed();
    element.AreAssetmapSubFoldersParsed = options->areAssetmapSubFoldersParsed();
    _ns1__ParseExternalStorage request;
    request.url = toStdString(url);
    request.options = &element;
    _ns1__ParseExternalStorageResponse response;
    return callServer("CWebServiceProxy::parseExternalStorage() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__ParseExternalStorage, request, response,
        &_ns1__ParseExternalStorageResponse::ParseExternalStorageResult);
}

int CWebServiceProxy::getParsingReport(QString url, CParsingReport *report)
{
    if (isMissingArgument(report, "getParsingReport"))
        return ResultCode::TransportFailure;
    _ns1__GetParsingReport request;
    request.url = toStdString(url);
    _ns1__GetParsingReportResponse response;
    const int result = callServer("CWebServiceProxy::getParsingReport() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetParsingReport, request, response,
        &_ns1__GetParsingReportResponse::GetParsingReportResult);
    // The record is written only if the call succeeded and the answer holds a report; otherwise it
    // keeps its former contents. A Success result alone therefore does not prove that the record
    // is fresh.
    if (result == ResultCode::Success && response.report)
        readParsingReport(*response.report, *report);
    return result;
}

// Only the url tells the server which parse to stop, so it should be the one given to
// parseExternalStorage().
int CWebServiceProxy::stopExternalStorageParsing(QString url)
{
    _ns1__StopExternalStorageParsing request;
    request.url = toStdString(url);
    _ns1__StopExternalStorageParsingResponse response;
    return callServer("CWebServiceProxy::stopExternalStorageParsing() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__StopExternalStorageParsing, request, response,
        &_ns1__StopExternalStorageParsingResponse::StopExternalStorageParsingResult);
}
