// The show model without server: the roles, types and flags of every column
// answered from a known list, check states through a sorting and filtering
// proxy and in bulk, a new population that keeps the ticks of the shows
// still listed and takes the validities of the time, a delete, roles set on cells, and what a row holds
// of its own. Every test but the last runs under QAbstractItemModelTester.
#include "CApplication.h"
#include "CCacheData.h"
#include "CCustomFilterProxyModel.h"
#include "CCustomShowItemModel.h"
#include "CDateTime.h"
#include "CMainStatus.h"
#include "CShowInfo.h"
#include "CShowInformation.h"
#include "CUtil.h"
#include "CheckableTableChecks.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "TimeWindow.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator: the bytes the program holds.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr qint64 Now = 1750000000;
constexpr qint64 Day = 86400;

struct ShowRow
{
    const char *id;
    const char *title;
    qint64 durationMs;
    qint64 ingestDate;
    bool placeholders;
    bool encrypted;
    // The media server's key window ends this many days from Now (0: no
    // window).
    int windowDays;
    IntegrityState integrity;
    bool immersive;
};

// Not encrypted; a template whose key holds for a month; corrupted, with an
// immersive sound track; encrypted without a key; a key that ends within
// the day.
const ShowRow kShows[] = {
    {"show-a", "Evening", 7200000, 1700000000, false, false, 0, IntegrityState::IntegrityStateUnknown, false},
    {"show-t", "template", 6000000, 1700000300, true, true, 30, IntegrityState::IntegrityStateUnknown, false},
    {"show-c", "Corrupt", 180000, 1700000100, false, false, 0, IntegrityState::IntegrityStateCorrupted, true},
    {"show-k", "Keyless", 95000, 1700000200, false, true, 0, IntegrityState::IntegrityStateUnknown, false},
    {"show-n", "Near", 60000, 1700000400, false, true, -1, IntegrityState::IntegrityStateUnknown, false},
};

CShowInfo show(const ShowRow &row)
{
    CShowInfo show;
    show.setId(QString::fromLatin1(row.id));
    show.setTitle(QString::fromLatin1(row.title));
    show.setDurationInMilliseconds(row.durationMs);
    show.setIngestDate(row.ingestDate);
    show.setHasPlaceholderClips(row.placeholders);
    show.setHasEncryptedClips(row.encrypted);
    show.setIntegrityState(row.integrity);
    show.setHasImmersiveSoundTrack(row.immersive);
    if (row.windowDays != 0) {
        TimeWindow window;
        window.notValidBefore = Now - Day;
        // -1: a window that ends in an hour.
        window.notValidAfter = row.windowDays > 0 ? Now + row.windowDays * Day : Now + 3600;
        show.addTimeWindow(window);
    }
    return show;
}

CShowInformation shows()
{
    CShowInformation list;
    for (const ShowRow &row : kShows) {
        const CShowInfo one = show(row);
        list.addShow(&one);
    }
    return list;
}

void setLocalTime(qint64 localTime)
{
    CMainStatus status;
    status.setLocalTime(localTime);
    CApplication::m_cache->updateMainStatusCache(status);
}

using CheckableTableChecks::column;

QStringList checkedIds(const CCustomShowItemModel &model)
{
    return CheckableTableChecks::checkedTexts(model, CCustomShowItemModel::CheckColumn, CCustomShowItemModel::IdColumn);
}

QVariant validityText(ItemValidity validity)
{
    return QString::number(int(validity));
}

QVariant brushOf(const char *title)
{
    return QBrush(CUtil::getColorForShow(QString::fromLatin1(title)), Qt::SolidPattern);
}

// The heap in use, bytes: what the program asked for under
// AddressSanitizer, glibc's figure otherwise; -1 where neither is there.
qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

} // namespace

class TestShowItemModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CDateTime::setProjectorTimeZoneOffsetInSeconds(0);
        CApplication::m_cache = new CCacheData;
    }
    void cleanupTestCase()
    {
        delete CApplication::m_cache;
        CApplication::m_cache = nullptr;
    }
    void init()
    {
        setLocalTime(Now);
        m_model = std::make_unique<CCustomShowItemModel>();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get());
        emit m_model->signalUpdateCurrentList(0, shows());
    }
    void cleanup()
    {
        m_tester.reset();
        m_model.reset();
    }

    void rolesOfEveryColumn_data();
    void rolesOfEveryColumn();
    void flagsOfEveryColumn();
    void checksFollowTheRowsThroughSortAndFilter();
    void checksSetInBulkTellOneChange();
    void populationKeepsTheTicksAndTakesTheValiditiesOfTheTime();
    void populationKeepsTheProxiesMappingOfTheList();
    void deleteRemovesTheRowAndTheShow();
    void rolesSetOnCellsAreKeptUntilRebuilt();
    void rowsHoldNoCellsOfTheirOwn();

