/*
 * Answers GetMainStatus by gathering one record from the main status fields, the player, the
 * session table and the last-change times. getMainStatus allocates the record and has the helpers
 * fill it within a single state access, so its parts belong to the same state. Order matters
 * there: the player is brought up to date and session changes are noted before anything is copied.
 * The request therefore writes to the state, although it looks like a plain read.
 */
#include "CSimStatusHandlers.h"

#include "CSimCall.h"
#include "CSimHandlerRegistry.h"
#include "CSimState.h"
#include "soapH.h"

#include <algorithm>

namespace {

// A changed set of sessions (a login or a logout) moves the user list's time.
void noteSessionChanges(CSimStateData &data, std::int64_t nowSeconds)
{
    // The ids are compared in table order with those of the previous call. If {1, 2} was seen last
    // and the table now holds {1, 3}, the lists differ although the number of sessions is the
    // same.
    std::vector<int> ids;
    for (const CSimSession &session : data.sessions.sessions())
        ids.push_back(session.id);
    if (ids != data.mainStatus.lastSeenSessionIds) {
        // Remembering the new ids keeps the next call with the same sessions from moving the time
        // again. The time noted is that of the call that found the change.
        data.mainStatus.lastSeenSessionIds = ids;
        data.mainStatus.touch(&CSimLastChangeTimes::userList, nowSeconds);
    }
}

void fillLastChangeTimes(const CSimStateData &data, ns1__MainStatus &out)
{
    // Most times come from the main status, but the player keeps its own two, one for itself and
    // one for the selection.
    const CSimLastChangeTimes &in = data.mainStatus.changes;
    out.MainMessagesLastChangeTime = in.mainMessages;
    out.UserListLastChangeTime = in.userList;
    out.PlayerLastChangeTime = data.player.lastChangeSeconds();
    out.PlayerSelectedShowLastChangeTime = data.player.selectionChangeSeconds();
    out.SchedulerLastChangeTime = in.scheduler;
    out.IngestJobsLastChangeTime = in.ingestJobs;
    out.StorageStatusLastChangeTime = in.storageStatus;
    out.SplListLastChangeTime = in.splList;
    out.CplListLastChangeTime = in.cplList;
    out.KdmListLastChangeTime = in.kdmList;
    out.SpecialClipListLastChangeTime = in.specialClipList;
    out.InputClipListLastChangeTime = in.inputClipList;
    out.OutputCueListLastChangeTime = in.outputCueList;
    out.ExternalStorageListLastChangeTime = in.externalStorageList;
    out.NewUsbDeviceConnectionLastChangeTime = in.newUsbDeviceConnection;
}

void fillPlayer(const CSimPlayer &player, ns1__MainStatus &out)
{
    // The older mode enumeration has no slave mode.
    out.PlayerMode2 = player.mode();
    // The cast relies on all modes except slave having the same numeric value in both
    // enumerations. A mode added to the newer one alone would need its own case here.
    out.PlayerMode = player.mode() == ns1__PlayerMode2__Slave ? ns1__PlayerMode__Manual
                                                              : static_cast<ns1__PlayerMode>(player.mode());
    out.PlayerState = player.state();
    out.PlayerError = player.playerError();
    // The selection is null when nothing is selected. The title is then empty and the duration 0,
    // while mode, state, error and position are still reported.
    const CSimPlayable *selection = player.selection();
    out.PlayerContentTitle = selection ? selection->title : std::string();
    out.PlayerContentDurationInMilliseconds = selection ? static_cast<ULONG64>(selection->durationMs()) : 0;
    out.PlayerCurrentPositionInMilliseconds = player.positionMs();
}

// Copies the fields that need no computing. The player, the user and the change times come from
// elsewhere, and the ingest job, a nested record in the state, is spread over separate fields.
void fillStatus(const CSimMainStatus &in, ns1__MainStatus &out)
{
    out.TimeZoneOffsetInMinutes = in.timeZoneOffsetInMinutes;
    out.AuditoriumName = in.auditoriumName;
    out.MainState = in.mainState;
    out.FileSystemState = in.fileSystemState;
    out.IsRunningInFailsafeMode = in.isRunningInFailsafeMode;
    out.UpdateProgressionPercentage = in.updateProgressionPercentage;
    out.ProjectorState = in.projectorState;
    out.IsProjectorLampOn = in.isProjectorLampOn;
    out.IsProjectorDowserClosed = in.isProjectorDowserClosed;
    out.ProjectorActiveTestPattern = in.projectorActiveTestPattern;
    out.ProjectorActiveMacro = in.projectorActiveMacro;
    out.NextScheduleTitle = in.nextScheduleTitle;
    out.NextScheduleStartTime = static_cast<time_t>(in.nextScheduleStartTime);
    out.CurrentIngestJobState = in.currentIngestJob.state;
    out.CurrentIngestJobTitle = in.currentIngestJob.title;
    out.CurrentIngestJobId = in.currentIngestJob.id;
    out.CurrentIngestJobTotalSizeInBytes = in.currentIngestJob.totalSizeInBytes;
    out.CurrentIngestJobDoneSizeInBytes = in.currentIngestJob.doneSizeInBytes;
    out.CurrentIngestJobTransferSpeedInBytesPerSecond = in.currentIngestJob.transferSpeedInBytesPerSecond;
    out.IsLocalStorageDisabled = in.isLocalStorageDisabled;
    out.LocalStorageTotalSizeInBytes = in.localStorageTotalSizeInBytes;
    out.LocalStorageUsedSizeInBytes = in.localStorageUsedSizeInBytes;
    out.IsConfiguredAsASlave = in.isConfiguredAsASlave;
    out.IsConfiguredAsAMaster = in.isConfiguredAsAMaster;
    out.IsImmersiveSoundConfigured = in.isImmersiveSoundConfigured;
    out.IsImmersiveSoundContentSelected = in.isImmersiveSoundContentSelected;
    out.IsImmersiveSoundRendererConnected = in.isImmersiveSoundRendererConnected;
    out.IsImmersiveSoundRendereringValid = in.isImmersiveSoundRendereringValid;
}

SimResult getMainStatus(CSimCall &call, const _ns1__GetMainStatus &, _ns1__GetMainStatusResponse &response)
{
    ns1__MainStatus *status = soap_new_ns1__MainStatus(call.soap());
    // Milliseconds become whole seconds by integer division, so 5999 ms gives 5.
    status->LocalTime = static_cast<time_t>(call.nowMs() / 1000);
    call.state().access([&](CSimStateData &data) {
        // This must come before fillPlayer, which reads the state and position that the update
        // brings to the current time.
        data.player.update(call.nowMs());
        // Noted before fillLastChangeTimes runs, so a login or logout shows in this answer and not
        // only in the next one.
        noteSessionChanges(data, call.nowMs() / 1000);
        fillStatus(data.mainStatus, *status);
        fillPlayer(data.player, *status);
        fillLastChangeTimes(data, *status);
        // The session belongs to the table, so it is used only while the lock is held and its
        // values are copied into the answer's own record. Without a session CurrentUser stays
        // null.
        if (const CSimSession *session = data.sessions.sessionOf(call.client(), call.nowMs())) {
            status->CurrentUser = soap_new_ns1__UserInformation(call.soap());
            status->CurrentUser->Name = session->userName;
            status->CurrentUser->Role = session->role;
            status->CurrentUser->SessionInfo = session->sessionInfo;
        }
    });
    response.status = status;
    return SimResult::Success;
}

} // namespace

void CSimStatusHandlers::registerIn(CSimHandlerRegistry &registry)
{
    SIM_REGISTER(registry, GetMainStatus, CSimAccess::anyone(), &getMainStatus);
}
