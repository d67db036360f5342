#include "CSchedulerTimeBase.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CDataUtil.h"
#include "CUtil.h"

#include <QDateTime>

#include <limits>

qint64 CSchedulerTimeBase::dayStart(const QDate &day)
{
    return day.startOfDay(Qt::LocalTime).toSecsSinceEpoch();
}

qint64 CSchedulerTimeBase::dayEnd(const QDate &day)
{
    return QDateTime(day, QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch();
}

QDate CSchedulerTimeBase::dayOf(qint64 schedulerTime)
{
    return QDateTime::fromSecsSinceEpoch(schedulerTime, Qt::LocalTime).date();
}

qint64 CSchedulerTimeBase::serverDayStart(const QDate &day)
{
    return QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

qint64 CSchedulerTimeBase::serverDayEnd(const QDate &day)
{
    return QDateTime(day, QTime(23, 59, 59), Qt::UTC).toSecsSinceEpoch();
}

qint64 CSchedulerTimeBase::toServerReading(qint64 schedulerTime)
{
    return CUtil::getUTCTimeFromLocalTime(schedulerTime);
}

qint64 CSchedulerTimeBase::fromServerReading(qint64 reading)
{
    return CUtil::getlocalTimeFromUTCTime(reading);
}

bool CSchedulerTimeBase::fitsStart(qint64 seconds)
{
    return seconds >= 0 && seconds <= qint64(std::numeric_limits<quint32>::max());
}

qint32 CSchedulerTimeBase::serverOffsetSeconds()
{
    if (!CApplication::m_cache)
        return 0;
    CMainStatus status;
    CApplication::m_cache->getMainStatus(status);
    return CDataUtil::saturateToInt32(qint64(status.getTimeZoneOffsetInMinutes()) * 60);
}

qint64 CSchedulerTimeBase::serverNow()
{
    if (!CApplication::m_cache)
        return 0;
    CMainStatus status;
    CApplication::m_cache->getMainStatus(status);
    return CUtil::getlocalTimeFromUTCTime(qint64(status.getLocalTimeWithTimeZoneDiff()));
}
