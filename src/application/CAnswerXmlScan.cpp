#include "CAnswerXmlScan.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// What each byte is to the scan, looked up once per byte.
enum ByteKind : unsigned char {
    NameStart = 1, // may begin a name
    NameChar = 2,  // may continue a name
    PlainText = 4, // text that needs no further look: no markup, reference, control or multi-byte character
};

constexpr unsigned char kindOf(unsigned c)
{
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    const bool nameChar = letter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
    const bool plain = (c >= 0x20 && c < 0x7F && c != '<' && c != '&' && c != ']') || c == '\t' || c == '\n'
        || c == '\r';
    return (letter ? NameStart : 0) | (nameChar ? NameChar : 0) | (plain ? PlainText : 0);
}

struct ByteKinds
{
    unsigned char of[256] = {};
    constexpr ByteKinds()
    {
        for (unsigned c = 0; c < 256; ++c)
            of[c] = kindOf(c);
    }
};

constexpr ByteKinds Kinds;

bool is(char c, ByteKind kind)
{
    return (Kinds.of[static_cast<unsigned char>(c)] & kind) != 0;
}

bool isNameStart(char c)
{
    return is(c, NameStart);
}

bool isXmlChar(unsigned long code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
        || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

bool isReservedNamespace(std::string_view uri)
{
    return uri.find("www.w3.org/XML/1998/namespace") != std::string_view::npos
        || uri.find("www.w3.org/2000/xmlns") != std::string_view::npos;
}

// Skips the bytes of `data` from `at` to `end` that need no further look
// (plain text: no markup, reference, control or multi-byte character), up
// to `stop` (a quote; '\0' for none) or another byte, and counts them into
// `work`. True when it reached the end.
bool skipPlain(const char *data, std::size_t end, std::size_t &at, char stop, std::size_t &work)
{
    const char *next = data + at;
    const char *const last = data + end;
    while (next != last && is(*next, PlainText) && *next != stop)
        ++next;
    work += std::size_t(next - data) - at;
    at = std::size_t(next - data);
    return next == last;
}

// The first colon of the bytes from `from` up to `to`, or null: names are
// mostly short, and a call to memchr costs more than looking at a few bytes.
const char *findColon(const char *from, const char *to)
{
    if (to - from > 32)
        return static_cast<const char *>(std::memchr(from, ':', std::size_t(to - from)));
    for (; from != to; ++from) {
        if (*from == ':')
            return from;
    }
    return nullptr;
}

// Of the white space before the root element (without an XML declaration)
// this many bytes are kept for a full XML reader to take over with: a
// declaration met after them is still none, and the reader, which waits for
// four bytes before it reads any, reads what follows as it would have.
constexpr std::size_t KeptBeforeRoot = 4;
// The longest reference read here: "&#x10FFFF;".
constexpr std::size_t LongestReference = 10;
// The longest XML declaration read here.
constexpr std::size_t LongestDeclaration = 100;
// Up to this many attributes of a tag are compared with each other, and up
// to this many prefixes in scope are looked through, one by one; beyond, by
// their hashes.
constexpr std::size_t FewAttributes = 16;
constexpr std::size_t FewDeclarations = 8;

} // namespace

void CAnswerXmlScan::begin()
{
    m_tally.begin();
    m_countsBeforeKept = CAnswerXmlTally::Counts();
    m_keptOpenElements = 0;
    m_skippedText.begin();
    m_textSkippedIn.clear();
    m_textSkippedInCData = false;
    m_data = nullptr;
    m_end = 0;
    m_at = 0;
    m_work = 0;
    m_tag = Tag();
    m_prologEnd = 0;
    m_openTagBytes = 0;
    m_open.clear();
    m_declarations.clear();
    m_inScope.clear();
    m_prefixFound.clear();
    forgetAttributes();
    m_construct = CAnswerXmlConstruct();
    m_prologMarkup = false;
    m_gaveUp = false;
    m_exceeded = AnswerXmlBounds::Exceeded::None;
    m_rootEnded = false;
}

