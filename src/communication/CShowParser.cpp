#include "CShowParser.h"

#include "CClipItem.h"
#include "CShowDetailedInformation.h"
#include "CShowFieldTables.h"
#include "CTextMatch.h"
#include "TElementFieldReader.h"

#include <QXmlStreamReader>

#include <utility>

namespace {

// Reads the child elements of the element whose start element the reader
// stands at, to its end element: `child` reads each, the reader at its start
// element, to its end element; all else is passed over.
template <typename Child>
void readChildren(QXmlStreamReader &reader, const Child &child)
{
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement)
            child();
        else if (token == QXmlStreamReader::EndElement)
            return;
    }
}

bool isNamed(const QXmlStreamReader &reader, QLatin1String name)
{
    return reader.qualifiedName() == name;
}

} // namespace

CShowParser::CShowParser(CShowDetailedInformation *show)
    : CXmlDocumentParser(QStringLiteral("ShowPlaylist"), QStringLiteral("Error: Not a ShowPlaylist file"),
                         Taking::Stream)
    , m_show(show)
{
    // Whatever brings it: the console opens every show it saved.
    setBounds(CXmlIntake::Show);
}

ClipType CShowParser::interpretClipType(const QString &text)
{
    return CTextMatch::contained(text, {{"placeholder", ClipType::PlaceholderClip},
                                        {"black", ClipType::BlackClip},
                                        {"cpl", ClipType::CplClip},
                                        {"input", ClipType::InputClip}},
                                 ClipType::NoClipType);
}

QString CShowParser::interpretContentKind(const QString &text)
{
    static const char *const kinds[] = {"Feature", "Trailer", "Transitional", "Advertisement",
                                        "Teaser",  "PSA",     "Policy",       "Rating",
                                        "Short",   "Test",    "Break"};
    for (const char *kind : kinds) {
        if (text.contains(QLatin1String(kind), Qt::CaseInsensitive))
            return QLatin1String(kind);
    }
    return QString();
}

void CShowParser::readRootElement(QXmlStreamReader &reader)
{
    m_read = ShowRead();
    readChildren(reader, [&] {
        if (isNamed(reader, QLatin1String("ClipList")))
            readClipList(reader);
        else if (!m_read.fields.read(reader, CShowFieldTables::show()))
            reader.skipCurrentElement();
    });
}

void CShowParser::readClipList(QXmlStreamReader &reader)
{
    QVector<ClipRead> &clips = m_read.clipLists.emplaceBack();
    readChildren(reader, [&] {
        if (isNamed(reader, QLatin1String("Clip")))
            readClip(reader, clips.emplaceBack());
        else
            reader.skipCurrentElement();
    });
}

void CShowParser::readClip(QXmlStreamReader &reader, ClipRead &clip)
{
    readChildren(reader, [&] {
        if (!isNamed(reader, QLatin1String("CueList"))) {
            if (!clip.fields.read(reader, CShowFieldTables::clip()))
                reader.skipCurrentElement();
            return;
        }
        readChildren(reader, [&] {
            if (!isNamed(reader, QLatin1String("Cue"))) {
                reader.skipCurrentElement();
                return;
            }
            TStreamedFields<CCueItem> &cue = clip.cues.emplaceBack();
            readChildren(reader, [&] {
                if (!cue.read(reader, CShowFieldTables::cue()))
                    reader.skipCurrentElement();
            });
        });
    });
}

void CShowParser::storeRead(bool accepted)
{
    const ShowRead read = std::exchange(m_read, ShowRead());
    if (!accepted || !m_show)
        return;
    read.fields.store(*m_show);
    for (const QVector<ClipRead> &clips : read.clipLists) {
        unsigned int row = 0;
        for (const ClipRead &clip : clips)
            storeClip(clip, row++);
    }
}

void CShowParser::storeClip(const ClipRead &read, unsigned int row)
{
    CClipItem clip;
    clip.setClipType(ClipType::NoClipType);
    read.fields.store(clip);
    QVector<CCueItem> cues;
    cues.reserve(read.cues.size());
    for (const TStreamedFields<CCueItem> &fields : read.cues) {
        CCueItem cue;
        fields.store(cue);
        cues.append(cue);
    }

    m_show->addClipItem(row, clip);
    // The clip files a cue before those already at its offset: filing from
    // the last to the first keeps cues that share an offset in document
    // order, so that reading and writing a show does not reorder them.
    for (auto cue = cues.crbegin(); cue != cues.crend(); ++cue)
        m_show->addCueItem(row, *cue);
}
