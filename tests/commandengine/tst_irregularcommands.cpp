/*
 * Drives the command handler against a fake server and checks the requests whose answer is more
 * than a single result code passed on. A test sets the results a CFakeSmsCommunication gives, runs
 * a request through runRequest() and compares the RequestRun, which holds the calls the server got
 * and the notifications the requester was told. Code 0 stands for success, 1 is expected when a
 * request could not be put to the server, and codes such as 10544 come from the server and must
 * arrive unchanged. The tests that look for text in the log rely on initTestCase() having started
 * it.
 */
#include "CCommandManager.h"
#include "CFakeSmsCommunication.h"
#include "CRecordingNotifier.h"
#include "ICommandHandlerInterface.h"
#include "PendrelTestMain.h"
#include "RequestRun.h"
#include "SampleRecords.h"
#include "TestLog.h"

#include <limits>

using namespace PendrelTest;

namespace {

using ContentErrors = QMap<QString, QVector<unsigned int>>;

// Reduces the notifications to their names in order, so that one comparison checks which came, how
// many and in what order. A failed QCOMPARE leaves the test function, so the calls of first()
// after such a comparison never meet an empty list.
QStringList operations(const QList<Notification> &notifications)
{
    QStringList names;
    for (const Notification &notification : notifications) {
        names << notification.operation;
    }
    return names;
}

// The server, or none when the row asks for no server interface.
CFakeSmsCommunication *serverFor(bool withServer, CFakeSmsCommunication &server)
{
    // The fake stays owned by the test function in both cases; only the pointer given to the
    // request changes.
    return withServer ? &server : nullptr;
}

} // namespace

// Qt Test finds the private slots by name and pairs a test with the function of the same name plus
// "_data", so both have to be renamed together. The class is declared in a source file, which is
// why the moc output is included at the end.
class TestIrregularCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectToHostReportsStatusThenHost_data();
    void connectToHostReportsStatusThenHost();
    void connectToUrlReportsStatusOnly();
    void connectionStatusTurnsTheAnswerIntoACode_data();
    void connectionStatusTurnsTheAnswerIntoACode();
    void hostInformationReportsNoCode();
    void getCplReportsOnlyTheCode();
    void deleteKdmPicksTheSingleOrTheListCall_data();
    void deleteKdmPicksTheSingleOrTheListCall();
    void deleteErrorQueriesStopAtTheFirstFailure_data();
    void deleteErrorQueriesStopAtTheFirstFailure();
    void scheduleReportsTheDayCount_data();
    void scheduleReportsTheDayCount();
    void aDayIsSavedOnlyOverTheCopyExpected_data();
    void aDayIsSavedOnlyOverTheCopyExpected();
    void adjustSecureTimeSendsOnly32BitValues_data();
    void adjustSecureTimeSendsOnly32BitValues();
    void parsingStatusNamesTheStorageInTheRecord_data();
    void parsingStatusNamesTheStorageInTheRecord();
    void requestWithoutItsRecordReportsFailure_data();
    void requestWithoutItsRecordReportsFailure();
    void requestParametersNeverReachTheLog();
};

// Qt Test runs this once before the other slots.
void TestIrregularCommands::initTestCase()
{
    startTestLog();
}

void TestIrregularCommands::connectToHostReportsStatusThenHost_data()
{
    QTest::addColumn<bool>("withServer");
    QTest::addColumn<int>("serverResult");
    QTest::addColumn<int>("expected");
    QTest::newRow("connected") << true << 0 << 0;
    // A server result of 1 reaches the requester as 1, the same code as having no server interface
    // at all. In the last row serverResult has no effect, because the fake is not handed over.
    QTest::newRow("no answer") << true << 1 << 1;
    QTest::newRow("no server interface") << false << 0 << 1;
}

