/*
 * Pins down how time windows are judged, merged and shifted, and how seconds turn into ISO text
 * and back, mostly with tables that list inputs next to expected results. Verdicts depend on the
 * projector time zone offset, a setting shared through CDateTime, so a test sets it before asking
 * for a verdict, and it returns to zero around each case. Merge results are rendered as text, so
 * that one string covers the whole map. The ISO tests run the same rows under two device time
 * zones, and the answers must not change.
 */
#include "CDataUtil.h"
#include "CDateTime.h"
#include "PendrelTestMain.h"
#include "ScopedTimeZone.h"
#include "TimeWindow.h"

#include <limits>

namespace {

// A table column of key time windows.
struct Windows
{
    // The wrapper gives the list a named type of its own, which the metatype declaration below
    // registers, so that a whole list fits into one cell of a test table.
    QVector<TimeWindow> list;
};

constexpr qint64 Base = 1700000000; // a server time in 2023
constexpr qint64 Day = 86400;
constexpr qint32 Int32Max = std::numeric_limits<qint32>::max();
constexpr qint32 Int32Min = std::numeric_limits<qint32>::min();

TimeWindow window(qint64 start, qint64 end,
                  const char *kind = TimeWindow::MediaServerCertificateKind)
{
    TimeWindow w;
    w.notValidBefore = start;
    w.notValidAfter = end;
    w.matchingCertificateKind = QString::fromLatin1(kind);
    return w;
}

// Windows given relative to Base.
Windows around(std::initializer_list<std::pair<qint64, qint64>> spans)
{
    Windows windows;
    for (const auto &span : spans)
        windows.list << window(Base + span.first, Base + span.second);
    return windows;
}

// QMultiMap iterates in ascending key order, so intervals print sorted by start, whatever order
// they were inserted in. An overlap left unmerged shows up as an extra pair.
QString render(const QMultiMap<qint64, qint64> &intervals)
{
    QStringList parts;
    for (auto it = intervals.cbegin(); it != intervals.cend(); ++it)
        parts << QString("[%1,%2]").arg(it.key()).arg(it.value());
    return parts.join(' ');
}

} // namespace

// Has to stand at global scope, outside the unnamed namespace, because the macro specialises a Qt
// template. addColumn and QFETCH rely on it to carry Windows.
Q_DECLARE_METATYPE(Windows)

