/*
 * Runs a chunked content through a state machine one byte at a time, except for chunk data, which
 * is taken in runs. The state, the size still due and the digit count live in members, so add()
 * can resume wherever the previous piece was cut. Both Broken and Beyond hold until begin().
 */
#include "CChunkedContentEnd.h"

#include <algorithm>
#include <cstring>

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Also skips the line break that closes a chunk's data, since BeforeSize follows Data directly.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// More hex digits than a size of the address space has.
constexpr int MostDigits = int(sizeof(std::size_t) * 2);

} // namespace

void CChunkedContentEnd::begin()
{
    m_state = State::BeforeSize;
    m_size = 0;
    m_digits = 0;
}

std::size_t CChunkedContentEnd::add(const char *data, std::size_t length, char *content)
{
    std::size_t contentLength = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = data[i];
        switch (m_state) {
        case State::BeforeSize:
            if (isBlank(c))
                break;
            m_state = State::Size;
            m_size = 0;
            m_digits = 0;
            [[fallthrough]];
        case State::Size: {
            const int digit = hexValue(c);
            if (digit >= 0) {
                // With an 8-byte size_t the 17th digit breaks the content, so the multiplication
                // cannot overflow; leading zeros count as digits too.
                if (++m_digits > MostDigits) {
                    m_state = State::Broken;
                    return contentLength;
                }
                m_size = m_size * 16 + std::size_t(digit);
                break;
            }
            if (m_digits == 0) {
                m_state = State::Broken;
                return contentLength;
            }
            // "1a\n" gives 1 * 16 + 10 = 26 bytes of data; after "1a\r" or "1a;" the line feed is
            // still awaited.
            m_state = c == '\n' ? (m_size == 0 ? State::AfterLast : State::Data) : State::SizeLine;
            break;
        }
        case State::SizeLine:
            if (c == '\n')
                m_state = m_size == 0 ? State::AfterLast : State::Data;
            break;
        case State::Data: {
            // Data is entered only with m_size above 0, so at least one byte is taken and `taken -
            // 1` cannot wrap; the loop's own ++i steps over the last one.
            const std::size_t taken = std::min(m_size, length - i);
            if (content)
                std::memmove(content + contentLength, data + i, taken);
            contentLength += taken;
            m_size -= taken;
            i += taken - 1;
            if (m_size == 0)
                m_state = State::BeforeSize;
            break;
        }
        case State::AfterLast:
            m_state = c == '\r' ? State::LastLine : c == '\n' ? State::Ended : State::Beyond;
            break;
        case State::LastLine:
            m_state = c == '\n' ? State::Ended : State::Beyond;
            break;
        case State::Ended:
            m_state = State::Beyond;
            break;
        case State::Beyond:
        case State::Broken:
            return contentLength;
        }
    }
    return contentLength;
}
