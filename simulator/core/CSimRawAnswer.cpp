#include "CSimRawAnswer.h"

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

std::string CSimRawAnswer::response(int status, const std::string &contentType, const std::string &content)
{
    return "HTTP/1.1 " + std::to_string(status) + " " + reasonPhrase(status) + "\r\nContent-Type: " + contentType
           + "\r\nContent-Length: " + std::to_string(content.size()) + "\r\nConnection: keep-alive\r\n\r\n" + content;
}
