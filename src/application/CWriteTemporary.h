#pragma once

#include <QFile>
#include <QString>

#include <functional>

// The new file of one write of the file writer (CFileWriter), beside its
// target under a name of the writer's own:
// ".<target's name>.<process id>-<six letters and digits>.new-content".
// It goes when the write fails or is called off. A write cut short (the
// process killed, the machine down) leaves it behind: the next write of the
// same target, and the console's start for the files it writes, remove
// such files of its own that no write holds any more, those of this process
// that none of its writes holds and those of a process that has ended.
// Nothing else in the folder is touched.
class CWriteTemporary
{
public:
    // For the target's path, its symbolic links followed.
    explicit CWriteTemporary(const QString &target);
    // Removes the file unless it took the target's place.
    ~CWriteTemporary();
    CWriteTemporary(const CWriteTemporary &) = delete;
    CWriteTemporary &operator=(const CWriteTemporary &) = delete;

    // Creates the file, open for writing without a buffer, with the
    // target's permissions when it exists (the usual ones otherwise); false
    // with the system's reason when it could not be made.
    bool create(QString *reason);
    QFile &file() { return m_file; }
    const QString &path() const { return m_path; }
    // Renames it over the target; false with the system's reason.
    bool renameOverTarget(QString *reason);
    // Closes and removes it.
    void discard();

    // Removes the writer's files left beside the target that no write
    // holds any more; their count.
    static int removeLeftovers(const QString &target);
    // The same in the folder for every target whose file name isTarget
    // takes (whether or not the target exists).
    static int removeLeftovers(const QString &folder, const std::function<bool(const QString &)> &isTarget);
    // Whether the name in the target's folder is one the writer gives to
    // the target's new files; its process id then.
    static bool isOwnName(const QString &target, const QString &name, qint64 *processId = nullptr);
    // Whether the name is one the writer gives to a new file; the file
    // name of its target and its process id then.
    static bool isOwnName(const QString &name, QString *targetName, qint64 *processId);

private:
    QString m_target;
    QString m_path;
    QFile m_file;
    bool m_inPlace = false;
};
