/*
 * Encodes a text with ContentCoding, joins, cuts or damages the results, and checks that
 * CCompressedContent gives back the text or the exact reason for refusing it. The table supplies
 * contents and outcomes, and each row goes through decode() with six piece sizes and three read
 * sizes, which must all agree. decode() begins a new decoder, reads until nothing comes, and only
 * then adds a piece or ends the input. The last test instead uses one decoder twice, with a stop()
 * in between.
 */
#include "CCompressedContent.h"
#include "ContentCoding.h"
#include "PendrelTestMain.h"
#include "StdStringMetaType.h"

#include <QObject>

#include <string>
#include <utility>

// A compressed content decoded as its bytes arrive, however they are cut
// and however little room each read has: a zlib stream, or gzip members one
// after the other read as what they hold together; bytes after the end that
// begin no gzip member, a member or stream cut short, a failed check and a
// content that is none of its coding are refused, with their reason.
class TestCompressedContent : public QObject
{
    Q_OBJECT

    using Kind = ContentCoding::Kind;

    // The content decoded in pieces of `piece` bytes, read `room` bytes at a
    // time: what it held and why it was refused (empty when it ended whole).
    static std::pair<std::string, QString> decode(Kind kind, const std::string &content, std::size_t piece,
                                                  std::size_t room)
    {
        CCompressedContent decoder;
        decoder.begin(kind == Kind::Gzip ? CAnswerHeaderFields::Coding::Gzip : CAnswerHeaderFields::Coding::Deflate);
        std::string decoded;
        std::string out(room, '\0');
        std::size_t at = 0;
        for (;;) {
            // Reading comes before adding, so output still held in the decoder is drained before
            // the next piece goes in; with a room of 1, one piece may need many reads.
            const std::size_t read = decoder.read(out.data(), room);
            decoded.append(out.data(), read);
            if (read > 0)
                continue;
            // An empty read alone is not the end: the loop stops on a fault or when no more input
            // is wanted, and otherwise supplies some. After endInput() one of the two must come
            // true, or the loop would never finish.
            if (!decoder.fault().isEmpty() || !decoder.needsInput())
                break;
            if (at < content.size()) {
                const std::size_t length = std::min(piece, content.size() - at);
                decoder.add(content.data() + at, length);
                at += length;
            } else {
                decoder.endInput();
            }
        }
        // A fault may come before the last pieces are added, yet its message has to count them.
        // The bytes never handed over are therefore passed in, so that a trailing "junk" is
        // reported as 4 bytes for every piece size.
        const QString fault = decoder.fault(content.size() - at);
        // This text equals no expected fault, so a decoder that merely stops fails its row.
        if (fault.isEmpty() && !decoder.hasEnded())
            return {decoded, QStringLiteral("neither ended nor refused")};
        return {decoded, fault};
    }

private slots:
    void decodedHoweverCut_data()
    {
        // Gzip, else deflate.
        QTest::addColumn<bool>("gzip");
        QTest::addColumn<std::string>("content");
        // For a refused content this is the most that may be read: the test accepts any beginning
        // of it, even none.
        QTest::addColumn<std::string>("decoded");
        QTest::addColumn<QString>("fault");
        std::string text;
        for (int i = 0; i < 400; ++i)
            text += "<Item>" + std::to_string(i * 7919) + "</Item>";
        const std::size_t half = text.size() / 2;
        const std::string first = ContentCoding::encode(Kind::Gzip, text.substr(0, half));
        const std::string second = ContentCoding::encode(Kind::Gzip, text.substr(half));
        const std::string empty = ContentCoding::encode(Kind::Gzip, "");
        const std::string gzip = ContentCoding::encode(Kind::Gzip, text);
        const std::string zlib = ContentCoding::encode(Kind::Deflate, text);
        std::string badSecond = second;
        // A gzip member ends with its CRC-32 and then its length, four bytes each, lowest byte
        // first. The eighth byte from the end is thus the first of the CRC-32, and the compressed
        // data stays intact.
        badSecond[badSecond.size() - 8] = char(badSecond[badSecond.size() - 8] ^ 0x01);
        std::string badLength = second;
        // The last byte is the highest of the length, so the flip turns the second half's 3928
        // bytes into 16781144 while the CRC-32 still matches.
        badLength[badLength.size() - 1] = char(badLength[badLength.size() - 1] ^ 0x01);
        const QString trailing = QStringLiteral("'s gzip content ends before the answer does: %1 bytes follow its "
                                                "last gzip member, and they begin no further member");
        const QString cutShort = QStringLiteral("'s gzip content is cut short: it ends within a gzip member");
        QTest::newRow("one member") << true << gzip << text << QString();
        QTest::newRow("two members") << true << first + second << text << QString();
        QTest::newRow("three members") << true << first + empty + second << text << QString();
        QTest::newRow("empty members around") << true << empty + gzip + empty + empty << text << QString();
        QTest::newRow("one empty member") << true << empty << std::string() << QString();
        QTest::newRow("a zlib stream") << false << zlib << text << QString();
        QTest::newRow("bytes after the members")
            << true << first + second + "junk" << text << trailing.arg(4);
        // The zero byte is made by count, since a literal "\0" appended as a C string would add
        // nothing.
        QTest::newRow("a zero byte after the member") << true << gzip + std::string(1, '\0') << text
                                                      << trailing.arg(1);
        // The third byte of a gzip header names the method, and 8 is deflate. With 7 there no
        // member begins, so the matching first two bytes count as trailing too.
        QTest::newRow("a signature of another method")
            << true << gzip + std::string("\x1f\x8b\x07", 3) + second.substr(3) << text
            << trailing.arg(second.size());
        // These two bytes could still begin a member, so only the end of the input decides, and
        // the fault is a cut member rather than trailing bytes.
        QTest::newRow("a member's first bytes, no more")
            << true << gzip + std::string("\x1f\x8b", 2) << text << cutShort;
        QTest::newRow("a member's signature, no more")
            << true << gzip + std::string("\x1f\x8b\x08", 3) << text << cutShort;
        QTest::newRow("the second member cut short")
            << true << first + second.substr(0, second.size() - 3) << text << cutShort;
        QTest::newRow("the second member of a bad CRC-32")
            << true << first + badSecond << text
            << QStringLiteral("'s gzip content fails its CRC-32 or length check (in its gzip member 2)");
        QTest::newRow("the second member of a bad length")
            << true << first + badLength << text
            << QStringLiteral("'s gzip content fails its CRC-32 or length check (in its gzip member 2)");
        QTest::newRow("bytes after the zlib stream")
            << false << zlib + "junk" << text
            << QStringLiteral("'s deflate content ends before the answer does: 4 bytes follow its compressed "
                              "stream");
        QTest::newRow("the zlib stream cut short")
            << false << zlib.substr(0, zlib.size() - 1) << text
            << QStringLiteral("'s deflate content is cut short: it ends within its compressed stream");
        QTest::newRow("plain text as gzip")
            << true << text << std::string()
            << QStringLiteral("is announced as gzip, but its content is no gzip member (it begins with "
                              "\"<Item>0<\")");
        // No bytes at all are not an empty content: that still takes one whole member, as in the
        // row "one empty member".
        QTest::newRow("nothing as gzip") << true << std::string() << std::string() << cutShort;
    }
    void decodedHoweverCut()
    {
        QFETCH(bool, gzip);
        const Kind kind = gzip ? Kind::Gzip : Kind::Deflate;
        QFETCH(std::string, content);
        QFETCH(std::string, decoded);
        QFETCH(QString, fault);
        for (const std::size_t piece : {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(17),
                                        std::size_t(4096), content.size() + 1}) {
            for (const std::size_t room : {std::size_t(1), std::size_t(7), std::size_t(64 * 1024)}) {
                const auto [read, refused] = decode(kind, content, piece, room);
                const QString where = QStringLiteral("pieces of %1, reads of %2").arg(piece).arg(room);
                QVERIFY2(refused == fault, qPrintable(where + QStringLiteral(": ") + refused));
                // A refused content's bytes before the fault are read; one
                // refused at its start has none.
                if (fault.isEmpty())
                    QVERIFY2(read == decoded, qPrintable(where));
                else
                    QVERIFY2(decoded.compare(0, read.size(), read) == 0, qPrintable(where));
            }
        }
    }

