/*
 * Feeds the simulator JSON seeds and XML documents and checks what its state holds afterwards. The
 * tests build their own CSimState or CSimContentStore, so none depends on what another loaded.
 * Seeds go through CSimSeedLoader and are inspected inside state.access(); playlists and keys also
 * go straight into a store, and schedule updates through their reader. Tests of bad input expect a
 * refusal, a reason, and contents that did not grow.
 */
#include "CSimClock.h"
#include "CSimScheduleDocument.h"
#include "CSimSeedLoader.h"
#include "CSimShowPlaylistReader.h"
#include "CSimState.h"
#include "PendrelTestMain.h"
#include "ScopedTimeZone.h"
#include "StdStringMetaType.h"

#include <QDateTime>

#include <cctype>
#include <limits>
#include <set>

// The simulator's content store: its seed, the demo library, its own
// readers of show playlists and key documents, and the player playing what
// the store holds.

namespace {

// Seconds since the epoch in UTC, the unit in which the store keeps a key's window.
std::int64_t now()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Wraps the value of "content" into a whole seed, so a test writes that part alone: "[]" is loaded
// as {"content": []}.
bool loadContent(const QByteArray &content, CSimState &state, QString *error)
{
    return CSimSeedLoader::loadJson("{\"content\": " + content + "}", state, error);
}

// Builds a playlist around the given clip elements. The title has characters outside ASCII, so a
// reader that mishandled UTF-8 would change it.
std::string playlist(const std::string &clips)
{
    return "<ShowPlaylist version=\"1.0\"><Id>show-a</Id><ContentTitleText>Show A – é</ContentTitleText><ClipList>"
           + clips + "</ClipList></ShowPlaylist>";
}

} // namespace

