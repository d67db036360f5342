/*
 * Runs the adapter's maintenance calls against a simulated server and compares both the return
 * value and the records they fill. A test brings up its own server and adapter, puts the simulator
 * into a known state by changing its system, advancing its clock or adding a fault, and then reads
 * that state back through the adapter. Return values follow one scheme: 0 is success, 1 is a
 * failure found by the adapter itself, and other values are the server's result codes handed
 * through. Servers are not shared between tests, so a fault or clock change ends with its test.
 */
#include "AdapterTestServer.h"
#include "CErrorInfo.h"
#include "CErrorMessageInformation.h"
#include "CErrorMessageMap.h"
#include "CMonitoringDefinition.h"
#include "CMonitoringInformation.h"
#include "CSecureLogExportStatus.h"
#include "CSimCannedBody.h"
#include "CSystemLogExportStatus.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"

#include <QSet>
#include "SimSystemChange.h"

#include <QFile>

// The maintenance operations against the simulator: the secure clock and
// its bounds, the log exports, the error documents (made from the
// simulator's table of result codes) and the monitored values; and the
// local diagnostics file.

namespace {

// Taken from the table the simulator answers from, and converted to int because QCOMPARE needs
// both sides to have the type the adapter returns.
const int InvalidArgument = int(CSimResultCodes::value(SimResult::InvalidArgument));
const int WrongState = int(CSimResultCodes::value(SimResult::WrongState));

// GetErrorMessageMap or GetErrorMessages answered 0 with `document` as data.
CSimFault documentAnswer(const std::string &operation, const std::string &document)
{
    // The document goes in as the text of the data element without being escaped here, so its
    // markup must come already escaped: &lt;Nothing/&gt; reaches the adapter as the document
    // <Nothing/>.
    return CSimFault::rawBody(CSimCannedBody::response(
        operation, CSimCannedBody::resultElement(operation, 0) + CSimCannedBody::element("data", document)));
}

} // namespace

