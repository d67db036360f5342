/*
 * Hands each request to the attached engine while holding the mutex that setEngine() also takes,
 * so an engine cannot be detached in the middle of a hand-over. With no engine, a command is
 * deleted and a ReadMaker is dropped without being called, both with a warning; followServer()
 * drops its call silently.
 */
#include "CCommandHandlerGate.h"

#include "CCommandEngine.h"
#include "CLogger.h"
#include "ICommandInterface.h"

namespace {
void warnDropped()
{
    CLogger::Warning(
        QStringLiteral("CCommandHandlerGate: the command engine is not running; request dropped"));
}
} // namespace

void CCommandHandlerGate::setEngine(CCommandEngine *engine, ISmsCommunicationInterface *smsComHandle)
{
    // Waits for a hand-over in progress; once a detach returns, no request can reach the old
    // engine and it can be deleted.
    QMutexLocker locker(&m_mutex);
    m_engine = engine;
    m_smsComHandle = smsComHandle;
}

void CCommandHandlerGate::enableAutoConnect(bool enable)
{
    QMutexLocker locker(&m_mutex);
    if (m_engine) {
        m_engine->enableAutoConnect(enable);
    } else {
        warnDropped();
    }
}

void CCommandHandlerGate::submit(ICommandInterface *command)
{
    QMutexLocker locker(&m_mutex);
    if (m_engine) {
        m_engine->addCommand(command);
        return;
    }
    // The engine pointer is no longer needed, so deleting and logging do not hold up other
    // callers.
    locker.unlock();
    delete command;
    warnDropped();
}

void CCommandHandlerGate::submitRead(ReadMaker make)
{
    QMutexLocker locker(&m_mutex);
    if (m_engine) {
        m_engine->addRead(std::move(make));
        return;
    }
    locker.unlock();
    warnDropped();
}

void CCommandHandlerGate::submitToEach(ReadMaker make)
{
    QMutexLocker locker(&m_mutex);
    if (m_engine) {
        m_engine->addToEach(make);
        return;
    }
    locker.unlock();
    warnDropped();
}

void CCommandHandlerGate::followServer(std::function<bool(ISmsCommunicationInterface *)> connect)
{
    QMutexLocker locker(&m_mutex);
    if (m_engine)
        m_engine->CCommandEngineCore::followServer(std::move(connect));
}

ISmsCommunicationInterface *CCommandHandlerGate::server()
{
    QMutexLocker locker(&m_mutex);
    return m_smsComHandle;
}
