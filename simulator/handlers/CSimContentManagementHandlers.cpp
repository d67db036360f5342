/*
 * Handles the requests that change the content store, those that ask why a delete would be
 * refused, and the composition check. Changes go through changeContent(), which updates the
 * player, runs the change and, only on success, moves the list times and publishes the content to
 * the player. The reasons for a refusal go through deleteErrors(), which changes no content. A
 * handler therefore only names the lists it affects and the store method to call; the rules for
 * what may be deleted are the store's.
 */
#include "CSimContentManagementHandlers.h"

#include "CSimCall.h"
#include "CSimContentRecords.h"
#include "CSimHandlerRegistry.h"
#include "CSimState.h"
#include "soapH.h"

#include <optional>

namespace {

using ChangeTime = std::int64_t CSimLastChangeTimes::*;

// Built on the first call and shared by all registrations that need one of these roles.
const CSimAccess &contentManagers()
{
    static const CSimAccess access =
        CSimAccess::roles({ns1__UserRole__Projection, ns1__UserRole__ShowManager, ns1__UserRole__Administrator});
    return access;
}

// Runs a change of the store; on success the given lists' times move and
// the player learns what it may play.
template <typename Change>
SimResult changeContent(CSimCall &call, std::initializer_list<ChangeTime> lists, Change change)
{
    // Update, change, times and publishing happen in one access(), so no other access() sees new
    // content with old list times.
    return call.state().access([&](CSimStateData &data) {
        // The store gets the player along with a delete, so the player has to stand at the time of
        // the call and not at that of an earlier request.
        data.player.update(call.nowMs());
        const SimResult result = change(data.content, data.player);
        // Any other result skips both steps: the list times stay, and the player keeps what was
        // published before.
        if (result == SimResult::Success) {
            // Each entry is a pointer to a member of CSimLastChangeTimes and picks the time to
            // move. The clock counts milliseconds and the times are in seconds, so 12345 is stored
            // as 12.
            for (ChangeTime list : lists)
                data.mainStatus.touch(list, call.nowMs() / 1000);
            data.content.publishTo(data.player);
        }
        return result;
    });
}

// Keys change the key windows of the compositions and shows as well.
const std::initializer_list<ChangeTime> KeyLists = {&CSimLastChangeTimes::kdmList, &CSimLastChangeTimes::cplList,
                                                    &CSimLastChangeTimes::splList};
// Deleting a composition can take its keys along, so the key list moves with the composition list.
const std::initializer_list<ChangeTime> CplLists = {&CSimLastChangeTimes::cplList, &CSimLastChangeTimes::kdmList};
// Adding or deleting a show touches neither keys nor compositions, so its own list is enough.
const std::initializer_list<ChangeTime> ShowLists = {&CSimLastChangeTimes::splList};

// A request without the list element arrives as a null pointer and is treated like an empty list.
// The ids are copied, so the result does not depend on the request.
std::vector<std::string> idsOf(const ns1__ArrayOfString *list)
{
    return list ? list->string : std::vector<std::string>();
}

// GetDelete*Errors: UnknownId, or Success with the reasons (an empty list
// when the delete may go).
template <typename Errors>
SimResult deleteErrors(CSimCall &call, ns1__ArrayOfUnsignedInt *&errorList, Errors errorsOf)
{
    return call.state().access([&](CSimStateData &data) {
        data.player.update(call.nowMs());
        // One call gives all the reasons, so a client can show them together before it tries the
        // delete.
        const std::vector<SimResult> errors = errorsOf(data.content, data.player);
        // Only the first entry is looked at, so a store method reports an unknown id at the front.
        // It becomes the result of the call and not an entry in the list, and errorList is left
        // untouched.
        if (!errors.empty() && errors.front() == SimResult::UnknownId)
            return SimResult::UnknownId;
        errorList = soap_new_ns1__ArrayOfUnsignedInt(call.soap());
        // The reasons travel as the numeric values of the result codes.
        for (SimResult error : errors)
            errorList->unsignedInt.push_back(CSimResultCodes::value(error));
        return SimResult::Success;
    });
}

SimResult addKdm(CSimCall &call, const _ns1__AddKdm &request, _ns1__AddKdmResponse &)
{
    // The document is passed on unparsed. The store judges it and gets the time of the call in
    // seconds as its second argument.
    return changeContent(call, KeyLists, [&](CSimContentStore &content, CSimPlayer &) {
        return content.addKeyDocument(request.data, call.nowMs() / 1000);
    });
}

SimResult addShow(CSimCall &call, const _ns1__AddShow &request, _ns1__AddShowResponse &)
{
    return changeContent(call, ShowLists, [&](CSimContentStore &content, CSimPlayer &) {
        return content.addShowDocument(request.data, call.nowMs() / 1000);
    });
}

SimResult deleteKdm(CSimCall &call, const _ns1__DeleteKdm &request, _ns1__DeleteKdmResponse &)
{
    // A single id goes in as a list of one, so this and deleteKdmList share one store method and
    // its rules.
    return changeContent(call, KeyLists, [&](CSimContentStore &content, CSimPlayer &player) {
        return content.deleteKeys({request.id}, player);
    });
}

SimResult deleteKdmList(CSimCall &call, const _ns1__DeleteKdmList &request, _ns1__DeleteKdmListResponse &)
{
    return changeContent(call, KeyLists, [&](CSimContentStore &content, CSimPlayer &player) {
        return content.deleteKeys(idsOf(request.idList), player);
    });
}

SimResult deleteKdmByCplId(CSimCall &call, const _ns1__DeleteKdmByCplId &request, _ns1__DeleteKdmByCplIdResponse &)
{
    return changeContent(call, KeyLists, [&](CSimContentStore &content, CSimPlayer &player) {
        // The keys are chosen by the composition they belong to, so the caller needs no key ids.
        return content.deleteKeysOf(request.cplId, player);
    });
}

SimResult deleteCpl(CSimCall &call, const _ns1__DeleteCpl &request, _ns1__DeleteCplResponse &)
{
    return changeContent(call, CplLists, [&](CSimContentStore &content, CSimPlayer &player) {
        // The request decides whether the composition's keys go with it.
        return content.deleteCompositions({request.id}, request.deleteKeys, player);
    });
}

SimResult deleteCplList(CSimCall &call, const _ns1__DeleteCplList &request, _ns1__DeleteCplListResponse &)
{
    return changeContent(call, CplLists, [&](CSimContentStore &content, CSimPlayer &player) {
        // False stands where deleteCpl passes the request's deleteKeys.
        return content.deleteCompositions(idsOf(request.idList), false, player);
    });
}

// The schedule is not kept by the content store: removeFromSchedule changes nothing here.
SimResult deleteShow2(CSimCall &call, const _ns1__DeleteShow2 &request, _ns1__DeleteShow2Response &)
{
    return changeContent(call, ShowLists, [&](CSimContentStore &content, CSimPlayer &player) {
        // Only the id is read from the request.
        return content.deleteShows({request.id}, player);
    });
}

SimResult deleteShowList2(CSimCall &call, const _ns1__DeleteShowList2 &request, _ns1__DeleteShowList2Response &)
{
    return changeContent(call, ShowLists, [&](CSimContentStore &content, CSimPlayer &player) {
        return content.deleteShows(idsOf(request.idList), player);
    });
}

SimResult getDeleteKdmErrors(CSimCall &call, const _ns1__GetDeleteKdmErrors &request,
                             _ns1__GetDeleteKdmErrorsResponse &response)
{
    // The lambda takes store and player as const, so asking for the reasons cannot delete
    // anything.
    return deleteErrors(call, response.errorList, [&](const CSimContentStore &content, const CSimPlayer &player) {
        return content.keyDeleteErrors(request.id, player);
    });
}

SimResult getDeleteCplErrors(CSimCall &call, const _ns1__GetDeleteCplErrors &request,
                             _ns1__GetDeleteCplErrorsResponse &response)
{
    return deleteErrors(call, response.errorList, [&](const CSimContentStore &content, const CSimPlayer &player) {
        return content.cplDeleteErrors(request.id, player);
    });
}

SimResult getDeleteShowErrors(CSimCall &call, const _ns1__GetDeleteShowErrors &request,
                              _ns1__GetDeleteShowErrorsResponse &response)
{
    return deleteErrors(call, response.errorList, [&](const CSimContentStore &content, const CSimPlayer &player) {
        return content.showDeleteErrors(request.id, player);
    });
}

SimResult startCplCheck(CSimCall &call, const _ns1__StartCplCheck &request, _ns1__StartCplCheckResponse &)
{
    // Keeps two cases apart for the check: no options element in the request, which leaves this
    // empty, and an element with an empty list, which gives a vector without entries.
    std::optional<std::vector<std::string>> options;
    if (request.options)
        options = request.options->string;
    // Starting a check changes the state shown for the composition, so the composition list counts
    // as changed although nothing is added or removed.
    return changeContent(call, {&CSimLastChangeTimes::cplList}, [&](CSimContentStore &content, CSimPlayer &) {
        // Tested here, before start() is called, so a check is not started for an id the store
        // does not hold.
        if (!content.compositions().contains(request.id))
            return SimResult::UnknownId;
        return content.check.start(request.id, options, call.nowMs());
    });
}

SimResult cancelCplCheck(CSimCall &call, const _ns1__CancelCplCheck &request, _ns1__CancelCplCheckResponse &)
{
    return changeContent(call, {&CSimLastChangeTimes::cplList}, [&](CSimContentStore &content, CSimPlayer &) {
        // There is no look-up in the store here; the check itself decides whether the id fits. A
        // successful cancel moves the list time, since the composition is no longer shown as being
        // checked.
        return content.check.cancel(request.id, call.nowMs());
    });
}

SimResult getCplCheckOptions(CSimCall &call, const _ns1__GetCplCheckOptions &,
                             _ns1__GetCplCheckOptionsResponse &response)
{
    call.state().access([&](const CSimStateData &data) {
        // The options are a property of the check and do not depend on a composition, so the
        // request is not read.
        response.supportedOptions = CSimContentRecords::strings(call.soap(), data.content.check.supportedOptions);
    });
    return SimResult::Success;
}

SimResult getCplCheckStatus(CSimCall &call, const _ns1__GetCplCheckStatus &, _ns1__GetCplCheckStatusResponse &response)
{
    ns1__CplCheckStatus *status = soap_new_ns1__CplCheckStatus(call.soap());
    call.state().access([&](CSimStateData &data) {
        CSimCplCheck &check = data.content.check;
        // Must come before the reads below: whether the check runs, and its output, are those of
        // the last update.
        check.update(call.nowMs());
        status->IsRunning = check.isRunning();
        status->CplId = check.cplId();
        status->ElapsedTimeInSeconds = check.elapsedSeconds(call.nowMs());
        status->Output = check.output();
        // Without options the field stays unset, so the client can tell a check started without
        // them from one with an empty list.
        if (check.options())
            status->Options = CSimContentRecords::strings(call.soap(), *check.options());
    });
    response.status = status;
    return SimResult::Success;
}

} // namespace

