/*
 * Reads a schedule in two stages. The element methods descend from each list to its shows and
 * collect the readable entries in m_shows; parseScheduleElement() then passes them to the
 * schedule, back to front. A table of field readers turns child elements into setter calls, except
 * for the start date, which is held back as text because its conversion needs the offset and can
 * fail.
 */
#include "CScheduleParser.h"

#include "CDataUtil.h"
#include "CLogger.h"
#include "CScheduledShowsInformation.h"
#include "TElementFieldReader.h"

namespace {

// One "ScheduledShow" as read, before its start date is converted.
struct ScheduledShowFields
{
    CScheduledShowInfo show;
    QString startDate;
};

const TElementFieldReader<ScheduledShowFields>::Table &showFieldReaders()
{
    using F = ScheduledShowFields;
    using P = CXmlDocumentParser;
    // The id and the title are trimmed, while the description keeps its white space. The start
    // date is trimmed later, at its conversion, so that the warning can quote it as it was read.
    static const TElementFieldReader<F>::Table readers = {
        {"ScheduleId", [](F &fields, const QString &text) { fields.show.setScheduleId(text.trimmed()); }},
        {"ShowTitle", [](F &fields, const QString &text) { fields.show.setShowTitle(text.trimmed()); }},
        {"Description", [](F &fields, const QString &text) { fields.show.setDescription(text); }},
        {"StartDate", [](F &fields, const QString &text) { fields.startDate = text; }},
        {"DurationInSeconds",
         [](F &fields, const QString &text) { fields.show.setDurationInSeconds(P::toUInt32(text)); }},
        {"Error", [](F &fields, const QString &text) { fields.show.setError(P::signedToUInt32(text)); }},
    };
    return readers;
}

} // namespace

CScheduleParser::CScheduleParser(CScheduledShowsInformation *schedule, ScheduleSeconds offsetInSeconds)
    : CXmlDocumentParser(QStringLiteral("SmsSchedule"), QStringLiteral("Error: Not a Schedule XML file"))
    , m_schedule(schedule)
    , m_offsetInSeconds(offsetInSeconds)
{
}

void CScheduleParser::parseScheduleElement(const QDomElement &root)
{
    // Without a schedule to fill, the document is passed over and no entry is even read.
    if (!m_schedule)
        return;
    m_shows.clear();
    for (QDomElement showList = root.firstChildElement(QStringLiteral("ScheduledShows")); !showList.isNull();
         showList = showList.nextSiblingElement(QStringLiteral("ScheduledShows")))
        parseScheduleListElement(showList);
    // The schedule files an entry before those already at its start: adding
    // from the last to the first keeps entries that share a start in
    // document order, so that reading and writing a schedule does not
    // reorder them.
    for (auto show = m_shows.crbegin(); show != m_shows.crend(); ++show)
        m_schedule->addShowToSchedule(*show);
    m_shows.clear();
}

void CScheduleParser::parseScheduleListElement(const QDomElement &showList)
{
    for (QDomElement show = showList.firstChildElement(QStringLiteral("ScheduledShow")); !show.isNull();
         show = show.nextSiblingElement(QStringLiteral("ScheduledShow")))
        parseShowElement(show);
}

void CScheduleParser::parseShowElement(const QDomElement &showElement)
{
    // Fresh for each element: a field missing from one show cannot carry over the value of the
    // show before it.
    ScheduledShowFields fields;
    TElementFieldReader<ScheduledShowFields>::read(showElement, showFieldReaders(), fields);

    bool ok = false;
    const quint32 start = CDataUtil::isoDateTimeFormatToSeconds(fields.startDate.trimmed(), &ok);
    if (!ok) {
        // Both texts come from the document, so they are cut, to 64 and 40 characters, to keep the
        // log line short whatever it holds.
        CLogger::Warning(QStringLiteral("SmsSchedule: scheduled show %1 left out, unreadable start date \"%2\"")
                             .arg(fields.show.getScheduleId().left(64), fields.startDate.left(40)));
        return;
    }
    // Mirrors serverDate() of CScheduleGenerator: with an offset of 3600, a date read as second
    // 6400 is stored as 10000.
    fields.show.setShowStartTime(CDataUtil::shiftByOffset(start, m_offsetInSeconds));
    m_shows.append(fields.show);
}
