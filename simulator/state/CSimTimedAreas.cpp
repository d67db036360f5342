/*
 * Moves the time-driven parts of the state on to the given moment and passes on the effects. The
 * machines take milliseconds, while dates and change times are whole seconds. Items of finished
 * ingest jobs go through deliver() into the content and from there to the player. Mirroring comes
 * last, so the main status shows the queue and schedule as the update left them.
 */
#include "CSimTimedAreas.h"

#include "CSimStateData.h"

#include <vector>

void CSimTimedAreas::update(CSimStateData &data, std::int64_t nowMs)
{
    const std::int64_t nowSeconds = nowMs / 1000;
    // The parse states are noted before the update, because a change shows only by comparing
    // before and after.
    std::vector<bool> parsing;
    for (const CSimExternalStorage &storage : data.externalStorages.storages())
        parsing.push_back(storage.isBeingParsed());
    data.externalStorages.update(nowMs);
    // Storages are paired by index, which relies on update() keeping their number and order. Both
    // the start and the end of a parse count as a change.
    for (std::size_t i = 0; i < parsing.size(); ++i) {
        if (parsing[i] != data.externalStorages.storages()[i].isBeingParsed())
            data.mainStatus.touch(&CSimLastChangeTimes::externalStorageList, nowSeconds);
    }
    for (const CSimIngestJob &job : data.ingest.update(nowMs)) {
        deliver(data, job, nowSeconds);
        data.mainStatus.touch(&CSimLastChangeTimes::ingestJobs, nowSeconds);
    }
    data.automation.update(nowMs);
    data.liveIpDetection.update(nowMs);
    mirrorIntoMainStatus(data, nowMs);
}

// A queue or a schedule that was never used leaves the main status as it
// was set (by a test or a seed).
void CSimTimedAreas::mirrorIntoMainStatus(CSimStateData &data, std::int64_t nowMs)
{
    if (!data.ingest.jobs().empty()) {
        CSimCurrentIngestJob &current = data.mainStatus.currentIngestJob;
        // Cleared first, so that with no current job the status falls back to defaults instead of
        // showing the previous one.
        current = CSimCurrentIngestJob();
        if (const CSimIngestJob *job = data.ingest.currentJob()) {
            current.state = job->state;
            current.title = job->title;
            current.id = job->id;
            current.totalSizeInBytes = job->totalSizeInBytes;
            // With 1000 bytes in total and 250 remaining, 750 are done.
            current.doneSizeInBytes = job->totalSizeInBytes - job->remainingSizeInBytes;
            current.transferSpeedInBytesPerSecond = job->transferSpeedInBytesPerSecond;
        }
    }
    if (data.schedule.size() > 0) {
        const CSimScheduledShow *next = data.schedule.next(nowMs / 1000);
        data.mainStatus.nextScheduleTitle = next ? next->showTitle : std::string();
        data.mainStatus.nextScheduleStartTime = next ? next->startSeconds : 0;
    }
}

void CSimTimedAreas::deliver(CSimStateData &data, const CSimIngestJob &job, std::int64_t nowSeconds)
{
    const CSimStorageItem &item = job.item;
    switch (item.type) {
    case ns1__ItemType__CPL: {
        // The job is const, so a copy is changed: it is stored as fully ingested, with no remote
        // storage.
        CSimComposition composition = item.composition;
        composition.ingestDate = nowSeconds;
        composition.ingestRemainingSizeInBytes = 0;
        composition.remoteStorage.clear();
        data.content.putComposition(composition);
        data.mainStatus.touch(&CSimLastChangeTimes::cplList, nowSeconds);
        break;
    }
    case ns1__ItemType__KDM: {
        CSimKey key = item.key;
        key.ingestDate = nowSeconds;
        key.ingestRemainingSizeInBytes = 0;
        data.content.putKey(key);
        data.mainStatus.touch(&CSimLastChangeTimes::kdmList, nowSeconds);
        data.mainStatus.touch(&CSimLastChangeTimes::cplList, nowSeconds); // the composition's windows
        break;
    }
    case ns1__ItemType__Show: {
        CSimShow show = item.show;
        show.ingestDate = nowSeconds;
        data.content.putShow(show);
        data.mainStatus.touch(&CSimLastChangeTimes::splList, nowSeconds);
        break;
    }
    default:
        // Returns instead of breaking, since no content changed and the player needs nothing new.
        return;
    }
    data.content.publishTo(data.player);
}
