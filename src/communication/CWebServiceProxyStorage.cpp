// The server's storage: its status, the RAID and its disks, the file-system
// check, and the restart of the server.

#include "CFileSystemCheckStatus.h"
#include "CLatin1Text.h"
#include "CRAIDStatus.h"
#include "CStorageStatus.h"
#include "CWebServiceProxyLoggedCall.h"
#include "ResultCode.h"

#include <QStringList>

namespace {

// Copies one disk of the answer into a domain object returned by value, so nothing of the result
// points back into the response. It takes a reference because getRAIDStatus() has already skipped
// null entries. Serial number and model go through the Latin-1 conversion; the other fields are
// plain values.
CHDDStatus toHddStatus(const ns1__HDDStatus &in)
{
    CHDDStatus disk;
    disk.setPortNumber(in.PortNumber);
    disk.setIsPresent(in.IsPresent);
    disk.setSerialNumber(CLatin1Text::toQString(in.SerialNumber));
    disk.setModel(CLatin1Text::toQString(in.Model));
    disk.setSizeInBytes(in.SizeInBytes);
    disk.setError(in.Error);
    return disk;
}

} // namespace

int CWebServiceProxy::getStorageStatus(CStorageStatus &status)
{
    _ns1__GetStorageStatus request;
    _ns1__GetStorageStatusResponse response;
    const int result = callServer("CWebServiceProxy::getStorageStatus() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetStorageStatus, request, response,
        &_ns1__GetStorageStatusResponse::GetStorageStatusResult);
    // The status part of the answer is a pointer and may be null even when the call succeeded. The
    // caller then gets Success with its status object unchanged.
    if (result == ResultCode::Success && response.status) {
        const ns1__StorageStatus &in = *response.status;
        status.setError(in.Error);
        status.setRebuildProgression(in.RebuildProgression);
        // A state number beyond the last one known here becomes the first state (0) and is logged,
        // so an unexpected value does not make the call fail.
        status.setStorageState(interpretStorageState(in.State));
        status.setTotalSizeInBytes(in.TotalSizeInBytes);
        status.setUsedSizeInBytes(in.UsedSizeInBytes);
    }
    return result;
}

int CWebServiceProxy::configureRAID()
{
    return callSimpleLogged("CWebServiceProxy::configureRAID() Soap error %d\n",
        "CWebServiceProxy::configureRAID() sms error %d\n", &sms_USCORE1Soap12::__ns1__ConfigureRAID,
        &_ns1__ConfigureRAIDResponse::ConfigureRAIDResult);
}

int CWebServiceProxy::getRAIDStatus(CRAIDStatus *status)
{
    // A null target is refused before anything is sent. The code is the one for a failed
    // transmission, so the result alone does not tell the two apart.
    if (!status)
        return ResultCode::TransportFailure;
    _ns1__GetRAIDStatus request;
    _ns1__GetRAIDStatusResponse response;
    const int result = callLogged("CWebServiceProxy::getRAIDStatus() Soap error %d\n",
        "CWebServiceProxy::getRAIDStatus() sms error %d\n", &sms_USCORE1Soap12::__ns1__GetRAIDStatus,
        request, response, &_ns1__GetRAIDStatusResponse::GetRAIDStatusResult);
    // Covers two cases with one return: a failed call gives its code, and a successful call
    // without a status part gives Success while the target keeps its old values.
    if (result != ResultCode::Success || !response.status)
        return result;
    status->setRAIDState(interpretRAIDState(response.status->State));
    status->setError(response.status->Error);
    // The disk list is optional, so a RAID state can arrive without disks. Disks already held by
    // status are not cleared here before the new ones are added.
    if (response.status->HDDList) {
        for (const ns1__HDDStatus *disk : response.status->HDDList->HDDStatus) {
            // The list holds pointers; a null one is skipped. Four entries of which one is null
            // lead to three addHDDStatus() calls.
            if (disk) {
                const CHDDStatus converted = toHddStatus(*disk);
                // The converted disk lives only for this pass of the loop, so addHDDStatus() must
                // take what it needs during the call and not keep the pointer.
                status->addHDDStatus(&converted);
            }
        }
    }
    return result;
}

// The port is passed on without a range check here, so judging an unknown port is left to the
// server and its result code.
int CWebServiceProxy::identifyHDDFromRAID(int port, bool ledOn)
{
    _ns1__IdentifyHDDFromRAID request;
    request.portNumber = port;
    request.turnLedOnElseOff = ledOn;
    _ns1__IdentifyHDDFromRAIDResponse response;
    return callLogged("CWebServiceProxy::identifyHDDFromRAID() Soap error %d\n",
        "CWebServiceProxy::identifyHDDFromRAID() sms error %d\n",
        &sms_USCORE1Soap12::__ns1__IdentifyHDDFromRAID, request, response,
        &_ns1__IdentifyHDDFromRAIDResponse::IdentifyHDDFromRAIDResult);
}

