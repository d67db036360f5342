#pragma once

class CSimHandlerRegistry;

// The projector (status, lamp, dowser, sleep mode, macros, test patterns,
// lens, light output) and the automation (cues, general-purpose inputs and
// outputs), answered from the state.
class CSimProjectorHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
