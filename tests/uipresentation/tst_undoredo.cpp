// The scheduler's undo history: the three lists of the stack moved by the
// commands' answers, the button states the manager publishes, and the data
// and texts of the seven recorded edits.
#include "CAddShowCommand.h"
#include "CClearDayCommand.h"
#include "CCopyDayCommand.h"
#include "CCopyShowCommand.h"
#include "CMoveDayCommand.h"
#include "CMoveShowCommand.h"
#include "CRemoveShowCommand.h"
#include "CUndoRedoManager.h"
#include "CUndoRedoStack.h"
#include "PendrelTestMain.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A command answering as the test tells it; it notes its destruction.
class FakeCommand : public IUndoCommand
{
public:
    // The list behind deleted is borrowed and is written to by the destructor, so it has to
    // outlive the command. Tests that don't care about destruction leave it null.
    FakeCommand(QString text, QStringList *deleted = nullptr)
        : m_text(std::move(text))
        , m_deleted(deleted)
    { }
    ~FakeCommand() override
    {
        // Texts are appended in the order of destruction, so one comparison of the list shows both
        // which commands were released and in what order.
        if (m_deleted)
            m_deleted->append(m_text);
    }
    // Counts the call and gives the preset answer. On true the stack moves the command to the redo
    // stack; on false it puts the command in the cache, to be finished later by executeCache().
    bool undo() override
    {
        ++undos;
        return undoResult;
    }
    // Mirror of undo(): true brings the command back to the undo stack, false sends it to the
    // cache.
    bool redo() override
    {
        ++redos;
        return redoResult;
    }
    // The answer decides where a cached command goes: 1 reports a completed undo and leads to the
    // redo stack, 2 reports a completed redo and leads to the undo stack, 0 leads to neither and
    // the command is deleted.
    int executeCache() override { return cacheResult; }
    QString getCommandString() override { return m_text; }

    // Public so that a test can set the answers before it pushes the command. With the defaults
    // undo and redo complete at once and the cache is not involved.
    bool undoResult = true;
    bool redoResult = true;
    int cacheResult = 1;
    int undos = 0;
    int redos = 0;

private:
    QString m_text;
    QStringList *m_deleted;
};

// Reduces a list of commands to their captions, in list order with the oldest first, so that a
// whole stack can be compared in one line.
QStringList texts(const QVector<IUndoCommand *> &commands)
{
    QStringList result;
    for (IUndoCommand *command : commands)
        result << command->getCommandString();
    return result;
}

// Builds the argument list as QSignalSpy records it for a signal with a flag and a text, so that
// it compares directly with an entry of the spy.
QList<QVariant> state(bool enabled, const QString &text)
{
    return {enabled, text};
}

// Gives an equal show on each call: 5400000 ms are 90 minutes. Only the title appears in the
// expected command texts.
CShowInfo matinee()
{
    CShowInfo show;
    show.setId(QStringLiteral("id-1"));
    show.setTitle(QStringLiteral("Matinee"));
    show.setDurationInMilliseconds(5400000);
    return show;
}

// Converts local wall-clock time to seconds since the epoch. The expected texts are local times
// too, so 14:00 reads as "02:00 pm" whatever time zone the test runs in.
qint64 at(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime).toSecsSinceEpoch();
}

} // namespace

// Qt Test runs the private slots as test cases, and a slot ending in _data fills the rows for the
// slot of the same name without the suffix. Each case builds its own manager, stack or commands,
// so no history carries over between them.
class TestUndoRedo : public QObject
{
    Q_OBJECT
private slots:
    void pushKeepsTheNewestTen()
    {
        // Declared before the manager and therefore destroyed after it, so a command that dies
        // along with the manager still has a list to write to.
        QStringList deleted;
        CUndoRedoManager manager(nullptr);
        QSignalSpy undoState(&manager, &CUndoRedoManager::signalUndoStackState);
        QSignalSpy redoState(&manager, &CUndoRedoManager::signalRedoStackState);
        for (int i = 1; i <= 11; ++i)
            manager.pushCommand(new FakeCommand(QStringLiteral("edit %1").arg(i), &deleted));
        // The eleventh push goes over the limit of ten and releases the oldest command alone. The
        // count of 11 shows one publication for each push, including the one that drops a command.
        QCOMPARE(deleted, QStringList {"edit 1"});
        QCOMPARE(undoState.count(), 11);
        QCOMPARE(undoState.last(), state(true, "edit 11"));
        QCOMPARE(redoState.last(), state(false, QString()));
    }

