#include "CUndoRedoManager.h"

#include "CUndoRedoStack.h"

CUndoRedoManager::CUndoRedoManager(CSchedulerScene *scene)
    : m_scene(scene)
    , m_stack(std::make_unique<CUndoRedoStack>())
{
}

CUndoRedoManager::~CUndoRedoManager() = default;

void CUndoRedoManager::pushCommand(IUndoCommand *command)
{
    delete command;
}

void CUndoRedoManager::addAddShowCommand(const CShowInfo &, qint64) {}
void CUndoRedoManager::addRemoveShowCommand(const CShowInfo &, qint64) {}
void CUndoRedoManager::addMoveShowCommand(const CShowInfo &, qint64, qint64) {}
void CUndoRedoManager::addCopyShowCommand(const CShowInfo &, qint64, qint64) {}
void CUndoRedoManager::addMoveDayCommand(const CDaySchedule &, const QDate &, const CDaySchedule &, const QDate &) {}
void CUndoRedoManager::addCopyDayCommand(const CDaySchedule &, const QDate &, const CDaySchedule &, const QDate &) {}
void CUndoRedoManager::addClearDayCommand(const CDaySchedule &, const QDateTime &) {}
void CUndoRedoManager::undo() {}
void CUndoRedoManager::redo() {}
void CUndoRedoManager::executeCache() {}
void CUndoRedoManager::publishUndoRedoStackState() {}
