/*
 * Declares four reads of server-wide state, each pairing a server call with its notifier method
 * and the record type that carries the answer. None lists an argument for the server, and the
 * inherited constructors are all the bodies hold.
 */
#pragma once

#include "CCurrentSessionInformation.h"
#include "CErrorMessageMap.h"
#include "CMainStatus.h"
#include "CProductInformation.h"
#include "IMainStatusNotifierInterface.h"
#include "TCommand.h"

// The server's main status, product information, error-message map and open
// sessions.

class CCommandGetMainStatus : public TQueryCommand<&Server::getMainStatus,
                                  &IMainStatusNotifierInterface::notifyMainStatus, CMainStatus>
{
    using TCommand::TCommand;
};

class CCommandGetProductInformation
    : public TQueryCommand<&Server::getProductInformation,
          &IMainStatusNotifierInterface::notifyProductInformation, CProductInformation>
{
    using TCommand::TCommand;
};

// The answer is one CErrorMessageMap record, reported by a notifier method of its own, separate
// from the status read above.
class CCommandGetErrorMessageMap
    : public TQueryCommand<&Server::getErrorMessageMap,
          &IMainStatusNotifierInterface::notifyGetErrorMessageMap, CErrorMessageMap>
{
    using TCommand::TCommand;
};

class CCommandGetCurrentSessions
    : public TQueryCommand<&Server::getCurrentSessions,
          &IMainStatusNotifierInterface::notifyGetCurrentSessions, CCurrentSessionInformation>
{
    using TCommand::TCommand;
};
