#pragma once

#include <cstddef>

// Follows the framing of an HTTP answer's chunked content as its bytes
// arrive (the size line of each chunk, its bytes, the last chunk of size
// 0), read as gSOAP reads it, and tells when the last chunk has arrived and
// whether bytes followed it: the end of the answer is its last chunk, and
// anything after that belongs to no answer.
class CChunkedContentEnd
{
public:
    void begin();
    // Reads the next bytes of the content; the chunks' own bytes among them
    // are copied to `content` when it is given (it may be `data` itself:
    // they move towards its start), and their count is returned.
    std::size_t add(const char *data, std::size_t length, char *content = nullptr);
    // The size line of the last chunk (size 0) has arrived.
    bool lastChunkArrived() const
    {
        return m_state == State::AfterLast || m_state == State::LastLine || m_state == State::Ended
            || m_state == State::Beyond;
    }
    // Bytes arrived after the last chunk (beyond the line break that ends
    // the content).
    bool bytesBeyondEnd() const { return m_state == State::Beyond; }
    // A chunk's size line was no size: no digits, or more than a size of
    // the address space has.
    bool isBroken() const { return m_state == State::Broken; }

private:
    enum class State {
        BeforeSize, // white space before a chunk's size
        Size, // the size's hex digits
        SizeLine, // the rest of the size line (extensions) up to its line feed
        Data, // the chunk's bytes
        AfterLast, // after the last chunk's size line: its closing line break may follow
        LastLine, // its carriage return has arrived
        Ended, // the closing line break has arrived
        Beyond, // bytes followed the end
        Broken, // a size gSOAP cannot have read: gSOAP has failed the answer
    };

    State m_state = State::BeforeSize;
    std::size_t m_size = 0;
    int m_digits = 0;
};