class TestServerMaintenance : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this once, before the first test, so the file exists by the time a server is
    // created.
    void initTestCase() { AdapterTestServer::writeMonitorPasswordFile(); }

    // The bounds are what is left of the budget in either direction. An adjustment uses it up by
    // its size, whatever its sign: 60 less 20 leaves -40 to 40, not -40 to 80.
    void secureTimeAndItsBounds()
    {
        OperatorSession session;
        QVERIFY(session.open(QStringLiteral("bob"), SimTestServer::BobPassword));
        // The session owns the server and the adapter, so both are valid only while it lives. A
        // failed open ends the test above, before these pointers are used.
        AdapterTestServer &env = *session.env;
        CWebServiceProxy *adapter = session.adapter.get();
        changeSystem(env, [](CSimSystem &system) { system.secureTime.budgetSeconds = 60; });

        quint64 time = 0;
        int low = 0;
        int high = 0;
        QCOMPARE(adapter->getSecureTime(time, low, high), 0);
        // The simulator's clock counts milliseconds and the secure time seconds. The exact
        // comparison relies on simulated time standing still between the calls.
        QCOMPARE(time, quint64(CSimClock::DefaultStartMs / 1000));
        QCOMPARE(low, -60);
        QCOMPARE(high, 60);

        // One second past either end is refused, and a refused call uses up nothing: the bounds
        // further down show only the 20 seconds of the accepted one.
        QCOMPARE(adapter->adjustSecureTime(61), InvalidArgument);
        QCOMPARE(adapter->adjustSecureTime(-61), InvalidArgument);
        QCOMPARE(adapter->adjustSecureTime(-20), 0);
        QCOMPARE(adapter->getSecureTime(time, low, high), 0);
        QCOMPARE(time, quint64(CSimClock::DefaultStartMs / 1000 - 20));
        QCOMPARE(low, -40);
        QCOMPARE(high, 40);
    }

    // A secure time before 1970 arrives as a negative 64-bit value.
    void secureTimeBefore1970()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        changeSystem(env, [](CSimSystem &system) {
            // The first term cancels the clock's start time and the second goes an hour further
            // back, which gives -3600.
            system.secureTime.offsetSeconds = -(CSimClock::DefaultStartMs / 1000) - 3600;
        });
        quint64 time = 0;
        int low = 0;
        int high = 0;
        QCOMPARE(adapter->getSecureTime(time, low, high), 0);
        // The adapter hands the time out unsigned, so -3600 arrives as 18446744073709548016; the
        // cast restores the sign.
        QCOMPARE(static_cast<qint64>(time), qint64(-3600));

        env.sim.faults().add("GetSecureTime", CSimFault::result(10900));
        // A marker value: a read that fails must leave the caller's time as it was.
        time = 5;
        QCOMPARE(adapter->getSecureTime(time, low, high), 10900);
        QCOMPARE(time, quint64(5));
    }

    void logExports()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        const qint32 start = 1700000000;

        // An end before the start is refused and starts no export, or the next call would not be
        // accepted.
        QCOMPARE(adapter->exportSecureLog(start, start - 1), InvalidArgument);
        QCOMPARE(adapter->exportSecureLog(start, start + 86400), 0);
        // The clock must not be advanced before this call: a second export is refused because the
        // first is still running.
        QCOMPARE(adapter->exportSecureLog(start, start + 86400), WrongState);
        CSecureLogExportStatus secure;
        QCOMPARE(adapter->getSecureLogExportStatus(&secure), 0);
        QCOMPARE(secure.getSecureLogExportState(), SecureLogExportState::Running);
        QCOMPARE(secure.getStartTime(), start);
        QCOMPARE(secure.getEndTime(), start + 86400);
        QCOMPARE(secure.getDocumentCount(), 0u);

        // Accepted while the secure log export runs, so the two exports do not block each other.
        // The single clock advance below completes both.
        QCOMPARE(adapter->exportSystemLog(), 0);
        env.sim.clock().advance(10000);
        QCOMPARE(adapter->getSecureLogExportStatus(&secure), 0);
        QCOMPARE(secure.getSecureLogExportState(), SecureLogExportState::Completed);
        QCOMPARE(secure.getDocumentCount(), 12u);
        CSystemLogExportStatus system;
        QCOMPARE(adapter->getSystemLogExportStatus(&system), 0);
        QCOMPARE(system.getSystemLogExportState(), SystemLogExportState::Completed);
        QCOMPARE(system.getDocumentCount(), 3u);
        QCOMPARE(adapter->getSystemLogExportStatus(nullptr), 1);
    }

    // The dictionary lists exactly the simulator's result codes.
    void errorMapListsTheSimulatorsCodes()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        CErrorMessageMap map;
        QCOMPARE(adapter->getErrorMessageMap(map), 0);
        for (const CSimResultCodes::Entry &entry : CSimResultCodes::table()) {
            CErrorInfo info;
            QVERIFY(map.getErrorInfo(int(CSimResultCodes::value(entry.code)), info));
            QCOMPARE(info.getErrorShortName(), QLatin1String(entry.shortName));
            QCOMPARE(info.getErrorDescription(), QString::fromUtf8(entry.description));
        }
        CErrorInfo info;
        // The adapter returns 1 for its own failures, so it must not also be a code the server's
        // dictionary explains.
        QVERIFY(!map.getErrorInfo(1, info));
        QVERIFY(map.getErrorInfo(int(CSimResultCodes::value(SimResult::UsedByShow)), info));
        QCOMPARE(info.getErrorSeverityLevel(), ErrorSeverityLevel::Warning);
        // Every severity occurs, so that readers of each can be tried.
        QSet<int> severities;
        for (const CSimResultCodes::Entry &entry : CSimResultCodes::table()) {
            QVERIFY(map.getErrorInfo(int(CSimResultCodes::value(entry.code)), info));
            severities.insert(int(info.getErrorSeverityLevel()));
        }
        // The set drops repeats, so this fails both for a severity that never occurs and for one
        // outside 0 to 4. The outer parentheses keep the macro from splitting the list at its
        // commas.
        QCOMPARE(severities, (QSet<int>{0, 1, 2, 3, 4}));
    }

    void errorMessages()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        changeSystem(env, [](CSimSystem &system) {
            QVERIFY(system.statusMessages.add(SimResult::UsedByShow, true));
            // The flag selects the category read back below: true gives Operational, false gives
            // Hardware.
            QVERIFY(system.statusMessages.add(SimResult::NotImplemented, false));
            // Success cannot be added as a message, so the list holds two entries, in the order
            // they were added.
            QVERIFY(!system.statusMessages.add(SimResult::Success, true));
        });
        CErrorMessageInformation messages;
        QCOMPARE(adapter->getErrorMessages(QString(), &messages), 0);
        const QList<CErrorMessageInfo> list = messages.getErrorMessageList();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].getErrorNumericalValue(), int(CSimResultCodes::value(SimResult::UsedByShow)));
        QCOMPARE(list[0].getErrorCategory(), ErrorCategory::Operational);
        QCOMPARE(list[0].getErrorSeverityLevel(), StatusMessageSeverityLevel::Warning);
        QCOMPARE(list[1].getErrorShortName(), QStringLiteral("NotImplemented"));
        QCOMPARE(list[1].getErrorCategory(), ErrorCategory::Hardware);
        QCOMPARE(adapter->getErrorMessages(QString(), static_cast<CErrorMessageInformation *>(nullptr)), 1);
    }

    // An unreadable document is a failed read: 1, the records as they were.
    void unreadableErrorDocumentsReturnOne_data()
    {
        QTest::addColumn<std::string>("document");
        // Only the inner document is broken, by its missing end tags. The answer around it stays
        // well formed, so the failure comes from reading the document.
        QTest::newRow("malformed") << std::string("&lt;ErrorsDefinition&gt;&lt;Error&gt;");
        QTest::newRow("another root") << std::string("&lt;Nothing/&gt;");
        QTest::newRow("empty") << std::string();
    }

    void unreadableErrorDocumentsReturnOne()
    {
        QFETCH(std::string, document);
        AdapterTestServer env;
        auto adapter = env.adapter();
        env.sim.faults().add("GetErrorMessageMap", documentAnswer("GetErrorMessageMap", document));
        env.sim.faults().add("GetErrorMessages", documentAnswer("GetErrorMessages", document));

        CErrorMessageMap map;
        // An entry from before the call, to show that a failed read neither clears nor replaces
        // the map.
        map.addErrorInfo(42, QStringLiteral("kept"));
        QCOMPARE(adapter->getErrorMessageMap(map), 1);
        CErrorInfo info;
        QVERIFY(map.getErrorInfo(42, info));
        QCOMPARE(info.getErrorDescription(), QStringLiteral("kept"));

        CErrorMessageInformation messages;
        QCOMPARE(adapter->getErrorMessages(QString(), &messages), 1);
        QVERIFY(messages.getErrorMessageList().isEmpty());
    }

    void monitoringDefinitionsAndValues()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        CMonitoringDefinition definition;
        QCOMPARE(adapter->getMonitoringDefinition(&definition), 0);
        QCOMPARE(definition.getDefinitions()->size(), 3);
        QCOMPARE(definition.getDefinitions()->at(1).getName(), QStringLiteral("FanSpeed"));
        QCOMPARE(definition.getDefinitions()->at(1).getFormat(), QStringLiteral("%d rpm"));

        qint32 timeStamp = 0;
        // The values are appended, not assigned: the -1 stays in front of the three read. A caller
        // who wants only the new values must pass an empty list.
        QList<int> values {-1};
        QCOMPARE(adapter->getMonitoringValues(timeStamp, &values), 0);
        QCOMPARE(timeStamp, qint32(CSimClock::DefaultStartMs / 1000));
        QCOMPARE(values, (QList<int> {-1, 52, 2400, 38}));
    }

    // A missing record is refused before anything is sent.
    void nullRecordsReturnOne()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        // Clears whatever setting up the adapter may have logged, so that the count of 0 at the
        // end speaks for the calls below alone.
        env.sim.requestLog().clear();
        qint32 timeStamp = 7;
        QCOMPARE(adapter->getMonitoringValues(timeStamp, nullptr), 1);
        QCOMPARE(timeStamp, 7);
        QCOMPARE(adapter->getMonitoringDefinition(nullptr), 1);
        QCOMPARE(adapter->getSecureLogExportStatus(nullptr), 1);
        QCOMPARE(env.sim.requestLog().size(), std::size_t(0));
    }

    // The diagnostics file of the working directory, no server call.
    void diagnosticsFile()
    {
        AdapterTestServer env;
        auto adapter = env.adapter();
        env.sim.requestLog().clear();
        CMonitoringInformation information;
        // Needs a working directory without the file: a missing file returns 1 and leaves the
        // record empty.
        QCOMPARE(adapter->getMonitoringInformation(information), 1);
        QVERIFY(information.getItemList().isEmpty());

        QFile file(QStringLiteral("Diagnostic.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "<diagnostics><item name=\"Fan\"><property name=\"Speed\" value=\"2400\" unit=\"rpm\"/></item>"
            "</diagnostics>");
        // Closing writes out the buffered text, so the adapter finds the whole document when it
        // opens the file.
        file.close();
        QCOMPARE(adapter->getMonitoringInformation(information), 0);
        QCOMPARE(information.getItemList(), QVector<QString> {QStringLiteral("Fan")});
        QCOMPARE(
            information.getItemProperties(QStringLiteral("Fan")).at(0).getValue(), QStringLiteral("2400"));
        QCOMPARE(env.sim.requestLog().size(), std::size_t(0));
        // Removed so that a later run again starts with the file missing, as the first read above
        // expects.
        QFile::remove(QStringLiteral("Diagnostic.xml"));
    }
};

PENDREL_TEST_MAIN(TestServerMaintenance)
#include "tst_servermaintenance.moc"
