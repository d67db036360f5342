/*
 * Checks how a show record derives its validity, duration, dates and JSON map, and how a list of
 * such records looks up, removes and copies them. The helpers in the unnamed namespace build
 * records with just the properties a test needs, and the table-driven tests feed them to CShowInfo
 * row by row. Times are given as offsets from the fixed BaseTime, so results do not depend on the
 * clock. The list tests at the end add records by pointer and read them back through lookups,
 * titles or the JSON map.
 */
#include "CDateTime.h"
#include "CShowInfo.h"
#include "CShowInformation.h"
#include "KeyWindows.h"
#include "PendrelTestMain.h"

#include <limits>

using namespace PendrelTest;

namespace {

// A show as a table column.
struct Show
{
    CShowInfo record;
};

// Called without windows, this gives a show that has no key at all, which is the case behind the
// row "no window". Integrity defaults to valid because other states outrank the key checks and
// would hide them.
Show show(bool encrypted, const QList<TimeWindow> &windows = {},
          IntegrityState integrity = IntegrityState::IntegrityStateValid)
{
    Show s;
    s.record.setHasEncryptedClips(encrypted);
    s.record.addTimeWindowList(windows);
    s.record.setIntegrityState(integrity);
    return s;
}

// Takes the show by value, so several rows can start from the same base show without changing it.
// The renderer windows are added to the windows the show already has: a row built from a valid
// show therefore carries both kinds.
Show withImmersive(Show s, IntegrityState integrity, bool trackEncrypted,
                   const QList<TimeWindow> &rendererWindows = {})
{
    s.record.setHasImmersiveSoundTrack(true);
    s.record.setImmersiveSoundIntegrity(integrity);
    s.record.setIsImmersiveSoundTrackEncrypted(trackEncrypted);
    s.record.addTimeWindowList(rendererWindows);
    return s;
}

CShowInfo named(const QString &id, const QString &title)
{
    CShowInfo s;
    s.setId(id);
    s.setTitle(title);
    return s;
}

// Reads the titles in list order, so one comparison covers which records remain as well as their
// order.
QStringList titles(CShowInformation &list)
{
    QStringList result;
    for (const CShowInfo &s : *list.getShowList())
        result << s.getTitle();
    return result;
}

const IntegrityState Fine = IntegrityState::IntegrityStateValid;
const IntegrityState Corrupted = IntegrityState::IntegrityStateCorrupted;
const IntegrityState Incomplete = IntegrityState::IntegrityStateIncomplete;

} // namespace

// Lets QTest::addColumn and QFETCH carry a Show through Qt's meta-type system. The macro
// specialises a Qt template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Show)

