#pragma once

#include "CSimResultCodes.h"
#include "CSimStorageItem.h"
#include "soapStub.h"

#include <cstdint>
#include <string>
#include <vector>

// One ingest job: an item copied from an external storage.
struct CSimIngestJob
{
    std::string id;
    std::string title;
    std::string externalStorageUrl;
    CSimStorageItem item;
    ns1__IngestJobState state = ns1__IngestJobState__Pending;
    std::uint64_t totalSizeInBytes = 0;
    std::uint64_t remainingSizeInBytes = 0;
    std::uint64_t transferSpeedInBytesPerSecond = 0;
    std::int64_t startDateSeconds = 0;
    std::int64_t endDateSeconds = 0;
    unsigned int error = 0;
};

// The server's ingest queue. One job runs at a time, the oldest pending one
// unless a switch chose another; it copies transferSpeed() bytes per
// simulated second (TransferSpeedInBytesPerSecond unless a test sets
// another; at 0 the running job stays running and copies nothing):
//
//   Pending --(its turn)--> Running --(all bytes copied)--> Completed
//   Pending, Running, Blocked --abort--> Canceled
//   Running --block--> Blocked --unblock--> Running
//
// switchTo makes a pending job the running one and puts the running job back
// in front of the pending ones. clearHistory removes the completed, failed
// and canceled jobs. update() returns the jobs completed since the last call
// so the caller can add their items to the content store.
class CSimIngestQueue
{
public:
    static constexpr std::uint64_t TransferSpeedInBytesPerSecond = 100ull * 1000 * 1000;

    // The new job's id.
    std::string add(
        const std::string &title, const std::string &url, const CSimStorageItem &item, std::int64_t nowMs);
    // UnknownId when a listed job does not exist, WrongState when one has
    // already ended; then nothing is aborted.
    SimResult abort(const std::vector<std::string> &ids, std::int64_t nowMs);
    SimResult switchTo(const std::string &id, std::int64_t nowMs);
    void clearHistory();
    SimResult block(std::int64_t nowMs);
    // The speed of the running job from now on, and of every job started later.
    void setTransferSpeed(std::uint64_t bytesPerSecond, std::int64_t nowMs);
    std::uint64_t transferSpeed() const { return m_transferSpeed; }
    SimResult unblock(std::int64_t nowMs);

    std::vector<CSimIngestJob> update(std::int64_t nowMs);

    const std::vector<CSimIngestJob> &jobs() const { return m_jobs; }
    // The running or blocked job, or null.
    const CSimIngestJob *currentJob() const;
    bool isBlocked() const { return m_blocked; }

private:
    CSimIngestJob *find(const std::string &id);
    CSimIngestJob *running();
    void startNext(std::int64_t nowMs);

    std::vector<CSimIngestJob> m_jobs;
    std::int64_t m_lastUpdateMs = 0;
    bool m_blocked = false;
    int m_nextId = 1;
    std::uint64_t m_transferSpeed = TransferSpeedInBytesPerSecond;
};
