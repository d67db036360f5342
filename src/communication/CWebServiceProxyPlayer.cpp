// The server's player: its status, selection, transport, position, mode and
// recovery.

#include "CPlayerRecoveryInformation.h"
#include "CPlayerStatus.h"
#include "CWebServiceProxyCall.h"
#include "ResultCode.h"

namespace {

// Fills the caller's record in place from the server's answer; getPlayerStatus calls it only once
// both are known to exist. Enumerations pass through the interpret functions and texts through
// toQString, while counts, flags and the error code are handed over as they come. The interface
// version is a parameter because this is a free function with no access to m_apiVersion.
void readPlayerStatus(const ns1__PlayerStatus &in, const CInterfaceVersion &apiVersion, CPlayerStatus &out)
{
    using P = CWebServiceProxy;
    // Must come before the version test further down: this value from Mode stands for servers
    // below 1.1, and the one from Mode2 replaces it for the others. In the reverse order the older
    // field would win everywhere.
    out.setMode(P::interpretPlayerMode(in.Mode));
    out.setState(P::interpretPlayerState(in.State));
    out.setSelectionType(P::interpretItemType(in.SelectionType));
    out.setTitle(P::toQString(in.Title));
    out.setCurrentClipTitle(P::toQString(in.CurrentClipTitle));
    out.setSelectionId(P::toQString(in.SelectionId));
    out.setNextStepTitle(P::toQString(in.NextStepTitle));
    out.setStartTime(static_cast<quint32>(in.StartTime));
    out.setCurrentPositionInMilliseconds(in.CurrentPositionInMilliseconds);
    out.setDurationInMilliseconds(in.DurationInMilliseconds);
    out.setCurrentClipIndex(in.CurrentClipIndex);
    out.setCurrentClipFrameIndex(in.CurrentClipFrameIndex);
    out.setCurrentClipEditRate(P::toQString(in.CurrentClipEditRate));
    out.setNextStepCountdownInMilliseconds(in.NextStepCountdownInMilliseconds);
    out.setPlayerError(in.PlayerError);
    out.setSelectionIntegrityState(P::interpretInregrityState(in.SelectionIntegrity));
    out.setSelectionHasEncryptedClips(in.SelectionHasEncryptedClips);
    // The windows are an optional part of the answer: a null pointer adds none. Those present are
    // added one after another, and nothing here first removes windows the record already holds.
    if (in.SelectionTimeWindows) {
        // The player shows the key kinds as the server names them.
        for (const TimeWindow &window :
             P::createTimeWindowList(*in.SelectionTimeWindows, P::CertificateKinds::AsReceived))
            out.addTimeWindow(window);
    }
    out.setIsConfiguredAsAMaster(in.IsConfiguredAsAMaster);
    out.setIsConfiguredAsASlave(in.IsConfiguredAsASlave);
    out.setIsWaitingForMasterSync(in.IsWaitingForMasterSync);
    // Mode2 is read only from interface version 1.1 on. With 1.0 the mode set from Mode at the top
    // stays; with 1.1 or 1.2 it is overwritten here. changeMode tests the same version, so the two
    // limits have to move together.
    if (apiVersion.isAtLeast(1, 1))
        out.setMode(P::interpretPlayerMode2(in.Mode2));
    out.setDoesSelectionRequireMasterSlaveSync(in.DoesSelectionRequireMasterSlaveSync);
    out.setSelectedInput(P::toQString(in.SelectedInput));
    out.setAllowedStartPositioninMS(in.CKdmAllowedStartingPositionInMilliseconds);
}

} // namespace

// Returns the result of callServer unchanged, whether or not a record was filled. A null status
// does not stop the request: the server is still asked and its result returned, only nothing is
// written.
int CWebServiceProxy::getPlayerStatus(CPlayerStatus *status)
{
    _ns1__GetPlayerStatus request;
    _ns1__GetPlayerStatusResponse response;
    const int result = callServer("CWebServiceProxy::getPlayerStatus() Soap error %d\n",
                                  &sms_USCORE1Soap12::__ns1__GetPlayerStatus, request, response,
                                  &_ns1__GetPlayerStatusResponse::GetPlayerStatusResult);
    // Success alone does not promise a status element in the answer. When it is absent the record
    // keeps its former values and the caller still gets Success.
    if (result == ResultCode::Success && response.status && status)
        readPlayerStatus(*response.status, m_apiVersion, *status);
    return result;
}

// Reads what the server offers to recover, without starting the recovery; recover() does that. A
// null record is tolerated as in getPlayerStatus, and an answer without a recovery element leaves
// the record as it was.
int CWebServiceProxy::getPlayerRecoveryInformation(CPlayerRecoveryInformation *information)
{
    _ns1__GetPlayerRecoveryInformation request;
    _ns1__GetPlayerRecoveryInformationResponse response;
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetPlayerRecoveryInformation, request,
                                  response, &_ns1__GetPlayerRecoveryInformationResponse::GetPlayerRecoveryInformationResult);
    if (result == ResultCode::Success && response.recovery && information) {
        const ns1__PlayerRecoveryInformation &in = *response.recovery;
        information->setTitle(toQString(in.Title));
        information->setStartTime(static_cast<quint32>(in.StartTime));
        information->setSelectionType(interpretItemType(in.SelectionType));
        information->setSelectionId(toQString(in.SelectionId));
        information->setDurationInMilliseconds(static_cast<qint64>(in.DurationInMilliseconds));
        information->setCurrentPositionInMilliseconds(static_cast<qint64>(in.CurrentPositionInMilliseconds));
    }
    return result;
}

