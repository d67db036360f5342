/*
 * Turns the "schedule" list of a seed into scheduled shows. Each entry's fields are taken through
 * CSimJsonFields and then checked, and its start comes either from "start" or from a day and a
 * time that wallClockStart converts to UTC. The first bad entry ends the reading with false; shows
 * appended before it stay in the caller's vector.
 */
#include "CSimScheduleSeedReader.h"

#include "CSimJsonFields.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTime>

namespace {

// Returns false so that a check can report and leave in one statement; error may be null.
bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// "day" and "time" on the server's wall clock, as UTC seconds.
bool wallClockStart(const QJsonValue &day, const QJsonValue &time, int offsetMinutes, std::int64_t &start)
{
    // toInt gives 0 for a number that is not whole, so 1.5 differs from its own conversion and is
    // refused.
    if (!day.isDouble() || day.toDouble() != double(day.toInt()) || !time.isString())
        return false;
    const QTime clock = QTime::fromString(time.toString(), QStringLiteral("hh:mm"));
    if (!clock.isValid())
        return false;
    const qint64 offsetSeconds = qint64(offsetMinutes) * 60;
    // Shifting the clock by the offset and reading it as UTC gives the server's date. At 23:30 UTC
    // on 1 May with offset 120, today is 2 May; day 1 at "00:30" is then 3 May 00:30 on the wall
    // clock, and taking off 7200 seconds gives 2 May 22:30 UTC.
    const QDate today = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + offsetSeconds, Qt::UTC).date();
    start = QDateTime(today.addDays(day.toInt()), clock, Qt::UTC).toSecsSinceEpoch() - offsetSeconds;
    return true;
}

} // namespace

bool CSimScheduleSeedReader::read(
    const QJsonValue &schedule, int offsetMinutes, std::vector<CSimScheduledShow> &shows, QString *error)
{
    if (!schedule.isArray())
        return fail(error, QStringLiteral("\"schedule\" must be a list"));
    const QJsonArray entries = schedule.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString where = QStringLiteral("scheduled show %1").arg(i + 1);
        if (!entries.at(i).isObject())
            return fail(error, where + QStringLiteral(" must be an object"));
        CSimJsonFields fields(entries.at(i).toObject(), where, error);
        CSimScheduledShow show;
        unsigned int duration = 0;
        std::int64_t start = 0;
        // Presence is noted separately because a start of 0 is itself a valid time.
        bool hasStart = entries.at(i).toObject().contains(QStringLiteral("start"));
        fields.text("showTitle", show.showTitle);
        fields.text("description", show.description);
        fields.number("durationSeconds", duration);
        fields.number("error", show.error);
        fields.time("start", start);
        const QJsonValue day = fields.take("day");
        const QJsonValue time = fields.take("time");
        if (!fields.ok())
            return false;
        if (show.showTitle.empty())
            return fail(error, where + QStringLiteral(" has no \"showTitle\""));
        if (duration == 0)
            return fail(error, where + QStringLiteral(" needs a \"durationSeconds\" above 0"));
        const bool hasWallClock = !day.isUndefined() || !time.isUndefined();
        // Equal flags mean both forms or neither. A lone "day" or "time" counts as the wall clock
        // form and is refused by wallClockStart.
        if (hasStart == hasWallClock)
            return fail(error, where + QStringLiteral(" needs either \"start\" or \"day\" and \"time\""));
        if (hasWallClock && !wallClockStart(day, time, offsetMinutes, start))
            return fail(error, where + QStringLiteral(": \"day\" must be a whole number and \"time\" \"hh:mm\""));
        show.startSeconds = start;
        show.durationInSeconds = duration;
        shows.push_back(show);
    }
    return true;
}
