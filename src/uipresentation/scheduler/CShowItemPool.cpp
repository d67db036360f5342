/*
 * Keeps show items by start time and owns them until take() hands one out or clear() deletes the
 * rest.
 */
#include "CShowItemPool.h"

#include "CShowItem.h"

CShowItemPool::~CShowItemPool()
{
    clear();
}

void CShowItemPool::put(const QList<CShowItem *> &items)
{
    // The key is the start time at this moment; an item whose start changes while kept is no
    // longer found under the new one.
    for (CShowItem *item : items)
        m_items.insert(item->getShowStartTimeValue(), item);
}

CShowItem *CShowItemPool::take(const QString &showId, const QString &title, qint64 startTime, qint64 endTime)
{
    for (auto it = m_items.find(startTime); it != m_items.end() && it.key() == startTime; ++it) {
        CShowItem *item = it.value();
        if (item->getShowEndTimeValue() == endTime && item->getShowId() == showId && item->getShowTitle() == title) {
            // Removed before it is returned, so that clear() cannot delete an item the caller now
            // owns.
            m_items.erase(it);
            return item;
        }
    }
    return nullptr;
}

void CShowItemPool::clear()
{
    qDeleteAll(m_items);
    m_items.clear();
}
