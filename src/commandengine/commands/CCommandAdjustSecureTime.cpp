/*
 * Narrows a 64-bit adjustment to the signed 32 bits the server takes, and reports exactly once,
 * even when nothing is sent.
 */
#include "CCommandAdjustSecureTime.h"

#include "CLogger.h"
#include "ResultCode.h"

#include <limits>

CCommandAdjustSecureTime::CCommandAdjustSecureTime(
    ISettingsNotifierInterface *notifier, Server *smsComHandle, quint64 adjustmentInSeconds)
    : TNotifierCommand(notifier, smsComHandle)
    , m_adjustmentInSeconds(adjustmentInSeconds)
{ }

bool CCommandAdjustSecureTime::fitsInAdjustment(quint64 adjustmentInSeconds)
{
    const qint64 asSigned = static_cast<qint64>(adjustmentInSeconds);
    // 2^32 fails both tests: its upper half is 1, and it is positive when read as signed.
    return (adjustmentInSeconds >> 32) == 0
        || (asSigned < 0 && asSigned >= std::numeric_limits<qint32>::min());
}

int CCommandAdjustSecureTime::execute()
{
    int result = ResultCode::TransportFailure;
    if (!fitsInAdjustment(m_adjustmentInSeconds)) {
        CLogger::Warning(QStringLiteral("CCommandAdjustSecureTime: the adjustment does not fit in 32 bits; "
                                        "not sent"));
    } else if (m_smsComHandle) {
        // Both accepted forms agree in their low half: 2^32 - 5 and a 64-bit -5 each give
        // 0xFFFFFFFB, sent as -5.
        const auto lowBits = static_cast<quint32>(m_adjustmentInSeconds);
        result = m_smsComHandle->adjustSecureTime(static_cast<qint32>(lowBits));
    }
    m_notifier->notifyAdjustSecureTime(result);
    return result;
}
