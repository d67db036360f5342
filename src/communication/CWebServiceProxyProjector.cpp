// The projector (status, lamp, dowser, sleep mode, macros, test patterns,
// lens and light output) and the automation cues.

#include "CAdapterArgument.h"
#include "CCueInformation.h"
#include "CProjectorLensInformation.h"
#include "CProjectorLightOutputMode.h"
#include "CProjectorMacroInformation.h"
#include "CProjectorStatus.h"
#include "CSoapStringArray.h"
#include "CWebServiceProxyCall.h"
#include "ResultCode.h"

namespace {

// Builds one cue record by value, so it no longer depends on the answer it was read from. The
// caller has already ruled out a null item.
CCueInfo toCueInfo(const ns1__CueInformation &in)
{
    using P = CWebServiceProxy;
    CCueInfo cue;
    cue.setGroupTitle(P::toQString(in.GroupTitle));
    cue.setIconTag(P::toQString(in.IconTag));
    cue.setIsAvailableToShowPlaylist(in.IsAvailableToShowPlaylist);
    cue.setIsAvailableToUser(in.IsAvailableToUser);
    cue.setTitle(P::toQString(in.Title));
    cue.setExpectedShowDurationInMilliseconds(static_cast<qint64>(in.ExpectedShowDurationInMilliseconds));
    cue.setShowTitle(P::toQString(in.ShowTitle));
    cue.setRewindOffsetInMilliseconds(static_cast<qint64>(in.RewindOffsetInMilliseconds));
    cue.setError(in.Error);
    return cue;
}

// Overwrites each of these fields of the caller's record from a status known to be present. The
// state is translated to the program's own enumeration, whereas the error code is passed on
// untranslated.
void readProjectorStatus(const ns1__ProjectorStatus &in, CProjectorStatus &out)
{
    using P = CWebServiceProxy;
    out.setActiveMacro(P::toQString(in.ActiveMacro));
    out.setActiveTestPattern(P::toQString(in.ActiveTestPattern));
    out.setError(in.Error);
    out.setIpAddress(P::toQString(in.IpAddress));
    out.setDowserClosed(in.IsDowserClosed);
    out.setLampOn(in.IsLampOn);
    out.setModel(P::toQString(in.Model));
    out.setProjectorState(P::interpretProjectorState(in.State));
    // Both lamp times are in seconds, not hours: a lamp that has run 1000 hours arrives as
    // 3600000. Any conversion for display is left to the reader of the record.
    out.setLampRunTimeInSeconds(in.LampRunTimeInSeconds);
    out.setLampMaximumRunTimeInSeconds(in.LampMaximumRunTimeInSeconds);
    out.setVendor(P::toQString(in.Vendor));
    out.setIsSleepModeSupported(in.IsSleepModeSupported);
    out.setMaximumResolutionHeightInPixel(in.MaximumResolutionHeightInPixel);
    out.setMaximumResolutionWidthInPixel(in.MaximumResolutionWidthInPixel);
}

// Shared by the two macro requests, whose answers hold the same kind of string array. The callers
// pass the list pointer without testing it, so an absent list is left to toStringList to deal
// with. Names are added in the order received, and the record is not emptied first.
void addMacros(const ns1__ArrayOfString *list, CProjectorMacroInformation &macros)
{
    for (const QString &name : CSoapStringArray::toStringList(list))
        macros.addProjectorMacro(name);
}

} // namespace

// Adds the server's cues to those the record already holds, so a caller wanting only the current
// list passes an empty one. Nothing is added when the request fails or the answer has no list.
int CWebServiceProxy::getCueList(CCueInformation &cues)
{
    _ns1__GetCueList request;
    _ns1__GetCueListResponse response;
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetCueList, request, response,
        &_ns1__GetCueListResponse::GetCueListResult);
    if (result == ResultCode::Success && response.list) {
        for (const ns1__CueInformation *cue : response.list->CueInformation) {
            // The array holds pointers, and an entry may be null; it is skipped, so the record can
            // end up with fewer cues than the array has entries.
            if (cue)
                cues.addCueInfo(toCueInfo(*cue));
        }
    }
    return result;
}

// The id goes out as given, without being looked up among the cues getCueList reads; whether it
// was accepted shows only in the result.
int CWebServiceProxy::triggerAutomationCue(QString id)
{
    _ns1__TriggerCue request;
    request.id = toStdString(id);
    _ns1__TriggerCueResponse response;
    return callServer("CWebServiceProxy::triggerAutomationCue() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__TriggerCue, request, response,
        &_ns1__TriggerCueResponse::TriggerCueResult);
}

