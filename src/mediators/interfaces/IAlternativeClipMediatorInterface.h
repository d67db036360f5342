#pragma once

#include <QString>

class CInputClip;
class CLiveIpStreamingDetectionSource;
class IAlternativeClipObserverInterface;

// Alternative-content input clips and live IP stream detection.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class IAlternativeClipMediatorInterface
{
public:
    virtual ~IAlternativeClipMediatorInterface() = default;
    virtual void addObserver(IAlternativeClipObserverInterface *observer) = 0;
    virtual void removeObserver(IAlternativeClipObserverInterface *observer) = 0;
    virtual void getInputClipList() = 0;
    virtual void deleteInputClip(QString title) = 0;
    virtual void addInputClip(CInputClip *clip) = 0;
    virtual void startLiveIpStreamingDetection(CLiveIpStreamingDetectionSource *source) = 0;
    virtual void getLiveIpStreamingDetectionStatus() = 0;
};
