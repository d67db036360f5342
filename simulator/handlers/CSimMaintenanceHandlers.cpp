/*
 * Answers the maintenance requests: secure time, log exports, error documents and monitoring
 * values. Except for the error message map, each handler goes through simWithSystem, which runs a
 * function on the system part of the state and hands back its result. Handlers that change
 * something return that result to the client, while those that read fill the response and report
 * success. Exports are followed by time: one request starts an export, and the status request
 * works out from its own time how far it has come.
 */
#include "CSimMaintenanceHandlers.h"

#include "CSimErrorDocuments.h"
#include "CSimHandlerRegistry.h"
#include "CSimSystemAccess.h"
#include "soapH.h"

namespace {

SimResult getSecureTime(CSimCall &call, const _ns1__GetSecureTime &, _ns1__GetSecureTimeResponse &response)
{
    simWithSystem(call, [&](const CSimSystem &system) {
        // The secure time is computed for the moment of the request and is already in seconds, so
        // it is only converted in type.
        response.time = static_cast<time_t>(system.secureTime.timeSeconds(call.nowMs()));
        response.adjustmentLowBound = system.secureTime.lowBound();
        response.adjustmentHighBound = system.secureTime.highBound();
    });
    return SimResult::Success;
}

SimResult adjustSecureTime(CSimCall &call, const _ns1__AdjustSecureTime &request, _ns1__AdjustSecureTimeResponse &)
{
    // The handler does not compare the adjustment with the bounds reported by getSecureTime; the
    // result of adjust is what the client gets.
    return simWithSystem(call, [&](CSimSystem &system) { return system.secureTime.adjust(request.adjustmentInSeconds); });
}

SimResult exportSecureLog(CSimCall &call, const _ns1__ExportSecureLog &request, _ns1__ExportSecureLogResponse &)
{
    return simWithSystem(call, [&](CSimSystem &system) {
        // The request's time goes along with the wanted period because later status requests
        // measure the export's progress against it.
        return system.logExports.exportSecureLog(request.startDate, request.endDate, call.nowMs());
    });
}

SimResult getSecureLogExportStatus(CSimCall &call, const _ns1__GetSecureLogExportStatus &,
                                   _ns1__GetSecureLogExportStatusResponse &response)
{
    ns1__SecureLogExportStatus *status = soap_new_ns1__SecureLogExportStatus(call.soap());
    simWithSystem(call, [&](const CSimSystem &system) {
        const CSimLogExports &exports = system.logExports;
        // The cast relies on the phase's numbers being the same as those of the service's
        // enumeration. Reordering either of them would compile and report wrong states.
        status->State = static_cast<ns1__SecureLogExportState>(exports.secureLog.phase(call.nowMs()));
        status->StartTime = static_cast<time_t>(exports.secureLogStart);
        status->EndTime = static_cast<time_t>(exports.secureLogEnd);
        // Like the phase, the count depends on the time asked for, so it can differ between two
        // requests without any change to the state in between.
        status->DocumentCount = exports.documents(exports.secureLog, exports.secureLogDocuments, call.nowMs());
    });
    response.status = status;
    return SimResult::Success;
}

SimResult exportSystemLog(CSimCall &call, const _ns1__ExportSystemLog &, _ns1__ExportSystemLogResponse &)
{
    return simWithSystem(call, [&](CSimSystem &system) { return system.logExports.exportSystemLog(call.nowMs()); });
}

SimResult getSystemLogExportStatus(CSimCall &call, const _ns1__GetSystemLogExportStatus &,
                                   _ns1__GetSystemLogExportStatusResponse &response)
{
    ns1__SystemLogExportStatus *status = soap_new_ns1__SystemLogExportStatus(call.soap());
    simWithSystem(call, [&](const CSimSystem &system) {
        const CSimLogExports &exports = system.logExports;
        // The same kind of phase is cast to a different enumeration here, so both export states of
        // the service have to keep to the phase's numbering.
        status->State = static_cast<ns1__SystemLogExportState>(exports.systemLog.phase(call.nowMs()));
        status->DocumentCount = exports.documents(exports.systemLog, exports.systemLogDocuments, call.nowMs());
    });
    response.status = status;
    return SimResult::Success;
}

SimResult getErrorMessageMap(CSimCall &, const _ns1__GetErrorMessageMap &, _ns1__GetErrorMessageMapResponse &response)
{
    // The definition does not depend on the state, so the call is left unused.
    response.data = CSimErrorDocuments::errorsDefinition();
    return SimResult::Success;
}

// Every source gets all current messages (the console asks with an empty one).
SimResult getErrorMessages(CSimCall &call, const _ns1__GetErrorMessages &, _ns1__GetErrorMessagesResponse &response)
{
    // The document is built inside the access and returned by value, so the response keeps no
    // reference to the state's messages.
    response.data = simWithSystem(
        call, [](const CSimSystem &system) { return CSimErrorDocuments::errorMessages(system.statusMessages); });
    return SimResult::Success;
}

SimResult getMonitoringDefinition(CSimCall &call, const _ns1__GetMonitoringDefinition &,
                                  _ns1__GetMonitoringDefinitionResponse &response)
{
    // Allocated before the loop, so a system without definitions is answered with an empty list.
    response.definitions = soap_new_ns1__ArrayOfMonitoringValueDefinition(call.soap());
    simWithSystem(call, [&](const CSimSystem &system) {
        for (const CSimMonitoringDefinition &definition : system.monitoring.definitions) {
            ns1__MonitoringValueDefinition *out = soap_new_ns1__MonitoringValueDefinition(call.soap());
            out->Name = definition.name;
            out->Format = definition.format;
            response.definitions->MonitoringValueDefinition.push_back(out);
        }
    });
    return SimResult::Success;
}

SimResult getMonitoringValues(CSimCall &call, const _ns1__GetMonitoringValues &,
                              _ns1__GetMonitoringValuesResponse &response)
{
    // The service expects seconds: a request at 5,900 ms is stamped 5.
    response.timestamp = static_cast<time_t>(call.nowMs() / 1000);
    response.values = soap_new_ns1__ArrayOfInt(call.soap());
    // The lambda returns a copy of the values, which the response can own. They are bare integers
    // without names, so a client has only their position to relate them to the definitions.
    response.values->int_ = simWithSystem(call, [](const CSimSystem &system) { return system.monitoring.values; });
    return SimResult::Success;
}

} // namespace

