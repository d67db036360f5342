#pragma once

#include <cstdint>

struct CSimStateData;
struct CSimIngestJob;

// Catches the timed machines of the ingest, external storage, automation,
// schedule and live IP areas up with the clock (the simulator calls it on
// every clock tick, so they move between requests too), and keeps what the
// main status shows of them current: the running ingest job, the next
// scheduled show, and the last-change times of the lists they alter.
class CSimTimedAreas
{
public:
    static void update(CSimStateData &data, std::int64_t nowMs);
    // The main status's next show and current ingest job, from the schedule
    // and the queue once they hold anything.
    static void mirrorIntoMainStatus(CSimStateData &data, std::int64_t nowMs);

private:
    // A completed job's item joins the server's content.
    static void deliver(CSimStateData &data, const CSimIngestJob &job, std::int64_t nowSeconds);
};
