// The ingest job queue model against the simulator, driven directly: lists
// merged by job id, the state cells of running and ended jobs, the running
// row from the main status, cancel and start-now with their local refusals,
// and failures shown.
#include "CApplication.h"
#include "CCacheData.h"
#include "CDataObjectRegistration.h"
#include "CIngestJobInfo.h"
#include "CIngestJobRow.h"
#include "CIngestModel.h"
#include "CSimCannedBody.h"
#include "CUtil.h"
#include "GuiTestMain.h"
#include "IngestRoad.h"
#include "ItemDataRoles.h"
#include "TestLog.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>

using PendrelTest::IngestRoad;
using PendrelTest::NotificationCounter;

namespace {

const std::string Usb = "usb://sdb1";
const char *const List = "GetIngestJobList";
// Items of the simulator's USB disk.
enum UsbItem { FeatureItem = 0, TrailerItem = 1, KeyItem = 2, ShowItem = 3 };

QVariant cell(const CIngestModel &model, int row, int column, int role = Qt::DisplayRole)
{
    return model.index(row, column).data(role);
}

QStringList rowIds(const CIngestModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << cell(model, row, CIngestJobRow::IdColumn).toString();
    return ids;
}

// A job list answer with one job in each of the seven states, ids "job-0"
// to "job-6" after the state's number.
std::string jobInEveryStateAnswer()
{
    const char *const states[] = {"Pending", "Running", "Completed", "Failed", "Canceled", "Blocked", "None"};
    std::string jobs;
    for (int i = 0; i < 7; ++i) {
        using B = CSimCannedBody;
        jobs += B::element("IngestJobStatus",
            B::element("State", states[i]) + B::element("Id", "job-" + std::to_string(i))
                + B::element("Title", std::string("Job ") + states[i]) + B::element("ExternalStorageUrl", Usb)
                + B::element("ItemId", "item-" + std::to_string(i)) + B::element("ItemType", "CPL")
                + B::element("Issuer", "") + B::element("IssueDate", "2023-12-01T00:00:00Z")
                + B::element("StartDate", "2023-12-01T00:00:00Z")
                + B::element("EndDate", "2023-12-02T00:00:00Z")
                + B::element("IngestRemainingSizeInBytes", "1000")
                + B::element("IngestTotalSizeInBytes", "2000")
                + B::element("TransferSpeedInBytesPerSecond", "100") + B::element("Error", "0"));
    }
    return CSimCannedBody::response(
        List, CSimCannedBody::resultElement(List, 0) + CSimCannedBody::element("list", jobs));
}

} // namespace

class TestRoadIngestModel : public QObject
{
    Q_OBJECT

private:
    IngestRoad m_road;

    // Queues a job for the item of the USB disk in the simulator itself.
    void addJob(UsbItem item, const std::string &title)
    {
        const std::int64_t now = m_road.sim().clock().nowMs();
        m_road.sim().state().access([&](CSimStateData &data) {
            data.ingest.add(title, Usb, data.externalStorages.find(Usb)->items[item], now);
        });
    }

    // Fetches the list and waits for its answer.
    void fetch(CIngestModel &model)
    {
        QSignalSpy lists(&model, &CIngestModel::signalIngestJobList);
        model.updateIngestJobList();
        QTRY_COMPARE(lists.count(), 1);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        CDataObjectRegistration::registerDataObjects();
        AdapterTestServer::writeMonitorPasswordFile();
        CApplication::m_cache = new CCacheData;
        NotificationCounter::prepareWindow();
    }
    void cleanupTestCase()
    {
        NotificationCounter::tearDown();
        delete CApplication::m_cache;
        CApplication::m_cache = nullptr;
    }
    void init() { QVERIFY(m_road.open()); }
    void cleanup() { m_road.close(); }

