#include "CRemoteAccessFactory.h"

#include "ISmsCommunicationInterface.h"

CRemoteAccessFactory::CRemoteAccessFactory(const QString &host, int port, const QString &caFile)
    : m_port(port)
    , m_endpoint(QStringLiteral("https://") + host + QLatin1Char(':') + QString::number(port))
    , m_certificateFile(caFile)
{
}

CRemoteAccessFactory::~CRemoteAccessFactory()
{
    delete m_smsComHandle;
}

ISmsCommunicationInterface *CRemoteAccessFactory::getSmsComHandle()
{
    return m_smsComHandle;
}

int CRemoteAccessFactory::getPort() const
{
    return m_port;
}

QString CRemoteAccessFactory::getEndpoint() const
{
    return m_endpoint;
}

QString CRemoteAccessFactory::getCertificateFile() const
{
    return m_certificateFile;
}
