#include "CRemoteAccessFactory.h"

#include "CWebServiceProxy.h"

CRemoteAccessFactory::CRemoteAccessFactory(QString host, int port, QString caFile)
    : m_port(port)
    , m_endpoint(CWebServiceProxy::createDestinationUrl(host, port))
    , m_certificateFile(caFile)
    , m_smsComHandle(new CWebServiceProxy(m_endpoint, caFile, true, QString(), QString(), QString()))
{
}

CRemoteAccessFactory::~CRemoteAccessFactory()
{
    delete m_smsComHandle;
}

ISmsCommunicationInterface *CRemoteAccessFactory::getSmsComHandle() const
{
    return m_smsComHandle;
}
