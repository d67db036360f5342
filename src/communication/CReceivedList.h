#pragma once

#include "CLogger.h"
#include "CSharedTexts.h"

#include <QList>
#include <QString>

#include <vector>

// The items of a list read from a server answer. A list of records may hold
// nil items (xsi:nil="true" in the answer), which gSOAP reads as null
// pointers: they are skipped and never dereferenced; one debug line per list
// tells how many were.
class CReceivedList
{
public:
    CReceivedList() = delete;

    // Calls visit(const Item &) for every present item, in list order; a null
    // list visits nothing.
    template <typename Item, typename Visit>
    static void forEach(const std::vector<Item *> *items, const char *listName, Visit visit)
    {
        if (!items)
            return;
        std::size_t skipped = 0;
        for (const Item *item : *items) {
            if (item)
                visit(*item);
            else
                ++skipped;
        }
        noteSkipped(listName, skipped, items->size());
    }

    // The debug line of a list with nil items (none without).
    static void noteSkipped(const char *listName, std::size_t skipped, std::size_t items)
    {
        if (skipped > 0)
            CLogger::Debug(QStringLiteral("CWebServiceProxy: nil item skipped in %1 (%2 of %3 items)")
                               .arg(QLatin1String(listName))
                               .arg(skipped)
                               .arg(items));
    }

    // Appends every present item, converted by convert(const Item &,
    // CSharedTexts &) with the texts shared across this answer, to records,
    // which first get room for exactly these items.
    template <typename Record, typename Item, typename Convert>
    static void appendConverted(
        QList<Record> &records, const std::vector<Item *> *items, const char *listName, Convert convert)
    {
        if (!items)
            return;
        records.reserve(records.size() + qsizetype(items->size()));
        CSharedTexts shared;
        forEach(items, listName, [&](const Item &item) { records.append(convert(item, shared)); });
    }
};
