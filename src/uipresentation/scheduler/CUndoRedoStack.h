#pragma once

#include <QString>
#include <QVector>

class IUndoCommand;

// The undo history's three lists, oldest first: the undo stack, the redo
// stack and the cache of commands waiting for their day to come on screen.
// It owns every command it holds.
class CUndoRedoStack
{
public:
    // At most this many commands are kept for undo; push drops the oldest.
    static constexpr int kUndoLimit = 10;

    CUndoRedoStack() = default;
    ~CUndoRedoStack();
    CUndoRedoStack(const CUndoRedoStack &) = delete;
    CUndoRedoStack &operator=(const CUndoRedoStack &) = delete;

    // Records a new command: drops the oldest beyond the limit and every
    // redo command; the cache stays.
    void push(IUndoCommand *command);
    // Undoes the newest command: to the redo stack when it finished, to the
    // cache when it waits for its day.
    void undo();
    // Redoes the newest undone command: to the undo stack or the cache.
    void redo();
    // Completes the oldest waiting command and moves it to the stack its
    // result names (1 an undo, 2 a redo); a command that waits for another
    // day stays first in the cache.
    void executeCache();
    // Forgets every command (the edits they replay are gone).
    void clear();

    bool hasUndoableCommands() const { return !m_undoStack.isEmpty(); }
    bool hasRedoableCommands() const { return !m_redoStack.isEmpty(); }
    // The top command's text, empty when the stack is empty.
    QString undoStackCommandString() const;
    QString redoStackCommandString() const;

    const QVector<IUndoCommand *> &undoStack() const { return m_undoStack; }
    const QVector<IUndoCommand *> &redoStack() const { return m_redoStack; }
    const QVector<IUndoCommand *> &cache() const { return m_cache; }

private:
    QVector<IUndoCommand *> m_undoStack;
    QVector<IUndoCommand *> m_redoStack;
    QVector<IUndoCommand *> m_cache;
};
