/*
 * Passes the whole list of records and one local time to setLocalTimeOfEach.
 */
#include "CCplInformation.h"

#include "RecordLocalTime.h"

void CCplInformation::setLocalTime(quint32 localTime)
{
    setLocalTimeOfEach(*m_cpls.list(), localTime);
}
