/*
 * Advances a queue of copy jobs by the clock. The jobs, ended ones included, live in one vector
 * whose order decides which pending job is next. Adding, aborting, switching, blocking, unblocking
 * and changing the speed first call update(), which charges the time since the last call to the
 * running job, and only then change anything. So time is always charged under the state and speed
 * that held while it passed. startNext() fills the running place when it is free.
 */
#include "CSimIngestQueue.h"

#include <algorithm>

namespace {

bool hasEnded(ns1__IngestJobState state)
{
    return state == ns1__IngestJobState__Completed || state == ns1__IngestJobState__Failed
        || state == ns1__IngestJobState__Canceled;
}

} // namespace

std::string CSimIngestQueue::add(
    const std::string &title, const std::string &url, const CSimStorageItem &item, std::int64_t nowMs)
{
    // Brings the queue's clock to nowMs so the new job gets no credit for earlier time: if an idle
    // queue last updated at 0 gets a job at 5000, an update at 6000 copies 1 s of data, not 6.
    update(nowMs);
    CSimIngestJob job;
    job.id = "ingest-" + std::to_string(m_nextId++);
    job.title = title;
    job.externalStorageUrl = url;
    job.item = item;
    job.totalSizeInBytes = item.sizeInBytes();
    job.remainingSizeInBytes = job.totalSizeInBytes;
    m_jobs.push_back(job);
    startNext(nowMs);
    // startNext() changes states but not the order, so the last job is still the new one.
    return m_jobs.back().id;
}

SimResult CSimIngestQueue::abort(const std::vector<std::string> &ids, std::int64_t nowMs)
{
    update(nowMs);
    // This pass checks all ids before the next one changes anything, so the next can use find()
    // without a null test. An id listed twice is just canceled twice.
    for (const std::string &id : ids) {
        const CSimIngestJob *job = find(id);
        if (!job)
            return SimResult::UnknownId;
        if (hasEnded(job->state))
            return SimResult::WrongState;
    }
    for (const std::string &id : ids) {
        CSimIngestJob *job = find(id);
        job->state = ns1__IngestJobState__Canceled;
        job->transferSpeedInBytesPerSecond = 0;
        job->endDateSeconds = nowMs / 1000;
    }
    // Canceling the running job frees its place; while the queue is blocked, this starts nothing.
    startNext(nowMs);
    return SimResult::Success;
}

SimResult CSimIngestQueue::switchTo(const std::string &id, std::int64_t nowMs)
{
    update(nowMs);
    CSimIngestJob *job = find(id);
    if (!job)
        return SimResult::UnknownId;
    if (job->state == ns1__IngestJobState__Running)
        return SimResult::Success;
    if (job->state != ns1__IngestJobState__Pending || m_blocked)
        return SimResult::WrongState;
    const std::string targetId = job->id;
    // The displaced job keeps its remaining bytes and start date, so it later resumes where it
    // stopped.
    if (CSimIngestJob *current = running()) {
        current->state = ns1__IngestJobState__Pending;
        current->transferSpeedInBytesPerSecond = 0;
    }
    // The chosen job moves to the front of the queue and runs.
    auto target = std::find_if(
        m_jobs.begin(), m_jobs.end(), [&](const CSimIngestJob &j) { return j.id == targetId; });
    // Copied before the erase, which invalidates target; firstOpen is looked up after the erase
    // for the same reason.
    CSimIngestJob moved = *target;
    m_jobs.erase(target);
    auto firstOpen = std::find_if(
        m_jobs.begin(), m_jobs.end(), [](const CSimIngestJob &j) { return !hasEnded(j.state); });
    moved.state = ns1__IngestJobState__Running;
    moved.transferSpeedInBytesPerSecond = m_transferSpeed;
    if (moved.startDateSeconds == 0)
        moved.startDateSeconds = nowMs / 1000;
    // With A completed, B running, C and D pending, switching to D gives A, D, B, C: ended jobs
    // stay in front, and B is the next to run after D.
    m_jobs.insert(firstOpen, moved);
    return SimResult::Success;
}

void CSimIngestQueue::clearHistory()
{
    m_jobs.erase(std::remove_if(
                     m_jobs.begin(), m_jobs.end(), [](const CSimIngestJob &j) { return hasEnded(j.state); }),
        m_jobs.end());
}

