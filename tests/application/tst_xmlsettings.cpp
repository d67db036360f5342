/*
 * Runs CSettings through its XML store: typed reads and writes addressed by section, element and
 * attribute, then files opened, saved and refused, and the comments added to saved text. Each test
 * builds its own CSettings, so no document passes from one test to the next. What they do share is
 * the sandbox directory, where each test uses file names of its own, the test log, and the static
 * state of the message counter. Tests that check the log start it before they touch the settings
 * and read it back afterwards.
 */
#include "CSettings.h"
#include "FileBytes.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <QDomDocument>
#include <QRegularExpression>

namespace {

// The Qt messages sent while it lives: the program's handler prints each on
// the standard output.
class QtMessageCounter
{
public:
    // The state is static because Qt takes a plain function pointer as handler, which can carry no
    // object. So only one counter may live at a time: a nested one would zero the count and save
    // count() itself as the previous handler, and the real one would never come back.
    QtMessageCounter()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(&count);
    }
    // Runs also when a failing QVERIFY or QCOMPARE returns early from the test, so the previous
    // handler is back before the next test.
    ~QtMessageCounter() { qInstallMessageHandler(s_previous); }
    int messages() const { return s_count; }

private:
    // Counts messages of every type and does not pass them on, so a counted message is not shown
    // anywhere.
    static void count(QtMsgType, const QMessageLogContext &, const QString &) { ++s_count; }
    static inline int s_count = 0;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// Qt Test runs each private slot as a test. Where a slot has a twin ending in _data, that one
// fills the table first and the test then runs once per row. A failed check returns from the test
// function at once.
class TestXmlSettings : public QObject
{
    Q_OBJECT
private slots:
    // One attribute text read in every typed form; a null text means that
    // the attribute is absent.
    void typedReads_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<QByteArray>("asBytes");

        // QString() is null while QString("") in the next row is empty but not null; the test
        // relies on that difference to tell an absent attribute from an empty one.
        QTest::newRow("absent") << QString() << true << 0 << QByteArray();
        QTest::newRow("empty") << QString("") << true << 0 << QByteArray();
        QTest::newRow("zero") << "0" << false << 0 << QByteArray(1, '\0');
        QTest::newRow("one") << "1" << true << 1 << QByteArray(1, '\1');
        // Text that is no number still reads as true: in this table only "0" gives false, so the
        // bool is not the int compared with zero.
        QTest::newRow("word yes") << "yes" << true << 0 << QByteArray();
        QTest::newRow("word false") << "false" << true << 0 << QByteArray();
        // The int is 0 because the text as a whole is no number; the leading 12 is not used. As
        // bytes it is one hexadecimal field, 0x12abc, of which the low eight bits remain: 0xbc.
        QTest::newRow("digits then letters") << "12abc" << true << 0 << QByteArray("\xbc");
        // For bytes the minus sign is a separator: an empty field, which yields nothing, and then
        // "1", which yields the byte 1.
        QTest::newRow("minus one") << "-1" << true << -1 << QByteArray(1, '\1');
        QTest::newRow("byte pairs") << "0A-FF" << true << 0 << QByteArray::fromHex("0aff");
        // Split at the dashes this gives 1FF, zz, an empty field and 7. 0x1FF is cut to FF, zz and
        // the empty field are skipped without a zero in their place, and the single digit 7
        // becomes 07.
        QTest::newRow("long, bad and empty fields")
            << "1FF-zz--7" << true << 0 << QByteArray::fromHex("ff07");
    }
    void typedReads()
    {
        QFETCH(QString, text);
        QFETCH(bool, asBool);
        QFETCH(int, asInt);
        QFETCH(QByteArray, asBytes);

        CSettings settings;
        if (!text.isNull())
            settings.SetSetting("S", "e", "a", text);
        // QString compares null and empty as equal, so this check cannot tell the two apart; the
        // availability check below does. As it comes after a read, it also shows that reading does
        // not create the attribute.
        QCOMPARE(settings.GetSetting("S", "e", "a"), text.isNull() ? QString("") : text);
        QCOMPARE(settings.GetSettingAvailable("S", "e", "a"), !text.isNull());
        QCOMPARE(settings.GetSettingAsBool("S", "e", "a"), asBool);
        QCOMPARE(settings.GetSettingAsInt("S", "e", "a"), asInt);
        QCOMPARE(settings.GetSettingAsByteArray("S", "e", "a"), asBytes);
    }

