#pragma once

#include <QString>

// The long-lived objects of the layers above the application object: the
// remote-access factory with its server adapter, the command manager and the
// mediator manager. The start routine builds their keeper and installs it
// (CApplication::setApplicationObjects); CApplication::init, cleanUp and
// destroyInstances reach these objects only through it.
class IApplicationObjects
{
public:
    virtual ~IApplicationObjects() = default;

    // Builds or keeps the factory for host and port (once), the command
    // manager (once) with its engine started, and a new mediator manager
    // (every run); publishes them in the application object's members.
    virtual void init(const QString &host, int port) = 0;
    // Stops and deletes the command engine, when there is a command manager.
    virtual void cleanUp() = 0;
    // The start of cleanUp that never waits: the command engine is told to
    // stop and the request under way is broken off. Nothing by default.
    virtual void beginCleanUp() { }
    // Whether cleanUp would find the engine's worker ended (and join it at
    // once).
    virtual bool cleanUpReady() const { return true; }
    // Deletes the factory, the mediator manager and the command manager, and
    // clears the application object's members.
    virtual void destroyInstances() = 0;
};
