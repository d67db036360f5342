#pragma once

#include "CCplInfo.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVector>
#include <Qt>

#include <array>

// The rows of the composition list: the records they were built from (a
// copy of the held list, shared with it while the list stays the same),
// each record's facts as they were then (validity, clip format, kind
// group), its check state, and the layout: flat, a row per record in list
// order, or grouped, a row per non-empty kind group in group order with the
// group's records in list order under it. Indices here are the records'.
class CCplRowTable
{
public:
    static constexpr int GroupCount = 12;

    struct Group
    {
        int kindGroup = 0;
        QVector<int> records;
        Qt::CheckState check = Qt::Unchecked;
    };

    // The ticks of a table: the ids of the ticked records and the kind
    // groups of the ticked headers, to be set again on rows built anew.
    struct Ticks
    {
        QSet<QString> ids;
        QSet<int> kindGroups;
    };

    // The records, their validities (one per record) and the kind group of
    // a kind; the rows are laid out as asked, every one unchecked.
    template <typename GroupOf>
    void build(const QList<CCplInfo> &records, const QVector<int> &validity, bool grouped, GroupOf groupOf)
    {
        m_records = records;
        m_validity = validity;
        m_formats.clear();
        m_kindGroups.clear();
        m_formats.reserve(records.size());
        m_kindGroups.reserve(records.size());
        // Rows of one format share one string: a library holds few formats.
        QSet<QString> formats;
        for (const CCplInfo &cpl : records) {
            m_formats.append(*formats.insert(clipFormat(cpl)));
            m_kindGroups.append(qint8(groupOf(cpl.getContentKind())));
        }
        layOut(grouped);
    }
    // The same records laid out anew, every row unchecked.
    void layOut(bool grouped);
    void clear();

    bool grouped() const { return m_grouped; }
    const QList<CCplInfo> &records() const { return m_records; }
    int recordCount() const { return int(m_records.size()); }
    // Flat: the records; grouped: the groups.
    int topRowCount() const { return m_grouped ? int(m_groups.size()) : recordCount(); }
    const Group &group(int row) const { return m_groups.at(row); }
    // The row of the kind group's header; -1 when it shows no row.
    int groupRow(int kindGroup) const { return m_groupRows.at(kindGroup); }

    const QVector<int> &validities() const { return m_validity; }
    int validity(int record) const { return m_validity.at(record); }
    const QString &format(int record) const { return m_formats.at(record); }
    Qt::CheckState check(int record) const { return Qt::CheckState(m_checks.at(record)); }
    // True when the state changed.
    bool setCheck(int record, Qt::CheckState state);
    bool setGroupCheck(int row, Qt::CheckState state);
    bool anyChecked() const;
    Ticks ticks() const;
    // Ticks the records of the ids and the headers of the kind groups that
    // the rows have; the others stay as they are.
    void setTicks(const Ticks &ticks);

    // Where the record's row stands: its group's row (-1 when flat) and its
    // row there; false when no record has that index.
    bool locate(int record, int *groupRow, int *row) const;
    // Takes the record and its row out; the records after it move up. A
    // group left without rows stays until removeGroup.
    void removeRecord(int record);
    void removeGroup(int row);
    // Holds these records in place of its own equal ones, so that the two
    // share one list.
    void shareRecords(const QList<CCplInfo> &records) { m_records = records; }

private:
    static QString clipFormat(const CCplInfo &cpl);
    void indexGroups();

    QList<CCplInfo> m_records;
    QVector<int> m_validity;
    QVector<QString> m_formats;
    QVector<qint8> m_kindGroups;
    QVector<quint8> m_checks;
    bool m_grouped = false;
    QVector<Group> m_groups;
    std::array<int, GroupCount> m_groupRows {};
};
