// Main status, users, sessions and product identity.

#include "CCurrentSessionInformation.h"
#include "CDataUtil.h"
#include "CDateTime.h"
#include "CMainStatus.h"
#include "CProductInformation.h"
#include "CUserInfo.h"
#include "CUserInformation.h"
#include "CWebServiceProxyCall.h"
#include "ResultCode.h"
#include "SoapServerTimeZone.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>

namespace {

// No place on earth is further from UTC than 14 hours: a wider offset is not
// a time zone but a broken answer.
constexpr qint64 MaxTimeZoneOffsetInMinutes = 14 * 60;

// The limit itself is accepted: 840 and -840 minutes pass, 841 and -841 do not.
bool isPlausibleTimeZoneOffset(int minutes)
{
    // Widened to 64 bits before qAbs(), because the smallest int has no positive counterpart in
    // int and would overflow.
    return qAbs(qint64(minutes)) <= MaxTimeZoneOffsetInMinutes;
}

// A time of the server outside the dates the console shows (1970 to 2106)
// is kept as received, and shown as unknown; it is logged once for each
// field and value, not at every main status.
void warnUnshowableTime(const char *field, time_t received)
{
    // A showable time returns here without touching the record of warnings. A bad value that comes
    // back after a good one is therefore not logged a second time.
    if (CDataUtil::isShowableInstant(qint64(received)))
        return;
    // The record is shared by all calls in the process, whatever thread they come from, so each
    // access to it takes this mutex.
    static QMutex mutex;
    static QHash<QString, qint64> warned;
    const QString name = QString::fromLatin1(field);
    {
        // The lock covers just the lookup and the insert. It is released at the end of this block,
        // so no other thread waits while the message is built and logged.
        QMutexLocker lock(&mutex);
        const auto found = warned.constFind(name);
        // One value is remembered per field, the last one warned about. Received in the order A,
        // A, B, A, a field logs three times: the second A is silent, but B replaces it and the
        // last A counts as new.
        if (found != warned.constEnd() && *found == qint64(received))
            return;
        // Replaces the field's earlier entry, so the table grows with the number of field names
        // and not with the number of bad values.
        warned.insert(name, qint64(received));
    }
    // Read as UTC, so the log shows the received instant without any zone offset applied. If the
    // date is invalid, the message below falls back to the raw number of seconds.
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(qint64(received), Qt::UTC);
    CLogger::Warning(QStringLiteral("CWebServiceProxy::getMainStatus() %1 %2 is outside the dates that can be shown "
                                    "(1970 to 2106) - shown as unknown")
                         .arg(name, instant.isValid() ? instant.toString(Qt::ISODate)
                                                      : QStringLiteral("%1 s").arg(qint64(received))));
}

// Without withSessionInfo the session text is left as a new CUserInfo has it. The main status uses
// it that way; the user list, the sessions and the current user ask for the text too.
CUserInfo toUserInfo(const ns1__UserInformation &user, bool withSessionInfo)
{
    CUserInfo info;
    info.setName(CWebServiceProxy::toQString(user.Name));
    if (withSessionInfo)
        info.setSessionInfo(CWebServiceProxy::toQString(user.SessionInfo));
    info.setRole(CWebServiceProxy::interpretUserRoles(user.Role));
    return info;
}

// Shared by the user list and the sessions, whose target classes add an entry through differently
// named methods. The callable hides that difference.
template <typename AddUser>
void readUsers(const ns1__ArrayOfUserInformation *list, AddUser addUser)
{
    // A missing list reads as an empty one: nothing is added and no error is raised.
    if (!list)
        return;
    for (const ns1__UserInformation *user : list->UserInformation) {
        if (user) {
            const CUserInfo info = toUserInfo(*user, true);
            // The pointer refers to a local that ends with this iteration, so addUser may use it
            // only during the call.
            addUser(&info);
        }
    }
}

// Copies the answer field by field into the caller's status. The caller must have checked the
// time-zone offset first, since it is applied here to the next show's start and to a setting
// outside this object.
void readMainStatus(const ns1__MainStatus &in, const CInterfaceVersion &apiVersion, CMainStatus &out)
{
    using P = CWebServiceProxy;
    // Starts as an empty user, so an answer without a current user replaces the one shown before
    // instead of leaving it in place.
    CUserInfo currentUser;
    if (in.CurrentUser)
        currentUser = toUserInfo(*in.CurrentUser, false);
    // Stored as received, with no offset added, unlike the next show's start further down.
    out.setLocalTime(static_cast<qint64>(in.LocalTime));
    out.setTimeZoneOffsetInMinutes(in.TimeZoneOffsetInMinutes);
    // For example, 120 minutes give 7200 seconds. After the caller's check the value lies between
    // -50400 and 50400.
    const qint64 offsetInSeconds = static_cast<qint64>(in.TimeZoneOffsetInMinutes) * 60;
    // A side effect beyond out: this offset belongs to CDateTime itself and not to the status
    // object, so reading a main status also changes it for other users of that class.
    CDateTime::setProjectorTimeZoneOffsetInSeconds(offsetInSeconds);
    out.setAuditoriumName(P::toQString(in.AuditoriumName));
    out.setMainState(P::interpretMainState(in.MainState));
    out.setMainMessagesLastChangeTime(static_cast<qint32>(in.MainMessagesLastChangeTime));
    out.setCurrentUser(currentUser);
    out.setUserListLastChangeTime(static_cast<qint32>(in.UserListLastChangeTime));
    out.setProjectorState(P::interpretProjectorState(in.ProjectorState));
    out.setProjectorLampOn(in.IsProjectorLampOn);
    out.setProjectorDowserClosed(in.IsProjectorDowserClosed);
    out.setPlayerLastChangeTime(static_cast<qint32>(in.PlayerLastChangeTime));
    // Provisional: from API version 1.1 on, this value is overwritten by PlayerMode2 at the end of
    // the function.
    out.setPlayerMode(P::interpretPlayerMode(in.PlayerMode));
    out.setPlayerState(P::interpretPlayerState(in.PlayerState));
    out.setPlayerContentTitle(P::toQString(in.PlayerContentTitle));
    out.setPlayerContentDurationInMilliseconds(in.PlayerContentDurationInMilliseconds);
    out.setPlayerCurrentPositionInMilliseconds(in.PlayerCurrentPositionInMilliseconds);
    out.setSchedulerLastChangeTime(static_cast<qint32>(in.SchedulerLastChangeTime));
    out.setNextScheduleContentTitleText(P::toQString(in.NextScheduleTitle));
    // Shifted by the server's offset: with 7200 seconds, a received start of 1700000000 is stored
    // as 1700007200.
    out.setNextScheduleStartTime(static_cast<qint64>(in.NextScheduleStartTime) + offsetInSeconds);
    out.setIngestJobsLastChangeTime(static_cast<qint32>(in.IngestJobsLastChangeTime));
    out.setCurrentIngestJobState(P::interpretIngestJobState(in.CurrentIngestJobState));
    out.setCurrentIngestJobTitle(P::toQString(in.CurrentIngestJobTitle));
    out.setCurrentIngestJobId(P::toQString(in.CurrentIngestJobId));
    out.setCurrentIngestJobTotalSizeInBytes(in.CurrentIngestJobTotalSizeInBytes);
    out.setCurrentIngestJobDoneSizeInBytes(in.CurrentIngestJobDoneSizeInBytes);
    out.setCurrentIngestJobTransferSpeed(in.CurrentIngestJobTransferSpeedInBytesPerSecond);
    out.setLocalStorageTotalSizeInBytes(in.LocalStorageTotalSizeInBytes);
    out.setLocalStorageUsedSizeInBytes(in.LocalStorageUsedSizeInBytes);
    out.setSplListLastChangeTime(static_cast<qint32>(in.SplListLastChangeTime));
    out.setCplListLastChangeTime(static_cast<qint32>(in.CplListLastChangeTime));
    out.setKdmListLastChangeTime(static_cast<qint32>(in.KdmListLastChangeTime));
    out.setSpecialClipListLastChangeTime(static_cast<qint32>(in.SpecialClipListLastChangeTime));
    out.setOutputCueListLastChangeTime(static_cast<qint32>(in.OutputCueListLastChangeTime));
    out.setUpdateProgressionPercentage(in.UpdateProgressionPercentage);
    out.setProjectorActiveTestPattern(P::toQString(in.ProjectorActiveTestPattern));
    out.setExternalStorageListLastChangeTime(static_cast<qint32>(in.ExternalStorageListLastChangeTime));
    out.setIsLocalStorageDisabled(in.IsLocalStorageDisabled);
    out.setProjectorActiveMacro(P::toQString(in.ProjectorActiveMacro));
    out.setIsRunningInFailsafeMode(in.IsRunningInFailsafeMode);
    out.setNewUsbDeviceConnectionLastChangeTime(static_cast<qint32>(in.NewUsbDeviceConnectionLastChangeTime));
    out.setStorageStatusLastChangeTime(static_cast<qint32>(in.StorageStatusLastChangeTime));
    out.setIsConfiguredAsASlave(in.IsConfiguredAsASlave);
    out.setIsConfiguredAsAMaster(in.IsConfiguredAsAMaster);
    out.setIsImmersiveSoundConfigured(in.IsImmersiveSoundConfigured);
    out.setIsImmersiveSoundContentSelected(in.IsImmersiveSoundContentSelected);
    out.setIsImmersiveSoundRendererConnected(in.IsImmersiveSoundRendererConnected);
    out.setIsImmersiveSoundRendereringValid(in.IsImmersiveSoundRendereringValid);
    // This change time and the next are kept in 64 bits, while the other change times above are
    // cast to qint32.
    out.setInputClipListLastChangeTime(static_cast<qint64>(in.InputClipListLastChangeTime));
    out.setPlayerSelectedShowLastChangeTime(static_cast<qint64>(in.PlayerSelectedShowLastChangeTime));
    // Both checks look at the times as received, before any offset, and only log. The values
    // stored above stay as they are.
    warnUnshowableTime("LocalTime", in.LocalTime);
    warnUnshowableTime("NextScheduleStartTime", in.NextScheduleStartTime);
    // Must come after the first setPlayerMode() call, as the later one wins. A 1.0 server keeps
    // the mode read from PlayerMode.
    if (apiVersion.isAtLeast(1, 1))
        out.setPlayerMode(P::interpretPlayerMode2(in.PlayerMode2));
    // Below version 1.2 the setter is not called, so out keeps whatever file system state it
    // already had.
    if (apiVersion.isAtLeast(1, 2))
        out.setFileSystemState(P::interpretFileSystemState(in.FileSystemState));
}

} // namespace

