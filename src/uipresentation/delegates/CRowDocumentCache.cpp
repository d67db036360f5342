/*
 * Keeps laid-out documents in a list ordered by use, with a hash from key to list position. Both
 * must change together, as the hash holds iterators into the list.
 */
#include "CRowDocumentCache.h"

#include "CSafeTextDocument.h"

#include <QGuiApplication>

CRowDocumentCache::CRowDocumentCache(int capacity)
    : m_capacity(qMax(1, capacity))
{
}

CRowDocumentCache::~CRowDocumentCache() = default;

// The reference stays valid only until a later call evicts the entry or the cache is cleared.
QTextDocument &CRowDocumentCache::document(const QString &html, const QString &styleSheet)
{
    // A document takes the application font when it is made.
    const QFont font = QGuiApplication::font();
    if (!(font == m_font)) {
        clear();
        m_font = font;
    }
    // The null character keeps the parts apart: "a" with "bc" and "ab" with "c" give different
    // keys.
    const QString key = styleSheet + QChar(0) + html;
    const auto found = m_index.constFind(key);
    if (found != m_index.constEnd()) {
        // Splicing moves the node without invalidating its stored iterator.
        m_entries.splice(m_entries.begin(), m_entries, *found);
        return *m_entries.front().document;
    }
    if (int(m_entries.size()) >= m_capacity) {
        m_index.remove(m_entries.back().key);
        m_entries.pop_back();
    }
    auto document = std::make_unique<CSafeTextDocument>();
    document->setDefaultStyleSheet(styleSheet);
    document->setHtml(html);
    m_entries.push_front(Entry{key, std::move(document)});
    m_index.insert(key, m_entries.begin());
    return *m_entries.front().document;
}

void CRowDocumentCache::clear()
{
    m_index.clear();
    m_entries.clear();
}
