/*
 * Fetches a composition by its id; the text lands in a local that is dropped on return, so only
 * the code gets out.
 */
#include "CCommandGetCpl.h"

#include "ResultCode.h"

CCommandGetCpl::CCommandGetCpl(ICplNotifierInterface *notifier, Server *smsComHandle, const QString &id)
    : TNotifierCommand(notifier, smsComHandle)
    , m_id(id)
{ }

int CCommandGetCpl::execute()
{
    int result = ResultCode::TransportFailure;
    if (m_smsComHandle) {
        QString document;
        result = m_smsComHandle->getCpl(m_id, document);
    }
    m_notifier->notifyCpl(result);
    return result;
}
