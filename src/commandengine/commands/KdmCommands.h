/*
 * Ties KDM reading and deletion to their server calls and notifier methods by template arguments;
 * deletion by id list comes in with the included header, since it has to choose between two server
 * calls.
 */
#pragma once

#include "CCommandDeleteKdm.h"
#include "CKdmInformation.h"
#include "IKdmNotifierInterface.h"
#include "TCommand.h"
#include "TDeleteErrorsCommand.h"

// Key delivery messages.

class CCommandGetKdmDelError
    : public TDeleteErrorsCommand<&Server::getDeleteKdmErrors, &IKdmNotifierInterface::notifyKdmGetDelError>
{
    using TDeleteErrorsCommand::TDeleteErrorsCommand;
};

class CCommandGetKdmList
    : public TQueryCommand<&Server::getKdmList, &IKdmNotifierInterface::notifyKdmList, CKdmInformation>
{
    using TCommand::TCommand;
};

// Deletes every KDM of one composition.
class CCommandDeleteKdmByCplId
    : public TEchoCommand<&Server::deleteKdmByCplId, &IKdmNotifierInterface::notifyKdmDeleteByCplId, QString>
{
    using TCommand::TCommand;
};
