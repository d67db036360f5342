// Formatting helpers of CUtil: dates, durations, sizes, elided texts,
// identifiers, the show colour and storage state names.
#include "CUtil.h"

#include "CApplication.h"
#include "CDataUtil.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>
#include <QRandomGenerator>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstring>

namespace {

// Turns times, durations, byte counts and long texts into what the console shows, and makes
// identifiers and show colours. Second counts meant for display are first clamped to the unsigned
// 32-bit range; most then go through the application's locale, while the ISO text does not. Both
// eliding functions shorten the text with cutToOneLine before measuring it. A UUID takes its bytes
// from one of two random sources, and the fixed bits are stamped on afterwards. Nothing is
// remembered between calls.
constexpr quint64 BytesPerHundredthGigaByte = 10000000;
constexpr int DesignWidthOfDummy = 35;
constexpr int WidgetElideReserve = 16;
constexpr int UuidSize = 16;
// The line length taken when no screen is known: wider than any screen.
constexpr qsizetype FallbackLineCharacters = 8192;

// A width in pixels stands in for a number of characters: while a character takes at least one
// pixel, no line on the widest screen can show more than this.
qsizetype widestLineCharacters()
{
    qsizetype widest = 0;
    // Screens exist only under a GUI application. With a plain core application, or none, the cast
    // gives null and the fallback is returned.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        for (const QScreen *screen : QGuiApplication::screens())
            widest = std::max<qsizetype>(widest, screen->geometry().width());
    }
    return widest > 0 ? widest : FallbackLineCharacters;
}

QString twoDigits(quint64 value)
{
    // Padding never shortens: 7 becomes "07" and 125 stays "125", so hour counts above 99 remain
    // whole.
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// The date-time of the seconds, held to the unsigned 32-bit range (a time
// before 1970 is 1970-01-01 00:00:00, one past the range the range's last
// second), with the time specification set before the seconds. Clamping
// keeps the two ends of a window in order where wrapping would swap them.
QDateTime dateTimeOf(qint64 seconds, Qt::TimeSpec spec)
{
    QDateTime dateTime;
    dateTime.setTimeSpec(spec);
    // Changing the time specification after this call would keep the clock reading and move the
    // instant instead.
    dateTime.setSecsSinceEpoch(CDataUtil::saturateToUInt32(seconds));
    return dateTime;
}

// The UUID's storage filled from /dev/urandom; false unless all 16 bytes
// were read.
bool readUrandom(QUuid &uuid)
{
    QFile file(QStringLiteral("/dev/urandom"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    char bytes[UuidSize];
    qint64 total = 0;
    while (total < UuidSize) {
        // A read may deliver fewer bytes than asked for, so the loop continues behind those
        // already held. End of file or an error leaves the UUID untouched for the fallback.
        const qint64 read = file.read(bytes + total, UuidSize - total);
        if (read <= 0)
            return false;
        total += read;
    }
    // The 16 bytes are split 4 + 2 + 2 + 8 over the fields. Byte order does not matter because the
    // bytes are random.
    std::memcpy(&uuid.data1, bytes, sizeof uuid.data1);
    std::memcpy(&uuid.data2, bytes + 4, sizeof uuid.data2);
    std::memcpy(&uuid.data3, bytes + 6, sizeof uuid.data3);
    std::memcpy(uuid.data4, bytes + 8, sizeof uuid.data4);
    return true;
}

void fillFromSystemGenerator(QUuid &uuid)
{
    quint32 words[UuidSize / 4];
    QRandomGenerator::system()->fillRange(words);
    uuid.data1 = words[0];
    uuid.data2 = static_cast<ushort>(words[1] >> 16);
    uuid.data3 = static_cast<ushort>(words[1]);
    std::memcpy(uuid.data4, words + 2, sizeof uuid.data4);
}

} // namespace

QString CUtil::secondsToDateTimeFormat(qint64 seconds, Qt::TimeSpec spec)
{
    return secondsToDateCustomFormat(seconds, QStringLiteral("dd MMM, yyyy hh:mm AP"), spec);
}

QString CUtil::secondsToDateCustomFormat(qint64 seconds, const QString &format, Qt::TimeSpec spec)
{
    // QDateTime::toString always writes the C locale's month names and AM/PM;
    // the console's locale writes those of the operator's language.
    return CApplication::getApplicationLocale().toString(dateTimeOf(seconds, spec), format);
}

// The day is the UTC day whatever the machine's zone: 86399 is still 01 Jan, 1970, even where
// local clocks already show the 2nd.
QString CUtil::secondsToDateFormat(qint64 seconds)
{
    return secondsToDateCustomFormat(seconds, QStringLiteral("dd MMM, yyyy"), Qt::UTC);
}

QString CUtil::secondsToISODateTime(qint64 seconds)
{
    return getUTCDateTime(seconds).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
}

QDateTime CUtil::getUTCDateTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(CDataUtil::saturateToUInt32(seconds), Qt::UTC);
}

// QTime takes hours 0 to 23 only; an end of day given as 24 belongs to hourLabelText, which wraps
// it.
QString CUtil::timeOfDayText(int hour, int minute)
{
    return CApplication::getApplicationLocale().toString(QTime(hour, minute), QStringLiteral("hh:mm AP"));
}

QString CUtil::hourLabelText(int hour)
{
    // Hours 0 and 24 are 12 am, 12 is 12 pm.
    const int wrapped = hour % 24;
    const QLocale locale = CApplication::getApplicationLocale();
    const QString half = (wrapped < 12 ? locale.amText() : locale.pmText()).toLower();
    // 13 gives 1 and 24 gives 12. The hour must not be negative, since the remainder would keep
    // the sign.
    const int shown = wrapped % 12 == 0 ? 12 : wrapped % 12;
    return QStringLiteral("%1 %2").arg(shown).arg(half);
}

// Gives the instant at which the local clock reads what the UTC clock reads at t. In a zone two
// hours ahead of UTC the result is t - 7200.
qint32 CUtil::getlocalTimeFromUTCTime(qint32 t)
{
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(static_cast<quint32>(t), Qt::UTC);
    return static_cast<qint32>(QDateTime(utc.date(), utc.time(), Qt::LocalTime).toSecsSinceEpoch());
}

// The opposite shift: the local clock reading at t is taken as UTC, so two hours ahead of UTC
// gives t + 7200. When clocks go back, two instants an hour apart give the same result, so that
// hour cannot be converted back uniquely.
qint32 CUtil::getUTCTimeFromLocalTime(qint32 t)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime);
    return static_cast<qint32>(QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch());
}

