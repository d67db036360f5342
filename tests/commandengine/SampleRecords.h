#pragma once

#include "CAddIngestJobInfo.h"
#include "CAddIngestJobInformation.h"
#include "CInputClip.h"
#include "CLiveIpStreamingDetectionSource.h"
#include "CParsingOptions.h"
#include "CProjectorLightOutputMode.h"
#include "CScheduledShowsInformation.h"
#include "CShowDetailedInformation.h"

#include <QVariant>

namespace PendrelTest {

// Records with every field the requests copy set to a non-default value.
CShowDetailedInformation sampleShow();
CParsingOptions sampleParsingOptions();
CAddIngestJobInfo sampleIngestJob();
CAddIngestJobInformation sampleIngestJobs();
CInputClip sampleInputClip();
CLiveIpStreamingDetectionSource sampleDetectionSource();
CProjectorLightOutputMode sampleLightOutputMode();
CScheduledShowsInformation sampleSchedule();

// A command's copy of the record (assigned to a default-constructed record),
// as the fake server logs it.
template <typename Record> QVariant contentOf(const Record &record)
{
    Record copy;
    copy = record;
    return QVariant(copy.toJsonVariantMap());
}

} // namespace PendrelTest
