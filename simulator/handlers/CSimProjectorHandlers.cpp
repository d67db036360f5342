/*
 * Answers the projector operations and the automation operations from the shared state. Projector
 * handlers go through onProjector, which runs the operation on the projector and then copies the
 * projector's visible values into the main status, so both views agree after each call. Cue and
 * general-purpose output handlers enter the state directly, because they work on the automation
 * and leave those values alone. Lists and status objects are allocated in the request's soap
 * context. registerIn gives the reads to any session and the changes to the operator roles.
 */
#include "CSimProjectorHandlers.h"

#include "CSimCall.h"
#include "CSimHandlerRegistry.h"
#include "CSimRoles.h"
#include "CSimState.h"
#include "CSimStringArray.h"
#include "soapH.h"

namespace {

// Runs a projector operation; a success shows in the main status.
template <typename Operation> SimResult onProjector(CSimCall &call, Operation operation)
{
    // The operation and the copy share one access, so the main status is updated in the same step
    // as the projector. The operation may take the projector as const, which is how the reads
    // below show that they change nothing.
    return call.state().access([&](CSimStateData &data) {
        const SimResult result = operation(data.projector);
        CSimMainStatus &status = data.mainStatus;
        // Copied after the operation so that the new values are seen, and whatever its result: a
        // refused operation simply copies the values as they stand. A further projector value
        // shown in the main status has to be added here, or it would go stale.
        status.projectorState = data.projector.state;
        status.isProjectorLampOn = data.projector.isLampOn();
        status.isProjectorDowserClosed = data.projector.isDowserClosed();
        status.projectorActiveMacro = data.projector.activeMacro();
        status.projectorActiveTestPattern = data.projector.activeTestPattern();
        return result;
    });
}

// The status is attached to the response before it is filled. This is fine because the response
// holds a pointer and the lambda writes through the same one.
SimResult getProjectorStatus(
    CSimCall &call, const _ns1__GetProjectorStatus &, _ns1__GetProjectorStatusResponse &response)
{
    ns1__ProjectorStatus *status = soap_new_ns1__ProjectorStatus(call.soap());
    response.status = status;
    return onProjector(call, [&](const CSimProjector &projector) {
        status->IpAddress = projector.ipAddress;
        status->State = projector.state;
        status->Vendor = projector.vendor;
        status->Model = projector.model;
        status->Error = projector.error;
        // Lamp and dowser are asked of the projector through methods, just as onProjector does for
        // the main status, so the two answers come from the same source.
        status->IsLampOn = projector.isLampOn();
        status->IsDowserClosed = projector.isDowserClosed();
        status->ActiveMacro = projector.activeMacro();
        status->ActiveTestPattern = projector.activeTestPattern();
        status->LampRunTimeInSeconds = projector.lampRunTimeInSeconds;
        status->LampMaximumRunTimeInSeconds = projector.lampMaximumRunTimeInSeconds;
        status->IsSleepModeSupported = projector.isSleepModeSupported;
        status->MaximumResolutionWidthInPixel = projector.maximumWidth();
        status->MaximumResolutionHeightInPixel = projector.maximumHeight();
        return SimResult::Success;
    });
}

SimResult turnLamp(CSimCall &call, const _ns1__TurnLamp &request, _ns1__TurnLampResponse &)
{
    return onProjector(call, [&](CSimProjector &projector) {
        // turnLamp gives no result to pass on, so the handler answers Success itself; true turns
        // the lamp on and false turns it off.
        projector.turnLamp(request.onElseOff);
        return SimResult::Success;
    });
}

SimResult setDowser(CSimCall &call, const _ns1__SetDowser &request, _ns1__SetDowserResponse &)
{
    return onProjector(call, [&](CSimProjector &projector) {
        // The flag means closed when true, the same sense as IsDowserClosed in the status.
        projector.setDowser(request.closedElseOpen);
        return SimResult::Success;
    });
}

SimResult setInSleepMode(
    CSimCall &call, const _ns1__SetProjectorInSleepMode &, _ns1__SetProjectorInSleepModeResponse &)
{
    // Unlike the lamp and the dowser, sleep mode returns a result of its own, and it is passed on
    // so that a refusal reaches the client.
    return onProjector(call, [](CSimProjector &projector) { return projector.setInSleepMode(); });
}

SimResult setOutOfSleepMode(
    CSimCall &call, const _ns1__SetProjectorOutOfSleepMode &, _ns1__SetProjectorOutOfSleepModeResponse &)
{
    return onProjector(call, [](CSimProjector &projector) { return projector.setOutOfSleepMode(); });
}

SimResult getProjectorMacros(
    CSimCall &call, const _ns1__GetProjectorMacros &, _ns1__GetProjectorMacrosResponse &response)
{
    return onProjector(call, [&](const CSimProjector &projector) {
        // The preset macros are a list separate from allMacros, which the next handler returns;
        // activation below does not check the name against either list here but leaves that to the
        // projector.
        response.list = simStringArray(call.soap(), projector.presetMacros);
        return SimResult::Success;
    });
}

SimResult getAllProjectorMacros(
    CSimCall &call, const _ns1__GetAllProjectorMacros &, _ns1__GetAllProjectorMacrosResponse &response)
{
    return onProjector(call, [&](const CSimProjector &projector) {
        response.list = simStringArray(call.soap(), projector.allMacros);
        return SimResult::Success;
    });
}

SimResult activateProjectorMacro(
    CSimCall &call, const _ns1__ActivateProjectorMacro &request, _ns1__ActivateProjectorMacroResponse &)
{
    // The name goes to the projector as sent, and its result is the answer. On return onProjector
    // copies the active macro, so the main status names the one now in force.
    return onProjector(
        call, [&](CSimProjector &projector) { return projector.activateMacro(request.macroName); });
}

SimResult getProjectorTestPatterns(
    CSimCall &call, const _ns1__GetProjectorTestPatterns &, _ns1__GetProjectorTestPatternsResponse &response)
{
    return onProjector(call, [&](const CSimProjector &projector) {
        response.list = simStringArray(call.soap(), projector.testPatterns);
        return SimResult::Success;
    });
}

SimResult activateProjectorTestPattern(CSimCall &call, const _ns1__ActivateProjectorTestPattern &request,
    _ns1__ActivateProjectorTestPatternResponse &)
{
    // Works like macro activation: the projector judges the name, and the active pattern is then
    // copied to the main status.
    return onProjector(call,
        [&](CSimProjector &projector) { return projector.activateTestPattern(request.testPatternName); });
}

SimResult getProjectorLensInformation(CSimCall &call, const _ns1__GetProjectorLensInformation &,
    _ns1__GetProjectorLensInformationResponse &response)
{
    return onProjector(call, [&](const CSimProjector &projector) {
        response.identifier = projector.lensIdentifier;
        response.description = projector.lensDescription;
        return SimResult::Success;
    });
}

SimResult controlProjectorLens(
    CSimCall &call, const _ns1__ControlProjectorLens &request, _ns1__ControlProjectorLensResponse &)
{
    // The request may carry a number outside the enumeration, so it is held between the first and
    // last operation before the projector sees it. This relies on ShiftLeft being the lowest and
    // FocusFar the highest value; an operation added beyond them would be refused until the bounds
    // are moved.
    if (request.operation < ns1__ProjectorLensOperation__ShiftLeft
        || request.operation > ns1__ProjectorLensOperation__FocusFar)
        return SimResult::InvalidArgument;
    return onProjector(call, [&](CSimProjector &projector) {
        projector.controlLens(request.operation);
        return SimResult::Success;
    });
}

SimResult getProjectorLightOutputMode(CSimCall &call, const _ns1__GetProjectorLightOutputMode &,
    _ns1__GetProjectorLightOutputModeResponse &response)
{
    ns1__ProjectorLightOutputMode *mode = soap_new_ns1__ProjectorLightOutputMode(call.soap());
    response.lightOutputMode = mode;
    return onProjector(call, [&](const CSimProjector &projector) {
        // All four values are reported whichever of them is in use, so the client reads the flags
        // to know how to take the numbers.
        mode->IsCLOEnabled = projector.isCLOEnabled;
        mode->IsLampDimmingInPercent = projector.isLampDimmingInPercent;
        mode->LampDimming = projector.lampDimming;
        mode->TargetFootlambert = projector.targetFootlambert;
        return SimResult::Success;
    });
}

SimResult setProjectorLightOutputMode(CSimCall &call, const _ns1__SetProjectorLightOutputMode &request,
    _ns1__SetProjectorLightOutputModeResponse &)
{
    // The mode is a pointer and is null when the request leaves it out. It is dereferenced below,
    // so the check must stay ahead of the projector call.
    if (!request.lightOutputMode)
        return SimResult::InvalidArgument;
    return onProjector(call, [&](CSimProjector &projector) {
        projector.setLightOutputMode(*request.lightOutputMode);
        return SimResult::Success;
    });
}

// The array is allocated before the state is entered, so a server without cues answers with an
// empty list and not a missing one. Cues keep the order of the automation.
SimResult getCueList(CSimCall &call, const _ns1__GetCueList &, _ns1__GetCueListResponse &response)
{
    response.list = soap_new_ns1__ArrayOfCueInformation(call.soap());
    return call.state().access([&](const CSimStateData &data) {
        for (const CSimCue &cue : data.automation.cues) {
            ns1__CueInformation *info = soap_new_ns1__CueInformation(call.soap());
            info->Title = cue.title;
            info->IconTag = cue.iconTag;
            info->GroupTitle = cue.groupTitle;
            info->IsAvailableToShowPlaylist = cue.isAvailableToShowPlaylist;
            info->IsAvailableToUser = cue.isAvailableToUser;
            info->ExpectedShowDurationInMilliseconds = cue.expectedShowDurationMs;
            info->ShowTitle = cue.showTitle;
            info->RewindOffsetInMilliseconds = cue.rewindOffsetMs;
            info->Error = cue.error;
            response.list->CueInformation.push_back(info);
        }
        return SimResult::Success;
    });
}

SimResult triggerCue(CSimCall &call, const _ns1__TriggerCue &request, _ns1__TriggerCueResponse &)
{
    // The automation looks at the id and decides the result; nothing is checked beforehand.
    return call.state().access([&](CSimStateData &data) { return data.automation.trigger(request.id); });
}

// Copies the levels in order, so element 0 of the array is element 0 of the vector. The copy
// belongs to the soap context and does not change when the automation does.
ns1__ArrayOfBoolean *flags(struct soap *soap, const std::vector<bool> &levels)
{
    ns1__ArrayOfBoolean *array = soap_new_ns1__ArrayOfBoolean(soap);
    array->boolean = levels;
    return array;
}

SimResult getGpioStatus(CSimCall &call, const _ns1__GetGpioStatus &, _ns1__GetGpioStatusResponse &response)
{
    return call.state().access([&](CSimStateData &data) {
        // A pulse started by setGpo depends on time, so the automation is told the present time
        // before its levels are read. Without this call the answer could show levels from an
        // earlier request.
        data.automation.update(call.nowMs());
        response.gpioStatus = soap_new_ns1__GpioStatus(call.soap());
        response.gpioStatus->InputStates = flags(call.soap(), data.automation.inputs);
        response.gpioStatus->OutputStates = flags(call.soap(), data.automation.outputs);
        return SimResult::Success;
    });
}

SimResult setGpo(CSimCall &call, const _ns1__SetGpo &request, _ns1__SetGpoResponse &)
{
    return call.state().access([&](CSimStateData &data) {
        // The request's time is handed over with the pulse duration, both in milliseconds, so the
        // automation can work out when the pulse ends. Its result, including one for an unsuitable
        // index, is returned as it is.
        return data.automation.setOutput(
            request.outputIndex, request.upElseDown, request.pulseDurationInMilliseconds, call.nowMs());
    });
}

} // namespace

