#pragma once

class CSimHandlerRegistry;

// External storages (list, parse, stop, report, status and the pages of
// what a parse found) and the ingest queue (list, add, abort, switch,
// block, unblock, clear the history), answered from the state.
class CSimIngestHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
