/*
 * Exercises the simulator's building blocks directly, with no server and no client in between.
 * Time is passed in as plain milliseconds or driven through the clock, so nearly all tests run
 * without waiting. The largest group feeds JSON seeds to the loader and then reads the resulting
 * state through access(), both for seeds that must load and for seeds that must be refused with a
 * telling message. The rest covers the player's states and modes, version texts, the result code
 * table and the masking of passwords.
 */
#include "CSimApiVersion.h"
#include "CSimClock.h"
#include "CSimPlayer.h"
#include "CSimRequestEntry.h"
#include "CSimResultCodes.h"
#include "CSimSeedLoader.h"
#include "CSimState.h"
#include "PendrelTestMain.h"
#include "StdStringMetaType.h"

#include <QDateTime>

#include <limits>
#include <set>
#include <thread>

// The simulator's parts without the network: the clock, the seed files,
// versions, the table of result codes and the request log's masking.

class TestSimulatorState : public QObject
{
    Q_OBJECT
private slots:
    // The player can be put into each state and mode and stays there while
    // the clock stands; a timed state then ends as usual.
    void forcedPlayerStateHoldsWhileTheClockStands()
    {
        // Walks the enum by number, which relies on the states from Cleared to PreparingToClear
        // having consecutive values. Each state gets a fresh player, so none depends on the one
        // before.
        for (int value = ns1__PlayerState__Cleared; value <= ns1__PlayerState__PreparingToClear; ++value) {
            CSimPlayer player;
            const auto state = ns1__PlayerState(value);
            player.force(state, ns1__PlayerMode2__ManualRepeat, 1000);
            // The same time as in force(), so no time has passed and even a timed state must not
            // move on.
            player.update(1000);
            QCOMPARE(player.state(), state);
            QCOMPARE(player.mode(), ns1__PlayerMode2__ManualRepeat);
        }
        CSimPlayer player;
        player.force(ns1__PlayerState__PreparingToPlay, ns1__PlayerMode2__Scheduled, 1000);
        // Exactly the delay after the forced start: the change to Playing must happen when the
        // delay is reached, not one update later. The forced mode survives the change.
        player.update(1000 + CSimPlayer::PrepareToPlayDelayMs);
        QCOMPARE(player.state(), ns1__PlayerState__Playing);
        QCOMPARE(player.mode(), ns1__PlayerMode2__Scheduled);
    }

    void manualClockMovesOnlyWhenAdvanced()
    {
        CSimClock clock;
        QVERIFY(clock.isManual());
        QCOMPARE(clock.nowMs(), CSimClock::DefaultStartMs);
        std::vector<std::int64_t> told;
        // The listener writes down each time it is told, which lets the end of the test check both
        // how often it was called and with what.
        const int listener = clock.addListener([&](std::int64_t now) { told.push_back(now); });

        clock.advance(1500);
        clock.advance(-10); // never backwards
        QCOMPARE(clock.nowMs(), CSimClock::DefaultStartMs + 1500);
        // 1500 ms is one full second and a half; the seconds are cut off, not rounded, so they
        // grow by 1.
        QCOMPARE(clock.nowSeconds(), std::time_t(CSimClock::DefaultStartMs / 1000 + 1));
        clock.removeListener(listener);
        clock.advance(1);
        // One entry from three calls: the step of -10 changed nothing and so told nobody, and the
        // last step came after the listener was removed.
        QCOMPARE(told, std::vector<std::int64_t>{CSimClock::DefaultStartMs + 1500});
    }

