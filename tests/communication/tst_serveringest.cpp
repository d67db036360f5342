/*
 * Drives the adapter of a logged-in operator against a simulated server and checks both sides: the
 * codes and records the adapter returns, and the requests and content the simulator holds. A test
 * usually runs a parse to its end with scan(), queues what was found with jobFor() and reads the
 * queue back with jobList(); a job for an item that no parse has found is refused, so the order
 * matters. Scans and copies take simulated time, which the tests advance instead of waiting.
 * Server changes and faults are set through the simulator before the call they are meant to
 * affect. The session is opened anew before each test, while the projector's time offset is shared
 * by the whole process and is set back after each one.
 */
#include "AdapterTestServer.h"
#include "CAddIngestJobInformation.h"
#include "CCplInformation.h"
#include "CDateTime.h"
#include "CExternalStorageInformation.h"
#include "CExternalStorageParsingInformation.h"
#include "CIngestJobInformation.h"
#include "CKdmInformation.h"
#include "CMainStatus.h"
#include "CParsingOptions.h"
#include "CParsingReport.h"
#include "CShowInformation.h"
#include "CSimCannedBody.h"
#include "CSimExternalStorages.h"
#include "CSimFaultInjector.h"
#include "CWebServiceProxy.h"
#include "PendrelTestMain.h"
#include "TestLog.h"
#include "soapsms_USCORE1Soap12Proxy.h"

// Ingest and external storages against the simulator: storages and their
// parse, reports, ingest jobs with their dates and titles, the queue's
// operations, and failures that must leave the caller's records alone.

namespace {

// The same storage in the two string types needed: std::string to find it in the simulator's
// state, QString for calls to the adapter.
const std::string Usb = "usb://sdb1";
const QString UsbUrl = QString::fromStdString(Usb);
// The two compositions on the simulated USB storage, in the order the server lists them. Tests
// that reach into the storage's items rely on the Trailer being items[1].
const QString Feature = QStringLiteral("urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a1001");
const QString Trailer = QStringLiteral("urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a1002");

// Parses the storage to its end.
bool scan(OperatorSession &session, const QString &url = UsbUrl)
{
    // The options stay at their defaults. A refused parse returns false before the clock is moved,
    // so the time of a failed test is not disturbed.
    CParsingOptions options;
    if (session.adapter->parseExternalStorage(url, &options) != 0)
        return false;
    // The scan ends by simulated time. Without this step the report would still say ScanInProgress
    // and the function would return false.
    session.env->sim.clock().advance(CSimExternalStorage::ScanDurationMs);
    CParsingReport report;
    return session.adapter->getParsingReport(url, &report) == 0
        && report.getParsingStatus() == ParsingState::Completed;
}

// Builds a job for an item on the USB storage. The server accepts it after a scan has found the
// item, so callers run scan() first unless they test the refusal.
CAddIngestJobInfo jobFor(const QString &itemId, ItemType type, const QString &title)
{
    CAddIngestJobInfo job;
    job.setTitle(title);
    job.setExternalStorageUrl(UsbUrl);
    job.setItemId(itemId);
    job.setItemType(type);
    return job;
}

// Reads the queue into a fresh record and returns its list by value, as the record ends with the
// function. A failed call also gives an empty list, so pass result where the two must be told
// apart.
QVector<CIngestJobInfo> jobList(OperatorSession &session, int *result = nullptr)
{
    CIngestJobInformation jobs;
    const int code = session.adapter->getIngestJobList(&jobs);
    if (result)
        *result = code;
    return *jobs.getIngestJobList();
}

// The simulated time, in whole seconds.
qint64 nowSeconds(OperatorSession &session)
{
    // Integer division drops the milliseconds, which matches the whole seconds of the job dates it
    // is compared with.
    return session.env->sim.clock().nowMs() / 1000;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function, and around each row of a
// data-driven one. The tests rely on a server in its starting state: one expects a storage never
// scanned, though others scan it.
class TestServerIngest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A failed check in init() makes Qt Test skip the test function, so no test goes on with a
        // session that did not open.
        AdapterTestServer::writeMonitorPasswordFile();
        QVERIFY(m_session.open(QStringLiteral("alice"), SimTestServer::AlicePassword));
    }

    // Runs once, before the first init(). A later test searches the log files for an error line,
    // so logging has to be started by then.
    void initTestCase() { PendrelTest::startTestLog(); }

    // The offset is static in CDateTime and would shift the dates of the tests that follow.
    // Resetting it here rather than at the end of a test also covers a failed check, which returns
    // early.
    void cleanup() { CDateTime::setProjectorTimeZoneOffsetInSeconds(0); }

    void storageListShowsTheStorageAndItsParse()
    {
        CExternalStorageInformation storages;
        QCOMPARE(m_session.adapter->getExternalStorageList(&storages), 0);
        QCOMPARE(storages.getExternalStorageInfoList()->size(), 1);
        const CExternalStorageInfo usb = storages.getExternalStorageInfoList()->first();
        QCOMPARE(usb.getUrl(), UsbUrl);
        QCOMPARE(usb.getName(), QStringLiteral("USB disk"));
        QVERIFY(usb.getIsConnection());
        QVERIFY(!usb.getIsBeingParsed());
        // The ull suffix makes the whole product 64 bits wide: 2000 * 10^9 is 2 * 10^12 bytes, far
        // beyond what an int can hold.
        QCOMPARE(usb.getTotalSizeInBytes(), 2000ull * 1000 * 1000 * 1000);
        QCOMPARE(usb.getUsedSizeInBytes(), 600ull * 1000 * 1000 * 1000);

        CParsingOptions options;
        QCOMPARE(m_session.adapter->parseExternalStorage(UsbUrl, &options), 0);
        // The clock has not moved since the parse was started, so the scan is still going on when
        // the list is read again.
        CExternalStorageInformation parsing;
        QCOMPARE(m_session.adapter->getExternalStorageList(&parsing), 0);
        QVERIFY(parsing.getExternalStorageInfoList()->first().getIsBeingParsed());
    }

