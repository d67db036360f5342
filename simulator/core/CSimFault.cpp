/*
 * Builds the descriptions of injected faults and turns them into short texts for the request log.
 * Each factory sets the kind and the fields that kind uses, leaving the others at their defaults.
 * Fields are shared between kinds, so a value has meaning only together with the kind. Nothing is
 * carried out here: the dispatcher switches on the kind and acts, or passes the fault on to the
 * connection.
 */
#include "CSimFault.h"

namespace {
// Common start of the factories: a default fault with its kind set.
CSimFault make(CSimFault::Kind kind)
{
    CSimFault fault;
    fault.kind = kind;
    return fault;
}
} // namespace

CSimFault CSimFault::delay(int milliseconds)
{
    CSimFault fault = make(Kind::Delay);
    fault.milliseconds = milliseconds;
    return fault;
}

// The client is left waiting on an open connection until it leaves, unlike closeBeforeAnswer(),
// which ends the connection at once.
CSimFault CSimFault::noAnswer()
{
    return make(Kind::NoAnswer);
}

CSimFault CSimFault::closeBeforeAnswer()
{
    return make(Kind::CloseBeforeAnswer);
}

CSimFault CSimFault::closeAfterBytes(std::size_t bytes)
{
    CSimFault fault = make(Kind::CloseAfterBytes);
    fault.bytes = bytes;
    return fault;
}

CSimFault CSimFault::httpStatusOnly(int status)
{
    CSimFault fault = make(Kind::HttpStatus);
    fault.httpStatus = status;
    return fault;
}

CSimFault CSimFault::soapFault(bool sender)
{
    CSimFault fault = make(Kind::SoapFault);
    fault.senderFault = sender;
    return fault;
}

// Sets no HTTP status; the dispatcher sends the body with 200 when httpStatus is 0.
CSimFault CSimFault::rawBody(std::string body)
{
    CSimFault fault = make(Kind::RawBody);
    fault.body = std::move(body);
    return fault;
}

// Builds on the overload above and adds the status. Passing 0 gives the same fault as leaving it
// out.
CSimFault CSimFault::rawBody(int status, std::string body)
{
    CSimFault fault = rawBody(std::move(body));
    fault.httpStatus = status;
    return fault;
}

// Here milliseconds counts the wait per byte, while delay() uses the same field for one wait
// before the operation.
CSimFault CSimFault::trickle(int millisecondsPerByte)
{
    CSimFault fault = make(Kind::Trickle);
    fault.milliseconds = millisecondsPerByte;
    return fault;
}

// The code is returned in place of the operation's own result, and the operation does not run.
CSimFault CSimFault::result(unsigned int code)
{
    CSimFault fault = make(Kind::ResultCode);
    fault.resultCode = code;
    return fault;
}

// Shares the bytes field with closeAfterBytes(), but the count starts after the header: 10 lets
// the header and 10 bytes of content through.
CSimFault CSimFault::closeAfterHeader(std::size_t contentBytes)
{
    CSimFault fault = make(Kind::CloseAfterHeader);
    fault.bytes = contentBytes;
    return fault;
}

CSimFault CSimFault::connectionClose()
{
    return make(Kind::ConnectionClose);
}

CSimFault CSimFault::closeAfterAnswer()
{
    return make(Kind::CloseAfterAnswer);
}

CSimFault CSimFault::hold()
{
    return make(Kind::Hold);
}

CSimFault CSimFault::holdAnswer()
{
    return make(Kind::HoldAnswer);
}

// The time applies between pieces, so a single piece goes out without a wait.
CSimFault CSimFault::rawPieces(std::vector<std::string> pieces, int millisecondsBetween)
{
    CSimFault fault = make(Kind::RawPieces);
    fault.pieces = std::move(pieces);
    fault.milliseconds = millisecondsBetween;
    return fault;
}

CSimFault CSimFault::utf16(bool bigEndian, bool chunked, const std::string &coding)
{
    CSimFault fault = make(Kind::Utf16);
    fault.bigEndian = bigEndian;
    fault.chunked = chunked;
    fault.coding = coding;
    return fault;
}

// The dispatcher stores this text in the log entry of the request that met the fault. A new kind
// needs a case here, or it is logged as plain "fault".
std::string CSimFault::describe() const
{
    switch (kind) {
    case Kind::Delay:
        return "delay " + std::to_string(milliseconds) + "ms";
    case Kind::NoAnswer:
        return "no answer";
    case Kind::CloseBeforeAnswer:
        return "close before answer";
    case Kind::CloseAfterBytes:
        return "close after " + std::to_string(bytes) + " bytes";
    case Kind::HttpStatus:
        return "HTTP " + std::to_string(httpStatus);
    case Kind::SoapFault:
        return senderFault ? "SOAP fault Sender" : "SOAP fault Receiver";
    case Kind::RawBody:
        // rawBody(503, "abc") reads "HTTP 503, raw body (3 bytes)"; without a status the text
        // starts at "raw body". The size is given rather than the content.
        return (httpStatus != 0 ? "HTTP " + std::to_string(httpStatus) + ", raw body (" : "raw body (")
               + std::to_string(body.size()) + " bytes)";
    case Kind::Trickle:
        return "trickle " + std::to_string(milliseconds) + "ms/byte";
    case Kind::ResultCode:
        return "result " + std::to_string(resultCode);
    case Kind::CloseAfterHeader:
        return "close after the header and " + std::to_string(bytes) + " bytes";
    case Kind::ConnectionClose:
        return "Connection: close";
    case Kind::CloseAfterAnswer:
        return "close after answer";
    case Kind::Hold:
        return "hold";
    case Kind::HoldAnswer:
        return "hold the answer";
    case Kind::Utf16:
        // Optional parts appear only when set: big-endian, coding "gzip" and chunked give
        // "UTF-16BE, gzip, chunked", while little-endian alone gives "UTF-16LE".
        return std::string("UTF-16") + (bigEndian ? "BE" : "LE") + (coding.empty() ? "" : ", " + coding)
               + (chunked ? ", chunked" : "");
    case Kind::RawPieces:
        return "raw answer in " + std::to_string(pieces.size()) + " pieces, " + std::to_string(milliseconds)
               + "ms apart";
    }
    return "fault";
}