    void realTimeClockRunsScaled()
    {
        CSimClock clock;
        // The clock runs from 0 at 1000 times real speed, so the 20 ms sleep must show as at least
        // 20 000 ms. There is no upper limit, since a sleep may last longer than asked.
        clock.setRealTime(1000.0, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        QVERIFY(clock.nowMs() >= 20 * 1000);
        const std::int64_t before = clock.nowMs();
        clock.advance(1000000); // ignored in real time
        // Had the advance counted, the clock would be at least 1 000 000 ms ahead. Running on its
        // own it would need a full second between the two readings to get there, which leaves room
        // for a slow machine.
        QVERIFY(clock.nowMs() < before + 1000000);
    }

    void apiVersionText_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<bool>("valid");
        // Read only for valid texts; the other rows leave it empty as a filler.
        QTest::addColumn<std::string>("normalised");
        QTest::newRow("1.0") << std::string("1.0") << true << std::string("1.0");
        QTest::newRow("1.12") << std::string("1.12") << true << std::string("1.12");
        QTest::newRow("nil") << std::string("nil") << true << std::string("nil");
        QTest::newRow("empty") << std::string() << false << std::string();
        QTest::newRow("one number") << std::string("1") << false << std::string();
        QTest::newRow("three numbers") << std::string("1.2.3") << false << std::string();
        QTest::newRow("letters") << std::string("v1.2") << false << std::string();
    }

    void apiVersionText()
    {
        QFETCH(std::string, text);
        QFETCH(bool, valid);
        const auto version = CSimApiVersion::parse(text);
        QCOMPARE(bool(version), valid);
        // QTEST compares with the "normalised" column of the current row. An invalid text yields
        // no version, so there is nothing to dereference.
        if (version)
            QTEST(version->toString(), "normalised");
    }

    // Codes and short names are collected in sets, where duplicates collapse. If a set is as large
    // as the table, every entry has its own value.
    void resultCodesAreOneTableWithoutOne()
    {
        std::set<unsigned int> codes;
        std::set<std::string> names;
        for (const CSimResultCodes::Entry &entry : CSimResultCodes::table()) {
            codes.insert(CSimResultCodes::value(entry.code));
            names.insert(entry.shortName);
        }
        QCOMPARE(codes.size(), CSimResultCodes::table().size());
        QCOMPARE(names.size(), CSimResultCodes::table().size());
        // 1 must stay unused: the session tests return it for a call that failed on the way, which
        // must differ from every real result.
        QVERIFY(!codes.count(1));
        QVERIFY(CSimResultCodes::find(CSimResultCodes::value(SimResult::NotImplemented)));
        QVERIFY(!CSimResultCodes::find(1));
    }

    void passwordsAreMaskedInPrintedBodies()
    {
        CSimRequestEntry entry;
        // Three spellings of the element: with the ns1 prefix and an entity in the text, with no
        // prefix, and with another prefix plus an attribute. Masking must not depend on one fixed
        // tag.
        entry.body = "<ns1:Login><ns1:userName>alice</ns1:userName><ns1:password>s3cr&amp;t</ns1:password>"
                     "<password>plain</password><x:password xsi:type=\"t\">other</x:password></ns1:Login>";
        const std::string masked = entry.redactedBody();
        QVERIFY(masked.find("s3cr") == std::string::npos);
        QVERIFY(masked.find("plain") == std::string::npos);
        QVERIFY(masked.find("other") == std::string::npos);
        // Only the password text is replaced; other elements, and the password's own tags, must
        // remain readable.
        QVERIFY(masked.find("<ns1:userName>alice</ns1:userName>") != std::string::npos);
        QVERIFY(masked.find("<ns1:password>***</ns1:password>") != std::string::npos);
    }