void TestIrregularCommands::connectToHostReportsStatusThenHost()
{
    QFETCH(bool, withServer);
    QFETCH(int, serverResult);
    QFETCH(int, expected);
    CFakeSmsCommunication server;
    server.setDefaultResult(serverResult);
    // The 2 at the end matches the two notifications that this form of connectToHost() makes; the
    // other tests leave that argument out.
    const RequestRun run = runRequest(
        serverFor(withServer, server), [](auto h, auto n) { h->connectToHost(n, "media-1", 43758); }, 2);

    // The size is checked first because at(0) and at(1) need both entries. The connection status
    // has to come before the host, and both carry the same code.
    QCOMPARE(run.notifications.size(), 2);
    QCOMPARE(run.notifications.at(0).operation, QStringLiteral("notifyConnectionStatus"));
    QCOMPARE(run.notifications.at(0).arguments, QVariantList({expected}));
    QCOMPARE(run.notifications.at(1).operation, QStringLiteral("notifyConnectToHost"));
    // Host and port are told on failure too: without a server interface the arguments are 1,
    // "media-1" and 43758.
    QCOMPARE(run.notifications.at(1).arguments, QVariantList({expected, "media-1", 43758}));
    if (withServer) {
        QCOMPARE(run.calls.size(), 1);
        QCOMPARE(run.calls.first().operation, QStringLiteral("connectToServer(host)"));
        QCOMPARE(run.calls.first().arguments, QVariantList({"media-1", 43758}));
    }
}

// The overload that takes a URL makes one notification, without the host notification that follows
// in the overload with host and port. No result is set here, and the expected code is 0.
void TestIrregularCommands::connectToUrlReportsStatusOnly()
{
    CFakeSmsCommunication server;
    const RequestRun run = runRequest(
        &server, [](auto h, auto n) { h->connectToHost(n, QStringLiteral("https://media-1:443")); });

    QCOMPARE(operations(run.notifications), QStringList({"notifyConnectionStatus"}));
    QCOMPARE(run.notifications.first().arguments, QVariantList({0}));
    QCOMPARE(run.calls.size(), 1);
    QCOMPARE(run.calls.first().operation, QStringLiteral("connectToServer(url)"));
    QCOMPARE(run.calls.first().arguments, QVariantList({"https://media-1:443"}));
}

void TestIrregularCommands::connectionStatusTurnsTheAnswerIntoACode_data()
{
    QTest::addColumn<bool>("withServer");
    QTest::addColumn<int>("serverResult");
    QTest::addColumn<int>("expected");
    QTest::newRow("answers") << true << 0 << 0;
    QTest::newRow("does not answer") << true << 1 << 1;
    QTest::newRow("no server interface") << false << 0 << 1;
}

// Only the notification is compared, so the test does not depend on which call the handler uses to
// ask the server.
void TestIrregularCommands::connectionStatusTurnsTheAnswerIntoACode()
{
    QFETCH(bool, withServer);
    QFETCH(int, serverResult);
    QFETCH(int, expected);
    CFakeSmsCommunication server;
    server.setDefaultResult(serverResult);
    const RequestRun run
        = runRequest(serverFor(withServer, server), [](auto h, auto n) { h->getConnectionStatus(n); });

    QCOMPARE(operations(run.notifications), QStringList({"notifyConnectionStatus"}));
    QCOMPARE(run.notifications.first().arguments, QVariantList({expected}));
}

// This notification has no result code, only host and port. It still comes without a server
// interface, then with an empty host and port 43758, so a listener cannot expect a code to tell
// the two cases apart.
void TestIrregularCommands::hostInformationReportsNoCode()
{
    CFakeSmsCommunication server;
    server.setHostInformation(QStringLiteral("media-2"), 8443);
    // Kept in a variable so that exactly the same request runs with the server and without it.
    const auto request = [](auto h, auto n) { h->getHostInformation(n); };

    const RequestRun run = runRequest(&server, request);
    QCOMPARE(operations(run.notifications), QStringList({"notifyHostInformation"}));
    QCOMPARE(run.notifications.first().arguments, QVariantList({"media-2", 8443}));

    const RequestRun alone = runRequest(nullptr, request);
    QCOMPARE(alone.notifications.first().arguments, QVariantList({QString(), 43758}));
}

