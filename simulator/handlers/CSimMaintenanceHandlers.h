#pragma once

class CSimHandlerRegistry;

// The secure clock, the secure-log and system-log exports, the error
// documents and the monitored values.
class CSimMaintenanceHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
