/*
 * Answers the player operations by running them on the one CSimPlayer held in the shared state.
 * Each handler enters that state through access(), passes the request's time along and returns the
 * player's own result. The two reads first bring the player up to that time, then copy its values
 * into response objects allocated in the request's soap context. Operations with arguments have a
 * handler of their own, while those without go through one template that takes a member pointer.
 * registerIn ties each operation name to its handler and to the access it requires.
 */
#include "CSimPlayerHandlers.h"

#include "CSimCall.h"
#include "CSimHandlerRegistry.h"
#include "CSimState.h"
#include "soapH.h"

namespace {

// Built on the first call and shared from then on, so each driving operation is registered with
// the same three roles.
const CSimAccess &controllers()
{
    static const CSimAccess access =
        CSimAccess::roles({ns1__UserRole__Projection, ns1__UserRole__ShowManager, ns1__UserRole__Administrator});
    return access;
}

// Runs a player operation at the request's time.
template <typename Operation>
SimResult onPlayer(CSimCall &call, Operation operation)
{
    // Both the player and the clock are read inside the access, and the operation's SimResult
    // becomes the handler's result, so a refusal by the player reaches the client unchanged.
    return call.state().access([&](CSimStateData &data) { return operation(data.player, call.nowMs()); });
}

// Makes one window per key, in the order the item holds them. An item without keys yields an empty
// array, not a null pointer. The objects come from soap_new_, so the soap context owns them and
// nothing here may delete them.
ns1__ArrayOfTimeWindowInformation *timeWindows(struct soap *soap, const CSimPlayable &item)
{
    ns1__ArrayOfTimeWindowInformation *windows = soap_new_ns1__ArrayOfTimeWindowInformation(soap);
    for (const CSimKeyWindow &key : item.keys) {
        ns1__TimeWindowInformation *window = soap_new_ns1__TimeWindowInformation(soap);
        // The key's times are cast straight to time_t, so they have to be in seconds, unlike the
        // player's positions, which are in milliseconds.
        window->NotValidBefore = static_cast<time_t>(key.notValidBefore);
        window->NotValidAfter = static_cast<time_t>(key.notValidAfter);
        window->CKdmMaximumPlaybackCount = key.maximumPlaybackCount;
        window->CKdmRemainingPlaybackCount = key.remainingPlaybackCount;
        window->MatchingCertificateKind = key.matchingCertificateKind;
        windows->TimeWindowInformation.push_back(window);
    }
    return windows;
}

// Fills the part of the status that depends on a selection. Without one it returns at once and
// these fields keep the values soap_new_ gave them. The caller must have updated the player first,
// since the clip index and position are read from it here.
void fillSelection(struct soap *soap, const CSimPlayer &player, ns1__PlayerStatus &out)
{
    const CSimPlayable *item = player.selection();
    if (!item)
        return;
    out.Title = item->title;
    out.SelectionType = item->type;
    out.SelectionId = item->id;
    out.SelectionIntegrity = ns1__IntegrityState__Valid;
    out.SelectionHasEncryptedClips = item->encrypted;
    // The window list is attached for encrypted items only, so a null pointer tells the client
    // that no key is involved.
    if (item->encrypted)
        out.SelectionTimeWindows = timeWindows(soap, *item);
    out.DurationInMilliseconds = static_cast<ULONG64>(item->durationMs());
    // An item with no clips still reports its title and duration, but has to stop here because the
    // index below would point outside the vector.
    if (item->clips.empty())
        return;
    const std::size_t index = player.currentClipIndex();
    const CSimClip &clip = item->clips[index];
    out.CurrentClipTitle = clip.title;
    out.CurrentClipId = clip.id;
    out.CurrentClipIndex = static_cast<unsigned int>(index);
    // Multiplying before dividing keeps the part of a second: 1500 ms gives 1500 * 24 / 1000 = 36,
    // whereas dividing first would give 24. The remainder is dropped, so 1030 ms is still frame
    // 24.
    out.CurrentClipFrameIndex = static_cast<unsigned int>(player.positionInClipMs() * 24 / 1000);
    out.CurrentClipEditRate = clip.editRate;
    // The subtraction is unsigned and relies on the position in the clip never exceeding the
    // clip's duration. A 10000 ms clip at 4000 ms leaves 6000.
    const std::uint64_t untilClipEnd = static_cast<std::uint64_t>(clip.durationMs) - player.positionInClipMs();
    // The last clip has no follower, so its title stays unset, yet the countdown to its end is
    // still given while playing.
    if (index + 1 < item->clips.size())
        out.NextStepTitle = item->clips[index + 1].title;
    if (player.state() == ns1__PlayerState__Playing)
        out.NextStepCountdownInMilliseconds = untilClipEnd;
}

// The status object is filled inside the access and attached to the response afterwards, which
// works because the soap context keeps it alive.
SimResult getPlayerStatus(CSimCall &call, const _ns1__GetPlayerStatus &, _ns1__GetPlayerStatusResponse &response)
{
    ns1__PlayerStatus *status = soap_new_ns1__PlayerStatus(call.soap());
    call.state().access([&](CSimStateData &data) {
        CSimPlayer &player = data.player;
        // Has to come before the reads below, so that state, position and clip all describe the
        // moment of this request.
        player.update(call.nowMs());
        status->Mode2 = player.mode();
        // Mode is the older enumeration and Mode2 the newer one with Slave. A slave is shown as
        // Manual in the older field; the other modes are cast by number, so both enumerations must
        // keep equal values for them.
        status->Mode = player.mode() == ns1__PlayerMode2__Slave ? ns1__PlayerMode__Manual
                                                                : static_cast<ns1__PlayerMode>(player.mode());
        status->State = player.state();
        status->StartTime = static_cast<time_t>(player.startTimeSeconds());
        status->CurrentPositionInMilliseconds = player.positionMs();
        status->IsConfiguredAsAMaster = data.mainStatus.isConfiguredAsAMaster;
        status->IsConfiguredAsASlave = data.mainStatus.isConfiguredAsASlave;
        status->PlayerError = player.playerError();
        status->CKdmAllowedStartingPositionInMilliseconds = player.allowedStartMs();
        status->SelectedInput = player.selectedInput();
        fillSelection(call.soap(), player, *status);
    });
    response.status = status;
    return SimResult::Success;
}

SimResult getRecovery(CSimCall &call, const _ns1__GetPlayerRecoveryInformation &,
                      _ns1__GetPlayerRecoveryInformationResponse &response)
{
    return call.state().access([&](CSimStateData &data) {
        data.player.update(call.nowMs());
        const std::optional<CSimPlayer::Recovery> &recovery = data.player.recovery();
        // Having nothing to recover is answered with WrongState and an unset recovery, so a client
        // can tell it from an empty record.
        if (!recovery)
            return SimResult::WrongState;
        ns1__PlayerRecoveryInformation *out = soap_new_ns1__PlayerRecoveryInformation(call.soap());
        out->Title = recovery->title;
        out->SelectionType = recovery->type;
        out->SelectionId = recovery->id;
        out->DurationInMilliseconds = static_cast<ULONG64>(recovery->durationMs);
        out->StartTime = static_cast<time_t>(recovery->startTimeSeconds);
        out->CurrentPositionInMilliseconds = recovery->positionMs;
        response.recovery = out;
        return SimResult::Success;
    });
}

SimResult selectItem(CSimCall &call, const _ns1__Select &request, _ns1__SelectResponse &)
{
    return onPlayer(call, [&](CSimPlayer &player, std::int64_t nowMs) {
        return player.select(request.selectionId, request.selectionType, nowMs);
    });
}

// Plays a composition straight from an external storage: the item the
// storage's last parse found, kept as a playable whose clip names the
// storage. UnknownId for a storage or an item the server does not know.
SimResult selectFromUrl(CSimCall &call, const _ns1__SelectFromUrl &request, _ns1__SelectFromUrlResponse &)
{
    // Only compositions can be played this way; the type is checked before the state is touched.
    if (request.selectionType != ns1__ItemType__CPL)
        return SimResult::InvalidArgument;
    return call.state().access([&](CSimStateData &data) {
        CSimExternalStorage *storage = data.externalStorages.find(request.url);
        const CSimStorageItem *found = storage ? storage->findFound(request.selectionId, ns1__ItemType__CPL) : nullptr;
        if (!found)
            return SimResult::UnknownId;
        const CSimComposition &cpl = found->composition;
        CSimPlayable item;
        item.id = cpl.id;
        item.type = ns1__ItemType__CPL;
        item.title = cpl.title;
        item.encrypted = cpl.encrypted;
        CSimClip clip;
        clip.id = cpl.id;
        clip.title = cpl.title;
        clip.durationMs = static_cast<std::int64_t>(cpl.durationInMilliseconds);
        // The edit rate is text with a space between the two numbers, such as "24 1" for 24/1.
        clip.editRate = std::to_string(cpl.editRateNumerator) + " " + std::to_string(cpl.editRateDenominator);
        clip.url = request.url;
        item.clips.push_back(clip);
        // select receives just an id and a type, so the playable has to be added before it can be
        // chosen.
        data.player.addPlayable(item);
        return data.player.select(cpl.id, ns1__ItemType__CPL, call.nowMs());
    });
}

SimResult changePosition(CSimCall &call, const _ns1__ChangePosition &request, _ns1__ChangePositionResponse &)
{
    return onPlayer(call, [&](CSimPlayer &player, std::int64_t nowMs) {
        return player.changePosition(request.newPosition, nowMs);
    });
}

SimResult changeMode(CSimCall &call, const _ns1__ChangeMode &request, _ns1__ChangeModeResponse &)
{
    // Compared as an integer because the request may carry a number outside the enumeration. The
    // check also keeps Slave out of this older form, and it must precede the cast to the newer
    // enumeration.
    const int mode = static_cast<int>(request.newMode);
    if (mode < ns1__PlayerMode__Manual || mode > ns1__PlayerMode__ManualRepeat)
        return SimResult::InvalidArgument;
    return onPlayer(call, [&](CSimPlayer &player, std::int64_t nowMs) {
        return player.changeMode(static_cast<ns1__PlayerMode2>(mode), nowMs);
    });
}

// The four-mode form exists from interface version 1.1 on.
SimResult changeMode2(CSimCall &call, const _ns1__ChangeMode2 &request, _ns1__ChangeMode2Response &)
{
    const CSimApiVersion version = call.state().access([](const CSimStateData &data) { return data.apiVersion; });
    // A nil version is refused as well. Version 1.0 gives NotImplemented, while 1.1 and 2.0 go on
    // to the player.
    if (version.nil || version.major < 1 || (version.major == 1 && version.minor < 1))
        return SimResult::NotImplemented;
    return onPlayer(call, [&](CSimPlayer &player, std::int64_t nowMs) { return player.changeMode(request.newMode, nowMs); });
}

// A player operation without fields.
template <typename Request, typename Response>
void registerTransport(CSimHandlerRegistry &registry, const char *operation,
                       SimResult (CSimPlayer::*member)(std::int64_t))
{
    // The member pointer is captured by value, since the handler runs long after this function has
    // returned.
    registry.add<Request, Response>(operation, controllers(), [member](CSimCall &call, const Request &, Response &) {
        return onPlayer(call, [member](CSimPlayer &player, std::int64_t nowMs) { return (player.*member)(nowMs); });
    });
}

// Builds the types, the name and the member from two words: Play with play gives _ns1__Play,
// _ns1__PlayResponse, "Play" and &CSimPlayer::play. The member must take the time alone and return
// a SimResult.
#define SIM_REGISTER_TRANSPORT(registry, Op, member)                                                                    \
    registerTransport<_ns1__##Op, _ns1__##Op##Response>(registry, #Op, &CSimPlayer::member)

} // namespace

