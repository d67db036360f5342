#pragma once

// The one road of a request, included by the adapter's implementation files
// only (it needs the generated proxy).

#include "CLogger.h"
#include "CWebServiceProxy.h"
#include "soapsms_USCORE1Soap12Proxy.h"

// Sends the request through the proxy's forwarder and reads the answer into
// the response. The result is:
// - 1 without a proxy, when the request fails on its way (transport, TLS,
//   time-out, SOAP Fault, unreadable answer) or when the answer's Body holds
//   no element at all (gSOAP would take that for a response with every
//   default); failureText, when not null, is logged with the gSOAP status;
// - otherwise the response's result code, which the caller converts on 0.
// The response's strings and records live in the soap context until the next
// freeAllocatedSoapMemory(): callers copy what they keep before returning.
template <typename Request, typename Response>
int CWebServiceProxy::callServer(const char *failureText, int (sms_USCORE1Soap12::*forwarder)(Request *, Response *),
                                 Request &request, Response &response, unsigned int Response::*result)
{
    m_lastSoapStatus = SOAP_EOM;
    if (!m_soapProxy || !m_soapProxy->soap) {
        CLogger::Debug(QStringLiteral("CWebServiceAdapter: no connection to the server"));
        return 1;
    }
    m_answerHasBodyElement = false;
    int status = (m_soapProxy->*forwarder)(&request, &response);
    if (status == SOAP_OK && !m_answerHasBodyElement)
        status = SOAP_NO_DATA;
    m_lastSoapStatus = status;
    if (status != SOAP_OK) {
        // Whatever the peer still sends belongs to the failed answer: the
        // next request opens a new connection.
        soap_force_closesock(m_soapProxy->soap);
        if (failureText)
            CLogger::Debug(QString::asprintf(failureText, status));
        return 1;
    }
    return static_cast<int>(response.*result);
}

template <typename Request, typename Response>
int CWebServiceProxy::callSimple(const char *failureText, int (sms_USCORE1Soap12::*forwarder)(Request *, Response *),
                                 unsigned int Response::*result)
{
    Request request;
    Response response;
    return callServer(failureText, forwarder, request, response, result);
}