    void demoSeedLoads()
    {
        CSimState state;
        QString error;
        QVERIFY2(CSimSeedLoader::loadFile(PENDREL_SIMULATOR_DATA_DIR "/demo-seed.json", state, &error),
                 qPrintable(error));
        // A failing QVERIFY or QCOMPARE returns from the lambda only, not from the test function.
        // That is enough here because nothing follows, but code placed after the access() call
        // would still run.
        state.access([](const CSimStateData &data) {
            // A new state already holds one user, so more than one shows that the seed added some.
            QVERIFY(data.users.users().size() > 1);
            QVERIFY(!data.users.find("Monitor")->hasPassword);
            QVERIFY(!data.product.productName.empty());
            QCOMPARE(data.apiVersion.toString(), std::string("1.2"));
            // Cue groups written two ways, cues kept from show playlists,
            // a title twice; a few input clips of each input type.
            std::set<std::string> groups, titles;
            bool notForShows = false, twice = false;
            for (const CSimCue &cue : data.automation.cues) {
                groups.insert(cue.groupTitle);
                notForShows = notForShows || !cue.isAvailableToShowPlaylist;
                // insert() reports false in its second member when the title is already in the
                // set, which is how a repeated title is found.
                twice = twice || !titles.insert(cue.title).second;
                QVERIFY(!cue.iconTag.empty());
            }
            // The two spellings are separate entries in the set, so this also shows that the
            // loader leaves the case of group titles as written.
            QVERIFY(groups.count("Lights") && groups.count("LIGHTS"));
            // Eight preset macros, a 2K projector unless said otherwise.
            QCOMPARE(data.projector.presetMacros.size(), std::size_t(8));
            QVERIFY(data.projector.allMacros.size() > data.projector.presetMacros.size());
            QVERIFY(notForShows && twice);
            std::set<std::string> inputTypes;
            for (const CSimInputClip &clip : data.inputClips.clips())
                inputTypes.insert(clip.inputType);
            // Comparing whole sets catches an input type too many as well as one too few. The
            // extra parentheses keep the commas in the braces from splitting the macro's
            // arguments.
            QCOMPARE(inputTypes, (std::set<std::string> {"HDMI", "SDI", "LIVE_IP_STREAMING"}));
            // Status messages of every severity, and their change time moved.
            QCOMPARE(data.system.statusMessages.messages().size(), std::size_t(6));
            QVERIFY(data.mainStatus.changes.mainMessages != 0);
            // The demo starts with the evening show selected, stopped.
            QCOMPARE(data.player.state(), ns1__PlayerState__Stopped);
            QVERIFY(data.player.selection());
            QCOMPARE(data.player.selection()->type, ns1__ItemType__Show);
        });
    }

