#pragma once

#include "CScheduledShowInfo.h"

#include <QList>
#include <QStringList>

class CScheduledShowsInformation;

// The content of one day of the schedule as the server holds it, to tell
// whether two copies of a day are the same: each show's instant (its UTC
// start), duration and title, whatever the order and the server offset the
// copies were read or sent with.
class CScheduleDayContent
{
public:
    // The key of shows given in server readings taken with that offset.
    static QStringList keyOf(const QList<CScheduledShowInfo> &shows, qint32 offsetSeconds);
    // The shows of a server answer whose reading lies within from..to.
    static QList<CScheduledShowInfo> showsWithin(
        const CScheduledShowsInformation &schedule, qint64 from, qint64 to);
};
