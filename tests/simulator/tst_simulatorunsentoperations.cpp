/*
 * Each test builds its own Session, so it starts with a fresh simulator and a logged-in client,
 * and no state passes from one test to the next. Requests go out through generated call functions,
 * and a check has two levels: the call's return value tells whether the SOAP exchange worked, and
 * the result field of the response tells whether the simulator accepted the operation. A refused
 * operation therefore still returns SOAP_OK. State that a test must prepare or inspect directly is
 * reached through access() on the simulator's state. Time passes by advancing the simulator's
 * clock, so no test waits.
 */
#include "PendrelTestMain.h"
#include "SimTestClient.h"
#include "SimTestServer.h"

// The operations of the projector, automation, schedule, input and ingest
// areas that the console never sends, answered from the simulator's state:
// general-purpose outputs and their pulses, the schedule's status and next
// event, waking the projector, the default input clip, and blocking the
// ingest queue.

namespace {

// Unsigned to match the result fields of the responses that QCOMPARE sets it against.
const unsigned int Success = 0;

// The order of the members matters: the client is built from the server's port, and ready uses
// both. Destruction runs the other way, so the client goes before the server it talks to.
struct Session
{
    SimTestServer server;
    SimTestClient client {server.port()};
    // The login is skipped when the server did not start. A member initializer cannot fail a test,
    // so each test checks ready before its first call.
    bool ready = server.started() && client.login("bob", SimTestServer::BobPassword).result == 0;
};

} // namespace

// Qt Test runs each private slot as a test of its own. The class is declared in a .cpp file, so
// the .moc include at the end is needed to bring in its meta-object code.
class TestSimulatorUnsentOperations : public QObject
{
    Q_OBJECT
private slots:
    // A pulse sets the output for its duration, then the former level
    // comes back; an output that does not exist is refused.
    void outputPulse()
    {
        Session session;
        QVERIFY(session.ready);
        _ns1__SetGpo set;
        set.outputIndex = 2;
        set.upElseDown = true;
        set.pulseDurationInMilliseconds = 500;
        _ns1__SetGpoResponse setResponse;
        QCOMPARE(session.client.call(&soap_call___ns1__SetGpo, set, setResponse), SOAP_OK);
        QCOMPARE(setResponse.SetGpoResult, Success);

        _ns1__GetGpioStatus get;
        _ns1__GetGpioStatusResponse status;
        QCOMPARE(session.client.call(&soap_call___ns1__GetGpioStatus, get, status), SOAP_OK);
        // Both levels are pointers, so they are checked before the list behind them is read.
        QVERIFY(status.gpioStatus && status.gpioStatus->OutputStates);
        // The clock has not moved since SetGpo, so the pulse is still on.
        QVERIFY(status.gpioStatus->OutputStates->boolean.at(2));
        QCOMPARE(status.gpioStatus->InputStates->boolean.size(), std::size_t(8));

        // Advancing by exactly the pulse's 500 ms tests the boundary: at 500 the pulse is already
        // over and the output is low again.
        session.server.sim.clock().advance(500);
        QCOMPARE(session.client.call(&soap_call___ns1__GetGpioStatus, get, status), SOAP_OK);
        QVERIFY(!status.gpioStatus->OutputStates->boolean.at(2));

        // The request still holds the level and duration of the accepted call, so the index alone
        // causes the refusal. The call itself returns SOAP_OK, and the refusal shows in
        // SetGpoResult.
        set.outputIndex = 8;
        QCOMPARE(session.client.call(&soap_call___ns1__SetGpo, set, setResponse), SOAP_OK);
        QCOMPARE(setResponse.SetGpoResult, CSimResultCodes::value(SimResult::InvalidArgument));
    }

    // The next show still to start, in UTC; nothing once all have started.
    void scheduleStatusAndNextEvent()
    {
        Session session;
        QVERIFY(session.ready);
        // The clock's start is in milliseconds while the schedule counts in seconds, hence the
        // division.
        const std::int64_t now = CSimClock::DefaultStartMs / 1000;
        session.server.sim.state().access([&](CSimStateData &data) {
            CSimScheduledShow show;
            show.showTitle = "Matinée";
            show.description = "Family";
            // Ten minutes ahead of the simulator's start, so the show is still to come at the
            // first request.
            show.startSeconds = now + 600;
            show.durationInSeconds = 5400;
            data.schedule.add(show);
        });
        _ns1__GetNextScheduledEventInformation nextRequest;
        _ns1__GetNextScheduledEventInformationResponse next;
        QCOMPARE(session.client.call(&soap_call___ns1__GetNextScheduledEventInformation, nextRequest, next),
            SOAP_OK);
        QVERIFY(next.nextSchedule);
        QCOMPARE(next.nextSchedule->Title, std::string("Matinée"));
        QCOMPARE(next.nextSchedule->Description, std::string("Family"));
        // Converted to a fixed-width integer so that both operands of QCOMPARE have the same type.
        QCOMPARE(std::int64_t(next.nextSchedule->StartDate), now + 600);
        QCOMPARE(next.nextSchedule->DurationInSeconds, ULONG64(5400));

        _ns1__GetScheduleStatus statusRequest;
        _ns1__GetScheduleStatusResponse status;
        QCOMPARE(session.client.call(&soap_call___ns1__GetScheduleStatus, statusRequest, status), SOAP_OK);
        QCOMPARE(status.status->NextScheduleTitle, std::string("Matinée"));

        // 601 seconds pass and the show starts after 600, so it began one second ago and no longer
        // counts as next.
        session.server.sim.clock().advance(601 * 1000);
        QCOMPARE(session.client.call(&soap_call___ns1__GetNextScheduledEventInformation, nextRequest, next),
            SOAP_OK);
        QCOMPARE(next.GetNextScheduledEventInformationResult, Success);
        // Having no next show is not an error: the result is Success and the record is absent.
        QVERIFY(!next.nextSchedule);
    }

