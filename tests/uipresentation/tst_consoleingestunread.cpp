// The ingest page's storage tab whose reads failed, in the whole console
// against the simulator: the server refuses the read with a code, drops the
// connection, does not answer in time, or answers what the console's intake
// refuses (an item without its required fields). The storage list read
// fails after another storage was plugged in; a storage's listing fails half
// way through its scan. The page says what could not be read and why;
// nothing of a listing not read can be ticked or sent for ingest; the
// storage list is read again at the next main status or by Retry, the
// listing by Retry.
#include "CCustomComboBox.h"
#include "CCustomView.h"
#include "CIngestWidget.h"
#include "CModelFactory.h"
#include "CNewIngestModel.h"
#include "CNewIngestRow.h"
#include "CNewIngestWidget.h"
#include "CSimCannedBody.h"
#include "CSimFault.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "PageIndexes.h"
#include "ReadFailures.h"
#include "StorageScan.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace PendrelTest;
using namespace smsConstants;

namespace IngestUnread {

using Failure = ReadFailure;
// How the operator tries to send the rows of the listing not read.
enum class Edit { TickARow, SelectAll };
// What reads the storage list again.
enum class Reread { NextStatus, Retry };
// What comes while the read that Retry sent is out.
enum class WhileOut { Nothing, SecondClick };

const char *const StatusRead = "GetExternalStorageParsingStatus";
const char *const StorageListRead = "GetExternalStorageList";

// The fault that makes every read fail so until it is cleared. The intake
// refuses a storage without its fields, and a status that lists a
// composition without its fields.
// A storage, or the status's composition, without its fields.
CSimFault answerWithoutFields(const std::string &operation)
{
    using Body = CSimCannedBody;
    if (operation == StorageListRead)
        return CSimFault::rawBody(Body::response(operation,
            Body::resultElement(operation, 0) + Body::element("list", Body::element("ExternalStorageInformation", ""))));
    return CSimFault::rawBody(Body::response(operation,
        Body::resultElement(operation, 0)
            + Body::element("status",
                Body::element("State", "ScanInProgress") + Body::element("TotalFileCount", "4")
                    + Body::element("ProcessedFileCount", "3") + Body::element("Error", "0")
                    + Body::element("CplList", Body::element("CplInformation", "")))));
}

CSimFault faultOf(Failure failure, const std::string &operation)
{
    return ReadFailures::fault(failure, answerWithoutFields(operation));
}

// The bar's text when it shows; empty otherwise.
QString toldIn(const QWidget *page)
{
    const auto *text = page->findChild<QLabel *>(QStringLiteral("m_storageReadFailureText"));
    return text && text->isVisible() ? text->text() : QString();
}

QPushButton *retryIn(const QWidget *page)
{
    auto *retry = page->findChild<QPushButton *>(QStringLiteral("m_storageReadFailureRetry"));
    return retry && retry->isVisible() ? retry : nullptr;
}

bool clickIfEnabled(QPushButton *button)
{
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

} // namespace IngestUnread

using namespace IngestUnread;

Q_DECLARE_METATYPE(IngestUnread::Edit)
Q_DECLARE_METATYPE(IngestUnread::Reread)
Q_DECLARE_METATYPE(IngestUnread::WhileOut)

class TestConsoleIngestUnread : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { m_console.reset(); }

    void aStorageListNotReadIsToldAndReadAgain_data();
    void aStorageListNotReadIsToldAndReadAgain();
    void retrySendsOneRead_data();
    void retrySendsOneRead();
    void aListingNotReadSendsNothing_data();
    void aListingNotReadSendsNothing();

private:
    // A console of its own, logged in as the administrator, on the storage
    // tab, the server's storages listed in the source combo.
    CNewIngestWidget *storageTab();
    bool settle() { return m_console->pollTick() && m_console->waitForStatusAnswered(2 * ConsoleHarness::WaitMs); }
    std::size_t jobsOnServer();

    std::unique_ptr<ConsoleHarness> m_console;
};

CNewIngestWidget *TestConsoleIngestUnread::storageTab()
{
    m_console = std::make_unique<ConsoleHarness>();
    if (!m_console->started()
        || !m_console->login(QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword))
        || !m_console->click(QStringLiteral("m_ingestButton")) || !m_console->waitForPage(ingest_widget_index))
        return nullptr;
    auto *page = static_cast<CIngestWidget *>(m_console->pages()->page(ingest_widget_index));
    CNewIngestWidget *tab = page->storageTab();
    // Select a source, the USB disk, Scan all sources.
    if (!QTest::qWaitFor([tab] { return tab->sourceCombo()->count() == 3; }, ConsoleHarness::WaitMs))
        return nullptr;
    page->tabs()->setCurrentIndex(CIngestWidget::StorageTab);
    return tab;
}

