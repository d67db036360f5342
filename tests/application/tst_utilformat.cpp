// Formatting helpers: dates, durations, sizes, elided texts, identifiers,
// the show colour and storage state names.
#include "CApplication.h"
#include "CUtil.h"
#include "LocalNumber.h"
#include "PendrelTestMain.h"
#include "ScopedTimeZone.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QSet>

#include <limits>

namespace {
// Builds the instant in UTC, so the result does not depend on the zone in force when a data
// function runs. Times before 1970 come out negative: 1 January 1900 gives -2208988800. Seconds
// within the minute are taken as zero, so 9999-12-31 23:59 gives 253402300740.
qint64 utcSeconds(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC).toSecsSinceEpoch();
}
} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. The values streamed into a row must follow the order and exact types of its
// addColumn calls, and QFETCH must name the same type again. Zone and locale are process-wide
// state, so a test that depends on them sets them before calling CUtil and has them put back
// afterwards.
class TestUtilFormat : public QObject
{
    Q_OBJECT
private slots:
    // The time specification travels as an int and is cast back to Qt::TimeSpec in the test. A
    // plain literal streamed into a row becomes a QString, which suits the expected text; the zone
    // is a QByteArray column and so needs its explicit wrapper.
    void dateTime_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<int>("spec");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("expected");