    // The options travel with the request and come back in the report;
    // the scan completes after its simulated duration.
    void reportEchoesTheOptionsAndCompletes()
    {
        CParsingOptions options;
        options.setMaximumFolderDepth(3);
        options.setAreMxfFilesParsed(false);
        QCOMPARE(m_session.adapter->parseExternalStorage(UsbUrl, &options), 0);
        // Looks at the request as the server received it. The echo in the report alone would not
        // show in what form the depth was sent.
        QVERIFY(m_session.env->sim.requestLog()
                    .entriesFor("ParseExternalStorage")
                    .back()
                    .body.find("<ns1:MaximumFolderDepth>3</ns1:MaximumFolderDepth>")
            != std::string::npos);

        // Read at the very moment the scan started, with no time advanced, so the state is certain
        // to be ScanInProgress.
        CParsingReport running;
        QCOMPARE(m_session.adapter->getParsingReport(UsbUrl, &running), 0);
        QCOMPARE(running.getParsingStatus(), ParsingState::ScanInProgress);
        QCOMPARE(running.getParsingOption()->getMaximumFolderDepth(), 3u);
        QVERIFY(!running.getParsingOption()->areMxfFilesParsed());
        // This option was not set above, so it shows its default of true next to two options that
        // were changed. A report that mixed up its flags would fail here.
        QVERIFY(running.getParsingOption()->areAssetmapSubFoldersParsed());

        m_session.env->sim.clock().advance(CSimExternalStorage::ScanDurationMs);
        CParsingReport done;
        QCOMPARE(m_session.adapter->getParsingReport(UsbUrl, &done), 0);
        QCOMPARE(done.getParsingStatus(), ParsingState::Completed);
        // Two compositions, one key and one show make the four items of the storage that other
        // tests count with itemCount().
        QCOMPARE(done.getCplCount(), 2u);
        QCOMPARE(done.getKdmCount(), 1u);
        QCOMPARE(done.getShowCount(), 1u);
        // The two counts are compared with each other, as a finished scan has processed every
        // file; the number itself is not fixed here.
        QCOMPARE(done.getProcessedFilesCount(), done.getTotalFilesCount());
    }

    // Stops a scan at once, without advancing the clock, so that Interrupted can come from the
    // stop alone and not from time passing.
    void stoppedScanIsInterrupted()
    {
        CParsingOptions options;
        QCOMPARE(m_session.adapter->parseExternalStorage(UsbUrl, &options), 0);
        QCOMPARE(m_session.adapter->stopExternalStorageParsing(UsbUrl), 0);
        // The first stop has ended the scan. With none running, a second one is refused by state,
        // which is a different answer from an unknown storage.
        QCOMPARE(m_session.adapter->stopExternalStorageParsing(UsbUrl), int(SimResult::WrongState));
        CParsingReport report;
        QCOMPARE(m_session.adapter->getParsingReport(UsbUrl, &report), 0);
        QCOMPARE(report.getParsingStatus(), ParsingState::Interrupted);
        QCOMPARE(m_session.adapter->parseExternalStorage(QStringLiteral("usb://nothing"), &options),
            int(SimResult::UnknownId));
    }

    // A server that leaves the options out of its report: the report keeps
    // the options it held, while everything else is read.
    void reportWithoutOptionsKeepsThePreviousOptions()
    {
        // Set before scan(), which still succeeds because it looks at the parsing status and not
        // at the options in the report.
        m_session.env->sim.state().access(
            [](CSimStateData &data) { data.externalStorages.reportOmitsOptions = true; });
        QVERIFY(scan(m_session));
        CParsingReport report;
        // scan() sent default options, whose subfolder flag is true, and the record is given
        // false. The checks below can therefore tell the values that were kept from those the
        // server was sent.
        CParsingOptions previous;
        previous.setMaximumFolderDepth(7);
        previous.setAreMxfFilesParsed(false);
        previous.setAreAssetmapSubFoldersParsed(false);
        report.setParsingOption(&previous);
        QCOMPARE(m_session.adapter->getParsingReport(UsbUrl, &report), 0);
        QCOMPARE(report.getParsingStatus(), ParsingState::Completed);
        QCOMPARE(report.getCplCount(), 2u);
        QCOMPARE(report.getParsingOption()->getMaximumFolderDepth(), 7u);
        QVERIFY(!report.getParsingOption()->areMxfFilesParsed());
        QVERIFY(!report.getParsingOption()->areAssetmapSubFoldersParsed());
    }

    void pages_data()
    {
        // The columns are unsigned because a row uses 4000000000, which is above the int maximum
        // of 2147483647. Qt Test also requires the type in QFETCH to match the one declared here.
        QTest::addColumn<unsigned int>("first");
        QTest::addColumn<unsigned int>("count");
        QTest::addColumn<QStringList>("expected");
        // Ten are asked for and two exist: a short page is a normal answer, not an error.
        QTest::newRow("whole") << 0u << 10u << QStringList({Feature, Trailer});
        QTest::newRow("first only") << 0u << 1u << QStringList({Feature});
        QTest::newRow("second on") << 1u << 5u << QStringList({Trailer});
        // The index equals the number of items, so it is one past the last. The call still returns
        // 0, with an empty page.
        QTest::newRow("at the end") << 2u << 5u << QStringList();
        // Adding the count gives 4000000005, which still fits 32 unsigned bits, so the row tests a
        // far index and not a sum that wraps round.
        QTest::newRow("far beyond") << 4000000000u << 5u << QStringList();
        // A count of zero asks for nothing; it does not stand for "no limit".
        QTest::newRow("none wanted") << 0u << 0u << QStringList();
    }

