/*
 * Judges key time windows against the projector's clock, merges windows, converts between seconds
 * and ISO text, and shifts dates without overflow. The validity check adds the shared offset from
 * CDateTime to the server time, then applies the small predicates below to each window. Sums go
 * through addSaturated, and the 32-bit shifts then narrow the result by clamping.
 */
#include "CDataUtil.h"

#include "CDateTime.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include <QtNumeric>

#include <algorithm>
#include <limits>

namespace {

// The verdicts of one family; Valid is shared by both.
struct VerdictFamily
{
    // verdictFamily fills these members by position, and they share one type, so reordering them
    // without its lists would still compile and swap the verdicts.
    ItemValidity keyMissing;
    ItemValidity nearExpiration;
    ItemValidity validInFuture;
    ItemValidity invalid;
};

// Every kind other than ImmersiveSoundRenderer gets the plain family.
VerdictFamily verdictFamily(KDMCertType kind)
{
    if (kind == KDMCertType::ImmersiveSoundRenderer)
        return {ItemValidity::ImmersiveKeyMissing, ItemValidity::ImmersiveNearExpiration,
                ItemValidity::ImmersiveValidInFuture, ItemValidity::ImmersiveInvalid};
    return {ItemValidity::KeyMissing, ItemValidity::NearExpiration, ItemValidity::ValidInFuture,
            ItemValidity::Invalid};
}

} // namespace

// The best verdict wins, whatever the order of the windows: valid, then near expiration, then
// valid in future, then invalid. With no offset and t = 900, the window 0 to 1000 alone gives near
// expiration; adding 0 to 200000 gives Valid.
ItemValidity CDataUtil::checkTimeValid(qint64 currentTime, const QVector<TimeWindow> &windows,
                                       KDMCertType kind)
{
    const VerdictFamily family = verdictFamily(kind);
    if (windows.isEmpty())
        return family.keyMissing;

    // Read once before the loop, so all windows are judged at the same instant even if another
    // thread changes the offset meanwhile.
    const qint64 t = addSaturated(currentTime, CDateTime::getProjectorTimeZoneOffsetInSeconds());
    bool contained = false;
    bool future = false;
    for (const TimeWindow &window : windows) {
        const qint64 start = window.notValidBefore;
        const qint64 end = window.notValidAfter;
        if (isTimeValid(t, start, end)) {
            // One window with enough time left settles the result; a window about to end is only
            // remembered, because a later one may last longer.
            if (!isNearExpire(t, end))
                return ItemValidity::Valid;
            contained = true;
        }
        if (isValidInFuture(t, start))
            future = true;
    }
    // Tested before the future flag: a window that still holds now outranks one that has yet to
    // start.
    if (contained)
        return family.nearExpiration;
    return future ? family.validInFuture : family.invalid;
}

bool CDataUtil::isTimeValid(qint64 t, qint64 start, qint64 end)
{
    return start <= t && t <= end;
}

bool CDataUtil::isValidInFuture(qint64 t, qint64 start)
{
    return t < start;
}

bool CDataUtil::isNearExpire(qint64 t, qint64 end)
{
    return end < addSaturated(t, NearExpiryMarginInSeconds);
}

// Sorts the matching windows by start, then sweeps them once while growing a single open interval.
// 10-20, 15-30 and 31-40 give 10-30 and 31-40.
QMultiMap<qint64, qint64> CDataUtil::findNonIntersectingTimeWindows(const QVector<TimeWindow> &windows,
                                                                    KDMCertType kind)
{
    // A multimap keeps windows that share a start; a plain map would let the later one replace the
    // earlier, perhaps longer, one.
    QMultiMap<qint64, qint64> byStart;
    for (const TimeWindow &window : windows) {
        if (TimeWindow::getCertKind(window.matchingCertificateKind) == kind)
            byStart.insert(window.notValidBefore, window.notValidAfter);
    }

    QMultiMap<qint64, qint64> merged;
    bool open = false;
    qint64 start = 0;
    qint64 end = 0;
    for (auto it = byStart.cbegin(); it != byStart.cend(); ++it) {
        if (open && it.key() <= end) {
            // The maximum matters for nested windows: 20-30 inside 10-50 must not shorten the end
            // to 30.
            end = qMax(end, it.value());
            continue;
        }
        // False only for the first window, when there is no finished interval to store yet.
        if (open)
            merged.insert(start, end);
        open = true;
        start = it.key();
        end = it.value();
    }
    // The loop stores an interval when the next one begins, so the last is stored here. Without
    // any matching window the result stays empty.
    if (open)
        merged.insert(start, end);
    return merged;
}