private:
    std::unique_ptr<CCustomShowItemModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void TestShowItemModel::rolesOfEveryColumn_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    using M = CCustomShowItemModel;
    const QVariant none;
    QTest::newRow("check state") << 0 << int(M::CheckColumn) << int(Qt::CheckStateRole)
                                 << QVariant(int(Qt::Unchecked));
    QTest::newRow("check box has no text") << 0 << int(M::CheckColumn) << int(Qt::DisplayRole) << none;
    QTest::newRow("check box has no background") << 0 << int(M::CheckColumn) << int(Qt::BackgroundRole) << none;
    QTest::newRow("icon of a show not encrypted")
        << 0 << int(M::IconColumn) << int(Qt::DisplayRole)
        << QVariant(CUtil::getIconForShowByValidityInHtml(ItemValidity::NotEncrypted));
    QTest::newRow("icon of a valid template")
        << 1 << int(M::IconColumn) << int(Qt::DisplayRole)
        << QVariant(CUtil::getIconForTemplateByValidityInHtml(ItemValidity::Valid));
    QTest::newRow("icon of a corrupted show") << 2 << int(M::IconColumn) << int(Qt::DisplayRole)
                                              << QVariant(CUtil::getIconForShowByValidityInHtml(ItemValidity::Corrupted));
    QTest::newRow("icon alignment") << 3 << int(M::IconColumn) << int(Qt::TextAlignmentRole)
                                    << QVariant(int(Qt::AlignVCenter));
    QTest::newRow("icon background, the title's colour") << 0 << int(M::IconColumn) << int(Qt::BackgroundRole)
                                                         << brushOf("Evening");
    QTest::newRow("icon background of another title") << 3 << int(M::IconColumn) << int(Qt::BackgroundRole)
                                                      << brushOf("Keyless");
    QTest::newRow("icon has no check state") << 0 << int(M::IconColumn) << int(Qt::CheckStateRole) << none;
    QTest::newRow("row cell title") << 1 << int(M::HtmlColumn) << int(TitleRole)
                                    << QVariant(QStringLiteral("template"));
    QTest::newRow("row cell id") << 1 << int(M::HtmlColumn) << int(IdRole) << QVariant(QStringLiteral("show-t"));
    QTest::newRow("row cell marquee") << 1 << int(M::HtmlColumn) << int(MarqueeEditorRole) << QVariant(1);
    QTest::newRow("row cell has no text") << 1 << int(M::HtmlColumn) << int(Qt::DisplayRole) << none;
    QTest::newRow("row cell has no metadata") << 1 << int(M::HtmlColumn) << int(MetaDataRole) << none;
    QTest::newRow("id") << 2 << int(M::IdColumn) << int(Qt::DisplayRole) << QVariant(QStringLiteral("show-c"));
    QTest::newRow("id to edit") << 2 << int(M::IdColumn) << int(Qt::EditRole) << QVariant(QStringLiteral("show-c"));
    QTest::newRow("id has no title role") << 2 << int(M::IdColumn) << int(TitleRole) << none;
    QTest::newRow("id has no background") << 2 << int(M::IdColumn) << int(Qt::BackgroundRole) << none;
    QTest::newRow("title") << 3 << int(M::TitleColumn) << int(Qt::DisplayRole) << QVariant(QStringLiteral("Keyless"));
    QTest::newRow("validity not encrypted") << 0 << int(M::ValidityColumn) << int(Qt::DisplayRole)
                                            << validityText(ItemValidity::NotEncrypted);
    QTest::newRow("validity valid") << 1 << int(M::ValidityColumn) << int(Qt::DisplayRole)
                                    << validityText(ItemValidity::Valid);
    QTest::newRow("validity corrupted") << 2 << int(M::ValidityColumn) << int(Qt::DisplayRole)
                                        << validityText(ItemValidity::Corrupted);
    QTest::newRow("validity without a key") << 3 << int(M::ValidityColumn) << int(Qt::DisplayRole)
                                            << validityText(ItemValidity::KeyMissing);
    QTest::newRow("validity near the end") << 4 << int(M::ValidityColumn) << int(Qt::DisplayRole)
                                           << validityText(ItemValidity::NearExpiration);
    QTest::newRow("ingest date, a number") << 0 << int(M::IngestDateColumn) << int(Qt::DisplayRole)
                                           << QVariant(quint64(1700000000));
    QTest::newRow("duration, a number") << 1 << int(M::DurationColumn) << int(Qt::DisplayRole)
                                        << QVariant(quint64(6000000));
    QTest::newRow("duration to edit") << 3 << int(M::DurationColumn) << int(Qt::EditRole) << QVariant(quint64(95000));
    QTest::newRow("no placeholder clips") << 0 << int(M::PlaceholderColumn) << int(Qt::DisplayRole)
                                          << QVariant(QStringLiteral("0"));
    QTest::newRow("placeholder clips") << 1 << int(M::PlaceholderColumn) << int(Qt::DisplayRole)
                                       << QVariant(QStringLiteral("1"));
    QTest::newRow("no immersive sound") << 0 << int(M::ImmersiveColumn) << int(Qt::DisplayRole)
                                        << QVariant(QStringLiteral("0"));
    QTest::newRow("immersive sound") << 2 << int(M::ImmersiveColumn) << int(Qt::DisplayRole)
                                     << QVariant(QStringLiteral("1"));
    QTest::newRow("past the last row") << 5 << int(M::IdColumn) << int(Qt::DisplayRole) << none;
}

