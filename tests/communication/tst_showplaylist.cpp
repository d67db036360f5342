/*
 * Checks the XML form of a show in both directions: the text CShowGenerator writes from a
 * CShowDetailedInformation, and the record CShowParser fills from such a text. The helpers build
 * records, wrap clip markup in a document and turn the rows of a record back into plain maps and
 * strings that QCOMPARE can show. One test pins the written text as a whole, one sends clips out
 * and back, and the others hand the parser made-up documents with odd values, odd structure or
 * faults. The parser adds to the record it is given, so the tests set up a record of their own
 * before they read into it.
 */
#include "CShowDetailedInformation.h"
#include "CShowGenerator.h"
#include "CShowParser.h"
#include "PendrelTestMain.h"

#include <limits>

namespace {

// Sets four fields and leaves the others as CClipItem starts them; the caller sets more on the
// returned clip. The kind is free text here, so a test can also store one that the parser does not
// take back, such as "Black".
CClipItem makeClip(ClipType type, const QString &title, quint32 duration, const QString &kind)
{
    CClipItem clip;
    clip.setClipType(type);
    clip.setTitle(title);
    clip.setDurationInMilliSeconds(duration);
    clip.setKind(kind);
    return clip;
}

// The status is set although the written document has no element for it: goldenDocument would show
// a stray Status inside a Cue if the generator began to write one.
CCueItem makeCue(const QString &title, quint32 offset, const QString &icon)
{
    CCueItem cue;
    cue.setTitle(title);
    cue.setOffsetInMilliSeconds(offset);
    cue.setIconTag(icon);
    cue.setStatus("Armed");
    return cue;
}

// Sets the input fields on a clip of whatever type, so that the tests can see which of them get
// written. The error and the audio delay are negative to show that the sign is kept, and the empty
// TextPID shows that an empty field of a stream is still written, as an element without text.
void fillInput(CClipItem &clip, const QString &inputType)
{
    clip.setInputType(inputType);
    clip.setProjectorMacro("Macro " + inputType);
    clip.setError(-3);
    clip.setSourceIpAddress("239.0.0.1");
    clip.setSourcePort(5004);
    clip.setNetworkInterface("eth1");
    clip.setVideoPID("0x100");
    clip.setAudioPID("0x101");
    clip.setTextPID("");
    clip.setAudioDelayInMilliseconds(-40);
}

// A show of one clip of each type: a composition with two cues filed out of
// order, a black clip, a placeholder, an input of each input type and a clip
// without a type. Fields that the document does not carry for a type are set
// too, to show that they stay out.
CShowDetailedInformation sampleShow()
{
    CShowDetailedInformation show;
    show.setId("urn:uuid:5e1d");
    show.setContentTitleText("Evening & <late> séance");
    show.setAnnotationText("");
    show.setIssuer("Pendrel");
    show.setIssueDate("2024-05-01T10:00:00+02:00");
    show.setCreator("Console");

    // The two lengths agree at 24 frames a second: 7200000 ms are 7200 s, and 7200 * 24 = 172800
    // frames. Nothing here computes one from the other, so change both together.
    CClipItem cpl = makeClip(ClipType::CplClip, "Feature A", 7200000, "Feature");
    cpl.setId("urn:uuid:c1");
    cpl.setDurationInFrames(172800);
    cpl.setProjectorMacro("not written");
    // The clip goes in before its cues, because addCueItem() finds the clip by its row. The cue at
    // 5000 is filed before the one at 1000, and goldenDocument expects them the other way round,
    // which shows that the order comes from the offset and not from the order of the calls.
    show.addClipItem(0, cpl);
    show.addCueItem(0, makeCue("Lights down", 5000, "lamp"));
    show.addCueItem(0, makeCue("Curtain", 1000, "curtain"));

    CClipItem black = makeClip(ClipType::BlackClip, "Black 10s", 10000, "");
    // A black clip is written without id and frame count. The 240 frames are 10 s at 24 frames a
    // second, a believable value that must still not turn up in the text.
    black.setId("not written");
    black.setDurationInFrames(240);
    show.addClipItem(1, black);

    CClipItem placeholder = makeClip(ClipType::PlaceholderClip, "Ad slot", 30000, "Advertisement");
    // The only clip here with a stereoscopic mode, and the only one for which the golden text has
    // that element. It depends on the value and not on the clip type: roundTrip gets the mode back
    // for each type.
    placeholder.setStereoscopicOutputMode("3D");
    show.addClipItem(2, placeholder);

    CClipItem alternative = makeClip(ClipType::InputClip, "HDMI", 60000, "Short");
    // The same fields are set on this clip and on the stream below; only the input type differs.
    // For ALT_INPUT the text stops after Error, while LIVE_IP_STREAMING goes on with address,
    // port, interface, PIDs and audio delay.
    fillInput(alternative, "ALT_INPUT");
    show.addClipItem(3, alternative);

    CClipItem stream = makeClip(ClipType::InputClip, "Stream", 0, "");
    fillInput(stream, "LIVE_IP_STREAMING");
    show.addClipItem(4, stream);

    // A clip without a type is still written, with an empty Type element. Asking for its type name
    // logs a debug message, so each test that generates this show has to announce that message
    // first.
    show.addClipItem(5, makeClip(ClipType::NoClipType, "Untyped", 1, "Test"));
    return show;
}

// generateShow() appends to the string it is given, so the text starts out empty here.
QString generate(const CShowDetailedInformation &show)
{
    QString text;
    CShowGenerator().generateShow(&show, text);
    return text;
}

// The clip markup goes in as it stands, so the caller escapes what needs it. The root name is used
// for the start and the end tag alike, which keeps a document with another root well formed. The
// line break after the XML declaration matters too: refusedDocuments_data() cuts the declaration
// off there.
QString showDocument(const QString &clips, const QString &root = "ShowPlaylist")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " version=\"1.0\">\n  <Id>show</Id>\n"
           "  <ClipList>\n" + clips + "\n  </ClipList>\n</" + root + ">\n";
}

