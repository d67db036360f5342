/*
 * Derives display texts, format classes and validity from the stored fields of one composition,
 * and writes both fields and derived values to a variant map. The validity rules themselves live
 * in CContentValidity; isClipValid() puts them in order and adds the playback counters kept here.
 * isValid() and the map use the stored local time, so setLocalTime() has to be called before
 * either. Nothing derived is cached: each call works from the current fields.
 */
#include "CCplInfo.h"

#include "CContentValidity.h"
#include "CDataUtil.h"

namespace {

// Flattens the ratings into pairs, agency at even and label at odd positions: two ratings give
// four values.
QList<QVariant> maturityRatingsToVariantList(const QVector<MaturityRating> &ratings)
{
    QList<QVariant> list;
    for (const MaturityRating &rating : ratings)
        list << QVariant(rating.agency) << QVariant(rating.label);
    return list;
}

} // namespace

// The parameter is 64 bits wide so that a large value reaches the saturation intact; narrowing it
// earlier would wrap it. 2147483648 is stored as 2147483647.
void CCplInfo::setIssueDate(qint64 seconds)
{
    m_issueDate = CDataUtil::saturateToInt32(seconds);
}

void CCplInfo::setIngestDate(qint64 seconds)
{
    m_ingestDate = CDataUtil::saturateToInt32(seconds);
}

// Only 0 is replaced; other denominators such as 1001 are kept as they are.
void CCplInfo::setMainPictureEditRateDenominator(quint32 denominator)
{
    m_mainPictureEditRateDenominator = denominator == 0 ? 1 : denominator;
}

QString CCplInfo::getMaturityRatingAsString(int index) const
{
    if (index < 0 || index >= m_maturityRatings.size())
        return QString();
    const MaturityRating &rating = m_maturityRatings.at(index);
    return rating.agency + rating.label;
}

QVector<TimeWindow> CCplInfo::getTimeWindowsFor(KDMCertType kind) const
{
    return CContentValidity::windowsOfKind(m_timeWindows, kind);
}

bool CCplInfo::is3D() const
{
    return m_pictureEncodingType == PictureEncodingType::PictureEncodingJpeg2000Stereoscopic;
}

// Matches the full width of 4096 only; a picture 3996 wide is in none of the width classes.
bool CCplInfo::is4K() const
{
    return m_mainPictureActiveWidth == 4096;
}

// A range, unlike the other width classes, so that 1998 counts as 2K along with 2048. The lower
// bound excludes 1920, which belongs to isHD().
bool CCplInfo::is2K() const
{
    return m_mainPictureActiveWidth > 1920 && m_mainPictureActiveWidth <= 2048;
}

bool CCplInfo::isHD() const
{
    return m_mainPictureActiveWidth == 1920;
}

bool CCplInfo::isHFR() const
{
    // The setter never stores 0; the guard keeps a record filled any other
    // way (a copy of an old value, say) from dividing by zero.
    if (m_mainPictureEditRateDenominator == 0)
        return false;
    // Integer division drops the fraction, so the test amounts to a rate of at least 48.
    // 60000/1001 gives 59 and passes; 48000/1001, about 47.95, gives 47 and does not.
    return m_mainPictureEditRateNumerator / m_mainPictureEditRateDenominator > 47;
}

// Divides as floating point and keeps the fraction that isHFR() drops: 24000/1001 gives about
// 23.976.
double CCplInfo::getFrameRate() const
{
    const quint32 denominator = m_mainPictureEditRateDenominator == 0 ? 1 : m_mainPictureEditRateDenominator;
    return double(m_mainPictureEditRateNumerator) / double(denominator);
}

// Names exact widths only, so it can differ from is2K(): 1998 by 1080 is 2K there but reads
// "1998X1080" here.
QString CCplInfo::getResolution() const
{
    switch (m_mainPictureActiveWidth) {
    case 0:
        return QString();
    case 1920:
        return QStringLiteral("HD");
    case 2048:
        return QStringLiteral("2K");
    case 4096:
        return QStringLiteral("4K");
    default:
        return QStringLiteral("%1X%2").arg(m_mainPictureActiveWidth).arg(m_mainPictureActiveHeight);
    }
}

