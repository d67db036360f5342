// Conversions of the server's content records (compositions, keys, shows and
// their key windows) into the domain records.

#include "CCplInfo.h"
#include "CDataUtil.h"
#include "CDateTime.h"
#include "CKdmInfo.h"
#include "CReceivedList.h"
#include "CSharedTexts.h"
#include "CShowInfo.h"
#include "CShowParser.h"
#include "CWebServiceProxy.h"

namespace {

// A server date in projector time: 64-bit sum, saturating.
qint64 shifted(time_t seconds, qint64 offset)
{
    // With an offset of 3600, 1000 becomes 4600. A date of 0 gets no special treatment and becomes
    // 3600, so later code cannot recognise a missing date by testing for 0.
    return CDataUtil::addSaturated(static_cast<qint64>(seconds), offset);
}

// A null list gives an empty QStringList. Each text goes through the shared table, since languages
// repeat across the records of a library.
QStringList toStringList(const ns1__ArrayOfString *list, CSharedTexts &shared)
{
    QStringList texts;
    if (list) {
        texts.reserve(qsizetype(list->string.size()));
        for (const std::string &text : list->string)
            texts << shared.text(text);
    }
    return texts;
}

// The two kinds a console knows are the program's own texts, which every
// window of a list shares; any other is kept as received where asked.
QString certificateKind(const std::string &received, CWebServiceProxy::CertificateKinds kinds)
{
    // This test comes first, so the sound renderer kind is mapped whichever mode is asked for.
    if (received == TimeWindow::ImmersiveSoundRendererCertificateKind)
        return QStringLiteral("immersive_sound_renderer");
    // A kind that matches neither constant stays as it is with AsReceived; in the other case it
    // falls through and is reported as "zolt_id", like the media server's own kind.
    if (kinds == CWebServiceProxy::CertificateKinds::AsReceived && received != TimeWindow::MediaServerCertificateKind)
        return CWebServiceProxy::toQString(received);
    return QStringLiteral("zolt_id");
}

} // namespace

// Converts the windows in the order they are received. The kinds argument decides only what
// happens to certificate kinds that match neither known constant.
QList<TimeWindow> CWebServiceProxy::createTimeWindowList(const ns1__ArrayOfTimeWindowInformation &windows,
                                                         CertificateKinds kinds)
{
    // Read once before the loop, so that all windows of the list are shifted by the same amount.
    const qint64 offset = CDateTime::getProjectorTimeZoneOffsetInSeconds();
    QList<TimeWindow> list;
    CReceivedList::forEach(&windows.TimeWindowInformation, "TimeWindows", [&](const ns1__TimeWindowInformation &in) {
        TimeWindow window;
        // Both limits move by the same offset, so the window keeps its length unless one of the
        // sums saturates.
        window.notValidAfter = shifted(in.NotValidAfter, offset);
        window.notValidBefore = shifted(in.NotValidBefore, offset);
        window.cKdmMaximumPlaybackCount = in.CKdmMaximumPlaybackCount;
        window.cKdmRemainingPlaybackCount = in.CKdmRemainingPlaybackCount;
        window.cKdmFreePlayStartingFrameIndex = in.CKdmFreePlayStartingFrameIndex;
        window.cKdmFreePlayStartingPositionInMilliseconds = in.CKdmFreePlayStartingPositionInMilliseconds;
        window.matchingCertificateKind = certificateKind(in.MatchingCertificateKind, kinds);
        list.append(window);
    });
    return list;
}

// The special-clip conversion relies on this fallback. setCplInfo does not call it and stores a
// composition's kind as received, so the two records can differ for the same unknown kind.
QString CWebServiceProxy::interpretContentKind(const QString &kind)
{
    const QString known = CShowParser::interpretContentKind(kind);
    return known.isEmpty() ? QStringLiteral("Black") : known;
}

