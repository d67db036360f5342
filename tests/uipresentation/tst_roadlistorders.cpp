// The composition and key lists after a filter by title and a sort, each
// after other filters and sorts before it, against a plain filter and
// stable sort of the same records: the rows shown, their order by the
// sorted cells, the groups of the sort by kind, and the check marks of the
// rows.
#include "CContentBrowserCplWidget.h"
#include "CCustomCplItemModel.h"
#include "CCustomKdmItemModel.h"
#include "CCustomView.h"
#include "CKdmWidget.h"
#include "ContentRoadFixture.h"
#include "GuiTestMain.h"
#include "TestLog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <QTest>

#include <algorithm>
#include <functional>
#include <type_traits>

using namespace PendrelTest;

namespace {

// A row of a list as the tests read it: its id and the cells it is sorted
// and filtered by.
struct Record
{
    QString id;
    QString title;
    QString kind;
    qulonglong number; // duration of a composition, ingest date of a key
    QString cplId;
    int certKind;
};

void putContent(CSimContentStore &content)
{
    // Titles alike but for letter case and accents, kinds and durations
    // shared, a kind of no group.
    const struct
    {
        const char *id, *title, *kind;
        std::uint64_t durationMs;
    } compositions[] = {
        {"c01", "Été à Paris", "Feature", 60000}, {"c02", "été à paris", "Trailer", 60000},
        {"c03", "Alpha", "Feature", 90000},       {"c04", "alpha", "Teaser", 30000},
        {"c05", "Zeta", "Advertisement", 90000},  {"c06", "Œuvre", "feature", 30000},
        {"c07", "Beta", "odd kind", 60000},       {"c08", "Alpha", "Trailer", 60000},
        {"c09", "Delta", "Feature", 60000},       {"c10", "delta", "Feature", 120000},
    };
    for (const auto &c : compositions)
        content.putComposition(ContentRoadFixture::composition(c.id, c.title, c.kind, c.durationMs));
    // Keys of one composition with both certificate kinds, equal titles
    // and ingest dates.
    const struct
    {
        const char *id, *title, *cplId;
        bool immersive;
        std::int64_t ingestDate;
    } keys[] = {
        {"k01", "Été", "c02", true, 1700000300},   {"k02", "été", "c02", false, 1700000100},
        {"k03", "Alpha", "C01", false, 1700000300}, {"k04", "alpha", "c01", true, 1700000200},
        {"k05", "Zeta", "c02", false, 1700000100},  {"k06", "Œuvre", "c03", true, 1700000100},
        {"k07", "Beta", "c01", false, 1700000200},
    };
    for (const auto &k : keys) {
        CSimKey key = ContentRoadFixture::key(k.id, k.title, k.cplId, 0, 4102444800);
        key.matchingCertificateKind = k.immersive ? CSimKey::ImmersiveSoundRendererKind : CSimKey::MediaServerKind;
        key.ingestDate = k.ingestDate;
        content.putKey(key);
    }
}

// The source model's rows in their order (the list's order when flat).
template <typename Model>
QList<Record> listRecords(const Model *model)
{
    QList<Record> records;
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto cell = [&](int column) { return model->index(row, column).data(); };
        if constexpr (std::is_same_v<Model, CCustomCplItemModel>)
            records << Record {cell(Model::IdColumn).toString(), cell(Model::TitleColumn).toString(),
                               cell(Model::KindColumn).toString(), cell(Model::DurationColumn).toULongLong(),
                               QString(), 0};
        else
            records << Record {cell(Model::IdColumn).toString(), cell(Model::TitleColumn).toString(), QString(),
                               cell(Model::IngestDateColumn).toULongLong(), cell(Model::CplIdColumn).toString(),
                               cell(Model::CertKindColumn).toInt()};
    }
    return records;
}

// A comparison of two records by one cell: negative, 0 or positive.
using Compare = std::function<int(const Record &, const Record &)>;

int byTitle(const Record &a, const Record &b)
{
    return a.title.compare(b.title, Qt::CaseInsensitive);
}

int byNumber(const Record &a, const Record &b)
{
    return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
}

// The records the title filter keeps, stably sorted by the comparisons
// (each ascending or descending), rows alike in all of them in list order.
QList<Record> plainOrder(QList<Record> records, const QString &filter, const QList<std::pair<Compare, bool>> &keys)
{
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [&](const Record &r) { return !r.title.contains(filter, Qt::CaseInsensitive); }),
                  records.end());
    std::stable_sort(records.begin(), records.end(), [&](const Record &a, const Record &b) {
        for (const auto &[compare, ascending] : keys) {
            const int order = compare(a, b);
            if (order != 0)
                return ascending ? order < 0 : order > 0;
        }
        return false;
    });
    return records;
}

