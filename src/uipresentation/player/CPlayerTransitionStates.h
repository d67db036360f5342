/*
 * Builds six state types from one template for the times when the server is moving from one state
 * to another. CPlayerState::stateFor hands out their objects. The name is part of each type, so
 * positioning and preparing to clear remain two types although both use 0, 0, 0.
 */
#pragma once

#include "TPlayerTransitionState.h"

// The states in which the server works towards another state.
namespace PlayerTransitionStateNames {
// Named arrays, because a string literal cannot be a template argument itself.
inline constexpr char Positioning[] = "PlayerPositioningState";
inline constexpr char PrepareToPlay[] = "PlayerPrepareToPlayState";
inline constexpr char PrepareToStop[] = "PlayerPrepareToStopState";
inline constexpr char PrepareToPause[] = "PlayerPrepareToPauseState";
inline constexpr char PrepareToResume[] = "PlayerPrepareToResumeState";
inline constexpr char PrepareToClear[] = "PlayerPrepareToClearState";
} // namespace PlayerTransitionStateNames

using CPlayerPositioningState = TPlayerTransitionState<PlayerTransitionStateNames::Positioning, 0, 0, 0>;
using CPlayerPrepareToPlayState = TPlayerTransitionState<PlayerTransitionStateNames::PrepareToPlay, 1, 0, 0>;
using CPlayerPrepareToStopState = TPlayerTransitionState<PlayerTransitionStateNames::PrepareToStop, 0, 0, 1>;
using CPlayerPrepareToPauseState = TPlayerTransitionState<PlayerTransitionStateNames::PrepareToPause, 0, 1, 0>;
using CPlayerPrepareToResumeState = TPlayerTransitionState<PlayerTransitionStateNames::PrepareToResume, 1, 0, 0>;
using CPlayerPrepareToClearState = TPlayerTransitionState<PlayerTransitionStateNames::PrepareToClear, 0, 0, 0>;