// Qt Test runs the private slots; one with a _data() partner runs once for each row of it, and
// QFETCH reads the row's columns by name.
class TestSimulatorContent : public QObject
{
    Q_OBJECT
private slots:
    // Dozens of compositions of every kind (and of an unknown and an empty
    // one), encrypted and clear, being checked and corrupted; keys valid,
    // near expiry, expired and in the future, of both certificate kinds with
    // an error and with counted plays; shows of the store's compositions,
    // with placeholder clips and with errors; special clips of each type.
    void demoSeedIsARealisticLibrary()
    {
        CSimState state;
        QString error;
        QVERIFY2(CSimSeedLoader::loadFile(PENDREL_SIMULATOR_DATA_DIR "/demo-seed.json", state, &error),
                 qPrintable(error));
        // A failed QVERIFY returns from the lambda and not from the test, so the checks stand last
        // in the slot, with nothing after access() that relies on them.
        state.access([](const CSimStateData &data) {
            const CSimContentStore &store = data.content;
            QVERIFY(store.compositions().size() >= 24);
            std::set<std::string> kinds;
            bool encrypted = false, clear = false, huge = false, immersive = false;
            // One pass collects what occurs anywhere in the library; the flags only ever turn
            // true, and are checked after the loop. A composition sets either encrypted or clear,
            // so both being true needs at least one of each.
            for (const CSimComposition &cpl : store.compositions().items()) {
                kinds.insert(cpl.contentKind);
                (cpl.encrypted ? encrypted : clear) = true;
                // More than 4 GiB, 4294967296 bytes, so a size cut to 32 bits would be noticed.
                // The cast comes before the shift because 4 << 30 does not fit an int.
                huge = huge || cpl.totalSizeInBytes > (quint64(4) << 30);
                immersive = immersive || cpl.hasImmersiveSoundTrack;
            }
            for (const char *kind : {"feature", "trailer", "teaser", "advertisement", "psa", "policy", "rating", "short",
                                     "test", "transitional", "break", ""})
                QVERIFY2(kinds.count(kind), kind);
            QVERIFY(encrypted && clear && huge && immersive);
            // A kind of no group, and compositions being checked or corrupted.
            QVERIFY(kinds.count("ident"));
            // A second pass for states of checking and integrity; one composition may satisfy
            // both.
            bool beingChecked = false, corrupted = false;
            for (const CSimComposition &cpl : store.compositions().items()) {
                beingChecked = beingChecked || cpl.state == ns1__ContentState__BeingChecked;
                corrupted = corrupted || cpl.integrity == ns1__IntegrityState__Corrupted;
            }
            QVERIFY(beingChecked && corrupted);
            // Keys of both certificate kinds with an error and with counted plays.
            std::set<std::string> failing, counted;
            // Collects the certificate kinds of keys with an error and of keys with a playback
            // limit; zero means none in either field.
            for (const CSimKey &key : store.keys().items()) {
                if (key.error != 0)
                    failing.insert(key.matchingCertificateKind);
                if (key.maximumPlaybackCount != 0)
                    counted.insert(key.matchingCertificateKind);
            }
            const std::set<std::string> bothKinds {CSimKey::MediaServerKind, CSimKey::ImmersiveSoundRendererKind};
            // Comparing whole sets asks for both kinds and also refuses a third one among these
            // keys.
            QVERIFY(failing == bothKinds && counted == bothKinds);

            // Read once, so the keys are judged against the same moment.
            const std::int64_t t = now();
            bool valid = false, nearExpiry = false, expired = false, future = false;
            for (const CSimKey &key : store.keys().items()) {
                // More than a day left. With t = 1000000, an end of 1086401 counts as valid and
                // 1086399 as near expiry, while 1086400, exactly a day, counts as neither.
                valid = valid || (key.notValidBefore <= t && key.notValidAfter > t + 86400);
                nearExpiry = nearExpiry || (key.notValidBefore <= t && t < key.notValidAfter && key.notValidAfter < t + 86400);
                // An end equal to t is not yet expired here, nor near expiry, since that needs t <
                // notValidAfter.
                expired = expired || key.notValidAfter < t;
                future = future || key.notValidBefore > t;
            }
            QVERIFY(valid && nearExpiry && expired && future);

            QVERIFY(store.shows().size() >= 3);
            // Gathers the error numbers of the shows; the check below needs two of them to occur
            // and lets others stand beside them.
            std::set<unsigned int> showErrors;
            bool placeholders = false;
            for (const CSimShow &show : store.shows().items()) {
                QVERIFY(!show.summary.title.empty());
                showErrors.insert(show.error);
                for (const CSimShowClip &clip : show.summary.clips)
                    placeholders = placeholders || clip.type == "Placeholder";
                // A clip of type "CPL" must name a composition the store holds; the message gives
                // the id that is missing. Clips of other types are passed over.
                for (const CSimShowClip &clip : show.summary.clips) {
                    if (clip.type == "CPL")
                        QVERIFY2(store.compositions().contains(clip.id), clip.id.c_str());
                }
            }
            QVERIFY(placeholders);
            QVERIFY(showErrors.count(10544) && showErrors.count(10736));
            std::set<int> types;
            for (const CSimSpecialClip &clip : store.specialClips().items())
                types.insert(clip.type);
            // Equality of the sets means each of the three types occurs and no other does.
            QCOMPARE(types, (std::set<int>{ns1__SpecialClipType__Unknown, ns1__SpecialClipType__Black,
                                           ns1__SpecialClipType__Placeholder}));
        });
    }