class TestTimeValidity : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each data row. A failing QCOMPARE leaves the test
    // function at once, so a reset at the end of a test would be skipped and its offset would leak
    // into the next row.
    void init() { CDateTime::setProjectorTimeZoneOffsetInSeconds(0); }
    void cleanup() { CDateTime::setProjectorTimeZoneOffsetInSeconds(0); }

    // Both verdict families over the same windows; the current time is Base
    // on the server clock, shifted by the offset before it is compared.
    void checkTimeValid_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<Windows>("windows");
        QTest::addColumn<int>("mediaServer");
        QTest::addColumn<int>("immersive");

        QTest::newRow("no window") << qint64(0) << Windows() << 4 << 12;
        QTest::newRow("at start, week left") << qint64(0) << around({{0, 7 * Day}}) << 1 << 1;
        QTest::newRow("at start, ends in 100 s") << qint64(0) << around({{0, 100}}) << 2 << 13;
        // The end is inclusive: with zero seconds left the window still counts as near its expiry.
        // One second later, as in "ended 1 s ago", it has ended.
        QTest::newRow("at end") << qint64(0) << around({{-Day, 0}}) << 2 << 13;
        // The limit for near expiry is strict: 86400 s left still gives 1, while 86399 s left
        // gives 2 or 13.
        QTest::newRow("ends exactly a day later") << qint64(0) << around({{-10, Day}}) << 1 << 1;
        QTest::newRow("ends a day less 1 s later") << qint64(0) << around({{-10, Day - 1}}) << 2 << 13;
        QTest::newRow("ended 1 s ago") << qint64(0) << around({{-Day, -1}}) << 0 << 9;
        QTest::newRow("starts in 1 s") << qint64(0) << around({{1, Day}}) << 7 << 10;
        // With several windows the best verdict wins: valid beats near expiry, near expiry beats a
        // future start, and a future start beats an ended window. The rows with swapped order make
        // sure that the position in the list does not decide.
        QTest::newRow("near, then week") << qint64(0) << around({{-10, 100}, {-10, 7 * Day}}) << 1 << 1;
        QTest::newRow("week, then near") << qint64(0) << around({{-10, 7 * Day}, {-10, 100}}) << 1 << 1;
        QTest::newRow("past and future") << qint64(0) << around({{-Day, -10}, {10, Day}}) << 7 << 10;
        QTest::newRow("only past") << qint64(0) << around({{-3 * Day, -2 * Day}, {-Day, -10}}) << 0 << 9;
        QTest::newRow("near, then future") << qint64(0) << around({{-10, 100}, {10, 7 * Day}}) << 2 << 13;
        QTest::newRow("future, then near") << qint64(0) << around({{10, 7 * Day}, {-10, 100}}) << 2 << 13;
        // A projector west of UTC: the shifted time is an hour earlier.
        QTest::newRow("west: ends half an hour on") << qint64(-3600) << around({{-7200, -1800}}) << 2 << 13;
        // The shifted time is Base - 3600 and the window starts at Base - 1800, so 1800 s are
        // still to go. Unshifted, the window would already be open.
        QTest::newRow("west: not yet started") << qint64(-3600) << around({{-1800, 7 * Day}}) << 7 << 10;
        QTest::newRow("east: already ended") << qint64(3600) << around({{-Day, 1800}}) << 0 << 9;
        QTest::newRow("never expires") << qint64(0) << Windows{{window(0, Int32Max)}} << 1 << 1;
    }
    void checkTimeValid()
    {
        QFETCH(qint64, offset);
        QFETCH(Windows, windows);
        QFETCH(int, mediaServer);
        QFETCH(int, immersive);

        CDateTime::setProjectorTimeZoneOffsetInSeconds(offset);
        // The windows built by around() carry the media server kind, yet both calls must judge
        // them. The certificate type therefore selects the family of verdict codes and does not
        // filter the list.
        QCOMPARE(int(CDataUtil::checkTimeValid(Base, windows.list, KDMCertType::MediaServer)), mediaServer);
        QCOMPARE(int(CDataUtil::checkTimeValid(Base, windows.list, KDMCertType::ImmersiveSoundRenderer)),
                 immersive);
    }

    void extremeCurrentTimesDoNotOverflow()
    {
        const QVector<TimeWindow> windows{window(0, Int32Max)};
        CDateTime::setProjectorTimeZoneOffsetInSeconds(3600);
        // Adding 3600 to the largest qint64 would be signed overflow, which is undefined in C++.
        // The time has to stay at the top of the range and so past the end; a wrapped, negative
        // time would look like one before the start.
        QCOMPARE(CDataUtil::checkTimeValid(std::numeric_limits<qint64>::max(), windows, KDMCertType::MediaServer),
                 ItemValidity::Invalid);
        CDateTime::setProjectorTimeZoneOffsetInSeconds(-3600);
        QCOMPARE(CDataUtil::checkTimeValid(std::numeric_limits<qint64>::min(), windows, KDMCertType::MediaServer),
                 ItemValidity::ValidInFuture);
        QVERIFY(!CDataUtil::isNearExpire(std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()));
    }

    // The match is exact: in these rows a different case, a trailing space or an empty kind falls
    // back to 1 instead of being reported as an error.
    void certKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("certType");
        QTest::newRow("renderer") << "immersive_sound_renderer" << 2;
        QTest::newRow("default") << TimeWindow().matchingCertificateKind << 1;
        QTest::newRow("empty") << QString() << 1;
        QTest::newRow("other case") << "Immersive_Sound_Renderer" << 1;
        QTest::newRow("trailing space") << "immersive_sound_renderer " << 1;
    }
    void certKind()
    {
        QFETCH(QString, kind);
        QFETCH(int, certType);
        QCOMPARE(int(TimeWindow::getCertKind(kind)), certType);
    }

    void mergeWindows_data()
    {
        const char *renderer = TimeWindow::ImmersiveSoundRendererCertificateKind;
        QTest::addColumn<Windows>("windows");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("merged");

        QTest::newRow("empty") << Windows() << 1 << "";
        // A shared end point is enough to join, since 200 belongs to both windows. The next row
        // leaves 200 and 201 as neighbours, and they stay apart.
        QTest::newRow("touching join") << Windows{{window(100, 200), window(200, 300)}} << 1 << "[100,300]";
        QTest::newRow("one second apart") << Windows{{window(100, 200), window(201, 300)}} << 1
                                          << "[100,200] [201,300]";
        QTest::newRow("contained") << Windows{{window(100, 400), window(150, 200)}} << 1 << "[100,400]";
        // Sorted by start, 100-200 meets 150-550, which in turn meets 500-600. Comparing only with
        // the first window would leave 500-600 on its own.
        QTest::newRow("unordered chain") << Windows{{window(500, 600), window(100, 200), window(150, 550)}} << 1
                                         << "[100,600]";
        QTest::newRow("equal starts") << Windows{{window(100, 150), window(100, 300)}} << 1 << "[100,300]";
        // The renderer window 150-300 overlaps 100-200 but must not extend it, so the kind has to
        // be filtered before anything is merged.
        QTest::newRow("other kind ignored")
            << Windows{{window(100, 200), window(150, 300, renderer), window(400, 500, renderer)}} << 1
            << "[100,200]";
        QTest::newRow("renderer kind only")
            << Windows{{window(100, 200), window(150, 300, renderer), window(400, 500, renderer)}} << 2
            << "[150,300] [400,500]";
    }
    void mergeWindows()
    {
        QFETCH(Windows, windows);
        QFETCH(int, kind);
        QFETCH(QString, merged);
        QCOMPARE(render(CDataUtil::findNonIntersectingTimeWindows(windows.list, KDMCertType(kind))), merged);
    }

    // Results are clamped to the range of the first argument's type. Without that, 10 - 3600 as
    // quint32 would wrap to 4294963706, a time far in the future, instead of 0.
    void saturation()
    {
        QCOMPARE(CDataUtil::shiftByOffset(Int32Max, qint64(3600)), Int32Max);
        QCOMPARE(CDataUtil::shiftByOffset(Int32Min, qint64(-3600)), Int32Min);
        QCOMPARE(CDataUtil::shiftByOffset(qint32(Base), qint64(-3600)), qint32(Base - 3600));
        QCOMPARE(CDataUtil::shiftByOffset(quint32(10), qint64(-3600)), quint32(0));
        QCOMPARE(CDataUtil::shiftByOffset(std::numeric_limits<quint32>::max(), qint64(60)),
                 std::numeric_limits<quint32>::max());
        QCOMPARE(CDataUtil::shiftByOffset(std::numeric_limits<qint64>::max(), qint64(1)),
                 std::numeric_limits<qint64>::max());
        QCOMPARE(CDataUtil::saturateToUInt32(qint64(1) << 40), std::numeric_limits<quint32>::max());
        QCOMPARE(CDataUtil::saturateToInt32(-(qint64(1) << 40)), Int32Min);

        // A "never expires" window shifted east stays open-ended and valid.
        const qint64 offset = 3600;
        CDateTime::setProjectorTimeZoneOffsetInSeconds(offset);
        // The start moves to Base - 82800, while the end is already at its limit and stays there.
        // The current time moves to Base + 3600, which lies between the two.
        const TimeWindow shifted = window(CDataUtil::shiftByOffset(qint32(Base - Day), offset),
                                          CDataUtil::shiftByOffset(Int32Max, offset));
        QCOMPARE(shifted.notValidAfter, qint64(Int32Max));
        QCOMPARE(CDataUtil::checkTimeValid(Base, {shifted}, KDMCertType::MediaServer), ItemValidity::Valid);
    }

    // The reader is independent of the device's time zone.
    void isoToSeconds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint32>("seconds");

        // The designator is dropped, not applied: honouring +01:00 would give 1709283600, an hour
        // less than expected here.
        QTest::newRow("+01:00 ignored") << "2024-03-01T10:00:00+01:00" << true << quint32(1709287200);
        QTest::newRow("-05:30 ignored") << "2024-03-01T10:00:00-05:30" << true << quint32(1709287200);
        QTest::newRow("Z") << "2024-03-01T10:00:00Z" << true << quint32(1709287200);
        QTest::newRow("no designator") << "2024-03-01T10:00:00" << true << quint32(1709287200);
        QTest::newRow("fraction dropped") << "2024-03-01T10:00:00.750Z" << true << quint32(1709287200);
        // Paris clocks skipped 02:30 on this day, so a reader that went through local time could
        // not keep it. The time in the next row occurred twice there.
        QTest::newRow("Paris spring gap") << "2024-03-31T02:30:00" << true << quint32(1711852200);
        QTest::newRow("Paris autumn overlap") << "2024-10-27T02:30:00+01:00" << true << quint32(1729996200);
        // Here 0 is a real result, while the failing rows below return 0 as well, so the ok flag
        // is what tells them apart.
        QTest::newRow("epoch") << "1970-01-01T00:00:00Z" << true << quint32(0);
        QTest::newRow("last second") << "2106-02-07T06:28:15Z" << true << quint32(4294967295u);
        QTest::newRow("before epoch") << "1969-12-31T23:59:59Z" << false << quint32(0);
        QTest::newRow("after range") << "2106-02-07T06:28:16Z" << false << quint32(0);
        QTest::newRow("garbage") << "not a date at all" << false << quint32(0);
        QTest::newRow("empty") << "" << false << quint32(0);
        QTest::newRow("designator only") << "+01:00" << false << quint32(0);
        QTest::newRow("compact designator") << "2024-03-01T10:00:00+0100" << false << quint32(0);
        QTest::newRow("month 13") << "2024-13-01T10:00:00Z" << false << quint32(0);
        QTest::newRow("hour 25") << "2024-03-01T25:00:00Z" << false << quint32(0);
        QTest::newRow("no seconds") << "2024-03-01T10:00" << false << quint32(0);
        QTest::newRow("date only") << "2024-03-01" << false << quint32(0);
    }
    void isoToSeconds()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(quint32, seconds);
        for (const QByteArray zone : {"UTC", "Europe/Paris"}) {
            PendrelTest::ScopedTimeZone tz(zone);
            // Starting from the opposite of the expected value makes the check fail if the flag is
            // never written.
            bool parsed = !ok;
            QCOMPARE(CDataUtil::isoDateTimeFormatToSeconds(text, &parsed), seconds);
            QCOMPARE(parsed, ok);
            QCOMPARE(CDataUtil::isoDateTimeFormatToSeconds(text), seconds);
        }
    }

    void secondsToIso_data()
    {
        QTest::addColumn<quint32>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("winter") << quint32(1709287200) << "2024-03-01T10:00:00";
        QTest::newRow("Paris spring gap") << quint32(1711852200) << "2024-03-31T02:30:00";
        QTest::newRow("Paris autumn overlap") << quint32(1729996200) << "2024-10-27T02:30:00";
        QTest::newRow("epoch") << quint32(0) << "1970-01-01T00:00:00";
        QTest::newRow("last second") << quint32(4294967295u) << "2106-02-07T06:28:15";
    }
    void secondsToIso()
    {
        QFETCH(quint32, seconds);
        QFETCH(QString, text);
        for (const QByteArray zone : {"UTC", "Europe/Paris"}) {
            PendrelTest::ScopedTimeZone tz(zone);
            QCOMPARE(CDataUtil::secondsToISODateTimeFormat(seconds), text);
            // The text carries no designator, so the reader has to accept that form and return the
            // same count, even for the gap and the overlap.
            QCOMPARE(CDataUtil::isoDateTimeFormatToSeconds(text), seconds);
        }
    }
};

// The moc include below is needed because a Q_OBJECT class is defined in a source file, and it has
// to follow that class.
PENDREL_TEST_MAIN(TestTimeValidity)
#include "tst_timevalidity.moc"
