// The Settings page over a settings file it could not read (refused whole,
// lines skipped, values that are no values of their options): the page
// says so, writes no defaults over the file, and an edit of the operator
// writes what they changed and nothing else.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CSettingsStore.h"
#include "CSettingsWidget.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "OddFiles.h"
#include "PageIndexes.h"
#include "SettingsFile.h"
#include "SettingsPageLanguages.h"
#include "TestLog.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <memory>
#include <optional>

using namespace PendrelTest;

namespace {

enum class Failure { NoPermission, NotText, SkippedLines, UnreadableValues };
enum class Edit { Depth, MxfFiles, AssetmapSubfolders, Language };

// A file the console wrote, with ingest options other than the defaults.
const QByteArray Stored = "[Ingest-ParsingOption]\nAreAssetmapSubFoldersParsed=True\nAreMxfFilesParsed=True\n"
                          "MaximumFolderDepth=7\n\n[Language-Info]\nLanguage=en\n";

QByteArray contentOf(Failure failure)
{
    switch (failure) {
    case Failure::NoPermission:
        return Stored;
    case Failure::NotText: {
        const QString text = QString::fromLatin1(Stored);
        return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    }
    case Failure::SkippedLines:
        // The options' lines are skipped by the reader: the group reads empty.
        return "[Ingest-ParsingOption]\nAreMxfFilesParsed True\nMaximumFolderDepth: 7\n\n[Language-Info]\n"
               "Language=en\n";
    case Failure::UnreadableValues:
        return "[Ingest-ParsingOption]\nAreAssetmapSubFoldersParsed=True\nAreMxfFilesParsed=True, False\n"
               "MaximumFolderDepth=deep\n\n[Language-Info]\nLanguage=en\n";
    }
    return {};
}

QByteArray fileBytes()
{
    QFile file(CSettingsStore::filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The "section/key" -> value text of each line with "=", as written.
QMap<QString, QString> rawValues(const QByteArray &bytes)
{
    QMap<QString, QString> values;
    QString section;
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.startsWith('['))
            section = QString::fromUtf8(line.mid(1, line.indexOf(']') - 1));
        const int equals = line.indexOf('=');
        if (equals > 0)
            values.insert(section + QLatin1Char('/') + QString::fromUtf8(line.left(equals)),
                          QString::fromUtf8(line.mid(equals + 1)));
    }
    return values;
}

template <typename T>
T *pageChild(const char *name)
{
    return CSettingsWidget::instance()->findChild<T *>(QLatin1String(name));
}

} // namespace

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Edit)

