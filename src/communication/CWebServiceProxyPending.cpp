// Operations whose conversions are not wired to the server yet: each logs
// that it is not available and returns 1 (a failure the caller does not show).
// Replace an operation here by its real form in the file of its area.

#include "CLogger.h"
#include "CWebServiceProxy.h"

namespace {

int notAvailable(const char *operation)
{
    CLogger::Debug(QStringLiteral("CWebServiceAdapter::%1() not available").arg(QLatin1String(operation)));
    return 1;
}

} // namespace

#define PENDING_OPERATION(name) { return notAvailable(#name); }

// Ingest and external storage
int CWebServiceProxy::getIngestJobList(CIngestJobInformation *) PENDING_OPERATION(getIngestJobList)
int CWebServiceProxy::addIngestJobs(CAddIngestJobInformation *) PENDING_OPERATION(addIngestJobs)
int CWebServiceProxy::addIngestJob(CAddIngestJobInfo *, QString &) PENDING_OPERATION(addIngestJob)
int CWebServiceProxy::clearIngestJobHistory() PENDING_OPERATION(clearIngestJobHistory)
int CWebServiceProxy::getExternalStorageList(CExternalStorageInformation *) PENDING_OPERATION(getExternalStorageList)
int CWebServiceProxy::parseExternalStorage(QString, CParsingOptions *) PENDING_OPERATION(parseExternalStorage)
int CWebServiceProxy::getExternalStorageParsingStatus(CExternalStorageParsingInformation *) PENDING_OPERATION(getExternalStorageParsingStatus)
int CWebServiceProxy::getParsingReport(QString, CParsingReport *) PENDING_OPERATION(getParsingReport)
int CWebServiceProxy::getParsedShowListPage(QString, unsigned int, unsigned int, CShowInformation *) PENDING_OPERATION(getParsedShowListPage)
int CWebServiceProxy::getParsedCplListPage(QString, unsigned int, unsigned int, CCplInformation *) PENDING_OPERATION(getParsedCplListPage)
int CWebServiceProxy::getParsedKdmListPage(QString, unsigned int, unsigned int, CKdmInformation *) PENDING_OPERATION(getParsedKdmListPage)
int CWebServiceProxy::abortIngestJobs(QVector<QString>) PENDING_OPERATION(abortIngestJobs)
int CWebServiceProxy::switchToIngestJob(QString) PENDING_OPERATION(switchToIngestJob)
int CWebServiceProxy::stopExternalStorageParsing(QString) PENDING_OPERATION(stopExternalStorageParsing)

// Projector, automation, schedule and input clips
int CWebServiceProxy::getCueList(CCueInformation &) PENDING_OPERATION(getCueList)
int CWebServiceProxy::getProjectorMacros(CProjectorMacroInformation &) PENDING_OPERATION(getProjectorMacros)
int CWebServiceProxy::getAllProjectorMacros(CProjectorMacroInformation &) PENDING_OPERATION(getAllProjectorMacros)
int CWebServiceProxy::activateProjectorMacro(QString) PENDING_OPERATION(activateProjectorMacro)
int CWebServiceProxy::triggerAutomationCue(QString) PENDING_OPERATION(triggerAutomationCue)
int CWebServiceProxy::getSchedule(quint32, quint32, CScheduledShowsInformation *, qint32) PENDING_OPERATION(getSchedule)
int CWebServiceProxy::updateSchedule(CScheduledShowsInformation *, qint32, qint32, qint32) PENDING_OPERATION(updateSchedule)
int CWebServiceProxy::getProjectorStatus(CProjectorStatus *) PENDING_OPERATION(getProjectorStatus)
int CWebServiceProxy::turnLamp(bool) PENDING_OPERATION(turnLamp)
int CWebServiceProxy::setDowser(bool) PENDING_OPERATION(setDowser)
int CWebServiceProxy::setProjectorInSleepMode() PENDING_OPERATION(setProjectorInSleepMode)
int CWebServiceProxy::getProjectorTestPatterns(QStringList &) PENDING_OPERATION(getProjectorTestPatterns)
int CWebServiceProxy::activateProjectorTestPattern(QString) PENDING_OPERATION(activateProjectorTestPattern)
int CWebServiceProxy::getProjectorLensInformation(CProjectorLensInformation *) PENDING_OPERATION(getProjectorLensInformation)
int CWebServiceProxy::controlProjectorLens(ProjectorLensOperation) PENDING_OPERATION(controlProjectorLens)
int CWebServiceProxy::getProjectorLightOutputMode(CProjectorLightOutputMode *) PENDING_OPERATION(getProjectorLightOutputMode)
int CWebServiceProxy::setProjectorLightOutputMode(CProjectorLightOutputMode *) PENDING_OPERATION(setProjectorLightOutputMode)
int CWebServiceProxy::getInputClipList(CInputClipInformation *) PENDING_OPERATION(getInputClipList)
int CWebServiceProxy::addInputClip(CInputClip *) PENDING_OPERATION(addInputClip)
int CWebServiceProxy::deleteInputClip(QString) PENDING_OPERATION(deleteInputClip)
int CWebServiceProxy::startLiveIpStreamingDetection(CLiveIpStreamingDetectionSource *) PENDING_OPERATION(startLiveIpStreamingDetection)
int CWebServiceProxy::getLiveIpStreamingDetectionStatus(CLiveIpStreamingDetectionStatus *) PENDING_OPERATION(getLiveIpStreamingDetectionStatus)
