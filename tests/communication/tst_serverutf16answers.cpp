/*
 * Compares what the adapter reads from UTF-16 answers with what it reads from the same answers in
 * UTF-8, and checks that unreadable encodings are refused with a telling warning. One simulated
 * server and one logged-in adapter are shared by all rows, so each test clears the faults it adds
 * before it makes its checks. In both tests a final normal read confirms that the adapter still
 * works after the special answer.
 */
#include "AdapterTestServer.h"
#include "AnswerStyleCorpus.h"
#include "CCplInformation.h"
#include "CMainStatus.h"
#include "CPlayerStatus.h"
#include "CSimCannedBody.h"
#include "CSimFault.h"
#include "CSimRawAnswer.h"
#include "CSimUtf16Answer.h"
#include "CWebServiceProxy.h"
#include "CapturedWarnings.h"
#include "PendrelTestMain.h"
#include "CSimStateData.h"

#include <QStringEncoder>

// A server may write its answers in UTF-16 (a byte-order mark, the XML
// declaration and the header's charset naming it), of either byte order,
// in every transport: each is read with the records of the same answer in
// UTF-8, and without a warning. An answer in an encoding the console cannot
// read (UTF-32, EBCDIC), or not valid in its own, is refused with a reason
// that names it, and the next answer is read normally.

