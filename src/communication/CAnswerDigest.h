#pragma once

#include "CKeyedDigest.h"

#include <QByteArray>
#include <QList>

#include <cstddef>

// The digest of an answer's content (CKeyedDigest), taken as the XML check
// reads it, a piece at a time: two answers of the same digest said the
// same, byte for byte. Idle until start(); a content read again (the
// request sent once more) begins it anew.
class CAnswerDigest
{
public:
    CAnswerDigest();
    ~CAnswerDigest();
    CAnswerDigest(const CAnswerDigest &) = delete;
    CAnswerDigest &operator=(const CAnswerDigest &) = delete;

    // The next contents are digested, until finish().
    void start();
    bool isActive() const { return m_active; }
    // A new content begins: what was added is forgotten.
    void restart();
    void add(const char *data, std::size_t length);
    // The digest of what was added since the content began (empty when it
    // could not be taken); idle again.
    QByteArray finish();
    // The digest of what was added so far (empty when it could not be
    // taken); more may be added after it.
    QByteArray current() const;
    // The digests of the content's first block, its first two, and so on,
    // as far as whole blocks were added since it began: two contents of the
    // same digest at a block begin alike up to that block's end.
    static constexpr std::size_t BlockBytes = 1024 * 1024;
    const QList<QByteArray> &blockDigests() const { return m_blocks; }

private:
    CKeyedDigest m_digest;
    bool m_active = false;
    bool m_failed = false;
    QList<QByteArray> m_blocks;
    // The bytes added since the last whole block.
    std::size_t m_blockFill = 0;
};