        QTest::newRow("epoch") << qint64(0) << int(Qt::UTC) << QByteArray("UTC") << "01 Jan, 1970 12:00 AM";
        // 1700000000 is 22:13:20 UTC; the format drops the seconds rather than rounding, and 22
        // becomes 10 PM.
        QTest::newRow("afternoon") << qint64(1700000000) << int(Qt::UTC) << QByteArray("UTC")
                                   << "14 Nov, 2023 10:13 PM";
        // 43200 is 12 * 3600. Together with the epoch row it pins both ends of the 12-hour clock:
        // midnight reads 12 AM and noon reads 12 PM, never 00.
        QTest::newRow("noon") << qint64(43200) << int(Qt::UTC) << QByteArray("UTC") << "01 Jan, 1970 12:00 PM";
        // The UTC specification ignores the device's zone; local time does not.
        QTest::newRow("utc in Paris") << qint64(0) << int(Qt::UTC) << QByteArray("Europe/Paris")
                                      << "01 Jan, 1970 12:00 AM";
        // Paris was one hour ahead of UTC in January 1970, so the same instant reads 01:00 here
        // and 12:00 in the row above.
        QTest::newRow("local in Paris") << qint64(0) << int(Qt::LocalTime) << QByteArray("Europe/Paris")
                                        << "01 Jan, 1970 01:00 AM";
        // Held to the unsigned 32-bit range: never wrapped around it.
        QTest::newRow("minus one") << qint64(-1) << int(Qt::UTC) << QByteArray("UTC") << "01 Jan, 1970 12:00 AM";
        // One past the largest unsigned 32-bit value. Truncation to 32 bits would give 0 and read
        // as 1970; clamping gives 4294967295, which is 06:28:15 on 7 February 2106.
        QTest::newRow("2^32") << (qint64(1) << 32) << int(Qt::UTC) << QByteArray("UTC") << "07 Feb, 2106 06:28 AM";
        QTest::newRow("last second") << qint64(0xFFFFFFFFLL) << int(Qt::UTC) << QByteArray("UTC")
                                     << "07 Feb, 2106 06:28 AM";
        QTest::newRow("1969") << utcSeconds(1969, 7, 20, 20, 17) << int(Qt::UTC) << QByteArray("UTC")
                              << "01 Jan, 1970 12:00 AM";
        QTest::newRow("9999") << utcSeconds(9999, 12, 31, 23, 59) << int(Qt::UTC) << QByteArray("UTC")
                              << "07 Feb, 2106 06:28 AM";
        // The extremes also guard the order of the steps: the value has to be clamped before it is
        // scaled to milliseconds, because multiplying either limit by 1000 overflows a qint64.
        QTest::newRow("far past") << std::numeric_limits<qint64>::min() << int(Qt::UTC) << QByteArray("UTC")
                                  << "01 Jan, 1970 12:00 AM";
        QTest::newRow("far future") << std::numeric_limits<qint64>::max() << int(Qt::UTC) << QByteArray("UTC")
                                    << "07 Feb, 2106 06:28 AM";
    }

    void dateTime()
    {
        QFETCH(qint64, seconds);
        QFETCH(int, spec);
        QFETCH(QByteArray, zone);
        QFETCH(QString, expected);
        // A named object, so it lives until the test returns, also when QCOMPARE returns early on
        // a failure. It has to exist before the formatter is called, or the local time rows would
        // be read in the host's zone.
        PendrelTest::ScopedTimeZone tz(zone);
        QCOMPARE(CUtil::secondsToDateTimeFormat(seconds, Qt::TimeSpec(spec)), expected);
    }

    // Every formatter holds a time to the same range, so that the two ends of
    // a perpetual key's window (1900 to 9999) stay in order.
    void everyFormatterClamps_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("iso");
        QTest::newRow("1900") << utcSeconds(1900, 1, 1, 0, 0) << "01 Jan, 1970" << "1970-01-01T00:00:00";
        QTest::newRow("one second before 1970") << qint64(-1) << "01 Jan, 1970" << "1970-01-01T00:00:00";
        QTest::newRow("1970") << qint64(0) << "01 Jan, 1970" << "1970-01-01T00:00:00";
        // The ISO column shows the seconds, which the minute-based formats in dateTime() hide: the
        // upper bound is exactly 06:28:15. The next row is one second later and must give the same
        // text.
        QTest::newRow("last second") << qint64(0xFFFFFFFFLL) << "07 Feb, 2106" << "2106-02-07T06:28:15";
        QTest::newRow("one second past") << qint64(0x100000000LL) << "07 Feb, 2106" << "2106-02-07T06:28:15";
        QTest::newRow("9999") << utcSeconds(9999, 12, 31, 23, 59) << "07 Feb, 2106" << "2106-02-07T06:28:15";
    }

    // Runs one input through four helpers, so that a change to the range in one of them shows up
    // as a disagreement with the others.
    void everyFormatterClamps()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, date);
        QFETCH(QString, iso);
        PendrelTest::ScopedTimeZone tz("UTC");
        QCOMPARE(CUtil::secondsToDateFormat(seconds), date);
        QCOMPARE(CUtil::secondsToDateCustomFormat(seconds, QStringLiteral("yyyy-MM-ddThh:mm:ss"), Qt::UTC), iso);
        QCOMPARE(CUtil::secondsToISODateTime(seconds), iso);
        // For a UTC date and time Qt::ISODate appends "Z". The suffix therefore also proves that
        // the returned object carries the UTC specification and not local time.
        QCOMPARE(CUtil::getUTCDateTime(seconds).toString(Qt::ISODate), iso + QLatin1Char('Z'));
    }

    void perpetualWindowStaysInOrder()
    {
        const qint64 start = utcSeconds(1900, 1, 1, 0, 0);
        const qint64 end = utcSeconds(9999, 12, 31, 23, 59);
        QCOMPARE(CUtil::secondsToDateTimeFormat(start, Qt::UTC), QStringLiteral("01 Jan, 1970 12:00 AM"));
        QCOMPARE(CUtil::secondsToDateTimeFormat(end, Qt::UTC), QStringLiteral("07 Feb, 2106 06:28 AM"));
        // The comparison is strict: the two ends must land on different bounds, 0 and 4294967295,
        // and not merely avoid changing places.
        QVERIFY(CUtil::getUTCDateTime(start) < CUtil::getUTCDateTime(end));
    }

    // Month names and AM/PM come from the console's locale, whatever the
    // system's is; "ru" has the English (United Kingdom) locale.
    void dateTimeInTheConsoleLocale_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<QString>("longDate");
        QTest::addColumn<QString>("hourLabels");
        // The hour labels are listed in the order the test asks for them: 24, 1, 12 and 23. Unlike
        // the date and time text, the English ones use lower-case am and pm and no leading zero.
        QTest::newRow("en") << "en" << "13 Dec, 2026 08:00 PM" << "December 13, 2026" << "12 am|1 am|12 pm|11 pm";
        QTest::newRow("de") << "de" << "13 Dez., 2026 08:00 PM" << "Dezember 13, 2026" << "12 am|1 am|12 pm|11 pm";
        QTest::newRow("jp") << "jp" << "13 12月, 2026 08:00 午後" << "12月 13, 2026" << "12 午前|1 午前|12 午後|11 午後";
        QTest::newRow("ru") << "ru" << "13 Dec, 2026 08:00 PM" << "December 13, 2026" << "12 am|1 am|12 pm|11 pm";
    }

    void dateTimeInTheConsoleLocale()
    {
        QFETCH(QString, code);
        QFETCH(QString, dateTime);
        QFETCH(QString, longDate);
        QFETCH(QString, hourLabels);
        PendrelTest::ScopedTimeZone tz("UTC");
        // Starts each row from the C locale, so a German or Japanese text cannot come from the
        // default an earlier row left behind. The console's locale must be loaded after this and
        // before the formatters are called.
        QLocale::setDefault(QLocale::c());
        CApplication::loadLocaleSettings(code);
        const qint64 evening = utcSeconds(2026, 12, 13, 20, 0);
        QCOMPARE(CUtil::secondsToDateTimeFormat(evening, Qt::UTC), dateTime);
        QCOMPARE(CUtil::secondsToDateCustomFormat(evening, QStringLiteral("MMMM dd, yyyy"), Qt::UTC), longDate);
        // The time is the last eight characters of the expected text in each row: "08:00 PM" has
        // eight, and so has "08:00 午後", with five for the digits and colon, one space and two for
        // the marker.
        QCOMPARE(CUtil::timeOfDayText(20, 0), dateTime.mid(dateTime.size() - 8));
        // Hour 24 is a valid argument and stands for midnight, so it gets the label "12 am", while
        // 12 gets "12 pm".
        const QStringList labels {CUtil::hourLabelText(24), CUtil::hourLabelText(1), CUtil::hourLabelText(12),
                                  CUtil::hourLabelText(23)};
        QCOMPARE(labels.join(QLatin1Char('|')), hourLabels);
    }

    // Qt Test calls this slot by its name after each test function and each data row, even a
    // failed one. It brings back English, without which the tests that follow would inherit the
    // last locale loaded and fail on their month names.
    void cleanup()
    {
        CApplication::loadLocaleSettings(QStringLiteral("en"));
    }

    void dates()
    {
        // 86399 is 24 * 3600 - 1, the last second of the first day; one second more must move to
        // the next date.
        QCOMPARE(CUtil::secondsToDateFormat(86399), QStringLiteral("01 Jan, 1970"));
        QCOMPARE(CUtil::secondsToDateFormat(86400), QStringLiteral("02 Jan, 1970"));
        // The pattern is passed through as given: without an AM/PM marker HH stays on the 24-hour
        // clock, so the result is 22, and the bar is copied literally.
        QCOMPARE(CUtil::secondsToDateCustomFormat(1700000000, QStringLiteral("MMM yyyy|HH"), Qt::UTC),
                 QStringLiteral("Nov 2023|22"));
        QCOMPARE(CUtil::secondsToISODateTime(0), QStringLiteral("1970-01-01T00:00:00"));
        QCOMPARE(CUtil::secondsToISODateTime(1700000000), QStringLiteral("2023-11-14T22:13:20"));
        const QDateTime utc = CUtil::getUTCDateTime(1700000000);
        QCOMPARE(utc.timeSpec(), Qt::UTC);
        QCOMPARE(utc.toSecsSinceEpoch(), qint64(1700000000));
    }


    // One offset serves both directions of the test, so a row's time must lie far enough from a
    // clock change for the zone's offset to be the same at t, t - offset and t + offset.
    void localAndUtcShifts_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<qint32>("t");
        QTest::addColumn<qint32>("offset");
        QTest::newRow("UTC") << QByteArray("UTC") << qint32(1000000) << 0;
        QTest::newRow("Paris winter") << QByteArray("Europe/Paris") << qint32(1700000000) << 3600;
        QTest::newRow("Paris summer") << QByteArray("Europe/Paris") << qint32(1690000000) << 7200;
        QTest::newRow("New York") << QByteArray("America/New_York") << qint32(1700000000) << -18000;
    }

    void localAndUtcShifts()
    {
        QFETCH(QByteArray, zone);
        QFETCH(qint32, t);
        QFETCH(qint32, offset);
        PendrelTest::ScopedTimeZone tz(zone);
        // The input is a wall-clock reading stored as if it were UTC, and the result is the
        // instant at which the zone shows that reading, hence the subtraction. Paris in winter:
        // 1700000000 becomes 1699996400. In New York the offset is -18000, so the result is later:
        // 1700018000.
        QCOMPARE(CUtil::getlocalTimeFromUTCTime(t), t - offset);
        // The opposite direction: the instant becomes the zone's wall clock stored as UTC, so the
        // offset is added. Paris in winter: 1700000000 becomes 1700003600.
        QCOMPARE(CUtil::getUTCTimeFromLocalTime(t), t + offset);
    }

    // The 64-bit converters: past 2038 and before 1970 nothing wraps; a
    // reading in the zone's skipped hour comes back an hour later.
    void wideLocalAndUtcShifts_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("reading"); // a wall clock, as UTC
        QTest::addColumn<QDateTime>("local"); // the local time it names
        const auto utc = [](int y, int mo, int d, int h, int mi) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
        };
        const auto local = [](int y, int mo, int d, int h, int mi) {
            return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
        };
        // A signed 32-bit count of seconds ends in January 2038, so the 2040 rows would wrap if
        // either converter narrowed its argument or result.
        QTest::newRow("2040, UTC") << QByteArray("UTC") << utc(2040, 3, 1, 20, 0) << local(2040, 3, 1, 20, 0);
        QTest::newRow("2040, Berlin") << QByteArray("Europe/Berlin") << utc(2040, 7, 1, 20, 0)
                                      << local(2040, 7, 1, 20, 0);
        // This row crosses zero: the reading is -7200 as seconds, and five hours behind UTC the
        // instant is -7200 + 18000 = 10800, already in 1970 by UTC.
        QTest::newRow("1969, New York") << QByteArray("America/New_York") << utc(1969, 12, 31, 22, 0)
                                        << local(1969, 12, 31, 22, 0);
        // Berlin's clocks show 02:30 twice that night. The expected instant is whichever one
        // QDateTime picks, so the converter has to agree with Qt; either instant leads back to the
        // reading 02:30.
        QTest::newRow("Berlin fall-back hour") << QByteArray("Europe/Berlin") << utc(2024, 10, 27, 2, 30)
                                               << local(2024, 10, 27, 2, 30);
    }

    void wideLocalAndUtcShifts()
    {
        QFETCH(QByteArray, zone);
        PendrelTest::ScopedTimeZone tz(zone);
        QFETCH(QDateTime, reading);
        QFETCH(QDateTime, local);
        // Rebuilt under the zone: the row's local time was made before it.
        const QDateTime expected(local.date(), local.time(), Qt::LocalTime);
        QCOMPARE(CUtil::getlocalTimeFromUTCTime(reading.toSecsSinceEpoch()), expected.toSecsSinceEpoch());
        QCOMPARE(CUtil::getUTCTimeFromLocalTime(expected.toSecsSinceEpoch()), reading.toSecsSinceEpoch());
    }

    // On 31 March 2024 Berlin's clocks jump from 02:00 to 03:00, so no instant reads 02:30. The
    // converter moves on to 03:30, and converting back gives that later reading, 3600 seconds
    // after the original. Callers cannot rely on a round trip for such a reading.
    void aSkippedLocalHourDoesNotRoundTrip()
    {
        PendrelTest::ScopedTimeZone tz("Europe/Berlin");
        const qint64 reading = QDateTime(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC).toSecsSinceEpoch();
        const qint64 local = CUtil::getlocalTimeFromUTCTime(reading);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(local, Qt::LocalTime).time(), QTime(3, 30));
        QCOMPARE(CUtil::getUTCTimeFromLocalTime(local), reading + 3600);
    }

    // Parts of a second are dropped, not rounded, so 999 ms reads as zero. Hours may outgrow two
    // digits, as in "100:00:00". The second format has no hours and lets the minutes run on:
    // 3723000 ms is 62 * 60 + 3 seconds, "62:03".
    void durations_data()
    {
        QTest::addColumn<quint64>("milliseconds");
        QTest::addColumn<QString>("hms");
        QTest::addColumn<QString>("minSec");
        QTest::newRow("zero") << quint64(0) << "00:00:00" << "0:00";
        QTest::newRow("below a second") << quint64(999) << "00:00:00" << "0:00";
        QTest::newRow("65 s") << quint64(65000) << "00:01:05" << "1:05";
        QTest::newRow("1:02:03") << quint64(3723000) << "01:02:03" << "62:03";
        QTest::newRow("125 min") << quint64(7500000) << "02:05:00" << "125:00";
        QTest::newRow("100 h") << quint64(360000000) << "100:00:00" << "6000:00";
    }

    void durations()
    {
        QFETCH(quint64, milliseconds);
        QFETCH(QString, hms);
        QFETCH(QString, minSec);
        QCOMPARE(CUtil::millSecondsToTimeFormat(milliseconds), hms);
        QCOMPARE(CUtil::milliSecondsToMinSecFormat(milliseconds), minSec);
    }

    // A part that is zero is left out, so 3601 skips the minutes and zero gives an empty text. The
    // hour and minute parts bring their own trailing space, which stays when nothing follows: "1m
    // " and "1h " are the exact results.
    void secondsToTimeFormat_data()
    {
        QTest::addColumn<quint64>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << quint64(0) << "";
        QTest::newRow("minute") << quint64(60) << "1m ";
        QTest::newRow("hour") << quint64(3600) << "1h ";
        QTest::newRow("hour and second") << quint64(3601) << "1h 1s";
        QTest::newRow("all") << quint64(3725) << "1h 2m 5s";
        QTest::newRow("seconds") << quint64(59) << "59s";
    }

    void secondsToTimeFormat()
    {
        QFETCH(quint64, seconds);
        QFETCH(QString, expected);
        QCOMPARE(CUtil::secondsToTimeFormat(seconds), expected);
    }

    void durationParts_data()
    {
        QTest::addColumn<qint64>("milliseconds");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::newRow("negative") << qint64(-5) << 0 << 0 << 0;
        QTest::newRow("zero") << qint64(0) << 0 << 0 << 0;
        // The 999 ms left over are dropped: 3723999 still gives 3 seconds, not 4.
        QTest::newRow("1:02:03") << qint64(3723999) << 1 << 2 << 3;
        QTest::newRow("25 h") << qint64(90000000) << 25 << 0 << 0;
    }

    void durationParts()
    {
        QFETCH(qint64, milliseconds);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        // Starts from values no row expects, so a call that left its outputs untouched would fail,
        // even in the rows where all three parts are 0.
        unsigned long h = 99, m = 99, s = 99;
        CUtil::milliSecondsToHrsMinSec(milliseconds, h, m, s);
        QCOMPARE(h, (unsigned long)hours);
        QCOMPARE(m, (unsigned long)minutes);
        QCOMPARE(s, (unsigned long)seconds);
        // The second converter takes an unsigned 32-bit count, in which -5 would turn into
        // 4294967291, so the negative row stops here.
        if (milliseconds >= 0) {
            int mm = -1, ss = -1;
            CUtil::convertMilliSecsToMS(mm, ss, quint32(milliseconds));
            // With no hours among its outputs, this converter does not limit minutes to 59:
            // 3723999 / 60000 gives 62, and 25 hours give 1500. The seconds are the same as in the
            // three-part split.
            QCOMPARE(mm, int(milliseconds / 60000));
            QCOMPARE(ss, seconds);
        }
    }

    // A gigabyte is 10^9 bytes here, and the result is rounded up to the next hundredth. A single
    // byte therefore already shows as 0.01, and one byte over 10000000 moves from 0.01 to 0.02.
    void byteToGigaByte_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<double>("expected");
        QTest::newRow("zero") << quint64(0) << 0.0;
        QTest::newRow("one byte") << quint64(1) << 0.01;
        QTest::newRow("one hundredth") << quint64(10000000) << 0.01;
        QTest::newRow("just above") << quint64(10000001) << 0.02;
        QTest::newRow("just below 1 GB") << quint64(999999999) << 1.0;
        // Exact hundredths must not be pushed up. In doubles 1.1 * 100 comes out slightly above
        // 110, so a plain ceiling of that product would give 1.11.
        QTest::newRow("1.1 GB") << quint64(1100000000) << 1.1;
        QTest::newRow("1.5 GB") << quint64(1500000000) << 1.5;
        // Rounding up by first adding the divisor less one would wrap a quint64 at this value.
        // 18446744073709551615 / 10^7 is 1844674407370.95..., which rounds up to 1844674407371
        // hundredths.
        QTest::newRow("largest") << quint64(18446744073709551615ull) << 18446744073.71;
    }

    void byteToGigaByte()
    {
        QFETCH(quint64, bytes);
        QFETCH(double, expected);
        QCOMPARE(CUtil::byteToGigaByte(bytes), expected);
    }

    // Sizes in the locale's decimal form, without group separators: a
    // German operator reads "1800,00", not "1800.00".
    void localNumber_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<char>("format");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << "en_GB" << 1800.0 << 'f' << 2 << "1800.00";
        QTest::newRow("German") << "de_DE" << 1800.0 << 'f' << 2 << "1800,00";
        QTest::newRow("French") << "fr_FR" << 1234.5 << 'f' << 2 << "1234,50";
        QTest::newRow("Czech") << "cs_CZ" << 0.01 << 'f' << 2 << "0,01";
        // With 'g' the precision counts significant digits, not decimals: 1000.01 has exactly six
        // and is kept whole, while 8000 in the next row gets no decimal part at all.
        QTest::newRow("general, German") << "de_DE" << 1000.01 << 'g' << 6 << "1000,01";
        QTest::newRow("general, whole") << "de_DE" << 8000.0 << 'g' << 6 << "8000";
    }
    void localNumber()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(char, format);
        QFETCH(int, precision);
        QFETCH(QString, expected);
        // A default-constructed QLocale is the current default, so this keeps what has to be put
        // back after the row's locale has been used.
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        // The leading :: is needed: inside this class the plain name finds the test slot
        // localNumber(), which takes no arguments and hides the free function.
        const QString text = ::localNumber(value, format, precision);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the row's locale in force for later tests.
        QLocale::setDefault(before);
        QCOMPARE(text, expected);
    }

    void generateId()
    {
        // The lower-case form without braces. The fixed 4 is the version digit of a random UUID,
        // and the digit from 8 to b that opens the fourth group holds the variant bits.
        static const QRegularExpression form(
            QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> seen;
        for (int i = 0; i < 1000; ++i) {
            const QString id = CUtil::generateId();
            // The length is checked apart from the pattern because $ also matches before a final
            // line break, which the expression alone would let through.
            QCOMPARE(id.size(), 36);
            QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
            seen.insert(id);
        }
        // Ids made within the same millisecond differ too.
        QCOMPARE(seen.size(), 1000);
        const QUuid uuid = CUtil::createUuid();
        QCOMPARE(uuid.version(), QUuid::Random);
        QCOMPARE(uuid.variant(), QUuid::DCE);
    }

    // Each step multiplies the hash by 31 and adds the next UTF-16 unit: "ab" gives 97 * 31 + 98 =
    // 3105, and "abc" gives 3105 * 31 + 99 = 96354. The length is held to the text, so 10 hashes
    // all of "abc" and a negative one hashes nothing. Overflow wraps to a signed 32-bit value.
    void javaHash_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<qint32>("expected");
        QTest::newRow("empty") << "" << 0 << 0;
        QTest::newRow("abc") << "abc" << 3 << 96354;
        QTest::newRow("prefix") << "abc" << 2 << 3105;
        QTest::newRow("length beyond the text") << "abc" << 10 << 96354;
        QTest::newRow("negative length") << "abc" << -1 << 0;
        QTest::newRow("wraps") << "hello world" << 11 << 1794106052;
        // This text hashes to exactly -2^31, which colorForShow() uses again as its extreme case.
        // The value is written as a subtraction because 2147483648 does not fit in an int.
        QTest::newRow("smallest") << "polygenelubricants" << 18 << qint32(-2147483647 - 1);
    }

    void javaHash()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(qint32, expected);
        QCOMPARE(CUtil::JavaHash(text, length), expected);
    }

    void colorForShow()
    {
        const QColor color = CUtil::getColorForShow(QStringLiteral("Feature show"));
        QCOMPARE(color, CUtil::getColorForShow(QStringLiteral("Feature show")));
        QVERIFY(color != CUtil::getColorForShow(QStringLiteral("Other show")));
        // QColor keeps its components as 16-bit integers, so a fraction such as 0.5 does not come
        // back exactly; hence the tolerance instead of equality.
        QVERIFY(qAbs(color.hslSaturationF() - 0.6f) < 0.001f);
        QVERIFY(qAbs(color.lightnessF() - 0.6f) < 0.001f);
        QVERIFY(qAbs(color.alphaF() - 0.5f) < 0.001f);
        // An empty name has the hash 0, which maps to hue 0, so here an exact comparison is
        // possible.
        QCOMPARE(CUtil::getColorForShow(QString()).hslHueF(), 0.0f);
        // The hash -2^31 has a magnitude above 2^31-1: the hue stays valid.
        const QColor extreme = CUtil::getColorForShow(QStringLiteral("polygenelubricants"));
        QVERIFY(extreme.isValid());
        QVERIFY(extreme.hslHueF() >= 0.0f && extreme.hslHueF() <= 1.0f);
    }

    // The state is carried as an int so that rows can hold values without a name of their own; 7
    // and -1 check that such values fall back to "Unknown".
    void storageStateString_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0 << "Not connected";
        QTest::newRow("1") << 1 << "Healthy";
        QTest::newRow("2") << 2 << "Degraded";
        QTest::newRow("3") << 3 << "Rebuilding";
        QTest::newRow("4") << 4 << "Warning";
        QTest::newRow("5") << 5 << "Error";
        QTest::newRow("7") << 7 << "Unknown";
        QTest::newRow("-1") << -1 << "Unknown";
    }

    void storageStateString()
    {
        QFETCH(int, state);
        QFETCH(QString, expected);
        QCOMPARE(CUtil::getStorageStateString(StorageState(state)), expected);
    }

    void elidedToDesignWidth()
    {
        const QString text = QStringLiteral("A rather long composition title that cannot fit");
        QCOMPARE(CUtil::getElidedText(QStringLiteral("Dummy"), 40), QStringLiteral("Dummy"));
        const QString elided = CUtil::getElidedText(text, 35);
        QVERIFY(elided.endsWith(QChar(0x2026)));
        // The limit is measured instead of written as a pixel count, since glyph widths depend on
        // the font and platform. "Dummy" fits a width of 40 above, so a text elided to 35 may be
        // no wider than that.
        QVERIFY(QFontMetrics(QApplication::font()).horizontalAdvance(elided)
                <= QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Dummy")));
        QCOMPARE(CUtil::getElidedText(text, 100000), text);
    }

    // Eliding against a widget also changes that widget: its horizontal size policy becomes
    // Maximum when the text fits and Expanding when it was cut, with the vertical one Fixed in
    // both cases. The same label is used twice to show the policy switching over.
    void elidedToWidget()
    {
        QLabel label;
        label.setContentsMargins(5, 0, 5, 0);
        label.resize(200, 20);
        QCOMPARE(CUtil::getElidedText(QStringLiteral("Short"), &label), QStringLiteral("Short"));
        QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
        QCOMPARE(label.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

        const QString longText = QString(60, QLatin1Char('W'));
        const QString elided = CUtil::getElidedText(longText, &label);
        QVERIFY(elided != longText);
        // The room for text is the label's width less both 5-pixel margins and a further 16
        // pixels: 200 - 10 - 16 = 174.
        QVERIFY(label.fontMetrics().horizontalAdvance(elided) <= 200 - 10 - 16);
        QCOMPARE(label.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(label.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }

    // A text for one line is cut to no more characters than the screen has
    // pixels before it is laid out; a character of two UTF-16 units is not
    // split.
    void cutToOneLine()
    {
        // Read from the screen at run time, because the limit being tested follows the primary
        // screen's width. It must be above zero, as the strings below are built with lengths of
        // pixels and pixels - 1.
        const qsizetype pixels = QGuiApplication::primaryScreen()->geometry().width();
        QVERIFY(pixels > 0);
        const QString fits(pixels, QLatin1Char('a'));
        // A text exactly at the limit comes back unchanged, without an ellipsis.
        QCOMPARE(CUtil::cutToOneLine(fits), fits);
        const QString cut = CUtil::cutToOneLine(QString(5000000, QLatin1Char('a')));
        // The ellipsis is added after the cut, so the result is one character longer than the
        // limit.
        QCOMPARE(cut, fits + QChar(0x2026));
        // The character outside the basic plane takes two UTF-16 units and straddles the limit: on
        // a screen 1920 pixels wide they sit at indexes 1919 and 1920. Cutting at 1920 would keep
        // half of the pair, so the whole character goes and 1919 letters remain before the
        // ellipsis.
        const QString pairAtTheEnd = QString(pixels - 1, QLatin1Char('a')) + QString::fromUcs4(U"\U0001F3AC") + "b";
        QCOMPARE(CUtil::cutToOneLine(pairAtTheEnd), QString(pixels - 1, QLatin1Char('a')) + QChar(0x2026));
        // Five million wide letters go through the eliding call itself, and the result must still
        // come down to a short text ending in an ellipsis.
        const QString elided = CUtil::getElidedText(QString(5000000, QLatin1Char('W')), 35);
        QVERIFY(elided.endsWith(QChar(0x2026)));
        QVERIFY(elided.size() < 100);
    }
};

// The tests above measure fonts, create a QLabel and read the primary screen, so a QApplication
// must exist while they run. The moc include has to stay below the class: Q_OBJECT is used in a
// .cpp file, and the generated code needs the full class definition.
PENDREL_TEST_MAIN(TestUtilFormat)
#include "tst_utilformat.moc"
