/*
 * Follows the nesting of elements with a state machine that takes one byte at a time. read() runs
 * follow() over a piece, then works out from the state it ends in how many of the last bytes
 * belong to an open construct. openElement() and closeElement() turn the ends of tags into text
 * again, a stop at the bound or the root's end. Once the outline has ended, met a declaration or
 * passed a bound, a further read() takes 0 bytes until begin(). continueCount() belongs between
 * begin(), which clears what it sets, and the first read().
 */
#include "CAnswerXmlOutline.h"

namespace {
constexpr char CDataOpening[] = "CDATA[";
} // namespace

void CAnswerXmlOutline::begin()
{
    m_state = State::Text;
    m_quote = 0;
    m_matched = 0;
    m_depth = 0;
    m_attributes = 0;
    m_tagBytes = 0;
    m_references = 0;
    m_tagReferences = 0;
    m_countedTags = 0;
    m_exceeded = AnswerXmlBounds::Exceeded::None;
    m_unfinished = 0;
    m_textHoldsCDataEnd = false;
}

void CAnswerXmlOutline::passBound(AnswerXmlBounds::Exceeded exceeded)
{
    m_exceeded = exceeded;
    m_state = State::Beyond;
}

void CAnswerXmlOutline::continueCount(std::size_t attributeReferences, std::size_t countedTags)
{
    m_references = attributeReferences;
    m_countedTags = countedTags;
}

void CAnswerXmlOutline::endStartTag()
{
    // The references of a tag read again are in m_references already, from continueCount(); such a
    // tag uses up one of m_countedTags instead of adding its own.
    if (m_countedTags > 0)
        --m_countedTags;
    else
        m_references += m_tagReferences;
    m_tagReferences = 0;
}

void CAnswerXmlOutline::closeElement()
{
    // An end tag has lowered m_depth before this, and an empty element never raised it, so 0 means
    // that the root itself has ended, as with "<a/>".
    if (m_depth == 0)
        m_state = State::Ended;
    else
        toText();
}

// A comment or CDATA section ends at the first '>' after two of its mark
// ("-->", "]]>"); a longer run of marks still ends there.
void CAnswerXmlOutline::endAfterDoubled(char c, char mark)
{
    if (c == mark)
        m_matched = m_matched < 2 ? m_matched + 1 : 2;
    else if (c == '>' && m_matched == 2)
        toText();
    else
        m_matched = 0;
}

bool CAnswerXmlOutline::openElement()
{
    if (++m_depth > AnswerXmlBounds::MaxDepth) {
        passBound(AnswerXmlBounds::Exceeded::Depth);
        return false;
    }
    toText();
    return true;
}

void CAnswerXmlOutline::toText()
{
    m_state = State::Text;
    // Text counts "]" in m_matched too: without the reset, a ">" in the text after "<![CDATA[x]]>"
    // would pass for the end of another "]]>".
    m_matched = 0;
}

std::size_t CAnswerXmlOutline::read(const char *data, std::size_t length)
{
    const std::size_t taken = follow(data, length);
    // A construct that began in this piece counts from its "<"; one from an earlier piece adds all
    // the bytes taken. "ab<!-" gives 3, and "-c" after it makes 5.
    if (!withinComment())
        m_unfinished = 0;
    else if (m_constructStart < taken)
        m_unfinished = taken - m_constructStart;
    else
        m_unfinished += taken;
    return taken;
}

// Within a comment, a CDATA section or a processing instruction, or at the
// "<" that may begin one.
bool CAnswerXmlOutline::withinComment() const
{
    switch (m_state) {
    case State::Open:
    case State::Bang:
    case State::CommentOpen:
    case State::Comment:
    case State::CData:
    case State::CDataText:
    case State::Instruction:
        return true;
    default:
        return false;
    }
}