// Operations that change content or control the check need one of the content manager roles. Those
// that only report, the reasons and the check's options and status, are open to every logged-in
// user.
void CSimContentManagementHandlers::registerIn(CSimHandlerRegistry &registry)
{
    SIM_REGISTER(registry, AddKdm, contentManagers(), &addKdm);
    SIM_REGISTER(registry, AddShow, contentManagers(), &addShow);
    SIM_REGISTER(registry, DeleteKdm, contentManagers(), &deleteKdm);
    SIM_REGISTER(registry, DeleteKdmList, contentManagers(), &deleteKdmList);
    SIM_REGISTER(registry, DeleteKdmByCplId, contentManagers(), &deleteKdmByCplId);
    SIM_REGISTER(registry, DeleteCpl, contentManagers(), &deleteCpl);
    SIM_REGISTER(registry, DeleteCplList, contentManagers(), &deleteCplList);
    SIM_REGISTER(registry, DeleteShow2, contentManagers(), &deleteShow2);
    SIM_REGISTER(registry, DeleteShowList2, contentManagers(), &deleteShowList2);
    SIM_REGISTER(registry, GetDeleteKdmErrors, CSimAccess::loggedIn(), &getDeleteKdmErrors);
    SIM_REGISTER(registry, GetDeleteCplErrors, CSimAccess::loggedIn(), &getDeleteCplErrors);
    SIM_REGISTER(registry, GetDeleteShowErrors, CSimAccess::loggedIn(), &getDeleteShowErrors);
    SIM_REGISTER(registry, StartCplCheck, contentManagers(), &startCplCheck);
    SIM_REGISTER(registry, CancelCplCheck, contentManagers(), &cancelCplCheck);
    SIM_REGISTER(registry, GetCplCheckOptions, CSimAccess::loggedIn(), &getCplCheckOptions);
    SIM_REGISTER(registry, GetCplCheckStatus, CSimAccess::loggedIn(), &getCplCheckStatus);
}
