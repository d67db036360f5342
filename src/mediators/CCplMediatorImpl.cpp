#include "CCplMediatorImpl.h"

// clang-format off
void CCplMediatorImpl::getCpl(QString id) { m_commandHandler->getCpl(id, this); }
void CCplMediatorImpl::getCplList() { m_commandHandler->getCplList(this); }
void CCplMediatorImpl::deleteCpl(QString id) { m_commandHandler->deleteCpl(id, this); }
void CCplMediatorImpl::startCplCheck(QString id) { m_commandHandler->startCplCheck(id, this); }
void CCplMediatorImpl::cancelCplCheck(QString id) { m_commandHandler->cancelCplCheck(id, this); }
void CCplMediatorImpl::getSpecialClipList() { m_commandHandler->getSpecialClipList(this); }
void CCplMediatorImpl::getCplDeleteErrors(QStringList ids) { m_commandHandler->getCplDeleteErrors(this, ids); }

void CCplMediatorImpl::notifyCplList(int result, CCplInformation *cpls) { m_observerList.notify(&ICplObserverInterface::notifyCplList, result, cpls); }
void CCplMediatorImpl::notifyCpl(int result) { m_observerList.notify(&ICplObserverInterface::notifyCpl, result); }
void CCplMediatorImpl::notifyCplDelete(int result, QString id) { m_observerList.notify(&ICplObserverInterface::notifyCplDelete, result, id); }
void CCplMediatorImpl::notifyStartCplCheck(int result, QString id) { m_observerList.notify(&ICplObserverInterface::notifyStartCplCheck, result, id); }
void CCplMediatorImpl::notifyCancelCplCheck(int result, QString id) { m_observerList.notify(&ICplObserverInterface::notifyCancelCplCheck, result, id); }
void CCplMediatorImpl::notifySpecialClipList(int result, CSpecialClipInformation *clips) { m_observerList.notify(&ICplObserverInterface::notifySpecialClipList, result, clips); }
void CCplMediatorImpl::notifyGetCplCheckOptions(int, QVector<QString>) {}
void CCplMediatorImpl::notifyGetCplCheckStatus(int, CCplCheckStatus *) {}
void CCplMediatorImpl::notifyCplGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) { m_observerList.notify(&ICplObserverInterface::notifyCplGetDelError, result, errors); }
// clang-format on
