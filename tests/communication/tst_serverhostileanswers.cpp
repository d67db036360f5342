#include "AdapterTestServer.h"
#include "AnswerXmlBounds.h"
#include "CCplInformation.h"
#include "CDateTime.h"
#include "CKdmInformation.h"
#include "CMainStatus.h"
#include "CPlayerStatus.h"
#include "CSimCannedBody.h"
#include "CSimDefaultRecord.h"
#include "CSimRawAnswer.h"
#include "CCplCheckStatus.h"
#include "CExternalStorageParsingInformation.h"
#include "CFileSystemCheckStatus.h"
#include "CLiveIpStreamingDetectionStatus.h"
#include "CParsingReport.h"
#include "CPlayerRecoveryInformation.h"
#include "CProductInformation.h"
#include "CProjectorLightOutputMode.h"
#include "CProjectorStatus.h"
#include "CRAIDStatus.h"
#include "CSecureLogExportStatus.h"
#include "CStorageStatus.h"
#include "CSystemLogExportStatus.h"
#include "CTestSettingsStatus.h"
#include "CUserInfo.h"
#include "CWebServiceProxy.h"
#include "CapturedWarnings.h"
#include "ContentCoding.h"
#include "PendrelTestMain.h"
#include "StdStringMetaType.h"
#include "TestLog.h"
#include "soapsms_USCORE1Soap12Proxy.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QScopeGuard>
#include <QThread>

#include <ctime>
#include <iterator>
#include <memory>

// Answers that are slow, broken or hostile: each read fails with 1 within
// its bound, without a crash, and leaves the caller's records (and the
// process-wide time-zone offset) as they were.

Q_DECLARE_METATYPE(CSimFault)
Q_DECLARE_METATYPE(ContentCoding::Kind)

namespace {

// The adapter's waits in this test: 1 s per wait, so 3 s for one message.
constexpr int WaitSeconds = 1;
constexpr qint64 BoundMs = (3 * WaitSeconds + 2) * 1000;
constexpr qint64 SentinelOffset = 4242;

// A reader slower than the transfer time-out, whatever the build: gSOAP's
// hook for an element it does not know (the adapter's) is held up until the
// time-out, counted as gSOAP counts it, has passed.
int (*adapterIgnoresElement)(struct soap *, const char *) = nullptr;

int ignoreElementPastTheTransferTimeOut(struct soap *soap, const char *tag)
{
    while (std::difftime(std::time(nullptr), std::time_t(soap->start)) <= soap->transfer_timeout)
        QThread::msleep(20);
    return adapterIgnoresElement(soap, tag);
}

CMainStatus sentinelMainStatus()
{
    CMainStatus status;
    status.setAuditoriumName(QStringLiteral("before"));
    status.setPlayerState(PlayerState::Paused);
    status.setLocalTime(17);
    status.setPlayerCurrentPositionInMilliseconds(99);
    return status;
}

CPlayerStatus sentinelPlayerStatus()
{
    CPlayerStatus status;
    status.setTitle(QStringLiteral("before"));
    status.setState(PlayerState::Paused);
    status.setCurrentPositionInMilliseconds(99);
    return status;
}

// The text field of each status answer the tests fill.
std::vector<std::string> titlePath(const std::string &operation)
{
    return {"status", operation == "GetMainStatus" ? "AuditoriumName" : "Title"};
}

// The whole HTTP answer of `compressed`, content compressed with `coding`,
// with its length or in chunks of at most 1000 bytes.
std::string httpAnswerOf(ContentCoding::Kind coding, const std::string &compressed, bool chunked)
{
    std::vector<std::string> fields {"Content-Type: application/soap+xml; charset=utf-8",
                                     std::string("Content-Encoding: ") + ContentCoding::name(coding)};
    if (!chunked) {
        fields.push_back("Content-Length: " + std::to_string(compressed.size()));
        return CSimRawAnswer::header(fields) + compressed;
    }
    fields.push_back("Transfer-Encoding: chunked");
    std::string answer = CSimRawAnswer::header(fields);
    for (std::size_t at = 0; at < compressed.size(); at += 1000)
        answer += CSimRawAnswer::chunk(compressed.substr(at, 1000));
    return answer + CSimRawAnswer::lastChunk();
}

// An answer of `content` as it stands, with these codings named in its
// Content-Encoding field (none when empty), its length or in chunks.
std::string codedAnswer(const std::string &codings, const std::string &content, bool chunked, int status = 200)
{
    std::vector<std::string> fields {"Content-Type: application/soap+xml; charset=utf-8"};
    if (!codings.empty())
        fields.push_back("Content-Encoding: " + codings);
    if (!chunked) {
        fields.push_back("Content-Length: " + std::to_string(content.size()));
        return CSimRawAnswer::header(fields, status) + content;
    }
    fields.push_back("Transfer-Encoding: chunked");
    return CSimRawAnswer::header(fields, status) + CSimRawAnswer::chunk(content) + CSimRawAnswer::lastChunk();
}

// An answer of `content` as it stands, coded as `codings` says, in chunks
// cut where `cuts` say (offsets into the content, in order).
std::string chunkedAt(const std::string &codings, const std::string &content, const std::vector<std::size_t> &cuts)
{
    std::string answer = CSimRawAnswer::header({"Content-Type: application/soap+xml; charset=utf-8",
                                                "Content-Encoding: " + codings, "Transfer-Encoding: chunked"});
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        answer += CSimRawAnswer::chunk(content.substr(from, cut - from));
        from = cut;
    }
    return answer + CSimRawAnswer::chunk(content.substr(from)) + CSimRawAnswer::lastChunk();
}

// Reads the status of `operation` into a copy of the sentinel; its result,
// and the text field the tests fill.
std::pair<int, QString> readStatus(CWebServiceProxy &adapter, const std::string &operation)
{
    if (operation == "GetMainStatus") {
        CMainStatus status = sentinelMainStatus();
        const int result = adapter.getMainStatus(&status);
        return {result, status.getAuditoriumName()};
    }
    CPlayerStatus status = sentinelPlayerStatus();
    const int result = adapter.getPlayerStatus(&status);
    return {result, status.getTitle()};
}

// Each operation whose answer carries a single record, its record's element,
// and a call of it into a default record.
struct RecordOperation
{
    const char *operation;
    const char *record;
    int (*call)(CWebServiceProxy &adapter);
};

