// The new-ingest model against the simulator, driven directly: the storage
// list, parses followed by polling (fired by the test), the status answers
// by result and parsing state, the found items and their present marking,
// stop, scans of all sources, AddIngestJobs and SelectFromUrl.
#include "CAddIngestJobInformation.h"
#include "CApplication.h"
#include "CCacheData.h"
#include "CCplInfo.h"
#include "CDataObjectRegistration.h"
#include "CDroppedListing.h"
#include "CExternalStorageInformation.h"
#include "CExternalStorageParsingInformation.h"
#include "CHeapReturn.h"
#include "CIngestHtmlDelegate.h"
#include "CIngestJobInfo.h"
#include "CIngestModel.h"
#include "CKdmInfo.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CNewIngestHtmlDelegate.h"
#include "CNewIngestModel.h"
#include "CNewIngestRow.h"
#include "CParsingOptions.h"
#include "CShowInfo.h"
#include "CSimCannedBody.h"
#include "CSimExternalStorages.h"
#include "CUtil.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "IngestRoad.h"
#include "ItemDataRoles.h"
#include "TestLog.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItem>
#include <QTreeView>

Q_DECLARE_METATYPE(CSimFault)

using PendrelTest::fireTimer;
using PendrelTest::IngestRoad;
using PendrelTest::NotificationCounter;
using PendrelTest::timersOf;

namespace {

const std::string Usb = "usb://sdb1";
const QString UsbUrl = QString::fromStdString(Usb);
const std::string Second = "usb://sdc1";
const QString SecondUrl = QString::fromStdString(Second);
const QString Feature = QStringLiteral("urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a1001");
const QString Trailer = QStringLiteral("urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a1002");
const QString Key = QStringLiteral("urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a2001");
const QString Show = QStringLiteral("urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a3001");
const QString Third = QStringLiteral("urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a1003");
const char *const Status = "GetExternalStorageParsingStatus";
const char *const Parse = "ParseExternalStorage";

// The ids of the rows, in model order.
QStringList rowIds(const CNewIngestModel &model)
{
    QStringList ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids << model.index(row, CNewIngestRow::IdColumn).data().toString();
    return ids;
}

QVariant cell(const CNewIngestModel &model, int row, int column, int role = Qt::DisplayRole)
{
    return model.index(row, column).data(role);
}

// A second storage: the USB disk's trailer again, and a composition of its own.
void addSecondStorage(CSimulator &sim)
{
    sim.state().access([](CSimStateData &data) {
        CSimExternalStorage second;
        second.url = Second;
        second.name = "Second disk";
        second.items.push_back(data.externalStorages.find(Usb)->items[1]);
        CSimComposition third = data.externalStorages.find(Usb)->items[1].composition;
        third.id = Third.toStdString();
        third.title = "Third";
        second.items.push_back(CSimStorageItem::of(third));
        data.externalStorages.add(second);
    });
}

// A status answer with result 0 in state Idle, which the simulator never
// gives by itself.
std::string idleStatusAnswer()
{
    const std::string status = CSimCannedBody::element("State", "Idle")
        + CSimCannedBody::element("TotalFileCount", "0") + CSimCannedBody::element("ProcessedFileCount", "0")
        + CSimCannedBody::element("Error", "0");
    return CSimCannedBody::response(
        Status, CSimCannedBody::resultElement(Status, 0) + CSimCannedBody::element("status", status));
}

// A completed status answer listing the compositions, numbered from first,
// each still to be ingested.
CExternalStorageParsingInformation listedAnswer(int compositions, int first = 0)
{
    CExternalStorageParsingInformation answer;
    answer.setExternalStorageUrl(UsbUrl);
    answer.setParsingStatus(ParsingState::Completed);
    for (int number = first; number < first + compositions; ++number) {
        CCplInfo cpl;
        cpl.setId(QStringLiteral("urn:uuid:00000000-0000-4000-8000-%1").arg(number, 12, 10, QLatin1Char('0')));
        cpl.setTitle(QStringLiteral("Listed %1").arg(number));
        cpl.setExternalStorageUrl(UsbUrl);
        cpl.setIngestRemainingSizeInBytes(1);
        answer.addCplInfo(cpl);
    }
    return answer;
}

// The ids of the answer's compositions, in its order.
QStringList answerIds(CExternalStorageParsingInformation &answer)
{
    QStringList ids;
    for (const CCplInfo &cpl : std::as_const(*answer.getCplInfoList()))
        ids << cpl.getId();
    return ids;
}

// One cell painted by the delegate, as a list view of that width would.
QImage painted(const QStyledItemDelegate &delegate, const QModelIndex &index, int width = 360)
{
    QImage image(width, 48, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, 48);
    option.state = QStyle::State_Enabled;
    delegate.paint(&painter, option, index);
    return image;
}

QStyleOptionViewItem wideOption(const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 4000, 48);
    option.state = QStyle::State_Enabled;
    option.text = index.data().toString();
    return option;
}

} // namespace

class TestRoadNewIngestModel : public QObject
{
    Q_OBJECT

private:
    IngestRoad m_road;

    // Waits until the engine has answered everything asked so far: a
    // storage list asked last comes back after them.
    void flush(CNewIngestModel &model)
    {
        QSignalSpy lists(&model, qOverload<>(&CNewIngestModel::signalExternalStorageList));
        model.getExternalStorages();
        QTRY_COMPARE(lists.count(), 1);
    }

