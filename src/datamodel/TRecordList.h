#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <functional>
#include <type_traits>

// Records in variant-map form: a list of records is a QList<QVariant> holding
// one variant map per record, in container order.

// The variant maps of the records, in order. A record's toJsonVariantMap() is
// not const, so each record is converted through a (cheap, implicitly shared)
// copy and the container is left untouched.
template <typename Record>
QList<QVariant> recordsToVariantList(const QList<Record> &records)
{
    QList<QVariant> list;
    list.reserve(records.size());
    for (const Record &record : records) {
        Record copy(record);
        list.append(copy.toJsonVariantMap());
    }
    return list;
}

// Appends one default-constructed record per map of the list, each filled by
// its fromJsonVariantMap(). What the container held is kept. Anything that is
// not a list adds nothing.
template <typename Record>
void appendRecordsFromVariantList(QList<Record> &records, const QVariant &list)
{
    const QList<QVariant> maps = list.toList();
    for (const QVariant &map : maps) {
        Record record;
        record.fromJsonVariantMap(map.toMap());
        records.append(record);
    }
}

// The records of one server answer, kept by value, with the add, find and
// remove rules shared by every list class:
// - add appends a copy; the pointer overload copies the record pointed to and
//   ignores a null pointer; duplicates are never checked;
// - find walks from the first record and copies the first whose key equals
//   the given key exactly (texts case-sensitively) into the out-parameter and
//   returns true; without a match it returns false and leaves it unchanged;
// - remove removes the first record with that key only; without a match
//   nothing changes. The record overloads remove by the record's key; a null
//   pointer does nothing.
//
// KeyOf names the key: a const getter (&CCplInfo::getId) or anything else
// std::invoke can apply to a const Record.
//
// A list class holds one as a member and forwards to it, one line a method:
//
//   class CCueInformation : public IJsonizable
//   {
//   public:
//       void addCueInfo(const CCueInfo &cue) { m_cues.add(cue); }
//       void addCueInfo(const CCueInfo *cue) { m_cues.add(cue); }
//       bool findCueInfo(const QString &title, CCueInfo &cue) const { return m_cues.find(title, cue); }
//       void removeCueInfo(const QString &title) { m_cues.remove(title); }
//       void removeCueInfo(const CCueInfo *cue) { m_cues.removeRecord(cue); }
//       QVector<CCueInfo> *getCueList() { return m_cues.list(); }
//       QMap<QString, QVariant> toJsonVariantMap() override { return m_cues.toVariantMap("cuelist"); }
//       void fromJsonVariantMap(const QMap<QString, QVariant> &) override {}
//   private:
//       TRecordList<CCueInfo, &CCueInfo::getTitle> m_cues;
//   };
//
// A look-up by a second key (a show's id by its title) uses
// findBy<&CShowInfo::getTitle>(title, show). A class with several lists holds
// several members, or uses the two free functions above on its containers.
template <typename Record, auto KeyOf>
class TRecordList
{
public:
    using Key = std::decay_t<std::invoke_result_t<decltype(KeyOf), const Record &>>;
    using Container = QList<Record>;

    void add(const Record &record) { m_records.append(record); }
    void add(const Record *record)
    {
        if (record)
            m_records.append(*record);
    }

    bool find(const Key &key, Record &found) const { return findBy<KeyOf>(key, found); }

    template <auto OtherKeyOf, typename OtherKey>
    bool findBy(const OtherKey &key, Record &found) const
    {
        const qsizetype index = indexOf<OtherKeyOf>(key);
        if (index < 0)
            return false;
        found = m_records.at(index);
        return true;
    }

    // Returns whether a record was removed.
    bool remove(const Key &key)
    {
        const qsizetype index = indexOf<KeyOf>(key);
        if (index < 0)
            return false;
        m_records.removeAt(index);
        return true;
    }
    bool removeRecord(const Record &record) { return remove(std::invoke(KeyOf, record)); }
    bool removeRecord(const Record *record) { return record && removeRecord(*record); }

    void clear() { m_records.clear(); }

    // The container itself, for reading and changing the records in place.
    Container *list() { return &m_records; }
    const Container &records() const { return m_records; }

    // { key: the list of the records' variant maps }.
    QMap<QString, QVariant> toVariantMap(const QString &key) const
    {
        QMap<QString, QVariant> map;
        map.insert(key, recordsToVariantList(m_records));
        return map;
    }
    // Appends the records of the list under key; what is held is kept.
    void appendFromVariantMap(const QMap<QString, QVariant> &map, const QString &key)
    {
        appendRecordsFromVariantList(m_records, map.value(key));
    }

private:
    template <auto KeyOfRecord, typename K>
    qsizetype indexOf(const K &key) const
    {
        for (qsizetype i = 0; i < m_records.size(); ++i) {
            if (std::invoke(KeyOfRecord, m_records.at(i)) == key)
                return i;
        }
        return -1;
    }

    Container m_records;
};
