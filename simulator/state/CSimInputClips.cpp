/*
 * Keeps input clips in a list keyed by exact title and builds clips with preset values. The
 * constructor turns the HDMI_1 preset into the built-in clip; a clip from defaultFor() is not
 * listed until it is passed to add().
 */
#include "CSimInputClips.h"

#include <algorithm>

CSimInputClips::CSimInputClips()
{
    CSimInputClip hdmi = defaultFor("HDMI_1");
    hdmi.title = "Live concert (HDMI)";
    hdmi.durationMs = 2ull * 3600 * 1000;
    hdmi.contentKind = "Event";
    m_clips.push_back(hdmi);
}

SimResult CSimInputClips::add(const CSimInputClip &clip)
{
    // Tested before the title's uniqueness, so a clip without an input type answers
    // InvalidArgument even when its title is taken.
    if (clip.title.empty() || clip.inputType.empty())
        return SimResult::InvalidArgument;
    const bool exists = std::any_of(
        m_clips.begin(), m_clips.end(), [&](const CSimInputClip &c) { return c.title == clip.title; });
    if (exists)
        return SimResult::InUse;
    m_clips.push_back(clip);
    return SimResult::Success;
}

SimResult CSimInputClips::remove(const std::string &title)
{
    auto clip = std::find_if(
        m_clips.begin(), m_clips.end(), [&](const CSimInputClip &c) { return c.title == title; });
    if (clip == m_clips.end())
        return SimResult::UnknownId;
    m_clips.erase(clip);
    return SimResult::Success;
}

CSimInputClip CSimInputClips::defaultFor(const std::string &inputType)
{
    CSimInputClip clip;
    // As the type doubles as the title, a second default clip of one type needs another title
    // before add() accepts it.
    clip.title = inputType;
    clip.inputType = inputType;
    clip.durationMs = 3600ull * 1000;
    clip.contentKind = "Advertisement";
    clip.projectorMacro = "Alternative content";
    // Other types, unknown ones included, keep an empty address and interface and port 0.
    if (inputType == "LIVE_IP_STREAMING") {
        clip.networkInterface = "eth1";
        clip.sourceIpAddress = "239.1.1.1";
        clip.sourcePort = 5000;
    }
    return clip;
}
