#include "CKeyedDigest.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

namespace {

// The algorithm and the process's key, had once for every digest.
struct Keying
{
    Keying()
    {
        mac = EVP_MAC_fetch(nullptr, "SIPHASH", nullptr);
        keyed = mac && RAND_bytes(key, sizeof key) == 1;
    }
    ~Keying() { EVP_MAC_free(mac); }
    EVP_MAC *mac = nullptr;
    unsigned char key[16] = {};
    bool keyed = false;
};

const Keying &keying()
{
    static const Keying instance;
    return instance;
}

// The digest the context ends with; empty when it could not be had.
QByteArray finalOf(EVP_MAC_CTX *context)
{
    unsigned char digest[CKeyedDigest::Size];
    std::size_t length = 0;
    if (EVP_MAC_final(context, digest, &length, sizeof digest) != 1 || length != sizeof digest)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(digest), qsizetype(length));
}

} // namespace

CKeyedDigest::CKeyedDigest()
{
    const Keying &had = keying();
    if (had.keyed)
        m_context = EVP_MAC_CTX_new(had.mac);
}

CKeyedDigest::~CKeyedDigest()
{
    EVP_MAC_CTX_free(m_context);
}

bool CKeyedDigest::start()
{
    m_ready = false;
    if (!m_context)
        return false;
    std::size_t size = Size;
    const OSSL_PARAM parameters[]
        = {OSSL_PARAM_construct_size_t(OSSL_MAC_PARAM_SIZE, &size), OSSL_PARAM_construct_end()};
    // The key is given at each start: a context begun again without one
    // need not forget what it took.
    m_ready = EVP_MAC_init(m_context, keying().key, sizeof keying().key, parameters) == 1;
    return m_ready;
}

bool CKeyedDigest::add(const void *data, std::size_t length)
{
    m_ready = m_ready
        && (length == 0 || EVP_MAC_update(m_context, static_cast<const unsigned char *>(data), length) == 1);
    return m_ready;
}

QByteArray CKeyedDigest::finish()
{
    if (!m_ready)
        return QByteArray();
    m_ready = false;
    return finalOf(m_context);
}

QByteArray CKeyedDigest::current() const
{
    if (!m_ready)
        return QByteArray();
    EVP_MAC_CTX *copy = EVP_MAC_CTX_dup(m_context);
    const QByteArray digest = copy ? finalOf(copy) : QByteArray();
    EVP_MAC_CTX_free(copy);
    return digest;
}
