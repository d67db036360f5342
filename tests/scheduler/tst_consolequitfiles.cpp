// The files the console writes itself as it quits, the access file and the
// window's place in the settings file, on a disk that stops answering: a
// write held before its sync or in its rename. Each road that writes them
// (a stop signal, Close, the window's close request, a language change's
// restart; Logout writes neither) waits for them until a stop signal's
// bound, which then ends the console without them: the stop's line names
// what was cut, and each file holds its old content or the new, whole,
// with nothing left beside it. A write the disk refuses is named in the
// line with its reason, never passed over as "nothing was unsaved". The
// settings a page saves on the way (an ingest option) are written off the
// GUI thread within a bound, in the order they were asked for, and a stop
// cuts one the disk holds as it cuts the quit's own.
#include "CApplication.h"
#include "CBoundedWrite.h"
#include "CCentralWidget.h"
#include "CFileWriter.h"
#include "CLogoutIndicator.h"
#include "CMainWindow.h"
#include "CRunningWrites.h"
#include "CSettingsWidget.h"
#include "CSettingsStore.h"
#include "CStopBounds.h"
#include "CStopSignals.h"
#include "CUserAccessSettings.h"
#include "CUtil.h"
#include "ConsoleHarness.h"
#include "DiskLetGo.h"
#include "GuiTestMain.h"
#include "ModalSequence.h"
#include "PageIndexes.h"
#include "SettingsFile.h"
#include "SettingsPageLanguages.h"
#include "TestLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <optional>
#include <vector>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

enum class QuitRoad { Stop, Close, CloseRequest, Restart };
enum class QuitFile { Access, Place };
// A save of the settings file a page asks for.
enum class SettingsSave { IngestOption, UserName, SchedulerInterval };

QByteArray quitFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString DepthKey = QStringLiteral("Ingest-ParsingOption/MaximumFolderDepth");
const QString UserNameKey = QStringLiteral("Last-Successful-User/UserName");

QSpinBox *folderDepth()
{
    return CSettingsWidget::instance()->findChild<QSpinBox *>(QStringLiteral("m_folderDepth"));
}

// The files beside the target that bear its name: the writer's new files
// do, after a dot.
QStringList namesakeFiles(const QString &path)
{
    const QFileInfo info(path);
    return info.dir().entryList({QLatin1Char('*') + info.fileName() + QLatin1Char('*')},
        QDir::Files | QDir::Hidden);
}

} // namespace

Q_DECLARE_METATYPE(QuitRoad)
Q_DECLARE_METATYPE(QuitFile)
Q_DECLARE_METATYPE(SettingsSave)
Q_DECLARE_METATYPE(CFileWriter::Step)

class TestConsoleQuitFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init();
    void cleanup();

    void aHeldWriteIsCutAtTheStopsBound_data();
    void aHeldWriteIsCutAtTheStopsBound();
    void aFailedWriteIsNamedInTheStopLine_data();
    void aFailedWriteIsNamedInTheStopLine();
    void aHeldLanguageWriteLeavesTheConsoleAsItWas_data();
    void aHeldLanguageWriteLeavesTheConsoleAsItWas();
    void aHeldSettingsSaveLeavesThePageTurning_data();
    void aHeldSettingsSaveLeavesThePageTurning();
    void aStopCutsAHeldSettingsSave_data();
    void aStopCutsAHeldSettingsSave();
    void settingsSavesKeepTheirOrder();
    void aSettingNotWrittenIsNamedInTheStopLine_data();
    void aSettingNotWrittenIsNamedInTheStopLine();

private:
    // The Settings page shown, its folder depth set to a value other than
    // the one it shows: that value.
    int changeFolderDepth();
    // The page asks for the save (a change of the folder depth, a logout
    // and login): true once it has ended.
    bool askSave(SettingsSave save);

    bool leave(QuitRoad road);

    std::unique_ptr<ConsoleHarness> m_console;
    std::unique_ptr<CStopSignals> m_watcher;
    SettingsContent m_settings;
};