void TestIrregularCommands::getCplReportsOnlyTheCode()
{
    CFakeSmsCommunication server;
    // A code other than 0 and 1 shows that the server's own number is passed on and not reduced to
    // success or failure. The notification does not repeat the CPL id.
    server.setDefaultResult(10544);
    const RequestRun run = runRequest(&server, [](auto h, auto n) { h->getCpl("cpl-1", n); });

    QCOMPARE(run.calls.size(), 1);
    QCOMPARE(run.calls.first().operation, QStringLiteral("getCpl"));
    QCOMPARE(run.calls.first().arguments, QVariantList({"cpl-1"}));
    QCOMPARE(operations(run.notifications), QStringList({"notifyCpl"}));
    QCOMPARE(run.notifications.first().arguments, QVariantList({10544}));
}

void TestIrregularCommands::deleteKdmPicksTheSingleOrTheListCall_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVariantList>("arguments");
    // Exactly one id goes to the single call, which gets the id itself as its argument.
    QTest::newRow("one id") << QStringList({"kdm-1"}) << "deleteKdm" << QVariantList({"kdm-1"});
    // The argument list has one entry, which is the list of both ids, and not two entries with one
    // id each.
    QTest::newRow("two ids") << QStringList({"kdm-1", "kdm-2"}) << "deleteKdmList"
                             << QVariantList({QStringList({"kdm-1", "kdm-2"})});
    // An empty list is not turned away: it goes to the list call and is sent like any other.
    QTest::newRow("no id") << QStringList() << "deleteKdmList" << QVariantList({QStringList()});
}

void TestIrregularCommands::deleteKdmPicksTheSingleOrTheListCall()
{
    QFETCH(QStringList, ids);
    QFETCH(QString, operation);
    QFETCH(QVariantList, arguments);
    const auto request = [ids](auto h, auto n) { h->deleteKdm(ids, n); };
    // A success and a refusal are both run for each row, each with a fake of its own, so one call
    // is expected every time. The ids come back to the requester whole, whatever the result.
    for (const int result : {0, 10544}) {
        CFakeSmsCommunication server;
        server.setDefaultResult(result);
        const RequestRun run = runRequest(&server, request);
        QCOMPARE(run.calls.size(), 1);
        QCOMPARE(run.calls.first().operation, operation);
        QCOMPARE(run.calls.first().arguments, arguments);
        QCOMPARE(operations(run.notifications), QStringList({"notifyKdmDelete"}));
        QCOMPARE(run.notifications.first().arguments, QVariantList({result, ids}));
    }
    // Without a server interface the requester still learns which ids failed: code 1 and the same
    // ids.
    const RequestRun alone = runRequest(nullptr, request);
    QCOMPARE(alone.notifications.first().arguments, QVariantList({1, ids}));
}