    void typedWrites()
    {
        CSettings settings;
        settings.SetSetting("S", "e", "t", true);
        settings.SetSetting("S", "e", "f", false);
        settings.SetSetting("S", "e", "n", -42);
        settings.SetSetting("S", "e", "b", QByteArray::fromHex("0aff"));
        // An empty array is stored as an attribute with empty text, not left out, so it still
        // counts as available.
        settings.SetSetting("S", "e", "empty", QByteArray());
        QCOMPARE(settings.GetSetting("S", "e", "t"), QString("1"));
        QCOMPARE(settings.GetSetting("S", "e", "f"), QString("0"));
        QCOMPARE(settings.GetSetting("S", "e", "n"), QString("-42"));
        QCOMPARE(settings.GetSetting("S", "e", "b"), QString("0A-FF"));
        QCOMPARE(settings.GetSetting("S", "e", "empty"), QString(""));
        QVERIFY(settings.GetSettingAvailable("S", "e", "empty"));
    }

    void everyByteRoundTrips()
    {
        QByteArray bytes;
        // Values from 128 up are negative where char is signed, so a sign extension while
        // formatting or parsing would show here.
        for (int i = 0; i < 256; ++i)
            bytes.append(static_cast<char>(i));
        CSettings settings;
        settings.SetSetting("S", "e", "a", bytes);
        QCOMPARE(settings.GetSettingAsByteArray("S", "e", "a"), bytes);
    }

    // Reading a missing value leaves its section and element in the document.
    void readCreatesAndSaveWrites()
    {
        const QString path = PendrelTest::sandboxDirectory() + "/created.xml";
        CSettings settings;
        QCOMPARE(settings.GetSetting("UserAccess", "player", "Read"), QString(""));
        QVERIFY(settings.SaveFile(path));
        // The attribute that was read is not in the file, only its two parents. Nesting is
        // indented by one space, and a document built from nothing gets no XML declaration.
        QCOMPARE(PendrelTest::readFileBytes(path), QByteArray("<UserAccess>\n <player/>\n</UserAccess>\n"));
    }

    void otherSectionAddsTopLevelElement()
    {
        CSettings settings;
        QVERIFY(settings.document().setContent(QString("<Other><x/></Other>")));
        settings.SetSetting("UserAccess", "player", "Read", 1);
        // An indent of -1 makes Qt write no white space between nodes, so the text compared is the
        // bare structure. The new section stands beside the existing one, not inside it.
        QCOMPARE(settings.document().toString(-1),
            QString("<Other><x/></Other><UserAccess><player Read=\"1\"/></UserAccess>"));
        QCOMPARE(settings.GetSetting("Other", "x", "a"), QString(""));
        // The section and element just read were already there, so the read must not have added a
        // second "Other".
        QCOMPARE(settings.document().childNodes().count(), 2);
    }

    void deleteElement()
    {
        CSettings settings;
        QVERIFY(settings.document().setContent(QString("<S><e a=\"1\"/><e a=\"2\"/><f/></S>")));
        // Unlike a read, a failed delete creates neither the section nor the element; the
        // unchanged text below proves it.
        QVERIFY(!settings.DelElement("S", "missing"));
        QVERIFY(!settings.DelElement("T", "e"));
        QCOMPARE(settings.document().toString(-1), QString("<S><e a=\"1\"/><e a=\"2\"/><f/></S>"));
        // One call removes only the first element of that name; the second "e" stays.
        QVERIFY(settings.DelElement("S", "e"));
        QCOMPARE(settings.document().toString(-1), QString("<S><e a=\"2\"/><f/></S>"));
    }

