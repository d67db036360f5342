#include "CSimTimedAreas.h"

#include "CSimStateData.h"

#include <vector>

void CSimTimedAreas::update(CSimStateData &data, std::int64_t nowMs)
{
    const std::int64_t nowSeconds = nowMs / 1000;
    std::vector<bool> parsing;
    for (const CSimExternalStorage &storage : data.externalStorages.storages())
        parsing.push_back(storage.isBeingParsed());
    data.externalStorages.update(nowMs);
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

void CSimTimedAreas::mirrorIntoMainStatus(CSimStateData &data, std::int64_t nowMs)
{
    CSimCurrentIngestJob &current = data.mainStatus.currentIngestJob;
    current = CSimCurrentIngestJob();
    if (const CSimIngestJob *job = data.ingest.currentJob()) {
        current.state = job->state;
        current.title = job->title;
        current.id = job->id;
        current.totalSizeInBytes = job->totalSizeInBytes;
        current.doneSizeInBytes = job->totalSizeInBytes - job->remainingSizeInBytes;
        current.transferSpeedInBytesPerSecond = job->transferSpeedInBytesPerSecond;
    }
    const CSimScheduledShow *next = data.schedule.next(nowMs / 1000);
    data.mainStatus.nextScheduleTitle = next ? next->showTitle : std::string();
    data.mainStatus.nextScheduleStartTime = next ? next->startSeconds : 0;
}

void CSimTimedAreas::deliver(CSimStateData &data, const CSimIngestJob &job, std::int64_t nowSeconds)
{
    switch (job.item.type) {
    case ns1__ItemType__CPL:
        data.mainStatus.touch(&CSimLastChangeTimes::cplList, nowSeconds);
        break;
    case ns1__ItemType__KDM:
        data.mainStatus.touch(&CSimLastChangeTimes::kdmList, nowSeconds);
        break;
    case ns1__ItemType__Show:
        data.mainStatus.touch(&CSimLastChangeTimes::splList, nowSeconds);
        break;
    default:
        break;
    }
    data.ingest.delivered.push_back(job.item);
}
