#pragma once

#include "AnswerXmlBounds.h"
#include "CAnswerXmlConstruct.h"
#include "CAnswerXmlNameCounts.h"
#include "CAnswerXmlSkippedText.h"
#include "CAnswerXmlTally.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A quick byte-level reading of an answer's content for the plain XML that
// the server sends: UTF-8 text, elements with ASCII qualified names and
// quoted attributes, declared namespace prefixes, the five predefined
// entities and character references, and an XML declaration of version 1.0
// in UTF-8, comments, processing instructions and CDATA sections
// (CAnswerXmlConstruct). It never judges a fault: whatever it does not know
// for certain to be well-formed (a document type, a name outside ASCII, a
// control character, any malformed construct) makes it give up, and the caller then lets a full XML reader
// judge the whole content instead. The one thing it refuses is content
// beyond the bounds of any answer (AnswerXmlBounds.h): an element of more
// attributes, deeper, or of a longer start tag than any reader should be
// asked to take, or an answer of more attribute names, attributes costlier
// to look up, references in attribute values, or markup that carries
// nothing it reads, than the reader should be asked to take
// (CAnswerXmlTally).
//
// The content may arrive in pieces cut anywhere; a tag cut short goes on
// where it was cut once the next piece has arrived, so that every byte is
// looked at about once however the content was cut (a reference or a
// multi-byte character cut short, a few bytes, is read again). Its work grows
// with the content's size alone: attributes met twice and prefixes in scope
// are found by their hashes once a tag or a scope holds more than a few.
//
// The caller need not keep the whole content: forget() gives up the bytes
// the scan is done with and keeps those a full XML reader would need to take
// over where the scan stands: the XML declaration (or the first bytes of
// white space before the root element), the start tags of the elements still open, and the bytes
// from the construct the scan is within on. The rest was well-formed, whole
// elements and text between tags that end with ">": the reader, given what
// is kept, judges what follows as it would judge the whole content.
class CAnswerXmlScan
{
public:
    enum class State { Reading, GaveUp, Refused };

    // A new content begins.
    void begin();

    // Reads the content up to `length` bytes of `content`, which holds every
    // byte of this content so far (the bytes read before come first, the same
    // as when they were read), or those kept by the last forget() followed by
    // those that arrived since.
    State read(const char *content, std::size_t length);

    // Moves the bytes of `content` (as last read, `length` of them) still
    // needed to its front, once there are at least as many to give up as to
    // move (so that each byte is moved about once), and returns how many are
    // kept: the caller drops the others. Nothing is given up once the scan
    // gave up or the root element ended.
    std::size_t forget(char *content, std::size_t length);

    // Which bound the content went beyond, once refused.
    AnswerXmlBounds::Exceeded exceeded() const { return m_exceeded; }
    // What the content held so far.
    const CAnswerXmlTally &tally() const { return m_tally; }
    // For a reader that takes over, which reads the bytes kept from their
    // start: what the scan had counted when they began (at begin() or the
    // last forget() that moved them), and the elements whose start tags
    // lead them (counted).
    const CAnswerXmlTally::Counts &countsBeforeKept() const { return m_countsBeforeKept; }
    std::size_t keptOpenElements() const { return m_keptOpenElements; }
    std::size_t tagAttributes() const { return m_attributeCount; }

    // The lists below the answer's element, which the SOAP reader reads as
    // structures (CAnswerXmlSkippedText); kept from one content to the next.
    void setListPaths(std::shared_ptr<const CAnswerXmlListPaths> paths) { m_skippedText.setListPaths(std::move(paths)); }
    // Text the SOAP reader would skip (CAnswerXmlSkippedText): the element
    // that held the first of it, as written ("ns1:list"); empty while there
    // is none. The scan reads on: it is no fault of form.
    const std::string &textSkippedIn() const { return m_textSkippedIn; }
    // Whether that was a CDATA section.
    bool textSkippedInCData() const { return m_textSkippedInCData; }
    // What the open elements held when the content was last given up (its
    // kept bytes read again from there on), for a reader that takes over.
    const CAnswerXmlSkippedText &skippedText() const { return m_skippedText; }

    // Whether the root element has ended. The scan reads nothing after it:
    // what follows is the caller's to judge, from rootEnd() on.
    bool rootEnded() const { return m_rootEnded; }
    // The place of the first byte after the root element, once it has ended.
    std::size_t rootEnd() const { return m_at; }

    // The work done since begin(): bytes looked at and names compared (a
    // name hashed or compared counts its bytes).
    std::size_t work() const { return m_work; }

private:
    // What reading one construct found.
    enum class Step { Done, NeedMore, GiveUp, Refuse };