    // Rows follow the server's list: known jobs keep their row and place
    // and take their new state, new jobs are appended, jobs no longer
    // listed lose their row.
    void listsMergeByJobId()
    {
        CIngestModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        CIngestJobInfo job;
        QVERIFY(!model.getIngestJobById(QStringLiteral("ingest-1"), job));
        addJob(FeatureItem, "Feature");
        addJob(TrailerItem, "Trailer");
        addJob(KeyItem, "Key");
        fetch(model);
        QCOMPARE(rowIds(model), QStringList({"ingest-1", "ingest-2", "ingest-3"}));
        QCOMPARE(cell(model, 0, CIngestJobRow::IconColumn).toString(), CUtil::getIconForClipInHtml());
        QCOMPARE(cell(model, 2, CIngestJobRow::IconColumn).toString(), CUtil::getIconForKeyInHtml());
        QCOMPARE(
            cell(model, 1, CIngestJobRow::TitleRolesColumn, TitleRole).toString(), QStringLiteral("Trailer"));
        QCOMPARE(
            cell(model, 1, CIngestJobRow::TitleRolesColumn, IdRole).toString(), QStringLiteral("ingest-2"));
        QCOMPARE(cell(model, 1, CIngestJobRow::ItemIdColumn).toString(),
            QStringLiteral("urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a1002"));
        QCOMPARE(cell(model, 0, CIngestJobRow::StateTextColumn).toString(), QStringLiteral("In progress..."));
        QCOMPARE(cell(model, 1, CIngestJobRow::StateTextColumn).toString(), QStringLiteral("Ingest pending"));
        QCOMPARE(cell(model, 0, CIngestJobRow::RankColumn).toInt(), 4);
        QCOMPARE(cell(model, 1, CIngestJobRow::RankColumn).toInt(), 3);
        const QPersistentModelIndex trailer = model.index(1, CIngestJobRow::IdColumn);

        const std::int64_t now = m_road.sim().clock().nowMs();
        m_road.sim().state().access([now](CSimStateData &data) {
            QCOMPARE(data.ingest.abort({"ingest-1"}, now), SimResult::Success);
            data.ingest.clearHistory();
        });
        addJob(ShowItem, "Show");
        fetch(model);
        QCOMPARE(rowIds(model), QStringList({"ingest-2", "ingest-3", "ingest-4"}));
        QVERIFY(trailer.isValid());
        QCOMPARE(trailer.row(), 0);
        QCOMPARE(cell(model, 0, CIngestJobRow::RankColumn).toInt(), 4);
        QCOMPARE(cell(model, 2, CIngestJobRow::IconColumn).toString(), CUtil::getIconForShowInHtml());
        QVERIFY(!model.getIngestJobById(QStringLiteral("ingest-1"), job));
        QVERIFY(model.getIngestJobInfo(model.index(2, 0), job));
        QCOMPARE(job.getTitle(), QStringLiteral("Show"));
    }

    // A running job is a progress bar with its remaining time; once
    // complete, the cell is the state over the end date and the rank drops
    // from 4 to 0.
    void runningJobBecomesComplete()
    {
        CIngestModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        addJob(TrailerItem, "Trailer"); // 2 GB at 100 MB/s: 20 s
        fetch(model);
        const int state = CIngestJobRow::StateColumn;
        QCOMPARE(cell(model, 0, state, ShowProgressBarRole).toInt(), 1);
        QCOMPARE(cell(model, 0, state).toInt(), 0);
        QCOMPARE(cell(model, 0, state, ProgressTextRole).toString(), QStringLiteral("20s"));
        QCOMPARE(cell(model, 0, state, Qt::UserRole).toString(), QStringLiteral("In progress..."));
        QCOMPARE(cell(model, 0, state, LeftLineRole).toInt(), 1);
        m_road.sim().clock().advance(5000);
        fetch(model);
        QCOMPARE(cell(model, 0, state).toInt(), 25);
        QCOMPARE(cell(model, 0, state, ProgressTextRole).toString(), QStringLiteral("15s"));

        m_road.sim().clock().advance(16000);
        fetch(model);
        CIngestJobInfo job;
        QVERIFY(model.getIngestJobById(QStringLiteral("ingest-1"), job));
        QCOMPARE(job.getState(), IngestJobState::Completed);
        QCOMPARE(cell(model, 0, state, ShowProgressBarRole).toInt(), 0);
        QCOMPARE(cell(model, 0, state).toString(),
            CUtil::getHTML(
                QStringLiteral("Ingest complete"), CUtil::secondsToDateFormat(qint64(job.getEndDate()))));
        QCOMPARE(cell(model, 0, CIngestJobRow::RankColumn).toInt(), 0);
        QCOMPARE(cell(model, 0, CIngestJobRow::EndDateColumn).toULongLong(), job.getEndDate());
        QCOMPARE(
            cell(model, 0, CIngestJobRow::StateTextColumn).toString(), QStringLiteral("Ingest complete"));
    }

