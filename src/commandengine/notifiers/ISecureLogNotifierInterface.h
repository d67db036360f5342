#pragma once

class CSecureLogExportStatus;

// Results of the secure log export requests.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class ISecureLogNotifierInterface
{
public:
    virtual ~ISecureLogNotifierInterface() = default;

    virtual void notifyExportSecureLog(int result) = 0;
    virtual void notifyGetSecureLogExportStatus(int result, CSecureLogExportStatus *status) = 0;
};
