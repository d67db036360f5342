#pragma once

#include "IAlternativeClipMediatorInterface.h"
#include "IAlternativeClipNotifierInterface.h"
#include "IAlternativeClipObserverInterface.h"
#include "TMediator.h"

// The mediator of alternative-content input clips and live IP stream detection: forwards the pages' requests
// to the command engine with itself as notifier and fans each result out to its observers.
class CAlternativeClipMediatorImpl
    : public TMediator<IAlternativeClipMediatorInterface, IAlternativeClipObserverInterface>,
      public IAlternativeClipNotifierInterface
{
public:
    using TMediator::TMediator;

    void getInputClipList() override;
    void deleteInputClip(QString title) override;
    void addInputClip(CInputClip *clip) override;
    void startLiveIpStreamingDetection(CLiveIpStreamingDetectionSource *source) override;
    void getLiveIpStreamingDetectionStatus() override;

    void notifyInputClipList(int result, CInputClipInformation *clips) override;
    void notifyDeleteInputClip(int result, QString title) override;
    void notifyAddInputClip(int result) override;
    void notifyStartLiveIpStreamingDetection(int result) override;
    void notifyGetLiveIpStreamingDetectionStatus(
        int result, CLiveIpStreamingDetectionStatus *status) override;
};
