/*
 * Polls the simulator's count of open connections every 10 ms for up to 5 seconds; the last count
 * decides the result.
 */
#include "ServerConnections.h"

#include "CSimulator.h"

#include <QElapsedTimer>
#include <QThread>

namespace {
constexpr int WaitMs = 5000;
constexpr int AskAgainMs = 10;
} // namespace

bool dropIdleConnections(CSimulator &sim)
{
    QElapsedTimer timer;
    timer.start();
    // Each round drops again, because a busy connection may have become idle since.
    for (sim.dropIdleConnections(); sim.openConnections() > 0 && timer.elapsed() < WaitMs;
         sim.dropIdleConnections())
        QThread::msleep(AskAgainMs);
    return sim.openConnections() == 0;
}

bool waitForConnectionsToEnd(CSimulator &sim)
{
    QElapsedTimer timer;
    timer.start();
    while (sim.openConnections() > 0 && timer.elapsed() < WaitMs)
        QThread::msleep(AskAgainMs);
    return sim.openConnections() == 0;
}
