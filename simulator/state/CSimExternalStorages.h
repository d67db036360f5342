#pragma once

#include "CSimExternalStorage.h"

#include <string>
#include <vector>

// The external storages the server sees, in the order they were added, by
// URL. With reportOmitsOptions set, parsing reports leave out the options
// (as servers of older versions do).
class CSimExternalStorages
{
public:
    // One connected USB disk holding two compositions, a key for the first
    // and a show.
    CSimExternalStorages();

    // A connected storage of itemCount items, for large scans: of every ten
    // items eight compositions, a key for the composition before it and a
    // show, each id and title numbered.
    static CSimExternalStorage generated(const std::string &url, int itemCount);

    // Adds the storage or replaces the one with the same URL. The server's
    // storage list changes: CSimStateData::addExternalStorage also moves its
    // change time.
    void add(const CSimExternalStorage &storage);
    // False when no storage has the URL.
    bool remove(const std::string &url);
    // Replaces every storage (a seed's list).
    void replaceAll(const std::vector<CSimExternalStorage> &storages) { m_storages = storages; }
    CSimExternalStorage *find(const std::string &url);
    const std::vector<CSimExternalStorage> &storages() const { return m_storages; }
    void update(std::int64_t nowMs);

    bool reportOmitsOptions = false;

private:
    std::vector<CSimExternalStorage> m_storages;
};