std::size_t CAnswerXmlOutline::follow(const char *data, std::size_t length)
{
    m_constructStart = length; // none began in this piece
    for (std::size_t i = 0; i < length; ++i) {
        const char c = data[i];
        switch (m_state) {
        case State::Text:
            // "]]>" may not stand in text: the reader misses it when the
            // content was cut within it.
            if (c == '<') {
                m_state = State::Open;
                m_constructStart = i;
            } else if (c == ']') {
                m_matched = m_matched < 2 ? m_matched + 1 : 2;
            } else {
                if (c == '>' && m_matched == 2)
                    m_textHoldsCDataEnd = true;
                m_matched = 0;
            }
            break;
        case State::Open:
            if (c == '/') {
                m_state = State::EndTag;
            } else if (c == '!') {
                m_state = State::Bang;
            } else if (c == '?') {
                m_state = State::Instruction;
                m_matched = 0;
            } else if (c == '>') {
                if (!openElement())
                    return i;
            } else {
                m_state = State::StartTag;
                m_attributes = 0;
                // The "<" and the byte just read; the states of the tag count from the next byte
                // on, so "<a>" comes to 3.
                m_tagBytes = 2;
                m_tagReferences = 0;
            }
            break;
        case State::StartTag:
        case State::Slash:
            // Counted before the byte is acted on, the closing ">" included: a tag of exactly
            // MaxTagBytes still passes.
            if (++m_tagBytes > AnswerXmlBounds::MaxTagBytes) {
                passBound(AnswerXmlBounds::Exceeded::TagBytes);
                return i;
            }
            if (c == '"' || c == '\'') {
                // Each attribute has one quoted value.
                if (++m_attributes > AnswerXmlBounds::MaxAttributes) {
                    passBound(AnswerXmlBounds::Exceeded::Attributes);
                    return i;
                }
                m_quote = c;
                m_state = State::Quoted;
            } else if (c == '>') {
                endStartTag();
                if (m_state == State::Slash) {
                    // An empty element is as deep as one with content.
                    if (m_depth + 1 > AnswerXmlBounds::MaxDepth) {
                        passBound(AnswerXmlBounds::Exceeded::Depth);
                        return i;
                    }
                    closeElement();
                } else if (!openElement()) {
                    return i;
                }
            } else {
                // A "/" makes the element empty only when ">" comes right after it; any other byte
                // leads back to StartTag, so "<a / >" opens an element.
                m_state = c == '/' ? State::Slash : State::StartTag;
            }
            break;
        case State::Quoted:
            if (++m_tagBytes > AnswerXmlBounds::MaxTagBytes) {
                passBound(AnswerXmlBounds::Exceeded::TagBytes);
                return i;
            }
            // The other quote character is part of the value. For "&", the test of m_countedTags
            // comes first and keeps m_tagReferences at 0 in tags counted before; in others the
            // tag's own count is added to that of the tags ended, as it joins m_references only at
            // the tag's end.
            if (c == m_quote) {
                m_state = State::StartTag;
            } else if (c == '&' && m_countedTags == 0
                       && m_references + ++m_tagReferences > AnswerXmlBounds::MaxAttributeReferences) {
                passBound(AnswerXmlBounds::Exceeded::AttributeReferences);
                return i;
            }
            break;
        case State::EndTag:
            if (c == '>') {
                // An end tag with no element open must not wrap the unsigned depth; it ends the
                // outline as the root's end would.
                if (m_depth > 0)
                    --m_depth;
                closeElement();
            }
            break;
        case State::Bang:
            if (c == '-') {
                m_state = State::CommentOpen;
            } else if (c == '[') {
                m_state = State::CData;
                m_matched = 0;
            } else {
                m_state = State::Declaration;
            }
            break;
        case State::CommentOpen:
            m_state = c == '-' ? State::Comment : State::Declaration;
            // The opening's dashes do not count towards the end, so neither "<!-->" nor "<!--->"
            // closes the comment.
            m_matched = 0;
            break;
        case State::Comment:
            endAfterDoubled(c, '-'); // "-->"
            break;
        case State::CData:
            // m_matched, set to 0 on entry, is the index of the character expected next; the size
            // less the terminating null gives the six to match.
            if (c != CDataOpening[m_matched]) {
                m_state = State::Declaration;
            } else if (++m_matched == int(sizeof CDataOpening - 1)) {
                m_state = State::CDataText;
                m_matched = 0;
            }
            break;
        case State::CDataText:
            endAfterDoubled(c, ']'); // "]]>"
            break;
        case State::Instruction:
            // "?>"
            if (c == '>' && m_matched == 1)
                toText();
            else
                m_matched = c == '?' ? 1 : 0;
            break;
        case State::Declaration:
        case State::Beyond:
        case State::Ended:
            return i;
        }
        // Leaves at once, so that the root's last ">" is taken and nothing after it: "<a/>" and a
        // line feed give 4.
        if (m_state == State::Ended)
            return i + 1;
    }
    return length;
}
