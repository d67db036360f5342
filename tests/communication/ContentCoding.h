#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The content of an answer compressed as a server sends it under
// "Content-Encoding: gzip" (a gzip member) or "deflate" (a zlib stream),
// made a piece at a time: a content of a gigabyte that repeats one piece
// never exists whole.
class ContentCoding
{
public:
    enum class Kind { Gzip, Deflate };

    explicit ContentCoding(Kind kind);
    ~ContentCoding();
    ContentCoding(const ContentCoding &) = delete;
    ContentCoding &operator=(const ContentCoding &) = delete;

    // Adds `bytes`, `times` over, to the content.
    void add(std::string_view bytes, std::size_t times = 1);
    // The compressed content; nothing may be added after it.
    std::string finish();

    // `bytes` compressed whole.
    static std::string encode(Kind kind, std::string_view bytes);
    // The name of the coding in a Content-Encoding field.
    static const char *name(Kind kind);

private:
    void deflateInto(std::string_view bytes, int flush);

    struct Stream;
    Stream *m_stream;
    std::string m_output;
};
