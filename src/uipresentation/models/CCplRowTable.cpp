/*
 * Holds the composition rows as parallel vectors with one entry per record, and groups that list
 * record indices into them. layOut derives the groups and resets the ticks; indexGroups then maps
 * each kind group back to its row. Whatever changes which groups exist must call indexGroups
 * again, and a record has to leave all five vectors together, or the indices no longer agree.
 */
#include "CCplRowTable.h"

#include "CUtil.h"

#include <algorithm>

QString CCplRowTable::clipFormat(const CCplInfo &cpl)
{
    return CUtil::getClipFormat(&cpl);
}

void CCplRowTable::layOut(bool grouped)
{
    m_grouped = grouped;
    m_checks = QVector<quint8>(recordCount(), quint8(Qt::Unchecked));
    m_groups.clear();
    if (grouped) {
        // Records are taken in ascending order, so each member list comes out sorted, which the
        // binary search in locate needs.
        std::array<QVector<int>, GroupCount> members;
        for (int record = 0; record < recordCount(); ++record)
            members[m_kindGroups.at(record)].append(record);
        // An empty kind group gets no row, so rows and kind groups differ: with only groups 0 and
        // 7 filled, group 7 stands in row 1.
        for (int kindGroup = 0; kindGroup < GroupCount; ++kindGroup) {
            if (!members[kindGroup].isEmpty())
                m_groups.append({kindGroup, std::move(members[kindGroup]), Qt::Unchecked});
        }
    }
    m_groups.squeeze();
    indexGroups();
}

void CCplRowTable::indexGroups()
{
    m_groupRows.fill(-1);
    for (int row = 0; row < m_groups.size(); ++row)
        m_groupRows[m_groups.at(row).kindGroup] = row;
}

void CCplRowTable::clear()
{
    m_records.clear();
    m_validity.clear();
    m_formats.clear();
    m_kindGroups.clear();
    m_checks.clear();
    m_groups.clear();
    m_grouped = false;
    indexGroups();
}

bool CCplRowTable::setCheck(int record, Qt::CheckState state)
{
    if (m_checks.at(record) == quint8(state))
        return false;
    m_checks[record] = quint8(state);
    return true;
}

bool CCplRowTable::setGroupCheck(int row, Qt::CheckState state)
{
    if (m_groups.at(row).check == state)
        return false;
    m_groups[row].check = state;
    return true;
}

bool CCplRowTable::anyChecked() const
{
    // A ticked header counts even when no record is ticked.
    for (const Group &group : m_groups) {
        if (group.check == Qt::Checked)
            return true;
    }
    return m_checks.contains(quint8(Qt::Checked));
}

CCplRowTable::Ticks CCplRowTable::ticks() const
{
    // Ticks are kept by id and kind group rather than by index, so they still fit after the list
    // is reordered or its groups change rows.
    Ticks ticks;
    for (int record = 0; record < m_checks.size(); ++record) {
        if (m_checks.at(record) == quint8(Qt::Checked))
            ticks.ids.insert(m_records.at(record).getId());
    }
    for (const Group &group : m_groups) {
        if (group.check == Qt::Checked)
            ticks.kindGroups.insert(group.kindGroup);
    }
    return ticks;
}

void CCplRowTable::setTicks(const Ticks &ticks)
{
    if (!ticks.ids.isEmpty()) {
        for (int record = 0; record < recordCount(); ++record) {
            if (ticks.ids.contains(m_records.at(record).getId()))
                m_checks[record] = quint8(Qt::Checked);
        }
    }
    for (Group &group : m_groups) {
        if (ticks.kindGroups.contains(group.kindGroup))
            group.check = Qt::Checked;
    }
}

bool CCplRowTable::locate(int record, int *groupRow, int *row) const
{
    if (record < 0 || record >= recordCount())
        return false;
    if (!m_grouped) {
        *groupRow = -1;
        *row = record;
        return true;
    }
    const int at = m_groupRows.at(m_kindGroups.at(record));
    if (at < 0)
        return false;
    const QVector<int> &members = m_groups.at(at).records;
    const auto found = std::lower_bound(members.cbegin(), members.cend(), record);
    if (found == members.cend() || *found != record)
        return false;
    *groupRow = at;
    *row = int(found - members.cbegin());
    return true;
}

void CCplRowTable::removeRecord(int record)
{
    int groupRow = -1;
    int row = -1;
    if (!locate(record, &groupRow, &row))
        return;
    if (groupRow >= 0)
        m_groups[groupRow].records.remove(row);
    // Indices above the removed one close the gap in every group, not just its own: taking record
    // 4 out turns {1, 6} into {1, 5}.
    for (Group &group : m_groups) {
        for (int &member : group.records) {
            if (member > record)
                --member;
        }
    }
    m_records.removeAt(record);
    m_validity.remove(record);
    m_formats.remove(record);
    m_kindGroups.remove(record);
    m_checks.remove(record);
}

void CCplRowTable::removeGroup(int row)
{
    m_groups.remove(row);
    // The groups below have moved up, so their entries in m_groupRows must be renewed.
    indexGroups();
}
