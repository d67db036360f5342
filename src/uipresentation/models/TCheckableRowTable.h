#pragma once

#include "CCellRoleEdits.h"
#include "ICheckStatesModel.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>
#include <QVector>

// The part the table models answering their cells from held records share
// (the show and the key lists): one Row per record (whatever the row keeps
// besides its record, its checkState among it), the roles views set on the
// cells, and the check boxes of column 0, set one at a time or many at
// once. Column 1 holds an icon that takes nothing. The model itself says
// how many records it holds and answers a cell's role from its record; it
// declares its own signals (this part has no Q_OBJECT of its own).
template <typename Row> class TCheckableRowTable : public QAbstractTableModel, public ICheckStatesModel
{
public:
    static constexpr int CheckColumn = 0;
    static constexpr int IconColumn = 1;

    TCheckableRowTable(int columns, QObject *parent)
        : QAbstractTableModel(parent)
        , m_columns(columns)
    { }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : m_columns;
    }

    // A role a view set on the cell, else the record's; the edit role is
    // the display role.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override
    {
        if (!index.isValid() || index.model() != this || index.row() >= m_rows.size()
            || index.row() >= recordCount())
            return QVariant();
        if (role == Qt::EditRole)
            role = Qt::DisplayRole;
        if (const QVariant *set = m_edits.find(index.row(), index.column(), role))
            return *set;
        if (index.column() == CheckColumn)
            return role == Qt::CheckStateRole ? QVariant(int(m_rows.at(index.row()).checkState)) : QVariant();
        return recordData(index.row(), index.column(), role);
    }

    // Any role of any cell may be set (the check box's state, the row
    // editor's texts); a change is told through dataChanged.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override
    {
        if (!index.isValid() || index.model() != this || index.row() >= m_rows.size())
            return false;
        if (role == Qt::EditRole)
            role = Qt::DisplayRole;
        if (index.column() == CheckColumn && role == Qt::CheckStateRole) {
            const auto state = Qt::CheckState(value.toInt());
            Row &row = m_rows[index.row()];
            if (row.checkState != state) {
                row.checkState = state;
                emit this->dataChanged(index, index, {Qt::CheckStateRole});
            }
            return true;
        }
        // Setting what the cell holds already changes nothing.
        if (!CCellRoleEdits::changes(data(index, role), value))
            return true;
        m_edits.set(index.row(), index.column(), role, value);
        emit this->dataChanged(index, index, CCellRoleEdits::changedRoles(role));
        return true;
    }

    // The check box is only checkable, the icon takes nothing, every other
    // cell is selectable, editable, draggable and a drop target; the list
    // (an invalid index) only a drop target.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        // The list itself takes drops, as a standard model's root.
        if (!index.isValid())
            return Qt::ItemIsDropEnabled;
        if (index.column() == CheckColumn)
            return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
        if (index.column() == IconColumn)
            return Qt::NoItemFlags;
        return CCellRoleEdits::DefaultCellFlags;
    }

    bool checkIfItemsAreSelected() const
    {
        for (const Row &row : m_rows) {
            if (row.checkState == Qt::Checked)
                return true;
        }
        return false;
    }

    // Every row's check box, told in one change.
    void checkAllRows(bool checked)
    {
        const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
        int first = -1;
        int last = -1;
        for (int row = 0; row < m_rows.size(); ++row) {
            if (m_rows.at(row).checkState == state)
                continue;
            m_rows[row].checkState = state;
            if (first < 0)
                first = row;
            last = row;
        }
        // One change for the rows between the first and the last changed one.
        if (first >= 0)
            emit this->dataChanged(
                this->index(first, CheckColumn), this->index(last, CheckColumn), {Qt::CheckStateRole});
    }

    // The check boxes of the cells' rows, told in one change.
    void setCheckStates(const QModelIndexList &cells, Qt::CheckState state) override
    {
        int first = -1;
        int last = -1;
        for (const QModelIndex &cell : cells) {
            if (!cell.isValid() || cell.model() != this || cell.column() != CheckColumn
                || cell.row() >= m_rows.size())
                continue;
            Row &row = m_rows[cell.row()];
            if (row.checkState == state)
                continue;
            row.checkState = state;
            first = first < 0 ? cell.row() : qMin(first, cell.row());
            last = qMax(last, cell.row());
        }
        if (first >= 0)
            emit this->dataChanged(
                this->index(first, CheckColumn), this->index(last, CheckColumn), {Qt::CheckStateRole});
    }

protected:
    // How many records the model holds; row n shows record n.
    virtual int recordCount() const = 0;
    // The role of a cell past the check box as its record and row answer it.
    virtual QVariant recordData(int row, int column, int role) const = 0;

    // The texts of the column in the checked rows, in row order.
    QStringList checkedRowTexts(int column) const
    {
        QStringList texts;
        for (int row = 0; row < m_rows.size(); ++row) {
            if (m_rows.at(row).checkState == Qt::Checked)
                texts.append(data(this->index(row, column)).toString());
        }
        return texts;
    }

    // The texts of the column in the checked rows, as a set: a model that
    // builds its rows anew ticks again those whose record carries one of
    // them (the ids of the rows the operator ticked; rows no longer listed
    // lose their tick with their row).
    QSet<QString> checkedRowSet(int column) const
    {
        const QStringList texts = checkedRowTexts(column);
        return QSet<QString>(texts.begin(), texts.end());
    }
    static Qt::CheckState checkOf(const QSet<QString> &checked, const QString &text)
    {
        return checked.contains(text) ? Qt::Checked : Qt::Unchecked;
    }

    // Takes count rows from first on, with the roles set on them; the
    // caller tells the removal and drops the records.
    void takeRows(int first, int count)
    {
        m_rows.remove(first, count);
        m_edits.removeRows(first, count);
    }

    QVector<Row> m_rows;
    CCellRoleEdits m_edits;

private:
    int m_columns;
};
