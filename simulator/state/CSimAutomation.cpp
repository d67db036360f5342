/*
 * Holds the simulated cues and outputs. The constructor sets up four cues, trigger() records the
 * titles that were accepted, and setOutput() switches an output, for a limited time if asked. No
 * timer runs: a pulse ends when update() is next called with a late enough time.
 */
#include "CSimAutomation.h"

#include <algorithm>

CSimAutomation::CSimAutomation()
{
    CSimCue lightsDown;
    lightsDown.title = "Lights down";
    lightsDown.iconTag = "lights_down";
    lightsDown.groupTitle = "Lights";
    CSimCue lightsUp = lightsDown;
    lightsUp.title = "Lights up";
    lightsUp.iconTag = "lights_up";
    CSimCue curtain;
    curtain.title = "Curtain open";
    curtain.iconTag = "curtain";
    curtain.groupTitle = "Stage";
    curtain.expectedShowDurationMs = 12000;
    CSimCue intermission;
    intermission.title = "Intermission";
    intermission.iconTag = "break";
    intermission.groupTitle = "Stage";
    intermission.isAvailableToUser = false;
    cues = {lightsDown, lightsUp, curtain, intermission};
}

SimResult CSimAutomation::trigger(const std::string &title)
{
    // The first cue with the title decides, so a second one with the same title is not reached.
    auto cue = std::find_if(cues.begin(), cues.end(), [&](const CSimCue &c) { return c.title == title; });
    if (cue == cues.end())
        return SimResult::UnknownId;
    if (!cue->isAvailableToUser)
        return SimResult::WrongState;
    triggered.push_back(title);
    return SimResult::Success;
}

SimResult CSimAutomation::setOutput(int index, bool up, unsigned int pulseMs, std::int64_t nowMs)
{
    // Pulses that are already over must end first, or the level read below would still be theirs.
    update(nowMs);
    if (index < 0 || static_cast<std::size_t>(index) >= outputs.size())
        return SimResult::InvalidArgument;
    const bool before = outputs[static_cast<std::size_t>(index)];
    outputs[static_cast<std::size_t>(index)] = up;
    // An earlier pulse on this output is dropped, so its end cannot later override the level set
    // now.
    m_pulses.erase(
        std::remove_if(m_pulses.begin(), m_pulses.end(), [&](const Pulse &p) { return p.index == index; }),
        m_pulses.end());
    // A low output set up at 1000 ms with a pulse of 500 goes low again at the first update from
    // 1500 ms on.
    if (pulseMs > 0)
        m_pulses.push_back({index, before, nowMs + pulseMs});
    return SimResult::Success;
}

void CSimAutomation::update(std::int64_t nowMs)
{
    for (auto pulse = m_pulses.begin(); pulse != m_pulses.end();) {
        if (nowMs >= pulse->endMs) {
            // erase() returns the next pulse, so the loop steps forward itself only when it keeps
            // one.
            outputs[static_cast<std::size_t>(pulse->index)] = pulse->levelAfter;
            pulse = m_pulses.erase(pulse);
        } else {
            ++pulse;
        }
    }
}
