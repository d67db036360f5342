#pragma once

#include "CAdapterSettings.h"

#include <QString>

#include <memory>

class CWebServiceProxy;
class ISmsCommunicationInterface;

// Creates the one server adapter at start and owns it until the program
// ends. The adapter connects and logs in with the monitoring user during the
// construction, on the calling thread, within its own time-outs; a server
// that cannot be reached leaves an adapter that is not connected.
class CRemoteAccessFactory
{
public:
    // The adapter reads the deployment's settings itself
    // (CAdapterSettings::readDeployment, the application directory's
    // monitoring password file).
    CRemoteAccessFactory(QString host, int port, QString caFile);
    // The adapter takes the deployment's settings as given.
    CRemoteAccessFactory(QString host, int port, QString caFile, const CAdapterSettings &settings);
    ~CRemoteAccessFactory();
    CRemoteAccessFactory(const CRemoteAccessFactory &) = delete;
    CRemoteAccessFactory &operator=(const CRemoteAccessFactory &) = delete;

    // Never null after construction; the factory keeps the ownership.
    ISmsCommunicationInterface *getSmsComHandle() const;
    int getPort() const { return m_port; }
    // The endpoint the adapter was built for (empty when host or port were
    // refused) and the CA certificate file it trusts.
    QString getEndpoint() const { return m_endpoint; }
    QString getCertificateFile() const { return m_certificateFile; }

private:
    int m_port;
    QString m_endpoint;
    QString m_certificateFile;
    std::unique_ptr<CWebServiceProxy> m_smsComHandle;
};