    // The demo's values agree: the selected show, every scheduled show and
    // every show not named a template play without placeholders; no status
    // message speaks of an immersive sound renderer the server has not.
    void demoSeedAgreesWithItself()
    {
        CSimState state;
        QString error;
        QVERIFY2(CSimSeedLoader::loadFile(PENDREL_SIMULATOR_DATA_DIR "/demo-seed.json", state, &error),
                 qPrintable(error));
        state.access([](const CSimStateData &data) {
            // True at the first placeholder clip; a show without clips has none.
            const auto hasPlaceholder = [](const CSimShow &show) {
                for (const CSimShowClip &clip : show.summary.clips)
                    if (clip.type == "Placeholder")
                        return true;
                return false;
            };
            std::set<std::string> playable;
            int templates = 0;
            for (const CSimShow &show : data.content.shows().items()) {
                // rfind() with position 0 tries the start of the title alone, which makes it a
                // prefix test: "Template A" gives 0, "My Template" gives npos.
                const bool isTemplate = show.summary.title.rfind("Template", 0) == 0;
                // Holds in both directions: a template without a placeholder fails as much as an
                // ordinary show with one. Titles that pass as ordinary shows are collected for the
                // checks below.
                QVERIFY2(hasPlaceholder(show) == isTemplate, show.summary.title.c_str());
                templates += isTemplate ? 1 : 0;
                if (!isTemplate)
                    playable.insert(show.summary.title);
            }
            QCOMPARE(templates, 1);
            // The selection is a pointer and may be null, so it is checked before its title is
            // read.
            const CSimPlayable *selected = data.player.selection();
            QVERIFY(selected);
            QVERIFY2(playable.count(selected->title), selected->title.c_str());
            // The widest range the type can express, so that no scheduled show is left out for its
            // time.
            const std::vector<CSimScheduledShow> scheduled = data.schedule.within(
                std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
            // With an empty schedule the loop below would check nothing and still pass.
            QVERIFY(!scheduled.empty());
            for (const CSimScheduledShow &show : scheduled)
                QVERIFY2(playable.count(show.showTitle), show.showTitle.c_str());
            // The server's host name names its auditorium ("Auditorium 1":
            // "auditorium1-...").
            std::string auditorium;
            // Drops the spaces and lowers the letters. The cast to unsigned char is needed because
            // std::tolower() is undefined for negative values other than EOF, which a plain char
            // may hold.
            for (const char c : data.mainStatus.auditoriumName)
                if (c != ' ')
                    auditorium += char(std::tolower(static_cast<unsigned char>(c)));
            // The hyphen belongs to the prefix: without it "auditorium1" would also accept a host
            // named "auditorium12-...".
            QVERIFY2(data.product.hostname.rfind(auditorium + "-", 0) == 0, data.product.hostname.c_str());
            // Applies when no immersive sound is configured; with it configured, messages may
            // mention a renderer. The search is case-sensitive.
            if (!data.mainStatus.isImmersiveSoundConfigured) {
                for (const CSimStatusMessage &message : data.system.statusMessages.messages())
                    QVERIFY2(message.description.find("renderer") == std::string::npos, message.description.c_str());
            }
        });
    }

    // A bad entry fails the whole seed with a reason; the store stays empty.
    void badContentSeed_data()
    {
        // Each row holds the JSON value of "content" and a part of the message expected for it.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not an object") << QByteArray("[]") << "content must be an object";
        // Unknown names are errors rather than ignored, at the level of the lists and, in the next
        // row, of a single field, so a misspelt seed is noticed.
        QTest::newRow("unknown list") << QByteArray("{\"films\": []}") << "unknown key \"films\" in the content";
        QTest::newRow("unknown field") << QByteArray("{\"compositions\": [{\"id\": \"a\", \"colour\": 1}]}")
                                       << "unknown key \"colour\" in a composition";
        QTest::newRow("no id") << QByteArray("{\"compositions\": [{\"title\": \"a\"}]}") << "a composition has no id";
        QTest::newRow("text expected") << QByteArray("{\"compositions\": [{\"id\": 5}]}") << "must be a text";
        // The value is a whole number, yet is refused because a size cannot be negative.
        QTest::newRow("negative size") << QByteArray("{\"compositions\": [{\"id\": \"a\", \"totalSizeInBytes\": -1}]}")
                                       << "must be a whole number";
        QTest::newRow("unknown state") << QByteArray("{\"compositions\": [{\"id\": \"a\", \"state\": \"Lost\"}]}")
                                       << "\"state\" in a composition is not a known name";
        QTest::newRow("bad time") << QByteArray("{\"keys\": [{\"id\": \"k\", \"cplId\": \"a\", \"notValidAfter\": \"soon\"}]}")
                                  << "\"notValidAfter\" in a key must be";
        QTest::newRow("key without composition") << QByteArray("{\"keys\": [{\"id\": \"k\"}]}")
                                                 << "a key needs an id and a cplId";
        QTest::newRow("rating not an object")
            << QByteArray("{\"compositions\": [{\"id\": \"a\", \"ratings\": [1]}]}") << "a rating must be an object";
        // The playlist's root element is not closed, so it cannot be parsed. The next row's
        // <ShowPlaylist/> is well-formed and gets as far as the missing Id, which has a message of
        // its own.
        QTest::newRow("unreadable playlist") << QByteArray("{\"shows\": [{\"playlist\": \"<ShowPlaylist>\"}]}")
                                             << "a show's playlist cannot be read";
        QTest::newRow("playlist without id")
            << QByteArray("{\"shows\": [{\"playlist\": \"<ShowPlaylist/>\"}]}") << "a show's playlist has no Id";
        QTest::newRow("special clip type") << QByteArray("{\"specialClips\": [{\"title\": \"b\", \"type\": \"Grey\"}]}")
                                           << "\"type\" in a special clip is not a known name";
        QTest::newRow("options not texts") << QByteArray("{\"cplCheckOptions\": [1]}") << "must be a list of texts";
    }

    void badContentSeed()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        CSimState state;
        QString error;
        QVERIFY(!loadContent(content, state, &error));
        // The reason needs to be contained, not equal, so the loader may add details around it.
        QVERIFY2(error.contains(reason), qPrintable(error));
        // The cast gives both sides of QCOMPARE the same type.
        state.access([](const CSimStateData &data) { QCOMPARE(data.content.compositions().size(), std::size_t(0)); });
    }

