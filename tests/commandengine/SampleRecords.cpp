/*
 * Builds fixed records that tests hand to requests and then expect to find in the fake server's
 * log. Each call returns a new record with the same values, so a test can change or free one and
 * take the expected content from another call. The strings, numbers and types are plain constants,
 * so two calls compare equal field by field.
 */
#include "SampleRecords.h"

#include "CClipItem.h"
#include "CScheduledShowInfo.h"

namespace PendrelTest {

CShowDetailedInformation sampleShow()
{
    CShowDetailedInformation show;
    show.setId(QStringLiteral("urn:uuid:show-1"));
    show.setContentTitleText(QStringLiteral("Evening show"));
    CClipItem clip;
    clip.setId(QStringLiteral("urn:uuid:cpl-1"));
    clip.setTitle(QStringLiteral("Feature"));
    clip.setClipType(ClipType::CplClip);
    // 5400000 ms are 90 minutes.
    clip.setDurationInMilliSeconds(5400000);
    show.addClipItem(0, clip);
    return show;
}

CParsingOptions sampleParsingOptions()
{
    CParsingOptions options;
    options.setMaximumFolderDepth(3);
    options.setAreMxfFilesParsed(false);
    options.setAreAssetmapSubFoldersParsed(false);
    return options;
}

CAddIngestJobInfo sampleIngestJob()
{
    CAddIngestJobInfo job;
    job.setTitle(QStringLiteral("Feature"));
    job.setExternalStorageUrl(QStringLiteral("usb://disk-1"));
    job.setId(QStringLiteral("job-1"));
    job.setItemId(QStringLiteral("urn:uuid:cpl-1"));
    job.setItemType(ItemType::CPL);
    return job;
}

CAddIngestJobInformation sampleIngestJobs()
{
    CAddIngestJobInformation jobs;
    CAddIngestJobInfo first = sampleIngestJob();
    CAddIngestJobInfo second = sampleIngestJob();
    // Both jobs start from the same sample and differ in id and item type, so a copy that repeats
    // one job or swaps the two does not compare equal.
    second.setId(QStringLiteral("job-2"));
    second.setItemType(ItemType::KDM);
    jobs.addNewIngestJob(first);
    jobs.addNewIngestJob(second);
    return jobs;
}

CInputClip sampleInputClip()
{
    CInputClip clip;
    clip.setTitle(QStringLiteral("Satellite"));
    clip.setDurationInMilliseconds(60000);
    clip.setContentKind(QStringLiteral("Input"));
    clip.setSourceIpAddress(QStringLiteral("239.0.0.1"));
    clip.setSourcePort(5000);
    return clip;
}

CLiveIpStreamingDetectionSource sampleDetectionSource()
{
    CLiveIpStreamingDetectionSource source;
    source.setNetworkInterface(QStringLiteral("eth1"));
    source.setSourceIpAddress(QStringLiteral("239.0.0.1"));
    source.setSourcePort(5000);
    return source;
}

CProjectorLightOutputMode sampleLightOutputMode()
{
    CProjectorLightOutputMode mode;
    mode.setIsCLOEnabled(true);
    mode.setLampDimming(80);
    mode.setTargetFootlambert(1400);
    return mode;
}

CScheduledShowsInformation sampleSchedule()
{
    CScheduledShowsInformation schedule;
    CScheduledShowInfo entry;
    entry.setShowId(QStringLiteral("urn:uuid:show-1"));
    entry.setShowTitle(QStringLiteral("Evening show"));
    // 90000 lies inside the range 86400 to 172799 that the schedule row in tst_commandcopies.cpp
    // passes to updateSchedule.
    entry.setShowStartTime(90000);
    entry.setDurationInSeconds(7200);
    schedule.addShowToSchedule(entry);
    return schedule;
}

} // namespace PendrelTest
