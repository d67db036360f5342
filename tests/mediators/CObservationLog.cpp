/*
 * Keeps one list behind a mutex, so that callbacks on different threads can append while a test
 * reads. Each append wakes waitForCount, which sleeps on the same mutex until enough entries exist
 * or time runs out. Readers get a copy and work on it without the lock.
 */
#include "CObservationLog.h"

#include <QDeadlineTimer>
#include <QThread>

namespace PendrelTest {

void CObservationLog::append(const Observation &observation)
{
    QMutexLocker locker(&m_mutex);
    m_entries.append(observation);
    // Set on the stored copy, so a thread filled in by the caller is overwritten.
    m_entries.last().thread = QThread::currentThread();
    m_changed.wakeAll();
}

void CObservationLog::note(const QString &event)
{
    append({QString(), event, {}, nullptr});
}

QList<Observation> CObservationLog::entries() const
{
    QMutexLocker locker(&m_mutex);
    return m_entries;
}

QStringList CObservationLog::names() const
{
    QStringList names;
    for (const Observation &entry : entries()) {
        names << (entry.observer.isEmpty() ? entry.operation : entry.observer + u':' + entry.operation);
    }
    return names;
}

bool CObservationLog::waitForCount(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker locker(&m_mutex);
    while (m_entries.size() < count) {
        if (!m_changed.wait(&m_mutex, deadline)) {
            // An entry may arrive just as time runs out, so the count decides, not the timeout.
            return m_entries.size() >= count;
        }
    }
    return true;
}

void CObservationLog::clear()
{
    QMutexLocker locker(&m_mutex);
    m_entries.clear();
}

} // namespace PendrelTest
