/*
 * Tells whether two records of the same kind hold the same data, not merely the same id.
 * Compositions and keys are compared getter by getter, while shows go through their variant maps.
 * Lists of ratings and time windows have helpers of their own, which compare entries in order.
 */
#include "SameRecord.h"

#include "CCplInfo.h"
#include "CKdmInfo.h"
#include "CShowInfo.h"
#include "MaturityRating.h"
#include "TimeWindow.h"

#include <algorithm>

namespace {

// Every field a record's JSON form holds; it is built from copies, as the
// form is only offered on a mutable record.
template <typename Record>
bool sameJsonForm(Record a, Record b)
{
    // Only what the map holds is compared, so a field left out of it must be checked by the
    // caller.
    return a.toJsonVariantMap() == b.toJsonVariantMap();
}

bool sameRatings(const QVector<MaturityRating> &a, const QVector<MaturityRating> &b)
{
    // Both end iterators are passed, so lists of different length are unequal and the shorter one
    // is not read past its end. Two empty lists are equal.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const MaturityRating &x, const MaturityRating &y) {
            return x.agency == y.agency && x.label == y.label;
        });
}

// Windows are matched by position: the same two windows in swapped order count as a difference.
bool sameWindows(const QVector<TimeWindow> &a, const QVector<TimeWindow> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TimeWindow &x, const TimeWindow &y) {
        // One differing member is enough, so a remaining playback count going from 3 to 2 makes
        // the windows, and with them the compositions, unequal.
        return x.notValidBefore == y.notValidBefore && x.notValidAfter == y.notValidAfter
            && x.cKdmMaximumPlaybackCount == y.cKdmMaximumPlaybackCount
            && x.cKdmRemainingPlaybackCount == y.cKdmRemainingPlaybackCount
            && x.cKdmFreePlayStartingFrameIndex == y.cKdmFreePlayStartingFrameIndex
            && x.cKdmFreePlayStartingPositionInMilliseconds == y.cKdmFreePlayStartingPositionInMilliseconds
            && x.matchingCertificateKind == y.matchingCertificateKind;
    });
}

} // namespace

// Field by field, without building a JSON form per record (a list of ten
// thousand compositions is compared at every answer): every field the JSON
// form holds and the external storage address it leaves out. The verdicts
// the form adds follow from these fields at the record's local time, which
// the list answers leave at its default; the validity is compared too.
bool sameRecord(const CCplInfo &a, const CCplInfo &b)
{
    // The chain stops at the first difference, so records with different ids cost one comparison,
    // while equal records run through every line. A field added to the composition must be added
    // here as well, or a change in it goes unnoticed. Two answers that differ only in the
    // remaining ingest size, say 500 and then 400 bytes, pass every line before that one and come
    // out as different.
    return a.getId() == b.getId() && a.getExternalStorageUrl() == b.getExternalStorageUrl()
        && a.getContentState() == b.getContentState() && a.getIntegrityState() == b.getIntegrityState()
        && a.getRemoteStorage() == b.getRemoteStorage() && a.getTitle() == b.getTitle()
        && a.getContentKind() == b.getContentKind() && a.getAnnotationText() == b.getAnnotationText()
        && a.getIssuer() == b.getIssuer() && a.getIssueDate() == b.getIssueDate()
        && a.getCreator() == b.getCreator() && a.getContentVersionId() == b.getContentVersionId()
        && a.getContentVersionLabelText() == b.getContentVersionLabelText()
        && a.getNameSpace() == b.getNameSpace() && a.getDurationInFrame() == b.getDurationInFrame()
        && a.getDurationInMilliseconds() == b.getDurationInMilliseconds()
        && a.getPictureEncodingType() == b.getPictureEncodingType()
        && a.getMainPictureEditRateNumerator() == b.getMainPictureEditRateNumerator()
        && a.getMainPictureEditRateDenominator() == b.getMainPictureEditRateDenominator()
        && a.getMainPictureActiveWidth() == b.getMainPictureActiveWidth()
        && a.getMainPictureActiveHeight() == b.getMainPictureActiveHeight()
        && a.getScreenAspectRatio() == b.getScreenAspectRatio()
        && a.getMainSoundChannelCount() == b.getMainSoundChannelCount()
        && a.getMainSoundSampleFrequencyInHerz() == b.getMainSoundSampleFrequencyInHerz()
        && a.getMainSoundLanguage() == b.getMainSoundLanguage()
        && a.getMainSoundConfiguration() == b.getMainSoundConfiguration()
        && a.getMainSubtitleLanguage() == b.getMainSubtitleLanguage()
        && a.getMainCaptionLanguage() == b.getMainCaptionLanguage()
        && a.getClosedSubtitleLanguages() == b.getClosedSubtitleLanguages()
        && a.getClosedCaptionLanguages() == b.getClosedCaptionLanguages()
        && sameRatings(a.getMaturityRating(), b.getMaturityRating()) && a.isEncrypted() == b.isEncrypted()
        && sameWindows(a.getTimeWindows(), b.getTimeWindows())
        && a.getTotalSizeInBytes() == b.getTotalSizeInBytes()
        && a.getIngestRemainingSizeInBytes() == b.getIngestRemainingSizeInBytes()
        && a.getCheckRemainingSizeInBytes() == b.getCheckRemainingSizeInBytes()
        && a.getIngestDate() == b.getIngestDate() && a.getError() == b.getError()
        && a.getCKdmMaximumPlaybackCount() == b.getCKdmMaximumPlaybackCount()
        && a.getCKdmRemainingPlaybackCount() == b.getCKdmRemainingPlaybackCount()
        && a.getCKdmFreePlayStartingFrameIndex() == b.getCKdmFreePlayStartingFrameIndex()
        && a.getCKdmFreePlayStartingPositionInMilliseconds()
        == b.getCKdmFreePlayStartingPositionInMilliseconds()
        && a.getHasImmersiveSoundTrack() == b.getHasImmersiveSoundTrack()
        && a.getImmersiveSoundIntegrity() == b.getImmersiveSoundIntegrity()
        && a.getIsImmersiveSoundTrackEncrypted() == b.getIsImmersiveSoundTrackEncrypted()
        && a.getImmersiveSoundInfo() == b.getImmersiveSoundInfo() && a.isValid() == b.isValid();
}

