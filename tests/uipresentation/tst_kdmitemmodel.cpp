// The key model without server: the roles, types and flags of every column
// answered from a known list, check states through a sorting and filtering
// proxy, which answers build the rows anew and which leave them, and
// deletes of runs of rows. Every test runs under QAbstractItemModelTester.
#include "CApplication.h"
#include "CCacheData.h"
#include "CCustomFilterProxyModel.h"
#include "CCustomKdmItemModel.h"
#include "CDateTime.h"
#include "CKdmInfo.h"
#include "CKdmInformation.h"
#include "CMainStatus.h"
#include "CUtil.h"
#include "CheckableTableChecks.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "TimeWindow.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace {

// A fixed time in seconds. The tests put it into the cache as the local time, so which keys are
// valid does not depend on the day the tests run.
constexpr qint64 Now = 1750000000;
constexpr qint64 Day = 86400;

// One key in plain constants, turned into a CKdmInfo by keys(). Tests refer to keys by their place
// in the table, so a new row or another order changes the expected rows, orders and runs.
struct KeyRow
{
    const char *id;
    const char *title;
    const char *cplId;
    // Start and end of the validity window, in seconds on the same scale as Now.
    qint64 notValidBefore;
    qint64 notValidAfter;
    // Signed, so that the table can hold a date below zero: kdm-b has -5, which the model is
    // expected to show as 0.
    qint64 ingestDate;
    // True sets the renderer's certificate kind. False leaves the kind a new CKdmInfo has, which
    // the tests expect to see as media server, 1.
    bool immersive;
    // Any value but 0 is expected to make the key not matching, even inside its window.
    quint32 error;
};

// Valid, not matching (a server error, immersive, a negative ingest date),
// valid in the future, near its end.
const KeyRow kKeys[] = {
    {"kdm-a", "Alpha", "cpl-2", Now - Day, Now + 30 * Day, 1700000000, false, 0},
    {"kdm-b", "beta", "cpl-1", Now - Day, Now + 30 * Day, -5, true, 3},
    {"kdm-c", "Gamma", "cpl-1", Now + Day, Now + 30 * Day, 1700000300, false, 0},
    {"kdm-d", "delta", "cpl-2", Now - Day, Now + 3600, 1700000200, false, 0},
};

// Builds the same answer at each call, so two calls without a title give lists that are alike. A
// title given replaces that of the first key alone.
CKdmInformation keys(QString changedTitle = QString())
{
    CKdmInformation list;
    for (const KeyRow &row : kKeys) {
        CKdmInfo kdm;
        kdm.setId(QString::fromLatin1(row.id));
        kdm.setTitle(QString::fromLatin1(row.title));
        kdm.setCplId(QString::fromLatin1(row.cplId));
        kdm.setNotValidBefore(row.notValidBefore);
        kdm.setNotValidAfter(row.notValidAfter);
        kdm.setIngestDate(row.ingestDate);
        if (row.immersive)
            kdm.setMatchingCertificateKind(QString::fromLatin1(TimeWindow::ImmersiveSoundRendererCertificateKind));
        kdm.setError(row.error);
        // The list is empty only while the first key is being built, since addKdm comes after this
        // test: just kdm-a takes the changed title.
        if (!changedTitle.isEmpty() && list.getKdmList()->isEmpty())
            kdm.setTitle(changedTitle);
        list.addKdm(&kdm);
    }
    return list;
}

// Moves the clock by way of the cache, which must exist already. Rows built earlier keep their
// validities; the model takes the new time into account when asked rowsAsBuilt() and at the next
// answer.
void setLocalTime(qint64 localTime)
{
    CMainStatus status;
    status.setLocalTime(localTime);
    CApplication::m_cache->updateMainStatusCache(status);
}

using CheckableTableChecks::column;

