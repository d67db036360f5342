/*
 * Checks how three parsing options are kept in the user's INI file and read back through
 * CIngestOptionsSettings. The tests work on the user-scope store itself, which init() empties
 * before each run, so whatever that file held before is lost. Values get into the file by
 * writeIngestOptions(), key by key through storeRaw(), or as raw bytes written over the whole
 * file, and readIngestOptions() then fills a CParsingOptions and reports whether the group was
 * read. A translator switched on and off within a test separates the words shown to the user,
 * which follow the language, from the words stored, which do not.
 */
#include "CIngestOptionsSettings.h"
#include "CParsingOptions.h"
#include "PendrelTestMain.h"

#include <QFile>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace {

// An interface language whose words for true and false differ from English.
class GermanWords : public QTranslator
{
public:
    // No translation file is loaded, so the base class would call this translator empty, and Qt
    // sends no language change event when an empty one is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        if (qstrcmp(sourceText, "True") == 0)
            return QStringLiteral("Wahr");
        if (qstrcmp(sourceText, "False") == 0)
            return QStringLiteral("Falsch");
        // A null string, unlike an empty one, tells Qt that this translator has no entry, so the
        // search goes on and ends at the source text.
        return QString();
    }
};

// The caller owns the store, and destroying it writes pending changes to disk. Format, scope and
// both names together decide the file's path, so they have to match what the settings code uses,
// or the tests would look at another file.
QSettings *openStore()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, "Vorna", "Pendrel");
}

// The store is destroyed on return, so the value is on disk before the test goes on to read it.
void storeRaw(const QString &key, const QString &value)
{
    std::unique_ptr<QSettings> settings(openStore());
    settings->setValue("Ingest-ParsingOption/" + key, value);
}

CParsingOptions options(quint32 depth, bool mxf, bool subFolders)
{
    CParsingOptions o;
    o.setMaximumFolderDepth(depth);
    o.setAreMxfFilesParsed(mxf);
    o.setAreAssetmapSubFoldersParsed(subFolders);
    return o;
}

} // namespace

// Lets Stored, and lists of it, travel as test data columns. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(CIngestOptionsSettings::Stored)

