/*
 * Binds server calls for cues and projector macros to the notifier methods that report them,
 * purely through template arguments. The class bodies only inherit the base constructors, so the
 * classes add no state or steps of their own. A query names the record type it reads; the request
 * and echo forms name the argument they keep.
 */
#pragma once

#include "CCueInformation.h"
#include "CProjectorMacroInformation.h"
#include "IAutomationNotifierInterface.h"
#include "TCommand.h"

// Automation cues and projector macros.

class CCommandGetCueList
    : public TQueryCommand<&Server::getCueList, &IAutomationNotifierInterface::notifyCueList, CCueInformation>
{
    using TCommand::TCommand;
};

class CCommandGetProjectorMacros
    : public TQueryCommand<&Server::getProjectorMacros, &IAutomationNotifierInterface::notifyProjectorMacros,
          CProjectorMacroInformation>
{
    using TCommand::TCommand;
};

// Shares its record type with the query above but reports through its own notifier method, which
// keeps the two lists apart.
class CCommandGetAllProjectorMacros
    : public TQueryCommand<&Server::getAllProjectorMacros,
          &IAutomationNotifierInterface::notifyAllProjectorMacros, CProjectorMacroInformation>
{
    using TCommand::TCommand;
};

class CCommandActivateProjectorMacro
    : public TRequestCommand<&Server::activateProjectorMacro,
          &IAutomationNotifierInterface::notifyActivateProjectorMacro, QString>
{
    using TCommand::TCommand;
};

// Reports the cue id back with the result code.
class CCommandTriggerCue : public TEchoCommand<&Server::triggerAutomationCue,
                               &IAutomationNotifierInterface::notifyTriggerAutomation, QString>
{
    using TCommand::TCommand;
};