void TestShowItemModel::rolesOfEveryColumn()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    CheckableTableChecks::compareCell(*m_model, row, column, role, expected);
}

void TestShowItemModel::flagsOfEveryColumn()
{
    using M = CCustomShowItemModel;
    QCOMPARE(m_model->rowCount(), 5);
    QCOMPARE(m_model->columnCount(), 10);
    CheckableTableChecks::compareFlags(*m_model, M::CheckColumn, M::IconColumn, M::HtmlColumn);
}

// A check made through the view's proxy stays with its show whatever the
// proxy's order and filter; select all and none reach every row, each in one
// change.
void TestShowItemModel::checksFollowTheRowsThroughSortAndFilter()
{
    using M = CCustomShowItemModel;
    CCustomFilterProxyModel proxy;
    proxy.setDynamicSortFilter(false);
    proxy.setSourceModel(m_model.get());
    proxy.sort(M::TitleColumn, Qt::AscendingOrder);
    QCOMPARE(column(proxy, M::IdColumn), QStringList({"show-c", "show-a", "show-k", "show-n", "show-t"}));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(proxy.setData(proxy.index(0, M::CheckColumn), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(proxy.setData(proxy.index(4, M::CheckColumn), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>({Qt::CheckStateRole}));
    QCOMPARE(checkedIds(*m_model), QStringList({"show-t", "show-c"}));
    QVERIFY(m_model->checkIfItemsAreSelected());

    // Sorted by number (duration), then filtered to the shows with
    // placeholders.
    proxy.sort(M::DurationColumn, Qt::AscendingOrder);
    QCOMPARE(column(proxy, M::IdColumn), QStringList({"show-n", "show-k", "show-c", "show-t", "show-a"}));
    QCOMPARE(column(proxy, M::CheckColumn, Qt::CheckStateRole), QStringList({"0", "0", "2", "2", "0"}));
    proxy.setFilterKeyColumn(M::PlaceholderColumn);
    proxy.setFilterRegularExpression(QStringLiteral("^0$"));
    QCOMPARE(column(proxy, M::IdColumn), QStringList({"show-n", "show-k", "show-c", "show-a"}));

    changed.clear();
    m_model->checkAllRows(true);
    QCOMPARE(checkedIds(*m_model), QStringList({"show-a", "show-t", "show-c", "show-k", "show-n"}));
    QCOMPARE(column(proxy, M::CheckColumn, Qt::CheckStateRole), QStringList({"2", "2", "2", "2"}));
    QCOMPARE(changed.size(), 1);
    m_model->checkAllRows(false);
    QCOMPARE(checkedIds(*m_model), QStringList());
    QVERIFY(!m_model->checkIfItemsAreSelected());
    QCOMPARE(changed.size(), 2);
}

// Check states set in bulk: the rows of the check cells given, told in one
// change from the first to the last row set; other cells, another model's
// and states held already change nothing. The delete conflicts are asked for
// the checked rows.
void TestShowItemModel::checksSetInBulkTellOneChange()
{
    using M = CCustomShowItemModel;
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    m_model->setCheckStates({m_model->index(3, M::CheckColumn), m_model->index(1, M::CheckColumn),
                             m_model->index(0, M::TitleColumn), other.index(0, 0)},
                            Qt::Checked);
    QCOMPARE(checkedIds(*m_model), QStringList({"show-t", "show-k"}));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), m_model->index(1, M::CheckColumn));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), m_model->index(3, M::CheckColumn));
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>({Qt::CheckStateRole}));

    m_model->setCheckStates({m_model->index(1, M::CheckColumn), m_model->index(3, M::CheckColumn)}, Qt::Checked);
    QCOMPARE(changed.size(), 1);
    m_model->setCheckStates({m_model->index(3, M::CheckColumn)}, Qt::Unchecked);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(checkedIds(*m_model), QStringList({"show-t"}));
}