QString CCplInfo::getCplDimension() const
{
    return is3D() ? QStringLiteral("3D") : QStringLiteral("2D");
}

QString CCplInfo::getPictureEncodingTypeInString() const
{
    switch (m_pictureEncodingType) {
    case PictureEncodingType::PictureEncodingNone:
        return QStringLiteral("NONE");
    case PictureEncodingType::PictureEncodingUnknown:
        return QStringLiteral("UNKNOWN");
    case PictureEncodingType::PictureEncodingMpeg2:
        return QStringLiteral("MPEG2");
    case PictureEncodingType::PictureEncodingJpeg2000:
        return QStringLiteral("JPEG2000");
    case PictureEncodingType::PictureEncodingJpeg2000Stereoscopic:
        return QStringLiteral("JPEG2000_STEREOSCOPIC");
    }
    // Reached only by a number outside the enumeration; its spelling differs from the "UNKNOWN" of
    // the enumerator.
    return QStringLiteral("Unknown");
}

QString CCplInfo::getDurationInTimeFormat() const
{
    return CContentValidity::durationToTimeFormat(m_durationInMilliseconds);
}

ItemValidity CCplInfo::isClipValid(qint64 currentTime, bool immersiveSoundConfigured) const
{
    // Missing or corrupted content ends the check here, so its verdict is never masked by a key or
    // sound verdict.
    if (const auto verdict = CContentValidity::integrityVerdict(m_integrityState))
        return *verdict;

    ItemValidity verdict = CContentValidity::pictureKeyVerdict(currentTime, m_encrypted, m_timeWindows);
    // Counters matter only where a key would permit playback. Unencrypted content has no key to
    // use up, and other verdicts keep their more specific reason instead of becoming Invalid.
    if (verdict == ItemValidity::Valid || verdict == ItemValidity::NearExpiration)
        checkCKDMValidity(verdict);

    // Must follow the counter check: a used-up key has turned the verdict into Invalid by now,
    // which does not defer to the sound. NearExpiration does not defer either, so the picture's
    // warning is returned even if the sound track has a problem.
    if (immersiveSoundConfigured && m_hasImmersiveSoundTrack
        && CContentValidity::defersToImmersiveSound(verdict))
        return checkImmersiveSoundValidity(currentTime);
    return verdict;
}

// Does not ask whether a sound track exists; isClipValid() does that first. A record with its
// initial values yields ImmersiveNotEncrypted.
ItemValidity CCplInfo::checkImmersiveSoundValidity(qint64 currentTime) const
{
    return CContentValidity::immersiveSoundVerdict(currentTime, m_immersiveSoundIntegrity,
                                                   m_isImmersiveSoundTrackEncrypted, m_timeWindows);
}

// Changes the verdict in place and leaves it alone otherwise. With a maximum of 2, 0 remaining and
// no free play, Valid becomes Invalid; with 1 remaining it stays.
void CCplInfo::checkCKDMValidity(ItemValidity &verdict) const
{
    if (CContentValidity::isCKdmUsedUp(m_cKdmMaximumPlaybackCount, m_cKdmRemainingPlaybackCount,
                                       m_cKdmFreePlayStartingFrameIndex))
        verdict = ItemValidity::Invalid;
}

// Passes true because a record does not know the server's sound configuration; a caller that does
// should use isClipValid(). Without setLocalTime() the check runs at time 0.
ItemValidity CCplInfo::isValid() const
{
    return isClipValid(m_localTime, true);
}

qint64 CCplInfo::getNotValidAfterTimeWindowValueForCurrentTime(qint64 t) const
{
    return CContentValidity::notValidAfterForTime(m_timeWindows, t);
}

