/*
 * Runs the adapter's storage, RAID, file-system check and restart calls against a simulated
 * server. Each test builds its own environment or operator session, so changes to the simulated
 * system and its clock do not carry over to the next one. Time passes by advancing the simulator's
 * clock, which lets rebuilds, configuration and checks progress without waiting. Results are
 * judged from several sides: the adapter's return code, the status object it fills, the
 * simulator's state, its request log and the text the adapter writes to the log files.
 */
#include "AdapterTestServer.h"
#include "CFileSystemCheckStatus.h"
#include "CRAIDStatus.h"
#include "CSimUserDirectory.h"
#include "CStorageStatus.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "SimSystemChange.h"
#include "StdStringMetaType.h"
#include "TestLog.h"

#include <QStringList>

// The storage operations against the simulator: storage status and its
// rebuild, the RAID and its disks, the file-system check and its options by
// interface version, and the restart of the server.

namespace {

// The codes are converted to int because the adapter returns int and QCOMPARE needs the same type
// on both sides.
const int WrongState = int(CSimResultCodes::value(SimResult::WrongState));
const int UnknownId = int(CSimResultCodes::value(SimResult::UnknownId));
const int InvalidArgument = int(CSimResultCodes::value(SimResult::InvalidArgument));

// Gives the body of the latest logged StartFileSystemCheck request, or an empty text when there
// was none, in which a search for "options" finds nothing.
std::string startRequestBody(CSimulator &sim)
{
    const auto entries = sim.requestLog().entriesFor("StartFileSystemCheck");
    return entries.empty() ? std::string() : entries.back().body;
}

} // namespace