// Every population builds the rows anew: a ticked show keeps its tick
// wherever its row goes, a show no longer listed takes its tick with it,
// and the validities are those of the server's time then.
void TestShowItemModel::populationKeepsTheTicksAndTakesTheValiditiesOfTheTime()
{
    using M = CCustomShowItemModel;
    QVERIFY(m_model->setData(m_model->index(0, M::CheckColumn), Qt::Checked, Qt::CheckStateRole));
    setLocalTime(Now + 31 * Day);
    m_model->populateItems();
    QCOMPARE(checkedIds(*m_model), QStringList({"show-a"}));
    QCOMPARE(m_model->index(1, M::ValidityColumn).data(), validityText(ItemValidity::Invalid));
    QCOMPARE(m_model->index(1, M::IconColumn).data(),
             QVariant(CUtil::getIconForTemplateByValidityInHtml(ItemValidity::Invalid)));
    QCOMPARE(m_model->index(0, M::ValidityColumn).data(), validityText(ItemValidity::NotEncrypted));

    // A new answer too, in its own order: the ticks go with their shows.
    QVERIFY(m_model->setData(m_model->index(1, M::CheckColumn), Qt::Checked, Qt::CheckStateRole));
    CShowInformation reversed;
    for (int row = int(std::size(kShows)) - 1; row >= 0; --row) {
        const CShowInfo one = show(kShows[row]);
        reversed.addShow(&one);
    }
    QSignalSpy refreshed(m_model.get(), &CCustomShowItemModel::signalModelRefreshed);
    emit m_model->signalUpdateCurrentList(0, reversed);
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(column(*m_model, M::IdColumn), QStringList({"show-n", "show-k", "show-c", "show-t", "show-a"}));
    QCOMPARE(checkedIds(*m_model), QStringList({"show-t", "show-a"}));

    // Another console deleted a ticked show: its tick goes with it.
    CShowInformation withoutEvening;
    for (int row = int(std::size(kShows)) - 1; row > 0; --row) {
        const CShowInfo one = show(kShows[row]);
        withoutEvening.addShow(&one);
    }
    emit m_model->signalUpdateCurrentList(0, withoutEvening);
    QCOMPARE(column(*m_model, M::IdColumn), QStringList({"show-n", "show-k", "show-c", "show-t"}));
    QCOMPARE(checkedIds(*m_model), QStringList({"show-t"}));
}

// A population takes the old rows out and puts the new ones in, each at
// once, and is no reset: a view's sorting proxy keeps its mapping of the
// list, and an index of it taken before stays equal to the one of the same
// place after.
void TestShowItemModel::populationKeepsTheProxiesMappingOfTheList()
{
    using M = CCustomShowItemModel;
    CCustomFilterProxyModel proxy;
    proxy.setSourceModel(m_model.get());
    proxy.sort(M::TitleColumn, Qt::AscendingOrder);
    const QModelIndex before = proxy.index(0, M::HtmlColumn);
    QCOMPARE(before.data(IdRole).toString(), QStringLiteral("show-c"));
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    m_model->populateItems();
    QCOMPARE(reset.size(), 0);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(2).toInt(), 4);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 4);
    QCOMPARE(proxy.index(0, M::HtmlColumn), before);
    QCOMPARE(before.data(IdRole).toString(), QStringLiteral("show-c"));

    // An empty answer takes every row, and tells nothing of rows to come.
    emit m_model->signalUpdateCurrentList(0, CShowInformation());
    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(removed.size(), 2);
    QCOMPARE(inserted.size(), 1);
    emit m_model->signalUpdateCurrentList(0, shows());
    QCOMPARE(removed.size(), 2);
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(reset.size(), 0);
}