// Converts one composition; getCplList passes it to its stream, which calls it while the answer is
// read. Values likely to repeat, such as issuer or language, go through shared, while ids and
// titles are converted separately for each record.
CCplInfo CWebServiceProxy::setCplInfo(const ns1__CplInformation &in, CSharedTexts &shared)
{
    // Texts that records of a library repeat are shared between them.
    const qint64 offset = CDateTime::getProjectorTimeZoneOffsetInSeconds();
    CCplInfo cpl;
    cpl.setId(toQString(in.Id));
    // The enumeration helpers used in this function replace values outside the known range, so an
    // unexpected number from the server does not reach the record as it is.
    cpl.setClipState(interpretContentState(in.State));
    cpl.setTitle(toQString(in.Title));
    cpl.setError(in.Error);
    cpl.setEncrypted(in.IsEncrypted);
    cpl.setMainSoundChannelCount(in.MainSoundChannelCount);
    cpl.setMainSoundSampleFrequencyInHerz(in.MainSoundSamplingFrequencyInHerz);
    cpl.setMainPictureActiveWidth(in.MainPictureActiveWidth);
    cpl.setMainPictureActiveHeight(in.MainPictureActiveHeight);
    cpl.setRemoteStorage(shared.text(in.RemoteStorage));
    cpl.setContentKind(shared.text(in.ContentKind));
    cpl.setMainPictureEditRateNumerator(in.MainPictureEditRateNumerator);
    cpl.setMainPictureEditRateDenominator(in.MainPictureEditRateDenominator);
    cpl.setMainSoundLanguage(shared.text(in.MainSoundLanguage));
    cpl.setMainSubtitleLanguage(shared.text(in.MainSubtitleLanguage));
    cpl.setMainSoundConfiguration(shared.text(in.MainSoundConfiguration));
    cpl.setMainCaptionLanguage(shared.text(in.MainCaptionLanguage));
    cpl.setScreenAspectRatio(shared.text(in.ScreenAspectRatio));
    cpl.setContentVersionId(toQString(in.ContentVersionId));
    cpl.setIngestDate(shifted(in.IngestDate, offset));
    cpl.setIssuer(shared.text(in.Issuer));
    cpl.setIssueDate(shifted(in.IssueDate, offset));
    cpl.setCreator(shared.text(in.Creator));
    cpl.setTotalSizeInBytes(in.TotalSizeInBytes);
    cpl.setIngestRemainingSizeInBytes(in.IngestRemainingSizeInBytes);
    cpl.setPictureEncodingType(interpretPictureEncodingType(in.MainPictureEncoding));
    cpl.setIntegrityState(interpretInregrityState(in.Integrity));
    // The element is optional: without it no window list is added. The certificate mode is left to
    // the default of createTimeWindowList.
    if (in.TimeWindows)
        cpl.addTimeWindowList(createTimeWindowList(*in.TimeWindows));
    // Optional as well. Agency and label are shared separately, so two ratings of one agency reuse
    // the agency's text even if their labels differ.
    if (in.MaturityRatings) {
        CReceivedList::forEach(
            &in.MaturityRatings->Rating, "MaturityRatings", [&](const ns1__Rating &rating) {
                cpl.addMaturityRating(MaturityRating {shared.text(rating.Agency), shared.text(rating.Label)});
            });
    }
    // The record keeps durations in 32 bits: the low 32 bits are kept.
    cpl.setDurationInFrame(static_cast<quint32>(in.DurationInFrames));
    // For example 4294967301 ms would be kept as 5. setShowInfo stores its durations as 64-bit
    // values instead.
    cpl.setDurationInMilliseconds(static_cast<quint32>(in.DurationInMilliseconds));
    cpl.setCheckRemainingSizeInByte(in.CheckRemainingSizeInBytes);
    cpl.setCKdmMaximumPlaybackCount(in.CKdmMaximumPlaybackCount);
    cpl.setCKdmRemainingPlaybackCount(in.CKdmRemainingPlaybackCount);
    cpl.setCKdmFreePlayStartingFrameIndex(in.CKdmFreePlayStartingFrameIndex);
    cpl.setCKdmFreePlayStartingPositionInMilliseconds(in.CKdmFreePlayStartingPositionInMilliseconds);
    cpl.setImmersiveSoundIntegrity(interpretInregrityState(in.ImmersiveSoundIntegrity));
    cpl.setImmersiveSoundInfo(shared.text(in.ImmersiveSoundInfo));
    cpl.setIsImmersiveSoundTrackEncrypted(in.IsImmersiveSoundTrackEncrypted);
    cpl.setHasImmersiveSoundTrack(in.HasImmersiveSoundTrack);
    // Must be set before the version label, because the label may be read back from the record
    // through getAnnotationText.
    cpl.setAnnotationText(toQString(in.AnnotationText));
    // The version's label is often the annotation itself: then it is one
    // text the two share.
    cpl.setContentVersionLabelText(in.ContentVersionLabelText == in.AnnotationText
                                       ? cpl.getAnnotationText()
                                       : toQString(in.ContentVersionLabelText));
    cpl.setNameSpace(shared.text(in.Namespace));
    // A missing element skips the setter, while an element that is present but empty sets an empty
    // list.
    if (in.ClosedSubtitleLanguages)
        cpl.setClosedSubtitleLanguages(toStringList(in.ClosedSubtitleLanguages, shared));
    if (in.ClosedCaptionLanguages)
        cpl.setClosedCaptionLanguages(toStringList(in.ClosedCaptionLanguages, shared));
    return cpl;
}

