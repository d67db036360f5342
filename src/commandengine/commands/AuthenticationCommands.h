#pragma once

#include "CUserInformation.h"
#include "IAuthenticationNotifierInterface.h"
#include "TCommand.h"

// Logging in and out, and the server's user list.

class CCommandGetUserList : public TQueryCommand<&Server::getUserList,
                                &IAuthenticationNotifierInterface::notifyUserList, CUserInformation>
{
    using TCommand::TCommand;
};

// Keeps the user name and the password (never logged).
class CCommandLogin
    : public TRequestCommand<&Server::login, &IAuthenticationNotifierInterface::notifyLogin, QString, QString>
{
    using TCommand::TCommand;
};

class CCommandLogout
    : public TRequestCommand<&Server::logout, &IAuthenticationNotifierInterface::notifyLogout>
{
    using TCommand::TCommand;
};
