/*
 * A state machine fed one byte at a time: add() decodes UTF-8 into characters and hands each to
 * take(), which moves m_state along the markup. A half-decoded character and a half-read construct
 * both stay in members, so a piece may end anywhere and the next add() goes on from there. A
 * refusal lasts until begin(), which has to reset the object before each new content. After the
 * last piece, mayEnd() and reason() tell whether the content could stop there.
 */
#include "CAnswerXmlEpilogue.h"

#include "CXmlNameRules.h"

namespace {

// XML's own white space only: a no-break space (U+00A0) after the root element is text, and
// refused.
bool isSpace(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isXmlChar(char32_t code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
        || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// The longest target kept: long enough to tell "xml" from any other.
constexpr qsizetype KeptTarget = 4;

} // namespace

void CAnswerXmlEpilogue::begin()
{
    m_state = State::Between;
    m_malformed = false;
    m_reason = nullptr;
    m_code = 0;
    m_pending = 0;
    m_least = 0;
    m_target.clear();
    m_constructs = 0;
    m_constructBytes = 0;
}

// Keeps the pointer, not a copy, so a reason must outlive the object; the callers pass string
// literals. The result is false so that they can return it directly.
bool CAnswerXmlEpilogue::refuse(const char *reason)
{
    m_malformed = true;
    m_reason = reason;
    return false;
}

bool CAnswerXmlEpilogue::add(const char *data, std::size_t length)
{
    if (m_malformed)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char byte = static_cast<unsigned char>(data[i]);
        // Looks at the state the bytes before have left, so an opening "<" and a closing ">" both
        // count, but white space between constructs does not: " <!--a--> " adds 8.
        if (m_state != State::Between || byte == '<')
            ++m_constructBytes;
        if (m_pending > 0) {
            if ((byte & 0xC0) != 0x80)
                return refuse("invalid UTF-8 after the root element");
            // Each continuation byte brings six bits: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 =
            // 0xE9.
            m_code = (m_code << 6) | (byte & 0x3F);
            if (--m_pending > 0)
                continue;
            // The ranges of first bytes below let some bad forms through to here: E0 80 80 decodes
            // to 0, under its least 0x800 (overlong); ED A0 80 to the surrogate 0xD800; F4 90 80
            // 80 to 0x110000.
            if (m_code < m_least || (m_code >= 0xD800 && m_code <= 0xDFFF) || m_code > 0x10FFFF)
                return refuse("invalid UTF-8 after the root element");
            if (!take(m_code))
                return false;
            continue;
        }
        if (byte < 0x80) {
            if (!take(byte))
                return false;
        } else if (byte >= 0xC2 && byte <= 0xDF) {
            m_code = byte & 0x1F;
            m_pending = 1;
            m_least = 0x80;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            m_code = byte & 0x0F;
            m_pending = 2;
            m_least = 0x800;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            m_code = byte & 0x07;
            m_pending = 3;
            m_least = 0x10000;
        } else {
            // A continuation byte without a first byte, C0 or C1 (which could only begin overlong
            // forms), or F5 and above (beyond U+10FFFF).
            return refuse("invalid UTF-8 after the root element");
        }
    }
    return true;
}

bool CAnswerXmlEpilogue::take(char32_t code)
{
    // Checked in every state, so a control character is refused within a comment or an instruction
    // too.
    if (!isXmlChar(code))
        return refuse("a character XML does not allow after the root element");
    switch (m_state) {
    case State::Between:
        if (code == '<')
            m_state = State::Open;
        else if (!isSpace(code))
            return refuse("text after the root element");
        return true;
    case State::Open:
        if (code == '!') {
            m_state = State::Bang;
        } else if (code == '?') {
            m_state = State::Target;
            m_target.clear();
        } else {
            return refuse("an element after the root element");
        }
        return true;
    case State::Bang:
        if (code != '-')
            return refuse("markup after the root element that is no comment");
        m_state = State::BangDash;
        return true;
    case State::BangDash:
        if (code != '-')
            return refuse("markup after the root element that is no comment");
        // The opening's dashes do not count towards the end: in "<!-->" the ">" is the comment's
        // text.
        m_state = State::Comment;
        return true;
    case State::Comment:
        if (code == '-')
            m_state = State::CommentDash;
        return true;
    case State::CommentDash:
        m_state = code == '-' ? State::CommentDashDash : State::Comment;
        return true;
    case State::CommentDashDash:
        if (code != '>')
            return refuse("\"--\" within a comment after the root element");
        m_state = State::Between;
        ++m_constructs;
        return true;
    case State::Target: {
        // An empty m_target means that no character of the name has been taken yet, so the
        // stricter rule for a first character applies.
        const bool nameChar = code != ':'
            && (m_target.isEmpty() ? CXmlNameRules::isNameStart(code) : CXmlNameRules::isNameChar(code));
        if (nameChar) {
            // Characters beyond the kept ones are still checked, just not stored: "xml-stylesheet"
            // is kept as "xml-", which differs from "xml".
            if (m_target.size() < KeptTarget)
                m_target.append(QString::fromUcs4(&code, 1));
            return true;
        }
        if (m_target.isEmpty() || (code != '?' && !isSpace(code)))
            return refuse("a processing instruction after the root element whose target is no name");
        if (m_target == QLatin1String("xml"))
            return refuse("an XML declaration after the root element");
        m_state = code == '?' ? State::TargetEnd : State::Instruction;
        return true;
    }
    case State::TargetEnd:
        // Text needs white space between it and the target, so "<?a?b" is refused here while "<?a
        // ?b" goes on.
        if (code != '>')
            return refuse("a processing instruction after the root element whose target is no name");
        m_state = State::Between;
        ++m_constructs;
        return true;
    case State::Instruction:
        if (code == '?')
            m_state = State::Question;
        return true;
    case State::Question:
        if (code == '>') {
            m_state = State::Between;
            ++m_constructs;
        } else if (code != '?') {
            m_state = State::Instruction;
        }
        return true;
    }
    return true;
}

QString CAnswerXmlEpilogue::reason() const
{
    if (m_malformed)
        return QString::fromLatin1(m_reason);
    // Asked before the state, since a character may be cut short within a comment or an
    // instruction too.
    if (m_pending > 0)
        return QStringLiteral("it ends within a character after the root element");
    switch (m_state) {
    case State::Between:
        return QString();
    case State::Comment:
    case State::CommentDash:
    case State::CommentDashDash:
        return QStringLiteral("it ends within a comment after the root element");
    case State::Target:
    case State::TargetEnd:
    case State::Instruction:
    case State::Question:
        return QStringLiteral("it ends within a processing instruction after the root element");
    default:
        return QStringLiteral("it ends within markup after the root element");
    }
}