// The argument's type picks the overload. This one does not narrow, and a negative t stays a time
// before 1970.
qint64 CUtil::getlocalTimeFromUTCTime(qint64 t)
{
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(t, Qt::UTC);
    return QDateTime(utc.date(), utc.time(), Qt::LocalTime).toSecsSinceEpoch();
}

qint64 CUtil::getUTCTimeFromLocalTime(qint64 t)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime);
    return QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch();
}

// Hours are not wrapped at 24, and fractions of a second are dropped: 90061000 gives "25:01:01".
QString CUtil::millSecondsToTimeFormat(quint64 milliseconds)
{
    const quint32 seconds = static_cast<quint32>(milliseconds / 1000);
    return twoDigits(seconds / 3600) + QLatin1Char(':') + twoDigits((seconds / 60) % 60) + QLatin1Char(':')
        + twoDigits(seconds % 60);
}

// Parts that are zero are left out: 3605 gives "1h 5s", and 0 gives an empty text.
QString CUtil::secondsToTimeFormat(quint64 seconds)
{
    const quint64 hours = seconds / 3600;
    const quint64 minutes = (seconds / 60) % 60;
    const quint64 rest = seconds % 60;
    QString text;
    if (hours != 0)
        text += QString::number(hours) + QStringLiteral("h ");
    if (minutes != 0)
        text += QString::number(minutes) + QStringLiteral("m ");
    if (rest != 0)
        text += QString::number(rest) + QLatin1Char('s');
    return text;
}

// Minutes are not carried into hours: 3725000 gives "62:05".
QString CUtil::milliSecondsToMinSecFormat(quint64 milliseconds)
{
    return QString::number(milliseconds / 60000) + QLatin1Char(':') + twoDigits((milliseconds / 1000) % 60);
}

void CUtil::convertMilliSecsToMS(int &minutes, int &seconds, quint32 milliseconds)
{
    minutes = static_cast<int>(milliseconds / 60000);
    seconds = static_cast<int>((milliseconds / 1000) % 60);
}

