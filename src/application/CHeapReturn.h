#pragma once

#include <QtGlobal>

// Gives the heap's free memory back to the system after work that freed a
// lot of it: a large list answer is parsed on the command engine's worker
// thread (its own malloc arena) and copied into the models on the GUI
// thread, and what both threads freed on the way (the answer's text, the
// SOAP parse, the received records of an answer alike to the held one, the
// rows of a rebuilt list) would otherwise stay resident in the arenas for
// later use. On a device with little memory the console gives it back.
//
// afterLargeList() asks for it once the event loop is free again (after the
// answer's slots have run and their copies are gone); several asks before
// then are one return, which runs on a thread of Qt's global pool: walking
// the heaps after a large list was freed takes tens of milliseconds, up to
// hundreds on a busy machine, and the GUI thread then waits only where it
// allocates from the arena being walked. Only glibc's allocator keeps freed
// memory this way; elsewhere nothing is done. GUI thread only, but for
// returns(), which any thread may read.
//
// fixThresholds(), once at start, keeps glibc's thresholds at their initial
// values: by default, freeing one block it had mapped of its own (a large
// answer's text) raises the size from which blocks are mapped to that
// block's size, and the size of free memory at the heap's top it keeps to
// twice that, so that after one large answer tens of MB freed on the way
// would stay resident.
class CHeapReturn
{
public:
    // From this many records on, a list counts as large.
    static constexpr qsizetype LargeList = 1000;

    CHeapReturn() = delete;

    // Blocks from MapThreshold bytes on are mapped on their own (and given
    // back when freed); free memory at a heap's top beyond TrimThreshold
    // bytes is given back when freed.
    static constexpr int MapThreshold = 128 * 1024;
    static constexpr int TrimThreshold = 128 * 1024;
    // Sets both thresholds for the process; before any thread but the
    // main one runs.
    static void fixThresholds();
    // Asks for a return from the event loop, made on a pool thread, when the
    // list had LargeList records or more.
    static void afterLargeList(qsizetype records);
    // Whether a return has been asked for and not yet handed to the pool.
    static bool pending();
    // Gives the free memory of every arena back now, on the calling thread.
    static void returnFreeMemory();
    // How many returns have been done in this process (counted once done).
    static int returns();
};
