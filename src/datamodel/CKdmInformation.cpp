/*
 * Hands the held keys and one server time to setLocalTimeOfEach.
 */
#include "CKdmInformation.h"

#include "RecordLocalTime.h"

void CKdmInformation::setLocalTime(qint64 localTime)
{
    setLocalTimeOfEach(*m_kdms.list(), localTime);
}
