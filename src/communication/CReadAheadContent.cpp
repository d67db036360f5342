/*
 * Queues pieces of bytes and copies them out in order, across piece boundaries. m_taken is an
 * offset into the front piece only and returns to 0 when that piece is dropped.
 */
#include "CReadAheadContent.h"

#include <algorithm>
#include <cstring>

void CReadAheadContent::clear()
{
    m_pieces.clear();
    m_taken = 0;
    m_size = 0;
}

void CReadAheadContent::add(const char *data, std::size_t length)
{
    // An empty piece is not queued, so isEmpty() means that no bytes are left.
    if (length == 0)
        return;
    m_pieces.emplace_back(data, qsizetype(length));
    m_size += length;
}

std::size_t CReadAheadContent::read(char *out, std::size_t room)
{
    std::size_t copied = 0;
    while (copied < room && !m_pieces.empty()) {
        const QByteArray &piece = m_pieces.front();
        // With room for 10 and pieces of 6 and 8 bytes, the first pass copies 6 and the second 4,
        // leaving m_taken at 4.
        const std::size_t count = std::min(room - copied, std::size_t(piece.size() - m_taken));
        std::memcpy(out + copied, piece.constData() + m_taken, count);
        copied += count;
        m_taken += qsizetype(count);
        if (m_taken == piece.size()) {
            m_pieces.pop_front();
            m_taken = 0;
        }
    }
    m_size -= copied;
    return copied;
}
