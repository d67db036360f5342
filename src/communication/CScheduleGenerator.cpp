/*
 * Streams a schedule as XML straight into the caller's string. generateSchedule() sets up the
 * writer, and the nested generate methods each write one level of elements through that shared
 * m_writer, so they may run only after it is set. The range bounds serve twice: shifted into the
 * server's time as text, and unshifted to pick the shows.
 */
#include "CScheduleGenerator.h"

#include "CDataUtil.h"

#include <QXmlStreamWriter>

CScheduleGenerator::CScheduleGenerator(ScheduleSeconds offsetInSeconds)
    : m_offsetInSeconds(offsetInSeconds)
{
}

CScheduleGenerator::~CScheduleGenerator() = default;

void CScheduleGenerator::generateSchedule(const CScheduledShowsInformation *schedule,
                                          ScheduleSeconds rangeStart, ScheduleSeconds rangeEnd, QString &output)
{
    if (!schedule)
        return;
    // The writer holds on to the address of output, so it is good for this call only; each call
    // makes a new one.
    m_writer = std::make_unique<QXmlStreamWriter>(&output);
    m_writer->setAutoFormatting(true);
    m_writer->writeStartDocument();
    generateScheduleList(schedule, rangeStart, rangeEnd, true);
    m_writer->writeEndDocument();
}

void CScheduleGenerator::generateScheduleList(const CScheduledShowsInformation *schedule,
                                              ScheduleSeconds rangeStart, ScheduleSeconds rangeEnd,
                                              bool updatePastShows)
{
    m_writer->writeStartElement(QStringLiteral("SmsSchedule"));
    m_writer->writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));

    m_writer->writeStartElement(QStringLiteral("CoveredTimeRange"));
    m_writer->writeTextElement(QStringLiteral("StartDate"), serverDate(rangeStart));
    m_writer->writeTextElement(QStringLiteral("EndDate"), serverDate(rangeEnd));
    m_writer->writeTextElement(QStringLiteral("UpdatePastShows"),
                               updatePastShows ? QStringLiteral("true") : QStringLiteral("false"));
    m_writer->writeEndElement();

    // No offset is taken off here: the shows are stored in the schedule's own time base, and only
    // written dates are shifted.
    generateShowList(schedule->getShowsWithinRange(CDataUtil::saturateToUInt32(rangeStart),
                                                   CDataUtil::saturateToUInt32(rangeEnd)));
    m_writer->writeEndElement();
}

void CScheduleGenerator::generateShowList(const QList<CScheduledShowInfo> &shows)
{
    m_writer->writeStartElement(QStringLiteral("ScheduledShows"));
    // With no show in the range the element is still written, empty.
    for (const CScheduledShowInfo &show : shows)
        generateShow(show);
    m_writer->writeEndElement();
}

void CScheduleGenerator::generateShow(const CScheduledShowInfo &show)
{
    m_writer->writeStartElement(QStringLiteral("ScheduledShow"));
    m_writer->writeTextElement(QStringLiteral("ShowTitle"), show.getShowTitle());
    m_writer->writeTextElement(QStringLiteral("Description"), show.getDescription());
    m_writer->writeTextElement(QStringLiteral("StartDate"), serverDate(show.getShowStartTime()));
    m_writer->writeTextElement(QStringLiteral("DurationInSeconds"), QString::number(show.getDurationInSeconds()));
    m_writer->writeTextElement(QStringLiteral("Error"), QString::number(show.getError()));
    m_writer->writeEndElement();
}

// The inverse of what CScheduleParser does on reading. With an offset of 3600, the time 10000 is
// written as the date of second 6400.
QString CScheduleGenerator::serverDate(qint64 seconds) const
{
    return CDataUtil::secondsToISODateTimeFormat(
        CDataUtil::saturateToUInt32(CDataUtil::addSaturated(seconds, -m_offsetInSeconds)));
}
