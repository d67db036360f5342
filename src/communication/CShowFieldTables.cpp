/*
 * Holds the tables that map a child element's name to a small function storing its text in a show,
 * a clip or a cue. Each table is built on the first call and shared by later ones. Plain texts are
 * stored as they stand; numbers go through the converters of CXmlDocumentParser, and the clip type
 * and content kind through CShowParser. The element names CShowGenerator writes are all found
 * here, so a name changed on one side must be changed on the other.
 */
#include "CShowFieldTables.h"

#include "CShowParser.h"

const CShowFieldTables::ShowTable &CShowFieldTables::show()
{
    using S = CShowDetailedInformation;
    // Only the show's own text fields: the "ClipList" element that CShowGenerator writes beside
    // them has no entry. The issue date is stored as text, without conversion or check.
    static const ShowTable readers = {
        {"Id", [](S &show, const QString &text) { show.setId(text); }},
        {"ContentTitleText", [](S &show, const QString &text) { show.setContentTitleText(text); }},
        {"AnnotationText", [](S &show, const QString &text) { show.setAnnotationText(text); }},
        {"Issuer", [](S &show, const QString &text) { show.setIssuer(text); }},
        {"IssueDate", [](S &show, const QString &text) { show.setIssueDate(text); }},
        {"Creator", [](S &show, const QString &text) { show.setCreator(text); }},
    };
    return readers;
}

const CShowFieldTables::ClipTable &CShowFieldTables::clip()
{
    using C = CClipItem;
    using P = CXmlDocumentParser;
    // The entries do not look at the clip's type: a field meant for inputs is stored in any clip
    // that carries it. The converter differs by field, so a new number needs a deliberate choice;
    // "Error", for one, goes through toInt32 here but through signedToUInt32 in a scheduled show.
    // DynamicInsertionLevel, EntryPointFrameIndex, PartNumber, Status and Url are read here,
    // though CShowGenerator does not write them.
    static const ClipTable readers = {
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

const CShowFieldTables::CueTable &CShowFieldTables::cue()
{
    // "Name" becomes the cue's title and "Icon" its icon tag, the same pairs generateCue() of
    // CShowGenerator writes. "Status" is only read.
    static const CueTable readers = {
        {"OffsetInMilliseconds",
         [](CCueItem &cue, const QString &text) { cue.setOffsetInMilliSeconds(CXmlDocumentParser::toUInt32(text)); }},
        {"Name", [](CCueItem &cue, const QString &text) { cue.setTitle(text); }},
        {"Icon", [](CCueItem &cue, const QString &text) { cue.setIconTag(text); }},
        {"Status", [](CCueItem &cue, const QString &text) { cue.setStatus(text); }},
    };
    return readers;
}