    // A decoder used again starts afresh; one stopped holds nothing.
    void beginsAfresh()
    {
        CCompressedContent decoder;
        const std::string bad = std::string("no gzip member");
        decoder.begin(CAnswerHeaderFields::Coding::Gzip);
        decoder.add(bad.data(), bad.size());
        char out[64];
        // A read of 0 can also mean that input is wanted, so the refusal is confirmed through
        // fault().
        QCOMPARE(decoder.read(out, sizeof out), std::size_t(0));
        QVERIFY(!decoder.fault().isEmpty());
        decoder.stop();
        QVERIFY(!decoder.isDecoding());
        QVERIFY(decoder.fault().isEmpty());
        const std::string good = ContentCoding::encode(Kind::Gzip, "<a/>");
        decoder.begin(CAnswerHeaderFields::Coding::Gzip);
        decoder.add(good.data(), good.size());
        decoder.endInput();
        QCOMPARE(decoder.read(out, sizeof out), std::size_t(4));
        QCOMPARE(std::string(out, 4), std::string("<a/>"));
        QCOMPARE(decoder.read(out, sizeof out), std::size_t(0));
        QVERIFY(decoder.hasEnded());
        QVERIFY(decoder.fault().isEmpty());
    }
};

// The class has Q_OBJECT in a .cpp, so its moc output is included below, where the class is
// already defined.
PENDREL_TEST_MAIN(TestCompressedContent)
#include "tst_compressedcontent.moc"
