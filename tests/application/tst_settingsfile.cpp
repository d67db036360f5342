/*
 * Checks how the setting helpers and the store beneath them read, write and preserve one INI
 * settings file: the numbered server list, single options, text encodings and things at the file's
 * path that cannot be used. A test puts entries or raw bytes at that path, calls the helpers, and
 * compares what they return or what the file then holds. The settings are emptied before each run,
 * so tests do not depend on each other's entries. Where a warning is due, it is registered before
 * the first read and any further settings file warning is made a failure, so it has to come
 * exactly once.
 */
#include "CSettingsStore.h"
#include "CUtil.h"
#include "FileBytes.h"
#include "OddFiles.h"
#include "PendrelTestMain.h"
#include "SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStringEncoder>

using PendrelTest::SettingsContent;

namespace {

// The "Host-Info" entries of the settings file.
SettingsContent hostInfo()
{
    // Keys come back without their group: "Host-Info/" is 10 characters long, so "Host-Info/3"
    // becomes "3". Entries of other groups, such as the default host, are left out, which lets a
    // test compare the whole server list at once.
    SettingsContent entries;
    const SettingsContent content = PendrelTest::readSettingsFile();
    for (auto it = content.constBegin(); it != content.constEnd(); ++it) {
        if (it.key().startsWith("Host-Info/"))
            entries.insert(it.key().mid(10), it.value());
    }
    return entries;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row.
class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and again before every data row. The expected
    // key numbers rely on it: the first server added to an empty list gets key 0.
    void init() { PendrelTest::writeSettingsFile({}); }

    // A new server gets the number after the highest key, and the entry with the lowest number
    // makes room. Here h1 to h5 take 0 to 4, h6 takes 5, and h1 at 0 is dropped. The remaining
    // entries keep their numbers, so the list runs from 1 to 5.
    void sixServersKeepFive()
    {
        for (int i = 1; i <= 6; ++i)
            QVERIFY(CUtil::updateHostSettings(QString("h%1").arg(i), "43758"));
        QCOMPARE(hostInfo(),
            (SettingsContent {{"1", "h2:43758"}, {"2", "h3:43758"}, {"3", "h4:43758"}, {"4", "h5:43758"},
                {"5", "h6:43758"}}));
        // The server added last is also the default one, stored in a group of its own with its
        // port.
        QCOMPARE(CUtil::readSettingOption("Host-Default/Host"), QString("h6:43758"));
    }

    // The result of updateHostSettings tells whether an entry was added, not whether the call had
    // any effect. An entry is known by host and port together.
    void knownServerBecomesDefault()
    {
        QVERIFY(CUtil::updateHostSettings("a", "1"));
        QVERIFY(CUtil::updateHostSettings("b", "1"));
        // False, because a:1 is already listed. The call still does something: the default moves
        // from b:1 back to a:1, while the list stays at two entries.
        QVERIFY(!CUtil::updateHostSettings("a", "1"));
        QCOMPARE(hostInfo().size(), 2);
        QCOMPARE(CUtil::readSettingOption("Host-Default/Host"), QString("a:1"));
        // The same host with another port is a server of its own and adds a third entry.
        QVERIFY(CUtil::updateHostSettings("a", "2"));
        QCOMPARE(hostInfo().size(), 3);
        QVERIFY(CUtil::findHostInSettings("a", "2"));
        QVERIFY(!CUtil::findHostInSettings("a", "3"));
    }

    // A port written in the host text wins over the port argument. Without this rule the entry
    // would read media:5000:43758.
    void hostCarriesItsPort()
    {
        QVERIFY(CUtil::updateHostSettings("media:5000", "43758"));
        QCOMPARE(hostInfo(), (SettingsContent {{"0", "media:5000"}}));
        QCOMPARE(CUtil::readSettingOption("Host-Default/Host"), QString("media:5000"));
    }

    // Removal goes by host alone. Port 9 matches no entry, yet a:1 at key 0 and a:2 at key 2 both
    // go, and b:1 keeps its key 1.
    void removeEveryPortOfHost()
    {
        CUtil::updateHostSettings("a", "1");
        CUtil::updateHostSettings("b", "1");
        CUtil::updateHostSettings("a", "2");
        QVERIFY(CUtil::removeHostSettings("a", "9"));
        QCOMPARE(hostInfo(), (SettingsContent {{"1", "b:1"}}));
        // No entry of this host is left, so there is nothing to remove and the result is false.
        QVERIFY(!CUtil::removeHostSettings("a", "1"));
    }

    // Bracketed addresses survive storing and splitting.
    void bracketedAddress()
    {
        // The colons inside the brackets must not be taken for the start of a port: [::1] gets the
        // port argument appended, whereas [fe80::2]:5000 already has a port and keeps it.
        QVERIFY(CUtil::updateHostSettings("[::1]", "43758"));
        QVERIFY(CUtil::updateHostSettings("[fe80::2]:5000", "43758"));
        QCOMPARE(hostInfo(), (SettingsContent {{"0", "[::1]:43758"}, {"1", "[fe80::2]:5000"}}));
        QVERIFY(CUtil::findHostInSettings("[::1]", "43758"));
        QCOMPARE(CUtil::getHostAddressListFromSettingsFile(), (QStringList {"[::1]", "[fe80::2]"}));
        // The map goes from host to port, and the brackets stay part of the host.
        QCOMPARE(CUtil::getHostInfoListFromSettingsFile(),
            (QMap<QString, QString> {{"[::1]", "43758"}, {"[fe80::2]", "5000"}}));
        // A null port is enough here, as removal looks only at the host. The other entry keeps key
        // 1 and is not renumbered.
        QVERIFY(CUtil::removeHostSettings("[::1]", QString()));
        QCOMPARE(hostInfo(), (SettingsContent {{"1", "[fe80::2]:5000"}}));
    }

    // The text after the last colon is a port only if it consists of digits and is not empty.
    // Otherwise the whole entry is the host, including a trailing colon: "media:" stays "media:"
    // and "media:12ab" stays whole.
    void splitEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("port");
        QTest::newRow("host and port") << "media:43758"
                                       << "media"
                                       << "43758";
        QTest::newRow("no port") << "media"
                                 << "media"
                                 << "";
        QTest::newRow("empty port") << "media:"
                                    << "media:"
                                    << "";
        QTest::newRow("port not digits") << "media:12ab"
                                         << "media:12ab"
                                         << "";
        QTest::newRow("bracketed with port") << "[::1]:43758"
                                             << "[::1]"
                                             << "43758";
        // The last colon lies inside the brackets and is followed by "1]", which is not all
        // digits, so no port is split off.
        QTest::newRow("bracketed without port") << "[::1]"
                                                << "[::1]"
                                                << "";
        // Only the last colon counts: ::1:43758 gives the host ::1 and the port 43758.
        QTest::newRow("bare address stored with port") << "::1:43758"
                                                       << "::1"
                                                       << "43758";
        // An empty host is not refused by the split; the port is still found and the result is
        // true.
        QTest::newRow("no host") << ":5000"
                                 << ""
                                 << "5000";
    }
    // The result is true exactly when a port was found. Both output strings are checked in either
    // case, because without a port the host must hold the whole entry and the port must be empty.
    void splitEntry()
    {
        QFETCH(QString, entry);
        QFETCH(QString, host);
        QFETCH(QString, port);
        QString splitHost;
        QString splitPort;
        QCOMPARE(CUtil::splitHostEntry(entry, splitHost, splitPort), !port.isEmpty());
        QCOMPARE(splitHost, host);
        QCOMPARE(splitPort, port);
    }

