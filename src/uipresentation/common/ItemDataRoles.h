#pragma once

#include <Qt>

// The custom item data roles of every list of the console. The models write
// them on their items; the views, delegates and list widgets read them.
// The numbers are fixed; numbers between 1033 and 1065 not listed here carry
// nothing. Roles read "by presence" are tested only for a valid value.
enum ItemDataRole : int {
    GroupHeaderRole = 1033,      // bool true: a content-kind group header (no option frame)
    ShowProgressBarRole = 1034,  // int 1: paint the cell as a progress bar
    LeftLineRole = 1035,         // int 1: a vertical line along the cell's left edge
    TitleRole = 1036,            // QString: the item's plain title, not escaped
    IdRole = 1037,               // QString: id of the composition, KDM, show or job
    MetaDataRole = 1038,         // QString (HTML): metadata under the title, set by the row editor
    MarqueeEditorRole = 1039,    // int 1 (presence): a clipped title may open the row editor
    IsClipRowRole = 1040,        // int: 1 on clip and sentinel rows of the playlist editor, 0 on cues
    CategoryRowRole = 1047,      // int 1 (presence): category and sentinel rows
    ItemRowRole = 1048,          // int 1 (presence): item rows of cue, special-clip, alternative lists
    TimelineTextRole = 1049,     // QString: start time text of a playlist clip
    AutomationHiddenRole = 1050, // bool: the playlist editor hides cue rows
    ContentKindRole = 1051,      // QString: content kind of the item
    ClipTypeRole = 1052,         // int (ClipType)
    CueCountRole = 1053,         // int: cues under a playlist clip
    ValidityRole = 1054,         // int (ItemValidity) of a playlist clip
    ItemTypeRole = 1059,         // int: new-ingest row kind, 1 show, 2 composition, 3 KDM
    BeingCheckedRole = 1060,     // bool: the composition is being checked
    ContentPresentRole = 1061,   // QString "1"/"0": a new-ingest item is already on the server
    ProgressTextRole = 1063,     // QString: remaining time shown on a progress bar
    DynamicInsertionRole = 1064, // bool: the playlist clip is a dynamic insertion
    ClipErrorRole = 1065,        // int: error code of a playlist clip
};