namespace {

// Number of compositions seeded into the library, which makes the GetCplList answer long;
// initTestCase() adds one more with a special title.
constexpr int Compositions = 300;

// Every field the operation's record holds that stays the same from one
// call to the next, one text each; the result first.
QStringList readRecords(CWebServiceProxy &adapter, const std::string &operation)
{
    if (operation == "Login") {
        const int result = adapter.login(QStringLiteral("alice"), QString::fromStdString(SimTestServer::AlicePassword));
        return {QString::number(result), adapter.isLoggedIn() ? QStringLiteral("logged in") : QString()};
    }
    if (operation == "GetMainStatus") {
        CMainStatus status;
        const int result = adapter.getMainStatus(&status);
        return {QString::number(result), status.getAuditoriumName(), status.getTimeZone(),
                status.getPlayerContentTitleText(), status.getNextScheduleContentTitleText(),
                QString::number(int(status.getPlayerState()))};
    }
    if (operation == "GetPlayerStatus") {
        CPlayerStatus status;
        const int result = adapter.getPlayerStatus(&status);
        return {QString::number(result), status.getTitle(), status.getSelectionId(), status.getSelectedInput()};
    }
    // Any other operation name ends up here and is read as the composition list, so a new
    // operation needs its own branch above.
    CCplInformation cpls;
    const int result = adapter.getCplList(&cpls);
    return QStringList {QString::number(result)} + AnswerStyleCorpus::recordTexts(cpls);
}

// The text in UTF-32 of that byte order, with its mark or not.
std::string utf32(const std::string &utf8, bool bigEndian, bool mark)
{
    // The encoder writes the byte-order mark only when asked to; without it, the reader has to
    // recognise the encoding from the bytes themselves.
    QStringEncoder encoder(bigEndian ? QStringConverter::Utf32BE : QStringConverter::Utf32LE,
                           mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    const QByteArray bytes = encoder.encode(QString::fromStdString(utf8));
    return bytes.toStdString();
}

// "<?xml" in EBCDIC, and the rest as it stands: no reader gets further.
std::string ebcdic(const std::string &utf8)
{
    // The five bytes take the place of the first five characters, so the text must begin with
    // "<?xml"; substr() throws if it is shorter than that.
    return "\x4C\x6F\xA7\x94\x93" + utf8.substr(5);
}

// The charset is given separately from the content, so a row can declare an encoding that differs
// from the bytes sent. The length is counted in encoded bytes, not in characters.
std::string soapAnswer(const std::string &content, const std::string &charset)
{
    return CSimRawAnswer::header({"Content-Type: application/soap+xml; charset=" + charset,
                                  "Content-Length: " + std::to_string(content.size())})
           + content;
}

} // namespace

class tst_ServerUtf16Answers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_env.server.started(), m_env.server.error().c_str());
        AnswerStyleCorpus::seedLibrary(m_env.sim, Compositions);
        // A title beyond the Basic Multilingual Plane: a surrogate pair.
        m_env.sim.state().access([](CSimStateData &data) {
            // The bytes F0 9F 8E AC are U+1F3AC, which UTF-16 writes as the two units D83C DFAC; a
            // reader that treats each unit as a character would spoil the title.
            CSimComposition cpl;
            cpl.id = "urn:uuid:00000000-0000-4000-8000-999999999999";
            cpl.title = "Cin\xC3\xA9ma \xF0\x9F\x8E\xAC \xE6\x98\xA0\xE7\x94\xBB";
            data.content.putComposition(cpl);
        });
        m_adapter = m_env.adapter();
        QCOMPARE(m_adapter->login(QStringLiteral("alice"), QString::fromStdString(SimTestServer::AlicePassword)), 0);
        m_adapter->setTimeOut(60, 60);
    }

    void readAsInUtf8_data()
    {
        QTest::addColumn<std::string>("operation");
        QTest::addColumn<bool>("bigEndian");
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<std::string>("coding");
        // Four operations, two byte orders, three codings and two ways of framing give 48 rows,
        // with names such as "GetCplList, UTF-16BE, gzip, chunked".
        for (const char *operation : {"Login", "GetMainStatus", "GetPlayerStatus", "GetCplList"}) {
            for (const bool bigEndian : {false, true}) {
                for (const char *coding : {"", "gzip", "deflate"}) {
                    for (const bool chunked : {false, true}) {
                        QTest::addRow("%s, UTF-16%s%s%s, %s", operation, bigEndian ? "BE" : "LE",
                                      *coding ? ", " : "", coding, chunked ? "chunked" : "its length")
                            << std::string(operation) << bigEndian << chunked << std::string(coding);
                    }
                }
            }
        }
    }

    void readAsInUtf8()
    {
        QFETCH(std::string, operation);
        QFETCH(bool, bigEndian);
        QFETCH(bool, chunked);
        QFETCH(std::string, coding);
        // The reference is read before the fault is added. Its result must be 0, as otherwise two
        // equal failures would pass as a match.
        const QStringList inUtf8 = readRecords(*m_adapter, operation);
        QCOMPARE(inUtf8.first(), QStringLiteral("0"));
        QVERIFY(m_env.sim.faults().add(operation, CSimFault::utf16(bigEndian, chunked, coding)));
        // Capturing starts after the reference read, so only warnings from the UTF-16 answer are
        // collected.
        PendrelTest::CapturedWarnings captured;
        const QStringList inUtf16 = readRecords(*m_adapter, operation);
        // A failed check leaves the function at once, so the fault is removed first; otherwise it
        // could still be in place for the next row.
        m_env.sim.faults().clear();
        const QStringList warnings = captured.take();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        // Equal sizes are established first, which keeps at(i) within both lists.
        QCOMPARE(inUtf16.size(), inUtf8.size());
        for (qsizetype i = 0; i < inUtf8.size(); ++i)
            QCOMPARE(inUtf16.at(i), inUtf8.at(i));
        // The next answer, in UTF-8.
        QCOMPARE(readRecords(*m_adapter, operation), inUtf8);
    }

    void unreadableEncodingRefusedByName_data()
    {
        QTest::addColumn<std::string>("answer");
        QTest::addColumn<QString>("reason");
        const std::string status = CSimCannedBody::valueAt("GetMainStatus", {"status", "AuditoriumName"}, "Read");
        const QString notUtf32 = QStringLiteral("the answer is in UTF-32, which the console cannot read");
        QTest::newRow("UTF-32LE, its mark") << soapAnswer(utf32(status, false, true), "utf-32") << notUtf32;
        QTest::newRow("UTF-32BE, its mark") << soapAnswer(utf32(status, true, true), "utf-32") << notUtf32;
        // The header claims UTF-8 and there is no mark, so the refusal must come from the bytes of
        // the content.
        QTest::newRow("UTF-32BE, no mark") << soapAnswer(utf32(status, true, false), "utf-8") << notUtf32;
        QTest::newRow("UTF-32LE, no mark, white space first")
            << soapAnswer(utf32(" " + status, false, false), "utf-32le") << notUtf32;
        QTest::newRow("EBCDIC") << soapAnswer(ebcdic(status), "ibm037")
                                << QStringLiteral("the answer is in EBCDIC, which the console cannot read");
        // UTF-16 text has an even number of bytes; the one added here leaves half a unit at the
        // end.
        QTest::newRow("UTF-16LE ending within a character")
            << soapAnswer(CSimUtf16Answer::content(status, false) + " ", "utf-16")
            << QStringLiteral("the answer is not valid UTF-16LE text: it ends within a character");
        std::string unpaired = CSimUtf16Answer::content(status, true);
        // The explicit length of 8 is needed because the text contains zero bytes; it is "Read"
        // with two bytes per character, high byte first.
        const std::size_t at = unpaired.find(std::string("\0R\0e\0a\0d", 8));
        QVERIFY(at != std::string::npos);
        // Overwrites the "R" (00 52) with DC00, the second half of a surrogate pair with no first
        // half before it. The length stays the same, so only the pairing is wrong.
        unpaired.replace(at, 2, "\xDC\x00", 2);
        QTest::newRow("UTF-16BE, an unpaired surrogate")
            << soapAnswer(unpaired, "utf-16") << QStringLiteral("the answer is not valid UTF-16BE text");
    }

    void unreadableEncodingRefusedByName()
    {
        QFETCH(std::string, answer);
        QFETCH(QString, reason);
        QVERIFY(m_env.sim.faults().add("GetMainStatus", CSimFault::rawPieces({answer}, 0)));
        PendrelTest::CapturedWarnings captured;
        CMainStatus status;
        // The preset name shows that a refused answer leaves the caller's record as it was.
        status.setAuditoriumName(QStringLiteral("before"));
        QCOMPARE(m_adapter->getMainStatus(&status), 1);
        m_env.sim.faults().clear();
        const QStringList warnings = captured.take();
        QCOMPARE(status.getAuditoriumName(), QStringLiteral("before"));
        // Exactly one warning is expected, and this check also makes the first() below valid.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(reason), qPrintable(warnings.first()));
        QCOMPARE(readRecords(*m_adapter, "GetMainStatus").first(), QStringLiteral("0"));
    }

    void cleanupTestCase() { m_adapter.reset(); }

private:
    // Declared before the adapter, so it is destroyed after it and the server outlives its client.
    AdapterTestServer m_env;
    std::unique_ptr<CWebServiceProxy> m_adapter;
};

PENDREL_TEST_MAIN(tst_ServerUtf16Answers)
#include "tst_serverutf16answers.moc"
