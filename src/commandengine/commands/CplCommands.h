#pragma once

#include "CCommandGetCpl.h"
#include "CCplCheckStatus.h"
#include "CCplInformation.h"
#include "CSpecialClipInformation.h"
#include "ICplNotifierInterface.h"
#include "TCommand.h"
#include "TDeleteErrorsCommand.h"

// Compositions, special clips and composition checks.

class CCommandGetCplList
    : public TQueryCommand<&Server::getCplList, &ICplNotifierInterface::notifyCplList, CCplInformation>
{
    using TCommand::TCommand;
};

// Keeps the id and the delete-keys flag, which the engine always sets to
// false: the composition's KDMs stay on the server.
class CCommandDeleteCpl
    : public TEchoCommand<&Server::deleteCpl, &ICplNotifierInterface::notifyCplDelete, QString, bool>
{
    using TCommand::TCommand;
};

// Keeps the id and the check-option list, which the engine always leaves
// null: no check options are sent.
class CCommandStartCplCheck : public TEchoCommand<&Server::startCplCheck,
                                  &ICplNotifierInterface::notifyStartCplCheck, QString, QVector<QString> *>
{
    using TCommand::TCommand;
};

class CCommandCancelCplCheck
    : public TEchoCommand<&Server::cancelCplCheck, &ICplNotifierInterface::notifyCancelCplCheck, QString>
{
    using TCommand::TCommand;
};

class CCommandGetCplDelError
    : public TDeleteErrorsCommand<&Server::getDeleteCplErrors, &ICplNotifierInterface::notifyCplGetDelError>
{
    using TDeleteErrorsCommand::TDeleteErrorsCommand;
};

class CCommandGetSpecialClipList : public TQueryCommand<&Server::getSpecialClipList,
                                       &ICplNotifierInterface::notifySpecialClipList, CSpecialClipInformation>
{
    using TCommand::TCommand;
};

class CCommandGetCplCheckOptions : public TQueryCommand<&Server::getCplCheckOptions,
                                       &ICplNotifierInterface::notifyGetCplCheckOptions, QVector<QString>>
{
    using TCommand::TCommand;
};

class CCommandGetCplCheckStatus : public TQueryCommand<&Server::getCplCheckStatus,
                                      &ICplNotifierInterface::notifyGetCplCheckStatus, CCplCheckStatus>
{
    using TCommand::TCommand;
};
