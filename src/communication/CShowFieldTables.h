#pragma once

#include "CClipItem.h"
#include "CCueItem.h"
#include "CShowDetailedInformation.h"
#include "TElementFieldReader.h"

// The fields of a show's document: for the show, each clip and each cue,
// the child element's name and how its text is stored in the record.
class CShowFieldTables
{
public:
    CShowFieldTables() = delete;

    using ShowTable = TElementFieldReader<CShowDetailedInformation>::Table;
    using ClipTable = TElementFieldReader<CClipItem>::Table;
    using CueTable = TElementFieldReader<CCueItem>::Table;

    static const ShowTable &show();
    static const ClipTable &clip();
    static const CueTable &cue();
};
