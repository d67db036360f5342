#pragma once

#include "ScheduleSeconds.h"

#include <QDate>
#include <QList>
#include <QtGlobal>

// The load and check requests of the schedule still waiting for their
// answers, oldest first. The engine answers in request order, so each answer
// belongs to the oldest range; its day count is the check. An answer whose
// day count does not match is merged with the latest range asked for, and
// the older ranges are dropped (with a warning in the log).
class CScheduleLoadRanges
{
public:
    struct Range
    {
        QDate from;
        QDate to;
        ScheduleDays days = 0; // as the engine counts them
        qint32 offsetSeconds = 0; // sent with the request
    };

    void append(const Range &range) { m_ranges.append(range); }
    bool isEmpty() const { return m_ranges.isEmpty(); }
    // The range an answer of that day count belongs to; false when none is
    // outstanding. `dropped` receives the older ranges an unmatched answer
    // ends the wait for.
    bool take(ScheduleDays days, Range &range, QList<Range> *dropped = nullptr);

private:
    QList<Range> m_ranges;
};
