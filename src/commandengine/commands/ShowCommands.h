#pragma once

#include "CShowDetailedInformation.h"
#include "CShowInformation.h"
#include "IShowNotifierInterface.h"
#include "TCommand.h"
#include "TDeleteErrorsCommand.h"

// Shows: the list, one show as a record or as its document, deleting and
// uploading.

class CCommandGetShowList
    : public TQueryCommand<&Server::getShowList, &IShowNotifierInterface::notifyShowList, CShowInformation>
{
    using TCommand::TCommand;
};

class CCommandGetShow
    : public TCommand<serverOperation<QString, CShowDetailedInformation *>(&Server::getShow),
          &IShowNotifierInterface::notifyShow, std::tuple<QString>, std::tuple<CShowDetailedInformation>>
{
    using TCommand::TCommand;
};

// The show selected in the server's player.
class CCommandGetSelectedShow
    : public TQueryCommand<serverOperation<CShowDetailedInformation *>(&Server::getSelectedShow),
          &IShowNotifierInterface::notifySelectedShow, CShowDetailedInformation>
{
    using TCommand::TCommand;
};

// Reports the show's document text, empty unless the result is 0.
class CCommandExportShow
    : public TCommand<serverOperation<QString, QString &>(&Server::getShow),
          &IShowNotifierInterface::notifyExportShow, std::tuple<QString>, std::tuple<QString>>
{
    using TCommand::TCommand;
};

// Keeps the id and the remove-from-schedule flag, which the engine always
// sets: the show's scheduled entries go with it.
class CCommandDeleteShow
    : public TEchoCommand<&Server::deleteShow, &IShowNotifierInterface::notifyShowDelete, QString, bool>
{
    using TCommand::TCommand;
};

// Keeps its own copy of the show.
class CCommandAddShow : public TRequestCommand<serverOperation<CShowDetailedInformation *>(&Server::addShow),
                            &IShowNotifierInterface::notifyAddShow, CShowDetailedInformation>
{
    using TCommand::TCommand;
};

class CCommandGetShowDelError : public TDeleteErrorsCommand<&Server::getDeleteShowErrors,
                                    &IShowNotifierInterface::notifyShowGetDelError>
{
    using TDeleteErrorsCommand::TDeleteErrorsCommand;
};
