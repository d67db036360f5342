// The command line's help and its refusal of a language the console does not
// have, answered before anything of the console is built.
#include "CApplication.h"
#include "CCommandLineCheck.h"
#include "MainApplication.h"
#include "PendrelTestMain.h"
#include "SettingsFile.h"

using Outcome = CCommandLineCheck::Outcome;

namespace {
// Used in two ways: split at ", " into one accepted row per code, and searched for as a whole in
// the refusal and the help. Order and separator therefore have to match the program's own wording
// exactly.
const QString kCodes = QStringLiteral("en, de, es, fr, jp, kr, pt, cn, cz, ru");
} // namespace

class TestCommandLineCheck : public QObject
{
    Q_OBJECT
private slots:
    void outcomes_data()
    {
        // The outcome travels as an int, so the enum needs no metatype declaration; outcomes()
        // casts it back. For a run, "says" stays empty and is not looked at.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("says");

        const auto run = int(Outcome::Run);
        const auto refused = int(Outcome::Refused);
        const auto help = int(Outcome::HelpShown);
        QTest::newRow("no arguments") << QStringList() << run << QString();
        for (const QString &code : kCodes.split(QStringLiteral(", ")))
            QTest::newRow(qPrintable(code)) << QStringList {"--language", code} << run << QString();
        // Names are accepted beside codes, but case counts for both: "German" runs, while "german"
        // and "DE" are refused below.
        QTest::newRow("a name") << QStringList {"-l", "German"} << run << QString();
        QTest::newRow("empty value") << QStringList {"--language", ""} << run << QString();
        QTest::newRow("option without value") << QStringList {"--language"} << run << QString();
        // The console's code for Japanese is "jp", so the ISO code "ja" is unknown to it.
        QTest::newRow("ja") << QStringList {"--language", "ja"} << refused << "unknown language \"ja\"";
        QTest::newRow("de_DE") << QStringList {"--language", "de_DE"} << refused << "unknown language \"de_DE\"";
        QTest::newRow("short form") << QStringList {"-l", "DE"} << refused << "unknown language \"DE\"";
        QTest::newRow("a name in small letters") << QStringList {"-l", "german"} << refused << "\"german\"";
        // Only the first language option decides: "xx" would be refused if it were looked at.
        QTest::newRow("first option counts") << QStringList {"-l", "de", "--language", "xx"} << run << QString();
        QTest::newRow("help") << QStringList {"--help"} << help << "--language, -l CODE";
        // The same "ja" is refused without --help, so help has to take precedence over the
        // language check.
        QTest::newRow("help wins") << QStringList {"--language", "ja", "--help"} << help << "--version, -v";
        // "-h" is the host's short form.
        QTest::newRow("-h is the host") << QStringList {"-h", "media"} << run << QString();
    }

    void outcomes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, outcome);
        QFETCH(QString, says);
        // The rows hold options only; the program's name goes in front, as in argv.
        arguments.prepend(QStringLiteral("pendrel"));
        QString out;
        QString err;
        QCOMPARE(int(CCommandLineCheck::check(arguments, out, err)), outcome);
        // The two texts exclude each other: a refusal writes only to err, help only to out, and a
        // run to neither.
        switch (Outcome(outcome)) {
        case Outcome::Run:
            QVERIFY(out.isEmpty() && err.isEmpty());
            break;
        case Outcome::Refused:
            QVERIFY(out.isEmpty());
            QVERIFY2(err.contains(says), qPrintable(err));
            // Every code the console has is named.
            QVERIFY2(err.contains(kCodes), qPrintable(err));
            break;
        case Outcome::HelpShown:
            QVERIFY(err.isEmpty());
            QVERIFY2(out.contains(says), qPrintable(out));
            QVERIFY2(out.contains(kCodes), qPrintable(out));
            for (const char *option : {"--host", "--port", "--qss", "--resolution", "--windowState",
                                       "--noWindowButton", "--help"})
                QVERIFY2(out.contains(QLatin1String(option)), option);
            break;
        }
    }

    // The start routine ends at once with a non-zero code, stores nothing
    // and builds nothing.
    void refusedLanguageEndsTheStart()
    {
        // A stored language other than the refused one, so that the last check notices if "ja"
        // replaced it.
        PendrelTest::writeSettingsFile({{QStringLiteral("Language-Info/Language"), QStringLiteral("de")}});
        QByteArray program("pendrel");
        QByteArray option("--language");
        QByteArray value("ja");
        // argv needs writable characters, which the byte arrays own; they have to live until the
        // call returns. The closing null is not part of the count of 3.
        char *argv[] = {program.data(), option.data(), value.data(), nullptr};
        QCOMPARE(runMainApplication(3, argv), CCommandLineCheck::RefusedExitCode);
        QVERIFY(!QCoreApplication::instance());
        QVERIFY(!CApplication::m_cache);
        QCOMPARE(PendrelTest::readSettingsFile().value(QStringLiteral("Language-Info/Language")),
                 QStringLiteral("de"));
    }

    void helpEndsTheStartWithZero()
    {
        QByteArray program("pendrel");
        QByteArray option("--help");
        char *argv[] = {program.data(), option.data(), nullptr};
        QCOMPARE(runMainApplication(2, argv), 0);
        // No cache afterwards shows that the help was answered before the start got as far as
        // building one.
        QVERIFY(!CApplication::m_cache);
    }
};

// Run without an application object: the refusal test checks that none exists once the start
// routine has returned.
PENDREL_TEST_APPLESS_MAIN(TestCommandLineCheck)
#include "tst_commandlinecheck.moc"
