/*
 * Checks how a schedule places, orders, finds and removes shows, and how its entries travel
 * through variant maps. Short texts such as "a@20:00:00+3600" are turned into schedules, one
 * operation is run, and the result is turned back into text for comparison. Times written as text
 * lie on one fixed UTC day, so results do not depend on the machine's time zone. The tests build
 * their own schedules and share no state. Functions ending in _data supply the rows that Qt Test
 * feeds to the slot of the same name.
 */
#include "CScheduledShowInfo.h"
#include "CScheduledShowsInformation.h"
#include "CShowInfo.h"
#include "PendrelTestMain.h"

#include <QDateTime>

#include <limits>

namespace {

// Seconds since 1970 of a time of day on 2024-03-01 (the schedule's time
// base reads as UTC).
qint32 at(const char *timeOfDay)
{
    // A mistyped time does not fail here: QDateTime replaces an invalid time with midnight, so the
    // test would go on with 00:00:00.
    const QTime time = QTime::fromString(QString::fromLatin1(timeOfDay), Qt::ISODate);
    return qint32(QDateTime(QDate(2024, 3, 1), time, Qt::UTC).toSecsSinceEpoch());
}

QString clock(qint64 seconds)
{
    // Only the time of day comes back, so a value that is wrong by whole days still prints the
    // same. The tests with far-off dates compare raw seconds instead.
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).time().toString(Qt::ISODate);
}

CScheduledShowInfo entry(const QString &id, const char *start, quint32 minutes)
{
    CScheduledShowInfo e;
    e.setShowId(id);
    e.setShowTitle(id);
    e.setShowStartTime(quint32(at(start)));
    e.setDurationInSeconds(minutes * 60);
    return e;
}

// Entries given as "id@hh:mm:ss+seconds", added in that order.
CScheduledShowsInformation scheduleOf(const QStringList &entries)
{
    CScheduledShowsInformation schedule;
    for (const QString &text : entries) {
        // For "b@21:00:30+3600" this yields id "b", start "21:00:30" and length 3600. An id must
        // hold neither '@' nor '+', because the first of each marks where a part ends.
        const QString id = text.section('@', 0, 0);
        const QString start = text.section('@', 1).section('+', 0, 0);
        CScheduledShowInfo e;
        e.setShowId(id);
        e.setShowStartTime(quint32(at(start.toLatin1().constData())));
        e.setDurationInSeconds(text.section('+', 1).toUInt());
        schedule.addShowToSchedule(e);
    }
    return schedule;
}

// "id@hh:mm:ss" of the entries, in schedule order.
QStringList ids(const QList<CScheduledShowInfo> &entries)
{
    QStringList result;
    for (const CScheduledShowInfo &e : entries)
        result << e.getShowId() + "@" + clock(e.getShowStartTime());
    return result;
}

CShowInfo show(const QString &id, qint64 durationInMilliseconds)
{
    CShowInfo s;
    s.setId(id);
    s.setTitle("Title of " + id);
    s.setDurationInMilliseconds(durationInMilliseconds);
    return s;
}

} // namespace

// Numbers streamed into a data row must have exactly the type declared for their column, so casts
// and suffixes such as qint64(-1) and 5u have to stay.
class TestSchedule : public QObject
{
    Q_OBJECT
private slots:
    void snapping_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("expected");