    // A job that copies nothing tells no remaining time.
    void stalledJobHasNoRemainingTime()
    {
        const std::int64_t now = m_road.sim().clock().nowMs();
        m_road.sim().state().access([now](CSimStateData &data) { data.ingest.setTransferSpeed(0, now); });
        CIngestModel model;
        addJob(TrailerItem, "Trailer");
        fetch(model);
        QCOMPARE(cell(model, 0, CIngestJobRow::StateColumn, ShowProgressBarRole).toInt(), 1);
        QCOMPARE(cell(model, 0, CIngestJobRow::StateColumn, ProgressTextRole).toString(), QString());
    }

    // The main status refreshes the running job's row from the stored job
    // (its speed is the list's); more done than the total leaves nothing to
    // do; an id the list does not hold changes nothing.
    void runningRowFollowsTheMainStatus()
    {
        CIngestModel model;
        addJob(TrailerItem, "Trailer");
        fetch(model);
        const QString id = QStringLiteral("ingest-1");
        const quint64 total = 2ull * 1000 * 1000 * 1000;
        model.updateRow(id, QStringLiteral("Trailer"), IngestJobState::Running, total / 2, total);
        QCOMPARE(cell(model, 0, CIngestJobRow::StateColumn).toInt(), 50);
        QCOMPARE(
            cell(model, 0, CIngestJobRow::StateColumn, ProgressTextRole).toString(), QStringLiteral("10s"));
        model.updateRow(id, QStringLiteral("Trailer"), IngestJobState::Running, total + 5000, total);
        QCOMPARE(cell(model, 0, CIngestJobRow::StateColumn).toInt(), 100);
        QCOMPARE(cell(model, 0, CIngestJobRow::StateColumn, ProgressTextRole).toString(), QString());
        CIngestJobInfo stored;
        QVERIFY(model.getIngestJobById(id, stored));
        QCOMPARE(stored.getIngestRemainingSizeInBytes(), total);

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.updateRow(QStringLiteral("ingest-9"), QStringLiteral("Other"), IngestJobState::Running, 1, 2);
        QCOMPARE(changed.count(), 0);
    }

