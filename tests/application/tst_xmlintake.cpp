/*
 * Feeds prepared documents to CXmlIntake under its three sets of bounds and checks the verdict,
 * the reason given and what is left in the QDomDocument. The test rows carry a Kind, which
 * boundsOf turns into the bounds to use. Text goes through refusal, parse and parseContent, bytes
 * through parse, and where several of them see one document they have to agree. Access files are
 * also opened through CSettings from a single sandbox path that later rows overwrite, so each
 * check writes its file before it opens it. Many rows stand just within or just beyond a bound,
 * and their counts must be worked out again when a bound changes.
 */
#include "CSettings.h"
#include "CXmlIntake.h"
#include "FileBytes.h"
#include "HostileDocuments.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <QDomDocument>
#include <QThread>
#include <QStringEncoder>

// Every XML document the console reads passes the one intake: a document
// beyond the bounds of its kind (nesting, elements, size), not well-formed,
// that declares a document type or in an encoding the console cannot read
// is refused with its reason and nothing of it is kept; any other is read,
// in the encoding its byte-order mark or declaration names.

namespace {

// Stands for the bounds in the test tables, where a small value that names a case is easier to
// carry than the bounds themselves.
enum class Kind { Carried, OnGuiThread, KeptShow };

// KeptShow leaves the switch and is returned at the end, so the function returns on every path.
// There is no default case, and a value added to Kind would get KeptShow's bounds until it has a
// case of its own.
CXmlIntake::Bounds boundsOf(Kind kind)
{
    switch (kind) {
    case Kind::Carried:
        return CXmlIntake::Carried;
    case Kind::OnGuiThread:
        return CXmlIntake::OnGuiThread;
    case Kind::KeptShow:
        break;
    }
    return CXmlIntake::KeptShow;
}

// A show of `clips` clips, each opening with `opening` ("<Clip>").
QByteArray showOf(int clips, const QByteArray &opening)
{
    // The root has an attribute, so even a plain show has one element with attributes. Each clip
    // adds three elements to the root and the list: 5000 clips make 15 002 elements. The end tag
    // is fixed, so `opening` must open a Clip.
    QByteArray show = "<ShowPlaylist version=\"1.0\"><ClipList>";
    for (int clip = 0; clip < clips; ++clip)
        show += opening + "<Type>Black</Type><ContentTitleText>Black</ContentTitleText></Clip>";
    return show + "</ClipList></ShowPlaylist>";
}

QByteArray utf16WithMark(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    // Copies the text's units in the machine's own byte order, two bytes each. The mark above
    // names little-endian, so the result is consistent on a little-endian machine.
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

QByteArray encoded(QStringConverter::Encoding encoding, bool mark, const QString &text)
{
    // Without the flag the encoder writes no byte-order mark, which the rows without one in
    // read_data rely on.
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    // What encode returns still refers to the encoder. The conversion to QByteArray, forced by the
    // return type, happens while the encoder is alive; returning auto here would not be sound.
    return encoder.encode(text);
}

} // namespace

// Lets addColumn and QFETCH carry a Kind. The macro has to stand at global scope, which is why it
// follows the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestXmlIntake : public QObject
{
    Q_OBJECT
private slots:
    // Each row breaks a bound and gives the reason expected for it. Where a document might break
    // several, its size is chosen so that the bound meant is the one that speaks.
    void refused_data()
    {
        using namespace HostileDocuments;
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("reason");
        const QString deep = QStringLiteral("the document nests its elements more than 64 deep");
        QTest::newRow("20 000 nested") << Kind::Carried << nested("ShowPlaylist", 20000) << deep;
        QTest::newRow("100 000 nested") << Kind::Carried << nested("ShowPlaylist", 100000) << deep;
        QTest::newRow("a million nested (7 MB)") << Kind::Carried << nested("SmsSchedule", 1000000) << deep;
        // At seven bytes an element, 590 000 of them come to about 4.13 million bytes, just below
        // the 4 194 304 a file may have, so the depth and not the size has to refuse it.
        QTest::newRow("590 000 nested (4 MB), a file") << Kind::OnGuiThread << nested("ShowPlaylist", 590000)
                                                       << deep;
        // The root counts as a level: 64 elements inside it make 65, one beyond the bound. The row
        // "64 nested" in read_data is its counterpart that is read.
        QTest::newRow("65 nested") << Kind::OnGuiThread << nested("UserAccess", 64) << deep;
        // The count follows the bound in CXmlIntake, while the reason spells out 200000, so
        // raising the bound means changing the text here too.
        QTest::newRow("more elements than an answer's document holds")
            << Kind::Carried << manyElements("ShowPlaylist", int(CXmlIntake::Carried.elements))
            << QStringLiteral("the document has more than 200000 elements");
        QTest::newRow("more elements than a file read at login holds")
            << Kind::OnGuiThread << manyElements("UserAccess", int(CXmlIntake::OnGuiThread.elements))
            << QStringLiteral("the document has more than 200000 elements");
        // The content alone is the full 4096 KiB, and the two tags take it seven bytes beyond.
        // With a single element in it, no other bound comes near.
        QTest::newRow("larger than a file read at login")
            << Kind::OnGuiThread << QByteArray("<a>" + QByteArray(4 * 1024 * 1024, 'x') + "</a>")
            << QStringLiteral("the document is larger than 4096 KiB");
        QTest::newRow("a document type")
            << Kind::Carried << QByteArray("<!DOCTYPE a [<!ENTITY e \"b\">]><a>&e;</a>")
            << QStringLiteral("the document declares a document type");
        QTest::newRow("malformed") << Kind::Carried << QByteArray("<a><b></a>")
                                   << QStringLiteral("the document is not well-formed XML");
        // Every element that ends here is well-formed; only the root's end is missing. The reason
        // has to say so, which tells a truncated document from a garbled one.
        QTest::newRow("cut short") << Kind::Carried << QByteArray("<a><b/>")
                                   << QStringLiteral("the document is not well-formed XML (it ends within its "
                                                     "root element)");
        QTest::newRow("empty") << Kind::Carried << QByteArray()
                               << QStringLiteral("the document is not well-formed XML");
        QTest::newRow("text after the root") << Kind::Carried << QByteArray("<a/>junk")
                                             << QStringLiteral("the document is not well-formed XML");
        // What the console never writes in a kept show, and what would
        // cost its reader a gigabyte: attributes on every clip.
        const QString attributed = QStringLiteral("the document has more than 1000 elements with attributes");
        // The 5000 declarations are also far beyond the 64 a kept show may have, yet the reason
        // must name the elements with attributes: a namespace declaration counts as an attribute
        // here.
        QTest::newRow("a kept show declaring a namespace on every clip")
            << Kind::KeptShow << showOf(5000, "<Clip xmlns:p=\"urn:example\">") << attributed;
        QTest::newRow("a kept show with an attribute on every clip")
            << Kind::KeptShow << showOf(5000, "<Clip kind=\"black\">") << attributed;
        // Nor does it write comments or CDATA sections, and three short
        // processing instructions alone: many, or a long one, cost the
        // reader's parse seconds.
        const QString constructs
            = QStringLiteral("the document has more than 1000 comments, processing instructions and CDATA sections");
        const QString constructBytes
            = QStringLiteral("the document has more than 64 KiB of comments, processing instructions and CDATA "
                             "sections");
        // The three kinds share one count, whose bound is 1000; each of these rows exceeds it by
        // one with a single kind. A show with exactly 1000 is read in fewConstructsReadAsWithout.
        QTest::newRow("a kept show of 1001 processing instructions")
            << Kind::KeptShow << repeated("ShowPlaylist", "<?p d?>", 1001) << constructs;
        QTest::newRow("a kept show of 1001 comments")
            << Kind::KeptShow << repeated("ShowPlaylist", "<!-- c -->", 1001) << constructs;
        QTest::newRow("a kept show of 1001 CDATA sections")
            << Kind::KeptShow << repeated("ShowPlaylist", "<![CDATA[c]]>", 1001) << constructs;
        // The bound covers the construct with its delimiters, which for CDATA are 9 and 3 bytes:
        // 65 536 - 11 + 12 makes 65 537, one too many.
        QTest::newRow("a kept show of a CDATA section one byte beyond 64 KiB")
            << Kind::KeptShow
            << "<ShowPlaylist><![CDATA[" + QByteArray(64 * 1024 - 11, 'c') + "]]></ShowPlaylist>" << constructBytes;
        QTest::newRow("a kept show of a comment of 8 MiB")
            << Kind::KeptShow << "<ShowPlaylist><!--" + QByteArray(8 * 1024 * 1024, 'c') + "--></ShowPlaylist>"
            << constructBytes;
        QTest::newRow("a kept show of 1001 comments after its root")
            << Kind::KeptShow << showOf(3, "<Clip>") + QByteArray("<!-- c -->").repeated(1001) << constructs;
        // After the root element, too, each costs the parse a node.
        QTest::newRow("comments after the root beyond a file's bound")
            << Kind::OnGuiThread << "<UserAccess/>" + QByteArray("<!---->").repeated(int(CXmlIntake::OnGuiThread.elements))
            << QStringLiteral("the document has more than 200000 elements, comments, processing instructions, "
                              "CDATA sections and namespace declarations");
        // Nor namespace declarations: thousands in scope cost the reader at
        // every element.
        QByteArray declarations;
        // Builds 65 different prefixes, p0 to p64, as an element may not declare the same prefix
        // twice.
        for (int prefix = 0; prefix < 65; ++prefix)
            declarations += " xmlns:p" + QByteArray::number(prefix) + "=\"urn:p\"";
        // The split at p33 puts 33 declarations on the root and 32 on the list. Neither element
        // has more than 64 by itself, so the row passes only if declarations are added up over the
        // document.
        QTest::newRow("a kept show of 65 namespace declarations")
            << Kind::KeptShow << "<ShowPlaylist" + declarations.left(declarations.indexOf(" xmlns:p33")) + "><ClipList"
                   + declarations.mid(declarations.indexOf(" xmlns:p33")) + "/></ShowPlaylist>"
            << QStringLiteral("the document has more than 64 namespace declarations");
        // Nor, in any document, thousands of namespace declarations in scope
        // at many elements: the reader looks through them all at each.
        QByteArray scope;
        // Makes 62 levels with 64 prefixes each, 3968 in all, and level * 64 + prefix keeps them
        // distinct. With the root outside and one element inside, the nesting is exactly 64 deep,
        // so the depth bound stays quiet.
        for (int level = 0; level < 62; ++level) {
            scope += "<s";
            for (int prefix = 0; prefix < 64; ++prefix)
                scope += " xmlns:p" + QByteArray::number(level * 64 + prefix) + "=\"urn:p\"";
            scope += ">";
        }
        // The thousand siblings stand at the innermost level, where all 3968 declarations are in
        // scope, and use p0, the one declared first. Elements and declarations together are only
        // about 5000, far below 200 000, so nothing but the scope bound can refuse this.
        scope += QByteArray("<p0:a/>").repeated(1000) + QByteArray("</s>").repeated(62);
        const QString inScope = QStringLiteral("the document has more namespace declarations in scope at its "
                                               "elements than the console reads in good time");
        QTest::newRow("3 968 namespace declarations in scope at 1 000 elements")
            << Kind::Carried << "<SmsSchedule>" + scope + "</SmsSchedule>" << inScope;
        QTest::newRow("3 968 namespace declarations in scope at 1 000 elements, a file")
            << Kind::OnGuiThread << "<UserAccess>" + scope + "</UserAccess>" << inScope;
        // Shows that what stands before the root counts as well: the instruction has 64 KiB of
        // content and six bytes of delimiters.
        QTest::newRow("a kept show of a processing instruction of 64 KiB before its root")
            << Kind::KeptShow << "<?p " + QByteArray(64 * 1024, 'c') + "?>" + showOf(3, "<Clip>") << constructBytes;
    }
    // Each read of the document the intake takes: a text an answer carried,
    // a file's bytes, and the access file read through the settings.
    void refused()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, document);
        QFETCH(QString, reason);
        const CXmlIntake::Bounds bounds = boundsOf(kind);
        const QString text = QString::fromUtf8(document);
        // Asks for the verdict alone first; every later read of the same document is compared with
        // this reason.
        const QString refusal = CXmlIntake::refusal(text, bounds);
        // The reason may stand anywhere in the refusal, since some messages add detail to it. The
        // "malformed" row would thus also accept the longer text that "cut short" asks for.
        QVERIFY2(refusal.startsWith(reason) || refusal.contains(reason), qPrintable(refusal));

