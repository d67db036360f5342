/*
 * Answers the settings and certificate requests by passing each one to the settings or
 * certificates object of the system state. Every handler reaches that state through simWithSystem,
 * so its lambda runs with the state's lock held. Where the state object can refuse a request, its
 * result code becomes the handler's result; the other handlers answer Success. registerIn ties the
 * requests to their handlers and decides who may send them.
 */
#include "CSimSettingsHandlers.h"

#include "CSimHandlerRegistry.h"
#include "CSimSystemAccess.h"
#include "soapH.h"

namespace {

SimResult getSettings(CSimCall &call, const _ns1__GetSettings &request, _ns1__GetSettingsResponse &response)
{
    // The document text is written straight into the answer while the lock is held, and the code
    // from document() is passed on unchanged.
    return simWithSystem(call, [&](const CSimSystem &system) {
        return system.settings.document(request.settingsPart, response.data);
    });
}

SimResult updateSettings(CSimCall &call, const _ns1__UpdateSettings &request, _ns1__UpdateSettingsResponse &)
{
    return simWithSystem(call, [&](CSimSystem &system) { return system.settings.update(request.data); });
}

SimResult testSettings(CSimCall &call, const _ns1__TestSettings &request, _ns1__TestSettingsResponse &)
{
    // The start is given the call's clock, and getTestSettingsStatus passes the clock again when
    // it asks for the state and the output. Both must use the same time base.
    return simWithSystem(call, [&](CSimSystem &system) { return system.settings.startTest(request.data, call.nowMs()); });
}

SimResult getTestSettingsStatus(CSimCall &call, const _ns1__GetTestSettingsStatus &,
                                _ns1__GetTestSettingsStatusResponse &response)
{
    // The record is allocated in the call's soap context, which owns it, so nothing here deletes
    // it.
    ns1__TestSettingsStatus *status = soap_new_ns1__TestSettingsStatus(call.soap());
    simWithSystem(call, [&](const CSimSystem &system) {
        // State and text are read under one lock, so no other request can change the test between
        // the two.
        status->State = system.settings.testState(call.nowMs());
        status->TextOutput = system.settings.testOutput(call.nowMs());
    });
    response.status = status;
    return SimResult::Success;
}

SimResult restoreFactorySettings(CSimCall &call, const _ns1__RestoreFactorySettings &,
                                 _ns1__RestoreFactorySettingsResponse &)
{
    // restoreFactory() gives no result to pass on, unlike restorePart() below, so the answer is a
    // fixed Success.
    simWithSystem(call, [](CSimSystem &system) { system.settings.restoreFactory(); });
    return SimResult::Success;
}

SimResult restorePartialFactorySettings(CSimCall &call, const _ns1__RestorePartialFactorySettings &request,
                                        _ns1__RestorePartialFactorySettingsResponse &)
{
    return simWithSystem(call, [&](CSimSystem &system) { return system.settings.restorePart(request.settingsPart); });
}

SimResult getSettingsDefinition(CSimCall &call, const _ns1__GetSettingsDefinition &,
                                _ns1__GetSettingsDefinitionResponse &response)
{
    // The lambda returns by value, so the definition is copied while the lock is held. Returning a
    // reference would move the copy to after the lock is released.
    response.data = simWithSystem(call, [](const CSimSystem &system) { return system.settings.definition; });
    return SimResult::Success;
}

SimResult uploadSettingsDefinition(CSimCall &call, const _ns1__UploadSettingsDefinition &request,
                                   _ns1__UploadSettingsDefinitionResponse &)
{
    return simWithSystem(call, [&](CSimSystem &system) { return system.settings.uploadDefinition(request.data); });
}

SimResult restoreFactoryWebApp(CSimCall &call, const _ns1__RestoreFactoryWebApp &,
                               _ns1__RestoreFactoryWebAppResponse &)
{
    simWithSystem(call, [](CSimSystem &system) { system.settings.restoreFactoryWebApp(); });
    return SimResult::Success;
}

SimResult getCertificateList(CSimCall &call, const _ns1__GetCertificateList &,
                             _ns1__GetCertificateListResponse &response)
{
    // The list is created before the loop, so a server without certificates answers with an empty
    // list and not with a missing one.
    response.list = soap_new_ns1__ArrayOfCertificateInformation(call.soap());
    simWithSystem(call, [&](const CSimSystem &system) {
        for (const CSimCertificate &certificate : system.certificates.certificates) {
            // Only kind, id and error are listed. The PEM text is left out; a client fetches it
            // with GetCertificate, using the kind given here.
            ns1__CertificateInformation *out = soap_new_ns1__CertificateInformation(call.soap());
            out->Kind = certificate.kind;
            out->Id = certificate.id;
            out->Error = certificate.error;
            response.list->CertificateInformation.push_back(out);
        }
    });
    return SimResult::Success;
}

SimResult getCertificate(CSimCall &call, const _ns1__GetCertificate &request, _ns1__GetCertificateResponse &response)
{
    return simWithSystem(call, [&](const CSimSystem &system) {
        // An unknown kind gives UnknownId and leaves the certificate text of the answer as it was.
        return system.certificates.pem(request.certificateKind, response.certificate);
    });
}

} // namespace

void CSimSettingsHandlers::registerIn(CSimHandlerRegistry &registry)
{
    // One rule is shared by the requests that change settings, restore them or start a test.
    // Requests that only read need no more than a session.
    const CSimAccess administrator = CSimAccess::roles({ns1__UserRole__Administrator});
    SIM_REGISTER(registry, GetSettings, CSimAccess::loggedIn(), &getSettings);
    SIM_REGISTER(registry, UpdateSettings, administrator, &updateSettings);
    SIM_REGISTER(registry, TestSettings, administrator, &testSettings);
    SIM_REGISTER(registry, GetTestSettingsStatus, CSimAccess::loggedIn(), &getTestSettingsStatus);
    SIM_REGISTER(registry, RestoreFactorySettings, administrator, &restoreFactorySettings);
    SIM_REGISTER(registry, RestorePartialFactorySettings, administrator, &restorePartialFactorySettings);
    SIM_REGISTER(registry, GetSettingsDefinition, CSimAccess::loggedIn(), &getSettingsDefinition);
    SIM_REGISTER(registry, UploadSettingsDefinition, administrator, &uploadSettingsDefinition);
    SIM_REGISTER(registry, RestoreFactoryWebApp, administrator, &restoreFactoryWebApp);
    SIM_REGISTER(registry, GetCertificateList, CSimAccess::loggedIn(), &getCertificateList);
    SIM_REGISTER(registry, GetCertificate, CSimAccess::loggedIn(), &getCertificate);
}