    void wakingNeedsSleep()
    {
        Session session;
        QVERIFY(session.ready);
        // A new simulator's projector is not asleep, so the first wake request is refused with
        // WrongState.
        _ns1__SetProjectorOutOfSleepMode wake;
        _ns1__SetProjectorOutOfSleepModeResponse woken;
        QCOMPARE(session.client.call(&soap_call___ns1__SetProjectorOutOfSleepMode, wake, woken), SOAP_OK);
        QCOMPARE(woken.SetProjectorOutOfSleepModeResult, CSimResultCodes::value(SimResult::WrongState));
        _ns1__SetProjectorInSleepMode sleep;
        _ns1__SetProjectorInSleepModeResponse asleep;
        QCOMPARE(session.client.call(&soap_call___ns1__SetProjectorInSleepMode, sleep, asleep), SOAP_OK);
        // The same wake request now succeeds, which also shows that the sleep request took effect,
        // as its own result field is not compared.
        QCOMPARE(session.client.call(&soap_call___ns1__SetProjectorOutOfSleepMode, wake, woken), SOAP_OK);
        QCOMPARE(woken.SetProjectorOutOfSleepModeResult, Success);
        // No operation is used to read the lamp; the test looks at the simulator's state, where
        // waking must have left the lamp on.
        QVERIFY(session.server.sim.state().access(
            [](const CSimStateData &data) { return data.projector.isLampOn(); }));
    }

    void defaultInputClip()
    {
        Session session;
        QVERIFY(session.ready);
        _ns1__GetDefaultInputClip request;
        request.inputType = "LIVE_IP_STREAMING";
        _ns1__GetDefaultInputClipResponse response;
        QCOMPARE(session.client.call(&soap_call___ns1__GetDefaultInputClip, request, response), SOAP_OK);
        QVERIFY(response.defaultInputClip);
        QCOMPARE(response.defaultInputClip->InputType, std::string("LIVE_IP_STREAMING"));
        // The simulator supplies the port itself: the request named nothing but the input type.
        QCOMPARE(response.defaultInputClip->SourcePort, 5000);
    }

    // A blocked queue holds its running job; unblocking runs it on.
    void blockedQueueHoldsItsJob()
    {
        Session session;
        QVERIFY(session.ready);
        // Milliseconds here, unlike the schedule test, because the ingest queue is given its time
        // in the clock's own unit.
        const std::int64_t now = CSimClock::DefaultStartMs;
        const std::string id = session.server.sim.state().access([&](CSimStateData &data) {
            const CSimStorageItem &item = data.externalStorages.find("usb://sdb1")->items[1];
            return data.ingest.add("Trailer", "usb://sdb1", item, now);
        });
        _ns1__BlockIngest block;
        _ns1__BlockIngestResponse blocked;
        QCOMPARE(session.client.call(&soap_call___ns1__BlockIngest, block, blocked), SOAP_OK);
        QCOMPARE(blocked.BlockIngestResult, Success);
        // A minute is three times the 20 seconds that later suffice to finish the job, so a queue
        // that ignored the block would show progress here.
        session.server.sim.clock().advance(60000);
        // Returns a fresh copy of the first job at each call, so every comparison sees the state
        // of that moment. It needs a queue that is not empty.
        const auto job = [&]() {
            return session.server.sim.state().access(
                [](const CSimStateData &data) { return data.ingest.jobs().front(); });
        };
        QCOMPARE(job().state, ns1__IngestJobState__Blocked);
        // Nothing was copied during the blocked minute: all of the job is still to do.
        QCOMPARE(job().remainingSizeInBytes, job().totalSizeInBytes);

        _ns1__UnblockIngest unblock;
        _ns1__UnblockIngestResponse unblocked;
        QCOMPARE(session.client.call(&soap_call___ns1__UnblockIngest, unblock, unblocked), SOAP_OK);
        // The clock has not moved since the unblocking, so the job must be running at once.
        QCOMPARE(job().state, ns1__IngestJobState__Running);
        session.server.sim.clock().advance(20000);
        QCOMPARE(job().state, ns1__IngestJobState__Completed);
        // The finished job is the one added above, not a replacement queued by the unblocking.
        QCOMPARE(job().id, id);
        // The queue is no longer blocked, so unblocking it again is refused with WrongState.
        QCOMPARE(session.client.call(&soap_call___ns1__UnblockIngest, unblock, unblocked), SOAP_OK);
        QCOMPARE(unblocked.UnblockIngestResult, CSimResultCodes::value(SimResult::WrongState));
    }
};

PENDREL_TEST_MAIN(TestSimulatorUnsentOperations)
#include "tst_simulatorunsentoperations.moc"
