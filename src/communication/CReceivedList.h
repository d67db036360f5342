#pragma once

#include "CLogger.h"

#include <QString>

#include <vector>

// The items of a list read from a server answer. A list of records may hold
// nil items (xsi:nil="true" in the answer), which gSOAP reads as null
// pointers: they are skipped, each with a debug line, and never dereferenced.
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
        for (const Item *item : *items) {
            if (item)
                visit(*item);
            else
                CLogger::Debug(QStringLiteral("CWebServiceAdapter: nil item skipped in %1").arg(QLatin1String(listName)));
        }
    }
};