class TestShowInfo : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after each test function and each data row. The offset is set through a
    // static call, so a value left behind would reach the tests that follow.
    void cleanup() { CDateTime::setProjectorTimeZoneOffsetInSeconds(0); }

    // Integrity, then the keys of encrypted clips, then the immersive sound
    // track; the current time is BaseTime.
    void validity_data()
    {
        QTest::addColumn<Show>("show");
        QTest::addColumn<bool>("considerImmersive");
        QTest::addColumn<int>("validity");

        const Show valid = show(true, {validWindow()});
        // The same show with valid integrity yields 1 in the row "valid key"; the incomplete state
        // turns that into 3 before the keys matter.
        QTest::newRow("incomplete beats encryption") << show(true, {validWindow()}, Incomplete) << true << 3;
        QTest::newRow("incomplete beats not encrypted") << show(false, {}, Incomplete) << true << 3;
        QTest::newRow("corrupted") << show(true, {validWindow()}, Corrupted) << true << 8;
        // The expired window has no effect here: without encrypted clips no key is needed, so the
        // result is 5 and not the 0 of the row "past key".
        QTest::newRow("not encrypted") << show(false, {pastWindow()}) << true << 5;
        QTest::newRow("valid key") << valid << true << 1;
        QTest::newRow("near expiry") << show(true, {nearExpiryWindow()}) << true << 2;
        QTest::newRow("future key") << show(true, {futureWindow()}) << true << 7;
        QTest::newRow("past key") << show(true, {pastWindow()}) << true << 0;
        QTest::newRow("no window") << show(true) << true << 4;
        // A renderer window covers the current time, yet the result is the same 4 as with no
        // window: such windows do not unlock the encrypted clips.
        QTest::newRow("renderer windows only") << show(true, {rendererWindow(-OneDay, OneDay * 7)}) << true << 4;
        QTest::newRow("not encrypted, immersive not encrypted")
            << withImmersive(show(false), Fine, false) << true << 16;
        // Same show as in the row above; with the immersive track left out of account, 16 becomes
        // 5.
        QTest::newRow("not encrypted, immersive not considered")
            << withImmersive(show(false), Fine, false) << false << 5;
        // The corrupted immersive track would turn a valid show into 14, but a near expiry stays
        // 2. The clip keys therefore outrank the immersive track here.
        QTest::newRow("near expiry, broken immersive track")
            << withImmersive(show(true, {nearExpiryWindow()}), Corrupted, true) << true << 2;
        QTest::newRow("valid, immersive incomplete") << withImmersive(valid, Incomplete, false) << true << 11;
        QTest::newRow("valid, immersive corrupted") << withImmersive(valid, Corrupted, false) << true << 14;
        // The base show has a valid clip key, which does not count for the encrypted immersive
        // track. With no renderer window the result is 12.
        QTest::newRow("valid, renderer key missing") << withImmersive(valid, Fine, true) << true << 12;
        // The window opens one day after BaseTime and closes a day later, so the renderer key
        // exists but is not usable yet.
        QTest::newRow("valid, renderer key in future")
            << withImmersive(valid, Fine, true, {rendererWindow(OneDay, 2 * OneDay)}) << true << 10;
        QTest::newRow("valid, renderer key expired")
            << withImmersive(valid, Fine, true, {rendererWindow(-2 * OneDay, -OneDay)}) << true << 9;
        QTest::newRow("valid, renderer key valid")
            << withImmersive(valid, Fine, true, {rendererWindow(-OneDay, 7 * OneDay)}) << true << 1;
    }
    void validity()
    {
        QFETCH(Show, show);
        QFETCH(bool, considerImmersive);
        // The enum is cast to int because the table holds plain numbers; QTEST fetches the
        // expected value from the column named "validity".
        QTEST(int(show.record.isShowValid(BaseTime, considerImmersive)), "validity");
    }

    void duration_data()
    {
        QTest::addColumn<qint64>("reported");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expectedText");
        // 5400000 ms are 5400 s, or 1 h 30 min 0 s. The parts are not padded with zeros, hence
        // "1:30:0".
        QTest::newRow("no expected duration") << qint64(5400000) << qint64(0) << qint64(5400000) << "1:30:0"
                                              << "0:0:0";
        // 3723000 ms are 1 h, 2 min and 3 s. Both the duration and its text follow the expected
        // value, although 5400000 was reported.
        QTest::newRow("expected preferred") << qint64(5400000) << qint64(3723000) << qint64(3723000) << "1:2:3"
                                            << "1:2:3";
        // An expected duration of -1 counts as not given: the reported minute is used, and the
        // text for the expected duration shows zero instead of a negative time.
        QTest::newRow("negative expected ignored") << qint64(60000) << qint64(-1) << qint64(60000) << "0:1:0"
                                                   << "0:0:0";
        QTest::newRow("hours not wrapped") << qint64(100) * 3600000 << qint64(0) << qint64(100) * 3600000
                                           << "100:0:0" << "0:0:0";
    }
    void duration()
    {
        QFETCH(qint64, reported);
        QFETCH(qint64, expected);
        CShowInfo s;
        s.setDurationInMilliseconds(reported);
        s.setExpectedDurationInMilliseconds(expected);
        QTEST(s.getDurationInMilliseconds(), "duration");
        QTEST(s.getDurationInTimeFormat(), "text");
        QTEST(s.getExpectedDurationInTimeFormat(), "expectedText");
    }

    void endOfCurrentWindow()
    {
        CShowInfo s;
        // Subtracting BaseTime cancels the base the helpers add, so the windows cover the absolute
        // times 100 to 200, 200 to 300 and, for the renderer, 400 to 500.
        s.addTimeWindowList({keyWindow(100 - BaseTime, 200 - BaseTime), keyWindow(200 - BaseTime, 300 - BaseTime),
                             rendererWindow(400 - BaseTime, 500 - BaseTime)});
        // Time 150 lies in the window ending at 200, but the next one starts right there, so the
        // end reported is 300.
        QCOMPARE(s.getNotValidAfterTimeWindowValueForCurrentTime(150), 300);
        QCOMPARE(s.getNotValidAfterTimeWindowValueForCurrentTime(99), 0);
        // Only the renderer window covers 450, and it is not taken into account; 0 means that no
        // window applies, as for time 99.
        QCOMPARE(s.getNotValidAfterTimeWindowValueForCurrentTime(450), 0);
    }

    void datesSaturateInsteadOfWrapping()
    {
        CShowInfo s;
        // The dates are kept in 32 unsigned bits. A plain cast would turn -3600 into 4294963696,
        // and the ingest date below into 3599; the setters clamp to 0 and to 4294967295 instead.
        s.setIssueDate(-3600);
        s.setIngestDate(qint64(std::numeric_limits<quint32>::max()) + 3600);
        QCOMPARE(s.getIssueDate(), 0u);
        QCOMPARE(s.getIngestDate(), std::numeric_limits<quint32>::max());
        s.setIngestDate(BaseTime);
        QCOMPARE(s.getIngestDate(), quint32(BaseTime));
    }

    void neverClassifiedByPicture()
    {
        const CShowInfo s;
        QVERIFY(!s.is3D());
        QVERIFY(!s.is4K());
        QVERIFY(!s.isHFR());
    }

    void variantMap()
    {
        CShowInfo s = show(true, {validWindow(), rendererWindow(0, 10)}).record;
        s.setHasPlaceholderClips(true);
        s.setIssueDate(BaseTime);
        s.setDurationInMilliseconds(5000);
        s.setExpectedDurationInMilliseconds(7000);
        const QMap<QString, QVariant> map = s.toJsonVariantMap();
        // QMap::keys() returns the keys in ascending order, so this list must stay sorted; a new
        // key has to go in at its sorted place. Note the capital H in "hasPlaceHolderClips", which
        // the setter's name does not have.
        const QStringList expected{"contentState",
                                   "durationInMilliseconds",
                                   "error",
                                   "expectedDurationInMilliseconds",
                                   "featureCplId",
                                   "hasEncryptedClips",
                                   "hasImmersiveSoundTrack",
                                   "hasLiveIpStreamingClips",
                                   "hasPlaceHolderClips",
                                   "id",
                                   "immersiveSoundInfo",
                                   "immersiveSoundIntegrity",
                                   "immersiveSoundValidity",
                                   "ingestDate",
                                   "ingestRemainingSizeInBytes",
                                   "integrity",
                                   "isImmersiveSoundTrackEncrypted",
                                   "issueDate",
                                   "timeWindows",
                                   "title",
                                   "totalSizeInBytes",
                                   "validity"};
        QCOMPARE(map.keys(), expected);
        // The record has two windows but the list has 16 entries, so a reader must not expect one
        // entry per window.
        QCOMPARE(map.value("timeWindows").toList().size(), 16);
        QCOMPARE(map.value("hasPlaceHolderClips").toBool(), true);
        // The getter returns 32 bits, but the map carries a signed 64-bit number.
        QCOMPARE(map.value("issueDate").metaType(), QMetaType::fromType<qint64>());
        QCOMPARE(map.value("issueDate").toLongLong(), BaseTime);
        // The reported duration is written, not the preferred one.
        QCOMPARE(map.value("durationInMilliseconds").toULongLong(), 5000u);
        QCOMPARE(map.value("expectedDurationInMilliseconds").toLongLong(), 7000);
        // The record was given no local time, so the window around BaseTime still counts as lying
        // ahead. listLocalTimeAndCopies shows the change to Valid once a time is set.
        QCOMPARE(map.value("validity").toInt(), int(ItemValidity::ValidInFuture));
        QCOMPARE(map.value("immersiveSoundValidity").toInt(), int(ItemValidity::ImmersiveNotEncrypted));
    }

    void listLookups()
    {
        CShowInformation list;
        const CShowInfo first = named("id-1", "Evening");
        // Shares its id with the first show, to prove that the list accepts duplicate ids and that
        // lookups and removals take the first match.
        const CShowInfo second = named("id-1", "Matinee");
        const CShowInfo other = named("id-2", "Evening");
        list.addShow(&first);
        list.addShow(&second);
        list.addShow(&other);
        list.addShow(nullptr);

        CShowInfo found = named("x", "untouched");
        // Ids are compared with case, and a failed lookup leaves the caller's record as it was.
        QVERIFY(!list.getShowById("ID-1", found));
        QCOMPARE(found.getTitle(), QString("untouched"));
        QVERIFY(list.getShowById("id-1", found));
        QCOMPARE(found.getTitle(), QString("Evening"));
        QCOMPARE(list.getShowIdByTitle("Evening"), QString("id-1"));
        QCOMPARE(list.getShowIdByTitle("evening"), QString());

        // Removes only the first record with this id. "Matinee" has the same id and stays, and the
        // title "Evening" now leads to "id-2".
        list.removeShow("id-1");
        QCOMPARE(titles(list), QStringList({"Matinee", "Evening"}));
        QCOMPARE(list.getShowIdByTitle("Evening"), QString("id-2"));
        list.removeShow(&second);
        QCOMPARE(titles(list), QStringList({"Evening"}));
    }

    void listLocalTimeAndCopies()
    {
        CShowInformation list;
        const CShowInfo encryptedShow = show(true, {validWindow()}).record;
        list.addShow(&encryptedShow);
        // Has to be taken before setLocalTime, so that the two lists can differ afterwards.
        CShowInformation copy = list;
        // The time reaches the records already in the list: their validity moves from
        // ValidInFuture to Valid.
        list.setLocalTime(quint32(BaseTime));
        QCOMPARE(list.toJsonVariantMap().value("showlist").toList().first().toMap().value("validity").toInt(),
                 int(ItemValidity::Valid));
        // The copy taken before keeps its own records.
        QCOMPARE(copy.toJsonVariantMap().value("showlist").toList().first().toMap().value("validity").toInt(),
                 int(ItemValidity::ValidInFuture));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file;
// without it the class would lack its meta-object code.
PENDREL_TEST_MAIN(TestShowInfo)
#include "tst_showinfo.moc"
