#pragma once

#include "soapH.h"

#include <string>

// A raw gSOAP client of the simulator: TLS that verifies the server against
// the test CA (and its host name), keep-alive, UTF-8 strings. Each call
// returns the gSOAP status (0 when an answer was read). `extraFlags` adds
// gSOAP TLS flags (as SOAP_SSL_SKIP_HOST_CHECK).
class SimTestClient
{
public:
    struct Answer
    {
        int status = -1;          // gSOAP status of the call
        unsigned int result = 0;  // Op + "Result", meaningful when status is 0
    };

    explicit SimTestClient(int port, const std::string &caFile = std::string(), const std::string &host = "localhost",
                           unsigned short extraFlags = 0);
    ~SimTestClient();
    SimTestClient(const SimTestClient &) = delete;
    SimTestClient &operator=(const SimTestClient &) = delete;

    struct soap *soap() const { return m_soap; }
    const std::string &endpoint() const { return m_endpoint; }
    // Receive and send time-out in seconds.
    void setTimeout(int seconds);
    // Closes the kept-alive connection; the next call connects again.
    void disconnect();

    Answer login(const std::string &user, const std::string &password, const std::string &sessionInfo = {});
    Answer logout();
    Answer getVersion(_ns1__GetVersionResponse &response);
    Answer getVersion();

    // Any operation through its client stub, with the action given (null:
    // the operation's own).
    template <typename Request, typename Response>
    int call(int (*stub)(struct soap *, const char *, const char *, Request *, Response *), Request &request,
             Response &response, const char *action = nullptr)
    {
        return stub(m_soap, m_endpoint.c_str(), action, &request, &response);
    }

private:
    struct soap *m_soap;
    std::string m_endpoint;
};