void CSimMaintenanceHandlers::registerIn(CSimHandlerRegistry &registry)
{
    SIM_REGISTER(registry, GetSecureTime, CSimAccess::loggedIn(), &getSecureTime);
    // The one request here that needs the administrator role. The others, including those that
    // start an export, are open to any logged-in user.
    SIM_REGISTER(registry, AdjustSecureTime, CSimAccess::roles({ns1__UserRole__Administrator}), &adjustSecureTime);
    SIM_REGISTER(registry, ExportSecureLog, CSimAccess::loggedIn(), &exportSecureLog);
    SIM_REGISTER(registry, GetSecureLogExportStatus, CSimAccess::loggedIn(), &getSecureLogExportStatus);
    SIM_REGISTER(registry, ExportSystemLog, CSimAccess::loggedIn(), &exportSystemLog);
    SIM_REGISTER(registry, GetSystemLogExportStatus, CSimAccess::loggedIn(), &getSystemLogExportStatus);
    SIM_REGISTER(registry, GetErrorMessageMap, CSimAccess::loggedIn(), &getErrorMessageMap);
    SIM_REGISTER(registry, GetErrorMessages, CSimAccess::loggedIn(), &getErrorMessages);
    SIM_REGISTER(registry, GetMonitoringDefinition, CSimAccess::loggedIn(), &getMonitoringDefinition);
    SIM_REGISTER(registry, GetMonitoringValues, CSimAccess::loggedIn(), &getMonitoringValues);
}
