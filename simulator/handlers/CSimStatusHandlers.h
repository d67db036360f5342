#pragma once

class CSimHandlerRegistry;

// GetMainStatus, computed from the state: the clock and time-zone offset,
// the main status fields, the requesting client's user (nil without a
// session), the player and the last-change times. Answered without a
// session, as the status bar polls it before anyone logs in.
class CSimStatusHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