CAnswerXmlScan::State CAnswerXmlScan::read(const char *content, std::size_t length)
{
    if (m_exceeded != AnswerXmlBounds::Exceeded::None)
        return State::Refused;
    if (m_gaveUp)
        return State::GaveUp;
    m_data = content;
    m_end = length;
    while (m_at < m_end && !m_rootEnded) {
        Step step = Step::Done;
        if (m_data[m_at] == '<') {
            step = readMarkup();
        } else if (m_open.empty()) {
            // Before the root element: white space only.
            ++m_work;
            if (!isSpace(m_data[m_at]))
                step = Step::GiveUp;
            else if (m_at++ < KeptBeforeRoot)
                m_prologEnd = m_at;
        } else {
            step = readText();
        }
        if (step == Step::NeedMore)
            break;
        if (step == Step::GiveUp) {
            m_gaveUp = true;
            return State::GaveUp;
        }
        if (step == Step::Refuse)
            return State::Refused;
    }
    return State::Reading;
}

CAnswerXmlScan::Step CAnswerXmlScan::readMarkup()
{
    if (m_construct.isOpen())
        return readConstruct();
    if (m_at + 1 >= m_end)
        return Step::NeedMore;
    switch (m_data[m_at + 1]) {
    case '/':
        return readEndTag();
    case '?':
        if (m_at == 0) {
            // "<?xml" and white space: the XML declaration.
            if (m_end < 6)
                return Step::NeedMore;
            if (std::strncmp(m_data, "<?xml", 5) == 0 && isSpace(m_data[5]))
                return readDeclaration();
        }
        m_construct.begin(CAnswerXmlConstruct::Kind::Instruction);
        return readConstruct();
    case '!':
        return beginConstruct();
    default:
        return readStartTag();
    }
}

// "<!": a comment, or a CDATA section within the root element; anything
// else (a document type) is the reader's to judge.
CAnswerXmlScan::Step CAnswerXmlScan::beginConstruct()
{
    static constexpr char Comment[] = "<!--";
    static constexpr char CData[] = "<![CDATA[";
    const std::size_t available = m_end - m_at;
    const bool inRoot = !m_open.empty();
    for (const auto &[opening, size, kind] :
         {std::tuple(Comment, sizeof Comment - 1, CAnswerXmlConstruct::Kind::Comment),
          std::tuple(CData, sizeof CData - 1, CAnswerXmlConstruct::Kind::CData)}) {
        if (kind == CAnswerXmlConstruct::Kind::CData && !inRoot)
            continue;
        const std::size_t compared = std::min(size, available);
        m_work += compared;
        if (std::memcmp(m_data + m_at, opening, compared) != 0)
            continue;
        if (compared < size)
            return Step::NeedMore;
        m_construct.begin(kind);
        return readConstruct();
    }
    return Step::GiveUp;
}

CAnswerXmlScan::Step CAnswerXmlScan::readConstruct()
{
    using Result = CAnswerXmlConstruct::Result;
    const Result result = m_construct.read(m_data + m_at, m_end - m_at, m_work);
    if (result == Result::GiveUp)
        return Step::GiveUp;
    const bool cdata = m_construct.kind() == CAnswerXmlConstruct::Kind::CData;
    const bool idle = !cdata || m_construct.whiteSpaceOnly();
    // One long construct is refused as it arrives, not once it has ended.
    if (result == Result::NeedMore) {
        if (!idle || !m_tally.idleMarkupBeyond(m_construct.size()))
            return Step::NeedMore;
        m_exceeded = AnswerXmlBounds::Exceeded::IdleMarkup;
        return Step::Refuse;
    }
    m_exceeded = m_tally.addConstruct(m_construct.size(), idle);
    if (m_exceeded != AnswerXmlBounds::Exceeded::None)
        return Step::Refuse;
    if (m_open.empty()) {
        m_prologMarkup = true;
    } else if (cdata && !m_construct.whiteSpaceOnly() && !m_skippedText.holdsText()) {
        // Character data as text is, but the SOAP reader reads a CDATA
        // section of white space as white space.
        m_open.back().cdata = true;
        noteTextSkippedIfStructure();
    }
    m_at += m_construct.size();
    return Step::Done;
}

