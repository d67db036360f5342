/*
 * Answers the service's requests about external storages, the parses run on them and the ingest
 * queue, working on the simulator's shared state. A handler checks its request's pointers first
 * and then enters the state through onIngest, directly or by way of onStorage, changeParse,
 * parsedPage or changeQueue, which add the storage lookup or the moving of a last change time.
 * Inside, the timed machines are brought up to the request's time before any data is read or
 * changed, and the main status is mirrored after it. Answers are built in the call's soap context.
 * Jobs can only be queued for items that a parse has found, so a parse has to come before an
 * ingest.
 */
#include "CSimIngestHandlers.h"

#include "CSimCall.h"
#include "CSimContentRecords.h"
#include "CSimHandlerRegistry.h"
#include "CSimRoles.h"
#include "CSimState.h"
#include "CSimTimedAreas.h"
#include "soapH.h"

namespace {

// Runs a change of the ingest area at the request's time, with the timed
// machines caught up first and the main status mirrored afterwards.
template <typename Function> auto onIngest(CSimCall &call, Function function)
{
    // The value of the inner function travels out through access to the handler, so a function
    // passed here has to return something; the handlers return a SimResult.
    return call.state().access([&](CSimStateData &data) {
        // Nothing runs between requests on behalf of these handlers, so the time that has passed
        // is caught up here. Without this step a status request would report the parse or the
        // queue as the previous update left it.
        CSimTimedAreas::update(data, call.nowMs());
        // The result is held back because the mirroring still has to follow. It follows a refused
        // change as well, since the update above may have altered the timed areas even when the
        // function itself does nothing.
        auto result = function(data, call.nowMs());
        CSimTimedAreas::mirrorIntoMainStatus(data, call.nowMs());
        return result;
    });
}

// Runs an operation on the storage of the URL; UnknownId without one.
template <typename Function> SimResult onStorage(CSimCall &call, const std::string &url, Function function)
{
    return onIngest(call, [&](CSimStateData &data, std::int64_t nowMs) {
        // The lookup happens after the update and within the same access, so the pointer is used
        // only while the state is being accessed. The function gets a reference and needs no null
        // check of its own.
        CSimExternalStorage *storage = data.externalStorages.find(url);
        return storage ? function(data, *storage, nowMs) : SimResult::UnknownId;
    });
}

// Starts or stops a parse; a success moves the storage list's time (the
// storage's parsing flag changed).
template <typename Change> SimResult changeParse(CSimCall &call, const std::string &url, Change change)
{
    // The change sees only the storage and the time; the last change times stay the business of
    // this helper.
    return onStorage(call, url, [&](CSimStateData &data, CSimExternalStorage &storage, std::int64_t nowMs) {
        const SimResult result = change(storage, nowMs);
        // Last change times are kept in whole seconds while requests carry milliseconds, so 12,999
        // ms is recorded as 12. A refused start or stop leaves the time alone, and so does an
        // unknown URL, which never reaches this point.
        if (result == SimResult::Success)
            data.mainStatus.touch(&CSimLastChangeTimes::externalStorageList, nowMs / 1000);
        return result;
    });
}

// What a parse found, as the service's records: the storage's items, each
// with all of its size still to copy, or none when the content store holds
// an item of that id already (it need not be ingested again).
ns1__ArrayOfCplInformation *cplArray(struct soap *soap, const CSimContentStore &store,
    const std::vector<const CSimStorageItem *> &items, const std::string &url)
{
    // The array exists even when there are no items, so an empty result is an empty list and not a
    // null pointer.
    ns1__ArrayOfCplInformation *array = soap_new_ns1__ArrayOfCplInformation(soap);
    for (const CSimStorageItem *item : items) {
        // Works on a copy: the item belongs to the storage's parse result and is const here, while
        // the source URL and the remaining size are specific to this answer.
        CSimComposition found = item->composition;
        found.remoteStorage = url;
        // Only the id decides. A composition of 500 bytes gets 500 remaining when its id is
        // unknown to the store and 0 when it is known, whatever the size of the stored one.
        found.ingestRemainingSizeInBytes
            = store.compositions().contains(found.id) ? 0 : found.totalSizeInBytes;
        // The record is made from the finished copy, so both fields above must be set before this
        // call.
        array->CplInformation.push_back(CSimContentRecords::composition(soap, store, found));
    }
    return array;
}

// Works like cplArray but takes no URL, because a key's copy has only its remaining size changed.
ns1__ArrayOfKdmInformation *kdmArray(
    struct soap *soap, const CSimContentStore &store, const std::vector<const CSimStorageItem *> &items)
{
    ns1__ArrayOfKdmInformation *array = soap_new_ns1__ArrayOfKdmInformation(soap);
    for (const CSimStorageItem *item : items) {
        CSimKey found = item->key;
        // Checked against the store's keys, not its compositions: whether the matching composition
        // is present plays no part in the size left for a key.
        found.ingestRemainingSizeInBytes = store.keys().contains(found.id) ? 0 : found.totalSizeInBytes;
        array->KdmInformation.push_back(CSimContentRecords::key(soap, found));
    }
    return array;
}

ns1__ArrayOfShowInformation *showArray(
    struct soap *soap, const CSimContentStore &store, const std::vector<const CSimStorageItem *> &items)
{
    ns1__ArrayOfShowInformation *array = soap_new_ns1__ArrayOfShowInformation(soap);
    for (const CSimStorageItem *item : items) {
        // Here the record is built first and then corrected, which spares a copy of the show. The
        // item itself stays untouched, as the record is a separate object in the soap context.
        ns1__ShowInformation *show = CSimContentRecords::show(soap, store, item->show);
        // Replaces whatever remaining size the record came with. Id and size are asked of the item
        // and not of its show.
        show->IngestRemainingSizeInBytes = store.shows().contains(item->id()) ? 0 : item->sizeInBytes();
        array->ShowInformation.push_back(show);
    }
    return array;
}

SimResult getExternalStorageList(
    CSimCall &call, const _ns1__GetExternalStorageList &, _ns1__GetExternalStorageListResponse &response)
{
    // Allocated up front, so a state without storages is answered with an empty list.
    response.list = soap_new_ns1__ArrayOfExternalStorageInformation(call.soap());
    return onIngest(call, [&](CSimStateData &data, std::int64_t) {
        for (const CSimExternalStorage &storage : data.externalStorages.storages()) {
            ns1__ExternalStorageInformation *info = soap_new_ns1__ExternalStorageInformation(call.soap());
            info->Url = storage.url;
            info->Name = storage.name;
            info->IsConnected = storage.isConnected;
            // Derived from the parse's state at this moment, which is why even this plain listing
            // goes through onIngest and its update.
            info->IsBeingParsed = storage.isBeingParsed();
            info->TotalSizeInBytes = storage.totalSizeInBytes;
            info->UsedSizeInBytes = storage.usedSizeInBytes;
            response.list->ExternalStorageInformation.push_back(info);
        }
        return SimResult::Success;
    });
}

SimResult parseExternalStorage(
    CSimCall &call, const _ns1__ParseExternalStorage &request, _ns1__ParseExternalStorageResponse &)
{
    // Checked before the storage is looked up: a request with neither options nor a known URL gets
    // InvalidArgument, not UnknownId.
    if (!request.options)
        return SimResult::InvalidArgument;
    CSimParsingOptions options;
    options.maximumFolderDepth = request.options->MaximumFolderDepth;
    options.areMxfFilesParsed = request.options->AreMxfFilesParsed;
    options.areAssetmapSubFoldersParsed = request.options->AreAssetmapSubFoldersParsed;
    // The options are captured by reference, which holds because the change has run by the time
    // changeParse returns its result.
    return changeParse(call, request.url, [&](CSimExternalStorage &storage, std::int64_t nowMs) {
        return storage.startParsing(options, nowMs);
    });
}

SimResult stopExternalStorageParsing(CSimCall &call, const _ns1__StopExternalStorageParsing &request,
    _ns1__StopExternalStorageParsingResponse &)
{
    // The storage decides whether there is anything to stop; its result is passed on, and only a
    // success moves the list's time.
    return changeParse(call, request.url,
        [](CSimExternalStorage &storage, std::int64_t nowMs) { return storage.stopParsing(nowMs); });
}

// A storage never scanned has no status to report (SourceNeverScanned).
SimResult getExternalStorageParsingStatus(CSimCall &call,
    const _ns1__GetExternalStorageParsingStatus &request,
    _ns1__GetExternalStorageParsingStatusResponse &response)
{
    struct soap *soap = call.soap();
    return onStorage(
        call, request.url, [&](CSimStateData &data, const CSimExternalStorage &storage, std::int64_t) {
            // Returns before anything is allocated, leaving the response without a status.
            if (storage.parsingState() == ns1__ParsingState__Idle)
                return SimResult::SourceNeverScanned;
            ns1__ParsingStatus *status = soap_new_ns1__ParsingStatus(soap);
            status->State = storage.parsingState();
            status->Error = storage.error();
            status->TotalFileCount = storage.totalFileCount();
            status->ProcessedFileCount = storage.processedFileCount();
            // The three lists hold everything found so far, without paging; the page requests
            // further down serve the same lists in parts.
            status->ShowList = showArray(soap, data.content, storage.found(ns1__ItemType__Show));
            // Passes the storage's own URL, which ends up as the remote storage of each
            // composition record.
            status->CplList = cplArray(soap, data.content, storage.found(ns1__ItemType__CPL), storage.url);
            status->KdmList = kdmArray(soap, data.content, storage.found(ns1__ItemType__KDM));
            response.status = status;
            return SimResult::Success;
        });
}

// The options the parse ran with are echoed, unless the storages are set to
// leave them out.
SimResult getParsingReport(
    CSimCall &call, const _ns1__GetParsingReport &request, _ns1__GetParsingReportResponse &response)
{
    struct soap *soap = call.soap();
    return onStorage(
        call, request.url, [&](CSimStateData &data, const CSimExternalStorage &storage, std::int64_t) {
            // Unlike the status request there is no check for an idle storage: a storage that was
            // never scanned gets a report with its current state and counts.
            ns1__ParsingReport *report = soap_new_ns1__ParsingReport(soap);
            report->State = storage.parsingState();
            report->TotalFileCount = storage.totalFileCount();
            report->ProcessedFileCount = storage.processedFileCount();
            // The report carries counts only, so the found items are listed just to be counted.
            // The casts narrow the container's size to the width of the service's field.
            report->CplCount = static_cast<unsigned int>(storage.found(ns1__ItemType__CPL).size());
            report->KdmCount = static_cast<unsigned int>(storage.found(ns1__ItemType__KDM).size());
            report->ShowCount = static_cast<unsigned int>(storage.found(ns1__ItemType__Show).size());
            // When the options are to be left out, the report's pointer is simply not assigned;
            // the client must be ready for a report without them.
            if (!data.externalStorages.reportOmitsOptions) {
                report->Options = soap_new_ns1__ParsingOptions(soap);
                report->Options->MaximumFolderDepth = storage.options().maximumFolderDepth;
                report->Options->AreMxfFilesParsed = storage.options().areMxfFilesParsed;
                report->Options->AreAssetmapSubFoldersParsed = storage.options().areAssetmapSubFoldersParsed;
            }
            response.report = report;
            return SimResult::Success;
        });
}

// One page of what a parse found: the storage's found items of a type from
// the first index on, at most the wanted count; an empty page beyond the end.
template <typename Request, typename Fill>
SimResult parsedPage(CSimCall &call, const Request &request, ns1__ItemType type, Fill fill)
{
    // One template serves the three page requests because their messages share the names url,
    // firstItemIndex and maximumItemCount. A new request type has to offer the same three.
    return onStorage(
        call, request.url, [&](CSimStateData &data, const CSimExternalStorage &storage, std::int64_t) {
            // The fill function writes the page into its own response type, so this helper needs
            // to know neither the response nor the record type. Index and count go to the storage
            // unchecked, which does the cutting.
            fill(data.content, storage.page(type, request.firstItemIndex, request.maximumItemCount), storage.url);
            return SimResult::Success;
        });
}

SimResult getParsedCplListPage(
    CSimCall &call, const _ns1__GetParsedCplListPage &request, _ns1__GetParsedCplListPageResponse &response)
{
    // The item type given here and the array builder in the function below must belong together:
    // the builder reads the composition of each item it is handed.
    return parsedPage(call, request, ns1__ItemType__CPL,
        [&](const CSimContentStore &store, const auto &items, const std::string &url) {
            response.cplListPage = cplArray(call.soap(), store, items, url);
        });
}

SimResult getParsedKdmListPage(
    CSimCall &call, const _ns1__GetParsedKdmListPage &request, _ns1__GetParsedKdmListPageResponse &response)
{
    // The URL is left unnamed, since only composition records are given their source storage.
    return parsedPage(call, request, ns1__ItemType__KDM,
        [&](const CSimContentStore &store, const auto &items, const std::string &) {
            response.kdmListPage = kdmArray(call.soap(), store, items);
        });
}

SimResult getParsedShowListPage(
    CSimCall &call, const _ns1__GetParsedShowListPage &request, _ns1__GetParsedShowListPageResponse &response)
{
    // As with the full list in the parsing status, remaining sizes are worked out when the page is
    // asked for, so they follow later changes of the content store.
    return parsedPage(call, request, ns1__ItemType__Show,
        [&](const CSimContentStore &store, const auto &items, const std::string &) {
            response.showListPage = showArray(call.soap(), store, items);
        });
}

SimResult getIngestJobList(
    CSimCall &call, const _ns1__GetIngestJobList &, _ns1__GetIngestJobListResponse &response)
{
    response.list = soap_new_ns1__ArrayOfIngestJobStatus(call.soap());
    return onIngest(call, [&](CSimStateData &data, std::int64_t) {
        // Lists the jobs in the order in which the queue holds them.
        for (const CSimIngestJob &job : data.ingest.jobs()) {
            ns1__IngestJobStatus *status = soap_new_ns1__IngestJobStatus(call.soap());
            status->State = job.state;
            status->Id = job.id;
            status->Title = job.title;
            status->ExternalStorageUrl = job.externalStorageUrl;
            // Id, type, issuer and issue date describe the item to be ingested; the job's own id
            // above is the one that abort and switch requests refer to.
            status->ItemId = job.item.id();
            status->ItemType = job.item.type;
            status->Issuer = job.item.issuer();
            status->IssueDate = static_cast<time_t>(job.item.issueDate());
            // The job's dates are already in seconds, so they are only converted in type, not
            // divided like the request's time.
            status->StartDate = static_cast<time_t>(job.startDateSeconds);
            status->EndDate = static_cast<time_t>(job.endDateSeconds);
            status->IngestRemainingSizeInBytes = job.remainingSizeInBytes;
            status->IngestTotalSizeInBytes = job.totalSizeInBytes;
            status->TransferSpeedInBytesPerSecond = job.transferSpeedInBytesPerSecond;
            status->Error = job.error;
            response.list->IngestJobStatus.push_back(status);
        }
        return SimResult::Success;
    });
}

// Queues one job for an item that a parse of the storage has found.
SimResult queueJob(CSimStateData &data, const ns1__IngestJobToAdd &job, std::int64_t nowMs, std::string *id)
{
    // Expects to be called from within onIngest, on data that is up to date. It does not move the
    // job list's time; that is left to the caller, which may queue several jobs at once.
    CSimExternalStorage *storage = data.externalStorages.find(job.ExternalStorageUrl);
    if (!storage)
        return SimResult::UnknownId;
    // Id and type must both match. An item that exists on the storage but has not been found by a
    // parse is refused like an unknown one.
    const CSimStorageItem *item = storage->findFound(job.ItemId, job.ItemType);
    if (!item)
        return SimResult::UnknownId;
    const std::string newId = data.ingest.add(job.Title, storage->url, *item, nowMs);
    // A null pointer means that the caller has no use for the new id.
    if (id)
        *id = newId;
    return SimResult::Success;
}

SimResult addIngestJob(
    CSimCall &call, const _ns1__AddIngestJob &request, _ns1__AddIngestJobResponse &response)
{
    if (!request.jobToAdd)
        return SimResult::InvalidArgument;
    return onIngest(call, [&](CSimStateData &data, std::int64_t nowMs) {
        // The job id reaches the response only on success, because queueJob writes it after both
        // of its lookups have passed.
        const SimResult result = queueJob(data, *request.jobToAdd, nowMs, &response.jobId);
        if (result == SimResult::Success)
            data.mainStatus.touch(&CSimLastChangeTimes::ingestJobs, nowMs / 1000);
        return result;
    });
}

// All or nothing: one job that cannot be queued refuses the whole list.
SimResult addIngestJobs(CSimCall &call, const _ns1__AddIngestJobs &request, _ns1__AddIngestJobsResponse &)
{
    if (!request.jobList)
        return SimResult::InvalidArgument;
    // Checking and queueing share one run of onIngest, so both loops work on the same caught-up
    // data and no update comes between them.
    return onIngest(call, [&](CSimStateData &data, std::int64_t nowMs) {
        for (const ns1__IngestJobToAdd *job : request.jobList->IngestJobToAdd) {
            // A null entry in the list is treated as a job with an unknown storage. With three
            // jobs of which the second is null, the result is UnknownId, nothing is queued and the
            // list's time stays as it was.
            const CSimExternalStorage *storage
                = job ? data.externalStorages.find(job->ExternalStorageUrl) : nullptr;
            if (!storage || !storage->findFound(job->ItemId, job->ItemType))
                return SimResult::UnknownId;
        }
        // The result can be ignored because the loop above has made the same two lookups. A new
        // reason for refusal in queueJob has to be added to that loop too, or a list could be
        // queued in part.
        for (const ns1__IngestJobToAdd *job : request.jobList->IngestJobToAdd)
            queueJob(data, *job, nowMs, nullptr);
        // An empty list is a success that changes nothing, so it must not make clients reload the
        // job list.
        if (!request.jobList->IngestJobToAdd.empty())
            data.mainStatus.touch(&CSimLastChangeTimes::ingestJobs, nowMs / 1000);
        return SimResult::Success;
    });
}

// Runs a change of the queue that moves the job list's time on success.
template <typename Change> SimResult changeQueue(CSimCall &call, Change change)
{
    return onIngest(call, [&](CSimStateData &data, std::int64_t nowMs) {
        // The change is handed the queue alone, not the whole state, and its result decides
        // whether the time moves.
        const SimResult result = change(data.ingest, nowMs);
        if (result == SimResult::Success)
            data.mainStatus.touch(&CSimLastChangeTimes::ingestJobs, nowMs / 1000);
        return result;
    });
}

SimResult abortIngestJobs(
    CSimCall &call, const _ns1__AbortIngestJobs &request, _ns1__AbortIngestJobsResponse &)
{
    // A request without a list is passed on as an empty list of ids and not refused as in
    // addIngestJobs; what follows from that is up to the queue.
    std::vector<std::string> ids;
    if (request.jobIdList)
        ids = request.jobIdList->string;
    return changeQueue(
        call, [&](CSimIngestQueue &queue, std::int64_t nowMs) { return queue.abort(ids, nowMs); });
}

SimResult switchToIngestJob(
    CSimCall &call, const _ns1__SwitchToIngestJob &request, _ns1__SwitchToIngestJobResponse &)
{
    return changeQueue(call,
        [&](CSimIngestQueue &queue, std::int64_t nowMs) { return queue.switchTo(request.jobId, nowMs); });
}

SimResult clearIngestJobHistory(
    CSimCall &call, const _ns1__ClearIngestJobHistory &, _ns1__ClearIngestJobHistoryResponse &)
{
    // Clearing cannot be refused here: the answer is Success and the list's time moves even if the
    // history was empty before.
    return changeQueue(call, [](CSimIngestQueue &queue, std::int64_t) {
        queue.clearHistory();
        return SimResult::Success;
    });
}

SimResult blockIngest(CSimCall &call, const _ns1__BlockIngest &, _ns1__BlockIngestResponse &)
{
    // The queue itself accepts or refuses the block, and a refusal leaves the job list's time
    // unchanged.
    return changeQueue(call, [](CSimIngestQueue &queue, std::int64_t nowMs) { return queue.block(nowMs); });
}

SimResult unblockIngest(CSimCall &call, const _ns1__UnblockIngest &, _ns1__UnblockIngestResponse &)
{
    return changeQueue(call, [](CSimIngestQueue &queue, std::int64_t nowMs) { return queue.unblock(nowMs); });
}

} // namespace

