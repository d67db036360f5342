// The rows a hidden list lays out ahead for their fonts: one record row of
// each kind and title scripts, group rows and rows without a record left
// out, one row a turn, none once the list shows, and a kind and scripts
// laid out once never again.
#include "CRowFontPreparer.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"

#include <QStandardItemModel>
#include <QWidget>

#include <memory>

namespace {

constexpr int RecordColumn = 1;

QList<QStandardItem *> row(const QString &id, int type, const QString &title)
{
    auto *record = new QStandardItem(title);
    record->setData(id, IdRole);
    record->setData(type, ItemTypeRole);
    record->setData(title, TitleRole);
    return {new QStandardItem, record};
}

// Two groups (header rows without a record) of records in Latin, accented
// Latin, Japanese, Korean and Cyrillic titles, and a record-less row.
void fill(QStandardItemModel &model)
{
    model.setColumnCount(2);
    auto *features = new QStandardItem(QStringLiteral("Feature"));
    features->appendRow(row(QStringLiteral("a"), 2, QStringLiteral("Dune")));
    features->appendRow(row(QStringLiteral("b"), 2, QStringLiteral("Amélie")));
    features->appendRow(row(QStringLiteral("c"), 2, QStringLiteral("東京物語")));
    features->appendRow(row(QStringLiteral("d"), 2, QStringLiteral("기생충")));
    model.appendRow({features, new QStandardItem(QStringLiteral("Feature"))});
    auto *trailers = new QStandardItem(QStringLiteral("Trailer"));
    trailers->appendRow(row(QStringLiteral("e"), 2, QStringLiteral("Ponyo")));
    trailers->appendRow(row(QStringLiteral("f"), 2, QStringLiteral("千と千尋の神隠し")));
    trailers->appendRow(row(QStringLiteral("g"), 2, QStringLiteral("Лето")));
    trailers->appendRow(row(QStringLiteral("h"), 3, QStringLiteral("Ponyo key")));
    trailers->appendRow(row(QString(), 2, QStringLiteral("Без записи")));
    model.appendRow({trailers, new QStandardItem(QStringLiteral("Trailer"))});
}

QStringList ids(const QList<QModelIndex> &cells)
{
    QStringList found;
    for (const QModelIndex &cell : cells)
        found << cell.data(IdRole).toString();
    return found;
}

} // namespace

class TestRowFontPreparer : public QObject
{
    Q_OBJECT
private slots:
    void oneRecordRowOfEachKindAndScripts()
    {
        QStandardItemModel model;
        fill(model);
        // Latin and accented Latin are one key; Han with kana is not Han.
        const QStringList all = {"a", "c", "d", "f", "g", "h"};
        QCOMPARE(ids(CRowFontPreparer::representativeRows(&model, RecordColumn)), all);
        const QSet<QString> done = {CRowFontPreparer::key(model.index(0, RecordColumn, model.index(0, 0))),
            CRowFontPreparer::key(model.index(2, RecordColumn, model.index(0, 0)))};
        QCOMPARE(ids(CRowFontPreparer::representativeRows(&model, RecordColumn, done)),
            QStringList({"d", "f", "g", "h"}));
        QVERIFY(CRowFontPreparer::key(model.index(0, RecordColumn)).isEmpty());
        QVERIFY(CRowFontPreparer::representativeRows(nullptr, RecordColumn).isEmpty());
    }

    void preparesOneRowATurnWhileHiddenAndEachKeyOnce()
    {
        QStandardItemModel model;
        fill(model);
        QWidget list;
        QStringList prepared;
        auto *preparer = new CRowFontPreparer(
            &list, [&](const QModelIndex &cell) { prepared << cell.data(IdRole).toString(); });
        preparer->start(&model, RecordColumn);
        QVERIFY(prepared.isEmpty());
        // A turn gathers the rows, then each turn lays one out.
        QCoreApplication::sendPostedEvents();
        QVERIFY(prepared.isEmpty());
        QCoreApplication::sendPostedEvents();
        QCOMPARE(prepared, QStringList({"a"}));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(prepared, QStringList({"a", "c"}));
        QTRY_COMPARE(prepared, QStringList({"a", "c", "d", "f", "g", "h"}));
        QTRY_VERIFY(!preparer->running());

        // New rows: only their new kinds and scripts.
        model.item(0)->appendRow(row(QStringLiteral("i"), 2, QStringLiteral("Ελληνικά")));
        model.item(0)->appendRow(row(QStringLiteral("j"), 2, QStringLiteral("Oppenheimer")));
        prepared.clear();
        preparer->start(&model, RecordColumn);
        QTRY_VERIFY(!preparer->running());
        QCOMPARE(prepared, QStringList({"i"}));

        // Shown before the rows are laid out: none is.
        QStandardItemModel other;
        fill(other);
        CRowFontPreparer fresh(
            &list, [&](const QModelIndex &cell) { prepared << cell.data(IdRole).toString(); });
        prepared.clear();
        fresh.start(&other, RecordColumn);
        list.show();
        QTRY_VERIFY(!fresh.running());
        QVERIFY(prepared.isEmpty());
    }

    // The list's model replaced and deleted before the turn that gathers
    // its rows: nothing is laid out.
    void modelGoneBeforeItsRowsAreGathered()
    {
        QWidget list;
        int prepared = 0;
        CRowFontPreparer preparer(&list, [&](const QModelIndex &) { ++prepared; });
        auto model = std::make_unique<QStandardItemModel>();
        fill(*model);
        preparer.start(model.get(), RecordColumn);
        model.reset();
        QTRY_VERIFY(!preparer.running());
        QCOMPARE(prepared, 0);
    }
};

PENDREL_GUI_TEST_MAIN(TestRowFontPreparer)
#include "tst_rowfontpreparer.moc"