void TestConsoleQuitFiles::init()
{
    m_settings = readSettingsFile();
    writeSettingsFile({{QStringLiteral("Test/Marker"), QStringLiteral("before the quit")}});
    CApplication::loadLanguageSettings(QStringLiteral("English"));
    m_console = std::make_unique<ConsoleHarness>();
    QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    QVERIFY(m_console->login(QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword)));
    // The pages made in the turns after the login are made: the Scheduler
    // writes its setting then, which a test does not count among its own.
    for (int index : {scheduler_widget_index, projection_widget_index, ingest_widget_index, monitoring_widget_index})
        QTRY_VERIFY_WITH_TIMEOUT(!m_console->pages()->isPagePending(index), ConsoleHarness::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!CRunningWrites::instance()->isWriting(), ConsoleHarness::WaitMs);
    // Nothing runs out by the speed of the build; the test says when.
    m_console->window()->stopBounds()->setBounds(ConsoleHarness::WaitMs, ConsoleHarness::WaitMs);
    m_watcher = std::make_unique<CStopSignals>();
    CMainWindow *window = m_console->window();
    connect(m_watcher.get(), &CStopSignals::stopAsked, window,
        [window](int number) { window->stopOnSignal(CStopSignals::name(number)); });
}

void TestConsoleQuitFiles::cleanup()
{
    m_watcher.reset();
    m_console.reset();
    CApplication::setRestartValue(false);
    CApplication::loadLanguageSettings(QStringLiteral("en"));
    writeSettingsFile(m_settings);
}

bool TestConsoleQuitFiles::leave(QuitRoad road)
{
    switch (road) {
    case QuitRoad::Stop:
        return ::raise(SIGTERM) == 0;
    case QuitRoad::Close:
        return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose"));
    case QuitRoad::CloseRequest:
        m_console->window()->close();
        return true;
    case QuitRoad::Restart: {
        if (!m_console->triggerMenuEntry(QStringLiteral("contextMenuActionSettings"))
            || !m_console->waitForPage(settings_widget_index))
            return false;
        QRadioButton *deutsch = languageButton(QStringLiteral("Deutsch"));
        if (!deutsch)
            return false;
        ModalSequence yes({ModalSequence::press(QStringLiteral("Yes"))});
        deutsch->click();
        return QTest::qWaitFor([&yes] { return yes.done(); }, ConsoleHarness::WaitMs) && yes.unexpected() == 0;
    }
    }
    return false;
}

void TestConsoleQuitFiles::aHeldWriteIsCutAtTheStopsBound_data()
{
    QTest::addColumn<QuitRoad>("road");
    QTest::addColumn<QuitFile>("file");
    QTest::addColumn<CFileWriter::Step>("step");
    QTest::addColumn<QString>("cut");
    const QString accessNot = QStringLiteral("the access file not written within the stop's bound, its file stays "
                                             "as it was");
    const QString accessPerhaps = QStringLiteral("the access file perhaps not written: its file was taking the old "
                                                 "one's place and holds the old content or the new, whole");
    const QString placeNot = QStringLiteral("the window's place not written within the stop's bound, its file stays "
                                            "as it was");
    const QString placePerhaps = QStringLiteral("the window's place perhaps not written: its file was taking the old "
                                                "one's place and holds the old content or the new, whole");
    // The window's place is written after the access file: one held there
    // holds it too.
    const QString both = accessNot + QStringLiteral("; ") + placeNot;
    const QString bothInRename = accessPerhaps + QStringLiteral("; ") + placeNot;
    using S = CFileWriter::Step;
    QTest::newRow("stop, access file's sync") << QuitRoad::Stop << QuitFile::Access << S::Sync << both;
    QTest::newRow("stop, access file's rename") << QuitRoad::Stop << QuitFile::Access << S::Rename << bothInRename;
    QTest::newRow("stop, window place's sync") << QuitRoad::Stop << QuitFile::Place << S::Sync << placeNot;
    QTest::newRow("stop, window place's rename") << QuitRoad::Stop << QuitFile::Place << S::Rename << placePerhaps;
    QTest::newRow("Close, access file's sync") << QuitRoad::Close << QuitFile::Access << S::Sync << both;
    QTest::newRow("Close, window place's rename") << QuitRoad::Close << QuitFile::Place << S::Rename << placePerhaps;
    QTest::newRow("close request, access file's rename")
        << QuitRoad::CloseRequest << QuitFile::Access << S::Rename << bothInRename;
    QTest::newRow("close request, window place's sync") << QuitRoad::CloseRequest << QuitFile::Place << S::Sync
                                                        << placeNot;
    QTest::newRow("restart, access file's sync") << QuitRoad::Restart << QuitFile::Access << S::Sync << both;
    QTest::newRow("restart, window place's rename") << QuitRoad::Restart << QuitFile::Place << S::Rename
                                                    << placePerhaps;
}

