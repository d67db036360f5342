#pragma once

#include <QList>
#include <QMultiHash>

class CShowItem;

// The show items of the last load, kept while the next load is drawn: an
// entry of the new schedule that is the same show at the same start for the
// same time takes its old item back instead of a new one, so that only
// changed shows cost a new item and new text layouts. What is not taken
// back is deleted by clear().
class CShowItemPool
{
public:
    CShowItemPool() = default;
    ~CShowItemPool();
    CShowItemPool(const CShowItemPool &) = delete;
    CShowItemPool &operator=(const CShowItemPool &) = delete;

    void put(const QList<CShowItem *> &items);
    // The kept item of this show id, title, start and end (scheduler
    // seconds), out of the pool; null when none.
    CShowItem *take(const QString &showId, const QString &title, qint64 startTime, qint64 endTime);
    bool isEmpty() const { return m_items.isEmpty(); }
    // Deletes the items that were not taken back.
    void clear();

private:
    QMultiHash<qint64, CShowItem *> m_items;
};