    void pushAfterUndoEmptiesRedoButKeepsCache()
    {
        QStringList deleted;
        CUndoRedoStack stack;
        auto *waiting = new FakeCommand(QStringLiteral("waiting"), &deleted);
        // This command will refuse its undo, which is the way to get it into the cache.
        waiting->undoResult = false;
        stack.push(waiting);
        stack.push(new FakeCommand(QStringLiteral("undone"), &deleted));
        // The newest command goes first: "undone" completes and moves to the redo stack, then
        // "waiting" answers false and moves to the cache. The undo stack is empty afterwards.
        stack.undo();
        stack.undo();
        QCOMPARE(texts(stack.redoStack()), QStringList {"undone"});
        QCOMPARE(texts(stack.cache()), QStringList {"waiting"});

        // A new edit makes the undone ones unreachable, so push deletes the redo stack. A cached
        // command is still halfway through its own action and has to survive the push.
        stack.push(new FakeCommand(QStringLiteral("new"), &deleted));
        QCOMPARE(deleted, QStringList {"undone"});
        QVERIFY(stack.redoStack().isEmpty());
        QCOMPARE(texts(stack.cache()), QStringList {"waiting"});
        QCOMPARE(texts(stack.undoStack()), QStringList {"new"});
    }

    // A command whose day is not on screen waits; the buttons show what
    // the two stacks still hold.
    void waitingCommandLeavesBothStacks()
    {
        CUndoRedoManager manager(nullptr);
        manager.pushCommand(new FakeCommand(QStringLiteral("first")));
        manager.pushCommand(new FakeCommand(QStringLiteral("second")));
        // Moves "second" to the redo stack, where the push of "away" below deletes it. That leaves
        // "first" and "away" to undo and nothing to redo.
        manager.undo();
        auto *away = new FakeCommand(QStringLiteral("away"));
        away->undoResult = false;
        away->cacheResult = 1;
        manager.pushCommand(away);
        // The spies start after the preparation, so they record just the states published by the
        // calls below.
        QSignalSpy undoState(&manager, &CUndoRedoManager::signalUndoStackState);
        QSignalSpy redoState(&manager, &CUndoRedoManager::signalRedoStackState);

        // "away" answers false and leaves the undo stack without reaching the redo stack, so the
        // undo button falls back to "first" and the redo button stays disabled.
        manager.undo();
        QCOMPARE(away->undos, 1);
        QCOMPARE(undoState.last(), state(true, "first"));
        QCOMPARE(redoState.last(), state(false, QString()));

        // The answer 1 completes the waiting undo, so "away" becomes the command to redo while the
        // undo button keeps showing "first".
        manager.executeCache();
        QCOMPARE(undoState.last(), state(true, "first"));
        QCOMPARE(redoState.last(), state(true, "away"));
    }

    void cacheCompletesOnePerCallOldestFirst()
    {
        CUndoRedoStack stack;
        // Its undo succeeds by default and only its redo has to wait; the other command waits on
        // its undo. The cache thus holds one command of each direction.
        auto *redoneLater = new FakeCommand(QStringLiteral("redone later"));
        redoneLater->redoResult = false;
        redoneLater->cacheResult = 2;
        auto *undoneLater = new FakeCommand(QStringLiteral("undone later"));
        undoneLater->undoResult = false;
        undoneLater->cacheResult = 1;
        stack.push(redoneLater);
        stack.push(undoneLater);
        stack.undo(); // "undone later" waits
        stack.undo(); // "redone later" to the redo stack
        stack.redo(); // ... and waits
        QCOMPARE(texts(stack.cache()), (QStringList {"undone later", "redone later"}));
        QVERIFY(stack.undoStack().isEmpty() && stack.redoStack().isEmpty());

        // "undone later" was cached first and is handled first; its answer 1 puts it on the redo
        // stack. The other command stays in the cache until the next call.
        stack.executeCache();
        QCOMPARE(texts(stack.cache()), QStringList {"redone later"});
        QCOMPARE(texts(stack.redoStack()), QStringList {"undone later"});
        // Now "redone later" answers 2, a completed redo, and returns to the undo stack.
        stack.executeCache();
        QVERIFY(stack.cache().isEmpty());
        QCOMPARE(texts(stack.undoStack()), QStringList {"redone later"});
        stack.executeCache(); // nothing waits: nothing changes
        QCOMPARE(texts(stack.redoStack()), QStringList {"undone later"});
        QCOMPARE(texts(stack.undoStack()), QStringList {"redone later"});
    }

