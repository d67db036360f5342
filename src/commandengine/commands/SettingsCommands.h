/*
 * Ties the server's settings, certificate, time, version and restore operations to their notifier
 * methods through the TCommand templates. The template arguments decide everything: which
 * parameters are copied at construction, which values the server fills and what is reported. A
 * mismatch in the number of arguments stops the build at the static_assert in invokeIndexed.
 * Adjusting the secure time does not follow this shape and comes from its own header.
 */
#pragma once

#include "CCertificateInformation.h"
#include "CCommandAdjustSecureTime.h"
#include "CTestSettingsStatus.h"
#include "ISettingsNotifierInterface.h"
#include "TCommand.h"

// The server's settings, certificates, secure time, version and factory
// restore.

class CCommandUpdateSettings : public TRequestCommand<&Server::updateSettings,
                                   &ISettingsNotifierInterface::notifyUpdateSettings, QString>
{
    using TCommand::TCommand;
};

// Spelled out over TCommand because it both sends a text and reads one: TRequestCommand has no
// results and TQueryCommand keeps no parameters. The first tuple is the kept text, the second the
// document the server fills. Swapping them would still compile here, as both hold one QString.
class CCommandGetSettings
    : public TCommand<&Server::getSettings, &ISettingsNotifierInterface::notifyGetSettings,
          std::tuple<QString>, std::tuple<QString>>
{
    using TCommand::TCommand;
};

class CCommandGetCertificateList
    : public TQueryCommand<&Server::getCertificateList, &ISettingsNotifierInterface::notifyCertificateInfo,
          CCertificateInformation>
{
    using TCommand::TCommand;
};

// Same shape as CCommandGetSettings. The request text is not echoed, so the notifier receives only
// the result code and the certificate text and cannot tell from them which request was answered.
class CCommandGetCertificate
    : public TCommand<&Server::getCertificate, &ISettingsNotifierInterface::notifyCertificate,
          std::tuple<QString>, std::tuple<QString>>
{
    using TCommand::TCommand;
};

class CCommandGetSettingsDefinition : public TQueryCommand<&Server::getSettingsDefinition,
                                          &ISettingsNotifierInterface::notifySettingsDefinition, QString>
{
    using TCommand::TCommand;
};

class CCommandRestoreFactorySettings : public TRequestCommand<&Server::restoreFactorySettings,
                                           &ISettingsNotifierInterface::notifyRestoreSettings>
{
    using TCommand::TCommand;
};

class CCommandUploadSettingsDefinition
    : public TRequestCommand<&Server::uploadSettingsDefinition,
          &ISettingsNotifierInterface::notifyUploadSettingsDefinition, QString>
{
    using TCommand::TCommand;
};

// Reports only the result code of the call; the CTestSettingsStatus is read separately with
// CCommandGetTestSettingsStatus.
class CCommandTestSettings
    : public TRequestCommand<&Server::testSettings, &ISettingsNotifierInterface::notifyTestSettings, QString>
{
    using TCommand::TCommand;
};

// Each execute() makes a single read into a fresh record, so following a test means running the
// command again.
class CCommandGetTestSettingsStatus
    : public TQueryCommand<&Server::getTestSettingsStatus,
          &ISettingsNotifierInterface::notifyGetTestSettingsStatus, CTestSettingsStatus>
{
    using TCommand::TCommand;
};

// Reports the secure time and the low and high adjustment bounds, all 0
// unless the result is 0.
class CCommandGetSecureTime : public TQueryCommand<&Server::getSecureTime,
                                  &ISettingsNotifierInterface::notifyGetSecureTime, quint64, int, int>
{
    using TCommand::TCommand;
};

// Has the same types as CCommandGetVersion; only the server operation and the notifier method
// differ, so keep each pair together.
class CCommandGetVersionDetails : public TQueryCommand<&Server::getVersionDetails,
                                      &ISettingsNotifierInterface::notifyGetVersionDetails, QString>
{
    using TCommand::TCommand;
};

class CCommandGetVersion
    : public TQueryCommand<&Server::getVersion, &ISettingsNotifierInterface::notifyGetVersion, QString>
{
    using TCommand::TCommand;
};

class CCommandRestoreFactoryWebApp
    : public TRequestCommand<&Server::restoreFactoryWebApp, &ISettingsNotifierInterface::notifyRestoreWebApp>
{
    using TCommand::TCommand;
};

// Sends a text with the request, unlike CCommandRestoreFactorySettings, which passes no arguments.
class CCommandRestorePartialFactorySettings
    : public TRequestCommand<&Server::restorePartialFactorySettings,
          &ISettingsNotifierInterface::notifyRestorePartialFactorySettings, QString>
{
    using TCommand::TCommand;
};

// Reports the flag, false unless the result is 0.
class CCommandIsDownloadCertificateEnabled
    : public TQueryCommand<&Server::isDownloadCertificateEnabled,
          &ISettingsNotifierInterface::notifyIsDownloadCertificateEnabled, bool>
{
    using TCommand::TCommand;
};
