/*
 * Turns the server interface's connected state into a result code; a null interface counts as
 * unconnected.
 */
#include "CCommandGetConnectionStatus.h"

#include "ResultCode.h"

int CCommandGetConnectionStatus::execute()
{
    const int result = m_smsComHandle && m_smsComHandle->isConnected() ? ResultCode::Success : ResultCode::TransportFailure;
    m_notifier->notifyConnectionStatus(result);
    return result;
}