SimResult CSimIngestQueue::block(std::int64_t nowMs)
{
    update(nowMs);
    if (m_blocked)
        return SimResult::WrongState;
    // Set even when no job runs, so jobs added meanwhile stay Pending.
    m_blocked = true;
    if (CSimIngestJob *current = running()) {
        current->state = ns1__IngestJobState__Blocked;
        current->transferSpeedInBytesPerSecond = 0;
    }
    return SimResult::Success;
}

SimResult CSimIngestQueue::unblock(std::int64_t nowMs)
{
    // Runs while the job is still Blocked, so the blocked time passes without copying bytes.
    update(nowMs);
    if (!m_blocked)
        return SimResult::WrongState;
    m_blocked = false;
    for (CSimIngestJob &job : m_jobs) {
        if (job.state == ns1__IngestJobState__Blocked) {
            job.state = ns1__IngestJobState__Running;
            job.transferSpeedInBytesPerSecond = m_transferSpeed;
        }
    }
    // Matters when no job was Blocked: a pending one that was held back can start now.
    startNext(nowMs);
    return SimResult::Success;
}

void CSimIngestQueue::setTransferSpeed(std::uint64_t bytesPerSecond, std::int64_t nowMs)
{
    update(nowMs);
    m_transferSpeed = bytesPerSecond;
    if (CSimIngestJob *job = running())
        job->transferSpeedInBytesPerSecond = bytesPerSecond;
}

std::vector<CSimIngestJob> CSimIngestQueue::update(std::int64_t nowMs)
{
    std::vector<CSimIngestJob> completed;
    std::int64_t elapsedMs = std::max<std::int64_t>(0, nowMs - m_lastUpdateMs);
    // The clock never moves back, so an earlier nowMs copies nothing and no time is counted twice.
    m_lastUpdateMs = std::max(m_lastUpdateMs, nowMs);
    // A job that ends within the elapsed time hands the rest to the next one.
    while (CSimIngestJob *job = running()) {
        // At 100000000 bytes per second, 4000 ms allow 400000000 bytes. A job with 250000000 left
        // uses 2500 ms and ends; the remaining 1500 ms go to the next job.
        const std::uint64_t budget
            = static_cast<std::uint64_t>(elapsedMs) * job->transferSpeedInBytesPerSecond / 1000;
        if (budget < job->remainingSizeInBytes) {
            job->remainingSizeInBytes -= budget;
            break;
        }
        // Speed 0 gets here only when no bytes are left; the job then completes and uses up the
        // elapsed time, without a division by zero.
        const std::int64_t usedMs = job->transferSpeedInBytesPerSecond
            ? static_cast<std::int64_t>(job->remainingSizeInBytes * 1000 / job->transferSpeedInBytesPerSecond)
            : elapsedMs;
        elapsedMs -= std::min(elapsedMs, usedMs);
        job->remainingSizeInBytes = 0;
        job->transferSpeedInBytesPerSecond = 0;
        job->state = ns1__IngestJobState__Completed;
        // The moment the job ended within the elapsed time, which is also the start of the next
        // job, rather than nowMs.
        job->endDateSeconds = (nowMs - elapsedMs) / 1000;
        completed.push_back(*job);
        startNext(nowMs - elapsedMs);
    }
    return completed;
}

const CSimIngestJob *CSimIngestQueue::currentJob() const
{
    for (const CSimIngestJob &job : m_jobs) {
        if (job.state == ns1__IngestJobState__Running || job.state == ns1__IngestJobState__Blocked)
            return &job;
    }
    return nullptr;
}

CSimIngestJob *CSimIngestQueue::find(const std::string &id)
{
    for (CSimIngestJob &job : m_jobs) {
        if (job.id == id)
            return &job;
    }
    return nullptr;
}

CSimIngestJob *CSimIngestQueue::running()
{
    for (CSimIngestJob &job : m_jobs) {
        if (job.state == ns1__IngestJobState__Running)
            return &job;
    }
    return nullptr;
}

void CSimIngestQueue::startNext(std::int64_t nowMs)
{
    // currentJob() also counts a Blocked job, so no second job starts beside it.
    if (m_blocked || currentJob())
        return;
    for (CSimIngestJob &job : m_jobs) {
        if (job.state == ns1__IngestJobState__Pending) {
            job.state = ns1__IngestJobState__Running;
            job.transferSpeedInBytesPerSecond = m_transferSpeed;
            // 0 stands for not started yet; a job resumed after a switch keeps its first start
            // date.
            if (job.startDateSeconds == 0)
                job.startDateSeconds = nowMs / 1000;
            return;
        }
    }
}