void CSimIngestHandlers::registerIn(CSimHandlerRegistry &registry)
{
    // Requests that only read are open to every logged-in user, while those that change a
    // storage's parse or the queue are registered for simOperators(). A new handler should be
    // placed by the same rule.
    const CSimAccess reader = CSimAccess::loggedIn();
    SIM_REGISTER(registry, GetExternalStorageList, reader, &getExternalStorageList);
    SIM_REGISTER(registry, ParseExternalStorage, simOperators(), &parseExternalStorage);
    SIM_REGISTER(registry, StopExternalStorageParsing, simOperators(), &stopExternalStorageParsing);
    SIM_REGISTER(registry, GetExternalStorageParsingStatus, reader, &getExternalStorageParsingStatus);
    SIM_REGISTER(registry, GetParsingReport, reader, &getParsingReport);
    SIM_REGISTER(registry, GetParsedCplListPage, reader, &getParsedCplListPage);
    SIM_REGISTER(registry, GetParsedKdmListPage, reader, &getParsedKdmListPage);
    SIM_REGISTER(registry, GetParsedShowListPage, reader, &getParsedShowListPage);
    SIM_REGISTER(registry, GetIngestJobList, reader, &getIngestJobList);
    SIM_REGISTER(registry, AddIngestJob, simOperators(), &addIngestJob);
    SIM_REGISTER(registry, AddIngestJobs, simOperators(), &addIngestJobs);
    SIM_REGISTER(registry, AbortIngestJobs, simOperators(), &abortIngestJobs);
    SIM_REGISTER(registry, SwitchToIngestJob, simOperators(), &switchToIngestJob);
    SIM_REGISTER(registry, ClearIngestJobHistory, simOperators(), &clearIngestJobHistory);
    SIM_REGISTER(registry, BlockIngest, simOperators(), &blockIngest);
    SIM_REGISTER(registry, UnblockIngest, simOperators(), &unblockIngest);
}
