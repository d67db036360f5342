#include "CShowContentKey.h"

#include "CShowDetailedInformation.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Fields are joined by a unit separator, records by a record separator:
// neither appears in a title the server keeps.
const QChar FieldSeparator(0x1f);
const QChar RecordSeparator(0x1e);

// The server reads a content kind in any case and answers it in its own
// ("trailer" comes back "Trailer").
QString clipFields(const CClipItem &clip)
{
    // Only a composition keeps its id on the server; other clips are
    // their title and settings.
    const QString id = clip.getClipType() == ClipType::CplClip ? clip.getId() : QString();
    const QStringList fields {QString::number(int(clip.getClipType())), id, clip.getTitle(),
        QString::number(clip.getDurationInMilliSeconds()), clip.getKind().toCaseFolded(), clip.getStereoscopicOutputMode(),
        clip.getProjectorMacro(), clip.getInputType(), clip.getSourceIpAddress(),
        QString::number(clip.getSourcePort()), clip.getNetworkInterface(), clip.getVideoPID(), clip.getAudioPID(),
        clip.getTextPID(), QString::number(clip.getAudioDelayInMilliseconds()),
        QString::number(clip.getDynamicInsertionLevel()), QString::number(clip.getEntryPointFrameIndex())};
    return fields.join(FieldSeparator);
}

} // namespace

QString CShowContentKey::of(const CShowDetailedInformation &show)
{
    QStringList records {show.getContentTitleText()};
    for (const CClipItem *clip : *show.getClips()) {
        if (!clip)
            continue;
        records.append(clipFields(*clip));
        for (const CCueItem *cue : *clip->getCues()) {
            if (cue)
                records.append(QStringLiteral("cue") + FieldSeparator + cue->getTitle() + FieldSeparator
                    + QString::number(cue->getOffsetInMilliSeconds()));
        }
    }
    return records.join(RecordSeparator);
}

QString CShowContentKey::digestOf(const CShowDetailedInformation &show)
{
    return QString::fromLatin1(QCryptographicHash::hash(of(show).toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool CShowContentKey::isDigest(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{64}$"));
    return form.match(text).hasMatch();
}
