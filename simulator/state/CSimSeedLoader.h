#pragma once

#include <QByteArray>
#include <QString>

class CSimState;

// Reads a seed file (JSON) into the simulator's state:
//   { "apiVersion": "1.2", "versionDetails": "...",
//     "productInformation": { "productName": "...", "model": "...", ... },
//     "users": [ { "name": "...", "password": "...", "role": "Projection" } ],
//     "content": { ... },   (CSimContentSeedReader)
//     "cues": [ { "title": "...", "groupTitle": "...", "iconTag": "...", ... } ],
//     "inputClips": [ { "title": "...", "inputType": "HDMI", "durationMs": 60000, ... } ],
//     "player": { "select": "<composition or show id>", "playing": false } }
// The keys of a cue and of an input clip are the field names of CSimCue and
// CSimInputClip; the lists replace the simulator's built-in cues and clips.
// Every key is optional; unknown keys are errors. The monitoring account may
// appear only without a password: its password never comes from a seed.
// The whole file is checked first: on any error the state is left unchanged.
class CSimSeedLoader
{
public:
    static bool loadFile(const QString &path, CSimState &state, QString *error);
    static bool loadJson(const QByteArray &json, CSimState &state, QString *error);
};
