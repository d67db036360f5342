#pragma once

#include "IKdmListMediatorInterface.h"
#include "IKdmListObserverInterface.h"
#include "IKdmNotifierInterface.h"
#include "TMediator.h"

// The mediator of key delivery messages: forwards the pages' requests to the command
// engine with itself as notifier and fans each result out to its observers.
class CKdmListMediatorImpl : public TMediator<IKdmListMediatorInterface, IKdmListObserverInterface>,
                             public IKdmNotifierInterface
{
public:
    using TMediator::TMediator;

    void deleteKdm(QStringList ids) override;
    void getKdmList() override;
    void deleteKdmByCplId(QString cplId) override;
    void getKdmDeleteErrors(QStringList ids) override;

    void notifyKdmList(int result, CKdmInformation *kdms) override;
    void notifyKdmDelete(int result, QStringList ids) override;
    void notifyKdmDeleteByCplId(int result, QString cplId) override;
    void notifyKdm(int result) override;
    void notifyKdmGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) override;
};
