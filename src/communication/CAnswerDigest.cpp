/*
 * Runs an answer's bytes through a keyed digest and notes the running value at each full block.
 * Between start() and finish(), a failure leaves the results empty until the content is restarted.
 */
#include "CAnswerDigest.h"

#include <algorithm>

CAnswerDigest::CAnswerDigest() = default;

CAnswerDigest::~CAnswerDigest() = default;

void CAnswerDigest::start()
{
    m_active = true;
    restart();
}

void CAnswerDigest::restart()
{
    if (!m_active)
        return;
    m_failed = !m_digest.start();
    m_blocks.clear();
    m_blockFill = 0;
}

void CAnswerDigest::add(const char *data, std::size_t length)
{
    // Cutting at block borders keeps the block digests independent of the piece sizes: with
    // 1048000 bytes in the block, a piece of 1000 goes in as 576 and 424.
    while (m_active && !m_failed && length > 0) {
        const std::size_t part = std::min(length, BlockBytes - m_blockFill);
        m_failed = !m_digest.add(data, part);
        data += part;
        length -= part;
        m_blockFill += part;
        if (m_blockFill == BlockBytes) {
            m_blocks.append(current());
            m_blockFill = 0;
        }
    }
}

QByteArray CAnswerDigest::finish()
{
    if (!m_active)
        return QByteArray();
    m_active = false;
    if (m_failed)
        return QByteArray();
    return m_digest.finish();
}

QByteArray CAnswerDigest::current() const
{
    if (!m_active || m_failed)
        return QByteArray();
    return m_digest.current();
}
