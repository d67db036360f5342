/*
 * Registers each record type with Qt under a text name, in one pass and without keeping any state
 * of its own. A queued signal copies its arguments into an event, and Qt needs the meta-type to
 * create and destroy those copies in the receiving thread. Registration needs the complete type,
 * not a forward declaration, which is why the headers of the records are included here. The calls
 * do not depend on each other, so their order is free.
 */
#include "CDataObjectRegistration.h"

#include "CCplInformation.h"
#include "CCueInformation.h"
#include "CDeleteItem.h"
#include "CErrorMessageInformation.h"
#include "CErrorMessageMap.h"
#include "CExternalStorageInformation.h"
#include "CExternalStorageParsingInformation.h"
#include "CFileSystemCheckStatus.h"
#include "CIngestJobInformation.h"
#include "CInputClipInformation.h"
#include "CKdmInformation.h"
#include "CLiveIpStreamingDetectionSource.h"
#include "CLiveIpStreamingDetectionStatus.h"
#include "CMainStatus.h"
#include "CMonitoringInformation.h"
#include "CParsingReport.h"
#include "CPlayerRecoveryInformation.h"
#include "CPlayerStatus.h"
#include "CProductInformation.h"
#include "CProjectorLensInformation.h"
#include "CProjectorLightOutputMode.h"
#include "CProjectorMacroInformation.h"
#include "CProjectorStatus.h"
#include "CRAIDStatus.h"
#include "CScheduledShowsInformation.h"
#include "CShowDetailedInformation.h"
#include "CShowInformation.h"
#include "CSpecialClipInformation.h"
#include "CStorageStatus.h"
#include "CUserInformation.h"
#include "CUserLogInformation.h"

#include <QMetaType>

void CDataObjectRegistration::registerDataObjects()
{
    // CUserInfo and CUserInformation are separate types, and registering one does not cover the
    // other. The same goes for the other pairs below, such as CCplInfo and CCplInformation.
    qRegisterMetaType<CUserInfo>("CUserInfo");
    // The compiler does not check the text against the type, so both have to be changed together
    // when a record is renamed.
    qRegisterMetaType<CUserInformation>("CUserInformation");
    qRegisterMetaType<CShowInformation>("CShowInformation");
    qRegisterMetaType<CScheduledShowInfo>("CScheduledShowInfo");
    qRegisterMetaType<CScheduledShowsInformation>("CScheduledShowsInformation");
    qRegisterMetaType<CCplInformation>("CCplInformation");
    qRegisterMetaType<CCplInfo>("CCplInfo");
    qRegisterMetaType<CShowInfo>("CShowInfo");
    // A second name for CShowInfo, registered just above as itself. Qt treats it as an alias of
    // the same type, so a signature written with either name finds the same meta-type; dropping
    // this line would leave "CShowItem" unknown by name.
    qRegisterMetaType<CShowInfo>("CShowItem");
    qRegisterMetaType<CShowDetailedInformation>("CShowDetailedInformation");
    qRegisterMetaType<CExternalStorageParsingInformation>("CExternalStorageParsingInformation");
    qRegisterMetaType<CExternalStorageInformation>("CExternalStorageInformation");
    qRegisterMetaType<CIngestJobInformation>("CIngestJobInformation");
    qRegisterMetaType<CKdmInformation>("CKdmInformation");
    qRegisterMetaType<CSpecialClipInformation>("CSpecialClipInformation");
    qRegisterMetaType<CSpecialClipInfo>("CSpecialClipInfo");
    qRegisterMetaType<CMainStatus>("CMainStatus");
    qRegisterMetaType<CPlayerStatus>("CPlayerStatus");
    qRegisterMetaType<CCueInformation>("CCueInformation");
    qRegisterMetaType<CCueInfo>("CCueInfo");
    qRegisterMetaType<CProductInformation>("CProductInformation");
    qRegisterMetaType<CMonitoringInformation>("CMonitoringInformation");
    qRegisterMetaType<CUserLogInformation>("CUserLogInformation");
    qRegisterMetaType<CErrorMessageMap>("CErrorMessageMap");
    qRegisterMetaType<CProjectorMacroInformation>("CProjectorMacroInformation");
    qRegisterMetaType<CErrorMessageInformation>("CErrorMessageInformation");
    qRegisterMetaType<CPlayerRecoveryInformation>("CPlayerRecoveryInformation");
    qRegisterMetaType<CProjectorStatus>("CProjectorStatus");
    qRegisterMetaType<CStorageStatus>("CStorageStatus");
    qRegisterMetaType<CParsingReport>("CParsingReport");
    qRegisterMetaType<CFileSystemCheckStatus>("CFileSystemCheckStatus");
    qRegisterMetaType<CProjectorLensInformation>("CProjectorLensInformation");
    qRegisterMetaType<CProjectorLightOutputMode>("CProjectorLightOutputMode");
    // Here the name differs from the C++ type: DeleteItemList is known as "DeleteItemMap". A
    // lookup by name has to use the registered text, so changing it to match the type would break
    // signatures that spell it the other way.
    qRegisterMetaType<DeleteItemList>("DeleteItemMap");
    qRegisterMetaType<ContentDelErrorMap>("ContentDelErrorMap");
    qRegisterMetaType<CRAIDStatus>("CRAIDStatus");
    qRegisterMetaType<CInputClipInformation>("CInputClipInformation");
    qRegisterMetaType<CInputClip>("CInputClip");
    qRegisterMetaType<CLiveIpStreamingDetectionSource>("CLiveIpStreamingDetectionSource");
    // A further record that is to travel in queued signals needs its header included above and a
    // line of its own here.
    qRegisterMetaType<CLiveIpStreamingDetectionStatus>("CLiveIpStreamingDetectionStatus");
}
