#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One way to misbehave on a request, made by the named constructors.
// Transport faults act on the connection; the others shape the answer.
struct CSimFault
{
    enum class Kind {
        Delay,             // answer normally after `milliseconds`
        NoAnswer,          // read the request, never answer; the connection stays until the client goes
        CloseBeforeAnswer, // close the connection instead of answering
        CloseAfterBytes,   // send the first `bytes` bytes of the answer (HTTP header included), then close
        HttpStatus,        // answer `httpStatus` with a short HTML page, no SOAP
        SoapFault,         // answer a SOAP Fault, code Receiver (or Sender)
        RawBody,           // answer `httpStatus` (200 when 0) with `body` as the SOAP content, whatever it holds
        Trickle,           // send the normal answer one byte every `milliseconds`
        ResultCode,        // answer `resultCode` without running the operation
        CloseAfterHeader,  // send the answer's HTTP header and `bytes` bytes of its content, then close
        ConnectionClose,   // answer normally with "Connection: close", then close
        CloseAfterAnswer,  // answer normally (the connection announced as kept alive), then close
        Hold,              // wait until the test releases the operation (see CSimFaultInjector::release)
        HoldAnswer,        // run the operation at once, then hold its answer as Hold does
        RawPieces,         // write `pieces` as they stand (a whole HTTP response, or not), `milliseconds` apart
        Utf16,             // answer normally, written in UTF-16 (`bigEndian` or not), `coding`, its length or `chunked`
    };

    Kind kind = Kind::Delay;
    int milliseconds = 0;
    std::size_t bytes = 0;
    int httpStatus = 0;
    bool senderFault = false;
    std::string body;
    std::vector<std::string> pieces;
    unsigned int resultCode = 0;
    bool bigEndian = false;
    bool chunked = false;
    std::string coding;

    static CSimFault delay(int milliseconds);
    static CSimFault noAnswer();
    static CSimFault closeBeforeAnswer();
    static CSimFault closeAfterBytes(std::size_t bytes);
    static CSimFault httpStatusOnly(int status);
    static CSimFault soapFault(bool sender = false);
    static CSimFault rawBody(std::string body);
    // The same with another HTTP status, as a SOAP Fault answered on a
    // connection the server keeps.
    static CSimFault rawBody(int status, std::string body);
    static CSimFault trickle(int millisecondsPerByte);
    // Any code but 1, which the simulator never answers.
    static CSimFault result(unsigned int code);
    static CSimFault closeAfterHeader(std::size_t contentBytes = 0);
    static CSimFault connectionClose();
    static CSimFault closeAfterAnswer();
    // Holds the answer until CSimFaultInjector::release names the operation.
    static CSimFault hold();
    // Runs the operation at once and holds its answer until
    // CSimFaultInjector::release names the operation: the answer tells the
    // state of its arrival however late it comes (a release with a result
    // code answers that code, the operation having run).
    static CSimFault holdAnswer();
    // Writes the bytes of `pieces` (HTTP header included, see CSimRawAnswer)
    // one after the other, `millisecondsBetween` apart; the connection then
    // waits for the next request.
    static CSimFault rawPieces(std::vector<std::string> pieces, int millisecondsBetween);

    // No fault but a legal way to answer: in UTF-16 with its byte-order
    // mark, the XML declaration and the header's charset naming it (see
    // CSimUtf16Answer); compressed when `coding` is "gzip" or "deflate".
    static CSimFault utf16(bool bigEndian, bool chunked = false, const std::string &coding = std::string());

    // A short name for the request log, as "delay 200ms".
    std::string describe() const;
};
