#pragma once

#include "CCommandBuilder.h"

#include <QMutex>

class CCommandEngine;

// The request interface the rest of the program holds: one object for the
// whole run, which hands each request to the engine running at the time.
// While no engine runs (before the first start, during a stop, between a
// stop and a restart) a request is dropped with a warning and nobody is
// notified. Callable from any thread.
class CCommandHandlerGate : public CCommandBuilder
{
public:
    // Sets the engine that receives requests; null detaches it.
    void setEngine(CCommandEngine *engine, ISmsCommunicationInterface *smsComHandle);

    void enableAutoConnect(bool enable) override;

protected:
    void submit(ICommandInterface *command) override;
    ISmsCommunicationInterface *server() override;
    void submitRead(ReadMaker make) override;
    void submitToEach(ReadMaker make) override;
    void followServer(std::function<bool(ISmsCommunicationInterface *)> connect) override;

private:
    QMutex m_mutex;
    CCommandEngine *m_engine = nullptr;
    ISmsCommunicationInterface *m_smsComHandle = nullptr;
};
