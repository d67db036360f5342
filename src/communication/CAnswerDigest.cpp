#include "CAnswerDigest.h"

#include <openssl/evp.h>

#include <algorithm>

struct CAnswerDigest::Context
{
    Context()
        : md(EVP_MD_CTX_new())
    { }
    ~Context() { EVP_MD_CTX_free(md); }
    EVP_MD_CTX *const md;
};

CAnswerDigest::CAnswerDigest()
    : m_context(std::make_unique<Context>())
{ }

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
    m_failed = !m_context->md || EVP_DigestInit_ex(m_context->md, EVP_sha256(), nullptr) != 1;
    m_blocks.clear();
    m_blockFill = 0;
}

void CAnswerDigest::add(const char *data, std::size_t length)
{
    while (m_active && !m_failed && length > 0) {
        const std::size_t part = std::min(length, BlockBytes - m_blockFill);
        m_failed = EVP_DigestUpdate(m_context->md, data, part) != 1;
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
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(m_context->md, digest, &length) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(digest), int(length));
}

QByteArray CAnswerDigest::current() const
{
    if (!m_active || m_failed)
        return QByteArray();
    EVP_MD_CTX *copy = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const bool taken = copy && EVP_MD_CTX_copy_ex(copy, m_context->md) == 1
                       && EVP_DigestFinal_ex(copy, digest, &length) == 1;
    EVP_MD_CTX_free(copy);
    return taken ? QByteArray(reinterpret_cast<const char *>(digest), int(length)) : QByteArray();
}
