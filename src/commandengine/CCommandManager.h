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
    // call while it runs changes nothing. bulkReads, when given, is the
    // interface of the engine's second worker, which runs the bulk reads on
    // a connection of its own (CBulkReadRoad).
    void init(ISmsCommunicationInterface *smsComHandle, ISmsCommunicationInterface *bulkReads = nullptr);

    // Stops the worker (the batch in progress finishes and notifies, queued
    // commands are dropped unrun) and deletes the engine. Harmless when no
    // engine exists.
    void shutDown();
    // The first half of shutDown, for the GUI thread that must not wait:
    // requests made from now on are dropped, the worker is told to stop and
    // the request under way is broken off. shutDown() then joins the worker
    // at once once stopped() is true.
    void beginShutDown();
    // The console leaves the operator's session (logout, re-login): the
    // request under way is broken off and the requests queued now fail at
    // once; those made from now on (the login page's) go as ever. Harmless
    // when no engine runs.
    void breakOffSession();
    // No worker runs (none was started, or they have ended).
    bool stopped() const;
    // The bulk reads go on their own connection now (CBulkReadRoad).
    bool bulkRoadReady() const;

    // The request interface: the same object for the manager's whole life,
    // never null. Requests made while no engine runs are dropped.
    ICommandHandlerInterface *getCommandHandler();

private:
    CCommandEngine *m_commandHandler = nullptr;
    CCommandHandlerGate m_gate;
};