// Gives the ids in the model's row order, not in the order of ticking: kdm-c ticked before kdm-b
// still reads kdm-b, kdm-c.
QStringList checkedIds(const CCustomKdmItemModel &model)
{
    return CheckableTableChecks::checkedTexts(model, CCustomKdmItemModel::CheckColumn, CCustomKdmItemModel::IdColumn);
}

// The validity column holds the enum's number as text, so the expected value must be a string too,
// not an int.
QVariant validityText(ItemValidity validity)
{
    return QString::number(int(validity));
}

} // namespace

class TestKdmItemModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CDateTime::setProjectorTimeZoneOffsetInSeconds(0);
        // Made before the first init(), which writes the local time into it. The test owns it
        // until cleanupTestCase().
        CApplication::m_cache = new CCacheData;
    }
    void cleanupTestCase()
    {
        delete CApplication::m_cache;
        // The pointer is static and outlives the test object, so it is not left pointing at the
        // deleted cache.
        CApplication::m_cache = nullptr;
    }
    void init()
    {
        // The clock comes first, since a row takes its validity when it is built. The tester is
        // attached before the list arrives, so it watches the first fill as well. Emitting the
        // signal stands in for a server's answer, with 0 for success, and the rows are there when
        // the emit returns.
        setLocalTime(Now);
        m_model = std::make_unique<CCustomKdmItemModel>();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get());
        emit m_model->signalUpdateCurrentList(0, keys());
    }
    void cleanup()
    {
        // The tester watches the model, so it goes first.
        m_tester.reset();
        m_model.reset();
    }

    void rolesOfEveryColumn_data();
    void rolesOfEveryColumn();
    void flagsOfEveryColumn();
    void checksFollowTheRowsThroughSortAndFilter();
    void checksSetInBulkTellOneChange();
    void answersRebuildOnlyChangedRows_data();
    void answersRebuildOnlyChangedRows();
    void deleteRemovesRunsOfRows();
    void rolesSetOnCellsAreKeptUntilRebuilt();

private:
    // Members are destroyed in reverse order, so the tester, declared after the model, would also
    // go before it without cleanup().
    std::unique_ptr<CCustomKdmItemModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// Each line names a cell, a role and the answer expected. The row is the place in kKeys: 0 is
