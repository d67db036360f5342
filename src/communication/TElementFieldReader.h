#pragma once

#include <QDomElement>
#include <QHash>
#include <QString>

// Reads the child elements of one element into a record through a table from
// element name (compared exactly) to a function that stores the element's
// text (all character data inside it) in the record. Children are visited in
// document order, so a repeated element overwrites the earlier value;
// children whose names are not in the table, and other nodes, are skipped.
template <typename Record>
class TElementFieldReader
{
public:
    using Reader = void (*)(Record &, const QString &);
    using Table = QHash<QString, Reader>;

    TElementFieldReader() = delete;

    static void read(const QDomElement &element, const Table &table, Record &record)
    {
        for (QDomElement child = element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            if (const Reader store = table.value(child.tagName()))
                store(record, child.text());
        }
    }
};
