/*
 * Finds a show's id by its exact title and hands the server's local time to every show held.
 */
#include "CShowInformation.h"

#include "RecordLocalTime.h"

QString CShowInformation::getShowIdByTitle(const QString &title) const
{
    CShowInfo show;
    return m_shows.findBy<&CShowInfo::getTitle>(title, show) ? show.getId() : QString();
}

void CShowInformation::setLocalTime(quint32 localTime)
{
    setLocalTimeOfEach(*m_shows.list(), localTime);
}