QStringList idsOf(const QList<Record> &records)
{
    QStringList ids;
    for (const Record &record : records)
        ids << record.id;
    return ids;
}

// The rows the view shows: ids, a group as "[title]" before its rows.
QStringList shownRows(const CCustomView *view, int idColumn, int groupTitleColumn)
{
    QStringList rows;
    const QAbstractItemModel *shown = view->model();
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QModelIndex first = shown->index(row, 0);
        if (!shown->hasChildren(first)) {
            rows << shown->index(row, idColumn).data().toString();
            continue;
        }
        rows << QStringLiteral("[%1]").arg(shown->index(row, groupTitleColumn).data().toString());
        for (int child = 0; child < shown->rowCount(first); ++child)
            rows << shown->index(child, idColumn, first).data().toString();
    }
    return rows;
}

// The rows as their sort cells (a group's header as itself), and the same
// ids sorted: rows alike in the sorted cells may stand in any order among
// themselves, as they might before (the order the sorts before left them
// in).
struct Shown
{
    QStringList keys;
    QStringList ids;
    bool operator==(const Shown &other) const { return keys == other.keys && ids == other.ids; }
};

Shown shownAs(const QStringList &rows, const QList<Record> &records,
              const std::function<QString(const Record &)> &key)
{
    Shown shown;
    for (const QString &row : rows) {
        const auto found = std::find_if(records.cbegin(), records.cend(),
                                        [&](const Record &record) { return record.id == row; });
        shown.keys << (found == records.cend() ? row : key(*found));
        shown.ids << row;
    }
    shown.ids.sort();
    return shown;
}

char *toString(const Shown &shown)
{
    return QTest::toString(shown.keys.join(QLatin1Char('|')) + QLatin1String(" / ") + shown.ids.join(QLatin1Char(',')));
}

void choose(QWidget *list, const char *combo, int value)
{
    auto *box = list->findChild<QComboBox *>(QLatin1String(combo));
    QVERIFY(box);
    const int index = box->findData(value);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
}

// Filters by title with the text as typed into the edit.
void filterByTitle(QWidget *list, int titleEntry, const QString &text)
{
    choose(list, "m_filterCombo", titleEntry);
    auto *edit = list->findChild<QLineEdit *>(QStringLiteral("m_filterEdit"));
    QVERIFY(edit && edit->isVisible());
    edit->setText(text);
}

void setOrder(QWidget *list, Qt::SortOrder order, Qt::SortOrder current)
{
    if (order != current)
        list->findChild<QPushButton *>(QStringLiteral("m_sortingOrderButton"))->click();
}

} // namespace

class TestRoadListOrders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init()
    {
        QVERIFY(m_road.openAsAdministrator());
        m_road.content(putContent);
    }
    void cleanup() { m_road.closeAsAdministrator(); }

    void compositionsAsPlainlySorted_data();
    void compositionsAsPlainlySorted();
    void keysAsPlainlySorted_data();
    void keysAsPlainlySorted();
    void checkedRowsStayChecked();

private:
    ContentRoadFixture m_road;
};

namespace {

// The cases of each sort, filter and order; sliced: the same cases of a
// list that builds the rows of a switch between grouped and flat a slice
// at a time (a few filters), added to the others.
void orderCases(const QList<std::pair<const char *, int>> &sorts, bool sliced = false)
{
    if (!sliced) {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("sort");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<bool>("sliced");
    }
    const QList<const char *> filters = sliced ? QList<const char *> {"", "ÉTÉ", "ta", "zz"}
                                               : QList<const char *> {"", "a", "ALPHA", "été", "ÉTÉ", "ta", "zz"};
    for (const auto &[name, sort] : sorts) {
        for (const char *filter : filters) {
            for (const bool ascending : {true, false})
                QTest::addRow("%s %s \"%s\"%s", name, ascending ? "up" : "down", filter, sliced ? " sliced" : "")
                    << QString::fromUtf8(filter) << sort << ascending << sliced;
        }
    }
}

} // namespace

