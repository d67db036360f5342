/*
 * Drives the simulator over HTTPS through one gSOAP context, held from construction to
 * destruction. login(), logout() and getVersion() go through call(), which hands that context and
 * the endpoint to a generated stub, and put the stub's status and the response's result into an
 * Answer. The calls share the context's connection, time-outs and TLS set-up, so they must be made
 * one at a time.
 */
#include "SimTestClient.h"

#include "SimTestServer.h"

#include <csignal>

SimTestClient::SimTestClient(int port, const std::string &caFile, const std::string &host, unsigned short extraFlags)
    : m_soap(soap_new1(SOAP_IO_KEEPALIVE | SOAP_C_UTFSTRING)),
      m_endpoint("https://" + host + ":" + std::to_string(port))
{
    // The faults under test close connections under a writing client: the
    // write must fail, not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    // Another CA file makes the server's certificate fail verification unless that CA signed it.
    const std::string ca = caFile.empty() ? SimTestServer::pkiFile("cacert.pem") : caFile;
    soap_ssl_client_context(m_soap, SOAP_SSL_DEFAULT | SOAP_SSL_NO_DEFAULT_CA_PATH | extraFlags, nullptr, nullptr,
                            ca.c_str(), nullptr, nullptr);
    m_soap->connect_timeout = 5;
    setTimeout(10);
}

SimTestClient::~SimTestClient()
{
    // Managed objects go first, then the context's temporary data; both calls need the context, so
    // it is freed last.
    soap_destroy(m_soap);
    soap_end(m_soap);
    soap_free(m_soap);
}

void SimTestClient::setTimeout(int seconds)
{
    m_soap->recv_timeout = seconds;
    m_soap->send_timeout = seconds;
}

void SimTestClient::disconnect()
{
    soap_force_closesock(m_soap);
}

SimTestClient::Answer SimTestClient::login(const std::string &user, const std::string &password,
                                           const std::string &sessionInfo)
{
    _ns1__Login request;
    request.userName = user;
    request.password = password;
    request.sessionInfo = sessionInfo;
    _ns1__LoginResponse response;
    Answer answer;
    answer.status = call(&soap_call___ns1__Login, request, response);
    answer.result = response.LoginResult;
    return answer;
}

SimTestClient::Answer SimTestClient::logout()
{
    _ns1__Logout request;
    _ns1__LogoutResponse response;
    Answer answer;
    answer.status = call(&soap_call___ns1__Logout, request, response);
    answer.result = response.LogoutResult;
    return answer;
}

SimTestClient::Answer SimTestClient::getVersion(_ns1__GetVersionResponse &response)
{
    _ns1__GetVersion request;
    Answer answer;
    answer.status = call(&soap_call___ns1__GetVersion, request, response);
    answer.result = response.GetVersionResult;
    return answer;
}

SimTestClient::Answer SimTestClient::getVersion()
{
    // For callers that need the status and result but not the response's other fields.
    _ns1__GetVersionResponse response;
    return getVersion(response);
}
