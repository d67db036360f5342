#pragma once

class CCurrentSessionInformation;
class CErrorMessageMap;
class CMainStatus;
class CProductInformation;

// Results of the main status, product information, error-message map and
// session requests.
// Called on the command engine's worker thread; a record handed over by
// pointer or reference is valid only during the call.
class IMainStatusNotifierInterface
{
public:
    virtual ~IMainStatusNotifierInterface() = default;

    virtual void notifyMainStatus(int result, CMainStatus *status) = 0;
    virtual void notifyProductInformation(int result, CProductInformation *information) = 0;
    virtual void notifyGetErrorMessageMap(int result, CErrorMessageMap *map) = 0;
    virtual void notifyGetCurrentSessions(int result, CCurrentSessionInformation *sessions) = 0;
};