    // Times: seconds, ISO 8601 (before 1970, in 9999), or relative to now.
    void seedTimes_data()
    {
        // The value is raw JSON, so texts carry their own quotes and plain seconds none. For the
        // "now" rows the expected number is an offset from the current time, for the others the
        // time itself.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("seconds") << QByteArray("-86400") << qint64(-86400);
        // December has 31 days, and 31 * 86400 = 2678400 seconds before the epoch.
        QTest::newRow("before 1970") << QByteArray("\"1969-12-01T00:00:00Z\"") << qint64(-2678400);
        // Far beyond what 32 bits of seconds can hold, so it shows a time that was narrowed on its
        // way.
        QTest::newRow("year 9999") << QByteArray("\"9999-12-31T23:59:59Z\"") << qint64(253402300799);
        // 01:00 in a zone one hour ahead of UTC is midnight UTC, the start of 2024.
        QTest::newRow("with zone") << QByteArray("\"2024-01-01T01:00:00+01:00\"") << qint64(1704067200);
        QTest::newRow("now") << QByteArray("\"now\"") << qint64(0);
        QTest::newRow("now minus a day") << QByteArray("\"now-1d\"") << qint64(-86400);
        // 90 * 60 = 5400 seconds.
        QTest::newRow("now plus 90 minutes") << QByteArray("\"now+90m\"") << qint64(5400);
    }

    void seedTimes()
    {
        QFETCH(QByteArray, value);
        QFETCH(qint64, expected);
        CSimState state;
        QString error;
        // Taken before loading, as the lower bound for times the loader works out from its own
        // clock.
        const std::int64_t before = now();
        QVERIFY2(loadContent("{\"keys\": [{\"id\": \"k\", \"cplId\": \"c\", \"notValidBefore\": " + value + "}]}", state,
                             &error),
                 qPrintable(error));
        // access() hands back what the lambda returns, so the value can be checked outside it. The
        // key "k" is there because the load above succeeded.
        const std::int64_t loaded = state.access(
            [](const CSimStateData &data) { return data.content.keys().find("k")->notValidBefore; });
        // The clock may tick while the seed loads, so a range is accepted. With before = 1000 and
        // a load at 1001, "now+90m" gives 6401, which lies between 6400 and 6401; an exact
        // comparison would fail now and then.
        if (value.startsWith("\"now")) {
            QVERIFY(loaded >= before + expected && loaded <= now() + expected);
        } else {
            QCOMPARE(loaded, expected);
        }
    }

