#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include <list>
#include <memory>

class CSafeTextDocument;
class QTextDocument;

// The row documents a delegate painted last, laid out and ready to draw
// again: a paint builds a document only for a row whose HTML changed since
// (its record, the time it shows, the width its title was shortened to).
// Keyed by the style sheet and the HTML themselves, so an entry is never
// stale; the least recently drawn goes first once the cache holds a few
// screens of rows. A change of the application font (a language change)
// empties it.
class CRowDocumentCache
{
public:
    explicit CRowDocumentCache(int capacity = 96);
    ~CRowDocumentCache();
    CRowDocumentCache(const CRowDocumentCache &) = delete;
    CRowDocumentCache &operator=(const CRowDocumentCache &) = delete;

    // The document of html in styleSheet; built on the first ask.
    QTextDocument &document(const QString &html, const QString &styleSheet);

    int size() const { return int(m_index.size()); }
    int capacity() const { return m_capacity; }
    void clear();

private:
    struct Entry
    {
        QString key;
        std::unique_ptr<CSafeTextDocument> document;
    };

    int m_capacity;
    QFont m_font;
    std::list<Entry> m_entries; // most recently drawn first
    QHash<QString, std::list<Entry>::iterator> m_index;
};
