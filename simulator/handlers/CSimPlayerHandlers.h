#pragma once

class CSimHandlerRegistry;

// The player's operations over CSimPlayer: GetPlayerStatus (with the
// selection's key time windows), GetPlayerRecoveryInformation, Select,
// Play, Pause, Resume, Stop, Clear, ChangePosition, GotoNextClip,
// GotoPreviousClip, ChangeMode, ChangeMode2 (interface version 1.1 and
// later only), Recover and IgnoreRecovery. Reading needs a session; driving
// the player needs the Projection, ShowManager or Administrator role.
class CSimPlayerHandlers
{
public:
    static void registerIn(CSimHandlerRegistry &registry);
};
