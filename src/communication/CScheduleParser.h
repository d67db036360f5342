#pragma once

#include "CScheduledShowInfo.h"
#include "CXmlDocumentParser.h"
#include "ScheduleSeconds.h"

#include <QList>

class CScheduledShowsInformation;

// Reads an "SmsSchedule" document into a CScheduledShowsInformation. The
// schedule is not cleared: every "ScheduledShow" of every "ScheduledShows"
// element is added under its start, shows with equal starts all kept, in
// document order. The "CoveredTimeRange" is not read. Shows travel by
// title: entries read have no show id.
//
// Start dates are read as "yyyy-MM-ddTHH:mm:ss" in UTC, with an optional
// zone designator ("Z" or "+hh:mm"/"-hh:mm", whose value is not used), and
// the offset given to the constructor is added. An entry whose start date is
// missing or cannot be read is left out, with a warning in the log: it is
// never stored at a made-up time.
class CScheduleParser : public CXmlDocumentParser
{
public:
    CScheduleParser(CScheduledShowsInformation *schedule, ScheduleSeconds offsetInSeconds);

protected:
    void parseRootElement(const QDomElement &root) override { parseScheduleElement(root); }

private:
    void parseScheduleElement(const QDomElement &root);
    void parseScheduleListElement(const QDomElement &showList);
    void parseShowElement(const QDomElement &showElement);

    CScheduledShowsInformation *m_schedule;
    ScheduleSeconds m_offsetInSeconds;
    QList<CScheduledShowInfo> m_shows; // read, not yet added
};
