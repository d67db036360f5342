/*
 * Keeps a bounded list of refusals behind one mutex: note() adds at the front and newest()
 * searches from the front, so the first match is the latest.
 */
#include "CRefusedRequests.h"

#include <QMutex>
#include <QMutexLocker>

#include <deque>

namespace {

struct Entry
{
    int code;
    QString operation;
    bool asked;
};

// Newest first.
std::deque<Entry> &entries()
{
    static std::deque<Entry> kept;
    return kept;
}

QMutex &entriesMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

void CRefusedRequests::note(int code, const QString &operation)
{
    QMutexLocker locker(&entriesMutex());
    entries().push_front({code, operation, false});
    if (entries().size() > std::size_t(Kept))
        entries().pop_back();
}

CRefusedRequests::Refusal CRefusedRequests::newest(int code)
{
    QMutexLocker locker(&entriesMutex());
    // By reference, because the mark set below must stay on the kept entry. An older entry with
    // the same code keeps its own mark.
    for (Entry &entry : entries()) {
        if (entry.code != code)
            continue;
        Refusal refusal{entry.operation, !entry.asked};
        entry.asked = true;
        return refusal;
    }
    return {};
}

void CRefusedRequests::clear()
{
    QMutexLocker locker(&entriesMutex());
    entries().clear();
}
