#pragma once

#include "Enumerations.h"

#include <QString>
#include <QtGlobal>

// One key time window of a composition, show or player selection. The bounds
// are inclusive and already shifted by the projector time-zone offset; they
// are held in 64 bits as the key records hold their dates, so that one key
// reads the same end on every page.
struct TimeWindow
{
    // Kind text of a key issued for the media server's own certificate (the default).
    static constexpr char MediaServerCertificateKind[] = "zolt_id";
    // Kind text of a key issued for the immersive sound renderer.
    static constexpr char ImmersiveSoundRendererCertificateKind[] = "immersive_sound_renderer";

    qint64 notValidBefore = 0;
    qint64 notValidAfter = 0;
    quint32 cKdmMaximumPlaybackCount = 0;
    quint32 cKdmRemainingPlaybackCount = 0;
    quint32 cKdmFreePlayStartingFrameIndex = 0;
    quint64 cKdmFreePlayStartingPositionInMilliseconds = 0;
    QString matchingCertificateKind = QString::fromLatin1(MediaServerCertificateKind);

    // ImmersiveSoundRenderer for exactly "immersive_sound_renderer"
    // (case-sensitive), MediaServer for any other text, the empty one included.
    static KDMCertType getCertKind(QString kind);
};
