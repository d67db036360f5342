/*
 * Binds the server's RAID, reboot and file-system check operations to the notifier methods that
 * receive their results. The classes add only the inherited constructor; execute() in TCommand
 * makes the call and then reports, even without a server interface. Starting, polling and
 * cancelling a check are independent commands, and nothing here enforces their order.
 */
#pragma once

#include "CFileSystemCheckStatus.h"
#include "CRAIDStatus.h"
#include "IRAIDStatusNotifierInterface.h"
#include "TCommand.h"

// The server's RAID, its reboot and the file-system check.

class CCommandConfigureRAID
    : public TRequestCommand<&Server::configureRAID, &IRAIDStatusNotifierInterface::notifyConfigureRAID>
{
    using TCommand::TCommand;
};

// The record is created empty inside execute() and reaches the notifier by address, so a receiver
// that needs it later must copy it.
class CCommandGetRAIDStatus : public TQueryCommand<&Server::getRAIDStatus,
                                  &IRAIDStatusNotifierInterface::notifyGetRAIDStatus, CRAIDStatus>
{
    using TCommand::TCommand;
};

// Keeps the disk's port number and the LED flag (true on).
class CCommandIdentifyHDDFromRAID : public TRequestCommand<&Server::identifyHDDFromRAID,
                                        &IRAIDStatusNotifierInterface::notifyIdentifyHDDFromRAID, int, bool>
{
    using TCommand::TCommand;
};

class CCommandReboot
    : public TRequestCommand<&Server::reboot, &IRAIDStatusNotifierInterface::notifyReboot, QString>
{
    using TCommand::TCommand;
};

// The list is copied when the command is built, so later changes to the caller's list have no
// effect.
class CCommandStartFileSystemCheck
    : public TRequestCommand<&Server::startFileSystemCheck,
          &IRAIDStatusNotifierInterface::notifyStartFileSystemCheck, QStringList>
{
    using TCommand::TCommand;
};

class CCommandGetFileSystemCheckStatus
    : public TQueryCommand<&Server::getFileSystemCheckStatus,
          &IRAIDStatusNotifierInterface::notifyFileSystemCheckStatus, CFileSystemCheckStatus>
{
    using TCommand::TCommand;
};

// The notifier takes this list by value and may keep it; without a server interface it is empty
// and comes with result 1.
class CCommandGetFileSystemCheckOptions
    : public TQueryCommand<&Server::getFileSystemCheckOptions,
          &IRAIDStatusNotifierInterface::notifyFileSystemCheckOptions, QStringList>
{
    using TCommand::TCommand;
};

class CCommandCancelFileSystemCheck : public TRequestCommand<&Server::cancelFileSystemCheck,
                                          &IRAIDStatusNotifierInterface::notifyCancelFileSystemCheck>
{
    using TCommand::TCommand;
};
