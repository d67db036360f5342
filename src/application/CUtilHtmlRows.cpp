// HTML rows of the content and ingest lists: shows, compositions, keys and
// ingest jobs.
#include "CUtil.h"

#include "CContentValidity.h"
#include "CCplInfo.h"
#include "CDataUtil.h"
#include "CDateTime.h"
#include "CHtmlFragment.h"
#include "CIngestJobInfo.h"
#include "CKdmInfo.h"
#include "CShowInfo.h"
#include "CUserLogInfo.h"

#include <QCoreApplication>

namespace {

// Builds the list rows of shows, compositions, keys and ingest jobs. For shows and compositions,
// the end of the key window at the shifted server time decides the last status cell: a window
// gives a date or, for a composition, playback counters; no window gives a word for the reason. A
// key row shows its own dates or counters and needs no server time. Cells appear in the order of
// the calls, so moving a call moves a column, and the flags for title and ingest date add or drop
// parts.
const QString TimeWindowTag = QStringLiteral("<img src=:/images/timeWindow>");
const QString ArrowTag = QStringLiteral("<img src=:/images/timeWindowArrowRight align=\"left\" width=\"12\" >");
const QString ImmersiveTag = QStringLiteral("<img src=:/images/immersiveAudio>");
const QString ContentIngestTag = QStringLiteral("<img src=:/images/contentIngest>");
const QString CountLimitedKeyTag = QStringLiteral("<img src=:/images/ckdm>");
const QString ContentMissingTag = QStringLiteral("<img src=:/images/contentMissing>");

// The server's local time in the time base of the key windows, which the
// server adapter shifted by the projector offset.
qint64 shiftedServerTime(long serverTime)
{
    return CDataUtil::addSaturated(serverTime, CDateTime::getProjectorTimeZoneOffsetInSeconds());
}

// The word shown for an item outside every key window.
QString validityWord(ItemValidity validity)
{
    switch (validity) {
    case ItemValidity::KeyMissing:
        return QCoreApplication::translate("QObject", "Missing key");
    case ItemValidity::KeyNotMatching:
        return QCoreApplication::translate("QObject", "Invalid");
    case ItemValidity::Corrupted:
        return QCoreApplication::translate("QObject", "Corrupted");
    case ItemValidity::AssetMissing:
        return QCoreApplication::translate("QObject", "Missing asset");
    // The remaining states have no word, so the cell stays blank for them.
    default:
        return QString();
    }
}

// The mark before a composition's title: the being-ingested tag, or a word
// for a state the server named that the console does not know.
QString contentStateMark(ContentState state)
{
    // The result is markup, so the translated word is escaped here, before the italic tags go
    // round it; escaping the whole result later would show the tags as text.
    if (state == ContentState::ContentStateBeingIngested)
        return ContentIngestTag;
    if (state == ContentState::ContentStateUnknown)
        return QStringLiteral("<i>")
            + CUtil::escapedForHTML(QCoreApplication::translate("QObject", "Unknown state"))
            + QStringLiteral("</i> ");
    return QString();
}

QString notEncryptedWord()
{
    return QCoreApplication::translate("QObject", "Not encrypted");
}

QString resolutionTag(const CCplInfo &cpl)
{
    // The first match wins: a composition that answers yes to more than one of these tests gets
    // the 4K image before HD, and HD before 2K.
    if (cpl.is4K())
        return QStringLiteral("<img src=:/images/4K>");
    if (cpl.isHD())
        return QStringLiteral("<img src=:/images/HD>");
    if (cpl.is2K())
        return QStringLiteral("<img src=:/images/2K>");
    return QString();
}

// "sound-st:subtitle", with blanks standing for a missing language.
QString languageText(const CCplInfo &cpl)
{
    // EN with FR subtitles gives "EN-st:FR", and subtitles alone give blanks followed by "st:FR".
    // The hyphen appears only between two languages. Both are escaped before the blanks and the
    // prefix are added.
    const QString sound = CUtil::escapedForHTML(cpl.getMainSoundLanguage());
    const QString subtitle = CUtil::escapedForHTML(cpl.getMainSubtitleLanguage());
    QString text = sound.isEmpty() ? QStringLiteral("  ") : sound;
    text += !sound.isEmpty() && !subtitle.isEmpty() ? QStringLiteral("-") : QStringLiteral(" ");
    text += subtitle.isEmpty() ? QStringLiteral("     ") : QStringLiteral("st:") + subtitle;
    return text;
}

// Whether a count-limited key still shows its counters rather than its
// free-play starting position.
bool showsPlaybackCounts(quint32 remainingCount, quint32 freePlayFrameIndex)
{
    // With plays left, the counters are shown whatever the frame index. With none left, a stored
    // index switches to the free-play position, while its absence keeps the counters, as in "0/5".
    return remainingCount != 0 || freePlayFrameIndex == CContentValidity::NoFreePlayFrameIndex;
}

QString playbackCounts(quint32 remainingCount, quint32 maximumCount)
{
    return QString::number(remainingCount) + QLatin1Char('/') + QString::number(maximumCount);
}

// The cell of the key window: the end date behind an arrow, or the text alone.
// The end is a date of the key's record and is written as every key date is
// (CUtil::secondsToDateFormat), so that a key's end reads the same in the
// composition, show and key rows.
QString windowCell(qint64 end, const QString &arrow, const QString &windowText)
{
    // The end serves only as a flag here; the date is already in windowText. For a count-limited
    // key the caller passes an empty arrow, so the counters stand alone.
    return end != 0 ? arrow + windowText : windowText;
}

} // namespace