void CUtil::milliSecondsToHrsMinSec(qint64 milliseconds, unsigned long &hours, unsigned long &minutes,
                                    unsigned long &seconds)
{
    // Caught before the unsigned cast below, which would turn a negative duration into a huge one.
    if (milliseconds <= 0) {
        hours = minutes = seconds = 0;
        return;
    }
    const quint32 total = static_cast<quint32>(milliseconds / 1000);
    hours = total / 3600;
    minutes = (total % 3600) / 60;
    seconds = total % 60;
}

// Decimal gigabytes: one byte already counts as 0.01, 1100000000 bytes are exactly 1.1, and 0
// stays 0.
double CUtil::byteToGigaByte(quint64 bytes)
{
    // Whole hundredths, rounded up in integers: a floating-point ceiling
    // turns 1.1 GB into 1.11 because 110.00000000000001 rounds up.
    const quint64 hundredths =
        bytes / BytesPerHundredthGigaByte + (bytes % BytesPerHundredthGigaByte != 0 ? 1 : 0);
    return static_cast<double>(hundredths) / 100.0;
}

QString CUtil::cutToOneLine(const QString &text)
{
    qsizetype length = widestLineCharacters();
    if (text.size() <= length)
        return text;
    // A character of two UTF-16 units is not split.
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length) + QChar(0x2026);
}

QString CUtil::getElidedText(const QString &text, int width)
{
    const QFontMetrics metrics(QGuiApplication::font());
    const int dummyWidth = metrics.horizontalAdvance(QStringLiteral("Dummy"));
    // The width is in design units in which "Dummy" is 35 wide. If the font draws it 42 pixels
    // wide, 100 units become 120 pixels. Multiplying first keeps the integer division precise.
    return metrics.elidedText(cutToOneLine(text), Qt::ElideRight, width * dummyWidth / DesignWidthOfDummy);
}

QString CUtil::getElidedText(const QString &text, QWidget *widget)
{
    const QMargins margins = widget->contentsMargins();
    // Uses the width the widget has at this moment, so the text must be elided again after a
    // resize.
    const int available = widget->width() - margins.left() - margins.right() - WidgetElideReserve;
    const QString elided = widget->fontMetrics().elidedText(cutToOneLine(text), Qt::ElideRight, available);
    // A shortened text lets the widget grow into free space; a text that fits keeps it no wider
    // than its size hint.
    widget->setSizePolicy(elided != text ? QSizePolicy::Expanding : QSizePolicy::Maximum, QSizePolicy::Fixed);
    return elided;
}

QUuid CUtil::createUuid()
{
    QUuid uuid;
    if (!readUrandom(uuid))
        fillFromSystemGenerator(uuid);
    // The two top bits become 10, the standard UUID variant: 0xFF turns into 0xBF. This and the
    // next step follow either random source, so both give version 4 identifiers.
    uuid.data4[0] = static_cast<uchar>((uuid.data4[0] & 0x3F) | 0x80);
    uuid.data3 = static_cast<ushort>((uuid.data3 & 0x0FFF) | 0x4000);
    return uuid;
}

QString CUtil::generateId()
{
    return createUuid().toString(QUuid::WithoutBraces);
}

// Computes 31 * hash + unit over the UTF-16 units, as Java's String.hashCode does: "ab" gives 97 *
// 31 + 98 = 3105. Unsigned arithmetic makes overflow wrap, where signed overflow would be
// undefined. The length is held between 0 and the text's size.
qint32 CUtil::JavaHash(const QString &text, int length)
{
    const int count = std::clamp(length, 0, static_cast<int>(text.size()));
    quint32 hash = 0;
    for (int i = 0; i < count; ++i)
        hash = hash * 31u + text.at(i).unicode();
    return static_cast<qint32>(hash);
}

QColor CUtil::getColorForShow(const QString &title)
{
    // Widened to 64 bits so that the absolute value of the smallest 32-bit hash can be
    // represented. Equal titles always get equal colours.
    const qint64 hash = JavaHash(title, static_cast<int>(title.size()));
    // |INT_MIN| exceeds INT_MAX by one; the hue stays within a colour's range.
    const double hue = std::min(1.0, static_cast<double>(qAbs(hash)) / 2147483647.0);
    QColor color;
    color.setHslF(static_cast<float>(hue), 0.6f, 0.6f, 0.5f);
    return color;
}

QString CUtil::getStorageStateString(StorageState state)
{
    // The data model's names, but for the spelling of "Not connected".
    if (state == StorageState::NotConnected)
        return QCoreApplication::translate("QObject", "Not connected");
    return CDataUtil::getStorageStateString(state);
}
