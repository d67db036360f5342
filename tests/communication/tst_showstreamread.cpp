// The show reader takes a show's document as a stream, without a DOM: every
// document, legal or not, must give what the DOM reader gave (ShowDomReader):
// the same return, refusal and record, read into a record already filled.

#include "CShowDetailedInformation.h"
#include "CShowParser.h"
#include "FuzzSentinels.h"
#include "PendrelTestMain.h"
#include "ShowDomReader.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace ShowStreamReadTest {

// What one reader made of a document, in a form that can be compared field by field with what the
// other made of it.
struct Outcome
{
    bool read = false;
    // Compared as well as the return value, so two readers that both refuse a document must also
    // agree on the refusal.
    QString refusal;
    QByteArray show; // the record as JSON
};

// Reads into a record filled with sentinels (a clip at row 0 among them):
// the clips read go before it, and a refused document leaves it all.
template <typename Reader, typename Read>
Outcome readWith(CXmlIntake::Bounds bounds, const Read &read)
{
    // Each call has a record and a reader of its own, so neither of the two readers compared sees
    // what the other left behind.
    CShowDetailedInformation show;
    // With sentinels in place, a field that a reader clears or overwrites without cause shows in
    // the result; in an empty record it would look the same as one left alone.
    FuzzSentinels::fill(show);
    Reader reader(&show);
    reader.setBounds(bounds);
    Outcome outcome;
    // The read has to come before the next two lines, which take the refusal and the record as the
    // read left them.
    outcome.read = read(reader);
    outcome.refusal = reader.refusal();
    // The whole record goes into the comparison and not a chosen set of fields. Objects in this
    // JSON keep their keys sorted, so equal records give equal bytes.
    outcome.show = QJsonDocument(QJsonObject::fromVariantMap(show.toJsonVariantMap())).toJson(QJsonDocument::Compact);
    return outcome;
}

// A failing QCOMPARE leaves only this function and not the test that called it. The tests
// therefore call it as their last step, where nothing is left to run on a wrong result.
void compareOutcomes(const Outcome &stream, const Outcome &dom)
{
    QCOMPARE(stream.read, dom.read);
    QCOMPARE(stream.refusal, dom.refusal);
    QCOMPARE(stream.show, dom.show);
}

// The children are taken as markup and not escaped, so rows can pass broken or foreign XML through
// here.
QString show(const QString &children)
{
    return QStringLiteral("<ShowPlaylist>") + children + QStringLiteral("</ShowPlaylist>");
}

QString clips(const QString &clipList)
{
    return show(QStringLiteral("<Id>s</Id><ClipList>") + clipList + QStringLiteral("</ClipList>"));
}

// A clip of every field, with two cues.
QString fullClip(int number)
{
    // The number goes into the id, the title and the url, so a clip that lands on the wrong row or
    // is read twice can be seen in the record.
    const QString n = QString::number(number);
    // A composition with input fields as well, since the parser reads a field whatever the type.
    // The cue at 500 stands before the one at 0, which has no icon and no status, so both the
    // ordering and missing cue fields are covered.
    return "<Clip><Type>cpl</Type><Id>urn:uuid:" + n + "</Id><ContentTitleText>Feature " + n
           + "</ContentTitleText><DurationInMilliseconds>600000</DurationInMilliseconds>"
             "<DurationInFrames>14400</DurationInFrames><ContentKind>feature</ContentKind>"
             "<ProjectorMacro>m</ProjectorMacro><InputType>ALT_INPUT</InputType>"
             "<SourceIpAddress>239.0.0.1</SourceIpAddress><SourcePort>5004</SourcePort>"
             "<NetworkInterface>eth1</NetworkInterface><VideoPID>0x100</VideoPID><AudioPID>0x101</AudioPID>"
             "<TextPID>0x102</TextPID><AudioDelayInMilliseconds>-40</AudioDelayInMilliseconds><Error>-3</Error>"
             "<StereoscopicOutputMode>3D</StereoscopicOutputMode><DynamicInsertionLevel>-1</DynamicInsertionLevel>"
             "<EntryPointFrameIndex>24</EntryPointFrameIndex><PartNumber>2</PartNumber><Status>ok</Status>"
             "<Url>http://h/" + n + "</Url><CueList><Cue><OffsetInMilliseconds>500</OffsetInMilliseconds>"
             "<Name>Lights</Name><Icon>lamp</Icon><Status>Armed</Status></Cue><Cue><OffsetInMilliseconds>0"
             "</OffsetInMilliseconds><Name>Curtain</Name></Cue></CueList></Clip>";
}

