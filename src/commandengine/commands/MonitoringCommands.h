#pragma once

#include "CErrorMessageInformation.h"
#include "CMonitoringDefinition.h"
#include "CMonitoringInformation.h"
#include "CSystemLogExportStatus.h"
#include "IMonitoringNotifierInterface.h"
#include "TCommand.h"

// Monitoring data, error messages, the health report and the system log.

// The server interface reads the local diagnostics file.
class CCommandGetMonitoringInformation
    : public TQueryCommand<&Server::getMonitoringInformation,
          &IMonitoringNotifierInterface::notifyGetMonitoringInformation, CMonitoringInformation>
{
    using TCommand::TCommand;
};

class CCommandExportSystemLog
    : public TRequestCommand<&Server::exportSystemLog, &IMonitoringNotifierInterface::notifyExportSystemLog>
{
    using TCommand::TCommand;
};

class CCommandGetSystemLogExportStatus
    : public TQueryCommand<&Server::getSystemLogExportStatus,
          &IMonitoringNotifierInterface::notifyGetSystemLogExportStatus, CSystemLogExportStatus>
{
    using TCommand::TCommand;
};

// The error-messages document of the kept source, read into records.
class CCommandGetErrorMessages
    : public TCommand<serverOperation<QString, CErrorMessageInformation *>(&Server::getErrorMessages),
          &IMonitoringNotifierInterface::notifyGetErrorMessages, std::tuple<QString>,
          std::tuple<CErrorMessageInformation>>
{
    using TCommand::TCommand;
};

// The same document as text, which the status page saves as the health report.
class CCommandExportHealthReport
    : public TCommand<serverOperation<QString, QString &>(&Server::getErrorMessages),
          &IMonitoringNotifierInterface::notifyExportHealthReport, std::tuple<QString>, std::tuple<QString>>
{
    using TCommand::TCommand;
};

class CCommandGetMonitoringDefinition
    : public TQueryCommand<&Server::getMonitoringDefinition,
          &IMonitoringNotifierInterface::notifyGetMonitoringDefinition, CMonitoringDefinition>
{
    using TCommand::TCommand;
};

// Reports the time stamp (0 unless the result is 0) and the values.
class CCommandGetMonitoringValues
    : public TQueryCommand<&Server::getMonitoringValues,
          &IMonitoringNotifierInterface::notifyGetMonitoringValues, qint32, QList<int>>
{
    using TCommand::TCommand;
};
