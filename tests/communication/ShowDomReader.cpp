#include "ShowDomReader.h"

#include "CShowParser.h"

#include "CClipItem.h"
#include "CShowDetailedInformation.h"
#include "CTextMatch.h"
#include "TElementFieldReader.h"

namespace {

template <typename Record>
using Fields = TElementFieldReader<Record>;

const Fields<CShowDetailedInformation>::Table &showFieldReaders()
{
    using S = CShowDetailedInformation;
    static const Fields<S>::Table readers = {
        {"Id", [](S &show, const QString &text) { show.setId(text); }},
        {"ContentTitleText", [](S &show, const QString &text) { show.setContentTitleText(text); }},
        {"AnnotationText", [](S &show, const QString &text) { show.setAnnotationText(text); }},
        {"Issuer", [](S &show, const QString &text) { show.setIssuer(text); }},
        {"IssueDate", [](S &show, const QString &text) { show.setIssueDate(text); }},
        {"Creator", [](S &show, const QString &text) { show.setCreator(text); }},
    };
    return readers;
}

const Fields<CClipItem>::Table &clipFieldReaders()
{
    using C = CClipItem;
    using P = CXmlDocumentParser;
    static const Fields<C>::Table readers = {
        {"Type", [](C &clip, const QString &text) { clip.setClipType(CShowParser::interpretClipType(text)); }},
        {"Id", [](C &clip, const QString &text) { clip.setId(text); }},
        {"ContentTitleText", [](C &clip, const QString &text) { clip.setTitle(text); }},
        {"DurationInMilliseconds",
         [](C &clip, const QString &text) { clip.setDurationInMilliSeconds(P::toUInt32(text)); }},
        {"DurationInFrames", [](C &clip, const QString &text) { clip.setDurationInFrames(P::toUInt32(text)); }},
        {"ContentKind", [](C &clip, const QString &text) { clip.setKind(CShowParser::interpretContentKind(text)); }},
        {"ProjectorMacro", [](C &clip, const QString &text) { clip.setProjectorMacro(text); }},
        {"InputType", [](C &clip, const QString &text) { clip.setInputType(text); }},
        {"SourceIpAddress", [](C &clip, const QString &text) { clip.setSourceIpAddress(text); }},
        {"SourcePort", [](C &clip, const QString &text) { clip.setSourcePort(P::toInt32(text)); }},
        {"NetworkInterface", [](C &clip, const QString &text) { clip.setNetworkInterface(text); }},
        {"VideoPID", [](C &clip, const QString &text) { clip.setVideoPID(text); }},
        {"AudioPID", [](C &clip, const QString &text) { clip.setAudioPID(text); }},
        {"TextPID", [](C &clip, const QString &text) { clip.setTextPID(text); }},
        {"AudioDelayInMilliseconds",
         [](C &clip, const QString &text) { clip.setAudioDelayInMilliseconds(P::toInt32(text)); }},
        {"Error", [](C &clip, const QString &text) { clip.setError(P::toInt32(text)); }},
        {"StereoscopicOutputMode", [](C &clip, const QString &text) { clip.setStereoscopicOutputMode(text); }},
        {"DynamicInsertionLevel",
         [](C &clip, const QString &text) { clip.setDynamicInsertionLevel(P::signedToUInt32(text)); }},
        {"EntryPointFrameIndex",
         [](C &clip, const QString &text) { clip.setEntryPointFrameIndex(P::signedToUInt32(text)); }},
        {"PartNumber", [](C &clip, const QString &text) { clip.setPartNumber(P::signedToUInt32(text)); }},
        {"Status", [](C &clip, const QString &text) { clip.setStatus(text); }},
        {"Url", [](C &clip, const QString &text) { clip.setUrl(text); }},
    };
    return readers;
}

const Fields<CCueItem>::Table &cueFieldReaders()
{
    static const Fields<CCueItem>::Table readers = {
        {"OffsetInMilliseconds",
         [](CCueItem &cue, const QString &text) { cue.setOffsetInMilliSeconds(CXmlDocumentParser::toUInt32(text)); }},
        {"Name", [](CCueItem &cue, const QString &text) { cue.setTitle(text); }},
        {"Icon", [](CCueItem &cue, const QString &text) { cue.setIconTag(text); }},
        {"Status", [](CCueItem &cue, const QString &text) { cue.setStatus(text); }},
    };
    return readers;
}

} // namespace

ShowDomReader::ShowDomReader(CShowDetailedInformation *show)
    : CXmlDocumentParser(QStringLiteral("ShowPlaylist"), QStringLiteral("Error: Not a ShowPlaylist file"))
    , m_show(show)
{
    setBounds(CXmlIntake::Show);
}

void ShowDomReader::parseRootElement(const QDomElement &root)
{
    if (!m_show)
        return;
    Fields<CShowDetailedInformation>::read(root, showFieldReaders(), *m_show);
    for (QDomElement clipList = root.firstChildElement(QStringLiteral("ClipList")); !clipList.isNull();
         clipList = clipList.nextSiblingElement(QStringLiteral("ClipList")))
        parseClipListElement(clipList);
}

void ShowDomReader::parseClipListElement(const QDomElement &clipList)
{
    unsigned int row = 0;
    for (QDomElement clip = clipList.firstChildElement(QStringLiteral("Clip")); !clip.isNull();
         clip = clip.nextSiblingElement(QStringLiteral("Clip")))
        parseClipElement(clip, row++);
}

void ShowDomReader::parseClipElement(const QDomElement &clipElement, unsigned int row)
{
    m_cues.clear();
    CClipItem clip;
    clip.setClipType(ClipType::NoClipType);
    Fields<CClipItem>::read(clipElement, clipFieldReaders(), clip);
    for (QDomElement cueList = clipElement.firstChildElement(QStringLiteral("CueList")); !cueList.isNull();
         cueList = cueList.nextSiblingElement(QStringLiteral("CueList")))
        parseCueListElement(cueList);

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
    Fields<CCueItem>::read(cueElement, cueFieldReaders(), cue);
    m_cues.append(cue);
}
