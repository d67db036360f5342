/*
 * Reads the endpoint into preset locals, which stand if there is no interface.
 */
#include "CCommandGetHostInformation.h"

int CCommandGetHostInformation::execute()
{
    QString host;
    int port = defaultPort;
    if (m_smsComHandle) {
        m_smsComHandle->getHostInformation(&host, &port);
    }
    m_notifier->notifyHostInformation(host, port);
    return 0;
}
