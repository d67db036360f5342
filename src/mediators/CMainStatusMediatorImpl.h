#pragma once

#include "IMainStatusMediatorInterface.h"
#include "IMainStatusNotifierInterface.h"
#include "IMainStatusObserverInterface.h"
#include "TMediator.h"

// The mediator of the main status, product information and error-message map: forwards the pages' requests to
// the command engine with itself as notifier and fans each result out to its observers.
class CMainStatusMediatorImpl : public TMediator<IMainStatusMediatorInterface, IMainStatusObserverInterface>,
                                private IMainStatusNotifierInterface
{
public:
    using TMediator::TMediator;

    void getMainStatus() override;
    void getProductInformation() override;
    void getErrorMessageMap() override;

private:
    void notifyMainStatus(int result, CMainStatus *status) override;
    void notifyProductInformation(int result, CProductInformation *information) override;
    void notifyGetErrorMessageMap(int result, CErrorMessageMap *map) override;
    void notifyGetCurrentSessions(int, CCurrentSessionInformation *) override;
};