    // The limit of ten belongs to push: commands coming back from the redo
    // stack or the cache are all kept.
    void returningCommandsAreNotLimited()
    {
        CUndoRedoStack stack;
        for (int i = 1; i <= 10; ++i)
            stack.push(new FakeCommand(QStringLiteral("edit %1").arg(i)));
        // Edits 10 and 9 go to the redo stack, which leaves eight commands to undo. Pushing
        // "waiting" deletes those two and makes nine, and "edit 12" makes ten, so no push goes
        // over the limit.
        stack.undo();
        stack.undo();
        auto *waiting = new FakeCommand(QStringLiteral("waiting"));
        waiting->redoResult = false;
        waiting->cacheResult = 2;
        stack.push(waiting);
        stack.push(new FakeCommand(QStringLiteral("edit 12")));
        QCOMPARE(stack.undoStack().size(), 10);
        // Takes "edit 12" off first and then "waiting", which leaves eight. "waiting" is now the
        // latest undone command, hence the one that redo picks.
        stack.undo();
        stack.undo(); // "waiting" to the redo stack
        stack.redo(); // ... waits for its day
        // Deletes "edit 12" from the redo stack and makes nine; "edit 14" makes ten. "waiting"
        // sits in the cache and does not count.
        stack.push(new FakeCommand(QStringLiteral("edit 13")));
        stack.push(new FakeCommand(QStringLiteral("edit 14")));
        QCOMPARE(stack.undoStack().size(), 10);
        // The answer 2 puts "waiting" on top of the ten commands without dropping the oldest,
        // which gives eleven.
        stack.executeCache();
        QCOMPARE(stack.undoStack().size(), 11);
        QCOMPARE(stack.undoStack().last()->getCommandString(), QStringLiteral("waiting"));
    }

    // A cached command that reports no completed action is not kept
    // anywhere, so it is released instead of lost.
    void cacheAnswerZeroReleasesTheCommand()
    {
        QStringList deleted;
        CUndoRedoStack stack;
        auto *command = new FakeCommand(QStringLiteral("odd"), &deleted);
        command->undoResult = false;
        command->cacheResult = 0;
        stack.push(command);
        stack.undo();
        stack.executeCache();
        // The destructor's note proves the release; empty lists alone could also mean that the
        // command was lost without being deleted.
        QCOMPARE(deleted, QStringList {"odd"});
        QVERIFY(stack.undoStack().isEmpty() && stack.redoStack().isEmpty() && stack.cache().isEmpty());
    }

    void emptyStacksPublishEmptyTooltips()
    {
        CUndoRedoManager manager(nullptr);
        QSignalSpy undoState(&manager, &CUndoRedoManager::signalUndoStackState);
        QSignalSpy redoState(&manager, &CUndoRedoManager::signalRedoStackState);
        // Three calls, three publications: undo and redo publish even when there is nothing to
        // move.
        manager.publishUndoRedoStackState();
        manager.undo();
        manager.redo();
        for (const QList<QVariant> &published : undoState)
            QCOMPARE(published, state(false, QString()));
        for (const QList<QVariant> &published : redoState)
            QCOMPARE(published, state(false, QString()));
        // Also guards the loop over undoState, which would compare nothing if no signal had
        // arrived.
        QCOMPARE(undoState.count(), 3);
    }