class TestConsoleSettingsUnread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init()
    {
        writeSettingsFile({});
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }
    void cleanup()
    {
        m_console.reset();
        CApplication::setRestartValue(false);
        CApplication::loadLanguageSettings(QStringLiteral("en"));
        QFile::setPermissions(CSettingsStore::filePath(), QFile::ReadOwner | QFile::WriteOwner);
    }

    void unreadSettingsAreToldAndKept_data()
    {
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<Edit>("edit");
        const QList<std::pair<const char *, Failure>> failures {{"no permission", Failure::NoPermission},
            {"not text", Failure::NotText}, {"skipped lines", Failure::SkippedLines},
            {"unreadable values", Failure::UnreadableValues}};
        const QList<std::pair<const char *, Edit>> edits {{"depth", Edit::Depth}, {"mxf files", Edit::MxfFiles},
            {"assetmap subfolders", Edit::AssetmapSubfolders}, {"language", Edit::Language}};
        for (const auto &failure : failures) {
            for (const auto &edit : edits)
                QTest::addRow("%s, %s", failure.first, edit.first) << failure.second << edit.second;
        }
    }
    // The file is refused whole (it cannot be written either: the edit is
    // not kept), or read in part (the edit is written alone). With no
    // permission the operator then mends the file, and the next edit keeps
    // the values the page could not read.
    void unreadSettingsAreToldAndKept()
    {
        QFETCH(Failure, failure);
        QFETCH(Edit, edit);
        // Logged in before the file is put in place: the login writes to it.
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(m_console->waitForStatusAnswered());
        // The Scheduler page, made in the turn after the player page's, has
        // written its setting.
        QTRY_VERIFY_WITH_TIMEOUT(!m_console->pages()->isPagePending(smsConstants::scheduler_widget_index),
                                 ConsoleHarness::WaitMs);
        const QByteArray content = contentOf(failure);
        {
            QFile file(CSettingsStore::filePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(content), content.size());
        }
        std::optional<ScopedFilePermissions> asUser;
        if (failure == Failure::NoPermission) {
            QVERIFY(QFile::setPermissions(CSettingsStore::filePath(), {}));
            asUser.emplace();
        }
        const bool refused = failure == Failure::NoPermission || failure == Failure::NotText;

        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionSettings")));
        QVERIFY(m_console->waitForPage(settings_widget_index));
        QObject::disconnect(CSettingsWidget::instance(), &CSettingsWidget::restart, nullptr, nullptr);
        QSignalSpy restart(CSettingsWidget::instance(), &CSettingsWidget::restart);

        // Building and showing the page wrote nothing, and said what it could not read.
        asUser.reset();
        QCOMPARE(fileBytes(), content);
        if (failure == Failure::NoPermission)
            asUser.emplace();
        auto *unread = pageChild<QLabel>("m_lblUnreadSettings");
        QVERIFY(unread);
        QVERIFY(unread->isVisible());
        QVERIFY(!unread->text().isEmpty());

        QMap<QString, QString> expected = rawValues(content);
        QString value = makeEdit(edit, 0);
        QVERIFY(!value.isEmpty());
        asUser.reset();
        if (refused) {
            QCOMPARE(fileBytes(), content);
            QVERIFY(unread->isVisible());
            QCOMPARE(restart.count(), 0);
        } else {
            expected.insert(keyOf(edit), value);
            QCOMPARE(rawValues(fileBytes()), expected);
            QCOMPARE(restart.count(), edit == Edit::Language ? 1 : 0);
        }
        if (failure != Failure::NoPermission)
            return;

        QVERIFY(QFile::setPermissions(CSettingsStore::filePath(), QFile::ReadOwner | QFile::WriteOwner));
        asUser.emplace();
        value = makeEdit(edit, 1);
        QVERIFY(!value.isEmpty());
        asUser.reset();
        expected.insert(keyOf(edit), value);
        QCOMPARE(rawValues(fileBytes()), expected);
        QCOMPARE(restart.count(), edit == Edit::Language ? 1 : 0);
    }

private:
    static QString keyOf(Edit edit)
    {
        switch (edit) {
        case Edit::Depth:
            return QStringLiteral("Ingest-ParsingOption/MaximumFolderDepth");
        case Edit::MxfFiles:
            return QStringLiteral("Ingest-ParsingOption/AreMxfFilesParsed");
        case Edit::AssetmapSubfolders:
            return QStringLiteral("Ingest-ParsingOption/AreAssetmapSubFoldersParsed");
        case Edit::Language:
            return QStringLiteral("Language-Info/Language");
        }
        return {};
    }

    // Changes the control as the operator does (a depth of 12, then 13; the
    // other word of a flag; German), and returns the value the file is to
    // hold; empty when the edit could not be made.
    QString makeEdit(Edit edit, int nth)
    {
        switch (edit) {
        case Edit::Depth:
            pageChild<QSpinBox>("m_folderDepth")->setValue(12 + nth);
            return QString::number(12 + nth);
        case Edit::MxfFiles:
        case Edit::AssetmapSubfolders: {
            auto *combo = pageChild<QComboBox>(edit == Edit::MxfFiles ? "m_mxfFilesParsed" : "m_assetmapSubfoldersParsed");
            const QString other = combo->currentText() == QLatin1String("True") ? "False" : "True";
            combo->setCurrentIndex(combo->findText(other));
            return other;
        }
        case Edit::Language: {
            ModalAnswerer yes {QStringLiteral("Yes")};
            languageButton(QStringLiteral("Deutsch"))->click();
            return yes.answered() ? QStringLiteral("de") : QString();
        }
        }
        return {};
    }

    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsoleSettingsUnread)
#include "tst_consolesettingsunread.moc"
