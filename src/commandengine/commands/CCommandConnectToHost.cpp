/*
 * Makes one connection attempt and turns its yes or no into a result code for the notifier. The
 * constructor used leaves the other form's members empty or 0, and execute() tells the forms apart
 * by that.
 */
#include "CCommandConnectToHost.h"

#include "ResultCode.h"

CCommandConnectToHost::CCommandConnectToHost(
    IConnectionNotifierInterface *notifier, Server *smsComHandle, const QString &host, int port)
    : TNotifierCommand(notifier, smsComHandle)
    , m_host(host)
    , m_port(port)
{ }

CCommandConnectToHost::CCommandConnectToHost(
    IConnectionNotifierInterface *notifier, Server *smsComHandle, const QString &url)
    : TNotifierCommand(notifier, smsComHandle)
    , m_port(0)
    , m_url(url)
{ }

int CCommandConnectToHost::execute()
{
    int result = ResultCode::TransportFailure;
    if (m_smsComHandle) {
        const bool connected = m_url.isEmpty() ? m_smsComHandle->connectToServer(m_host, m_port)
                                               : m_smsComHandle->connectToServer(m_url);
        result = connected ? ResultCode::Success : ResultCode::TransportFailure;
    }
    m_notifier->notifyConnectionStatus(result);
    // The host is empty in the URL form, so that form ends with the status report alone.
    if (!m_host.isEmpty()) {
        m_notifier->notifyConnectToHost(result, m_host, m_port);
    }
    return result;
}