const RecordOperation RecordOperations[] = {
    {"GetMainStatus", "status", [](CWebServiceProxy &a) { CMainStatus r; return a.getMainStatus(&r); }},
    {"GetPlayerStatus", "status", [](CWebServiceProxy &a) { CPlayerStatus r; return a.getPlayerStatus(&r); }},
    {"GetPlayerRecoveryInformation", "recovery",
     [](CWebServiceProxy &a) { CPlayerRecoveryInformation r; return a.getPlayerRecoveryInformation(&r); }},
    {"GetCurrentUser", "user", [](CWebServiceProxy &a) { CUserInfo r; return a.getCurrentUser(&r); }},
    {"GetProductInformation", "productInfo",
     [](CWebServiceProxy &a) { CProductInformation r; return a.getProductInformation(&r); }},
    {"GetCplCheckStatus", "status", [](CWebServiceProxy &a) { CCplCheckStatus r; return a.getCplCheckStatus(&r); }},
    {"GetExternalStorageParsingStatus", "status",
     [](CWebServiceProxy &a) { CExternalStorageParsingInformation r; return a.getExternalStorageParsingStatus(&r); }},
    {"GetParsingReport", "report",
     [](CWebServiceProxy &a) { CParsingReport r; return a.getParsingReport(QStringLiteral("usb://a"), &r); }},
    {"GetProjectorStatus", "status", [](CWebServiceProxy &a) { CProjectorStatus r; return a.getProjectorStatus(&r); }},
    {"GetProjectorLightOutputMode", "lightOutputMode",
     [](CWebServiceProxy &a) { CProjectorLightOutputMode r; return a.getProjectorLightOutputMode(&r); }},
    {"GetLiveIpStreamingDetectionStatus", "status",
     [](CWebServiceProxy &a) { CLiveIpStreamingDetectionStatus r; return a.getLiveIpStreamingDetectionStatus(&r); }},
    {"GetStorageStatus", "status", [](CWebServiceProxy &a) { CStorageStatus r; return a.getStorageStatus(r); }},
    {"GetRAIDStatus", "status", [](CWebServiceProxy &a) { CRAIDStatus r; return a.getRAIDStatus(&r); }},
    {"GetFileSystemCheckStatus", "status",
     [](CWebServiceProxy &a) { CFileSystemCheckStatus r; return a.getFileSystemCheckStatus(&r); }},
    {"GetTestSettingsStatus", "status",
     [](CWebServiceProxy &a) { CTestSettingsStatus r; return a.getTestSettingsStatus(&r); }},
    {"GetSecureLogExportStatus", "status",
     [](CWebServiceProxy &a) { CSecureLogExportStatus r; return a.getSecureLogExportStatus(&r); }},
    {"GetSystemLogExportStatus", "status",
     [](CWebServiceProxy &a) { CSystemLogExportStatus r; return a.getSystemLogExportStatus(&r); }},
};

// The record without its last field.
std::string withoutLastField(std::string record)
{
    const std::size_t end = record.rfind("</ns1:");
    return record.erase(record.rfind("<ns1:", end), end - record.rfind("<ns1:", end));
}

// The status answer with `children` first within its status record.
std::string statusWith(const std::string &children)
{
    std::string body = CSimCannedBody::valueAt("GetMainStatus", {"status", "AuditoriumName"}, "Auditorium 1");
    return body.insert(body.find("<ns1:status>") + std::string("<ns1:status>").size(), children);
}

// `count` elements, of `perElement` attributes each; the attributes of
// names of their own, from n<first> on, or the same names (a0, a1, ...) on
// each element.
std::string elements(int count, int perElement, bool newNames = false, int first = 0)
{
    std::string xml;
    int name = first;
    for (int e = 0; e < count; ++e) {
        xml += "<a";
        for (int i = 0; i < perElement; ++i)
            xml += (newNames ? " n" + std::to_string(name++) : " a" + std::to_string(i)) + "=\"1\"";
        xml += "/>";
    }
    return xml;
}

} // namespace