    // The store keeps a show's playlist as received; its summary is what the
    // simulator's own reader takes from it.
    void showPlaylistSummary()
    {
        // Mixes in what the reader must cope with: blanks around a number, a cue list, a comment
        // between clips, an unknown element, and a second clip without an Id.
        const std::string document = playlist(
            "<Clip><Type>CPL</Type><Id>cpl-1</Id><ContentTitleText>Feature</ContentTitleText>"
            "<DurationInMilliseconds> 7200000 </DurationInMilliseconds><ContentKind>Feature</ContentKind>"
            "<CueList><Cue><Name>Lights</Name><OffsetInMilliseconds>0</OffsetInMilliseconds></Cue></CueList></Clip>"
            "<!-- a comment --><Clip><Type>Black</Type><ContentTitleText>Black</ContentTitleText>"
            "<DurationInMilliseconds>5000</DurationInMilliseconds><Unknown>x</Unknown></Clip>");
        CSimShowSummary summary;
        std::string error;
        QVERIFY2(CSimShowPlaylistReader::read(document, summary, &error), error.c_str());
        QCOMPARE(summary.id, std::string("show-a"));
        QCOMPARE(summary.title, std::string("Show A – é"));
        // Checked before the clips are indexed; on a mismatch the test returns here and never
        // reaches clips[0] or clips[1].
        QCOMPARE(summary.clips.size(), std::size_t(2));
        QCOMPARE(summary.clips[0].type, std::string("CPL"));
        QCOMPARE(summary.clips[0].id, std::string("cpl-1"));
        // The blanks around 7200000 in the document do not spoil the number.
        QCOMPARE(summary.clips[0].durationInMilliseconds, quint64(7200000));
        QCOMPARE(summary.clips[1].type, std::string("Black"));
        QCOMPARE(summary.clips[1].durationInMilliseconds, quint64(5000));

        CSimContentStore store;
        QCOMPARE(store.addShowDocument(document, 100), SimResult::Success);
        // Compared with the whole document, including the comment and the unknown element that the
        // summary does not carry, so a playlist rebuilt from the summary would fail.
        QCOMPARE(store.shows().find("show-a")->playlist, document);
    }

    void unreadablePlaylists_data()
    {
        // The rows go from no document at all to one that parses but lacks its Id.
        QTest::addColumn<std::string>("document");
        QTest::newRow("empty") << std::string();
        QTest::newRow("not well-formed") << std::string("<ShowPlaylist><Id>a</Id>");
        QTest::newRow("other root") << std::string("<SmsSchedule/>");
        // Well-formed and with an Id, so the document type declaration is what gets it refused.
        QTest::newRow("document type") << std::string("<!DOCTYPE ShowPlaylist><ShowPlaylist><Id>a</Id></ShowPlaylist>");
        QTest::newRow("no id") << std::string("<ShowPlaylist><ContentTitleText>a</ContentTitleText></ShowPlaylist>");
    }

    void unreadablePlaylists()
    {
        QFETCH(std::string, document);
        CSimContentStore store;
        std::string error;
        // A refusal must show in three ways: the result, a reason in the optional error argument,
        // and a store that gained no show.
        QCOMPARE(store.addShowDocument(document, 0, &error), SimResult::InvalidArgument);
        QVERIFY(!error.empty());
        QCOMPARE(store.shows().size(), std::size_t(0));
    }

