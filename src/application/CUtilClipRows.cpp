// HTML rows of cues, special clips, input clips and the clips of a show.
#include "CUtil.h"

#include "CClipItem.h"
#include "CCueInfo.h"
#include "CHtmlFragment.h"
#include "CInputClip.h"
#include "CSpecialClipInfo.h"

namespace {

// Width of the clip cell of a clip row built from a clip record.
constexpr int ClipItemRowWidth = 200;

// The title block (when asked for) over a grey duration.
QString titleOverDuration(const QString &title, bool withTitle, quint64 durationInMilliseconds)
{
    CHtmlFragment html;
    if (withTitle)
        html.titleBlock(CUtil::escapedForHTML(title));
    return html.rowOpening()
        .greySpanningCell(CUtil::milliSecondsToMinSecFormat(durationInMilliseconds))
        .rowClosing()
        .text();
}

} // namespace

QString CUtil::getHTML(const CCueInfo &cue)
{
    return CHtmlFragment()
        .rowOpening()
        .append(QStringLiteral(" <td colspan=2><font color=black>") + escapedForHTML(cue.getTitle())
                + QStringLiteral("</td>"))
        .rowClosing()
        .text();
}

QString CUtil::getHTML(const CSpecialClipInfo &clip, bool withTitle)
{
    return titleOverDuration(clip.getTitle(), withTitle, clip.getDurationInMilliseconds());
}

QString CUtil::getHTML(const CInputClip *clip)
{
    return titleOverDuration(clip->getTitle(), true, clip->getDurationInMilliseconds());
}

QString CUtil::getHTMLForClipItem(const CClipItem &clip, bool cueRowsHidden, const QString &timeText)
{
    QString icon;
    switch (clip.getClipType()) {
    case ClipType::CplClip:
        icon = getIconForClipByValidity(clip.getValidity(), true);
        break;
    case ClipType::BlackClip:
    case ClipType::PlaceholderClip:
        icon = getImageForSplClip(clip.getClipType(), true);
        break;
    default:
        break;
    }
    return getPlayListHtmlParent(timeText, getColorCodeForClipByKind(clip.getKind()).name(), icon, clip.getTitle(),
                                 cueRowsHidden, ClipItemRowWidth, static_cast<unsigned int>(clip.getCueCount()));
}
