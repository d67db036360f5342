#pragma once

#include <cstdint>
#include <string>

// One request as the simulator received and answered it.
struct CSimRequestEntry
{
    std::uint64_t sequence = 0;   // 1, 2, ... in arrival order
    int connectionId = 0;         // the accepted connection it came on
    std::string clientAddress;
    std::string operation;        // empty when the request named none the service knows
    std::string soapAction;       // the SOAPAction header, without its quotes
    bool actionMatches = false;   // soapAction == namespace + "/" + operation
    std::string user;             // the session's user when the request arrived
    std::string header;           // the raw HTTP request header
    std::string body;             // the raw request content (the SOAP envelope)
    unsigned int resultCode = 0;  // the Op + "Result" answered
    std::string fault;            // the injected fault, empty when none
    std::string error;            // why the request failed before it reached an operation
    std::int64_t timeMs = 0;      // the simulator clock's time

    // A failure: the action does not match, or the request was not served.
    bool failed() const { return !actionMatches || !error.empty(); }
    // The body with the text of every password element replaced by "***".
    std::string redactedBody() const;
    // One line: sequence, connection, operation, user, result and fault.
    std::string summary() const;
};
