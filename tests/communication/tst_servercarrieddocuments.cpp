/*
 * Makes the simulated server answer with a show or schedule document of the test's choosing, reads
 * it through the adapter and checks the result code, the record and the captured warnings. One
 * table holds documents beyond the limits, the other well-formed ones of 1 and 2000 entries; each
 * covers the three operations that carry such documents. Server and adapter are started once and
 * shared by the rows, so every row sets its own canned answer and clears it after the read.
 */
#include "AdapterTestServer.h"
#include "CScheduledShowsInformation.h"
#include "CShowDetailedInformation.h"
#include "CSimCannedBody.h"
#include "CWebServiceProxy.h"
#include "CapturedWarnings.h"
#include "HostileDocuments.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

// A show or schedule document that an answer carries as text passes the
// same intake as every document the console reads: one nested deeper, or
// of more elements, than any real one is refused before it is parsed, with
// its reason in the log; the caller's record is left as it was and the
// adapter reads the next answer normally. Real documents are read.

namespace {

// Pairs an operation with the root element of the document its answer carries. The root is used to
// build the document and to find it named in the warning.
struct Carrier
{
    const char *operation;
    const char *root;
};

const Carrier Carriers[] = {
    {"GetSelectedShow", "ShowPlaylist"},
    {"GetShow", "ShowPlaylist"},
    {"GetSchedule", "SmsSchedule"},
};

// Reads the operation's document into a record holding one entry; the
// result and the entries the record then holds.
std::pair<int, int> readDocument(CWebServiceProxy &adapter, const std::string &operation)
{
    // A schedule is judged by its number of shows: 1 means the held show alone is still there, 0
    // that the record was emptied, 2 that something was added to it.
    if (operation == "GetSchedule") {
        CScheduledShowsInformation schedule;
        CScheduledShowInfo held;
        held.setShowTitle(QStringLiteral("held"));
        held.setShowStartTime(100);
        schedule.addShowToSchedule(held);
        const int result = adapter.getSchedule(0, 86400, &schedule, 0);
        return {result, int(schedule.getAllShowsFromSchedule().size())};
    }
    CShowDetailedInformation show;
    show.setContentTitleText(QStringLiteral("held"));
    const int result = operation == "GetShow" ? adapter.getShow(QStringLiteral("show-1"), &show)
                                              : adapter.getSelectedShow(&show);
    // A show record has one title, so the held entry counts as 1 only while that title is
    // unchanged.
    return {result, show.getContentTitleText() == QStringLiteral("held") ? 1 : 0};
}

QByteArray realDocument(const Carrier &carrier, int entries)
{
    QByteArray document;
    // Wrapped in a QByteArray so that the texts are compared and not two pointers.
    if (QByteArray(carrier.root) == "SmsSchedule") {
        document = "<SmsSchedule><ScheduledShows>";
        // Entries differ only in their id, s0, s1 and so on. Their equal titles and start times
        // must not make the reader merge them, since the test expects every one back.
        for (int i = 0; i < entries; ++i)
            document += "<ScheduledShow><ScheduleId>s" + QByteArray::number(i) + "</ScheduleId><ShowTitle>Evening"
                        "</ShowTitle><StartDate>1970-01-01T01:00:00</StartDate><DurationInSeconds>60"
                        "</DurationInSeconds></ScheduledShow>";
        return document + "</ScheduledShows></SmsSchedule>";
    }
    document = "<ShowPlaylist><Id>show-1</Id><ContentTitleText>Evening</ContentTitleText><ClipList>";
    for (int i = 0; i < entries; ++i)
        document += "<Clip><Type>cpl</Type><Id>urn:uuid:" + QByteArray::number(i) + "</Id><CueList><Cue>"
                    "<OffsetInMilliseconds>0</OffsetInMilliseconds><Name>Lights</Name></Cue></CueList></Clip>";
    return document + "</ClipList></ShowPlaylist>";
}

} // namespace