// The road is taken with nothing unsaved; the disk stops answering once its
// quit begins (the leave's wait holds it until then: a restart writes its
// language before), in the file's write at the step. The quit waits for the
// disk, whatever the road; a stop signal (the road's own, or one sent once
// the write is held) ends it at the stop's bound, as the console has it,
// counted from the moment the write is held. The line says what was cut:
// the file stays as it was, or, cut in its rename, holds its old content
// or the new; the window's place behind a held access file is not begun.
// Let go once the console has quit, the write ends as it began.
void TestConsoleQuitFiles::aHeldWriteIsCutAtTheStopsBound()
{
    QFETCH(QuitRoad, road);
    QFETCH(QuitFile, file);
    QFETCH(CFileWriter::Step, step);
    QFETCH(QString, cut);
    CMainWindow *window = m_console->window();
    const QString path
        = file == QuitFile::Access ? CUserAccessSettings::accessFilePath() : CSettingsStore::filePath();
    const QString placePath = CSettingsStore::filePath();
    bool gateHeld = false;
    connect(window, &CMainWindow::signalBeforeQuit, this, [&] {
        window->holdLeave();
        gateHeld = true;
    });
    const qsizetype logStart = readLogFiles().size();

    QVERIFY(leave(road));
    QTRY_VERIFY_WITH_TIMEOUT(gateHeld, ConsoleHarness::WaitMs);
    const QByteArray before = quitFileBytes(path);
    const QByteArray placeBefore = quitFileBytes(placePath);
    QVERIFY(!before.isEmpty());
    CFileWriter::HeldStep disk(step, path);
    // A quit that waits for the disk is let go after a while, so that the
    // test fails rather than hangs.
    PendrelTest::DiskLetGo diskWatch(disk, ConsoleHarness::WaitMs);
    window->releaseLeave();
    QTRY_VERIFY_WITH_TIMEOUT(disk.waitUntilHeld(0), ConsoleHarness::WaitMs);
    QVERIFY2(!diskWatch.letGo(), "the quit waited for the disk");
    // Meanwhile the window stays, saying what it waits for: it does not
    // vanish while the console still runs.
    QVERIFY(window->isVisible());
    QVERIFY(window->getLogoutIndicator()->isVisible());
    QCOMPARE(window->getLogoutIndicator()->findChild<QLabel *>(QStringLiteral("m_logoutMessage"))->text(),
        QStringLiteral("Please wait, closing: saving the console files"));
    // The bound as the console has it, from now on: a running bound starts
    // again with it, the others start at the signal.
    window->stopBounds()->setBounds(ConsoleHarness::WaitMs, CStopBounds::AllMs);
    if (road != QuitRoad::Stop)
        QVERIFY(leave(QuitRoad::Stop));

    QTRY_VERIFY_WITH_TIMEOUT(window->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY2(!diskWatch.letGo(), "the quit waited for the disk");
    QVERIFY(disk.waitUntilHeld(0));
    QVERIFY(!window->isVisible());
    QVERIFY(!CApplication::getRestartValue());
    const QString what = file == QuitFile::Access ? QStringLiteral("the write of the access file")
                                                  : QStringLiteral("the write of the window's place");
    QVERIFY2(CMainWindow::leftWork().contains(what), qPrintable(CMainWindow::leftWork().join(", ")));
    const QString log = readLogFiles().mid(logStart);
    QVERIFY2(log.contains(QStringLiteral("WARN root <> - SIGTERM received: the console quits - ") + cut),
        qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("received: the console quits")), 1);
    QCOMPARE(quitFileBytes(path), before);
    QCOMPARE(quitFileBytes(placePath), placeBefore);

    // Let go: a write called off leaves its file as it was, one cut in its
    // rename puts the new content in place, whole; nothing else is left.
    disk.release();
    QTRY_VERIFY_WITH_TIMEOUT(!CMainWindow::leftWorkRunning(), ConsoleHarness::WaitMs);
    const QByteArray after = quitFileBytes(path);
    if (step == CFileWriter::Step::Sync) {
        QCOMPARE(after, before);
    } else if (file == QuitFile::Access) {
        // The quit's document, whole: it holds the levels the session
        // asked for that the file lacked.
        QVERIFY(after != before);
        QVERIFY(CUserAccessSettings::CheckAccessMgtFileValid(path));
    } else {
        const SettingsContent settings = readSettingsFile();
        QCOMPARE(settings.value(QStringLiteral("Test/Marker")), QStringLiteral("before the quit"));
        QCOMPARE(settings.value(QStringLiteral("MainWindow-Geometry/W")), QString::number(window->width()));
    }
    // The window's place behind a held access file was never begun.
    if (file == QuitFile::Access)
        QCOMPARE(quitFileBytes(placePath), placeBefore);
    QCOMPARE(namesakeFiles(path), QStringList {QFileInfo(path).fileName()});
}

