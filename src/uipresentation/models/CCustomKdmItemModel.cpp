#include "CCustomKdmItemModel.h"

#include "CApplication.h"
#include "CKdmInfo.h"
#include "CSmsMediatorManager.h"

CCustomKdmItemModel::CCustomKdmItemModel(QObject *parent)
    : QStandardItemModel(parent)
{
    m_registration = std::make_unique<TObserverRegistration<IKdmListMediatorInterface, IKdmListObserverInterface>>(
        CApplication::m_smsMediator ? CApplication::m_smsMediator->getKdmMediator() : nullptr, this);
    setColumnCount(10);
}

CCustomKdmItemModel::~CCustomKdmItemModel() = default;

bool CCustomKdmItemModel::getKdmById(QString, CKdmInfo &) const
{
    return false;
}
