#pragma once

#include <QString>

// The show id of a scheduled show, found by title in the shared show list
// (the schedule document carries titles only).
class CSchedulerShowLookup
{
public:
    CSchedulerShowLookup() = delete;

    // The id of the first show of the current list with exactly that title;
    // empty when there is none or no list has arrived.
    static QString showIdByTitle(const QString &title);
};