void CSimPlayerHandlers::registerIn(CSimHandlerRegistry &registry)
{
    SIM_REGISTER(registry, GetPlayerStatus, CSimAccess::loggedIn(), &getPlayerStatus);
    SIM_REGISTER(registry, GetPlayerRecoveryInformation, CSimAccess::loggedIn(), &getRecovery);
    SIM_REGISTER(registry, Select, controllers(), &selectItem);
    SIM_REGISTER(registry, SelectFromUrl, controllers(), &selectFromUrl);
    SIM_REGISTER(registry, ChangePosition, controllers(), &changePosition);
    SIM_REGISTER(registry, ChangeMode, controllers(), &changeMode);
    SIM_REGISTER(registry, ChangeMode2, controllers(), &changeMode2);
    SIM_REGISTER_TRANSPORT(registry, Play, play);
    SIM_REGISTER_TRANSPORT(registry, Pause, pause);
    SIM_REGISTER_TRANSPORT(registry, Resume, resume);
    SIM_REGISTER_TRANSPORT(registry, Stop, stop);
    SIM_REGISTER_TRANSPORT(registry, Clear, clear);
    SIM_REGISTER_TRANSPORT(registry, GotoNextClip, gotoNextClip);
    SIM_REGISTER_TRANSPORT(registry, GotoPreviousClip, gotoPreviousClip);
    SIM_REGISTER_TRANSPORT(registry, Recover, recover);
    SIM_REGISTER_TRANSPORT(registry, IgnoreRecovery, ignoreRecovery);
}