    // Every field of a cue and of an input clip comes from the seed; the
    // lists replace the built-in ones.
    void cuesAndInputClipsFromASeed()
    {
        // The first cue fills in each field and the second only the title, so the defaults can be
        // checked as well. Both are called "Up", which is allowed for cues, whereas two input
        // clips with one title are refused.
        const QByteArray json = R"({
            "cues": [
                { "title": "Up", "groupTitle": "Lights", "iconTag": "light100", "isAvailableToShowPlaylist": false,
                  "isAvailableToUser": false, "expectedShowDurationMs": 4000, "showTitle": "Late show",
                  "rewindOffsetMs": 250, "error": 7 },
                { "title": "Up" } ],
            "inputClips": [
                { "title": "Feed", "inputType": "LIVE_IP_STREAMING", "durationMs": 60000, "contentKind": "Event",
                  "projectorMacro": "Flat", "sourceIpAddress": "239.0.0.1", "sourcePort": 5004,
                  "networkInterface": "eth1", "videoPid": "256", "audioPid": "257", "textPid": "258",
                  "audioDelayMs": -40, "error": 9 } ] })";
        CSimState state;
        QString error;
        QVERIFY2(CSimSeedLoader::loadJson(json, state, &error), qPrintable(error));
        state.access([](const CSimStateData &data) {
            QCOMPARE(data.automation.cues.size(), std::size_t(2));
            const CSimCue &cue = data.automation.cues.front();
            QCOMPARE(cue.groupTitle, std::string("Lights"));
            QCOMPARE(cue.iconTag, std::string("light100"));
            QVERIFY(!cue.isAvailableToShowPlaylist && !cue.isAvailableToUser);
            QCOMPARE(cue.expectedShowDurationMs, std::uint64_t(4000));
            QCOMPARE(cue.showTitle, std::string("Late show"));
            QCOMPARE(cue.rewindOffsetMs, std::uint64_t(250));
            QCOMPARE(cue.error, 7u);
            QVERIFY(data.automation.cues.back().isAvailableToShowPlaylist); // the defaults
            // One clip, the seed's own: the list in the seed takes the place of the built-in clips
            // and is not added to them.
            QCOMPARE(data.inputClips.clips().size(), std::size_t(1));
            const CSimInputClip &clip = data.inputClips.clips().front();
            QCOMPARE(clip.title, std::string("Feed"));
            QCOMPARE(clip.inputType, std::string("LIVE_IP_STREAMING"));
            QCOMPARE(clip.durationMs, std::uint64_t(60000));
            QCOMPARE(clip.contentKind, std::string("Event"));
            QCOMPARE(clip.projectorMacro, std::string("Flat"));
            QCOMPARE(clip.sourceIpAddress, std::string("239.0.0.1"));
            QCOMPARE(clip.sourcePort, 5004);
            QCOMPARE(clip.networkInterface, std::string("eth1"));
            // Joining the three texts checks them in one go; a swapped pair would change the order
            // of the digits and fail.
            QCOMPARE(clip.videoPid + clip.audioPid + clip.textPid, std::string("256257258"));
            // The delay is signed, unlike the durations above, so a negative value has to come
            // through unchanged.
            QCOMPARE(clip.audioDelayMs, -40);
            QCOMPARE(clip.error, 9u);
        });
    }

    // A seed's selection waits for the clock: playing counts from the first
    // update, however late the clock starts.
    void seedSelectsForThePlayer()
    {
        // A fragment without outer braces, so that each document below can put its own player part
        // behind the same valid content.
        const QByteArray content =
            R"("content": {"compositions": [{"id": "c1", "title": "One", "durationInMilliseconds": 60000}]})";
        CSimState state;
        QString error;
        QVERIFY2(CSimSeedLoader::loadJson("{" + content + R"(, "player": {"select": "c1", "playing": true}})", state,
                                          &error),
                 qPrintable(error));
        state.access([](CSimStateData &data) {
            // The first update sets the starting point: at 5 000 000 ms the item is already
            // playing, but at position 0. The next update, 1500 ms later, gives position 1500.
            data.player.update(5000000);
            QCOMPARE(data.player.state(), ns1__PlayerState__Playing);
            QCOMPARE(data.player.positionMs(), std::uint64_t(0));
            data.player.update(5001500);
            QCOMPARE(data.player.positionMs(), std::uint64_t(1500));
        });
        // Three ways to get the player part wrong: an id that is not in the content, a text where
        // a flag is needed, and a misspelt key. The content is valid each time, so the refusal
        // comes from the player part.
        for (const QByteArray &player : {QByteArray(R"("player": {"select": "c2"})"),
                                         QByteArray(R"("player": {"select": "c1", "playing": "yes"})"),
                                         QByteArray(R"("player": {"selected": "c1"})")}) {
            CSimState other;
            QVERIFY(!CSimSeedLoader::loadJson("{" + content + ", " + player + "}", other, &error));
            other.access([](const CSimStateData &data) { QVERIFY(!data.player.selection()); });
        }
    }

    // The scheduler or the master drives the player in modes 1 and 3.
    void transportIsRefusedUnlessTheOperatorDrives_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("refused");
        QTest::newRow("manual") << int(ns1__PlayerMode2__Manual) << false;
        QTest::newRow("scheduled") << int(ns1__PlayerMode2__Scheduled) << true;
        QTest::newRow("manual repeat") << int(ns1__PlayerMode2__ManualRepeat) << false;
        QTest::newRow("slave") << int(ns1__PlayerMode2__Slave) << true;
    }

    // Sends the same series of commands in each mode. Where the scheduler or the master drives,
    // every command must answer WrongState and have no effect; otherwise every one must succeed.
    void transportIsRefusedUnlessTheOperatorDrives()
    {
        QFETCH(int, mode);
        QFETCH(bool, refused);
        CSimPlayable item;
        item.id = "c1";
        item.clips.push_back({"c1", "One", 60000});
        CSimPlayer player;
        player.addPlayable(item);
        player.changeMode(ns1__PlayerMode2(mode), 0);
        const SimResult expected = refused ? SimResult::WrongState : SimResult::Success;
        QCOMPARE(player.select("c1", ns1__ItemType__CPL, 0), expected);
        // Puts the item in place without going through select(), which two of the modes refuse.
        // The later commands then have a selection to act on, so a WrongState comes from the mode
        // and not from an empty player.
        player.seedSelection("c1", false);
        // A seeded selection takes effect at the first update, so this has to come before play().
        player.update(1000);
        QCOMPARE(player.play(1000), expected);
        QCOMPARE(player.changePosition(1000, 2000), expected);
        QCOMPARE(player.stop(2000), expected);
        QCOMPARE(player.clear(3000), expected);
        // In the refused modes the player still shows the seeded, stopped item, since even clear()
        // did nothing. In the manual modes clear() at the end has emptied it.
        QCOMPARE(player.state(), refused ? ns1__PlayerState__Stopped : ns1__PlayerState__Cleared);
    }

    void seedFile_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Has three meanings: a null string says the seed must load, an empty one that it must
        // fail with some message, and any other text is a fragment the message must contain.
        QTest::addColumn<QString>("error");
        QTest::newRow("users and version")
            << QByteArray(R"({"apiVersion": "nil", "users": [{"name": "ann", "password": "pw", "role": "ShowManager"}]})")
            << QString();
        // QString("") is empty but not null, so this row expects a failure. The wording is left
        // open, and the test only requires that there is a message.
        QTest::newRow("not JSON") << QByteArray("{users") << QString("");
        QTest::newRow("not an object") << QByteArray("[]") << QString("not a JSON object");
        QTest::newRow("unknown key") << QByteArray(R"({"user": []})") << QString("unknown key \"user\"");
        QTest::newRow("bad version") << QByteArray(R"({"apiVersion": "2"})") << QString("apiVersion");
        // A version must be quoted: as JSON numbers, 1.1 and 1.10 would be the same value.
        QTest::newRow("version not text") << QByteArray(R"({"apiVersion": 1.2})") << QString("must be a text");
        QTest::newRow("unknown role")
            << QByteArray(R"({"users": [{"name": "ann", "password": "pw", "role": "Janitor"}]})")
            << QString("unknown role \"Janitor\"");
        QTest::newRow("user without name") << QByteArray(R"({"users": [{"role": "Projection"}]})")
                                           << QString("has no name");
        // The name and role are acceptable here; it is the password that gets this seed refused.
        QTest::newRow("monitor password in a seed")
            << QByteArray(R"({"users": [{"name": "Monitor", "password": "x", "role": "Monitoring"}]})")
            << QString("password of Monitor");
        QTest::newRow("cue without title") << QByteArray(R"({"cues": [{"groupTitle": "Lights"}]})")
                                           << QString("a cue has no title");
        QTest::newRow("unknown cue field") << QByteArray(R"({"cues": [{"title": "Up", "colour": "red"}]})")
                                           << QString("unknown key \"colour\" in a cue");
        QTest::newRow("cues not a list") << QByteArray(R"({"cues": {"title": "Up"}})") << QString("cues must be a list");
        QTest::newRow("input clip without input type") << QByteArray(R"({"inputClips": [{"title": "Feed"}]})")
                                                       << QString("needs a title and an input type");
        // The clips differ in input type, yet the title alone must be unique.
        QTest::newRow("input clip title twice")
            << QByteArray(R"({"inputClips": [{"title": "Feed", "inputType": "SDI"}, {"title": "Feed", "inputType": "HDMI"}]})")
            << QString("two input clips have the title \"Feed\"");
        QTest::newRow("port not a whole number")
            << QByteArray(R"({"inputClips": [{"title": "Feed", "inputType": "SDI", "sourcePort": 50.5}]})")
            << QString("\"sourcePort\" in an input clip must be a whole number");
        QTest::newRow("status messages not a list") << QByteArray(R"({"statusMessages": {}})")
                                                    << QString("statusMessages must be a list");
        QTest::newRow("unknown status message field")
            << QByteArray(R"({"statusMessages": [{"text": "x"}]})") << QString("unknown key \"text\"");
        // The quotes make the 7 a text, and the loader does not convert it to a number.
        QTest::newRow("status message value not a number")
            << QByteArray(R"({"statusMessages": [{"numericalValue": "7"}]})") << QString("must be a number");
        QTest::newRow("projector macros not a list") << QByteArray(R"({"projector": {"presetMacros": "Flat"}})")
                                                     << QString("projector.presetMacros must be a list");
        QTest::newRow("empty macro name") << QByteArray(R"({"projector": {"allMacros": ["Flat", ""]}})")
                                          << QString("every entry of projector.allMacros must be a name");
        QTest::newRow("unknown projector field") << QByteArray(R"({"projector": {"lamp": true}})")
                                                 << QString("unknown key \"lamp\" in projector");
        // Flags must be real JSON booleans; 1 is not taken for true.
        QTest::newRow("resolution not a flag") << QByteArray(R"({"projector": {"resolution4K": 1}})")
                                               << QString("projector.resolution4K must be true or false");
        QTest::newRow("unknown product field") << QByteArray(R"({"productInformation": {"colour": "red"}})")
                                               << QString("unknown key \"colour\"");
        // 900 minutes are 15 hours, just beyond the upper limit of 840, which is 14 hours; the
        // lower limit of -720 is minus 12 hours.
        QTest::newRow("offset out of range") << QByteArray(R"({"mainStatus": {"timeZoneOffsetInMinutes": 900}})")
                                             << QString("from -720 to 840");
        QTest::newRow("schedule not a list") << QByteArray(R"({"schedule": {}})") << QString("must be a list");
        QTest::newRow("scheduled show without duration")
            << QByteArray(R"({"schedule": [{"showTitle": "A", "start": "now"}]})") << QString("durationSeconds");
        // A start is given either as "start" or as "day" with "time"; both together would leave
        // open which one counts, so the seed is refused.
        QTest::newRow("scheduled show with two starts")
            << QByteArray(R"({"schedule": [{"showTitle": "A", "durationSeconds": 60, "start": "now", "day": 0, "time": "10:00"}]})")
            << QString("either \"start\" or");
        QTest::newRow("scheduled show at a bad time")
            << QByteArray(R"({"schedule": [{"showTitle": "A", "durationSeconds": 60, "day": 0, "time": "25:00"}]})")
            << QString("\"time\" \"hh:mm\"");
    }

    // Scheduled shows from a seed: wall-clock starts on the server's date
    // with its offset, UTC starts as given; the schedule replaces the old.
    void scheduleFromASeed()
    {
        CSimState state;
        // An entry from before the load. The seed's list must replace it, which is why two shows
        // are expected afterwards and not three.
        state.access([](CSimStateData &data) {
            CSimScheduledShow old;
            old.showTitle = "Old";
            old.durationInSeconds = 60;
            data.schedule.add(old);
        });
        // The seed's 120 minutes in seconds, 7200, as the date calculation below works in seconds.
        const qint64 offset = 120 * 60;
        // Adds the offset to the current UTC time and reads the result as if it were UTC, which
        // gives the date on the server's wall clock whatever the time zone of the test machine.
        auto serverToday = [offset] {
            return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + offset, Qt::UTC).date();
        };
        // The date is taken before and after the load, because the loader reads the time itself
        // and midnight may fall in between.
        const QDate before = serverToday();
        QString error;
        // The offset stands behind the schedule in the text and still has to apply to it, so the
        // order of the keys must not matter.
        QVERIFY2(CSimSeedLoader::loadJson(R"({"schedule": [
                                                {"showTitle": "Evening", "durationSeconds": 5400, "day": 1, "time": "20:00"},
                                                {"showTitle": "Fixed", "durationSeconds": 60, "start": "2030-01-02T03:04:00Z",
                                                 "description": "d", "error": 7}],
                                             "mainStatus": {"timeZoneOffsetInMinutes": 120}})",
                                          state, &error),
                 qPrintable(error));
        const QDate after = serverToday();
        state.access([&](const CSimStateData &data) {
            QCOMPARE(data.mainStatus.timeZoneOffsetInMinutes, 120);
            const std::vector<CSimScheduledShow> shows = data.schedule.within(0, std::numeric_limits<std::int64_t>::max());
            QCOMPARE(shows.size(), std::size_t(2));
            // Day 1 at 20:00 is tomorrow evening on the server's clock. With the server 120
            // minutes ahead, that is 18:00 UTC, the time compared below.
            QCOMPARE(shows.at(0).showTitle, std::string("Evening"));
            // Server midnight may pass during the load.
            QVERIFY(shows.at(0).startSeconds == QDateTime(before.addDays(1), QTime(18, 0), Qt::UTC).toSecsSinceEpoch()
                || shows.at(0).startSeconds == QDateTime(after.addDays(1), QTime(18, 0), Qt::UTC).toSecsSinceEpoch());
            QCOMPARE(shows.at(0).durationInSeconds, 5400u);
            // This start was written in UTC, so it must not be shifted by the 120 minutes.
            QCOMPARE(shows.at(1).startSeconds, QDateTime(QDate(2030, 1, 2), QTime(3, 4), Qt::UTC).toSecsSinceEpoch());
            QCOMPARE(shows.at(1).description, std::string("d"));
            QCOMPARE(shows.at(1).error, 7u);
        });
    }

    void projectorFromASeed()
    {
        CSimState state;
        QString error;
        // Each list has a different length, so values landing in the wrong list would show.
        QVERIFY2(CSimSeedLoader::loadJson(R"({"projector": {"presetMacros": ["A", "B"], "allMacros": ["A", "B", "C"],
                                           "testPatterns": ["Red"], "resolution4K": false}})",
                                          state, &error),
                 qPrintable(error));
        state.access([](const CSimStateData &data) {
            QCOMPARE(data.projector.presetMacros, (std::vector<std::string> {"A", "B"}));
            QCOMPARE(data.projector.allMacros.size(), std::size_t(3));
            QCOMPARE(data.projector.testPatterns, std::vector<std::string> {"Red"});
            // The width is not in the seed; it follows from resolution4K being false, which makes
            // this a 2K projector 2048 pixels wide.
            QCOMPARE(data.projector.maximumWidth(), 2048u);
        });
    }

    // A bad seed changes nothing, even when its first parts were good.
    void seedFile()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        CSimState state;
        QString message;
        const bool loaded = CSimSeedLoader::loadJson(json, state, &message);
        // Only a null expectation means success, so the rows with an empty text are expected to
        // fail too.
        QCOMPARE(loaded, error.isNull());
        if (loaded) {
            state.access([](const CSimStateData &data) {
                // The one row that loads sets the version to nil and adds ann, so these checks are
                // written for it. Another row that loads would need checks of its own.
                QVERIFY(data.apiVersion.nil);
                QCOMPARE(data.users.find("ann")->role, ns1__UserRole__ShowManager);
            });
            return;
        }
        // Every message contains the empty text, so the second condition is what gives the "not
        // JSON" row something to prove.
        QVERIFY2(message.contains(error) && !message.isEmpty(), qPrintable(message));
        state.access([](const CSimStateData &data) {
            // The state must look new: just the built-in user, even when the refused seed had a
            // valid user name and password before its mistake.
            QCOMPARE(data.users.users().size(), std::size_t(1));
            QCOMPARE(data.apiVersion.toString(), std::string("1.2"));
            // The expected counts come from freshly built objects, so the built-in lists can
            // change without touching this test.
            QCOMPARE(data.automation.cues.size(), CSimAutomation().cues.size());
            QCOMPARE(data.inputClips.clips().size(), CSimInputClips().clips().size());
        });
    }

    // loadFile() must put the path into its message, so that whoever passed the wrong file can
    // tell which one could not be read.
    void seedErrorNamesTheFile()
    {
        CSimState state;
        QString message;
        QVERIFY(!CSimSeedLoader::loadFile("/nonexistent/seed.json", state, &message));
        QVERIFY2(message.contains("/nonexistent/seed.json"), qPrintable(message));
    }
};

// As the test class is defined in this .cpp, the moc output included next supplies its meta-object
// code.
PENDREL_TEST_MAIN(TestSimulatorState)
#include "tst_simulatorstate.moc"
