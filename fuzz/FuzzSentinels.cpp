/*
 * Puts recognisable values into a record before a reader gets it, with one overload per record
 * type. An empty record would not do: a reader that fails after clearing it would leave it looking
 * untouched. Records that hold a list get one item, so that both emptying the list and adding to
 * it make a difference.
 */
#include "FuzzSentinels.h"

#include "CClipItem.h"
#include "CCplInformation.h"
#include "CCueItem.h"
#include "CErrorMessageInformation.h"
#include "CErrorMessageMap.h"
#include "CIngestJobInformation.h"
#include "CKdmInformation.h"
#include "CMainStatus.h"
#include "CPlayerStatus.h"
#include "CProjectorStatus.h"
#include "CScheduledShowsInformation.h"
#include "CShowDetailedInformation.h"

namespace {
const QString Before = QStringLiteral("before");
// Shared by error codes, times and an offset; being nonzero, it differs from a field reset to 0.
constexpr int Number = 4242;
} // namespace

void FuzzSentinels::fill(CCplInformation &cpls)
{
    CCplInfo cpl;
    cpl.setId(Before);
    cpls.addCpl(&cpl);
}

void FuzzSentinels::fill(CErrorMessageInformation &messages)
{
    CErrorMessageInfo message;
    message.setErrorShortName(Before);
    message.setErrorNumericalValue(Number);
    messages.addErrorMessageInfo(message);
}

void FuzzSentinels::fill(CErrorMessageMap &map)
{
    map.addErrorInfo(Number, Before);
}

void FuzzSentinels::fill(CIngestJobInformation &jobs)
{
    CIngestJobInfo job;
    job.setId(Before);
    jobs.addIngestJob(&job);
}

void FuzzSentinels::fill(CKdmInformation &kdms)
{
    CKdmInfo kdm;
    kdm.setId(Before);
    kdms.addKdm(&kdm);
}

void FuzzSentinels::fill(CMainStatus &status)
{
    status.setAuditoriumName(Before);
    status.setLocalTime(Number);
}

void FuzzSentinels::fill(CPlayerStatus &status)
{
    status.setTitle(Before);
    status.setStartTime(Number);
}

void FuzzSentinels::fill(CProjectorStatus &status)
{
    status.setModel(Before);
    status.setError(Number);
}

void FuzzSentinels::fill(CScheduledShowsInformation &schedule)
{
    CScheduledShowInfo entry;
    entry.setScheduleId(Before);
    entry.setShowTitle(Before);
    entry.setShowStartTime(Number);
    schedule.addShowToSchedule(entry);
}

void FuzzSentinels::fill(CShowDetailedInformation &show)
{
    // The show's own fields and both of its lists are filled, because a failing reader may have
    // touched just one of them.
    show.setId(Before);
    show.setContentTitleText(Before);
    CClipItem clip;
    clip.setId(Before);
    show.addClipItem(0, clip);
    CCueItem cue;
    cue.setTitle(Before);
    cue.setOffsetInMilliSeconds(Number);
    show.addCueItem(0, cue);
}
