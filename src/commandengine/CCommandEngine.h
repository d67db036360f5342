#pragma once

#include "CCommandBuilder.h"
#include "CCommandEngineCore.h"

// The command engine: builds one command per request and runs it on its
// worker thread; with a second server interface, the bulk reads run on a
// worker of their own (CCommandEngineCore). Destroying it stops and joins
// the workers and drops the commands still queued.
class CCommandEngine : public CCommandBuilder, public CCommandEngineCore
{
public:
    explicit CCommandEngine(
        ISmsCommunicationInterface *smsComHandle, ISmsCommunicationInterface *bulkReads = nullptr);
    ~CCommandEngine() override;

    void enableAutoConnect(bool enable) override;

protected:
    void submit(ICommandInterface *command) override;
    ISmsCommunicationInterface *server() override;
    void submitRead(CCommandBuilder::ReadMaker make) override;
    void submitToEach(CCommandBuilder::ReadMaker make) override;
    void followServer(std::function<bool(ISmsCommunicationInterface *)> connect) override;
};
