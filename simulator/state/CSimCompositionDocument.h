#pragma once

#include "CSimComposition.h"

#include <string>

// The composition document GetCpl answers with: a CompositionPlaylist of one
// reel whose picture and sound run the composition's duration, written by
// the simulator from the store's record (UTF-8).
class CSimCompositionDocument
{
public:
    static std::string write(const CSimComposition &composition);
};