// Differs from getAllProjectorMacros only in the operation asked of the server; both fill the same
// kind of record through addMacros, so a change to the filling belongs there.
int CWebServiceProxy::getProjectorMacros(CProjectorMacroInformation &macros)
{
    _ns1__GetProjectorMacros request;
    _ns1__GetProjectorMacrosResponse response;
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetProjectorMacros, request, response,
        &_ns1__GetProjectorMacrosResponse::GetProjectorMacrosResult);
    if (result == ResultCode::Success)
        addMacros(response.list, macros);
    return result;
}

int CWebServiceProxy::getAllProjectorMacros(CProjectorMacroInformation &macros)
{
    _ns1__GetAllProjectorMacros request;
    _ns1__GetAllProjectorMacrosResponse response;
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetAllProjectorMacros, request,
        response, &_ns1__GetAllProjectorMacrosResponse::GetAllProjectorMacrosResult);
    if (result == ResultCode::Success)
        addMacros(response.list, macros);
    return result;
}

// Selects the macro by its name, not by an index into a list read earlier, so the text has to
// reach the server as it was received.
int CWebServiceProxy::activateProjectorMacro(QString name)
{
    _ns1__ActivateProjectorMacro request;
    request.macroName = toStdString(name);
    _ns1__ActivateProjectorMacroResponse response;
    return callServer(nullptr, &sms_USCORE1Soap12::__ns1__ActivateProjectorMacro, request, response,
        &_ns1__ActivateProjectorMacroResponse::ActivateProjectorMacroResult);
}

// A null record is refused before any request goes out, unlike in getPlayerStatus, where the
// server is asked all the same. Success with no status in the answer leaves the record untouched.
int CWebServiceProxy::getProjectorStatus(CProjectorStatus *status)
{
    if (isMissingArgument(status, "getProjectorStatus"))
        return ResultCode::TransportFailure;
    _ns1__GetProjectorStatus request;
    _ns1__GetProjectorStatusResponse response;
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetProjectorStatus, request, response,
        &_ns1__GetProjectorStatusResponse::GetProjectorStatusResult);
    if (result == ResultCode::Success && response.status)
        readProjectorStatus(*response.status, *status);
    return result;
}

// One operation serves both directions: true asks for the lamp on, false for off.
int CWebServiceProxy::turnLamp(bool on)
{
    _ns1__TurnLamp request;
    request.onElseOff = on;
    _ns1__TurnLampResponse response;
    return callServer(nullptr, &sms_USCORE1Soap12::__ns1__TurnLamp, request, response,
        &_ns1__TurnLampResponse::TurnLampResult);
}

// True closes the dowser and false opens it, the same sense as the closed flag in the projector
// status, so a value read there can be passed here without inverting it.
int CWebServiceProxy::setDowser(bool closed)
{
    _ns1__SetDowser request;
    request.closedElseOpen = closed;
    _ns1__SetDowserResponse response;
    return callServer(nullptr, &sms_USCORE1Soap12::__ns1__SetDowser, request, response,
        &_ns1__SetDowserResponse::SetDowserResult);
}

// Does not ask whether the projector has a sleep mode; the status read by getProjectorStatus
// carries a flag for that, which the caller can look at first.
int CWebServiceProxy::setProjectorInSleepMode()
{
    return callSimple(nullptr, &sms_USCORE1Soap12::__ns1__SetProjectorInSleepMode,
        &_ns1__SetProjectorInSleepModeResponse::SetProjectorInSleepModeResult);
}

// Appends to the caller's list instead of replacing it: a list of two names that receives three
// holds five afterwards. On failure it stays as it was.
int CWebServiceProxy::getProjectorTestPatterns(QStringList &patterns)
{
    _ns1__GetProjectorTestPatterns request;
    _ns1__GetProjectorTestPatternsResponse response;
    const int result = callServer("CWebServiceProxy::getProjectorTestPatterns() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetProjectorTestPatterns, request, response,
        &_ns1__GetProjectorTestPatternsResponse::GetProjectorTestPatternsResult);
    // A failure with m_lastSoapStatus at SOAP_OK means the exchange itself worked and the server
    // answered with an error code, which is logged here as an sms error. A Soap failure is left to
    // the text given to callServer. The member has to be read before another request changes it.
    if (result == ResultCode::Success)
        patterns.append(CSoapStringArray::toStringList(response.list));
    else if (m_lastSoapStatus == SOAP_OK)
        CLogger::Debug(
            QString::asprintf("CWebServiceProxy::getProjectorTestPatterns() sms error %d\n", result));
    return result;
}

int CWebServiceProxy::activateProjectorTestPattern(QString name)
{
    _ns1__ActivateProjectorTestPattern request;
    request.testPatternName = toStdString(name);
    _ns1__ActivateProjectorTestPatternResponse response;
    const int result = callServer("CWebServiceProxy::activateProjectorTestPattern Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__ActivateProjectorTestPattern, request, response,
        &_ns1__ActivateProjectorTestPatternResponse::ActivateProjectorTestPatternResult);
    // The same split as in getProjectorTestPatterns: only a refusal by the server is logged here,
    // not a failed exchange.
    if (result != ResultCode::Success && m_lastSoapStatus == SOAP_OK)
        CLogger::Debug(
            QString::asprintf("CWebServiceProxy::activateProjectorTestPattern sms error %d\n", result));
    return result;
}

