#pragma once

#include <QDate>
#include <QDateTime>
#include <QMap>

// Whether each day of the schedule was read whole from the server, and
// when: a day a load brought in is read; a day whose load failed (refused,
// the connection lost or timed out, the answer refused by the console's
// intake) is not, with that failure's code. A day never asked for is not
// read either. Only a day read takes changes: the console never guesses
// what the server holds of a day.
class CScheduleReadDays
{
public:
    void dayRead(const QDate &day, const QDateTime &when);
    void dayFailed(const QDate &day, int code, const QDateTime &when);

    bool isRead(const QDate &day) const;
    // The code of the failed read of a day not read since; 0 otherwise.
    int failureOf(const QDate &day) const;
    // When the day was last read, or last failed; invalid when never asked.
    QDateTime lastAsked(const QDate &day) const;

private:
    struct State
    {
        bool read = false;
        int failure = 0;
        QDateTime when;
    };

    QMap<QDate, State> m_days;
};
