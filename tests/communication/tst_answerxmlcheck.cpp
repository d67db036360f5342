#include "CAnswerXmlCheck.h"
#include "CSoapListPaths.h"
#include "PendrelTestMain.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

// The XML check of an answer's content, fed the way answers arrive: in
// pieces of any size, cut anywhere (within a tag, a name, a multi-byte
// character).

namespace {
// An element whose name is outside ASCII: the quick scan gives up there,
// and the full XML reader reads on.
QByteArray readerTakesOver()
{
    return "<r\xC3\xA9/>";
}

// An answer as a server writes it: declaration, namespaces declared on the
// envelope and further down, references, multi-byte characters, empty
// elements, attributes in either quotes.
QByteArray plainAnswer()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:n=\"urn:n\"><e:Body>"
           "<n:Status a=\"1\" b='&quot;x&quot;'><n:Name>Caf&#233; &amp; Kino \xE2\x98\x95 \xF0\x9D\x84\x9E &#x1F600;</n:Name>"
           "<n:Empty/><p xmlns=\"urn:p\" xmlns:d=\"urn:d\"><q/><d:s>1 &lt; 2 &gt; 0</d:s></p><r/>"
           "<y:t xmlns:y=\"urn:y\">]</y:t></n:Status></e:Body></e:Envelope>";
}

// Hands the content to the check in pieces of 64 KiB as the transport does,
// until the check refuses one; how many bytes it took.
qsizetype addInPieces(CAnswerXmlCheck &check, const QByteArray &content)
{
    const qsizetype piece = 65536;
    qsizetype taken = 0;
    while (taken < content.size()) {
        const qsizetype length = qMin(piece, content.size() - taken);
        if (!check.add(content.constData() + taken, std::size_t(length)))
            break;
        taken += length;
    }
    return taken;
}

// Hands the content to a new check in pieces. Not refused: the answer is
// taken whole. Refused: for a bound, with that reason, at a piece before
// end (no later piece was taken).
void checkBoundBefore(const QByteArray &content, qsizetype end, bool refused, const QString &reason)
{
    CAnswerXmlCheck check;
    check.begin();
    const qsizetype taken = addInPieces(check, content);
    if (!refused) {
        QVERIFY2(check.isComplete(), qPrintable(check.reason()));
        return;
    }
    QVERIFY(check.exceedsBounds());
    QCOMPARE(check.reason(), reason);
    QVERIFY2(taken < end, qPrintable(QString("%1 bytes taken of %2").arg(taken).arg(end)));
}
} // namespace

class TestAnswerXmlCheck : public QObject
{
    Q_OBJECT
private slots:
    void piecesOfEverySize_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<bool>("complete");
        const QByteArray envelope = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                    "<e:Envelope xmlns:e=\"urn:e\"><e:Body><t a=\"caf\xC3\xA9\">\xE2\x98\x95 &amp; &#x41;"
                                    "<![CDATA[<<]]></t></e:Body></e:Envelope>";
        QTest::newRow("whole answer") << envelope << true << true;
        QTest::newRow("trailing white space") << envelope + "\r\n" << true << true;
        QTest::newRow("cut short") << envelope.left(envelope.size() / 2) << true << false;
        QTest::newRow("envelope never closed") << envelope.left(envelope.indexOf("</e:Envelope>")) << true << false;
        QTest::newRow("text holding <<") << QByteArray(envelope).replace("&amp;", "<<") << false << false;
        QTest::newRow("mismatched end tag") << QByteArray(envelope).replace("</t>", "</u>") << false << false;
        QTest::newRow("undefined entity") << QByteArray(envelope).replace("&amp;", "&bogus;") << false << false;
        QTest::newRow("undeclared prefix") << QByteArray(envelope).replace("<t ", "<x:t ").replace("</t>", "</x:t>")
                                           << false << false;

        // The plain answer of a server, without comments or CDATA sections.
        const QByteArray plain = plainAnswer();
        QTest::newRow("plain answer") << plain << true << true;
        QTest::newRow("plain answer, trailing white space") << plain + " \r\n" << true << true;
        QTest::newRow("plain answer, an element after the root") << plain + "<x/>" << false << false;
        QTest::newRow("plain answer cut short") << plain.left(plain.size() - 3) << true << false;
        QTest::newRow("attribute without quotes") << QByteArray(plain).replace("a=\"1\"", "a=1") << false << false;
        QTest::newRow("attributes not apart") << QByteArray(plain).replace("a=\"1\" b", "a=\"1\"b") << false << false;
        QTest::newRow("attribute twice") << QByteArray(plain).replace("b=", "a=") << false << false;
        QTest::newRow("< in an attribute") << QByteArray(plain).replace("a=\"1\"", "a=\"<\"") << false << false;
        QTest::newRow("end tag longer than its element's name")
            << QByteArray(plain).replace("</n:Name>", "</n:Names>") << false << false;
        QTest::newRow("end tag shorter than its element's name")
            << QByteArray(plain).replace("</n:Name>", "</n:Nam>") << false << false;
        QTest::newRow("end tag of another prefix") << QByteArray(plain).replace("</n:Name>", "</e:Name>") << false
                                                   << false;
        QTest::newRow("end tag with space before >") << QByteArray(plain).replace("</n:Name>", "</n:Name \r\n>")
                                                     << true << true;
        QTest::newRow("prefix declared on a sibling only")
            << QByteArray(plain).replace("<q/>", "<y:q/>") << false << false;
        QTest::newRow("prefix out of scope after its element")
            << QByteArray(plain).replace("<r/>", "<d:r/>") << false << false;
        QTest::newRow("reference to NUL") << QByteArray(plain).replace("&#233;", "&#0;") << false << false;
        QTest::newRow("reference without ;") << QByteArray(plain).replace("&amp;", "&amp ") << false << false;
        QTest::newRow("]]> in text") << QByteArray(plain).replace("Kino", "Ki]]>no") << false << false;
        QTest::newRow("control character") << QByteArray(plain).replace("Kino", "Ki\x01no") << false << false;
        QTest::newRow("UTF-16 surrogate in UTF-8") << QByteArray(plain).replace("\xE2\x98\x95", "\xED\xA0\x80")
                                                   << false << false;
        QTest::newRow("declaration of version 1.1")
            << QByteArray(plain).replace("version=\"1.0\"", "version=\"1.1\"") << false << false;
        QTest::newRow("declaration in single quotes")
            << QByteArray(plain).replace("\"1.0\" encoding=\"UTF-8\"", "'1.0' encoding='utf-8'") << true << true;
        QTest::newRow("declaration after white space") << " " + plain << false << false;
        QTest::newRow("comment") << QByteArray(plain).replace("<r/>", "<r/><!-- - -->") << true << true;
        QTest::newRow("comment holding --") << QByteArray(plain).replace("<r/>", "<r/><!-- -- -->") << false << false;
        // Comments, processing instructions and CDATA sections, read by the
        // quick scan: what it does not know for certain is the reader's.
        QTest::newRow("comment ending in ---") << QByteArray(plain).replace("<r/>", "<r/><!-- c --->") << false << false;
        QTest::newRow("empty comment") << QByteArray(plain).replace("<r/>", "<r/><!---->") << true << true;
        QTest::newRow("comment holding a control character")
            << QByteArray(plain).replace("<r/>", "<r/><!-- \x01 -->") << false << false;
        QTest::newRow("comment holding U+FFFE") << QByteArray(plain).replace("<r/>", "<r/><!-- \xEF\xBF\xBE -->")
                                               << false << false;
        QTest::newRow("comment of multi-byte characters and markup")
            << QByteArray(plain).replace("<r/>", "<r/><!-- \xE2\x98\x95 <a> & ]]> ? -->") << true << true;
        QTest::newRow("CDATA section holding ]]") << QByteArray(plain).replace("<r/>", "<r/><![CDATA[]]]]>") << true
                                                 << true;
        QTest::newRow("CDATA section holding a control character")
            << QByteArray(plain).replace("<r/>", "<r/><![CDATA[\x02]]>") << false << false;
        QTest::newRow("processing instruction of no text") << QByteArray(plain).replace("<r/>", "<r/><?pi?>") << true
                                                          << true;
        QTest::newRow("processing instruction named XML") << QByteArray(plain).replace("<r/>", "<r/><?XmL x?>")
                                                         << false << false;
        QTest::newRow("processing instruction named xml-stylesheet")
            << QByteArray(plain).replace("<r/>", "<r/><?xml-stylesheet x?>") << true << true;
        QTest::newRow("processing instruction of a target and ?x")
            << QByteArray(plain).replace("<r/>", "<r/><?pi?x?>") << false << false;
        QTest::newRow("processing instruction holding a control character")
            << QByteArray(plain).replace("<r/>", "<r/><?pi \x03?>") << false << false;
        // Before the root element: a reader that takes over later still
        // sees what stood there.
        const qsizetype afterDeclaration = plain.indexOf("?>") + 2;
        QTest::newRow("comment and processing instruction before the root")
            << QByteArray(plain).insert(afterDeclaration, "<!-- c --><?pi x?>\n") << true << true;
        QTest::newRow("XML declaration after a comment") << "<!-- a comment before the declaration -->" + plain
                                                        << false << false;
        QTest::newRow("XML declaration after a processing instruction") << "<?pi before the declaration?>" + plain
                                                                       << false << false;
        QTest::newRow("CDATA section before the root")
            << QByteArray(plain).insert(afterDeclaration, "<![CDATA[ ]]>") << false << false;

