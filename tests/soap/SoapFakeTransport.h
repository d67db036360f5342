#pragma once

#include <QByteArray>

#include <cstddef>

struct soap;

// Stands in for the network under a gSOAP context: the context "connects"
// without opening a socket, everything it sends is kept, and it reads the
// reply set beforehand. Attach it before a call; it must outlive the calls.
class SoapFakeTransport
{
public:
    explicit SoapFakeTransport(struct soap *context);
    ~SoapFakeTransport();

    // The next reply: an HTTP response with the given status and content.
    void setHttpReply(int status, const QByteArray &contentType, const QByteArray &content);
    // The next reply: a SOAP 1.2 envelope around bodyContent, HTTP 200.
    void setSoapReply(const QByteArray &bodyContent);

    // An envelope as the server writes it, declaring ns1 and xsi.
    static QByteArray envelope(const QByteArray &bodyContent);

    QByteArray sentHeader() const;  // the HTTP request header
    QByteArray sentContent() const; // everything after the header
    QByteArray sentBodyContent() const; // what the SOAP Body holds
    int connectionCount() const { return m_connections; }

    // Called by the context's transport callbacks.
    void connect();
    void append(const char *data, size_t length);
    size_t read(char *buffer, size_t length);

private:
    struct soap *m_context;
    QByteArray m_sent;
    QByteArray m_reply;
    int m_replyPos = 0;
    int m_connections = 0;
};
