#include "CCustomFilterProxyModel.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimer>

#include <algorithm>

namespace {

// Whether the left cell orders before the right one, as the base proxy's
// lessThan() compares two cells: a cell without data after every other,
// numbers, characters, dates and times by their value, anything else by
// its text, with the letter case and locale asked for.
bool cellLess(const QVariant &left, const QVariant &right, Qt::CaseSensitivity sensitivity, bool localeAware)
{
    if (left.userType() == QMetaType::UnknownType)
        return false;
    if (right.userType() == QMetaType::UnknownType)
        return true;
    switch (left.userType()) {
    case QMetaType::Int:
        return left.toInt() < right.toInt();
    case QMetaType::UInt:
        return left.toUInt() < right.toUInt();
    case QMetaType::LongLong:
        return left.toLongLong() < right.toLongLong();
    case QMetaType::ULongLong:
        return left.toULongLong() < right.toULongLong();
    case QMetaType::Float:
        return left.toFloat() < right.toFloat();
    case QMetaType::Double:
        return left.toDouble() < right.toDouble();
    case QMetaType::QChar:
        return left.toChar() < right.toChar();
    case QMetaType::QDate:
        return left.toDate() < right.toDate();
    case QMetaType::QTime:
        return left.toTime() < right.toTime();
    case QMetaType::QDateTime:
        return left.toDateTime() < right.toDateTime();
    case QMetaType::QString:
    default:
        if (localeAware)
            return left.toString().localeAwareCompare(right.toString()) < 0;
        return left.toString().compare(right.toString(), sensitivity) < 0;
    }
}

} // namespace

CCustomFilterProxyModel::CCustomFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    // Lets the proxy look at a hidden parent again when a matching row
    // arrives below it (the descendant rule below alone is only asked when
    // the parent itself changes).
    setRecursiveFilteringEnabled(true);
    // The cells read are those of the sort role.
    connect(this, &QSortFilterProxyModel::sortRoleChanged, this, &CCustomFilterProxyModel::forgetKeys);
    // The filter's letter case is carried by its expression (built
    // case-insensitive by filterExpression()); the proxy's own case
    // property would override an expression that asks for exact case.
}

void CCustomFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    forgetKeys();
    // The sort cells read are forgotten at every change of the source rows
    // or their data, before the base proxy handles the change (and sorts
    // by them): connected first.
    if (model) {
        const auto forget = [this] { forgetKeys(); };
        m_sourceConnections = {
            connect(model, &QAbstractItemModel::dataChanged, this, forget),
            connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, forget),
            connect(model, &QAbstractItemModel::rowsInserted, this, forget),
            connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget),
            connect(model, &QAbstractItemModel::rowsRemoved, this, forget),
            connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, forget),
            connect(model, &QAbstractItemModel::rowsMoved, this, forget),
            connect(model, &QAbstractItemModel::columnsInserted, this, forget),
            connect(model, &QAbstractItemModel::columnsRemoved, this, forget),
            connect(model, &QAbstractItemModel::columnsMoved, this, forget),
            connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, forget),
            connect(model, &QAbstractItemModel::layoutChanged, this, forget),
            connect(model, &QAbstractItemModel::modelAboutToBeReset, this, forget),
            connect(model, &QAbstractItemModel::modelReset, this, forget)};
    }
    QSortFilterProxyModel::setSourceModel(model);
    // Another source model starts from its own order.
    m_sortKeys.clear();
    if (!model)
        return;
    m_sourceConnections += {
        connect(model, &QAbstractItemModel::modelReset, this, &CCustomFilterProxyModel::forgetEarlierSorts),
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &parent) {
            if (!parent.isValid() && sourceModel()->rowCount() == 0)
                forgetEarlierSorts();
        })};
}

void CCustomFilterProxyModel::forgetEarlierSorts()
{
    forgetKeys();
    if (m_sortKeys.size() > 1)
        m_sortKeys.resize(1);
}

void CCustomFilterProxyModel::forgetKeys()
{
    m_keys.clear();
    m_lastKeys = nullptr;
}

