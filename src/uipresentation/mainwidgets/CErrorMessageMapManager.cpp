/*
 * Answers lookups of result codes from two maps, one filled from built-in texts and one delivered
 * through the main-status mediator. A delivered map travels by value through a signal to a slot of
 * the same object, so the map that lookups read is replaced in the manager's own thread. After the
 * mediator has been exchanged, instance() has to be called again, because that call attaches the
 * manager to the new one.
 */
#include "CErrorMessageMapManager.h"

#include "CApplication.h"
#include "CBuiltInErrorTexts.h"
#include "CSmsMediatorManager.h"
#include "IMainStatusMediatorInterface.h"

#include <QCoreApplication>

CErrorMessageMapManager *CErrorMessageMapManager::m_errorMessageMapManager = nullptr;

CErrorMessageMapManager *CErrorMessageMapManager::instance()
{
    // The constructor registers by itself, so only a manager that exists already needs the call in
    // the else branch.
    if (!m_errorMessageMapManager)
        m_errorMessageMapManager = new CErrorMessageMapManager;
    else
        m_errorMessageMapManager->registerWithCurrentMediator();
    return m_errorMessageMapManager;
}

CErrorMessageMapManager::CErrorMessageMapManager()
{
    registerWithCurrentMediator();
    connect(this, &CErrorMessageMapManager::signalGetErrorMessageMap, this,
            &CErrorMessageMapManager::slotGetErrorMessageMap);
    createLocalErrorMessageMap();
}

CErrorMessageMapManager::~CErrorMessageMapManager()
{
    // The mediator is looked up afresh and may be gone by now; then there is nothing to detach
    // from.
    if (IMainStatusMediatorInterface *mediator = currentMediator())
        mediator->removeObserver(this);
    m_errorMessageMapManager = nullptr;
}

IMainStatusMediatorInterface *CErrorMessageMapManager::currentMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getMainStatusMediator() : nullptr;
}

void CErrorMessageMapManager::registerWithCurrentMediator()
{
    // A second registration with the same mediator is ignored by it.
    if (IMainStatusMediatorInterface *mediator = currentMediator())
        mediator->addObserver(this);
}

CErrorInfo CErrorMessageMapManager::getErrorInfo(int code) const
{
    CErrorInfo info;
    // The local entry supplies the text, then severity and short name are overwritten even when
    // the server's map lacks the code. A code known only locally thus keeps its text but gets the
    // defaults of an empty CErrorInfo.
    if (m_localErrorMessageMap.getErrorInfo(code, info)) {
        CErrorInfo server;
        m_serverErrorMessageMap.getErrorInfo(code, server);
        info.setErrorSeverityLevel(server.getErrorSeverityLevel());
        info.setErrorShortName(server.getErrorShortName());
        return info;
    }
    m_serverErrorMessageMap.getErrorInfo(code, info);
    return info;
}

void CErrorMessageMapManager::createLocalErrorMessageMap()
{
    for (const CBuiltInErrorTexts::Entry *entry = CBuiltInErrorTexts::begin(); entry != CBuiltInErrorTexts::end();
         ++entry)
        m_localErrorMessageMap.addErrorInfo(entry->code,
                                            QCoreApplication::translate("QObject", entry->description));
}

void CErrorMessageMapManager::notifyGetErrorMessageMap(int result, CErrorMessageMap *map)
{
    // The copy is made before the callback returns, so the slot never touches the mediator's
    // pointer. A null map is sent on as an empty one.
    emit signalGetErrorMessageMap(map ? *map : CErrorMessageMap(), result);
}

void CErrorMessageMapManager::slotGetErrorMessageMap(CErrorMessageMap errorMessageMap, int)
{
    m_serverErrorMessageMap = errorMessageMap;
}