void TestRoadListOrders::compositionsAsPlainlySorted_data()
{
    orderCases({{"title", CCustomCplItemModel::TitleColumn},
                {"kind", CCustomCplItemModel::KindColumn},
                {"duration", CCustomCplItemModel::DurationColumn}});
    // A list long enough to switch its rows between grouped and flat
    // once they are worked out in a turn of their own, the event loop turning: the
    // sorts, filters and order chosen meanwhile must end as the same
    // choices made one after another.
    orderCases({{"title", CCustomCplItemModel::TitleColumn},
                {"kind", CCustomCplItemModel::KindColumn},
                {"duration", CCustomCplItemModel::DurationColumn}},
               true);
}

void TestRoadListOrders::compositionsAsPlainlySorted()
{
    QFETCH(QString, filter);
    QFETCH(int, sort);
    QFETCH(bool, ascending);
    QFETCH(bool, sliced);
    using Model = CCustomCplItemModel;
    QWidget page;
    page.resize(800, 600);
    auto *list = new CContentBrowserCplWidget(&page);
    if (sliced)
        list->setSlicedSwitchFrom(0);
    page.show();
    QSignalSpy refreshed(list, &CCplWidget::signalViewRefreshed);
    list->refreshModel();
    QVERIFY(refreshed.wait(10000));
    // The list's order, from its flat rows.
    choose(list, "m_sortCombo", Model::TitleColumn);
    QTRY_VERIFY(!list->sortWaitsForRows());
    const QList<Record> records = listRecords(list->getCplModel());
    QCOMPARE(records.size(), 10);

    // Other sorts and filters first: the order must not depend on them.
    choose(list, "m_sortCombo", sort == Model::DurationColumn ? Model::KindColumn : Model::DurationColumn);
    filterByTitle(list, Model::TitleColumn, QStringLiteral("e"));
    setOrder(list, ascending ? Qt::AscendingOrder : Qt::DescendingOrder, list->sortOrder());
    choose(list, "m_sortCombo", sort);
    filterByTitle(list, Model::TitleColumn, filter);
    // A sliced switch chosen above may still be building its rows.
    QTRY_VERIFY(!list->sortWaitsForRows());

    QStringList expected;
    const Compare compare = sort == Model::DurationColumn ? Compare(byNumber) : Compare(byTitle);
    const QList<Record> plain = plainOrder(records, filter, {{compare, ascending}});
    if (sort == Model::KindColumn) {
        // Grouped by kind, each group in the groups' order, sorted by title.
        QStringList groups = Model::groupKinds();
        groups << Model::otherGroupTitle();
        const auto groupOf = [](const QString &kind) {
            const QStringList &kinds = Model::groupKinds();
            for (int group = 0; group < kinds.size(); ++group) {
                if (kind.compare(kinds.at(group), Qt::CaseInsensitive) == 0)
                    return group;
            }
            return int(Model::KindGroupCount);
        };
        for (int group = 0; group < groups.size(); ++group) {
            QStringList rows;
            for (const Record &record : plain) {
                if (groupOf(record.kind) == group)
                    rows << record.id;
            }
            if (!rows.isEmpty())
                expected << QStringLiteral("[%1]").arg(groups.at(group)) << rows;
        }
    } else {
        expected = idsOf(plain);
    }
    const auto key = [sort](const Record &record) {
        return sort == Model::DurationColumn ? QString::number(record.number) : record.title.toCaseFolded();
    };
    QCOMPARE(shownAs(shownRows(list->view(), Model::IdColumn, Model::HtmlColumn), records, key),
             shownAs(expected, records, key));
}

void TestRoadListOrders::keysAsPlainlySorted_data()
{
    orderCases({{"default", 9}, {"title", CCustomKdmItemModel::TitleColumn},
                {"ingest date", CCustomKdmItemModel::IngestDateColumn}});
}