QString CUtil::getHTML(const CShowInfo *show, long serverTime, bool withIngestDate, bool withTitle)
{
    // Only the window lookup takes the shifted time, which is in the base of the key windows.
    // isShowValid below is given the server time as it came, so the two must not be swapped.
    const qint64 end = show->getNotValidAfterTimeWindowValueForCurrentTime(shiftedServerTime(serverTime));
    QString windowText;
    if (end != 0)
        windowText = secondsToDateFormat(end);
    else if (show->getHasEncryptedClips())
        windowText = validityWord(show->isShowValid(serverTime, false));
    else
        windowText = notEncryptedWord();

    CHtmlFragment html;
    html.pageOpening();
    if (withTitle)
        html.titleBlock(escapedForHTML(show->getTitle()));
    html.rowOpening()
        .greyCell(64, show->getDurationInTimeFormat())
        .plainCell(32, show->getHasImmersiveSoundTrack() ? ImmersiveTag : QString())
        .plainCell(16, TimeWindowTag)
        .greyCell(124, windowCell(end, ArrowTag, windowText));
    if (withIngestDate)
        html.ingestDateCells(show->getIngestDate());
    return html.rowClosing().pageClosing().text();
}

QString CUtil::getHTML(const CCplInfo *cpl, long serverTime, bool withIngestDate, bool withTitle)
{
    const qint64 end = cpl->getNotValidAfterTimeWindowValueForCurrentTime(shiftedServerTime(serverTime));
    QString icon = TimeWindowTag;
    QString arrow = ArrowTag;
    QString windowText;
    const quint32 maximumCount = cpl->getCKdmMaximumPlaybackCount();
    // A maximum of 0 means that the key is not count-limited, so its window is described by the
    // end date alone.
    if (end != 0 && maximumCount == 0) {
        windowText = secondsToDateFormat(end);
    } else if (end != 0) {
        // Neither counters nor a free-play position is an end date, so the arrow is dropped for
        // both.
        arrow.clear();
        const quint32 remainingCount = cpl->getCKdmRemainingPlaybackCount();
        if (showsPlaybackCounts(remainingCount, cpl->getCKdmFreePlayStartingFrameIndex())) {
            icon = CountLimitedKeyTag;
            windowText = playbackCounts(remainingCount, maximumCount);
        } else {
            // The position is written as hours, minutes and seconds, and the icon stays the time
            // window one, which tells it apart from counters.
            windowText = millSecondsToTimeFormat(cpl->getCKdmFreePlayStartingPositionInMilliseconds());
        }
    } else if (cpl->isEncrypted()) {
        windowText = validityWord(cpl->isClipValid(serverTime, false));
    } else {
        windowText = notEncryptedWord();
    }

    CHtmlFragment html;
    html.pageOpening();
    if (withTitle)
        html.titleBlock(escapedForHTML(cpl->getTitle()), contentStateMark(cpl->getContentState()));
    // The size is rounded up to hundredths, so even a tiny composition shows at least 0.01 GB. Six
    // significant digits drop trailing zeros: 1.50 appears as "1.5 GB".
    html.rowOpening()
        .greyCell(64, QString::number(byteToGigaByte(cpl->getTotalSizeInBytes()), 'g', 6) + QStringLiteral(" GB"))
        .plainCell(32, cpl->getHasImmersiveSoundTrack() ? ImmersiveTag : QString())
        .greyCell(24, resolutionTag(*cpl))
        .greyCell(64, cpl->getDurationInTimeFormat())
        .greyCell(64, languageText(*cpl))
        .plainCell(16, icon)
        .greyCell(124, windowCell(end, arrow, windowText));
    if (withIngestDate)
        html.ingestDateCells(cpl->getIngestDate());
    // The format cell comes after the optional ingest date. Its text is already markup from
    // getClipFormat and must not be escaped again.
    return html.greyCell(60, getClipFormat(cpl)).rowClosing().pageClosing().text();
}

