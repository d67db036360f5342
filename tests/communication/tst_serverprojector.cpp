/*
 * Exercises the projector, automation, input clip and stream detection calls of CWebServiceProxy
 * against a simulated server, one operator session per test. The usual path is to send a command
 * through the adapter, then read the effect back through another adapter call or straight from the
 * simulator's state and request log. Some tests fill a record beforehand to tell fields that an
 * answer writes from those it leaves alone. The last test is driven by a table of calls that pass
 * a null record, and checks that each is turned away before a request is sent.
 */
#include "AdapterTestServer.h"
#include "CAddIngestJobInformation.h"
#include "CCueInformation.h"
#include "CExternalStorageInformation.h"
#include "CExternalStorageParsingInformation.h"
#include "CIngestJobInformation.h"
#include "CInputClip.h"
#include "CInputClipInformation.h"
#include "CLiveIpStreamingDetectionSource.h"
#include "CLiveIpStreamingDetectionStatus.h"
#include "CMainStatus.h"
#include "CParsingOptions.h"
#include "CParsingReport.h"
#include "CProjectorLensInformation.h"
#include "CProjectorLightOutputMode.h"
#include "CProjectorMacroInformation.h"
#include "CProjectorStatus.h"
#include "CScheduledShowsInformation.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <functional>

// Projector, automation cues, input clips and live IP stream detection
// against the simulator, and the refusal of missing records by every
// operation of the ingest, projector, schedule and input areas.

namespace {

// Fills every field that compareClips reads. The three PIDs differ from each other, so mixing them
// up in a conversion shows, and the negative audio delay shows that the sign is kept.
CInputClip liveClip(const QString &title)
{
    CInputClip clip;
    clip.setTitle(title);
    // 5400000 ms are 90 minutes.
    clip.setDurationInMilliseconds(5400000ull);
    clip.setContentKind(QStringLiteral("Event"));
    clip.setProjectorMacro(QStringLiteral("Alternative content"));
    clip.setInputType(QStringLiteral("LIVE_IP_STREAMING"));
    clip.setSourceIpAddress(QStringLiteral("239.1.1.1"));
    clip.setSourcePort(5000);
    clip.setNetworkInterface(QStringLiteral("eth1"));
    clip.setVideoPID(QStringLiteral("256"));
    clip.setAudioPID(QStringLiteral("257"));
    clip.setTextPID(QStringLiteral("259"));
    clip.setAudioDelayInMilliseconds(-40);
    clip.setError(7);
    return clip;
}

// A failing QCOMPARE returns from this helper only: the test is marked as failed, but the caller
// runs on. A field added to the clip should be added both here and in liveClip.
void compareClips(const CInputClip &actual, const CInputClip &expected)
{
    QCOMPARE(actual.getTitle(), expected.getTitle());
    QCOMPARE(actual.getDurationInMilliseconds(), expected.getDurationInMilliseconds());
    QCOMPARE(actual.getContentKind(), expected.getContentKind());
    QCOMPARE(actual.getProjectorMacro(), expected.getProjectorMacro());
    QCOMPARE(actual.getInputType(), expected.getInputType());
    QCOMPARE(actual.getSourceIpAddress(), expected.getSourceIpAddress());
    QCOMPARE(actual.getSourcePort(), expected.getSourcePort());
    QCOMPARE(actual.getNetworkInterface(), expected.getNetworkInterface());
    QCOMPARE(actual.getVideoPID(), expected.getVideoPID());
    QCOMPARE(actual.getAudioPID(), expected.getAudioPID());
    QCOMPARE(actual.getTextPID(), expected.getTextPID());
    QCOMPARE(actual.getAudioDelayInMilliseconds(), expected.getAudioDelayInMilliseconds());
    QCOMPARE(actual.getError(), expected.getError());
}

// The result code is dropped, so a failed call shows only through the values the caller checks.
// Each call starts with a new record, which keeps old values out of the comparison.
CProjectorStatus projectorStatus(OperatorSession &session)
{
    CProjectorStatus status;
    session.adapter->getProjectorStatus(&status);
    return status;
}

using AdapterCall = std::function<int(CWebServiceProxy &)>;

} // namespace

// Lets QTest carry the std::function in a data column. The macro specialises a Qt template and
// therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(AdapterCall)

