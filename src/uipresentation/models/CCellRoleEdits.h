#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QVariant>

// The roles that views and delegates set on the cells of a table model
// whose cells are otherwise computed from its records (the title a row
// editor commits, say). A role set answers in place of the computed one,
// an invalid value included, until the rows are built anew. Few cells ever
// carry one, so only the rows that do take room.
class CCellRoleEdits
{
public:
    // The value set on the cell's role; null when none was set.
    const QVariant *find(int row, int column, int role) const;
    void set(int row, int column, int role, const QVariant &value);
    // The rows from first on, count of them, go; the rows after them move
    // up with their roles.
    void removeRows(int first, int count);
    void clear() { m_rows.clear(); }
    bool isEmpty() const { return m_rows.isEmpty(); }

    // The flags of a cell without flags of its own, as a standard item's.
    static constexpr Qt::ItemFlags DefaultCellFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled
        | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    // Whether setting value where the cell holds current changes what it
    // holds (an invalid value replaces only a valid one).
    static bool changes(const QVariant &current, const QVariant &value);
    // The roles a change of the role tells: the display and the edit role
    // are one.
    static QList<int> changedRoles(int role);

private:
    static quint64 key(int column, int role);

    QMap<int, QHash<quint64, QVariant>> m_rows;
};