    // Parses the USB disk to its end: a first answer with the two
    // compositions, then the completed scan.
    void scanToTheEnd(CNewIngestModel &model)
    {
        QSignalSpy ended(&model, &CNewIngestModel::signalManageParsingCompletedState);
        CParsingOptions options;
        model.parseExternalStorage(UsbUrl, &options);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        m_road.sim().clock().advance(500);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(model.rowCount(), 2);
        m_road.sim().clock().advance(1500);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(ended.count(), 1);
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
    void cleanup()
    {
        CModelFactory::destroyInstance();
        m_road.close();
    }

    // The storage list, then a parse followed to its end: each status
    // answer shows progress; a CPL listed again keeps its one row and takes
    // the later remaining size, which decides at the end what is marked as
    // already on the server (untickable) and what may be ticked.
    void parseFollowedToTheEnd()
    {
        CNewIngestModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy progress(&model, &CNewIngestModel::signalScanProgress);
        QSignalSpy ended(&model, &CNewIngestModel::signalManageParsingCompletedState);

        flush(model);
        QVERIFY(model.getExternalStorageList());
        QCOMPARE(model.getExternalStorageList()->getExternalStorageInfoList()->first().getUrl(), UsbUrl);

        CParsingOptions options;
        model.parseExternalStorage(UsbUrl, &options);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        QCOMPARE(timersOf(&model).first().interval, 1000);
        m_road.sim().clock().advance(500);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(progress.count(), 1);
        QCOMPARE(progress.at(0), QVariantList({8, 2, UsbUrl}));
        QCOMPARE(model.getParsingState(), int(ParsingState::ScanInProgress));
        QCOMPARE(rowIds(model), QStringList({Feature, Trailer}));
        // Nothing may be ticked while the scan runs.
        QCOMPARE(model.flags(model.index(0, CNewIngestRow::CheckColumn)), Qt::NoItemFlags);
        QVERIFY(!cell(model, 0, CNewIngestRow::CheckColumn, Qt::CheckStateRole).isValid());
        QCOMPARE(cell(model, 0, CNewIngestRow::TypeColumn).toInt(), 2);
        QCOMPARE(
            cell(model, 0, CNewIngestRow::TypeColumn, ContentKindRole).toString(), QStringLiteral("feature"));
        QCOMPARE(cell(model, 1, CNewIngestRow::TitleRolesColumn, TitleRole).toString(),
            QStringLiteral("Night Train_TLR_F_EN-XX_51_2K_20231201_OV"));
        QCOMPARE(cell(model, 1, CNewIngestRow::TitleRolesColumn, ItemTypeRole).toInt(), 2);
        QCOMPARE(cell(model, 1, CNewIngestRow::UrlColumn).toString(), UsbUrl);
        QVERIFY(!cell(model, 1, CNewIngestRow::KeyValidityColumn).isValid());

        // The trailer reaches the server before the scan ends.
        m_road.sim().state().access([](CSimStateData &data) {
            data.content.putComposition(data.externalStorages.find(Usb)->items[1].composition);
        });
        m_road.sim().clock().advance(1500);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(ended.at(0).at(0).toInt(), 0);
        QCOMPARE(progress.count(), 2);
        QCOMPARE(progress.at(1), QVariantList({8, 8, UsbUrl}));
        QCOMPARE(model.getParsingState(), int(ParsingState::Completed));
        QVERIFY(timersOf(&model).isEmpty());
        QCOMPARE(rowIds(model), QStringList({Feature, Trailer, Show, Key}));

        const QString present = CUtil::getTextForContentPresent();
        QCOMPARE(
            cell(model, 1, CNewIngestRow::PresentColumn, ContentPresentRole).toString(), QStringLiteral("1"));
        QCOMPARE(cell(model, 1, CNewIngestRow::PresentColumn).toString(), present);
        QCOMPARE(model.flags(model.index(1, CNewIngestRow::CheckColumn)), Qt::NoItemFlags);
        for (int row : {0, 2, 3}) {
            QCOMPARE(cell(model, row, CNewIngestRow::PresentColumn, ContentPresentRole).toString(),
                QStringLiteral("0"));
            QVERIFY(!cell(model, row, CNewIngestRow::PresentColumn).isValid());
            QCOMPARE(model.flags(model.index(row, CNewIngestRow::CheckColumn)),
                Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            QCOMPARE(cell(model, row, CNewIngestRow::CheckColumn, Qt::CheckStateRole),
                QVariant::fromValue(Qt::Unchecked));
        }
        // The key's row: its validity, the CPL it opens, its certificate kind.
        QVERIFY(cell(model, 3, CNewIngestRow::KeyValidityColumn).isValid());
        QCOMPARE(cell(model, 3, CNewIngestRow::SortIdColumn).toString(), Feature);
        QCOMPARE(cell(model, 3, CNewIngestRow::CertificateColumn).toInt(), 1);
        QCOMPARE(cell(model, 2, CNewIngestRow::TypeColumn).toInt(), 1);

        // Sizes: the whole composition, never the remaining part; shows and
        // keys count nothing.
        QCOMPARE(model.getIngestItemSize(0), 350ull * 1000 * 1000 * 1000);
        QCOMPARE(model.getIngestItemSize(1), 2ull * 1000 * 1000 * 1000);
        QCOMPARE(model.getIngestItemSize(2), 0ull);
        QCOMPARE(model.getIngestItemSize(3), 0ull);
        CCplInfo trailer;
        QVERIFY(model.getCplInfo(model.index(1, 0), trailer));
        QCOMPARE(trailer.getIngestRemainingSizeInBytes(), 0ull);
        QCOMPARE(model.getFileType(model.index(3, 5)), 3);
    }

    // The server holds no scan of the storage: the model asks for one with
    // the options it was given, silently, even when the caller's options
    // object is gone by then; the accepted parse starts the poll timer.
    void neverScannedStorageIsParsedSilently()
    {
        NotificationCounter notifications;
        QVERIFY(notifications.windowActive());
        CNewIngestModel model;
        auto *options = new CParsingOptions;
        options->setMaximumFolderDepth(4);
        model.checkExternalStorageParsingStatus(UsbUrl, options, false);
        delete options;
        QTRY_COMPARE(timersOf(&model).size(), 1);
        QCOMPARE(m_road.count(Status), std::size_t(1));
        QCOMPARE(m_road.count(Parse), std::size_t(1));
        QVERIFY(m_road.body(Parse).find("<ns1:MaximumFolderDepth>4</ns1:MaximumFolderDepth>")
            != std::string::npos);
        QVERIFY(m_road.body(Parse).find(Usb) != std::string::npos);
        flush(model);
        QCOMPARE(notifications.shown(), 0);
    }

    // A status answer in state Idle (result 0) asks for a parse and leaves
    // the gate open: the next tick asks for the status again.
    void idleAnswerAsksForAParseAndOpensTheGate()
    {
        CNewIngestModel model;
        CParsingOptions options;
        model.parseExternalStorage(UsbUrl, &options);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        m_road.sim().clock().advance(2000);
        m_road.sim().faults().add(Status, CSimFault::rawBody(idleStatusAnswer()));
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(m_road.count(Parse), std::size_t(2));
        QCOMPARE(model.getParsingState(), int(ParsingState::Idle));
        QTRY_COMPARE(timersOf(&model).size(), 1);
        flush(model);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(m_road.count(Status), std::size_t(2));
    }

    // The server lost its scan while the model polled (10644 to a tick):
    // once the parse the model asked for is accepted, polling goes on.
    void pollingResumesAfterTheServerLostItsScan()
    {
        CNewIngestModel model;
        CParsingOptions options;
        model.parseExternalStorage(UsbUrl, &options);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        m_road.sim().clock().advance(500);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(model.rowCount(), 2);
        m_road.sim().clock().advance(1500);
        m_road.sim().faults().add(Status, CSimFault::result(10644));
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(m_road.count(Parse), std::size_t(2));
        // The accepted parse clears the rows and restarts the timer.
        QTRY_COMPARE(model.rowCount(), 0);
        QCOMPARE(timersOf(&model).size(), 1);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(m_road.count(Status), std::size_t(3));
    }

    // A refused status check ends the scan: no timer keeps asking, and the
    // page learns that the scan is over.
    void refusedStatusEndsTheScan()
    {
        CNewIngestModel model;
        QSignalSpy ended(&model, &CNewIngestModel::signalManageParsingCompletedState);
        CParsingOptions options;
        model.parseExternalStorage(UsbUrl, &options);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        m_road.sim().clock().advance(500);
        m_road.sim().faults().add(Status, CSimFault::result(10601));
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(ended.count(), 1);
        QVERIFY(ended.first().first().toInt() != 0);
        QVERIFY(timersOf(&model).isEmpty());
        QCOMPARE(model.getParsingState(), int(ParsingState::Idle));
        QCOMPARE(m_road.count(Status), std::size_t(1));
    }

    // A check that finds the server scanning the storage follows the scan.
    void checkOfARunningScanFollowsIt()
    {
        const std::int64_t now = m_road.sim().clock().nowMs();
        m_road.sim().state().access([now](CSimStateData &data) {
            data.externalStorages.find(Usb)->startParsing(CSimParsingOptions(), now);
        });
        CNewIngestModel model;
        QSignalSpy ended(&model, &CNewIngestModel::signalManageParsingCompletedState);
        CParsingOptions options;
        model.checkExternalStorageParsingStatus(UsbUrl, &options, false);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        QCOMPARE(timersOf(&model).first().interval, 1000);
        QCOMPARE(model.getParsingState(), int(ParsingState::ScanInProgress));
        m_road.sim().clock().advance(2000);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(m_road.count(Parse), std::size_t(0));
    }

    // A scan that fails: the error is reported, parsing ends and the rows
    // found before stay.
    void interruptedScanKeepsItsRows()
    {
        m_road.sim().state().access(
            [](CSimStateData &data) { data.externalStorages.find(Usb)->scanErrorCode = 10900; });
        CNewIngestModel model;
        QSignalSpy interrupted(&model, &CNewIngestModel::signalParsingInterrupted);
        QSignalSpy ended(&model, &CNewIngestModel::signalManageParsingCompletedState);
        CParsingOptions options;
        model.parseExternalStorage(UsbUrl, &options);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        m_road.sim().clock().advance(500);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(model.rowCount(), 2);
        m_road.sim().clock().advance(1500);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(interrupted.count(), 1);
        QCOMPARE(interrupted.at(0).at(0).toInt(), 10900);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(model.getParsingState(), int(ParsingState::Interrupted));
        QCOMPARE(rowIds(model), QStringList({Feature, Trailer}));
        QVERIFY(timersOf(&model).isEmpty());
    }

    // An empty URL neither asks nor clears.
    void emptyUrlDoesNothing()
    {
        CNewIngestModel model;
        scanToTheEnd(model);
        const std::size_t requests = m_road.sim().requestLog().size();
        CParsingOptions options;
        model.parseExternalStorage(QString(), &options);
        model.checkExternalStorageParsingStatus(QString(), &options, false);
        QCOMPARE(model.rowCount(), 4);
        flush(model);
        QCOMPARE(m_road.sim().requestLog().size(), requests + 1);
    }

    // Stop sends nothing before a scan and after its end; during a scan
    // the accepted stop ends parsing and clears the rows.
    void stopOnlyDuringAScan()
    {
        CNewIngestModel model;
        QSignalSpy cleared(&model, &CNewIngestModel::signalClearScanStatusWidgets);
        model.stopExternalStorageParsing();
        flush(model);
        scanToTheEnd(model);
        model.stopExternalStorageParsing();
        flush(model);
        QCOMPARE(m_road.count("StopExternalStorageParsing"), std::size_t(0));

        CParsingOptions options;
        model.parseExternalStorage(UsbUrl, &options);
        QTRY_COMPARE(model.rowCount(), 0);
        m_road.sim().clock().advance(500);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(model.rowCount(), 2);
        model.stopExternalStorageParsing();
        QTRY_COMPARE(cleared.count(), 1);
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(timersOf(&model).isEmpty());
        QCOMPARE(m_road.count("StopExternalStorageParsing"), std::size_t(1));
    }

    // During a scan of all sources the rows stay together; a storage adds
    // only what no earlier one had, and an item keeps its first storage.
    void scanOfAllSourcesAddsOnlyNewItems()
    {
        addSecondStorage(m_road.sim());
        CNewIngestModel model;
        scanToTheEnd(model);
        QSignalSpy ended(&model, &CNewIngestModel::signalManageParsingCompletedState);
        model.setScanAllOn(true);
        CParsingOptions options;
        model.checkExternalStorageParsingStatus(SecondUrl, &options, true);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        QCOMPARE(model.rowCount(), 4);
        m_road.sim().clock().advance(2000);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(rowIds(model), QStringList({Feature, Trailer, Show, Key, Third}));
        QCOMPARE(cell(model, 1, CNewIngestRow::UrlColumn).toString(), UsbUrl);
        QCOMPARE(cell(model, 4, CNewIngestRow::UrlColumn).toString(), SecondUrl);
        model.setScanAllOn(false);
        model.clearModelRows();
        QCOMPARE(model.rowCount(), 0);
        CCplInfo gone;
        QVERIFY(!model.getCplById(Feature, gone));
    }

    // Each status of a scan repeats the items found so far: a later answer
    // that holds them in their places stands for them, its records read
    // (here a size that grew) in place of the first ones; one that left an
    // item out, or holds them as found on another storage (all sources
    // scanned), keeps the records held for them, and its new items come
    // after.
    void laterAnswersRecordsStandForTheItems_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QList<quint64>>("sizes");
        QTest::newRow("the items held, then two more") << 0 << UsbUrl << QList<quint64>({20, 20, 20, 20, 20});
        QTest::newRow("the first item left out") << 1 << UsbUrl << QList<quint64>({10, 10, 10, 20, 20});
        QTest::newRow("found on another storage") << 0 << SecondUrl << QList<quint64>({10, 10, 10, 20, 20});
    }

    void laterAnswersRecordsStandForTheItems()
    {
        QFETCH(int, from);
        QFETCH(QString, url);
        QFETCH(QList<quint64>, sizes);
        const auto sized = [](CExternalStorageParsingInformation answer, quint64 size, const QString &url) {
            for (CCplInfo &cpl : *answer.getCplInfoList()) {
                cpl.setTotalSizeInBytes(size);
                cpl.setExternalStorageUrl(url);
            }
            return answer;
        };
        CNewIngestModel model;
        QSignalSpy ended(&model, &CNewIngestModel::signalManageParsingCompletedState);
        CExternalStorageParsingInformation first = sized(listedAnswer(3), 10, UsbUrl);
        CExternalStorageParsingInformation later = sized(listedAnswer(5 - from, from), 20, url);
        model.notifyExternalStorageParsingStatus(0, &first);
        QTRY_COMPARE(ended.count(), 1);
        model.notifyExternalStorageParsingStatus(0, &later);
        QTRY_COMPARE(ended.count(), 2);
        CExternalStorageParsingInformation all = listedAnswer(5);
        QCOMPARE(rowIds(model), answerIds(all));
        QList<quint64> found;
        for (int row = 0; row < model.rowCount(); ++row)
            found << model.getIngestItemSize(row);
        QCOMPARE(found, sizes);
    }

    // A poll the server answers as it did the last (the clock stands)
    // leaves the rows as they are and goes on following the scan; one asked
    // for before the rows were cleared is asked again, and fills them.
    void pollAnsweredAsBefore_data()
    {
        QTest::addColumn<bool>("clearedMeanwhile");
        QTest::newRow("rows kept") << false;
        QTest::newRow("rows cleared meanwhile") << true;
    }

    void pollAnsweredAsBefore()
    {
        QFETCH(bool, clearedMeanwhile);
        CNewIngestModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy progress(&model, &CNewIngestModel::signalScanProgress);
        CParsingOptions options;
        model.parseExternalStorage(UsbUrl, &options);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        m_road.sim().clock().advance(500);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(progress.count(), 1);
        QCOMPARE(rowIds(model), QStringList({Feature, Trailer}));

        QVERIFY(fireTimer(&model));
        if (clearedMeanwhile) {
            model.clearModelRows();
            QCOMPARE(model.rowCount(), 0);
        }
        QTRY_COMPARE(progress.count(), 2);
        QCOMPARE(progress.at(1), progress.at(0));
        QCOMPARE(rowIds(model), QStringList({Feature, Trailer}));
        QCOMPARE(model.getParsingState(), int(ParsingState::ScanInProgress));
        QCOMPARE(timersOf(&model).size(), 1);
    }

    // A storage checked again, or after its listing was dropped, is listed
    // whole, though the server answers as it did for the rows that went.
    void storageCheckedAgainIsListedWhole_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("checked again") << false;
        QTest::newRow("checked after the listing was dropped") << true;
    }

