/*
 * Pulls the few fields the simulator needs out of a playlist in one forward pass. read() walks the
 * root's children and hands clip lists and clips to helpers that share its reader. Each helper
 * must consume its element through the end tag, so that the caller's loop goes on with the next
 * sibling. The result is built in a local summary and copied out only after the whole text has
 * parsed, so a failed read leaves the caller's summary untouched.
 */
#include "CSimShowPlaylistReader.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace {

std::string text(QXmlStreamReader &xml)
{
    // Text inside child elements is joined in; the default mode would raise an error at the first
    // child and fail the whole document.
    return xml.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
}

void readClip(QXmlStreamReader &xml, CSimShowClip &clip)
{
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == u"Type")
            clip.type = text(xml);
        else if (name == u"Id")
            clip.id = text(xml);
        else if (name == u"ContentTitleText")
            clip.title = text(xml);
        else if (name == u"ContentKind")
            clip.contentKind = text(xml);
        else if (name == u"DurationInMilliseconds")
            clip.durationInMilliseconds = xml.readElementText().trimmed().toULongLong();
        else
            xml.skipCurrentElement();
    }
}

void readClipList(QXmlStreamReader &xml, CSimShowSummary &summary)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"Clip") {
            CSimShowClip clip;
            readClip(xml, clip);
            summary.clips.push_back(clip);
        } else {
            xml.skipCurrentElement();
        }
    }
}

} // namespace

bool CSimShowPlaylistReader::read(const std::string &document, CSimShowSummary &summary, std::string *error)
{
    QXmlStreamReader xml(QByteArray::fromStdString(document));
    CSimShowSummary result;
    bool rootSeen = false;
    // Runs on after the root has closed, so malformed text behind it still fails the read.
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD) {
            if (error)
                *error = "a document type declaration is not accepted";
            return false;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (rootSeen || xml.name() != u"ShowPlaylist") {
            if (error)
                *error = "the root element is not ShowPlaylist";
            return false;
        }
        rootSeen = true;
        while (xml.readNextStartElement()) {
            const QStringView name = xml.name();
            if (name == u"Id")
                result.id = text(xml);
            else if (name == u"ContentTitleText")
                result.title = text(xml);
            else if (name == u"ClipList")
                readClipList(xml, result);
            else
                xml.skipCurrentElement();
        }
    }
    // The nested loops just stop at a parse error; it is picked up here.
    if (xml.hasError() || !rootSeen) {
        if (error)
            *error = xml.hasError() ? xml.errorString().toStdString() : std::string("no root element");
        return false;
    }
    summary = result;
    return true;
}
