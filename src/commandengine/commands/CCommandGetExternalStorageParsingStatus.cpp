/*
 * Fills a fresh parsing record for one storage and hands it to the notifier, whatever the result.
 */
#include "CCommandGetExternalStorageParsingStatus.h"

#include "CExternalStorageParsingInformation.h"
#include "ResultCode.h"

#include <memory>

CCommandGetExternalStorageParsingStatus::CCommandGetExternalStorageParsingStatus(
    IIngestJobNotifierInterface *notifier, Server *smsComHandle, const QString &url, const QByteArray &heldAnswer)
    : TNotifierCommand(notifier, smsComHandle)
    , m_url(url)
    , m_heldAnswer(heldAnswer)
{ }

int CCommandGetExternalStorageParsingStatus::execute()
{
    int result = ResultCode::TransportFailure;
    auto information = std::make_unique<CExternalStorageParsingInformation>();
    information->setExternalStorageUrl(m_url);
    information->setHeldAnswer(m_heldAnswer);
    if (m_smsComHandle) {
        result = m_smsComHandle->getExternalStorageParsingStatus(information.get());
    }
    // The record is freed when execute() returns, so the pointer is good only during this call. On
    // failure it still carries the URL, which names the storage concerned.
    m_notifier->notifyExternalStorageParsingStatus(result, information.get());
    return result;
}