    // Bytes of the content by their place in it: the content may move from
    // one piece to the next, the places of the bytes read before do not,
    // but when forget() moves them to the front.
    struct Span
    {
        std::size_t start = 0;
        std::size_t length = 0;
    };

    // A qualified name; its prefix is empty when it has no colon.
    struct Name
    {
        Span whole;
        Span prefix;
        Span localPart;
    };

    struct Declaration
    {
        Span prefix;
        std::size_t depth;
    };

    // An element still open: its start tag, whose name begins after "<".
    struct OpenElement
    {
        Span tag;
        std::size_t nameLength;
        bool cdata = false; // the first character data it held was a CDATA section
    };

    // Where in a tag the content's end was met.
    enum class Phase { Name, Space, Slash, AttributeName, BeforeEquals, BeforeValue, Value, EndTag };

    // A tag cut short by the content's end, to go on with once more has
    // arrived.
    struct Tag
    {
        bool cut = false;
        Phase phase = Phase::Name;
        std::size_t at = 0; // the next byte to look at
        std::size_t start = 0; // of the name or value being read
        bool spaced = false; // white space since the name or the last attribute
        char quote = 0;
        Name name; // the element's
        Name attribute; // the attribute being read
    };

    Step readMarkup();
    Step beginConstruct();
    Step readConstruct();
    Step readStartTag();
    // readStartTag() with the content's end no further than the tag's bound.
    Step readStartTagUpTo();
    bool readBareTag(Step &step);
    Step readTagPart(std::size_t &at);
    Step takeAttribute(Span value);
    bool attributeRepeated(const Name &attribute);
    Step finishStartTag(std::size_t at, bool empty);
    Step readEndTag();
    Step cutShort(std::size_t at);
    Step readText();
    // Reads on from `at` over white space of the current element's text up
    // to its first other character, which it notes (CAnswerXmlSkippedText).
    // A reference is no white space: gSOAP reads even one to a white space
    // character as text.
    Step skipTextSpace(std::size_t &at);
    // The current element held text the SOAP reader skips.
    void noteTextSkipped();
    void noteTextSkippedIfStructure();
    Step readDeclaration();
    Step readReference(std::size_t &at);
    Step readCharacter(std::size_t &at);
    Step readAttributeValue(std::size_t &at, char quote);
    Step readName(std::size_t &at, std::size_t start, Name &name);
    void declare(Span prefix, std::size_t depth);
    void closeScope(std::size_t depth);
    bool prefixDeclared(Span prefix);
    void skipSpace(std::size_t &at);
    void forgetAttributes();
    // The places of the tag being read, and of what it has so far, have
    // moved `by` bytes towards the content's start.
    void moveTagBack(std::size_t by);
    std::string_view text(Span span) const { return std::string_view(m_data + span.start, span.length); }

    const char *m_data = nullptr;
    std::size_t m_end = 0;
    std::size_t m_at = 0; // the first byte not yet read for certain
    std::size_t m_work = 0;
    Tag m_tag;
    // The XML declaration, or the first bytes of white space before the root
    // element: kept by forget().
    std::size_t m_prologEnd = 0;
    std::vector<OpenElement> m_open;
    std::size_t m_openTagBytes = 0; // of their start tags
    std::vector<Declaration> m_declarations; // namespace prefixes in scope
    CAnswerXmlNameCounts m_inScope; // how often each prefix is declared in scope
    // The prefix last found in scope by its hash, while the prefixes in
    // scope stay as they were; empty when none.
    std::string m_prefixFound;
    // The start tag being read: how many attributes it has, the local parts
    // of its first few (compared one by one) or of all (by their hashes),
    // the prefixes its attributes use and those it declares (kept here so
    // that a tag allocates nothing once they have grown).
    std::size_t m_attributeCount = 0;
    std::vector<Span> m_localParts;
    CAnswerXmlNameCounts m_localPartCounts;
    std::vector<Span> m_prefixes;
    std::vector<Span> m_declared;
    CAnswerXmlTally m_tally;
    CAnswerXmlTally::Counts m_countsBeforeKept;
    std::size_t m_keptOpenElements = 0;
    CAnswerXmlSkippedText m_skippedText;
    std::string m_textSkippedIn;
    bool m_textSkippedInCData = false;
    // The comment, CDATA section or processing instruction being read.
    CAnswerXmlConstruct m_construct;
    // A comment or processing instruction stood before the root element.
    bool m_prologMarkup = false;
    bool m_gaveUp = false;
    AnswerXmlBounds::Exceeded m_exceeded = AnswerXmlBounds::Exceeded::None;
    bool m_rootEnded = false;
};
