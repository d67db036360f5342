/*
 * Builds the SOAP records for compositions, keys, shows and special clips from the content store's
 * items. Every record is allocated on the given soap context, which owns it, and holds copies of
 * the values, so it stays valid when the store changes later. Compositions, keys and special clips
 * are mostly copied field by field, while much of a show's record is worked out from its clips and
 * the compositions it uses. The helpers for time windows serve several records, so a key looks the
 * same wherever it appears.
 */
#include "CSimContentRecords.h"

#include "CSimContentStore.h"
#include "soapH.h"

#include <algorithm>

namespace {

// Used for a key's own record and for the windows of compositions and shows. The key's times are
// in seconds, so they only need a cast to time_t.
ns1__TimeWindowInformation *window(struct soap *soap, const CSimKey &key)
{
    ns1__TimeWindowInformation *out = soap_new_ns1__TimeWindowInformation(soap);
    out->NotValidBefore = static_cast<time_t>(key.notValidBefore);
    out->NotValidAfter = static_cast<time_t>(key.notValidAfter);
    out->CKdmMaximumPlaybackCount = key.maximumPlaybackCount;
    out->CKdmRemainingPlaybackCount = key.remainingPlaybackCount;
    out->CKdmFreePlayStartingFrameIndex = key.freePlayStartingFrameIndex;
    out->CKdmFreePlayStartingPositionInMilliseconds = key.freePlayStartingPositionInMilliseconds;
    out->MatchingCertificateKind = key.matchingCertificateKind;
    return out;
}

// Adds to the list the caller holds, which lets a show collect the windows of several compositions
// in one list.
void addWindows(struct soap *soap, const CSimContentStore &store, const CSimComposition &cpl,
                ns1__ArrayOfTimeWindowInformation *&windows)
{
    // For content that is not encrypted the list is not created, so a missing list means that no
    // key is needed.
    if (!cpl.encrypted)
        return;
    // Created before the keys are looked up: an encrypted composition without keys gives an empty
    // list, which differs from no list.
    if (!windows)
        windows = soap_new_ns1__ArrayOfTimeWindowInformation(soap);
    for (const CSimKey *key : store.keysOf(cpl.id))
        windows->TimeWindowInformation.push_back(window(soap, *key));
}

// BeingChecked is not stored in the composition but laid over its state while the check runs on
// it, so the stored state shows again once the check ends. The check is read as it stands; a
// caller that needs it current has to update it first.
ns1__ContentState compositionState(const CSimContentStore &store, const CSimComposition &cpl)
{
    const bool checked = store.check.isRunning() && store.check.cplId() == cpl.id;
    return checked ? ns1__ContentState__BeingChecked : cpl.state;
}

} // namespace

ns1__ArrayOfString *CSimContentRecords::strings(struct soap *soap, const std::vector<std::string> &texts)
{
    ns1__ArrayOfString *out = soap_new_ns1__ArrayOfString(soap);
    // Assigning the vector copies the texts; the caller's vector can go afterwards.
    out->string = texts;
    return out;
}

ns1__CplInformation *CSimContentRecords::composition(struct soap *soap, const CSimContentStore &store,
                                                     const CSimComposition &cpl)
{
    ns1__CplInformation *out = soap_new_ns1__CplInformation(soap);
    out->Id = cpl.id;
    out->State = compositionState(store, cpl);
    out->Integrity = cpl.integrity;
    out->RemoteStorage = cpl.remoteStorage;
    out->Title = cpl.title;
    out->ContentKind = cpl.contentKind;
    out->AnnotationText = cpl.annotationText;
    out->Issuer = cpl.issuer;
    out->IssueDate = static_cast<time_t>(cpl.issueDate);
    out->Creator = cpl.creator;
    out->ContentVersionId = cpl.contentVersionId;
    out->ContentVersionLabelText = cpl.contentVersionLabelText;
    out->Namespace = cpl.nameSpace;
    out->DurationInFrames = cpl.durationInFrames;
    out->DurationInMilliseconds = cpl.durationInMilliseconds;
    out->MainPictureEncoding = cpl.pictureEncoding;
    out->MainPictureEditRateNumerator = cpl.editRateNumerator;
    out->MainPictureEditRateDenominator = cpl.editRateDenominator;
    out->MainPictureActiveWidth = cpl.pictureWidth;
    out->MainPictureActiveHeight = cpl.pictureHeight;
    out->ScreenAspectRatio = cpl.screenAspectRatio;
    out->MainSoundChannelCount = cpl.soundChannelCount;
    out->MainSoundSamplingFrequencyInHerz = cpl.soundSamplingFrequency;
    out->MainSoundLanguage = cpl.soundLanguage;
    out->MainSoundConfiguration = cpl.soundConfiguration;
    out->MainSubtitleLanguage = cpl.subtitleLanguage;
    out->MainCaptionLanguage = cpl.captionLanguage;
    // The optional lists are set only when the composition has them. One that is present but empty
    // still gives an empty list, so the client can tell none from not stated.
    if (cpl.closedSubtitleLanguages)
        out->ClosedSubtitleLanguages = strings(soap, *cpl.closedSubtitleLanguages);
    if (cpl.closedCaptionLanguages)
        out->ClosedCaptionLanguages = strings(soap, *cpl.closedCaptionLanguages);
    if (cpl.ratings) {
        out->MaturityRatings = soap_new_ns1__ArrayOfRating(soap);
        for (const CSimRating &rating : *cpl.ratings) {
            ns1__Rating *item = soap_new_ns1__Rating(soap);
            item->Agency = rating.agency;
            item->Label = rating.label;
            out->MaturityRatings->Rating.push_back(item);
        }
    }
    out->IsEncrypted = cpl.encrypted;
    // Passed by reference: the field stays null for a composition that is not encrypted.
    addWindows(soap, store, cpl, out->TimeWindows);
    out->TotalSizeInBytes = cpl.totalSizeInBytes;
    out->IngestRemainingSizeInBytes = cpl.ingestRemainingSizeInBytes;
    out->CheckRemainingSizeInBytes = cpl.checkRemainingSizeInBytes;
    out->IngestDate = static_cast<time_t>(cpl.ingestDate);
    out->Error = cpl.error;
    out->HasImmersiveSoundTrack = cpl.hasImmersiveSoundTrack;
    out->ImmersiveSoundIntegrity = cpl.immersiveSoundIntegrity;
    out->IsImmersiveSoundTrackEncrypted = cpl.isImmersiveSoundTrackEncrypted;
    out->ImmersiveSoundInfo = cpl.immersiveSoundInfo;
    return out;
}

