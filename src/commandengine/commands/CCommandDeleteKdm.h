#pragma once

#include "IKdmNotifierInterface.h"
#include "TCommand.h"

#include <QStringList>

// Deletes KDMs: exactly one id with the single-item call, any other count
// (none included) with the list call. Reports the ids as requested.
class CCommandDeleteKdm : public TNotifierCommand<IKdmNotifierInterface>
{
public:
    CCommandDeleteKdm(IKdmNotifierInterface *notifier, Server *smsComHandle, const QStringList &ids);

    int execute() override;

private:
    const QStringList m_ids;
};
