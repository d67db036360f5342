#pragma once

class CSimHandlerRegistry;

// Input clips (list, add, delete, the default clip of an input type) and
// the detection of live IP streams, answered from the state.
class CSimInputHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
