/*
 * Moves each command between three lists according to what its undo(), redo() or executeCache()
 * answers. A command sits in at most one list at a time, which lets clear() delete the contents of
 * all three without freeing anything twice.
 */
#include "CUndoRedoStack.h"

#include "IUndoCommand.h"

namespace {
// Result of IUndoCommand::executeCache.
constexpr int kUndoCompleted = 1;
constexpr int kRedoCompleted = 2;
} // namespace

CUndoRedoStack::~CUndoRedoStack()
{
    clear();
}

void CUndoRedoStack::clear()
{
    qDeleteAll(m_undoStack);
    qDeleteAll(m_redoStack);
    qDeleteAll(m_cache);
    m_undoStack.clear();
    m_redoStack.clear();
    m_cache.clear();
}

void CUndoRedoStack::push(IUndoCommand *command)
{
    // Checked before appending: with 10 commands stored, the oldest is deleted and the new one
    // makes 10 again.
    if (m_undoStack.size() >= kUndoLimit)
        delete m_undoStack.takeFirst();
    m_undoStack.append(command);
    // The undone commands would replay on a calendar that the new edit has since changed.
    qDeleteAll(m_redoStack);
    m_redoStack.clear();
}

void CUndoRedoStack::undo()
{
    if (m_undoStack.isEmpty())
        return;
    // Taken off before it runs, so while undo() works the command is in no list and a call back
    // into the stack cannot delete or move it.
    IUndoCommand *command = m_undoStack.takeLast();
    if (command->undo())
        m_redoStack.append(command);
    else
        m_cache.append(command);
}

void CUndoRedoStack::redo()
{
    if (m_redoStack.isEmpty())
        return;
    IUndoCommand *command = m_redoStack.takeLast();
    if (command->redo())
        m_undoStack.append(command);
    else
        m_cache.append(command);
}

void CUndoRedoStack::executeCache()
{
    if (m_cache.isEmpty())
        return;
    IUndoCommand *command = m_cache.takeFirst();
    switch (command->executeCache()) {
    case kRedoCompleted:
        m_undoStack.append(command);
        break;
    case kUndoCompleted:
        m_redoStack.append(command);
        break;
    case IUndoCommand::kStillWaiting:
        // Back to the front, so that commands waiting behind it do not overtake it.
        m_cache.prepend(command);
        break;
    default:
        // Only commands that can wait enter the cache, and they all answer
        // 1 or 2; anything else could never be undone again.
        delete command;
        break;
    }
}

QString CUndoRedoStack::undoStackCommandString() const
{
    return m_undoStack.isEmpty() ? QString() : m_undoStack.last()->getCommandString();
}

QString CUndoRedoStack::redoStackCommandString() const
{
    return m_redoStack.isEmpty() ? QString() : m_redoStack.last()->getCommandString();
}
