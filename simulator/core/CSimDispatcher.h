#pragma once

#include "soapH.h"

#include <typeinfo>

// Serves one request that gSOAP has read: applies an injected fault, checks
// the session, runs the operation's handler (NotImplemented without one),
// writes the result code and logs the request. Returns the gSOAP status for
// the server function: SOAP_OK to send the response, a fault, or SOAP_STOP
// when the answer was written (or withheld) by the simulator itself.
class CSimDispatcher
{
public:
    static int dispatch(struct soap *soap, const char *operation, const std::type_info &requestType,
                        const void *request, void *response, unsigned int *result);
};

// The server function of one operation, as gSOAP's dispatcher calls it. The
// build generates one line per operation declared in the bindings.
#define SIM_OPERATION(Op)                                                                                               \
    int __ns1__##Op(struct soap *soap, _ns1__##Op *request, _ns1__##Op##Response *response)                            \
    {                                                                                                                   \
        const _ns1__##Op empty;                                                                                         \
        return CSimDispatcher::dispatch(soap, #Op, typeid(_ns1__##Op), request ? request : &empty, response,           \
                                        &response->Op##Result);                                                         \
    }