// The type is turned into the server's enumeration by reinterpretItemType, the opposite direction
// to the interpretItemType used when a status is read. The id is not checked here, so an unknown
// one shows only in the returned result.
int CWebServiceProxy::selectItemOnPlayer(QString id, ItemType type)
{
    _ns1__Select request;
    request.selectionType = reinterpretItemType(type);
    request.selectionId = toStdString(id);
    _ns1__SelectResponse response;
    return callServer("CWebServiceProxy::selectItemOnPlayer() Soap error %d\n", &sms_USCORE1Soap12::__ns1__Select,
                      request, response, &_ns1__SelectResponse::SelectResult);
}

// Like selectItemOnPlayer, but the request also carries the URL and an options text. Both are
// passed on without being parsed or checked here.
int CWebServiceProxy::selectFromUrl(ItemType type, QString id, QString url, QString options)
{
    _ns1__SelectFromUrl request;
    request.selectionType = reinterpretItemType(type);
    request.selectionId = toStdString(id);
    request.url = toStdString(url);
    request.options = toStdString(options);
    _ns1__SelectFromUrlResponse response;
    return callServer("CWebServiceProxy::selectFromUrl Soap error %d\n", &sms_USCORE1Soap12::__ns1__SelectFromUrl,
                      request, response, &_ns1__SelectFromUrlResponse::SelectFromUrlResult);
}

// callSimple serves the operations that have no argument to fill in and no answer beyond a result
// code, so only the operation and the member holding its result are named.
int CWebServiceProxy::clearItemOnPlayer()
{
    return callSimple("CWebServiceProxy::clearItemOnPlayer() Soap error %d\n", &sms_USCORE1Soap12::__ns1__Clear,
                      &_ns1__ClearResponse::ClearResult);
}

// Returns the result of the request, not the state the player ends up in; a caller that needs the
// state reads it with getPlayerStatus. The same holds for pause, resume, stop and recover.
int CWebServiceProxy::play()
{
    return callSimple("CWebServiceProxy::play() Soap error %d\n", &sms_USCORE1Soap12::__ns1__Play,
                      &_ns1__PlayResponse::PlayResult);
}

int CWebServiceProxy::pause()
{
    return callSimple("CWebServiceProxy::pause() Soap error %d\n", &sms_USCORE1Soap12::__ns1__Pause,
                      &_ns1__PauseResponse::PauseResult);
}

int CWebServiceProxy::resume()
{
    return callSimple("CWebServiceProxy::resume() Soap error %d\n", &sms_USCORE1Soap12::__ns1__Resume,
                      &_ns1__ResumeResponse::ResumeResult);
}

int CWebServiceProxy::stop()
{
    return callSimple("CWebServiceProxy::stop() Soap error %d\n", &sms_USCORE1Soap12::__ns1__Stop,
                      &_ns1__StopResponse::StopResult);
}

// Sends neither a selection nor a position: what getPlayerRecoveryInformation read serves the
// caller only and is not handed back to the server.
int CWebServiceProxy::recover()
{
    return callSimple("CWebServiceProxy::recover() Soap error %d\n", &sms_USCORE1Soap12::__ns1__Recover,
                      &_ns1__RecoverResponse::RecoverResult);
}

// The position is in milliseconds, the unit getPlayerStatus reports, so 90000 stands for one
// minute thirty. It is not compared with the duration of the selection here.
int CWebServiceProxy::changePosition(quint32 positionInMilliseconds)
{
    _ns1__ChangePosition request;
    request.newPosition = positionInMilliseconds;
    _ns1__ChangePositionResponse response;
    return callServer("CWebServiceProxy::changePosition() Soap error %d\n",
                      &sms_USCORE1Soap12::__ns1__ChangePosition, request, response,
                      &_ns1__ChangePositionResponse::ChangePositionResult);
}

// Picks the operation by interface version, and each one has its own conversion of the mode. The
// two conversions are not interchangeable, as each yields the enumeration of its own request.
int CWebServiceProxy::changeMode(PlayerMode mode)
{
    static const char *const failureText = "CWebServiceProxy::changeMode(PlayerMode playerMode) Soap error %d\n";
    // Version 1.0 falls through to ChangeMode below, while 1.1 and later return from inside this
    // block, so exactly one request is sent.
    if (m_apiVersion.isAtLeast(1, 1)) {
        _ns1__ChangeMode2 request;
        request.newMode = reinterpretPlayerMode2(mode);
        _ns1__ChangeMode2Response response;
        return callServer(failureText, &sms_USCORE1Soap12::__ns1__ChangeMode2, request, response,
                          &_ns1__ChangeMode2Response::ChangeMode2Result);
    }
    _ns1__ChangeMode request;
    request.newMode = reinterpretPlayerMode(mode);
    _ns1__ChangeModeResponse response;
    return callServer(failureText, &sms_USCORE1Soap12::__ns1__ChangeMode, request, response,
                      &_ns1__ChangeModeResponse::ChangeModeResult);
}
