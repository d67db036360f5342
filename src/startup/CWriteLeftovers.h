#pragma once

// What writes of the console's files cut short (the console killed while
// it wrote, its machine down) left beside them: the one writer's new files
// (CFileWriter), removed at the console's start for the files it writes
// itself: the settings, the access file, the logger's properties and the
// kept shows of every server. Only names the writer gives, only those of
// processes that have ended; a running console's and anything else stay.
// An operator's export, written where the operator chose, is not known
// here: its next write removes them.
class CWriteLeftovers
{
public:
    CWriteLeftovers() = delete;

    // Their count.
    static int removeAll();
};
