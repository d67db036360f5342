/*
 * Checks the SmsSchedule XML in both directions, against fixed texts and by reading back what was
 * written. CScheduleGenerator subtracts its offset from an entry's UTC seconds and writes the date
 * without a zone designator, while CScheduleParser adds its own offset to the date text and gives
 * the designator's value no effect. The helpers build entries, wrap XML fragments and flatten a
 * schedule into lines that can be compared. Before each test row init puts the console into the
 * zone of the current global row through m_zone, and cleanup drops it. The log has to be started
 * before the unreadable dates are tested, because that test searches it.
 */
#include "CScheduleGenerator.h"
#include "CScheduleParser.h"
#include "CScheduledShowsInformation.h"
#include "PendrelTestMain.h"
#include "ScopedTimeZone.h"
#include "TestLog.h"

#include <QDateTime>

#include <memory>

namespace {

// Qt::UTC fixes the meaning of the arguments. Without it they would be read in the console's zone,
// and the expected seconds would shift by two hours in a summer run under Paris.
quint32 utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return quint32(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch());
}

// The title also feeds the show id and the description, so a mix-up between entries or fields
// shows in the comparison. The id is set although the generated document does not carry it.
CScheduledShowInfo entry(const QString &title, quint32 start, quint32 duration = 5400, quint32 error = 0)
{
    CScheduledShowInfo show;
    show.setShowTitle(title);
    show.setShowId("id of " + title);
    show.setDescription("about " + title);
    show.setShowStartTime(start);
    show.setDurationInSeconds(duration);
    show.setError(error);
    return show;
}

// The range and the entries are given in UTC seconds, and the generator applies the offset to
// both. With offset 3600, 20:30 UTC is written as 19:30.
QString generate(const CScheduledShowsInformation &schedule, long start, long end, long offset)
{
    QString text;
    CScheduleGenerator(offset).generateSchedule(&schedule, start, end, text);
    return text;
}

// "start|title|description|duration|error|show id" of every entry, in
// schedule order.
QStringList contentOf(const CScheduledShowsInformation &schedule)
{
    QStringList lines;
    for (const CScheduledShowInfo &show : schedule.getAllShowsFromSchedule())
        lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(show.getShowStartTime())
                     .arg(show.getShowTitle(), show.getDescription())
                     .arg(show.getDurationInSeconds())
                     .arg(show.getError())
                     .arg(show.getShowId());
    return lines;
}

// Children are inserted as raw XML, so a caller must escape special characters itself.
QString scheduledShow(const QString &children)
{
    return "<ScheduledShow>" + children + "</ScheduledShow>";
}

// Some tests edit this text by exact match: they look for the empty ScheduledShows pair, for
// "Version=" and for the line break after the XML declaration. Changing the layout here can turn
// those edits into no-ops. The covered range carries dates of its own, which add no entry.
QString scheduleDocument(const QString &shows, const QString &root = "SmsSchedule")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " Version=\"1.0\">\n"
           "<CoveredTimeRange><StartDate>2024-05-01T00:00:00+02:00</StartDate>"
           "<EndDate>2024-05-02T00:00:00+02:00</EndDate><UpdatePastShows>true</UpdatePastShows>"
           "</CoveredTimeRange>\n<ScheduledShows>" + shows + "</ScheduledShows>\n</" + root + ">\n";
}

} // namespace