// kdm-a, 3 is kdm-d. The answers are those of rows built at Now.
void TestKdmItemModel::rolesOfEveryColumn_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");
    using M = CCustomKdmItemModel;
    // An invalid QVariant: the model has no answer for that role. This differs from an empty
    // string, which is a valid value.
    const QVariant none;
    QTest::newRow("check state") << 0 << int(M::CheckColumn) << int(Qt::CheckStateRole)
                                 << QVariant(int(Qt::Unchecked));
    QTest::newRow("check box has no text") << 0 << int(M::CheckColumn) << int(Qt::DisplayRole) << none;
    // Expected through the same function that makes the icon, so the test checks which validity
    // was chosen and not the markup.
    QTest::newRow("icon of a valid key") << 0 << int(M::IconColumn) << int(Qt::DisplayRole)
                                         << QVariant(CUtil::getIconForKdmByValidityInHtml(ItemValidity::Valid));
    QTest::newRow("icon of a key in the future")
        << 2 << int(M::IconColumn) << int(Qt::DisplayRole)
        << QVariant(CUtil::getIconForKdmByValidityInHtml(ItemValidity::ValidInFuture));
    QTest::newRow("icon alignment") << 3 << int(M::IconColumn) << int(Qt::TextAlignmentRole)
                                    << QVariant(int(Qt::AlignVCenter));
    QTest::newRow("icon has no check state") << 0 << int(M::IconColumn) << int(Qt::CheckStateRole) << none;
    // The row cell answers through roles of its own for its editor, and has no display text or
    // metadata until someone sets them.
    QTest::newRow("row cell title") << 1 << int(M::HtmlColumn) << int(TitleRole) << QVariant(QStringLiteral("beta"));
    QTest::newRow("row cell id") << 1 << int(M::HtmlColumn) << int(IdRole) << QVariant(QStringLiteral("kdm-b"));
    QTest::newRow("row cell marquee") << 1 << int(M::HtmlColumn) << int(MarqueeEditorRole) << QVariant(1);
    QTest::newRow("row cell has no text") << 1 << int(M::HtmlColumn) << int(Qt::DisplayRole) << none;
    QTest::newRow("row cell has no metadata") << 1 << int(M::HtmlColumn) << int(MetaDataRole) << none;
    QTest::newRow("id") << 2 << int(M::IdColumn) << int(Qt::DisplayRole) << QVariant(QStringLiteral("kdm-c"));
    QTest::newRow("id to edit") << 2 << int(M::IdColumn) << int(Qt::EditRole) << QVariant(QStringLiteral("kdm-c"));
    QTest::newRow("id has no title role") << 2 << int(M::IdColumn) << int(TitleRole) << none;
    QTest::newRow("title") << 3 << int(M::TitleColumn) << int(Qt::DisplayRole) << QVariant(QStringLiteral("delta"));
    // Kept as a number so that a proxy sorts it by value and not as text.
    QTest::newRow("ingest date, a number") << 0 << int(M::IngestDateColumn) << int(Qt::DisplayRole)
                                           << QVariant(quint64(1700000000));
    // kdm-b has -5. A bare conversion to quint64 would give 18446744073709551611 and sort the key
    // behind every real date.
    QTest::newRow("negative ingest date as 0") << 1 << int(M::IngestDateColumn) << int(Qt::DisplayRole)
                                               << QVariant(quint64(0));
    QTest::newRow("validity valid") << 0 << int(M::ValidityColumn) << int(Qt::DisplayRole)
                                    << validityText(ItemValidity::Valid);
    // The window of kdm-b, from Now - Day to Now + 30 * Day, is open, yet its error 3 decides.
    QTest::newRow("validity of a server error") << 1 << int(M::ValidityColumn) << int(Qt::DisplayRole)
                                                << validityText(ItemValidity::KeyNotMatching);
    QTest::newRow("validity in the future") << 2 << int(M::ValidityColumn) << int(Qt::DisplayRole)
                                            << validityText(ItemValidity::ValidInFuture);
    // kdm-d ends at Now + 3600, one hour ahead, while kdm-a with 30 days left counts as plainly
    // valid.
    QTest::newRow("validity near the end") << 3 << int(M::ValidityColumn) << int(Qt::DisplayRole)
                                           << validityText(ItemValidity::NearExpiration);
    // The kind stands in two columns: as text, which the filter test matches with a regular
    // expression, and as a number.
    QTest::newRow("media server kind as text") << 0 << int(M::CertKindTextColumn) << int(Qt::DisplayRole)
                                               << QVariant(QStringLiteral("1"));
    QTest::newRow("renderer kind as text") << 1 << int(M::CertKindTextColumn) << int(Qt::DisplayRole)
                                           << QVariant(QStringLiteral("2"));
    QTest::newRow("renderer kind, a number") << 1 << int(M::CertKindColumn) << int(Qt::DisplayRole) << QVariant(2);
    QTest::newRow("media server kind, a number") << 2 << int(M::CertKindColumn) << int(Qt::DisplayRole)
                                                 << QVariant(1);
    QTest::newRow("composition id") << 3 << int(M::CplIdColumn) << int(Qt::DisplayRole)
                                    << QVariant(QStringLiteral("cpl-2"));
    // Four keys fill rows 0 to 3, so row 4 is the first one outside and must give nothing.
    QTest::newRow("past the last row") << 4 << int(M::IdColumn) << int(Qt::DisplayRole) << none;
}

void TestKdmItemModel::rolesOfEveryColumn()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    CheckableTableChecks::compareCell(*m_model, row, column, role, expected);
}