// Converts one key for the stream in getKdmList. The matching certificate kind is stored as
// received; the mapping in certificateKind applies only to windows built by createTimeWindowList.
CKdmInfo CWebServiceProxy::setKdmInfo(const ns1__KdmInformation &in, CSharedTexts &shared)
{
    const qint64 offset = CDateTime::getProjectorTimeZoneOffsetInSeconds();
    CKdmInfo kdm;
    kdm.setId(toQString(in.Id));
    kdm.setAnnotationText(toQString(in.AnnotationText));
    // A composition's keys follow one another in a list: they share its id.
    kdm.setCplId(shared.runText(in.CplId));
    kdm.setNameSpace(shared.text(in.Namespace));
    kdm.setTitle(toQString(in.Title));
    kdm.setState(interpretContentState(in.State));
    kdm.setIssueDate(shifted(in.IssueDate, offset));
    // Both limits use the offset read at the top of the function, so they stay comparable with the
    // shifted issue and ingest dates.
    kdm.setNotValidAfter(shifted(in.NotValidAfter, offset));
    kdm.setNotValidBefore(shifted(in.NotValidBefore, offset));
    kdm.setError(in.Error);
    kdm.setTotalSizeInBytes(in.TotalSizeInBytes);
    kdm.setIngestRemainingSizeInBytes(in.IngestRemainingSizeInBytes);
    kdm.setIngestDate(shifted(in.IngestDate, offset));
    kdm.setCKdmMaximumPlaybackCount(in.CKdmMaximumPlaybackCount);
    kdm.setCKdmRemainingPlaybackCount(in.CKdmRemainingPlaybackCount);
    kdm.setCKdmFreePlayStartingFrameIndex(in.CKdmFreePlayStartingFrameIndex);
    kdm.setCKdmFreePlayStartingPositionInMilliseconds(in.CKdmFreePlayStartingPositionInMilliseconds);
    // A key's window is its own NotValidBefore and NotValidAfter; its nested
    // TimeWindow element is not read.
    kdm.setMatchingCertificateKind(shared.text(in.MatchingCertificateKind));
    return kdm;
}

// Converts one show for getShowList. It takes no shared table, so even texts that repeat between
// shows are converted anew for each record.
CShowInfo CWebServiceProxy::setShowInfo(const ns1__ShowInformation &in)
{
    const qint64 offset = CDateTime::getProjectorTimeZoneOffsetInSeconds();
    CShowInfo show;
    show.setId(toQString(in.Id));
    show.setTitle(toQString(in.Title));
    // Kept as a 64-bit value: a duration of 4294967301 ms stays whole here, where a composition's
    // record would hold 5.
    show.setDurationInMilliseconds(static_cast<qint64>(in.DurationInMilliseconds));
    show.setHasEncryptedClips(in.HasEncryptedClips);
    show.setContentState(interpretContentState(in.State));
    show.setFeatureCplId(toQString(in.FeatureCplId));
    show.setHasPlaceholderClips(in.HasPlaceholderClips);
    show.setIngestDate(shifted(in.IngestDate, offset));
    show.setIssueDate(shifted(in.IssueDate, offset));
    show.setTotalSizeInBytes(in.TotalSizeInBytes);
    show.setIngestRemainingSizeInBytes(in.IngestRemainingSizeInBytes);
    // The service's integrity numbers are raised by one in the helper, which leaves the domain's 0
    // free for an unknown state. The immersive sound integrity below goes through the same helper.
    show.setIntegrityState(interpretInregrityState(in.Integrity));
    show.setHasImmersiveSoundTrack(in.HasImmersiveSoundTrack);
    show.setImmersiveSoundIntegrity(interpretInregrityState(in.ImmersiveSoundIntegrity));
    show.setImmersiveSoundInfo(toQString(in.ImmersiveSoundInfo));
    show.setIsImmersiveSoundTrackEncrypted(in.IsImmersiveSoundTrackEncrypted);
    show.setHasLiveIpStreamingClips(in.HasLiveIpStreamingClips);
    show.setError(in.Error);
    show.setExpectedDurationInMilliseconds(static_cast<qint64>(in.ExpectedDurationInMilliseconds));
    // The windows are shifted into projector time inside createTimeWindowList, so they must not be
    // shifted again here.
    if (in.TimeWindows)
        show.addTimeWindowList(createTimeWindowList(*in.TimeWindows));
    return show;
}