        // Snapping takes the end of the show that covers the requested start and goes to the first
        // whole minute strictly after it. This show ends at 21:30:00, already a whole minute, so
        // the new start is 21:31:00.
        QTest::newRow("inside a show ending on a whole minute")
            << QStringList{"a@20:00:00+5400"} << "20:45:10" << "21:31:00";
        QTest::newRow("inside a show ending a second before the minute")
            << QStringList{"a@20:00:00+5399"} << "20:30:00" << "21:30:00";
        QTest::newRow("at the very start of a show")
            << QStringList{"a@20:00:00+3600"} << "20:00:00" << "21:01:00";
        // A show covers its start but not its end. At 21:00:00 a is over and b has begun, so b's
        // end at 22:00:00 leads to 22:01:00.
        QTest::newRow("at an end: that show does not count, the next decides")
            << QStringList{"a@20:00:00+3600", "b@21:00:00+3600"} << "21:00:00" << "22:01:00";
        QTest::newRow("at the end of the last show")
            << QStringList{"a@20:00:00+3600"} << "21:00:00" << "21:00:00";
        QTest::newRow("before every show")
            << QStringList{"a@20:00:00+3600"} << "19:00:00" << "19:00:00";
        // a ends at 21:00:00, so the start moves to 21:01:00. That lies inside b, which runs from
        // 21:00:30, and it is left there, so a snapped start may still overlap a show.
        QTest::newRow("the moved start is not tested again")
            << QStringList{"a@20:00:00+3600", "b@21:00:30+3600"} << "20:30:00" << "21:01:00";
        // short was added last and so comes first; its end at 20:30:00 gives 20:31:00 although
        // long runs until 21:00:00.
        QTest::newRow("equal starts: the newest is looked at")
            << QStringList{"long@20:00:00+3600", "short@20:00:00+1800"} << "20:10:00" << "20:31:00";
    }
    void snapping()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, start);
        QFETCH(QString, expected);

        CScheduledShowsInformation schedule = scheduleOf(entries);
        const CShowInfo added = show("new", 600000);
        qint32 requested = at(start.toLatin1().constData());
        // The start is passed by reference and comes back as the moved value, which the lookup
        // below needs to find the entry.
        schedule.addShowToSchedule(&added, requested, true);
        QCOMPARE(clock(requested), expected);

        QList<CScheduledShowInfo> found;
        QVERIFY(schedule.getShowFromSchedule(found, quint32(requested)));
        QCOMPARE(found.first().getShowId(), QString("new"));
        QCOMPARE(found.first().getShowTitle(), QString("Title of new"));
        QCOMPARE(found.first().getDurationInSeconds(), 600u);
    }

    void withoutSnappingTheStartStays()
    {
        CScheduledShowsInformation schedule = scheduleOf({"a@20:00:00+3600"});
        const CShowInfo added = show("new", 600000);
        qint32 requested = at("20:30:00");
        schedule.addShowToSchedule(&added, requested, false);
        QCOMPARE(clock(requested), QString("20:30:00"));
        QCOMPARE(ids(schedule.getAllShowsFromSchedule()), (QStringList{"a@20:00:00", "new@20:30:00"}));
        schedule.addShowToSchedule(nullptr, requested, true);
        QCOMPARE(schedule.getAllShowsFromSchedule().size(), 2);
    }

    // The 64-bit road: a start past 2038 is kept and snapped whole; one
    // outside the 32 unsigned bits of a start is refused, never wrapped.
    void wideStartsAreKeptOrRefused_data()
    {
        QTest::addColumn<qint64>("existing"); // an hour-long entry there, or -1
        QTest::addColumn<qint64>("requested");
        QTest::addColumn<bool>("snap");
        QTest::addColumn<qint64>("placed"); // -1: refused
        // 2040 lies beyond the signed 32-bit limit of January 2038 but within the unsigned one,
        // which ends in 2106.
        const qint64 y2040 = QDateTime(QDate(2040, 3, 1), QTime(20, 0), Qt::UTC).toSecsSinceEpoch();
        const qint64 last = qint64(std::numeric_limits<quint32>::max());
        QTest::newRow("2040") << qint64(-1) << y2040 << false << y2040;
        QTest::newRow("2040 snapped past an entry")
            << y2040 << y2040 + 1800 << true << y2040 + 3600 + 60;
        QTest::newRow("last second") << qint64(-1) << last << false << last;
        QTest::newRow("after 2106") << qint64(-1) << last + 1 << false << qint64(-1);
        // The request itself would fit, but the entry runs until 1800 seconds after the last
        // second, so the snapped start does not. The range has to be checked after snapping, not
        // only before.
        QTest::newRow("snapped past 2106") << last - 1800 << last - 60 << true << qint64(-1);
        QTest::newRow("before 1970") << qint64(-1) << qint64(-60) << false << qint64(-1);
    }
    void wideStartsAreKeptOrRefused()
    {
        QFETCH(qint64, existing);
        QFETCH(qint64, requested);
        QFETCH(bool, snap);
        QFETCH(qint64, placed);
        CScheduledShowsInformation schedule;
        if (existing >= 0) {
            CScheduledShowInfo e;
            e.setShowId(QStringLiteral("a"));
            e.setShowStartTime(quint32(existing));
            e.setDurationInSeconds(3600);
            schedule.addShowToSchedule(e);
        }
        const int before = schedule.getAllShowsFromSchedule().size();
        const CShowInfo added = show("new", 600000);
        qint64 start = requested;
        schedule.addShowToSchedule(&added, start, snap);
        if (placed < 0) {
            // A refusal leaves the caller's start as it was, even in the row where snapping would
            // have moved it.
            QCOMPARE(start, requested);
            QCOMPARE(schedule.getAllShowsFromSchedule().size(), before);
            return;
        }
        QCOMPARE(start, placed);
        QList<CScheduledShowInfo> found;
        QVERIFY(schedule.getShowFromSchedule(found, quint32(placed)));
        QCOMPARE(found.first().getShowId(), QStringLiteral("new"));
        QVERIFY(schedule.itemOverlapped(placed, qint64(60)));
        // For the last second, placed + 1 is 4294967296, one more than 32 bits hold. The entry
        // still covers it, so the instant must not be narrowed before the comparison.
        QCOMPARE(schedule.getItemConflictWith(placed + 1), quint32(placed));
    }

    void durationIsCutToWholeSeconds_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<quint32>("seconds");
        QTest::newRow("5999 ms") << qint64(5999) << 5u;
        QTest::newRow("under a second") << qint64(999) << 0u;
        QTest::newRow("90 min") << qint64(5400000) << 5400u;
    }
    void durationIsCutToWholeSeconds()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(quint32, seconds);
        CScheduledShowsInformation schedule;
        const CShowInfo added = show("s", milliseconds);
        qint32 start = at("20:00:00");
        schedule.addShowToSchedule(&added, start, false);
        QCOMPARE(schedule.getAllShowsFromSchedule().first().getDurationInSeconds(), seconds);
    }

    void equalStartsComeNewestFirst()
    {
        const CScheduledShowsInformation schedule =
            scheduleOf({"b@21:00:00+60", "first@20:00:00+60", "second@20:00:00+60", "third@20:00:00+60"});
        QCOMPARE(ids(schedule.getAllShowsFromSchedule()),
                 (QStringList{"third@20:00:00", "second@20:00:00", "first@20:00:00", "b@21:00:00"}));

        // The list starts with an entry of its own to show that matches are appended and nothing
        // is cleared.
        QList<CScheduledShowInfo> found{entry("kept", "10:00:00", 1)};
        QVERIFY(schedule.getShowFromSchedule(found, quint32(at("20:00:00"))));
        QCOMPARE(ids(found),
                 (QStringList{"kept@10:00:00", "third@20:00:00", "second@20:00:00", "first@20:00:00"}));
        // Only an exact start matches: one second later the shows are still running, yet the call
        // returns false and leaves the four entries alone.
        QVERIFY(!schedule.getShowFromSchedule(found, quint32(at("20:00:01"))));
        QCOMPARE(found.size(), 4);
    }

    // getOverlappedItems counts a start equal to an earlier end; the interval
    // tests do not.
    void overlappedItems_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("overlapped");

        QTest::newRow("touching") << QStringList{"a@20:00:00+3600", "b@21:00:00+3600"}
                                  << QStringList{"21:00:00"};
        QTest::newRow("a second apart") << QStringList{"a@20:00:00+3600", "b@21:00:01+3600"}
                                        << QStringList{};
        // long runs until 22:00:00. b starts after a has ended at 20:40:00 but before long has, so
        // comparing neighbours alone would miss it.
        QTest::newRow("latest end of all before, not just the previous")
            << QStringList{"long@20:00:00+7200", "a@20:30:00+600", "b@21:30:00+600"}
            << QStringList{"20:30:00", "21:30:00"};
        // Of the two shows sharing 20:00:00, the first in order has nothing before it, so the
        // start is listed once.
        QTest::newRow("equal starts") << QStringList{"a@20:00:00+3600", "b@20:00:00+1800"}
                                      << QStringList{"20:00:00"};
    }
    void overlappedItems()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, overlapped);
        QStringList got;
        for (unsigned long start : scheduleOf(entries).getOverlappedItems())
            got << clock(qint64(start));
        QCOMPARE(got, overlapped);
    }

    // Against 20:00-21:00 and 21:00-22:00.
    void intervalTests_data()
    {
        QTest::addColumn<QString>("t");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("overlapped");
        QTest::addColumn<QString>("conflict");

        QTest::newRow("at the shared boundary") << "21:00:00" << 3600 << true << "21:00:00";
        QTest::newRow("last second of the first") << "20:59:59" << 1 << true << "20:00:00";
        QTest::newRow("ending where the first starts") << "19:00:00" << 3600 << false << "";
        // The two calls answer different questions: the interval reaches one second into the first
        // show, but the conflict is looked up for the instant 19:00:00 alone, which no show
        // covers.
        QTest::newRow("one second into the first") << "19:00:00" << 3601 << true << "";
        QTest::newRow("starting where the last ends") << "22:00:00" << 600 << false << "";
    }
    void intervalTests()
    {
        QFETCH(QString, t);
        QFETCH(int, length);
        QFETCH(bool, overlapped);
        QFETCH(QString, conflict);

        const CScheduledShowsInformation schedule = scheduleOf({"a@20:00:00+3600", "b@21:00:00+3600"});
        const qint32 instant = at(t.toLatin1().constData());
        QCOMPARE(schedule.itemOverlapped(instant, length), overlapped);
        const quint32 start = schedule.getItemConflictWith(instant);
        // A conflict start of 0 stands for none, so it is turned into an empty string to match the
        // rows.
        QCOMPARE(start ? clock(start) : QString(), conflict);
    }

    // Testing the shows one at a time tells which of them makes the shared boundary overlap: the
    // one that starts at 21:00:00, not the one that ends there.
    void touchingIntervalOverlapsOnlyTheLaterShow()
    {
        const CScheduledShowsInformation first = scheduleOf({"a@20:00:00+3600"});
        QVERIFY(!first.itemOverlapped(at("21:00:00"), 3600));
        const CScheduledShowsInformation second = scheduleOf({"b@21:00:00+3600"});
        QVERIFY(second.itemOverlapped(at("21:00:00"), 3600));
    }

    // Against dup@20:00 (60 s), a@20:00, dup@20:00 (120 s, added last), b@21:00.
    void removal_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("left");

        // Order is newest first at 20:00:00, so the dup of 120 seconds leads and the dup of 60
        // seconds comes third. The lengths tell the two apart.
        const QStringList all{"dup+120", "a+60", "dup+60", "b+60"};
        // An entry goes only if both its start and its id match, and ids compare case-sensitively.
        QTest::newRow("matching start, other id") << "20:00:00" << "b" << all;
        QTest::newRow("matching id, other start") << "20:00:01" << "a" << all;
        QTest::newRow("id differing in case") << "20:00:00" << "A" << all;
        QTest::newRow("one match") << "20:00:00" << "a" << QStringList{"dup+120", "dup+60", "b+60"};
        QTest::newRow("two matches: only the newest goes")
            << "20:00:00" << "dup" << QStringList{"a+60", "dup+60", "b+60"};
    }
    void removal()
    {
        QFETCH(QString, start);
        QFETCH(QString, id);
        QFETCH(QStringList, left);

        CScheduledShowsInformation schedule =
            scheduleOf({"dup@20:00:00+60", "a@20:00:00+60", "dup@20:00:00+120", "b@21:00:00+60"});
        schedule.removeShowFromSchedule(quint32(at(start.toLatin1().constData())), id);
        QStringList got;
        for (const CScheduledShowInfo &e : schedule.getAllShowsFromSchedule())
            got << QString("%1+%2").arg(e.getShowId()).arg(e.getDurationInSeconds());
        QCOMPARE(got, left);
    }

    void showsWithinRange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("both ends inclusive")
            << "20:00:00" << "21:00:00" << QStringList{"b@20:00:00", "c@21:00:00"};
        QTest::newRow("from equal to to") << "21:00:00" << "21:00:00" << QStringList{"c@21:00:00"};
        // a runs from 19:00:00 to 20:00:00 and so covers the whole range, but only starts are
        // compared with the limits.
        QTest::newRow("a show running into the range is left out")
            << "19:30:00" << "19:59:59" << QStringList{};
        QTest::newRow("from after to") << "21:00:00" << "20:00:00" << QStringList{};
    }
    void showsWithinRange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        const CScheduledShowsInformation schedule =
            scheduleOf({"a@19:00:00+3600", "b@20:00:00+60", "c@21:00:00+60", "d@22:00:00+60"});
        QCOMPARE(ids(schedule.getShowsWithinRange(quint32(at(from.toLatin1().constData())),
                                                  quint32(at(to.toLatin1().constData())))),
                 expected);
    }

    void variantMapRoundTrip()
    {
        CScheduledShowInfo e = entry("show-1", "20:45:00", 90);
        e.setDescription("premiere");
        e.setError(7);
        e.setScheduleId("server-id");
        const QMap<QString, QVariant> map = e.toJsonVariantMap();
        QCOMPARE(map.value("showStartTime").toString(), QString("2024-03-01T20:45:00"));
        QVERIFY(!map.contains("scheduleId"));

        CScheduledShowsInformation schedule = scheduleOf({"kept@10:00:00+60"});
        // Reading adds to the entries already there instead of replacing them.
        schedule.fromJsonVariantMap({{"scheduledShows", QList<QVariant>{map}}});
        const QList<CScheduledShowInfo> entries = schedule.getAllShowsFromSchedule();
        QCOMPARE(ids(entries), (QStringList{"kept@10:00:00", "show-1@20:45:00"}));
        CScheduledShowInfo read = entries.last();
        // Comparing maps covers the fields that are written; the schedule id is not, so it is
        // checked by itself and comes back empty.
        QCOMPARE(read.toJsonVariantMap(), map);
        QCOMPARE(read.getScheduleId(), QString());
    }

    void startWithAZoneDesignatorIsReadAsWallClock()
    {
        CScheduledShowInfo read;
        // The +02:00 is dropped without converting: 20:45:00 is kept, not 18:45:00 UTC.
        read.fromJsonVariantMap({{"showStartTime", "2024-03-01T20:45:00+02:00"}});
        QCOMPARE(read.getShowStartTime(), quint32(at("20:45:00")));
        // An unreadable date resets the start to 0 instead of keeping the earlier value.
        read.fromJsonVariantMap({{"showStartTime", "not a date"}});
        QCOMPARE(read.getShowStartTime(), 0u);
    }
};

PENDREL_TEST_MAIN(TestSchedule)
#include "tst_schedule.moc"
