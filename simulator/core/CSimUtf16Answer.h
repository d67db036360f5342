#pragma once

#include <string>

// An answer written in UTF-16, as a server set to that encoding writes it:
// a byte-order mark, the XML declaration naming "utf-16", and the header's
// charset naming it too.
class CSimUtf16Answer
{
public:
    // The UTF-8 content (a SOAP message, its declaration naming UTF-8 or
    // no declaration) in UTF-16 of that byte order, with its mark.
    static std::string content(const std::string &utf8, bool bigEndian);
    // A whole HTTP response, as gSOAP wrote it (with its length or in
    // chunks), written again in UTF-16: compressed as `coding` says
    // ("gzip", "deflate", or not when empty), with its length or in chunks.
    static std::string response(const std::string &utf8Response, bool bigEndian, bool chunked,
                                const std::string &coding = std::string());
};
