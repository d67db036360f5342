#include "CKdmListMediatorImpl.h"

// clang-format off
void CKdmListMediatorImpl::deleteKdm(QStringList ids) { m_commandHandler->deleteKdm(ids, this); }
void CKdmListMediatorImpl::getKdmList() { m_commandHandler->getKdmList(this); }
void CKdmListMediatorImpl::deleteKdmByCplId(QString cplId) { m_commandHandler->deleteKdmByCplId(cplId, this); }
void CKdmListMediatorImpl::getKdmDeleteErrors(QStringList ids) { m_commandHandler->getKdmDeleteErrors(this, ids); }

void CKdmListMediatorImpl::notifyKdmList(int result, CKdmInformation *kdms) { m_observerList.notify(&IKdmListObserverInterface::notifyKdmList, result, kdms); }
void CKdmListMediatorImpl::notifyKdmDelete(int result, QStringList ids) { m_observerList.notify(&IKdmListObserverInterface::notifyKdmDelete, result, ids); }
void CKdmListMediatorImpl::notifyKdmDeleteByCplId(int result, QString cplId) { m_observerList.notify(&IKdmListObserverInterface::notifyKdmDeleteByCplId, result, cplId); }
void CKdmListMediatorImpl::notifyKdm(int result) { m_observerList.notify(&IKdmListObserverInterface::notifyKdm, result); }
void CKdmListMediatorImpl::notifyKdmGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) { m_observerList.notify(&IKdmListObserverInterface::notifyKdmGetDelError, result, errors); }
// clang-format on