// Besides sending the request, this changes the state of the connection: the two flags set below
// lead to reconnectAfterRestart() and to a new login.
int CWebServiceProxy::reboot(QString options)
{
    _ns1__Reboot request;
    request.options = CLatin1Text::toStdString(options);
    _ns1__RebootResponse response;
    const int result = callServer("CWebServiceProxy::reboot Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__Reboot, request, response, &_ns1__RebootResponse::RebootResult);
    // Accepted, or the connection went down on the way (perhaps with the
    // server): the sessions may be gone, so the next request logs in again.
    if (result == ResultCode::Success || m_lastSoapStatus != SOAP_OK) {
        m_restartPending = true;
        m_loggedIn = false;
    }
    return result;
}

bool CWebServiceProxy::reconnectAfterRestart()
{
    // Cleared before connecting, so that code run within connectToServer() does not find a restart
    // still pending. A failed attempt sets it again below.
    m_restartPending = false;
    // A new connection with its own login (the monitoring user). The
    // operator's login ended with the server's sessions: the operator logs
    // in again by hand, as after any lost connection.
    const bool connected = connectToServer(toQString(m_endpoint));
    if (!connected) {
        CLogger::Debug(QStringLiteral("CWebServiceProxy: no new connection after the server's restart"));
        // Without this, one failed attempt while the server is still starting would drop the
        // pending restart for good.
        m_restartPending = true;
    }
    return connected;
}

int CWebServiceProxy::startFileSystemCheck(QStringList options)
{
    _ns1__StartFileSystemCheck request;
    // Declared outside the if block because request keeps its address until the call below has
    // been made; inside the block the pointer would dangle by then.
    ns1__ArrayOfString optionArray;
    // For an API below 1.2 the options are left out and the check is still requested. From 1.2 on
    // the array is attached even when the list is empty.
    if (m_apiVersion.isAtLeast(1, 2)) {
        for (const QString &option : options)
            optionArray.string.push_back(CLatin1Text::toStdString(option));
        request.options = &optionArray;
    }
    _ns1__StartFileSystemCheckResponse response;
    return callLogged("CWebServiceProxy::startFileSystemCheck() Soap error %d\n",
        "CWebServiceProxy::startFileSystemCheck StartFileSystemCheckResult is %d",
        &sms_USCORE1Soap12::__ns1__StartFileSystemCheck, request, response,
        &_ns1__StartFileSystemCheckResponse::StartFileSystemCheckResult);
}

int CWebServiceProxy::getFileSystemCheckStatus(CFileSystemCheckStatus *status)
{
    if (!status)
        return ResultCode::TransportFailure;
    _ns1__GetFileSystemCheckStatus request;
    _ns1__GetFileSystemCheckStatusResponse response;
    const int result = callServer("CWebServiceProxy::getFileSystemCheckStatus() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetFileSystemCheckStatus, request, response,
        &_ns1__GetFileSystemCheckStatusResponse::GetFileSystemCheckStatusResult);
    // As with the storage status, Success without a status part leaves the target unchanged, and
    // the check's own error is stored apart from the returned result.
    if (result == ResultCode::Success && response.status) {
        status->setError(response.status->Error);
        status->setElapsedTimeInSeconds(response.status->ElapsedTimeInSeconds);
        status->setState(interpretFileSystemCheckState(response.status->State));
    }
    return result;
}

int CWebServiceProxy::getFileSystemCheckOptions(QStringList &options)
{
    _ns1__GetFileSystemCheckOptions request;
    _ns1__GetFileSystemCheckOptionsResponse response;
    const int result = callServer("CWebServiceProxy::getFileSystemCheckOptions Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__GetFileSystemCheckOptions, request, response,
        &_ns1__GetFileSystemCheckOptionsResponse::GetFileSystemCheckOptionsResult);
    if (result == ResultCode::Success && response.supportedOptions) {
        // The options are appended, not assigned: a list passed in with two entries and an answer
        // of three ends up with five. Pass an empty list to get the server's options alone.
        for (const std::string &option : response.supportedOptions->string)
            options.append(CLatin1Text::toQString(option));
    }
    return result;
}

// Goes through callSimple(), which is given a text for the SOAP error only; configureRAID() also
// hands over one for the server's own result code.
int CWebServiceProxy::cancelFileSystemCheck()
{
    return callSimple("CWebServiceProxy::cancelFileSystemCheck() Soap error %d\n",
        &sms_USCORE1Soap12::__ns1__CancelFileSystemCheck,
        &_ns1__CancelFileSystemCheckResponse::CancelFileSystemCheckResult);
}
