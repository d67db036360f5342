/*
 * Carries out the projector operations that check a name or a state first, or that change several
 * fields together. Macro and test pattern names are checked against the public lists as they stand
 * at the call, and a refused call leaves the projector as it was.
 */
#include "CSimProjector.h"

#include <algorithm>

CSimProjector::CSimProjector()
    : allMacros {"Flat", "Scope", "3D", "Alternative content", "Lamp test"}
    , presetMacros {"Flat", "Scope", "3D"}
    , testPatterns {"Red", "Green", "Blue", "White", "Cross hatch", "Colour bars"}
{ }

bool CSimProjector::contains(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

SimResult CSimProjector::activateMacro(const std::string &name)
{
    if (!contains(allMacros, name) && !contains(presetMacros, name))
        return SimResult::UnknownId;
    m_activeMacro = name;
    return SimResult::Success;
}

SimResult CSimProjector::activateTestPattern(const std::string &name)
{
    // The accepted framing name follows the current resolution: with m_is4K set, the VX2K name is
    // refused unless testPatterns holds it. An active pattern is not checked again when the
    // resolution changes.
    const std::string framing = m_is4K ? "Framing_uncorrected_VX4K" : "Framing_uncorrected_VX2K";
    if (!name.empty() && name != framing && !contains(testPatterns, name))
        return SimResult::UnknownId;
    m_activeTestPattern = name;
    return SimResult::Success;
}

SimResult CSimProjector::setInSleepMode()
{
    if (!isSleepModeSupported)
        return SimResult::WrongState;
    m_inSleepMode = true;
    m_lampOn = false;
    return SimResult::Success;
}

SimResult CSimProjector::setOutOfSleepMode()
{
    // Refusing to wake a projector that is awake keeps a lamp put out by turnLamp from being lit
    // here.
    if (!m_inSleepMode)
        return SimResult::WrongState;
    m_inSleepMode = false;
    m_lampOn = true;
    return SimResult::Success;
}

void CSimProjector::controlLens(ns1__ProjectorLensOperation operation)
{
    m_lastLensOperation = operation;
    ++m_lensOperationCount;
}

void CSimProjector::setLightOutputMode(const ns1__ProjectorLightOutputMode &mode)
{
    isCLOEnabled = mode.IsCLOEnabled;
    isLampDimmingInPercent = mode.IsLampDimmingInPercent;
    lampDimming = mode.LampDimming;
    targetFootlambert = mode.TargetFootlambert;
}
