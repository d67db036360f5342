/*
 * Turns calendar edits into command objects bound to the scene and hands them to the stack, which
 * stores, replays and deletes them. Each operation that can change the stack ends by publishing
 * the state of both directions, so listeners need not query it. A command waiting for its day is
 * on neither the undo nor the redo stack, so the published state leaves it out until
 * executeCache() completes it.
 */
#include "CUndoRedoManager.h"

#include "CAddShowCommand.h"
#include "CClearDayCommand.h"
#include "CCopyDayCommand.h"
#include "CCopyShowCommand.h"
#include "CMoveDayCommand.h"
#include "CMoveShowCommand.h"
#include "CRemoveShowCommand.h"
#include "CSchedulerScene.h"
#include "CUndoRedoStack.h"

CUndoRedoManager::CUndoRedoManager(CSchedulerScene *scene)
    : m_scene(scene)
    , m_stack(std::make_unique<CUndoRedoStack>())
{ }

CUndoRedoManager::~CUndoRedoManager() = default;

// The stack only stores the command; neither undo() nor redo() runs here. Both states are
// published because a push also empties the redo stack.
void CUndoRedoManager::pushCommand(IUndoCommand *command)
{
    m_stack->push(command);
    publishUndoRedoStackState();
}

void CUndoRedoManager::addAddShowCommand(const CShowInfo &show, qint64 startTime)
{
    pushCommand(new CAddShowCommand(m_scene, show, startTime));
}

void CUndoRedoManager::addRemoveShowCommand(const CShowInfo &show, qint64 startTime)
{
    pushCommand(new CRemoveShowCommand(m_scene, show, startTime));
}

void CUndoRedoManager::addMoveShowCommand(const CShowInfo &show, qint64 oldStartTime, qint64 newStartTime)
{
    pushCommand(new CMoveShowCommand(m_scene, show, oldStartTime, newStartTime));
}

void CUndoRedoManager::addCopyShowCommand(const CShowInfo &show, qint64 sourceStartTime, qint64 copyStartTime)
{
    pushCommand(new CCopyShowCommand(m_scene, show, sourceStartTime, copyStartTime));
}

void CUndoRedoManager::addMoveDayCommand(const CDaySchedule &sourceShows, const QDate &sourceDate,
    const CDaySchedule &destinationShows, const QDate &destinationDate)
{
    // Source and destination have the same types, so the compiler cannot catch a swapped pair; the
    // copy command below takes them the other way round.
    pushCommand(new CMoveDayCommand(m_scene, sourceShows, sourceDate, destinationShows, destinationDate));
}

void CUndoRedoManager::addCopyDayCommand(const CDaySchedule &destinationShows, const QDate &destinationDate,
    const CDaySchedule &sourceShows, const QDate &sourceDate)
{
    pushCommand(new CCopyDayCommand(m_scene, destinationShows, destinationDate, sourceShows, sourceDate));
}

void CUndoRedoManager::addClearDayCommand(const CDaySchedule &shows, const QDateTime &day)
{
    pushCommand(new CClearDayCommand(m_scene, shows, day));
}

void CUndoRedoManager::clear()
{
    m_stack->clear();
    publishUndoRedoStackState();
}

void CUndoRedoManager::undo()
{
    m_stack->undo();
    publishUndoRedoStackState();
}

void CUndoRedoManager::redo()
{
    m_stack->redo();
    publishUndoRedoStackState();
}

void CUndoRedoManager::executeCache()
{
    // The count before the call shows whether a command left the cache. Going from 2 to 1 asks for
    // another rebuild; staying at 2 means the first command still waits, and going from 1 to 0
    // leaves nothing to do. Each request follows a shrinking cache, so the chain of rebuilds ends.
    const int waiting = m_stack->cache().size();
    m_stack->executeCache();
    // One command completes per rebuild: the next one waiting needs another
    // rebuild, which nothing else may bring.
    if (m_scene && m_stack->cache().size() < waiting && !m_stack->cache().isEmpty())
        m_scene->showScheduleContainer();
    publishUndoRedoStackState();
}

void CUndoRedoManager::publishUndoRedoStackState()
{
    emit signalUndoStackState(m_stack->hasUndoableCommands(), m_stack->undoStackCommandString());
    emit signalRedoStackState(m_stack->hasRedoableCommands(), m_stack->redoStackCommandString());
}