// Rows for three requests that ask the server one id at a time. "asked" holds the ids expected in
// the calls, in order, "answered" those expected in the reported map with the fake's usual errors.
// The server results are used in call order; the single 0 of "all answered" is enough for three
// questions.
void TestIrregularCommands::deleteErrorQueriesStopAtTheFirstFailure_data()
{
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("notification");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QList<int>>("serverResults");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("answered");
    // Answered with the server's not-found code as their one error.
    QTest::addColumn<QStringList>("gone");

    // What differs between the CPL, KDM and show requests. Everything else about them is expected
    // to be the same, so the rows below are made once for each kind.
    struct Kind
    {
        const char *name;
        QString operation;
        QString notification;
        // Builds the request for a row's ids. The ids are captured by value because Qt Test runs
        // the rows after this function has returned, when its local lists are gone.
        std::function<Request(QStringList)> request;
    };
    const QList<Kind> kinds = {
        {"CPL", "getDeleteCplErrors", "notifyCplGetDelError",
            [](QStringList ids) -> Request {
                return [ids](auto h, auto n) { h->getCplDeleteErrors(n, ids); };
            }},
        {"KDM", "getDeleteKdmErrors", "notifyKdmGetDelError",
            [](QStringList ids) -> Request {
                return [ids](auto h, auto n) { h->getKdmDeleteErrors(n, ids); };
            }},
        {"show", "getDeleteShowErrors", "notifyShowGetDelError",
            [](QStringList ids) -> Request {
                return [ids](auto h, auto n) { h->getShowDeleteErrors(n, ids); };
            }},
    };
    const QStringList three = {"a", "b", "c"};
    for (const Kind &kind : kinds) {
        // Capturing by reference is fine here, as the lambda is called only within the same pass
        // of the loop.
        const auto row = [&](const char *what, const QStringList &ids, const QList<int> &results,
                             int expected, const QStringList &asked, const QStringList &answered,
                             const QStringList &gone = {}) {
            // The kind is put before the description, as in "KDM, second fails", to keep the row
            // names different across the three kinds.
            QTest::addRow("%s, %s", kind.name, what)
                << kind.request(ids) << kind.operation << kind.notification << ids << results << expected
                << asked << answered << gone;
        };
        row("all answered", three, {0}, 0, three, three);
        // a is answered with 0 and b with 10544, which ends the questions: c is not asked and the
        // third result stays unused. The answer already got for a is still reported along with the
        // code 10544.
        row("second fails", three, {0, 10544, 0}, 10544, {"a", "b"}, {"a"});
        row("first fails in transport", three, {1}, 1, {"a"}, {});
        // With nothing to ask, no call is made and the code is 1, not 0.
        row("no id", {}, {0}, 1, {}, {});
        // A repeated id is asked again each time, but the map has one entry for it, since the id
        // is the key.
        row("an id twice", {"a", "a"}, {0}, 0, {"a", "a"}, {"a"});
        // Another console deleted an item meanwhile: the questions go on.
        row("second gone", three, {0, 10620, 0}, 0, three, {"a", "c"}, {"b"});
        // All three not-found codes count for all three kinds; a CPL query also goes on after
        // 10626 and 10627.
        row("a key and a show gone", three, {10626, 0, 10627}, 0, three, {"b"}, {"a", "c"});
        // a is gone and stays in the map with 10620; b then fails with 10544, which becomes the
        // code of the whole request and gives b no entry.
        row("gone, then a failure", three, {10620, 10544}, 10544, {"a", "b"}, {}, {"a"});
    }
}

void TestIrregularCommands::deleteErrorQueriesStopAtTheFirstFailure()
{
    QFETCH(Request, request);
    QFETCH(QString, operation);
    QFETCH(QString, notification);
    QFETCH(QList<int>, serverResults);
    QFETCH(int, expected);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, answered);
    QFETCH(QStringList, gone);
    CFakeSmsCommunication server;
    // The results belong to this one operation name, the one the loop below requires of every
    // call.
    server.setResults(operation, serverResults);
    const RequestRun run = runRequest(&server, request);

    QStringList askedIds;
    // Any call of another operation fails the test, so the handler may not put extra questions in
    // between. The id is the first argument of each call.
    for (const FakeServerCall &call : run.calls) {
        QCOMPARE(call.operation, operation);
        askedIds << call.arguments.value(0).toString();
    }
    QCOMPARE(askedIds, asked);
    ContentErrors errors;
    // The two errors the fake gives for an id it answers. An id that was asked but failed must be
    // missing from the map.
    for (const QString &id : answered) {
        errors.insert(id, {10544u, 7u});
    }
    // Finds the code that the server gave for a missing id through the id's place in the calls. In
    // "a key and a show gone", c is at index 2 of the ids asked, so its one error is the third
    // result, 10627. This needs a result listed for each place up to that of the missing id.
    for (int at = 0; at < gone.size(); ++at)
        errors.insert(gone.at(at), {unsigned(serverResults.at(int(asked.indexOf(gone.at(at)))))});
    QCOMPARE(operations(run.notifications), QStringList({notification}));
    QCOMPARE(run.notifications.first().arguments, QVariantList({expected, QVariant::fromValue(errors)}));

    // Without a server interface every row ends the same way, with code 1 and an empty map,
    // whatever ids were asked for.
    const RequestRun alone = runRequest(nullptr, request);
    QCOMPARE(alone.notifications.first().arguments, QVariantList({1, QVariant::fromValue(ContentErrors())}));
}

