/*
 * Builds two proxies for one endpoint and hands them out as plain interface pointers, valid only
 * while the factory lives.
 */
#include "CRemoteAccessFactory.h"

#include "CWebServiceProxy.h"

// Members are initialised in the order the header declares them: m_endpoint must stay declared
// above both proxies, which read it.
CRemoteAccessFactory::CRemoteAccessFactory(QString host, int port, QString caFile)
    : m_port(port)
    , m_endpoint(CWebServiceProxy::createDestinationUrl(host, port))
    , m_certificateFile(caFile)
    , m_smsComHandle(std::make_unique<CWebServiceProxy>(m_endpoint, caFile, true, QString(), QString(), QString()))
    , m_bulkReads(std::make_unique<CWebServiceProxy>(m_endpoint, caFile, false, QString(), QString(), QString()))
{
}

CRemoteAccessFactory::CRemoteAccessFactory(QString host, int port, QString caFile, const CAdapterSettings &settings)
    : m_port(port)
    , m_endpoint(CWebServiceProxy::createDestinationUrl(host, port))
    , m_certificateFile(caFile)
    , m_smsComHandle(
          std::make_unique<CWebServiceProxy>(m_endpoint, caFile, true, QString(), QString(), QString(), settings))
    , m_bulkReads(
          std::make_unique<CWebServiceProxy>(m_endpoint, caFile, false, QString(), QString(), QString(), settings))
{
}

// Defined here, where CWebServiceProxy is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
CRemoteAccessFactory::~CRemoteAccessFactory() = default;

ISmsCommunicationInterface *CRemoteAccessFactory::getSmsComHandle() const
{
    return m_smsComHandle.get();
}

ISmsCommunicationInterface *CRemoteAccessFactory::getBulkReadHandle() const
{
    return m_bulkReads.get();
}