    // A schedule update's dates are UTC whatever zone the server's host
    // runs in: a time that host's clocks skip or repeat is read as well.
    void scheduleUpdateDatesAreUtc_data()
    {
        // The three rows also cover the ways to write the zone: none at all, "+00:00" and "Z".
        QTest::addColumn<QString>("date");
        QTest::addColumn<QDateTime>("expected");
        // Berlin's clocks went from 02:00 to 03:00 that day, so 02:30 did not exist there as a
        // local time.
        QTest::newRow("skipped in Berlin") << QString("2024-03-31T02:30:00")
                                           << QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC);
        // Berlin's clocks went back from 03:00 to 02:00 that day, so a local 02:30 occurred twice,
        // at 00:30 and at 01:30 UTC. Neither is the expected 02:30 UTC.
        QTest::newRow("repeated in Berlin") << QString("2024-10-27T02:30:00+00:00")
                                            << QDateTime(QDate(2024, 10, 27), QTime(2, 30), Qt::UTC);
        QTest::newRow("with Z") << QString("2024-03-30T23:00:00Z")
                                << QDateTime(QDate(2024, 3, 30), QTime(23, 0), Qt::UTC);
    }

    void scheduleUpdateDatesAreUtc()
    {
        QFETCH(QString, date);
        QFETCH(QDateTime, expected);
        // Has to exist before read() is called. It is a named variable so that it lasts to the end
        // of the slot; an unnamed temporary would be destroyed at the end of this statement.
        PendrelTest::ScopedTimeZone berlin("Europe/Berlin");
        const std::string document = "<SmsSchedule Version=\"1.0\"><CoveredTimeRange><StartDate>"
                                     "2024-03-30T23:00:00</StartDate><EndDate>2024-10-27T22:59:59</EndDate>"
                                     "</CoveredTimeRange><ScheduledShows><ScheduledShow><ShowTitle>Late"
                                     "</ShowTitle><StartDate>" + date.toStdString()
                                   + "</StartDate><DurationInSeconds>60</DurationInSeconds></ScheduledShow>"
                                     "</ScheduledShows></SmsSchedule>";
        const std::optional<CSimScheduleDocument::Update> update = CSimScheduleDocument::read(document);
        // An unread document gives an empty optional, which must not be dereferenced below.
        QVERIFY(update);
        // The covered range has no zone in its text either. Read as Berlin's winter time, 23:00
        // would be 22:00 UTC, 3600 seconds too early.
        QCOMPARE(update->from, QDateTime(QDate(2024, 3, 30), QTime(23, 0), Qt::UTC).toSecsSinceEpoch());
        QCOMPARE(update->shows.size(), std::size_t(1));
        QCOMPARE(update->shows.front().startSeconds, expected.toSecsSinceEpoch());
    }

    // AddKdm: the key's id and its composition's id without "urn:uuid:", its
    // title and window.
    void keyDocument()
    {
        // The two ids carry the prefix in different case, "urn:uuid:" and "URN:UUID:", and both
        // must lose it. The window reaches from before 1970 to the end of 9999.
        const std::string document =
            "<DCinemaSecurityMessage xmlns=\"urn:x\"><AuthenticatedPublic><MessageId>urn:uuid:k-1</MessageId>"
            "<IssueDate>2024-01-01T00:00:00Z</IssueDate><CompositionPlaylistId>URN:UUID:c-1</CompositionPlaylistId>"
            "<ContentTitleText>Titre</ContentTitleText><ContentKeysNotValidBefore>1969-12-01T00:00:00Z"
            "</ContentKeysNotValidBefore><ContentKeysNotValidAfter>9999-12-31T23:59:59Z</ContentKeysNotValidAfter>"
            "</AuthenticatedPublic></DCinemaSecurityMessage>";
        CSimContentStore store;
        QCOMPARE(store.addKeyDocument(document, 1000), SimResult::Success);
        // Found by the bare id, which shows that the prefix was removed before the key was stored.
        const CSimKey *key = store.keys().find("k-1");
        QVERIFY(key);
        QCOMPARE(key->cplId, std::string("c-1"));
        QCOMPARE(key->title, std::string("Titre"));
        QCOMPARE(key->issueDate, std::int64_t(1704067200));
        QCOMPARE(key->notValidBefore, std::int64_t(-2678400));
        QCOMPARE(key->notValidAfter, std::int64_t(253402300799));
        // The ingest date is the second argument of addKeyDocument(), not something the document
        // says.
        QCOMPARE(key->ingestDate, std::int64_t(1000));
        std::string error;
        // This document names no composition. It is refused with InvalidArgument, and the count
        // below shows that the first key stayed and no second one was added.
        QCOMPARE(store.addKeyDocument("<Kdm><MessageId>k-2</MessageId></Kdm>", 0, &error), SimResult::InvalidArgument);
        QCOMPARE(store.keys().size(), std::size_t(1));
    }

    // The player plays the store's compositions and shows, with the key
    // windows of their encrypted compositions; deleted items go.
    void playerPlaysTheStore()
    {
        CSimState state;
        QString error;
        // The three compositions differ in their keys: "clear" needs none, "locked" has one that
        // ended 1000 seconds after the epoch, and "open" has one that runs to 9000000000. The
        // show's clip claims 1 ms for a composition of 60000 ms, so the test can tell which of the
        // two the player uses.
        const QByteArray content = R"({
            "compositions": [ { "id": "clear", "title": "Clear", "durationInMilliseconds": 60000 },
                              { "id": "locked", "title": "Locked", "encrypted": true, "durationInMilliseconds": 60000 },
                              { "id": "open", "title": "Open", "encrypted": true, "durationInMilliseconds": 60000 } ],
            "keys": [ { "id": "old", "cplId": "locked", "notValidBefore": 0, "notValidAfter": 1000 },
                      { "id": "good", "cplId": "open", "notValidBefore": 0, "notValidAfter": 9000000000 } ],
            "shows": [ { "playlist": "<ShowPlaylist><Id>show</Id><ContentTitleText>Show</ContentTitleText><ClipList><Clip><Type>CPL</Type><Id>clear</Id><DurationInMilliseconds>1</DurationInMilliseconds></Clip></ClipList></ShowPlaylist>" } ] })";
        QVERIFY2(loadContent(content, state, &error), qPrintable(error));
        // The player takes its times in milliseconds, while the key windows above are in seconds.
        const std::int64_t t = CSimClock::DefaultStartMs;
        state.access([t](CSimStateData &data) {
            CSimPlayer &player = data.player;
            // A key exists for "locked", but its window is long over, and that counts as a missing
            // key.
            QCOMPARE(player.select("locked", ns1__ItemType__CPL, t), SimResult::KeyMissing);
            QCOMPARE(player.select("open", ns1__ItemType__CPL, t), SimResult::Success);
            // Each step uses a later time than the one before, as a running clock would give.
            QCOMPARE(player.clear(t + 1000), SimResult::Success);
            QCOMPARE(player.select("show", ns1__ItemType__Show, t + 2000), SimResult::Success);
            player.update(t + 3000);
            // 60000 is the composition's own duration; taking the clip's number from the playlist
            // would give 1.
            QCOMPARE(player.selection()->durationMs(), std::int64_t(60000));
            // The show selected above contains "clear", so both reasons apply at once. The vectors
            // are compared in order, so UsedByShow has to come first.
            QCOMPARE(data.content.cplDeleteErrors("clear", player),
                     (std::vector<SimResult>{SimResult::UsedByShow, SimResult::SelectedInPlayer}));
            // Takes the key "good" along with its composition: of the two keys, one is left below.
            QCOMPARE(data.content.deleteCompositions({"open"}, true, player), SimResult::Success);
            // Hands the changed store to the player before it is asked for "open", which it must
            // no longer find.
            data.content.publishTo(player);
            QCOMPARE(data.content.keys().size(), std::size_t(1));
            QVERIFY(!player.findPlayable("open"));
        });
    }

    // The demo's two storages replace the built-in disk: every kind of
    // composition the ingest filters tell apart, one already on the server,
    // keys valid, near expiry, expired, refused and in the future, an
    // immersive-sound key and a show on each.
    void demoSeedStorages()
    {
        CSimState state;
        QString error;
        QVERIFY2(CSimSeedLoader::loadFile(PENDREL_SIMULATOR_DATA_DIR "/demo-seed.json", state, &error),
                 qPrintable(error));
        state.access([](const CSimStateData &data) {
            std::vector<std::string> names;
            for (const CSimExternalStorage &storage : data.externalStorages.storages())
                names.push_back(storage.name);
            // The order counts: "beta" comes before "Alpha", so a list sorted by name would fail.
            // Exactly two names also means the built-in disk is gone.
            QCOMPARE(names, (std::vector<std::string>{"beta", "Alpha"}));
            QVERIFY(data.mainStatus.changes.externalStorageList != 0);
            std::set<std::string> kinds;
            bool present = false, immersiveKey = false, refusedKey = false;
            int shows = 0;
            const std::int64_t t = now();
            bool valid = false, nearExpiry = false, expired = false, future = false;
            // The flags and counts run over both storages together, so a kind or a key state may
            // come from either.
            for (const CSimExternalStorage &storage : data.externalStorages.storages()) {
                for (const CSimStorageItem &item : storage.items) {
                    // The item's type decides which member is read: the composition for a CPL, the
                    // key for a KDM. Whatever is neither counts as a show.
                    if (item.type == ns1__ItemType__CPL) {
                        kinds.insert(item.composition.contentKind);
                        // True when the same id is already in the server's own store, the case of
                        // an item that needs no second ingest.
                        present = present || data.content.compositions().contains(item.id());
                    } else if (item.type == ns1__ItemType__KDM) {
                        const CSimKey &key = item.key;
                        immersiveKey = immersiveKey || key.matchingCertificateKind == CSimKey::ImmersiveSoundRendererKind;
                        refusedKey = refusedKey || key.error != 0;
                        valid = valid || (key.notValidBefore <= t && key.notValidAfter > t + 86400);
                        nearExpiry = nearExpiry || (key.notValidBefore <= t && t < key.notValidAfter && key.notValidAfter < t + 86400);
                        expired = expired || key.notValidAfter < t;
                        future = future || key.notValidBefore > t;
                    } else {
                        ++shows;
                    }
                }
            }
            // A missing kind is named in the failure message; kinds beyond these are allowed.
            for (const char *kind : {"feature", "trailer", "teaser", "advertisement", "psa", "test"})
                QVERIFY2(kinds.count(kind), kind);
            QVERIFY(present && immersiveKey && refusedKey && valid && nearExpiry && expired && future);
            QCOMPARE(shows, 2);
        });
    }

    void badStorageSeed_data()
    {
        // As with the content rows, the first column is raw JSON, here the value of
        // "externalStorages".
        QTest::addColumn<QByteArray>("storages");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a list") << QByteArray("{}") << "externalStorages must be a list";
        QTest::newRow("entry not an object") << QByteArray("[1]") << "every entry of externalStorages must be an object";
        QTest::newRow("no url") << QByteArray("[{\"name\": \"a\"}]") << "an external storage has no url";
        QTest::newRow("unknown field") << QByteArray("[{\"url\": \"u\", \"colour\": 1}]")
                                       << "unknown key \"colour\" in an external storage";
        // A storage's content follows the rules of the server's own: a key without a cplId gives
        // the same reason as in badContentSeed_data().
        QTest::newRow("bad content") << QByteArray("[{\"url\": \"u\", \"content\": {\"keys\": [{\"id\": \"k\"}]}}]")
                                     << "a key needs an id and a cplId";
    }
    void badStorageSeed()
    {
        QFETCH(QByteArray, storages);
        QFETCH(QString, reason);
        CSimState state;
        QString error;
        // The seed must be refused as a whole, even where the storage entry itself has its url and
        // the mistake sits deeper, in its content.
        QVERIFY(!CSimSeedLoader::loadJson("{\"externalStorages\": " + storages + "}", state, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
        // The built-in disk stays.
        state.access([](const CSimStateData &data) { QCOMPARE(data.externalStorages.storages().size(), std::size_t(1)); });
    }

    // A storage plugged in or taken away moves the storage list's time.
    void storageListChangeTime()
    {
        CSimState state;
        state.access([](CSimStateData &data) {
            // The time the fresh state starts with; the checks compare later values with it and
            // ask for growth, not for a particular number.
            const std::int64_t before = data.mainStatus.changes.externalStorageList;
            CSimExternalStorage storage;
            storage.url = "usb://sdc1";
            data.addExternalStorage(storage, 1000);
            const std::int64_t added = data.mainStatus.changes.externalStorageList;
            QVERIFY(added > before);
            // Nothing has this url, so the call reports false, and the time must stay: a change
            // time that moved without a change would announce a new list for nothing.
            QVERIFY(!data.removeExternalStorage("usb://none", 1001));
            QCOMPARE(data.mainStatus.changes.externalStorageList, added);
            // One time unit after the storage was added, so the new change time can be strictly
            // greater than the last.
            QVERIFY(data.removeExternalStorage("usb://sdc1", 1001));
            QVERIFY(data.mainStatus.changes.externalStorageList > added);
            // The added storage is gone and the built-in disk is what remains.
            QCOMPARE(data.externalStorages.storages().size(), std::size_t(1));
        });
    }
};

// As the class with Q_OBJECT stands in this source file, its moc output has to be included after
// it.
PENDREL_TEST_MAIN(TestSimulatorContent)
#include "tst_simulatorcontent.moc"
