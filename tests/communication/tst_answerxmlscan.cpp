#include "CAnswerXmlScan.h"
#include "PendrelTestMain.h"

Q_DECLARE_METATYPE(AnswerXmlBounds::Exceeded)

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

// Elements of at most 64 attributes, `count` attributes in all, each of a
// name of its own: n<first>, n<first + 1>, ...
QByteArray newNames(int first, int count)
{
    QByteArray elements;
    for (int at = 0; at < count; at += 64) {
        elements += "<n:t";
        for (int i = at; i < qMin(count, at + 64); ++i)
            elements += " n" + QByteArray::number(first + i) + "='1'";
        elements += "/>";
    }
    return elements;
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
        // Tags and nesting as large as an answer may have, many times over
        // (the envelope and its Body are two levels).
        const int attributes = int(AnswerXmlBounds::MaxAttributes);
        const int depth = int(AnswerXmlBounds::MaxDepth) - 2;
        const QByteArray manyAttributes = repeated(50, [&](int) {
            return "<n:t" + repeated(attributes, [&](int i) { return " a" + number(i) + "=\"1\""; }) + "/>";
        });
        const QByteArray declarations
            = repeated(attributes, [&](int i) { return " xmlns:p" + number(i) + "=\"urn:p\""; });
        const QByteArray longName = "n:" + QByteArray(30000, 'x');
        const QByteArray space(30000, ' ');
        QTest::newRow("start tags of many attributes") << envelope(manyAttributes);
        QTest::newRow("many prefixed attributes") << envelope(repeated(50, [&](int) {
            return "<n:t" + repeated(attributes, [&](int i) { return " n:a" + number(i) + "='1'"; }) + "/>";
        }));
        QTest::newRow("many prefixes declared on one tag, the first used below")
            << envelope("<n:t" + declarations + ">" + repeated(3000, [](int) { return QByteArray("<p0:a/>"); })
                        + "</n:t>");
        QTest::newRow("deep nesting") << envelope(repeated(50, [&](int) {
            return repeated(depth, [](int) { return QByteArray("<n:a>"); }) + "x"
                + repeated(depth, [](int) { return QByteArray("</n:a>"); });
        }));
        QTest::newRow("deep nesting, a prefix declared at every level") << envelope(repeated(50, [&](int) {
            return repeated(depth, [&](int i) { return "<n:a xmlns:p" + number(i) + "=\"urn:p\">"; })
                + repeated(depth, [](int) { return QByteArray("</n:a>"); });
        }));
        QTest::newRow("a long element name") << envelope("<" + longName + ">x</" + longName + ">");
        QTest::newRow("a long attribute name") << envelope("<n:t " + longName + "='1'/>");
        QTest::newRow("a long attribute value") << envelope("<n:t a=\"" + QByteArray(30000, 'v') + "\"/>");
        QTest::newRow("a long value of references and characters")
            << envelope("<n:t a=\"" + repeated(3000, [](int) { return QByteArray("&amp;\xC3\xA9&#x41;"); }) + "\"/>");
        QTest::newRow("long white space within tags")
            << envelope("<n:t" + space + "a" + space + "=" + space + "'1'" + space + "/><n:u></n:u" + space + ">");
        QTest::newRow("long text") << envelope("<n:t>" + QByteArray(30000, 't') + "</n:t>");
        // Comments, processing instructions and CDATA sections, however
        // long, each byte looked at about once.
        QTest::newRow("a long comment") << envelope("<!--" + QByteArray(30000, '-').replace("--", "-c") + "-->");
        QTest::newRow("a long CDATA section") << envelope("<n:t><![CDATA[" + QByteArray(30000, ']') + "]]></n:t>");
        QTest::newRow("a long processing instruction") << envelope("<?p " + QByteArray(30000, '?') + "?>");
        QTest::newRow("a long processing instruction's target") << envelope("<?" + QByteArray(30000, 'p') + " x?>");
        QTest::newRow("constructs of multi-byte characters")
            << envelope("<!--" + QByteArray("\xE2\x98\x95").repeated(10000) + "--><n:t><![CDATA["
                        + QByteArray("\xF0\x9D\x84\x9E").repeated(10000) + "]]></n:t>");
        QTest::newRow("many constructs")
            << envelope(QByteArray("<!-- c --><?p x?><n:t><![CDATA[c]]></n:t>").repeated(3000));
        // At the bounds of a whole answer, not beyond (namespace
        // declarations are no names the reader keeps).
        QTest::newRow("as many attribute names as the bound")
            << envelope(newNames(0, int(AnswerXmlBounds::MaxAttributeNames)));
        // The same few names on every element cost the reader little,
        // however many elements: an attribute and a namespace declaration on
        // each, or a prefix of its own declared on each.
        QTest::newRow("an attribute and a declaration on every element")
            << envelope(QByteArray("<n:t xmlns:m='urn:m' a='1'/>").repeated(20000));
        QTest::newRow("a prefix of its own on every element")
            << envelope(repeated(20000, [](int i) {
                   const QByteArray prefix = "p" + QByteArray::number(i);
                   return "<" + prefix + ":t xmlns:" + prefix + "='urn:n' a='1'/>";
               }));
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

    // An element beyond the bounds of any answer, or an answer beyond those
    // of a whole answer, is refused where it passes them, however the
    // content was cut: nothing after it is read.
    void refusedBeyondTheBounds_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<AnswerXmlBounds::Exceeded>("exceeded");
        QTest::addColumn<qsizetype>("before"); // the bytes before the element that passes a bound, about
        const auto number = [](int i) { return QByteArray::number(i); };
        const auto attributes = [&](int count) {
            return repeated(count, [&](int i) { return " a" + number(i) + "='1'"; });
        };
        // Elements open within the envelope and its Body.
        const auto nested = [](int count) { return QByteArray("<n:a>").repeated(count); };
        const int maxAttributes = int(AnswerXmlBounds::MaxAttributes);
        const int maxDepth = int(AnswerXmlBounds::MaxDepth);
        // A long tail after the fault: the scan never reads it.
        const QByteArray tail = QByteArray("<n:b c='1'>text</n:b>").repeated(20000);
        using E = AnswerXmlBounds::Exceeded;
        QTest::newRow("one attribute more than the bound")
            << envelope("<n:t" + attributes(maxAttributes + 1) + tail) << E::Attributes << qsizetype(0);
        QTest::newRow("100 000 attributes") << envelope("<n:t" + attributes(100000) + "/>") << E::Attributes << qsizetype(0);
        QTest::newRow("namespace declarations beyond the bound")
            << envelope("<n:t" + QByteArray(attributes(maxAttributes + 1)).replace(" a", " xmlns:a") + tail)
            << E::Attributes << qsizetype(0);
        QTest::newRow("one level deeper than the bound") << envelope(nested(maxDepth - 1) + tail) << E::Depth << qsizetype(0);
        QTest::newRow("an empty element one level deeper than the bound")
            << envelope(nested(maxDepth - 2) + "<n:e/>" + tail) << E::Depth << qsizetype(0);
        QTest::newRow("1 000 000 levels") << envelope(nested(1000000)) << E::Depth << qsizetype(0);
        // Bounds of the whole answer: namespace declarations are no names
        // the reader keeps. The scan reads up to the element that passes the
        // bound, and no further.
        const QByteArray namesAtTheBound = newNames(0, int(AnswerXmlBounds::MaxAttributeNames));
        QTest::newRow("one attribute name more than the bound")
            << envelope(namesAtTheBound + newNames(1000, 1) + tail) << E::AttributeNames
            << qsizetype(namesAtTheBound.size());
        QTest::newRow("64 attributes of names of their own on each of many elements")
            << envelope(newNames(0, 1000000)) << E::AttributeNames << qsizetype(namesAtTheBound.size());
        // Each element of 64 attributes makes the reader look through its 64
        // names 65 times, 4096 look-ups beyond its share: the free ones last
        // some 256 such elements.
        const QByteArray manyAttributes = "<n:t" + attributes(maxAttributes) + "/>";
        const qsizetype lookupsPerElement = 64 * 65 - qsizetype(AnswerXmlBounds::AttributeLookupsPerElement);
        QTest::newRow("elements of 64 attributes up to 60 MB")
            << envelope(manyAttributes.repeated(60 * 1024 * 1024 / manyAttributes.size())) << E::AttributeLookups
            << qsizetype(AnswerXmlBounds::FreeAttributeLookups / lookupsPerElement + 2) * manyAttributes.size();
        // Each empty element makes the reader pass over the 128 names held.
        const qsizetype emptyElements = qsizetype(AnswerXmlBounds::FreeAttributeLookups)
            / (128 - qsizetype(AnswerXmlBounds::AttributeLookupsPerElement));
        // Markup that carries nothing the SOAP reader reads, up to its bound
        // and beyond: refused as it passes the bound, within one construct
        // too.
        const std::size_t idleBound = AnswerXmlBounds::MaxIdleMarkup;
        const QByteArray comments = QByteArray("<!-- c -->").repeated(qsizetype(idleBound / 10 + 1));
        QTest::newRow("comments beyond the bound of markup read for nothing")
            << envelope(comments + tail) << E::IdleMarkup << qsizetype(idleBound);
        QTest::newRow("one comment beyond the bound of markup read for nothing")
            << envelope("<!--" + QByteArray(qsizetype(idleBound), 'c') + "-->" + tail) << E::IdleMarkup
            << qsizetype(idleBound);
        QTest::newRow("white space between elements beyond its bound")
            << envelope("<n:t/>" + QByteArray(qsizetype(AnswerXmlBounds::FreeWhiteSpace) + 8192, ' ') + tail)
            << E::WhiteSpace << qsizetype(AnswerXmlBounds::FreeWhiteSpace);
        // A start tag longer than its bound, by its name, an attribute's name
        // or value, or white space: refused as it passes the bound.
        const qsizetype tagBytes = qsizetype(AnswerXmlBounds::MaxTagBytes);
        QTest::newRow("an element's name beyond the tag's bound")
            << envelope("<n:" + QByteArray(tagBytes, 'x') + "/>" + tail) << E::TagBytes << tagBytes;
        QTest::newRow("an element of a name as long as 60 MB")
            << envelope("<n:" + QByteArray(60 << 20, 'x') + "/>") << E::TagBytes << tagBytes;
        QTest::newRow("an attribute's name beyond the tag's bound")
            << envelope("<n:t " + QByteArray(tagBytes, 'a') + "='1'/>" + tail) << E::TagBytes << tagBytes;
        QTest::newRow("an attribute value beyond the tag's bound")
            << envelope("<n:t a='" + QByteArray(tagBytes, 'v') + "'/>" + tail) << E::TagBytes << tagBytes;
        // The bound falls within a reference: the scan cannot read it whole
        // there, and refuses all the same.
        QTest::newRow("an attribute value of references beyond the tag's bound")
            << envelope("<n:t a='" + QByteArray("&#65;").repeated(tagBytes / 5 + 1) + "'/>" + tail) << E::TagBytes
            << tagBytes;
        QTest::newRow("white space within a tag beyond its bound")
            << envelope("<n:t" + QByteArray(tagBytes, ' ') + "a='1'/>" + tail) << E::TagBytes << tagBytes;
        // References in attribute values, in one value or spread over many
        // elements: refused at the one past the bound, however cut.
        const qsizetype references = qsizetype(AnswerXmlBounds::MaxAttributeReferences);
        QTest::newRow("two attribute values of references beyond their bound")
            << envelope("<n:t a=\"" + QByteArray("&#65;").repeated(references / 2) + "\"/><n:t a=\""
                        + QByteArray("&#65;").repeated(references / 2 + 1) + "\"/>" + tail)
            << E::AttributeReferences << 5 * references;
        QTest::newRow("references in the attribute values of many elements beyond their bound")
            << envelope(QByteArray("<n:t a='&amp;&#x42;' b='&lt;'/>").repeated(references / 3 + 1) + tail)
            << E::AttributeReferences << 10 * references;
        QTest::newRow("empty elements after as many attribute names as the bound")
            << envelope(namesAtTheBound + QByteArray("<n:e/>").repeated(4 * int(emptyElements))) << E::AttributeLookups
            << namesAtTheBound.size() + (emptyElements + 2) * 6;
    }
    void refusedBeyondTheBounds()
    {
        QFETCH(QByteArray, content);
        QFETCH(AnswerXmlBounds::Exceeded, exceeded);
        QFETCH(qsizetype, before);
        for (const qsizetype piece : {content.size(), qsizetype(1024), qsizetype(7)}) {
            CAnswerXmlScan scan;
            scan.begin();
            QByteArray held;
            CAnswerXmlScan::State state = CAnswerXmlScan::State::Reading;
            qsizetype at = 0;
            for (; at < content.size() && state == CAnswerXmlScan::State::Reading; at += piece) {
                held += content.mid(at, piece);
                state = scan.read(held.constData(), std::size_t(held.size()));
                held.truncate(qsizetype(scan.forget(held.data(), std::size_t(held.size()))));
            }
            QCOMPARE(state, CAnswerXmlScan::State::Refused);
            QCOMPARE(scan.exceeded(), exceeded);
            QVERIFY(!scan.rootEnded());
            // Stopped at the fault: the bound's worth of work, not the tail's.
            QVERIFY2(scan.work() <= 8 * std::size_t(before) + 8 * 4096,
                qPrintable(QString("pieces of %1: work %2").arg(piece).arg(scan.work())));
        }
    }
};

PENDREL_TEST_MAIN(TestAnswerXmlScan)
#include "tst_answerxmlscan.moc"