void CCustomFilterProxyModel::addSortKey(int column, Qt::SortOrder order)
{
    forgetKeys();
    if (column < 0) {
        m_sortKeys.clear();
        return;
    }
    // An earlier sort by the same column orders nothing the new one leaves
    // alike.
    m_sortKeys.erase(std::remove_if(m_sortKeys.begin(), m_sortKeys.end(),
                                    [column](const SortKey &key) { return key.column == column; }),
                     m_sortKeys.end());
    m_sortKeys.prepend({column, order});
}

void CCustomFilterProxyModel::sort(int column, Qt::SortOrder order)
{
    addSortKey(column, order);
    QSortFilterProxyModel::sort(column, order);
}

void CCustomFilterProxyModel::sortAlone(int column, Qt::SortOrder order)
{
    m_sortKeys.clear();
    sort(column, order);
}

void CCustomFilterProxyModel::sortBy(const QVector<SortKey> &keys)
{
    if (keys.isEmpty())
        return;
    for (auto key = keys.crbegin(); key != keys.crend(); ++key)
        addSortKey(key->column, key->order);
    QSortFilterProxyModel::sort(keys.first().column, keys.first().order);
}

void CCustomFilterProxyModel::setRowFilter(int column, const QRegularExpression &expression, int role)
{
    arrange(column, expression, role, sortColumn(), sortOrder());
}

void CCustomFilterProxyModel::arrange(int filterColumn, const QRegularExpression &expression, int filterRole,
                                      int sortColumn, Qt::SortOrder order)
{
    // The new order first: the rows laid out anew below take it.
    if (sortColumn != this->sortColumn() || order != sortOrder() || m_sortKeys.value(0).column != sortColumn)
        sort(sortColumn, order);
    m_filterColumn = filterColumn;
    m_filterExpression = expression;
    m_filterRole = filterRole;
    // All rows laid out anew in one change, not a change for every run of
    // rows the new filter hides or shows.
    invalidate();
    mapChildren(QModelIndex());
}

void CCustomFilterProxyModel::mapChildren(const QModelIndex &parent)
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return;
    const int rows = rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = index(row, 0, parent);
        if (source->hasChildren(mapToSource(child)))
            mapChildren(child);
    }
}

bool CCustomFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (filterAcceptsRowItself(sourceRow, sourceParent))
        return true;
    for (QModelIndex ancestor = sourceParent; ancestor.isValid(); ancestor = ancestor.parent()) {
        if (filterAcceptsRowItself(ancestor.row(), ancestor.parent()))
            return true;
    }
    return hasAcceptedChildren(sourceRow, sourceParent);
}

bool CCustomFilterProxyModel::filterAcceptsRowItself(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    if (m_filterColumn < 0)
        return true;
    // As the base proxy's test: a cell the row does not have passes.
    const QModelIndex cell = sourceModel()->index(sourceRow, m_filterColumn, sourceParent);
    if (!cell.isValid())
        return true;
    return cell.data(m_filterRole).toString().contains(m_filterExpression);
}

bool CCustomFilterProxyModel::hasAcceptedChildren(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *model = sourceModel();
    if (!model)
        return false;
    const QModelIndex item = model->index(sourceRow, 0, sourceParent);
    if (!item.isValid())
        return false;
    const int children = model->rowCount(item);
    for (int i = 0; i < children; ++i) {
        if (filterAcceptsRowItself(i, item) || hasAcceptedChildren(i, item))
            return true;
    }
    return false;
}

const CCustomFilterProxyModel::ParentKeys &CCustomFilterProxyModel::keysOf(const QModelIndex &sourceParent) const
{
    if (m_lastKeys && m_lastKeys->parent == sourceParent)
        return *m_lastKeys;
    auto found = m_keys.find(sourceParent);
    if (found == m_keys.end()) {
        ParentKeys keys {sourceParent, {}};
        const QAbstractItemModel *source = sourceModel();
        const int rows = source->rowCount(sourceParent);
        const int role = sortRole();
        for (const SortKey &key : std::as_const(m_sortKeys)) {
            QVector<Cell> cells;
            cells.reserve(rows);
            for (int row = 0; row < rows; ++row)
                cells.append(cellOf(source->index(row, key.column, sourceParent).data(role)));
            keys.columns.append(cells);
        }
        found = m_keys.insert(sourceParent, keys);
        // Held for the sorts and layouts of this turn of the event loop
        // (a filter, or a view that lays out rows its source built anew,
        // sorts them again); ten thousand rows' cells are not kept longer.
        if (!m_forgetQueued) {
            m_forgetQueued = true;
            auto *proxy = const_cast<CCustomFilterProxyModel *>(this);
            QTimer::singleShot(0, proxy, [proxy] {
                proxy->m_forgetQueued = false;
                proxy->forgetKeys();
            });
        }
    }
    m_lastKeys = &found.value();
    return *m_lastKeys;
}

