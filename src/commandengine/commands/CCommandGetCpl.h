#pragma once

#include "ICplNotifierInterface.h"
#include "TCommand.h"

// Reads one composition's document; reports only the result code.
class CCommandGetCpl : public TNotifierCommand<ICplNotifierInterface>
{
public:
    CCommandGetCpl(ICplNotifierInterface *notifier, Server *smsComHandle, const QString &id);

    int execute() override;

private:
    const QString m_id;
};
