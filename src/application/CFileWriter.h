#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <cerrno>
#include <functional>

class CWriteCallOff;

// The one way the console writes a file: its settings, the access file, the
// kept show and the operator's exports. The whole content goes to a new
// file beside the target, is written, flushed, synced to the disk and its
// size read back; only then is it renamed over the target, with a
// modification time later than the old file's by a millisecond at least (a
// reader that keeps what it read while size and time stay, as Qt's settings
// reader does, sees every new content). Any failure on
// the way leaves the target as it was and nothing else behind, and comes
// back with its reason: the caller tells it, never "saved" or "kept".
//
// The new file bears a name of the writer's own (CWriteTemporary): one that
// a write cut short left behind (the console killed, the machine down) is
// known as such and removed at the next write of the same target (and at
// the console's start for the files it writes: removeLeftovers), and no
// other file beside the target is ever touched. It is written unbuffered
// and every step is checked: a write smaller than a buffer would otherwise
// fail only when the file is closed (a full file system), after a rename
// that had put the empty file in the target's place.
class CFileWriter
{
public:
    CFileWriter() = delete;

    // The steps of a write, in order.
    enum class Step { Open, Write, Flush, Sync, Rename };

    struct Result
    {
        bool written = false;
        // Why it was not written, in a few words (empty when written).
        QString reason;
        explicit operator bool() const { return written; }
    };

    // Writes bytes as the whole content of the file at path, replacing it.
    // permissions, when given, are the new file's before it takes the
    // target's place; otherwise a new file gets the usual ones.
    // callOff, when given, may call the write off from another thread up to
    // the rename (CWriteCallOff): the target then stays as it was and the
    // new file goes, with calledOffReason() as the reason.
    static Result write(const QString &path, const QByteArray &bytes,
                        QFileDevice::Permissions permissions = QFileDevice::Permissions(),
                        CWriteCallOff *callOff = nullptr);
    static QString calledOffReason();
    // Whether write() could replace the file with bytes now: every step but
    // the rename is taken with a new file beside the target (on a full
    // disk the write fails as write() would), and the new file goes again.
    // The target is not touched.
    static Result tryWrite(const QString &path, const QByteArray &bytes);

    // Removes the new files that writes of the target cut short left beside
    // it (those of ended processes, and this one's that no write holds);
    // their count.
    static int removeLeftovers(const QString &path);
    // The same in the folder, for every target whose file name isTarget
    // takes.
    static int removeLeftovers(const QString &folder, const std::function<bool(const QString &)> &isTarget);

    // For tests: while it lives, every write fails at its step with the
    // error number given, as the system would report it.
    class InjectedFailure
    {
    public:
        explicit InjectedFailure(Step step, int error = ENOSPC);
        ~InjectedFailure();
        InjectedFailure(const InjectedFailure &) = delete;
        InjectedFailure &operator=(const InjectedFailure &) = delete;
    };

    // For tests: while it lives and until released, every write of the
    // path (of any path when empty) waits at its step as on a disk that
    // has stopped answering: before the file is synced (Sync), or once its
    // rename has begun (Rename).
    class HeldStep
    {
    public:
        explicit HeldStep(Step step, const QString &path = QString());
        ~HeldStep();
        HeldStep(const HeldStep &) = delete;
        HeldStep &operator=(const HeldStep &) = delete;

        // Whether a write waits at the step (up to timeoutMs for one to).
        bool waitUntilHeld(int timeoutMs);
        // Lets every write waiting go on, and those to come pass.
        void release();
    };

private:
    static Result writeOrTry(const QString &path, const QByteArray &bytes, QFileDevice::Permissions permissions,
                             CWriteCallOff *callOff, bool trial);
};