    void openAndSave()
    {
        const QString path = PendrelTest::sandboxDirectory() + "/open.xml";
        QVERIFY(PendrelTest::writeFileBytes(
            path, "<UserAccess>\n <!-- note -->\n <player Read=\"1\" extra=\"x\"/>\n</UserAccess>\n"));
        CSettings settings;
        QVERIFY(settings.OpenFile(path));
        QCOMPARE(settings.GetSettingAsInt("UserAccess", "player", "Read"), 1);
        settings.SetSetting("UserAccess", "player", "ReadWrite", QString("é"));
        QVERIFY(settings.SaveFile(path));

        // Comments and unknown attributes stay; text is UTF-8. (The order of
        // attributes within an element is the XML library's.)
        const QByteArray saved = PendrelTest::readFileBytes(path);
        QVERIFY(saved.startsWith("<UserAccess>\n <!-- note -->\n <player "));
        QVERIFY(saved.contains(" ReadWrite=\"\xC3\xA9\""));
        CSettings reopened;
        QVERIFY(reopened.OpenFile(path));
        QCOMPARE(reopened.GetSetting("UserAccess", "player", "extra"), QString("x"));
        QCOMPARE(reopened.GetSetting("UserAccess", "player", "ReadWrite"), QString("é"));
    }

    // A document in another encoding than UTF-8 is saved as UTF-8 with a
    // declaration that says so: each save reads back the same values, and
    // neither reading nor writing it prints a message (Qt warns of an
    // encoding it reads but cannot write).
    void otherEncodingSurvivesSaves_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n"
                                            "<UserAccess>\n <player Read=\"café ☕\"/>\n</UserAccess>\n");
        QByteArray utf16("\xFF\xFE", 2);
        const QString utf16Text = text.arg("UTF-16");
        // utf16() gives the units in the host's byte order, so the text agrees with the mark FF FE
        // where the low byte is stored first. The size is in units of two bytes, hence the
        // doubling.
        utf16.append(reinterpret_cast<const char *>(utf16Text.utf16()), utf16Text.size() * 2);
        QTest::newRow("UTF-16 with a byte-order mark") << utf16;
        // Latin-1 has no cup sign, and toLatin1() would not keep it, so a character that the
        // encoding does have takes its place.
        QTest::newRow("ISO-8859-1") << text.arg("ISO-8859-1").replace("☕", "¤").toLatin1();
        // The bytes are made as Latin-1 and then A4 is changed to 80, which is the euro sign in
        // windows-1252 but a control character in Latin-1. The row therefore fails if the two
        // encodings are taken for one another.
        QTest::newRow("windows-1252") << text.arg("windows-1252").replace("☕", "¤").toLatin1().replace("\xA4", "\x80");
        QTest::newRow("UTF-8, single quotes") << text.arg("UTF-8").replace("\"UTF-8\"", "'UTF-8'").toUtf8();
    }
    void otherEncodingSurvivesSaves()
    {
        QFETCH(QByteArray, bytes);
        const QString path = PendrelTest::sandboxDirectory() + "/encoded.xml";
        QVERIFY(PendrelTest::writeFileBytes(path, bytes));
        // Lives to the end of the test, so the count covers each open and save below.
        QtMessageCounter printed;
        CSettings original;
        QVERIFY(original.OpenFile(path));
        const QString value = original.GetSetting("UserAccess", "player", "Read");
        // Only the start is compared, since the last character differs from row to row.
        QVERIFY(value.startsWith("café "));

        // The first round converts the file from its original encoding; the second opens what the
        // first one wrote, so a declaration that disagrees with the bytes would show there. The
        // message counts the saves already done, 0 meaning the original file.
        for (int save = 1; save <= 2; ++save) {
            CSettings settings;
            QVERIFY2(settings.OpenFile(path), qPrintable(QString("after save %1").arg(save - 1)));
            QCOMPARE(settings.GetSetting("UserAccess", "player", "Read"), value);
            settings.SetSetting("UserAccess", "player", "Saves", save);
            QVERIFY(settings.SaveFile(path));
        }
        CSettings reopened;
        QVERIFY(reopened.OpenFile(path));
        QCOMPARE(reopened.GetSetting("UserAccess", "player", "Read"), value);
        QCOMPARE(reopened.GetSettingAsInt("UserAccess", "player", "Saves"), 2);
        QCOMPARE(printed.messages(), 0);
        const QString declaration = QString::fromUtf8(PendrelTest::readFileBytes(path)).section('\n', 0, 0);
        // The dots around the version and the encoding let either kind of quote pass.
        QVERIFY2(QRegularExpression("^<\\?xml version=.1\\.0. encoding=.UTF-8.\\?>$").match(declaration).hasMatch(),
                 qPrintable(declaration));
    }

    void openFailures()
    {
        const QString path = PendrelTest::sandboxDirectory() + "/broken.xml";
        CSettings settings;
        QVERIFY(!settings.OpenFile(path));
        QVERIFY(PendrelTest::writeFileBytes(path, "<UserAccess><player Read="));
        // The same object first fails on a file that does not exist and then on one cut off within
        // a tag; it must hold no half-parsed document afterwards.
        QVERIFY(!settings.OpenFile(path));
        QVERIFY(settings.document().isNull());
    }

    // Qt's parser takes a control character in a processing instruction's
    // target, and writes a document that no parser reads back: such a file
    // is refused, so that saving never turns a file that opened into one
    // that does not.
    void refusesWhatCannotBeWrittenBack()
    {
        const QString path = PendrelTest::sandboxDirectory() + "/control.xml";
        QVERIFY(PendrelTest::writeFileBytes(path, "<?pi\x19?>\n<UserAccess>\n <player Read=\"1\"/>\n</UserAccess>\n"));
        CSettings settings;
        QVERIFY(!settings.OpenFile(path));
        // The refusal also leaves the object without the document that was parsed.
        QVERIFY(settings.document().isNull());
    }

    // A processing instruction whose target only begins with "xml" is no XML
    // declaration (that is "<?xml" and white space): it names no encoding,
    // and the document is read as UTF-8. In ISO-8859-1 it is then refused;
    // in UTF-8 it is read, and saved so that it reads back the same.
    void piTargetBeginningWithXml_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        const QByteArray start("<?xml\xED version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Settings><K val=\"");
        // ED followed by a space is not valid UTF-8, so the file cannot be read once its encoding
        // attribute is ignored.
        QTest::newRow("in ISO-8859-1") << start + "\xE9\"/></Settings>" << false;
        // The target's ED becomes C3 AD, the same letter in UTF-8, while the attribute still says
        // ISO-8859-1. Were it heeded, C3 A9 in the value would read as two characters instead of
        // one. The copy is needed because replace() changes the array in place.
        QTest::newRow("in UTF-8") << QByteArray(start).replace("\xED", "\xC3\xAD") + "\xC3\xA9\"/></Settings>" << true;
        QTest::newRow("a style sheet") << QByteArray("<?xml-stylesheet encoding=\"ISO-8859-1\"?><Settings><K val=\"\xC3\xA9\"/></Settings>")
                                       << true;
    }
    void piTargetBeginningWithXml()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        const QString path = PendrelTest::sandboxDirectory() + "/pi-target.xml";
        QVERIFY(PendrelTest::writeFileBytes(path, bytes));
        CSettings settings;
        QString error;
        QCOMPARE(settings.OpenFile(path, &error), opens);
        if (!opens) {
            QVERIFY2(error.contains("not well-formed"), qPrintable(error));
            return;
        }
        QCOMPARE(settings.GetSetting("Settings", "K", "val"), QStringLiteral("\u00e9"));
        QVERIFY(settings.SaveFile(path));
        CSettings again;
        QVERIFY(again.OpenFile(path, &error));
        // Compares the whole documents, so the processing instruction has to survive the save as
        // well as the value.
        QCOMPARE(again.document().toString(1), settings.document().toString(1));
        QCOMPARE(again.GetSetting("Settings", "K", "val"), QStringLiteral("\u00e9"));
    }

    // A document that would not read back as it stands (Qt takes an element
    // name with a space, and writes it) is not saved: the file stays, and the
    // log says why.
    void saveThatWouldNotReadBackIsNotWritten()
    {
        PendrelTest::startTestLog();
        const QString path = PendrelTest::sandboxDirectory() + "/unreadable-save.xml";
        const QByteArray before("<Settings><K val=\"1\"/></Settings>\n");
        QVERIFY(PendrelTest::writeFileBytes(path, before));
        CSettings settings;
        QVERIFY(settings.OpenFile(path));
        // It would be written as <two words val="2"/>, which a parser takes for an element "two"
        // with an attribute "words" that has no value.
        settings.SetSetting("Settings", "two words", "val", 2);
        QVERIFY(!settings.SaveFile(path));
        QCOMPARE(PendrelTest::readFileBytes(path), before);
        const QString log = PendrelTest::readLogFiles();
        QVERIFY2(log.contains("CSettings::SaveFile() does not save " + path + ": it would not be read back - "),
            qPrintable(log.right(500)));
    }

    // What opening a file tells goes to the log at DEBUG, never through Qt's
    // messages (which the program prints on the standard output).
    void openIsLoggedNotPrinted_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("failureLevel");
        QTest::newRow("read") << QByteArray("<UserAccess/>\n") << QString() << QString();
        // Empty content means that no file is written. A missing file is logged only at DEBUG, a
        // file that cannot be parsed at WARN.
        QTest::newRow("missing") << QByteArray() << QString("cannot open ") << QString("DEBUG");
        QTest::newRow("unparsable") << QByteArray("<UserAccess><player")
                                    << QString(" is not a readable XML document: ") << QString("WARN");
    }
    void openIsLoggedNotPrinted()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, failure);
        QFETCH(QString, failureLevel);
        PendrelTest::startTestLog();
        const QString path = PendrelTest::sandboxDirectory() + "/" + QTest::currentDataTag() + ".xml";
        // Each row has a file of its own, named after its tag; a leftover from an earlier run
        // would let the "missing" row open it.
        QFile::remove(path);
        if (!content.isEmpty())
            QVERIFY(PendrelTest::writeFileBytes(path, content));
        CSettings settings;
        {
            // The inner block limits the count to the open itself and restores the handler before
            // the log is read.
            QtMessageCounter printed;
            QCOMPARE(settings.OpenFile(path), failure.isEmpty());
            QCOMPARE(printed.messages(), 0);
        }
        const QString log = PendrelTest::readLogFiles();
        // Looks for one log line with the given level and text. The multiline option lets ^ match
        // at each line start, and a dot does not match a line break, so level and text must stand
        // on the same line. The text is escaped because a path holds dots.
        const auto logged = [&](const QString &level, const QString &text) {
            return log.contains(QRegularExpression("^\\d+ \\[\\d+\\] " + level + " .* - .*"
                                                       + QRegularExpression::escape(text),
                QRegularExpression::MultilineOption));
        };
        // The line naming the path is expected in every row, also where the open fails.
        QVERIFY2(logged("DEBUG", "CSettings::OpenFile() " + path), qPrintable(log.right(500)));
        if (!failure.isEmpty())
            QVERIFY2(logged(failureLevel, failure), qPrintable(log.right(500)));
    }

    void saveToMissingDirectoryFails()
    {
        CSettings settings;
        settings.SetSetting("S", "e", "a", 1);
        // Saving does not create the directories of the path; it reports failure.
        QVERIFY(!settings.SaveFile(PendrelTest::sandboxDirectory() + "/no/such/dir/file.xml"));
    }

    void comments()
    {
        QString text
            = "<UserAccess>\n <player Read=\"1\"/>\n <player.play ReadWrite=\"2\"/>\n</UserAccess>\n";
        CSettings::addComments(text, "player");
        // The second call must change nothing: the heading is added once, however often the text
        // is processed.
        CSettings::addComments(text, "player");
        const QString expected = "<UserAccess>\n\n<!-- player related -->\n <player Read=\"1\"/>\n"
                                 " <player.play ReadWrite=\"2\"/>\n</UserAccess>\n";
        QCOMPARE(text, expected);

        // No element begins with this name, so no heading is added.
        CSettings::addComments(text, "scheduler");
        QCOMPARE(text, expected);
        // Here the element is the very start of the text, with no line before it, and no heading
        // is put in front.
        QString atStart = "<player/>";
        CSettings::addComments(atStart, "player");
        QCOMPARE(atStart, QString("<player/>"));
    }

    void formattingOfAccessDocument()
    {
        QString text = "<UserAccess>\n <ingest.playNow ReadWrite=\"2\"/>\n <aboutTo Read=\"1\"/>\n"
                       " <ingest Read=\"3\"/>\n</UserAccess>\n";
        // The group name is the part before the dot, so "ingest.playNow" is headed "ingest". A
        // heading stands before the first element of its group only: the later "ingest" gets none,
        // although another group lies between them.
        CSettings::AddFormatting(text);
        QCOMPARE(text,
            QString("<UserAccess>\n\n<!-- ingest related -->\n <ingest.playNow ReadWrite=\"2\"/>\n"
                    "\n<!-- aboutTo related -->\n <aboutTo Read=\"1\"/>\n"
                    " <ingest Read=\"3\"/>\n</UserAccess>\n"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included here, after the definition.
PENDREL_TEST_MAIN(TestXmlSettings)
#include "tst_xmlsettings.moc"
