/*
 * Carries requests about shows to the command handler and their answers to the observer list,
 * keeping no show and no list of its own. After an add or a delete it does not ask for the list
 * again, so an observer that displays one has to call getShowList itself.
 */
#include "CShowMediatorImpl.h"

// clang-format off
void CShowMediatorImpl::getShow(QString id) { m_commandHandler->getShow(id, this); }
void CShowMediatorImpl::getSelectedShow() { m_commandHandler->getSelectedShow(this); }
void CShowMediatorImpl::exportShow(QString id) { m_commandHandler->exportShow(id, this); }
void CShowMediatorImpl::getShowList() { m_commandHandler->getShowList(this); }
void CShowMediatorImpl::deleteShow(QString id) { m_commandHandler->deleteShow(id, this); }
void CShowMediatorImpl::addShow(CShowDetailedInformation *show) { m_commandHandler->addShow(show, this); }
void CShowMediatorImpl::getShowDeleteErrors(QStringList ids) { m_commandHandler->getShowDeleteErrors(this, ids); }

void CShowMediatorImpl::notifyShowList(int result, CShowInformation *shows) { m_observerList.notify(&IShowObserverInterface::notifyShowList, result, shows); }
// The const here and in notifySelectedShow keeps one observer from changing a show that others
// receive too.
void CShowMediatorImpl::notifyShow(int result, const CShowDetailedInformation *show) { m_observerList.notify(&IShowObserverInterface::notifyShow, result, show); }
void CShowMediatorImpl::notifyExportShow(int result, QString showPlaylist) { m_observerList.notify(&IShowObserverInterface::notifyExportShow, result, showPlaylist); }
// The id goes along so that observers can tell which delete the result belongs to; notifyAddShow
// carries no such value.
void CShowMediatorImpl::notifyShowDelete(int result, QString id) { m_observerList.notify(&IShowObserverInterface::notifyShowDelete, result, id); }
void CShowMediatorImpl::notifyAddShow(int result) { m_observerList.notify(&IShowObserverInterface::notifyAddShow, result); }
void CShowMediatorImpl::notifySelectedShow(int result, const CShowDetailedInformation *show) { m_observerList.notify(&IShowObserverInterface::notifySelectedShow, result, show); }
void CShowMediatorImpl::notifyShowGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) { m_observerList.notify(&IShowObserverInterface::notifyShowGetDelError, result, errors); }
// clang-format on