void CSimProjectorHandlers::registerIn(CSimHandlerRegistry &registry)
{
    // Reads need a session of whatever role, although the projector reads also refresh the main
    // status; operations that change something take simOperators().
    const CSimAccess reader = CSimAccess::loggedIn();
    SIM_REGISTER(registry, GetProjectorStatus, reader, &getProjectorStatus);
    SIM_REGISTER(registry, TurnLamp, simOperators(), &turnLamp);
    SIM_REGISTER(registry, SetDowser, simOperators(), &setDowser);
    SIM_REGISTER(registry, SetProjectorInSleepMode, simOperators(), &setInSleepMode);
    SIM_REGISTER(registry, SetProjectorOutOfSleepMode, simOperators(), &setOutOfSleepMode);
    SIM_REGISTER(registry, GetProjectorMacros, reader, &getProjectorMacros);
    SIM_REGISTER(registry, GetAllProjectorMacros, reader, &getAllProjectorMacros);
    SIM_REGISTER(registry, ActivateProjectorMacro, simOperators(), &activateProjectorMacro);
    SIM_REGISTER(registry, GetProjectorTestPatterns, reader, &getProjectorTestPatterns);
    SIM_REGISTER(registry, ActivateProjectorTestPattern, simOperators(), &activateProjectorTestPattern);
    SIM_REGISTER(registry, GetProjectorLensInformation, reader, &getProjectorLensInformation);
    SIM_REGISTER(registry, ControlProjectorLens, simOperators(), &controlProjectorLens);
    SIM_REGISTER(registry, GetProjectorLightOutputMode, reader, &getProjectorLightOutputMode);
    SIM_REGISTER(registry, SetProjectorLightOutputMode, simOperators(), &setProjectorLightOutputMode);
    SIM_REGISTER(registry, GetCueList, reader, &getCueList);
    SIM_REGISTER(registry, TriggerCue, simOperators(), &triggerCue);
    SIM_REGISTER(registry, GetGpioStatus, reader, &getGpioStatus);
    SIM_REGISTER(registry, SetGpo, simOperators(), &setGpo);
}
