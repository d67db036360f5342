#pragma once

#include "CShowInfo.h"

#include <QMap>
#include <QMultiMap>
#include <QString>
#include <QtGlobal>

// The shows of one scheduled day, keyed by start time (scheduler seconds);
// shows sharing a start are all kept, so that undo brings back each of them.
using CDaySchedule = QMultiMap<qint64, CShowInfo>;

// One recorded edit of the calendar. undo() and redo() replay the edit
// through the scene; they answer false when the edit's day is not on screen
// yet, and the command then waits until executeCache() completes it.
class IUndoCommand
{
public:
    virtual ~IUndoCommand() = default;

    virtual bool undo() = 0;
    virtual bool redo() = 0;
    // Completes a waiting undo (returns 1) or redo (returns 2); 0 for a
    // command that never waits.
    virtual int executeCache() { return 0; }
    // What executeCache() answers when the command took one more step and
    // waits for the next day it needs: it stays first in the cache.
    static constexpr int kStillWaiting = 3;
    // The text of the undo and redo buttons' tooltips.
    virtual QString getCommandString() = 0;
};
