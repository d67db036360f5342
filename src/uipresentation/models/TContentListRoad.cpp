#include "TContentListRoad.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CCplInfo.h"
#include "CKdmInfo.h"
#include "CShowInfo.h"

namespace ContentListRoad {

void showError(int status)
{
    CNotificationManager::instance()->showNotificationForErrorCode(status);
}

CMainStatus mainStatus()
{
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    return status;
}

namespace {

// Every field a record's JSON form holds; it is built from copies, as the
// form is only offered on a mutable record.
template <typename Record>
bool sameJsonForm(Record a, Record b)
{
    return a.toJsonVariantMap() == b.toJsonVariantMap();
}

} // namespace

// The external storage address is the one field the JSON forms leave out.
bool sameRecord(const CCplInfo &a, const CCplInfo &b)
{
    return a.getId() == b.getId() && a.getExternalStorageUrl() == b.getExternalStorageUrl() && sameJsonForm(a, b);
}

bool sameRecord(const CKdmInfo &a, const CKdmInfo &b)
{
    return a.getId() == b.getId() && sameJsonForm(a, b);
}

bool sameRecord(const CShowInfo &a, const CShowInfo &b)
{
    return a.getId() == b.getId() && a.getExternalStorageUrl() == b.getExternalStorageUrl() && sameJsonForm(a, b);
}

} // namespace ContentListRoad