    // The list follows the store's text order of the keys: 10 before 2.
    void hostListInKeyTextOrder()
    {
        PendrelTest::writeSettingsFile({{"Host-Info/2", "two:1"}, {"Host-Info/10", "ten:1"}});
        QCOMPARE(CUtil::getHostAddressListFromSettingsFile(), (QStringList {"ten", "two"}));
        // The new key follows the highest number, not the last key in text order: with 2 and 10
        // present it is 11, where text order would end at 2 and give 3.
        QCOMPARE(CUtil::generateNewHostKey(), QString("11"));
    }

    // Hand-edited keys that are not plain numbers are pruned like the others,
    // so the list stays at five entries.
    void handEditedKeysArePruned()
    {
        // Five entries fill the list, so the next new server forces one out.
        PendrelTest::writeSettingsFile({{"Host-Info/x", "x:1"}, {"Host-Info/007", "seven:1"},
            {"Host-Info/3", "three:1"}, {"Host-Info/4", "four:1"}, {"Host-Info/5", "five:1"}});
        QVERIFY(CUtil::updateHostSettings("new", "1"));
        // The key x is no number and goes first. The key 007 counts as 7, so the new entry gets 8,
        // but it keeps its spelling in the file.
        QCOMPARE(hostInfo(),
            (SettingsContent {
                {"007", "seven:1"}, {"3", "three:1"}, {"4", "four:1"}, {"5", "five:1"}, {"8", "new:1"}}));
        // Ten more servers push out all the earlier ones, 007 among them. Were that entry removed
        // under the name 7 instead of its own spelling, it would stay and the list could grow past
        // five.
        for (int i = 0; i < 10; ++i)
            CUtil::updateHostSettings(QString("more%1").arg(i), "1");
        QCOMPARE(hostInfo().size(), 5);
    }