// A tag cut short by the content's end: it goes on at `at` with the next read.
CAnswerXmlScan::Step CAnswerXmlScan::cutShort(std::size_t at)
{
    m_tag.cut = true;
    m_tag.at = at;
    return Step::NeedMore;
}

void CAnswerXmlScan::skipSpace(std::size_t &at)
{
    std::size_t next = at; // a local: the loop need not store each step
    while (next < m_end && isSpace(m_data[next]))
        ++next;
    m_work += next - at;
    at = next;
}

// A name that began at `start`, read on from `at` (past its first byte when
// it was cut short there).
CAnswerXmlScan::Step CAnswerXmlScan::readName(std::size_t &at, std::size_t start, Name &name)
{
    if (at == start) {
        if (at >= m_end)
            return Step::NeedMore;
        ++m_work;
        if (!isNameStart(m_data[at]))
            return Step::GiveUp;
        ++at;
    }
    const char *next = m_data + at;
    const char *const end = m_data + m_end;
    while (next != end && is(*next, NameChar))
        ++next;
    m_work += std::size_t(next - m_data) - at;
    at = std::size_t(next - m_data);
    if (next == end)
        return Step::NeedMore;
    const std::size_t length = at - start;
    m_work += length;
    const char *const colon = findColon(m_data + start, next);
    name.whole = {start, length};
    if (!colon) {
        name.prefix = {start, 0};
        name.localPart = name.whole;
        return Step::Done;
    }
    // One colon at most, and a local part after it.
    const std::size_t local = std::size_t(colon - m_data) + 1;
    if (local == at || !isNameStart(m_data[local]) || findColon(m_data + local, next))
        return Step::GiveUp;
    name.prefix = {start, local - 1 - start};
    name.localPart = {local, at - local};
    return Step::Done;
}

CAnswerXmlScan::Step CAnswerXmlScan::readStartTag()
{
    // Nothing beyond the longest start tag is looked at: a tag not ended
    // there is refused (whether or not its last part could be read).
    const std::size_t end = m_end;
    const std::size_t beyond = m_at + AnswerXmlBounds::MaxTagBytes;
    m_end = std::min(end, beyond);
    const Step step = readStartTagUpTo();
    m_end = end;
    if (step == Step::NeedMore && end >= beyond) {
        m_exceeded = AnswerXmlBounds::Exceeded::TagBytes;
        return Step::Refuse;
    }
    return step;
}

CAnswerXmlScan::Step CAnswerXmlScan::readStartTagUpTo()
{
    if (!m_tag.cut) {
        m_tag = Tag();
        m_tag.at = m_tag.start = m_at + 1;
        Step step = Step::Done;
        if (readBareTag(step))
            return step;
    }
    m_tag.cut = false;
    std::size_t at = m_tag.at;
    for (;;) {
        const Step step = readTagPart(at);
        if (step == Step::NeedMore)
            return cutShort(at);
        if (step == Step::GiveUp || step == Step::Refuse || m_at == at)
            return step; // the tag has ended: finishStartTag() moved m_at past it
    }
}

// A start tag of a name alone ("<name>", "<name/>"), as most are, read at
// once; false, and nothing read, for any other or one cut short, which
// readTagPart() reads part by part.
bool CAnswerXmlScan::readBareTag(Step &step)
{
    const std::size_t start = m_at + 1;
    const char *const first = m_data + start;
    const char *const end = m_data + m_end;
    if (first == end || !isNameStart(*first))
        return false;
    const char *next = first + 1;
    const char *colon = nullptr;
    for (; next != end && is(*next, NameChar); ++next) {
        if (*next != ':')
            continue;
        if (colon)
            return false;
        colon = next;
    }
    if (next == end)
        return false;
    const bool empty = *next == '/';
    const char *const close = empty ? next + 1 : next;
    if (close == end || *close != '>')
        return false;
    if (colon && (colon + 1 == next || !isNameStart(colon[1])))
        return false;
    // "<", the name, "/" and ">".
    if (std::size_t(close - first) + 2 > AnswerXmlBounds::MaxTagBytes)
        return false;
    const std::size_t length = std::size_t(next - first);
    Name &name = m_tag.name;
    name.whole = {start, length};
    if (colon) {
        const std::size_t local = std::size_t(colon - m_data) + 1;
        name.prefix = {start, local - 1 - start};
        name.localPart = {local, start + length - local};
    } else {
        name.prefix = {start, 0};
        name.localPart = name.whole;
    }
    // As readName() counts: each byte looked at, then the name's.
    m_work += 2 * length;
    step = finishStartTag(std::size_t(close - m_data) + 1, empty);
    return true;
}

