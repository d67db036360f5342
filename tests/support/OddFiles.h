#pragma once

#include <QString>

#include <functional>

namespace PendrelTest {

// What can stand where a program expects a small regular file.
enum class OddFile {
    DeviceLink,   // a symbolic link to /dev/zero: size 0, endless content
    Fifo,         // a named pipe nobody writes to
    Directory,    // a directory
    Unreadable,   // a regular file of mode 0000
};

// Puts the odd thing at path (whatever was there is removed first, its
// folder made when missing); false when it could not be made.
bool makeOddFile(OddFile kind, const QString &path);
// Removes whatever is at path (a directory with its content) and gives its
// folder back its write permission.
void removeOddFile(const QString &path);

// Runs call on a thread of its own and waits up to timeoutMs for it to
// return. A call that is still waiting then (blocked on the FIFO at
// fifoPath, in its open() or read()) is let go: the FIFO is opened for
// writing and closed, as often as it takes, until the call has returned.
// True when it returned within the time.
bool returnsWithoutWaiting(const QString &fifoPath, const std::function<void()> &call, int timeoutMs = 10000);

// While it lives, the calling thread obeys file permissions even as root:
// the capabilities that override them (CAP_DAC_OVERRIDE,
// CAP_DAC_READ_SEARCH) are taken out of the thread's effective set, and put
// back at the end. Without them nothing changes.
class ScopedFilePermissions
{
public:
    ScopedFilePermissions();
    ~ScopedFilePermissions();
    ScopedFilePermissions(const ScopedFilePermissions &) = delete;
    ScopedFilePermissions &operator=(const ScopedFilePermissions &) = delete;

private:
    bool m_lowered = false;
};

} // namespace PendrelTest