void TestIrregularCommands::scheduleReportsTheDayCount_data()
{
    QTest::addColumn<ScheduleSeconds>("from");
    QTest::addColumn<ScheduleSeconds>("to");
    QTest::addColumn<int>("serverResult");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("days");
    // Both bounds belong to the range, which decides the day count. From 10 * day to 11 * day - 1
    // the distance is 86399 seconds, less than a day, and counts as 1; one second more makes the
    // distance 86400 and the count 2. A range of a single second still counts as one day.
    const ScheduleSeconds day = 86400;
    QTest::newRow("one day") << 10 * day << 11 * day - 1 << 0 << true << 0 << 1;
    QTest::newRow("a day and a second") << 10 * day << 11 * day << 0 << true << 0 << 2;
    QTest::newRow("one second") << 10 * day << 10 * day << 0 << true << 0 << 1;
    // The day count is reported even when the server refuses: the distance of 604799 seconds gives
    // 7 days next to code 10544.
    QTest::newRow("a week, refused") << 10 * day << 17 * day - 1 << 10544 << true << 10544 << 7;
    // A range the handler turns away makes no call and reports code 1 with 0 days.
    QTest::newRow("ends before it starts") << 11 * day << 10 * day << 0 << false << 1 << 0;
    // Bounds beyond 32 bits travel whole.
    const ScheduleSeconds in2040 = Q_INT64_C(2214172800);
    QTest::newRow("a day in 2040") << in2040 << in2040 + day - 1 << 0 << true << 0 << 1;
    const ScheduleSeconds in2110 = Q_INT64_C(4417977600);
    QTest::newRow("two days in 2110") << in2110 << in2110 + 2 * day - 1 << 0 << true << 0 << 2;
    // The distance between the two limits is itself too large for a signed type of that width, so
    // it has to be ruled out before subtracting or counting.
    QTest::newRow("more days than can be counted")
        << std::numeric_limits<ScheduleSeconds>::min() << std::numeric_limits<ScheduleSeconds>::max() << 0
        << false << 1 << 0;
}

void TestIrregularCommands::scheduleReportsTheDayCount()
{
    QFETCH(ScheduleSeconds, from);
    QFETCH(ScheduleSeconds, to);
    QFETCH(int, serverResult);
    QFETCH(bool, sent);
    QFETCH(int, expected);
    QFETCH(int, days);
    CFakeSmsCommunication server;
    server.setDefaultResult(serverResult);
    const RequestRun run = runRequest(&server, [=](auto h, auto n) { h->getSchedule(from, to, -3600, n); });

    // Checked before first() is used below; for a range that is turned away the list of calls must
    // be empty.
    QCOMPARE(run.calls.size(), sent ? 1 : 0);
    if (sent) {
        QCOMPARE(run.calls.first().operation, QStringLiteral("getSchedule"));
        QCOMPARE(run.calls.first().arguments,
            QVariantList({QVariant::fromValue(from), QVariant::fromValue(to), -3600}));
    }
    QCOMPARE(operations(run.notifications), QStringList({"notifyGetSchedule"}));
    const QVariantList reported = run.notifications.first().arguments;
    QCOMPARE(reported.value(0), QVariant(expected));
    // A record comes with the notification in every row, also when the server refused or was never
    // asked.
    QVERIFY(reported.value(1).value<RecordAddress>().address != 0);
    QCOMPARE(reported.value(2), QVariant(days));
}

