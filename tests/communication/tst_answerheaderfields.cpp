/*
 * Feeds lists of name and value pairs to a CAnswerHeaderFields and compares what it then reports.
 * One table covers the length: its kind, its number and the wording of its fault; the other covers
 * whether a Transfer-Encoding was seen and whether the content is an HTML page. Each test follows
 * the order of calls for one answer: begin(), then add() for every field in turn, then the
 * queries. The order of the fields matters, since several rows repeat a name and expect the
 * earlier or the later value to decide.
 */
#include "CAnswerHeaderFields.h"
#include "PendrelTestMain.h"

#include <QObject>

#include <utility>
#include <vector>

using Fields = std::vector<std::pair<QByteArray, QByteArray>>;
// The alias is needed here: the macro takes one argument, and the comma within the pair type would
// split it in two. Both types must be known to QVariant for addColumn and QFETCH to carry them.
Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(CAnswerHeaderFields::Length)

// What an answer's header says of its framing: one declared length, or a
// fault that names the values; a Transfer-Encoding; an HTML page.
class TestAnswerHeaderFields : public QObject
{
    Q_OBJECT
private slots:
    void fieldsAreRead_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<CAnswerHeaderFields::Length>("length");
        // Compared for Length::Declared alone; the 0 in rows of another kind is a filler.
        QTest::addColumn<quint64>("declared");
        // Compared in every row, so an accepted length must also leave the fault empty.
        QTest::addColumn<QString>("fault");
        using Length = CAnswerHeaderFields::Length;
        const Fields type {{"Content-Type", "application/soap+xml"}};
        QTest::newRow("no length") << type << Length::None << quint64(0) << QString();
        QTest::newRow("a length") << Fields {{"Content-Length", "446"}} << Length::Declared << quint64(446)
                                  << QString();
        QTest::newRow("zero") << Fields {{"Content-Length", "0"}} << Length::Declared << quint64(0) << QString();
        QTest::newRow("the name in any case, blanks around the value")
            << Fields {{"content-LENGTH", " 12 "}} << Length::Declared << quint64(12) << QString();
        QTest::newRow("the same length twice")
            << Fields {{"Content-Length", "12"}, {"Content-Length", "12"}} << Length::Declared << quint64(12)
            << QString();
        QTest::newRow("the same length listed twice")
            << Fields {{"Content-Length", "12, 12"}} << Length::Declared << quint64(12) << QString();
        // 2^64 - 1, the last value a quint64 holds. One more, 18446744073709551616, stands among
        // the invalid values below, so an overflow must be a fault and not wrap round to 0.
        QTest::newRow("the largest 64-bit length") << Fields {{"Content-Length", "18446744073709551615"}}
                                                   << Length::Declared << quint64(18446744073709551615ull)
                                                   << QString();
        QTest::newRow("two different lengths")
            << Fields {{"Content-Length", "446"}, {"Content-Length", "546"}} << Length::Conflicting << quint64(0)
            << QStringLiteral("declares two different lengths (Content-Length: 446 and 546)");
        QTest::newRow("two different lengths listed")
            << Fields {{"Content-Length", "446, 12"}} << Length::Conflicting << quint64(0)
            << QStringLiteral("declares two different lengths (Content-Length: 446 and 12)");
        // The first fault stays: the later "x" changes neither the kind nor the two values named.
        QTest::newRow("two different, then an invalid one")
            << Fields {{"Content-Length", "1"}, {"Content-Length", "2"}, {"Content-Length", "x"}}
            << Length::Conflicting << quint64(0)
            << QStringLiteral("declares two different lengths (Content-Length: 1 and 2)");
        const QString invalid = QStringLiteral("declares an invalid length (Content-Length: %1)");
        // Only digits make a length, so a sign, a hex prefix, trailing letters or a blank between
        // digits is a fault. The empty value is one too, not Length::None, and its text ends in
        // "(Content-Length: )".
        for (const char *value : {"-1", "+5", "12abc", "0x10", "1 2", "", "18446744073709551616",
                                  "99999999999999999999999"}) {
            QTest::addRow("invalid: \"%s\"", value) << Fields {{"Content-Length", value}} << Length::Invalid
                                                    << quint64(0) << invalid.arg(QLatin1String(value));
        }
        QTest::newRow("invalid after a valid one")
            << Fields {{"Content-Length", "12"}, {"Content-Length", "-1"}} << Length::Invalid << quint64(0)
            << invalid.arg(QStringLiteral("-1"));
        // The fault quotes the field's whole value, "12, -1", whereas a conflict within a list
        // names the two lengths apart.
        QTest::newRow("invalid in a list") << Fields {{"Content-Length", "12, -1"}} << Length::Invalid << quint64(0)
                                           << invalid.arg(QStringLiteral("12, -1"));
        // Of the 100 characters given, the first 40 are expected in the fault.
        QTest::newRow("a long invalid value is shown cut")
            << Fields {{"Content-Length", QByteArray(100, 'x')}} << Length::Invalid << quint64(0)
            << invalid.arg(QString(40, QLatin1Char('x')));
    }

    void fieldsAreRead()
    {
        QFETCH(Fields, fields);
        QFETCH(CAnswerHeaderFields::Length, length);
        QFETCH(quint64, declared);
        QFETCH(QString, fault);
        CAnswerHeaderFields header;
        // What the header of an earlier answer said is forgotten.
        header.add("Content-Length", "-1");
        header.add("Transfer-Encoding", "chunked");
        header.begin();
        for (const auto &[name, value] : fields)
            header.add(name.constData(), value.constData());
        QCOMPARE(header.length(), length);
        if (length == CAnswerHeaderFields::Length::Declared)
            QCOMPARE(header.declaredLength(), declared);
        QCOMPARE(header.lengthFault(), fault);
        // No row of this table has a Transfer-Encoding, so true here would mean that begin() kept
        // the one added before it.
        QVERIFY(!header.hasTransferEncoding());
    }

    void contentIsKnown_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<bool>("transferEncoding");
        QTest::addColumn<bool>("html");
        QTest::newRow("SOAP") << Fields {{"Content-Type", "application/soap+xml; charset=utf-8"}} << false << false;
        QTest::newRow("HTML page") << Fields {{"Content-Type", "text/html; charset=utf-8"}} << false << true;
        QTest::newRow("HTML page, in capitals") << Fields {{"content-type", " TEXT/HTML"}} << false << true;
        QTest::newRow("chunked") << Fields {{"Transfer-Encoding", "chunked"}} << true << false;
        // The second field replaces the first: text/html, then application/soap+xml, is no HTML
        // page.
        QTest::newRow("the last content type counts")
            << Fields {{"Content-Type", "text/html"}, {"Content-Type", "application/soap+xml"}} << false << false;
    }

    void contentIsKnown()
    {
        QFETCH(Fields, fields);
        QFETCH(bool, transferEncoding);
        QFETCH(bool, html);
        CAnswerHeaderFields header;
        header.begin();
        for (const auto &[name, value] : fields)
            header.add(name.constData(), value.constData());
        QCOMPARE(header.hasTransferEncoding(), transferEncoding);
        QCOMPARE(header.isHtml(), html);
    }
};

PENDREL_TEST_MAIN(TestAnswerHeaderFields)
#include "tst_answerheaderfields.moc"
