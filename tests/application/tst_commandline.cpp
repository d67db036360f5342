/*
 * Runs CApplication::initializeApplicationSettings on argument lists and settings files, and
 * checks both the map it returns and the file it leaves behind. The rows of settingsMap hold only
 * differences: overlaid lays "map" over the defaults and "written" over the starting file before
 * comparing. The other two tests call the function twice in one process, to check the saved window
 * placement and what a restart picks up. The placement lives in static members of CApplication, so
 * init resets it before each run.
 */
#include "CApplication.h"
#include "PendrelTestMain.h"
#include "SettingsFile.h"

using PendrelTest::SettingsContent;
using StringMap = QMap<QString, QString>;

namespace {

const QString kSheet = QStringLiteral(":/qss/basicwidgetstyle");

// The settings map of a run with nothing given.
StringMap defaultMap()
{
    return {{"host", "localhost"}, {"port", "43758"}, {"lang", "en"}, {"qss", kSheet}, {"version", ""},
        {"resolution", ""}, {"windowState", "-1"}, {"noWindowButton", "0"}};
}

StringMap overlaid(StringMap base, const StringMap &changes)
{
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        base.insert(it.key(), it.value());
    // Insert replaces the value of a key already there, so the changes win. A key can be added or
    // altered this way but not removed, so no row can expect an entry to vanish.
    return base;
}

// What a first start writes into a file that lacks them.
const SettingsContent kWrittenDefaults {{"QSS-Info/Path", kSheet}, {"Language-Info/Language", "en"}};

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and every data row, so a placement read by one
    // row does not carry over to the next.
    void init()
    {
        CApplication::m_applicationGeometry = QRect();
        // Differs from the 4 in savedPlacement's file, so that test can tell an untouched state
        // from one that was read.
        CApplication::m_applicationWindowStates = 2;
    }

    // Arguments (after the program's name) and a settings file give a
    // settings map and a settings file afterwards. The map is the defaults
    // with "map" over them; the file is "file" with "written" over it.
    void settingsMap_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<SettingsContent>("file");
        QTest::addColumn<StringMap>("map");
        QTest::addColumn<SettingsContent>("written");

        // Has both a language and a style sheet, so a run without options has no default to add
        // and the file must come out unchanged.
        const SettingsContent stored {{"Host-Default/Host", "media:5000"}, {"Language-Info/Language", "de"},
            {"QSS-Info/Path", "/s/saved.qss"}, {"MainWindow-Geometry/X", "10"},
            {"MainWindow-Geometry/Y", "20"}, {"MainWindow-Geometry/W", "800"},
            {"MainWindow-Geometry/H", "600"}, {"MainWindow-State/States", "4"},
            {"Host-Info/0", "media:5000"}};
        const SettingsContent otherHost {{"Host-Default/Host", "other:43758"}};

        // Without options: everything from the settings file.
        QTest::newRow("nothing, empty file")
            << QStringList() << SettingsContent() << StringMap() << kWrittenDefaults;
        // The map keeps windowState at -1 although the file holds state 4: the saved state goes to
        // CApplication's static member, as savedPlacement checks.
        QTest::newRow("nothing, stored values")
            << QStringList() << stored
            << StringMap {{"host", "media"}, {"port", "5000"}, {"lang", "de"}, {"qss", "/s/saved.qss"}}
            << SettingsContent();
        // Colons within the brackets belong to the address; only the one after "]" starts the
        // port. The brackets stay part of the host.
        QTest::newRow("nothing, bracketed address with port")
            << QStringList() << SettingsContent {{"Host-Default/Host", "[::1]:43759"}}
            << StringMap {{"host", "[::1]"}, {"port", "43759"}} << kWrittenDefaults;
        // The last colon here is inside the brackets, so it starts no port and the default 43758
        // stands.
        QTest::newRow("nothing, bracketed address without port")
            << QStringList() << SettingsContent {{"Host-Default/Host", "[::1]"}}
            << StringMap {{"host", "[::1]"}} << kWrittenDefaults;
        // The two parts fall back separately: the empty host becomes localhost while port 5000 is
        // kept.
        QTest::newRow("nothing, entry without host")
            << QStringList() << SettingsContent {{"Host-Default/Host", ":5000"}}
            << StringMap {{"port", "5000"}} << kWrittenDefaults;