void TestConsoleQuitFiles::aFailedWriteIsNamedInTheStopLine_data()
{
    QTest::addColumn<CFileWriter::Step>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("why");
    QTest::newRow("a full disk") << CFileWriter::Step::Write << ENOSPC
                                 << QStringLiteral("writing it failed: No space left on device");
    QTest::newRow("a read-only file system at the rename")
        << CFileWriter::Step::Rename << EROFS
        << QStringLiteral("it could not take the old file's place: Read-only file system");
}

// A stop with nothing unsaved whose own files cannot be written (the disk
// fails, it does not hold): the stop line names each failed write and why,
// at WARN, never "nothing was unsaved"; each file stays as it was.
void TestConsoleQuitFiles::aFailedWriteIsNamedInTheStopLine()
{
    QFETCH(CFileWriter::Step, step);
    QFETCH(int, error);
    QFETCH(QString, why);
    CMainWindow *window = m_console->window();
    const QString accessPath = CUserAccessSettings::accessFilePath();
    const QString placePath = CSettingsStore::filePath();
    const QByteArray accessBefore = quitFileBytes(accessPath);
    const QByteArray placeBefore = quitFileBytes(placePath);
    QVERIFY(!accessBefore.isEmpty());
    const qsizetype logStart = readLogFiles().size();
    CFileWriter::InjectedFailure disk(step, error);

    QVERIFY(leave(QuitRoad::Stop));
    QTRY_VERIFY_WITH_TIMEOUT(window->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY(!window->isVisible());
    const QString log = readLogFiles().mid(logStart);
    const QString line = QStringLiteral("WARN root <> - SIGTERM received: the console quits - the access file not "
                                        "written, its file stays as it was: %1; the window's place not written, "
                                        "its file stays as it was: %1\n")
                             .arg(why);
    QVERIFY2(log.contains(line), qPrintable(log));
    QVERIFY2(!log.contains(QStringLiteral("nothing was unsaved")), qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("received: the console quits")), 1);
    QCOMPARE(quitFileBytes(accessPath), accessBefore);
    QCOMPARE(quitFileBytes(placePath), placeBefore);
    QCOMPARE(namesakeFiles(accessPath), QStringList {QFileInfo(accessPath).fileName()});
    QCOMPARE(namesakeFiles(placePath), QStringList {QFileInfo(placePath).fileName()});
}

