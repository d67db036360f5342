#pragma once

#include <QByteArray>

#include <cstddef>

typedef struct evp_mac_ctx_st EVP_MAC_CTX;

// A 128-bit digest of bytes under a key drawn at random once per process
// (SipHash-2-4), for telling whether bytes are those this process read
// before: an answer's content alike to the last one, a list item alike to
// one whose record is held. The key never leaves the process and no digest
// is sent anywhere, so a server cannot make two different contents of one
// digest but by guessing, one chance in 2^128 a try, and a content it sends
// is never taken for another one it sent before. Cheaper than SHA-256 for
// the short items it mostly takes; not for anything kept or compared
// outside the process (its digests change from one run to the next).
//
// Idle (and every digest empty) when the key or the context could not be
// had; a digest that could not be taken is empty, never alike to another.
class CKeyedDigest
{
public:
    CKeyedDigest();
    ~CKeyedDigest();
    CKeyedDigest(const CKeyedDigest &) = delete;
    CKeyedDigest &operator=(const CKeyedDigest &) = delete;

    // Begins anew; false when it cannot.
    bool start();
    bool add(const void *data, std::size_t length);
    // The digest of what was added since start() (empty when it could not
    // be taken); start() again before adding more.
    QByteArray finish();
    // The digest of what was added so far; more may be added after it.
    QByteArray current() const;

    static constexpr int Size = 16;

private:
    EVP_MAC_CTX *m_context = nullptr;
    bool m_ready = false;
};
