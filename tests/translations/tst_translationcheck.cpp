// The translation files are complete and current: lupdate, run over the
// program's sources into copies of the nine files, finds no text that a file
// lacks, no unfinished or empty translation and no entry whose text has left
// the sources. Every fault is named by context, text and languages.
#include "PendrelTestMain.h"
#include "TranslationFiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

using PendrelTest::TsFile;
using PendrelTest::TsMessage;

namespace {

const QString kTranslationsDir = QStringLiteral(PENDREL_TRANSLATIONS_DIR);

QString fileName(const QString &code)
{
    return QStringLiteral("pendrel_%1.ts").arg(code);
}

// Why lupdate's view of a message differs from a finished translation, or an
// empty text when it does not.
QString fault(const TsMessage &updated, const TsFile &committed)
{
    if (updated.type == QLatin1String("vanished") || updated.type == QLatin1String("obsolete"))
        return QStringLiteral("no longer in the sources (%1), remove it").arg(updated.type);
    const TsMessage *before = committed.find(updated.context, updated.source, updated.comment);
    if (!before)
        return QStringLiteral("missing from the file");
    if (!updated.finished())
        return QStringLiteral("unfinished");
    if (updated.hasEmptyForm())
        return QStringLiteral("empty translation");
    return QString();
}

} // namespace

class TestTranslationCheck : public QObject
{
    Q_OBJECT
private slots:
    void everyTextTranslated()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        QStringList copies;
        for (const QString &code : PendrelTest::translationCodes()) {
            const QString copy = work.filePath(fileName(code));
            QVERIFY2(QFile::copy(QDir(kTranslationsDir).filePath(fileName(code)), copy),
                     qPrintable(fileName(code) + QStringLiteral(" is missing")));
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            copies.append(copy);
        }

        // The options of the update_translations target, on the same files.
        QProcess lupdate;
        lupdate.start(QStringLiteral(PENDREL_LUPDATE),
                      QStringList{"-silent", "-locations", "none", "-extensions", "cpp,h",
                                  QStringLiteral(PENDREL_SOURCE_DIR), "-ts"}
                          + copies);
        QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
        const QString diagnostics = QString::fromLocal8Bit(lupdate.readAllStandardError()).trimmed();
        QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
                 qPrintable(QStringLiteral("lupdate failed: ") + diagnostics));
        // A diagnostic means a text lupdate could not read (tr() in a class
        // without Q_OBJECT, an unknown context): it would be missed.
        QVERIFY2(diagnostics.isEmpty(), qPrintable(QStringLiteral("lupdate reports:\n") + diagnostics));

        QMap<QString, QStringList> faults; // "context / text: fault" -> languages
        int messages = 0;
        for (const QString &code : PendrelTest::translationCodes()) {
            const TsFile committed = PendrelTest::readTsFile(QDir(kTranslationsDir).filePath(fileName(code)));
            const TsFile updated = PendrelTest::readTsFile(work.filePath(fileName(code)));
            QVERIFY2(committed.error.isEmpty(), qPrintable(committed.error));
            QVERIFY2(updated.error.isEmpty(), qPrintable(updated.error));
            messages = qMax(messages, int(updated.messages.size()));
            for (const TsMessage &message : updated.messages) {
                const QString why = fault(message, committed);
                if (!why.isEmpty())
                    faults[message.describe() + QStringLiteral(": ") + why].append(code);
            }
        }
        QVERIFY2(messages > 0, "lupdate found no text in the sources");

        if (!faults.isEmpty()) {
            QString report = QStringLiteral("%1 translation fault(s) (context / text: fault: languages):\n")
                                 .arg(faults.size());
            for (auto it = faults.cbegin(); it != faults.cend(); ++it)
                report += QStringLiteral("  %1: %2\n").arg(it.key(), it.value().join(QLatin1Char(' ')));
            report += QStringLiteral("Build the target update_translations, then translate and finish "
                                     "the entries in resources/translations/pendrel_<language>.ts, "
                                     "using the words of resources/translations/glossary.md.");
            QFAIL(qPrintable(report));
        }
    }
};

PENDREL_TEST_MAIN(TestTranslationCheck)
#include "tst_translationcheck.moc"