    // With no user stored, the name read is the default, admin. Several tests below use that to
    // tell a file that was not read from one that was.
    void userName()
    {
        QCOMPARE(CUtil::getUserNameSettings(), QString("admin"));
        CUtil::updateUserNameSettings("operator");
        QCOMPARE(CUtil::getUserNameSettings(), QString("operator"));
    }

    // Reading fills in a default for each missing value, while saving skips values that count as
    // not set, so saving unset values does not create entries.
    void readDefaultsAndSaveOnlySetValues()
    {
        QString host, sheet, language;
        // The geometry and the state start with values that differ from their defaults, so the
        // checks prove that readSettings overwrites them.
        QRect geometry(1, 1, 1, 1);
        int state = -1;
        CUtil::readSettings(host, sheet, language, geometry, state);
        QCOMPARE(host, QString("localhost:43758"));
        QCOMPARE(sheet, QString(":/qss/basicwidgetstyle"));
        QCOMPARE(language, QString("en"));
        QCOMPARE(geometry, QRect(0, 0, 0, 0));
        QCOMPARE(state, 0);

        // Empty strings, an all-zero rectangle and state 0 count as not set, and the file stays
        // without entries.
        CUtil::saveSettings(QString(), QString(), QString(), QRect(0, 0, 0, 0), 0);
        QCOMPARE(PendrelTest::readSettingsFile(), SettingsContent());

        // One host value leads to two entries: the default host and, as the list was empty, the
        // server list's key 0. The rectangle is stored as four separate numbers.
        CUtil::saveSettings("media:5000", "/a.qss", "de", QRect(1, 2, 3, 4), 8);
        QCOMPARE(PendrelTest::readSettingsFile(),
            (SettingsContent {{"Host-Default/Host", "media:5000"}, {"Host-Info/0", "media:5000"},
                {"QSS-Info/Path", "/a.qss"}, {"Language-Info/Language", "de"}, {"MainWindow-Geometry/X", "1"},
                {"MainWindow-Geometry/Y", "2"}, {"MainWindow-Geometry/W", "3"},
                {"MainWindow-Geometry/H", "4"}, {"MainWindow-State/States", "8"}}));
    }

    // Values are stored as text, so the number 3 reads back as "3". The key constant and the
    // written-out group and key name the same option.
    void optionWrittenAsTextAndRemoved()
    {
        CUtil::saveSettingOption(CUtil::SchedulerAutoSaveIntervalKey, 3);
        QCOMPARE(CUtil::readSettingOption("Scheduler-Preferences/AutoSaveTimeInterval"), QString("3"));
        CUtil::removeSettingOption("Scheduler-Preferences/AutoSaveTimeInterval");
        // Once the option is gone, the caller's default is returned, also as text: 7 becomes "7".
        // Without a default the result is empty.
        QCOMPARE(CUtil::readSettingOption("Scheduler-Preferences/AutoSaveTimeInterval", 7), QString("7"));
        QCOMPARE(CUtil::readSettingOption("Scheduler-Preferences/AutoSaveTimeInterval"), QString());
    }

