#include "CHeapReturn.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
bool g_pending = false;
std::atomic<int> g_returns {0};
} // namespace

void CHeapReturn::fixThresholds()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, MapThreshold);
    mallopt(M_TRIM_THRESHOLD, TrimThreshold);
#endif
}

void CHeapReturn::afterLargeList(qsizetype records)
{
    if (records < LargeList || g_pending || !QCoreApplication::instance())
        return;
    g_pending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        g_pending = false;
        QThreadPool::globalInstance()->start([] { returnFreeMemory(); });
    });
}

bool CHeapReturn::pending()
{
    return g_pending;
}

void CHeapReturn::returnFreeMemory()
{
#if defined(__GLIBC__)
    // Every arena, not only the calling thread's: the free pages inside the
    // heaps go back too, not only the top.
    malloc_trim(0);
#endif
    ++g_returns;
}

int CHeapReturn::returns()
{
    return g_returns.load();
}