class TestServerStorage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        AdapterTestServer::writeMonitorPasswordFile();
    }

    void storageStatusFollowsARebuild()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        // The rebuild starts at the simulator's own time, so the advances below measure its
        // progress exactly.
        changeSystem(
            env, [&](CSimSystem &system) { system.storage.startRebuild(env.sim.clock().nowMs(), 10000); });
        env.sim.clock().advance(2500);

        CStorageStatus status;
        QCOMPARE(adapter->getStorageStatus(status), 0);
        QCOMPARE(status.getStorageState(), StorageState::Rebuilding);
        // A quarter of the rebuild's 10000 ms has passed. Progress is reported on a scale that
        // also ends at 10000, so 2500 here means 25 percent.
        QCOMPARE(status.getRebuildProgression(), 2500u);
        QCOMPARE(status.getTotalSizeInBytes(), 8000000000000ull);
        QCOMPARE(status.getUsedSizeInBytes(), 1000000000000ull);

        // 2500 + 7500 reaches exactly the 10000 ms of the rebuild, and that instant already counts
        // as finished.
        env.sim.clock().advance(7500);
        QCOMPARE(adapter->getStorageStatus(status), 0);
        QCOMPARE(status.getStorageState(), StorageState::Healthy);
        QCOMPARE(status.getRebuildProgression(), 10000u);
    }

    // With or without the list of disks: without it the status has no disk.
    void raidStatusWithAndWithoutDisks_data()
    {
        QTest::addColumn<bool>("reportsDisks");
        QTest::newRow("with disks") << true;
        QTest::newRow("without the list") << false;
    }

    void raidStatusWithAndWithoutDisks()
    {
        QFETCH(bool, reportsDisks);
        AdapterTestServer env;
        auto adapter = env.adapter();
        changeSystem(env, [&](CSimSystem &system) {
            // The error and the missing disk are set while the state stays Online, so the test
            // shows that the three are reported independently of each other.
            system.raid.reportsDisks = reportsDisks;
            system.raid.error = 7;
            system.raid.disks[2].isPresent = false;
        });

        CRAIDStatus status;
        QCOMPARE(adapter->getRAIDStatus(&status), 0);
        QCOMPARE(status.getRAIDState(), RAIDState::Online);
        QCOMPARE(status.getError(), 7u);
        // A disk that is not present still counts in the list, hence 4 and not 3.
        QCOMPARE(status.getHDDStatusList()->size(), reportsDisks ? 4 : 0);
        if (reportsDisks) {
            // The absent disk is looked up by its port number, and its serial number, model and
            // size are still reported.
            CHDDStatus disk;
            QVERIFY(status.getHDDStatusByPortNumber(2, disk));
            QVERIFY(!disk.getIsPresent());
            QCOMPARE(disk.getSerialNumber(), QStringLiteral("SIM-HDD-0002"));
            QCOMPARE(disk.getModel(), QStringLiteral("Simulated 2TB"));
            QCOMPARE(disk.getSizeInBytes(), 2000000000000ull);
        }
        // A null target is answered with 1 instead of being written through.
        QCOMPARE(adapter->getRAIDStatus(nullptr), 1);
    }

    // Configuring runs only from NotConfigured (or InError); identifying a
    // disk lights its LED, an unknown port is refused.
    void raidConfigurationAndIdentification()
    {
        OperatorSession session;
        QVERIFY(session.open(QStringLiteral("bob"), SimTestServer::BobPassword));
        AdapterTestServer &env = *session.env;
        CWebServiceProxy *adapter = session.adapter.get();

        // The simulated RAID does not start out as NotConfigured, so the first attempt is refused,
        // and the refusal must also appear in the log with its code.
        QCOMPARE(adapter->configureRAID(), WrongState);
        QVERIFY(PendrelTest::readLogFiles().contains(
            QStringLiteral("CWebServiceProxy::configureRAID() sms error %1").arg(WrongState)));
        changeSystem(env, [](CSimSystem &system) { system.raid.setState(ns1__RAIDState__NotConfigured); });
        QCOMPARE(adapter->configureRAID(), 0);
        CRAIDStatus status;
        QCOMPARE(adapter->getRAIDStatus(&status), 0);
        QCOMPARE(status.getRAIDState(), RAIDState::ConfigurationInProgress);
        // The configuration finishes on the simulator's clock; 30000 ms are enough to bring the
        // RAID to Online.
        env.sim.clock().advance(30000);
        // A new object is used so that nothing from the earlier read can take part in this result.
        CRAIDStatus online;
        QCOMPARE(adapter->getRAIDStatus(&online), 0);
        QCOMPARE(online.getRAIDState(), RAIDState::Online);

        QCOMPARE(adapter->identifyHDDFromRAID(1, true), 0);
        QCOMPARE(adapter->identifyHDDFromRAID(3, false), 0);
        QCOMPARE(adapter->identifyHDDFromRAID(9, true), UnknownId);
        // Switching an LED off leaves an entry with false, while the refused port 9 leaves none,
        // so the map holds exactly ports 1 and 3.
        const std::map<int, bool> leds
            = env.sim.state().access([](const CSimStateData &data) { return data.system.raid.leds(); });
        QCOMPARE(leds, (std::map<int, bool> {{1, true}, {3, false}}));
    }

    // From interface version 1.2 the options travel, an empty list as an
    // empty element; below it the request has no options at all.
    void fileSystemCheckOptionsByVersion_data()
    {
        QTest::addColumn<std::string>("version");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("optionsSent");
        QTest::addColumn<int>("expected");
        QTest::newRow("1.1 with options") << std::string("1.1") << QStringList {"repair"} << false << 0;
        // A server whose version is nil is treated like one below 1.2: the options are dropped and
        // the check still starts.
        QTest::newRow("nil version") << std::string("nil") << QStringList {"repair"} << false << 0;
        QTest::newRow("1.2 empty list") << std::string("1.2") << QStringList() << true << 0;
        QTest::newRow("1.2 two options")
            << std::string("1.2") << QStringList {"repair", "verbose"} << true << 0;
        // Here the options do travel and it is the server that refuses them, so a request with
        // options is expected together with an error.
        QTest::newRow("1.2 unknown option")
            << std::string("1.2") << QStringList {"format"} << true << InvalidArgument;
        QTest::newRow("1.3 keeps them") << std::string("1.3") << QStringList {"verbose"} << true << 0;
    }

    void fileSystemCheckOptionsByVersion()
    {
        QFETCH(std::string, version);
        QFETCH(QStringList, options);
        QFETCH(bool, optionsSent);
        QFETCH(int, expected);
        OperatorSession session;
        QVERIFY(session.open(QStringLiteral("bob"), SimTestServer::BobPassword));
        AdapterTestServer &env = *session.env;
        CWebServiceProxy *adapter = session.adapter.get();
        // The version is read when the adapter connects.
        env.setApiVersion(version);
        // The session was opened before the version was changed, so the adapter connects a second
        // time to pick up the row's value, and then logs in again.
        QVERIFY(adapter->connectToServer(env.url()));
        QCOMPARE(
            adapter->login(QStringLiteral("bob"), QString::fromStdString(SimTestServer::BobPassword)), 0);

        QCOMPARE(adapter->startFileSystemCheck(options), expected);

        // The optional keeps two cases apart: no value when the request had no options, and an
        // empty list when it had an empty element.
        const auto lastOptions = env.sim.state().access(
            [](const CSimStateData &data) { return data.system.fileSystemCheck.lastOptions(); });
        QCOMPARE(lastOptions.has_value(), optionsSent);
        QCOMPARE(startRequestBody(env.sim).find("options") != std::string::npos, optionsSent);
        // The value may be dereferenced here because the comparison of has_value() above has
        // already left the test if it was missing.
        if (optionsSent) {
            std::vector<std::string> sent;
            for (const QString &option : options)
                sent.push_back(option.toStdString());
            QCOMPARE(*lastOptions, sent);
        }
        if (expected != 0)
            QVERIFY(PendrelTest::readLogFiles().contains(
                QStringLiteral("CWebServiceProxy::startFileSystemCheck StartFileSystemCheckResult is %1")
                    .arg(expected)));
    }

    void fileSystemCheckRunsAndCancels()
    {
        OperatorSession session;
        QVERIFY(session.open(QStringLiteral("bob"), SimTestServer::BobPassword));
        AdapterTestServer &env = *session.env;
        CWebServiceProxy *adapter = session.adapter.get();
        // The preset entry shows that the call appends to the caller's list and does not replace
        // it.
        QStringList options {QStringLiteral("kept")};
        QCOMPARE(adapter->getFileSystemCheckOptions(options), 0);
        QCOMPARE(options, (QStringList {"kept", "repair", "verbose"}));

        // Nothing is running yet, so there is nothing to cancel. Two lines further on, a second
        // start is refused for the opposite reason, as one check is already active.
        QCOMPARE(adapter->cancelFileSystemCheck(), WrongState);
        QCOMPARE(adapter->startFileSystemCheck({QStringLiteral("repair")}), 0);
        QCOMPARE(adapter->startFileSystemCheck({}), WrongState);
        env.sim.clock().advance(5000);
        CFileSystemCheckStatus status;
        QCOMPARE(adapter->getFileSystemCheckStatus(&status), 0);
        QCOMPARE(status.getState(), FileSystemCheckState::Running);
        // The simulator's clock moved by 5000 ms, which the status reports as 5 whole seconds.
        QCOMPARE(status.getElapsedTimeInSeconds(), 5u);

        QCOMPARE(adapter->cancelFileSystemCheck(), 0);
        QCOMPARE(adapter->getFileSystemCheckStatus(&status), 0);
        // There is no separate state for a cancelled check: it is reported as Failed.
        QCOMPARE(status.getState(), FileSystemCheckState::Failed);
        QCOMPARE(adapter->getFileSystemCheckStatus(nullptr), 1);
    }

    // A refused restart is returned as the server's code and changes nothing;
    // an accepted one ends every session and connection, and the next
    // request logs in again over a new connection.
    void rebootReturnsTheServersResult()
    {
        OperatorSession session;
        QVERIFY(session.open(QStringLiteral("bob"), SimTestServer::BobPassword));
        AdapterTestServer &env = *session.env;
        CWebServiceProxy *adapter = session.adapter.get();
        env.sim.faults().add("Reboot", CSimFault::result(7));
        // Clearing the log after the session has opened removes its login, so the count of zero
        // below covers only what follows the refused restart.
        env.sim.requestLog().clear();

        QCOMPARE(adapter->reboot(QStringLiteral("now")), 7);
        CStorageStatus status;
        QCOMPARE(adapter->getStorageStatus(status), 0);
        QCOMPARE(env.sim.requestLog().count("Login"), std::size_t(0));
        QCOMPARE(
            env.sim.state().access([](const CSimStateData &data) { return data.system.reboots.count; }), 0);
    }

    // The operator's login ends with the server's sessions: the next request
    // goes over a new connection with the monitoring login alone, and the
    // operator's name and password are not sent again.
    void rebootReconnectsWithoutTheOperatorsLogin()
    {
        OperatorSession session;
        QVERIFY(session.open(QStringLiteral("bob"), SimTestServer::BobPassword));
        AdapterTestServer &env = *session.env;
        CWebServiceProxy *adapter = session.adapter.get();
        // Taken after the session has opened, so that the later comparison counts only the
        // connections made because of the restart.
        const int connectionsBefore = env.sim.acceptedConnections();
        env.sim.requestLog().clear();

        QCOMPARE(adapter->reboot(QStringLiteral("fast")), 0);
        QVERIFY(!adapter->isLoggedIn());
        CStorageStatus status;
        // No explicit connect or login comes before this call: the adapter has to restore the
        // connection by itself and still return 0.
        QCOMPARE(adapter->getStorageStatus(status), 0);

        QCOMPARE(env.sim.acceptedConnections(), connectionsBefore + 1);
        const auto entries = env.sim.requestLog().entries();
        QCOMPARE(entries.front().operation, std::string("Reboot"));
        QCOMPARE(entries.back().operation, std::string("GetStorageStatus"));
        QCOMPARE(entries.back().user, std::string(CSimUserDirectory::MonitorUserName));
        QVERIFY(entries.back().connectionId != entries.front().connectionId);
        const auto logins = env.sim.requestLog().entriesFor("Login");
        // The count is checked first, which also guarantees that front() below has an entry to
        // return.
        QCOMPARE(logins.size(), std::size_t(1));
        QVERIFY(logins.front().body.find("bob") == std::string::npos);
        // The lambda returns a copy of the record, so it can be examined after the access to the
        // simulator's state has ended.
        const CSimReboots reboots
            = env.sim.state().access([](const CSimStateData &data) { return data.system.reboots; });
        QCOMPARE(reboots.count, 1);
        QCOMPARE(reboots.lastOptions, std::string("fast"));
    }
};

PENDREL_TEST_MAIN(TestServerStorage)
#include "tst_serverstorage.moc"
