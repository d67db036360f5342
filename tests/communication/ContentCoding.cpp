/*
 * Compresses content through one zlib stream that lives from constructor to destructor. Each add
 * feeds it more input, finish ends it, and both go through deflateInto, which gathers the output
 * in m_output.
 */
#include "ContentCoding.h"

#include <zlib.h>

#include <stdexcept>

struct ContentCoding::Stream
{
    z_stream z {};
};

ContentCoding::ContentCoding(Kind kind) : m_stream(new Stream)
{
    // 15 bits of window: a zlib stream; 16 more: a gzip member around it.
    const int windowBits = kind == Kind::Gzip ? 15 + 16 : 15;
    if (deflateInit2(&m_stream->z, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
}

ContentCoding::~ContentCoding()
{
    deflateEnd(&m_stream->z);
    delete m_stream;
}

void ContentCoding::add(std::string_view bytes, std::size_t times)
{
    for (std::size_t i = 0; i < times; ++i)
        deflateInto(bytes, Z_NO_FLUSH);
}

std::string ContentCoding::finish()
{
    // With no input left to give, Z_FINISH makes zlib write what it still holds and the stream's
    // trailer.
    deflateInto(std::string_view(), Z_FINISH);
    return std::move(m_output);
}

std::string ContentCoding::encode(Kind kind, std::string_view bytes)
{
    ContentCoding coding(kind);
    coding.add(bytes);
    return coding.finish();
}

const char *ContentCoding::name(Kind kind)
{
    return kind == Kind::Gzip ? "gzip" : "deflate";
}

void ContentCoding::deflateInto(std::string_view bytes, int flush)
{
    z_stream &z = m_stream->z;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    char out[64 * 1024];
    int status = Z_OK;
    do {
        z.next_out = reinterpret_cast<Bytef *>(out);
        z.avail_out = sizeof out;
        status = deflate(&z, flush);
        if (status == Z_STREAM_ERROR)
            throw std::runtime_error("deflate failed");
        // A full buffer may mean that more output waits, so the loop runs again; when finishing it
        // also runs until Z_STREAM_END, since the stream is incomplete before that.
        m_output.append(out, sizeof out - z.avail_out);
    } while (z.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
}
