#pragma once

#include "CScheduledShowsInformation.h"
#include "CShowInfo.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>

// The schedule the operator means: the shows by title, start on the server's
// wall clock (a date-time without a zone, held as UTC) and seconds, with the
// edits that led there for undo and redo (at most ten kept). Every start it
// expects comes from the edit's intent and Qt's reading of local time, never
// from the console.
class ScheduleModel
{
public:
    struct Show
    {
        QString title;
        QDateTime start;
        int duration = 0;
        bool operator==(const Show &other) const
        {
            return title == other.title && start == other.start && duration == other.duration;
        }
    };

    explicit ScheduleModel(int offsetMinutes)
        : m_offsetMinutes(offsetMinutes)
    {
    }

    // The server's wall clock of a scheduler time: its local reading.
    static QDateTime wallOf(qint64 schedulerTime)
    {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(schedulerTime, Qt::LocalTime);
        return QDateTime(local.date(), local.time(), Qt::UTC);
    }

    // Whether the console's clocks change on that day.
    static bool clocksChange(const QDate &date)
    {
        return date.startOfDay(Qt::LocalTime).offsetFromUtc()
            != date.addDays(1).startOfDay(Qt::LocalTime).offsetFromUtc();
    }

    // The instant the console's clock first reads a wall-clock time; for a
    // time its clocks skip, the first instant after the jump over it. Found
    // from the zone's offsets around it and, for a skipped time, by walking
    // its minutes: never through a conversion of local time to an instant,
    // whose choice among the passes of a repeated hour is the C library's.
    static qint64 instantOf(const QDateTime &wall)
    {
        const qint64 w = wall.toSecsSinceEpoch();
        const auto offsetAt = [](qint64 t) { return QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime).offsetFromUtc(); };
        qint64 best = 0;
        bool found = false;
        for (const qint64 probe : {w - 86400, w, w + 86400}) {
            const qint64 t = w - offsetAt(probe);
            if (wallOf(t) == wall && (!found || t < best)) {
                best = t;
                found = true;
            }
        }
        if (found)
            return best;
        for (qint64 t = w - 16 * 3600; t <= w + 16 * 3600; t += 60) {
            if (wallOf(t) > wall && wallOf(t - 60) < wall)
                return t;
        }
        return w;
    }

    // Where a wall-clock time of a day lands: that time, or the first time
    // after it when the clocks skip it; in a repeated stretch the first pass.
    static QDateTime placed(const QDate &date, int hour, int minute)
    {
        return wallOf(instantOf(QDateTime(date, QTime(hour, minute), Qt::UTC)));
    }

    // A day moved or copied: the same local time of day on the destination,
    // placed as above.
    static QDateTime sameTimeOn(const QDate &date, const QTime &time)
    {
        return wallOf(instantOf(QDateTime(date, time, Qt::UTC)));
    }

    // A drop at a minute of a day's column: the magnet's floor.
    static QDateTime dropStart(const QDate &date, int minute, int magnet)
    {
        const int floored = minute / magnet * magnet;
        return placed(date, floored / 60, floored % 60);
    }
    static QDateTime dialogStart(const QDate &date, int hour, int minute) { return placed(date, hour, minute); }

    // A scheduler time of a wall-clock start held here.
    static qint64 schedulerTimeOf(const QDateTime &wall) { return instantOf(wall); }

    // Where a show dropped at a start lands with automatic resolution: the
    // schedule's own rule (a start inside a show moves past its end), over
    // every show held here.
    QDateTime resolved(const QString &title, int duration, const QDateTime &start) const
    {
        CScheduledShowsInformation schedule;
        for (const Show &show : m_shows) {
            CScheduledShowInfo entry;
            entry.setShowTitle(show.title);
            entry.setShowStartTime(quint32(schedulerTimeOf(show.start)));
            entry.setDurationInSeconds(quint32(show.duration));
            schedule.addShowToSchedule(entry);
        }
        CShowInfo dropped;
        dropped.setTitle(title);
        dropped.setDurationInMilliseconds(quint64(duration) * 1000);
        qint64 time = schedulerTimeOf(start);
        schedule.addShowToSchedule(&dropped, time, true);
        return wallOf(time);
    }

    static QString text(const Show &show)
    {
        return QStringLiteral("%1 %2 (%3 s)").arg(show.title, show.start.toString(Qt::ISODate)).arg(show.duration);
    }

    void seed(const Show &show) { m_shows.append(show); }

    // An edit: the shows it takes out and puts in.
    void record(const QList<Show> &removed, const QList<Show> &added)
    {
        apply(removed, added);
        m_undo.append({removed, added});
        if (m_undo.size() > 10)
            m_undo.removeFirst();
        m_redo.clear();
    }
    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    void undo()
    {
        const Edit edit = m_undo.takeLast();
        apply(edit.added, edit.removed);
        m_redo.append(edit);
    }
    void redo()
    {
        const Edit edit = m_redo.takeLast();
        apply(edit.removed, edit.added);
        m_undo.append(edit);
    }

    // No show within an hour and five minutes of the time (the hour a change
    // of clocks may shift a time by, and some room), `except` aside.
    bool isFree(const QDateTime &start, int duration, const Show *except = nullptr) const
    {
        constexpr qint64 Margin = 65 * 60;
        const qint64 from = start.toSecsSinceEpoch() - Margin;
        const qint64 to = start.toSecsSinceEpoch() + duration + Margin;
        bool skipped = false;
        for (const Show &show : m_shows) {
            if (except && !skipped && show == *except) {
                skipped = true;
                continue;
            }
            const qint64 begin = show.start.toSecsSinceEpoch();
            if (begin < to && begin + show.duration > from)
                return false;
        }
        return true;
    }

    std::optional<Show> find(const QString &title, const QDateTime &start) const
    {
        for (const Show &show : m_shows)
            if (show.title == title && show.start == start)
                return show;
        return std::nullopt;
    }

    QList<Show> showsOn(const QDate &date) const
    {
        QList<Show> shows;
        for (const Show &show : m_shows)
            if (show.start.date() == date)
                shows.append(show);
        return shows;
    }

    // "title yyyy-MM-ddThh:mm:ss" of the shows starting on a day, sorted.
    QStringList day(const QDate &date) const
    {
        QStringList shows;
        for (const Show &show : m_shows)
            if (show.start.date() == date)
                shows.append(show.title + QLatin1Char(' ') + show.start.toString(Qt::ISODate));
        shows.sort();
        return shows;
    }

    // The first day whose multiset of shows differs from the server's, with
    // both; empty when none does.
    QString firstDifference(const QList<Show> &server) const
    {
        QMap<QDate, QStringList> expected = byDay(m_shows);
        QMap<QDate, QStringList> actual = byDay(server);
        QList<QDate> days = expected.keys() + actual.keys();
        std::sort(days.begin(), days.end());
        for (const QDate &date : days) {
            if (expected.value(date) != actual.value(date))
                return QStringLiteral("%1 (offset %2) differs\n  model:  %3\n  server: %4")
                    .arg(date.toString(Qt::ISODate))
                    .arg(m_offsetMinutes)
                    .arg(expected.value(date).join(QStringLiteral(", ")), actual.value(date).join(QStringLiteral(", ")));
        }
        return QString();
    }

private:
    struct Edit
    {
        QList<Show> removed;
        QList<Show> added;
    };

    void apply(const QList<Show> &removed, const QList<Show> &added)
    {
        for (const Show &show : removed)
            m_shows.removeOne(show);
        m_shows.append(added);
    }

    static QMap<QDate, QStringList> byDay(const QList<Show> &shows)
    {
        QMap<QDate, QStringList> days;
        for (const Show &show : shows)
            days[show.start.date()].append(text(show));
        for (QStringList &list : days)
            list.sort();
        return days;
    }

    int m_offsetMinutes;
    QList<Show> m_shows;
    QList<Edit> m_undo;
    QList<Edit> m_redo;
};