class TestServerProjector : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The password file is written before the session is opened, and again for each test.
        AdapterTestServer::writeMonitorPasswordFile();
        QVERIFY(m_session.open(QStringLiteral("alice"), SimTestServer::AlicePassword));
    }

    void cleanup() { m_session.close(); }

    // QTest runs this once before the first init, whatever the order of declaration, so the log is
    // already being written when the first session opens.
    void initTestCase() { PendrelTest::startTestLog(); }

    void statusLampDowserAndSleep()
    {
        CProjectorStatus status = projectorStatus(m_session);
        QCOMPARE(status.getVendor(), QStringLiteral("Lumen"));
        QCOMPARE(status.getModel(), QStringLiteral("L-4000"));
        QCOMPARE(status.getIpAddress(), QStringLiteral("192.168.100.20"));
        QCOMPARE(status.getProjectorState(), ProjectorState::Connected);
        QVERIFY(status.getLampOn());
        QVERIFY(!status.getDowserClosed());
        QVERIFY(status.getIsSleepModeSupported());
        QCOMPARE(status.getMaximumResolutionWidthInPixel(), 4096u);
        QCOMPARE(status.getMaximumResolutionHeightInPixel(), 2160u);
        // 1200 hours in seconds, 4320000.
        QCOMPARE(status.getLampRunTimeInSeconds(), 1200u * 3600);

        QCOMPARE(m_session.adapter->turnLamp(false), 0);
        QCOMPARE(m_session.adapter->setDowser(true), 0);
        status = projectorStatus(m_session);
        QVERIFY(!status.getLampOn());
        QVERIFY(status.getDowserClosed());
        // Lamp and dowser are also part of the main status, in a record of its own, so both calls
        // have to show the change.
        CMainStatus main;
        QCOMPARE(m_session.adapter->getMainStatus(&main), 0);
        QVERIFY(!main.isProjectorLampOn());
        QVERIFY(main.isProjectorDowserClosed());

        // The lamp was switched off above. It must be on again here, or the check after the sleep
        // command would prove nothing.
        QCOMPARE(m_session.adapter->turnLamp(true), 0);
        QCOMPARE(m_session.adapter->setProjectorInSleepMode(), 0);
        QVERIFY(!projectorStatus(m_session).getLampOn());
        // Changes the projector behind the adapter's back. Sleep mode is then refused, and without
        // 4K the largest picture drops from 4096 x 2160 to 2048 x 1080.
        m_session.env->sim.state().access([](CSimStateData &data) {
            data.projector.isSleepModeSupported = false;
            data.projector.setResolution4K(false);
        });
        QCOMPARE(m_session.adapter->setProjectorInSleepMode(), int(SimResult::WrongState));
        QCOMPARE(projectorStatus(m_session).getMaximumResolutionWidthInPixel(), 2048u);
        QCOMPARE(projectorStatus(m_session).getMaximumResolutionHeightInPixel(), 1080u);
    }

    // Two lists; an unknown macro is refused with the server's code.
    void macros()
    {
        // The first call yields the three presets, the second the longer list of five.
        CProjectorMacroInformation presets;
        QCOMPARE(m_session.adapter->getProjectorMacros(presets), 0);
        QCOMPARE(presets.getProjectorMacros(), QStringList({"Flat", "Scope", "3D"}));
        CProjectorMacroInformation all;
        QCOMPARE(m_session.adapter->getAllProjectorMacros(all), 0);
        QCOMPARE(all.getProjectorMacros().size(), 5);
        QCOMPARE(m_session.adapter->activateProjectorMacro(QStringLiteral("Scope")), 0);
        QCOMPARE(projectorStatus(m_session).getActiveMacro(), QStringLiteral("Scope"));
        QCOMPARE(
            m_session.adapter->activateProjectorMacro(QStringLiteral("Disco")), int(SimResult::UnknownId));
        // The refused macro has not replaced the active one.
        QCOMPARE(projectorStatus(m_session).getActiveMacro(), QStringLiteral("Scope"));

        CProjectorMacroInformation untouched;
        // Two kinds of failure: a connection closed before the answer gives the adapter's own 1,
        // while a result sent by the server comes back unchanged as 10900. Neither may put
        // anything into the record.
        m_session.env->sim.faults().add("GetProjectorMacros", CSimFault::closeBeforeAnswer());
        QCOMPARE(m_session.adapter->getProjectorMacros(untouched), 1);
        m_session.env->sim.faults().add("GetProjectorMacros", CSimFault::result(10900));
        QCOMPARE(m_session.adapter->getProjectorMacros(untouched), 10900);
        QVERIFY(untouched.getProjectorMacros().isEmpty());
    }

    // The empty name travels as an empty element and switches the pattern
    // off; a refusal is returned and logged with the server's code.
    void testPatterns()
    {
        // The list starts with one entry of its own. Seven entries with that one still first mean
        // that the six from the server are appended, not put in its place.
        QStringList patterns = {QStringLiteral("kept")};
        QCOMPARE(m_session.adapter->getProjectorTestPatterns(patterns), 0);
        QCOMPARE(patterns.size(), 7);
        QCOMPARE(patterns.first(), QStringLiteral("kept"));
        QCOMPARE(m_session.adapter->activateProjectorTestPattern(QStringLiteral("Red")), 0);
        QCOMPARE(projectorStatus(m_session).getActiveTestPattern(), QStringLiteral("Red"));
        QCOMPARE(
            m_session.adapter->activateProjectorTestPattern(QStringLiteral("Framing_uncorrected_VX4K")), 0);

        QCOMPARE(m_session.adapter->activateProjectorTestPattern(QString()), 0);
        // The last request of this operation is the one just sent. Its text is checked because the
        // status alone would not tell an empty element from a missing one.
        const std::string body
            = m_session.env->sim.requestLog().entriesFor("ActivateProjectorTestPattern").back().body;
        // XML has two spellings for an empty element, and either is accepted. The body is printed
        // if neither is found.
        QVERIFY2(body.find("<ns1:testPatternName></ns1:testPatternName>") != std::string::npos
                || body.find("<ns1:testPatternName/>") != std::string::npos,
            body.c_str());
        QVERIFY(projectorStatus(m_session).getActiveTestPattern().isEmpty());

        QCOMPARE(m_session.adapter->activateProjectorTestPattern(QStringLiteral("Plaid")),
            int(SimResult::UnknownId));
        // The log must carry the operation's name together with the code, 10620 for the unknown
        // pattern.
        QVERIFY(PendrelTest::readLogFiles().contains(
            QStringLiteral("CWebServiceProxy::activateProjectorTestPattern sms error 10620")));
        // Any other result is treated the same way: 4 is returned and logged, and the caller's
        // list stays empty.
        m_session.env->sim.faults().add("GetProjectorTestPatterns", CSimFault::result(4));
        QStringList unchanged;
        QCOMPARE(m_session.adapter->getProjectorTestPatterns(unchanged), 4);
        QVERIFY(unchanged.isEmpty());
        QVERIFY(PendrelTest::readLogFiles().contains(
            QStringLiteral("CWebServiceProxy::getProjectorTestPatterns() sms error 4")));
    }

    void lensAndLightOutput()
    {
        CProjectorLensInformation lens;
        QCOMPARE(m_session.adapter->getProjectorLensInformation(&lens), 0);
        QCOMPARE(lens.getIdentifier(), QStringLiteral("LENS-1.45-2.05"));
        QCOMPARE(lens.getDescription(), QStringLiteral("Zoom lens 1.45-2.05:1"));
        QCOMPARE(m_session.adapter->controlProjectorLens(ProjectorLensOperation::ZoomIn), 0);
        // Reads the operation from the simulator, which shows that the adapter's enumeration value
        // was turned into the matching one of the interface.
        QCOMPARE(m_session.env->sim.state().access(
                     [](const CSimStateData &data) { return data.projector.lastLensOperation(); }),
            ns1__ProjectorLensOperation__ZoomIn);
        // An operation outside the enumeration never reaches the server.
        QCOMPARE(m_session.adapter->controlProjectorLens(static_cast<ProjectorLensOperation>(42)), 1);
        // The one request counted is the earlier zoom; the call with 42 was answered with 1 by the
        // adapter itself.
        QCOMPARE(m_session.env->sim.requestLog().count("ControlProjectorLens"), 1u);

        // The percent flag is always sent false.
        CProjectorLightOutputMode mode;
        mode.setIsCLOEnabled(true);
        mode.setLampDimming(80);
        mode.setTargetFootlambert(1250);
        mode.setIsLampDimmingInPercent(true);
        QCOMPARE(m_session.adapter->setProjectorLightOutputMode(&mode), 0);
        // The four settings are compared inside the access call and reduced to one bool, so a
        // failure does not tell which of them differs.
        const bool recorded = m_session.env->sim.state().access([](const CSimStateData &data) {
            const CSimProjector &p = data.projector;
            return p.isCLOEnabled && p.lampDimming == 80 && p.targetFootlambert == 1250
                && !p.isLampDimmingInPercent;
        });
        QVERIFY(recorded);
        CProjectorLightOutputMode readBack;
        // Set to true first, so that the false read below must come from the answer and not from
        // the record's default.
        readBack.setIsLampDimmingInPercent(true);
        QCOMPARE(m_session.adapter->getProjectorLightOutputMode(&readBack), 0);
        QVERIFY(readBack.getIsCLOEnabled());
        QCOMPARE(readBack.getLampDimming(), 80);
        QCOMPARE(readBack.getTargetFootlambert(), 1250);
        QVERIFY(!readBack.getIsLampDimmingInPercent());
    }

    // The server's result comes back, refusals included.
    void cues()
    {
        CCueInformation cues;
        QCOMPARE(m_session.adapter->getCueList(cues), 0);
        QCOMPARE(cues.getCueList()->size(), 4);
        CCueInfo curtain;
        // The lookup reports by its return value whether the id exists and fills the second
        // argument, so it is checked before the fields are read.
        QVERIFY(cues.getCueById(QStringLiteral("Curtain open"), curtain));
        QCOMPARE(curtain.getGroupTitle(), QStringLiteral("Stage"));
        QCOMPARE(curtain.getExpectedShowDurationInMilliseconds(), 12000);
        CCueInfo intermission;
        QVERIFY(cues.getCueById(QStringLiteral("Intermission"), intermission));
        // This cue is in the list but not available to the user. Triggering it is refused with
        // WrongState, whereas a cue missing from the list gives UnknownId.
        QVERIFY(!intermission.getIsAvailableToUser());

        QCOMPARE(m_session.adapter->triggerAutomationCue(QStringLiteral("Lights down")), 0);
        QCOMPARE(
            m_session.adapter->triggerAutomationCue(QStringLiteral("Fireworks")), int(SimResult::UnknownId));
        QCOMPARE(m_session.adapter->triggerAutomationCue(QStringLiteral("Intermission")),
            int(SimResult::WrongState));
        // Of the three attempts only the accepted one may be recorded; a refused cue must leave no
        // trace in the simulator.
        const std::vector<std::string> triggered = m_session.env->sim.state().access(
            [](const CSimStateData &data) { return data.automation.triggered; });
        QCOMPARE(triggered, std::vector<std::string> {"Lights down"});
    }

    void inputClipRoundTripsWithNonAsciiTitle()
    {
        CInputClip clip = liveClip(QStringLiteral("Concert à l'Opéra – 東京"));
        QCOMPARE(m_session.adapter->addInputClip(&clip), 0);
        // Clips are told apart by title: adding the same one twice is refused, and the calls below
        // look it up and delete it by title too.
        QCOMPARE(m_session.adapter->addInputClip(&clip), int(SimResult::InUse));
        CInputClipInformation clips;
        QCOMPARE(m_session.adapter->getInputClipList(&clips), 0);
        CInputClip readBack;
        QVERIFY(clips.getInputClipByTitle(clip.getTitle(), readBack));
        compareClips(readBack, clip);

        QCOMPARE(m_session.adapter->deleteInputClip(clip.getTitle()), 0);
        QCOMPARE(m_session.adapter->deleteInputClip(clip.getTitle()), int(SimResult::UnknownId));
        CInputClipInformation after;
        QCOMPARE(m_session.adapter->getInputClipList(&after), 0);
        // readBack still holds the clip found earlier, so only the return value says that it is
        // gone.
        QVERIFY(!after.getInputClipByTitle(clip.getTitle(), readBack));
    }

    void inputClipConversionKeepsEveryField()
    {
        const CInputClip clip = liveClip(QStringLiteral("Opéra"));
        // Converts to the interface type and back without sending a request. A failure here points
        // to the conversion, while one in the round trip above may also come from the transport or
        // the simulator.
        compareClips(CWebServiceProxy::toInputClip(CWebServiceProxy::fromInputClip(clip)), clip);
    }

    // While the detection runs nothing is listed; then the PIDs found are,
    // and a kind of PID the stream lacks leaves the record's list alone.
    void liveIpDetectionFindsPids()
    {
        CLiveIpStreamingDetectionSource source;
        source.setNetworkInterface(QStringLiteral("eth1"));
        source.setSourceIpAddress(QStringLiteral("239.1.1.2"));
        source.setSourcePort(5000);
        QCOMPARE(m_session.adapter->startLiveIpStreamingDetection(&source), 0);

        CLiveIpStreamingDetectionStatus status;
        // An entry from before the detection, used to see whether the list is written at all.
        status.setVideoPIDList({QStringLiteral("previous")});
        QCOMPARE(m_session.adapter->getLiveIpStreamingDetectionStatus(&status), 0);
        QVERIFY(status.getIsRunning());
        QVERIFY(status.getAudioPIDList().isEmpty());

        // The detection finishes by simulated time, so the clock has to move by its full length
        // before the PIDs appear.
        m_session.env->sim.clock().advance(CSimLiveIpDetection::DetectionMs);
        QCOMPARE(m_session.adapter->getLiveIpStreamingDetectionStatus(&status), 0);
        QVERIFY(!status.getIsRunning());
        QCOMPARE(status.getError(), 0u);
        QCOMPARE(status.getSourceIPAddress(), QStringLiteral("239.1.1.2"));
        QCOMPARE(status.getSourcePort(), 5000u);
        QCOMPARE(status.getNetworkInterface(), QStringLiteral("eth1"));
        QCOMPARE(status.getAudioPIDList(), QStringList({"300"}));
        // This stream has an audio PID but no video, so the list keeps the entry set at the
        // beginning.
        QCOMPARE(status.getVideoPIDList(), QStringList({"previous"}));

        // The second stream is read into the same record. Lists it has PIDs for are replaced, not
        // extended: audio becomes 257 and 258 without the 300 from before, and the earlier video
        // entry gives way to 256.
        source.setSourceIpAddress(QStringLiteral("239.1.1.1"));
        QCOMPARE(m_session.adapter->startLiveIpStreamingDetection(&source), 0);
        m_session.env->sim.clock().advance(CSimLiveIpDetection::DetectionMs);
        QCOMPARE(m_session.adapter->getLiveIpStreamingDetectionStatus(&status), 0);
        QCOMPARE(status.getVideoPIDList(), QStringList({"256"}));
        QCOMPARE(status.getAudioPIDList(), QStringList({"257", "258"}));
        QCOMPARE(status.getTextPIDList(), QStringList({"259"}));
    }

    // One row for each operation that takes a record by pointer. The first column must be the
    // exact method name, because the expected log line is built from it. An operation added to
    // these areas needs a row of its own.
    void missingRecordIsRefused_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<AdapterCall>("call");
        QTest::newRow("getIngestJobList")
            << "getIngestJobList"
            << AdapterCall([](CWebServiceProxy &a) { return a.getIngestJobList(nullptr); });
        QTest::newRow("addIngestJobs")
            << "addIngestJobs" << AdapterCall([](CWebServiceProxy &a) { return a.addIngestJobs(nullptr); });
        // The id is an output argument and has to exist for the call; only the job is missing.
        QTest::newRow("addIngestJob") << "addIngestJob" << AdapterCall([](CWebServiceProxy &a) {
            QString id;
            return a.addIngestJob(nullptr, id);
        });
        QTest::newRow("getExternalStorageList")
            << "getExternalStorageList"
            << AdapterCall([](CWebServiceProxy &a) { return a.getExternalStorageList(nullptr); });
        QTest::newRow("parseExternalStorage")
            << "parseExternalStorage" << AdapterCall([](CWebServiceProxy &a) {
                   // The storage id is filled in, so the null options are the only thing the
                   // adapter can object to.
                   return a.parseExternalStorage(QStringLiteral("usb://sdb1"), nullptr);
               });
        QTest::newRow("getParsingReport") << "getParsingReport" << AdapterCall([](CWebServiceProxy &a) {
            return a.getParsingReport(QStringLiteral("usb://sdb1"), nullptr);
        });
        QTest::newRow("getExternalStorageParsingStatus")
            << "getExternalStorageParsingStatus"
            << AdapterCall([](CWebServiceProxy &a) { return a.getExternalStorageParsingStatus(nullptr); });
        QTest::newRow("getParsedShowListPage")
            << "getParsedShowListPage" << AdapterCall([](CWebServiceProxy &a) {
                   return a.getParsedShowListPage(QString(), 0, 1, nullptr);
               });
        QTest::newRow("getParsedCplListPage")
            << "getParsedCplListPage" << AdapterCall([](CWebServiceProxy &a) {
                   return a.getParsedCplListPage(QString(), 0, 1, nullptr);
               });
        QTest::newRow("getParsedKdmListPage")
            << "getParsedKdmListPage" << AdapterCall([](CWebServiceProxy &a) {
                   return a.getParsedKdmListPage(QString(), 0, 1, nullptr);
               });
        QTest::newRow("getSchedule") << "getSchedule" << AdapterCall([](CWebServiceProxy &a) {
            // The record is not the first argument here; the other values are plain numbers that
            // only complete the call.
            return a.getSchedule(0, 10, nullptr, 0);
        });
        QTest::newRow("updateSchedule")
            << "updateSchedule"
            << AdapterCall([](CWebServiceProxy &a) { return a.updateSchedule(nullptr, 0, 10, 0); });
        QTest::newRow("getProjectorStatus")
            << "getProjectorStatus"
            << AdapterCall([](CWebServiceProxy &a) { return a.getProjectorStatus(nullptr); });
        QTest::newRow("getProjectorLensInformation")
            << "getProjectorLensInformation"
            << AdapterCall([](CWebServiceProxy &a) { return a.getProjectorLensInformation(nullptr); });
        QTest::newRow("getProjectorLightOutputMode")
            << "getProjectorLightOutputMode"
            << AdapterCall([](CWebServiceProxy &a) { return a.getProjectorLightOutputMode(nullptr); });
        QTest::newRow("setProjectorLightOutputMode")
            << "setProjectorLightOutputMode"
            << AdapterCall([](CWebServiceProxy &a) { return a.setProjectorLightOutputMode(nullptr); });
        QTest::newRow("getInputClipList")
            << "getInputClipList"
            << AdapterCall([](CWebServiceProxy &a) { return a.getInputClipList(nullptr); });
        QTest::newRow("addInputClip")
            << "addInputClip" << AdapterCall([](CWebServiceProxy &a) { return a.addInputClip(nullptr); });
        QTest::newRow("startLiveIpStreamingDetection")
            << "startLiveIpStreamingDetection"
            << AdapterCall([](CWebServiceProxy &a) { return a.startLiveIpStreamingDetection(nullptr); });
        QTest::newRow("getLiveIpStreamingDetectionStatus")
            << "getLiveIpStreamingDetectionStatus"
            << AdapterCall([](CWebServiceProxy &a) { return a.getLiveIpStreamingDetectionStatus(nullptr); });
    }

    // A null record or options: 1, a log line, and no request at all.
    void missingRecordIsRefused()
    {
        QFETCH(QString, operation);
        QFETCH(AdapterCall, call);
        // Opening the session may already have sent requests, so the size is compared with the one
        // taken just before the call rather than with zero.
        const std::size_t requests = m_session.env->sim.requestLog().size();
        // The same 1 that a broken connection gives, so the unchanged request count is what proves
        // that nothing was sent.
        QCOMPARE(call(*m_session.adapter), 1);
        QCOMPARE(m_session.env->sim.requestLog().size(), requests);
        // The log is started once for the class and collects the lines of all rows. The method
        // name followed by its brackets keeps rows apart, for instance addIngestJob() from
        // addIngestJobs(). The text stops at "without", so it fits both a missing record and
        // missing options.
        QVERIFY(PendrelTest::readLogFiles().contains(
            QStringLiteral("CWebServiceProxy::%1() called without").arg(operation)));
    }

private:
    // Owns the simulator and the adapter. It is opened in init and closed in cleanup, so its
    // members may be used only inside a test.
    OperatorSession m_session;
};

PENDREL_TEST_MAIN(TestServerProjector)
#include "tst_serverprojector.moc"