// Refreshes the caller's status and the time-zone offset used for later answers. A null status is
// allowed: the request is still made and the offset still taken over.
int CWebServiceProxy::getMainStatus(CMainStatus *status)
{
    if (!m_soapProxy)
        return ResultCode::TransportFailure;
    _ns1__GetMainStatus request;
    _ns1__GetMainStatusResponse response;
    const int result = callServer("CWebServiceProxy::getMainStatus() Soap error %d\n",
                                  &sms_USCORE1Soap12::__ns1__GetMainStatus, request, response,
                                  &_ns1__GetMainStatusResponse::GetMainStatusResult);
    // Checked before anything from the answer is used, so an implausible offset reaches neither
    // the shared time-zone settings nor the caller's status.
    if (result == ResultCode::Success && response.status
        && !isPlausibleTimeZoneOffset(response.status->TimeZoneOffsetInMinutes)) {
        // Refused like an unreadable answer: the caller keeps its status.
        CLogger::Warning(QStringLiteral("CWebServiceProxy::getMainStatus() answer refused - a time-zone offset "
                                        "of %1 minutes")
                             .arg(response.status->TimeZoneOffsetInMinutes));
        // Comes after the warning, which still reads the offset from response.status. This early
        // return needs its own release because it skips the one at the end.
        freeAllocatedSoapMemory();
        return ResultCode::TransportFailure;
    }
    // The server's dates without a zone are read at its offset from now
    // on (this answer's were read at the one before).
    if (result == ResultCode::Success && response.status)
        SoapServerTimeZone::setOffsetInMinutes(response.status->TimeZoneOffsetInMinutes);
    // The API version decides which of the newer fields readMainStatus() takes from the answer.
    if (result == ResultCode::Success && response.status && status)
        readMainStatus(*response.status, m_apiVersion, *status);
    // Reached on failure as well as on success, and only once readMainStatus() has copied what it
    // needs from the response.
    freeAllocatedSoapMemory();
    return result;
}

