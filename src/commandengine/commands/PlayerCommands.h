/*
 * Pairs the player's server calls with their notifier methods through template arguments, with
 * nothing but inherited constructors in the bodies. Requests change the player and list the values
 * they keep, if they need any; the two queries name the record that takes the answer. A request's
 * notifier method is distinct from the one for player status, which has its own query.
 */
#pragma once

#include "CPlayerRecoveryInformation.h"
#include "CPlayerStatus.h"
#include "IPlayerNotifierInterface.h"
#include "TCommand.h"

// Driving the server's player and reading its status.

class CCommandPlay : public TRequestCommand<&Server::play, &IPlayerNotifierInterface::notifyPlay>
{
    using TCommand::TCommand;
};

class CCommandPause : public TRequestCommand<&Server::pause, &IPlayerNotifierInterface::notifyPause>
{
    using TCommand::TCommand;
};

class CCommandResume : public TRequestCommand<&Server::resume, &IPlayerNotifierInterface::notifyResume>
{
    using TCommand::TCommand;
};

class CCommandStop : public TRequestCommand<&Server::stop, &IPlayerNotifierInterface::notifyStop>
{
    using TCommand::TCommand;
};

class CCommandGetPlayerStatus : public TQueryCommand<&Server::getPlayerStatus,
                                    &IPlayerNotifierInterface::notifyPlayerStatus, CPlayerStatus>
{
    using TCommand::TCommand;
};

// Takes no item id: the server call is given nothing that says which item to clear.
class CCommandClear
    : public TRequestCommand<&Server::clearItemOnPlayer, &IPlayerNotifierInterface::notifyClear>
{
    using TCommand::TCommand;
};

// Keeps the item id and the item type.
class CCommandSelect : public TRequestCommand<&Server::selectItemOnPlayer,
                           &IPlayerNotifierInterface::notifySelect, QString, ItemType>
{
    using TCommand::TCommand;
};

// Carries no arguments; the recovery details are read by a separate query,
// CCommandGetPlayerRecoveryInformation.
class CCommandRecover : public TRequestCommand<&Server::recover, &IPlayerNotifierInterface::notifyRecovery>
{
    using TCommand::TCommand;
};

// Keeps the new position in milliseconds.
class CCommandChangePosition : public TRequestCommand<&Server::changePosition,
                                   &IPlayerNotifierInterface::notifyChangePosition, quint32>
{
    using TCommand::TCommand;
};

// The mode is kept as a PlayerMode value, so a caller cannot pass a QString here.
class CCommandChangeMode
    : public TRequestCommand<&Server::changeMode, &IPlayerNotifierInterface::notifyChangeMode, PlayerMode>
{
    using TCommand::TCommand;
};

class CCommandGetPlayerRecoveryInformation
    : public TQueryCommand<&Server::getPlayerRecoveryInformation,
          &IPlayerNotifierInterface::notifyPlayerRecoveryInformation, CPlayerRecoveryInformation>
{
    using TCommand::TCommand;
};
