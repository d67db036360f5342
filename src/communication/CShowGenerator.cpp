/*
 * Streams a show into the caller's string as one "ShowPlaylist" element, with the clips nested in
 * it and the cues nested in each clip. All levels write through m_writer, which generateShow()
 * must set first. The fields a clip gets depend on its type and, for an input, on the input type
 * as well. refusal() stands apart: it takes the text of a document already written and asks
 * CXmlIntake about it.
 */
#include "CShowGenerator.h"

#include "CXmlIntake.h"

#include <QXmlStreamWriter>

CShowGenerator::CShowGenerator() = default;

CShowGenerator::~CShowGenerator() = default;

// A null show returns before the writer is made, so output stays as it was. Otherwise the writer
// holds the address of output and is good for this call only.
void CShowGenerator::generateShow(const CShowDetailedInformation *show, QString &output)
{
    if (!show)
        return;
    m_writer = std::make_unique<QXmlStreamWriter>(&output);
    // No line breaks or indentation are put between the elements, unlike in the schedule's
    // document.
    m_writer->setAutoFormatting(false);
    m_writer->writeStartDocument();
    generateShowPlaylist(show);
    m_writer->writeEndDocument();
}

// generateShow() does not call this: a caller that wants the answer has to ask for it once the
// document is written.
QString CShowGenerator::refusal(const QString &document)
{
    return CXmlIntake::refusal(document, CXmlIntake::ShowWritten);
}

void CShowGenerator::generateShowPlaylist(const CShowDetailedInformation *show)
{
    m_writer->writeStartElement(QStringLiteral("ShowPlaylist"));
    m_writer->writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    m_writer->writeTextElement(QStringLiteral("Id"), show->getId());
    m_writer->writeTextElement(QStringLiteral("ContentTitleText"), show->getContentTitleText());
    m_writer->writeTextElement(QStringLiteral("AnnotationText"), show->getAnnotationText());
    m_writer->writeTextElement(QStringLiteral("Issuer"), show->getIssuer());
    m_writer->writeTextElement(QStringLiteral("IssueDate"), show->getIssueDate());
    m_writer->writeTextElement(QStringLiteral("Creator"), show->getCreator());
    generateClipList(show->getClips());
    m_writer->writeEndElement();
}

void CShowGenerator::generateClipList(const CShowDetailedInformation::ClipMap *clips)
{
    m_writer->writeStartElement(QStringLiteral("ClipList"));
    // The map's own order becomes the order of the clips in the document, and no position is
    // written with them. The map is dereferenced untested, so getClips() must not give null, even
    // for a show without clips.
    for (const CClipItem *clip : *clips)
        generateClip(clip);
    m_writer->writeEndElement();
}

void CShowGenerator::generateClip(const CClipItem *clip)
{
    // A CplClip gets its id and its duration in frames, an InputClip the projector and input
    // fields; a clip of another type gets the common fields alone.
    const bool isCpl = clip->getClipType() == ClipType::CplClip;
    const bool isInput = clip->getClipType() == ClipType::InputClip;

    m_writer->writeStartElement(QStringLiteral("Clip"));
    m_writer->writeTextElement(QStringLiteral("Type"), clip->getClipTypeString());
    if (isCpl)
        m_writer->writeTextElement(QStringLiteral("Id"), clip->getId());
    m_writer->writeTextElement(QStringLiteral("ContentTitleText"), clip->getTitle());
    m_writer->writeTextElement(QStringLiteral("DurationInMilliseconds"),
                               QString::number(clip->getDurationInMilliSeconds()));
    m_writer->writeTextElement(QStringLiteral("ContentKind"), clip->getKind());
    if (isCpl)
        m_writer->writeTextElement(QStringLiteral("DurationInFrames"), QString::number(clip->getDurationInFrames()));
    // Left out when empty, whereas the title and the content kind are written even without text.
    if (!clip->getStereoscopicOutputMode().isEmpty())
        m_writer->writeTextElement(QStringLiteral("StereoscopicOutputMode"), clip->getStereoscopicOutputMode());
    if (isInput) {
        m_writer->writeTextElement(QStringLiteral("ProjectorMacro"), clip->getProjectorMacro());
        m_writer->writeTextElement(QStringLiteral("InputType"), clip->getInputType());
        m_writer->writeTextElement(QStringLiteral("Error"), QString::number(clip->getError()));
        // An exact comparison, letter case included. Such an input gets ten elements of its own,
        // another input just the three above.
        if (clip->getInputType() == QLatin1String("LIVE_IP_STREAMING")) {
            m_writer->writeTextElement(QStringLiteral("SourceIpAddress"), clip->getSourceIpAddress());
            m_writer->writeTextElement(QStringLiteral("SourcePort"), QString::number(clip->getSourcePort()));
            m_writer->writeTextElement(QStringLiteral("NetworkInterface"), clip->getNetworkInterface());
            m_writer->writeTextElement(QStringLiteral("VideoPID"), clip->getVideoPID());
            m_writer->writeTextElement(QStringLiteral("AudioPID"), clip->getAudioPID());
            m_writer->writeTextElement(QStringLiteral("TextPID"), clip->getTextPID());
            m_writer->writeTextElement(QStringLiteral("AudioDelayInMilliseconds"),
                                       QString::number(clip->getAudioDelayInMilliseconds()));
        }
    }
    // Written for every clip type; a clip without cues gets an empty "CueList".
    generateCueList(clip);
    m_writer->writeEndElement();
}

void CShowGenerator::generateCueList(const CClipItem *clip)
{
    m_writer->writeStartElement(QStringLiteral("CueList"));
    // The list is dereferenced untested: getCues() must give one, if only an empty one.
    for (const CCueItem *cue : *clip->getCues())
        generateCue(cue);
    m_writer->writeEndElement();
}

// The offset is written as a plain number of milliseconds: 1500 for a cue at one and a half
// seconds.
void CShowGenerator::generateCue(const CCueItem *cue)
{
    m_writer->writeStartElement(QStringLiteral("Cue"));
    m_writer->writeTextElement(QStringLiteral("Name"), cue->getTitle());
    m_writer->writeTextElement(QStringLiteral("OffsetInMilliseconds"), QString::number(cue->getOffsetInMilliSeconds()));
    m_writer->writeTextElement(QStringLiteral("Icon"), cue->getIconTag());
    m_writer->writeEndElement();
}
