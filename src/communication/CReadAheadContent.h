#pragma once

#include <QByteArray>

#include <cstddef>
#include <deque>

// An answer's content read ahead of its reader, a piece at a time, and
// handed on to it later in the same order; each piece is freed as soon as
// it has been handed on whole.
class CReadAheadContent
{
public:
    void clear();
    void add(const char *data, std::size_t length);
    // Up to `room` bytes into `out`; 0 once all was handed on.
    std::size_t read(char *out, std::size_t room);
    bool isEmpty() const { return m_pieces.empty(); }
    // The bytes not yet handed on.
    quint64 size() const { return m_size; }

private:
    std::deque<QByteArray> m_pieces;
    // The bytes of the first piece already handed on.
    qsizetype m_taken = 0;
    quint64 m_size = 0;
};