CCustomFilterProxyModel::Cell CCustomFilterProxyModel::cellOf(const QVariant &value)
{
    Cell cell;
    switch (value.userType()) {
    case QMetaType::UnknownType:
        break;
    case QMetaType::QString:
        cell.kind = Cell::Text;
        cell.text = value.toString();
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
        cell.kind = Cell::Signed;
        cell.signedValue = value.toLongLong();
        break;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        cell.kind = Cell::Unsigned;
        cell.unsignedValue = value.toULongLong();
        break;
    case QMetaType::Double:
        cell.kind = Cell::Real;
        cell.realValue = value.toDouble();
        break;
    default:
        cell.kind = Cell::Other;
        cell.other = value;
        break;
    }
    return cell;
}

int CCustomFilterProxyModel::compareCells(const Cell &left, const Cell &right) const
{
    // A cell without data after every other.
    if (left.kind == Cell::None)
        return right.kind == Cell::None ? 0 : 1;
    if (right.kind == Cell::None)
        return -1;
    if (left.kind == right.kind) {
        switch (left.kind) {
        case Cell::Text: {
            const int order = isSortLocaleAware() ? left.text.localeAwareCompare(right.text)
                                                  : left.text.compare(right.text, sortCaseSensitivity());
            return order < 0 ? -1 : (order > 0 ? 1 : 0);
        }
        case Cell::Signed:
            return left.signedValue < right.signedValue ? -1 : (right.signedValue < left.signedValue ? 1 : 0);
        case Cell::Unsigned:
            return left.unsignedValue < right.unsignedValue ? -1
                                                            : (right.unsignedValue < left.unsignedValue ? 1 : 0);
        case Cell::Real:
            return left.realValue < right.realValue ? -1 : (right.realValue < left.realValue ? 1 : 0);
        default:
            break;
        }
    }
    // Cells of different kinds (or of a kind not held ready) compare as
    // the base proxy compares them.
    const auto variant = [](const Cell &cell) {
        switch (cell.kind) {
        case Cell::Text:
            return QVariant(cell.text);
        case Cell::Signed:
            return QVariant(cell.signedValue);
        case Cell::Unsigned:
            return QVariant(cell.unsignedValue);
        case Cell::Real:
            return QVariant(cell.realValue);
        default:
            return cell.other;
        }
    };
    return compareCells(variant(left), variant(right));
}

int CCustomFilterProxyModel::compareCells(const QVariant &left, const QVariant &right) const
{
    const Qt::CaseSensitivity sensitivity = sortCaseSensitivity();
    const bool localeAware = isSortLocaleAware();
    if (cellLess(left, right, sensitivity, localeAware))
        return -1;
    return cellLess(right, left, sensitivity, localeAware) ? 1 : 0;
}

bool CCustomFilterProxyModel::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const
{
    if (m_sortKeys.isEmpty() || m_sortKeys.first().column != sourceLeft.column())
        return QSortFilterProxyModel::lessThan(sourceLeft, sourceRight);
    // The base proxy asks "left before right" of an ascending sort as
    // lessThan(left, right) and of a descending one as lessThan(right,
    // left); each key keeps its own order.
    const bool ascending = sortOrder() == Qt::AscendingOrder;
    const QModelIndex &first = ascending ? sourceLeft : sourceRight;
    const QModelIndex &second = ascending ? sourceRight : sourceLeft;
    const QModelIndex parent = first.parent();
    const ParentKeys &keys = keysOf(parent);
    for (int k = 0; k < m_sortKeys.size(); ++k) {
        const SortKey &key = m_sortKeys.at(k);
        const int order
            = compareCells(keys.columns.at(k).at(first.row()), keys.columns.at(k).at(second.row()));
        if (order != 0)
            return key.order == Qt::AscendingOrder ? order < 0 : order > 0;
    }
    return false;
}
