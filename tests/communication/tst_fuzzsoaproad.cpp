#include "CMainStatus.h"
#include "CSimCannedBody.h"
#include "CWebServiceProxy.h"
#include "CapturedWarnings.h"
#include "FuzzSoapRoad.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

// The answer road of the SOAP fuzz targets reads an answer as the console
// reads it from a server: through the adapter's own read, held to the
// answer's declared length or last chunk, its pieces checked as they
// arrive; the end of the input is a server that closed the connection.

namespace {

// A GetMainStatus answer whose Body holds `padding` spaces before its
// response element: as large as a test needs, however gSOAP reads it.
QByteArray statusEnvelope(qsizetype padding = 0)
{
    const QByteArray body = QByteArray::fromStdString(
        CSimCannedBody::valueAt("GetMainStatus", {"status", "AuditoriumName"}, "Hall 7"));
    const qsizetype at = body.indexOf("<SOAP-ENV:Body>") + qsizetype(sizeof("<SOAP-ENV:Body>") - 1);
    return body.left(at) + QByteArray(padding, ' ') + body.mid(at);
}

const QByteArray Header = QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml; charset=utf-8\r\n");

QByteArray withLength(const QByteArray &content, qsizetype declared)
{
    return Header + "Content-Length: " + QByteArray::number(declared) + "\r\n\r\n" + content;
}

QByteArray withLength(const QByteArray &content)
{
    return withLength(content, content.size());
}

// The content in chunks of 4 KiB, with or without the last chunk.
QByteArray chunked(const QByteArray &content, bool lastChunk = true)
{
    QByteArray answer = Header + "Transfer-Encoding: chunked\r\n\r\n";
    for (qsizetype at = 0; at < content.size(); at += 4096) {
        const QByteArray chunk = content.mid(at, 4096);
        answer += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    if (lastChunk)
        answer += "0\r\n\r\n";
    return answer;
}

// Bytes after an answer: the start of another one.
const QByteArray Beyond = withLength(statusEnvelope(3000));

constexpr qsizetype Large = 100 * 1024;

} // namespace

class TestFuzzSoapRoad : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { PendrelTest::startTestLog(); }

    void answerReadAsFromServer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("result");
        // Said by the failure's warning.
        QTest::addColumn<QString>("reason");
        // Bytes at the input's end the adapter must not take: they lie
        // beyond the answer's declared length.
        QTest::addColumn<qsizetype>("untaken");

        const QString none;
        QTest::newRow("length") << withLength(statusEnvelope()) << 0 << none << qsizetype(0);
        QTest::newRow("length, read in many pieces") << withLength(statusEnvelope(Large)) << 0 << none << qsizetype(0);
        QTest::newRow("length, then bytes beyond it")
            << withLength(statusEnvelope(Large)) + Beyond << 0 << none << Beyond.size();
        QTest::newRow("chunked") << chunked(statusEnvelope()) << 0 << none << qsizetype(0);
        QTest::newRow("chunked, the last chunk in a later piece")
            << chunked(statusEnvelope(Large)) << 0 << none << qsizetype(0);
        // A server that closes the connection early: the answer fails at
        // once, for the reason the console gives.
        QTest::newRow("length, short of it")
            << withLength(statusEnvelope(), statusEnvelope().size() + 10) << 1
            << QStringLiteral("the answer ended before its declared length") << qsizetype(0);
        QTest::newRow("length, cut within the document")
            << withLength(statusEnvelope(Large)).chopped(40) << 1
            << QStringLiteral("the server closed the connection within the answer") << qsizetype(0);
        QTest::newRow("chunked, without the last chunk")
            << chunked(statusEnvelope(Large), false) << 1 << QStringLiteral("the answer ended before its last chunk")
            << qsizetype(0);
    }

    void answerReadAsFromServer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, result);
        QFETCH(QString, reason);
        QFETCH(qsizetype, untaken);

        FuzzSoapRoad road;
        road.setAnswer(reinterpret_cast<const std::uint8_t *>(answer.constData()), std::size_t(answer.size()));
        CMainStatus status;
        PendrelTest::CapturedWarnings captured;
        QCOMPARE(road.adapter().getMainStatus(&status), result);
        const QStringList warnings = captured.take();

        if (result == 0) {
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
            QCOMPARE(status.getAuditoriumName(), QStringLiteral("Hall 7"));
        } else {
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
        }
        QCOMPARE(qsizetype(road.taken()), answer.size() - untaken);
    }
};

PENDREL_TEST_MAIN(TestFuzzSoapRoad)
#include "tst_fuzzsoaproad.moc"
