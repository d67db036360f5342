#pragma once

#include <QJsonValue>
#include <QString>

#include <vector>

class CSimExternalStorage;

// Reads the "externalStorages" list of a seed file:
//   [ { "url": "usb://sdc1", "name": "Alpha", "totalSizeInBytes": 2000000000000,
//       "usedSizeInBytes": 500000000000, "isConnected": true,
//       "content": { "compositions": [ ... ], "keys": [ ... ], "shows": [ ... ] } } ]
// The content is written as the seed's own "content" (CSimContentSeedReader);
// the storage holds its compositions, then its keys, then its shows, each in
// the listed order. False, with the reason, on the first error.
class CSimExternalStorageSeedReader
{
public:
    static bool read(const QJsonValue &list, std::vector<CSimExternalStorage> &storages, QString *error);
};