    // A hand-edited file in another encoding than UTF-8: a Latin-1 one is
    // read as Latin-1 and keeps every letter when a value is saved; a UTF-16
    // one is not read and stays as it was, byte for byte.
    void handEditedFileEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<bool>("kept");
        const QString text = QStringLiteral(
            "[Host-Info]\n0=gr\u00f6\u00dfe:43758\n[Last-Successful-User]\nUserName=Ren\u00e9e\n"
            "[Misc]\nSize=Gr\u00f6\u00dfe\nName=caf\u00e9");
        // Every letter used in the text exists in Latin-1, so this conversion loses nothing and
        // any difference later comes from the reading or saving.
        QTest::newRow("latin-1") << text.toLatin1() << QStringLiteral("Ren\u00e9e") << false;
        QTest::newRow("utf-8") << text.toUtf8() << QStringLiteral("Ren\u00e9e") << false;
        QStringEncoder littleEndian(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        QTest::newRow("utf-16 with BOM") << QByteArray(littleEndian.encode(text)) << QStringLiteral("admin")
                                         << true;
        // Without a byte order mark only the bytes themselves can show the encoding: in UTF-16
        // each ASCII character carries a zero byte. The expected name is the default, since the
        // file must not be read.
        QStringEncoder bigEndian(QStringConverter::Utf16BE);
        QTest::newRow("utf-16 without BOM") << QByteArray(bigEndian.encode(text)) << QStringLiteral("admin")
                                            << true;
    }