    // Pages honour the first index and the count; a page beyond the end is
    // empty. Every item carries the storage it was found on.
    void pages()
    {
        QFETCH(unsigned int, first);
        QFETCH(unsigned int, count);
        QFETCH(QStringList, expected);
        // The pages are cut from what a scan found, and each row has its own new session, so the
        // scan is repeated for every row.
        QVERIFY(scan(m_session));
        CCplInformation cpls;
        QCOMPARE(m_session.adapter->getParsedCplListPage(UsbUrl, first, count, &cpls), 0);
        QStringList ids;
        for (const CCplInfo &cpl : *cpls.getCplList()) {
            // Collected in the order received: the comparison below checks the order of the page
            // as well as its content.
            ids << cpl.getId();
            QCOMPARE(cpl.getExternalStorageUrl(), UsbUrl);
        }
        QCOMPARE(ids, expected);
    }

    // The same paging for keys and shows, with one item of each on the storage, and then a page
    // asked of a storage the server does not know.
    void keyAndShowPages()
    {
        QVERIFY(scan(m_session));
        CKdmInformation kdms;
        QCOMPARE(m_session.adapter->getParsedKdmListPage(UsbUrl, 0, 10, &kdms), 0);
        QCOMPARE(kdms.getKdmList()->size(), 1);
        QCOMPARE(kdms.getKdmList()->first().getCplId(), Feature);
        QCOMPARE(kdms.getKdmList()->first().getExternalStorageUrl(), UsbUrl);
        CShowInformation shows;
        QCOMPARE(m_session.adapter->getParsedShowListPage(UsbUrl, 0, 10, &shows), 0);
        QCOMPARE(shows.getShowList()->size(), 1);
        QCOMPARE(shows.getShowList()->first().getTitle(), QStringLiteral("Evening show"));
        QCOMPARE(m_session.adapter->getParsedShowListPage(QStringLiteral("usb://none"), 0, 10, &shows),
            int(SimResult::UnknownId));
        // The record was reused for the refused call on purpose: it still holds the one show read
        // before, so a failure neither clears it nor adds to it.
        QCOMPARE(shows.getShowList()->size(), 1);
    }

