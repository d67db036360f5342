#pragma once

#include "CClipItem.h"
#include "CCueItem.h"
#include "CShowDetailedInformation.h"
#include "CShowGenerator.h"

#include <QString>

// A show as large as wanted: compositions with a cue each, as an evening's
// show holds them, whose document as the console writes it is exactly
// `bytes` long (the last clip's title makes up the rest); their titles are
// `titleLength` characters long, fewer clips for longer ones. The header is
// the one given: the document counts it. Header only: it needs the server
// adapter's library, which the support library does not link.
namespace PendrelTest {

inline QByteArray showDocumentBytes(const CShowDetailedInformation &show)
{
    QString document;
    CShowGenerator().generateShow(&show, document);
    return document.toUtf8();
}

inline CClipItem eveningComposition(int number, const QString &title)
{
    CClipItem clip;
    clip.setClipType(ClipType::CplClip);
    clip.setId(QStringLiteral("urn:uuid:00000000-0000-0000-0000-%1").arg(number, 12, 10, QLatin1Char('0')));
    clip.setTitle(title);
    clip.setDurationInMilliSeconds(5400000);
    clip.setDurationInFrames(129600);
    clip.setKind(QStringLiteral("Feature"));
    CCueItem cue;
    cue.setTitle(QStringLiteral("Lights down"));
    cue.setOffsetInMilliSeconds(1000);
    cue.setIconTag(QStringLiteral("light"));
    clip.addCCueItem(new CCueItem(cue));
    return clip;
}

inline CShowDetailedInformation showOfDocumentSize(const CShowDetailedInformation &header, qsizetype bytes,
                                                   int titleLength = 28)
{
    // Titles of one length: every clip adds as many bytes.
    const auto title = [titleLength](int number) {
        return QStringLiteral("Feature of an evening %1").arg(number, 6, 10, QLatin1Char('0')).leftJustified(
            titleLength, QLatin1Char('.'));
    };
    CShowDetailedInformation show = header;
    const qsizetype empty = showDocumentBytes(show).size();
    show.addClipItem(0, eveningComposition(0, title(0)));
    const qsizetype perClip = showDocumentBytes(show).size() - empty;
    const int clips = int((bytes - empty) / perClip);
    for (int i = 1; i < clips; ++i)
        show.addClipItem(unsigned(i), eveningComposition(i, title(i)));
    show.removeClip(unsigned(clips - 1));
    show.addClipItem(unsigned(clips - 1), eveningComposition(clips - 1, QString()));
    const qsizetype rest = bytes - showDocumentBytes(show).size();
    show.removeClip(unsigned(clips - 1));
    show.addClipItem(unsigned(clips - 1), eveningComposition(clips - 1, QString(rest, QLatin1Char('t'))));
    return show;
}

} // namespace PendrelTest
