#include "CAnswerXmlConstruct.h"

namespace {

bool isSpaceInConstruct(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bytes of a construct's content that need no further look: printable
// ASCII and white space (the mark that may close the construct aside).
struct ConstructPlainBytes
{
    bool of[256] = {};
    constexpr ConstructPlainBytes()
    {
        for (unsigned c = 0x20; c < 0x7F; ++c)
            of[c] = true;
        of[unsigned('\t')] = of[unsigned('\n')] = of[unsigned('\r')] = true;
    }
};

constexpr ConstructPlainBytes ConstructPlain;

bool isPlainInConstruct(char c)
{
    return ConstructPlain.of[static_cast<unsigned char>(c)];
}

bool isAsciiLetterOfTarget(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A character of a processing instruction's target read here: ASCII name
// characters without the colon (a target has none).
bool isTargetChar(char c, bool first)
{
    if (isAsciiLetterOfTarget(c) || c == '_')
        return true;
    return !first && ((c >= '0' && c <= '9') || c == '-' || c == '.');
}

bool isXmlInAnyCase(const char *name, std::size_t length)
{
    return length == 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' && (name[2] | 0x20) == 'l';
}

// The opening of each kind: "<!--", "<![CDATA[", "<?".
std::size_t constructOpeningSize(CAnswerXmlConstruct::Kind kind)
{
    switch (kind) {
    case CAnswerXmlConstruct::Kind::Comment:
        return 4;
    case CAnswerXmlConstruct::Kind::CData:
        return 9;
    case CAnswerXmlConstruct::Kind::Instruction:
        break;
    }
    return 2;
}

} // namespace

void CAnswerXmlConstruct::begin(Kind kind)
{
    m_kind = kind;
    m_open = true;
    m_inTarget = kind == Kind::Instruction;
    m_whiteSpaceOnly = true;
    m_at = constructOpeningSize(kind);
}

int CAnswerXmlConstruct::utf8Character(const char *at, std::size_t available)
{
    const auto lead = static_cast<unsigned char>(at[0]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong form
        else if (lead == 0xED)
            high = 0x9F; // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (length > available)
        return -1;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(at[i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return 0;
    }
    // U+FFFE and U+FFFF are no characters of XML.
    if (lead == 0xEF && static_cast<unsigned char>(at[1]) == 0xBF && static_cast<unsigned char>(at[2]) >= 0xBE)
        return 0;
    return int(length);
}

// The target, from right after "<?": Ended once it is followed by white
// space (the instruction's text follows) or by "?>" (the instruction has
// ended: isOpen() is false).
CAnswerXmlConstruct::Result CAnswerXmlConstruct::readTarget(const char *construct, std::size_t available,
                                                            std::size_t &work)
{
    constexpr std::size_t TargetStart = 2;
    const std::size_t from = m_at;
    while (m_at < available && isTargetChar(construct[m_at], m_at == TargetStart))
        ++m_at;
    work += m_at - from;
    if (m_at >= available)
        return Result::NeedMore;
    const std::size_t length = m_at - TargetStart;
    // The target "xml" is the declaration's, and others outside ASCII or
    // of a colon are the reader's to judge.
    if (length == 0 || isXmlInAnyCase(construct + TargetStart, length))
        return Result::GiveUp;
    const char next = construct[m_at];
    if (isSpaceInConstruct(next)) {
        m_inTarget = false;
        return Result::Ended;
    }
    if (next != '?')
        return Result::GiveUp;
    if (m_at + 1 >= available)
        return Result::NeedMore;
    if (construct[m_at + 1] != '>')
        return Result::GiveUp;
    m_at += 2;
    m_open = false;
    return Result::Ended;
}

CAnswerXmlConstruct::Result CAnswerXmlConstruct::read(const char *construct, std::size_t available,
                                                      std::size_t &work)
{
    if (m_inTarget) {
        const Result target = readTarget(construct, available, work);
        if (target != Result::Ended || !m_open)
            return target;
    }
    const char mark = m_kind == Kind::Comment ? '-' : m_kind == Kind::CData ? ']' : '?';
    const char *const end = construct + available;
    while (m_at < available) {
        const char *next = construct + m_at;
        if (m_whiteSpaceOnly && m_kind == Kind::CData) {
            while (next != end && isSpaceInConstruct(*next))
                ++next;
            if (next != end && *next != mark)
                m_whiteSpaceOnly = false;
        }
        while (next != end && isPlainInConstruct(*next) && *next != mark)
            ++next;
        work += std::size_t(next - construct) - m_at;
        m_at = std::size_t(next - construct);
        if (next == end)
            return Result::NeedMore;
        const auto c = static_cast<unsigned char>(*next);
        if (c >= 0x80) {
            const int length = utf8Character(next, std::size_t(end - next));
            if (length == 0)
                return Result::GiveUp;
            if (length < 0)
                return Result::NeedMore;
            work += std::size_t(length);
            m_at += std::size_t(length);
            m_whiteSpaceOnly = false;
            continue;
        }
        if (c != static_cast<unsigned char>(mark))
            return Result::GiveUp; // a control character
        // The mark, and what follows it: "-->", "]]>", "?>".
        const std::size_t closing = m_kind == Kind::Instruction ? 2 : 3;
        if (m_at + closing > available)
            return Result::NeedMore;
        work += closing;
        const bool doubled = m_kind == Kind::Instruction || next[1] == mark;
        if (doubled && next[closing - 1] == '>') {
            m_at += closing;
            m_open = false;
            return Result::Ended;
        }
        // "--" is a comment's end alone.
        if (m_kind == Kind::Comment && doubled)
            return Result::GiveUp;
        m_whiteSpaceOnly = false;
        ++m_at;
    }
    return Result::NeedMore;
}
