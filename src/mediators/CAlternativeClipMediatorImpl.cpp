#include "CAlternativeClipMediatorImpl.h"

// clang-format off
void CAlternativeClipMediatorImpl::getInputClipList() { m_commandHandler->getInputClipList(this); }
void CAlternativeClipMediatorImpl::deleteInputClip(QString title) { m_commandHandler->deleteInputClip(title, this); }
void CAlternativeClipMediatorImpl::addInputClip(CInputClip *clip) { m_commandHandler->addInputClip(clip, this); }
void CAlternativeClipMediatorImpl::startLiveIpStreamingDetection(CLiveIpStreamingDetectionSource *source) { m_commandHandler->startLiveIpStreamingDetection(this, source); }
void CAlternativeClipMediatorImpl::getLiveIpStreamingDetectionStatus() { m_commandHandler->getLiveIpStreamingDetectionStatus(this); }

void CAlternativeClipMediatorImpl::notifyInputClipList(int result, CInputClipInformation *clips) { m_observerList.notify(&IAlternativeClipObserverInterface::notifyInputClipList, result, clips); }
void CAlternativeClipMediatorImpl::notifyDeleteInputClip(int result, QString title) { m_observerList.notify(&IAlternativeClipObserverInterface::notifyDeleteInputClip, result, title); }
void CAlternativeClipMediatorImpl::notifyAddInputClip(int result) { m_observerList.notify(&IAlternativeClipObserverInterface::notifyAddInputClip, result); }
void CAlternativeClipMediatorImpl::notifyStartLiveIpStreamingDetection(int result) { m_observerList.notify(&IAlternativeClipObserverInterface::notifyStartLiveIpStreamingDetection, result); }
void CAlternativeClipMediatorImpl::notifyGetLiveIpStreamingDetectionStatus(int result, CLiveIpStreamingDetectionStatus *status) { m_observerList.notify(&IAlternativeClipObserverInterface::notifyGetLiveIpStreamingDetectionStatus, result, status); }
// clang-format on
