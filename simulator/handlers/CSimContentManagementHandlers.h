#pragma once

class CSimHandlerRegistry;

// The content changes: adding keys and shows, deleting keys, compositions
// and shows with the reasons of a refusal, and the composition check. Every
// change moves the last-change times of the lists it touches and hands the
// player what it may now play.
class CSimContentManagementHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