    void storageCheckedAgainIsListedWhole()
    {
        QFETCH(bool, dropped);
        CNewIngestModel model;
        scanToTheEnd(model);
        QCOMPARE(model.rowCount(), 4);
        if (dropped) {
            model.dropListing();
            QCOMPARE(model.rowCount(), 0);
        }
        QSignalSpy ended(&model, &CNewIngestModel::signalManageParsingCompletedState);
        CParsingOptions options;
        model.checkExternalStorageParsingStatus(UsbUrl, &options, false);
        QTRY_COMPARE(ended.count(), 1);
        // In the order of the one answer: shows, compositions, keys.
        QCOMPARE(rowIds(model), QStringList({Show, Feature, Trailer, Key}));
    }

    // Nothing ticked still sends an (empty) request; ticked rows go in
    // model order.
    void addIngestJobSendsTheTickedRowsInModelOrder()
    {
        CNewIngestModel model;
        QSignalSpy added(&model, &CNewIngestModel::signalAddIngestJobs);
        scanToTheEnd(model);
        model.addIngestJob();
        QTRY_COMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toBool(), false);
        QVERIFY(m_road.body("AddIngestJobs").find("IngestJobToAdd") == std::string::npos);

        model.setData(model.index(3, CNewIngestRow::CheckColumn), Qt::Checked, Qt::CheckStateRole);
        model.setData(model.index(0, CNewIngestRow::CheckColumn), Qt::Checked, Qt::CheckStateRole);
        model.addIngestJob();
        QTRY_COMPARE(added.count(), 2);
        QCOMPARE(added.at(1).at(0).toBool(), false);
        const std::string body = m_road.body("AddIngestJobs", 1);
        const std::size_t feature = body.find(Feature.toStdString());
        const std::size_t key = body.find(Key.toStdString());
        QVERIFY(feature != std::string::npos && key != std::string::npos);
        QVERIFY(feature < key);
        QVERIFY(body.find(Trailer.toStdString()) == std::string::npos);
        std::size_t jobs = 0;
        m_road.sim().state().access([&jobs](CSimStateData &data) { jobs = data.ingest.jobs().size(); });
        QCOMPARE(jobs, std::size_t(2));
    }

    // The check cells: a tick is told for the check state alone, and once;
    // ticking all passes over the item already on the server and the rows
    // ticked already. A listed row holds no item of the model's.
    void checkCellsTellTheirChangesOnce()
    {
        CNewIngestModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The trailer is on the server: its row cannot be ticked.
        m_road.sim().state().access([](CSimStateData &data) {
            data.content.putComposition(data.externalStorages.find(Usb)->items[1].composition);
        });
        scanToTheEnd(model);
        QCOMPARE(rowIds(model), QStringList({Feature, Trailer, Show, Key}));
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < CNewIngestRow::ColumnCount; ++column)
                QVERIFY(!model.item(row, column));
        }
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        const QModelIndex feature = model.index(0, CNewIngestRow::CheckColumn);
        QVERIFY(model.setData(feature, Qt::Checked, Qt::CheckStateRole));
        QVERIFY(model.setData(feature, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), feature);
        QCOMPARE(changed.at(0).at(1).toModelIndex(), feature);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>({Qt::CheckStateRole}));
        QCOMPARE(feature.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

        changed.clear();
        QModelIndexList all;
        for (int row = 0; row < model.rowCount(); ++row)
            all << model.index(row, CNewIngestRow::CheckColumn) << model.index(row, CNewIngestRow::TitleColumn);
        model.setCheckStates(all, Qt::Checked);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(2, CNewIngestRow::CheckColumn));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(3, CNewIngestRow::CheckColumn));
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>({Qt::CheckStateRole}));
        QCOMPARE(cell(model, 1, CNewIngestRow::CheckColumn, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        for (int row : {0, 2, 3})
            QCOMPARE(cell(model, row, CNewIngestRow::CheckColumn, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(!cell(model, 0, CNewIngestRow::TitleColumn, Qt::CheckStateRole).isValid());

        changed.clear();
        model.uncheckAllRows();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), feature);
        QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(3, CNewIngestRow::CheckColumn));
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(cell(model, row, CNewIngestRow::CheckColumn, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        changed.clear();
        model.uncheckAllRows();
        QCOMPARE(changed.count(), 0);
    }

    void failedAddIngestJobsIsShown_data()
    {
        QTest::addColumn<CSimFault>("fault");
        QTest::addColumn<int>("notifications");
        QTest::newRow("refused") << CSimFault::result(10620) << 1;
        QTest::newRow("connection lost") << CSimFault::closeBeforeAnswer() << 1;
    }
    // The operator learns that no job was added, refused or dropped.
    void failedAddIngestJobsIsShown()
    {
        QFETCH(CSimFault, fault);
        QFETCH(int, notifications);
        NotificationCounter counter;
        QVERIFY(counter.windowActive());
        CNewIngestModel model;
        QSignalSpy added(&model, &CNewIngestModel::signalAddIngestJobs);
        m_road.sim().faults().add("AddIngestJobs", fault);
        model.addIngestJob();
        QTRY_COMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).toBool(), true);
        flush(model);
        QCOMPARE(counter.shown(), notifications);
        if (notifications)
            QVERIFY(!counter.lastTitle().isEmpty());
    }

    // Two parses queued behind a held request, the caller's options
    // rewritten in between: each request carries the options of its call.
    void queuedParsesKeepTheirOwnOptions()
    {
        addSecondStorage(m_road.sim());
        CNewIngestModel model;
        m_road.sim().faults().add("GetExternalStorageList", CSimFault::hold());
        model.getExternalStorages();
        QTRY_COMPARE(m_road.sim().faults().held("GetExternalStorageList"), std::size_t(1));
        CParsingOptions options;
        options.setMaximumFolderDepth(3);
        model.parseExternalStorage(UsbUrl, &options);
        options.setMaximumFolderDepth(7);
        options.setAreMxfFilesParsed(false);
        model.parseExternalStorage(SecondUrl, &options);
        m_road.sim().faults().release("GetExternalStorageList");
        QTRY_COMPARE(m_road.count(Parse), std::size_t(2));
        QVERIFY(m_road.body(Parse, 0).find("<ns1:MaximumFolderDepth>3</") != std::string::npos);
        QVERIFY(m_road.body(Parse, 0).find("<ns1:AreMxfFilesParsed>true</") != std::string::npos);
        QVERIFY(m_road.body(Parse, 1).find("<ns1:MaximumFolderDepth>7</") != std::string::npos);
        QVERIFY(m_road.body(Parse, 1).find("<ns1:AreMxfFilesParsed>false</") != std::string::npos);
    }

    // At most one timer-driven status request is in flight: ticks while its
    // answer is held send nothing; after the answer the next tick asks.
    void oneTimerDrivenRequestInFlight()
    {
        CNewIngestModel model;
        QSignalSpy progress(&model, &CNewIngestModel::signalScanProgress);
        CParsingOptions options;
        model.parseExternalStorage(UsbUrl, &options);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        QCOMPARE(timersOf(&model).first().interval, 1000);
        m_road.sim().faults().add(Status, CSimFault::hold());
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(m_road.sim().faults().held(Status), std::size_t(1));
        QVERIFY(fireTimer(&model));
        QVERIFY(fireTimer(&model));
        QCoreApplication::processEvents();
        m_road.sim().faults().release(Status);
        QTRY_COMPARE(progress.count(), 1);
        QCOMPARE(m_road.count(Status), std::size_t(1));
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(m_road.count(Status), std::size_t(2));
    }

    // The page drops its listing while the scan runs: the rows go at once,
    // the poll timer stops and the scan is asked to stop; neither the
    // status answer on its way (held by the server until after the drop)
    // nor the stop's answer changes anything. The next listing is the
    // model's alone: the dropped one's answers leave it whole.
    void droppedListingTakesNoLateAnswer_data()
    {
        QTest::addColumn<bool>("statusOnItsWay");
        QTest::newRow("a status answer on its way") << true;
        QTest::newRow("between two polls") << false;
    }
    void droppedListingTakesNoLateAnswer()
    {
        QFETCH(bool, statusOnItsWay);
        CNewIngestModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        CParsingOptions options;
        model.parseExternalStorage(UsbUrl, &options);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        m_road.sim().clock().advance(500);
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(model.rowCount(), 2);
        m_road.sim().clock().advance(500);
        if (statusOnItsWay) {
            m_road.sim().faults().add(Status, CSimFault::hold());
            QVERIFY(fireTimer(&model));
            QTRY_COMPARE(m_road.sim().faults().held(Status), std::size_t(1));
        }

        QSignalSpy progress(&model, &CNewIngestModel::signalScanProgress);
        QSignalSpy ended(&model, &CNewIngestModel::signalManageParsingCompletedState);
        QSignalSpy cleared(&model, &CNewIngestModel::signalClearScanStatusWidgets);
        model.dropListing();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(timersOf(&model).isEmpty());
        CCplInfo gone;
        QVERIFY(!model.getCplById(Feature, gone));
        m_road.sim().faults().release(Status);
        QTRY_COMPARE(m_road.count("StopExternalStorageParsing"), std::size_t(1));
        flush(model);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(progress.count(), 0);
        QCOMPARE(ended.count(), 0);
        QCOMPARE(cleared.count(), 0);
        QVERIFY(timersOf(&model).isEmpty());
        QCOMPARE(model.getParsingState(), int(ParsingState::Idle));
        bool scanning = true;
        m_road.sim().state().access(
            [&scanning](CSimStateData &data) { scanning = data.externalStorages.find(Usb)->isBeingParsed(); });
        QVERIFY(!scanning);

        scanToTheEnd(model);
        QCOMPARE(rowIds(model), QStringList({Feature, Trailer, Show, Key}));
        flush(model);
        QCOMPARE(rowIds(model), QStringList({Feature, Trailer, Show, Key}));
    }

    // Dropped before the server accepted the parse: the scan is asked to
    // stop all the same, and the late acceptance starts no polling.
    void droppedBeforeTheParseWasAccepted()
    {
        CNewIngestModel model;
        CParsingOptions options;
        model.parseExternalStorage(UsbUrl, &options);
        model.dropListing();
        flush(model);
        QTRY_COMPARE(m_road.count("StopExternalStorageParsing"), std::size_t(1));
        flush(model);
        QVERIFY(timersOf(&model).isEmpty());
        QCOMPARE(model.rowCount(), 0);
        bool scanning = true;
        m_road.sim().state().access(
            [&scanning](CSimStateData &data) { scanning = data.externalStorages.find(Usb)->isBeingParsed(); });
        QVERIFY(!scanning);
    }

    // A status answer with more new items than a slice is stored a slice a
    // turn of the event loop, in the answer's order; its progress and the
    // end of the parse (every row marked) come once the last slice is in.
    void longAnswerIsStoredASliceATurn()
    {
        CNewIngestModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy progress(&model, &CNewIngestModel::signalScanProgress);
        QSignalSpy ended(&model, &CNewIngestModel::signalManageParsingCompletedState);
        QList<int> inserted;
        int rowsAtTheEnd = -1;
        connect(&model, &QAbstractItemModel::rowsInserted, &model,
            [&inserted](const QModelIndex &, int first, int last) { inserted << last - first + 1; });
        connect(&model, &CNewIngestModel::signalManageParsingCompletedState, &model,
            [&rowsAtTheEnd, &model] { rowsAtTheEnd = model.rowCount(); });
        constexpr int Slice = CNewIngestModel::SliceRows;
        CExternalStorageParsingInformation answer = listedAnswer(2 * Slice + 1);

        model.notifyExternalStorageParsingStatus(0, &answer);
        QCOMPARE(model.rowCount(), Slice);
        QVERIFY(model.storingAnswer());
        QCOMPARE(progress.count(), 0);
        QCOMPARE(ended.count(), 0);
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(inserted, QList<int>({Slice, Slice, 1}));
        QCOMPARE(rowsAtTheEnd, 2 * Slice + 1);
        QCOMPARE(progress.count(), 1);
        QVERIFY(!model.storingAnswer());
        QVERIFY(timersOf(&model).isEmpty());
        QCOMPARE(rowIds(model), answerIds(answer));
        for (int row : {0, Slice, 2 * Slice})
            QCOMPARE(model.flags(model.index(row, CNewIngestRow::CheckColumn)), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    }

    // An answer still being stored when the listing is dropped leaves no
    // slice behind; when another answer comes, its slices left are stored
    // and its end told first.
    void answerBeingStoredInterrupted_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("the listing dropped") << true;
        QTest::newRow("another answer") << false;
    }
    void answerBeingStoredInterrupted()
    {
        QFETCH(bool, dropped);
        CNewIngestModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy ended(&model, &CNewIngestModel::signalManageParsingCompletedState);
        QList<int> rowsAtEachEnd;
        connect(&model, &CNewIngestModel::signalManageParsingCompletedState, &model,
            [&rowsAtEachEnd, &model] { rowsAtEachEnd << model.rowCount(); });
        constexpr int Slice = CNewIngestModel::SliceRows;
        CExternalStorageParsingInformation first = listedAnswer(2 * Slice + 1);
        model.notifyExternalStorageParsingStatus(0, &first);
        QVERIFY(model.storingAnswer());

        if (dropped) {
            model.dropListing();
            QVERIFY(!model.storingAnswer());
        }
        // The first answer again with one composition more, or one of its
        // own after the drop.
        CExternalStorageParsingInformation next = dropped ? listedAnswer(1, 3 * Slice) : listedAnswer(2 * Slice + 2);
        model.notifyExternalStorageParsingStatus(0, &next);
        QTRY_VERIFY(!model.storingAnswer());
        QVERIFY(timersOf(&model).isEmpty());
        QCOMPARE(rowIds(model), answerIds(next));
        const QList<int> expected = dropped ? QList<int>({1}) : QList<int>({2 * Slice + 1, 2 * Slice + 2});
        QCOMPARE(rowsAtEachEnd, expected);
    }

    // A long listing cleared leaves the model at once; what its rows held
    // is freed a slice at a time, then the heap's free memory goes back.
    // The table of cells that held the rows goes at once with its root: a
    // view over the model sees the rows removed and nothing else, and keeps
    // its columns as they were. A model deleted meanwhile frees the rest
    // with it.
    void droppedRowsAreFreedInSlices()
    {
        constexpr int Items = 3000;
        const std::string url = "usb://long";
        m_road.sim().state().access([&url](CSimStateData &data) {
            data.externalStorages.add(CSimExternalStorages::generated(url, Items));
        });
        auto model = std::make_unique<CNewIngestModel>();
        QSignalSpy ended(model.get(), &CNewIngestModel::signalManageParsingCompletedState);
        CParsingOptions options;
        model->parseExternalStorage(QString::fromStdString(url), &options);
        QTRY_COMPARE(timersOf(model.get()).size(), 1);
        m_road.sim().clock().advance(CSimExternalStorage::ScanDurationMs);
        QVERIFY(fireTimer(model.get()));
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(model->rowCount(), Items);
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(model.get());
        QTreeView view;
        view.setModel(&proxy);
        view.setColumnHidden(CNewIngestRow::CheckColumn + 1, true);
        view.setColumnWidth(CNewIngestRow::CheckColumn, 57);
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&proxy, &QAbstractItemModel::modelReset);
        QSignalSpy columnsRemoved(&proxy, &QAbstractItemModel::columnsRemoved);
        const QStandardItem *const root = model->invisibleRootItem();

        const int returns = CHeapReturn::returns();
        model->clearModelRows();
        QCOMPARE(model->rowCount(), 0);
        QCOMPARE(removed.count(), 1);
        QVERIFY(model->invisibleRootItem() != root);
        QCOMPARE(model->columnCount(), int(CNewIngestRow::ColumnCount));
        QCOMPARE(proxy.rowCount(), 0);
        QCOMPARE(reset.count(), 0);
        QCOMPARE(columnsRemoved.count(), 0);
        QVERIFY(view.isColumnHidden(CNewIngestRow::CheckColumn + 1));
        QCOMPARE(view.columnWidth(CNewIngestRow::CheckColumn), 57);
        QVERIFY(model->releasingDroppedRows());
        auto *dropped = model->findChild<CDroppedListing *>();
        QVERIFY(dropped);
        // Rows, records and look-up entries: three of each item.
        QCOMPARE(dropped->left(), qsizetype(3 * Items));
        QVERIFY(dropped->freeSlice());
        QCOMPARE(dropped->left(), qsizetype(3 * Items - CDroppedListing::SliceItems));
        QTRY_VERIFY(!model->releasingDroppedRows());
        QTRY_COMPARE(CHeapReturn::returns(), returns + 1);

        // Listed again, cleared and the model gone before the slices ran.
        ended.clear();
        model->parseExternalStorage(QString::fromStdString(url), &options);
        QTRY_COMPARE(timersOf(model.get()).size(), 1);
        m_road.sim().clock().advance(CSimExternalStorage::ScanDurationMs);
        QVERIFY(fireTimer(model.get()));
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(proxy.rowCount(), Items);
        QCOMPARE(proxy.index(Items - 1, CNewIngestRow::CheckColumn).data(Qt::CheckStateRole),
                 model->index(Items - 1, CNewIngestRow::CheckColumn).data(Qt::CheckStateRole));
        model->clearModelRows();
        QVERIFY(model->releasingDroppedRows());
        view.setModel(nullptr);
        proxy.setSourceModel(nullptr);
        model.reset();
    }

    // A long listing that ends gives the heap's free memory back with its
    // last answer: what reading and copying the answers freed does not stay
    // with the listed rows. A short one gives nothing back.
    void endedListingIsGivenBack_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("returns");
        QTest::newRow("long") << 3000 << 1;
        QTest::newRow("short") << 10 << 0;
    }
    void endedListingIsGivenBack()
    {
        QFETCH(int, items);
        QFETCH(int, returns);
        const std::string url = "usb://ended";
        m_road.sim().state().access([&url, items](CSimStateData &data) {
            data.externalStorages.add(CSimExternalStorages::generated(url, items));
        });
        CNewIngestModel model;
        QSignalSpy ended(&model, &CNewIngestModel::signalManageParsingCompletedState);
        CParsingOptions options;
        model.parseExternalStorage(QString::fromStdString(url), &options);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        m_road.sim().clock().advance(CSimExternalStorage::ScanDurationMs);
        const int before = CHeapReturn::returns();
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(model.rowCount(), items);
        QCOMPARE(CHeapReturn::returns(), before + returns);
    }

    // A long listing dropped while its status answer is on its way: that
    // answer, stale, is read all the same and freed; the heap's free memory
    // goes back after it too, not only after the dropped rows.
    void lateAnswerOfADroppedListingIsGivenBack()
    {
        constexpr int Items = 3000;
        const std::string url = "usb://late";
        m_road.sim().state().access([&url](CSimStateData &data) {
            data.externalStorages.add(CSimExternalStorages::generated(url, Items));
        });
        CNewIngestModel model;
        CParsingOptions options;
        model.parseExternalStorage(QString::fromStdString(url), &options);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        m_road.sim().clock().advance(CSimExternalStorage::ScanDurationMs / 2);
        QVERIFY(fireTimer(&model));
        QTRY_VERIFY(model.rowCount() >= CHeapReturn::LargeList);
        m_road.sim().clock().advance(CSimExternalStorage::ScanDurationMs / 4);
        m_road.sim().faults().add(Status, CSimFault::hold());
        QVERIFY(fireTimer(&model));
        QTRY_COMPARE(m_road.sim().faults().held(Status), std::size_t(1));

        const int returns = CHeapReturn::returns();
        model.dropListing();
        QTRY_VERIFY(!model.releasingDroppedRows());
        QTRY_COMPARE(CHeapReturn::returns(), returns + 1);
        m_road.sim().faults().release(Status);
        QTRY_COMPARE(CHeapReturn::returns(), returns + 2);
        QCOMPARE(model.rowCount(), 0);
    }

    // A dropped listing is held by nobody once its rows are freed, whether
    // the scan had ended or was still under way: the server interfaces let
    // go of the records they kept of the last status read too. A storage
    // scanned to its end and checked again is listed whole.
    void droppedListingIsHeldByNobody_data()
    {
        QTest::addColumn<bool>("ended");
        QTest::newRow("scan ended") << true;
        QTest::newRow("scan under way") << false;
    }

    void droppedListingIsHeldByNobody()
    {
        QFETCH(bool, ended);
        constexpr int Items = 300;
        const std::string url = "usb://held";
        m_road.sim().state().access([&url](CSimStateData &data) {
            data.externalStorages.add(CSimExternalStorages::generated(url, Items));
        });
        CNewIngestModel model;
        QSignalSpy endedSpy(&model, &CNewIngestModel::signalManageParsingCompletedState);
        CParsingOptions options;
        model.parseExternalStorage(QString::fromStdString(url), &options);
        QTRY_COMPARE(timersOf(&model).size(), 1);
        m_road.sim().clock().advance(ended ? CSimExternalStorage::ScanDurationMs
                                           : CSimExternalStorage::ScanDurationMs / 2);
        QVERIFY(fireTimer(&model));
        if (ended)
            QTRY_COMPARE(endedSpy.count(), 1);
        else
            QTRY_VERIFY(model.rowCount() > 0 && !model.storingAnswer());
        // The first item of the generated storage is a composition.
        const QString firstId = QStringLiteral("urn:uuid:00000000-0000-4000-9000-100000000000");
        QString title;
        {
            CCplInfo cpl;
            QVERIFY(model.getCplById(firstId, cpl));
            title = cpl.getTitle();
        }
        QVERIFY(!title.isDetached());

        model.dropListing();
        QTRY_VERIFY(!model.releasingDroppedRows());
        QTRY_VERIFY(title.isDetached());
        if (!ended)
            return;

        endedSpy.clear();
        model.checkExternalStorageParsingStatus(QString::fromStdString(url), &options, false);
        QTRY_COMPARE(endedSpy.count(), 1);
        QCOMPARE(model.rowCount(), Items);
        CCplInfo again;
        QVERIFY(model.getCplById(firstId, again));
        QCOMPARE(again.getTitle(), title);
    }

    // The row delegates over the shared models: each found item paints as
    // its kind says (a show, a CPL, a key), the present cell its mark, and a
    // queue row the job found by its id.
    void rowDelegatesPaintEachKind()
    {
        m_road.sim().state().access([](CSimStateData &data) {
            data.content.putComposition(data.externalStorages.find(Usb)->items[1].composition);
        });
        CNewIngestModel &model = *CModelFactory::instance()->getNewIngestModel();
        CIngestModel &queue = *CModelFactory::instance()->getIngestModel();
        CNewIngestHtmlDelegate delegate;
        CIngestHtmlDelegate queueDelegate;
        CHtmlDelegate plain;
        scanToTheEnd(model);
        QCOMPARE(rowIds(model), QStringList({Feature, Trailer, Show, Key}));

        CMainStatus status;
        CApplication::m_cache->getMainStatus(status);
        const long now = long(status.getLocalTime());
        CCplInfo cpl;
        CShowInfo show;
        CKdmInfo kdm;
        QVERIFY(model.getCplById(Feature, cpl));
        QVERIFY(model.getShowById(Show, show));
        QVERIFY(model.getKdmById(Key, kdm));
        const QStringList expected = {CUtil::getHTML(&cpl, now, false, true), QString(),
            CUtil::getHTML(&show, now, false, true), CUtil::getHTML(&kdm, false, true)};
        QImage sheet(360, 48 * 6, QImage::Format_ARGB32);
        sheet.fill(Qt::white);
        QPainter sheetPainter(&sheet);
        for (int row : {0, 2, 3}) {
            const QModelIndex cell = model.index(row, CNewIngestRow::TitleRolesColumn);
            QCOMPARE(delegate.rowHtml(wideOption(cell), cell), expected.at(row));
            const QImage image = painted(delegate, cell);
            QVERIFY(image != painted(plain, cell));
            sheetPainter.drawImage(0, 48 * (row == 0 ? 0 : row - 1), image);
        }
        // The kind decides the look-up: a CPL's id read as a show's finds
        // nothing, and the cell paints its own (empty) text.
        const QModelIndex feature = model.index(0, CNewIngestRow::TitleRolesColumn);
        model.setData(feature, 1, ItemTypeRole);
        QCOMPARE(delegate.rowHtml(wideOption(feature), feature), QString());
        QCOMPARE(painted(delegate, feature), painted(plain, feature));
        model.setData(feature, 2, ItemTypeRole);

        const QModelIndex presentCell = model.index(1, CNewIngestRow::PresentColumn);
        QCOMPARE(delegate.rowHtml(wideOption(presentCell), presentCell), CUtil::getTextForContentPresent());
        const QImage presentImage = painted(delegate, presentCell);
        QVERIFY(presentImage != painted(delegate, model.index(0, CNewIngestRow::PresentColumn)));
        sheetPainter.drawImage(0, 48 * 3, presentImage);

        const std::int64_t nowMs = m_road.sim().clock().nowMs();
        m_road.sim().state().access([nowMs](CSimStateData &data) {
            data.ingest.add("Feature", Usb, data.externalStorages.find(Usb)->items[0], nowMs);
        });
        QSignalSpy lists(&queue, &CIngestModel::signalIngestJobList);
        queue.updateIngestJobList();
        QTRY_COMPARE(lists.count(), 1);
        QTRY_COMPARE(queue.rowCount(), 1);
        CIngestJobInfo job;
        QVERIFY(queue.getIngestJobById(QStringLiteral("ingest-1"), job));
        const QModelIndex jobCell = queue.index(0, 1);
        QCOMPARE(queueDelegate.rowHtml(wideOption(jobCell), jobCell), CUtil::getHTML(&job, true));
        const QImage jobImage = painted(queueDelegate, jobCell);
        QVERIFY(jobImage != painted(plain, jobCell));
        sheetPainter.drawImage(0, 48 * 4, jobImage);
        sheetPainter.end();
        QVERIFY(QDir().mkpath(PendrelTest::artifactDirectory()));
        QVERIFY(
            sheet.save(QDir(PendrelTest::artifactDirectory()).filePath(QStringLiteral("ingest-rows.png"))));
    }

    void selectFromUrlReachesTheServer()
    {
        CNewIngestModel model;
        model.selectFromURL(ItemType::CPL, Feature, UsbUrl, QStringLiteral("autoplay"));
        QTRY_COMPARE(m_road.count("SelectFromUrl"), std::size_t(1));
        const std::string body = m_road.body("SelectFromUrl");
        QVERIFY(body.find(Feature.toStdString()) != std::string::npos);
        QVERIFY(body.find(Usb) != std::string::npos);
    }
};

PENDREL_GUI_TEST_MAIN(TestRoadNewIngestModel)
#include "tst_roadnewingestmodel.moc"
