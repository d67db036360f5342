/*
 * Checks TRecordList through a small record class and a list class that forwards to it. The list
 * stores copies in order of adding and finds or removes them by a key that is read with a getter
 * given as template argument. Duplicate keys are allowed, and the first match wins. Reading from a
 * variant map adds to the list and does not replace its content.
 */
#include "IJsonizable.h"
#include "PendrelTestMain.h"
#include "TRecordList.h"

namespace {

// A minimal record and list class, built the way the domain lists are.
class CNoteInfo : public IJsonizable
{
public:
    // Lets a blank record be made first and filled by a lookup, as findNoteIdByTitle() does.
    CNoteInfo() = default;
    CNoteInfo(const QString &id, const QString &title) : m_id(id), m_title(title) {}

    QString getId() const { return m_id; }
    QString getTitle() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

    QMap<QString, QVariant> toJsonVariantMap() override
    {
        return {{"id", m_id}, {"title", m_title}};
    }
    // A missing key gives an empty text, so reading overwrites both fields even from an empty map.
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override
    {
        m_id = map.value("id").toString();
        m_title = map.value("title").toString();
    }

private:
    QString m_id;
    QString m_title;
};

class CNoteInformation : public IJsonizable
{
public:
    void addNoteInfo(const CNoteInfo &note) { m_notes.add(note); }
    void addNoteInfo(const CNoteInfo *note) { m_notes.add(note); }
    bool findNoteInfo(const QString &id, CNoteInfo &note) const { return m_notes.find(id, note); }
    // Searches by title instead of the list's own key. The match is copied into a local note
    // first, so the caller's id is written only on success.
    bool findNoteIdByTitle(const QString &title, QString &id) const
    {
        CNoteInfo note;
        if (!m_notes.findBy<&CNoteInfo::getTitle>(title, note))
            return false;
        id = note.getId();
        return true;
    }
    void removeNoteInfo(const QString &id) { m_notes.remove(id); }
    // Only the key of the given note counts; it need not be an element of the list.
    void removeNoteInfo(const CNoteInfo *note) { m_notes.removeRecord(note); }
    // Points at the list's own storage, so changes made through it change the list. It must not be
    // used after the list is gone.
    QVector<CNoteInfo> *getNoteList() { return m_notes.list(); }

    QMap<QString, QVariant> toJsonVariantMap() override { return m_notes.toVariantMap("notelist"); }
    void fromJsonVariantMap(const QMap<QString, QVariant> &map) override
    {
        m_notes.appendFromVariantMap(map, "notelist");
    }

private:
    // The getter named here decides what find() and remove() compare, so the id serves as the key.
    TRecordList<CNoteInfo, &CNoteInfo::getId> m_notes;
};

QStringList titles(CNoteInformation &list)
{
    QStringList result;
    for (const CNoteInfo &note : *list.getNoteList())
        result << note.getTitle();
    return result;
}

} // namespace

class TestRecordList : public QObject
{
    Q_OBJECT
private slots:
    void findInEmptyListLeavesOutParameter()
    {
        CNoteInformation list;
        // The id is the one searched for, so a lookup that wrongly reported success or cleared the
        // record would show.
        CNoteInfo out("kept", "unchanged");
        QVERIFY(!list.findNoteInfo("kept", out));
        QCOMPARE(out.getId(), QString("kept"));
        QCOMPARE(out.getTitle(), QString("unchanged"));
    }

