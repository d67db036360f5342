/*
 * Holds one copied time in static members, so callers share it without an object; a new setValue
 * replaces the old time.
 */
#include "CTimelineValCopyPasteManager.h"

int CTimelineValCopyPasteManager::m_hrs = 0;
int CTimelineValCopyPasteManager::m_min = 0;
int CTimelineValCopyPasteManager::m_sec = 0;
int CTimelineValCopyPasteManager::m_frame = 0;

void CTimelineValCopyPasteManager::setValue(int hours, int minutes, int seconds, int frames)
{
    m_hrs = hours;
    m_min = minutes;
    m_sec = seconds;
    m_frame = frames;
}

void CTimelineValCopyPasteManager::getCopiedTimeLineVal(int &hours, int &minutes, int &seconds, int &frames)
{
    hours = m_hrs;
    minutes = m_min;
    seconds = m_sec;
    frames = m_frame;
}

bool CTimelineValCopyPasteManager::isTimeLineValCopied()
{
    // Zero in all four is also the starting state, so setting 0, 0, 0, 0 counts as nothing copied.
    return m_hrs > 0 || m_min > 0 || m_sec > 0 || m_frame > 0;
}
