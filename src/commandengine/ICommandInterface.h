#pragma once

// One queued server request. The engine's worker runs execute() once and then
// deletes the command; a command still queued when the engine stops is
// deleted without running.
class ICommandInterface
{
public:
    virtual ~ICommandInterface() = default;

    // Runs the request and reports its outcome to the command's notifier.
    // Returns the result code (0 success, 1 no server or a failed delivery,
    // else the server's code); the worker does not use it.
    virtual int execute() = 0;
};
