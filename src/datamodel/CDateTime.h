#pragma once

#include <QMutex>
#include <QtGlobal>

// The process-wide projector time-zone offset (seconds east of UTC). Written
// from every main status, read by the validity rules from any thread; a 64-bit
// value, so every access goes through the mutex. It starts at 0 and is never
// reset while the process runs.
class CDateTime
{
public:
    CDateTime() = delete;

    static qint64 getProjectorTimeZoneOffsetInSeconds();
    static void setProjectorTimeZoneOffsetInSeconds(qint64 seconds);

private:
    static qint64 m_projectorTimeZoneOffsetInSeconds;
    static QMutex m_mutex;
};
