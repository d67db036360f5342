/*
 * The constructor takes over the listing's containers, counts what they hold and starts a
 * zero-interval timer. Each timeout runs freeSlice(), which spends one budget on the rows, then
 * the records, then the look-ups, until left() comes to 0.
 */
#include "CDroppedListing.h"

#include "CHeapReturn.h"

#include <algorithm>

namespace {

// Frees up to budget elements from the list's end; returns how many. A list
// that others share only loses this reference, at once.
template <typename List> qsizetype freeTail(List &list, qsizetype budget)
{
    if (list.isEmpty() || budget <= 0)
        return 0;
    // Removing from a shared list would first copy it, so only the reference is dropped, charged
    // as 1.
    if (!list.isDetached()) {
        list = List();
        return 1;
    }
    const qsizetype freed = std::min(budget, list.size());
    list.remove(list.size() - freed, freed);
    // remove() may keep the capacity; a fresh list lets the buffer go.
    if (list.isEmpty())
        list = List();
    return freed;
}

qsizetype freeEntries(QHash<QString, qsizetype> &hash, qsizetype budget)
{
    if (hash.isEmpty() || budget <= 0)
        return 0;
    // erase() on a shared hash would copy it first, so it is dropped whole. Its full size is
    // returned even above the budget: 5000 entries against 2000 leave the caller at -3000, which
    // the guards read as spent.
    if (!hash.isDetached() || hash.size() <= budget) {
        const qsizetype freed = hash.size();
        hash = {};
        return freed;
    }
    qsizetype freed = 0;
    for (auto entry = hash.begin(); entry != hash.end() && freed < budget; ++freed)
        entry = hash.erase(entry);
    return freed;
}

} // namespace

CDroppedListing::CDroppedListing(QList<CNewIngestRow> rows,
    std::unique_ptr<CExternalStorageParsingInformation> found, QList<QHash<QString, qsizetype>> indexes,
    QObject *parent)
    : QObject(parent)
    , m_rows(std::move(rows))
    , m_found(std::move(found))
    , m_indexes(std::move(indexes))
{
    // Counted now, since left() is 0 by the time the heap call needs the number.
    m_items = left();
    connect(&m_turns, &QTimer::timeout, this, [this] {
        if (freeSlice())
            return;
        // deleteLater() acts only back in the event loop, so the timer must not fire again before
        // it.
        m_turns.stop();
        CHeapReturn::afterLargeList(m_items);
        deleteLater();
    });
    m_turns.start(0);
}

qsizetype CDroppedListing::left() const
{
    qsizetype count = m_rows.size();
    if (m_found)
        count += m_found->getCplInfoList()->size() + m_found->getKdmInfoList()->size()
            + m_found->getShowInfoList()->size();
    for (const QHash<QString, qsizetype> &index : m_indexes)
        count += index.size();
    return count;
}

bool CDroppedListing::freeSlice()
{
    // With 1500 rows and 800 CPL records, none shared, the first slice frees the rows and 500
    // records, the second the other 300.
    qsizetype budget = SliceItems;
    budget -= freeTail(m_rows, budget);
    if (m_found) {
        budget -= freeTail(*m_found->getCplInfoList(), budget);
        budget -= freeTail(*m_found->getKdmInfoList(), budget);
        budget -= freeTail(*m_found->getShowInfoList(), budget);
    }
    for (QHash<QString, qsizetype> &index : m_indexes)
        budget -= freeEntries(index, budget);
    return left() > 0;
}