// One part of a start tag, from `at`: its name, white space, an attribute's
// name, "=", value, or the tag's end ("/>" or ">").
CAnswerXmlScan::Step CAnswerXmlScan::readTagPart(std::size_t &at)
{
    Tag &tag = m_tag;
    switch (tag.phase) {
    case Phase::Name:
    case Phase::AttributeName: {
        const bool element = tag.phase == Phase::Name;
        const Step step = readName(at, tag.start, element ? tag.name : tag.attribute);
        if (step != Step::Done)
            return step;
        tag.phase = element ? Phase::Space : Phase::BeforeEquals;
        tag.spaced = false;
        return Step::Done;
    }
    case Phase::Space: {
        const std::size_t before = at;
        skipSpace(at);
        tag.spaced = tag.spaced || at != before;
        if (at >= m_end)
            return Step::NeedMore;
        const char c = m_data[at];
        if (c == '>')
            return finishStartTag(++at, false);
        if (c == '/') {
            tag.phase = Phase::Slash;
            ++at;
            return Step::Done;
        }
        if (!tag.spaced)
            return Step::GiveUp;
        tag.phase = Phase::AttributeName;
        tag.start = at;
        return Step::Done;
    }
    case Phase::Slash:
        if (at >= m_end)
            return Step::NeedMore;
        if (m_data[at] != '>')
            return Step::GiveUp;
        return finishStartTag(++at, true);
    case Phase::BeforeEquals:
    case Phase::BeforeValue: {
        skipSpace(at);
        if (at >= m_end)
            return Step::NeedMore;
        const char c = m_data[at];
        if (tag.phase == Phase::BeforeEquals) {
            if (c != '=')
                return Step::GiveUp;
            tag.phase = Phase::BeforeValue;
        } else {
            if (c != '"' && c != '\'')
                return Step::GiveUp;
            tag.quote = c;
            tag.start = at + 1;
            tag.phase = Phase::Value;
        }
        ++at;
        return Step::Done;
    }
    case Phase::Value: {
        const Step step = readAttributeValue(at, tag.quote);
        if (step != Step::Done)
            return step;
        const Span value{tag.start, at - tag.start};
        ++at; // the closing quote
        tag.phase = Phase::Space;
        tag.spaced = false;
        return takeAttribute(value);
    }
    case Phase::EndTag:
        break;
    }
    return Step::GiveUp;
}

// Whether an attribute of the tag so far has the local part of `attribute`:
// the same name, or one the reader must tell apart by namespace.
bool CAnswerXmlScan::attributeRepeated(const Name &attribute)
{
    const std::string_view local = text(attribute.localPart);
    if (m_attributeCount < FewAttributes) {
        for (const Span other : m_localParts) {
            m_work += 1 + std::min(other.length, local.size());
            if (text(other) == local)
                return true;
        }
        return false;
    }
    if (m_localPartCounts.isEmpty()) {
        for (const Span other : m_localParts) {
            m_work += other.length;
            ++m_localPartCounts(m_data, other.start, other.length);
        }
    }
    m_work += local.size();
    return ++m_localPartCounts(m_data, attribute.localPart.start, attribute.localPart.length) > 1;
}

