#pragma once

#include "CPlayerState.h"

// A state in which the server works towards another (positioning, preparing
// to play, stop, pause, resume or clear): nothing may be sent, every
// transport control is off, the spinner turns and the rings show which
// request is under way. Name is the state's name; the three rings are the
// Play, Pause and Stop statuses.
template <const char *Name, int PlayRing, int PauseRing, int StopRing>
class TPlayerTransitionState : public CPlayerState
{
public:
    static TPlayerTransitionState *instance()
    {
        static TPlayerTransitionState *state = new TPlayerTransitionState;
        return state;
    }

    void manageState(CPlayerWidget *page) override
    {
        if (controlsFollowState(page))
            disableEverything(page);
        showProgress(page, PlayRing, PauseRing, StopRing, true);
    }

    QString getStateName() override { return QLatin1String(Name); }

private:
    TPlayerTransitionState() = default;
};
