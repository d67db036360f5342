#pragma once

#include "CSimPlayable.h"

#include <string>

// The show document GetSelectedShow answers with while a composition is
// selected: a ShowPlaylist of that one clip, with its Url when the clip is
// played from external storage.
class CSimClipShowDocument
{
public:
    static std::string write(const CSimPlayable &composition, const std::string &contentKind);
};