QString CUtil::getHTML(const CKdmInfo *kdm, bool withIngestDate, bool withTitle)
{
    CHtmlFragment html;
    html.pageOpening();
    if (withTitle) {
        // A key without a title is listed under its annotation text, so the title block is blank
        // only when both are empty.
        const QString title = kdm->getTitle().isEmpty() ? kdm->getAnnotationText() : kdm->getTitle();
        html.titleBlock(escapedForHTML(title));
    }
    html.rowOpening().plainCell(24, kdm->isContentMissing() ? ContentMissingTag : QString());
    // In a key row the ingest date follows the missing-content mark, not the end of the row as it
    // does for shows.
    if (withIngestDate)
        html.ingestDateCells(kdm->getIngestDate());
    html.plainCell(32, kdm->getKdmCertKind() == KDMCertType::ImmersiveSoundRenderer ? ImmersiveTag : QString());
    const quint32 maximumCount = kdm->getCKdmMaximumPlaybackCount();
    // A maximum above 0 marks a count-limited key, and its two cells replace the four of the dated
    // form. Such a row therefore has two columns fewer and shows no validity dates.
    if (maximumCount != 0) {
        const quint32 remainingCount = kdm->getCKdmRemainingPlaybackCount();
        if (showsPlaybackCounts(remainingCount, kdm->getCKdmFreePlayStartingFrameIndex()))
            html.plainCell(16, CountLimitedKeyTag).greyCell(70, playbackCounts(remainingCount, maximumCount));
        else
            html.plainCell(16, TimeWindowTag)
                .greyCell(70, millSecondsToTimeFormat(kdm->getCKdmFreePlayStartingPositionInMilliseconds()));
    } else {
        // Both ends carry the time of day and are written in UTC, so the machine's own zone never
        // shifts them. The composition and show rows give just the day of the end.
        html.plainCell(16, TimeWindowTag)
            .greyCell(70, secondsToDateTimeFormat(kdm->getNotValidBefore(), Qt::UTC))
            .plainCell(16, ArrowTag)
            .greyCell(145, secondsToDateTimeFormat(kdm->getNotValidAfter(), Qt::UTC));
    }
    return html.rowClosing().pageClosing().text();
}

// This row has no page opening or closing, unlike the others. The storage address is free text and
// is escaped like the title.
QString CUtil::getHTML(const CIngestJobInfo *job, bool withTitle)
{
    CHtmlFragment html;
    if (withTitle)
        html.titleBlock(escapedForHTML(job->getTitle()));
    return html.rowOpening().greySpanningCell(escapedForHTML(job->getExternalStorageUrl())).rowClosing().text();
}

// The entry is not read at all: every log entry gives an empty text.
QString CUtil::getHTML(const CUserLogInfo &)
{
    return QString();
}