void TestRoadListOrders::keysAsPlainlySorted()
{
    QFETCH(QString, filter);
    QFETCH(int, sort);
    QFETCH(bool, ascending);
    using Model = CCustomKdmItemModel;
    QWidget page;
    page.resize(800, 600);
    auto *list = new CKdmWidget(&page);
    page.show();
    QSignalSpy refreshed(list, &CKdmWidget::signalViewRefreshed);
    list->refreshModel();
    QVERIFY(refreshed.wait(10000));
    const QList<Record> records = listRecords(list->getKdmModel());
    QCOMPARE(records.size(), 7);

    choose(list, "m_sortCombo", sort == Model::TitleColumn ? Model::IngestDateColumn : Model::TitleColumn);
    filterByTitle(list, Model::TitleColumn, QStringLiteral("e"));
    setOrder(list, ascending ? Qt::AscendingOrder : Qt::DescendingOrder, list->sortOrder());
    choose(list, "m_sortCombo", sort);
    filterByTitle(list, Model::TitleColumn, filter);

    QList<std::pair<Compare, bool>> keys;
    if (sort == 9) {
        // By the composition's id, then the certificate kind ascending.
        keys = {{[](const Record &a, const Record &b) { return a.cplId.compare(b.cplId, Qt::CaseInsensitive); },
                 ascending},
                {[](const Record &a, const Record &b) { return a.certKind - b.certKind; }, true}};
    } else {
        keys = {{sort == Model::TitleColumn ? Compare(byTitle) : Compare(byNumber), ascending}};
    }
    const auto key = [sort](const Record &record) {
        if (sort == 9)
            return record.cplId.toCaseFolded() + QLatin1Char('/') + QString::number(record.certKind);
        return sort == Model::TitleColumn ? record.title.toCaseFolded() : QString::number(record.number);
    };
    QCOMPARE(shownAs(shownRows(list->view(), Model::IdColumn, Model::TitleColumn), records, key),
             shownAs(idsOf(plainOrder(records, filter, keys)), records, key));
}

void TestRoadListOrders::checkedRowsStayChecked()
{
    // Checked through the view, as a tap on the check box does.
    const auto check = [](CCustomView *view, int idColumn, const QStringList &ids) {
        QAbstractItemModel *shown = view->model();
        for (int row = 0; row < shown->rowCount(); ++row) {
            if (ids.contains(shown->index(row, idColumn).data().toString()))
                shown->setData(shown->index(row, 0), Qt::Checked, Qt::CheckStateRole);
        }
    };
    const auto sorted = [](QStringList ids) {
        ids.sort();
        return ids;
    };
    QWidget page;
    page.resize(800, 600);
    auto *clips = new CContentBrowserCplWidget(&page);
    auto *keys = new CKdmWidget(&page);
    page.show();
    QSignalSpy clipsRefreshed(clips, &CCplWidget::signalViewRefreshed);
    QSignalSpy keysRefreshed(keys, &CKdmWidget::signalViewRefreshed);
    clips->refreshModel();
    keys->refreshModel();
    QVERIFY(clipsRefreshed.wait(10000));
    QTRY_VERIFY(!keysRefreshed.isEmpty());

    // The compositions' filters keep every mark, shown or hidden (a sort
    // builds the rows anew, unchecked).
    using CplModel = CCustomCplItemModel;
    choose(clips, "m_sortCombo", CplModel::TitleColumn);
    clips->showSelectionColumn(true);
    check(clips->view(), CplModel::IdColumn, {"c03", "c09", "c02"});
    QCOMPARE(sorted(clips->checkedShownIds()), (QStringList {"c02", "c03", "c09"}));
    filterByTitle(clips, CplModel::TitleColumn, QStringLiteral("alp"));
    QCOMPARE(sorted(clips->checkedShownIds()), (QStringList {"c03"}));
    QCOMPARE(clips->checkedHiddenCount(), 2);
    filterByTitle(clips, CplModel::TitleColumn, QString());
    QCOMPARE(sorted(clips->checkedShownIds()), (QStringList {"c02", "c03", "c09"}));
    choose(clips, "m_filterCombo", -1);
    QCOMPARE(sorted(clips->checkedShownIds()), (QStringList {"c02", "c03", "c09"}));

    // The keys' sorts and filters keep them too.
    using KdmModel = CCustomKdmItemModel;
    keys->showSelectionColumn(true);
    check(keys->view(), KdmModel::IdColumn, {"k01", "k04", "k07"});
    filterByTitle(keys, KdmModel::TitleColumn, QStringLiteral("ALP"));
    QCOMPARE(sorted(keys->checkedShownIds()), (QStringList {"k04"}));
    choose(keys, "m_sortCombo", KdmModel::TitleColumn);
    keys->findChild<QPushButton *>(QStringLiteral("m_sortingOrderButton"))->click();
    choose(keys, "m_filterCombo", -1);
    QCOMPARE(sorted(keys->checkedShownIds()), (QStringList {"k01", "k04", "k07"}));
    choose(keys, "m_sortCombo", 9);
    QCOMPARE(sorted(keys->checkedShownIds()), (QStringList {"k01", "k04", "k07"}));
}

PENDREL_GUI_TEST_MAIN(TestRoadListOrders)
#include "tst_roadlistorders.moc"
