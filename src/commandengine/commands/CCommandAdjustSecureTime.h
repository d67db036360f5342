#pragma once

#include "ISettingsNotifierInterface.h"
#include "TCommand.h"

// Moves the server's secure time by a number of seconds. The request carries
// 64 bits; the server takes a signed 32-bit adjustment. A value is sent when
// it is a 32-bit pattern (upper half 0, so 2^32 - 1 is -1) or the sign
// extension of a negative 32-bit number; anything else is refused with 1.
class CCommandAdjustSecureTime : public TNotifierCommand<ISettingsNotifierInterface>
{
public:
    CCommandAdjustSecureTime(
        ISettingsNotifierInterface *notifier, Server *smsComHandle, quint64 adjustmentInSeconds);

    int execute() override;

    // Whether the value can be sent as a 32-bit adjustment.
    static bool fitsInAdjustment(quint64 adjustmentInSeconds);

private:
    const quint64 m_adjustmentInSeconds;
};
