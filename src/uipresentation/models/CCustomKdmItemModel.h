#pragma once

#include "IKdmListMediatorInterface.h"
#include "IKdmListObserverInterface.h"
#include "TObserverRegistration.h"

#include <QStandardItemModel>

#include <memory>

class CKdmInfo;

// The shared model of the server's keys (piece-04.md Part 10.103).
class CCustomKdmItemModel : public QStandardItemModel, public IKdmListObserverInterface
{
    Q_OBJECT

public:
    explicit CCustomKdmItemModel(QObject *parent = nullptr);
    ~CCustomKdmItemModel() override;

    bool getKdmById(QString id, CKdmInfo &kdm) const;

    void notifyKdmList(int, CKdmInformation *) override {}
    void notifyKdm(int) override {}
    void notifyKdmDelete(int, QStringList) override {}
    void notifyKdmDeleteByCplId(int, QString) override {}
    void notifyKdmGetDelError(int, QMap<QString, QVector<unsigned int>>) override {}

private:
    std::unique_ptr<TObserverRegistration<IKdmListMediatorInterface, IKdmListObserverInterface>> m_registration;
};
