#pragma once

#include <QString>

class ISmsCommunicationInterface;

// Builds and owns the one server adapter of the process, for the endpoint
// "https://" + host + ":" + port and the CA certificate file. Created once,
// on the GUI thread before the command engine starts, and kept until the
// process ends.
//
// No adapter is built yet: the server interface is null, which the command
// engine answers with the result code 1 (no server) for every request.
class CRemoteAccessFactory
{
public:
    CRemoteAccessFactory(const QString &host, int port, const QString &caFile);
    ~CRemoteAccessFactory();

    CRemoteAccessFactory(const CRemoteAccessFactory &) = delete;
    CRemoteAccessFactory &operator=(const CRemoteAccessFactory &) = delete;

    // The server adapter; the factory keeps the ownership.
    ISmsCommunicationInterface *getSmsComHandle();
    int getPort() const;
    // The endpoint the adapter is built for.
    QString getEndpoint() const;
    QString getCertificateFile() const;

private:
    int m_port;
    ISmsCommunicationInterface *m_smsComHandle = nullptr;
    QString m_endpoint;
    QString m_certificateFile;
};