QString CDataUtil::secondsToISODateTimeFormat(quint32 seconds)
{
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    // Joined from date and time because formatting the whole UTC QDateTime would append a "Z".
    // 86400 gives "1970-01-02T00:00:00".
    return utc.date().toString(Qt::ISODate) + QLatin1Char('T') + utc.time().toString(Qt::ISODate);
}

quint32 CDataUtil::isoDateTimeFormatToSeconds(const QString &text, bool *ok)
{
    // Checks only the shape and captures date and time; the fraction and zone stay outside the
    // captures. A month of 13 passes here and is rejected by the QDate check below.
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{4}-\\d{2}-\\d{2})T(\\d{2}:\\d{2}:\\d{2})(?:[.,]\\d+)?(?:Z|[+-]\\d{2}:\\d{2})?$"));

    // Cleared first so that every early return reports failure. 1970-01-01T00:00:00 also returns
    // 0, and only ok tells it from an error.
    if (ok)
        *ok = false;
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return 0;
    // Date and time are read separately so that no local-time rule (a
    // daylight-saving gap, for one) can move or reject the instant.
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    const QTime time = QTime::fromString(match.captured(2), Qt::ISODate);
    if (!date.isValid() || !time.isValid())
        return 0;
    const qint64 seconds = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    // Compared in 64 bits before narrowing, so 1969-12-31T23:59:59, which is -1, is refused and
    // does not wrap to a huge value.
    if (seconds < 0 || seconds > std::numeric_limits<quint32>::max())
        return 0;
    if (ok)
        *ok = true;
    return quint32(seconds);
}

qint32 CDataUtil::saturateToInt32(qint64 value)
{
    // The explicit qint64 is needed because std::clamp takes one type for the value and both
    // bounds.
    return qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

quint32 CDataUtil::saturateToUInt32(qint64 value)
{
    // Negative values become 0: -5 gives 0, not 4294967291.
    return quint32(std::clamp<qint64>(value, 0, std::numeric_limits<quint32>::max()));
}

bool CDataUtil::isShowableInstant(qint64 seconds)
{
    return seconds >= 0 && seconds <= qint64(std::numeric_limits<quint32>::max());
}

qint64 CDataUtil::addSaturated(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!qAddOverflow(a, b, &sum))
        return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells
    // which limit was passed.
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

// 2147483647 shifted by 3600 is 2147487247 in 64 bits and clamps back to 2147483647; shifted by
// -3600 it does move, to 2147480047.
qint32 CDataUtil::shiftByOffset(qint32 seconds, qint64 offsetInSeconds)
{
    return saturateToInt32(addSaturated(seconds, offsetInSeconds));
}

// An instant shifted to before 1970 ends at 0: 1000 with an offset of -3600 gives 0.
quint32 CDataUtil::shiftByOffset(quint32 seconds, qint64 offsetInSeconds)
{
    return saturateToUInt32(addSaturated(seconds, offsetInSeconds));
}

qint64 CDataUtil::shiftByOffset(qint64 seconds, qint64 offsetInSeconds)
{
    return addSaturated(seconds, offsetInSeconds);
}

QString CDataUtil::getStorageStateString(StorageState state)
{
    // There is no default label; a value that matches no case leaves the switch and gets
    // "Unknown".
    switch (state) {
    case StorageState::NotConnected:
        return QCoreApplication::translate("QObject", "Not Connected");
    case StorageState::Healthy:
        return QCoreApplication::translate("QObject", "Healthy");
    case StorageState::Degraded:
        return QCoreApplication::translate("QObject", "Degraded");
    case StorageState::Rebuilding:
        return QCoreApplication::translate("QObject", "Rebuilding");
    case StorageState::Warning:
        return QCoreApplication::translate("QObject", "Warning");
    case StorageState::Error:
        return QCoreApplication::translate("QObject", "Error");
    }
    return QCoreApplication::translate("QObject", "Unknown");
}