        // What follows the root element: judged the same wherever the
        // content was cut, whether the scan or the reader read the root.
        const QByteArray read = QByteArray(plain).replace("<r/>", "<r/>" + readerTakesOver()); // the reader's
        for (const auto &[name, root] : {std::pair("scanned", plain), std::pair("read", read)}) {
            const auto after = [name = name](const char *what) -> QTestData & {
                return QTest::addRow("%s root, then %s", name, what);
            };
            after("<junk") << root + "<junk" << false << false;
            after("an element") << root + "\n<junk/>" << false << false;
            after("text") << root + "junk" << false << false;
            after("<n") << root + "<n" << false << false;
            after("<!--") << root + "<!--" << true << false;
            after("<?pi") << root + "<?pi" << true << false;
            after("a comment") << root + " <!-- c - c -->\r\n" << true << true;
            after("a comment holding --") << root + "<!-- c -- c -->" << false << false;
            after("a processing instruction") << root + "<?pi x?><?pi?>" << true << true;
            after("an XML declaration") << root + "<?xml version=\"1.0\"?>" << false << false;
            after("a target with a colon") << root + "<?p:i x?>" << false << false;
            after("a CDATA section") << root + "<![CDATA[x]]>" << false << false;
            after("a document type") << root + "<!DOCTYPE x>" << false << false;
            after("a comment cut in a character") << root + "<!-- \xE2\x98" << true << false;
            after("invalid UTF-8 in a comment") << root + "<!-- \xC0\x80 -->" << false << false;
        }
        // Names are XML names, whichever reader reads them.
        for (const char *attribute : {"@x=\"1\"", "~x=\"1\"", "$x=\"1\"", "x@=\"1\"", "-x=\"1\""}) {
            QTest::addRow("attribute %s", attribute)
                << QByteArray(plain).replace("<n:Name>", QByteArray("<n:Name ") + attribute + ">") << false << false;
        }
        QTest::newRow("attribute name outside ASCII")
            << QByteArray(plain).replace("<n:Name>", "<n:Name \xC3\xA9\xC2\xB7x=\"1\">") << true << true;
        QTest::newRow("attribute name of two colons")
            << QByteArray(plain).replace("<n:Name>", "<n:Name n:a:b=\"1\">") << false << false;
        QTest::newRow("processing instruction within the root")
            << QByteArray(plain).replace("<r/>", "<r/><?pi x?>") << true << true;
        QTest::newRow("processing instruction named xml within the root")
            << QByteArray(plain).replace("<r/>", "<r/><?xml x?>") << false << false;
        // Found by the fuzz target answer_xml: what the reader lets through.
        QTest::newRow("namespace prefix declared twice")
            << QByteArray(plain).replace("xmlns:d=\"urn:d\"", "xmlns:d=\"urn:d\" xmlns:d=\"urn:e\"") << false << false;
        QTest::newRow("default namespace declared twice")
            << QByteArray(plain).replace("xmlns=\"urn:p\"", "xmlns=\"urn:p\" xmlns=\"urn:p\"") << false << false;
        QTest::newRow("one attribute through two prefixes of a namespace")
            << QByteArray(plain).replace("<q/>", "<q xmlns:f=\"urn:d\" d:a=\"1\" f:a=\"2\"/>") << false << false;
        // Tags of many attributes, whose names are found again by their
        // hashes, by the scan and by the reader.
        QByteArray many;
        for (int i = 0; i < 20; ++i)
            many += " a" + QByteArray::number(i) + "='1'";
        const auto withTag = [&plain](const QByteArray &tag, bool read) {
            return QByteArray(plain).replace("<q/>", tag).replace("<r/>", read ? "<r/>" + readerTakesOver() : "<r/>");
        };
        for (const bool read : {false, true}) {
            const char *const by = read ? "the reader's" : "scanned";
            QTest::addRow("many attributes, %s", by) << withTag("<q" + many + "/>", read) << true << true;
            QTest::addRow("many attributes, the last twice, %s", by)
                << withTag("<q" + many + " a19='2'/>", read) << false << false;
            QTest::addRow("many attributes, one through two prefixes of a namespace, %s", by)
                << withTag("<q xmlns:f=\"urn:d\"" + many + " d:a='1' f:a='2'/>", read) << false << false;
            QTest::addRow("many attributes of one local name in two namespaces, %s", by)
                << withTag("<q xmlns:f=\"urn:f\"" + many + " d:a='1' f:a='2'/>", read) << true << true;
            QTest::addRow("many prefixes declared, one twice, %s", by)
                << withTag("<q" + QByteArray(many).replace(" a", " xmlns:a") + " xmlns:a7='urn:x'/>", read) << false
                << false;
        }
        QTest::newRow("]]> in text, the reader's to read (missed when cut within it)")
            << QByteArray(plain).replace("<r/>", "<r/>" + readerTakesOver()).replace("Kino", "Ki]]>no") << false
            << false;
        QTest::newRow("]]> in an attribute value, the reader's")
            << QByteArray(plain).replace("<r/>", "<r/>" + readerTakesOver()).replace("a=\"1\"", "a=\"]]>\"") << true
            << true;
        QTest::newRow("document type") << "<!DOCTYPE e:Envelope>" + plain.mid(plain.indexOf("?>") + 2) << false
                                       << false;
    }
    void piecesOfEverySize()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, wellFormed);
        QFETCH(bool, complete);
        for (int pieceSize = 1; pieceSize <= content.size(); ++pieceSize) {
            CAnswerXmlCheck check;
            QVERIFY(check.add(content.constData(), 3)); // idle: takes nothing
            check.begin();
            bool accepted = true;
            for (qsizetype at = 0; at < content.size(); at += pieceSize)
                accepted = check.add(content.constData() + at, std::size_t(qMin<qsizetype>(pieceSize, content.size() - at)))
                           && accepted;
            QVERIFY2(accepted == wellFormed, qPrintable(QString("pieces of %1: %2").arg(pieceSize).arg(check.reason())));
            QVERIFY2(check.isComplete() == complete, qPrintable(QString("pieces of %1").arg(pieceSize)));
            QCOMPARE(check.reason().isEmpty(), wellFormed);
            // A content that is not complete says why.
            QCOMPARE(check.endReason().isEmpty(), !wellFormed || complete);
        }
    }

    // Changed answers, cut into pieces: accepted as a whole exactly when the
    // XML reader reads the whole content as one well-formed document.
    void changedAnswersAsTheReaderJudges()
    {
        const QByteArray plain = plainAnswer();
        const char changes[] = "<>&;:/=\"' ]x#!?\xC3\xA9\x01";
        QRandomGenerator random(20231); // fixed: the same answers every run
        int accepted = 0;
        for (int round = 0; round < 20000; ++round) {
            QByteArray content = plain;
            for (int change = random.bounded(1, 4); change > 0; --change) {
                const int at = random.bounded(int(content.size()));
                const char byte = changes[random.bounded(int(sizeof changes - 1))];
                switch (random.bounded(3)) {
                case 0: content[at] = byte; break;
                case 1: content.insert(at, byte); break;
                default: content.remove(at, 1); break;
                }
            }
            const QByteArray afterRoot = content.mid(content.indexOf("</e:Envelope>") + 13);
            if (content.contains("</e:Envelope>") && !afterRoot.trimmed().isEmpty())
                continue; // what follows the root is judged on its own below
            QXmlStreamReader reader(content);
            int depth = 0;
            bool rootEnded = false;
            // The reader lets attribute names through that are no XML names
            // ("x?s"); of the changes made here, a name is letters (é among
            // them), digits, "-", "_" and ".", with one colon at most.
            static const QRegularExpression xmlName(
                QStringLiteral("^[A-Za-z_\u00E9][-A-Za-z0-9_.\u00E9]*(:[A-Za-z_\u00E9][-A-Za-z0-9_.\u00E9]*)?$"));
            bool namesAreXmlNames = true;
            while (!reader.atEnd()) {
                const QXmlStreamReader::TokenType token = reader.readNext();
                depth += token == QXmlStreamReader::StartElement ? 1 : token == QXmlStreamReader::EndElement ? -1 : 0;
                rootEnded = rootEnded || (token == QXmlStreamReader::EndElement && depth == 0);
                for (const QXmlStreamAttribute &attribute : reader.attributes())
                    namesAreXmlNames = namesAreXmlNames && xmlName.match(attribute.qualifiedName()).hasMatch();
            }
            const bool wellFormed = !reader.hasError() && rootEnded && namesAreXmlNames;
            const int pieceSize = random.bounded(1, 64);
            CAnswerXmlCheck check;
            check.begin();
            bool allAccepted = true;
            for (qsizetype at = 0; at < content.size(); at += pieceSize)
                allAccepted = check.add(content.constData() + at, std::size_t(qMin<qsizetype>(pieceSize, content.size() - at)))
                              && allAccepted;
            QVERIFY2((allAccepted && check.isComplete()) == wellFormed,
                     qPrintable(QString("pieces of %1: %2").arg(pieceSize).arg(QString::fromUtf8(content))));
            accepted += wellFormed;
        }
        QVERIFY(accepted > 100); // the changes left many answers well-formed
    }

    // The full XML reader reads a comment, CDATA section or processing
    // instruction it was given cut short again from its start with each
    // later piece: a long one in small pieces costs it at most twice its
    // bytes (counted, not timed).
    void readerReadsEachConstructOnce_data()
    {
        QTest::addColumn<QByteArray>("construct");
        const QByteArray filler(30000, 'x');
        QTest::newRow("comment") << "<!-- " + filler + " -->";
        QTest::newRow("CDATA section") << "<![CDATA[" + filler + "]]>";
        QTest::newRow("processing instruction") << "<?pi " + filler + "?>";
        QTest::newRow("comment of multi-byte characters")
            << "<!--" + QByteArray("\xE2\x98\x95").repeated(10000) + "-->";
        QTest::newRow("many constructs") << QByteArray("<!-- c --><?pi x?><![CDATA[c]]><t a='1'/>").repeated(1000);
    }
    void readerReadsEachConstructOnce()
    {
        QFETCH(QByteArray, construct);
        const QByteArray content = QByteArray(plainAnswer()).replace("<r/>", "<r/>" + readerTakesOver() + construct);
        for (const qsizetype piece : {content.size(), qsizetype(1024), qsizetype(7), qsizetype(1)}) {
            CAnswerXmlCheck check;
            check.begin();
            for (qsizetype at = 0; at < content.size(); at += piece)
                QVERIFY(check.add(content.constData() + at, std::size_t(qMin(piece, content.size() - at))));
            QVERIFY(check.isComplete());
            QVERIFY2(check.readerWork() <= 2 * std::size_t(content.size()),
                qPrintable(QString("pieces of %1: %2 for %3 bytes").arg(piece).arg(check.readerWork()).arg(content.size())));
        }
    }

    // Comments, processing instructions and CDATA sections are read by the
    // quick scan, not handed to the full XML reader (at some tens of
    // nanoseconds a byte), wherever they stand and however they were cut;
    // they count as nodes, as the reader counts them.
    void constructsReadWithoutTheReader_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<std::size_t>("constructs");
        const QByteArray plain = plainAnswer();
        const qsizetype afterDeclaration = plain.indexOf("?>") + 2;
        const QByteArray filler(5000, 'x');
        QTest::newRow("a long comment") << QByteArray(plain).replace("<r/>", "<r/><!-- " + filler + " -->")
                                        << std::size_t(1);
        QTest::newRow("a long CDATA section") << QByteArray(plain).replace("<r/>", "<r/><![CDATA[" + filler + "]]>")
                                              << std::size_t(1);
        QTest::newRow("a long processing instruction")
            << QByteArray(plain).replace("<r/>", "<r/><?pi " + filler + "?>") << std::size_t(1);
        QTest::newRow("constructs of multi-byte characters")
            << QByteArray(plain).replace("<r/>", "<r/><!--\xE2\x98\x95--><![CDATA[\xF0\x9D\x84\x9E]]><?p \xC3\xA9?>")
            << std::size_t(3);
        QTest::newRow("a CDATA section in a text") << QByteArray(plain).replace("Kino", "Ki<![CDATA[<&>]]>no")
                                                   << std::size_t(1);
        QTest::newRow("marks before the root") << QByteArray(plain).insert(afterDeclaration, "<?kept-at 2026?><?kept-by a?>")
                                               << std::size_t(2);
        QTest::newRow("many constructs") << QByteArray(plain).replace(
            "<r/>", "<r/>" + QByteArray("<!-- c --><?pi x?><![CDATA[c]]><t a='1'/>").repeated(1000))
                                         << std::size_t(3000);
    }
    void constructsReadWithoutTheReader()
    {
        QFETCH(QByteArray, content);
        QFETCH(std::size_t, constructs);
        for (const qsizetype piece : {content.size(), qsizetype(1024), qsizetype(7), qsizetype(1)}) {
            CAnswerXmlCheck check;
            check.begin();
            for (qsizetype at = 0; at < content.size(); at += piece)
                QVERIFY(check.add(content.constData() + at, std::size_t(qMin(piece, content.size() - at))));
            QVERIFY(check.isComplete());
            QCOMPARE(check.readerWork(), std::size_t(0));
            QCOMPARE(check.constructs(), constructs);
        }
    }

    // Markup that carries nothing the SOAP reader reads (comments,
    // processing instructions, CDATA sections of white space) costs it a
    // pass over each byte: beyond its bound an answer is refused with the
    // bound's reason at the piece that passed it, before the SOAP reader
    // reads further, whichever reader read the markup. A CDATA section of
    // text within a field is the field's content, and counts not.
    void idleMarkupBeyondItsBoundRefused_data()
    {
        QTest::addColumn<QByteArray>("markup"); // within a field of text
        QTest::addColumn<bool>("afterRoot"); // or after the root element
        QTest::addColumn<bool>("refused");
        const std::size_t bound = AnswerXmlBounds::MaxIdleMarkup;
        const auto upTo = [](const QByteArray &piece, std::size_t bytes) {
            return piece.repeated(qsizetype(bytes / std::size_t(piece.size())));
        };
        QTest::newRow("comments up to the bound") << upTo("<!-- c -->", bound - 4096) << false << false;
        QTest::newRow("comments beyond the bound") << upTo("<!-- c -->", bound + 4096) << false << true;
        QTest::newRow("processing instructions beyond the bound") << upTo("<?p d?>", bound + 4096) << false << true;
        QTest::newRow("CDATA sections of white space beyond the bound") << upTo("<![CDATA[ ]]>", bound + 4096)
                                                                        << false << true;
        QTest::newRow("one comment beyond the bound") << "<!--" + QByteArray(qsizetype(bound), 'c') + "-->" << false << true;
        QTest::newRow("some of each beyond the bound")
            << upTo("<!-- c -->", bound / 2) + upTo("<?p d?>", bound / 4) + upTo("<![CDATA[\n]]>", bound / 4 + 4096)
            << false << true;
        QTest::newRow("CDATA sections of text beyond the bound") << upTo("<![CDATA[c]]>", bound + 4096) << false << false;
        QTest::newRow("comments after the root element beyond the bound") << upTo("<!-- c -->", bound + 4096) << true
                                                                          << true;
        QTest::newRow("comments beyond the bound, after the reader took over")
            << readerTakesOver() + upTo("<!-- c -->", bound + 4096) << false << true;
    }
    void idleMarkupBeyondItsBoundRefused()
    {
        QFETCH(QByteArray, markup);
        QFETCH(bool, afterRoot);
        QFETCH(bool, refused);
        const QByteArray content = afterRoot ? plainAnswer() + markup
                                             : QByteArray(plainAnswer()).replace("</n:Name>", markup + "</n:Name>");
        const qsizetype markupEnd = afterRoot ? content.size() : content.indexOf("</n:Name>");
        checkBoundBefore(content, markupEnd, refused,
            QStringLiteral("holds more than 16 MiB of comments, processing instructions and CDATA sections of "
                           "white space"));
    }

    // White space between elements costs the SOAP reader twice what the
    // same bytes of elements do: an answer may hold a bound's worth and
    // some for each element, as an indented answer holds; beyond, it is
    // refused with the bound's reason at the piece that passed it. White
    // space within a field's text is the field's.
    void whiteSpaceBeyondItsBoundRefused_data()
    {
        QTest::addColumn<QByteArray>("between"); // after an element within the status record
        QTest::addColumn<bool>("refused");
        using namespace AnswerXmlBounds;
        const auto space = [](std::size_t bytes) { return QByteArray(qsizetype(bytes), ' '); };
        QTest::newRow("white space up to the bound") << space(FreeWhiteSpace - 4096) << false;
        QTest::newRow("white space beyond the bound") << space(FreeWhiteSpace + 8192) << true;
        QTest::newRow("line breaks beyond the bound") << QByteArray(qsizetype(FreeWhiteSpace + 8192), '\n') << true;
        QTest::newRow("white space beyond the bound, after the reader took over")
            << readerTakesOver() + space(FreeWhiteSpace + 8192) << true;
        QTest::newRow("elements indented by their share each")
            << ("\n" + space(WhiteSpacePerElement - 2) + "<t/>").repeated(20000) << false;
        QTest::newRow("elements indented by more than their share each")
            << ("\n" + space(2 * WhiteSpacePerElement) + "<t/>").repeated(20000) << true;
        QTest::newRow("white space within a field's text")
            << "<t>x" + space(FreeWhiteSpace + 8192) + "x</t>" << false;
    }
    void whiteSpaceBeyondItsBoundRefused()
    {
        QFETCH(QByteArray, between);
        QFETCH(bool, refused);
        const QByteArray content = QByteArray(plainAnswer()).replace("<r/>", "<r/>" + between);
        checkBoundBefore(content, content.indexOf("<y:t"), refused,
            QStringLiteral("has more white space between its elements than 1 MiB and 256 bytes for each of its "
                           "elements"));
    }

    // A new answer starts afresh, whatever the last one was.
    void beginForgetsTheLastAnswer()
    {
        CAnswerXmlCheck check;
        check.begin();
        QVERIFY(!check.add("<a></b>", 7));
        check.stop();
        QVERIFY(check.add("HTTP/1.1 200 OK\r\n", 17));
        check.begin();
        QVERIFY(check.add("<a/>", 4));
        QVERIFY(check.isComplete());
    }

    // An element beyond the bounds of any answer (more attributes, or
    // deeper) is refused with its reason before any reader sees it: by the
    // scan, or, after a construct only the full XML reader reads, before
    // that reader is given the element.
    void beyondTheBoundsRefusedBeforeTheReader_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QByteArray attributes;
        for (int i = 0; i < 100000; ++i)
            attributes += " a" + QByteArray::number(i) + "='1'";
        const QByteArray tooMany = "<n:t" + attributes + "/>";
        const QByteArray tooDeep = QByteArray("<n:a>").repeated(1000000);
        const QString manyReason = QStringLiteral("has an element of more than %1 attributes")
                                       .arg(AnswerXmlBounds::MaxAttributes);
        const QString deepReason
            = QStringLiteral("nests its elements more than %1 deep").arg(AnswerXmlBounds::MaxDepth);
        const auto answer = [](const QByteArray &before, const QByteArray &inner) {
            return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e:Envelope xmlns:e=\"urn:e\" xmlns:n=\"urn:n\">"
                   "<e:Body>"
                + before + inner + "</e:Body></e:Envelope>";
        };
        const std::pair<const char *, QByteArray> befores[] = {{"scanned", ""},
            {"after a comment", "<!-- c -->"}, {"after a CDATA section", "<n:c><![CDATA[c]]></n:c>"},
            {"after a processing instruction", "<?pi c?>"}, {"after a name outside ASCII", readerTakesOver()}};
        for (const auto &[name, before] : befores) {
            QTest::addRow("100 000 attributes, %s", name) << answer(before, tooMany) << manyReason;
            QTest::addRow("1 000 000 levels, %s", name) << answer(before, tooDeep) << deepReason;
        }
    }
    void beyondTheBoundsRefusedBeforeTheReader()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        for (const qsizetype piece : {content.size(), qsizetype(65536), qsizetype(7)}) {
            CAnswerXmlCheck check;
            check.begin();
            bool accepted = true;
            for (qsizetype at = 0; at < content.size() && accepted; at += piece)
                accepted = check.add(content.constData() + at, std::size_t(qMin(piece, content.size() - at)));
            QVERIFY(!accepted);
            QVERIFY(check.exceedsBounds());
            QCOMPARE(check.reason(), reason);
            // The reader had no more than the bytes before the piece that
            // went beyond the bound.
            QVERIFY2(check.readerWork() <= 4096 + std::size_t(piece) && check.readerWork() < 200000,
                qPrintable(QString("pieces of %1: the reader read %2 bytes").arg(piece).arg(check.readerWork())));
        }
    }

    // An answer beyond the bounds of a whole answer (attribute names,
    // attributes beyond one per element) is refused at the piece that holds the element passing the
    // bound, by the scan or, after a construct only the full XML reader
    // reads, by the reader: no piece after it is taken. The same answer up
    // to the bound is whole and well-formed.
    void answerBeyondTheBoundsRefusedAtTheFault_data()
    {
        QTest::addColumn<QByteArray>("atTheBound"); // within the Body
        QTest::addColumn<QByteArray>("beyond"); // after it, passing the bound
        QTest::addColumn<QString>("reason");
        using namespace AnswerXmlBounds;
        // Namespace declarations are no names the reader keeps.
        QByteArray names;
        for (int i = 0; i < int(MaxAttributeNames); i += 2)
            names += "<n:t x" + QByteArray::number(i) + "='1' x" + QByteArray::number(i + 1) + "='1'/>";
        const QString namesReason = QStringLiteral("uses more than %1 attribute names").arg(MaxAttributeNames);
        const QString lookupsReason = QStringLiteral("has attributes that cost the reader more than %1 look-ups of "
                                                     "their names beyond %2 for each of its elements")
                                          .arg(FreeAttributeLookups)
                                          .arg(AttributeLookupsPerElement);
        // A start tag as long as its bound, "<" and ">" included.
        const QByteArray longestTag = "<n:t a='" + QByteArray(qsizetype(MaxTagBytes) - 11, 'v') + "'/>";
        const QString tagReason = QStringLiteral("has a start tag longer than %1 MiB").arg(MaxTagBytes >> 20);
        // As many references in attribute values as the bound, with the one
        // of the element they stand in (a tag holds no more than a fifth of
        // them).
        const qsizetype fifth = qsizetype(MaxAttributeReferences) / 5;
        const QByteArray references = ("<n:t a='" + QByteArray("&#65;").repeated(fifth) + "'/>").repeated(4) + "<n:t a='"
            + QByteArray("&#65;").repeated(qsizetype(MaxAttributeReferences) - 4 * fifth - 1) + "'/>";
        const QString referencesReason
            = QStringLiteral("has more than %1 references in its attribute values").arg(MaxAttributeReferences);
        // With as many names as the bound held, each empty element costs the
        // reader 64 look-ups beyond its share.
        const int emptyElementsFree = int(FreeAttributeLookups / 64);
        const std::pair<const char *, QByteArray> befores[] = {{"scanned", ""},
            {"after a comment", "<!-- c -->"}, {"after a CDATA section", "<n:c><![CDATA[c]]></n:c>"},
            {"after a processing instruction", "<?pi c?>"}, {"after a name outside ASCII", readerTakesOver()}};
        for (const auto &[name, before] : befores) {
            QTest::addRow("one attribute name too many, %s", name)
                << before + names << QByteArray("<n:t y='1'/>") << namesReason;
            QTest::addRow("a start tag one byte longer than its bound, %s", name)
                << before + longestTag << QByteArray(longestTag).insert(5, 'v') << tagReason;
            // The reference of an element open where the reader takes over
            // counts once, though the reader reads its start tag again (the
            // elements after it let the scan give up the bytes before).
            QTest::addRow("references in attribute values beyond their bound, %s", name)
                << "<n:o a='&amp;'>" + QByteArray("<n:f/>").repeated(100) + before + references + "</n:o>"
                << QByteArray("<n:t a='&#65;'/>")
                << referencesReason;
            QTest::addRow("attribute look-ups beyond the bound, %s", name)
                << before + names + QByteArray("<n:e/>").repeated(emptyElementsFree / 2)
                << QByteArray("<n:e/>").repeated(emptyElementsFree) << lookupsReason;
        }
    }
    void answerBeyondTheBoundsRefusedAtTheFault()
    {
        QFETCH(QByteArray, atTheBound);
        QFETCH(QByteArray, beyond);
        QFETCH(QString, reason);
        const QByteArray start = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e:Envelope xmlns:e=\"urn:e\" "
                                 "xmlns:n=\"urn:n\"><e:Body>";
        const QByteArray end = "</e:Body></e:Envelope>";
        const QByteArray whole = start + atTheBound + end;
        const QByteArray refused = start + atTheBound + beyond + QByteArray("<n:b c='1'>text</n:b>").repeated(20000) + end;
        const qsizetype faultEnd = start.size() + atTheBound.size() + beyond.size();
        for (const qsizetype piece : {qsizetype(65536), qsizetype(1024), qsizetype(7)}) {
            CAnswerXmlCheck check;
            check.begin();
            for (qsizetype at = 0; at < whole.size(); at += piece)
                QVERIFY(check.add(whole.constData() + at, std::size_t(qMin(piece, whole.size() - at))));
            QVERIFY2(check.isComplete(), qPrintable(QString("pieces of %1").arg(piece)));

            check.begin();
            qsizetype taken = 0;
            while (taken < refused.size()) {
                const qsizetype length = qMin(piece, refused.size() - taken);
                if (!check.add(refused.constData() + taken, std::size_t(length)))
                    break;
                taken += length;
            }
            QVERIFY2(taken < faultEnd, qPrintable(QString("pieces of %1: %2 bytes taken").arg(piece).arg(taken)));
            QVERIFY(check.exceedsBounds());
            QCOMPARE(check.reason(), reason);
        }
    }

    // What is held while an answer is read follows what the scan has not
    // finished with and the elements still open, not the answer's size: a
    // list answer of many records is not held whole, however it is cut.
    void heldBytesFollowWhatIsOpen_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qsizetype>("open"); // the bytes of the start tags still open, at most
        QByteArray records;
        while (records.size() < 4 * 1024 * 1024)
            records += "<n:Cpl><n:Id>urn:uuid:0000</n:Id><n:Title>Caf\xC3\xA9 &amp; Kino</n:Title></n:Cpl>\n";
        const QByteArray list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e:Envelope xmlns:e=\"urn:e\" "
                                "xmlns:n=\"urn:n\"><e:Body><n:List>"
            + records + "</n:List></e:Body></e:Envelope>";
        QTest::newRow("list answer") << list << qsizetype(200);
        QTest::newRow("list answer, a comment at its end (the reader's)")
            << QByteArray(list).replace("</n:List>", "<!-- c --></n:List>") << qsizetype(200);
        QTest::newRow("white space before the root element") << QByteArray(1024 * 1024, ' ') + "<a>x</a>"
                                                             << qsizetype(16);
        // As deep as an answer may nest, many times over.
        const int depth = int(AnswerXmlBounds::MaxDepth) - 1;
        QByteArray deep;
        for (int i = 0; i < depth; ++i)
            deep += "<n:a xmlns:p" + QByteArray::number(i) + "=\"urn:p\">" + QByteArray(100, 't');
        deep += QByteArray("</n:a>").repeated(depth);
        QTest::newRow("deep nesting, a prefix declared at every level")
            << "<n:r xmlns:n=\"urn:n\">" + deep.repeated(40) + "</n:r>" << qsizetype(depth * 30);
    }
    void heldBytesFollowWhatIsOpen()
    {
        QFETCH(QByteArray, content);
        QFETCH(qsizetype, open);
        for (const qsizetype piece : {qsizetype(65536), qsizetype(4096), qsizetype(7)}) {
            CAnswerXmlCheck check;
            check.begin();
            qsizetype held = 0;
            for (qsizetype at = 0; at < content.size(); at += piece) {
                QVERIFY(check.add(content.constData() + at, std::size_t(qMin(piece, content.size() - at))));
                held = qMax(held, check.heldBytes());
            }
            QVERIFY(check.isComplete());
            // Twice what is kept and a piece, and the room of a growing buffer.
            QVERIFY2(held <= 4 * (open + piece) + 4096,
                qPrintable(QString("pieces of %1: %2 bytes held for %3").arg(piece).arg(held).arg(content.size())));
            check.finish();
            QVERIFY(check.heldBytes() <= 64 * 1024);
        }
    }

    // The reader taking over from the scan is given what the scan kept (the
    // declaration, the start tags of the elements still open) and the rest:
    // its verdict and reason are those on the whole content in one piece,
    // wherever the content was cut, for a construct only the reader reads
    // deep within namespaced elements, after records the scan is done with.
    void takeOverWhereverCut_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("wellFormed");
        QByteArray records;
        for (int i = 0; i < 6; ++i)
            records += "<n:Cpl id=\"" + QByteArray::number(i) + "\"><n:Title>T &amp; ]" + QByteArray::number(i)
                + "</n:Title><k:x/></n:Cpl>\n";
        const QByteArray declared = "<n:Cpl xmlns:q=\"urn:q\"><q:x/></n:Cpl>";
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        const auto answer = [&](const QByteArray &inner, const QByteArray &prolog) {
            return prolog + "<e:Envelope xmlns:e=\"urn:e\" xmlns:n=\"urn:n\"><e:Body><n:List xmlns:k=\"urn:k\" k:a='1'>"
                + records + declared + "<n:Deep xmlns:z=\"urn:z\"><z:a b='1'>" + records
                + "<z:b xmlns=\"urn:d\">" + inner + "</z:b></z:a></n:Deep>" + records
                + "</n:List></e:Body></e:Envelope>";
        };
        const struct
        {
            const char *name;
            QByteArray inner;
            bool wellFormed;
            bool bothProlog; // also after white space in place of a declaration
        } rows[] = {
            {"a comment", "t<!-- c -->t", true, true},
            {"a CDATA section", "<![CDATA[<x>]]]]>", true, false},
            {"a processing instruction", "<?pi x?>", true, false},
            {"a name outside ASCII", "<z:\xC3\xA9 k:c='1'/>", true, true},
            {"a comment, then prefixes of open elements", "<!-- c --><k:y z:c='1'><d/></k:y>", true, false},
            {"a comment, then a prefix declared on a closed element", "<!-- c --><q:y/>", false, true},
            {"a comment, then the end tag of another open element", "<!-- c --></z:a>", false, false},
            {"a comment, then an attribute twice", "<!-- c --><y k:a='1' k:a='2'/>", false, false},
            {"a comment holding --", "<!-- c -- c -->", false, false},
            {"a comment, then an XML declaration", "<!-- c --><?xml version=\"1.0\"?>", false, false},
        };
        for (const auto &row : rows) {
            QTest::addRow("%s, declared", row.name) << answer(row.inner, declaration) << row.wellFormed;
            if (row.bothProlog)
                QTest::addRow("%s, after white space", row.name)
                    << answer(row.inner, QByteArray(40, ' ')) << row.wellFormed;
        }
        QTest::newRow("an XML declaration after white space")
            << answer("<!-- c -->", QByteArray(40, ' ') + declaration) << false;
        QTest::newRow("the root element's name outside ASCII")
            << QByteArray(answer("", declaration)).replace("e:Envelope", "e:\xC3\xA9nvelope") << true;
    }
    void takeOverWhereverCut()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, wellFormed);
        struct Verdict
        {
            bool accepted = true;
            bool complete = false;
            QString reason;
            QString endReason;
            bool operator==(const Verdict &other) const
            {
                return accepted == other.accepted && complete == other.complete && reason == other.reason
                    && endReason == other.endReason;
            }
        };
        // The content in pieces that end at the cuts.
        const auto judge = [&content](const std::vector<qsizetype> &cuts) {
            CAnswerXmlCheck check;
            check.begin();
            Verdict verdict;
            qsizetype at = 0;
            for (const qsizetype cut : cuts) {
                verdict.accepted = check.add(content.constData() + at, std::size_t(cut - at)) && verdict.accepted;
                at = cut;
            }
            verdict.complete = check.isComplete();
            verdict.reason = check.reason();
            verdict.endReason = check.endReason();
            return verdict;
        };
        const Verdict whole = judge({content.size()});
        QCOMPARE(whole.accepted && whole.complete, wellFormed);
        for (qsizetype cut = 1; cut < content.size(); ++cut) {
            const Verdict cutOnce = judge({cut, content.size()});
            QVERIFY2(cutOnce == whole, qPrintable(QString("cut at %1: %2").arg(cut).arg(cutOnce.reason)));
        }
        for (qsizetype piece = 1; piece <= 64; ++piece) {
            std::vector<qsizetype> cuts;
            for (qsizetype at = piece; at < content.size(); at += piece)
                cuts.push_back(at);
            cuts.push_back(content.size());
            const Verdict inPieces = judge(cuts);
            QVERIFY2(inPieces == whole, qPrintable(QString("pieces of %1: %2").arg(piece).arg(inPieces.reason)));
        }
    }

    // Text or a CDATA section the SOAP reader would pass over (directly
    // within an element that also holds elements, or one it reads as a
    // structure: the answer's element in the body, its list) is found with
    // the element that held it, by the scan and by the reader alike,
    // wherever the content was cut; white space, a leaf's text, the header's
    // and a fault's content are not. The content is still well-formed.
    void textSkippedWhereverCut_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The element that held the text the reader skips, and whether it
        // was a CDATA section; none when empty.
        QTest::addColumn<QString>("element");
        QTest::addColumn<bool>("cdata");
        const QByteArray item = "<n:CplInformation><n:Id>urn:uuid:1</n:Id><n:AddedLater>later</n:AddedLater>"
                                "</n:CplInformation>";
        // Every answer has a header entry that holds text beside an element.
        const auto answer = [&](const QByteArray &inResponse, const QByteArray &inList, const QByteArray &list) {
            return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<e:Envelope xmlns:e=\"urn:e\" xmlns:n=\"urn:n\">"
                   "<e:Header><w:To xmlns:w=\"urn:w\">there<w:x/></w:To></e:Header><e:Body><n:GetCplListResponse>"
                   "<n:GetCplListResult>0</n:GetCplListResult>"
                + inResponse + "<n:list>" + (list.isNull() ? item + inList + item : list) + "</n:list>"
                + "</n:GetCplListResponse></e:Body></e:Envelope>";
        };
        const auto row = [](const char *name, const QByteArray &content, const char *element, bool cdata = false) {
            QTest::newRow(name) << content << QString::fromLatin1(element) << cdata;
            // The reader reads the text, from an attribute name outside
            // ASCII before it on.
            QByteArray read = content;
            read.replace("<e:Body>", "<e:Body \xC3\xA9='1'>");
            QTest::addRow("%s, read by the reader", name) << read << QString::fromLatin1(element) << cdata;
        };
        row("whole", answer("", "", QByteArray()), "");
        row("white space between elements", answer("\n\t ", "\r\n  \n", QByteArray()), "");
        row("a CDATA section of white space between elements", answer("", "<![CDATA[ \n]]>", QByteArray()), "");
        // gSOAP reads a reference as text, whatever it stands for.
        row("a reference to white space between elements", answer("", "\n&#10;", QByteArray()), "n:list");
        row("an empty list", answer("", "", "  \n "), "");
        row("a leaf's text in a CDATA section",
            answer("", "", "<n:CplInformation><n:Id><![CDATA[urn:uuid:1]]></n:Id></n:CplInformation>"), "");
        row("text in place of the list's items", answer("", "", "8 shows"), "n:list");
        row("a CDATA section in place of the list's items", answer("", "", "<![CDATA[" + item + "]]>"), "n:list",
            true);
        row("text among the list's items", answer("", "x", QByteArray()), "n:list");
        row("an entity reference among the list's items", answer("", "&amp;", QByteArray()), "n:list");
        row("a CDATA section among the list's items", answer("", "<![CDATA[x]]>", QByteArray()), "n:list", true);
        row("text in the answer's element", answer("no list", "", QByteArray()), "n:GetCplListResponse");
        row("a CDATA section in the answer's element", answer("<![CDATA[<n:list/>]]>", "", QByteArray()),
            "n:GetCplListResponse", true);
        row("text before an item's fields",
            answer("", "", "<n:CplInformation>x<n:Id>urn:uuid:1</n:Id></n:CplInformation>"), "n:CplInformation");
        row("text after an item's fields",
            answer("", "", "<n:CplInformation><n:Id>urn:uuid:1</n:Id>x</n:CplInformation>"), "n:CplInformation");
        QByteArray inBody = answer("", "", QByteArray());
        row("text in the body", inBody.replace("</e:Body>", "x</e:Body>"), "e:Body");
        QByteArray onlyText = answer("", "", QByteArray());
        onlyText.replace(onlyText.mid(onlyText.indexOf("<n:GetCplListResult>"),
                                      onlyText.indexOf("</n:GetCplListResponse>") - onlyText.indexOf("<n:GetCplListResult>")),
                         "<![CDATA[<n:list/>]]>");
        row("a CDATA section the answer's element holds alone", onlyText, "n:GetCplListResponse", true);
        // The lists within a list's item (as the schema has them), and an
        // element of a list's name where the interface has none.
        row("an item's list of strings",
            answer("", "", "<n:CplInformation><n:ClosedSubtitleLanguages><n:string>en</n:string>"
                           "</n:ClosedSubtitleLanguages></n:CplInformation>"),
            "");
        row("text in place of an item's list",
            answer("", "", "<n:CplInformation><n:ClosedSubtitleLanguages>en fr</n:ClosedSubtitleLanguages>"
                           "</n:CplInformation>"),
            "n:ClosedSubtitleLanguages");
        row("a CDATA section in place of an item's list",
            answer("", "", "<n:CplInformation><n:MaturityRatings><![CDATA[PG]]></n:MaturityRatings>"
                           "</n:CplInformation>"),
            "n:MaturityRatings", true);
        row("text among the items of an item's list",
            answer("", "", "<n:CplInformation><n:TimeWindows><n:TimeWindowInformation/>x</n:TimeWindows>"
                           "</n:CplInformation>"),
            "n:TimeWindows");
        row("text in an element of a list's name a later server adds",
            answer("<n:idList>later</n:idList>", "", "<n:CplInformation><n:errorList>3</n:errorList>"
                                                     "</n:CplInformation>"),
            "");
        row("a fault's detail",
            "<e:Envelope xmlns:e=\"urn:e\"><e:Body><e:Fault><e:Reason><e:Text>no</e:Text></e:Reason>"
            "<e:Detail>see <b>this</b><![CDATA[x]]></e:Detail></e:Fault></e:Body></e:Envelope>",
            "");
    }
    void textSkippedWhereverCut()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, element);
        QFETCH(bool, cdata);
        // The lists of the answer's operation, as the interface has them.
        const auto listPaths = std::make_shared<const CAnswerXmlListPaths>(CSoapListPaths::of("_ns1__GetCplListResponse"));
        QVERIFY(listPaths->isList(listPaths->child(CAnswerXmlListPaths::Root, "list")));
        const auto judge = [&content, &listPaths](const std::vector<qsizetype> &cuts) {
            CAnswerXmlCheck check;
            check.setListPaths(listPaths);
            check.begin();
            qsizetype at = 0;
            bool accepted = true;
            for (const qsizetype cut : cuts) {
                accepted = check.add(content.constData() + at, std::size_t(cut - at)) && accepted;
                at = cut;
            }
            return std::pair(accepted && check.isComplete(), check.textSkipped());
        };
        const auto [wellFormed, skipped] = judge({content.size()});
        QVERIFY2(wellFormed, qPrintable(content));
        if (element.isEmpty()) {
            QCOMPARE(skipped, QString());
        } else {
            QCOMPARE(skipped, QStringLiteral("holds %1 directly within %2, an element the console reads field by "
                                             "field: it would pass over the %3")
                                  .arg(cdata ? QStringLiteral("a CDATA section") : QStringLiteral("text"), element,
                                       cdata ? QStringLiteral("section") : QStringLiteral("text")));
        }
        for (qsizetype cut = 1; cut < content.size(); ++cut)
            QCOMPARE(judge({cut, content.size()}), std::pair(true, skipped));
        for (qsizetype piece = 1; piece <= 16; ++piece) {
            std::vector<qsizetype> cuts;
            for (qsizetype at = piece; at < content.size(); at += piece)
                cuts.push_back(at);
            cuts.push_back(content.size());
            QCOMPARE(judge(cuts), std::pair(true, skipped));
        }
    }

    // A finished answer keeps its verdicts, takes no more bytes and, when it
    // was large, holds none of its text (the room of a few pieces at most);
    // the next answer is judged afresh.
    void finishKeepsVerdictsAndGivesBackLargeText_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("reasoned");
        QTest::addColumn<bool>("heldAfter");
        QByteArray large = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><e:Envelope xmlns:e=\"urn:e\"><e:Body>";
        while (large.size() < 512 * 1024)
            large += "<Cpl><Id>urn:uuid:0000</Id><Title>Caf\xC3\xA9 &amp; Kino</Title></Cpl>";
        large += "</e:Body></e:Envelope>";
        QTest::newRow("small answer") << plainAnswer() << true << false << true;
        QTest::newRow("small answer cut short") << plainAnswer().left(40) << false << false << true;
        QTest::newRow("small malformed answer") << QByteArray("<a></b>") << false << true << false;
        // The scan's room, a few pieces, is kept for the next answer.
        QTest::newRow("large answer") << large << true << false << true;
        QTest::newRow("large answer cut short") << large.left(large.size() - 8) << false << false << true;
        QTest::newRow("large answer, malformed at its end")
            << large.left(large.size() - 8) + "</x>" << false << true << false;
        QTest::newRow("large answer, comment at its end (the reader's)")
            << large.left(large.size() - 8) + "<!-- c -->Envelope>" << false << true << false;
    }
    void finishKeepsVerdictsAndGivesBackLargeText()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, complete);
        QFETCH(bool, reasoned);
        QFETCH(bool, heldAfter);
        CAnswerXmlCheck check;
        check.begin();
        for (qsizetype at = 0; at < content.size(); at += 4096)
            check.add(content.constData() + at, std::size_t(qMin<qsizetype>(4096, content.size() - at)));
        const QString reason = check.reason();
        QCOMPARE(!reason.isEmpty(), reasoned);

        check.finish();
        QCOMPARE(check.isComplete(), complete);
        QCOMPARE(check.reason(), reason);
        QVERIFY(!check.isFollowing());
        QCOMPARE(check.heldBytes() > 0, heldAfter);
        QVERIFY(check.heldBytes() <= 64 * 1024);
        QVERIFY(check.add("<x>", 3));
        QCOMPARE(check.isComplete(), complete);

        // The next answer, in two pieces, as if nothing came before.
        check.begin();
        const QByteArray next = plainAnswer();
        QVERIFY(check.add(next.constData(), 50));
        QVERIFY(check.add(next.constData() + 50, std::size_t(next.size() - 50)));
        QVERIFY(check.isComplete());
        QVERIFY(check.reason().isEmpty());
    }
};

PENDREL_TEST_MAIN(TestAnswerXmlCheck)
#include "tst_answerxmlcheck.moc"
