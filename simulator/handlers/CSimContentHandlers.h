#pragma once

class CSimHandlerRegistry;

// The content reads: the composition, key, show and special-clip lists, a
// composition's document, a show's playlist and the player's selected show,
// answered from the content store.
class CSimContentHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
