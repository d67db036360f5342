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

} // namespace ContentListRoad