        QDomDocument parsed;
        // The document is filled first, so that isNull below proves that a refused parse emptied
        // it and did not merely leave it alone.
        parsed.setContent(QStringLiteral("<kept/>"));
        QString why;
        QVERIFY(!CXmlIntake::parse(text, bounds, parsed, &why));
        QCOMPARE(why, refusal);
        QVERIFY(parsed.isNull());
        // Filled once more, because the refused read of the text has just emptied it and the read
        // of the bytes must be seen to do the same.
        parsed.setContent(QStringLiteral("<kept/>"));
        // The bytes go through another overload, which has to find their encoding first; the
        // reason must still be word for word that of the text.
        QVERIFY(!CXmlIntake::parse(document, bounds, parsed, &why));
        QCOMPARE(why, refusal);
        QVERIFY(parsed.isNull());

        // Within the size the settings read at all.
        if (kind == Kind::OnGuiThread && document.size() <= CSettings::MaxFileSize) {
            const QString path = PendrelTest::sandboxDirectory() + QStringLiteral("/user_accessmanagement.xml");
            QVERIFY(PendrelTest::writeFileBytes(path, document));
            CSettings settings;
            QString error;
            QVERIFY(!settings.OpenFile(path, &error));
            QVERIFY2(error.contains(reason), qPrintable(error));
            QVERIFY(settings.document().isNull());
            // A refused file must stay on disk as it was, so that opening it costs the user
            // nothing of its content.
            QCOMPARE(PendrelTest::readFileBytes(path), document);
        }
    }

    // A kept show as the console writes it (attributes on its root alone)
    // is read however large, as is a carried document of attributes on
    // every element.
    void attributesOnlyWhereTheConsoleWritesThem()
    {
        // These 15 002 elements have attributes on the root only, so the kept show's bound of 1000
        // elements with attributes is not touched however many clips there are.
        const QByteArray plain = showOf(5000, "<Clip>");
        QDomDocument parsed;
        QString why;
        QVERIFY2(CXmlIntake::parse(plain, CXmlIntake::KeptShow, parsed, &why), qPrintable(why));
        // The same 5000 declaring clips that refused_data has refused as a kept show. They are
        // siblings, so only one declaration is in scope at a time and the scope bound does not
        // apply either.
        const QByteArray declared = showOf(5000, "<Clip xmlns:p=\"urn:example\">");
        QVERIFY2(CXmlIntake::parse(declared, CXmlIntake::Carried, parsed, &why), qPrintable(why));
    }

    // A document with a few comments, processing instructions and CDATA
    // sections, as a person or another program may write them, reads as
    // the same records without them, whatever its kind: the kept show with
    // the marks the console writes before its root, up to its bounds.
    void fewConstructsReadAsWithout_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QByteArray>("without");
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        const QByteArray show = showOf(3, "<Clip>");
        QTest::newRow("the kept show's marks")
            << declaration + "<?pendrel-kept-at 2026-12-17T05:00:00Z?><?pendrel-kept-by alice?>"
                   "<?pendrel-server-copy " + QByteArray(64, 'a') + "?>\n" + show
            << declaration + show;
        // Works on a copy, as replace changes the array it is called on. Searching for
        // "Black</Content" hits the titles and leaves the Type elements alone. The comment inside
        // the title splits its text in two, and the reader must still get "Black".
        QTest::newRow("comments between clips and in a title")
            << QByteArray(show).replace("</Clip><Clip>", "</Clip>\n<!-- the second -->\n<Clip>")
                   .replace("<Type>", "<!-- t --><Type>").replace("Black</Content", "Bl<!-- x -->ack</Content")
            << show;
        // The section ends in three brackets: the first is content and the other two belong to the
        // end mark, so the title ends in a bracket, as the escaped version beside it says.
        QTest::newRow("a title in a CDATA section")
            << QByteArray(show).replace("Black</Content", "<![CDATA[Black & <b> ]]]></Content")
            << QByteArray(show).replace("Black</Content", "Black &amp; &lt;b&gt; ]</Content");
        // The pieces B, l, a, an empty section and ck have to join to "Black", so an empty section
        // must neither end the text nor leave anything in it.
        QTest::newRow("a title of text and CDATA sections")
            << QByteArray(show).replace("Black</Content", "B<![CDATA[l]]>a<![CDATA[]]>ck</Content") << show;
        // Exactly at the kept show's bound of 1000 constructs; refused_data has the same with
        // 1001.
        QTest::newRow("1000 processing instructions")
            << QByteArray(show).replace("<ClipList>", "<ClipList>" + QByteArray("<?p d?>").repeated(1000)) << show;
        // The comment's delimiters take seven bytes, so with 65 536 - 7 of content it fills the 64
        // KiB exactly and is still read.
        QTest::newRow("a comment of 64 KiB in all")
            << QByteArray(show).replace("<ClipList>", "<ClipList><!--" + QByteArray(64 * 1024 - 7, 'c') + "-->")
            << show;
    }

    // An element named outside ASCII sends the check to the full XML
    // reader, which reads the document again from its start: what comes
    // before counts once against the bounds, as it does without it.
    void countedOnceWhenTheFullReaderTakesOver_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("document");
        const QByteArray show = showOf(3, "<Clip>");
        const QByteArray nameOutsideAscii = "<Notiz\xC3\xA4/></ShowPlaylist>";
        // Puts the element just before the root's end, so that everything else has already been
        // counted when the full reader takes over and starts again. Placed earlier, a double count
        // could go unnoticed.
        const auto readByTheReader
            = [&](QByteArray document) { return document.replace("</ShowPlaylist>", nameOutsideAscii); };
        // Counted twice, 600 would be 1200 and beyond the bound of 1000; counted once they are
        // well within it.
        QTest::newRow("a kept show of 600 processing instructions before its root")
            << Kind::KeptShow << readByTheReader(QByteArray("<?p d?>").repeated(600) + show);
        QTest::newRow("a kept show of 600 comments among its clips")
            << Kind::KeptShow
            << readByTheReader(QByteArray(show).replace(
                   "<ClipList>", "<ClipList>" + QByteArray("<!-- c -->").repeated(600)));
        // Once this is a little over 40 KiB, twice it would be some 80 KiB and beyond the 64 KiB
        // bound.
        QTest::newRow("a kept show of 40 KiB of comments")
            << Kind::KeptShow
            << readByTheReader(QByteArray(show).replace(
                   "<ClipList>", "<ClipList><!--" + QByteArray(40 * 1024, 'c') + "-->"));
        // Three elements for each of the 40 000 clips and two around them make 120 002, which only
        // a double count would take beyond 200 000.
        QTest::newRow("a carried show of 120 002 elements")
            << Kind::Carried << readByTheReader(showOf(40000, "<Clip>"));
    }
    void countedOnceWhenTheFullReaderTakesOver()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, document);
        QDomDocument parsed;
        QString why;
        QVERIFY2(CXmlIntake::parse(document, boundsOf(kind), parsed, &why), qPrintable(why));
        // Finding the element by its decoded name shows that the document was read to its end and
        // that the name came through intact.
        QVERIFY(!parsed.documentElement().firstChildElement(QString::fromUtf8("Notiz\xC3\xA4")).isNull());
    }

    void fewConstructsReadAsWithout()
    {
        QFETCH(QByteArray, document);
        QFETCH(QByteArray, without);
        // All three kinds must read each row; the kept show has the tightest bounds on constructs
        // and is the one the rows at the limit are made for.
        for (const Kind kind : {Kind::Carried, Kind::OnGuiThread, Kind::KeptShow}) {
            QDomDocument read;
            QDomDocument expected;
            QString why;
            QVERIFY2(CXmlIntake::parseContent(QString::fromUtf8(document), boundsOf(kind), read, &why),
                     qPrintable(why));
            QDomDocument whole;
            // The whole parse, from bytes, only has to succeed. The records compared below come
            // from parseContent.
            QVERIFY2(CXmlIntake::parse(document, boundsOf(kind), whole, &why), qPrintable(why));
            QVERIFY(CXmlIntake::parseContent(QString::fromUtf8(without), boundsOf(kind), expected, &why));
            const QDomElement clips = read.documentElement().firstChildElement(QStringLiteral("ClipList"));
            const QDomElement expectedClips = expected.documentElement().firstChildElement(QStringLiteral("ClipList"));
            QCOMPARE(clips.elementsByTagName(QStringLiteral("Clip")).size(),
                     expectedClips.elementsByTagName(QStringLiteral("Clip")).size());
            // Goes on until both lists have ended, so a clip missing on one side is compared with
            // a null element, whose text is empty, and is not passed over. Stepping by elements
            // skips comments and line breaks between clips.
            for (QDomElement clip = clips.firstChildElement(), other = expectedClips.firstChildElement();
                 !clip.isNull() || !other.isNull();
                 clip = clip.nextSiblingElement(), other = other.nextSiblingElement()) {
                for (const QString &field : {QStringLiteral("Type"), QStringLiteral("ContentTitleText")})
                    QCOMPARE(clip.firstChildElement(field).text(), other.firstChildElement(field).text());
            }
        }
    }

    // A parse on a thread asked to stop ends at its next piece, as a
    // failed read that says so; the same document is read on another.
    void aParseOnAThreadAskedToStopIsBrokenOff()
    {
        const QByteArray show = showOf(20000, "<Clip>");
        // Starts as true, so the check below can succeed only if the parse really ran and reported
        // a failure.
        bool read = true;
        QString why;
        // The lambda writes to read and why by reference; the test looks at them only after wait
        // has returned, when the thread is done with them.
        QThread *parsing = QThread::create([&] {
            // Asked from inside the thread, because Qt ignores the request while a thread is not
            // running; made before start, it would be lost and the parse would simply succeed.
            QThread::currentThread()->requestInterruption();
            QDomDocument parsed;
            read = CXmlIntake::parse(show, CXmlIntake::KeptShow, parsed, &why);
        });
        parsing->start();
        QVERIFY(parsing->wait(60000));
        delete parsing;
        QVERIFY(!read);
        QCOMPARE(why, QStringLiteral("its read was broken off: the console stops"));
        QDomDocument parsed;
        QVERIFY2(CXmlIntake::parse(show, CXmlIntake::KeptShow, parsed, &why), qPrintable(why));
        // One child for each clip and none besides, which shows that the interrupted read left
        // nothing behind that shortens this one.
        QCOMPARE(parsed.documentElement().firstChildElement().childNodes().size(), 20000);
    }

    // What costs a document parse as an element does counts against the
    // bound of elements: comments, processing instructions, CDATA sections
    // and namespace declarations. A document of them up to the bound is
    // read, one more is refused, whatever the document's size.
    void costlyConstructsCounted_data()
    {
        using HostileDocuments::repeated;
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("readable");
        const struct
        {
            const char *name;
            QByteArray piece;
            int nodes; // each costs
        } pieces[] = {
            {"comments", "<!-- c -->", 1},
            {"processing instructions", "<?p d?>", 1},
            {"CDATA sections", "<![CDATA[c]]>", 1},
            {"elements declaring a namespace", "<a xmlns:p=\"urn:p\"/>", 2},
            {"elements declaring the default namespace", "<a xmlns=\"urn:p\"/>", 2},
        };
        for (const Kind kind : {Kind::Carried, Kind::OnGuiThread}) {
            // Names the kind in the row's title, since every piece is tried under both bounds and
            // row names should differ.
            const char *kindName = kind == Kind::Carried ? "carried" : "a file";
            // The root element is one.
            const int room = int(boundsOf(kind).elements) - 1;
            // Each piece gives two rows, the largest number that fits and one more. With a bound
            // of 200 000 the root leaves 199 999: comments fill that exactly, while elements with
            // a declaration cost two each, so 99 999 of them reach 199 999 nodes with the root and
            // 100 000 reach 200 001.
            for (const auto &piece : pieces) {
                const QByteArray root = kind == Kind::Carried ? "ShowPlaylist" : "UserAccess";
                QTest::addRow("%s up to the bound, %s", piece.name, kindName)
                    << kind << repeated(root, piece.piece, room / piece.nodes) << true;
                QTest::addRow("%s beyond the bound, %s", piece.name, kindName)
                    << kind << repeated(root, piece.piece, room / piece.nodes + 1) << false;
            }
        }
    }
    void costlyConstructsCounted()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, document);
        QFETCH(bool, readable);
        const CXmlIntake::Bounds bounds = boundsOf(kind);
        // Makes sure that the size bound is not what refuses the document, as otherwise the rows
        // beyond the bound would prove nothing about the count.
        QVERIFY(document.size() < bounds.bytes);
        const QString refusal = CXmlIntake::refusal(QString::fromUtf8(document), bounds);
        QDomDocument parsed;
        QString why;
        QCOMPARE(CXmlIntake::parse(document, bounds, parsed, &why), readable);
        // Holds in both cases: the reasons are the same when the document is refused, and both are
        // empty when it is read.
        QCOMPARE(why, refusal);
        if (readable)
            QCOMPARE(refusal, QString());
        else
            QCOMPARE(refusal, QStringLiteral("the document has more than %1 elements, comments, processing "
                                             "instructions, CDATA sections and namespace declarations")
                                  .arg(bounds.elements));
    }

    // The access file is written back through the DOM, whose writer costs
    // the square of a text's length when it holds many characters to
    // escape: a file read on the GUI thread may hold only as many as it
    // writes back in good time; the same escaped characters spread over
    // many texts, in a CDATA section, or in a document an answer carried
    // (never written back) are read.
    void escapedInWritingBounded_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("readAsFile");
        const auto within = [](const QByteArray &content) { return "<UserAccess>" + content + "</UserAccess>"; };
        // The same total is used in the rows that are refused and in those that are read, so what
        // decides is where the characters stand and not how many there are.
        const int many = 64 * 1024;
        QTest::newRow("a text of 64 Ki ampersands")
            << within("<a>" + QByteArray("&amp;").repeated(many) + "</a>") << false;
        // Written as a number here, the sign is still one the writer has to escape, so the count
        // must go by the character and not by the form of its reference.
        QTest::newRow("a text of 64 Ki less-than signs")
            << within("<a>" + QByteArray("&#60;").repeated(many) + "</a>") << false;
        // White space alone is no text to the DOM.
        QTest::newRow("a text of 64 Ki carriage returns")
            << within("<a>" + QByteArray("x&#13;").repeated(many) + "</a>") << false;
        QTest::newRow("an attribute value of 64 Ki tabs")
            << within("<a b=\"" + QByteArray("&#9;").repeated(many) + "\"/>") << false;
        QTest::newRow("an attribute value of 64 Ki quotation marks")
            << within("<a b=\"" + QByteArray("&quot;").repeated(many) + "\"/>") << false;
        // 64 in each of 1024 texts are again 65 536, but no single text is long, and the cost
        // grows with the square of one text's length.
        QTest::newRow("64 Ki ampersands in 1 024 texts")
            << within(("<a>" + QByteArray("&amp;").repeated(64) + "</a>").repeated(1024)) << true;
        // Ampersands in a CDATA section are written back as they are, so none of them counts as
        // escaped.
        QTest::newRow("a CDATA section of 64 Ki ampersands")
            << within("<a><![CDATA[" + QByteArray(many, '&') + "]]></a>") << true;
        QTest::newRow("a text of 64 Ki line feeds")
            << within("<a>" + QByteArray("x&#10;").repeated(many) + "</a>") << true;
        QTest::newRow("a real access file")
            << within("<Player Read=\"1\" ReadWrite=\"2\"/><Scheduler Read=\"1\" ReadWrite=\"3\">Tom &amp; Jerry"
                      "</Scheduler>") << true;
    }
    void escapedInWritingBounded()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, readAsFile);
        QDomDocument parsed;
        QString why;
        QCOMPARE(CXmlIntake::parse(document, CXmlIntake::OnGuiThread, parsed, &why), readAsFile);
        QCOMPARE(parsed.isNull(), !readAsFile);
        if (!readAsFile)
            QVERIFY2(why.contains(QLatin1String("escaped in writing")), qPrintable(why));
        // The same content must be read as a carried document in every row, which shows that the
        // bound belongs to files alone.
        QVERIFY2(CXmlIntake::parse(QString::fromUtf8(document), CXmlIntake::Carried, parsed, &why), qPrintable(why));

        const QString path = PendrelTest::sandboxDirectory() + QStringLiteral("/user_accessmanagement.xml");
        QVERIFY(PendrelTest::writeFileBytes(path, document));
        CSettings settings;
        QString error;
        // Opening through the settings has to give the same verdict as the intake under
        // OnGuiThread, and the file's bytes must be unchanged whether it was read or not.
        QCOMPARE(settings.OpenFile(path, &error), readAsFile);
        QCOMPARE(settings.document().isNull(), !readAsFile);
        QCOMPARE(PendrelTest::readFileBytes(path), document);
    }

    void refusedBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // E9 opens a sequence of three bytes in UTF-8, and the bracket after it cannot continue
        // one. The intake must refuse this and not put a replacement character in its place.
        QTest::newRow("a byte that is no UTF-8")
            << QByteArray("<a>caf\xE9</a>") << QStringLiteral("the document is not well-formed XML");
        QTest::newRow("an encoding the console cannot read")
            << QByteArray("<?xml version=\"1.0\" encoding=\"KOI8-X\"?><a/>")
            << QStringLiteral("the document is in an encoding the console cannot read (KOI8-X)");
        QTest::newRow("EBCDIC") << QByteArray("\x4C\x6F\xA7\x94\x93\x40\xA5")
                                << QStringLiteral("the document is in EBCDIC, which the console cannot read");
        // The length is given because the bytes hold zeros, at the first of which a plain string
        // literal would end: four characters of four bytes make 16.
        QTest::newRow("UTF-32 without a byte-order mark")
            << QByteArray("<\0\0\0a\0\0\0/\0\0\0>\0\0\0", 16)
            << QStringLiteral("the document is in UTF-32, which the console cannot read");
    }
    void refusedBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QDomDocument parsed;
        QString why;
        QVERIFY(!CXmlIntake::parse(bytes, CXmlIntake::OnGuiThread, parsed, &why));
        // Stricter than in refused: the reason has to open the message, though detail may follow
        // it.
        QVERIFY2(why.startsWith(reason), qPrintable(why));
        QVERIFY(parsed.isNull());
    }

    // Real documents are read, whatever their encoding; the text of a
    // document an answer carried is read as the text it is, whatever
    // encoding its declaration names.
    void read_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The placeholder takes the encoding's name. The expected text keeps that declaration even
        // though it is already decoded, so reading it also shows that a text's declaration does
        // not make the intake decode it again.
        const QString access = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n"
                                              "<UserAccess>\n <player Read=\"café ☕\"/>\n</UserAccess>\n");
        QTest::newRow("UTF-8") << access.arg("UTF-8").toUtf8() << access.arg("UTF-8");
        QTest::newRow("UTF-8 with a byte-order mark")
            << "\xEF\xBB\xBF" + access.arg("UTF-8").toUtf8() << access.arg("UTF-8");
        QTest::newRow("UTF-16 with a byte-order mark") << utf16WithMark(access.arg("UTF-16")) << access.arg("UTF-16");
        QTest::newRow("UTF-16BE with a byte-order mark")
            << encoded(QStringConverter::Utf16BE, true, access.arg("UTF-16")) << access.arg("UTF-16");
        QTest::newRow("UTF-16LE without a byte-order mark")
            << encoded(QStringConverter::Utf16LE, false, access.arg("UTF-16")) << access.arg("UTF-16");
        QTest::newRow("UTF-16BE without a byte-order mark")
            << encoded(QStringConverter::Utf16BE, false, access.arg("UTF-16")) << access.arg("UTF-16");
        // ISO-8859-1 has no cup sign, and toLatin1 would put a question mark in its place; the
        // sign used instead exists there, so bytes and text still agree.
        const QString latin1 = access.arg("ISO-8859-1").replace(QStringLiteral("☕"), QStringLiteral("¤"));
        QTest::newRow("ISO-8859-1") << latin1.toLatin1() << latin1;
        // The root, 62 elements and the player put into the innermost one are 64 levels, the
        // deepest that is still read.
        QByteArray deepest = HostileDocuments::nested("UserAccess", 62);
        deepest.replace("<a></a>", "<a><player Read=\"café ☕\"/></a>");
        QTest::newRow("64 nested") << deepest << QString::fromUtf8(deepest);
        // Hides the file's own showOf on purpose of richer clips: each has seven elements here, so
        // 10 000 clips and the two elements around them make 70 002.
        const auto showOf = [](int clips) {
            QByteArray show = "<ShowPlaylist><ClipList>";
            for (int clip = 0; clip < clips; ++clip)
                show += "<Clip><Type>cpl</Type><Id>urn:uuid:1</Id><ContentTitleText>café ☕</ContentTitleText>"
                        "<CueList><Cue><OffsetInMilliseconds>0</OffsetInMilliseconds></Cue></CueList></Clip>";
            return show + "</ClipList></ShowPlaylist>";
        };
        const QByteArray show = showOf(1000);
        QTest::newRow("a show of 1000 clips") << show << QString::fromUtf8(show);
        // A show as large as a kept file holds (some 70 000 elements).
        const QByteArray large = showOf(10000);
        QTest::newRow("a show of 10 000 clips") << large << QString::fromUtf8(large);
        // Namespaces declared on every item, and a few on the root, as
        // other libraries write them.
        QByteArray declared = "<ShowPlaylist xmlns=\"urn:show\" xmlns:xsi=\"urn:xsi\" xmlns:xsd=\"urn:xsd\"><ClipList>";
        // Each clip brings three elements and two declarations, about 50 000 nodes in all, and
        // only five declarations are ever in scope at once, so neither the count nor the scope
        // bound is reached.
        for (int clip = 0; clip < 10000; ++clip)
            declared += "<p:Clip xmlns:p=\"urn:p\" xmlns:q=\"urn:q\"><p:Type>café</p:Type><q:Id xsi:nil=\"true\"/>"
                        "</p:Clip>";
        declared += "</ClipList></ShowPlaylist>";
        QTest::newRow("a show declaring namespaces on every clip") << declared << QString::fromUtf8(declared);
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // KeptShow is not tried here; the row with namespaces on every clip has far more than its
        // 1000 elements with attributes.
        for (const CXmlIntake::Bounds bounds : {CXmlIntake::Carried, CXmlIntake::OnGuiThread}) {
            QCOMPARE(CXmlIntake::refusal(text, bounds), QString());
            QDomDocument fromText;
            QString why;
            QVERIFY2(CXmlIntake::parse(text, bounds, fromText, &why), qPrintable(why));
            QDomDocument fromBytes;
            QVERIFY2(CXmlIntake::parse(bytes, bounds, fromBytes, &why), qPrintable(why));
            QCOMPARE(fromBytes.toString(), fromText.toString());
            // Two documents wrongly decoded in the same way would still be equal, so a word with
            // an accent is looked for as well.
            QVERIFY(fromText.toString().contains(QStringLiteral("café")));
        }
    }

    // A document read for its records reads as the same records without
    // its comments and processing instructions, wherever they stand; CDATA,
    // attributes holding ">", and the declaration stay as they were.
    void contentOnly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
        QTest::newRow("comments") << declaration + QStringLiteral("<!--a--><r><!-- < > --><c t=\"1\"/><!----></r><!--z-->")
                                  << QStringLiteral("<r><c t=\"1\"/></r>");
        // An instruction ends at its question mark and bracket, not at the first bracket inside
        // it. The last target begins with xml but is a longer name, so it must be dropped like the
        // others and not be taken for a declaration.
        QTest::newRow("instructions")
            << declaration + QStringLiteral("<?xml-stylesheet href=\"a\"?><r><?p x > y?><c/><?xml\u00ED v?></r>")
            << QStringLiteral("<r><c/></r>");
        QTest::newRow("text joins") << QStringLiteral("<r><t>ab<!--x-->cd<?p?>ef</t></r>")
                                    << QStringLiteral("<r><t>abcdef</t></r>");
        QTest::newRow("cdata kept") << QStringLiteral("<r><t><![CDATA[<!--not a comment--><?nor?>]]></t></r>")
                                    << QStringLiteral("<r><t><![CDATA[<!--not a comment--><?nor?>]]></t></r>");
        // Brackets inside quoted values, in either kind of quotes, must not be taken for the end
        // of the tag, or the comment after it would be looked for in the wrong place.
        QTest::newRow("attribute with >") << QStringLiteral("<r a=\"x>y\" b='?>'><!--c--><t/></r>")
                                          << QStringLiteral("<r a=\"x>y\" b='?>'><t/></r>");
        QTest::newRow("nothing to leave out") << QStringLiteral("<r><t a=\"1\">x</t></r>")
                                              << QStringLiteral("<r><t a=\"1\">x</t></r>");
    }
    void contentOnly()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QDomDocument whole;
        QDomDocument content;
        QString why;
        const bool wellFormed = CXmlIntake::parse(text, CXmlIntake::Carried, whole, &why);
        // Leaving out comments must not change the verdict: parseContent has to accept just what
        // parse accepts.
        QCOMPARE(CXmlIntake::parseContent(text, CXmlIntake::Carried, content, &why), wellFormed);
        QVERIFY2(wellFormed, qPrintable(why));
        QDomDocument expectedDocument;
        QVERIFY(expectedDocument.setContent(expected));
        // Compared with the full parse and with the expected text, so an error common to both
        // reads is noticed too.
        QCOMPARE(content.documentElement().text(), whole.documentElement().text());
        QCOMPARE(content.documentElement().text(), expectedDocument.documentElement().text());
        QString dumped;
        QTextStream stream(&dumped);
        // An indent of -1 makes save add no line breaks or blanks, so the two dumps differ only if
        // the documents do. The root element is dumped alone, which is why the expected texts need
        // no declaration.
        content.documentElement().save(stream, -1);
        QString expectedDump;
        QTextStream expectedStream(&expectedDump);
        expectedDocument.documentElement().save(expectedStream, -1);
        QCOMPARE(dumped, expectedDump);
    }
};

// As the class is defined in this source file, moc's output is included below it, where the class
// is complete.
PENDREL_TEST_MAIN(TestXmlIntake)
#include "tst_xmlintake.moc"
