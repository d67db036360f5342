#pragma once

#include "ICplMediatorInterface.h"
#include "ICplObserverInterface.h"
#include "TObserverRegistration.h"

#include <QStandardItemModel>

#include <memory>

class CCplInfo;

// The shared model of the server's compositions (piece-04.md Part 10.105).
class CCustomCplItemModel : public QStandardItemModel, public ICplObserverInterface
{
    Q_OBJECT

public:
    explicit CCustomCplItemModel(QObject *parent = nullptr);
    ~CCustomCplItemModel() override;

    bool getCplById(QString id, CCplInfo &cpl) const;

    void notifyCplList(int, CCplInformation *) override {}
    void notifyCpl(int) override {}
    void notifyCplDelete(int, QString) override {}
    void notifyStartCplCheck(int, QString) override {}
    void notifyCancelCplCheck(int, QString) override {}
    void notifySpecialClipList(int, CSpecialClipInformation *) override {}
    void notifyCplGetDelError(int, QMap<QString, QVector<unsigned int>>) override {}

private:
    std::unique_ptr<TObserverRegistration<ICplMediatorInterface, ICplObserverInterface>> m_registration;
};
