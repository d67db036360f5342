#pragma once

#include "SoapFakeTransport.h"
#include "soapsms_USCORE1Soap12Proxy.h"

// The generated proxy in UTF-8 string mode over a fake transport: requests
// are captured, replies come from the transport.
struct SoapTestProxy
{
    SoapTestProxy() : transport(proxy.soap)
    {
        soap_set_mode(proxy.soap, SOAP_C_UTFSTRING);
        proxy.soap_endpoint_url = "http://server.test:43758";
    }

    // Calls an operation through the proxy's forwarder with a default request;
    // the server answers with bodyContent inside a SOAP 1.2 envelope.
    template <typename Request, typename Response>
    int reply(int (sms_USCORE1Soap12::*forwarder)(Request *, Response *), const QByteArray &bodyContent,
              Response &response)
    {
        transport.setSoapReply(bodyContent);
        Request request;
        return (proxy.*forwarder)(&request, &response);
    }

    sms_USCORE1Soap12 proxy;
    SoapFakeTransport transport;
};