// Clips of long texts of blank space around a word, so that texts and
// their blank pieces fall across the pieces the reader is handed (64 KiB).
QString clipsAcrossPieces()
{
    QString clipList;
    // Runs until the list has 307200 characters, more than four pieces of 65536. Clip i has 1000 +
    // 37 * i spaces before its word and i % 5 * 300 line breaks after it, so for i = 4 that is
    // 1148 spaces, "t4" and 1200 line breaks. The changing lengths move the piece borders to
    // different places in the clips, and the Id holds nothing but blank space.
    for (int i = 0; clipList.size() < 300 * 1024; ++i) {
        clipList += "<Clip>\n  <ContentTitleText>" + QString(1000 + 37 * i, QLatin1Char(' ')) + "t" + QString::number(i)
                    + QString(i % 5 * 300, QLatin1Char('\n')) + "</ContentTitleText>\n  <Id>"
                    + QString(2000 + i, QLatin1Char(' ')) + "</Id>\n</Clip>\n";
    }
    return clips(clipList);
}

} // namespace ShowStreamReadTest

using namespace ShowStreamReadTest;

// The rows hold input only and no expected values: the DOM reader gives the answer that the stream
// reader has to match. A change of behaviour that is wanted must therefore be made in both
// readers.
class TestShowStreamRead : public QObject
{
    Q_OBJECT

private slots:
    void sameAsDom_data()
    {
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, const QString &text) { QTest::newRow(name) << text; };

