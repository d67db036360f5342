#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Complete HTTP responses written straight onto a connection, for the
// faults that answer outside gSOAP's serialiser. Both keep the connection
// alive and carry their length.
class CSimRawAnswer
{
public:
    // The status with a short HTML page and no SOAP content.
    static std::string httpStatusPage(int status);
    // The status (HTTP 200 unless told) with the content type of SOAP 1.2
    // and `content` as it is.
    static std::string soapContent(const std::string &content, int status = 200);
    // The header of an HTTP 200 answer with SOAP content that declares
    // `declaredLength` bytes, whatever follows it.
    static std::string soapHeader(std::size_t declaredLength);
    // The header of an HTTP 200 answer with chunked SOAP content, one chunk
    // of it and its last chunk.
    static std::string chunkedSoapHeader();
    // The header of an answer with `status` and the fields given as they
    // stand ("Name: value", one line each, in their order), whatever they
    // say.
    static std::string header(const std::vector<std::string> &fields, int status = 200);
    static std::string chunk(const std::string &bytes);
    static std::string lastChunk();

private:
    static std::string response(int status, const std::string &contentType, const std::string &content);
};