// Writes the stored fields except the local time and the external storage address. Some keys
// differ from the member names, such as "durationInframes" and "integrity", so readers must use
// the spelling given here.
QMap<QString, QVariant> CCplInfo::toJsonVariantMap()
{
    QMap<QString, QVariant> map;
    map.insert("id", m_id);
    map.insert("contentState", toInt(m_contentState));
    map.insert("integrity", toInt(m_integrityState));
    map.insert("remoteStorage", m_remoteStorage);
    map.insert("title", m_title);
    map.insert("contentKind", m_contentKind);
    map.insert("annotationText", m_annotationText);
    map.insert("issuer", m_issuer);
    map.insert("issueDate", qint64(m_issueDate));
    map.insert("creator", m_creator);
    map.insert("contentVersionId", m_contentVersionId);
    map.insert("contentVersionLabelText", m_contentVersionLabelText);
    map.insert("nameSpace", m_nameSpace);
    map.insert("durationInframes", quint64(m_durationInFrame));
    map.insert("durationInMilliseconds", quint64(m_durationInMilliseconds));
    map.insert("mainPictureEncoding", toInt(m_pictureEncodingType));
    map.insert("mainPictureEditRateNumerator", m_mainPictureEditRateNumerator);
    map.insert("mainPictureEditRateDenominator", m_mainPictureEditRateDenominator);
    map.insert("mainPictureActiveWidth", m_mainPictureActiveWidth);
    map.insert("mainPictureActiveHeight", m_mainPictureActiveHeight);
    map.insert("screenAspectRatio", m_screenAspectRatio);
    map.insert("mainSoundChannelCount", m_mainSoundChannelCount);
    map.insert("mainSoundSamplingFrequencyInHerz", m_mainSoundSampleFrequencyInHerz);
    map.insert("mainSoundLanguage", m_mainSoundLanguage);
    map.insert("mainSoundConfiguration", m_mainSoundConfiguration);
    map.insert("mainSubtitleLanguage", m_mainSubtitleLanguage);
    map.insert("mainCaptionLanguage", m_mainCaptionLanguage);
    map.insert("closedSubtitleLanguages", m_closedSubtitleLanguages);
    map.insert("closedCaptionLanguages", m_closedCaptionLanguages);
    map.insert("maturityRatings", maturityRatingsToVariantList(m_maturityRatings));
    map.insert("isEncrypted", m_encrypted);
    map.insert("timeWindows", CContentValidity::timeWindowsToVariantList(m_timeWindows));
    map.insert("totalSizeInBytes", m_totalSizeInBytes);
    map.insert("ingestRemainingSizeInBytes", m_ingestRemainingSizeInBytes);
    map.insert("checkRemainingSizeInBytes", m_checkRemainingSizeInBytes);
    map.insert("ingestDate", qint64(m_ingestDate));
    map.insert("error", m_error);
    map.insert("cKdmMaximumPlaybackCount", m_cKdmMaximumPlaybackCount);
    map.insert("cKdmRemainingPlaybackCount", m_cKdmRemainingPlaybackCount);
    map.insert("cKdmFreePlayStartingFrameIndex", m_cKdmFreePlayStartingFrameIndex);
    map.insert("cKdmFreePlayStartingPositionInMilliseconds", m_cKdmFreePlayStartingPositionInMilliseconds);
    map.insert("hasImmersiveSoundTrack", m_hasImmersiveSoundTrack);
    map.insert("immersiveSoundIntegrity", toInt(m_immersiveSoundIntegrity));
    map.insert("isImmersiveSoundTrackEncrypted", m_isImmersiveSoundTrackEncrypted);
    map.insert("immersiveSoundInfo", m_immersiveSoundInfo);
    // This value and the two after it are computed at the time of writing. The sound verdict is
    // written even for a composition without a sound track, so it means something only together
    // with "hasImmersiveSoundTrack".
    map.insert("validity", toInt(isValid()));
    map.insert("dimension", getCplDimension());
    map.insert("immersiveSoundValidity", toInt(checkImmersiveSoundValidity(m_localTime)));
    return map;
}

// The other fields keep their values, so this does not reverse toJsonVariantMap(). A map without
// "id" empties the id.
void CCplInfo::fromJsonVariantMap(const QMap<QString, QVariant> &map)
{
    m_id = map.value("id").toString();
}