        row("real show", clips(fullClip(1) + fullClip(2) + fullClip(3)));
        row("header fields", show("<Id>i</Id><ContentTitleText>t</ContentTitleText><AnnotationText>a"
                                  "</AnnotationText><Issuer>s</Issuer><IssueDate>d</IssueDate><Creator>c</Creator>"));
        row("indented", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ShowPlaylist>\n  <Id>i</Id>\n  <ClipList>\n"
                        "    <Clip>\n      <Type>black</Type>\n      <CueList>\n        <Cue>\n          <Name>n</Name>\n"
                        "        </Cue>\n      </CueList>\n    </Clip>\n  </ClipList>\n</ShowPlaylist>\n");
        // Which occurrence wins.
        row("repeated header field", show("<Id>first</Id><Id>second</Id><Id/>"));
        // Two types in one clip: the result shows whether the later one replaces the earlier or
        // both leave a mark on the clip.
        row("repeated clip field", clips("<Clip><Type>black</Type><Type>cpl</Type><Id>a</Id><Id>b</Id></Clip>"));
        row("repeated cue field", clips("<Clip><CueList><Cue><Name>a</Name><Name>b</Name><OffsetInMilliseconds>1"
                                        "</OffsetInMilliseconds><OffsetInMilliseconds>2</OffsetInMilliseconds></Cue>"
                                        "</CueList></Clip>"));
        // The text of a field.
        row("field with child elements", show("<Id>a<b>b<c>c</c></b>d</Id><Issuer><x/></Issuer>"));
        // The tags inside Id are the ones the reader acts on elsewhere. A stream reader has to
        // know that it is still within a field, or it would add a clip from here.
        row("field holding clip lists", show("<Id>a<ClipList><Clip><Id>x</Id></Clip></ClipList>b</Id>"));
        // A comment or a processing instruction splits a text, and a stream may hand over the
        // parts one by one. They have to be joined again, and blank parts are the ones most easily
        // lost.
        row("comments in fields", show("<Id>a<!-- c -->b</Id><Issuer> <!-- c --> </Issuer><Creator>x<!---->"
                                       "</Creator>"));
        row("processing instructions in fields", show("<Id>a<?pi data?>b</Id><Issuer> <?pi?> x</Issuer>"));
        // Blank space in CDATA, and in the next row as a character reference, is set beside plain
        // blank space, because a reader that drops blank text may treat these forms differently.
        row("cdata", show("<Id><![CDATA[<a> & b]]></Id><Issuer>x<![CDATA[ ]]>y</Issuer><Creator><![CDATA[ ]]>"
                          "</Creator><AnnotationText><![CDATA[]]></AnnotationText>"));
        row("character and entity references",
            show("<Id>&amp;&lt;&gt;&quot;&apos;&#65;&#x42;</Id><Issuer>&#32;</Issuer><Creator> &#160; </Creator>"
                 "<AnnotationText>&#160;</AnnotationText><IssueDate>a&#10;</IssueDate>"));
        // XML turns the \r\n into a single \n. The no-break, em and ideographic spaces count as
        // blank for QString but not for XML, so a reader that trims or skips blanks by the wrong
        // rule differs here.
        row("white space", show("<Id>  </Id><Issuer> x </Issuer><Creator>\n\t</Creator><AnnotationText>a\r\nb"
                                "</AnnotationText><IssueDate>\u00a0\u2003</IssueDate><ContentTitleText>"
                                "\u3000x\u00a0</ContentTitleText>"));
        row("empty fields", show("<Id/><Issuer></Issuer>") + "\n");
        row("non-ASCII", show("<Id>S\u00e9ance \U0001F3AC</Id>"));
        row("attributes", "<ShowPlaylist version=\"1\"><Id a=\"1\">x</Id><ClipList n=\"2\"><Clip t=\"3\">"
                          "<Type k=\"4\">cpl</Type></Clip></ClipList></ShowPlaylist>");
        row("text directly in the root", show("junk<Id>a</Id>more<ClipList>text<Clip>t<Id>c</Id></Clip></ClipList>"));
        // Structure.
        row("several clip lists", show("<ClipList><Clip><Id>a</Id></Clip><Clip><Id>b</Id></Clip></ClipList>"
                                       "<Id>i</Id><ClipList><Clip><Id>c</Id></Clip></ClipList><ClipList/>"));
        // A Clip below a foreign element is not a child of the clip list. The stream reader meets
        // its start tag all the same and has to pass over the whole of Foo.
        row("other children of a clip list", clips("<Foo><Clip><Id>nested</Id></Clip></Foo><Clip><Id>a</Id></Clip>"
                                                   "<clip><Id>case</Id></clip>"));
        row("unknown elements", show("<Foo><Id>not mine</Id></Foo><Clips><Clip/></Clips><Id>mine</Id>"
                                     "<Cue><Name>n</Name></Cue>"));
        row("unknown clip and cue children",
            clips("<Clip><Foo><Id>x</Id></Foo><CueList><Foo><Cue><Name>x</Name></Cue></Foo><Cue><Bar>"
                  "<Name>y</Name></Bar></Cue></CueList><Cue><Name>outside</Name></Cue></Clip>"));
        row("clip without type", clips("<Clip><Id>a</Id></Clip><Clip/>"));
        row("clip types and kinds", clips("<Clip><Type>BLACK</Type><ContentKind>a TRAILER</ContentKind></Clip>"
                                          "<Clip><Type>input cpl</Type><ContentKind>psa</ContentKind></Clip>"
                                          "<Clip><Type>none</Type><ContentKind/></Clip>"));
        // Blank space around a number, a text that is no number, negative values and 99999999999,
        // which is more than 32 bits can hold.
        row("numbers", clips("<Clip><DurationInMilliseconds> 12 </DurationInMilliseconds><DurationInFrames>x"
                             "</DurationInFrames><SourcePort>-5</SourcePort><PartNumber>-1</PartNumber>"
                             "<EntryPointFrameIndex>99999999999</EntryPointFrameIndex></Clip>"));
        // The clip has two cue lists with an Id between them. Cues "a" and "c" share offset 5
        // across the lists and "d" has no offset, so the order depends on how and when each reader
        // files its cues.
        row("cues of equal offsets", clips("<Clip><CueList><Cue><OffsetInMilliseconds>5</OffsetInMilliseconds>"
                                           "<Name>a</Name></Cue><Cue><OffsetInMilliseconds>1</OffsetInMilliseconds>"
                                           "<Name>b</Name></Cue></CueList><Id>c</Id><CueList><Cue>"
                                           "<OffsetInMilliseconds>5</OffsetInMilliseconds><Name>c</Name></Cue><Cue>"
                                           "<Name>d</Name></Cue></CueList></Clip>"));
        // The first Id is one character over the limit of 65536 and the second is just at it, so
        // the text after a dropped one must still be read.
        row("too long a field", clips("<Clip><Id>" + QString(64 * 1024 + 1, QLatin1Char('x')) + "</Id><Id>"
                                      + QString(64 * 1024, QLatin1Char('y')) + "</Id></Clip>"));
        row("texts across the reader's pieces", clipsAcrossPieces());
        // Names.
        row("prefixed names", "<ShowPlaylist xmlns:p=\"urn:p\"><p:Id>x</p:Id><Id>y</Id><p:ClipList><Clip/>"
                              "</p:ClipList></ShowPlaylist>");
        row("default namespace", "<ShowPlaylist xmlns=\"urn:p\"><Id>x</Id><ClipList><Clip><Id>c</Id></Clip>"
                                 "</ClipList></ShowPlaylist>");
        row("undeclared prefix", show("<p:Id>x</p:Id>"));
        // Refused.
        row("wrong root", "<ShowList><Id>x</Id></ShowList>");
        row("prefixed root", "<p:ShowPlaylist xmlns:p=\"urn:p\"><Id>x</Id></p:ShowPlaylist>");
        row("root in other case", "<showplaylist><Id>x</Id></showplaylist>");
        // The Id stands whole before the place where the document breaks off. A stream reader has
        // passed it by the time it finds the fault, so it must not have written it to the record
        // yet.
        row("cut short", "<ShowPlaylist><Id>x</Id><ClipList><Clip>");
        row("tags crossed", show("<Id><b>x</Id></b>"));
        row("document type", "<!DOCTYPE ShowPlaylist [<!ENTITY e \"x\">]><ShowPlaylist><Id>&e;</Id></ShowPlaylist>");
        row("undeclared entity", show("<Id>&e;</Id>"));
        row("empty", "");
        row("text alone", "show");
        // The fault comes only after a complete and legal show, the latest point at which a read
        // can still fail.
        row("two roots", show("<Id>a</Id>") + show("<Id>b</Id>"));
        // The text is a QString and so already decoded; the declaration names an encoding that its
        // characters no longer have, and both readers must deal with that alike.
        row("declared other encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + show("<Id>\u00e9</Id>"));

        // The corpus the fuzz target starts from.
        const QDir corpus(QStringLiteral(PENDREL_SHOW_CORPUS));
        const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
        // A directory that does not exist also gives an empty list, so without this check a wrong
        // path would quietly drop the corpus rows.
        QVERIFY(!names.isEmpty());
        for (const QString &name : names) {
            QFile file(corpus.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Bytes that are not UTF-8 become replacement characters here, since this test
            // compares texts; bytesSameAsDom covers the raw bytes.
            QTest::newRow(qPrintable("corpus " + name)) << QString::fromUtf8(file.readAll());
        }
    }

    void sameAsDom()
    {
        QFETCH(QString, text);
        // Takes the common base class, so the same lambda can drive both readers.
        const auto read = [&text](CXmlDocumentParser &reader) { return reader.readXmlString(text); };
        compareOutcomes(readWith<CShowParser>(CXmlIntake::Show, read), readWith<ShowDomReader>(CXmlIntake::Show, read));
    }

    // The kept show's file: its bytes, which reach the stream reader as they
    // stand when they are UTF-8, against the text QString::fromUtf8() makes of
    // them read over a DOM.
    void bytesSameAsDom_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The body breaks off inside the title and the end takes up from there, so the bytes
        // between them land in a text field unless a row replaces the whole document.
        const QByteArray body = "<ShowPlaylist><Id>x</Id><ClipList><Clip><ContentTitleText>";
        const QByteArray end = "</ContentTitleText></Clip></ClipList></ShowPlaylist>";
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";
        const auto row = [&](const char *name, const QByteArray &bytes) { QTest::newRow(name) << bytes; };

        // The literal is split because a hex escape takes in each hex digit that follows: in
        // "\xA9ance" the "a" would become part of the escape.
        row("plain", body + "S\xC3\xA9" "ance" + end);
        row("declared UTF-8", declaration + body + "S\xC3\xA9" "ance" + end);
        row("byte-order mark", "\xEF\xBB\xBF" + declaration + body + "x" + end);
        // Only the first mark stands at the start; the second is a character in front of the root
        // element.
        row("two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + body + "x" + end);
        row("byte-order mark in a text", body + "a\xEF\xBB\xBF" "b" + end);
        row("four-byte character", body + "\xF0\x9F\x8E\xAC" + end);
        // U+FFFE is well-formed UTF-8 but not a character that XML allows, so a check of the
        // encoding alone lets it through.
        row("noncharacter", body + "\xEF\xBF\xBE" + end);
        row("declared Latin-1, ASCII", latin1 + body + "x" + end);
        // The declaration must not decide how the bytes are decoded. Read as UTF-8, as the DOM
        // side does, the lone \xE9 is invalid and gives a replacement character, not an "é".
        row("declared Latin-1, Latin-1", latin1 + body + "S\xE9" "ance" + end);
        row("declared Latin-1 after a mark", "\xEF\xBB\xBF" + latin1 + body + "\xC3\xA9" + end);
        row("invalid byte", body + "a\xFF" "b" + end);
        // Three ways to be invalid follow: \xC0\xAF is "/" written in two bytes instead of one,
        // \xED\xA0\x80 encodes the surrogate U+D800, and a lone \xC3 lacks its second byte because
        // "<" comes next.
        row("overlong", body + "\xC0\xAF" + end);
        row("encoded surrogate", body + "\xED\xA0\x80" + end);
        row("cut sequence", body + "\xC3" + end);
        row("UTF-16", QByteArray("\xFF\xFE<\0S\0h\0o\0w\0P\0l\0a\0y\0l\0i\0s\0t\0/\0>\0", 30));
        // The 300 spaces move the encoding to byte 319, beyond the reach of a reader that looks
        // only at a short stretch at the start.
        row("long declaration", "<?xml version=\"1.0\"" + QByteArray(300, ' ') + "encoding=\"ISO-8859-1\"?>" + body
                                    + "x" + end);
        row("non-ASCII in a declaration", "<?xml version=\"1.0\" \xC3\xA9 encoding=\"ISO-8859-1\"?>" + body + end);
        // Begins with "<?xml" like a declaration but is an ordinary processing instruction, so a
        // comparison of those five characters is not enough.
        row("not a declaration", "<?xml-stylesheet href=\"a\"?>" + body + "\xC3\xA9" + end);
        row("pendrel marks", "<?pendrel-kept-by op?>\n<?pendrel-kept-at 2026-01-01T00:00:00Z?>\n" + body + "x" + end);
        row("wrong root", "<Other/>");
        row("empty", "");
    }

    void bytesSameAsDom()
    {
        QFETCH(QByteArray, bytes);
        compareOutcomes(
            readWith<CShowParser>(CXmlIntake::KeptShow,
                                  [&bytes](CXmlDocumentParser &reader) { return reader.readUtf8Text(bytes); }),
            readWith<ShowDomReader>(CXmlIntake::KeptShow, [&bytes](CXmlDocumentParser &reader) {
                // The bytes are decoded here, before the DOM reader sees them, while the stream
                // reader above gets them raw; that step is what its own handling of bytes has to
                // equal.
                return reader.readXmlString(QString::fromUtf8(bytes));
            }));
    }

    // A reader used again reads the second document alone.
    void readerUsedAgain()
    {
        CShowDetailedInformation streamShow;
        CShowDetailedInformation domShow;
        CShowParser stream(&streamShow);
        ShowDomReader dom(&domShow);
        // The document in the middle breaks off inside a clip, the state that would most easily
        // leak into the next read: an open clip, a depth or a refusal kept from before.
        for (const QString &text : {clips(fullClip(1)), QString("<ShowPlaylist><Clip>"), clips(fullClip(2))}) {
            QCOMPARE(stream.readXmlString(text), dom.readXmlString(text));
            QCOMPARE(stream.refusal(), dom.refusal());
        }
        QCOMPARE(streamShow.toJsonVariantMap(), domShow.toJsonVariantMap());
        // The records are not emptied between the reads, so the clips add up to 1 + 0 + 1 = 2. The
        // number is checked on its own, because two readers that both lost a clip would still
        // agree with each other.
        QCOMPARE(streamShow.getClips()->size(), 2);
    }
};

PENDREL_TEST_MAIN(TestShowStreamRead)
#include "tst_showstreamread.moc"
