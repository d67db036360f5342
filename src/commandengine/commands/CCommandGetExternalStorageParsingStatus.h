#pragma once

#include "IIngestJobNotifierInterface.h"
#include "TCommand.h"

// Reads the parsing state of one external storage. The server interface
// takes the storage's URL from the record it fills, so the kept URL is
// written into the fresh record before the call, with the digest of the
// answer whose items the requester holds: an answer alike to it is not
// read into records again.
class CCommandGetExternalStorageParsingStatus : public TNotifierCommand<IIngestJobNotifierInterface>
{
public:
    CCommandGetExternalStorageParsingStatus(
        IIngestJobNotifierInterface *notifier, Server *smsComHandle, const QString &url,
        const QByteArray &heldAnswer = QByteArray());

    int execute() override;

private:
    const QString m_url;
    const QByteArray m_heldAnswer;
};
