#pragma once

#include "IShowMediatorInterface.h"
#include "IShowObserverInterface.h"
#include "TObserverRegistration.h"

#include <QStandardItemModel>

#include <memory>

class CShowInfo;

// The shared model of the server's show list (piece-04.md Part 10.108).
class CCustomShowItemModel : public QStandardItemModel, public IShowObserverInterface
{
    Q_OBJECT

public:
    explicit CCustomShowItemModel(QObject *parent = nullptr);
    ~CCustomShowItemModel() override;

    bool getShowById(QString id, CShowInfo &show) const;
    QString getShowIdByTitle(QString title) const;

    void notifyShowList(int, CShowInformation *) override {}
    void notifyShow(int, const CShowDetailedInformation *) override {}
    void notifyShowDelete(int, QString) override {}
    void notifyAddShow(int) override {}
    void notifyExportShow(int, QString) override {}
    void notifySelectedShow(int, const CShowDetailedInformation *) override {}
    void notifyShowGetDelError(int, QMap<QString, QVector<unsigned int>>) override {}

private:
    std::unique_ptr<TObserverRegistration<IShowMediatorInterface, IShowObserverInterface>> m_registration;
};