std::size_t TestConsoleIngestUnread::jobsOnServer()
{
    std::size_t jobs = 0;
    m_console->sim().state().access([&](CSimStateData &data) { jobs = data.ingest.jobs().size(); });
    return jobs;
}

void TestConsoleIngestUnread::aStorageListNotReadIsToldAndReadAgain_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<Reread>("reread");
    for (const auto &[failureName, failure] : ReadFailures::all()) {
        QTest::addRow("%s, next status", failureName) << failure << Reread::NextStatus;
        QTest::addRow("%s, retry", failureName) << failure << Reread::Retry;
    }
}

// A second storage is plugged in: the main status says the list changed,
// and its read fails. The sources offered stay those of the last read.
void TestConsoleIngestUnread::aStorageListNotReadIsToldAndReadAgain()
{
    QFETCH(Failure, failure);
    QFETCH(Reread, reread);
    CNewIngestWidget *tab = storageTab();
    QVERIFY2(tab, qPrintable(m_console ? m_console->error() : QString()));
    QVERIFY(toldIn(tab).isEmpty());
    const std::size_t reads = m_console->requestCount(StorageListRead);
    ReadFailures::ShortTimeOut shortWait(failure);
    QVERIFY(m_console->sim().faults().add(StorageListRead, faultOf(failure, StorageListRead), 0));
    m_console->sim().state().access([this](CSimStateData &data) {
        CSimExternalStorage second;
        second.url = "nfs://second/dcp";
        second.name = "Second disk";
        second.totalSizeInBytes = 1000000000000;
        data.addExternalStorage(second, std::int64_t(m_console->sim().clock().nowMs() / 1000) + 1);
    });
    QVERIFY(settle());
    QVERIFY(m_console->waitForRequest(StorageListRead, reads + 1));
    // A read that gets no answer ends at the console's time-out.
    QTRY_VERIFY_WITH_TIMEOUT(!toldIn(tab).isEmpty(), 2 * ConsoleHarness::WaitMs);
    const QString told = toldIn(tab);
    QVERIFY2(told.contains(QStringLiteral("storages could not be read")), qPrintable(told));
    QVERIFY2(told.contains(ReadFailures::toldReason(failure)),
        qPrintable(told));
    QCOMPARE(tab->sourceCombo()->count(), 3);
    QVERIFY(!tab->progressIndicator()->isVisible());

    m_console->sim().faults().clear();
    shortWait.end();
    if (reread == Reread::Retry) {
        QPushButton *retry = retryIn(tab);
        QVERIFY(retry);
        retry->click();
    } else {
        QVERIFY(settle());
    }
    QTRY_COMPARE_WITH_TIMEOUT(tab->sourceCombo()->count(), 4, ConsoleHarness::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(toldIn(tab).isEmpty(), ConsoleHarness::WaitMs);
}

void TestConsoleIngestUnread::retrySendsOneRead_data()
{
    QTest::addColumn<WhileOut>("whileOut");
    QTest::newRow("one click") << WhileOut::Nothing;
    QTest::newRow("a second click while it is out") << WhileOut::SecondClick;
}

// The storage list not read, Retry clicked: one read goes out, held by the
// server until whatever else comes meanwhile has been acted on; once it is
// answered, no other read of the list followed.
void TestConsoleIngestUnread::retrySendsOneRead()
{
    QFETCH(WhileOut, whileOut);
    CNewIngestWidget *tab = storageTab();
    QVERIFY2(tab, qPrintable(m_console ? m_console->error() : QString()));
    QVERIFY(m_console->sim().faults().add(StorageListRead, faultOf(Failure::Refused, StorageListRead), 0));
    std::size_t reads = m_console->requestCount(StorageListRead);
    m_console->sim().state().access([this](CSimStateData &data) {
        CSimExternalStorage second;
        second.url = "nfs://second/dcp";
        second.name = "Second disk";
        second.totalSizeInBytes = 1000000000000;
        data.addExternalStorage(second, std::int64_t(m_console->sim().clock().nowMs() / 1000) + 1);
    });
    QVERIFY(settle());
    QVERIFY(m_console->waitForRequest(StorageListRead, reads + 1));
    QTRY_VERIFY_WITH_TIMEOUT(!toldIn(tab).isEmpty(), ConsoleHarness::WaitMs);
    m_console->sim().faults().clear();
    QVERIFY(m_console->sim().faults().add(StorageListRead, CSimFault::hold()));
    reads = m_console->requestCount(StorageListRead);

    QPushButton *retry = retryIn(tab);
    QVERIFY(retry);
    retry->click();
    QVERIFY(m_console->waitForHeld(StorageListRead));
    if (whileOut == WhileOut::SecondClick)
        clickIfEnabled(retryIn(tab));
    QCOMPARE(m_console->sim().faults().release(StorageListRead), std::size_t(1));
    QTRY_COMPARE_WITH_TIMEOUT(tab->sourceCombo()->count(), 4, ConsoleHarness::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(toldIn(tab).isEmpty(), ConsoleHarness::WaitMs);
    QVERIFY(settle());
    QCOMPARE(m_console->requestCount(StorageListRead), reads + 1);
}

void TestConsoleIngestUnread::aListingNotReadSendsNothing_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<Edit>("edit");
    for (const auto &[failureName, failure] : ReadFailures::all()) {
        QTest::addRow("%s, tick a row", failureName) << failure << Edit::TickARow;
        QTest::addRow("%s, select all", failureName) << failure << Edit::SelectAll;
    }
}

// The USB disk scanned, its first items listed half way through the scan;
// the next status read fails. Whatever the operator tries on the rows
// found, nothing is sent for ingest; Retry lists the storage to its end.
void TestConsoleIngestUnread::aListingNotReadSendsNothing()
{
    QFETCH(Failure, failure);
    QFETCH(Edit, edit);
    CNewIngestWidget *tab = storageTab();
    QVERIFY2(tab, qPrintable(m_console ? m_console->error() : QString()));
    CNewIngestModel *model = CModelFactory::instance()->getNewIngestModel();
    tab->sourceCombo()->setCurrentIndex(1);
    tab->slotScanExternalStorageButtonClicked();
    QVERIFY(m_console->waitForRequest("ParseExternalStorage"));
    QTRY_VERIFY_WITH_TIMEOUT(fireTimer(model), ConsoleHarness::WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(model->getParsingState(), 1, ConsoleHarness::WaitMs);
    m_console->advanceClock(CSimExternalStorage::ScanDurationMs / 2);
    QVERIFY(fireTimer(model));
    QTRY_VERIFY_WITH_TIMEOUT(tab->view()->model()->rowCount() > 0, ConsoleHarness::WaitMs);
    QVERIFY(toldIn(tab).isEmpty());

    const std::size_t statusReads = m_console->requestCount(StatusRead);
    ReadFailures::ShortTimeOut shortWait(failure);
    QVERIFY(m_console->sim().faults().add(StatusRead, faultOf(failure, StatusRead), 0));
    {
        QSignalSpy ended(model, &CNewIngestModel::signalManageParsingCompletedState);
        QTRY_VERIFY_WITH_TIMEOUT(fireTimer(model), ConsoleHarness::WaitMs);
        QVERIFY(ended.wait(2 * ConsoleHarness::WaitMs));
    }
    QVERIFY(m_console->requestCount(StatusRead) > statusReads);
    QVERIFY(tab->view()->model()->rowCount() > 0);

    const std::size_t added = m_console->requestCount("AddIngestJobs");
    if (edit == Edit::TickARow) {
        for (int row = 0; row < tab->view()->model()->rowCount(); ++row)
            tickRow(tab, row);
    } else {
        clickIfEnabled(tab->findChild<QPushButton *>(QStringLiteral("m_selectAllButton")));
    }
    clickIfEnabled(tab->findChild<QPushButton *>(QStringLiteral("m_startIngestButton")));
    m_console->sim().faults().clear();
    shortWait.end();
    QVERIFY(settle());
    QCOMPARE(m_console->requestCount("AddIngestJobs"), added);
    QCOMPARE(jobsOnServer(), std::size_t(0));

    const QString told = toldIn(tab);
    QVERIFY2(told.contains(QStringLiteral("USB disk could not be read")), qPrintable(told));
    QVERIFY2(told.contains(ReadFailures::toldReason(failure)),
        qPrintable(told));

    // Retry lists the storage again, to its end: its rows can be ticked.
    QPushButton *retry = retryIn(tab);
    QVERIFY(retry);
    const std::size_t failedReads = m_console->requestCount(StatusRead);
    retry->click();
    QVERIFY(m_console->waitForRequest(StatusRead, failedReads + 1));
    QVERIFY(toldIn(tab).isEmpty());
    QVERIFY(finishStorageParse(*m_console));
    QTRY_COMPARE_WITH_TIMEOUT(tab->getParsingState(), 3, ConsoleHarness::WaitMs);
    bool ticked = false;
    for (int row = 0; row < tab->view()->model()->rowCount() && !ticked; ++row)
        ticked = tickRow(tab, row);
    QVERIFY(ticked);
}

PENDREL_GUI_TEST_MAIN(TestConsoleIngestUnread)
#include "tst_consoleingestunread.moc"
