/*
 * Holds the records that mediator tests send through the code under test, gathered in one struct
 * so that a single shared instance can supply them. A test passes a member, or its address, into a
 * call and later compares the address that was recorded at the far end. The contents play no part
 * in such a comparison, so the members are left as their default constructors make them. The
 * struct must stay in place while recorded addresses are in use, since a copy has different ones.
 */
#pragma once

#include "CAddIngestJobInfo.h"
#include "CAddIngestJobInformation.h"
#include "CCertificateInformation.h"
#include "CCplCheckStatus.h"
#include "CCplInformation.h"
#include "CCueInformation.h"
#include "CCurrentSessionInformation.h"
#include "CErrorMessageInformation.h"
#include "CErrorMessageMap.h"
#include "CExternalStorageInformation.h"
#include "CExternalStorageParsingInformation.h"
#include "CFileSystemCheckStatus.h"
#include "CIngestJobInformation.h"
#include "CInputClip.h"
#include "CInputClipInformation.h"
#include "CKdmInformation.h"
#include "CLiveIpStreamingDetectionSource.h"
#include "CLiveIpStreamingDetectionStatus.h"
#include "CMainStatus.h"
#include "CMonitoringDefinition.h"
#include "CMonitoringInformation.h"
#include "CParsingOptions.h"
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
#include "CSystemLogExportStatus.h"
#include "CTestSettingsStatus.h"
#include "CUserInformation.h"

#include <QList>

namespace PendrelTest {

// One record of every kind a mediator passes on, so that a test can tell by
// address that the very record reached the engine or the observers.
struct MediatorSamples
{
    CAddIngestJobInfo addIngestJobInfo;
    CAddIngestJobInformation addIngestJobInformation;
    CCertificateInformation certificateInformation;
    CCplCheckStatus cplCheckStatus;
    // Serves both notifyCplList and notifyParsedCplListPage, so its address alone does not tell
    // which of the two was fired.
    CCplInformation cplInformation;
    CCueInformation cueInformation;
    CCurrentSessionInformation currentSessionInformation;
    CErrorMessageInformation errorMessageInformation;
    CErrorMessageMap errorMessageMap;
    CExternalStorageInformation externalStorageInformation;
    CExternalStorageParsingInformation externalStorageParsingInformation;
    CFileSystemCheckStatus fileSystemCheckStatus;
    CIngestJobInformation ingestJobInformation;
    CInputClip inputClip;
    CInputClipInformation inputClipInformation;
    CKdmInformation kdmInformation;
    CLiveIpStreamingDetectionSource liveIpStreamingDetectionSource;
    CLiveIpStreamingDetectionStatus liveIpStreamingDetectionStatus;
    CMainStatus mainStatus;
    CMonitoringDefinition monitoringDefinition;
    // The notification rows pass this one as an object and not as a pointer, yet still expect its
    // address, so it must travel by reference all the way.
    CMonitoringInformation monitoringInformation;
    CParsingOptions parsingOptions;
    CParsingReport parsingReport;
    CPlayerRecoveryInformation playerRecoveryInformation;
    CPlayerStatus playerStatus;
    CProductInformation productInformation;
    CProjectorLensInformation projectorLensInformation;
    CProjectorLightOutputMode projectorLightOutputMode;
    CProjectorMacroInformation projectorMacroInformation;
    CProjectorStatus projectorStatus;
    CRAIDStatus raidStatus;
    CScheduledShowsInformation scheduledShowsInformation;
    // Shared by notifyShow and notifySelectedShow; the operation name in the log tells them apart.
    CShowDetailedInformation showDetailedInformation;
    CShowInformation showInformation;
    CSpecialClipInformation specialClipInformation;
    CStorageStatus storageStatus;
    CSystemLogExportStatus systemLogExportStatus;
    CTestSettingsStatus testSettingsStatus;
    CUserInformation userInformation;
    // An empty list is enough here, because the pointer to the list is passed and not its
    // elements.
    QList<int> monitoringValues;
};

} // namespace PendrelTest
