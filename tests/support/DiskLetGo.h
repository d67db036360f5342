#pragma once

#include "CFileWriter.h"

#include <QSemaphore>

#include <atomic>
#include <thread>

namespace PendrelTest {

// Lets a held disk step go after `ms` unless it is ended first, so that a
// quit that waits for the disk fails its test rather than hangs it.
class DiskLetGo
{
public:
    DiskLetGo(CFileWriter::HeldStep &disk, int ms);
    ~DiskLetGo();
    DiskLetGo(const DiskLetGo &) = delete;
    DiskLetGo &operator=(const DiskLetGo &) = delete;

    // Whether the disk was let go: what held it waited for it.
    bool letGo() const { return m_letGo; }

private:
    QSemaphore m_ended;
    std::atomic<bool> m_letGo {false};
    std::thread m_watch;
};

} // namespace PendrelTest
