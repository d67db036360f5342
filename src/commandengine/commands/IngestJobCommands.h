#pragma once

#include "CAddIngestJobInfo.h"
#include "CAddIngestJobInformation.h"
#include "CCommandForgetParsingStatus.h"
#include "CCommandGetExternalStorageParsingStatus.h"
#include "CCplInformation.h"
#include "CExternalStorageInformation.h"
#include "CIngestJobInformation.h"
#include "CKdmInformation.h"
#include "CParsingOptions.h"
#include "CParsingReport.h"
#include "CShowInformation.h"
#include "CStorageStatus.h"
#include "IIngestJobNotifierInterface.h"
#include "TCommand.h"

// Ingest jobs, external storages and their parsing, the storage status, and
// opening content of a storage in the player.

class CCommandGetIngestJobList : public TQueryCommand<&Server::getIngestJobList,
                                     &IIngestJobNotifierInterface::notifyIngestJobList, CIngestJobInformation>
{
    using TCommand::TCommand;
};

class CCommandGetExternalStorageList
    : public TQueryCommand<&Server::getExternalStorageList,
          &IIngestJobNotifierInterface::notifyExternalStorageList, CExternalStorageInformation>
{
    using TCommand::TCommand;
};

// Keeps the storage URL and its own copy of the parsing options.
class CCommandParseExternalStorage
    : public TRequestCommand<&Server::parseExternalStorage,
          &IIngestJobNotifierInterface::notifyParseExternalStorage, QString, CParsingOptions>
{
    using TCommand::TCommand;
};

class CCommandGetParsingReport
    : public TCommand<&Server::getParsingReport, &IIngestJobNotifierInterface::notifyParsingReport,
          std::tuple<QString>, std::tuple<CParsingReport>>
{
    using TCommand::TCommand;
};

// The parsed lists of a storage, a page at a time: keeps the storage URL, the
// first item index and the maximum item count.
template <auto ServerCall, auto Report, typename List>
using TParsedListPageCommand
    = TCommand<ServerCall, Report, std::tuple<QString, unsigned int, unsigned int>, std::tuple<List>>;

class CCommandGetParsedShowListPage
    : public TParsedListPageCommand<&Server::getParsedShowListPage,
          &IIngestJobNotifierInterface::notifyParsedShowListPage, CShowInformation>
{
    using TCommand::TCommand;
};

class CCommandGetParsedCplListPage
    : public TParsedListPageCommand<&Server::getParsedCplListPage,
          &IIngestJobNotifierInterface::notifyParsedCplListPage, CCplInformation>
{
    using TCommand::TCommand;
};

class CCommandGetParsedKdmListPage
    : public TParsedListPageCommand<&Server::getParsedKdmListPage,
          &IIngestJobNotifierInterface::notifyParsedKdmListPage, CKdmInformation>
{
    using TCommand::TCommand;
};

// Keeps its own copy of the job; reports the new job's id (empty unless the
// result is 0).
class CCommandAddIngestJob
    : public TCommand<&Server::addIngestJob, &IIngestJobNotifierInterface::notifyAddIngestJob,
          std::tuple<CAddIngestJobInfo>, std::tuple<QString>>
{
    using TCommand::TCommand;
};

// Keeps its own copy of the job list.
class CCommandAddIngestJobs : public TRequestCommand<&Server::addIngestJobs,
                                  &IIngestJobNotifierInterface::notifyAddIngestJobs, CAddIngestJobInformation>
{
    using TCommand::TCommand;
};

class CCommandClearIngestJobHistory : public TRequestCommand<&Server::clearIngestJobHistory,
                                          &IIngestJobNotifierInterface::notifyClearIngestJobHistory>
{
    using TCommand::TCommand;
};

class CCommandAbortIngestJobs : public TRequestCommand<&Server::abortIngestJobs,
                                    &IIngestJobNotifierInterface::notifyAbortIngestJobs, QVector<QString>>
{
    using TCommand::TCommand;
};

class CCommandSwitchToIngestJob : public TRequestCommand<&Server::switchToIngestJob,
                                      &IIngestJobNotifierInterface::notifySwitchToIngestJob, QString>
{
    using TCommand::TCommand;
};

class CCommandStopExternalStorageParsing
    : public TRequestCommand<&Server::stopExternalStorageParsing,
          &IIngestJobNotifierInterface::notifyStopExternalStorageParsing, QString>
{
    using TCommand::TCommand;
};

// The state of the server's own storage.
class CCommandGetStorageStatus : public TQueryCommand<&Server::getStorageStatus,
                                     &IIngestJobNotifierInterface::notifyGetStorageStatus, CStorageStatus>
{
    using TCommand::TCommand;
};

// Keeps the item type, the selection id, the storage URL and the options.
class CCommandSelectFromURL
    : public TRequestCommand<&Server::selectFromUrl, &IIngestJobNotifierInterface::notifySelectFromURL,
          ItemType, QString, QString, QString>
{
    using TCommand::TCommand;
};
