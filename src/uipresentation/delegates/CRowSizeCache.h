#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QSize>

#include <functional>

class QAbstractItemModel;

// The sizes a delegate measured for the cells of a list, kept by the cell
// of the source model and the width it was measured for. Behind a sort and
// filter proxy a row keeps its size however the proxy orders or hides the
// rows: a tree view lays out every row again at each sort or filter, and a
// long list is then looked up instead of measured. Any change of the
// source's rows or data, another source, and a change of the application
// font forget every size.
class CRowSizeCache
{
public:
    // Sizes kept at most; more (many widths) forgets them all.
    static constexpr int MostSizes = 200000;

    CRowSizeCache() = default;
    ~CRowSizeCache();
    CRowSizeCache(const CRowSizeCache &) = delete;
    CRowSizeCache &operator=(const CRowSizeCache &) = delete;

    // The size of the cell (an index of the view's model) at the width;
    // measure() gives it when none is kept. A size with a negative height
    // is handed back and not kept.
    QSize size(const QModelIndex &index, int width, const std::function<QSize()> &measure);
    int count() const { return int(m_sizes.size()); }
    void clear() { m_sizes.clear(); }

private:
    struct Key
    {
        quintptr id;
        int row;
        int column;
        int width;
        bool operator==(const Key &other) const
        {
            return id == other.id && row == other.row && column == other.column && width == other.width;
        }
    };
    friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.id, key.row, key.column, key.width); }

    void follow(const QAbstractItemModel *source);
    void stopFollowing();

    QHash<Key, QSize> m_sizes;
    const QAbstractItemModel *m_source = nullptr;
    QList<QMetaObject::Connection> m_sourceConnections;
    QFont m_font;
};
