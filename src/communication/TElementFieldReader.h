#pragma once

#include "CLogger.h"
#include "AnswerTextLimit.h"

#include <QDomElement>
#include <QHash>
#include <QString>

// Reads the child elements of one element into a record through a table from
// element name (compared exactly) to a function that stores the element's
// text (all character data inside it) in the record. Children are visited in
// document order, so a repeated element overwrites the earlier value;
// children whose names are not in the table, and other nodes, are skipped.
// A text longer than a field of an answer may be (64 KiB) is no name but a
// broken document: it is not stored (the field keeps its value) and is
// logged.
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
            const Reader store = table.value(child.tagName());
            if (store)
                storeText(store, child.tagName(), child.text(), record);
        }
    }

    // Stores the text of a child element named `name` through its reader
    // of the table, as read() does (a text that is too long is logged and
    // left out).
    static void storeText(Reader store, const QString &name, const QString &text, Record &record)
    {
        if (text.size() > AnswerTextLimit::FieldText) {
            CLogger::Warning(QStringLiteral("TElementFieldReader::read() %1 of %2 characters left out: longer "
                                            "than %3")
                                 .arg(name.left(64))
                                 .arg(text.size())
                                 .arg(AnswerTextLimit::FieldText));
            return;
        }
        store(record, text);
    }
};
