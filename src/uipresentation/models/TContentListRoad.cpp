/*
 * Reaches the notification manager and the cache on behalf of the road template, so that its
 * header needs neither; the three changeTime overloads use the type of their pointer alone to pick
 * a list, which is why the template can pass them a null one.
 */
#include "TContentListRoad.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCplInfo.h"
#include "CKdmInfo.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CShowInfo.h"

namespace ContentListRoad {

void showError(int status)
{
    CNotificationManager::instance()->showNotificationForErrorCode(status);
}

void showRequestFailure(int status)
{
    CNotificationManager::instance()->showRequestFailure(status);
}

CMainStatus mainStatus()
{
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    return status;
}

qint32 changeTime(const CShowInformation *)
{
    return mainStatus().getSplListLastChangeTime();
}

qint32 changeTime(const CCplInformation *)
{
    return mainStatus().getCplListLastChangeTime();
}

qint32 changeTime(const CKdmInformation *)
{
    return mainStatus().getKdmListLastChangeTime();
}

} // namespace ContentListRoad