// A delete answer takes the show's row and its record; the rows after it
// keep their own cells and checks.
void TestShowItemModel::deleteRemovesTheRowAndTheShow()
{
    using M = CCustomShowItemModel;
    QVERIFY(m_model->setData(m_model->index(3, M::CheckColumn), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(m_model->setData(m_model->index(4, M::TitleColumn), QStringLiteral("Edited"), Qt::EditRole));
    m_model->notifyShowDelete(0, QStringLiteral("show-t"));
    QTRY_COMPARE(m_model->rowCount(), 4);
    QCOMPARE(column(*m_model, M::IdColumn), QStringList({"show-a", "show-c", "show-k", "show-n"}));
    QCOMPARE(column(*m_model, M::HtmlColumn, TitleRole), QStringList({"Evening", "Corrupt", "Keyless", "Near"}));
    QCOMPARE(column(*m_model, M::ValidityColumn),
             QStringList({validityText(ItemValidity::NotEncrypted).toString(),
                          validityText(ItemValidity::Corrupted).toString(),
                          validityText(ItemValidity::KeyMissing).toString(),
                          validityText(ItemValidity::NearExpiration).toString()}));
    QCOMPARE(checkedIds(*m_model), QStringList({"show-k"}));
    QCOMPARE(m_model->index(3, M::TitleColumn).data().toString(), QStringLiteral("Edited"));
    CShowInfo found;
    QVERIFY(!m_model->getShowById(QStringLiteral("show-t"), found));
    QVERIFY(m_model->getShowById(QStringLiteral("show-n"), found));
    QCOMPARE(m_model->getShowIdByTitle(QStringLiteral("Near")), QStringLiteral("show-n"));

    // An id the list does not hold takes nothing.
    m_model->notifyShowDelete(0, QStringLiteral("gone"));
    QCoreApplication::processEvents();
    QCOMPARE(m_model->rowCount(), 4);
}

// A role a view or delegate sets answers in place of the computed one until
// the rows are built anew.
void TestShowItemModel::rolesSetOnCellsAreKeptUntilRebuilt()
{
    using M = CCustomShowItemModel;
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QVERIFY(m_model->setData(m_model->index(0, M::HtmlColumn), QStringLiteral("Renamed"), TitleRole));
    QVERIFY(m_model->setData(m_model->index(0, M::TitleColumn), QStringLiteral("Renamed"), Qt::EditRole));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(2).value<QList<int>>(), QList<int>({Qt::DisplayRole, Qt::EditRole}));
    // The same value again tells nothing.
    QVERIFY(m_model->setData(m_model->index(0, M::TitleColumn), QStringLiteral("Renamed"), Qt::DisplayRole));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(m_model->index(0, M::HtmlColumn).data(TitleRole).toString(), QStringLiteral("Renamed"));
    QCOMPARE(m_model->index(0, M::TitleColumn).data().toString(), QStringLiteral("Renamed"));
    // The held show keeps its title.
    CShowInfo held;
    QVERIFY(m_model->getShowById(QStringLiteral("show-a"), held));
    QCOMPARE(held.getTitle(), QStringLiteral("Evening"));

    m_model->populateItems();
    QCOMPARE(m_model->index(0, M::TitleColumn).data().toString(), QStringLiteral("Evening"));
    QCOMPARE(m_model->index(0, M::HtmlColumn).data(TitleRole).toString(), QStringLiteral("Evening"));
}

// A list of ten thousand shows is shown by four pages: its rows hold only
// what a record does not (its check and validity), never a copy of the
// show's texts or an item per cell; the held list and its index by id come
// on top.
void TestShowItemModel::rowsHoldNoCellsOfTheirOwn()
{
    if (heapInUse() < 0)
        QSKIP("no heap figure on this platform");
    constexpr int Count = 2000;
    auto model = std::make_unique<CCustomShowItemModel>();
    qint64 rowsBytes = 0;
    {
        CShowInformation list;
        for (int i = 0; i < Count; ++i) {
            CShowInfo one = show(kShows[i % std::size(kShows)]);
            one.setId(QStringLiteral("33333333-0000-4000-8000-%1").arg(100000000000 + i));
            one.setTitle(QStringLiteral("Show %1 – Été").arg(i));
            list.addShow(&one);
        }
        list.getShowList()->squeeze();
        const qint64 before = heapInUse();
        // The model shares the list's records.
        emit model->signalUpdateCurrentList(0, list);
        rowsBytes = heapInUse() - before;
    }
    QCOMPARE(model->rowCount(), Count);
    // The index by id (a hash entry per show) and a row's check and
    // validity: about 70 bytes a show; an item per cell, ten a row, would
    // take some 2 500.
    const qint64 perShow = rowsBytes / Count;
    qInfo("rows and index: %lld bytes a show", perShow);
    QVERIFY2(perShow <= 160, qPrintable(QStringLiteral("%1 bytes a show").arg(perShow)));
}

PENDREL_GUI_TEST_MAIN(TestShowItemModel)
#include "tst_showitemmodel.moc"