CAnswerXmlScan::Step CAnswerXmlScan::takeAttribute(Span value)
{
    const Name &attribute = m_tag.attribute;
    if (m_attributeCount >= AnswerXmlBounds::MaxAttributes) {
        m_exceeded = AnswerXmlBounds::Exceeded::Attributes;
        return Step::Refuse;
    }
    m_exceeded = m_tally.addAttribute(text(attribute.whole));
    if (m_exceeded != AnswerXmlBounds::Exceeded::None)
        return Step::Refuse;
    if (attributeRepeated(attribute))
        return Step::GiveUp;
    if (++m_attributeCount <= FewAttributes)
        m_localParts.push_back(attribute.localPart);
    const bool declaresPrefix = text(attribute.prefix) == "xmlns";
    if (declaresPrefix) {
        const std::string_view prefix = text(attribute.localPart);
        if (prefix == "xml" || prefix == "xmlns" || value.length == 0)
            return Step::GiveUp;
        m_declared.push_back(attribute.localPart);
    } else if (attribute.prefix.length != 0) {
        m_prefixes.push_back(attribute.prefix);
    }
    // The reserved namespaces are the reader's to judge.
    if (declaresPrefix || text(attribute.whole) == "xmlns") {
        m_work += value.length;
        if (isReservedNamespace(text(value)))
            return Step::GiveUp;
    }
    return Step::Done;
}

CAnswerXmlScan::Step CAnswerXmlScan::finishStartTag(std::size_t at, bool empty)
{
    const std::size_t depth = m_open.size() + 1;
    if (depth > AnswerXmlBounds::MaxDepth) {
        m_exceeded = AnswerXmlBounds::Exceeded::Depth;
        return Step::Refuse;
    }
    m_exceeded = m_tally.addElement();
    if (m_exceeded != AnswerXmlBounds::Exceeded::None)
        return Step::Refuse;
    for (const Span prefix : m_declared)
        declare(prefix, depth);
    if (!prefixDeclared(m_tag.name.prefix))
        return Step::GiveUp;
    for (const Span prefix : m_prefixes) {
        if (!prefixDeclared(prefix))
            return Step::GiveUp;
    }
    if (m_attributeCount != 0)
        forgetAttributes();
    if (m_skippedText.elementBegins(text(m_tag.name.localPart)))
        noteTextSkipped();
    if (empty) {
        m_skippedText.elementEnds();
        closeScope(depth);
        m_rootEnded = m_open.empty();
    } else {
        m_open.push_back({{m_at, at - m_at}, m_tag.name.whole.length});
        m_openTagBytes += at - m_at;
    }
    m_at = at;
    return Step::Done;
}

void CAnswerXmlScan::forgetAttributes()
{
    m_attributeCount = 0;
    m_localParts.clear();
    m_localPartCounts.clear();
    m_prefixes.clear();
    m_declared.clear();
}

void CAnswerXmlScan::declare(Span prefix, std::size_t depth)
{
    m_declarations.push_back({prefix, depth});
    m_work += prefix.length;
    ++m_inScope(m_data, prefix.start, prefix.length);
}

// The prefixes declared on the element of `depth` go out of scope.
void CAnswerXmlScan::closeScope(std::size_t depth)
{
    while (!m_declarations.empty() && m_declarations.back().depth == depth) {
        const Span prefix = m_declarations.back().prefix;
        m_prefixFound.clear();
        m_work += prefix.length;
        --m_inScope(m_data, prefix.start, prefix.length);
        m_declarations.pop_back();
    }
}

bool CAnswerXmlScan::prefixDeclared(Span prefix)
{
    const std::string_view wanted = text(prefix);
    if (wanted.empty() || wanted == "xml")
        return true;
    if (m_declarations.size() > FewDeclarations) {
        m_work += wanted.size();
        // Elements use the same prefix again and again.
        if (wanted == m_prefixFound)
            return true;
        if (m_inScope.countOf(m_data, prefix.start, prefix.length) == 0)
            return false;
        m_prefixFound.assign(wanted);
        return true;
    }
    // The innermost declarations first: an answer's own prefix is declared
    // after those of the envelope.
    for (auto declaration = m_declarations.rbegin(); declaration != m_declarations.rend(); ++declaration) {
        m_work += 1 + std::min(declaration->prefix.length, wanted.size());
        if (text(declaration->prefix) == wanted)
            return true;
    }
    return false;
}

