#pragma once

#include <QString>

class CInputClipInformation;
class CLiveIpStreamingDetectionStatus;

// Results of the input clip and live IP stream requests.
// Called on the command engine's worker thread while the mediator fans a
// result out: copy what you keep at once (records are valid only during the
// call), hand it to the GUI thread through a queued signal and touch no
// widget here. Unregister before teardown (see TObserverRegistration).
class IAlternativeClipObserverInterface
{
public:
    virtual ~IAlternativeClipObserverInterface() = default;
    virtual void notifyInputClipList(int result, CInputClipInformation *clips) = 0;
    virtual void notifyDeleteInputClip(int result, QString title) = 0;
    virtual void notifyAddInputClip(int result) = 0;
    virtual void notifyStartLiveIpStreamingDetection(int result) = 0;
    virtual void notifyGetLiveIpStreamingDetectionStatus(int result, CLiveIpStreamingDetectionStatus *status)
        = 0;
};
