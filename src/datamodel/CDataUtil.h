#pragma once

#include "Enumerations.h"
#include "TimeWindow.h"

#include <QMultiMap>
#include <QString>
#include <QVector>
#include <QtGlobal>

// Time arithmetic shared by the domain records: validity of key time windows,
// merging of windows, ISO 8601 conversion and overflow-safe date shifting.
// Stateless; may be called from any thread.
class CDataUtil
{
public:
    CDataUtil() = delete;

    // A window that ends less than this after the current time is near expiry.
    static constexpr qint64 NearExpiryMarginInSeconds = 86400;

    // Verdict of the current time (server time, unshifted: the projector
    // offset is added here) against the windows, in the verdict family of
    // kind. The windows are not filtered by kind: pass those of that kind.
    static ItemValidity checkTimeValid(qint64 currentTime, const QVector<TimeWindow> &windows,
                                       KDMCertType kind);
    // start <= t <= end.
    static bool isTimeValid(qint64 t, qint64 start, qint64 end);
    // t < start.
    static bool isValidInFuture(qint64 t, qint64 start);
    // end < t + one day (a window ending exactly one day later is not near expiry).
    static bool isNearExpire(qint64 t, qint64 end);

    // The windows of kind merged into disjoint intervals, start -> end in
    // ascending start order. Overlapping and touching windows (next start <=
    // current end) join; a window starting one second after the end does not.
    static QMultiMap<qint64, qint64> findNonIntersectingTimeWindows(const QVector<TimeWindow> &windows,
                                                                    KDMCertType kind);

    // "yyyy-MM-ddTHH:mm:ss" of the instant, in UTC, without a zone designator.
    // The device's own time zone plays no part.
    static QString secondsToISODateTimeFormat(quint32 seconds);
    // Seconds since 1970 of "yyyy-MM-ddTHH:mm:ss" (optionally with a
    // fraction, dropped) read as UTC. A trailing "Z" or "+hh:mm"/"-hh:mm" is
    // accepted and ignored. Any other text, or an instant outside the unsigned
    // 32-bit range, returns 0 with *ok set to false.
    static quint32 isoDateTimeFormatToSeconds(const QString &text, bool *ok = nullptr);

    // Overflow-safe arithmetic for dates and offsets: sums are formed in
    // 64 bits and narrowed by saturation, so a window end of 2^31-1 ("never
    // expires") stays 2^31-1 when shifted forward.
    static qint32 saturateToInt32(qint64 value);
    static quint32 saturateToUInt32(qint64 value);
    static qint64 addSaturated(qint64 a, qint64 b);
    static qint32 shiftByOffset(qint32 seconds, qint64 offsetInSeconds);
    static quint32 shiftByOffset(quint32 seconds, qint64 offsetInSeconds);
    static qint64 shiftByOffset(qint64 seconds, qint64 offsetInSeconds);
    // Whether the instant is one the console shows as a date: from 1970 to
    // the end of the unsigned 32-bit range (2106-02-07). An instant of the
    // server's clock outside it is no real date and is shown as unknown.
    static bool isShowableInstant(qint64 seconds);

    // Translatable display text of a storage state ("Not Connected",
    // "Healthy", ...); "Unknown" for any other value.
    static QString getStorageStateString(StorageState state);
};