// Every test runs once with the console in UTC and once in Paris: the
// schedule's dates must not depend on the console's own zone.
class TestSmsSchedule : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, ahead of all rows, so that the entries the parser leaves out are logged where
    // readLogFiles finds them.
    void initTestCase() { PendrelTest::startTestLog(); }
    void initTestCase_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("Paris") << QByteArray("Europe/Paris");
    }
    // Runs before every row of every test, so each one starts with a fresh zone object.
    void init()
    {
        QFETCH_GLOBAL(QByteArray, zone);
        m_zone = std::make_unique<PendrelTest::ScopedTimeZone>(zone);
        // A QDateTime without a time spec uses local time, so its offset shows whether the zone
        // switch took effect. Paris has summer time in July, two hours or 7200 seconds ahead of
        // UTC. If the switch did nothing, the Paris run would only repeat the other one.
        const int summerOffset = QDateTime(QDate(2024, 7, 1), QTime(12, 0)).offsetFromUtc();
        QCOMPARE(summerOffset, zone == "UTC" ? 0 : 7200);
    }
    // Destroys the zone object before the next init. Otherwise the assignment there would
    // construct the new object while the old one still existed and destroy the old one afterwards.
    void cleanup() { m_zone.reset(); }

    // One worked pair for the direction of the offset: 20:30 UTC less 3600 seconds is written as
    // 19:30, and 19:30 plus 3600 seconds is read as 20:30. The +01:00 in the text read back does
    // not shift it a second time.
    void projectorOffsetExample()
    {
        const quint32 start = utc(2024, 5, 1, 20, 30);
        CScheduledShowsInformation schedule;
        schedule.addShowToSchedule(entry("Evening", start));
        const QString text = generate(schedule, start - 3600, start + 3600, 3600);
        // The covered range starts an hour before the show and is written as 18:30, so a StartDate
        // of 19:30 can only come from the entry.
        QVERIFY2(text.contains("<StartDate>2024-05-01T19:30:00</StartDate>\n"), qPrintable(text));

        CScheduledShowsInformation read;
        QVERIFY(CScheduleParser(&read, 3600)
                    .readXmlString(scheduleDocument(scheduledShow("<StartDate>2024-05-01T19:30:00+01:00</StartDate>"))));
        QCOMPARE(read.getAllShowsFromSchedule().size(), 1);
        QCOMPARE(read.getAllShowsFromSchedule().first().getShowStartTime(), start);
    }

    // Compares the whole output, so indentation, element order, escaping and the closing line
    // break are all part of the check. The show id appears nowhere in it.
    void goldenDocument()
    {
        CScheduledShowsInformation schedule;
        schedule.addShowToSchedule(entry("A & <B>", utc(2024, 5, 1, 18, 0), 7200, 4294967295u));
        schedule.addShowToSchedule(entry("Séance", utc(2024, 5, 1, 21, 0), 0));
        // Starts after the end of the range and must therefore be absent from the expected text.
        schedule.addShowToSchedule(entry("Tomorrow", utc(2024, 5, 2, 18, 0)));
        const QString expected = QStringLiteral(
            "<?xml version=\"1.0\"?>\n"
            "<SmsSchedule Version=\"1.0\">\n"
            "    <CoveredTimeRange>\n"
            "        <StartDate>2024-05-01T00:00:00</StartDate>\n"
            "        <EndDate>2024-05-01T23:59:59</EndDate>\n"
            "        <UpdatePastShows>true</UpdatePastShows>\n"
            "    </CoveredTimeRange>\n"
            "    <ScheduledShows>\n"
            "        <ScheduledShow>\n"
            "            <ShowTitle>A &amp; &lt;B&gt;</ShowTitle>\n"
            "            <Description>about A &amp; &lt;B&gt;</Description>\n"
            "            <StartDate>2024-05-01T16:00:00</StartDate>\n"
            "            <DurationInSeconds>7200</DurationInSeconds>\n"
            "            <Error>4294967295</Error>\n"
            "        </ScheduledShow>\n"
            "        <ScheduledShow>\n"
            "            <ShowTitle>Séance</ShowTitle>\n"
            "            <Description>about Séance</Description>\n"
            "            <StartDate>2024-05-01T19:00:00</StartDate>\n"
            "            <DurationInSeconds>0</DurationInSeconds>\n"
            "            <Error>0</Error>\n"
            "        </ScheduledShow>\n"
            "    </ScheduledShows>\n"
            "</SmsSchedule>\n");
        // The range is chosen to cover one full day after the offset of 7200 seconds: 02:00 UTC
        // becomes 00:00:00, and 01:59:59 on the next day becomes 23:59:59. The first show moves
        // from 18:00 to 16:00 in the same way.
        QCOMPARE(generate(schedule, utc(2024, 5, 1, 2, 0), utc(2024, 5, 2, 1, 59, 59), 7200), expected);
    }

    // Written, then given the zone designator that the server appends, and
    // read back with the same offset: the same entries, by title (no show id
    // travels), both entries sharing a start kept.
    void roundTripThroughServerForm_data()
    {
        // The offset is the one given to both the generator and the parser; the designator is only
        // appended to the text.
        QTest::addColumn<long>("offset");
        QTest::addColumn<QString>("designator");
        QTest::newRow("+1 h, +01:00") << 3600L << "+01:00";
        QTest::newRow("-5 h 30, -05:30") << -19800L << "-05:30";
        QTest::newRow("none, Z") << 0L << "Z";
    }
    void roundTripThroughServerForm()
    {
        QFETCH(long, offset);
        QFETCH(QString, designator);

        CScheduledShowsInformation schedule;
        schedule.addShowToSchedule(entry("First", utc(2024, 5, 1, 18, 0)));
        schedule.addShowToSchedule(entry("Same start", utc(2024, 5, 1, 18, 0), 60, 7));
        // The largest 32-bit value is passed as the duration here. As an error it would not come
        // back, since the parser gives 0 for an Error of 4294967295, as entryFields shows. The
        // spaces around the title test its trimming.
        schedule.addShowToSchedule(entry("  Ünïcode & <x>  ", utc(2024, 5, 1, 23, 59, 59), 4294967295u));
        QString text = generate(schedule, utc(2024, 5, 1, 0, 0), utc(2024, 5, 2, 0, 0), offset);
        // One StartDate belongs to the covered range and three to the entries. The count proves
        // that all of them are present before the designator is added to each.
        QCOMPARE(text.count("</StartDate>"), 4);
        text.replace("</StartDate>", designator + "</StartDate>");

        CScheduledShowsInformation read;
        QVERIFY(CScheduleParser(&read, int(offset)).readXmlString(text));
        // The original entries are turned into what the reader should give. Fields 0 to 4 are kept
        // and the show id after them is cut, leaving an empty last field. The title loses its
        // outer spaces, while the description keeps them: it begins with "about", so the replaced
        // pattern does not match it.
        QStringList expected = contentOf(schedule);
        for (QString &line : expected)
            line = line.section('|', 0, 4).replace("|  Ünïcode & <x>  |", "|Ünïcode & <x>|") + '|';
        QCOMPARE(contentOf(read), expected);
    }

    // Both ends of the range belong to it. Of the five starts, 1000, 1500 and 2000 are written,
    // while 999 and 2001 miss it by one second.
    void rangeBoundsIncluded()
    {
        CScheduledShowsInformation schedule;
        for (const quint32 start : {999u, 1000u, 1500u, 2000u, 2001u})
            schedule.addShowToSchedule(entry(QString::number(start), start));
        const QString text = generate(schedule, 1000, 2000, 0);
        QCOMPARE(text.count("<ShowTitle>"), 3);
        QVERIFY(text.contains("<ShowTitle>1000</ShowTitle>"));
        QVERIFY(text.contains("<ShowTitle>2000</ShowTitle>"));
        // 2000 seconds are 33 minutes and 20 seconds after the epoch.
        QVERIFY(text.contains("<EndDate>1970-01-01T00:33:20</EndDate>"));

        // A range without shows still gives a complete document, with the covered range and a
        // self-closed ScheduledShows element.
        const QString empty = generate(schedule, 3000, 4000, 0);
        QVERIFY(empty.contains("<UpdatePastShows>true</UpdatePastShows>"));
        QVERIFY2(empty.contains("    <ScheduledShows/>\n"), qPrintable(empty));
    }

    // Start dates as they may arrive: an entry whose date cannot be read is
    // left out (and logged), never stored at a made-up time.
    void startDates_data()
    {
        QTest::addColumn<QString>("startDate"); // a null text leaves the element out
        QTest::addColumn<bool>("kept");
        QTest::addColumn<quint32>("start");

        // The 600 is the offset that startDates gives to the parser, so 20:30 is stored as 20:40
        // UTC. The accepted rows share this value although their designators differ, because the
        // date text alone decides.
        const quint32 start = utc(2024, 5, 1, 20, 30) + 600;
        QTest::newRow("no designator") << "2024-05-01T20:30:00" << true << start;
        QTest::newRow("Z") << "2024-05-01T20:30:00Z" << true << start;
        QTest::newRow("+02:00") << "2024-05-01T20:30:00+02:00" << true << start;
        QTest::newRow("-08:00") << "2024-05-01T20:30:00-08:00" << true << start;
        QTest::newRow("fraction") << "2024-05-01T20:30:00.250+02:00" << true << start;
        QTest::newRow("surrounding white space") << "\n  2024-05-01T20:30:00+02:00 \n" << true << start;
        // Here the element is present but has no text. The next row passes a null string instead,
        // and the element itself is left out.
        QTest::newRow("empty") << "" << false << 0u;
        QTest::newRow("missing") << QString() << false << 0u;
        QTest::newRow("malformed") << "tomorrow evening" << false << 0u;
        // From here on the text resembles a date but is refused: seconds are required, a numeric
        // designator needs its colon, a zone name is not accepted, and the month must exist.
        QTest::newRow("no seconds") << "2024-05-01T20:30" << false << 0u;
        QTest::newRow("designator without colon") << "2024-05-01T20:30:00+0200" << false << 0u;
        QTest::newRow("other designator") << "2024-05-01T20:30:00 CEST" << false << 0u;
        QTest::newRow("month 13") << "2024-13-01T20:30:00Z" << false << 0u;
        QTest::newRow("date only") << "2024-05-01" << false << 0u;
    }
    void startDates()
    {
        QFETCH(QString, startDate);
        QFETCH(bool, kept);
        QFETCH(quint32, start);

        // The test is for null and not for empty, which keeps the "empty" and "missing" rows
        // apart.
        const QString date = startDate.isNull() ? QString() : "<StartDate>" + startDate + "</StartDate>";
        // A second, readable show follows the probe, so a bad date is shown to cost only its own
        // entry and not the rest of the document.
        const QString shows = scheduledShow("<ShowTitle>probe</ShowTitle><ScheduleId>s-1</ScheduleId>" + date)
                              + scheduledShow("<ShowTitle>good</ShowTitle><StartDate>2024-05-01T00:00:00Z</StartDate>");
        CScheduledShowsInformation read;
        QVERIFY(CScheduleParser(&read, 600).readXmlString(scheduleDocument(shows)));
        // The good show is expected first although it comes second in the document: 00:10 lies
        // before the probe's 20:40, and the schedule is ordered by start. The ScheduleId of the
        // probe is not stored as a show id, so the last field stays empty.
        QStringList expected{QStringLiteral("%1|good||0|0|").arg(utc(2024, 5, 1, 0, 0) + 600)};
        if (kept)
            expected.append(QStringLiteral("%1|probe||0|0|").arg(start));
        QCOMPARE(contentOf(read), expected);
        // The log line identifies the entry by its ScheduleId, the only place where that value
        // comes out.
        if (!kept)
            QVERIFY(PendrelTest::readLogFiles().contains("s-1 left out, unreadable start date"));
    }

    // A start whose date text falls into the hour that Paris skips in spring
    // still round-trips unchanged: the dates are UTC, not the console's time.
    void springForwardHour()
    {
        // 03:30 UTC less the offset of 3600 seconds is written as 02:30, a time that does not
        // exist in Paris on this day because the clocks go from 02:00 to 03:00. Parsing it as
        // local time would move it.
        const quint32 start = utc(2024, 3, 31, 3, 30);
        CScheduledShowsInformation schedule;
        schedule.addShowToSchedule(entry("Gap", start));
        // The range begins and ends at the show's start, which is enough because both bounds are
        // included.
        QString text = generate(schedule, start, start, 3600);
        QVERIFY(text.contains("<StartDate>2024-03-31T02:30:00</StartDate>"));
        text.replace("</StartDate>", "+02:00</StartDate>");
        CScheduledShowsInformation read;
        QVERIFY(CScheduleParser(&read, 3600).readXmlString(text));
        QCOMPARE(read.getAllShowsFromSchedule().size(), 1);
        QCOMPARE(read.getAllShowsFromSchedule().first().getShowStartTime(), start);
    }

    void entryFields_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("expected"); // title|description|duration|error

        // Error is read as a signed number and stored unsigned, so -1 becomes 4294967295. The same
        // value written out in the next row exceeds the signed range and gives 0.
        QTest::newRow("error -1") << "<Error>-1</Error>" << "|||0|4294967295";
        QTest::newRow("error 4294967295, not signed") << "<Error>4294967295</Error>" << "|||0|0";
        // Text that is not a number as a whole gives 0; the leading digits are not used.
        QTest::newRow("duration 12abc") << "<DurationInSeconds>12abc</DurationInSeconds>" << "|||0|0";
        QTest::newRow("duration -5") << "<DurationInSeconds>-5</DurationInSeconds>" << "|||0|0";
        // The duration is read as unsigned, so the full 32-bit range fits, and white space around
        // the number is allowed.
        QTest::newRow("duration largest") << "<DurationInSeconds> 4294967295 </DurationInSeconds>"
                                          << "|||4294967295|0";
        QTest::newRow("title trimmed, description kept")
            << "<ShowTitle>\n  Late show \n</ShowTitle><Description> two  spaces </Description>"
            << "|Late show| two  spaces |0|0";
        QTest::newRow("repeated title, later wins") << "<ShowTitle>one</ShowTitle><ShowTitle>two</ShowTitle>"
                                                    << "|two||0|0";
        // Element names are matched exactly: showTitle with a small s is no title, and ShowId is
        // ignored.
        QTest::newRow("show id not read") << "<ShowId>abc</ShowId><showTitle>lower</showTitle>" << "|||0|0";
    }
    void entryFields()
    {
        QFETCH(QString, children);
        QFETCH(QString, expected);

        CScheduledShowsInformation read;
        QVERIFY(CScheduleParser(&read, 0).readXmlString(
            scheduleDocument(scheduledShow("<StartDate>1970-01-01T00:00:10</StartDate>" + children))));
        // With offset 0 the start date is second 10 of the epoch, which supplies the first field.
        // The closing bar stands for the empty show id.
        QCOMPARE(contentOf(read), QStringList{"10" + expected + "|"});
    }

    // Documents that add nothing, and documents refused with the schedule
    // left as it was.
    void documents_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");

        const QString show = scheduledShow("<ShowTitle>x</ShowTitle><StartDate>2024-05-01T00:00:00Z</StartDate>");
        // The edit removes the empty ScheduledShows pair. A document without it is still readable
        // and just adds nothing.
        QTest::newRow("only CoveredTimeRange") << scheduleDocument("").replace("<ScheduledShows></ScheduledShows>", "")
                                               << true;
        QTest::newRow("show outside ScheduledShows")
            << scheduleDocument("").replace("<ScheduledShows>", show + "<ScheduledShows>") << true;
        QTest::newRow("lower-case root") << scheduleDocument(show, "smsSchedule") << false;
        // The prefix is declared, so the XML is well formed and the refusal is due to the root's
        // name alone. Only the attribute is edited, because the match is case-sensitive and the
        // XML declaration spells "version" in lower case.
        QTest::newRow("prefixed root")
            << scheduleDocument(show, "ns1:SmsSchedule").replace("Version=", "xmlns:ns1=\"urn:x\" Version=") << false;
        QTest::newRow("another document") << "<ShowPlaylist version=\"1.0\"/>" << false;
        // The show stands before the point where the XML breaks, so the row also checks that
        // nothing read up to there reaches the schedule.
        QTest::newRow("malformed") << scheduleDocument(show).replace("</ScheduledShows>", "") << false;
        QTest::newRow("empty") << "" << false;
        // section drops the first line, the XML declaration, because a declaration is only allowed
        // at the very start of a document and would make the text malformed behind the document
        // type.
        QTest::newRow("document type") << "<!DOCTYPE SmsSchedule>" + scheduleDocument(show).section('\n', 1)
                                       << false;
    }
    void documents()
    {
        QFETCH(QString, text);
        QFETCH(bool, readable);

        CScheduledShowsInformation schedule;
        // An entry is already present, so a parser that cleared the schedule before refusing a
        // document would be noticed.
        schedule.addShowToSchedule(entry("held", 100));
        const QStringList before = contentOf(schedule);
        QCOMPARE(CScheduleParser(&schedule, 0).readXmlString(text), readable);
        QCOMPARE(contentOf(schedule), before);
    }

private:
    // Owns the zone setting of the running row, from init to cleanup.
    std::unique_ptr<PendrelTest::ScopedTimeZone> m_zone;
};

PENDREL_TEST_MAIN(TestSmsSchedule)
#include "tst_smsschedule.moc"
