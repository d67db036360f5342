#include "CRemoteAccessFactory.h"

#include "CWebServiceProxy.h"

CRemoteAccessFactory::CRemoteAccessFactory(QString host, int port, QString caFile)
    : m_port(port),
      m_smsComHandle(new CWebServiceProxy(CWebServiceProxy::createDestinationUrl(host, port), caFile, true, QString(),
                                          QString(), QString()))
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
