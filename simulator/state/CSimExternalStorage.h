#pragma once

#include "CSimResultCodes.h"
#include "CSimStorageItem.h"
#include "soapStub.h"

#include <cstdint>
#include <string>
#include <vector>

// How a storage is scanned, as the console asks for it.
struct CSimParsingOptions
{
    unsigned int maximumFolderDepth = 10;
    bool areMxfFilesParsed = true;
    bool areAssetmapSubFoldersParsed = true;
};

// One external storage (a USB disk or a network share) with the items on it,
// and the parse machine that finds them:
//
//   Idle, Completed, Interrupted --start--> ScanInProgress
//   ScanInProgress --(ScanDurationMs)--> Completed
//   ScanInProgress --(ScanDurationMs, scanErrorCode set)--> Interrupted
//   ScanInProgress --stop--> Interrupted
//
// While the scan runs, the processed file count and the items found grow
// with the elapsed time; an item counts as found once its share of the
// files has been processed. A storage that is not connected cannot be
// parsed (WrongState), nor can one already being parsed.
class CSimExternalStorage
{
public:
    static constexpr std::int64_t ScanDurationMs = 2000;

    std::string url;
    std::string name;
    std::uint64_t totalSizeInBytes = 0;
    std::uint64_t usedSizeInBytes = 0;
    bool isConnected = true;
    // Files beside the items (the scan goes through them all).
    unsigned int otherFileCount = 4;
    std::vector<CSimStorageItem> items;
    // When not 0, every scan fails at its end: Interrupted with this error.
    unsigned int scanErrorCode = 0;

    SimResult startParsing(const CSimParsingOptions &options, std::int64_t nowMs);
    SimResult stopParsing(std::int64_t nowMs);
    // Moves the scan up to nowMs.
    void update(std::int64_t nowMs);

    ns1__ParsingState parsingState() const { return m_state; }
    bool isBeingParsed() const { return m_state == ns1__ParsingState__ScanInProgress; }
    // The error of a scan that failed; 0 otherwise (also after a stop).
    unsigned int error() const { return m_error; }
    const CSimParsingOptions &options() const { return m_options; }
    unsigned int totalFileCount() const;
    unsigned int processedFileCount() const { return m_processedFiles; }
    // The items of the type found so far, in storage order.
    std::vector<const CSimStorageItem *> found(ns1__ItemType type) const;
    // Found items of the type from index first, at most count of them.
    std::vector<const CSimStorageItem *> page(
        ns1__ItemType type, unsigned int first, unsigned int count) const;
    // The item when the last parse found it.
    const CSimStorageItem *findFound(const std::string &id, ns1__ItemType type) const;

private:
    ns1__ParsingState m_state = ns1__ParsingState__Idle;
    CSimParsingOptions m_options;
    std::int64_t m_startMs = 0;
    unsigned int m_processedFiles = 0;
    unsigned int m_error = 0;
};
