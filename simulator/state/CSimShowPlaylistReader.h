#pragma once

#include "CSimShow.h"

#include <string>

// The simulator's own small reader of a ShowPlaylist document: the show's
// id and title and, per clip, its type, composition id, title, content kind
// and duration. Everything else (cues, input fields) is left to the text the
// store keeps. Namespaces play no part; element names are exact.
class CSimShowPlaylistReader
{
public:
    // False, with the reason, when the text is not well-formed XML, has
    // another root than "ShowPlaylist" or declares a document type.
    static bool read(const std::string &document, CSimShowSummary &summary, std::string *error);
};
