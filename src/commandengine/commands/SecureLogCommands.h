#pragma once

#include "CSecureLogExportStatus.h"
#include "ISecureLogNotifierInterface.h"
#include "TCommand.h"

// The secure log export. Keeps the start and end dates (seconds since 1970).
class CCommandExportSecureLog : public TRequestCommand<&Server::exportSecureLog,
                                    &ISecureLogNotifierInterface::notifyExportSecureLog, qint32, qint32>
{
    using TCommand::TCommand;
};

class CCommandGetSecureLogExportStatus
    : public TQueryCommand<&Server::getSecureLogExportStatus,
          &ISecureLogNotifierInterface::notifyGetSecureLogExportStatus, CSecureLogExportStatus>
{
    using TCommand::TCommand;
};
