/*
 * Joins the half that builds commands to the half that queues and runs them: the builder's hooks
 * forward to the core, which owns each command from then on.
 */
#include "CCommandEngine.h"

CCommandEngine::CCommandEngine(ISmsCommunicationInterface *smsComHandle, ISmsCommunicationInterface *bulkReads)
    : CCommandEngineCore(smsComHandle, bulkReads)
{ }

CCommandEngine::~CCommandEngine()
{
    // Stop the workers while the whole object still exists.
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

void CCommandEngine::submitRead(CCommandBuilder::ReadMaker make)
{
    addRead(std::move(make));
}

void CCommandEngine::submitToEach(CCommandBuilder::ReadMaker make)
{
    addToEach(make);
}

void CCommandEngine::followServer(std::function<bool(ISmsCommunicationInterface *)> connect)
{
    // The qualified name is needed: unqualified, this override would call itself without end.
    CCommandEngineCore::followServer(std::move(connect));
}