    // The status appends what was found to what the record holds, each item
    // marked with the record's storage.
    void parsingStatusAppendsTheFoundItems()
    {
        QVERIFY(scan(m_session));
        CExternalStorageParsingInformation information;
        // The record itself names the storage the status is asked for, as the call takes no other
        // argument. It has to be set before the call.
        information.setExternalStorageUrl(UsbUrl);
        // An item already in the record before the call, to tell appending from replacing.
        CCplInfo earlier;
        earlier.setId(QStringLiteral("earlier"));
        information.addCplInfo(earlier);
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&information), 0);
        QCOMPARE(information.getParsingStatus(), ParsingState::Completed);
        // One earlier item and the two compositions of the storage: 1 + 2 = 3.
        QCOMPARE(information.getCplInfoList()->size(), 3);
        QCOMPARE(information.getKdmInfoList()->size(), 1);
        QCOMPARE(information.getShowInfoList()->size(), 1);
        // The last entry is one that was found, since new items go after the earlier one. The
        // earlier one was given no storage here.
        QCOMPARE(information.getCplInfoList()->last().getExternalStorageUrl(), UsbUrl);
        QCOMPARE(information.getShowInfoList()->first().getExternalStorageUrl(), UsbUrl);
        QCOMPARE(information.getProcessedFilesCount(), information.getTotalFilesCount());
    }

    // Each status repeats everything found so far: once it is read, nothing
    // of the answer stays in the adapter's SOAP context until the next
    // request, however long that request is in coming.
    void parsingStatusAnswerIsNotKept()
    {
        QVERIFY(scan(m_session));
        CExternalStorageParsingInformation information;
        information.setExternalStorageUrl(UsbUrl);
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&information), 0);
        QCOMPARE(information.getCplInfoList()->size(), 2);
        QVERIFY(m_session.adapter->soapProxy());
        // gSOAP keeps the C++ objects it allocated in clist and its plain memory blocks in alist.
        // Both are null once soap_destroy() and soap_end() have released them.
        QVERIFY(!m_session.adapter->soapProxy()->soap->clist);
        QVERIFY(!m_session.adapter->soapProxy()->soap->alist);
    }

    // A status answer alike, byte for byte, to the one whose digest the
    // record holds is told as such, with its state and counts, and its items
    // are not read into the record again; any other answer is read whole:
    // none held, another one held, the server's answer changed since (a scan
    // that found one item less), or the dates read at another offset.
    void statusAlikeToTheHeldOneIsNotReadAgain_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("serverChanged");
        QTest::addColumn<qint64>("offsetSeconds");
        QTest::addColumn<bool>("asHeld");
        // The record offers no digest, so the answer is read whole even though its bytes equal
        // those of the first one.
        QTest::newRow("none held") << "none" << false << qint64(0) << false;
        QTest::newRow("the answer held") << "first" << false << qint64(0) << true;
        QTest::newRow("another answer held") << "other" << false << qint64(0) << false;
        QTest::newRow("the server's answer changed") << "first" << true << qint64(0) << false;
        // The server sends the same bytes, but issue dates are turned into projector time on
        // reading, so records read at offset 0 do not fit an offset of 3600 seconds.
        QTest::newRow("dates read at another offset") << "first" << false << qint64(3600) << false;
    }

    void statusAlikeToTheHeldOneIsNotReadAgain()
    {
        QFETCH(QString, held);
        QFETCH(bool, serverChanged);
        QFETCH(qint64, offsetSeconds);
        QFETCH(bool, asHeld);
        QVERIFY(scan(m_session));
        CExternalStorageParsingInformation first;
        first.setExternalStorageUrl(UsbUrl);
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&first), 0);
        // A first read with nothing held fills the digest, which the caller can offer next time,
        // and is not reported as already held.
        QVERIFY(!first.answerDigest().isEmpty());
        QVERIFY(!first.isAnswerAsHeld());
        QCOMPARE(first.itemCount(), 4);

        if (serverChanged) {
            // Removes the last of the four items, the show, which leaves three. The scan is then
            // run to its end again, so the state is Completed as before and the items make the
            // difference.
            m_session.env->sim.state().access(
                [](CSimStateData &data) { data.externalStorages.find(Usb)->items.pop_back(); });
            QVERIFY(scan(m_session));
        }
        // Changed between the two reads, so that the second one alone is made at the new offset.
        // For the other rows it stays at 0.
        CDateTime::setProjectorTimeZoneOffsetInSeconds(offsetSeconds);
        CExternalStorageParsingInformation again;
        again.setExternalStorageUrl(UsbUrl);
        // The "other" row swaps the first byte of a copy of the digest and keeps its length, so
        // the whole value has to be compared. The "none" row sets nothing.
        if (held == QLatin1String("first"))
            again.setHeldAnswer(first.answerDigest());
        else if (held == QLatin1String("other"))
            again.setHeldAnswer(QByteArray(first.answerDigest()).replace(0, 1, "?"));
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&again), 0);
        QCOMPARE(again.isAnswerAsHeld(), asHeld);
        // The digest depends on the answer and the offset, not on what was held. With "none" and
        // "other" both are unchanged, so it equals the first; with "first" it equals it only if
        // the answer is told as held.
        QCOMPARE(again.answerDigest() == first.answerDigest(), asHeld || held != QLatin1String("first"));
        QCOMPARE(again.getParsingStatus(), ParsingState::Completed);
        // With an item gone the counts need not match those of the first read, so they are
        // compared only when the server is unchanged.
        if (!serverChanged) {
            QCOMPARE(again.getProcessedFilesCount(), first.getProcessedFilesCount());
            QCOMPARE(again.getTotalFilesCount(), first.getTotalFilesCount());
        }
        // A held answer adds nothing to this empty record, hence 0: the caller is expected to keep
        // the items it has. Read whole, it gives 4 items, or 3 after one was removed.
        QCOMPARE(again.itemCount(), asHeld ? 0 : serverChanged ? 3 : 4);
        QVERIFY(!m_session.adapter->soapProxy()->soap->alist);
    }

    // A status the adapter read whole before, asked for again by one who
    // holds it: an answer alike to it is read and checked whole but not
    // parsed, and carries the state and counts read then; a changed one is
    // read whole. One that fails on its way, whichever way, leaves the
    // records the requester holds as they were, and the next is read.
    void statusHeldByTheAdapterIsNotParsedAgain_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("unparsed");
        // Counts the item put in the record beforehand too. "changed" gives 1 + 3 = 4; the alike
        // and the failed answers leave that 1.
        QTest::addColumn<int>("items");
        QTest::newRow("alike") << "alike" << 0 << true << 1;
        QTest::newRow("changed") << "changed" << 0 << false << 4;
        QTest::newRow("cut within its content") << "cut" << 1 << false << 1;
        QTest::newRow("dropped") << "dropped" << 1 << false << 1;
        QTest::newRow("refused by the intake") << "not well-formed" << 1 << false << 1;
        // This body is well-formed XML, unlike the one in the row above; it is refused for its
        // document type.
        QTest::newRow("a document type") << "document type" << 1 << false << 1;
    }

    void statusHeldByTheAdapterIsNotParsedAgain()
    {
        QFETCH(QString, answer);
        QFETCH(int, result);
        QFETCH(bool, unparsed);
        QFETCH(int, items);
        QVERIFY(scan(m_session));
        CExternalStorageParsingInformation first;
        first.setExternalStorageUrl(UsbUrl);
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&first), 0);
        QCOMPARE(first.itemCount(), 4);
        // The adapter's counter runs on through the session, so the test compares the growth from
        // here and not the total.
        const quint64 unparsedBefore = m_session.adapter->answersLeftUnparsed();

        CSimFaultInjector &faults = m_session.env->sim.faults();
        const std::string operation = "GetExternalStorageParsingStatus";
        // The "alike" row has no branch: the server stays as it is and repeats its answer.
        if (answer == QLatin1String("changed")) {
            m_session.env->sim.state().access(
                [](CSimStateData &data) { data.externalStorages.find(Usb)->items.pop_back(); });
            QVERIFY(scan(m_session));
        } else if (answer == QLatin1String("cut")) {
            // The result of add() is checked because a fault that was not set would let the
            // request succeed. A fault strikes one request: the status read at the end of the test
            // gets its answer.
            QVERIFY(faults.add(operation, CSimFault::closeAfterHeader(300)));
        } else if (answer == QLatin1String("dropped")) {
            QVERIFY(faults.add(operation, CSimFault::closeBeforeAnswer()));
        } else if (answer == QLatin1String("not well-formed")) {
            QVERIFY(faults.add(operation, CSimFault::rawBody("<a><b></a>")));
        } else if (answer == QLatin1String("document type")) {
            QVERIFY(faults.add(operation, CSimFault::rawBody("<!DOCTYPE a []><a/>")));
        }
        CExternalStorageParsingInformation again;
        again.setExternalStorageUrl(UsbUrl);
        again.setHeldAnswer(first.answerDigest());
        // Stands for the records the requester already holds. It must stay first in the list,
        // whether the answer is skipped, read or lost.
        CCplInfo earlier;
        earlier.setId(QStringLiteral("earlier"));
        again.addCplInfo(earlier);
        // The records it holds, and those found after them.
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&again), result);
        // The counter grows by one for the alike answer alone. A failed answer is not counted as
        // left unparsed, although no items came of it.
        QCOMPARE(m_session.adapter->answersLeftUnparsed() - unparsedBefore, quint64(unparsed ? 1 : 0));
        QCOMPARE(again.itemCount(), items);
        QCOMPARE(again.getCplInfoList()->first().getId(), QStringLiteral("earlier"));
        // After a failure the record has no new answer to describe, so state, digest and counts
        // are checked on success only.
        if (result == 0) {
            QCOMPARE(again.isAnswerAsHeld(), unparsed);
            QCOMPARE(again.answerDigest() == first.answerDigest(), unparsed);
            QCOMPARE(again.getParsingStatus(), ParsingState::Completed);
            // Although nothing was parsed, the counts have to be there: the adapter supplies those
            // of its earlier whole read.
            if (unparsed) {
                QCOMPARE(again.getTotalFilesCount(), first.getTotalFilesCount());
                QCOMPARE(again.getProcessedFilesCount(), first.getProcessedFilesCount());
            }
        }
        // Checked for the failed rows as well: an answer that broke off must not leave memory in
        // the SOAP context either.
        QVERIFY(!m_session.adapter->soapProxy()->soap->alist);

        // The next status is read as any: alike to the one read last, and
        // told so.
        CExternalStorageParsingInformation next;
        next.setExternalStorageUrl(UsbUrl);
        // Offers the digest of the last answer read successfully. After a failure that is still
        // the first one, and being told it is held shows that the failure did not cost the adapter
        // what it knew.
        next.setHeldAnswer(result == 0 ? again.answerDigest() : first.answerDigest());
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&next), 0);
        QVERIFY(next.isAnswerAsHeld());
        QCOMPARE(next.itemCount(), 0);
        // Binds to one of the two records without copying it. It is the record of the last
        // successful read.
        const CExternalStorageParsingInformation &read = result == 0 ? again : first;
        // Skipped for the "alike" row, whose counts were already compared with those of the first
        // read above.
        if (!read.isAnswerAsHeld())
            QCOMPARE(next.getTotalFilesCount(), read.getTotalFilesCount());
        QCOMPARE(next.getParsingStatus(), ParsingState::Completed);
    }

    // A status of several blocks (its reading is compared with the one
    // held a block at a time): alike, it is not parsed; changed at its
    // start (a scan going on) or only past its first block (a composition's
    // date near its end), it is read whole, as a read that holds nothing
    // reads it; cut past its first block, it fails and leaves the records
    // held as they were.
    void largeStatusIsReadWholeWhereverItChanged_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("alike") << "none";
        QTest::newRow("a scan going on") << "scan";
        QTest::newRow("past its first block") << "late";
        QTest::newRow("cut past its first block") << "cut";
    }

    void largeStatusIsReadWholeWhereverItChanged()
    {
        QFETCH(QString, change);
        const std::string storageUrl = "smb://large/share";
        const QString url = QString::fromStdString(storageUrl);
        // Ten items in thirteen hundred bytes and more: some 4 MB.
        constexpr int Items = 3000;
        // Index 2997 of 3000: the last composition in the storage. A change there lies close to
        // the end of the answer.
        const int lastComposition = Items - 3;
        const CSimExternalStorage storage = CSimExternalStorages::generated(storageUrl, Items);
        // Makes sure of the order in which the generator lays out its items. Were it to change,
        // the "late" row would alter some other kind of item and prove nothing.
        QCOMPARE(storage.items.at(std::size_t(lastComposition)).type, ns1__ItemType__CPL);
        m_session.env->sim.state().access([&](CSimStateData &data) {
            data.addExternalStorage(storage, nowSeconds(m_session));
        });
        // scan() is not used here because it insists on a completed parse, and the "scan" row
        // needs one that is half done.
        CParsingOptions options;
        QCOMPARE(m_session.adapter->parseExternalStorage(url, &options), 0);
        // The "scan" row advances half the duration, so the first status holds a part of the
        // items. The other rows divide by 1 and let the scan finish.
        m_session.env->sim.clock().advance(CSimExternalStorage::ScanDurationMs / (change == QLatin1String("scan") ? 2 : 1));
        CExternalStorageParsingInformation first;
        first.setExternalStorageUrl(url);
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&first), 0);
        // Even the half-finished scan must have found something, as the lists are compared by
        // their last entries further down.
        QVERIFY(first.itemCount() > 0);

        if (change == QLatin1String("scan")) {
            // Half a duration has passed already, so this brings the total to one and a half, well
            // past the end of the scan.
            m_session.env->sim.clock().advance(CSimExternalStorage::ScanDurationMs);
        } else if (change == QLatin1String("late")) {
            // Changes a single date and runs no new scan. State, counts and the number of items
            // stay the same, so nothing before that date gives the change away.
            m_session.env->sim.state().access([&](CSimStateData &data) {
                data.externalStorages.find(storageUrl)->items.at(std::size_t(lastComposition)).setIssueDate(1800000000);
            });
        } else if (change == QLatin1String("cut")) {
            // 2 * 1024 * 1024 is 2097152, about half of the answer's 4 MB or so: a good part has
            // arrived when the connection closes.
            QVERIFY(m_session.env->sim.faults().add(
                "GetExternalStorageParsingStatus", CSimFault::closeAfterHeader(2 * 1024 * 1024)));
        }
        const quint64 unparsedBefore = m_session.adapter->answersLeftUnparsed();
        CExternalStorageParsingInformation again;
        again.setExternalStorageUrl(url);
        again.setHeldAnswer(first.answerDigest());
        if (change == QLatin1String("cut")) {
            CCplInfo earlier;
            earlier.setId(QStringLiteral("earlier"));
            again.addCplInfo(earlier);
            QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&again), 1);
            QCOMPARE(again.itemCount(), 1);
            QCOMPARE(again.getCplInfoList()->first().getId(), QStringLiteral("earlier"));
            // What had arrived up to the cut was alike to the held answer, but that must not count
            // as an alike answer: it has to be complete first.
            QCOMPARE(m_session.adapter->answersLeftUnparsed(), unparsedBefore);
            // The rest of the test compares successful reads, and this row has none to compare.
            return;
        }
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&again), 0);
        const bool alike = change == QLatin1String("none");
        QCOMPARE(m_session.adapter->answersLeftUnparsed() - unparsedBefore, quint64(alike ? 1 : 0));
        QCOMPARE(again.isAnswerAsHeld(), alike);
        // An alike answer leaves this record without items, and last() must not be called on an
        // empty list.
        if (alike)
            return;

        // A read that offers no digest and is therefore parsed whole. It serves as the measure for
        // the read that started out comparing with the held answer.
        CExternalStorageParsingInformation whole;
        whole.setExternalStorageUrl(url);
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&whole), 0);
        QCOMPARE(again.answerDigest(), whole.answerDigest());
        QCOMPARE(again.getProcessedFilesCount(), whole.getProcessedFilesCount());
        QCOMPARE(again.getCplInfoList()->size(), whole.getCplInfoList()->size());
        QCOMPARE(again.getKdmInfoList()->size(), whole.getKdmInfoList()->size());
        QCOMPARE(again.getShowInfoList()->size(), whole.getShowInfoList()->size());
        QCOMPARE(again.getCplInfoList()->last().getId(), whole.getCplInfoList()->last().getId());
        QCOMPARE(again.getCplInfoList()->last().getIssueDate(), whole.getCplInfoList()->last().getIssueDate());
        // Checks that the change really reached the record: a new date in the "late" row, more
        // items than the half-done scan in the other. Without it two equally outdated reads would
        // pass.
        if (change == QLatin1String("late"))
            QVERIFY(again.getCplInfoList()->last().getIssueDate() != first.getCplInfoList()->last().getIssueDate());
        else
            QVERIFY(again.itemCount() > first.itemCount());
    }

    // A storage never scanned has no status: 10644, and the record is left
    // alone. A scan set to fail ends Interrupted with its error.
    void statusOfNeverScannedAndFailedScans()
    {
        CExternalStorageParsingInformation never;
        never.setExternalStorageUrl(UsbUrl);
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&never), int(SimResult::SourceNeverScanned));
        QVERIFY(never.getCplInfoList()->isEmpty());

        // Set before the parse is started. The code is an arbitrary value that the test expects to
        // get back unchanged.
        m_session.env->sim.state().access(
            [](CSimStateData &data) { data.externalStorages.find(Usb)->scanErrorCode = 10900; });
        CParsingOptions options;
        QCOMPARE(m_session.adapter->parseExternalStorage(UsbUrl, &options), 0);
        CExternalStorageParsingInformation running;
        running.setExternalStorageUrl(UsbUrl);
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&running), 0);
        QCOMPARE(running.getParsingStatus(), ParsingState::ScanInProgress);
        // The error belongs to the end of the scan: while it is running the status still reports
        // 0.
        QCOMPARE(running.getError(), 0u);
        m_session.env->sim.clock().advance(CSimExternalStorage::ScanDurationMs);
        CExternalStorageParsingInformation failed;
        failed.setExternalStorageUrl(UsbUrl);
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&failed), 0);
        QCOMPARE(failed.getParsingStatus(), ParsingState::Interrupted);
        QCOMPARE(failed.getError(), 10900u);
        // A scan that ends with an error still reports what it found, here both compositions.
        QCOMPARE(failed.getCplInfoList()->size(), 2);
    }

    // What the server holds already has nothing left to ingest; the rest
    // reports its whole size (a show: its playlist document).
    void foundItemsOnTheServerHaveNothingLeft()
    {
        // Copies the Trailer, items[1], and the show, items[3], into the server's own content. The
        // Feature and the key are left out, to be compared with them.
        m_session.env->sim.state().access([](CSimStateData &data) {
            const CSimExternalStorage &usb = *data.externalStorages.find(Usb);
            data.content.putComposition(usb.items[1].composition);
            data.content.putShow(usb.items[3].show);
        });
        QVERIFY(scan(m_session));
        CExternalStorageParsingInformation status;
        status.setExternalStorageUrl(UsbUrl);
        QCOMPARE(m_session.adapter->getExternalStorageParsingStatus(&status), 0);
        CCplInfo feature;
        CCplInfo trailer;
        // getCplInfo() looks a composition up by its id, fills the second argument and returns
        // whether it was found, so the order of the list plays no part.
        QVERIFY(status.getCplInfo(Feature, feature));
        QVERIFY(status.getCplInfo(Trailer, trailer));
        QCOMPARE(feature.getIngestRemainingSizeInBytes(), 350ull * 1000 * 1000 * 1000);
        QCOMPARE(trailer.getIngestRemainingSizeInBytes(), 0ull);
        // The key is not on the server yet, so its whole size of 12000 bytes is still to be
        // ingested.
        QCOMPARE(status.getKdmInfoList()->first().getIngestRemainingSizeInBytes(), 12000ull);
        QCOMPARE(status.getShowInfoList()->first().getIngestRemainingSizeInBytes(), 0ull);
    }

    // At transfer speed 0 the running job stays running and copies nothing.
    void stalledJobStaysRunning()
    {
        QVERIFY(scan(m_session));
        // Set before the job is added, so that not a single byte is copied at the usual speed.
        m_session.env->sim.state().access([](CSimStateData &data) { data.ingest.setTransferSpeed(0, 0); });
        CAddIngestJobInfo job = jobFor(Trailer, ItemType::CPL, QStringLiteral("Trailer"));
        QString jobId;
        QCOMPARE(m_session.adapter->addIngestJob(&job, jobId), 0);
        // One minute at the usual 100 MB/s would copy 6 GB, three times the Trailer's size. Its 2
        // GB still remaining below shows that nothing moved.
        m_session.env->sim.clock().advance(60000);
        const QVector<CIngestJobInfo> jobs = jobList(m_session);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].getState(), IngestJobState::Running);
        QCOMPARE(jobs[0].getTransferSpeedInBytesPerSecond(), 0ull);
        QCOMPARE(jobs[0].getIngestRemainingSizeInBytes(), 2ull * 1000 * 1000 * 1000);
    }

    // Only the issue date moves into projector time; start and end dates
    // are the server's own.
    void issueDateIsShiftedStartAndEndAreNot()
    {
        m_session.env->sim.state().access([](CSimStateData &data) {
            CSimExternalStorage &usb = *data.externalStorages.find(Usb);
            // Server time 1000 with an offset of 60 minutes, which is 3600 seconds, has to come
            // out as 1000 + 3600 = 4600.
            usb.items[1].setIssueDate(1000);
            data.mainStatus.timeZoneOffsetInMinutes = 60;
        });
        // Reading the main status is what passes the server's time zone on to CDateTime. It has to
        // come before the job list, whose issue date is shifted by that offset.
        CMainStatus status;
        QCOMPARE(m_session.adapter->getMainStatus(&status), 0);
        QCOMPARE(CDateTime::getProjectorTimeZoneOffsetInSeconds(), 3600);
        QVERIFY(scan(m_session));
        // Taken after scan(), which advances the clock, and right before the job is added, so it
        // is the second in which the job starts.
        const qint64 start = nowSeconds(m_session);
        CAddIngestJobInfo job = jobFor(Trailer, ItemType::CPL, QStringLiteral("Trailer"));
        QString jobId;
        QCOMPARE(m_session.adapter->addIngestJob(&job, jobId), 0);
        QVERIFY(!jobId.isEmpty());

        // 2 GB at 100 MB/s: done after 20 s.
        m_session.env->sim.clock().advance(25000);
        const QVector<CIngestJobInfo> jobs = jobList(m_session);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].getId(), jobId);
        QCOMPARE(jobs[0].getIssueDate(), 4600);
        QCOMPARE(jobs[0].getStartDate(), qint32(start));
        // The end is the moment the copy finished, 20 seconds after the start, and not the 25
        // seconds that have passed when the list is read.
        QCOMPARE(jobs[0].getEndDate(), quint64(start + 20));
        QCOMPARE(jobs[0].getState(), IngestJobState::Completed);
        QCOMPARE(jobs[0].getItemType(), ItemType::CPL);
        QCOMPARE(jobs[0].getItemId(), Trailer);
        QCOMPARE(jobs[0].getExternalStorageUrl(), UsbUrl);
        QCOMPARE(jobs[0].getIssuer(), QStringLiteral("Studio Lumière"));
    }

    // Sent as UTF-8 by addIngestJobs, read back as UTF-8 from the list.
    void nonAsciiTitleSurvivesBothWays()
    {
        QVERIFY(scan(m_session));
        // Mixes characters that take two bytes in UTF-8, such as É and Ω, with some that take
        // three, such as the dash and 映. A conversion to Latin-1 on the way would lose some of
        // them.
        const QString title = QStringLiteral("Été à Paris – Ωmega 映画");
        CAddIngestJobInformation request;
        request.addNewIngestJob(jobFor(Feature, ItemType::CPL, title));
        QCOMPARE(m_session.adapter->addIngestJobs(&request), 0);
        // Searches the logged request for the title's raw UTF-8 bytes, so a title sent in another
        // encoding fails here even if it were to come back intact.
        QVERIFY(m_session.env->sim.requestLog()
                    .entriesFor("AddIngestJobs")
                    .back()
                    .body.find(title.toUtf8().toStdString())
            != std::string::npos);
        const QVector<CIngestJobInfo> jobs = jobList(m_session);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs[0].getTitle(), title);
        QCOMPARE(jobs[0].getState(), IngestJobState::Running);
        QVERIFY(jobs[0].getTransferSpeedInBytesPerSecond() > 0);
    }

    // With no jobs the request is still sent and accepted: the list element is there, without an
    // entry in it.
    void emptyRequestSendsAnEmptyJobList()
    {
        CAddIngestJobInformation none;
        QCOMPARE(m_session.adapter->addIngestJobs(&none), 0);
        const std::string body = m_session.env->sim.requestLog().entriesFor("AddIngestJobs").back().body;
        QVERIFY(body.find("jobList") != std::string::npos);
        QVERIFY(body.find("IngestJobToAdd") == std::string::npos);
    }

    // A refused job leaves the caller's id as it was; a job for an item no
    // parse has found is refused.
    void refusedJobKeepsTheJobId()
    {
        // No scan is run first. The Feature is on the storage, but the server does not know it
        // before a parse has found it.
        CAddIngestJobInfo job = jobFor(Feature, ItemType::CPL, QStringLiteral("Feature"));
        QString jobId = QStringLiteral("unchanged");
        QCOMPARE(m_session.adapter->addIngestJob(&job, jobId), int(SimResult::UnknownId));
        QCOMPARE(jobId, QStringLiteral("unchanged"));
    }

    // The connection drops while the list is read: 1, and the list keeps
    // what it held.
    void droppedConnectionLeavesTheJobListUntouched()
    {
        CIngestJobInformation jobs;
        CIngestJobInfo kept;
        kept.setId(QStringLiteral("kept"));
        jobs.addIngestJob(&kept);
        m_session.env->sim.faults().add("GetIngestJobList", CSimFault::closeBeforeAnswer());
        QCOMPARE(m_session.adapter->getIngestJobList(&jobs), 1);
        QCOMPARE(jobs.getIngestJobList()->size(), 1);
        QCOMPARE(jobs.getIngestJobList()->first().getId(), QStringLiteral("kept"));
        // The caller sees nothing but the code 1; the log is where the failing operation is named.
        QVERIFY(PendrelTest::readLogFiles().contains(
            QStringLiteral("CWebServiceProxy::getIngestJobList() Soap error")));
    }

    // A list with two nil entries is a valid answer: the call succeeds and adds no job for them.
    void nilJobsAreSkipped()
    {
        m_session.env->sim.faults().add("GetIngestJobList",
            CSimFault::rawBody(
                CSimCannedBody::nilListItems("GetIngestJobList", "list", "IngestJobStatus", 2)));
        // Starts at -1 so that the 0 checked below must come from the call. The code matters here
        // because a failed call would give an empty list too.
        int result = -1;
        QVERIFY(jobList(m_session, &result).isEmpty());
        QCOMPARE(result, 0);
    }

    // Two jobs queue behind each other: a switch runs the second, an abort
    // cancels the first, the main status follows the running job, and the
    // history clears the ended jobs only.
    void queueSwitchAbortAndHistory()
    {
        QVERIFY(scan(m_session));
        CAddIngestJobInfo feature = jobFor(Feature, ItemType::CPL, QStringLiteral("Feature"));
        CAddIngestJobInfo trailer = jobFor(Trailer, ItemType::CPL, QStringLiteral("Trailer"));
        QString featureId;
        QString trailerId;
        QCOMPARE(m_session.adapter->addIngestJob(&feature, featureId), 0);
        QCOMPARE(m_session.adapter->addIngestJob(&trailer, trailerId), 0);
        QVector<CIngestJobInfo> jobs = jobList(m_session);
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs[0].getState(), IngestJobState::Running);
        QCOMPARE(jobs[1].getState(), IngestJobState::Pending);

        // Puts the waiting job in front of the one that is running.
        QCOMPARE(m_session.adapter->switchToIngestJob(trailerId), 0);
        CMainStatus status;
        QCOMPARE(m_session.adapter->getMainStatus(&status), 0);
        QCOMPARE(status.getCurrentIngestJobId(), trailerId);
        QCOMPARE(status.getCurrentIngestJobState(), IngestJobState::Running);
        QCOMPARE(status.getCurrentIngestJobTitle(), QStringLiteral("Trailer"));

        m_session.env->sim.clock().advance(10000);
        QCOMPARE(m_session.adapter->getMainStatus(&status), 0);
        // Ten seconds at 100 MB/s: 1000 MB of the Trailer's 2 GB are done.
        QCOMPARE(status.getCurrentIngestJobDoneSizeInBytes(), 1000ull * 1000 * 1000);

        QCOMPARE(m_session.adapter->abortIngestJobs({featureId}), 0);
        // 10 + 20 = 30 seconds since the switch, and the Trailer needs 20, so it has completed by
        // now.
        m_session.env->sim.clock().advance(20000);
        jobs = jobList(m_session);
        QCOMPARE(jobs.size(), 2);
        // Matches the jobs by id, as the switch may have changed their order in the list.
        for (const CIngestJobInfo &job : jobs)
            QCOMPARE(job.getState(),
                job.getId() == featureId ? IngestJobState::Canceled : IngestJobState::Completed);
        // The job is known but already cancelled, so it is refused by its state; the job id in the
        // next check is not known at all.
        QCOMPARE(m_session.adapter->abortIngestJobs({featureId}), int(SimResult::WrongState));
        QCOMPARE(m_session.adapter->switchToIngestJob(QStringLiteral("none")), int(SimResult::UnknownId));

        QCOMPARE(m_session.adapter->clearIngestJobHistory(), 0);
        // Both jobs have ended by now, one cancelled and one completed, so clearing the history
        // leaves nothing.
        QVERIFY(jobList(m_session).isEmpty());
        // front() is the first of the two abort requests, the one the server accepted.
        QVERIFY(m_session.env->sim.requestLog()
                    .entriesFor("AbortIngestJobs")
                    .front()
                    .body.find(featureId.toStdString())
            != std::string::npos);
    }

    // Scan the storage, pick a composition from what it found, queue it and
    // let the clock run: the composition is then one of the server's.
    void ingestedCompositionJoinsTheCompositionList()
    {
        CCplInformation before;
        QCOMPARE(m_session.adapter->getCplList(&before), 0);
        CCplInfo found;
        // Makes sure the Trailer is not on the server beforehand; otherwise finding it at the end
        // would prove nothing.
        QVERIFY(!before.getCplById(Trailer, found));

        QVERIFY(scan(m_session));
        CCplInformation page;
        QCOMPARE(m_session.adapter->getParsedCplListPage(UsbUrl, 0, 10, &page), 0);
        QVERIFY(page.getCplById(Trailer, found));
        // Id and title are taken from the record the scan returned, as a user picking from the
        // list would do, and the title is compared again after the ingest.
        CAddIngestJobInfo job = jobFor(found.getId(), ItemType::CPL, found.getTitle());
        QString jobId;
        QCOMPARE(m_session.adapter->addIngestJob(&job, jobId), 0);
        // The Trailer takes 20 seconds to copy; one more second puts the reading clearly past its
        // end.
        m_session.env->sim.clock().advance(21000);

        CCplInformation after;
        QCOMPARE(m_session.adapter->getCplList(&after), 0);
        CCplInfo ingested;
        QVERIFY(after.getCplById(Trailer, ingested));
        QCOMPARE(ingested.getTitle(), found.getTitle());
        QCOMPARE(ingested.getIngestRemainingSizeInBytes(), 0ull);
    }

    // A completed job's item joins the server's content and moves the
    // matching list's last-change time.
    void completedJobDeliversItsItem()
    {
        QVERIFY(scan(m_session));
        // Read after the scan, so that what has changed by the second status is due to the job and
        // not to the parse.
        CMainStatus before;
        QCOMPARE(m_session.adapter->getMainStatus(&before), 0);
        CAddIngestJobInfo job = jobFor(Trailer, ItemType::CPL, QStringLiteral("Trailer"));
        QString jobId;
        QCOMPARE(m_session.adapter->addIngestJob(&job, jobId), 0);
        m_session.env->sim.clock().advance(21000);
        CMainStatus after;
        QCOMPARE(m_session.adapter->getMainStatus(&after), 0);
        // The times must have grown, not just differ: the clock is 21 seconds further on than at
        // the first status.
        QVERIFY(after.getCplListLastChangeTime() > before.getCplListLastChangeTime());
        QVERIFY(after.getIngestJobsLastChangeTime() > before.getIngestJobsLastChangeTime());
        QCOMPARE(after.getCurrentIngestJobState(), IngestJobState::None);
        // Looks straight into the simulator's content instead of asking through the adapter, so
        // the delivery is confirmed on the server's side.
        const bool delivered = m_session.env->sim.state().access([&](const CSimStateData &data) {
            return data.content.compositions().find(Trailer.toStdString());
        });
        QVERIFY(delivered);
    }

private:
    // Shared by the tests as a member and opened in init(). It gives access to the adapter under
    // test and, through env, to the simulator behind it.
    OperatorSession m_session;
};

// The test class is declared in a source file rather than a header, so the code moc generates for
// its Q_OBJECT is included below, after the class.
PENDREL_TEST_MAIN(TestServerIngest)
#include "tst_serveringest.moc"
