/*
 * Hands out the waiting ranges one per matching answer, and collapses the queue to its newest
 * range when the day counts disagree.
 */
#include "CScheduleLoadRanges.h"

#include "CLogger.h"

bool CScheduleLoadRanges::take(ScheduleDays days, Range &range, QList<Range> *dropped)
{
    if (m_ranges.isEmpty())
        return false;
    if (m_ranges.first().days == days) {
        range = m_ranges.takeFirst();
        return true;
    }
    CLogger::Warning(QStringLiteral("CSchedulerData: a schedule answer of %1 days does not match the %2 days "
                                    "asked for first; merged with the latest range")
                         .arg(days)
                         .arg(m_ranges.first().days));
    range = m_ranges.takeLast();
    // Copied after takeLast and before the clear, so it holds just the older ranges, and is empty
    // when one was waiting.
    if (dropped)
        *dropped = m_ranges;
    m_ranges.clear();
    return true;
}
