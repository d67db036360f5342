#pragma once

#include <QProcess>
#include <QString>

namespace PendrelTest {

// A real file system of 64 KiB (tmpfs) for the tests of a full disk. It is
// mounted in a private mount namespace of a helper process (unshare -m as
// root, else in a user namespace of its own) and reached from this process
// through the helper's root (/proc/<pid>/root), so nothing of the machine's
// mounts changes; it goes when the object does. Where no namespace can be
// made (a container without the rights), isMounted() is false and error()
// says why.
class SmallFileSystem
{
public:
    SmallFileSystem();
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return !m_path.isEmpty(); }
    QString error() const { return m_error; }
    // The folder at the file system's root, as this process reaches it.
    QString path() const { return m_path; }
    // Takes every free byte with one file, then gives back so many bytes
    // (whole blocks of 4 KiB for a nearly full disk); false when that
    // could not be done.
    bool fill(qint64 leftFree = 0);
    // Gives the space taken by fill() back.
    bool release();

private:
    QProcess m_helper;
    QString m_path;
    QString m_error;
};

} // namespace PendrelTest
