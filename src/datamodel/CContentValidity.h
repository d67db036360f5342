#pragma once

#include "Enumerations.h"
#include "TimeWindow.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

// Rules that compositions and shows share when they judge themselves from
// their integrity, encryption and key time windows, and the CKDM playback
// rule that compositions share with keys. Stateless.
class CContentValidity
{
public:
    CContentValidity() = delete;

    // CKDM free-play starting frame that means "no free play".
    static constexpr quint32 NoFreePlayFrameIndex = 0x7fffffff;

    // Copies of the windows whose certificate kind is kind, in stored order.
    static QVector<TimeWindow> windowsOfKind(const QVector<TimeWindow> &windows, KDMCertType kind);

    // AssetMissing for an incomplete, Corrupted for a corrupted content;
    // nothing for any other integrity, which leaves the keys to decide.
    static std::optional<ItemValidity> integrityVerdict(IntegrityState integrity);

    // NotEncrypted for unencrypted content, else the verdict of the
    // media-server windows at currentTime (unshifted server time).
    static ItemValidity pictureKeyVerdict(qint64 currentTime, bool encrypted,
                                          const QVector<TimeWindow> &windows);

    // Verdict of an immersive sound track alone: its integrity, then the
    // renderer windows when it is encrypted, else ImmersiveNotEncrypted.
    static ItemValidity immersiveSoundVerdict(qint64 currentTime, IntegrityState integrity,
                                              bool encrypted, const QVector<TimeWindow> &windows);

    // Whether the immersive track's verdict replaces the picture's verdict:
    // only a fully playable picture (Valid or NotEncrypted) defers to it.
    static bool defersToImmersiveSound(ItemValidity pictureVerdict);

    // The CKDM playbacks are used up: a limit is set, none is left and there
    // is no free play.
    static bool isCKdmUsedUp(quint32 maximumCount, quint32 remainingCount, quint32 freePlayFrameIndex);

    // End of the merged media-server window that contains t (bounds
    // inclusive, t compared as given), or 0 when none does.
    static qint64 notValidAfterForTime(const QVector<TimeWindow> &windows, qint64 t);

    // The windows as one flat list, eight values per window: the seven fields
    // in order and the certificate kind's number.
    static QList<QVariant> timeWindowsToVariantList(const QVector<TimeWindow> &windows);

    // "h:m:s" without leading zeros, milliseconds dropped, hours not wrapped.
    static QString durationToTimeFormat(qint64 milliseconds);
};
