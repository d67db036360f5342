#pragma once

#include "TimeWindow.h"

#include <QMetaType>
#include <QVector>

namespace PendrelTest {

// A server time in 2023 around which the key time windows of the tests lie.
constexpr qint64 BaseTime = 1700000000;
constexpr qint64 OneDay = 86400;

// A key time window [BaseTime + from, BaseTime + to] of the given kind.
inline TimeWindow keyWindow(qint64 from, qint64 to,
                            const char *kind = TimeWindow::MediaServerCertificateKind)
{
    TimeWindow window;
    window.notValidBefore = BaseTime + from;
    window.notValidAfter = BaseTime + to;
    window.matchingCertificateKind = QString::fromLatin1(kind);
    return window;
}

// The same for the immersive sound renderer's certificate.
inline TimeWindow rendererWindow(qint64 from, qint64 to)
{
    return keyWindow(from, to, TimeWindow::ImmersiveSoundRendererCertificateKind);
}

// Windows around BaseTime: contains it with a week left, contains it but ends
// within the day, starts tomorrow, ended yesterday.
inline TimeWindow validWindow() { return keyWindow(-OneDay, 7 * OneDay); }
inline TimeWindow nearExpiryWindow() { return keyWindow(-OneDay, 100); }
inline TimeWindow futureWindow() { return keyWindow(OneDay, 2 * OneDay); }
inline TimeWindow pastWindow() { return keyWindow(-2 * OneDay, -OneDay); }

} // namespace PendrelTest
