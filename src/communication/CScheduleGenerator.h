#pragma once

#include "CScheduledShowsInformation.h"
#include "ScheduleSeconds.h"

#include <QList>
#include <QString>

#include <memory>

class QXmlStreamWriter;

// Writes the shows of a schedule that start within a range as an
// "SmsSchedule" document (Version "1.0", indented by four spaces). Dates are
// written in the server's time base: each time minus the offset given to the
// constructor, as "yyyy-MM-ddTHH:mm:ss" in UTC without a zone designator.
// Shows travel by title: no show id is written. One generator writes one
// document.
class CScheduleGenerator
{
public:
    explicit CScheduleGenerator(ScheduleSeconds offsetInSeconds);
    ~CScheduleGenerator();
    CScheduleGenerator(const CScheduleGenerator &) = delete;
    CScheduleGenerator &operator=(const CScheduleGenerator &) = delete;

    // Appends the document of the shows starting within [rangeStart,
    // rangeEnd] (both included; times of the schedule's own time base) to
    // output. A null schedule writes nothing.
    void generateSchedule(const CScheduledShowsInformation *schedule, ScheduleSeconds rangeStart,
                          ScheduleSeconds rangeEnd, QString &output);

private:
    void generateScheduleList(const CScheduledShowsInformation *schedule, ScheduleSeconds rangeStart,
                              ScheduleSeconds rangeEnd, bool updatePastShows);
    void generateShowList(const QList<CScheduledShowInfo> &shows);
    void generateShow(const CScheduledShowInfo &show);
    // The date text of a time of the schedule's time base.
    QString serverDate(qint64 seconds) const;

    std::unique_ptr<QXmlStreamWriter> m_writer;
    ScheduleSeconds m_offsetInSeconds;
};