    void handEditedFileEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readBack);
        QFETCH(bool, kept);
        const QString path = CSettingsStore::filePath();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        QCOMPARE(CUtil::getUserNameSettings(), readBack);
        // This is the save that could damage the file. For the UTF-16 rows it must write nothing;
        // for the others it rewrites the file with a second server.
        CUtil::updateHostSettings(QStringLiteral("media"), QStringLiteral("5000"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray after = file.readAll();
        if (kept) {
            QCOMPARE(after, bytes);
            return;
        }
        // The save did not touch these values, so they show that unrelated entries come through
        // the rewrite with their letters intact.
        QCOMPARE(CUtil::readSettingOption(QStringLiteral("Misc/Size")), QStringLiteral("Gr\u00f6\u00dfe"));
        QCOMPARE(CUtil::readSettingOption(QStringLiteral("Misc/Name")), QStringLiteral("caf\u00e9"));
        QCOMPARE(CUtil::getHostAddressListFromSettingsFile(),
                 (QStringList {QStringLiteral("gr\u00f6\u00dfe"), QStringLiteral("media")}));
    }

    // A hand-edited file saved by a Windows editor ("ANSI"): the bytes
    // 0x80-0x9F are the euro sign, dashes and quotes, not control
    // characters, and keep their characters when the file becomes UTF-8.
    // The bytes Windows-1252 leaves unassigned keep their Latin-1 meaning.
    void windows1252File()
    {
        // Together the three values hold each byte from 0x80 to 0x9F once: 4 in Price, 5 in
        // Unassigned and 23 in Marks. A new value should keep that coverage complete.
        const QByteArray bytes("[Misc]\nPrice=5 \x80 \x96 \x84quoted\x93 caf\xe9\nUnassigned=\x81\x8d\x8f\x90\x9d\n"
                               "Marks=\x82\x83\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8e\x91\x92\x94\x95\x97\x98\x99"
                               "\x9a\x9b\x9c\x9e\x9f\n");
        // The bytes are written past the store, so the folder has to be made here first.
        QVERIFY(QDir().mkpath(QFileInfo(CSettingsStore::filePath()).absolutePath()));
        QVERIFY(PendrelTest::writeFileBytes(CSettingsStore::filePath(), bytes));
        const QString price = QStringLiteral("5 \u20ac \u2013 \u201equoted\u201c caf\u00e9");
        const QString unassigned = QStringLiteral("\u0081\u008d\u008f\u0090\u009d");
        const QString marks = QStringLiteral("\u201a\u0192\u2026\u2020\u2021\u02c6\u2030\u0160\u2039\u0152\u017d"
                                             "\u2018\u2019\u201d\u2022\u2014\u02dc\u2122\u0161\u203a\u0153"
                                             "\u017e\u0178");
        QCOMPARE(CUtil::readSettingOption(QStringLiteral("Misc/Price")), price);
        QCOMPARE(CUtil::readSettingOption(QStringLiteral("Misc/Unassigned")), unassigned);
        QCOMPARE(CUtil::readSettingOption(QStringLiteral("Misc/Marks")), marks);
        // Nothing was saved in this test; the reads above are what turned the file into UTF-8.
        const QByteArray after = PendrelTest::readFileBytes(CSettingsStore::filePath());
        QVERIFY2(after.contains(QStringLiteral("Price=%1\n").arg(price).toUtf8()), after.constData());
    }

    // A file that is UTF-8 but for a few bytes (an editor's euro sign 0x80, a
    // last character cut after its first byte), wholly UTF-8 or wholly
    // Windows-1252: only the bytes that are not UTF-8 are read as
    // Windows-1252, every UTF-8 character keeps its bytes, line ends and a
    // byte order mark stay, and a warning names the lines that changed. A
    // setting saved afterwards keeps every character and is told as saved.
    void mixedEncodingFile_data()
    {
        // The column afterStart is the file after the first read, which changes only the bytes
        // that are not UTF-8. The column afterChange is the file after a save, which writes it
        // anew.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("afterStart");
        QTest::addColumn<QString>("changedLines"); // as the warning names them; empty: no warning
        QTest::addColumn<QString>("saal");
        QTest::addColumn<QByteArray>("afterChange");
        // The literal is split before the "e" because a hex escape takes in every hex digit that
        // follows, and "\x9fe" would be read as one escape.
        const QByteArray groesse("Gr\xc3\xb6\xc3\x9f" "e");
        // The last character takes four bytes, and 0x9f and 0x8e among them are also Windows-1252
        // letters. Decoding byte by byte would break it.
        const QByteArray summer("\xc3\xa9t\xc3\xa9 \xf0\x9f\x8e\xac");
        const QString saal = QStringLiteral("Kinosaal Gr\u00f6\u00dfe");
        // A save writes groups and keys in text order, so Language-Info comes before Misc, and
        // Preis or Ende before Saal.
        const QByteArray saved("[Language-Info]\nLanguage=de\n\n[Misc]\n");
        QTest::newRow("stray euro byte")
            << "[Misc]\nSaal=Kinosaal " + groesse + "\nPreis=5 \x80\n"
            << "[Misc]\nSaal=Kinosaal " + groesse + "\nPreis=5 \xe2\x82\xac\n" << QStringLiteral("3 \"Preis=5 \u20ac\"")
            << saal << saved + "Preis=5 \xe2\x82\xac\nSaal=Kinosaal " + groesse + "\n";
        // The final 0xc3 begins a UTF-8 character that never ends, so it is read as the
        // Windows-1252 letter with that code and written as c3 83. The file also ends without a
        // line break, and the first read adds none.
        QTest::newRow("cut last character")
            << "[Misc]\nSaal=Kinosaal " + groesse + "\nSommer=" + summer + "\nEnde=Gr\xc3"
            << "[Misc]\nSaal=Kinosaal " + groesse + "\nSommer=" + summer + "\nEnde=Gr\xc3\x83"
            << QStringLiteral("4 \"Ende=Gr\u00c3\"") << saal
            << saved + "Ende=Gr\xc3\x83\nSaal=Kinosaal " + groesse + "\nSommer=" + summer + "\n";
        QTest::newRow("pure UTF-8")
            << "[Misc]\nSaal=Kinosaal " + groesse + "\nSommer=" + summer + "\n"
            << "[Misc]\nSaal=Kinosaal " + groesse + "\nSommer=" + summer + "\n" << QString() << saal
            << saved + "Saal=Kinosaal " + groesse + "\nSommer=" + summer + "\n";
        QTest::newRow("pure Windows-1252")
            << QByteArray("[Misc]\nSaal=Kinosaal Gr\xf6\xdf" "e\nSommer=\xe9t\xe9\nPreis=6 \x80\n")
            << "[Misc]\nSaal=Kinosaal " + groesse + "\nSommer=\xc3\xa9t\xc3\xa9\nPreis=6 \xe2\x82\xac\n"
            << QStringLiteral("2 \"Saal=Kinosaal Gr\u00f6\u00dfe\", 3 \"Sommer=\u00e9t\u00e9\", 4 \"Preis=6 \u20ac\"")
            << saal << saved + "Preis=6 \xe2\x82\xac\nSaal=Kinosaal " + groesse + "\nSommer=\xc3\xa9t\xc3\xa9\n";
        // The first read keeps the mark and the CRLF line ends. The later save writes neither: the
        // file then has plain line feeds and no mark.
        QTest::newRow("CRLF lines, byte order mark and a stray byte")
            << "\xef\xbb\xbf[Misc]\r\nSaal=Kinosaal " + groesse + "\r\nPreis=7 \x80\r\n"
            << "\xef\xbb\xbf[Misc]\r\nSaal=Kinosaal " + groesse + "\r\nPreis=7 \xe2\x82\xac\r\n"
            << QStringLiteral("3 \"Preis=7 \u20ac\"") << saal
            << saved + "Preis=7 \xe2\x82\xac\nSaal=Kinosaal " + groesse + "\n";
        // A byte order mark alone is no reason for a conversion or a warning.
        QTest::newRow("byte order mark, UTF-8")
            << "\xef\xbb\xbf[Misc]\nSaal=Kinosaal " + groesse + "\n"
            << "\xef\xbb\xbf[Misc]\nSaal=Kinosaal " + groesse + "\n" << QString() << saal
            << saved + "Saal=Kinosaal " + groesse + "\n";
    }
    void mixedEncodingFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, afterStart);
        QFETCH(QString, changedLines);
        QFETCH(QString, saal);
        QFETCH(QByteArray, afterChange);
        const QString path = CSettingsStore::filePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(PendrelTest::writeFileBytes(path, bytes));
        if (!changedLines.isEmpty()) {
            // An expected message that never arrives fails the test, so this checks that the
            // warning comes as well as its wording. It must be registered before the first read,
            // which is what triggers it.
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression("^Settings file " + QRegularExpression::escape(path)
                    + " was not all UTF-8: .* check the lines changed: " + QRegularExpression::escape(changedLines)
                    + "$"));
        }
        // The message registered above does not count here. Rows without changed lines therefore
        // fail on the first settings file warning, the others on a second one.
        QTest::failOnWarning(QRegularExpression("Settings file"));
        QCOMPARE(CUtil::readSettingOption(QStringLiteral("Misc/Saal")), saal);
        QCOMPARE(PendrelTest::readFileBytes(path), afterStart);
        QVERIFY(CUtil::saveSettingOption(CUtil::LanguageKey, QStringLiteral("de")));
        QCOMPARE(PendrelTest::readFileBytes(path), afterChange);
    }

    // What stands where the settings file belongs and is no readable regular
    // file is neither waited on nor read: every value has its default, a
    // save fails and says why once, and the thing is left as it was. The
    // thread that reads obeys file permissions, even as root.
    void oddSettingsFile_data()
    {
        // The value -1 stands for the oversized file, which the test writes itself instead of
        // having makeOddFile create it.
        QTest::addColumn<int>("odd");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link to /dev/zero") << int(PendrelTest::OddFile::DeviceLink)
                                           << "it is a character device, not a regular file";
        QTest::newRow("FIFO") << int(PendrelTest::OddFile::Fifo) << "it is a FIFO, not a regular file";
        QTest::newRow("directory") << int(PendrelTest::OddFile::Directory) << "it is a directory, not a regular file";
        QTest::newRow("unreadable") << int(PendrelTest::OddFile::Unreadable)
                                    << "it cannot be opened: Permission denied";
        QTest::newRow("too large") << -1 << QStringLiteral("it is larger than %1 bytes").arg(CSettingsStore::MaxFileSize);
    }
    void oddSettingsFile()
    {
        QFETCH(int, odd);
        QFETCH(QString, reason);
        const QString path = CSettingsStore::filePath();
        if (odd >= 0) {
            QVERIFY(PendrelTest::makeOddFile(PendrelTest::OddFile(odd), path));
        } else {
            // A valid user name stands at the start, so reading only the first part of the file
            // would return renee and not the expected default. The filler alone is as long as the
            // limit, so the header takes the file over it.
            QByteArray large("[Last-Successful-User]\nUserName=renee\n");
            large.append(QByteArray(CSettingsStore::MaxFileSize, '#')).append('\n');
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QVERIFY(PendrelTest::writeFileBytes(path, large));
        }
        // A failed check returns from the test at once. The guard still clears the path, so the
        // next init() does not meet a FIFO or a directory there.
        const auto removeOdd = qScopeGuard([&] { PendrelTest::removeOddFile(path); });
        const QFileInfo before(path);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Settings file " + QRegularExpression::escape(path) + " cannot be used - "
                                                + QRegularExpression::escape(reason) + " - it is left as it is"));
        QTest::failOnWarning(QRegularExpression("Settings file"));
        QString user;
        // Starts as true so that only a save that really reports failure passes the check below.
        bool languageSaved = true;
        // Opening a FIFO without a writer normally blocks, and reading /dev/zero never reaches an
        // end, so the calls run under a helper that notices when they do not return. One read and
        // three saves go through it, and still only one warning may appear.
        QVERIFY(PendrelTest::returnsWithoutWaiting(path, [&] {
            const PendrelTest::ScopedFilePermissions permissions;
            user = CUtil::getUserNameSettings();
            languageSaved = CUtil::saveSettingOption(CUtil::LanguageKey, QStringLiteral("de"));
            CUtil::updateHostSettings(QStringLiteral("media"), QStringLiteral("5000"));
            CUtil::saveApplicationGeometry(QRect(1, 2, 300, 400));
        }));
        QCOMPARE(user, QStringLiteral("admin"));
        QVERIFY(!languageSaved);
        QVERIFY(!CSettingsStore::writeFailure().isEmpty());
        const QFileInfo after(path);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.permissions(), before.permissions());
    }

    // A folder the console may not write in: the file is read, but what is
    // set is not kept, which is said once in the log with the reason.
    void readOnlyFolder()
    {
        PendrelTest::writeSettingsFile({{"Last-Successful-User/UserName", "renee"}});
        const QString path = CSettingsStore::filePath();
        const QString folder = QFileInfo(path).absolutePath();
        const QByteArray content = PendrelTest::readFileBytes(path);
        // Read and execute permission let files in the folder be opened, but none can be created,
        // renamed or removed there.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Write permission has to come back even after a failed check, since later tests write
        // their settings in the same folder.
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Settings file " + QRegularExpression::escape(path)
                                                + " could not be written - its folder "
                                                + QRegularExpression::escape(folder) + " is not writable - "));
        QTest::failOnWarning(QRegularExpression("Settings file"));
        // Root may write whatever the permission bits say; without this the saves would succeed
        // when the tests run as root.
        const PendrelTest::ScopedFilePermissions permissions;
        QCOMPARE(CUtil::getUserNameSettings(), QStringLiteral("renee"));
        QVERIFY(!CUtil::saveSettingOption(CUtil::LanguageKey, QStringLiteral("de")));
        // A second failed save, of another option, shows that the warning is not repeated while
        // each save still reports its failure.
        QVERIFY(!CUtil::saveSettingOption(CUtil::StyleSheetKey, QStringLiteral("x.qss")));
        CUtil::updateUserNameSettings(QStringLiteral("other"));
        QCOMPARE(PendrelTest::readFileBytes(path), content);
        QCOMPARE(CSettingsStore::writeFailure(), QStringLiteral("its folder %1 is not writable").arg(folder));
    }

    // Files that Qt reads beside the user's own (the organisation's file):
    // one that is no regular file is left out, and the user's file is read
    // and written all the same.
    void oddFallbackFileLeftOut()
    {
        PendrelTest::writeSettingsFile({{"Last-Successful-User/UserName", "renee"}});
        // The first fallback is the organisation's file in the user's own scope, as the order
        // checked in pathIsQtsOwn shows.
        const QString fallback = CSettingsStore::fallbackFilePaths().first();
        QVERIFY(PendrelTest::makeOddFile(PendrelTest::OddFile::Fifo, fallback));
        const auto removeOdd = qScopeGuard([&] { PendrelTest::removeOddFile(fallback); });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Settings file " + QRegularExpression::escape(fallback)
                                                              + " is not read - it is a FIFO, not a regular file"));
        QString user;
        bool saved = false;
        QString language;
        QVERIFY(PendrelTest::returnsWithoutWaiting(fallback, [&] {
            user = CUtil::getUserNameSettings();
            saved = CUtil::saveSettingOption(CUtil::LanguageKey, QStringLiteral("de"));
            language = CUtil::readSettingOption(CUtil::LanguageKey);
        }));
        QCOMPARE(user, QStringLiteral("renee"));
        QVERIFY(saved);
        QCOMPARE(language, QStringLiteral("de"));
        // The value is looked up in the user's file itself, because reading it back through the
        // store would not show where it was saved.
        QVERIFY(PendrelTest::readFileBytes(CSettingsStore::filePath()).contains("Language=de"));
    }

    // The files are read once while they stay as they were: each change,
    // written in place by another program, is read at the next setting
    // read, whether the file is large (beyond what Qt keeps of files it
    // read), becomes unusable, is mended or goes.
    void changedFileReadAgain_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QString>("firstUser");
        QTest::addColumn<QByteArray>("then");
        QTest::addColumn<QString>("thenUser");
        const QByteArray renee = "[Last-Successful-User]\nUserName=renee\n";
        const QByteArray renata = "[Last-Successful-User]\nUserName=renata\n";
        // The 20000 short entries come to 168899 bytes with their header. The user name follows
        // them, so it is found only if the file is read to its end.
        QByteArray others = "[Others]\n";
        for (int key = 0; key < 20000; ++key)
            others += "k" + QByteArray::number(key) + "=v\n";
        const QString unread = QStringLiteral("admin");
        const QString reneeUser = QStringLiteral("renee");
        const QString renataUser = QStringLiteral("renata");
        QTest::newRow("a value changed") << renee << reneeUser << renata << renataUser;
        QTest::newRow("a large file's value changed")
            << others + renee << reneeUser << others + renata << renataUser;
        // One zero byte at the end is enough to make the whole file unusable, so even the valid
        // name before it is not returned.
        QTest::newRow("made unusable") << renee << reneeUser << renata + QByteArray(1, '\0') << unread;
        QTest::newRow("mended") << renee + QByteArray(1, '\0') << unread << renata << renataUser;
        // Empty bytes stand for a file that is removed, not for one that is empty.
        QTest::newRow("removed") << renee << reneeUser << QByteArray() << unread;
    }
    void changedFileReadAgain()
    {
        QFETCH(QByteArray, first);
        QFETCH(QString, firstUser);
        QFETCH(QByteArray, then);
        QFETCH(QString, thenUser);
        const QString path = CSettingsStore::filePath();
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // Truncating and rewriting keeps the same file in place, unlike writing a new one and
        // renaming it over the old.
        const auto writeInPlace = [&path](const QByteArray &bytes) {
            QFile file(path);
            if (bytes.isEmpty())
                return file.remove();
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
        };
        QVERIFY(writeInPlace(first));
        QCOMPARE(CUtil::getUserNameSettings(), firstUser);
        // The second read meets an unchanged file and must give the same answer, also when that
        // answer is the default for a file that cannot be used.
        QCOMPARE(CUtil::getUserNameSettings(), firstUser);
        QVERIFY(writeInPlace(then));
        QCOMPARE(CUtil::getUserNameSettings(), thenUser);
        QCOMPARE(CUtil::getUserNameSettings(), thenUser);
    }

    // The store's path is the one Qt gives its settings, worked out without
    // opening a store (which reads the files).
    void pathIsQtsOwn()
    {
        // Qt's own settings objects supply the expected paths, so the test holds wherever the
        // platform or the test setup puts them.
        const QSettings qt(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vorna"), QStringLiteral("Pendrel"));
        QCOMPARE(CSettingsStore::filePath(), qt.fileName());
        const QSettings organisation(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vorna"));
        const QSettings system(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Vorna"),
                               QStringLiteral("Pendrel"));
        const QSettings systemOrganisation(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Vorna"));
        // The order counts as well as the paths: after the user's own file come the organisation's
        // in user scope, then the program's and the organisation's in system scope.
        QCOMPARE(CSettingsStore::fallbackFilePaths(),
                 QStringList({organisation.fileName(), system.fileName(), systemOrganisation.fileName()}));
    }
};

// The test class is declared in a .cpp file, so the moc file included below must be part of the
// same source; without it the Q_OBJECT members would be undefined.
PENDREL_TEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