int CWebServiceProxy::getUserList(CUserInformation *users)
{
    _ns1__GetUserList request;
    _ns1__GetUserListResponse response;
    const int result = callServer("CWebServiceProxy::getUserList() Soap error %d\n",
                                  &sms_USCORE1Soap12::__ns1__GetUserList, request, response,
                                  &_ns1__GetUserListResponse::GetUserListResult);
    // With null users the request is still made and its result returned; only the copying is
    // skipped. Users are added to those already held, as nothing here clears them.
    if (result == ResultCode::Success && users)
        readUsers(response.list, [users](const CUserInfo *user) { users->addUser(user); });
    return result;
}

int CWebServiceProxy::getCurrentSessions(CCurrentSessionInformation *sessions)
{
    _ns1__GetCurrentSessions request;
    _ns1__GetCurrentSessionsResponse response;
    // No error format is passed, unlike in getUserList(), so this method supplies no message of
    // its own for a failed call.
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetCurrentSessions, request, response,
                                  &_ns1__GetCurrentSessionsResponse::GetCurrentSessionsResult);
    if (result == ResultCode::Success && sessions)
        readUsers(response.list,
                  [sessions](const CUserInfo *user) { sessions->addCurrentSessionInformation(user); });
    return result;
}

int CWebServiceProxy::getCurrentUser(CUserInfo *user)
{
    _ns1__GetCurrentUser request;
    _ns1__GetCurrentUserResponse response;
    const int result = callServer("CWebServiceProxy::getCurrentUser() Soap error %d\n",
                                  &sms_USCORE1Soap12::__ns1__GetCurrentUser, request, response,
                                  &_ns1__GetCurrentUserResponse::GetCurrentUserResult);
    // Logged only if the Soap exchange itself worked. Otherwise the code does not come from the
    // server, and the Soap error format given above covers the case.
    if (m_lastSoapStatus == SOAP_OK && result != ResultCode::Success)
        CLogger::Debug(QString::asprintf("CWebServiceProxy::getCurrentUser() sms error %d\n", result));
    // Success without a user record leaves *user as it was, so a caller cannot take Success alone
    // as proof that it was filled.
    if (result == ResultCode::Success && response.user && user)
        *user = toUserInfo(*response.user, true);
    return result;
}

