#pragma once

#include "ICplMediatorInterface.h"
#include "ICplNotifierInterface.h"
#include "ICplObserverInterface.h"
#include "TMediator.h"

// The mediator of compositions, special clips, composition checks and delete conflicts: forwards the pages'
// requests to the command engine with itself as notifier and fans each result out to its observers.
class CCplMediatorImpl : public TMediator<ICplMediatorInterface, ICplObserverInterface>,
                         public ICplNotifierInterface
{
public:
    using TMediator::TMediator;

    void getCpl(QString id) override;
    void getCplList() override;
    void deleteCpl(QString id) override;
    void startCplCheck(QString id) override;
    void cancelCplCheck(QString id) override;
    void getSpecialClipList() override;
    void getCplDeleteErrors(QStringList ids) override;

    void notifyCplList(int result, CCplInformation *cpls) override;
    void notifyCpl(int result) override;
    void notifyCplDelete(int result, QString id) override;
    void notifyStartCplCheck(int result, QString id) override;
    void notifyCancelCplCheck(int result, QString id) override;
    void notifySpecialClipList(int result, CSpecialClipInformation *clips) override;
    void notifyGetCplCheckOptions(int, QVector<QString>) override;
    void notifyGetCplCheckStatus(int, CCplCheckStatus *) override;
    void notifyCplGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) override;
};
