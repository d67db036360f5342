#include "CRowSizeCache.h"

#include <QAbstractProxyModel>
#include <QGuiApplication>

#include <algorithm>

CRowSizeCache::~CRowSizeCache()
{
    stopFollowing();
}

QSize CRowSizeCache::size(const QModelIndex &index, int width, const std::function<QSize()> &measure)
{
    QModelIndex cell = index;
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(cell.model()))
        cell = proxy->mapToSource(cell);
    if (!cell.isValid())
        return measure();
    if (cell.model() != m_source)
        follow(cell.model());
    const QFont font = QGuiApplication::font();
    if (!(font == m_font)) {
        clear();
        m_font = font;
    }
    const QModelIndex parent = cell.parent();
    QList<QSize> &sizes = m_columns[ColumnKey {parent.internalId(), parent.row(), parent.column(), cell.column(), width}];
    if (cell.row() < sizes.size() && sizes.at(cell.row()).isValid())
        return sizes.at(cell.row());
    const QSize measured = measure();
    if (measured.height() < 0)
        return measured;
    if (sizes.size() <= cell.row())
        sizes.resize(cell.row() + 1);
    sizes[cell.row()] = measured;
    return measured;
}

int CRowSizeCache::count() const
{
    int kept = 0;
    for (const QList<QSize> &sizes : m_columns)
        kept += int(std::count_if(sizes.cbegin(), sizes.cend(), [](const QSize &size) { return size.isValid(); }));
    return kept;
}

void CRowSizeCache::clear()
{
    m_columns.clear();
}

void CRowSizeCache::follow(const QAbstractItemModel *source)
{
    stopFollowing();
    clear();
    m_source = source;
    const auto forget = [this] { clear(); };
    using Model = QAbstractItemModel;
    m_sourceConnections = {QObject::connect(source, &Model::dataChanged, forget),
                           QObject::connect(source, &Model::rowsInserted, forget),
                           QObject::connect(source, &Model::rowsRemoved, forget),
                           QObject::connect(source, &Model::rowsMoved, forget),
                           QObject::connect(source, &Model::columnsInserted, forget),
                           QObject::connect(source, &Model::columnsRemoved, forget),
                           QObject::connect(source, &Model::columnsMoved, forget),
                           QObject::connect(source, &Model::layoutChanged, forget),
                           QObject::connect(source, &Model::modelReset, forget),
                           QObject::connect(source, &QObject::destroyed, [this] {
                               m_sourceConnections.clear();
                               m_source = nullptr;
                               clear();
                           })};
}

void CRowSizeCache::stopFollowing()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        QObject::disconnect(connection);
    m_sourceConnections.clear();
    m_source = nullptr;
}
