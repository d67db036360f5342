#pragma once

#include "IIngestJobNotifierInterface.h"
#include "TCommand.h"

// Reads the parsing state of one external storage. The server interface
// takes the storage's URL from the record it fills, so the kept URL is
// written into the fresh record before the call.
class CCommandGetExternalStorageParsingStatus : public TNotifierCommand<IIngestJobNotifierInterface>
{
public:
    CCommandGetExternalStorageParsingStatus(
        IIngestJobNotifierInterface *notifier, Server *smsComHandle, const QString &url);

    int execute() override;

private:
    const QString m_url;
};
