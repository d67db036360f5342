#pragma once

class CSimHandlerRegistry;

// GetVersion (the interface version, or nil), GetVersionDetails and
// GetProductInformation, answered from the state.
class CSimVersionHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
