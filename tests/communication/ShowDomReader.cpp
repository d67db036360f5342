/*
 * Reads a show from a DOM by walking down from the root through clip lists, clips and cue lists to
 * cues. Field tables fill the plain fields at each level. Cues gather in m_cues while their clip
 * is read and are filed in the show once the clip itself is there.
 */
#include "ShowDomReader.h"

#include "CShowFieldTables.h"
#include "CShowParser.h"

#include "CClipItem.h"
#include "CShowDetailedInformation.h"
#include "CTextMatch.h"
#include "TElementFieldReader.h"

namespace {

template <typename Record>
using Fields = TElementFieldReader<Record>;

} // namespace

ShowDomReader::ShowDomReader(CShowDetailedInformation *show)
    : CXmlDocumentParser(QStringLiteral("ShowPlaylist"), QStringLiteral("Error: Not a ShowPlaylist file"))
    , m_show(show)
{
    setBounds(CXmlIntake::Show);
}

void ShowDomReader::parseRootElement(const QDomElement &root)
{
    // Without a show to fill, the root's content is left unread.
    if (!m_show)
        return;
    Fields<CShowDetailedInformation>::read(root, CShowFieldTables::show(), *m_show);
    for (QDomElement clipList = root.firstChildElement(QStringLiteral("ClipList")); !clipList.isNull();
         clipList = clipList.nextSiblingElement(QStringLiteral("ClipList")))
        parseClipListElement(clipList);
}

void ShowDomReader::parseClipListElement(const QDomElement &clipList)
{
    // Rows count from 0 in each ClipList, so a second list starts at row 0 again.
    unsigned int row = 0;
    for (QDomElement clip = clipList.firstChildElement(QStringLiteral("Clip")); !clip.isNull();
         clip = clip.nextSiblingElement(QStringLiteral("Clip")))
        parseClipElement(clip, row++);
}

void ShowDomReader::parseClipElement(const QDomElement &clipElement, unsigned int row)
{
    m_cues.clear();
    CClipItem clip;
    // Set before the fields are read, so it stands only where the read assigns no type.
    clip.setClipType(ClipType::NoClipType);
    Fields<CClipItem>::read(clipElement, CShowFieldTables::clip(), clip);
    for (QDomElement cueList = clipElement.firstChildElement(QStringLiteral("CueList")); !cueList.isNull();
         cueList = cueList.nextSiblingElement(QStringLiteral("CueList")))
        parseCueListElement(cueList);

    // The clip goes in before its cues, which are filed under its row.
    m_show->addClipItem(row, clip);
    // The clip files a cue before those already at its offset: filing from
    // the last to the first keeps cues that share an offset in document
    // order, so that reading and writing a show does not reorder them.
    for (auto cue = m_cues.crbegin(); cue != m_cues.crend(); ++cue)
        m_show->addCueItem(row, *cue);
    m_cues.clear();
}

void ShowDomReader::parseCueListElement(const QDomElement &cueList)
{
    for (QDomElement cue = cueList.firstChildElement(QStringLiteral("Cue")); !cue.isNull();
         cue = cue.nextSiblingElement(QStringLiteral("Cue")))
        parseCueElement(cue);
}

void ShowDomReader::parseCueElement(const QDomElement &cueElement)
{
    CCueItem cue;
    Fields<CCueItem>::read(cueElement, CShowFieldTables::cue(), cue);
    // Cues from all CueList elements of a clip collect in one sequence.
    m_cues.append(cue);
}
