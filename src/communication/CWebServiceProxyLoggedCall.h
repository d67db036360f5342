/*
 * Wraps callServer() so that an error code returned by the server is logged apart from a failed
 * exchange. sendText() and callSimpleLogged() build the request and response themselves and pass
 * them to callLogged(), which makes the call and returns its code unchanged.
 */
#pragma once

// Call forms of the operations that also log a refusal by the server, for
// the adapter's implementation files only.

#include "CWebServiceProxyCall.h"
#include "ResultCode.h"

template <typename Request, typename Response>
int CWebServiceProxy::callLogged(const char *failureText, const char *refusalText,
    int (sms_USCORE1Soap12::*forwarder)(Request *, Response *), Request &request, Response &response,
    unsigned int Response::*result)
{
    const int code = callServer(failureText, forwarder, request, response, result);
    // SOAP_OK means the exchange itself worked, so any other code is the server's own.
    // callServer() must run first, as the status tested is that of the last call. refusalText is a
    // printf format and has to take exactly one int.
    if (m_lastSoapStatus == SOAP_OK && code != ResultCode::Success)
        CLogger::Debug(QString::asprintf(refusalText, code));
    return code;
}

template <typename Request, typename Response>
int CWebServiceProxy::sendText(const char *failureText, const char *refusalText,
    int (sms_USCORE1Soap12::*forwarder)(Request *, Response *), std::string Request::*field,
    const std::string &text, unsigned int Response::*result)
{
    Request request;
    Response response;
    request.*field = text;
    return callLogged(failureText, refusalText, forwarder, request, response, result);
}

template <typename Request, typename Response>
int CWebServiceProxy::callSimpleLogged(const char *failureText, const char *refusalText,
    int (sms_USCORE1Soap12::*forwarder)(Request *, Response *), unsigned int Response::*result)
{
    Request request;
    Response response;
    return callLogged(failureText, refusalText, forwarder, request, response, result);
}
