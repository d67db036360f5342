#include "CCommandEngine.h"

CCommandEngine::CCommandEngine(ISmsCommunicationInterface *smsComHandle)
    : CCommandEngineCore(smsComHandle)
{ }

CCommandEngine::~CCommandEngine()
{
    // Stop the worker while the whole object still exists.
    quitThread();
}

void CCommandEngine::enableAutoConnect(bool enable)
{
    setAutoConnect(enable);
}

void CCommandEngine::submit(ICommandInterface *command)
{
    addCommand(command);
}

ISmsCommunicationInterface *CCommandEngine::server()
{
    return m_smsComHandle;
}
