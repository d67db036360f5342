#pragma once

class IMainStatusObserverInterface;

// The server's main status, product information and error-message map.
// Requests queue one command on the command engine and return at once; the
// result reaches the registered observers on the engine's worker thread.
class IMainStatusMediatorInterface
{
public:
    virtual ~IMainStatusMediatorInterface() = default;
    virtual void addObserver(IMainStatusObserverInterface *observer) = 0;
    virtual void removeObserver(IMainStatusObserverInterface *observer) = 0;
    virtual void getMainStatus() = 0;
    virtual void getProductInformation() = 0;
    virtual void getErrorMessageMap() = 0;
};
