#include "CCustomCplItemModel.h"

#include "CApplication.h"
#include "CCplInfo.h"
#include "CSmsMediatorManager.h"

CCustomCplItemModel::CCustomCplItemModel(QObject *parent)
    : QStandardItemModel(parent)
{
    m_registration = std::make_unique<TObserverRegistration<ICplMediatorInterface, ICplObserverInterface>>(
        CApplication::m_smsMediator ? CApplication::m_smsMediator->getCplMediator() : nullptr, this);
    setColumnCount(13);
}

CCustomCplItemModel::~CCustomCplItemModel() = default;

bool CCustomCplItemModel::getCplById(QString, CCplInfo &) const
{
    return false;
}