void TestIrregularCommands::aDayIsSavedOnlyOverTheCopyExpected_data()
{
    QTest::addColumn<int>("readResult");
    QTest::addColumn<int>("updateResult");
    // The copies the requester knows; the fake server's day is empty.
    QTest::addColumn<QList<QStringList>>("expected");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("reported");
    QTest::addColumn<bool>("copyReported");
    // One known copy that is an empty day, which matches the fake's day. This is not the same as
    // QList<QStringList>(), which means that no copy is known and so matches nothing.
    const QList<QStringList> empty {QStringList()};
    const QList<QStringList> other {QStringList {QStringLiteral("86400 3600 Other")}};
    QTest::newRow("unchanged: saved") << 0 << 0 << empty << true << 0 << false;
    // The matching copy is the second of the two, so the handler has to compare with all of them
    // and not just the first.
    QTest::newRow("one of several known copies") << 0 << 0 << (other + empty) << true << 0 << false;
    // The read succeeds and the update is sent, so the code reported is that of the update.
    QTest::newRow("unchanged, the save refused") << 0 << 10544 << empty << true << 10544 << false;
    // Code 0 with "sent" false: the read went well, but the day is not the one expected. The
    // requester gets the copy that was read instead of a save, so code 0 alone does not mean
    // saved.
    QTest::newRow("changed: not saved, the copy told") << 0 << 0 << other << false << 0 << true;
    QTest::newRow("nothing known: not saved") << 0 << 0 << QList<QStringList>() << false << 0 << true;
    // Without a copy to compare there is nothing to save over and nothing to tell, so the code of
    // the read ends the command.
    QTest::newRow("read refused: not saved blind") << 10544 << 0 << empty << false << 10544 << false;
    QTest::newRow("read not delivered: not saved blind") << 1 << 0 << empty << false << 1 << false;
}

// The read and the save of one day in one command: the update is sent right
// after the read, only when the copy read is one of those expected.
void TestIrregularCommands::aDayIsSavedOnlyOverTheCopyExpected()
{
    QFETCH(int, readResult);
    QFETCH(int, updateResult);
    QFETCH(QList<QStringList>, expected);
    QFETCH(bool, sent);
    QFETCH(int, reported);
    QFETCH(bool, copyReported);
    CFakeSmsCommunication server;
    server.setResult(QStringLiteral("getSchedule"), readResult);
    server.setResult(QStringLiteral("updateSchedule"), updateResult);
    const ScheduleSeconds from = 86400;
    const ScheduleSeconds to = 2 * 86400 - 1;
    const CScheduledShowsInformation schedule = sampleSchedule();
    // The record handed over is a local of the lambda and is gone when the lambda returns. Its
    // content must have been taken by then, as the comparison with the original schedule further
    // down shows.
    const RequestRun run = runRequest(&server, [&](auto h, auto n) {
        CScheduledShowsInformation copy = schedule;
        h->updateScheduleIfUnchanged(&copy, from, to, -3600, expected, n);
    });

    QStringList calls;
    for (const FakeServerCall &call : run.calls)
        calls << call.operation;
    // The read comes first in every row, and the update follows it directly or not at all.
    QCOMPARE(calls, sent ? QStringList({"getSchedule", "updateSchedule"}) : QStringList({"getSchedule"}));
    QCOMPARE(run.calls.first().arguments,
        QVariantList({QVariant::fromValue(from), QVariant::fromValue(to), QVariant::fromValue(ScheduleSeconds(-3600))}));
    // The update has to carry the content the requester passed in, not the day just read from the
    // server.
    if (sent)
        QCOMPARE(run.calls.last().arguments.value(0), contentOf(schedule));
    QCOMPARE(operations(run.notifications), QStringList({"notifyUpdateScheduleIfUnchanged"}));
    const QVariantList told = run.notifications.first().arguments;
    QCOMPARE(told.value(0), QVariant(reported));
    QCOMPARE(told.value(1), QVariant::fromValue(from));
    // This flag says that the update was sent, not that it was accepted: in "unchanged, the save
    // refused" it is true next to code 10544.
    QCOMPARE(told.value(2), QVariant(sent));
    // The address is 0 unless the day turned out to differ, so a listener has to check it before
    // using the copy.
    QCOMPARE(told.value(3).value<RecordAddress>().address != 0, copyReported);
}

