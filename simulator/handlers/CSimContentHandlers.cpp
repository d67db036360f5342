/*
 * Answers the read requests for content. Each handler works inside one access() to the state, so a
 * list and the details looked up for it come from the same moment. The list handlers turn store
 * items into SOAP records through CSimContentRecords and succeed even when there is nothing to
 * list; the others look up one item and return its document as text. Handlers whose answer depends
 * on time first bring the check or the player up to the time of the call.
 */
#include "CSimContentHandlers.h"

#include "CSimCall.h"
#include "CSimClipShowDocument.h"
#include "CSimCompositionDocument.h"
#include "CSimContentRecords.h"
#include "CSimHandlerRegistry.h"
#include "CSimState.h"
#include "soapH.h"

namespace {

SimResult getCplList(CSimCall &call, const _ns1__GetCplList &, _ns1__GetCplListResponse &response)
{
    // Allocated on the call's soap context, which owns the list and its records and frees them
    // with its other data; nothing here deletes them.
    response.list = soap_new_ns1__ArrayOfCplInformation(call.soap());
    call.state().access([&](CSimStateData &data) {
        // The state of a composition in the list depends on whether a check is running on it, so a
        // check that is due to end must do so before the records are made. This is why the data is
        // not const here.
        data.content.check.update(call.nowMs());
        response.list->CplInformation.reserve(data.content.compositions().size());
        for (const CSimComposition &cpl : data.content.compositions().items())
            response.list->CplInformation.push_back(CSimContentRecords::composition(call.soap(), data.content, cpl));
    });
    return SimResult::Success;
}

SimResult getKdmList(CSimCall &call, const _ns1__GetKdmList &, _ns1__GetKdmListResponse &response)
{
    // Created before the store is read, so a store without keys gives an empty list and not a
    // missing one.
    response.list = soap_new_ns1__ArrayOfKdmInformation(call.soap());
    call.state().access([&](const CSimStateData &data) {
        for (const CSimKey &key : data.content.keys().items())
            response.list->KdmInformation.push_back(CSimContentRecords::key(call.soap(), key));
    });
    return SimResult::Success;
}

SimResult getShowList(CSimCall &call, const _ns1__GetShowList &, _ns1__GetShowListResponse &response)
{
    response.list = soap_new_ns1__ArrayOfShowInformation(call.soap());
    call.state().access([&](const CSimStateData &data) {
        // The record is worked out from the show and its compositions, so the whole content store
        // goes along with the show.
        for (const CSimShow &show : data.content.shows().items())
            response.list->ShowInformation.push_back(CSimContentRecords::show(call.soap(), data.content, show));
    });
    return SimResult::Success;
}

SimResult getSpecialClipList(CSimCall &call, const _ns1__GetSpecialClipList &,
                             _ns1__GetSpecialClipListResponse &response)
{
    response.list = soap_new_ns1__ArrayOfSpecialClipInformation(call.soap());
    call.state().access([&](const CSimStateData &data) {
        for (const CSimSpecialClip &clip : data.content.specialClips().items())
            response.list->SpecialClipInformation.push_back(CSimContentRecords::specialClip(call.soap(), clip));
    });
    return SimResult::Success;
}

SimResult getCpl(CSimCall &call, const _ns1__GetCpl &request, _ns1__GetCplResponse &response)
{
    // access() hands back what the lambda returns, so the result code is decided where the item is
    // looked up.
    return call.state().access([&](const CSimStateData &data) {
        const CSimComposition *cpl = data.content.compositions().find(request.id);
        // An unknown id leaves the response data as it was.
        if (!cpl)
            return SimResult::UnknownId;
        response.data = CSimCompositionDocument::write(*cpl);
        return SimResult::Success;
    });
}

SimResult getShow(CSimCall &call, const _ns1__GetShow &request, _ns1__GetShowResponse &response)
{
    return call.state().access([&](const CSimStateData &data) {
        const CSimShow *show = data.content.shows().find(request.id);
        if (!show)
            return SimResult::UnknownId;
        // The stored playlist text goes out as it is; nothing is generated, unlike the document in
        // getCpl.
        response.data = show->playlist;
        return SimResult::Success;
    });
}

// The playlist of the show selected in the player; for a selected
// composition a show of that one clip; WrongState when nothing is selected.
SimResult getSelectedShow(CSimCall &call, const _ns1__GetSelectedShow &, _ns1__GetSelectedShowResponse &response)
{
    return call.state().access([&](CSimStateData &data) {
        // The selection is read only after the player has caught up with the time of the call.
        data.player.update(call.nowMs());
        const CSimPlayable *selection = data.player.selection();
        if (!selection)
            return SimResult::WrongState;
        if (selection->type == ns1__ItemType__CPL) {
            const CSimComposition *cpl = data.content.compositions().find(selection->id);
            // The selection itself is enough to write the show. A composition that is no longer in
            // the store only leaves the content kind empty and is not an error.
            response.data = CSimClipShowDocument::write(*selection, cpl ? cpl->contentKind : std::string());
            return SimResult::Success;
        }
        const CSimShow *show = data.content.shows().find(selection->id);
        // The request carries no id that could be unknown, so a selected show missing from the
        // store is reported like no selection.
        if (!show)
            return SimResult::WrongState;
        response.data = show->playlist;
        return SimResult::Success;
    });
}

} // namespace

// Binds each operation to its handler. A login is all that is asked for, with no particular role,
// as none of these handlers changes the content.
void CSimContentHandlers::registerIn(CSimHandlerRegistry &registry)
{
    SIM_REGISTER(registry, GetCplList, CSimAccess::loggedIn(), &getCplList);
    SIM_REGISTER(registry, GetKdmList, CSimAccess::loggedIn(), &getKdmList);
    SIM_REGISTER(registry, GetShowList, CSimAccess::loggedIn(), &getShowList);
    SIM_REGISTER(registry, GetSpecialClipList, CSimAccess::loggedIn(), &getSpecialClipList);
    SIM_REGISTER(registry, GetCpl, CSimAccess::loggedIn(), &getCpl);
    SIM_REGISTER(registry, GetShow, CSimAccess::loggedIn(), &getShow);
    SIM_REGISTER(registry, GetSelectedShow, CSimAccess::loggedIn(), &getSelectedShow);
}
