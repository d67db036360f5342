#include "CAnswerXmlScan.h"
#include "PendrelTestMain.h"

#include <QByteArray>

#include <functional>

// The quick scan of an answer's content does work in proportion to the
// content's size, whatever its shape and however it was cut: a slow server's
// answer of one huge start tag, deep nesting or long names must not cost the
// square of its size. The work is counted by the scan itself (bytes looked
// at, names compared), not timed.

namespace {

QByteArray envelope(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<e:Envelope xmlns:e=\"urn:e\" xmlns:n=\"urn:n\"><e:Body>"
        + body + "</e:Body></e:Envelope>";
}

QByteArray repeated(int count, const std::function<QByteArray(int)> &part)
{
    QByteArray parts;
    for (int i = 0; i < count; ++i)
        parts += part(i);
    return parts;
}

} // namespace

class TestAnswerXmlScan : public QObject
{
    Q_OBJECT
private slots:
    void workGrowsWithTheContentAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        const auto number = [](int i) { return QByteArray::number(i); };
        const QByteArray manyAttributes
            = envelope("<n:t" + repeated(3000, [&](int i) { return " a" + number(i) + "=\"1\""; }) + "/>");
        const QByteArray declarations = repeated(3000, [&](int i) { return " xmlns:p" + number(i) + "=\"urn:p\""; });
        const QByteArray longName = "n:" + QByteArray(30000, 'x');
        const QByteArray space(30000, ' ');
        QTest::newRow("one start tag of many attributes") << manyAttributes;
        QTest::newRow("many prefixed attributes")
            << envelope("<n:t" + repeated(3000, [&](int i) { return " n:a" + number(i) + "='1'"; }) + "/>");
        QTest::newRow("many prefixes declared on one tag, the first used below")
            << envelope("<n:t" + declarations + ">" + repeated(3000, [](int) { return QByteArray("<p0:a/>"); })
                        + "</n:t>");
        QTest::newRow("deep nesting") << envelope(repeated(3000, [](int) { return QByteArray("<n:a>"); }) + "x"
                                                  + repeated(3000, [](int) { return QByteArray("</n:a>"); }));
        QTest::newRow("deep nesting, a prefix declared at every level")
            << envelope(repeated(3000, [&](int i) { return "<n:a xmlns:p" + number(i) + "=\"urn:p\">"; })
                        + repeated(3000, [](int) { return QByteArray("</n:a>"); }));
        QTest::newRow("a long element name") << envelope("<" + longName + ">x</" + longName + ">");
        QTest::newRow("a long attribute name") << envelope("<n:t " + longName + "='1'/>");
        QTest::newRow("a long attribute value") << envelope("<n:t a=\"" + QByteArray(30000, 'v') + "\"/>");
        QTest::newRow("a long value of references and characters")
            << envelope("<n:t a=\"" + repeated(3000, [](int) { return QByteArray("&amp;\xC3\xA9&#x41;"); }) + "\"/>");
        QTest::newRow("long white space within tags")
            << envelope("<n:t" + space + "a" + space + "=" + space + "'1'" + space + "/><n:u></n:u" + space + ">");
        QTest::newRow("long text") << envelope("<n:t>" + QByteArray(30000, 't') + "</n:t>");
    }
    void workGrowsWithTheContentAlone()
    {
        QFETCH(QByteArray, content);
        for (const qsizetype piece : {content.size(), qsizetype(1024), qsizetype(7), qsizetype(1)}) {
            // As the check feeds it: the content so far, grown piece by piece.
            CAnswerXmlScan scan;
            scan.begin();
            for (qsizetype read = 0; read < content.size();) {
                read = qMin(read + piece, content.size());
                QCOMPARE(scan.read(content.constData(), std::size_t(read)), CAnswerXmlScan::State::Reading);
            }
            QVERIFY2(scan.rootEnded(), qPrintable(QString("pieces of %1").arg(piece)));
            QVERIFY2(scan.work() <= 8 * std::size_t(content.size()) + 4096,
                qPrintable(QString("pieces of %1: work %2 for %3 bytes").arg(piece).arg(scan.work()).arg(content.size())));
        }
        // The same, given only what the scan keeps and the next piece: the
        // bytes moved to the front count as work too.
        for (const qsizetype piece : {qsizetype(1024), qsizetype(7), qsizetype(1)}) {
            CAnswerXmlScan scan;
            scan.begin();
            QByteArray held;
            for (qsizetype at = 0; at < content.size(); at += piece) {
                held += content.mid(at, piece);
                QCOMPARE(scan.read(held.constData(), std::size_t(held.size())), CAnswerXmlScan::State::Reading);
                held.truncate(qsizetype(scan.forget(held.data(), std::size_t(held.size()))));
            }
            QVERIFY2(scan.rootEnded(), qPrintable(QString("pieces of %1, forgetting").arg(piece)));
            QVERIFY2(scan.work() <= 8 * std::size_t(content.size()) + 4096,
                qPrintable(QString("pieces of %1, forgetting: work %2 for %3 bytes")
                               .arg(piece).arg(scan.work()).arg(content.size())));
        }
    }
};

PENDREL_TEST_MAIN(TestAnswerXmlScan)
#include "tst_answerxmlscan.moc"