void TestKdmItemModel::flagsOfEveryColumn()
{
    using M = CCustomKdmItemModel;
    QCOMPARE(m_model->rowCount(), 4);
    // A column added to or taken from the model needs this number changed, and a look at the role
    // table above.
    QCOMPARE(m_model->columnCount(), 10);
    CheckableTableChecks::compareFlags(*m_model, M::CheckColumn, M::IconColumn, M::HtmlColumn);
}

// A check made through the view's proxy stays with its key whatever the
// proxy's order and filter; select all and none reach every row.
void TestKdmItemModel::checksFollowTheRowsThroughSortAndFilter()
{
    using M = CCustomKdmItemModel;
    CCustomFilterProxyModel proxy;
    // The proxy then sorts anew only when told to, so the proxy rows used below keep naming the
    // same keys while ticks change the data.
    proxy.setDynamicSortFilter(false);
    proxy.setSourceModel(m_model.get());
    proxy.sort(M::TitleColumn, Qt::DescendingOrder);
    // Gamma, delta, beta, Alpha: the order ignores case. By character code, Gamma would have come
    // after delta and beta.
    QCOMPARE(column(proxy, M::IdColumn), QStringList({"kdm-c", "kdm-d", "kdm-b", "kdm-a"}));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // Proxy row 0 is kdm-c, row 2 of the model, and proxy row 2 is kdm-b, row 1 of the model. A
    // tick stored by the proxy's row would land on other keys.
    QVERIFY(proxy.setData(proxy.index(0, M::CheckColumn), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(proxy.setData(proxy.index(2, M::CheckColumn), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(changed.size(), 2);
    // The third argument of dataChanged lists the roles. Naming the check state alone spares views
    // from reading the rest of the cell again.
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>({Qt::CheckStateRole}));
    // The same state again changes nothing.
    QVERIFY(proxy.setData(proxy.index(0, M::CheckColumn), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(checkedIds(*m_model), QStringList({"kdm-b", "kdm-c"}));
    QVERIFY(m_model->checkIfItemsAreSelected());
    // Ticks are no reason to build the rows anew: a build keeps them.
    QVERIFY(m_model->rowsAsBuilt());

    // Sorted by number (ingest date), then filtered to the media server keys.
    proxy.sort(M::IngestDateColumn, Qt::AscendingOrder);
    // By number: 0 for kdm-b, whose date is negative, then the dates ending in 000, 200 and 300.
    // The ticks, 2 for Qt::Checked, now stand at the first and last place.
    QCOMPARE(column(proxy, M::IdColumn), QStringList({"kdm-b", "kdm-a", "kdm-d", "kdm-c"}));
    QCOMPARE(column(proxy, M::CheckColumn, Qt::CheckStateRole), QStringList({"2", "0", "0", "2"}));
    proxy.setFilterKeyColumn(M::CertKindTextColumn);
    // Anchored at both ends, so the whole text must be 1. kdm-b, the renderer key, drops out and
    // keeps its tick out of sight.
    proxy.setFilterRegularExpression(QStringLiteral("^1$"));
    QCOMPARE(column(proxy, M::IdColumn), QStringList({"kdm-a", "kdm-d", "kdm-c"}));
    QCOMPARE(column(proxy, M::CheckColumn, Qt::CheckStateRole), QStringList({"0", "0", "2"}));

    changed.clear();
    // Called on the model and not on the proxy, so it reaches kdm-b too, which the filter hides.
    m_model->checkAllRows(true);
    QCOMPARE(checkedIds(*m_model), QStringList({"kdm-a", "kdm-b", "kdm-c", "kdm-d"}));
    QCOMPARE(column(proxy, M::CheckColumn, Qt::CheckStateRole), QStringList({"2", "2", "2"}));
    // One signal for the whole call, not one for each row.
    QCOMPARE(changed.size(), 1);
    m_model->checkAllRows(false);
    QCOMPARE(checkedIds(*m_model), QStringList());
    QVERIFY(!m_model->checkIfItemsAreSelected());
    QCOMPARE(changed.size(), 2);
    m_model->checkAllRows(false);
    // Nothing was ticked any more, so a second call to clear has nothing to tell.
    QCOMPARE(changed.size(), 2);
}

// Check states set in bulk: the rows of the check cells given, told in one
// change from the first to the last row set; other cells, another model's
// and states held already change nothing.
void TestKdmItemModel::checksSetInBulkTellOneChange()
{
    using M = CCustomKdmItemModel;
    const QStringList ids = column(*m_model, M::IdColumn);
    QStandardItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("x")));
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // Rows 3 and 1 come out of order on purpose, along with a cell of another column in row 0 and
    // a foreign index. Were either of those taken for a check cell here, kdm-a could be ticked as
    // well.
    m_model->setCheckStates({m_model->index(3, M::CheckColumn), m_model->index(1, M::CheckColumn),
                             m_model->index(0, M::TitleColumn), other.index(0, 0)},
                            Qt::Checked);
    QCOMPARE(checkedIds(*m_model), QStringList({ids.at(1), ids.at(3)}));
    QCOMPARE(changed.size(), 1);
    // The range runs from row 1 to row 3 and so spans row 2, whose state did not change: it is the
    // smallest single range that covers both.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), m_model->index(1, M::CheckColumn));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), m_model->index(3, M::CheckColumn));
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>({Qt::CheckStateRole}));
    QVERIFY(m_model->checkIfItemsAreSelected());

    m_model->setCheckStates({m_model->index(1, M::CheckColumn), m_model->index(3, M::CheckColumn)}, Qt::Checked);
    QCOMPARE(changed.size(), 1);
    // One of two ticks is taken away, which must leave the other, on row 1, alone.
    m_model->setCheckStates({m_model->index(3, M::CheckColumn)}, Qt::Unchecked);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(checkedIds(*m_model), QStringList({ids.at(1)}));
}

// "change" says what differs by the next answer, "kept" whether the rows survive it. A tick alone
// must not cost a rebuild, and a tick must not prevent one that is due.
void TestKdmItemModel::answersRebuildOnlyChangedRows_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("firstTitle");
    QTest::addColumn<QVariant>("lastValidity");
    const QVariant near = validityText(ItemValidity::NearExpiration);
    QTest::newRow("alike") << "none" << false << true << "Alpha" << near;
    QTest::newRow("a title changed") << "title" << false << false << "Alpha Two" << near;
    QTest::newRow("a row checked") << "none" << true << true << "Alpha" << near;
    QTest::newRow("a row checked, a title changed") << "title" << true << false << "Alpha Two" << near;
    // kdm-d ends at Now + 3600 and the clock moves to Now + 7200, so its validity turns from near
    // its end to invalid though the keys sent are the same.
    QTest::newRow("time past a window") << "expired" << false << false << "Alpha" << validityText(ItemValidity::Invalid);
}

void TestKdmItemModel::answersRebuildOnlyChangedRows()
{
    QFETCH(QString, change);
    QFETCH(bool, ticked);
    QFETCH(bool, kept);
    QFETCH(QString, firstTitle);
    QFETCH(QVariant, lastValidity);
    using M = CCustomKdmItemModel;
    QVERIFY(m_model->rowsAsBuilt());
    // A model reset makes persistent indexes invalid, so this one tells later whether the row was
    // kept or built anew.
    const QPersistentModelIndex first(m_model->index(0, M::TitleColumn));
    const QString tickedId = m_model->index(1, M::IdColumn).data().toString();
    if (ticked)
        QVERIFY(m_model->setData(m_model->index(1, M::CheckColumn), Qt::Checked, Qt::CheckStateRole));
    if (change == QLatin1String("expired"))
        setLocalTime(Now + 2 * 3600);
    // The rows keep the validities they were built with until then.
    QCOMPARE(m_model->index(3, M::ValidityColumn).data(), validityText(ItemValidity::NearExpiration));
    // A new title is not known to the model before the answer arrives, so its rows still count as
    // built. The clock can be read at once, so an expired key shows here already.
    QCOMPARE(m_model->rowsAsBuilt(), change == QLatin1String("none") || change == QLatin1String("title"));

    // The spies start after the tick was set. Its own dataChanged would otherwise break the check
    // below that the answer changes no cell.
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy refreshed(m_model.get(), &CCustomKdmItemModel::signalModelRefreshed);
    emit m_model->signalUpdateCurrentList(0, keys(change == QLatin1String("title") ? "Alpha Two" : QString()));
    // Told once for each answer, also when the rows stay as they are, so a listener can rely on it
    // to know that an answer came.
    QCOMPARE(refreshed.size(), 1);
    // A rebuild is one reset of the whole model, never rows removed and inserted one by one.
    QCOMPARE(reset.size(), kept ? 0 : 1);
    QVERIFY(removed.isEmpty());
    QVERIFY(inserted.isEmpty());
    QVERIFY(changed.isEmpty());
    // A kept row is the same row to the views; a rebuilt one is new.
    QCOMPARE(first.isValid(), kept);
    QVERIFY(m_model->rowsAsBuilt());
    QCOMPARE(m_model->rowCount(), 4);
    QCOMPARE(m_model->index(0, M::TitleColumn).data().toString(), firstTitle);
    // The title is held in two places, the title column and the row cell's role, and both must
    // follow the answer.
    QCOMPARE(m_model->index(0, M::HtmlColumn).data(TitleRole).toString(), firstTitle);
    QCOMPARE(m_model->index(3, M::ValidityColumn).data(), lastValidity);
    // The operator's tick stays on its key, rebuilt or not.
    QCOMPARE(checkedIds(*m_model), ticked ? QStringList({tickedId}) : QStringList());
    CKdmInfo kdm;
    // The lookup by id must give the record of the latest answer, not the one the rows were first
    // built from.
    QVERIFY(m_model->getKdmById(QStringLiteral("kdm-a"), kdm));
    QCOMPARE(kdm.getTitle(), firstTitle);
}

void TestKdmItemModel::deleteRemovesRunsOfRows()
{
    using M = CCustomKdmItemModel;
    // Set on kdm-b in row 1, the one key the delete leaves, so that the value has to move with it
    // to row 0.
    QVERIFY(m_model->setData(m_model->index(1, M::HtmlColumn), QStringLiteral("edited"), MetaDataRole));
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
    const QPersistentModelIndex kept(m_model->index(1, M::IdColumn));
    // The ids come in no order and include one the model does not hold. Their rows 3, 0 and 2 make
    // two runs, 2 to 3 and 0 alone; kdm-x is passed over.
    emit m_model->signalKdmDelete(0, {QStringLiteral("kdm-d"), QStringLiteral("kdm-a"), QStringLiteral("kdm-c"),
                                      QStringLiteral("kdm-x")});
    // The last run first: rows 2 to 3, then row 0.
    QCOMPARE(removed.size(), 2);
    // Arguments 1 and 2 of rowsRemoved are the first and last row. Removing row 0 first would have
    // shifted the other run to 1 to 2.
    QCOMPARE(removed.at(0).at(1).toInt(), 2);
    QCOMPARE(removed.at(0).at(2).toInt(), 3);
    QCOMPARE(removed.at(1).at(1).toInt(), 0);
    QCOMPARE(removed.at(1).at(2).toInt(), 0);
    QCOMPARE(m_model->rowCount(), 1);
    // Rows 2 to 3 lie behind kdm-b and do not move it; removing row 0 takes it from 1 to 0.
    QCOMPARE(kept.row(), 0);
    QCOMPARE(column(*m_model, M::IdColumn), QStringList({"kdm-b"}));
    // A role set on a cell moves with its row.
    QCOMPARE(m_model->index(0, M::HtmlColumn).data(MetaDataRole).toString(), QStringLiteral("edited"));
    CKdmInfo kdm;
    // The lookups by id and by index must follow the removal as the rows do, or a deleted key
    // could still be found.
    QVERIFY(!m_model->getKdmById(QStringLiteral("kdm-a"), kdm));
    QVERIFY(!m_model->getKdmById(QStringLiteral("kdm-d"), kdm));
    QVERIFY(m_model->getKdmById(QStringLiteral("kdm-b"), kdm));
    QCOMPARE(kdm.getTitle(), QStringLiteral("beta"));
    QVERIFY(m_model->getKdm(m_model->index(0, M::HtmlColumn), kdm));
    QCOMPARE(kdm.getId(), QStringLiteral("kdm-b"));

    // A failed delete (no connection: nothing to show) removes nothing; the
    // next answer builds the rows anew.
    emit m_model->signalKdmDelete(1, {QStringLiteral("kdm-b")});
    // The first argument, 1 here, reports the failure. The row stays, but rowsAsBuilt() turns
    // false, as the model can no longer be sure what the server holds.
    QCOMPARE(m_model->rowCount(), 1);
    QVERIFY(!m_model->rowsAsBuilt());
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    emit m_model->signalUpdateCurrentList(0, keys());
    QCOMPARE(reset.size(), 1);
    QCOMPARE(column(*m_model, M::IdColumn), QStringList({"kdm-a", "kdm-b", "kdm-c", "kdm-d"}));
}

// What a row editor commits to its cell (title, metadata, display text)
// answers until the rows are built anew.
void TestKdmItemModel::rolesSetOnCellsAreKeptUntilRebuilt()
{
    using M = CCustomKdmItemModel;
    // A plain index, good only until the next reset. After the rebuild below the cells are fetched
    // anew with index().
    const QModelIndex cell = m_model->index(2, M::HtmlColumn);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);
    // The title it holds already: nothing changes.
    QVERIFY(m_model->setData(cell, QStringLiteral("Gamma"), TitleRole));
    QVERIFY(changed.isEmpty());
    QVERIFY(m_model->setData(cell, QStringLiteral("<b>meta</b>"), MetaDataRole));
    QVERIFY(m_model->setData(cell, QString(), Qt::EditRole));
    // The tester aside, two signals for three calls: the title set again was silent. Setting the
    // edit role reports the display role as well, since the two share one value.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>({MetaDataRole}));
    QCOMPARE(changed.at(1).at(2).value<QList<int>>(), QList<int>({Qt::DisplayRole, Qt::EditRole}));
    QCOMPARE(cell.data(MetaDataRole).toString(), QStringLiteral("<b>meta</b>"));
    // An empty string and no value at all both read as empty text, so the type is compared to show
    // that the empty string was really kept.
    QCOMPARE(cell.data(Qt::DisplayRole).metaType(), QMetaType::fromType<QString>());
    QCOMPARE(m_model->index(1, M::HtmlColumn).data(MetaDataRole), QVariant());
    // The rows as built: a role set on a cell is no check.
    QVERIFY(m_model->rowsAsBuilt());

    // With the same keys and the same time the rows would be kept, and the roles set on them too.
    // Passing the end of kdm-d forces the rebuild, which drops what was set on row 2 although
    // kdm-c itself did not change.
    setLocalTime(Now + 2 * 3600);
    emit m_model->signalUpdateCurrentList(0, keys());
    QCOMPARE(m_model->index(2, M::HtmlColumn).data(MetaDataRole), QVariant());
    QCOMPARE(m_model->index(2, M::HtmlColumn).data(Qt::DisplayRole), QVariant());
}

PENDREL_GUI_TEST_MAIN(TestKdmItemModel)
#include "tst_kdmitemmodel.moc"
