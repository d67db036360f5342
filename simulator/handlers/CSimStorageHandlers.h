#pragma once

class CSimHandlerRegistry;

// The storage status, the RAID and its disks, the file-system check and
// the restart of the server.
class CSimStorageHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