// The clip fields of one row, as the record names them ("clipType",
// "durationInMilliSeconds", ...).
QVariantMap clipAt(const CShowDetailedInformation &show, unsigned int row)
{
    // A row without a clip gives an empty map. Its values then read as empty text or 0, so a
    // missing clip shows up as a failed comparison in the test.
    CClipItem clip;
    if (!show.getClipItemByIndex(row, clip))
        return {};
    return clip.toJsonVariantMap();
}

// "offset:title:icon" of each cue of the clip, in the clip's order.
QStringList cuesAt(const CShowDetailedInformation &show, unsigned int row)
{
    QStringList cues;
    for (const QVariant &cue : clipAt(show, row).value("cueItems").toList()) {
        const QVariantMap map = cue.toMap();
        // The three texts go into one arg() call, which replaces the markers in a single pass.
        // With chained calls a "%2" inside a title would be taken for a marker.
        cues << QStringLiteral("%1:%2:%3").arg(map.value("offsetInMilliSeconds").toString(),
                                               map.value("title").toString(), map.value("iconTag").toString());
    }
    return cues;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table of rows, and the test of the same name runs once for each row.
class TestShowPlaylist : public QObject
{
    Q_OBJECT
private slots:
    void goldenDocument()
    {
        // The text is compared character by character, so the order of the elements counts. The
        // document is one line with a line break at its end. A text field that is empty is written
        // as a start and an end tag, while a cue list without cues is the short form <CueList/>.
        const QString expected = QStringLiteral(
            "<?xml version=\"1.0\"?>"
            "<ShowPlaylist version=\"1.0\"><Id>urn:uuid:5e1d</Id>"
            "<ContentTitleText>Evening &amp; &lt;late&gt; séance</ContentTitleText>"
            "<AnnotationText></AnnotationText><Issuer>Pendrel</Issuer>"
            "<IssueDate>2024-05-01T10:00:00+02:00</IssueDate><Creator>Console</Creator><ClipList>"
            "<Clip><Type>CPL</Type><Id>urn:uuid:c1</Id><ContentTitleText>Feature A</ContentTitleText>"
            "<DurationInMilliseconds>7200000</DurationInMilliseconds><ContentKind>Feature</ContentKind>"
            "<DurationInFrames>172800</DurationInFrames><CueList>"
            "<Cue><Name>Curtain</Name><OffsetInMilliseconds>1000</OffsetInMilliseconds><Icon>curtain</Icon></Cue>"
            "<Cue><Name>Lights down</Name><OffsetInMilliseconds>5000</OffsetInMilliseconds><Icon>lamp</Icon></Cue>"
            "</CueList></Clip>"
            "<Clip><Type>Black</Type><ContentTitleText>Black 10s</ContentTitleText>"
            "<DurationInMilliseconds>10000</DurationInMilliseconds><ContentKind></ContentKind><CueList/></Clip>"
            "<Clip><Type>Placeholder</Type><ContentTitleText>Ad slot</ContentTitleText>"
            "<DurationInMilliseconds>30000</DurationInMilliseconds><ContentKind>Advertisement</ContentKind>"
            "<StereoscopicOutputMode>3D</StereoscopicOutputMode><CueList/></Clip>"
            "<Clip><Type>Input</Type><ContentTitleText>HDMI</ContentTitleText>"
            "<DurationInMilliseconds>60000</DurationInMilliseconds><ContentKind>Short</ContentKind>"
            "<ProjectorMacro>Macro ALT_INPUT</ProjectorMacro><InputType>ALT_INPUT</InputType>"
            "<Error>-3</Error><CueList/></Clip>"
            "<Clip><Type>Input</Type><ContentTitleText>Stream</ContentTitleText>"
            "<DurationInMilliseconds>0</DurationInMilliseconds><ContentKind></ContentKind>"
            "<ProjectorMacro>Macro LIVE_IP_STREAMING</ProjectorMacro><InputType>LIVE_IP_STREAMING</InputType>"
            "<Error>-3</Error><SourceIpAddress>239.0.0.1</SourceIpAddress><SourcePort>5004</SourcePort>"
            "<NetworkInterface>eth1</NetworkInterface><VideoPID>0x100</VideoPID><AudioPID>0x101</AudioPID>"
            "<TextPID></TextPID><AudioDelayInMilliseconds>-40</AudioDelayInMilliseconds><CueList/></Clip>"
            "<Clip><Type></Type><ContentTitleText>Untyped</ContentTitleText>"
            "<DurationInMilliseconds>1</DurationInMilliseconds><ContentKind>Test</ContentKind><CueList/></Clip>"
            "</ClipList></ShowPlaylist>\n");

        // Stands for exactly one message and has to come before the call that logs it. Qt Test
        // fails the test if the message does not arrive, so this also checks that the untyped clip
        // is reported.
        QTest::ignoreMessage(QtDebugMsg, "Invalid case in getClipTypeString()");
        const CShowDetailedInformation show = sampleShow();
        // Text already in the string has to survive, which shows that the generator appends and
        // does not overwrite.
        QString text = QStringLiteral("kept ");
        CShowGenerator().generateShow(&show, text);
        QCOMPARE(text, "kept " + expected);
    }

    // One clip per row, written and read back: what comes back and what does
    // not (ids and frame counts only for compositions, input fields only for
    // input clips, kinds only when they are kind words).
    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        QTest::addColumn<quint32>("duration");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("kindBack");

        const quint32 largest = std::numeric_limits<quint32>::max();
        // The type is carried as a number and cast back to ClipType in the test: 1 is black, 2 a
        // composition, 3 a placeholder and 4 an input clip. The largest quint32, 4294967295, would
        // come back wrong if the duration passed through a signed 32-bit number on its way.
        QTest::newRow("composition") << 2 << "Film & <Fun> — Ça" << largest << "Trailer" << "Trailer";
        QTest::newRow("black") << 1 << "Noir 5\"" << 0u << "Black" << "";
        QTest::newRow("placeholder") << 3 << "日本語 ' 'x'" << 1u << "PSA" << "PSA";
        // Blank space at both ends of a title is part of the title and must come back. Numbers are
        // treated otherwise: parseClipField reads " 42\n" as 42.
        QTest::newRow("input") << 4 << "  spaced  " << 123u << "Policy" << "Policy";
    }
    void roundTrip()
    {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(quint32, duration);
        QFETCH(QString, kind);
        QFETCH(QString, kindBack);

        CShowDetailedInformation show;
        // The header texts hold markup characters and accents, so a field that skipped the
        // escaping would make the document unreadable or change its value. The issue date is no
        // date at all, because it has to pass through as plain text.
        show.setId("urn:uuid:&<>");
        show.setContentTitleText(title);
        show.setAnnotationText("Ännotation <b>");
        show.setIssuer("I & I");
        show.setIssueDate("not a date & kept");
        show.setCreator("Créateur");
        CClipItem clip = makeClip(ClipType(type), title, duration, kind);
        clip.setId("urn:uuid:" + title);
        // The frame count and the input fields below are set for each type, so that the checks
        // further down can tell a field that was left out from one that was never set.
        clip.setDurationInFrames(48);
        clip.setStereoscopicOutputMode("2D & 3D");
        fillInput(clip, "LIVE_IP_STREAMING");
        show.addClipItem(0, clip);
        show.addCueItem(0, makeCue("Later <cue>", 5000, "icon&5"));
        show.addCueItem(0, makeCue("Earlier", 1000, "icon1"));
        show.addCueItem(0, makeCue("Same offset, first", 3000, "a"));
        show.addCueItem(0, makeCue("Same offset, second", 3000, "b"));
        // A second clip without cues catches cues that end up on the wrong row.
        show.addClipItem(1, makeClip(ClipType::BlackClip, "no cues", 0, ""));

        CShowDetailedInformation read;
        QVERIFY(CShowParser(&read).readXmlString(generate(show)));
        for (const char *field : {"id", "contentTitleText", "annotationText", "issuer", "issueDate", "creator"})
            QCOMPARE(read.toJsonVariantMap().value(field), show.toJsonVariantMap().value(field));

        const QVariantMap back = clipAt(read, 0);
        QCOMPARE(back.value("clipType").toInt(), type);
        QCOMPARE(back.value("title").toString(), title);
        // Compared as a 64-bit number, since 4294967295 does not fit into an int.
        QCOMPARE(back.value("durationInMilliSeconds").toLongLong(), qint64(duration));
        QCOMPARE(back.value("kind").toString(), kindBack);
        QCOMPARE(back.value("stereoscopicOutputMode").toString(), QString("2D & 3D"));
        const bool cpl = type == 2;
        const bool input = type == 4;
        // Left out of the document, a field reads back as the default of a new clip: an empty id
        // for a black, placeholder or input clip, and 0 frames.
        QCOMPARE(back.value("id").toString(), cpl ? clip.getId() : QString());
        QCOMPARE(back.value("durationInFrames").toUInt(), cpl ? 48u : 0u);
        QCOMPARE(back.value("inputType").toString(), input ? QString("LIVE_IP_STREAMING") : QString());
        QCOMPARE(back.value("sourcePort").toInt(), input ? 5004 : 0);
        QCOMPARE(back.value("audioDelayInMilliseconds").toInt(), input ? -40 : 0);
        QCOMPARE(back.value("error").toInt(), 0); // the record's map does not carry it
        // Of two cues at the same offset the one filed last stands first, so "second" comes before
        // "first" at 3000. The document lists them in that order, and reading must not turn the
        // pair round again, as filing them one after the other by the same rule would do.
        QCOMPARE(cuesAt(read, 0), (QStringList{"1000:Earlier:icon1", "3000:Same offset, second:b",
                                               "3000:Same offset, first:a", "5000:Later <cue>:icon&5"}));
        QCOMPARE(cuesAt(read, 0), cuesAt(show, 0));
        QCOMPARE(cuesAt(read, 1), QStringList());
        // Writing the record that was read gives the same document, apart from the kind "Black",
        // which the parser does not take as a kind. In the other rows the replacement finds
        // nothing and the texts must be equal as they are.
        QCOMPARE(generate(read), generate(show).replace("<ContentKind>Black</ContentKind>",
                                                        "<ContentKind></ContentKind>"));
    }

    // One clip as the server may send it: the field read from it.
    void parseClipField_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");

        const auto type = [](const QString &text) { return "<Type>" + text + "</Type>"; };
        // Element names are matched with their case, so <type> is ignored and the clip stays
        // untyped, while the text inside Type may be written in any case.
        QTest::newRow("no Type") << "<ContentTitleText>t</ContentTitleText>" << "clipType" << QVariant(0);
        QTest::newRow("type in lower case element") << "<type>CPL</type>" << "clipType" << QVariant(0);
        QTest::newRow("CPL") << type("CPL") << "clipType" << QVariant(2);
        QTest::newRow("cpl") << type("cpl") << "clipType" << QVariant(2);
        QTest::newRow("Black") << type("Black") << "clipType" << QVariant(1);
        QTest::newRow("Placeholder") << type("Placeholder") << "clipType" << QVariant(3);
        QTest::newRow("Input") << type("Input") << "clipType" << QVariant(4);
        // The type is found as a word within the text, so "LiveInput" is an input clip. When two
        // words fit, the order of the checks decides: "PlaceholderBlack" gives a placeholder (3)
        // and "blackcpl" a black clip (1).
        QTest::newRow("LiveInput") << type("LiveInput") << "clipType" << QVariant(4);
        QTest::newRow("PlaceholderBlack") << type("PlaceholderBlack") << "clipType" << QVariant(3);
        QTest::newRow("blackcpl") << type("blackcpl") << "clipType" << QVariant(1);
        QTest::newRow("empty Type") << type("") << "clipType" << QVariant(0);
        QTest::newRow("unknown Type") << type("Slide") << "clipType" << QVariant(0);

        const auto kind = [](const QString &text) { return "<ContentKind>" + text + "</ContentKind>"; };
        QTest::newRow("feature") << kind("feature") << "kind" << QVariant("Feature");
        QTest::newRow("TRAILER_2K") << kind("TRAILER_2K") << "kind" << QVariant("Trailer");
        // Kinds are also found inside longer words: "Protest" holds "test" and "Breakfast" holds
        // "break". In "ShortFeature" both Short and Feature fit, and Feature wins. A text without
        // a kind word gives an empty kind.
        QTest::newRow("Protest") << kind("Protest") << "kind" << QVariant("Test");
        QTest::newRow("Breakfast") << kind("Breakfast") << "kind" << QVariant("Break");
        QTest::newRow("ShortFeature") << kind("ShortFeature") << "kind" << QVariant("Feature");
        QTest::newRow("psa") << kind("psa") << "kind" << QVariant("PSA");
        QTest::newRow("Documentary") << kind("Documentary") << "kind" << QVariant("");
        QTest::newRow("kind Black") << kind("Black") << "kind" << QVariant("");

        const auto duration = [](const QString &text) {
            return "<DurationInMilliseconds>" + text + "</DurationInMilliseconds>";
        };
        // The duration is read as an unsigned 32-bit number or not at all. Trailing letters, a
        // minus sign or one more than 4294967295 give 0, with no partial value and no wrapping
        // round.
        QTest::newRow("duration 12abc") << duration("12abc") << "durationInMilliSeconds" << QVariant(0);
        QTest::newRow("duration -5") << duration("-5") << "durationInMilliSeconds" << QVariant(0);
        QTest::newRow("duration largest")
            << duration("4294967295") << "durationInMilliSeconds" << QVariant(4294967295LL);
        QTest::newRow("duration one more") << duration("4294967296") << "durationInMilliSeconds" << QVariant(0);
        QTest::newRow("duration spaced") << duration(" 42\n") << "durationInMilliSeconds" << QVariant(42);
        // Unlike the duration, this number is read with its sign and then kept as unsigned, so -1
        // becomes 4294967296 - 1 = 4294967295. Without the element the part number is 1, not 0.
        QTest::newRow("PartNumber -1") << "<PartNumber>-1</PartNumber>" << "partNumber" << QVariant(4294967295u);
        QTest::newRow("no PartNumber") << "" << "partNumber" << QVariant(1u);
        QTest::newRow("DynamicInsertionLevel -2")
            << "<DynamicInsertionLevel>-2</DynamicInsertionLevel>" << "dynamicInsertionLevel" << QVariant(4294967294u);
        // The other side of reading with a sign: 4294967295 is above the largest signed value,
        // 2147483647, so it is no number here and gives 0.
        QTest::newRow("EntryPointFrameIndex 4294967295, not signed")
            << "<EntryPointFrameIndex>4294967295</EntryPointFrameIndex>" << "entryPointFrameIndex" << QVariant(0u);
        // The parser reads a field whatever the type of the clip, although the generator writes
        // frame counts only for compositions and ports only for streams.
        QTest::newRow("frames in a black clip")
            << type("Black") + "<DurationInFrames>24</DurationInFrames>" << "durationInFrames" << QVariant(24u);
        QTest::newRow("port in an ALT_INPUT clip")
            << type("Input") + "<InputType>ALT_INPUT</InputType><SourcePort>-1</SourcePort>" << "sourcePort"
            << QVariant(-1);
        QTest::newRow("audio delay") << "<AudioDelayInMilliseconds>-40</AudioDelayInMilliseconds>"
                                     << "audioDelayInMilliseconds" << QVariant(-40);
        QTest::newRow("Status") << "<Status>Ready</Status>" << "status" << QVariant("Ready");
        QTest::newRow("Url") << "<Url>file:///a&amp;b</Url>" << "url" << QVariant("file:///a&b");
        QTest::newRow("repeated element, later wins")
            << "<ContentTitleText>one</ContentTitleText><ContentTitleText>two</ContentTitleText>" << "title"
            << QVariant("two");
        QTest::newRow("title with CDATA and comment")
            << "<ContentTitleText>a<!-- c --><![CDATA[<b>]]></ContentTitleText>" << "title" << QVariant("a<b>");
        // A text no name is that long: left out, the earlier value stays.
        const QString title64k(64 * 1024, QLatin1Char('t'));
        // 64 * 1024 = 65536 characters are still taken. One character more and the whole text is
        // dropped, not shortened, so in the next row the title "one" read before it stays.
        QTest::newRow("title of 64 KiB") << "<ContentTitleText>" + title64k + "</ContentTitleText>" << "title"
                                         << QVariant(title64k);
        QTest::newRow("title of 64 KiB and one")
            << "<ContentTitleText>one</ContentTitleText><ContentTitleText>" + title64k + "t</ContentTitleText>"
            << "title" << QVariant("one");
    }
    void parseClipField()
    {
        QFETCH(QString, children);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);

        CShowDetailedInformation show;
        QVERIFY(CShowParser(&show).readXmlString(showDocument("<Clip>" + children + "</Clip>")));
        QCOMPARE(show.getClips()->size(), 1);
        // Both sides are compared as text, so a row may give a plain 0 where the map holds an
        // unsigned or a 64-bit number.
        QCOMPARE(clipAt(show, 0).value(field).toString(), expected.toString());
    }

    // Rows follow the "Clip" elements alone: comments and foreign elements
    // in the clip list leave no gaps. Cues come back ordered by offset,
    // without their status; misplaced or misspelled cues are not read.
    void parseStructure()
    {
        const QString clips = QStringLiteral(
            "<!-- first -->\n"
            "<Clip><Type>CPL</Type><ContentTitleText>one</ContentTitleText>\n"
            "  <CueList>\n"
            "    <Cue><Name>late</Name><OffsetInMilliseconds>5000</OffsetInMilliseconds><Status>Done</Status></Cue>\n"
            "    <!-- cue comment -->\n"
            "    <Cue><OffsetInMilliseconds>1000</OffsetInMilliseconds><Name>early</Name><Icon>i</Icon></Cue>\n"
            "    <cue><Name>lower case</Name></cue>\n"
            "  </CueList>\n"
            "  <Cue><Name>outside the list</Name></Cue>\n"
            "</Clip>\n"
            "<?pi data?>\n"
            "<Note>not a clip</Note>\n"
            "<clip><ContentTitleText>lower case</ContentTitleText></clip>\n"
            "<Clip><Type>Black</Type><ContentTitleText>two</ContentTitleText></Clip>\n"
            "<!-- last -->\n"
            "<Clip><ContentTitleText>three</ContentTitleText></Clip>");

        CShowDetailedInformation show;
        QVERIFY(CShowParser(&show).readXmlString(showDocument(clips)));
        // Counting child nodes instead of Clip elements would put "two" at row 5, after the
        // comment, the first clip, the processing instruction, the Note and the lower-case clip,
        // even with blank space left aside.
        QCOMPARE(show.getClips()->keys(), (QList<unsigned int>{0, 1, 2}));
        QCOMPARE(clipAt(show, 0).value("title").toString(), QString("one"));
        QCOMPARE(clipAt(show, 1).value("title").toString(), QString("two"));
        QCOMPARE(clipAt(show, 2).value("title").toString(), QString("three"));
        QCOMPARE(clipAt(show, 2).value("clipType").toInt(), 0);
        // The cue "early" names its offset before its name, so the order of the elements within a
        // cue does not matter. The cue "late" has no Icon, hence the empty last part.
        QCOMPARE(cuesAt(show, 0), (QStringList{"1000:early:i", "5000:late:"}));
        for (const QVariant &cue : clipAt(show, 0).value("cueItems").toList())
            QCOMPARE(cue.toMap().value("status").toString(), QString());
        QCOMPARE(show.getId(), QString("show"));
    }

    // The record is not cleared: header texts are overwritten, clips held at
    // the parsed rows move up.
    void parseIntoFilledRecord()
    {
        CShowDetailedInformation show;
        show.setId("old id");
        show.setCreator("kept creator");
        show.addClipItem(0, makeClip(ClipType::BlackClip, "held 0", 1, ""));
        show.addClipItem(1, makeClip(ClipType::BlackClip, "held 1", 1, ""));
        // This document has no XML declaration and another version than the generator writes;
        // neither keeps it from being read.
        const QString document = QStringLiteral(
            "<ShowPlaylist version=\"2.0\"><Id>new id</Id><ClipList>"
            "<Clip><ContentTitleText>new 0</ContentTitleText></Clip>"
            "<Clip><ContentTitleText>new 1</ContentTitleText></Clip></ClipList></ShowPlaylist>");
        QVERIFY(CShowParser(&show).readXmlString(document));
        QCOMPARE(show.getId(), QString("new id"));
        QCOMPARE(show.getCreator(), QString("kept creator"));
        QStringList titles;
        // Each clip read is inserted at its row and pushes the later ones on: "held 0" moves from
        // 0 to 1 with the first new clip and to 2 with the second. If a row were missing, its
        // title would be empty and the lists would differ.
        for (unsigned int row = 0; row < 4; ++row)
            titles << clipAt(show, row).value("title").toString();
        QCOMPARE(titles, (QStringList{"new 0", "new 1", "held 0", "held 1"}));
    }

    // A document that cannot be read leaves the record as it was.
    void refusedDocuments_data()
    {
        QTest::addColumn<QString>("text");

        const QString clip = "<Clip><Type>CPL</Type><ContentTitleText>x</ContentTitleText></Clip>";
        // The end tag differs from its start tag in one letter's case, which is enough to make the
        // document malformed.
        QTest::newRow("malformed") << showDocument(clip).replace("</ClipList>", "</Cliplist>");
        // The first 60 characters end inside the start tag of the root: the declaration and its
        // line break take 39, and the other 21 are "<ShowPlaylist version".
        QTest::newRow("truncated") << showDocument(clip).left(60);
        QTest::newRow("empty") << QString();
        QTest::newRow("not XML") << "ShowPlaylist";
        QTest::newRow("another root") << showDocument(clip, "SmsSchedule");
        QTest::newRow("lower-case root") << showDocument(clip, "showplaylist");
        QTest::newRow("prefixed root") << showDocument(clip, "ns1:ShowPlaylist").replace(
            "version=", "xmlns:ns1=\"urn:x\" version=");
        // section() drops the XML declaration, which may stand only at the very start and would
        // otherwise make the document malformed by itself. The title becomes a reference to the
        // declared entity, so the document type is really put to use.
        QTest::newRow("document type") << "<!DOCTYPE ShowPlaylist [<!ENTITY t \"x\">]>"
                                              + showDocument(clip).section('\n', 1).replace(">x<", ">&t;<");
    }
    void refusedDocuments()
    {
        QFETCH(QString, text);

        CShowDetailedInformation show = sampleShow();
        // Announced again before the second generate() as well, since one call covers one message.
        QTest::ignoreMessage(QtDebugMsg, "Invalid case in getClipTypeString()");
        // The document stands for the record here: if a refused read had changed a written field
        // or added a clip, the second text would differ from the first.
        const QString before = generate(show);
        QVERIFY(!CShowParser(&show).readXmlString(text));
        QTest::ignoreMessage(QtDebugMsg, "Invalid case in getClipTypeString()");
        QCOMPARE(generate(show), before);
    }

    void readFile()
    {
        // The names are relative, so the test needs a current directory it can write to, with no
        // missing.xml in it.
        QFile file("show.xml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(showDocument("<Clip><ContentTitleText>Séance</ContentTitleText></Clip>").toUtf8());
        // Closing writes out what is still buffered; the parser opens the file by its name and
        // would otherwise find it empty or cut off.
        file.close();

        CShowDetailedInformation show;
        QVERIFY(CShowParser(&show).readFile("show.xml"));
        QCOMPARE(clipAt(show, 0).value("title").toString(), QString("Séance"));
        // A file that cannot be opened gives false and leaves the clip of the first read in place.
        QVERIFY(!CShowParser(&show).readFile("missing.xml"));
        QCOMPARE(show.getClips()->size(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so the output of moc has to be included
// here, after the class, or its meta-object code would be missing when the test is linked.
PENDREL_TEST_MAIN(TestShowPlaylist)
#include "tst_showplaylist.moc"