void TestConsoleQuitFiles::aHeldLanguageWriteLeavesTheConsoleAsItWas_data()
{
    QTest::addColumn<CFileWriter::Step>("step");
    QTest::addColumn<QString>("line");
    QTest::newRow("the trial's sync")
        << CFileWriter::Step::Sync
        << QStringLiteral("The trial of the language de in the settings file had not ended within %1 ms: called "
                          "off, the file stays as it was");
    QTest::newRow("the write's rename")
        << CFileWriter::Step::Rename
        << QStringLiteral("The write of the language de to the settings file had not ended within %1 ms: its file "
                          "was taking the old one's place and holds the old content or the new, whole");
}

// A language change's restart on a disk that stops answering: the trial of
// the language held in its sync, or its write held in its rename. The
// question's "Yes" returns while the disk holds the write (the GUI turns);
// at the write's bound the console stays as it was, in its language, on
// the Settings page, and says the language was not changed. Let go, the
// held write ends as it began, and the next change restarts the console.
void TestConsoleQuitFiles::aHeldLanguageWriteLeavesTheConsoleAsItWas()
{
    QFETCH(CFileWriter::Step, step);
    QFETCH(QString, line);
    CMainWindow *window = m_console->window();
    const QString path = CSettingsStore::filePath();
    const QByteArray before = quitFileBytes(path);
    QVERIFY(!before.isEmpty());
    QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionSettings")));
    QVERIFY(m_console->waitForPage(settings_widget_index));
    const qsizetype logStart = readLogFiles().size();
    {
        CFileWriter::HeldStep disk(step, path);
        PendrelTest::DiskLetGo diskWatch(disk, ConsoleHarness::WaitMs);
        QVERIFY(leave(QuitRoad::Restart));
        QVERIFY2(!diskWatch.letGo(), "the restart waited for the disk");
        QVERIFY(disk.waitUntilHeld(0));
        QTRY_VERIFY_WITH_TIMEOUT(readLogFiles().mid(logStart).contains(line.arg(CBoundedWrite::BoundMs)),
            ConsoleHarness::WaitMs);
        QCoreApplication::processEvents();
        QVERIFY2(!diskWatch.letGo(), "the restart waited for the disk");
        QVERIFY(disk.waitUntilHeld(0));
        QVERIFY(!window->hasQuit());
        QVERIFY(window->isVisible());
        QVERIFY(!CApplication::getRestartValue());
        QCOMPARE(checkedLanguage(), QStringLiteral("English"));
        QCOMPARE(m_console->currentPage(), int(settings_widget_index));
        QVERIFY(CSettingsWidget::instance()->isEnabled());
        QCOMPARE(quitFileBytes(path), before);
        disk.release();
    }
    // Let go: the trial leaves the file as it was; the write cut in its
    // rename puts its content in place, whole.
    const QString held = step == CFileWriter::Step::Sync ? QString() : QStringLiteral("de");
    QTRY_COMPARE_WITH_TIMEOUT(readSettingsFile().value(QLatin1String(CUtil::LanguageKey)), held,
        ConsoleHarness::WaitMs);
    QCOMPARE(readSettingsFile().value(QStringLiteral("Test/Marker")), QStringLiteral("before the quit"));
    // The trial's new file goes once the trial has ended.
    QTRY_COMPARE_WITH_TIMEOUT(namesakeFiles(path), QStringList {QFileInfo(path).fileName()}, ConsoleHarness::WaitMs);

    // The disk answers again: the change restarts the console.
    if (step == CFileWriter::Step::Rename)
        QVERIFY(languageButton(QStringLiteral("English"))->isChecked());
    QVERIFY(leave(QuitRoad::Restart));
    QTRY_VERIFY_WITH_TIMEOUT(window->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY(CApplication::getRestartValue());
    QCOMPARE(readSettingsFile().value(QLatin1String(CUtil::LanguageKey)), QStringLiteral("de"));
}

int TestConsoleQuitFiles::changeFolderDepth()
{
    if (!m_console->triggerMenuEntry(QStringLiteral("contextMenuActionSettings"))
        || !m_console->waitForPage(settings_widget_index))
        return -1;
    QSpinBox *depth = folderDepth();
    const int chosen = depth->value() == 7 ? 8 : 7;
    depth->setValue(chosen);
    return chosen;
}

void TestConsoleQuitFiles::aHeldSettingsSaveLeavesThePageTurning_data()
{
    QTest::addColumn<CFileWriter::Step>("step");
    QTest::addColumn<QString>("line");
    QTest::newRow("its sync")
        << CFileWriter::Step::Sync
        << QStringLiteral("The write of the ingest settings to the settings file had not ended within %1 ms: "
                          "called off, the file stays as it was");
    QTest::newRow("its rename")
        << CFileWriter::Step::Rename
        << QStringLiteral("The write of the ingest settings to the settings file had not ended within %1 ms: its "
                          "file was taking the old one's place and holds the old content or the new, whole");
}

// An ingest option changed on the Settings page on a disk that stops
// answering, in the save's sync or its rename: the change returns while
// the disk holds the save (the GUI turns), and at the save's bound the log
// says it was called off, the file as it was. Let go, the save called off
// leaves the file as it was, the one cut in its rename puts the change in
// place, whole; nothing is left beside the file.
void TestConsoleQuitFiles::aHeldSettingsSaveLeavesThePageTurning()
{
    QFETCH(CFileWriter::Step, step);
    QFETCH(QString, line);
    const QString path = CSettingsStore::filePath();
    const QByteArray before = quitFileBytes(path);
    const QString depthBefore = readSettingsFile().value(DepthKey);
    QVERIFY(!depthBefore.isEmpty());
    const qsizetype logStart = readLogFiles().size();
    int chosen = -1;
    {
        CFileWriter::HeldStep disk(step, path);
        PendrelTest::DiskLetGo diskWatch(disk, ConsoleHarness::WaitMs);
        chosen = changeFolderDepth();
        QVERIFY(chosen >= 0);
        QVERIFY2(!diskWatch.letGo(), "the page waited for the disk");
        QVERIFY(disk.waitUntilHeld(0));
        QTRY_VERIFY_WITH_TIMEOUT(readLogFiles().mid(logStart).contains(line.arg(CBoundedWrite::BoundMs)),
            ConsoleHarness::WaitMs);
        QVERIFY2(!diskWatch.letGo(), "the page waited for the disk");
        QVERIFY(disk.waitUntilHeld(0));
        QVERIFY(CSettingsWidget::instance()->isEnabled());
        QCOMPARE(folderDepth()->value(), chosen);
        QCOMPARE(quitFileBytes(path), before);
        disk.release();
    }
    const QString held = step == CFileWriter::Step::Sync ? depthBefore : QString::number(chosen);
    QTRY_VERIFY_WITH_TIMEOUT(!CRunningWrites::instance()->isWriting(), ConsoleHarness::WaitMs);
    QCOMPARE(readSettingsFile().value(DepthKey), held);
    QCOMPARE(readSettingsFile().value(QStringLiteral("Test/Marker")), QStringLiteral("before the quit"));
    QCOMPARE(namesakeFiles(path), QStringList {QFileInfo(path).fileName()});
}

void TestConsoleQuitFiles::aStopCutsAHeldSettingsSave_data()
{
    QTest::addColumn<CFileWriter::Step>("step");
    QTest::addColumn<QString>("cut");
    // The window's place waits for the settings file behind the save.
    const QString placeNot = QStringLiteral("; the window's place not written within the stop's bound, its file "
                                            "stays as it was");
    QTest::newRow("its sync") << CFileWriter::Step::Sync
                              << QStringLiteral("the ingest settings not written within the stop's bound, its file "
                                                "stays as it was")
            + placeNot;
    QTest::newRow("its rename") << CFileWriter::Step::Rename
                                << QStringLiteral("the ingest settings perhaps not written: its file was taking the "
                                                  "old one's place and holds the old content or the new, whole")
            + placeNot;
}

// A stop signal while the disk holds the save of an ingest option: the
// console ends at the stop's bound, counted from the moment the save is
// held, without it; the line says what became of it and of the window's
// place, which waits behind it, and the file is as it was. Let go once the
// console has quit, the save ends as it began.
void TestConsoleQuitFiles::aStopCutsAHeldSettingsSave()
{
    QFETCH(CFileWriter::Step, step);
    QFETCH(QString, cut);
    CMainWindow *window = m_console->window();
    const QString path = CSettingsStore::filePath();
    const QByteArray before = quitFileBytes(path);
    const QString depthBefore = readSettingsFile().value(DepthKey);
    const qsizetype logStart = readLogFiles().size();
    CFileWriter::HeldStep disk(step, path);
    PendrelTest::DiskLetGo diskWatch(disk, ConsoleHarness::WaitMs);
    const int chosen = changeFolderDepth();
    QVERIFY(chosen >= 0);
    QVERIFY2(!diskWatch.letGo(), "the page waited for the disk");
    QVERIFY(disk.waitUntilHeld(0));
    window->stopBounds()->setBounds(ConsoleHarness::WaitMs, CStopBounds::AllMs);
    QVERIFY(leave(QuitRoad::Stop));

    QTRY_VERIFY_WITH_TIMEOUT(window->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY2(!diskWatch.letGo(), "the quit waited for the disk");
    QVERIFY(disk.waitUntilHeld(0));
    QVERIFY(!window->isVisible());
    QVERIFY2(CMainWindow::leftWork().contains(QStringLiteral("the write of the ingest settings")),
        qPrintable(CMainWindow::leftWork().join(", ")));
    const QString log = readLogFiles().mid(logStart);
    const QString stopLine = QStringLiteral("WARN root <> - SIGTERM received: the console quits - ") + cut;
    QVERIFY2(log.contains(stopLine + QLatin1Char('\n')), qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("received: the console quits")), 1);
    QCOMPARE(quitFileBytes(path), before);

    disk.release();
    QTRY_VERIFY_WITH_TIMEOUT(!CMainWindow::leftWorkRunning(), ConsoleHarness::WaitMs);
    const QString held = step == CFileWriter::Step::Sync ? depthBefore : QString::number(chosen);
    QCOMPARE(readSettingsFile().value(DepthKey), held);
    QCOMPARE(readSettingsFile().value(QStringLiteral("Test/Marker")), QStringLiteral("before the quit"));
    QCOMPARE(namesakeFiles(path), QStringList {QFileInfo(path).fileName()});
}

// Saves of one setting asked for one after the other while the disk holds
// the first: none holds the GUI, and each goes once the one before it has
// ended, so that the file ends with the value of the last one told
// written, never an earlier one.
void TestConsoleQuitFiles::settingsSavesKeepTheirOrder()
{
    constexpr int Saves = 24;
    const QString key = QStringLiteral("Test/Order");
    const QString path = CSettingsStore::filePath();
    std::vector<std::optional<CBoundedWrite::Outcome>> outcomes(Saves);
    {
        CFileWriter::HeldStep disk(CFileWriter::Step::Sync, path);
        PendrelTest::DiskLetGo diskWatch(disk, ConsoleHarness::WaitMs);
        for (int i = 0; i < Saves; ++i) {
            CSettingsStore::Change change;
            change.set.insert(key, QString::number(i));
            CBoundedWrite::saveSettings(this, QStringLiteral("the order's value %1").arg(i), change,
                [&outcomes, i](CBoundedWrite::Outcome outcome) { outcomes[std::size_t(i)] = outcome; });
            QVERIFY(disk.waitUntilHeld(0));
        }
        QVERIFY2(!diskWatch.letGo(), "a save waited for the disk");
        disk.release();
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(outcomes.cbegin(), outcomes.cend(),
                                 [](const std::optional<CBoundedWrite::Outcome> &told) { return told.has_value(); }),
        ConsoleHarness::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!CRunningWrites::instance()->isWriting(), ConsoleHarness::WaitMs);
    int lastWritten = -1;
    for (int i = 0; i < Saves; ++i) {
        if (*outcomes[std::size_t(i)] == CBoundedWrite::Outcome::Written)
            lastWritten = i;
    }
    QVERIFY(lastWritten >= 0);
    QCOMPARE(readSettingsFile().value(key), QString::number(lastWritten));
    QCOMPARE(readSettingsFile().value(QStringLiteral("Test/Marker")), QStringLiteral("before the quit"));
}

void TestConsoleQuitFiles::aSettingNotWrittenIsNamedInTheStopLine_data()
{
    QTest::addColumn<SettingsSave>("save");
    QTest::addColumn<bool>("savedAgain");
    QTest::addColumn<QString>("said");
    const QString ingest
        = QStringLiteral("the ingest settings not saved: the value the page shows could not be written");
    const QString userName
        = QStringLiteral("the last user's name not saved: the value the page shows could not be written");
    const QString interval = QStringLiteral("the scheduler's auto-save interval not saved: the value the console "
                                            "uses could not be written");
    QTest::newRow("an ingest option") << SettingsSave::IngestOption << false << ingest;
    QTest::newRow("an ingest option written at a later change") << SettingsSave::IngestOption << true << QString();
    QTest::newRow("the last user's name") << SettingsSave::UserName << false << userName;
    QTest::newRow("the last user's name written at the next login") << SettingsSave::UserName << true << QString();
    // The login that makes the Scheduler page again saves the user's name
    // as well.
    QTest::newRow("the scheduler's interval")
        << SettingsSave::SchedulerInterval << false << userName + QStringLiteral("; ") + interval;
    QTest::newRow("the scheduler's interval written at the next login")
        << SettingsSave::SchedulerInterval << true << QString();
}

// A setting whose save the disk refused (told at once where a page asked
// for it) and a stop signal once the disk takes writes again: the file
// does not hold what the console shows or goes on with, and the stop's
// line says so, never that nothing was unsaved. Saved again and written,
// the setting is no longer named.
void TestConsoleQuitFiles::aSettingNotWrittenIsNamedInTheStopLine()
{
    QFETCH(SettingsSave, save);
    QFETCH(bool, savedAgain);
    QFETCH(QString, said);
    // A save of what the file holds already writes nothing; the Scheduler
    // saves its interval only where the file holds none.
    SettingsContent file = readSettingsFile();
    file.insert(UserNameKey, QStringLiteral("someone else"));
    if (save == SettingsSave::SchedulerInterval)
        file.remove(QLatin1String(CUtil::SchedulerAutoSaveIntervalKey));
    writeSettingsFile(file);
    {
        CFileWriter::InjectedFailure disk(CFileWriter::Step::Write, ENOSPC);
        QVERIFY(askSave(save));
    }
    QCOMPARE(readSettingsFile(), file);
    if (savedAgain) {
        QVERIFY(askSave(save));
        QVERIFY(readSettingsFile() != file);
    }
    const qsizetype logStart = readLogFiles().size();
    QVERIFY(leave(QuitRoad::Stop));
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    const QString log = readLogFiles().mid(logStart);
    const QString line = said.isEmpty()
        ? QStringLiteral("INFO root <> - SIGTERM received: the console quits - nothing was unsaved\n")
        : QStringLiteral("WARN root <> - SIGTERM received: the console quits - %1\n").arg(said);
    QVERIFY2(log.contains(line), qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("received: the console quits")), 1);
}

bool TestConsoleQuitFiles::askSave(SettingsSave save)
{
    switch (save) {
    case SettingsSave::IngestOption:
        if (m_console->currentPage() == settings_widget_index)
            folderDepth()->setValue(folderDepth()->value() + 1);
        else if (changeFolderDepth() < 0)
            return false;
        break;
    case SettingsSave::UserName:
    case SettingsSave::SchedulerInterval: {
        // The pages are made again at the login: the Scheduler's reads its
        // interval then.
        const std::size_t logouts = m_console->requestCount("Logout");
        if (!m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout"))
            || !m_console->waitForRequest("Logout", logouts + 1) || !m_console->waitForPage(login_widget_index)
            || !m_console->login(QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword))
            || !QTest::qWaitFor([this] { return !m_console->pages()->isPagePending(scheduler_widget_index); },
                                ConsoleHarness::WaitMs))
            return false;
        break;
    }
    }
    return QTest::qWaitFor([] { return !CRunningWrites::instance()->isWriting(); }, ConsoleHarness::WaitMs);
}

PENDREL_GUI_TEST_MAIN(TestConsoleQuitFiles)
#include "tst_consolequitfiles.moc"
