/*
 * Answers the version and product requests from the state. Each handler copies what it needs under
 * the state's lock and builds its answer from the copy. registerIn leaves GetVersion open to
 * anyone and asks for a session for the other two.
 */
#include "CSimVersionHandlers.h"

#include "CSimCall.h"
#include "CSimHandlerRegistry.h"
#include "CSimState.h"
#include "soapH.h"

namespace {

SimResult getVersion(CSimCall &call, const _ns1__GetVersion &, _ns1__GetVersionResponse &response)
{
    const CSimApiVersion version = call.state().access([](const CSimStateData &data) { return data.apiVersion; });
    // A nil version leaves the record out of the answer, yet the call still succeeds, so a client
    // must check for the record and not only for the result.
    if (!version.nil) {
        response.apiVersion = soap_new_ns1__ApiVersion(call.soap());
        response.apiVersion->Major = version.major;
        response.apiVersion->Minor = version.minor;
    }
    return SimResult::Success;
}

SimResult getVersionDetails(CSimCall &call, const _ns1__GetVersionDetails &, _ns1__GetVersionDetailsResponse &response)
{
    // The lambda returns by value, so the text is copied before the lock is released.
    response.data = call.state().access([](const CSimStateData &data) { return data.versionDetails; });
    return SimResult::Success;
}

SimResult getProductInformation(CSimCall &call, const _ns1__GetProductInformation &,
                                _ns1__GetProductInformationResponse &response)
{
    // Taking the whole record in one access keeps its fields consistent with each other, and the
    // lock is not held while the answer is filled.
    const CSimProductInformation product = call.state().access([](const CSimStateData &data) { return data.product; });
    ns1__ProductInformation *info = soap_new_ns1__ProductInformation(call.soap());
    info->ProductName = product.productName;
    info->Model = product.model;
    info->Version = product.version;
    info->SerialNumber = product.serialNumber;
    info->Copyright = product.copyright;
    info->Hostname = product.hostname;
    info->ProjectorModel = product.projectorModel;
    info->ProjectorHostname = product.projectorHostname;
    response.productInfo = info;
    return SimResult::Success;
}

} // namespace

void CSimVersionHandlers::registerIn(CSimHandlerRegistry &registry)
{
    // The version doubles as the connection test: it needs no session.
    SIM_REGISTER(registry, GetVersion, CSimAccess::anyone(), &getVersion);
    SIM_REGISTER(registry, GetVersionDetails, CSimAccess::loggedIn(), &getVersionDetails);
    SIM_REGISTER(registry, GetProductInformation, CSimAccess::loggedIn(), &getProductInformation);
}