    void refusalsByState_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("abortSent");
        QTest::addColumn<bool>("switchSent");
        QTest::addColumn<QString>("stateText");
        QTest::addColumn<int>("rank");
        QTest::newRow("pending") << 0 << true << true << "Ingest pending" << 3;
        QTest::newRow("running") << 1 << true << false << "In progress..." << 4;
        QTest::newRow("completed") << 2 << false << false << "Ingest complete" << 0;
        QTest::newRow("failed") << 3 << false << false << "Failed" << 2;
        QTest::newRow("canceled") << 4 << false << false << "Aborted" << 1;
        QTest::newRow("blocked") << 5 << false << false << "Blocked" << 2;
        QTest::newRow("none: no rank") << 6 << false << false << "None" << -1;
        QTest::newRow("invalid index") << -1 << false << false << "" << -1;
    }
    // Cancel goes for pending and running jobs, start-now for pending ones;
    // every other case is refused with a signal and sends nothing.
    void refusalsByState()
    {
        QFETCH(int, row);
        QFETCH(bool, abortSent);
        QFETCH(bool, switchSent);
        QFETCH(QString, stateText);
        QFETCH(int, rank);
        CIngestModel model;
        QSignalSpy cannotAbort(&model, &CIngestModel::signalCannotAbortIngestJobs);
        QSignalSpy cannotSwitch(&model, &CIngestModel::signalCannotSwitchToJob);
        m_road.sim().faults().add(List, CSimFault::rawBody(jobInEveryStateAnswer()));
        fetch(model);
        QCOMPARE(model.rowCount(), 7);
        const QModelIndex index = row < 0 ? QModelIndex() : model.index(row, 1);
        if (row >= 0) {
            QCOMPARE(cell(model, row, CIngestJobRow::StateTextColumn).toString(), stateText);
            QCOMPARE(cell(model, row, CIngestJobRow::RankColumn).isValid(), rank >= 0);
            if (rank >= 0)
                QCOMPARE(cell(model, row, CIngestJobRow::RankColumn).toInt(), rank);
        }

        model.abortIngestJobs(index);
        model.switchToIngestJob(index);
        QCOMPARE(cannotAbort.count(), abortSent ? 0 : 1);
        QCOMPARE(cannotSwitch.count(), switchSent ? 0 : 1);
        fetch(model);
        QCOMPARE(m_road.count("AbortIngestJobs"), std::size_t(abortSent ? 1 : 0));
        QCOMPARE(m_road.count("SwitchToIngestJob"), std::size_t(switchSent ? 1 : 0));
        if (abortSent)
            QVERIFY(m_road.body("AbortIngestJobs").find("job-" + std::to_string(row)) != std::string::npos);
    }

    // The server empties its history: the rows go, and nothing can be
    // cancelled on them any more. The console never asks for that itself.
    void clearedHistoryRemovesTheRows()
    {
        CIngestModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy cannotAbort(&model, &CIngestModel::signalCannotAbortIngestJobs);
        addJob(KeyItem, "Key");
        m_road.sim().clock().advance(1000);
        fetch(model);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(
            cell(model, 0, CIngestJobRow::StateTextColumn).toString(), QStringLiteral("Ingest complete"));
        m_road.sim().state().access([](CSimStateData &data) { data.ingest.clearHistory(); });
        fetch(model);
        QCOMPARE(model.rowCount(), 0);
        CIngestJobInfo job;
        QVERIFY(!model.getIngestJobById(QStringLiteral("ingest-1"), job));
        model.abortIngestJobs(QModelIndex());
        QCOMPARE(cannotAbort.count(), 1);
        QCOMPARE(m_road.count("ClearIngestJobHistory"), std::size_t(0));
    }

    // A failed fetch or cancel is shown; the rows stay as they were. Rows
    // whose last fetch failed take no cancel until a fetch succeeds.
    void failuresAreShownAndRowsStay()
    {
        NotificationCounter notifications;
        QVERIFY(notifications.windowActive());
        CIngestModel model;
        addJob(TrailerItem, "Trailer");
        fetch(model);
        m_road.sim().faults().add(List, CSimFault::result(10900));
        fetch(model);
        QTRY_COMPARE(notifications.shown(), 1);
        QCOMPARE(rowIds(model), QStringList({"ingest-1"}));
        QVERIFY(!model.listRead());
        model.abortIngestJobs(model.index(0, 0));
        fetch(model);
        QVERIFY(model.listRead());
        QCOMPARE(m_road.count("AbortIngestJobs"), std::size_t(0));

        m_road.sim().faults().add("AbortIngestJobs", CSimFault::result(10620));
        model.abortIngestJobs(model.index(0, 0));
        QTRY_COMPARE(notifications.shown(), 2);
        fetch(model);
        QCOMPARE(cell(model, 0, CIngestJobRow::StateTextColumn).toString(), QStringLiteral("In progress..."));
    }
};

PENDREL_GUI_TEST_MAIN(TestRoadIngestModel)
#include "tst_roadingestmodel.moc"
