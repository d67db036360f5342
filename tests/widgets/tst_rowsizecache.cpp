// The sizes a row delegate keeps by the source's cell: a sort or filter of
// the proxy in front keeps them, and so do a change of another row's data
// and a check box ticked; a change of the rows, of the row's data, of the
// width or of the application font measures again.
#include "CRowSizeCache.h"
#include "PendrelTestMain.h"

#include <QFont>
#include <QGuiApplication>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <functional>
#include <memory>

class TestRowSizeCache : public QObject
{
    Q_OBJECT

private slots:
    void measuresAgainOnlyAfterAChange_data()
    {
        QTest::addColumn<QString>("change");
        // 1: the row is measured again, 0: its size is kept, -1: either.
        QTest::addColumn<int>("measured");
        QTest::newRow("none") << "none" << 0;
        QTest::newRow("proxy sorted") << "sort" << 0;
        QTest::newRow("proxy filtered") << "filter" << 0;
        QTest::newRow("text of the row") << "text" << 1;
        QTest::newRow("text of another row") << "other text" << -1;
        QTest::newRow("text of another row, this one kept") << "other text" << 0;
        QTest::newRow("check state of the row") << "check" << 0;
        QTest::newRow("check state and text of the row") << "check and text" << 1;
        QTest::newRow("row inserted above") << "insert" << 1;
        QTest::newRow("row removed above") << "remove" << 1;
        QTest::newRow("source sorted") << "source sort" << 1;
        QTest::newRow("rows built anew") << "reset" << 1;
        QTest::newRow("width") << "width" << 1;
        QTest::newRow("application font") << "font" << 1;
    }

    // Each size measured is the text's length, so a size kept across a
    // change that moved or changed the texts would show an old length.
    void measuresAgainOnlyAfterAChange()
    {
        QFETCH(QString, change);
        QFETCH(int, measured);
        QStandardItemModel source;
        for (const char *title : {"ccc", "a", "bb", "dddd"})
            source.appendRow(new QStandardItem(QString::fromLatin1(title)));
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&source);
        CRowSizeCache cache;
        int measures = 0;
        const auto sizeOf = [&](const QString &title, int width = 100) {
            const QModelIndexList found = proxy.match(proxy.index(0, 0), Qt::DisplayRole, title, 1, Qt::MatchExactly);
            if (found.isEmpty())
                return QSize();
            const QModelIndex index = found.first();
            return cache.size(index, width, [&] {
                ++measures;
                return QSize(width, int(index.data().toString().size()));
            });
        };
        QCOMPARE(sizeOf("bb"), QSize(100, 2));
        QCOMPARE(measures, 1);