class TestIngestOptions : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, and clears all groups, not just the
    // ingest one.
    void init()
    {
        std::unique_ptr<QSettings> settings(openStore());
        settings->clear();
    }
    // Runs after a failed row too, so German words cannot leak into the next one. Removing a
    // translator that is not installed does nothing.
    void cleanup() { QCoreApplication::removeTranslator(&m_german); }

    void missingGroupLeavesOptions()
    {
        // Another group makes the file exist with content, so only the ingest group is missing.
        // The temporary store is destroyed at the end of this statement, which writes the key
        // before the read below.
        std::unique_ptr<QSettings>(openStore())->setValue("Language-Info/Language", "de");
        CParsingOptions read = options(3, false, true);
        QVERIFY(!CIngestOptionsSettings::readIngestOptions(read));
        QCOMPARE(read.getMaximumFolderDepth(), 3u);
        QVERIFY(!read.areMxfFilesParsed());
        QVERIFY(read.areAssetmapSubFoldersParsed());
    }

    // Written in one interface language, read back in another: the file holds
    // the same English words either way.
    void writeAndReadAcrossLanguages_data()
    {
        QTest::addColumn<bool>("germanWhenWriting");
        QTest::addColumn<bool>("germanWhenReading");
        QTest::newRow("english, then german") << false << true;
        QTest::newRow("german, then english") << true << false;
        QTest::newRow("german both times") << true << true;
    }
    void writeAndReadAcrossLanguages()
    {
        QFETCH(bool, germanWhenWriting);
        QFETCH(bool, germanWhenReading);

        setGerman(germanWhenWriting);
        CIngestOptionsSettings::writeIngestOptions(options(7, true, false));

        // The file is read as plain text rather than through QSettings, so the stored words
        // themselves are compared.
        const QString path = std::unique_ptr<QSettings>(openStore())->fileName();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains("[Ingest-ParsingOption]"), qPrintable(text));
        QVERIFY2(text.contains("MaximumFolderDepth=7"), qPrintable(text));
        QVERIFY2(text.contains("AreMxfFilesParsed=True"), qPrintable(text));
        QVERIFY2(text.contains("AreAssetmapSubFoldersParsed=False"), qPrintable(text));

        setGerman(germanWhenReading);
        // All three options start opposite to the written ones: 1, false, true against 7, true,
        // false. A read that changed nothing would fail each comparison below.
        CParsingOptions read = options(1, false, true);
        QVERIFY(CIngestOptionsSettings::readIngestOptions(read));
        QCOMPARE(read.getMaximumFolderDepth(), 7u);
        QVERIFY(read.areMxfFilesParsed());
        QVERIFY(!read.areAssetmapSubFoldersParsed());
    }

    // A depth that is no unsigned number reads as 0, as "x", "-3" and the empty text do. A flag is
    // false for an empty text, "0" and "false" in either case shown; other words are true, so even
    // "Wahr" gives true.
    void storedTexts_data()
    {
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<quint32>("readDepth");
        QTest::addColumn<bool>("readFlag");
        QTest::newRow("True") << "12" << "True" << 12u << true;
        QTest::newRow("FALSE") << "12" << "FALSE" << 12u << false;
        QTest::newRow("false") << "12" << "false" << 12u << false;
        QTest::newRow("0") << "12" << "0" << 12u << false;
        QTest::newRow("empty") << "" << "" << 0u << false;
        QTest::newRow("other word") << "x" << "Wahr" << 0u << true;
        QTest::newRow("1") << "-3" << "1" << 0u << true;
    }
    void storedTexts()
    {
        QFETCH(QString, depth);
        QFETCH(QString, flag);
        storeRaw("MaximumFolderDepth", depth);
        storeRaw("AreMxfFilesParsed", flag);
        storeRaw("AreAssetmapSubFoldersParsed", flag);

        CParsingOptions read;
        QVERIFY(CIngestOptionsSettings::readIngestOptions(read));
        QTEST(read.getMaximumFolderDepth(), "readDepth");
        QTEST(read.areMxfFilesParsed(), "readFlag");
        QTEST(read.areAssetmapSubFoldersParsed(), "readFlag");
    }

    void missingKeysInGroupReadAsZeroAndFalse()
    {
        // An unrelated key is enough for the group to count as present: the read returns true
        // here, while missingGroupLeavesOptions() gets false.
        storeRaw("Other", "x");
        CParsingOptions read;
        QVERIFY(CIngestOptionsSettings::readIngestOptions(read));
        QCOMPARE(read.getMaximumFolderDepth(), 0u);
        QVERIFY(!read.areMxfFilesParsed());
        QVERIFY(!read.areAssetmapSubFoldersParsed());
    }

    // What the file held of each option, as the settings page learns it:
    // a value that is no value of its option, or a file not read whole, is
    // not taken for a missing option.
    void whatTheFileHeld_data()
    {
        using Stored = CIngestOptionsSettings::Stored;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("groupRead");
        QTest::addColumn<QList<Stored>>("stored");
        // The lists name depth, MXF flag and sub-folder flag in that order. The flag text "x"
        // counts as read, since any other word stands for true.
        QTest::newRow("all read")
            << QByteArray("[Ingest-ParsingOption]\nMaximumFolderDepth=7\nAreMxfFilesParsed=x\n"
                          "AreAssetmapSubFoldersParsed=False\n")
            << true << QList<Stored> {Stored::Read, Stored::Read, Stored::Read};
        QTest::newRow("no group") << QByteArray("[Language-Info]\nLanguage=de\n") << false
                                  << QList<Stored> {Stored::Missing, Stored::Missing, Stored::Missing};
        QTest::newRow("one key") << QByteArray("[Ingest-ParsingOption]\nMaximumFolderDepth=7\n") << true
                                 << QList<Stored> {Stored::Read, Stored::Missing, Stored::Missing};
        // Three ways to miss a value: "deep" is no number, the unquoted comma makes QSettings read
        // a list of two texts, and @Invalid() is Qt's form of an invalid variant.
        QTest::newRow("no values of their options")
            << QByteArray("[Ingest-ParsingOption]\nMaximumFolderDepth=deep\nAreMxfFilesParsed=True, False\n"
                          "AreAssetmapSubFoldersParsed=@Invalid()\n")
            << true << QList<Stored> {Stored::Unreadable, Stored::Unreadable, Stored::Unreadable};
        QTest::newRow("negative depth") << QByteArray("[Ingest-ParsingOption]\nMaximumFolderDepth=-3\n")
                                                  << true
                                                  << QList<Stored> {Stored::Unreadable, Stored::Missing, Stored::Missing};
        // The first line has no equals sign and is skipped. The sub-folder key, absent from the
        // file, is then unreadable instead of missing, because a skipped line could have held it;
        // the intact MXF line still reads.
        QTest::newRow("lines skipped")
            << QByteArray("[Ingest-ParsingOption]\nMaximumFolderDepth 7\nAreMxfFilesParsed=True\n") << true
            << QList<Stored> {Stored::Unreadable, Stored::Read, Stored::Unreadable};
        // A zero byte after the group header keeps the group from being read, yet the options are
        // unreadable and not missing, which sets this row apart from "no group".
        QTest::newRow("not text") << QByteArray("[Ingest-ParsingOption]") + '\0' + "\nMaximumFolderDepth=7\n" << false
                                  << QList<Stored> {Stored::Unreadable, Stored::Unreadable, Stored::Unreadable};
    }
    void whatTheFileHeld()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, groupRead);
        QFETCH(QList<CIngestOptionsSettings::Stored>, stored);
        const QString path = std::unique_ptr<QSettings>(openStore())->fileName();
        {
            // The block closes the file, and so flushes the bytes, before the settings code opens
            // it.
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(out.write(file), file.size());
        }
        CParsingOptions read = options(3, false, true);
        CIngestOptionsSettings::Reading reading;
        QCOMPARE(CIngestOptionsSettings::readIngestOptions(read, &reading), groupRead);
        QCOMPARE(QList<CIngestOptionsSettings::Stored>(reading.stored.cbegin(), reading.stored.cend()), stored);
        // Reading must leave the file as it was, byte for byte, even where it holds unreadable
        // lines.
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), file);
    }

    // stringToBool() accepts just the exact word for true in the current language. "true" in small
    // letters is therefore false, and so is "True" once German is installed, unlike in the stored
    // texts.
    void displayWords()
    {
        QCOMPARE(CIngestOptionsSettings::boolToString(true), QString("True"));
        QCOMPARE(CIngestOptionsSettings::boolToString(false), QString("False"));
        QVERIFY(CIngestOptionsSettings::stringToBool("True"));
        QVERIFY(!CIngestOptionsSettings::stringToBool("true"));

        setGerman(true);
        QCOMPARE(CIngestOptionsSettings::boolToString(true), QString("Wahr"));
        QCOMPARE(CIngestOptionsSettings::boolToString(false), QString("Falsch"));
        QVERIFY(CIngestOptionsSettings::stringToBool("Wahr"));
        QVERIFY(!CIngestOptionsSettings::stringToBool("True"));
    }

private:
    void setGerman(bool german)
    {
        // Removing first keeps a second call with true from installing the same translator twice,
        // as happens in the row "german both times".
        QCoreApplication::removeTranslator(&m_german);
        if (german)
            QCoreApplication::installTranslator(&m_german);
    }

    // A member, because the application keeps only a pointer to an installed translator, which has
    // to stay alive until cleanup() removes it.
    GermanWords m_german;
};

PENDREL_TEST_MAIN(TestIngestOptions)
#include "tst_ingestoptions.moc"
