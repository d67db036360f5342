/*
 * Keeps the values set on cells in a map from row to a hash whose key joins column and role, and
 * compares values to tell whether a set would change anything.
 */
#include "CCellRoleEdits.h"

quint64 CCellRoleEdits::key(int column, int role)
{
    // The casts to quint32 keep a negative number out of the other half; column 3 with role 2
    // gives 0x300000002.
    return (quint64(quint32(column)) << 32) | quint32(role);
}

const QVariant *CCellRoleEdits::find(int row, int column, int role) const
{
    const auto cells = m_rows.constFind(row);
    if (cells == m_rows.constEnd())
        return nullptr;
    const auto value = cells->constFind(key(column, role));
    return value == cells->constEnd() ? nullptr : &value.value();
}

void CCellRoleEdits::set(int row, int column, int role, const QVariant &value)
{
    m_rows[row].insert(key(column, role), value);
}

void CCellRoleEdits::removeRows(int first, int count)
{
    if (count <= 0 || m_rows.isEmpty())
        return;
    // With rows 1, 2 and 5 held, removeRows(2, 1) keeps 1, drops 2 and moves 5 to 4.
    QMap<int, QHash<quint64, QVariant>> kept;
    for (auto cells = m_rows.cbegin(); cells != m_rows.cend(); ++cells) {
        if (cells.key() < first)
            kept.insert(cells.key(), cells.value());
        else if (cells.key() >= first + count)
            kept.insert(cells.key() - count, cells.value());
    }
    m_rows = std::move(kept);
}

bool CCellRoleEdits::changes(const QVariant &current, const QVariant &value)
{
    // The types are compared too, because QVariant finds an int 1 and a double 1.0 equal.
    return current.isValid() != value.isValid()
        || (value.isValid() && (current.metaType() != value.metaType() || current != value));
}

QList<int> CCellRoleEdits::changedRoles(int role)
{
    if (role == Qt::DisplayRole)
        return {Qt::DisplayRole, Qt::EditRole};
    return {role};
}
