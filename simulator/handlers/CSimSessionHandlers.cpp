/*
 * Logs clients in and out and lists users and sessions. The sessions live in the shared state and
 * are looked up by the calling client, so a request needs to carry no session id of its own in
 * these handlers. Login creates what the other operations require, which is why it alone is open
 * to anyone.
 */
#include "CSimSessionHandlers.h"

#include "CSimCall.h"
#include "CSimHandlerRegistry.h"
#include "CSimState.h"
#include "soapH.h"

namespace {

SimResult login(CSimCall &call, const _ns1__Login &request, _ns1__LoginResponse &)
{
    return call.state().access([&](CSimStateData &data) {
        // The user table is passed in from the same state, so checking the password and recording
        // the session happen within one access.
        return data.sessions.login(data.users, call.client(), request.userName, request.password,
                                   request.sessionInfo, call.nowMs());
    });
}

SimResult logout(CSimCall &call, const _ns1__Logout &, _ns1__LogoutResponse &)
{
    return call.state().access([&](CSimStateData &data) { return data.sessions.logout(call.client(), call.nowMs()); });
}

// Shared by the three readers so that users and sessions take the same form. The object belongs to
// the soap context.
ns1__UserInformation *userInformation(struct soap *soap, const std::string &name, ns1__UserRole role,
                                      const std::string &sessionInfo)
{
    ns1__UserInformation *user = soap_new_ns1__UserInformation(soap);
    user->Name = name;
    user->Role = role;
    user->SessionInfo = sessionInfo;
    return user;
}

SimResult getCurrentUser(CSimCall &call, const _ns1__GetCurrentUser &, _ns1__GetCurrentUserResponse &response)
{
    return call.state().access([&](CSimStateData &data) {
        const CSimSession *session = data.sessions.sessionOf(call.client(), call.nowMs());
        // The lookup can return null, so the pointer is tested before use even though registration
        // already asks for a session. It is used only inside the access, and its values are copied
        // into the answer.
        if (!session)
            return SimResult::NotLoggedIn;
        response.user = userInformation(call.soap(), session->userName, session->role, session->sessionInfo);
        return SimResult::Success;
    });
}

SimResult getUserList(CSimCall &call, const _ns1__GetUserList &, _ns1__GetUserListResponse &response)
{
    response.list = soap_new_ns1__ArrayOfUserInformation(call.soap());
    call.state().access([&](CSimStateData &data) {
        for (const CSimUser &user : data.users.users())
            response.list->UserInformation.push_back(userInformation(call.soap(), user.name, user.role, {}));
    });
    return SimResult::Success;
}

SimResult getCurrentSessions(CSimCall &call, const _ns1__GetCurrentSessions &,
                             _ns1__GetCurrentSessionsResponse &response)
{
    response.list = soap_new_ns1__ArrayOfUserInformation(call.soap());
    call.state().access([&](CSimStateData &data) {
        // Gives one entry per session, so a user who holds two would be listed twice.
        for (const CSimSession &session : data.sessions.sessions())
            response.list->UserInformation.push_back(
                userInformation(call.soap(), session.userName, session.role, session.sessionInfo));
    });
    return SimResult::Success;
}

} // namespace

void CSimSessionHandlers::registerIn(CSimHandlerRegistry &registry)
{
    // Login must accept callers without a session, or nobody could obtain one.
    SIM_REGISTER(registry, Login, CSimAccess::anyone(), &login);
    SIM_REGISTER(registry, Logout, CSimAccess::loggedIn(), &logout);
    SIM_REGISTER(registry, GetCurrentUser, CSimAccess::loggedIn(), &getCurrentUser);
    SIM_REGISTER(registry, GetUserList, CSimAccess::loggedIn(), &getUserList);
    SIM_REGISTER(registry, GetCurrentSessions, CSimAccess::loggedIn(), &getCurrentSessions);
}