CAnswerXmlScan::Step CAnswerXmlScan::readEndTag()
{
    if (m_open.empty())
        return Step::GiveUp;
    // The name is the open element's, byte for byte (checked when it was
    // opened), and ends there.
    const Span open{m_open.back().tag.start + 1, m_open.back().nameLength};
    const std::size_t nameAt = m_at + 2;
    const std::size_t nameEnd = nameAt + open.length;
    if (!m_tag.cut) {
        m_tag = Tag();
        m_tag.phase = Phase::EndTag;
        m_tag.at = nameAt;
    }
    m_tag.cut = false;
    std::size_t at = m_tag.at;
    if (at < nameEnd) {
        const std::size_t available = std::min(nameEnd - at, m_end - at);
        m_work += available;
        if (std::memcmp(m_data + at, m_data + open.start + (at - nameAt), available) != 0)
            return Step::GiveUp;
        at += available;
        if (at < nameEnd)
            return cutShort(at);
    }
    if (at == nameEnd) {
        if (at >= m_end)
            return cutShort(at);
        ++m_work;
        if (is(m_data[at], NameChar))
            return Step::GiveUp;
    }
    skipSpace(at);
    if (at >= m_end)
        return cutShort(at);
    if (m_data[at] != '>')
        return Step::GiveUp;
    closeScope(m_open.size());
    m_skippedText.elementEnds();
    m_openTagBytes -= m_open.back().tag.length;
    m_open.pop_back();
    m_rootEnded = m_open.empty();
    m_at = at + 1;
    return Step::Done;
}

CAnswerXmlScan::Step CAnswerXmlScan::readText()
{
    std::size_t at = m_at;
    if (!m_skippedText.holdsText()) {
        const std::size_t from = at;
        const Step step = skipTextSpace(at);
        m_exceeded = m_tally.addWhiteSpace(at - from);
        if (m_exceeded != AnswerXmlBounds::Exceeded::None)
            return Step::Refuse;
        if (step == Step::NeedMore)
            m_at = at;
        if (step != Step::Done)
            return step;
    }
    while (at < m_end) {
        if (skipPlain(m_data, m_end, at, '\0', m_work))
            break;
        ++m_work;
        const unsigned char c = static_cast<unsigned char>(m_data[at]);
        if (c == '<') {
            m_at = at;
            return Step::Done;
        }
        if (c == ']') {
            // "]]>" does not belong in text.
            if (at + 2 >= m_end) {
                m_at = at;
                return Step::NeedMore;
            }
            m_work += 2;
            if (m_data[at + 1] == ']' && m_data[at + 2] == '>')
                return Step::GiveUp;
            ++at;
            continue;
        }
        if (c == '&' || c >= 0x80) {
            const Step step = c == '&' ? readReference(at) : readCharacter(at);
            if (step == Step::NeedMore)
                m_at = at;
            if (step != Step::Done)
                return step;
            continue;
        }
        if (c < 0x20 && !isSpace(char(c)))
            return Step::GiveUp;
        if (c == 0x7F)
            return Step::GiveUp;
        ++at;
    }
    m_at = at;
    return Step::NeedMore;
}

CAnswerXmlScan::Step CAnswerXmlScan::skipTextSpace(std::size_t &at)
{
    while (at < m_end) {
        const char c = m_data[at];
        ++m_work;
        if (isSpace(c)) {
            ++at;
            continue;
        }
        if (c == '<')
            return Step::Done;
        noteTextSkippedIfStructure();
        return Step::Done;
    }
    return Step::NeedMore;
}

void CAnswerXmlScan::noteTextSkippedIfStructure()
{
    if (m_skippedText.textMet())
        noteTextSkipped();
}

void CAnswerXmlScan::noteTextSkipped()
{
    if (!m_textSkippedIn.empty() || m_open.empty())
        return;
    const OpenElement &element = m_open.back();
    m_textSkippedIn.assign(m_data + element.tag.start + 1, element.nameLength);
    m_textSkippedInCData = element.cdata;
}

