#pragma once

#include "CProjectorLensInformation.h"
#include "CProjectorLightOutputMode.h"
#include "CProjectorStatus.h"
#include "IProjectorNotifierInterface.h"
#include "TCommand.h"

// Projector control: status, lamp, dowser, sleep mode, test patterns, lens
// and light output.

class CCommandGetProjectorStatus : public TQueryCommand<&Server::getProjectorStatus,
                                       &IProjectorNotifierInterface::notifyProjectorStatus, CProjectorStatus>
{
    using TCommand::TCommand;
};

// Reports the requested lamp state back, whatever the result.
class CCommandTurnLamp
    : public TEchoCommand<&Server::turnLamp, &IProjectorNotifierInterface::notifyTurnLamp, bool>
{
    using TCommand::TCommand;
};

// Reports the requested dowser state back, whatever the result.
class CCommandSetDowser
    : public TEchoCommand<&Server::setDowser, &IProjectorNotifierInterface::notifySetDowser, bool>
{
    using TCommand::TCommand;
};

class CCommandSetProjInSleepMode : public TRequestCommand<&Server::setProjectorInSleepMode,
                                       &IProjectorNotifierInterface::notifySetProjectorInSleepMode>
{
    using TCommand::TCommand;
};

class CCommandGetProjectTestPatterns
    : public TQueryCommand<&Server::getProjectorTestPatterns,
          &IProjectorNotifierInterface::notifyGetProjectorTestPatterns, QStringList>
{
    using TCommand::TCommand;
};

class CCommandActivateProjectTestPattern
    : public TRequestCommand<&Server::activateProjectorTestPattern,
          &IProjectorNotifierInterface::notifyActivateProjectorTestPattern, QString>
{
    using TCommand::TCommand;
};

class CCommandGetProjectorLensInformation
    : public TQueryCommand<&Server::getProjectorLensInformation,
          &IProjectorNotifierInterface::notifyGetProjectorLensInformation, CProjectorLensInformation>
{
    using TCommand::TCommand;
};

class CCommandControlProjectorLens
    : public TRequestCommand<&Server::controlProjectorLens,
          &IProjectorNotifierInterface::notifyControlProjectorLens, ProjectorLensOperation>
{
    using TCommand::TCommand;
};

// Reports a record with both flags false and both numbers 0 unless the
// result is 0.
class CCommandGetProjectorLightOutputMode
    : public TQueryCommand<&Server::getProjectorLightOutputMode,
          &IProjectorNotifierInterface::notifyGetProjectorLightOutputMode, CProjectorLightOutputMode>
{
    using TCommand::TCommand;
};

// Keeps its own copy of the mode.
class CCommandSetProjectorLightOutputMode
    : public TRequestCommand<&Server::setProjectorLightOutputMode,
          &IProjectorNotifierInterface::notifySetProjectorLightOutputMode, CProjectorLightOutputMode>
{
    using TCommand::TCommand;
};
