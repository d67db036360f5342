#include "CCustomFilterProxyModel.h"

#include "ICheckStatesModel.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cstring>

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
    // The cells read are those of the sort role, their texts folded or not
    // as the sort's letter case and locale ask.
    connect(this, &QSortFilterProxyModel::sortRoleChanged, this, &CCustomFilterProxyModel::forgetKeys);
    connect(this, &QSortFilterProxyModel::sortCaseSensitivityChanged, this, &CCustomFilterProxyModel::forgetKeys);
    connect(this, &QSortFilterProxyModel::sortLocaleAwareChanged, this, &CCustomFilterProxyModel::forgetKeys);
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
        // A box ticked or cleared changes no sort cell (unless the rows
        // are sorted by their check state).
        const auto forgetChanged = [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
            if (!ICheckStatesModel::onlyCheckState(roles) || sortRole() == Qt::CheckStateRole)
                forgetKeys();
        };
        m_sourceConnections = {
            connect(model, &QAbstractItemModel::dataChanged, this, forgetChanged),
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
        const int role = sortRole();
        const bool foldTexts = foldsTexts();
        for (const SortKey &key : std::as_const(m_sortKeys))
            keys.columns.append(cellsOf(*source, sourceParent, key.column, role, foldTexts));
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

bool CCustomFilterProxyModel::foldsTexts() const
{
    return sortCaseSensitivity() == Qt::CaseInsensitive && !isSortLocaleAware();
}

CCustomFilterProxyModel::ColumnCells CCustomFilterProxyModel::cellsOf(const QAbstractItemModel &source,
                                                                       const QModelIndex &parent, int column,
                                                                       int role, bool foldTexts)
{
    ColumnCells cells;
    const int rows = source.rowCount(parent);
    cells.kinds.resize(rows, CellKind::None);
    const auto number = [&cells, rows](int row, CellKind kind, quint64 bits) {
        if (cells.numbers.isEmpty())
            cells.numbers.resize(rows);
        cells.kinds[row] = kind;
        cells.numbers[row] = bits;
    };
    for (int row = 0; row < rows; ++row) {
        const QVariant value = source.index(row, column, parent).data(role);
        switch (value.userType()) {
        case QMetaType::UnknownType:
            break;
        case QMetaType::QString:
            if (cells.texts.isEmpty())
                cells.texts.resize(rows);
            cells.kinds[row] = CellKind::Text;
            cells.texts[row] = value.toString();
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
            number(row, CellKind::Signed, quint64(value.toLongLong()));
            break;
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            number(row, CellKind::Unsigned, value.toULongLong());
            break;
        case QMetaType::Double: {
            const double real = value.toDouble();
            quint64 bits = 0;
            std::memcpy(&bits, &real, sizeof bits);
            number(row, CellKind::Real, bits);
            break;
        }
        default:
            cells.kinds[row] = CellKind::Other;
            cells.others.insert(row, value);
            break;
        }
    }
    if (foldTexts && !cells.texts.isEmpty())
        cells.folded.fold(cells.texts);
    return cells;
}

QVariant CCustomFilterProxyModel::cellValue(const ColumnCells &cells, int row)
{
    switch (cells.kinds.at(row)) {
    case CellKind::Text:
        return cells.texts.at(row);
    case CellKind::Signed:
        return qint64(cells.numbers.at(row));
    case CellKind::Unsigned:
        return cells.numbers.at(row);
    case CellKind::Real: {
        double real = 0;
        std::memcpy(&real, &cells.numbers.at(row), sizeof real);
        return real;
    }
    case CellKind::Other:
        return cells.others.value(row);
    case CellKind::None:
        break;
    }
    return QVariant();
}

int CCustomFilterProxyModel::compareRows(const ColumnCells &cells, int left, int right) const
{
    const CellKind leftKind = cells.kinds.at(left);
    const CellKind rightKind = cells.kinds.at(right);
    // A cell without data after every other.
    if (leftKind == CellKind::None)
        return rightKind == CellKind::None ? 0 : 1;
    if (rightKind == CellKind::None)
        return -1;
    if (leftKind == rightKind) {
        const auto order = [](const auto &a, const auto &b) { return a < b ? -1 : (b < a ? 1 : 0); };
        switch (leftKind) {
        case CellKind::Text: {
            // Held folded for a case-insensitive sort that is not locale
            // aware; the base proxy sorts again on a change of either
            // before it tells of the change, with the cells read before.
            if (!cells.folded.isEmpty() && cells.folded.holds(left) && cells.folded.holds(right) && foldsTexts())
                return cells.folded.compare(left, right);
            const QString &leftText = cells.texts.at(left);
            const QString &rightText = cells.texts.at(right);
            const int compared = isSortLocaleAware() ? leftText.localeAwareCompare(rightText)
                                                     : leftText.compare(rightText, sortCaseSensitivity());
            return order(compared, 0);
        }
        case CellKind::Signed:
            return order(qint64(cells.numbers.at(left)), qint64(cells.numbers.at(right)));
        case CellKind::Unsigned:
            return order(cells.numbers.at(left), cells.numbers.at(right));
        case CellKind::Real: {
            double leftReal = 0;
            double rightReal = 0;
            std::memcpy(&leftReal, &cells.numbers.at(left), sizeof leftReal);
            std::memcpy(&rightReal, &cells.numbers.at(right), sizeof rightReal);
            return order(leftReal, rightReal);
        }
        default:
            break;
        }
    }
    // Cells of different kinds (or of a kind not held ready) compare as
    // the base proxy compares them.
    return compareCells(cellValue(cells, left), cellValue(cells, right));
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
        const int order = compareRows(keys.columns.at(k), first.row(), second.row());
        if (order != 0)
            return key.order == Qt::AscendingOrder ? order < 0 : order > 0;
    }
    return false;
}
