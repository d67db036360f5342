#pragma once

#include <QtGlobal>

class CMainStatus;

// The change times of the server's content lists as last seen in a main
// status. A page (or whoever reads the status for it) fetches a list again
// only when its time moved; the times start at zero, so the first status
// read moves every list the server has changed at least once.
class CListChangeTimes
{
public:
    enum List : unsigned {
        Shows = 1u << 0,
        Compositions = 1u << 1,
        SpecialClips = 1u << 2,
        Cues = 1u << 3,
        InputClips = 1u << 4,
    };

    // Takes the status's times as seen; the lists (a set of List bits) whose
    // time differs from the one seen before. Times compare as 32-bit values.
    unsigned see(const CMainStatus &status);

private:
    qint32 m_shows = 0;
    qint32 m_compositions = 0;
    qint32 m_specialClips = 0;
    qint32 m_cues = 0;
    qint32 m_inputClips = 0;
};
