/*
 * Builds HTTP/1.1 answers as plain strings: status line, fields, blank line and content. Complete
 * ones go through response(), which measures the content; the other methods give a header or a
 * chunk alone, so the caller joins them and decides whether what follows agrees with the header.
 */
#include "CSimRawAnswer.h"

#include <cstdio>

namespace {
std::string reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    // A status not listed still gets a phrase, so 418 gives "418 Status".
    default:
        return "Status";
    }
}
} // namespace

std::string CSimRawAnswer::httpStatusPage(int status)
{
    const std::string title = std::to_string(status) + " " + reasonPhrase(status);
    return response(status, "text/html; charset=utf-8", "<html><body><h1>" + title + "</h1></body></html>");
}

std::string CSimRawAnswer::soapContent(const std::string &content, int status)
{
    return response(status, "application/soap+xml; charset=utf-8", content);
}

std::string CSimRawAnswer::soapHeader(std::size_t declaredLength)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml; charset=utf-8\r\nContent-Length: "
           + std::to_string(declaredLength) + "\r\nConnection: keep-alive\r\n\r\n";
}

std::string CSimRawAnswer::chunkedSoapHeader()
{
    return "HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml; charset=utf-8\r\nTransfer-Encoding: "
           "chunked\r\nConnection: keep-alive\r\n\r\n";
}

// Adds no field of its own, so a length, content type or connection field appears only if the
// caller lists it.
std::string CSimRawAnswer::header(const std::vector<std::string> &fields, int status)
{
    std::string header = "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) + "\r\n";
    for (const std::string &field : fields)
        header += field + "\r\n";
    return header + "\r\n";
}

std::string CSimRawAnswer::chunk(const std::string &bytes)
{
    char size[32];
    // The size is written in hexadecimal, so 26 bytes begin with 1a. An empty string gives the
    // same bytes as lastChunk() and so ends the content.
    std::snprintf(size, sizeof size, "%zx\r\n", bytes.size());
    return size + bytes + "\r\n";
}

std::string CSimRawAnswer::lastChunk()
{
    return "0\r\n\r\n";
}

std::string CSimRawAnswer::response(int status, const std::string &contentType, const std::string &content)
{
    return "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) + "\r\nContent-Type: " + contentType
           + "\r\nContent-Length: " + std::to_string(content.size()) + "\r\nConnection: keep-alive\r\n\r\n" + content;
}
