#include "CRowSizeCache.h"

#include <QAbstractProxyModel>
#include <QGuiApplication>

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
        m_sizes.clear();
        m_font = font;
    }
    const Key key {cell.internalId(), cell.row(), cell.column(), width};
    const auto found = m_sizes.constFind(key);
    if (found != m_sizes.constEnd())
        return *found;
    const QSize measured = measure();
    if (measured.height() < 0)
        return measured;
    if (m_sizes.size() >= MostSizes)
        m_sizes.clear();
    m_sizes.insert(key, measured);
    return measured;
}

void CRowSizeCache::follow(const QAbstractItemModel *source)
{
    stopFollowing();
    m_sizes.clear();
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