class TestServerCarriedDocuments : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Fills both members, which the tests then use without checking them for null.
        QVERIFY(AdapterTestServer::startForTestCase(m_env, &m_adapter));
    }
    void cleanupTestCase()
    {
        // The adapter goes first, while the server it talks to still exists.
        m_adapter.reset();
        m_env.reset();
    }

    void documentBeyondTheBoundsRefused_data()
    {
        using namespace HostileDocuments;
        // The row stores an index into Carriers, as a plain int needs no registration as a test
        // data type.
        QTest::addColumn<int>("carrier");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("reason");
        const QString deep = QStringLiteral("the document nests its elements more than 64 deep");
        for (int index = 0; index < int(std::size(Carriers)); ++index) {
            const Carrier &carrier = Carriers[index];
            for (const int depth : {20000, 40000, 100000})
                QTest::addRow("%s: %d nested", carrier.operation, depth) << index << nested(carrier.root, depth)
                                                                         << deep;
            QTest::addRow("%s: 250 000 elements", carrier.operation)
                << index << manyElements(carrier.root, 250000)
                << QStringLiteral("the document has more than 200000 elements");
        }
    }
    void documentBeyondTheBoundsRefused()
    {
        QFETCH(int, carrier);
        QFETCH(QByteArray, document);
        QFETCH(QString, reason);
        const std::string operation = Carriers[carrier].operation;
        // The document is escaped so that it travels as text inside the answer's data element.
        // Unescaped, its elements would be part of the answer itself and not of a carried
        // document.
        QVERIFY(m_env->sim.faults().add(
            operation, CSimFault::rawBody(CSimCannedBody::valueAt(operation, {"data"},
                                                                  HostileDocuments::escaped(document).toStdString()))));
        // Capturing starts after the answer is set up and ends right after the read, so the count
        // of warnings below belongs to this read alone.
        PendrelTest::CapturedWarnings captured;
        const auto [result, held] = readDocument(*m_adapter, operation);
        const QStringList warnings = captured.take();
        // Cleared before the checks, because a failed check leaves the test at once and the canned
        // answer would still be in place for the next row.
        m_env->sim.faults().clear();
        QCOMPARE(result, 1);
        QCOMPARE(held, 1);
        // A refusal is reported exactly once, and that one warning names both the document's root
        // and the limit it broke.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QLatin1String(Carriers[carrier].root)), qPrintable(warnings.first()));
        QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
        // The next answer is read normally.
        QString details;
        // Uses the same adapter without a new login, so a refusal that spoiled its state would
        // show here.
        QCOMPARE(m_adapter->getVersionDetails(details), 0);
    }

    // Real documents, large ones too, are read whole.
    void realDocumentRead_data()
    {
        QTest::addColumn<int>("carrier");
        QTest::addColumn<int>("entries");
        for (int index = 0; index < int(std::size(Carriers)); ++index) {
            // The large documents stay well below the limit of 200000 elements: 2000 clips of 7
            // elements each and 4 around them make 14004, and 2000 scheduled shows of 5 elements
            // and 2 around them make 10002.
            for (const int entries : {1, 2000})
                QTest::addRow("%s: %d entries", Carriers[index].operation, entries) << index << entries;
        }
    }
    void realDocumentRead()
    {
        QFETCH(int, carrier);
        QFETCH(int, entries);
        const std::string operation = Carriers[carrier].operation;
        const QByteArray document = realDocument(Carriers[carrier], entries);
        QVERIFY(m_env->sim.faults().add(
            operation, CSimFault::rawBody(CSimCannedBody::valueAt(operation, {"data"},
                                                                  HostileDocuments::escaped(document).toStdString()))));
        PendrelTest::CapturedWarnings captured;
        // Starts at neither 0 nor 1, the two results these tests expect, so it cannot be mistaken
        // for an answer.
        int result = -1;
        int read = 0;
        if (operation == "GetSchedule") {
            CScheduledShowsInformation schedule;
            result = m_adapter->getSchedule(0, 86400, &schedule, 0);
            read = int(schedule.getAllShowsFromSchedule().size());
        } else {
            // For a document with 2000 clips the count is 1999, and for one with a single clip it
            // is 0; the 1 added below makes both equal to the number of entries.
            CShowDetailedInformation show;
            result = operation == "GetShow" ? m_adapter->getShow(QStringLiteral("show-1"), &show)
                                            : m_adapter->getSelectedShow(&show);
            // The count leaves out the editor's blank clip.
            read = show.getClipCount() + 1;
        }
        m_env->sim.faults().clear();
        QCOMPARE(result, 0);
        QCOMPARE(read, entries);
        // A document within the limits must be read without any warning.
        QCOMPARE(captured.take(), QStringList());
    }

private:
    // Declared before the adapter: members are destroyed in reverse order, so the server outlives
    // the adapter even if the cleanup did not run.
    std::unique_ptr<AdapterTestServer> m_env;
    std::unique_ptr<CWebServiceProxy> m_adapter;
};

PENDREL_TEST_MAIN(TestServerCarriedDocuments)
#include "tst_servercarrieddocuments.moc"