    void commandTexts_data()
    {
        // kind selects the case in the switch of commandTexts(); the last row, 6, is handled by
        // its default branch. Dates read day before month, so "01/05" is the first of May.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("add") << 0 << "Add Matinee at 01/05 02:00 pm";
        QTest::newRow("remove") << 1 << "Remove Matinee from 01/05 02:00 pm";
        QTest::newRow("move") << 2 << "Move Matinee from 01/05 02:00 pm to 02/05 04:30 pm";
        QTest::newRow("copy") << 3 << "Copy Matinee from 01/05 02:00 pm to 02/05 04:30 pm";
        QTest::newRow("move day") << 4 << "Move day from 01/05 to 02/05";
        QTest::newRow("copy day") << 5 << "Copy day from 01/05 to 02/05";
        QTest::newRow("clear day") << 6 << "Clear day for 01/05";
    }
    void commandTexts()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        const qint64 first = at(2013, 5, 1, 14, 0);
        const qint64 second = at(2013, 5, 2, 16, 30);
        const QDate may1(2013, 5, 1);
        const QDate may2(2013, 5, 2);
        // A day's schedule maps start times to shows; one entry is enough, because the texts of
        // day commands name just the dates.
        const CDaySchedule shows {{first, matinee()}};
        CUndoRedoManager manager(nullptr);
        QSignalSpy undoState(&manager, &CUndoRedoManager::signalUndoStackState);
        switch (kind) {
        case 0:
            manager.addAddShowCommand(matinee(), first);
            break;
        case 1:
            manager.addRemoveShowCommand(matinee(), first);
            break;
        case 2:
            manager.addMoveShowCommand(matinee(), first, second);
            break;
        case 3:
            manager.addCopyShowCommand(matinee(), first, second);
            break;
        case 4:
            // The source day comes first here and the destination day first in the copy below, yet
            // both rows expect "from 01/05 to 02/05". Swapped arguments would therefore show up as
            // swapped dates.
            manager.addMoveDayCommand(shows, may1, {}, may2);
            break;
        case 5:
            manager.addCopyDayCommand({}, may2, shows, may1);
            break;
        default:
            // Takes the day as a date with time, given here as local midnight, while the text
            // shows the date alone.
            manager.addClearDayCommand(shows, QDateTime(may1, QTime(0, 0), Qt::LocalTime));
            break;
        }
        // Exactly one publication shows that each of the add methods pushes one command.
        QCOMPARE(undoState.count(), 1);
        QCOMPARE(undoState.last(), state(true, text));
        // Undo moves it to the redo button's tooltip.
        QSignalSpy redoState(&manager, &CUndoRedoManager::signalRedoStackState);
        // The redo button becomes enabled only if the real command's undo reports success;
        // otherwise the command would go to the cache. It has to do so although the manager was
        // built with nullptr.
        manager.undo();
        QCOMPARE(redoState.last(), state(true, text));
    }

    // Day move takes the source first, day copy the destination first.
    void dayArgumentOrders()
    {
        const CDaySchedule source {{at(2013, 5, 1, 14, 0), matinee()}};
        // Two shows against one in the source, with different start times, so that the key
        // comparisons fail if the two schedules get mixed up.
        const CDaySchedule destinationBefore {
            {at(2013, 5, 2, 10, 0), matinee()}, {at(2013, 5, 2, 20, 0), matinee()}};
        const QDate may1(2013, 5, 1);
        const QDate may2(2013, 5, 2);
        CMoveDayCommand move(nullptr, source, may1, destinationBefore, may2);
        CCopyDayCommand copy(nullptr, destinationBefore, may2, source, may1);
        // The casts give both pointers the common base type, without which the braced list would
        // have no single element type to loop over.
        for (const CDayPairCommand *command :
            {static_cast<CDayPairCommand *>(&move), static_cast<CDayPairCommand *>(&copy)}) {
            QCOMPARE(command->sourceDate(), may1);
            QCOMPARE(command->destinationDate(), may2);
            QCOMPARE(command->sourceShows().keys(), source.keys());
            QCOMPARE(command->destinationShows().keys(), destinationBefore.keys());
        }
        QCOMPARE(move.getCommandString(), QStringLiteral("Move day from 01/05 to 02/05"));
        QCOMPARE(copy.getCommandString(), QStringLiteral("Copy day from 01/05 to 02/05"));
    }

    // Starts past 2038 stay whole.
    void startsAfter2038()
    {
        const qint64 start = at(2040, 3, 14, 20, 15);
        const qint64 copyStart = at(2040, 3, 15, 9, 0);
        // Makes sure that the chosen date really lies past 2147483647, the largest 32-bit value;
        // otherwise the checks below would prove nothing about wide start times.
        QVERIFY(start > std::numeric_limits<qint32>::max());
        CCopyShowCommand copy(nullptr, matinee(), start, copyStart);
        QCOMPARE(copy.startTime(), start);
        QCOMPARE(copy.secondStartTime(), copyStart);
        QCOMPARE(
            copy.getCommandString(), QStringLiteral("Copy Matinee from 14/03 08:15 pm to 15/03 09:00 am"));
        CAddShowCommand add(nullptr, matinee(), start);
        QCOMPARE(add.startTime(), start);
        QCOMPARE(add.show().getId(), QStringLiteral("id-1"));
        // A command that has been neither undone nor redone yet reports 0.
        QCOMPARE(add.lastAction(), 0);
    }
};

// Q_OBJECT stands in a .cpp file here, so moc's output has to be included at the end, after the
// class it describes.
PENDREL_TEST_MAIN(TestUndoRedo)
#include "tst_undoredo.moc"
