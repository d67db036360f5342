#pragma once

#include <QString>

class CInputClipInformation;
class CLiveIpStreamingDetectionStatus;

// Results of the alternative-content input clip and live IP stream requests.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class IAlternativeClipNotifierInterface
{
public:
    virtual ~IAlternativeClipNotifierInterface() = default;

    virtual void notifyInputClipList(int result, CInputClipInformation *clips) = 0;
    virtual void notifyDeleteInputClip(int result, QString title) = 0;
    virtual void notifyAddInputClip(int result) = 0;
    virtual void notifyStartLiveIpStreamingDetection(int result) = 0;
    virtual void notifyGetLiveIpStreamingDetectionStatus(int result, CLiveIpStreamingDetectionStatus *status)
        = 0;
};
