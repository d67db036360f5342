/*
 * Deletes the kept KDM ids in one server call and reports the outcome; without a server interface
 * the ids still go back, with TransportFailure.
 */
#include "CCommandDeleteKdm.h"

#include "ResultCode.h"

CCommandDeleteKdm::CCommandDeleteKdm(
    IKdmNotifierInterface *notifier, Server *smsComHandle, const QStringList &ids)
    : TNotifierCommand(notifier, smsComHandle)
    , m_ids(ids)
{ }

int CCommandDeleteKdm::execute()
{
    int result = ResultCode::TransportFailure;
    if (m_smsComHandle) {
        result = m_ids.size() == 1 ? m_smsComHandle->deleteKdm(m_ids.first())
                                   : m_smsComHandle->deleteKdmList(m_ids);
    }
    m_notifier->notifyKdmDelete(result, m_ids);
    return result;
}
