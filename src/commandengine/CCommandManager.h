#pragma once

#include "CCommandHandlerGate.h"

class CCommandEngine;
class ICommandHandlerInterface;
class ISmsCommunicationInterface;

// Creates, starts, stops and deletes the command engine. init and shutDown
// run on the GUI thread only.
class CCommandManager
{
public:
    CCommandManager();
    ~CCommandManager();

    CCommandManager(const CCommandManager &) = delete;
    CCommandManager &operator=(const CCommandManager &) = delete;

    // Creates the engine when there is none and starts its worker; a second
    // call while it runs changes nothing.
    void init(ISmsCommunicationInterface *smsComHandle);

    // Stops the worker (the batch in progress finishes and notifies, queued
    // commands are dropped unrun) and deletes the engine. Harmless when no
    // engine exists.
    void shutDown();

    // The request interface: the same object for the manager's whole life,
    // never null. Requests made while no engine runs are dropped.
    ICommandHandlerInterface *getCommandHandler();

private:
    CCommandEngine *m_commandHandler = nullptr;
    CCommandHandlerGate m_gate;
};
