#pragma once

#include "IUndoCommand.h"

#include <QDate>
#include <QDateTime>
#include <QObject>

#include <memory>

class CSchedulerScene;
class CUndoRedoStack;

// The scene's undo history: records every edit of the calendar as a
// command, replays it on undo and redo, and publishes the state of the undo
// and redo buttons after every change.
class CUndoRedoManager : public QObject
{
    Q_OBJECT
public:
    explicit CUndoRedoManager(CSchedulerScene *scene);
    ~CUndoRedoManager() override;

    void addAddShowCommand(const CShowInfo &show, qint64 startTime);
    void addRemoveShowCommand(const CShowInfo &show, qint64 startTime);
    void addMoveShowCommand(const CShowInfo &show, qint64 oldStartTime, qint64 newStartTime);
    void addCopyShowCommand(const CShowInfo &show, qint64 sourceStartTime, qint64 copyStartTime);
    // The source day first.
    void addMoveDayCommand(const CDaySchedule &sourceShows, const QDate &sourceDate,
        const CDaySchedule &destinationShows, const QDate &destinationDate);
    // The destination day first.
    void addCopyDayCommand(const CDaySchedule &destinationShows, const QDate &destinationDate,
        const CDaySchedule &sourceShows, const QDate &sourceDate);
    void addClearDayCommand(const CDaySchedule &shows, const QDateTime &day);

    // Records a command (the manager owns it from here) and publishes.
    void pushCommand(IUndoCommand *command);

    void undo();
    void redo();
    // Completes the oldest command waiting for its day; the scene calls it
    // after every rebuild of its show items.
    void executeCache();
    // Forgets the whole history and publishes: the edits it replays are
    // gone (a day replaced by the server's copy), and undoing another day's
    // edit could rest on one of them.
    void clear();

    // The history as it stands.
    const CUndoRedoStack &stack() const { return *m_stack; }

    // Emits both signals: whether the stack holds a command and its text.
    void publishUndoRedoStackState();

signals:
    void signalUndoStackState(bool enabled, QString text);
    void signalRedoStackState(bool enabled, QString text);

private:
    CSchedulerScene *m_scene;
    std::unique_ptr<CUndoRedoStack> m_stack;
};
