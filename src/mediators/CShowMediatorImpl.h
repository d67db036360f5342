#pragma once

#include "IShowMediatorInterface.h"
#include "IShowNotifierInterface.h"
#include "IShowObserverInterface.h"
#include "TMediator.h"

// The mediator of shows: forwards the pages' requests to the command
// engine with itself as notifier and fans each result out to its observers.
class CShowMediatorImpl : public TMediator<IShowMediatorInterface, IShowObserverInterface>,
                          public IShowNotifierInterface
{
public:
    using TMediator::TMediator;

    void getShow(QString id) override;
    void getSelectedShow() override;
    void exportShow(QString id) override;
    void getShowList() override;
    void deleteShow(QString id) override;
    void addShow(CShowDetailedInformation *show) override;
    void getShowDeleteErrors(QStringList ids) override;

    void notifyShowList(int result, CShowInformation *shows) override;
    void notifyShow(int result, const CShowDetailedInformation *show) override;
    void notifyExportShow(int result, QString showPlaylist) override;
    void notifyShowDelete(int result, QString id) override;
    void notifyAddShow(int result) override;
    void notifySelectedShow(int result, const CShowDetailedInformation *show) override;
    void notifyShowGetDelError(int result, QMap<QString, QVector<unsigned int>> errors) override;
};