class TestServerHostileAnswers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        AdapterTestServer::writeMonitorPasswordFile();
    }

    void hostileAnswer_data()
    {
        QTest::addColumn<std::string>("operation");
        QTest::addColumn<CSimFault>("fault");
        QTest::addColumn<int>("expected");

        for (const std::string operation : {"GetMainStatus", "GetPlayerStatus"}) {
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::newRow((operation + ": " + name).c_str()) << operation;
            };
            row("delay past the time-out") << CSimFault::delay(WaitSeconds * 1000 + 1500) << 1;
            row("no answer") << CSimFault::noAnswer() << 1;
            row("close before the answer") << CSimFault::closeBeforeAnswer() << 1;
            row("close mid-answer") << CSimFault::closeAfterBytes(300) << 1;
            row("trickle") << CSimFault::trickle(40) << 1;
            row("malformed XML") << CSimFault::rawBody(CSimCannedBody::malformedXml(operation)) << 1;
            row("unknown enumeration name")
                << CSimFault::rawBody(CSimCannedBody::valueAt(
                       operation, {"status", operation == "GetMainStatus" ? "PlayerState" : "State"}, "Dancing"))
                << 1;
            row("response of another name") << CSimFault::rawBody(CSimCannedBody::wrongElement(operation)) << 1;
            row("empty Body") << CSimFault::rawBody(CSimCannedBody::envelope("")) << 1;
            row("HTTP 500") << CSimFault::httpStatusOnly(500) << 1;
            row("SOAP Fault") << CSimFault::soapFault() << 1;
            row("SOAP Fault, sender") << CSimFault::soapFault(true) << 1;
            row("refusal") << CSimFault::result(10900) << 10900;
            row("nil status") << CSimFault::rawBody(CSimCannedBody::nilRecord(operation, "status")) << 1;
        }
        // A time-zone offset no place has (beyond 14 hours either way).
        for (const char *minutes : {"841", "-841", "2147483647", "-2147483648"}) {
            QTest::newRow((std::string("GetMainStatus: time-zone offset ") + minutes).c_str())
                << std::string("GetMainStatus")
                << CSimFault::rawBody(
                       CSimCannedBody::valueAt("GetMainStatus", {"status", "TimeZoneOffsetInMinutes"}, minutes))
                << 1;
        }
    }

    void hostileAnswer()
    {
        QFETCH(std::string, operation);
        QFETCH(CSimFault, fault);
        QFETCH(int, expected);
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        adapter->setTimeOut(WaitSeconds, WaitSeconds);
        QVERIFY(env.sim.faults().add(operation, fault));
        CDateTime::setProjectorTimeZoneOffsetInSeconds(SentinelOffset);

        CMainStatus mainStatus = sentinelMainStatus();
        CPlayerStatus playerStatus = sentinelPlayerStatus();
        QElapsedTimer timer;
        timer.start();
        const int result = operation == "GetMainStatus" ? adapter->getMainStatus(&mainStatus)
                                                        : adapter->getPlayerStatus(&playerStatus);
        const qint64 elapsed = timer.elapsed();

        QCOMPARE(result, expected);
        QVERIFY2(elapsed < BoundMs, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
        CMainStatus mainBefore = sentinelMainStatus();
        CPlayerStatus playerBefore = sentinelPlayerStatus();
        QCOMPARE(mainStatus.toJsonVariantMap(), mainBefore.toJsonVariantMap());
        QCOMPARE(playerStatus.toJsonVariantMap(), playerBefore.toJsonVariantMap());
        QCOMPARE(CDateTime::getProjectorTimeZoneOffsetInSeconds(), SentinelOffset);

        // The adapter recovers: the next answer is read normally.
        env.sim.faults().clear();
        QCOMPARE(adapter->getMainStatus(&mainStatus), 0);
        QCOMPARE(mainStatus.getAuditoriumName(), QStringLiteral("Auditorium 1"));
    }

    // An answer with result 0 that lacks the record its operation must
    // carry is a failed read: 1, one warning that names the operation and
    // the missing record. A record the server sends as nil says it has none,
    // which only the main status and the player status cannot do without.
    void answerWithoutItsRecord_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<std::string>("body");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("reason");
        for (int index = 0; index < int(std::size(RecordOperations)); ++index) {
            const RecordOperation &op = RecordOperations[index];
            const std::string result = CSimCannedBody::resultElement(op.operation, 0);
            const std::string record = op.record;
            const QString noRecord = QStringLiteral("the answer has no %1 record").arg(QLatin1String(op.record));
            const auto row = [&](const char *shape, const std::string &children, int expected, const QString &reason) {
                QTest::addRow("%s: %s", op.operation, shape)
                    << index << CSimCannedBody::response(op.operation, result + children) << expected << reason;
            };
            row("record missing", "", 1, noRecord);
            // The reader would pass over them: refused as they arrive.
            const QString response = QStringLiteral("directly within ns1:%1Response").arg(QLatin1String(op.operation));
            row("a CDATA section in its place", "<![CDATA[<ns1:" + record + "/>]]>", 1,
                QStringLiteral("the answer holds a CDATA section ") + response);
            row("text in its place", "no record here", 1, QStringLiteral("the answer holds text ") + response);
            row("its element holding text", CSimCannedBody::element(record, "text"), 1,
                noRecord + QStringLiteral(" (its element holds no fields)"));
            row("its element holding a CDATA section", CSimCannedBody::element(record, "<![CDATA[x]]>"), 1,
                noRecord + QStringLiteral(" (its element holds no fields)"));
            // What the interface requires of the record, and beside it
            // what a later server adds.
            const std::string whole = CSimDefaultRecord::of(op.operation, record);
            const QString notWhole = QStringLiteral("the answer has no whole %1 record (it lacks ")
                                         .arg(QLatin1String(op.record));
            const std::string later = CSimCannedBody::element("AddedLater", "x");
            row("its element holding only an element the console does not know",
                CSimCannedBody::element(record, later), 1, notWhole);
            row("its last field missing", withoutLastField(whole), 1, notWhole);
            row("whole", whole, 0, QString());
            if (std::string(op.operation) == "GetMainStatus")
                row("only its auditorium's name", CSimCannedBody::element(record, CSimCannedBody::element(
                                                      "AuditoriumName", "Auditorium 1")), 1, notWhole);
            row("whole, and a field a later server adds",
                CSimDefaultRecord::withField(whole, "AddedLater", later), 0, QString());
            // Records the console cannot show, or write back, without.
            const bool nilAllowed = std::string(op.operation) != "GetMainStatus"
                                    && std::string(op.operation) != "GetPlayerStatus"
                                    && std::string(op.operation) != "GetProjectorLightOutputMode";
            QTest::addRow("%s: nil record", op.operation)
                << index << CSimCannedBody::nilRecord(op.operation, record) << (nilAllowed ? 0 : 1)
                << (nilAllowed ? QString() : noRecord + QStringLiteral(" (it is nil)"));
        }
    }

    void answerWithoutItsRecord()
    {
        QFETCH(int, index);
        QFETCH(std::string, body);
        QFETCH(int, expected);
        QFETCH(QString, reason);
        const RecordOperation &op = RecordOperations[index];
        if (!m_records) {
            m_records = std::make_unique<AdapterTestServer>();
            QVERIFY2(m_records->server.started(), m_records->server.error().c_str());
        }
        auto adapter = m_records->adapter();
        QVERIFY(adapter->isLoggedIn());
        m_records->sim.faults().clear();
        QVERIFY(m_records->sim.faults().add(op.operation, CSimFault::rawBody(body)));

        PendrelTest::CapturedWarnings captured;
        const int result = op.call(*adapter);
        const QStringList warnings = captured.take();
        m_records->sim.faults().clear();
        QVERIFY2(result == expected, qPrintable(QStringLiteral("result %1: %2").arg(result).arg(warnings.join(u'\n'))));
        QCOMPARE(warnings.size(), expected == 1 ? 1 : 0);
        if (expected == 1) {
            QVERIFY2(warnings.first().contains(QLatin1String(op.operation), Qt::CaseInsensitive),
                     qPrintable(warnings.first()));
            QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
        }
    }

    void cleanupTestCase() { m_records.reset(); }

    // The fields a later interface version added are required of a server
    // of that version only: an older one, or one that does not tell its
    // version, is read without them.
    void laterFieldsRequiredOfLaterServers_data()
    {
        QTest::addColumn<std::string>("version");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("lacking");
        QTest::newRow("1.0") << std::string("1.0") << 0 << QString();
        QTest::newRow("unknown") << std::string("nil") << 0 << QString();
        QTest::newRow("1.1") << std::string("1.1") << 1 << QStringLiteral("it lacks PlayerMode2)");
        QTest::newRow("1.2") << std::string("1.2") << 1 << QStringLiteral("it lacks FileSystemState, PlayerMode2)");
    }
    void laterFieldsRequiredOfLaterServers()
    {
        QFETCH(std::string, version);
        QFETCH(int, expected);
        QFETCH(QString, lacking);
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        env.setApiVersion(version);
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        std::string status = CSimCannedBody::valueAt("GetMainStatus", {"status", "AuditoriumName"}, "Older");
        for (const std::string later : {"PlayerMode2", "FileSystemState"}) {
            const std::size_t start = status.find("<ns1:" + later + ">");
            const std::string end = "</ns1:" + later + ">";
            status.erase(start, status.find(end) + end.size() - start);
        }
        QVERIFY(env.sim.faults().add("GetMainStatus", CSimFault::rawBody(status)));
        PendrelTest::CapturedWarnings captured;
        CMainStatus read = sentinelMainStatus();
        QCOMPARE(adapter->getMainStatus(&read), expected);
        const QStringList warnings = captured.take();
        QCOMPARE(read.getAuditoriumName(), expected == 0 ? QStringLiteral("Older") : QStringLiteral("before"));
        QCOMPARE(warnings.size(), expected);
        if (expected == 1)
            QVERIFY2(warnings.first().contains(lacking), qPrintable(warnings.first()));
    }

    // A status answer shorter than its length says, whose missing bytes come
    // a moment later: the read fails, and those bytes are never taken for
    // the start of the next answer (the player's reads go on normally).
    void restOfAnAnswerIsNotTheNextAnswer_data()
    {
        QTest::addColumn<std::string>("rest");
        QTest::addColumn<int>("restAfterMs");
        QTest::newRow("an element, 0.2 s later") << std::string("<junk/>") << 200;
        QTest::newRow("never") << std::string(100, ' ') << -1;
    }
    void restOfAnAnswerIsNotTheNextAnswer()
    {
        QFETCH(std::string, rest);
        QFETCH(int, restAfterMs);
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        adapter->setTimeOut(WaitSeconds, WaitSeconds);
        const std::string body = CSimCannedBody::valueAt("GetMainStatus", {"status", "AuditoriumName"}, "short");
        std::vector<std::string> pieces {CSimRawAnswer::soapHeader(body.size() + rest.size()) + body};
        if (restAfterMs >= 0)
            pieces.push_back(rest);
        QVERIFY(env.sim.faults().add("GetMainStatus", CSimFault::rawPieces(pieces, std::max(restAfterMs, 0))));

        CMainStatus mainStatus = sentinelMainStatus();
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(adapter->getMainStatus(&mainStatus), 1);
        QVERIFY2(timer.elapsed() < BoundMs, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
        QCOMPARE(mainStatus.getAuditoriumName(), QStringLiteral("before"));
        for (int call = 0; call < 3; ++call) {
            CPlayerStatus playerStatus = sentinelPlayerStatus();
            QCOMPARE(adapter->getPlayerStatus(&playerStatus), 0);
        }
    }

    // The console's requests allow compressed answers (gzip, deflate): such
    // an answer is read, with its length (counted on the compressed bytes
    // as they arrive) or in chunks, and its content is checked as it reads
    // decompressed, whole: well-formed XML with nothing after the root, no
    // document type.
    void compressedAnswer_data()
    {
        QTest::addColumn<std::string>("operation");
        QTest::addColumn<ContentCoding::Kind>("coding");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<std::string>("content");
        // What the call returns, and on 1 what its warning says went wrong.
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("reason");
        const std::pair<ContentCoding::Kind, const char *> codings[] = {{ContentCoding::Kind::Gzip, "gzip"},
                                                                        {ContentCoding::Kind::Deflate, "deflate"}};
        for (const std::string operation : {"GetMainStatus", "GetPlayerStatus"}) {
            const std::string content = CSimCannedBody::valueAt(operation, titlePath(operation), "Compressed");
            for (const auto &[coding, codingName] : codings) {
                for (const bool chunked : {false, true}) {
                    QTest::addRow("%s, %s, %s", operation.c_str(), codingName, chunked ? "chunked" : "its length")
                        << operation << coding << chunked << content << 0 << QString();
                }
            }
        }
        const std::string status = CSimCannedBody::valueAt("GetMainStatus", titlePath("GetMainStatus"), "x");
        std::string declaring = status;
        declaring.insert(declaring.find("?>") + 2, "<!DOCTYPE SOAP-ENV:Envelope>");
        for (const auto &[coding, codingName] : codings) {
            for (const bool chunked : {false, true}) {
                const char *framing = chunked ? "chunked" : "its length";
                QTest::addRow("text after the envelope, %s, %s", codingName, framing)
                    << std::string("GetMainStatus") << coding << chunked << status + "junk" << 1
                    << QStringLiteral("not well-formed XML: text after the root element");
                QTest::addRow("envelope never closed, %s, %s", codingName, framing)
                    << std::string("GetMainStatus") << coding << chunked
                    << status.substr(0, status.rfind("</SOAP-ENV:Envelope>")) << 1
                    << QStringLiteral("not well-formed XML (it ends within its root element)");
                QTest::addRow("document type, %s, %s", codingName, framing)
                    << std::string("GetMainStatus") << coding << chunked << declaring << 1
                    << QStringLiteral("the answer declares a document type");
            }
        }
    }

    void compressedAnswer()
    {
        QFETCH(std::string, operation);
        QFETCH(ContentCoding::Kind, coding);
        QFETCH(bool, chunked);
        QFETCH(std::string, content);
        QFETCH(int, expected);
        QFETCH(QString, reason);
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        // An answer that arrives whole is read at once, never waited on.
        adapter->setTimeOut(10, 10);
        QVERIFY(env.sim.faults().add(
            operation,
            CSimFault::rawPieces({httpAnswerOf(coding, ContentCoding::encode(coding, content), chunked)}, 0)));

        PendrelTest::CapturedWarnings captured;
        QElapsedTimer timer;
        timer.start();
        const auto [result, title] = readStatus(*adapter, operation);
        const qint64 elapsed = timer.elapsed();
        const QStringList warnings = captured.take();
        QCOMPARE(result, expected);
        QVERIFY2(elapsed < 5000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
        if (expected == 0) {
            QCOMPARE(title, QStringLiteral("Compressed"));
            QCOMPARE(warnings, QStringList());
        } else {
            QCOMPARE(title, QStringLiteral("before"));
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
        }
        // The next answer is read normally, on the same connection after
        // a compressed answer read whole.
        env.sim.faults().clear();
        const int connections = env.sim.acceptedConnections();
        QCOMPARE(readStatus(*adapter, operation).first, 0);
        if (expected == 0)
            QCOMPARE(env.sim.acceptedConnections(), connections);
    }

    // A content that cannot be decoded is refused with a reason that names
    // its coding and what failed; x-gzip is gzip; a gzip content of several
    // members reads as what they hold together, however its chunks cut them,
    // and bytes after its last member that begin no further member refuse
    // it; a coding the console does not read is refused, over compressed and
    // plain content alike; an answer of no content (HTTP 204) that carries
    // one is refused.
    void contentCodingFaults_data()
    {
        QTest::addColumn<std::string>("answer");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("reason");
        using Kind = ContentCoding::Kind;
        const std::string plain = CSimCannedBody::valueAt("GetMainStatus", titlePath("GetMainStatus"), "Compressed");
        const std::string gzip = ContentCoding::encode(Kind::Gzip, plain);
        const std::string zlib = ContentCoding::encode(Kind::Deflate, plain);
        // A zlib stream is a raw deflate stream between a 2-byte header and
        // an Adler-32; a gzip member ends with its CRC-32 and length.
        const std::string rawDeflate = zlib.substr(2, zlib.size() - 6);
        std::string badAdler = zlib;
        badAdler.back() = char(badAdler.back() ^ 0x01);
        std::string badCrc = gzip;
        badCrc[badCrc.size() - 8] = char(badCrc[badCrc.size() - 8] ^ 0x01);
        std::string badLength = gzip;
        badLength[badLength.size() - 4] = char(badLength[badLength.size() - 4] ^ 0x01);
        // A gzip content of several members reads as what they hold, one
        // after the other.
        const std::size_t half = plain.size() / 2;
        const std::string firstHalf = ContentCoding::encode(Kind::Gzip, plain.substr(0, half));
        const std::string secondHalf = ContentCoding::encode(Kind::Gzip, plain.substr(half));
        const std::string twoMembers = firstHalf + secondHalf;
        const std::size_t third = plain.size() / 3;
        const std::string threeMembers = ContentCoding::encode(Kind::Gzip, plain.substr(0, third))
                                         + ContentCoding::encode(Kind::Gzip, plain.substr(third, third))
                                         + ContentCoding::encode(Kind::Gzip, plain.substr(2 * third));
        std::string badSecondCrc = secondHalf;
        badSecondCrc[badSecondCrc.size() - 8] = char(badSecondCrc[badSecondCrc.size() - 8] ^ 0x01);
        const QString xmlStart = QStringLiteral("(it begins with \"<?xml ve\")");
        for (const bool chunked : {false, true}) {
            const auto row = [chunked](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", name, chunked ? "chunked" : "its length");
            };
            row("x-gzip") << codedAnswer("x-gzip", gzip, chunked) << 0 << QString();
            row("raw deflate") << codedAnswer("deflate", rawDeflate, chunked) << 1
                               << QStringLiteral("the answer's deflate content has no zlib header");
            row("deflate of a bad Adler-32") << codedAnswer("deflate", badAdler, chunked) << 1
                                             << QStringLiteral("the answer's deflate content fails its Adler-32 check");
            row("gzip of a bad CRC-32") << codedAnswer("gzip", badCrc, chunked) << 1
                                        << QStringLiteral("the answer's gzip content fails its CRC-32 or length check");
            row("gzip of a bad length") << codedAnswer("gzip", badLength, chunked) << 1
                                        << QStringLiteral("the answer's gzip content fails its CRC-32 or length check");
            row("two gzip members") << codedAnswer("gzip", twoMembers, chunked) << 0 << QString();
            row("three gzip members") << codedAnswer("gzip", threeMembers, chunked) << 0 << QString();
            row("x-gzip of two members") << codedAnswer("x-gzip", twoMembers, chunked) << 0 << QString();
            row("an empty second member") << codedAnswer("gzip", gzip + ContentCoding::encode(Kind::Gzip, ""), chunked)
                                          << 0 << QString();
            row("an empty first member") << codedAnswer("gzip", ContentCoding::encode(Kind::Gzip, "") + gzip, chunked)
                                         << 0 << QString();
            row("a second member of a bad CRC-32")
                << codedAnswer("gzip", firstHalf + badSecondCrc, chunked) << 1
                << QStringLiteral("the answer's gzip content fails its CRC-32 or length check (in its gzip member 2)");
            row("bytes after the second member")
                << codedAnswer("gzip", twoMembers + "junk", chunked) << 1
                << QStringLiteral("the answer's gzip content ends before the answer does: 4 bytes follow its last "
                                  "gzip member");
            row("a zlib stream after the member")
                << codedAnswer("gzip", gzip + ContentCoding::encode(Kind::Deflate, ""), chunked) << 1
                << QStringLiteral("the answer's gzip content ends before the answer does");
            row("a gzip signature of another method after the member")
                << codedAnswer("gzip", gzip + std::string("\x1f\x8b\x07", 3) + secondHalf.substr(3), chunked) << 1
                << QStringLiteral("the answer's gzip content ends before the answer does");
            row("the second member cut short")
                << codedAnswer("gzip", twoMembers.substr(0, twoMembers.size() - 4), chunked) << 1
                << QStringLiteral("the answer's gzip content is cut short: it ends within a gzip member");
            row("a second member's first bytes, no more")
                << codedAnswer("gzip", gzip + std::string("\x1f\x8b", 2), chunked) << 1
                << QStringLiteral("the answer's gzip content is cut short: it ends within a gzip member");
            row("bytes after the zlib stream")
                << codedAnswer("deflate", zlib + "junk", chunked) << 1
                << QStringLiteral("the answer's deflate content ends before the answer does: 4 bytes follow its "
                                  "compressed stream");
            row("two zlib streams")
                << codedAnswer("deflate", zlib + zlib, chunked) << 1
                << QStringLiteral("the answer's deflate content ends before the answer does");
            row("a zlib stream cut short")
                << codedAnswer("deflate", zlib.substr(0, zlib.size() - 2), chunked) << 1
                << QStringLiteral("the answer's deflate content is cut short");
            row("gzip over plain text") << codedAnswer("gzip", plain, chunked) << 1
                                        << QStringLiteral("the answer is announced as gzip, but its content is no "
                                                          "gzip member ")
                                               + xmlStart;
            row("deflate over plain text") << codedAnswer("deflate", plain, chunked) << 1
                                           << QStringLiteral("the answer is announced as deflate, but its content "
                                                             "is not compressed ")
                                                  + xmlStart;
            row("br over gzip") << codedAnswer("br", gzip, chunked) << 1
                                << QStringLiteral("the answer is coded as br, which the console cannot read");
            row("br over plain text") << codedAnswer("br", plain, chunked) << 1
                                      << QStringLiteral("the answer is coded as br, which the console cannot read");
            row("gzip, gzip") << codedAnswer("gzip, gzip", ContentCoding::encode(Kind::Gzip, gzip), chunked) << 1
                              << QStringLiteral("the answer is coded more than once (Content-Encoding: gzip, gzip)");
            row("gzip, then gzip in a second field")
                << codedAnswer("gzip\r\nContent-Encoding: gzip", ContentCoding::encode(Kind::Gzip, gzip), chunked)
                << 1 << QStringLiteral("the answer is coded more than once (Content-Encoding: gzip, gzip)");
            row("identity") << codedAnswer("identity", plain, chunked) << 0 << QString();
            row("HTTP 204 with a content") << codedAnswer("", plain, chunked, 204) << 1
                                           << QStringLiteral("the answer is HTTP 204 (No Content), but carries a "
                                                             "content");
            row("HTTP 304 with a content") << codedAnswer("", plain, chunked, 304) << 1
                                           << QStringLiteral("HTTP 304");
        }
        // The members and the chunks framed independently: a chunk boundary
        // at a member's end, within its trailer, within the next member's
        // signature; a member's end in the middle of a chunk, members in
        // chunks of a byte.
        const std::size_t end = firstHalf.size();
        QTest::newRow("members cut at the member boundary") << chunkedAt("gzip", twoMembers, {end}) << 0 << QString();
        QTest::newRow("members cut within the first trailer")
            << chunkedAt("gzip", twoMembers, {end - 5, end - 1}) << 0 << QString();
        QTest::newRow("members cut within the second signature")
            << chunkedAt("gzip", twoMembers, {end + 1, end + 2}) << 0 << QString();
        QTest::newRow("members cut around the boundary")
            << chunkedAt("gzip", twoMembers, {end / 2, end + secondHalf.size() / 2}) << 0 << QString();
        std::vector<std::size_t> gzipBytes;
        for (std::size_t at = 1; at < gzip.size(); ++at)
            gzipBytes.push_back(at);
        QTest::newRow("a member in chunks of a byte") << chunkedAt("gzip", gzip, gzipBytes) << 0 << QString();
        std::vector<std::size_t> everyByte;
        for (std::size_t at = 1; at < threeMembers.size(); ++at)
            everyByte.push_back(at);
        QTest::newRow("members in chunks of a byte") << chunkedAt("gzip", threeMembers, everyByte) << 0 << QString();
        QTest::newRow("bytes after the second member, a chunk of their own")
            << chunkedAt("gzip", twoMembers + "junk", {twoMembers.size()}) << 1
            << QStringLiteral("the answer's gzip content ends before the answer does");
        QTest::newRow("a second member of a bad CRC-32, cut at its trailer")
            << chunkedAt("gzip", firstHalf + badSecondCrc, {end, end + badSecondCrc.size() - 8}) << 1
            << QStringLiteral("the answer's gzip content fails its CRC-32 or length check (in its gzip member 2)");
    }

    void contentCodingFaults()
    {
        QFETCH(std::string, answer);
        QFETCH(int, expected);
        QFETCH(QString, reason);
        if (!m_records) {
            m_records = std::make_unique<AdapterTestServer>();
            QVERIFY2(m_records->server.started(), m_records->server.error().c_str());
        }
        auto adapter = m_records->adapter();
        QVERIFY(adapter->isLoggedIn());
        adapter->setTimeOut(10, 10);
        m_records->sim.faults().clear();
        QVERIFY(m_records->sim.faults().add("GetMainStatus", CSimFault::rawPieces({answer}, 0)));

        PendrelTest::CapturedWarnings captured;
        QElapsedTimer timer;
        timer.start();
        const auto [result, title] = readStatus(*adapter, "GetMainStatus");
        const qint64 elapsed = timer.elapsed();
        const QStringList warnings = captured.take();
        m_records->sim.faults().clear();
        QVERIFY2(result == expected, qPrintable(QStringLiteral("result %1: %2").arg(result).arg(warnings.join(u'\n'))));
        // Whole answers: refused at once, never waited on.
        QVERIFY2(elapsed < 5000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
        QCOMPARE(title, expected == 0 ? QStringLiteral("Compressed") : QStringLiteral("before"));
        QCOMPARE(warnings.size(), expected == 1 ? 1 : 0);
        if (expected == 1)
            QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
    }

    // A compressed answer is held to the same limit as any other, on its
    // decompressed size: a small answer that decompresses to a gigabyte is
    // refused once 64 MiB of it are read, whatever its framing; so is a gzip
    // content of members that each hold less than the limit, 256 MiB in
    // all.
    void compressedAnswerAboveTheLimit_data()
    {
        QTest::addColumn<ContentCoding::Kind>("coding");
        QTest::addColumn<bool>("chunked");
        // 1: the padding in one member (or zlib stream); else, as many
        // members of 16 MiB of padding, between a member of the answer's
        // start and one of its end.
        QTest::addColumn<int>("members");
        QTest::newRow("gzip, its length") << ContentCoding::Kind::Gzip << false << 1;
        QTest::newRow("deflate, chunked") << ContentCoding::Kind::Deflate << true << 1;
        QTest::newRow("gzip members, its length") << ContentCoding::Kind::Gzip << false << 16;
        QTest::newRow("gzip members, chunked") << ContentCoding::Kind::Gzip << true << 16;
    }

    void compressedAnswerAboveTheLimit()
    {
        QFETCH(ContentCoding::Kind, coding);
        QFETCH(bool, chunked);
        QFETCH(int, members);
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        // A sanitizer build on a busy machine takes its time with 64 MiB.
        adapter->setTimeOut(30, 30);
        // 1 GiB of padding in an element the reader does not know.
        const std::string marker = "\x01";
        const std::string frame = CSimCannedBody::hugeList("GetMainStatus", "status", marker, 1);
        const std::size_t at = frame.find(marker);
        const std::string padding = CSimCannedBody::element("Padding", std::string(1024 * 1024, 'x'));
        std::string content;
        if (members == 1) {
            ContentCoding bomb(coding);
            bomb.add(std::string_view(frame).substr(0, at));
            bomb.add(padding, 1024);
            bomb.add(std::string_view(frame).substr(at + marker.size()));
            content = bomb.finish();
        } else {
            ContentCoding member(coding);
            member.add(padding, 16);
            const std::string paddingMember = member.finish();
            content = ContentCoding::encode(coding, frame.substr(0, at));
            for (int i = 0; i < members; ++i)
                content += paddingMember;
            content += ContentCoding::encode(coding, frame.substr(at + marker.size()));
        }
        QVERIFY(env.sim.faults().add("GetMainStatus", CSimFault::rawPieces({httpAnswerOf(coding, content, chunked)}, 0)));

        PendrelTest::CapturedWarnings captured;
        CMainStatus status = sentinelMainStatus();
        QCOMPARE(adapter->getMainStatus(&status), 1);
        const QStringList warnings = captured.take();
        QCOMPARE(status.getAuditoriumName(), QStringLiteral("before"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QStringLiteral("the answer is larger than 64 MiB once decompressed")),
                 qPrintable(warnings.first()));
        env.sim.faults().clear();
        QCOMPARE(adapter->getMainStatus(&status), 0);
    }

    // The widest offsets there are, 14 hours either way, are taken.
    void widestTimeZoneOffsetsAreTaken()
    {
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        for (const int minutes : {840, -840}) {
            QVERIFY(env.sim.faults().add("GetMainStatus",
                CSimFault::rawBody(CSimCannedBody::valueAt(
                    "GetMainStatus", {"status", "TimeZoneOffsetInMinutes"}, std::to_string(minutes)))));
            CMainStatus status = sentinelMainStatus();
            QCOMPARE(adapter->getMainStatus(&status), 0);
            QCOMPARE(int(status.getTimeZoneOffsetInMinutes()), minutes);
            QCOMPARE(CDateTime::getProjectorTimeZoneOffsetInSeconds(), qint64(minutes) * 60);
        }
    }

    // An answer larger than the adapter accepts fails instead of filling
    // the memory; a large one under the limit is read.
    void oversizedAnswerFails_data()
    {
        QTest::addColumn<int>("megabytes");
        QTest::addColumn<int>("expected");
        QTest::newRow("under the limit") << 4 << 0;
        QTest::newRow("over the limit") << int(CWebServiceProxy::MAX_MESSAGE_SIZE / (1024 * 1024)) + 1 << 1;
    }

    void oversizedAnswerFails()
    {
        QFETCH(int, megabytes);
        QFETCH(int, expected);
        AdapterTestServer env;
        auto adapter = env.adapter();
        // A whole status, its size made up by elements the reader does not
        // know.
        std::string padding;
        for (int i = 0; i < megabytes; ++i)
            padding += CSimCannedBody::element("Padding", std::string(1024 * 1024, 'x'));
        env.sim.faults().add("GetMainStatus", CSimFault::rawBody(statusWith(padding)));
        CMainStatus status = sentinelMainStatus();
        QCOMPARE(adapter->getMainStatus(&status), expected);
        QCOMPARE(status.getAuditoriumName(), expected == 0 ? QStringLiteral("Auditorium 1") : QStringLiteral("before"));
    }

    // The composition and key lists of a large library, and the status of a
    // storage's parse that repeats them, are larger than any other answer:
    // above the general limit they are still read, within a limit of their
    // own.
    void largeListAnswerIsRead_data()
    {
        QTest::addColumn<std::string>("operation");
        QTest::addColumn<std::string>("itemElement");
        QTest::newRow("composition list") << std::string("GetCplList") << std::string("CplInformation");
        QTest::newRow("key list") << std::string("GetKdmList") << std::string("KdmInformation");
        // Repeats every item found so far on the storage.
        QTest::newRow("storage parsing status")
            << std::string("GetExternalStorageParsingStatus") << std::string("CplInformation");
    }

    void largeListAnswerIsRead()
    {
        QFETCH(std::string, operation);
        QFETCH(std::string, itemElement);
        QVERIFY(CWebServiceProxy::MAX_LIST_MESSAGE_SIZE > CWebServiceProxy::MAX_MESSAGE_SIZE + 2 * 1024 * 1024);
        AdapterTestServer env;
        auto adapter = env.adapter();
        // A sanitizer build on a busy machine takes its time with such a list.
        adapter->setTimeOut(30, 30);
        // One item per MiB (an element the reader does not know makes up the
        // size), a MiB more than the general limit.
        const int items = int(CWebServiceProxy::MAX_MESSAGE_SIZE / (1024 * 1024)) + 1;
        const std::string item = CSimDefaultRecord::withField(
            CSimDefaultRecord::withField(CSimDefaultRecord::listItem(itemElement), "Id",
                                         CSimCannedBody::element("Id", "urn:uuid:1")),
            "Padding", CSimCannedBody::element("Padding", std::string(1024 * 1024, 'x')));
        std::string body;
        if (operation == "GetExternalStorageParsingStatus") {
            std::string found;
            for (int i = 0; i < items; ++i)
                found += item;
            body = CSimCannedBody::response(operation,
                CSimCannedBody::resultElement(operation, 0)
                    + CSimCannedBody::element("status", CSimCannedBody::element("State", "Completed")
                            + CSimCannedBody::element("TotalFileCount", "1")
                            + CSimCannedBody::element("ProcessedFileCount", "1") + CSimCannedBody::element("Error", "0")
                            + CSimCannedBody::element("CplList", found)));
        } else {
            body = CSimCannedBody::hugeList(operation, "list", item, items);
        }
        QVERIFY(env.sim.faults().add(operation, CSimFault::rawBody(body)));
        if (operation == "GetExternalStorageParsingStatus") {
            CExternalStorageParsingInformation found;
            found.setExternalStorageUrl(QStringLiteral("usb://sdc1"));
            PendrelTest::CapturedWarnings captured;
            const int result = adapter->getExternalStorageParsingStatus(&found);
            QVERIFY2(result == 0, qPrintable(captured.take().join(QLatin1Char('\n'))));
            QCOMPARE(int(found.getCplInfoList()->size()), items);
        } else if (operation == "GetCplList") {
            CCplInformation cpls;
            QCOMPARE(adapter->getCplList(&cpls), 0);
            QCOMPARE(int(cpls.getCplList()->size()), items);
        } else {
            CKdmInformation kdms;
            QCOMPARE(adapter->getKdmList(&kdms), 0);
            QCOMPARE(int(kdms.getKdmList()->size()), items);
        }
    }

    // An answer beyond the bounds of a whole answer is refused, with its
    // reason in the warning, before the SOAP reader has read much of it:
    // more attribute names than any answer uses, attributes whose look-ups
    // cost the reader more than its share for each element (beyond the free
    // ones), more references in attribute values than any answer has, a
    // start tag longer than any answer's, more elements the reader
    // does not know than one for each it reads (beyond the free ones), in a
    // record or in a list's item. Up to the bounds it is read.
    void answerBeyondTheShapeBoundsRefused_data()
    {
        using namespace AnswerXmlBounds;
        QTest::addColumn<std::string>("operation");
        QTest::addColumn<std::string>("body");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("reason");
        // The envelope, its Body, the response, its result and the status
        // record are read before the unknown elements first in the record.
        const int freeUnknown = int(FreeUnknownElements) + 5;
        const QString unknownReason
            = QStringLiteral("holds more than %1 elements the console does not know beyond one for each it reads")
                  .arg(FreeUnknownElements);
        QTest::newRow("status of as many unknown elements as are free")
            << std::string("GetMainStatus") << statusWith(elements(freeUnknown, 0)) << 0 << QString();
        QTest::newRow("status of one unknown element more")
            << std::string("GetMainStatus") << statusWith(elements(freeUnknown + 1, 0)) << 1 << unknownReason;
        QTest::newRow("status of empty elements up to 8 MB")
            << std::string("GetMainStatus") << statusWith(elements(2 * 1024 * 1024, 0)) << 1 << unknownReason;
        QTest::newRow("status of elements of attributes of new names")
            << std::string("GetMainStatus") << statusWith(elements(100, 64, true)) << 1
            << QStringLiteral("uses more than %1 attribute names").arg(MaxAttributeNames);
        QTest::newRow("status of elements of 64 attributes up to 8 MB")
            << std::string("GetMainStatus") << statusWith(elements(12000, 64)) << 1
            << QStringLiteral("has attributes that cost the reader more than %1 look-ups of their names beyond %2 "
                              "for each of its elements")
                   .arg(FreeAttributeLookups)
                   .arg(AttributeLookupsPerElement);
        // Each costs the reader 64 look-ups 65 times: 200 of them are within
        // the free ones.
        QTest::newRow("status of elements of 64 attributes, within the free look-ups")
            << std::string("GetMainStatus") << statusWith(elements(200, 64)) << 0 << QString();
        // References in attribute values cost the reader a number parse each:
        // `count` of them, 50 000 to an element.
        const auto referencesIn = [](std::size_t count) {
            std::string xml;
            for (std::size_t at = 0; at < count; at += 50000) {
                xml += "<a b=\"";
                for (std::size_t i = at; i < std::min(count, at + 50000); ++i)
                    xml += "&#65;";
                xml += "\"/>";
            }
            return xml;
        };
        const QString referencesReason
            = QStringLiteral("has more than %1 references in its attribute values").arg(MaxAttributeReferences);
        QTest::newRow("status of as many references in attribute values as the bound")
            << std::string("GetMainStatus") << statusWith(referencesIn(MaxAttributeReferences)) << 0 << QString();
        QTest::newRow("status of one reference more in attribute values")
            << std::string("GetMainStatus") << statusWith(referencesIn(MaxAttributeReferences + 1)) << 1
            << referencesReason;
        // A start tag of megabytes costs the reader a second or more on a
        // busy machine.
        QTest::newRow("status of an element of a start tag as long as the bound")
            << std::string("GetMainStatus") << statusWith("<a " + std::string(MaxTagBytes - 8, 'b') + "=\"\"/>")
            << 0 << QString();
        QTest::newRow("status of an element of an attribute name of 8 MB")
            << std::string("GetMainStatus") << statusWith("<a " + std::string(8 << 20, 'b') + "=\"\"/>") << 1
            << QStringLiteral("has a start tag longer than %1 MiB").arg(MaxTagBytes >> 20);
        // Whole items, `itemContent` before their fields.
        const auto list = [](const std::string &itemContent, int items) {
            return CSimCannedBody::hugeList("GetCplList", "list",
                CSimDefaultRecord::withField(
                    CSimDefaultRecord::withField(CSimDefaultRecord::listItem("CplInformation"), "Id",
                                                 CSimCannedBody::element("Id", "urn:uuid:1")),
                    "Before", itemContent),
                items);
        };
        QTest::newRow("list item of empty elements up to 8 MB")
            << std::string("GetCplList") << list(elements(2 * 1024 * 1024, 0), 1) << 1 << unknownReason;
        // Each item read (its element and its Id) pays for the unknown one.
        QTest::newRow("list of many items, an unknown element in each")
            << std::string("GetCplList") << list(elements(1, 1), 50000) << 0 << QString();
    }

    void answerBeyondTheShapeBoundsRefused()
    {
        QFETCH(std::string, operation);
        QFETCH(std::string, body);
        QFETCH(int, expected);
        QFETCH(QString, reason);
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        QVERIFY(env.sim.faults().add(operation, CSimFault::rawBody(body)));
        PendrelTest::CapturedWarnings captured;
        int result = 0;
        if (operation == "GetMainStatus") {
            CMainStatus status = sentinelMainStatus();
            result = adapter->getMainStatus(&status);
            QCOMPARE(status.getAuditoriumName(), expected == 0 ? QStringLiteral("Auditorium 1")
                                                               : QStringLiteral("before"));
        } else {
            CCplInformation cpls;
            result = adapter->getCplList(&cpls);
            if (expected == 0)
                QCOMPARE(int(cpls.getCplList()->size()), 50000);
        }
        const QStringList warnings = captured.take();
        QCOMPARE(result, expected);
        QCOMPARE(warnings.size(), expected);
        if (expected == 1)
            QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
    }

    // When reading an answer takes longer than the transfer time-out, the
    // warning says so: the answer's bytes came, reading them did not finish
    // (not that the answer did not arrive). A list longer than gSOAP's
    // buffer, sent at once, whose reader is held up at the first element it
    // does not know until the time-out (cut to 2 s) has passed.
    void readingPastTheTransferTimeOutSaysSo()
    {
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        // Waits long enough that the simulator's making of the answer on a
        // busy machine is no time-out of its own; the whole answer within 2 s.
        adapter->setTimeOut(5, 5);
        // Taken by the connection at the next request; cut after it.
        CMainStatus status;
        QCOMPARE(adapter->getMainStatus(&status), 0);
        struct soap *soap = adapter->soapProxy()->soap;
        QCOMPARE(soap->transfer_timeout, CWebServiceProxy::TRANSFER_TIMEOUT_FACTOR * 5);
        soap->transfer_timeout = 2;
        adapterIgnoresElement = soap->fignore;
        soap->fignore = &ignoreElementPastTheTransferTimeOut;
        std::string item = CSimDefaultRecord::listItem("CplInformation");
        for (const char *field : {"Id", "RemoteStorage", "Title", "ContentKind", "AnnotationText", "Issuer", "Creator",
                                  "ContentVersionId", "ContentVersionLabelText", "Namespace", "ScreenAspectRatio",
                                  "MainSoundLanguage", "MainSoundConfiguration", "MainSubtitleLanguage",
                                  "MainCaptionLanguage", "ImmersiveSoundInfo"})
            item = CSimDefaultRecord::withField(item, field, CSimCannedBody::element(field, "x") + "<a/>");
        QVERIFY(env.sim.faults().add(
            "GetCplList", CSimFault::rawBody(CSimCannedBody::hugeList("GetCplList", "list", item, 2000))));
        PendrelTest::CapturedWarnings captured;
        CCplInformation cpls;
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(adapter->getCplList(&cpls), 1);
        // The time-out, counted in whole seconds, and the wait for the
        // first bytes.
        QVERIFY2(timer.elapsed() < 8000, qPrintable(QStringLiteral("took %1 ms").arg(timer.elapsed())));
        const QStringList warnings = captured.take();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(QLatin1String("reading the answer did not finish within 2 s: its bytes "
                                                         "came without delay")),
                 qPrintable(warnings.first()));
    }

    // A SOAP 1.2 Fault may give its Reason in several languages, one Text
    // each: gSOAP reads no more than one, so the warning tells the Text of
    // the console's language (its primary subtag), else the first.
    void faultReasonInTheConsolesLanguage_data()
    {
        QTest::addColumn<QString>("console");
        QTest::addColumn<std::string>("texts");
        QTest::addColumn<QString>("expected");
        const auto text = [](const char *language, const char *content) {
            return std::string("<SOAP-ENV:Text xml:lang=\"") + language + "\">" + content + "</SOAP-ENV:Text>";
        };
        const std::string enDe = text("en", "The disk is full") + text("de", "Die Platte ist voll");
        QTest::newRow("German console") << "de_DE" << enDe << "Die Platte ist voll";
        QTest::newRow("French console: the first") << "fr_FR" << enDe << "The disk is full";
        QTest::newRow("English console, English second")
            << "en_GB" << text("de", "Die Platte ist voll") + text("en-US", "The disk is full")
            << "The disk is full";
        QTest::newRow("Japanese console, three languages")
            << "ja_JP" << enDe + text("ja", "ディスクがいっぱいです") << "ディスクがいっぱいです";
    }

    void faultReasonInTheConsolesLanguage()
    {
        QFETCH(QString, console);
        QFETCH(std::string, texts);
        QFETCH(QString, expected);
        const QLocale before;
        QLocale::setDefault(QLocale(console));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        const std::string fault = CSimCannedBody::envelope(
            "<SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Receiver</SOAP-ENV:Value></SOAP-ENV:Code>"
            "<SOAP-ENV:Reason>" + texts + "</SOAP-ENV:Reason></SOAP-ENV:Fault>");
        QVERIFY(env.sim.faults().add("GetMainStatus", CSimFault::rawBody(500, fault)));
        PendrelTest::CapturedWarnings captured;
        CMainStatus status = sentinelMainStatus();
        QCOMPARE(adapter->getMainStatus(&status), 1);
        const QStringList warnings = captured.take();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(
                     QStringLiteral("the server answered HTTP 500 with a SOAP Fault (Receiver): %1 (").arg(expected)),
                 qPrintable(warnings.first()));
        // The next answer, an HTTP error page, tells nothing of the Fault.
        env.sim.faults().clear();
        QVERIFY(env.sim.faults().add("GetMainStatus", CSimFault::httpStatusOnly(500)));
        QCOMPARE(adapter->getMainStatus(&status), 1);
        const QStringList page = captured.take();
        QCOMPARE(page.filter(QStringLiteral("the server answered HTTP 500")).size(), 1);
        QCOMPARE(page.filter(QStringLiteral("SOAP Fault")), QStringList());
    }

    // A text field of more than 64 KiB is no name: its answer is refused
    // like an unreadable one (and logged), before the adapter holds it. A
    // document carried as text may be longer.
    void oversizedTextFieldRefused_data()
    {
        QTest::addColumn<std::string>("operation");
        QTest::addColumn<std::vector<std::string>>("path");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expected");
        const std::vector<std::string> auditorium {"status", "AuditoriumName"};
        QTest::newRow("auditorium name of 64 KiB") << std::string("GetMainStatus") << auditorium << 64 * 1024 << 0;
        QTest::newRow("auditorium name of 64 KiB and a byte")
            << std::string("GetMainStatus") << auditorium << 64 * 1024 + 1 << 1;
        QTest::newRow("auditorium name of 5 MB") << std::string("GetMainStatus") << auditorium << 5000000 << 1;
        QTest::newRow("version details of 1 MiB")
            << std::string("GetVersionDetails") << std::vector<std::string> {"data"} << 1024 * 1024 << 0;
    }

    void oversizedTextFieldRefused()
    {
        QFETCH(std::string, operation);
        QFETCH(std::vector<std::string>, path);
        QFETCH(int, length);
        QFETCH(int, expected);
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        QVERIFY(env.sim.faults().add(
            operation, CSimFault::rawBody(CSimCannedBody::valueAt(operation, path, std::string(length, 'n')))));
        const qsizetype logStart = PendrelTest::readLogFiles().size();
        CMainStatus status = sentinelMainStatus();
        QString details = QStringLiteral("before");
        const int result
            = operation == "GetMainStatus" ? adapter->getMainStatus(&status) : adapter->getVersionDetails(details);
        QCOMPARE(result, expected);
        const QStringList warnings
            = PendrelTest::readLogFiles().mid(logStart).split(QLatin1Char('\n')).filter(QStringLiteral(" WARN "));
        if (expected == 0) {
            QCOMPARE(qMax(status.getAuditoriumName().size(), details.size()), qsizetype(length));
            QCOMPARE(warnings, QStringList());
        } else {
            QCOMPARE(status.toJsonVariantMap(), sentinelMainStatus().toJsonVariantMap());
            QCOMPARE(warnings.filter(QStringLiteral("getMainStatus")).size(), 1);
        }
        // The adapter recovers: the next answer is read normally.
        env.sim.faults().clear();
        QCOMPARE(adapter->getMainStatus(&status), 0);
        QCOMPARE(status.getAuditoriumName(), QStringLiteral("Auditorium 1"));
    }

    // A server time outside the dates the console shows (1970 to 2106) is
    // taken as received and logged at WARN, once for each field and value,
    // with the field's name and the value.
    void unshowableTimesLoggedOnce_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("local time in 1900") << "LocalTime"
                                            << "1900-01-01T00:00:00Z" << Q_INT64_C(-2208988800);
        QTest::newRow("next show in 2200") << "NextScheduleStartTime"
                                           << "2200-01-01T00:00:00Z" << Q_INT64_C(7258118400);
        QTest::newRow("local time at the end of 2106") << "LocalTime"
                                                       << "2106-02-07T06:28:15Z" << Q_INT64_C(4294967295);
    }

    void unshowableTimesLoggedOnce()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(qint64, seconds);
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        auto adapter = env.adapter();
        QVERIFY(adapter->isLoggedIn());
        const qsizetype logStart = PendrelTest::readLogFiles().size();
        for (int i = 0; i < 3; ++i) {
            QVERIFY(env.sim.faults().add("GetMainStatus",
                CSimFault::rawBody(CSimCannedBody::valueAt(
                    "GetMainStatus", {"status", field.toStdString()}, value.toStdString()))));
            CMainStatus status = sentinelMainStatus();
            QCOMPARE(adapter->getMainStatus(&status), 0);
            QCOMPARE(field == "LocalTime" ? status.getLocalTime() : status.getNextScheduleStartTime(), seconds);
        }
        const QStringList warnings = PendrelTest::readLogFiles()
                                         .mid(logStart)
                                         .split(QLatin1Char('\n'))
                                         .filter(QStringLiteral(" WARN "))
                                         .filter(field + " " + value);
        const bool showable = seconds >= 0 && seconds <= Q_INT64_C(4294967295);
        QCOMPARE(warnings.size(), showable ? 0 : 1);
    }

private:
    // The server of answerWithoutItsRecord(), one for every row.
    std::unique_ptr<AdapterTestServer> m_records;
};

PENDREL_TEST_MAIN(TestServerHostileAnswers)
#include "tst_serverhostileanswers.moc"
