#include "CCommandGetConnectionStatus.h"

int CCommandGetConnectionStatus::execute()
{
    const int result = m_smsComHandle && m_smsComHandle->isConnected() ? 0 : 1;
    m_notifier->notifyConnectionStatus(result);
    return result;
}
