/*
 * Defines the single offset and the mutex that both accessors hold while they touch it.
 */
#include "CDateTime.h"

#include <QMutexLocker>

qint64 CDateTime::m_projectorTimeZoneOffsetInSeconds = 0;
QMutex CDateTime::m_mutex;

qint64 CDateTime::getProjectorTimeZoneOffsetInSeconds()
{
    QMutexLocker locker(&m_mutex);
    // The value is copied out before the locker releases the mutex.
    return m_projectorTimeZoneOffsetInSeconds;
}

void CDateTime::setProjectorTimeZoneOffsetInSeconds(qint64 seconds)
{
    QMutexLocker locker(&m_mutex);
    m_projectorTimeZoneOffsetInSeconds = seconds;
}
