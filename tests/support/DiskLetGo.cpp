/*
 * A watch thread releases the held step after ms, unless the destructor wakes it first and joins
 * it.
 */
#include "DiskLetGo.h"

namespace PendrelTest {

DiskLetGo::DiskLetGo(CFileWriter::HeldStep &disk, int ms)
    : m_watch([this, &disk, ms] {
        if (m_ended.tryAcquire(1, ms))
            return;
        // Set before the release, so whoever that wakes already reads true.
        m_letGo = true;
        disk.release();
    })
{
}

DiskLetGo::~DiskLetGo()
{
    m_ended.release();
    m_watch.join();
}

} // namespace PendrelTest
