/*
 * Answers requests about input clips and about the detection of live IP streams from the
 * simulator's shared state. Clips are translated between the service's message and the state's own
 * type on the way in and out, and changes to them share one helper that records the time of the
 * last change. The detection is started by one request and polled by another, which first brings
 * it up to the request's time, as it makes no progress by itself in these handlers.
 */
#include "CSimInputHandlers.h"

#include "CSimCall.h"
#include "CSimHandlerRegistry.h"
#include "CSimRoles.h"
#include "CSimState.h"
#include "CSimStringArray.h"
#include "soapH.h"

namespace {

// The record is allocated in the soap context and belongs to it, so callers must not delete it.
// Each field set here has its counterpart in fromMessage; a field added to only one of them would
// be lost between adding a clip and listing it.
ns1__InputClipInformation *toMessage(struct soap *soap, const CSimInputClip &in)
{
    ns1__InputClipInformation *clip = soap_new_ns1__InputClipInformation(soap);
    clip->Title = in.title;
    clip->DurationInMilliseconds = in.durationMs;
    clip->ContentKind = in.contentKind;
    clip->ProjectorMacro = in.projectorMacro;
    clip->InputType = in.inputType;
    clip->SourceIpAddress = in.sourceIpAddress;
    clip->SourcePort = in.sourcePort;
    clip->NetworkInterface = in.networkInterface;
    clip->VideoPID = in.videoPid;
    clip->AudioPID = in.audioPid;
    clip->TextPID = in.textPid;
    clip->AudioDelayInMilliseconds = in.audioDelayMs;
    clip->Error = in.error;
    return clip;
}

// Returns a value that is independent of the request's message, so the state can keep it after the
// soap context has been cleared.
CSimInputClip fromMessage(const ns1__InputClipInformation &in)
{
    CSimInputClip clip;
    clip.title = in.Title;
    clip.durationMs = in.DurationInMilliseconds;
    clip.contentKind = in.ContentKind;
    clip.projectorMacro = in.ProjectorMacro;
    clip.inputType = in.InputType;
    clip.sourceIpAddress = in.SourceIpAddress;
    clip.sourcePort = in.SourcePort;
    clip.networkInterface = in.NetworkInterface;
    clip.videoPid = in.VideoPID;
    clip.audioPid = in.AudioPID;
    clip.textPid = in.TextPID;
    clip.audioDelayMs = in.AudioDelayInMilliseconds;
    clip.error = in.Error;
    return clip;
}

SimResult getInputClipList(
    CSimCall &call, const _ns1__GetInputClipList &, _ns1__GetInputClipListResponse &response)
{
    response.list = soap_new_ns1__ArrayOfInputClipInformation(call.soap());
    // Takes the state as const: clips have no timed behaviour, so nothing has to be caught up
    // before reading.
    call.state().access([&](const CSimStateData &data) {
        for (const CSimInputClip &clip : data.inputClips.clips())
            response.list->InputClipInformation.push_back(toMessage(call.soap(), clip));
    });
    return SimResult::Success;
}

// Runs a change of the input clips that moves their list's time on success.
template <typename Change> SimResult changeClips(CSimCall &call, Change change)
{
    return call.state().access([&](CSimStateData &data) {
        // The change sees only the clips. When it refuses, its result goes back to the client and
        // the list's time stays put, so clients see no reason to reload.
        const SimResult result = change(data.inputClips);
        if (result == SimResult::Success)
            data.mainStatus.touch(&CSimLastChangeTimes::inputClipList, call.nowMs() / 1000);
        return result;
    });
}

SimResult addInputClip(CSimCall &call, const _ns1__AddInputClip &request, _ns1__AddInputClipResponse &)
{
    if (!request.clip)
        return SimResult::InvalidArgument;
    // Converted before the state is entered, which keeps the access down to the change itself.
    const CSimInputClip clip = fromMessage(*request.clip);
    return changeClips(call, [&](CSimInputClips &clips) { return clips.add(clip); });
}

SimResult deleteInputClip(
    CSimCall &call, const _ns1__DeleteInputClip &request, _ns1__DeleteInputClipResponse &)
{
    // Clips are identified by title, the only key that this request carries.
    return changeClips(call, [&](CSimInputClips &clips) { return clips.remove(request.inputClipTitle); });
}

SimResult getDefaultInputClip(
    CSimCall &call, const _ns1__GetDefaultInputClip &request, _ns1__GetDefaultInputClipResponse &response)
{
    // Only an empty type is refused here. Any other text goes on to defaultFor, and the answer is
    // a success whatever clip comes back.
    if (request.inputType.empty())
        return SimResult::InvalidArgument;
    // The default depends on the input type alone, so the state is not consulted and the clip is
    // not added to the list.
    response.defaultInputClip = toMessage(call.soap(), CSimInputClips::defaultFor(request.inputType));
    return SimResult::Success;
}

SimResult startDetection(CSimCall &call, const _ns1__StartLiveIpStreamingDetection &request,
    _ns1__StartLiveIpStreamingDetectionResponse &)
{
    if (!request.source)
        return SimResult::InvalidArgument;
    // No last change time is moved: a client learns about the progress by asking for the
    // detection's status.
    return call.state().access([&](CSimStateData &data) {
        return data.liveIpDetection.start(request.source->NetworkInterface, request.source->SourceIpAddress,
            request.source->SourcePort, call.nowMs());
    });
}

// PIDs of a kind the stream lacks, and every PID while the detection runs,
// are left out of the answer.
ns1__ArrayOfString *pidArray(struct soap *soap, const std::vector<std::string> &pids)
{
    // A null pointer makes the element disappear from the answer, whereas an empty array would
    // still be sent as an element.
    return pids.empty() ? nullptr : simStringArray(soap, pids);
}

SimResult getDetectionStatus(CSimCall &call, const _ns1__GetLiveIpStreamingDetectionStatus &,
    _ns1__GetLiveIpStreamingDetectionStatusResponse &response)
{
    ns1__LiveIpStreamingDetectionStatus *status = soap_new_ns1__LiveIpStreamingDetectionStatus(call.soap());
    // The response already points to the status while it is being filled below; both refer to the
    // same object.
    response.status = status;
    call.state().access([&](CSimStateData &data) {
        CSimLiveIpDetection &detection = data.liveIpDetection;
        // Has to come before the reads below, since it may end a detection whose time is up.
        // Without it a finished detection would go on being reported as running. It is also why
        // the state is not const here.
        detection.update(call.nowMs());
        status->IsRunning = detection.isRunning();
        status->SourceIpAddress = detection.sourceAddress();
        status->SourcePort = detection.sourcePort();
        status->NetworkInterface = detection.networkInterface();
        status->Error = detection.error();
        // While the detection runs, the three pointers stay unassigned. After it, each kind is
        // decided separately: a stream with one video PID and no text PIDs gets a video list and
        // no text list.
        if (!detection.isRunning()) {
            status->VideoPID = pidArray(call.soap(), detection.found().videoPids);
            status->AudioPID = pidArray(call.soap(), detection.found().audioPids);
            status->TextPID = pidArray(call.soap(), detection.found().textPids);
        }
    });
    return SimResult::Success;
}

} // namespace

void CSimInputHandlers::registerIn(CSimHandlerRegistry &registry)
{
    // Reading, including the default clip and the detection's status, takes a login; adding or
    // deleting clips and starting a detection takes simOperators().
    const CSimAccess reader = CSimAccess::loggedIn();
    SIM_REGISTER(registry, GetInputClipList, reader, &getInputClipList);
    SIM_REGISTER(registry, AddInputClip, simOperators(), &addInputClip);
    SIM_REGISTER(registry, DeleteInputClip, simOperators(), &deleteInputClip);
    SIM_REGISTER(registry, GetDefaultInputClip, reader, &getDefaultInputClip);
    SIM_REGISTER(registry, StartLiveIpStreamingDetection, simOperators(), &startDetection);
    SIM_REGISTER(registry, GetLiveIpStreamingDetectionStatus, reader, &getDetectionStatus);
}
