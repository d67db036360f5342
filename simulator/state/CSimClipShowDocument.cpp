/*
 * Writes a composition as a ShowPlaylist XML document in memory and returns its bytes. Elements
 * are written in document order, and each opened one must be closed in turn.
 */
#include "CSimClipShowDocument.h"

#include <QByteArray>
#include <QXmlStreamWriter>

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

} // namespace

std::string CSimClipShowDocument::write(const CSimPlayable &composition, const std::string &contentKind)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeStartElement("ShowPlaylist");
    xml.writeAttribute("version", "1.0");
    xml.writeTextElement("Id", text(composition.id));
    xml.writeTextElement("ContentTitleText", text(composition.title));
    xml.writeStartElement("ClipList");
    for (const CSimClip &clip : composition.clips) {
        xml.writeStartElement("Clip");
        xml.writeTextElement("Type", "CPL");
        xml.writeTextElement("Id", text(clip.id));
        xml.writeTextElement("ContentTitleText", text(clip.title));
        xml.writeTextElement("DurationInMilliseconds", QString::number(clip.durationMs));
        // The content kind comes from the caller and is the same for each clip.
        xml.writeTextElement("ContentKind", text(contentKind));
        // A clip without a URL gets no Url element at all, not an empty one.
        if (!clip.url.empty())
            xml.writeTextElement("Url", text(clip.url));
        // The clip has no cues, but the empty list is still written.
        xml.writeEmptyElement("CueList");
        xml.writeEndElement();
    }
    // Closes ClipList, and the next call closes ShowPlaylist.
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes.toStdString();
}