void TestIrregularCommands::adjustSecureTimeSendsOnly32BitValues_data()
{
    // The adjustment is passed as an unsigned 64-bit number but means a signed 32-bit one. Two
    // forms are accepted: a plain 32-bit pattern with the upper half 0, and a negative value
    // sign-extended to 64 bits.
    QTest::addColumn<quint64>("adjustment");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("seconds");
    QTest::newRow("5") << quint64(5) << true << 5;
    // The upper half is 0 and the lower half has all bits set, which reads as -1 in a signed
    // 32-bit value.
    QTest::newRow("2^32 - 1 is -1") << quint64(0xFFFFFFFFu) << true << -1;
    QTest::newRow("-1 sign-extended") << quint64(-1) << true << -1;
    QTest::newRow("-2^31 sign-extended") << quint64(0xFFFFFFFF80000000ULL) << true << INT_MIN;
    // The lower half alone is 5, so cutting the value down to 32 bits would send a wrong
    // adjustment instead of turning it away.
    QTest::newRow("2^32 + 5") << (quint64(1) << 32) + 5 << false << 0;
    // The lower half, 5, has its top bit clear, so a sign extension of it would have an upper half
    // of 0.
    QTest::newRow("upper half set, not a sign extension") << quint64(0xFFFFFFFF00000005ULL) << false << 0;
    // This is 0xFFFFFFFF7FFFFFFF: one below the smallest value accepted, with the top bit of the
    // lower half clear.
    QTest::newRow("-2^31 - 1") << quint64(-2147483649LL) << false << 0;
}

void TestIrregularCommands::adjustSecureTimeSendsOnly32BitValues()
{
    QFETCH(quint64, adjustment);
    QFETCH(bool, sent);
    QFETCH(int, seconds);
    CFakeSmsCommunication server;
    const RequestRun run = runRequest(&server, [=](auto h, auto n) { h->adjustSecureTime(adjustment, n); });

    // The requester is told in both cases; a value that does not fit gives code 1 without any
    // call.
    QCOMPARE(operations(run.notifications), QStringList({"notifyAdjustSecureTime"}));
    QCOMPARE(run.notifications.first().arguments, QVariantList({sent ? 0 : 1}));
    QCOMPARE(run.calls.size(), sent ? 1 : 0);
    if (sent) {
        QCOMPARE(run.calls.first().arguments, QVariantList({seconds}));
    } else {
        QVERIFY(readLogFiles().contains(QStringLiteral("the adjustment does not fit in 32 bits")));
    }
}

void TestIrregularCommands::parsingStatusNamesTheStorageInTheRecord_data()
{
    QTest::addColumn<bool>("withServer");
    QTest::addColumn<int>("expected");
    QTest::newRow("server") << true << 0;
    QTest::newRow("no server interface") << false << 1;
}

void TestIrregularCommands::parsingStatusNamesTheStorageInTheRecord()
{
    QFETCH(bool, withServer);
    QFETCH(int, expected);
    CFakeSmsCommunication server;
    const RequestRun run = runRequest(serverFor(withServer, server),
        [](auto h, auto n) { h->getExternalStorageParsingStatus(n, "usb://disk-1", "held answer"); });

    QCOMPARE(operations(run.notifications), QStringList({"notifyExternalStorageParsingStatus"}));
    const QVariantList reported = run.notifications.first().arguments;
    QCOMPARE(reported.value(0), QVariant(expected));
    // The record is there even without a server interface, so a listener may read it next to code
    // 1.
    QVERIFY(reported.value(1).value<RecordAddress>().address != 0);
    if (withServer) {
        QCOMPARE(run.calls.size(), 1);
        QCOMPARE(run.calls.first().arguments, QVariantList({"usb://disk-1", QByteArray("held answer")}));
        // The record told to the requester must be the very one that was handed to the server to
        // be filled, not another one. The last text of the request reaches the server as bytes.
        QCOMPARE(reported.value(1), run.calls.first().outputs.value(0));
    }
}

