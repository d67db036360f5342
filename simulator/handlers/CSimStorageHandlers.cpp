/*
 * Answers the requests about storage, RAID, file-system check and restart from the system state.
 * Status handlers allocate a record in the call's soap context and fill it under the state's lock.
 * Operations hand their arguments, and the clock where time matters, to the state object and
 * return its result code. The restart also reaches beyond the state: it is recorded there first
 * and then passed to the simulator that owns the connection.
 */
#include "CSimStorageHandlers.h"

#include "CSimConnection.h"
#include "CSimHandlerRegistry.h"
#include "CSimSystemAccess.h"
#include "CSimulator.h"
#include "soapH.h"

#include <optional>

namespace {

SimResult getStorageStatus(CSimCall &call, const _ns1__GetStorageStatus &, _ns1__GetStorageStatusResponse &response)
{
    ns1__StorageStatus *status = soap_new_ns1__StorageStatus(call.soap());
    simWithSystem(call, [&](const CSimSystem &system) {
        // The state and the rebuild progression are worked out for a given time, so they take the
        // clock, while the error and sizes are plain stored values.
        status->State = system.storage.state(call.nowMs());
        status->Error = system.storage.error;
        status->TotalSizeInBytes = system.storage.totalSizeInBytes;
        status->UsedSizeInBytes = system.storage.usedSizeInBytes;
        status->RebuildProgression = system.storage.rebuildProgression(call.nowMs());
    });
    response.status = status;
    return SimResult::Success;
}

// Builds the disk list in the order of the state. A disk that is not present still gets its entry,
// with IsPresent false, so its port stays visible to the client.
ns1__ArrayOfHDDStatus *diskList(struct soap *soap, const std::vector<CSimDisk> &disks)
{
    ns1__ArrayOfHDDStatus *list = soap_new_ns1__ArrayOfHDDStatus(soap);
    for (const CSimDisk &disk : disks) {
        ns1__HDDStatus *out = soap_new_ns1__HDDStatus(soap);
        out->PortNumber = disk.portNumber;
        out->IsPresent = disk.isPresent;
        out->SerialNumber = disk.serialNumber;
        out->Model = disk.model;
        out->SizeInBytes = disk.sizeInBytes;
        out->Error = disk.error;
        list->HDDStatus.push_back(out);
    }
    return list;
}

SimResult getRaidStatus(CSimCall &call, const _ns1__GetRAIDStatus &, _ns1__GetRAIDStatusResponse &response)
{
    ns1__RAIDStatus *status = soap_new_ns1__RAIDStatus(call.soap());
    simWithSystem(call, [&](const CSimSystem &system) {
        status->State = system.raid.state(call.nowMs());
        status->Error = system.raid.error;
        // Without reportsDisks the list stays null and is left out of the answer. With it, a RAID
        // that has no disks sends an empty list, which a client can tell apart.
        if (system.raid.reportsDisks)
            status->HDDList = diskList(call.soap(), system.raid.disks);
    });
    response.status = status;
    return SimResult::Success;
}

SimResult configureRaid(CSimCall &call, const _ns1__ConfigureRAID &, _ns1__ConfigureRAIDResponse &)
{
    // The clock passed here is the one getRaidStatus uses later to ask for the state, so both must
    // share a time base.
    return simWithSystem(call, [&](CSimSystem &system) { return system.raid.configure(call.nowMs()); });
}

SimResult identifyHdd(CSimCall &call, const _ns1__IdentifyHDDFromRAID &request, _ns1__IdentifyHDDFromRAIDResponse &)
{
    // The port number is not checked here; identify() decides, and its result code goes to the
    // client.
    return simWithSystem(call, [&](CSimSystem &system) {
        return system.raid.identify(request.portNumber, request.turnLedOnElseOff);
    });
}

SimResult getFileSystemCheckStatus(CSimCall &call, const _ns1__GetFileSystemCheckStatus &,
                                   _ns1__GetFileSystemCheckStatusResponse &response)
{
    ns1__FileSystemCheckStatus *status = soap_new_ns1__FileSystemCheckStatus(call.soap());
    simWithSystem(call, [&](const CSimSystem &system) {
        const CSimFileSystemCheck &check = system.fileSystemCheck;
        // State, elapsed time and output each depend on the clock. Reading them under one lock
        // keeps another request from starting or cancelling a check in between.
        status->State = check.state(call.nowMs());
        status->ElapsedTimeInSeconds = check.elapsedSeconds(call.nowMs());
        status->Output = check.output(call.nowMs());
        // Options are sent only when the check has some on record. An empty list on record is sent
        // as an empty list and not left out.
        if (check.lastOptions()) {
            status->Options = soap_new_ns1__ArrayOfString(call.soap());
            status->Options->string = *check.lastOptions();
        }
    });
    response.status = status;
    return SimResult::Success;
}

SimResult getFileSystemCheckOptions(CSimCall &call, const _ns1__GetFileSystemCheckOptions &,
                                    _ns1__GetFileSystemCheckOptionsResponse &response)
{
    response.supportedOptions = soap_new_ns1__ArrayOfString(call.soap());
    // The lambda returns a copy made under the lock, so the answer does not refer to the state
    // afterwards.
    response.supportedOptions->string =
        simWithSystem(call, [](const CSimSystem &system) { return system.fileSystemCheck.supportedOptions; });
    return SimResult::Success;
}

SimResult startFileSystemCheck(CSimCall &call, const _ns1__StartFileSystemCheck &request,
                               _ns1__StartFileSystemCheckResponse &)
{
    // Absent options and an empty list are different requests. A null pointer leaves this unset,
    // while an empty list sets it to an empty vector, and start() receives that difference.
    std::optional<std::vector<std::string>> options;
    if (request.options)
        options = request.options->string;
    return simWithSystem(call, [&](CSimSystem &system) { return system.fileSystemCheck.start(options, call.nowMs()); });
}

SimResult cancelFileSystemCheck(CSimCall &call, const _ns1__CancelFileSystemCheck &,
                                _ns1__CancelFileSystemCheckResponse &)
{
    return simWithSystem(call, [&](CSimSystem &system) { return system.fileSystemCheck.cancel(call.nowMs()); });
}

// Answers, then goes down as a restarting server does: every connection
// and every session ends (this one once the answer is out).
SimResult reboot(CSimCall &call, const _ns1__Reboot &request, _ns1__RebootResponse &)
{
    // The count and the options are recorded in their own state access, which ends before the
    // simulator is called below. The lock is thus no longer held by this handler when the restart
    // is arranged.
    simWithSystem(call, [&](CSimSystem &system) {
        ++system.reboots.count;
        system.reboots.lastOptions = request.options;
    });
    // A soap context may have no connection. The restart is then still counted and answered with
    // Success, but no simulator is told to go down.
    if (CSimConnection *connection = CSimConnection::of(call.soap()))
        connection->simulator().rebootAfterAnswer(*connection);
    return SimResult::Success;
}

} // namespace

void CSimStorageHandlers::registerIn(CSimHandlerRegistry &registry)
{
    // Shared by the requests that act on the disks, the check or the server. The status and option
    // queries need only a session.
    const CSimAccess administrator = CSimAccess::roles({ns1__UserRole__Administrator});
    SIM_REGISTER(registry, GetStorageStatus, CSimAccess::loggedIn(), &getStorageStatus);
    SIM_REGISTER(registry, GetRAIDStatus, CSimAccess::loggedIn(), &getRaidStatus);
    SIM_REGISTER(registry, ConfigureRAID, administrator, &configureRaid);
    SIM_REGISTER(registry, IdentifyHDDFromRAID, administrator, &identifyHdd);
    SIM_REGISTER(registry, GetFileSystemCheckStatus, CSimAccess::loggedIn(), &getFileSystemCheckStatus);
    SIM_REGISTER(registry, GetFileSystemCheckOptions, CSimAccess::loggedIn(), &getFileSystemCheckOptions);
    SIM_REGISTER(registry, StartFileSystemCheck, administrator, &startFileSystemCheck);
    SIM_REGISTER(registry, CancelFileSystemCheck, administrator, &cancelFileSystemCheck);
    SIM_REGISTER(registry, Reboot, administrator, &reboot);
}