ns1__KdmInformation *CSimContentRecords::key(struct soap *soap, const CSimKey &key)
{
    ns1__KdmInformation *out = soap_new_ns1__KdmInformation(soap);
    out->Id = key.id;
    out->Title = key.title;
    out->AnnotationText = key.annotationText;
    // The validity times, the playback counts and the certificate kind appear twice in a key's
    // record, here and in its own fields below. Both are filled from the same key, so a new field
    // of this kind has to be added in both places.
    out->TimeWindow = window(soap, key);
    out->NotValidBefore = static_cast<time_t>(key.notValidBefore);
    out->NotValidAfter = static_cast<time_t>(key.notValidAfter);
    out->Namespace = key.nameSpace;
    out->IssueDate = static_cast<time_t>(key.issueDate);
    out->CplId = key.cplId;
    out->State = key.state;
    out->IngestDate = static_cast<time_t>(key.ingestDate);
    out->Error = key.error;
    out->TotalSizeInBytes = key.totalSizeInBytes;
    out->IngestRemainingSizeInBytes = key.ingestRemainingSizeInBytes;
    out->CKdmMaximumPlaybackCount = key.maximumPlaybackCount;
    out->CKdmRemainingPlaybackCount = key.remainingPlaybackCount;
    out->CKdmFreePlayStartingFrameIndex = key.freePlayStartingFrameIndex;
    out->CKdmFreePlayStartingPositionInMilliseconds = key.freePlayStartingPositionInMilliseconds;
    out->MatchingCertificateKind = key.matchingCertificateKind;
    return out;
}

// Clips give the duration and the placeholder flag; compositions give sizes, encryption, sound and
// key windows. The sums, flags and maxima build on the values the new record starts with, so a
// show without clips keeps those.
ns1__ShowInformation *CSimContentRecords::show(struct soap *soap, const CSimContentStore &store, const CSimShow &show)
{
    ns1__ShowInformation *out = soap_new_ns1__ShowInformation(soap);
    out->Id = show.id();
    out->State = show.state;
    out->Integrity = show.integrity;
    out->Title = show.summary.title;
    out->Error = show.error;
    out->IngestDate = static_cast<time_t>(show.ingestDate);
    out->IssueDate = static_cast<time_t>(show.issueDate);
    for (const CSimShowClip &clip : show.summary.clips) {
        // Clips that are no compositions count as well: clips of 5000 and 7200000 ms make 7205000.
        out->DurationInMilliseconds += clip.durationInMilliseconds;
        out->HasPlaceholderClips = out->HasPlaceholderClips || clip.type == "Placeholder";
    }
    for (const CSimComposition *cpl : store.compositionsOf(show)) {
        // One encrypted composition is enough to mark the whole show; later ones cannot clear the
        // flag. The sound flag works the same way.
        out->HasEncryptedClips = out->HasEncryptedClips || cpl->encrypted;
        out->HasImmersiveSoundTrack = out->HasImmersiveSoundTrack || cpl->hasImmersiveSoundTrack;
        out->TotalSizeInBytes += cpl->totalSizeInBytes;
        // Width and height are taken separately, so the pair need not belong to one composition:
        // 4096 x 1716 and 3996 x 2160 give 4096 x 2160.
        out->MaximumPictureActiveWidth = std::max(out->MaximumPictureActiveWidth, cpl->pictureWidth);
        out->MaximumPictureActiveHeight = std::max(out->MaximumPictureActiveHeight, cpl->pictureHeight);
        // The first composition whose kind contains "feature" wins, as the id is no longer empty
        // for those that follow. The search is case-sensitive.
        if (out->FeatureCplId.empty() && cpl->contentKind.find("feature") != std::string::npos)
            out->FeatureCplId = cpl->id;
        // All encrypted compositions of the show add to one list; it stays null when there are
        // none.
        addWindows(soap, store, *cpl, out->TimeWindows);
    }
    // Rests on the flag gathered from all compositions, so it has to come after the loop.
    out->ImmersiveSoundIntegrity = out->HasImmersiveSoundTrack ? ns1__IntegrityState__Valid
                                                               : ns1__IntegrityState__NotChecked;
    // Set once the sum is complete; both durations are the same here.
    out->ExpectedDurationInMilliseconds = out->DurationInMilliseconds;
    return out;
}

// A plain copy that needs no store, since a special clip has neither keys nor compositions to look
// up.
ns1__SpecialClipInformation *CSimContentRecords::specialClip(struct soap *soap, const CSimSpecialClip &clip)
{
    ns1__SpecialClipInformation *out = soap_new_ns1__SpecialClipInformation(soap);
    out->Title = clip.title;
    out->Type = clip.type;
    out->ContentKind = clip.contentKind;
    out->DurationInMilliseconds = clip.durationInMilliseconds;
    out->StereoscopicOutputMode = clip.stereoscopicOutputMode;
    return out;
}
