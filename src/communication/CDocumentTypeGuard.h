#pragma once

#include <cstddef>
#include <string>

// Watches the bytes of the server's answers for a document type declaration
// ("<!DOCTYPE"), which a SOAP message must not carry: its entity
// declarations could make a small answer expand into a huge one. The bytes
// arrive in pieces; a declaration split between two of them is seen too.
class CDocumentTypeGuard
{
public:
    // False when the bytes, with the end of the previous piece, hold a
    // document type declaration.
    bool accepts(const char *data, std::size_t length);

private:
    std::string m_tail;
};
