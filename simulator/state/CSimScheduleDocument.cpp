/*
 * Turns a schedule into SmsSchedule XML and back. write streams the covered range and then the
 * shows; read walks the same tree, handing the range to readRange and each show to readShow, with
 * every date passing through dateText or parseDate. The helpers share one stream reader, and each
 * must leave it on the end of the element it was given, or the caller's loop would lose its place.
 * Unknown elements are skipped, while one unreadable show rejects the whole document.
 */
#include "CSimScheduleDocument.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// The text of the element the reader stands on; the reader ends on its end.
std::string elementText(QXmlStreamReader &reader)
{
    // Child elements add their text to the result; the default behaviour would raise a reader
    // error on them.
    return reader.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
}

// Reads the children of a ScheduledShow in any order. Only a start date is required. ScheduleId
// and Error, which write puts out, fall to the skip branch: CSimSchedule::add gives a new id, and
// error keeps its default of 0.
bool readShow(QXmlStreamReader &reader, CSimScheduledShow &show)
{
    bool hasStart = false;
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (name == u"ShowTitle") {
            show.showTitle = QString::fromStdString(elementText(reader)).trimmed().toStdString();
        } else if (name == u"Description") {
            show.description = elementText(reader);
        } else if (name == u"StartDate") {
            const std::optional<std::int64_t> start = CSimScheduleDocument::parseDate(elementText(reader));
            // Leaves the reader in the middle of the show, which is harmless because read then
            // gives up on the document.
            if (!start)
                return false;
            show.startSeconds = *start;
            hasStart = true;
        } else if (name == u"DurationInSeconds") {
            // toUInt gives 0 for text that is not an unsigned number, so a bad duration does not
            // reject the show.
            show.durationInSeconds = QString::fromStdString(elementText(reader)).trimmed().toUInt();
        } else {
            reader.skipCurrentElement();
        }
    }
    return hasStart;
}

// Needs both dates, in either order. It does not compare them, so a range that ends before it
// starts is passed on as read.
bool readRange(QXmlStreamReader &reader, CSimScheduleDocument::Update &update)
{
    bool hasStart = false;
    bool hasEnd = false;
    while (reader.readNextStartElement()) {
        std::optional<std::int64_t> date;
        if (reader.name() == u"StartDate") {
            date = CSimScheduleDocument::parseDate(elementText(reader));
            // The 0 only fills the field; hasStart tells a failed date from a real one at the
            // epoch, which is also 0.
            update.from = date.value_or(0);
            hasStart = date.has_value();
        } else if (reader.name() == u"EndDate") {
            date = CSimScheduleDocument::parseDate(elementText(reader));
            update.to = date.value_or(0);
            hasEnd = date.has_value();
        } else {
            reader.skipCurrentElement();
        }
    }
    return hasStart && hasEnd;
}

} // namespace

// Second 0 gives "1970-01-01T00:00:00+00:00", 25 characters, the length parseDate looks for when
// it cuts off the zone.
std::string CSimScheduleDocument::dateText(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc())
               .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
               .toStdString()
        + "+00:00";
}

std::optional<std::int64_t> CSimScheduleDocument::parseDate(const std::string &value)
{
    QString date = text(value).trimmed();
    // Drops the zone designator without applying it. "2024-05-01T18:00:00+02:00" has 25 characters
    // with the sign at index 19, so the last 6 go and 18:00 is read as UTC. A designator of
    // another form stays on and makes the time invalid below.
    if (date.endsWith(QLatin1Char('Z')))
        date.chop(1);
    else if (date.size() == 25 && (date.at(19) == QLatin1Char('+') || date.at(19) == QLatin1Char('-')))
        date.chop(6);
    // Read as UTC from the start: the host's own zone has no part in it (a
    // time its clocks skip would not be read at all).
    const QStringList parts = date.split(QLatin1Char('T'));
    if (parts.size() != 2)
        return std::nullopt;
    const QDate day = QDate::fromString(parts.at(0), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(parts.at(1), QStringLiteral("HH:mm:ss"));
    // QDate and QTime come back invalid for text that does not fit the format or is out of range,
    // such as month 13 or hour 24.
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(day, time, QTimeZone::utc()).toSecsSinceEpoch();
}

// Writes the shows in the order given and does not check that they start within the range. The
// stream writer escapes the texts, so a title may contain characters such as & or <.
std::string CSimScheduleDocument::write(
    std::int64_t from, std::int64_t to, const std::vector<CSimScheduledShow> &shows)
{
    QString document;
    QXmlStreamWriter writer(&document);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("SmsSchedule"));
    writer.writeAttribute(QStringLiteral("Version"), QStringLiteral("1.0"));
    writer.writeStartElement(QStringLiteral("CoveredTimeRange"));
    writer.writeTextElement(QStringLiteral("StartDate"), text(dateText(from)));
    writer.writeTextElement(QStringLiteral("EndDate"), text(dateText(to)));
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("ScheduledShows"));
    for (const CSimScheduledShow &show : shows) {
        writer.writeStartElement(QStringLiteral("ScheduledShow"));
        writer.writeTextElement(QStringLiteral("ScheduleId"), text(show.scheduleId));
        writer.writeTextElement(QStringLiteral("ShowTitle"), text(show.showTitle));
        writer.writeTextElement(QStringLiteral("Description"), text(show.description));
        writer.writeTextElement(QStringLiteral("StartDate"), text(dateText(show.startSeconds)));
        writer.writeTextElement(QStringLiteral("DurationInSeconds"), QString::number(show.durationInSeconds));
        writer.writeTextElement(QStringLiteral("Error"), QString::number(show.error));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return document.toStdString();
}

std::optional<CSimScheduleDocument::Update> CSimScheduleDocument::read(const std::string &document)
{
    QXmlStreamReader reader(text(document));
    // An empty document has no start element and ends here too.
    if (!reader.readNextStartElement() || reader.name() != u"SmsSchedule")
        return std::nullopt;
    Update update;
    bool hasRange = false;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"CoveredTimeRange") {
            // Should the range occur more than once, the last one decides, whether it was readable
            // or not.
            hasRange = readRange(reader, update);
        } else if (reader.name() == u"ScheduledShows") {
            // This inner loop consumes ScheduledShows up to its end tag, after which the outer
            // loop goes on with the next sibling.
            while (reader.readNextStartElement()) {
                if (reader.name() != u"ScheduledShow") {
                    reader.skipCurrentElement();
                    continue;
                }
                CSimScheduledShow show;
                if (!readShow(reader, show))
                    return std::nullopt;
                update.shows.push_back(show);
            }
        } else {
            reader.skipCurrentElement();
        }
    }
    // readNextStartElement returns false at an end tag and on an error alike, so only hasError
    // tells a finished document from one that broke off.
    if (reader.hasError() || !hasRange)
        return std::nullopt;
    return update;
}