        // Host and port.
        QTest::newRow("host alone") << QStringList {"-h", "server"} << otherHost
                                    << StringMap {{"host", "server"}} << kWrittenDefaults;
        // Unlike a stored entry, a host from the command line is not split: "a:99" stays whole and
        // the port remains 43758.
        QTest::newRow("host with colon unchanged") << QStringList {"--host", "a:99"} << SettingsContent()
                                                   << StringMap {{"host", "a:99"}} << kWrittenDefaults;
        // The stored entry still supplies the host, and the given 5000 takes the place of its port
        // 43758.
        QTest::newRow("port alone, stored host")
            << QStringList {"-p", "5000"} << otherHost << StringMap {{"host", "other"}, {"port", "5000"}}
            << kWrittenDefaults;
        QTest::newRow("port alone, empty file") << QStringList {"--port", "5000"} << SettingsContent()
                                                << StringMap {{"port", "5000"}} << kWrittenDefaults;
        // Options that name neither host nor port leave the stored entry in force for both.
        QTest::newRow("neither, stored host")
            << QStringList {"-r", "1024x768"} << SettingsContent {{"Host-Default/Host", "media:5000"}}
            << StringMap {{"host", "media"}, {"port", "5000"}, {"resolution", "1024x768"}}
            << kWrittenDefaults;
        // An option takes the next argument as its value even if that looks like an option, and
        // "-p" is still found as an option itself. The host becomes "-p" and the port 5000.
        QTest::newRow("short host then short port")
            << QStringList {"-h", "-p", "5000"} << SettingsContent()
            << StringMap {{"host", "-p"}, {"port", "5000"}} << kWrittenDefaults;
        // Text that is no number gives port 0, not the default 43758.
        QTest::newRow("port not a number") << QStringList {"-p", "abc"} << SettingsContent()
                                           << StringMap {{"port", "0"}} << kWrittenDefaults;
        // An option at the very end has no value and counts as not given, so the stored host is
        // used.
        QTest::newRow("host last without value")
            << QStringList {"-p", "5000", "--host"} << otherHost
            << StringMap {{"host", "other"}, {"port", "5000"}} << kWrittenDefaults;

        // Not options.
        QTest::newRow("other letter case and joined value") << QStringList {"--HOST", "x", "--host=y", "-H",
            "z"} << SettingsContent() << StringMap() << kWrittenDefaults;

        // Language.
        QTest::newRow("language stored")
            << QStringList {"-l", "de"} << SettingsContent() << StringMap {{"lang", "de"}}
            << overlaid(kWrittenDefaults, {{"Language-Info/Language", "de"}});
        QTest::newRow("language from file")
            << QStringList {"-p", "1"} << SettingsContent {{"Language-Info/Language", "fr"}}
            << StringMap {{"port", "1"}, {"lang", "fr"}}
            << SettingsContent {{"QSS-Info/Path", kSheet}, {"Language-Info/Language", "fr"}};
        // The empty value reaches the map but not the file, and the default "en" is not written in
        // its place either.
        QTest::newRow("language empty value not stored")
            << QStringList {"-l", ""} << SettingsContent() << StringMap {{"lang", ""}}
            << SettingsContent {{"QSS-Info/Path", kSheet}};
        QTest::newRow("language last without value")
            << QStringList {"-ws", "3", "--language"} << SettingsContent {{"Language-Info/Language", "kr"}}
            << StringMap {{"lang", "kr"}, {"windowState", "3"}}
            << SettingsContent {{"QSS-Info/Path", kSheet}};
        // The short and long spellings are one option: "de" comes first and is the one used and
        // stored, "fr" is dropped.
        QTest::newRow("first occurrence counts")
            << QStringList {"-l", "de", "--language", "fr"} << SettingsContent() << StringMap {{"lang", "de"}}
            << overlaid(kWrittenDefaults, {{"Language-Info/Language", "de"}});