CAnswerXmlScan::Step CAnswerXmlScan::readCharacter(std::size_t &at)
{
    const int length = CAnswerXmlConstruct::utf8Character(m_data + at, m_end - at);
    if (length == 0)
        return Step::GiveUp;
    if (length < 0)
        return Step::NeedMore;
    m_work += std::size_t(length);
    at += std::size_t(length);
    return Step::Done;
}

CAnswerXmlScan::Step CAnswerXmlScan::readReference(std::size_t &at)
{
    std::size_t semicolon = at + 1;
    while (semicolon < m_end && m_data[semicolon] != ';' && semicolon - at <= LongestReference)
        ++semicolon;
    m_work += semicolon - at;
    if (semicolon >= m_end)
        return semicolon - at <= LongestReference ? Step::NeedMore : Step::GiveUp;
    if (m_data[semicolon] != ';')
        return Step::GiveUp;
    const std::string_view body(m_data + at + 1, semicolon - at - 1);
    if (body == "amp" || body == "lt" || body == "gt" || body == "quot" || body == "apos") {
        at = semicolon + 1;
        return Step::Done;
    }
    if (body.size() < 2 || body[0] != '#')
        return Step::GiveUp;
    const bool hex = body[1] == 'x';
    const std::size_t first = hex ? 2 : 1;
    if (first >= body.size())
        return Step::GiveUp;
    unsigned long code = 0;
    for (std::size_t i = first; i < body.size(); ++i) {
        const char c = body[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return Step::GiveUp;
        code = code * (hex ? 16 : 10) + unsigned(digit);
        if (code > 0x10FFFF)
            return Step::GiveUp;
    }
    if (!isXmlChar(code))
        return Step::GiveUp;
    at = semicolon + 1;
    return Step::Done;
}

// An attribute value read on from `at` up to its closing quote, where `at`
// stops; cut short, `at` stops where the next read goes on (at a reference or
// a multi-byte character cut short, else the content's end).
CAnswerXmlScan::Step CAnswerXmlScan::readAttributeValue(std::size_t &at, char quote)
{
    const unsigned char close = static_cast<unsigned char>(quote);
    while (at < m_end) {
        if (skipPlain(m_data, m_end, at, quote, m_work))
            break;
        ++m_work;
        const unsigned char c = static_cast<unsigned char>(m_data[at]);
        if (c == close)
            return Step::Done;
        if (c == '<' || c == 0x7F || (c < 0x20 && !isSpace(char(c))))
            return Step::GiveUp;
        if (c == '&' || c >= 0x80) {
            const Step step = c == '&' ? readReference(at) : readCharacter(at);
            if (step != Step::Done)
                return step;
            if (c == '&') {
                m_exceeded = m_tally.addAttributeReference();
                if (m_exceeded != AnswerXmlBounds::Exceeded::None)
                    return Step::Refuse;
            }
            continue;
        }
        ++at; // "]"
    }
    return Step::NeedMore;
}

CAnswerXmlScan::Step CAnswerXmlScan::readDeclaration()
{
    // "<?xml" version [encoding] [standalone] "?>", as written by a server.
    m_work += std::min(m_end - m_at, LongestDeclaration + 2);
    const char *const close = static_cast<const char *>(memmem(m_data + m_at, m_end - m_at, "?>", 2));
    if (!close)
        return m_end - m_at <= LongestDeclaration ? Step::NeedMore : Step::GiveUp;
    const std::size_t end = std::size_t(close - m_data);
    if (end - m_at > LongestDeclaration || std::strncmp(m_data + m_at, "<?xml", 5) != 0)
        return Step::GiveUp;
    std::size_t at = m_at + 5;
    const char *const keys[] = {"version", "encoding", "standalone"};
    std::size_t next = 0; // the first key still allowed
    while (at < end) {
        const std::size_t beforeSpace = at;
        while (at < end && isSpace(m_data[at]))
            ++at;
        if (at == end)
            break;
        if (at == beforeSpace)
            return Step::GiveUp;
        std::size_t nameEnd = at;
        while (nameEnd < end && m_data[nameEnd] >= 'a' && m_data[nameEnd] <= 'z')
            ++nameEnd;
        const std::string_view name(m_data + at, nameEnd - at);
        std::size_t key = next;
        while (key < 3 && name != keys[key])
            ++key;
        // The version comes first.
        if (key == 3 || (next == 0 && key != 0))
            return Step::GiveUp;
        at = nameEnd;
        while (at < end && isSpace(m_data[at]))
            ++at;
        if (at >= end || m_data[at] != '=')
            return Step::GiveUp;
        ++at;
        while (at < end && isSpace(m_data[at]))
            ++at;
        if (at >= end || (m_data[at] != '"' && m_data[at] != '\''))
            return Step::GiveUp;
        const char quote = m_data[at];
        const std::size_t valueStart = ++at;
        while (at < end && m_data[at] != quote)
            ++at;
        if (at >= end)
            return Step::GiveUp;
        const std::string_view value(m_data + valueStart, at - valueStart);
        ++at;
        const bool known = (key == 0 && value == "1.0")
            || (key == 1 && (value == "UTF-8" || value == "utf-8"))
            || (key == 2 && (value == "yes" || value == "no"));
        if (!known)
            return Step::GiveUp;
        next = key + 1;
    }
    if (next == 0)
        return Step::GiveUp;
    m_at = end + 2;
    m_prologEnd = m_at;
    return Step::Done;
}

std::size_t CAnswerXmlScan::forget(char *content, std::size_t length)
{
    if (m_gaveUp || m_rootEnded || m_exceeded != AnswerXmlBounds::Exceeded::None)
        return length;
    // Before the root element, after a comment or a processing instruction,
    // a reader that takes over must see them still: an XML declaration
    // after them is none.
    if (m_prologMarkup && m_open.empty())
        return length;
    const std::size_t kept = m_prologEnd + m_openTagBytes + (length - m_at);
    if (length - kept < kept)
        return length;
    m_skippedText.keep();
    m_countsBeforeKept = m_tally.counts();
    m_keptOpenElements = m_open.size();
    // The start tags of the open elements after the prolog, one after the
    // other, and the prefixes they declare with them.
    // Those moved to the front before stay where they are.
    std::size_t to = m_prologEnd;
    auto declaration = m_declarations.begin();
    bool declarationsMoved = false;
    for (std::size_t depth = 1; depth <= m_open.size(); ++depth) {
        Span &tag = m_open[depth - 1].tag;
        const std::size_t by = tag.start - to;
        if (by != 0)
            std::memmove(content + to, content + tag.start, tag.length);
        tag.start = to;
        to += tag.length;
        for (; declaration != m_declarations.end() && declaration->depth == depth; ++declaration) {
            declaration->prefix.start -= by;
            declarationsMoved = declarationsMoved || by != 0;
        }
    }
    // The prefixes in scope, found again at their new places.
    if (declarationsMoved) {
        m_inScope.clear(m_declarations.size());
        for (const Declaration &declared : m_declarations) {
            m_work += declared.prefix.length;
            ++m_inScope(content, declared.prefix.start, declared.prefix.length);
        }
    }
    // Then the bytes from the construct being read on.
    std::memmove(content + to, content + m_at, length - m_at);
    moveTagBack(m_at - to);
    m_at = to;
    m_work += kept;
    return kept;
}

void CAnswerXmlScan::moveTagBack(std::size_t by)
{
    if (!m_tag.cut)
        return;
    const auto back = [by](Name &name) {
        name.whole.start -= by;
        name.prefix.start -= by;
        name.localPart.start -= by;
    };
    m_tag.at -= by;
    if (m_tag.phase == Phase::EndTag)
        return;
    m_tag.start -= by;
    // The element's name once read, the attribute's while it is read.
    if (m_tag.phase != Phase::Name)
        back(m_tag.name);
    if (m_tag.phase == Phase::BeforeEquals || m_tag.phase == Phase::BeforeValue || m_tag.phase == Phase::Value)
        back(m_tag.attribute);
    for (std::vector<Span> *spans : {&m_localParts, &m_prefixes, &m_declared}) {
        for (Span &span : *spans)
            span.start -= by;
    }
    m_localPartCounts.moveBack(by);
}
