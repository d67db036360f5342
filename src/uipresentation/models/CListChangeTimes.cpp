#include "CListChangeTimes.h"

#include "CMainStatus.h"

namespace {

// Stores the time seen now; the list's bit when it differs from the one
// seen before.
unsigned moved(qint32 &seen, qint32 now, CListChangeTimes::List list)
{
    if (seen == now)
        return 0;
    seen = now;
    return list;
}

} // namespace

unsigned CListChangeTimes::see(const CMainStatus &status)
{
    return moved(m_shows, status.getSplListLastChangeTime(), Shows)
        | moved(m_compositions, status.getCplListLastChangeTime(), Compositions)
        | moved(m_specialClips, status.getSpecialClipListLastChangeTime(), SpecialClips)
        | moved(m_cues, status.getOutputCueListLastChangeTime(), Cues)
        | moved(m_inputClips, qint32(status.getInputClipListLastChangeTime()), InputClips);
}
