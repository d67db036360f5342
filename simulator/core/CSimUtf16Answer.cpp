/*
 * Turns a UTF-8 HTTP response into the same answer in UTF-16. response() splits the message at the
 * blank line, drops the fields that describe the old framing, undoes chunking and hands the plain
 * body to content(), which renames the encoding in the XML declaration and writes the text behind
 * a byte-order mark. Compression follows the encoding and framing comes last, so the length or the
 * chunks describe the bytes that are sent.
 */
#include "CSimUtf16Answer.h"

#include "CSimRawAnswer.h"

#include <QString>

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

bool startsWithNoCase(const std::string &line, const std::string &prefix)
{
    return line.size() >= prefix.size()
           && std::equal(prefix.begin(), prefix.end(), line.begin(),
                         [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// The content of chunked bytes.
std::string unchunked(const std::string &body)
{
    std::string content;
    std::size_t at = 0;
    for (;;) {
        const std::size_t lineEnd = body.find("\r\n", at);
        if (lineEnd == std::string::npos)
            return content;
        // strtoul stops at the first character that is no hex digit, so a chunk extension is
        // ignored: "3e9;x" gives 1001.
        const std::size_t size = std::strtoul(body.substr(at, lineEnd - at).c_str(), nullptr, 16);
        if (size == 0)
            return content;
        content += body.substr(lineEnd + 2, size);
        // Past the size line, the data and the CRLF that closes the data.
        at = lineEnd + 2 + size + 2;
    }
}

// `bytes` compressed as a gzip member or a zlib stream.
std::string compressed(const std::string &bytes, bool gzip)
{
    z_stream stream {};
    // Window bits of 15 give a zlib stream; 16 more make zlib write a gzip header and trailer
    // instead.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::string();
    // Asked for after deflateInit2, so the bound covers the chosen wrapper and one deflate call
    // with Z_FINISH has room to complete.
    std::string out(deflateBound(&stream, uLong(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

} // namespace

std::string CSimUtf16Answer::content(const std::string &utf8, bool bigEndian)
{
    std::string text = utf8;
    const std::string declared = "encoding=\"UTF-8\"";
    const std::size_t declarationEnd = text.find("?>");
    const std::size_t encoding = text.find(declared);
    // Changed while the text is still UTF-8, and only inside a declaration that opens the message;
    // the same words further on are content and stay.
    if (text.rfind("<?xml", 0) == 0 && encoding != std::string::npos && encoding < declarationEnd)
        text.replace(encoding, declared.size(), "encoding=\"utf-16\"");
    const QString decoded = QString::fromUtf8(text.data(), qsizetype(text.size()));
    std::string out = bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
    out.reserve(out.size() + std::size_t(decoded.size()) * 2);
    // Goes by code units, so a character above U+FFFF comes out as its two surrogates. "A"
    // (0x0041) becomes 00 41 in big-endian and 41 00 in little-endian order.
    for (const QChar c : decoded) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

std::string CSimUtf16Answer::response(const std::string &utf8Response, bool bigEndian, bool chunked,
                                      const std::string &coding)
{
    const std::size_t headerEnd = utf8Response.find("\r\n\r\n");
    if (headerEnd == std::string::npos)
        return utf8Response;
    std::vector<std::string> fields;
    bool wasChunked = false;
    std::size_t lineStart = utf8Response.find("\r\n") + 2;
    const std::string statusLine = utf8Response.substr(0, lineStart - 2);
    // headerEnd is where the CRLF of the last field starts, so behind that field lineStart equals
    // headerEnd + 2 and the loop ends.
    while (lineStart < headerEnd + 2) {
        const std::size_t lineEnd = utf8Response.find("\r\n", lineStart);
        const std::string line = utf8Response.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 2;
        if (startsWithNoCase(line, "Transfer-Encoding:")) {
            wasChunked = true;
            continue;
        }
        if (startsWithNoCase(line, "Content-Length:"))
            continue;
        if (startsWithNoCase(line, "Content-Type:")) {
            std::string field = line;
            // Only the part up to the next semicolon or the end of the line is replaced, so
            // parameters behind the charset survive.
            const std::size_t charset = field.find("charset=");
            if (charset == std::string::npos)
                field += "; charset=utf-16";
            else
                field.replace(charset, std::min(field.find(';', charset), field.size()) - charset, "charset=utf-16");
            fields.push_back(field);
            continue;
        }
        fields.push_back(line);
    }
    const std::string body = utf8Response.substr(headerEnd + 4);
    std::string content = CSimUtf16Answer::content(wasChunked ? unchunked(body) : body, bigEndian);
    std::string header = statusLine + "\r\n";
    for (const std::string &field : fields)
        header += field + "\r\n";
    if (!coding.empty()) {
        // Any coding but "gzip" is written as a zlib stream, the format HTTP calls deflate.
        content = compressed(content, coding == "gzip");
        header += "Content-Encoding: " + coding + "\r\n";
    }
    if (!chunked)
        return header + "Content-Length: " + std::to_string(content.size()) + "\r\n\r\n" + content;
    // 1001 is odd: without compression the first piece ends at byte 1000, the first half of a
    // two-byte unit, and the second piece starts with the other half.
    std::string answer = header + "Transfer-Encoding: chunked\r\n\r\n";
    // In pieces that cut characters and the byte-order mark apart.
    for (std::size_t at = 0; at < content.size(); at += 1001)
        answer += CSimRawAnswer::chunk(content.substr(at, 1001));
    return answer + CSimRawAnswer::lastChunk();
}
