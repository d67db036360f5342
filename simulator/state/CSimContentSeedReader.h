#pragma once

#include <QJsonValue>
#include <QString>

class CSimContentStore;

// Reads the "content" object of a seed file into a content store:
//   { "compositions": [ { "id": "...", "title": "...", "encrypted": true, ... } ],
//     "keys": [ { "id": "...", "cplId": "...", "notValidBefore": "now-1d", ... } ],
//     "shows": [ { "playlist": "<ShowPlaylist version=\"1.0\">...</ShowPlaylist>" } ],
//     "specialClips": [ { "title": "...", "type": "Black", ... } ],
//     "cplCheckOptions": [ "VerifyHashes", ... ] }
// The keys of each entry are the field names of CSimComposition, CSimKey,
// CSimShow and CSimSpecialClip (README.md lists them); times as
// CSimJsonFields::time reads them. A show's summary is read from its
// playlist. False, with the reason, on the first error.
class CSimContentSeedReader
{
public:
    static bool read(const QJsonValue &content, CSimContentStore &store, QString *error);
};