    void duplicatesFoundAndRemovedFirstFirst()
    {
        CNoteInformation list;
        list.addNoteInfo(CNoteInfo("a", "first"));
        list.addNoteInfo(CNoteInfo("b", "other"));
        list.addNoteInfo(CNoteInfo("a", "second"));

        CNoteInfo out;
        QVERIFY(list.findNoteInfo("a", out));
        QCOMPARE(out.getTitle(), QString("first"));

        // Removes one match per call. After "first" is gone, the same id finds "second".
        list.removeNoteInfo("a");
        QCOMPARE(titles(list), QStringList({"other", "second"}));
        QVERIFY(list.findNoteInfo("a", out));
        QCOMPARE(out.getTitle(), QString("second"));

        // Matches "second" by id although the title differs.
        const CNoteInfo byRecord("a", "any title");
        list.removeNoteInfo(&byRecord);
        QCOMPARE(titles(list), QStringList({"other"}));
        // No entry has this id any more, and removing it again changes nothing.
        list.removeNoteInfo("a");
        QCOMPARE(titles(list), QStringList({"other"}));
    }

    void keysAreCaseSensitive()
    {
        CNoteInformation list;
        list.addNoteInfo(CNoteInfo("urn:uuid:AB", "upper"));
        CNoteInfo out;
        QVERIFY(!list.findNoteInfo("urn:uuid:ab", out));
        // Removal is as strict about case as lookup: if it ignored case, the list would be empty
        // here.
        list.removeNoteInfo("urn:uuid:ab");
        QCOMPARE(list.getNoteList()->size(), 1);

        QString id;
        QVERIFY(!list.findNoteIdByTitle("Upper", id));
        QVERIFY(list.findNoteIdByTitle("upper", id));
        QCOMPARE(id, QString("urn:uuid:AB"));
    }

    void nullPointersChangeNothing()
    {
        CNoteInformation list;
        list.addNoteInfo(CNoteInfo("a", "only"));
        // The typed null selects the pointer overload. No blank note may be added, and the removal
        // below must not touch the note that is there.
        list.addNoteInfo(static_cast<const CNoteInfo *>(nullptr));
        list.removeNoteInfo(static_cast<const CNoteInfo *>(nullptr));
        QCOMPARE(titles(list), QStringList({"only"}));
    }

    void copiesAreIndependent()
    {
        CNoteInfo note("a", "original");
        CNoteInformation list;
        list.addNoteInfo(&note);
        // The list copied the note when it was added, so later changes to the original do not
        // show.
        note.setTitle("changed after add");
        QCOMPARE(titles(list), QStringList({"original"}));

        // QVector shares its data between copies until one is written to. The writes below must
        // therefore separate the two lists and leave the source as it was.
        CNoteInformation copy = list;
        (*copy.getNoteList())[0].setTitle("changed in copy");
        copy.addNoteInfo(CNoteInfo("b", "added to copy"));
        QCOMPARE(titles(list), QStringList({"original"}));

        // The other direction: removing from the source must not shorten the copy.
        list.removeNoteInfo("a");
        QCOMPARE(titles(copy), QStringList({"changed in copy", "added to copy"}));
    }

    void variantMapRoundTrip()
    {
        CNoteInformation empty;
        const QMap<QString, QVariant> emptyMap = empty.toJsonVariantMap();
        // An empty list still writes its key, with an empty list as the value.
        QCOMPARE(emptyMap.keys(), QStringList({"notelist"}));
        QVERIFY(emptyMap.value("notelist").toList().isEmpty());

        CNoteInformation source;
        source.addNoteInfo(CNoteInfo("a", "one"));
        source.addNoteInfo(CNoteInfo("b", "two"));
        const QMap<QString, QVariant> map = source.toJsonVariantMap();

        // Reading appends to what the list already holds.
        CNoteInformation target;
        // An entry held beforehand shows whether reading appends or replaces: the result is held,
        // one, two.
        target.addNoteInfo(CNoteInfo("z", "held"));
        target.fromJsonVariantMap(map);
        QCOMPARE(titles(target), QStringList({"held", "one", "two"}));

        // Without the "notelist" key there is nothing to append, and the three entries stay.
        target.fromJsonVariantMap({});
        QCOMPARE(titles(target), QStringList({"held", "one", "two"}));
    }
};

PENDREL_TEST_MAIN(TestRecordList)
#include "tst_recordlist.moc"
