#include "CCustomShowItemModel.h"

#include "CApplication.h"
#include "CShowInfo.h"
#include "CSmsMediatorManager.h"

CCustomShowItemModel::CCustomShowItemModel(QObject *parent)
    : QStandardItemModel(parent)
{
    m_registration = std::make_unique<TObserverRegistration<IShowMediatorInterface, IShowObserverInterface>>(
        CApplication::m_smsMediator ? CApplication::m_smsMediator->getShowMediator() : nullptr, this);
    setColumnCount(10);
}

CCustomShowItemModel::~CCustomShowItemModel() = default;

bool CCustomShowItemModel::getShowById(QString, CShowInfo &) const
{
    return false;
}

QString CCustomShowItemModel::getShowIdByTitle(QString) const
{
    return QString();
}
