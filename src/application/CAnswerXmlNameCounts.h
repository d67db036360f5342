#pragma once

#include <cstddef>
#include <vector>

// A count for each name of an answer's content met so far (an attribute's
// local part, a namespace prefix), the name kept by its place in the content
// (the content may move from one piece to the next, the places of its bytes
// do not, unless the bytes before them are given up: see moveBack()): open
// addressing over the names' hashes, so that finding a name costs about the
// same however many there are.
class CAnswerXmlNameCounts
{
public:
    // The count of the name of `length` bytes at `start` of `content`, 0 for
    // a name not met before (kept from now on). Valid until the next call.
    std::size_t &operator()(const char *content, std::size_t start, std::size_t length);
    // The count of the name, 0 when it was never met.
    std::size_t countOf(const char *content, std::size_t start, std::size_t length) const;
    bool isEmpty() const { return m_names == 0; }
    // Every name kept has moved `by` bytes towards the content's start (the
    // bytes before it were given up).
    void moveBack(std::size_t by);
    // Forgets every name; the room of many is given back.
    void clear();
    // Forgets every name and takes room for `names` to come at once.
    void clear(std::size_t names);

private:
    struct Slot
    {
        std::size_t start = 0;
        std::size_t length = 0; // 0: a free slot (names are never empty)
        std::size_t hash = 0;
        std::size_t count = 0;
    };

    // The slot of the name, or the free one where it would go.
    std::size_t find(const char *content, std::size_t start, std::size_t length, std::size_t hash) const;
    void grow();

    std::vector<Slot> m_slots; // a power of two of them, at most half taken
    std::size_t m_names = 0;
};