// As the compositions: the validity and certificate kind of the JSON form
// follow from these fields.
bool sameRecord(const CKdmInfo &a, const CKdmInfo &b)
{
    // The whole validity window, both playback counts and the certificate kind take part, so a key
    // whose end time alone moved is a different record. Here too a new field needs its own line.
    return a.getId() == b.getId() && a.getTitle() == b.getTitle()
        && a.getAnnotationText() == b.getAnnotationText() && a.getNamespace() == b.getNamespace()
        && a.getCplId() == b.getCplId() && a.getState() == b.getState()
        && a.getIssueTime() == b.getIssueTime() && a.getNotValidBefore() == b.getNotValidBefore()
        && a.getNotValidAfter() == b.getNotValidAfter()
        && a.getExternalStorageUrl() == b.getExternalStorageUrl() && a.getIngestDate() == b.getIngestDate()
        && a.getTotalSizeInBytes() == b.getTotalSizeInBytes()
        && a.getIngestRemainingSizeInBytes() == b.getIngestRemainingSizeInBytes()
        && a.getError() == b.getError() && a.getCKdmMaximumPlaybackCount() == b.getCKdmMaximumPlaybackCount()
        && a.getCKdmRemainingPlaybackCount() == b.getCKdmRemainingPlaybackCount()
        && a.getCKdmFreePlayStartingFrameIndex() == b.getCKdmFreePlayStartingFrameIndex()
        && a.getCKdmFreePlayStartingPositionInMilliseconds()
        == b.getCKdmFreePlayStartingPositionInMilliseconds()
        && a.getMatchingCertificateKind() == b.getMatchingCertificateKind();
}

// Shows take the shorter way through the map, at the price of two record copies and two maps for
// each pair that gets that far.
bool sameRecord(const CShowInfo &a, const CShowInfo &b)
{
    // The id and the storage address come first, so shows that differ there are settled before
    // anything is copied. The map can depend on the local time a show was given, so compare shows
    // that hold the same one.
    return a.getId() == b.getId() && a.getExternalStorageUrl() == b.getExternalStorageUrl() && sameJsonForm(a, b);
}

