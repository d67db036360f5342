#pragma once

#include "CAdapterSettings.h"

#include <QString>

#include <memory>

class CWebServiceProxy;
class ISmsCommunicationInterface;

// Creates the server adapters at start and owns them until the program
// ends. The operator's adapter connects and logs in with the monitoring user
// during the construction, on the calling thread, within its own time-outs;
// a server that cannot be reached leaves an adapter that is not connected.
// The second adapter, for the bulk reads (the command engine's second
// worker), has the same endpoint, CA file and settings and a connection of
// its own; it connects when its worker first needs it.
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
    // The bulk reads' adapter; never null after construction.
    ISmsCommunicationInterface *getBulkReadHandle() const;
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
    std::unique_ptr<CWebServiceProxy> m_bulkReads;
};
