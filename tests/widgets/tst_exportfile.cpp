/*
 * Tries the overwrite question, the saving and the cleaning of name parts in CExportFile on real
 * files in temporary folders. Where a question is expected, a ModalAnswerer is set up before the
 * call, because it must press the button while the call waits for its dialog; afterwards it tells
 * what the dialog showed. Saving is judged twice: by the returned outcome and by what then lies on
 * the disk.
 */
#include "CApplication.h"
#include "CExportFile.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened gives a marker instead of an empty array, so a missing file is not
// mistaken for an empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// Replaces what the file held; it is closed, and so flushed, on return. A failed QVERIFY leaves
// only this helper: the test is marked as failed, but its caller runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestExportFile : public QObject
{
    Q_OBJECT

private slots:
    // A missing file may be written without a question. For an existing one only "Yes" allows it;
    // closing the box by its cross counts as a refusal.
    void confirmOverwriteAsksOnlyAboutAnExistingFile_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("write");
        QTest::newRow("missing") << false << "Yes" << false << true;
        QTest::newRow("existing, No") << true << "No" << true << false;
        QTest::newRow("existing, Yes") << true << "Yes" << true << true;
        QTest::newRow("existing, cross") << true << "m_crossButton" << true << false;
    }
    void confirmOverwriteAsksOnlyAboutAnExistingFile()
    {
        QFETCH(bool, exists);
        QFETCH(QString, press);
        QFETCH(bool, asked);
        QFETCH(bool, write);
        QTemporaryDir dir;
        // The angle brackets are there for the escaping: the question must show them as &lt; and
        // &gt;, or a rich text would take "<1>" for a tag.
        const QString path = dir.filePath(QStringLiteral("report <1>.xml"));
        if (exists)
            writeFile(path, "old");
        PendrelTest::ModalAnswerer answerer(press);
        // Runs while the box is still open, the only time it can be grabbed.
        answerer.setBeforePress([](QWidget *box) { PendrelTest::saveGrab(box, QStringLiteral("exportfile_overwrite")); });
        QCOMPARE(CExportFile::confirmOverwrite(nullptr, path), write);
        QCOMPARE(answerer.answered(), asked);
        if (asked) {
            QCOMPARE(answerer.title(), QStringLiteral("Overwrite file"));
            QCOMPARE(answerer.buttons(), (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
            QVERIFY(answerer.texts().join(QLatin1Char('\n')).contains(QStringLiteral("report &lt;1&gt;.xml")));
        }
    }

    // The operator presses the button in the console's language.
    void theTranslatedYesReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.xml"));
        writeFile(path, "old");
        CApplication::loadLanguageSettings(QStringLiteral("de"));
        PendrelTest::ModalAnswerer answerer(QStringLiteral("Ja"));
        const bool write = CExportFile::confirmOverwrite(nullptr, path);
        // The buttons are noted and English is restored before the first check. A failing check
        // returns at once and would otherwise leave the later tests in German.
        const QStringList buttons = answerer.buttons();
        CApplication::loadLanguageSettings(QStringLiteral("en"));
        QVERIFY(answerer.pressed());
        QCOMPARE(buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
        QVERIFY(write);
    }

    // The dialog hands "a"; the caller appends ".xml": the question names
    // the file that would really be replaced.
    void theQuestionIsAboutTheFinalName()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("a.xml")), "old");
        PendrelTest::ModalAnswerer answerer(QStringLiteral("No"));
        // Only "a.xml" exists. A question about the bare "a" would find no file and allow the
        // writing unasked.
        QVERIFY(!CExportFile::confirmOverwrite(nullptr, dir.filePath(QStringLiteral("a")) + QStringLiteral(".xml")));
        QVERIFY(answerer.answered());
        QVERIFY(answerer.texts().join(QLatin1Char('\n')).contains(QStringLiteral("'a.xml'")));
    }

    void saveWritesTheTextWholeOrNothing()
    {
        QTemporaryDir dir;
        const QString text = QStringLiteral("<show title=\"Gr\u00fc\u00dfe \u65e5\u672c \u041f\u0440\u0438\u0432\u0435\u0442\"/>\n");
        const QString path = dir.filePath(QStringLiteral("show.xml"));
        // The old file is far longer than the new text, so a remainder of it would show if the new
        // bytes were merely laid over the old ones.
        writeFile(path, QByteArray(4096, 'x'));
        {
            PendrelTest::ModalAnswerer answerer(QStringLiteral("No"));
            QCOMPARE(CExportFile::save(nullptr, path, text), CExportFile::Outcome::Declined);
            QCOMPARE(contents(path), QByteArray(4096, 'x'));
        }
        {
            PendrelTest::ModalAnswerer answerer(QStringLiteral("Yes"));
            QCOMPARE(CExportFile::save(nullptr, path, text), CExportFile::Outcome::Written);
            QVERIFY(answerer.answered());
            QCOMPARE(contents(path), text.toUtf8());
        }
    }

    // Whatever keeps the file from being written, nothing is left behind.
    void saveIntoAFolderThatCannotHoldItFails()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("plain")), "x");
        // The first folder does not exist; the second path uses a plain file as its folder.
        // Neither target exists, so no question comes up and no answerer is needed.
        for (const QString &path : {dir.filePath(QStringLiteral("missing/report.xml")),
                                    dir.filePath(QStringLiteral("plain/report.xml"))}) {
            QCOMPARE(CExportFile::save(nullptr, path, QStringLiteral("x")), CExportFile::Outcome::Failed);
            QVERIFY(!QFile::exists(path));
        }
        // Also proves that save() did not create the folder "missing" on its way.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"plain"});
    }

    // An export over a file on a disk without a free byte: it fails (its
    // caller tells the operator), and the old file stays whole and alone.
    void aFullDiskKeepsTheOldFile()
    {
        PendrelTest::SmallFileSystem disk;
        if (!disk.isMounted())
            QSKIP(qPrintable(QStringLiteral("no small file system to fill: %1").arg(disk.error())));
        const QString path = QDir(disk.path()).filePath(QStringLiteral("report.xml"));
        // The old report has to be written before the disk is filled, as there would be no room
        // for it afterwards.
        writeFile(path, "old report");
        QVERIFY(disk.fill());
        PendrelTest::ModalAnswerer answerer(QStringLiteral("Yes"));
        QCOMPARE(CExportFile::save(nullptr, path, QString(200, QLatin1Char('n'))), CExportFile::Outcome::Failed);
        QCOMPARE(contents(path), QByteArray("old report"));
        // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
        // noticed. "fill" is what took up the space.
        QCOMPARE(QDir(disk.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name),
            (QStringList {"fill", "report.xml"}));
    }

    void cleanedNamePart_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("cleaned");
        // Replaced character by character, so the length stays: the two dots and the slash give
        // "___", then "x", "_" and "1".
        QTest::newRow("path") << "../x/1" << "___x_1";
        QTest::newRow("kept") << "SRV-0042_a" << "SRV-0042_a";
        // QStringLiteral keeps the NUL inside the string; a plain C string would end there and the
        // last two characters would go untested.
        QTest::newRow("blank, NUL, non-ASCII") << QStringLiteral("a b\u0000\u00e9") << "a_b__";
        QTest::newRow("empty") << "" << "";
    }
    void cleanedNamePart()
    {
        QFETCH(QString, part);
        QFETCH(QString, cleaned);
        QCOMPARE(CExportFile::cleanedNamePart(part), cleaned);
    }
};

PENDREL_GUI_TEST_MAIN(TestExportFile)
#include "tst_exportfile.moc"