        const QFont font = QGuiApplication::font();
        int width = 100;
        QString title = QStringLiteral("bb");
        if (change == QLatin1String("sort")) {
            proxy.sort(0, Qt::DescendingOrder);
        } else if (change == QLatin1String("filter")) {
            proxy.setFilterFixedString(QStringLiteral("b"));
        } else if (change == QLatin1String("text")) {
            source.item(2)->setText(QStringLiteral("bbbbb"));
            title = QStringLiteral("bbbbb");
        } else if (change == QLatin1String("other text")) {
            source.item(0)->setText(QStringLiteral("c"));
        } else if (change == QLatin1String("check")) {
            source.item(2)->setCheckState(Qt::Checked);
        } else if (change == QLatin1String("check and text")) {
            source.item(2)->setCheckState(Qt::Checked);
            source.item(2)->setText(QStringLiteral("bbbbb"));
            title = QStringLiteral("bbbbb");
        } else if (change == QLatin1String("insert")) {
            source.insertRow(0, new QStandardItem(QStringLiteral("eeeee")));
        } else if (change == QLatin1String("remove")) {
            source.removeRow(0);
        } else if (change == QLatin1String("source sort")) {
            source.sort(0);
        } else if (change == QLatin1String("reset")) {
            source.clear();
            for (const char *row : {"eeeee", "fff", "bb"})
                source.appendRow(new QStandardItem(QString::fromLatin1(row)));
        } else if (change == QLatin1String("width")) {
            width = 80;
        } else if (change == QLatin1String("font")) {
            QFont bigger = font;
            bigger.setPointSize(font.pointSize() + 3);
            QGuiApplication::setFont(bigger);
        }
        QCOMPARE(sizeOf(title, width), QSize(width, int(title.size())));
        QGuiApplication::setFont(font);
        if (measured >= 0)
            QCOMPARE(measures, 1 + measured);
        // Whatever changed, every row shown has its own size.
        for (int row = 0; row < proxy.rowCount(); ++row) {
            const QString shown = proxy.index(row, 0).data().toString();
            QCOMPARE(sizeOf(shown).height(), int(shown.size()));
        }
    }

    void keepsASizeMeasuredWhileOtherCellsAreAsked_data()
    {
        QTest::addColumn<QString>("during");
        QTest::newRow("other widths asked (the columns grow)") << "widths";
        QTest::newRow("other rows asked at the same width") << "rows";
        QTest::newRow("a row inserted above") << "insert";
        QTest::newRow("rows built anew") << "reset";
    }

    // A measure that asks for other cells, or changes the source, keeps
    // the size where the cell's next ask finds it, and nowhere else.
    void keepsASizeMeasuredWhileOtherCellsAreAsked()
    {
        QFETCH(QString, during);
        QStandardItemModel source;
        for (const char *title : {"ccc", "a", "bb", "dddd"})
            source.appendRow(new QStandardItem(QString::fromLatin1(title)));
        CRowSizeCache cache;
        int measures = 0;
        std::function<QSize(const QModelIndex &, int)> sizeOf;
        sizeOf = [&](const QModelIndex &index, int width) {
            return cache.size(index, width, [&, index, width] {
                ++measures;
                return QSize(width, int(index.data().toString().size()));
            });
        };
        const QPersistentModelIndex bb = source.index(2, 0);
        const QSize measured = cache.size(bb, 100, [&] {
            if (during == QLatin1String("widths")) {
                for (int width = 101; width <= 300; ++width)
                    sizeOf(source.index(0, 0), width);
            } else if (during == QLatin1String("rows")) {
                for (int row : {0, 1, 3})
                    sizeOf(source.index(row, 0), 100);
            } else if (during == QLatin1String("insert")) {
                sizeOf(source.index(3, 0), 100);
                source.insertRow(0, new QStandardItem(QStringLiteral("eeeee")));
            } else if (during == QLatin1String("reset")) {
                sizeOf(source.index(3, 0), 100);
                source.clear();
                for (const char *row : {"eeeee", "bb", "fff"})
                    source.appendRow(new QStandardItem(QString::fromLatin1(row)));
            }
            return QSize(100, 2);
        });
        QCOMPARE(measured, QSize(100, 2));
        // Every row has its own size: a size kept in the wrong place would
        // show another row's length.
        measures = 0;
        for (int row = 0; row < source.rowCount(); ++row) {
            const QString title = source.index(row, 0).data().toString();
            QCOMPARE(sizeOf(source.index(row, 0), 100).height(), int(title.size()));
        }
        if (bb.isValid() && (during == QLatin1String("widths") || during == QLatin1String("rows")))
            QCOMPARE(measures, during == QLatin1String("rows") ? 0 : source.rowCount() - 1);
    }

    // A model gone leaves nothing behind that a new one could be given.
    void forgetsADeletedSource()
    {
        CRowSizeCache cache;
        auto source = std::make_unique<QStandardItemModel>();
        source->appendRow(new QStandardItem(QStringLiteral("long title")));
        QCOMPARE(cache.size(source->index(0, 0), 10, [] { return QSize(10, 10); }), QSize(10, 10));
        QCOMPARE(cache.count(), 1);
        source.reset();
        QCOMPARE(cache.count(), 0);
        QStandardItemModel other;
        other.appendRow(new QStandardItem(QStringLiteral("x")));
        QCOMPARE(cache.size(other.index(0, 0), 10, [] { return QSize(10, 1); }), QSize(10, 1));
    }
};

PENDREL_TEST_MAIN(TestRowSizeCache)
#include "tst_rowsizecache.moc"
