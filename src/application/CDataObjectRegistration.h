#pragma once

// Makes the domain records, and the containers that signals carry, known to
// Qt's meta-type system under the names that signal and slot signatures use,
// so that they travel by value in queued signals from the command engine's
// worker thread to the GUI thread.
class CDataObjectRegistration
{
public:
    CDataObjectRegistration() = delete;

    // Registers every name; a name already registered keeps its type, so a
    // second call (after a restart of the interface) changes nothing. Call on
    // the GUI thread before the worker thread starts.
    static void registerDataObjects();
};
