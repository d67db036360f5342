#pragma once

class CSimHandlerRegistry;

// Login, Logout and the user and session lists, answered from the session
// table and the user directory.
class CSimSessionHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