int CWebServiceProxy::getProductInformation(CProductInformation *information)
{
    _ns1__GetProductInformation request;
    _ns1__GetProductInformationResponse response;
    const int result = callServer("CWebServiceProxy::getProductInformation() Soap error %d\n",
                                  &sms_USCORE1Soap12::__ns1__GetProductInformation, request, response,
                                  &_ns1__GetProductInformationResponse::GetProductInformationResult);
    // The exchange is judged by its Soap status and not by result, because a refusal by the server
    // must go on to the checks below while a broken exchange must not.
    if (m_lastSoapStatus != SOAP_OK)
        return ResultCode::TransportFailure;
    // Without product information the server's own result is returned, which may be Success. In
    // that case the caller's object has not been filled.
    if (!response.productInfo)
        return result;
    // The product information is shown whatever the result says; a refusal
    // that still carries it is only logged.
    if (result != ResultCode::Success)
        CLogger::Debug(QString::asprintf("CWebServiceProxy::getProductInformation() sms error %d\n", result));
    if (information) {
        const ns1__ProductInformation &in = *response.productInfo;
        information->setCopyright(toQString(in.Copyright));
        information->setHostname(toQString(in.Hostname));
        information->setModel(toQString(in.Model));
        information->setProductName(toQString(in.ProductName));
        information->setSerialNumber(toQString(in.SerialNumber));
        information->setVersion(toQString(in.Version));
    }
    // Returned even after a refusal that was logged above: once product information has arrived,
    // the caller is told the read succeeded, even when information is null.
    return ResultCode::Success;
}

int CWebServiceProxy::getVersionDetails(QString &details)
{
    _ns1__GetVersionDetails request;
    _ns1__GetVersionDetailsResponse response;
    const int result = callServer(nullptr, &sms_USCORE1Soap12::__ns1__GetVersionDetails, request, response,
                                  &_ns1__GetVersionDetailsResponse::GetVersionDetailsResult);
    // On any failure details keeps the caller's text, so an old value is not replaced by an empty
    // one.
    if (result == ResultCode::Success)
        details = toQString(response.data);
    return result;
}
