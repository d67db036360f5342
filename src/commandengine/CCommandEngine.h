#pragma once

#include "CCommandBuilder.h"
#include "CCommandEngineCore.h"

// The command engine: builds one command per request and runs it on its
// worker thread. Destroying it stops and joins the worker and drops the
// commands still queued.
class CCommandEngine : public CCommandBuilder, public CCommandEngineCore
{
public:
    explicit CCommandEngine(ISmsCommunicationInterface *smsComHandle);
    ~CCommandEngine() override;

    void enableAutoConnect(bool enable) override;

protected:
    void submit(ICommandInterface *command) override;
    ISmsCommunicationInterface *server() override;
};