// Both texts are written only on success, so after a failure the record still shows the lens read
// before.
int CWebServiceProxy::getProjectorLensInformation(CProjectorLensInformation *information)
{
    if (isMissingArgument(information, "getProjectorLensInformation"))
        return ResultCode::TransportFailure;
    _ns1__GetProjectorLensInformation request;
    _ns1__GetProjectorLensInformationResponse response;
    const int result = callServer("CWebServiceProxy::getProjectorLensInformation() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetProjectorLensInformation, request, response,
        &_ns1__GetProjectorLensInformationResponse::GetProjectorLensInformationResult);
    if (result == ResultCode::Success) {
        information->setIdentifier(toQString(response.identifier));
        information->setDescription(toQString(response.description));
    }
    return result;
}

// The operation is carried over by its number, with no table between the two enumerations, so
// ProjectorLensOperation and the server's type must keep the same values in the same order.
int CWebServiceProxy::controlProjectorLens(ProjectorLensOperation operation)
{
    const int value = static_cast<int>(operation);
    // Both ends belong to the range, so ShiftLeft and FocusFar pass and the value after FocusFar
    // is refused. An operation added beyond either end needs this test widened, or it is turned
    // away without reaching the server.
    if (value < ns1__ProjectorLensOperation__ShiftLeft || value > ns1__ProjectorLensOperation__FocusFar) {
        CLogger::Debug(
            QStringLiteral("CWebServiceProxy::controlProjectorLens unknown operation %1").arg(value));
        return ResultCode::TransportFailure;
    }
    _ns1__ControlProjectorLens request;
    request.operation = static_cast<ns1__ProjectorLensOperation>(value);
    _ns1__ControlProjectorLensResponse response;
    return callServer("CWebServiceProxy::controlProjectorLens Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__ControlProjectorLens, request, response,
        &_ns1__ControlProjectorLensResponse::ControlProjectorLensResult);
}

// Fills the record only if the answer holds a mode; otherwise it keeps its values, even when the
// result is Success.
int CWebServiceProxy::getProjectorLightOutputMode(CProjectorLightOutputMode *mode)
{
    if (isMissingArgument(mode, "getProjectorLightOutputMode"))
        return ResultCode::TransportFailure;
    _ns1__GetProjectorLightOutputMode request;
    _ns1__GetProjectorLightOutputModeResponse response;
    const int result = callServer("CWebServiceProxy::getProjectorLightOutputMode() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetProjectorLightOutputMode, request, response,
        &_ns1__GetProjectorLightOutputModeResponse::GetProjectorLightOutputModeResult);
    if (result == ResultCode::Success && response.lightOutputMode) {
        const ns1__ProjectorLightOutputMode &in = *response.lightOutputMode;
        mode->setIsCLOEnabled(in.IsCLOEnabled);
        mode->setLampDimming(static_cast<qint32>(in.LampDimming));
        mode->setTargetFootlambert(static_cast<qint32>(in.TargetFootlambert));
        // The flag tells how to read the dimming number just stored. It is not sent back by
        // setProjectorLightOutputMode, so a record read with it set needs its dimming turned into
        // a level before it is passed there.
        mode->setIsLampDimmingInPercent(in.IsLampDimmingInPercent);
    }
    return result;
}

int CWebServiceProxy::setProjectorLightOutputMode(CProjectorLightOutputMode *mode)
{
    if (isMissingArgument(mode, "setProjectorLightOutputMode"))
        return ResultCode::TransportFailure;
    // The dimming always travels as a level: the percent flag is sent false
    // whatever the record says.
    ns1__ProjectorLightOutputMode element;
    element.IsCLOEnabled = mode->getIsCLOEnabled();
    // The record holds signed numbers and the request unsigned ones, so the dimming and the target
    // must not be negative: -1 would go out as 4294967295.
    element.LampDimming = static_cast<unsigned int>(mode->getLampDimming());
    element.TargetFootlambert = static_cast<unsigned int>(mode->getTargetFootlambert());
    element.IsLampDimmingInPercent = false;
    _ns1__SetProjectorLightOutputMode request;
    // The request only points at the local element and does not own it. The element has to stay
    // alive until callServer returns, which it does as both belong to this function.
    request.lightOutputMode = &element;
    _ns1__SetProjectorLightOutputModeResponse response;
    return callServer("CWebServiceProxy::setProjectorLightOutputMode Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__SetProjectorLightOutputMode, request, response,
        &_ns1__SetProjectorLightOutputModeResponse::SetProjectorLightOutputModeResult);
}
