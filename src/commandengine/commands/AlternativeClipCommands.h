#pragma once

#include "CInputClip.h"
#include "CInputClipInformation.h"
#include "CLiveIpStreamingDetectionSource.h"
#include "CLiveIpStreamingDetectionStatus.h"
#include "IAlternativeClipNotifierInterface.h"
#include "TCommand.h"

// Alternative-content input clips and live IP stream detection.

class CCommandGetInputClipList
    : public TQueryCommand<&Server::getInputClipList, &IAlternativeClipNotifierInterface::notifyInputClipList,
          CInputClipInformation>
{
    using TCommand::TCommand;
};

// Keeps its own copy of the clip.
class CCommandAddInputClip : public TRequestCommand<&Server::addInputClip,
                                 &IAlternativeClipNotifierInterface::notifyAddInputClip, CInputClip>
{
    using TCommand::TCommand;
};

// Reports the title back, so that observers can drop that clip.
class CCommandDeleteInputClip : public TEchoCommand<&Server::deleteInputClip,
                                    &IAlternativeClipNotifierInterface::notifyDeleteInputClip, QString>
{
    using TCommand::TCommand;
};

// Keeps its own copy of the detection source.
class CCommandStartLiveIpStreamingDetection
    : public TRequestCommand<&Server::startLiveIpStreamingDetection,
          &IAlternativeClipNotifierInterface::notifyStartLiveIpStreamingDetection,
          CLiveIpStreamingDetectionSource>
{
    using TCommand::TCommand;
};

class CCommandGetLiveIpStreamingDetectionStatus
    : public TQueryCommand<&Server::getLiveIpStreamingDetectionStatus,
          &IAlternativeClipNotifierInterface::notifyGetLiveIpStreamingDetectionStatus,
          CLiveIpStreamingDetectionStatus>
{
    using TCommand::TCommand;
};