void TestIrregularCommands::requestWithoutItsRecordReportsFailure_data()
{
    // Each row passes nullptr where the request expects its record. The place of the notifier
    // differs between these requests, so the lambdas take handler and notifier and put them where
    // they belong.
    QTest::addColumn<Request>("request");
    QTest::addColumn<QString>("notification");
    QTest::newRow("addShow") << Request([](auto h, auto n) { h->addShow(nullptr, n); }) << "notifyAddShow";
    QTest::newRow("parseExternalStorage")
        << Request([](auto h, auto n) { h->parseExternalStorage("usb://disk-1", nullptr, n); })
        << "notifyParseExternalStorage";
    QTest::newRow("addIngestJob") << Request([](auto h, auto n) { h->addIngestJob(n, nullptr); })
                                  << "notifyAddIngestJob";
    QTest::newRow("addIngestJobs") << Request([](auto h, auto n) { h->addIngestJobs(n, nullptr); })
                                   << "notifyAddIngestJobs";
    QTest::newRow("addInputClip") << Request([](auto h, auto n) { h->addInputClip(nullptr, n); })
                                  << "notifyAddInputClip";
    QTest::newRow("startLiveIpStreamingDetection")
        << Request([](auto h, auto n) { h->startLiveIpStreamingDetection(n, nullptr); })
        << "notifyStartLiveIpStreamingDetection";
    QTest::newRow("setProjectorLightOutputMode")
        << Request([](auto h, auto n) { h->setProjectorLightOutputMode(n, nullptr); })
        << "notifySetProjectorLightOutputMode";
    // 0 to 86399 is a proper range of one day, so the missing record is the only reason to turn
    // the request down.
    QTest::newRow("updateSchedule") << Request([](auto h, auto n) {
        h->updateSchedule(nullptr, 0, 86399, 0, n);
    }) << "notifyUpdateSchedule";
}

void TestIrregularCommands::requestWithoutItsRecordReportsFailure()
{
    QFETCH(Request, request);
    QFETCH(QString, notification);
    CFakeSmsCommunication server;
    const RequestRun run = runRequest(&server, request);
    // The null record has to be noticed before anything is sent. Only the first argument, the
    // code, is compared, because the remaining ones differ between the notifications.
    QVERIFY(run.calls.isEmpty());
    QCOMPARE(operations(run.notifications), QStringList({notification}));
    QCOMPARE(run.notifications.first().arguments.value(0), QVariant(1));
}

void TestIrregularCommands::requestParametersNeverReachTheLog()
{
    // An unusual text, so that finding it in the log could only come from these requests.
    const QString password = QStringLiteral("pw-7f3a9c");
    CFakeSmsCommunication server;
    runRequest(&server, [&](auto h, auto n) { h->login("operator", password, n); });
    // 2^40 does not fit in 32 bits, so this request takes the path that writes a warning; the
    // warning may give the reason but not the number.
    runRequest(&server, [](auto h, auto n) { h->adjustSecureTime(quint64(1) << 40, n); });
    CCommandManager manager; // no engine: the request is dropped with a warning
    CRecordingNotifier notifier;
    manager.getCommandHandler()->login(QStringLiteral("operator"), password, &notifier);

    // Shows that the dropped request was logged and that the log can be read. Without it the two
    // checks for absence would also pass on an empty log.
    QVERIFY(readLogFiles().contains(QStringLiteral("request dropped")));
    QVERIFY(isAbsentFromLog(password));
    QVERIFY(isAbsentFromLog(QString::number(quint64(1) << 40)));
}

PENDREL_TEST_MAIN(TestIrregularCommands)
#include "tst_irregularcommands.moc"