        // Style sheet.
        const SettingsContent savedSheet {{"QSS-Info/Path", "/s/saved.qss"}};
        // A file name not ending in ".qss" is passed over, so the saved sheet stays in both the
        // map and the file.
        QTest::newRow("css disregarded")
            << QStringList {"-q", "/s/look.css"} << savedSheet << StringMap {{"qss", "/s/saved.qss"}}
            << SettingsContent {{"Language-Info/Language", "en"}};
        QTest::newRow("qss letter case counts")
            << QStringList {"-q", "/s/look.QSS"} << savedSheet << StringMap {{"qss", "/s/saved.qss"}}
            << SettingsContent {{"Language-Info/Language", "en"}};
        QTest::newRow("qss used and stored")
            << QStringList {"--qss", "/s/look.qss"} << savedSheet << StringMap {{"qss", "/s/look.qss"}}
            << SettingsContent {{"Language-Info/Language", "en"}, {"QSS-Info/Path", "/s/look.qss"}};
        // The built-in sheet is accepted though its name has no ".qss" ending, and it replaces the
        // saved one in the file. The map column is empty because the result equals the default.
        QTest::newRow("built-in sheet used and stored")
            << QStringList {"-q", kSheet} << savedSheet << StringMap() << kWrittenDefaults;

        // Version, window options.
        QTest::newRow("version among others")
            << QStringList {"-l", "de", "-v", "-q", "/a.qss"} << SettingsContent()
            << StringMap {{"lang", "de"}, {"version", "1.8.0"}, {"qss", "/a.qss"}}
            << SettingsContent {{"Language-Info/Language", "de"}, {"QSS-Info/Path", "/a.qss"}};
        QTest::newRow("window state and no buttons")
            << QStringList {"--windowState", "4", "--noWindowButton"} << SettingsContent()
            << StringMap {{"windowState", "4"}, {"noWindowButton", "1"}} << kWrittenDefaults;
        // Text that is no number gives 0, which differs from the -1 of a state not given at all.
        QTest::newRow("window state not a number")
            << QStringList {"-ws", "max", "-nwb"} << SettingsContent()
            << StringMap {{"windowState", "0"}, {"noWindowButton", "1"}} << kWrittenDefaults;
    }
    void settingsMap()
    {
        QFETCH(QStringList, arguments);
        QFETCH(SettingsContent, file);
        QFETCH(StringMap, map);
        QFETCH(SettingsContent, written);

        PendrelTest::writeSettingsFile(file);
        // The first argument stands for the program's name, as in a real argument list; the row's
        // own follow it.
        const StringMap result
            = CApplication::initializeApplicationSettings(QStringList {"pendrel"} + arguments);
        QCOMPARE(result, overlaid(defaultMap(), map));
        // Compares the whole file, so an entry written beyond the expected ones fails the row too.
        QCOMPARE(PendrelTest::readSettingsFile(), overlaid(file, written));
    }

    // Without options the saved placement is read; with options it is left.
    void savedPlacement()
    {
        PendrelTest::writeSettingsFile({{"MainWindow-Geometry/X", "10"}, {"MainWindow-Geometry/Y", "20"},
            {"MainWindow-Geometry/W", "800"}, {"MainWindow-Geometry/H", "six hundred"},
            {"MainWindow-State/States", "4"}});
        // The run with options has to come first, while the members still hold the values from
        // init; after the plain run they hold the saved placement.
        CApplication::initializeApplicationSettings({"pendrel", "-l", "de"});
        QCOMPARE(CApplication::getApplicationGeometry(), QRect());
        QCOMPARE(CApplication::getApplicationWindowStates(), 2);

        CApplication::initializeApplicationSettings({"pendrel"});
        // Each number is read by itself: the height "six hundred" becomes 0 while 10, 20 and 800
        // are kept.
        QCOMPARE(CApplication::getApplicationGeometry(), QRect(10, 20, 800, 0));
        QCOMPARE(CApplication::getApplicationWindowStates(), 4);
    }

    // A restart runs without options and takes what the first run stored.
    void restartUsesStoredLanguage()
    {
        PendrelTest::writeSettingsFile({});
        CApplication::initializeApplicationSettings({"pendrel", "-l", "de", "-h", "server"});
        const StringMap restarted = CApplication::initializeApplicationSettings({"pendrel"});
        QCOMPARE(restarted.value("lang"), QString("de"));
        // The host of the first run was not stored, so the restart is back at the default, unlike
        // the language.
        QCOMPARE(restarted.value("host"), QString("localhost"));
    }
};

PENDREL_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
