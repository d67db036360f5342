/*
 * Checks the filtering and sorting proxy, both directly and through CCustomView, over small
 * QStandardItemModel sources. Expected rows are either written out or taken from a reference: the
 * base QSortFilterProxyModel, QString's own compare, or a second view sorted one column at a time.
 * Steps within a test build on each other, since rows that tie in a sort keep an order left by
 * earlier sorts or by the source. Model testers and signal spies watch how the rows change as well
 * as where they end up.
 */
#include "CCustomFilterProxyModel.h"
#include "CCustomView.h"
#include "PatternSyntax.h"
#include "PendrelTestMain.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <algorithm>

namespace {

// Two groups of titles, one with a third level:
//   Features
//     Alpha
//     Beta
//       Beta extras
//   Trailers
//     Trailer 1/2
//     Gamma
QStandardItemModel *makeGroups(QObject *parent)
{
    // Each appendRow hands the item to its parent, and the model itself belongs to the given
    // QObject. Deleting the model therefore frees the whole tree, and a test may do so before the
    // parent goes.
    auto *model = new QStandardItemModel(parent);
    auto *features = new QStandardItem(QStringLiteral("Features"));
    features->appendRow(new QStandardItem(QStringLiteral("Alpha")));
    auto *beta = new QStandardItem(QStringLiteral("Beta"));
    beta->appendRow(new QStandardItem(QStringLiteral("Beta extras")));
    features->appendRow(beta);
    auto *trailers = new QStandardItem(QStringLiteral("Trailers"));
    trailers->appendRow(new QStandardItem(QStringLiteral("Trailer 1/2")));
    trailers->appendRow(new QStandardItem(QStringLiteral("Gamma")));
    model->appendRow(features);
    model->appendRow(trailers);
    return model;
}

// The shown titles, depth first, children indented by two spaces.
QStringList shown(const QAbstractItemModel &model, const QModelIndex &parent = {}, const QString &indent = {})
{
    // Each title is followed at once by its own subtree, and a leaf adds nothing more because its
    // row count is 0. Two levels down, "Beta extras" comes out with four leading spaces, so one
    // list comparison checks both order and nesting.
    QStringList rows;
    for (int r = 0; r < model.rowCount(parent); ++r) {
        const QModelIndex index = model.index(r, 0, parent);
        rows << indent + index.data().toString();
        rows << shown(model, index, indent + QStringLiteral("  "));
    }
    return rows;
}

} // namespace

class TestCustomFilterProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void keepsAncestorsAndDescendants_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("no filter") << QString()
                                   << QStringList{"Features", "  Alpha", "  Beta", "    Beta extras", "Trailers",
                                                  "  Trailer 1/2", "  Gamma"};
        // A grandchild keeps its parent and grandparent, nothing else.
        QTest::newRow("grandchild") << "extras" << QStringList{"Features", "  Beta", "    Beta extras"};
        // A matching header keeps all its descendants.
        QTest::newRow("header") << "^Features$"
                                << QStringList{"Features", "  Alpha", "  Beta", "    Beta extras"};
        // The pattern matches only "Beta", the case being ignored. "Features" stays as its
        // ancestor and "Beta extras" as its descendant, although neither matches, while the
        // sibling "Alpha" goes.
        QTest::newRow("middle") << "^beta$" << QStringList{"Features", "  Beta", "    Beta extras"};
        QTest::newRow("nothing") << "zzz" << QStringList{};
    }

    void keepsAncestorsAndDescendants()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, rows);
        QStandardItemModel *source = makeGroups(this);
        CCustomFilterProxyModel proxy;
        // Attached before the source is set, so that the proxy's signals and indexes are checked
        // during the loading and the filtering too, and a violation fails the test.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(source);
        proxy.setFilterRegularExpression(filterExpression(pattern, PatternSyntax::RegExp));
        QCOMPARE(shown(proxy), rows);
        // Deleted while the proxy and the tester are still alive, so losing the source is
        // exercised as well.
        delete source;
    }

    void followsSourceChanges()
    {
        QStandardItemModel *source = makeGroups(this);
        CCustomFilterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(source);
        // No title contains "delta" yet, so even the group headers are hidden and the proxy starts
        // out empty.
        proxy.setFilterRegularExpression(filterExpression(QStringLiteral("delta"), PatternSyntax::FixedString));
        QCOMPARE(proxy.rowCount(), 0);
        // A new matching grandchild brings its group back.
        source->item(1)->child(1)->appendRow(new QStandardItem(QStringLiteral("Delta cut")));
        // "Gamma" and "Trailers" were hidden before and do not match themselves. They return only
        // because the new row below them matches, while their sibling "Trailer 1/2" stays hidden.
        QCOMPARE(shown(proxy), (QStringList{"Trailers", "  Gamma", "    Delta cut"}));
        // Removing the only match has to take its two ancestors away again, although their own
        // data did not change.
        source->item(1)->child(1)->removeRow(0);
        QCOMPARE(proxy.rowCount(), 0);
        // An empty expression lifts the filter, so the source is then sorted with its rows mapped
        // and the proxy has to follow a change of layout.
        proxy.setFilterRegularExpression(QRegularExpression());
        source->sort(0, Qt::DescendingOrder);
        QCOMPARE(proxy.rowCount(), 2);
        delete source;
    }

    void sortsIgnoringCase()
    {
        // Declared before the proxy so that it is destroyed after it. By character code the order
        // would be Alpha, Delta, beta, gamma, so the expected list is reached only when case is
        // ignored.
        QStandardItemModel source;
        for (const char *title : {"beta", "Alpha", "gamma", "Delta"})
            source.appendRow(new QStandardItem(QString::fromLatin1(title)));
        CCustomFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.sort(0, Qt::AscendingOrder);
        QCOMPARE(shown(proxy), (QStringList{"Alpha", "beta", "Delta", "gamma"}));
    }

    // A filter that hides every other row of a long list, and shows them
    // again, changes the rows' layout once each time: a change for every
    // run of rows it hides costs the views time with every row.
    void filterOfTheListChangesTheLayoutOnce()
    {
        QStandardItemModel source;
        // Even and odd rows alternate, so hiding the even ones takes out 1000 separate runs of one
        // row each. Reporting run by run would give a thousand removals.
        for (int row = 0; row < 2000; ++row)
            source.appendRow(new QStandardItem(QStringLiteral("%1 %2").arg(row % 2 ? "odd" : "even").arg(row)));
        CCustomView view;
        view.setModel(&source, false, true);
        QAbstractItemModel *shown = view.model();
        // The spies are created after setModel, so signals from loading the model do not count.
        QSignalSpy removed(shown, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(shown, &QAbstractItemModel::rowsInserted);
        QSignalSpy layout(shown, &QAbstractItemModel::layoutChanged);
        // The call returns the number of rows left, 1000 of 2000, and "ODD" finds "odd" because
        // case is ignored.
        QCOMPARE(view.slotFilterTable(0, QStringLiteral("ODD"), Qt::AscendingOrder, PatternSyntax::FixedString), 1000);
        // The cells sort as text, and "odd 1" is a prefix of "odd 11" and "odd 101", so it comes
        // before them.
        QCOMPARE(shown->index(0, 0).data().toString(), QStringLiteral("odd 1"));
        // Column -1 with an empty pattern lifts the filter, and all 2000 rows are counted again.
        QCOMPARE(view.slotFilterTable(-1, QString()), 2000);
        // Neither hiding nor showing may be reported as rows removed or inserted; the layout
        // signal has to carry both changes.
        QCOMPARE(removed.count() + inserted.count(), 0);
        // The limit covers both calls together, including the sort that goes with the first one.
        QVERIFY(layout.count() <= 4);
    }

    // Sorting by one column after another orders by the last one, its ties
    // by the one before, the rest in the source's order, whatever the
    // filters in between; a source whose rows are built anew takes the
    // last sort alone.
    void sortsKeepTheEarlierSortsWithinTies()
    {
        QStandardItemModel source;
        const char *const rows[][2] = {{"b", "x"}, {"a", "y"}, {"B", "x"}, {"a", "x"}, {"c", "y"}, {"A", "y"}};
        for (const auto &row : rows)
            source.appendRow({new QStandardItem(QLatin1String(row[0])), new QStandardItem(QLatin1String(row[1]))});
        CCustomView view;
        view.setModel(&source, false, true);
        // Joins the two cells of each row, as in "bx". Their case is kept, so rows that are equal
        // to the sort, such as "bx" and "Bx", can still be told apart.
        const auto order = [&] {
            QStringList shown;
            for (int row = 0; row < view.model()->rowCount(); ++row)
                shown << view.model()->index(row, 0).data().toString() + view.model()->index(row, 1).data().toString();
            return shown;
        };
        view.slotSortTable(0, Qt::DescendingOrder);
        // After the first sort the rows are cy, bx, Bx, ay, ax, Ay. Sorting by the second column
        // moves the x rows to the front, and each group keeps that order: bx, Bx, ax and then cy,
        // ay, Ay.
        view.slotSortTable(1, Qt::AscendingOrder);
        QCOMPARE(order(), (QStringList {"bx", "Bx", "ax", "cy", "ay", "Ay"}));
        // The brackets act as a character class here, so only the "c" row is dropped and the rest
        // keep their places.
        view.slotFilterTable(0, QStringLiteral("[ab]"));
        QCOMPARE(order(), (QStringList {"bx", "Bx", "ax", "ay", "Ay"}));
        // No column is named, so the order applies to the column sorted last: the y rows now lead,
        // while the ties within each group still follow the first column downwards.
        view.slotFilterTable(-1, QString(), Qt::DescendingOrder);
        QCOMPARE(order(), (QStringList {"cy", "ay", "Ay", "bx", "Bx", "ax"}));
        // Emptying the source and filling it again with the same rows makes them new rows, for
        // which the earlier sort by the first column must no longer count.
        source.setRowCount(0);
        for (const auto &row : rows)
            source.appendRow({new QStandardItem(QLatin1String(row[0])), new QStandardItem(QLatin1String(row[1]))});
        view.slotSortTable(1, Qt::AscendingOrder);
        // The y rows stand in source order, ay, cy, Ay. Had the earlier sort survived, cy would
        // come first.
        QCOMPARE(order(), (QStringList {"bx", "Bx", "ax", "ay", "cy", "Ay"}));
    }

    // The sort cells are read once and kept by kind (texts, numbers, any
    // other data): a column of each kind sorts as the base proxy compares
    // its cells, both ways, ties in the source order.
    void sortsEveryKindOfCellAsTheBaseProxy_data()
    {
        QTest::addColumn<QVariantList>("cells");
        // An invalid QVariant stands for a cell without data. It is mixed into each column, so its
        // place among real values is compared too.
        const QVariant none;
        QTest::addRow("texts") << QVariantList {"beta", "Alpha", "", "alpha", "gamma", none, "Beta"};
        QTest::addRow("int") << QVariantList {3, -7, 0, 3, none, -1, 42};
        // A value of 2 to the power 40 does not fit 32 bits, and its lower 32 bits are all zero,
        // so a narrowed key would make it equal to 0.
        QTest::addRow("long long") << QVariantList {qint64(3), -(qint64(1) << 40), qint64(0), none,
                                                    qint64(1) << 40, qint64(-1)};
        // 4000000000 is above the largest signed 32-bit value and would turn into -294967296 if
        // read as an int, sorting first instead of last.
        QTest::addRow("unsigned") << QVariantList {5u, 0u, none, 4000000000u, 7u};
        // Both large values have the top bit set. Read as signed they would be negative, the last
        // one being -1, and would sort before 0.
        QTest::addRow("unsigned long long") << QVariantList {quint64(5), quint64(1) << 63, quint64(0), none,
                                                             ~quint64(0)};
        // -0.5, -0.25 and 0.0 would all become 0 if cut to integers, and the repeated 2.5 checks
        // that ties stay in source order.
        QTest::addRow("real") << QVariantList {2.5, -0.5, 1e300, -1e300, 0.0, none, 2.5, -0.25};
        QTest::addRow("dates") << QVariantList {QDate(2030, 1, 2), QDate(1999, 12, 31), none, QDate(2030, 1, 1)};
    }

    void sortsEveryKindOfCellAsTheBaseProxy()
    {
        QFETCH(QVariantList, cells);
        QStandardItemModel source;
        for (int row = 0; row < cells.size(); ++row) {
            // The value is set through the display role to keep its type, since the item's text
            // constructor would turn it into a string.
            auto *cell = new QStandardItem;
            cell->setData(cells.at(row), Qt::DisplayRole);
            // The second column holds the source row number, which identifies each row even where
            // the sorted cells are equal.
            source.appendRow({cell, new QStandardItem(QString::number(row))});
        }
        const auto rows = [](const QAbstractItemModel &model) {
            QStringList order;
            for (int row = 0; row < model.rowCount(); ++row)
                order << model.index(row, 1).data().toString();
            return order;
        };
        // Both proxies are built anew for each direction, so ties in the descending run cannot
        // inherit an order from the ascending one.
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            QSortFilterProxyModel base;
            // The base class compares with exact case by default, so it is set to ignore case to
            // match what the other proxy does without being told.
            base.setSortCaseSensitivity(Qt::CaseInsensitive);
            base.setSourceModel(&source);
            base.sort(0, order);
            CCustomFilterProxyModel proxy;
            proxy.setSourceModel(&source);
            proxy.sort(0, order);
            // Comparing with the base class means that the place of cells without data is not
            // written down here but taken from Qt.
            QCOMPARE(rows(proxy), rows(base));
        }
    }

    // The texts of a case-insensitive sort are folded once as they are read
    // (ASCII ones only): two texts order as QString's case-insensitive
    // compare orders them, whichever comes first in the source, ties in the
    // source order, ASCII or not.
    void sortsTextsAsACaseInsensitiveCompare_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        // The "%s" keeps the name from being read as a format string by addRow.
        const auto pair = [](const char *name, const QString &left, const QString &right) {
            QTest::addRow("%s", name) << left << right;
        };
        // The second character of the id differs only in case, "A" against "a", and would put the
        // left text first by code. Ignoring case, the last character decides, and "E" goes before
        // "f".
        pair("ids, mixed case", QStringLiteral("urn:uuid:0A1b2C3d-0000-4000-8000-00000000000f"),
             QStringLiteral("urn:uuid:0a1B2c3D-0000-4000-8000-00000000000E"));
        // Equal once case is ignored, so the rows must keep their source order in both directions.
        pair("ids, alike but for case", QStringLiteral("urn:uuid:ABCDEF01-2345-4000-8000-0000000000AB"),
             QStringLiteral("urn:uuid:abcdef01-2345-4000-8000-0000000000ab"));
        pair("ids, the digits", QStringLiteral("urn:uuid:22222222-0000-4000-8000-100000000019"),
             QStringLiteral("urn:uuid:22222222-0000-4000-8000-100000000010"));
        pair("a prefix first", QStringLiteral("urn:uuid:ABC"), QStringLiteral("urn:uuid:abc-key-1"));
        pair("empty", QString(), QStringLiteral("a"));
        // The underscore has code 95, between "Z" at 90 and "a" at 97. Folding to small letters
        // puts it before "B", folding to capitals would put it after, so these three pairs pin
        // down the direction of folding.
        pair("underscore against a capital", QStringLiteral("B"), QStringLiteral("_"));
        pair("underscore against a small letter", QStringLiteral("a"), QStringLiteral("_"));
        pair("underscore against the last capital", QStringLiteral("Z"), QStringLiteral("_"));
        // "@" and "[" are the neighbours of "A" and "Z" in ASCII, so they check that folding stops
        // exactly at the ends of the alphabet.
        pair("brackets and at", QStringLiteral("[x"), QStringLiteral("@x"));
        pair("digits and letters", QStringLiteral("9f"), QStringLiteral("F9"));
        pair("DEL and tilde", QStringLiteral("a\x7f"), QStringLiteral("A~"));
        // From this pair on, at least one text contains a character outside ASCII, so a folded
        // text may have to be compared with one that was not folded.
        pair("accented against ASCII", QStringLiteral("Été"), QStringLiteral("ete"));
        pair("accented, mixed case", QStringLiteral("ÉTÉ indien"), QStringLiteral("été Indien"));
        pair("ASCII prefix of accented", QStringLiteral("Amélie"), QStringLiteral("AME"));
        pair("German sharp s", QStringLiteral("Straße"), QStringLiteral("STRASSE"));
        pair("Cyrillic", QStringLiteral("Лето"), QStringLiteral("ЛЕТО 2"));
        pair("CJK against Latin", QStringLiteral("千と千尋の神隠し"), QStringLiteral("Ponyo"));
        // Both letters are surrogate pairs with the same first half, D835, and differ only in the
        // second, DC00 against DC1A.
        pair("outside the basic plane", QStringLiteral("\U0001D400x"), QStringLiteral("\U0001D41Ax"));
        // These two are one letter in capital and small form, so they count as equal, which shows
        // only when a surrogate pair is folded as one character.
        pair("Deseret capital and small", QStringLiteral("\U00010400"), QStringLiteral("\U00010428"));
    }

    void sortsTextsAsACaseInsensitiveCompare()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        // QString's own compare is the reference, and its sign fixes the expected order for both
        // directions.
        const int compared = left.compare(right, Qt::CaseInsensitive);
        // Each pair is tried in both source orders, because a tie is expected to keep whichever
        // order the source has.
        for (const bool leftFirst : {true, false}) {
            const QStringList source = leftFirst ? QStringList {left, right} : QStringList {right, left};
            QStandardItemModel model;
            for (const QString &text : source)
                model.appendRow(new QStandardItem(text));
            CCustomFilterProxyModel proxy;
            proxy.setSourceModel(&model);
            for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
                proxy.sort(0, order);
                QStringList expected = compared < 0 ? QStringList {left, right}
                                                    : (compared > 0 ? QStringList {right, left} : source);
                // A tie is not reversed for a descending sort: equal rows stay in source order
                // both ways, and only a real difference turns round.
                if (compared != 0 && order == Qt::DescendingOrder)
                    std::reverse(expected.begin(), expected.end());
                QCOMPARE(shown(proxy), expected);
            }
        }
    }

    // Texts read for a case-insensitive sort are not held folded for a sort
    // that asks for exact case or the locale's order, even one in the same
    // turn of the event loop as the first.
    void sortsByTheLetterCaseAskedFor()
    {
        QStandardItemModel model;
        for (const char *text : {"b", "B", "a", "A", "_"})
            model.appendRow(new QStandardItem(QString::fromLatin1(text)));
        CCustomFilterProxyModel proxy;
        proxy.setSourceModel(&model);
        proxy.sort(0);
        // Folded to small letters, "a" has code 97 and "_" has 95, so the underscore leads, and
        // each letter's two forms stay in source order.
        QCOMPARE(shown(proxy), (QStringList {"_", "a", "A", "b", "B"}));
        proxy.setSortCaseSensitivity(Qt::CaseSensitive);
        // Changing the setting alone sorts again at once. By character code the capitals (65, 66)
        // come before "_" (95) and the small letters (97, 98), which cell texts kept in folded
        // form could not give.
        QCOMPARE(shown(proxy), (QStringList {"A", "B", "_", "a", "b"}));
        // Ties stay as they were shown.
        proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
        QCOMPARE(shown(proxy), (QStringList {"_", "A", "a", "B", "b"}));
        proxy.setSortLocaleAware(true);
        QStringList expected {"_", "A", "a", "B", "b"};
        // The locale's order differs between machines, so it is computed here. The list starts as
        // the rows were last shown and the sort is stable, which leaves ties where the proxy
        // should leave them.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const QString &l, const QString &r) { return l.localeAwareCompare(r) < 0; });
        QCOMPARE(shown(proxy), expected);
    }

    // A sort by several columns in one pass orders the rows as the sorts by
    // each, the last first, one after another, after the same earlier sort.
    // A sort by a column alone leaves the earlier sorts out of its order.
    void sortsInOnePassAsOneAfterAnother_data()
    {
        using Key = CCustomFilterProxyModel::SortKey;
        // The first key is the main one and each later key breaks the ties of those before it. The
        // flag selects the sort that forgets what came before.
        QTest::addColumn<QVector<Key>>("keys");
        QTest::addColumn<bool>("alone");
        // Starting from the first column downwards, this gives bx2, ax2, Bx1, ax1, cy2, by1, ay1,
        // Ay1: the x rows first, the 2s before the 1s within them, and the earlier sort for what
        // still ties.
        QTest::addRow("two columns") << QVector<Key> {{1, Qt::AscendingOrder}, {2, Qt::DescendingOrder}} << false;
        QTest::addRow("three columns, descending first")
            << QVector<Key> {{2, Qt::DescendingOrder}, {0, Qt::AscendingOrder}, {1, Qt::AscendingOrder}} << false;
        // The first column was already sorted before, so it turns up both as a new key and as an
        // earlier one.
        QTest::addRow("the earlier sort's column again")
            << QVector<Key> {{1, Qt::DescendingOrder}, {0, Qt::DescendingOrder}} << false;
        QTest::addRow("one column") << QVector<Key> {{2, Qt::AscendingOrder}} << false;
        QTest::addRow("alone") << QVector<Key> {{1, Qt::AscendingOrder}} << true;
        QTest::addRow("alone, descending") << QVector<Key> {{2, Qt::DescendingOrder}} << true;
        QTest::addRow("alone, the earlier sort's column") << QVector<Key> {{0, Qt::AscendingOrder}} << true;
    }

    void sortsInOnePassAsOneAfterAnother()
    {
        using Key = CCustomFilterProxyModel::SortKey;
        QFETCH(QVector<Key>, keys);
        QFETCH(bool, alone);
        QStandardItemModel source;
        // Each cell is a single character, so character n of a joined row is the cell in column n.
        // No two joined rows are the same, which lets indexOf find the right one.
        const char *const rows[][3] = {{"b", "x", "2"}, {"a", "y", "1"}, {"B", "x", "1"}, {"a", "x", "2"},
                                       {"c", "y", "2"}, {"A", "y", "1"}, {"b", "y", "1"}, {"a", "x", "1"}};
        for (const auto &row : rows) {
            QList<QStandardItem *> items;
            for (const char *cell : row)
                items << new QStandardItem(QLatin1String(cell));
            source.appendRow(items);
        }
        const auto order = [](const CCustomView &view) {
            QStringList shown;
            for (int row = 0; row < view.model()->rowCount(); ++row) {
                QString cells;
                for (int column = 0; column < 3; ++column)
                    cells += view.model()->index(row, column).data().toString();
                shown << cells;
            }
            return shown;
        };
        CCustomView onePass;
        onePass.setModel(&source, false, true);
        // Both views start from the same earlier sort, since the rows that tie in the new keys are
        // ordered by it.
        onePass.slotSortTable(0, Qt::DescendingOrder);
        CCustomView expected;
        expected.setModel(&source, false, true);
        if (alone) {
            onePass.sortTableAlone(keys.first().column, keys.first().order);
            // Only the given key may remain, so the earlier sort no longer counts as one.
            QCOMPARE(onePass.proxyModel()->sortKeys(), keys);
            // Rows alike in the column stay as they were shown.
            const QStringList shown = order(onePass);
            expected.slotSortTable(0, Qt::DescendingOrder);
            for (int row = 1; row < shown.size(); ++row) {
                const int column = keys.first().column;
                // Compares the sorted cells of two neighbouring rows without regard to case,
                // giving -1, 0 or 1. Checking neighbours is enough to prove the order of the whole
                // list.
                const int compared = shown.at(row - 1).at(column).toLower() < shown.at(row).at(column).toLower()
                    ? -1
                    : (shown.at(row).at(column).toLower() < shown.at(row - 1).at(column).toLower() ? 1 : 0);
                QVERIFY(compared == 0 || (compared < 0) == (keys.first().order == Qt::AscendingOrder));
                // The reference view has only the earlier sort at this point, so its positions
                // tell how tied rows were shown before.
                if (compared == 0)
                    QVERIFY(order(expected).indexOf(shown.at(row - 1)) < order(expected).indexOf(shown.at(row)));
            }
            return;
        }
        {
            onePass.sortTableBy(keys);
            expected.slotSortTable(0, Qt::DescendingOrder);
            // Goes from the last key to the first, because the sort applied last becomes the main
            // one.
            for (auto key = keys.crbegin(); key != keys.crend(); ++key)
                expected.slotSortTable(key->column, key->order);
        }
        QCOMPARE(order(onePass), order(expected));
        // Equal rows are not enough: the remembered keys must agree too, since later sorts build
        // on them.
        QCOMPARE(onePass.proxyModel()->sortKeys(), expected.proxyModel()->sortKeys());
    }

    // The sort cells read for a sort are kept for the filters and sorts
    // after it: a change of the source's rows or data must not leave the
    // rows in the order of cells read before it, whether the proxy sorts
    // the changed rows itself (dynamic) or a filter lays them out again.
    void sortsByTheCellsAfterAChange_data()
    {
        QTest::addColumn<bool>("dynamic");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("rows");
        // Each change runs twice, once with the proxy following the source by itself and once with
        // a filter call bringing the rows up to date.
        for (const bool dynamic : {false, true}) {
            const char *name = dynamic ? "dynamic" : "by a filter";
            // Source row 0 is "gamma", shown last. Once renamed to "aardvark" it has to move to
            // the front, which a cell read earlier would prevent.
            QTest::addRow("%s: data", name) << dynamic << "data" << QStringList {"aardvark", "alpha", "beta"};
            QTest::addRow("%s: row inserted", name)
                << dynamic << "insert" << QStringList {"alpha", "beta", "delta", "gamma"};
            // Row 1 of the source is "alpha". The rows after it move up by one, so cells
            // remembered by row number would then belong to the wrong rows.
            QTest::addRow("%s: row removed", name) << dynamic << "remove" << QStringList {"beta", "gamma"};
            QTest::addRow("%s: rows built anew", name) << dynamic << "reset" << QStringList {"eta", "theta"};
            QTest::addRow("%s: source sorted", name)
                << dynamic << "source sort" << QStringList {"alpha", "beta", "gamma"};
        }
    }

    void sortsByTheCellsAfterAChange()
    {
        QFETCH(bool, dynamic);
        QFETCH(QString, change);
        QFETCH(QStringList, rows);
        QStandardItemModel source;
        for (const char *title : {"gamma", "alpha", "beta"})
            source.appendRow(new QStandardItem(QString::fromLatin1(title)));
        CCustomView view;
        view.setModel(&source, dynamic, true);
        QAbstractItemModelTester tester(view.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        view.slotSortTable(0, Qt::AscendingOrder);
        // This first sort makes the proxy read its cells, so that the change below meets cells
        // that have already been used.
        QCOMPARE(shown(*view.model()), (QStringList {"alpha", "beta", "gamma"}));
        if (change == QLatin1String("data")) {
            source.item(0)->setText(QStringLiteral("aardvark"));
        } else if (change == QLatin1String("insert")) {
            source.insertRow(0, new QStandardItem(QStringLiteral("delta")));
        } else if (change == QLatin1String("remove")) {
            source.removeRow(1);
        } else if (change == QLatin1String("reset")) {
            // Resets the source instead of removing its rows one by one; the new titles come in
            // afterwards as inserted rows.
            source.clear();
            for (const char *title : {"eta", "theta"})
                source.appendRow(new QStandardItem(QString::fromLatin1(title)));
        } else {
            // The source turns from gamma, alpha, beta into gamma, beta, alpha. The texts are the
            // same but two sit in other rows, and the proxy must still show them ascending.
            source.sort(0, Qt::DescendingOrder);
        }
        // Every title expected contains an "a", so the filter hides nothing and serves only to
        // have the rows laid out again.
        if (!dynamic)
            view.slotFilterTable(0, QStringLiteral("a"), Qt::AscendingOrder, PatternSyntax::FixedString);
        QCOMPARE(shown(*view.model()), rows);
    }

    void syntaxes_data()
    {
        QTest::addColumn<QString>("pattern");
        // The syntax travels as an int, which Qt Test can store without registering the enum, and
        // is cast back where the expression is built.
        QTest::addColumn<int>("syntax");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        const int regExp = int(PatternSyntax::RegExp);
        const int wildcard = int(PatternSyntax::Wildcard);
        const int fixed = int(PatternSyntax::FixedString);
        // The asterisk has to match "railer 1/" here, slash included, whereas Qt's own wildcard
        // conversion treats a slash as a path separator that it does not cross.
        QTest::newRow("wildcard crosses /") << "T*2" << wildcard << false << "Trailer 1/2" << true;
        QTest::newRow("wildcard anywhere") << "ail" << wildcard << false << "Trailer 1/2" << true;
        QTest::newRow("wildcard ignores case") << "TRAIL?R" << wildcard << false << "trailer" << true;
        QTest::newRow("wildcard ? is one") << "Tr?iler" << wildcard << false << "Trler" << false;
        QTest::newRow("wildcard dot literal") << "a.b" << wildcard << false << "axb" << false;
        QTest::newRow("wildcard brackets literal") << "[1]" << wildcard << false << "Reel [1]" << true;
        QTest::newRow("fixed dot literal") << "a.b" << fixed << false << "axb" << false;
        // Found in the middle of the text, at "a.b", so a fixed string is neither anchored nor
        // bound to the case, while its dot still stands only for a dot.
        QTest::newRow("fixed found") << "A.B" << fixed << false << "xa.by" << true;
        QTest::newRow("fixed star literal") << "a*" << fixed << false << "aaa" << false;
        // The alternatives are searched for anywhere, so "15" is found through its "1" without
        // having to equal one of them.
        QTest::newRow("regexp alternatives") << "2|1|5" << regExp << false << "15" << true;
        QTest::newRow("regexp unanchored") << "eat" << regExp << false << "Feature" << true;
        QTest::newRow("regexp ignores case") << "feature" << regExp << false << "FEATURE" << true;
        QTest::newRow("exact case asked") << "feature" << regExp << true << "FEATURE" << false;
        QTest::newRow("exact case matches") << "Feature" << fixed << true << "A Feature" << true;
        QTest::newRow("empty finds all") << "" << wildcard << false << "anything" << true;
    }

    void syntaxes()
    {
        QFETCH(QString, pattern);
        QFETCH(int, syntax);
        QFETCH(bool, caseSensitive);
        QFETCH(QString, text);
        QFETCH(bool, found);
        QStandardItemModel source;
        source.appendRow(new QStandardItem(text));
        CCustomFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        proxy.setFilterRegularExpression(filterExpression(pattern, PatternSyntax(syntax),
                                                          caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive));
        // The source has a single row, so a row count of 1 means that the pattern was found and 0
        // that it was not.
        QCOMPARE(proxy.rowCount() == 1, found);
    }
};

PENDREL_TEST_MAIN(TestCustomFilterProxyModel)
#include "tst_customfilterproxymodel.moc"
