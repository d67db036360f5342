// A show edited while the server restarted: every request of the ended
// session is refused (10509), so the show can only be saved after a new
// login. The question of every road out then offers to keep it for the
// next login, in a file beside the settings file; the next login of a user
// who may edit shows opens it again, unsaved, and a save sends it as usual.
// The file goes once the show is saved or discarded, outlives the console
// object, and an odd file in its place is left alone.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CClipItem.h"
#include "CFileWriter.h"
#include "CKeptShowFile.h"
#include "CKeptShowReader.h"
#include "CKeptShowWriter.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPlayListEditorModel.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CShowDetailedInformation.h"
#include "CShowBrowserWidget.h"
#include "CShowEditorWidget.h"
#include "CStopBounds.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "HostileDocuments.h"
#include "ModalAnswerer.h"
#include "ModalSequence.h"
#include "OddFiles.h"
#include "PageIndexes.h"
#include "SettingsFile.h"
#include "ShowEditorConsole.h"
#include "ShowOfDocumentSize.h"
#include "TestLog.h"
#include "ThreadHold.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace PendrelTest;
using namespace PendrelTest::ShowEditorConsole;
using namespace smsConstants;

namespace {

enum class Leave { Logout, Close, CloseEvent, Relogin };
// What happens to "Evening" on the server while its edit is kept.
enum class Meanwhile { Nothing, OtherConsoleSaves, OtherConsoleSavesOverAnOlderFile, OtherConsoleDeletes };
// What keeps the kept show from being written.
enum class WriteFault { Injected, FullFileSystem };
// What ends the session while the kept show is read.
enum class EndDuringRead { Logout, Close, Stop };
// What keeps the show while its file is written.
enum class KeepBy { Logout, Stop, StopDuringTheLogoutsKeep };

const QString Keep = QStringLiteral("Keep for next login");
const QString SessionGoneText = QStringLiteral("Show has unsaved changes. \nThey can be saved only after a new login.");

QString keptFile()
{
    return CKeptShowFile::filePath(CKeptShowFile::currentServer());
}

// The notice of a show opened again, with who kept it when as the file says.
QString reopenedText(const QString &title, const QString &keeper)
{
    CShowDetailedInformation show;
    CKeptShowFile::Keeper kept;
    if (CKeptShowFile::read(CKeptShowFile::currentServer(), show, nullptr, nullptr, &kept) != CKeptShowFile::State::Kept
        || kept.operatorName != keeper || !kept.keptAt.isValid()) {
        return QStringLiteral("<no keeper %1 in the file>").arg(keeper);
    }
    return QStringLiteral("\"%1\", kept by %2 on %3, is open again in the Show editor. Save it to keep it.")
        .arg(title, keeper, QLocale().toString(kept.keptAt.toLocalTime(), QLocale::ShortFormat));
}

// The kept show's files in its folder: the file itself and any other
// (a temporary file left behind).
QStringList keptShowFiles()
{
    return QDir(QFileInfo(keptFile()).absolutePath())
        .entryList({QStringLiteral("*kept-show*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// A show of `clips` black clips, as a console of many clips keeps one.
CShowDetailedInformation showOfManyClips(int clips)
{
    CShowDetailedInformation show;
    show.setId(QStringLiteral("show-long"));
    show.setContentTitleText(QStringLiteral("Long"));
    for (int i = 0; i < clips; ++i) {
        CClipItem clip;
        clip.setClipType(ClipType::BlackClip);
        clip.setTitle(QStringLiteral("Black %1").arg(i));
        clip.setId(QStringLiteral("black-%1").arg(i));
        clip.setDurationInMilliSeconds(10000);
        show.addClipItem(quint32(i), clip);
    }
    return show;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The thread the window's kept show reader reads on.
QThread *readerThread(CMainWindow *window)
{
    auto *reader = window ? window->findChild<CKeptShowReader *>() : nullptr;
    return reader ? reader->readerThread() : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(EndDuringRead)
Q_DECLARE_METATYPE(KeepBy)
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Meanwhile)
Q_DECLARE_METATYPE(WriteFault)
Q_DECLARE_METATYPE(CFileWriter::Step)

class TestConsoleKeptShow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keptAcrossARestartedServer_data();
    void keptAcrossARestartedServer();
    void aRefusedSaveIsShownAndThenKeepIsOffered();
    void keptShowIsCheckedAgainstTheServersCopy_data();
    void keptShowIsCheckedAgainstTheServersCopy();
    void discardedKeptShowGoes();
    void takingTheServersCopyEndsTheKeptShow();
    void keptByOneOperatorOpenedForAnother();
    void anUntitledShowIsNamedSo();
    void aShowThatCannotBeKeptIsToldWithTheReason_data();
    void aShowThatCannotBeKeptIsToldWithTheReason();
    void anEmptyOrCutShortFileOfOursIsReplaced_data();
    void anEmptyOrCutShortFileOfOursIsReplaced();
    void oddFilesAreLeftAlone_data();
    void oddFilesAreLeftAlone();
    void questionInEachLanguage_data();
    void questionInEachLanguage();
    void aKeptShowOfManyClipsIsReadWhileTheGuiGoesOn();
    void aSessionEndedDuringTheReadLeavesTheFile_data();
    void aSessionEndedDuringTheReadLeavesTheFile();
    void theConsoleGoesWithoutWaitingForAHeldRead_data();
    void theConsoleGoesWithoutWaitingForAHeldRead();
    void anotherShowLoadedDuringTheReadIsNotReplaced();
    void aShowIsKeptOnlyAsLargeAsItIsReadBack_data();
    void aShowIsKeptOnlyAsLargeAsItIsReadBack();
    void aKeepOfManyClipsIsWrittenWhileTheGuiGoesOn_data();
    void aKeepOfManyClipsIsWrittenWhileTheGuiGoesOn();
    void nothingIsAddedWhileALogoutsKeepIsWritten();

private:
    // A console on a fresh simulator with "Evening", the manager on the
    // show editor.
    bool startConsole();
    // "Evening" loaded with Edit and the trailer added: "*Evening", three
    // clips.
    bool editEvening();
    // The server restarts: the session is gone, the next main status has no
    // user and its notification offers Re-login.
    bool restartServer();
    // "Evening" edited, the server restarted, the show kept on Re-login:
    // the login page.
    bool keepEveningOverARelogin();
    bool leave(Leave how);
    // The leave went on: the login page, or the window gone at the quit.
    bool hasLeft(Leave how);
    int clipCount() const { return m_tab->getCPlayListWidget()->getPlaylistModel()->getClipCount(); }
    int storedClips();
    // A kept show of `clips` clips in the file, the console on the login
    // page.
    bool keepManyClipsAndLogOut(int clips);
    // Logs the manager in, up to the first status (the kept show's read
    // started, not waited for).
    bool logInWithoutWaiting();

    std::unique_ptr<ConsoleHarness> m_console;
    QPointer<CShowEditorWidget> m_page;
    QPointer<CPlayListEditorWidget> m_tab;
};

void TestConsoleKeptShow::initTestCase()
{
    startTestLog();
}

void TestConsoleKeptShow::init()
{
    writeSettingsFile({});
    QVERIFY(startConsole());
}

void TestConsoleKeptShow::cleanup()
{
    // Named while the console still knows its server; removed once no
    // keep of the test is written any more.
    const QString kept = m_console ? keptFile() : QString();
    QTRY_VERIFY_WITH_TIMEOUT(!CKeptShowWriter::instance()->isWriting(), ConsoleHarness::WaitMs);
    m_console.reset();
    if (!kept.isEmpty())
        removeOddFile(kept);
    CApplication::setRestartValue(false);
}

bool TestConsoleKeptShow::startConsole()
{
    m_console.reset();
    m_console = std::make_unique<ConsoleHarness>();
    if (!m_console->started() || !seedEvening(*m_console))
        return false;
    m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
    m_tab = m_page ? m_page->getCPlayListEditorWidget() : nullptr;
    return m_page;
}

bool TestConsoleKeptShow::editEvening()
{
    if (!editListedShow(m_page, QStringLiteral("show-evening")) || clipCount() != 2)
        return false;
    return dragComposition(m_page, QStringLiteral("cpl-trailer")) && clipCount() == 3
        && m_tab->tabText(0) == shownTitle(QStringLiteral("*Evening"));
}

bool TestConsoleKeptShow::restartServer()
{
    if (!m_console->waitForStatusAnswered())
        return false;
    m_console->sim().reboot();
    if (!m_console->pollTick() || !m_console->waitForStatusAnswered())
        return false;
    return QTest::qWaitFor([] { return CNotificationManager::instance()->currentNotification() != nullptr; },
        ConsoleHarness::WaitMs);
}

bool TestConsoleKeptShow::keepEveningOverARelogin()
{
    if (!editEvening() || !restartServer())
        return false;
    {
        ModalSequence question({ModalSequence::press(Keep)});
        if (!leave(Leave::Relogin) || !question.done())
            return false;
    }
    return hasLeft(Leave::Relogin);
}

bool TestConsoleKeptShow::leave(Leave how)
{
    switch (how) {
    case Leave::Logout:
        return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout"));
    case Leave::Close:
        return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose"));
    case Leave::CloseEvent:
        m_console->window()->close();
        return true;
    case Leave::Relogin: {
        CNotificationWidget *note = CNotificationManager::instance()->currentNotification();
        auto *button = note ? note->findChild<QAbstractButton *>(QStringLiteral("m_notificationButton")) : nullptr;
        if (!button)
            return false;
        button->click();
        return true;
    }
    }
    return false;
}

bool TestConsoleKeptShow::hasLeft(Leave how)
{
    // The login page may stand ready before the leave has ended (a keep's
    // file is written first): the session is left once logged out.
    if (how == Leave::Logout || how == Leave::Relogin) {
        return QTest::qWaitFor(
                   [this] { return m_console->window()->loginStage() == CMainWindow::LoginStage::LoggedOut; },
                   ConsoleHarness::WaitMs)
            && m_console->waitForLoginPage();
    }
    return QTest::qWaitFor([this] { return !m_console->window()->isVisible(); }, ConsoleHarness::WaitMs);
}

int TestConsoleKeptShow::storedClips()
{
    return m_console->sim().state().access([](CSimStateData &data) {
        const CSimShow *show = data.content.shows().find("show-evening");
        return show ? int(show->summary.clips.size()) : -1;
    });
}

void TestConsoleKeptShow::keptAcrossARestartedServer_data()
{
    QTest::addColumn<Leave>("how");
    QTest::newRow("Logout") << Leave::Logout;
    QTest::newRow("Close") << Leave::Close;
    QTest::newRow("close event") << Leave::CloseEvent;
    QTest::newRow("Re-login") << Leave::Relogin;
}

// Kept on the way out; the next login (in a new console object after a
// quit) opens it unsaved and names it; a save sends it and the file goes.
void TestConsoleKeptShow::keptAcrossARestartedServer()
{
    QFETCH(Leave, how);
    QVERIFY(editEvening());
    QVERIFY(restartServer());

    {
        ModalSequence question({ModalSequence::press(Keep)});
        QVERIFY(leave(how));
        QVERIFY(question.done());
        QCOMPARE(question.unexpected(), 0);
        QCOMPARE(question.titles(), QStringList {QStringLiteral("Unsaved show")});
        QCOMPARE(question.texts().first(), QStringList {SessionGoneText});
        QCOMPARE(question.buttons().first(), (QStringList {QStringLiteral("Cancel"), Keep, QStringLiteral("Discard")}));
    }
    QVERIFY(hasLeft(how));
    QCOMPARE(m_console->requestCount("AddShow"), std::size_t(0));
    QVERIFY(QFileInfo(keptFile()).isFile());
    QCOMPARE(QFileInfo(keptFile()).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    const QString reopened = reopenedText(QStringLiteral("Evening"), QStringLiteral("manager"));

    // After a quit, as after the process ends: a new console on a server
    // that holds "Evening" as before.
    if (how == Leave::Close || how == Leave::CloseEvent) {
        QVERIFY(startConsole());
    } else {
        m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
        QVERIFY(m_page);
        m_tab = m_page->getCPlayListEditorWidget();
    }
    QVERIFY(m_tab->isModified());
    QVERIFY(m_tab->holdsKeptShow());
    QCOMPARE(m_tab->tabText(0), shownTitle(QStringLiteral("*Evening")));
    QCOMPARE(clipCount(), 3);
    CNotificationWidget *note = CNotificationManager::instance()->persistentNotification();
    QVERIFY(note);
    QCOMPARE(note->title(), QStringLiteral("Unsaved show"));
    QCOMPARE(note->text(), reopened);
    QCOMPARE(storedClips(), 2);

    QSignalSpy saved(m_tab->getCPlayListWidget(), &CPlayListWidget::signalAddShowSuccessful);
    QVERIFY(chooseMenuEntry(*m_console, m_tab, QStringLiteral("contextMenuActionSave")));
    QVERIFY(saved.wait(ConsoleHarness::WaitMs));
    QCOMPARE(storedClips(), 3);
    QCOMPARE(storedIds(*m_console, "Evening"), QStringList {QStringLiteral("show-evening")});
    QVERIFY(!m_tab->isModified());
    QVERIFY(!QFileInfo::exists(keptFile()));
}

// Before the console has read a main status since the restart, the
// question still offers Save: the refusal is shown at once, and the next
// question offers keeping the show.
void TestConsoleKeptShow::aRefusedSaveIsShownAndThenKeepIsOffered()
{
    QVERIFY(editEvening());
    QVERIFY(m_console->waitForStatusAnswered());
    m_console->sim().reboot();
    QSignalSpy refused(m_tab->getCPlayListWidget(), &CPlayListWidget::signalAddShowFailed);
    NotificationSpy told;
    {
        ModalSequence save({ModalSequence::press(QStringLiteral("Save"))});
        QVERIFY(leave(Leave::Logout));
        QVERIFY(save.done());
        QCOMPARE(save.titles(), QStringList {QStringLiteral("Save show")});
    }
    QTRY_VERIFY_WITH_TIMEOUT(!refused.isEmpty(), ConsoleHarness::WaitMs);
    QCOMPARE(refused.first().first().toInt(), 10509);
    // Shown without the operator having to come back to the window first.
    QTRY_COMPARE_WITH_TIMEOUT(told.shown(), 1, ConsoleHarness::WaitMs);
    QCOMPARE(CNotificationManager::instance()->persistentNotification()->text(),
        QStringLiteral("no user logged in - command rejected"));
    QVERIFY(m_tab->isModified());
    QCOMPARE(m_console->currentPage(), show_editor_widget_index);

    ModalSequence question({ModalSequence::press(Keep)});
    QVERIFY(leave(Leave::Logout));
    QVERIFY(question.done());
    QCOMPARE(question.texts().first(), QStringList {SessionGoneText});
    QVERIFY(hasLeft(Leave::Logout));
    QVERIFY(QFileInfo(keptFile()).isFile());
}

void TestConsoleKeptShow::keptShowIsCheckedAgainstTheServersCopy_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<bool>("asked");
    // The notice after the save; empty when the save says nothing.
    QTest::addColumn<QString>("told");
    QTest::newRow("unchanged on the server") << Meanwhile::Nothing << false << QString();
    QTest::newRow("saved by another console") << Meanwhile::OtherConsoleSaves << true << QString();
    // A file kept by an earlier version holds no copy to compare with: the
    // save goes unchecked, as it went then, and the notice on opening it
    // knows neither who kept it nor when.
    QTest::newRow("file without the server's copy") << Meanwhile::OtherConsoleSavesOverAnOlderFile << false
                                                    << QString();
    // Saved back all the same (the operator's edit), but not silently.
    QTest::newRow("deleted by another console")
        << Meanwhile::OtherConsoleDeletes << false
        << QStringLiteral("\"Evening\" had been deleted on the server: the save created it again.");
}

// The kept show's save after the next login is checked against the copy it
// was read from, as any save over a show read from the server: another
// console's save in between asks, an unchanged server copy does not.
void TestConsoleKeptShow::keptShowIsCheckedAgainstTheServersCopy()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(bool, asked);
    QFETCH(QString, told);
    QVERIFY(keepEveningOverARelogin());
    QFile file(keptFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray document = file.readAll();
    file.close();
    const QRegularExpression serverCopy(QStringLiteral("<\\?pendrel-server-copy [0-9a-f]{64}\\?>"));
    QVERIFY2(serverCopy.match(QString::fromUtf8(document)).hasMatch(), document.left(200).constData());
    if (meanwhile == Meanwhile::OtherConsoleSavesOverAnOlderFile) {
        document = QString::fromUtf8(document)
                       .remove(serverCopy)
                       .remove(QRegularExpression(QStringLiteral("<\\?pendrel-kept-(by|at) [^?]*\\?>")))
                       .toUtf8();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(document), document.size());
        file.close();
    }
    const bool savedMeanwhile = meanwhile == Meanwhile::OtherConsoleSaves
        || meanwhile == Meanwhile::OtherConsoleSavesOverAnOlderFile;
    if (savedMeanwhile)
        QVERIFY(otherConsoleSavesEvening(*m_console, {QStringLiteral("cpl-feature")}));
    QCOMPARE(storedClips(), savedMeanwhile ? 3 : 2);
    const QString reopened = meanwhile == Meanwhile::OtherConsoleSavesOverAnOlderFile
        ? QStringLiteral("\"Evening\", kept at the last session, is open again in the Show editor. Save it to keep it.")
        : reopenedText(QStringLiteral("Evening"), QStringLiteral("manager"));

    m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QVERIFY(m_tab->holdsKeptShow());
    QCOMPARE(CNotificationManager::instance()->persistentNotification()->text(), reopened);
    if (meanwhile == Meanwhile::OtherConsoleDeletes) {
        QVERIFY(m_console->sim().state().access([](CSimStateData &data) {
            return data.content.deleteShows({"show-evening"}, data.player) == SimResult::Success;
        }));
        QCOMPARE(storedClips(), -1);
    }
    QList<ModalSequence::Step> steps;
    if (asked)
        steps.append(ModalSequence::press(QStringLiteral("Overwrite")));
    ModalSequence question(steps);
    QSignalSpy saved(m_tab->getCPlayListWidget(), &CPlayListWidget::signalAddShowSuccessful);
    QVERIFY(chooseMenuEntry(*m_console, m_tab, QStringLiteral("contextMenuActionSave")));
    QVERIFY(saved.wait(ConsoleHarness::WaitMs));
    QCOMPARE(question.unexpected(), 0);
    QCOMPARE(question.answered(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(question.titles(), QStringList {QStringLiteral("Show changed on the server")});
    // This console's edit: the feature and the trailer twice.
    QCOMPARE(storedClips(), 3);
    QCOMPARE(m_console->sim().state().access([](CSimStateData &data) {
        const CSimShow *show = data.content.shows().find("show-evening");
        return show ? show->summary.clips.back().id : std::string();
    }), std::string("cpl-trailer"));
    QVERIFY(!m_tab->isModified());
    QVERIFY(!QFileInfo::exists(keptFile()));
    if (!told.isEmpty())
        QTRY_COMPARE_WITH_TIMEOUT(CNotificationManager::instance()->persistentNotification()->text(), told,
            ConsoleHarness::WaitMs);
    else
        QVERIFY(!CNotificationManager::instance()->persistentNotification()->text().contains(QStringLiteral("deleted")));
}

// The kept show opened again and discarded: the file goes, nothing is sent.
void TestConsoleKeptShow::discardedKeptShowGoes()
{
    QVERIFY(keepEveningOverARelogin());
    const QString reopened = reopenedText(QStringLiteral("Evening"), QStringLiteral("manager"));
    m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QVERIFY(m_tab->holdsKeptShow());
    QPointer<CNotificationWidget> note = CNotificationManager::instance()->persistentNotification();
    QVERIFY(note);
    QCOMPARE(note->text(), reopened);
    QTRY_VERIFY_WITH_TIMEOUT(note->isVisible(), ConsoleHarness::WaitMs);

    // The server can take it now: the usual question.
    ModalSequence question({ModalSequence::press(QStringLiteral("Discard"))});
    QVERIFY(leave(Leave::Logout));
    QVERIFY(question.done());
    QCOMPARE(question.titles(), QStringList {QStringLiteral("Save show")});
    QVERIFY(hasLeft(Leave::Logout));
    QVERIFY(!QFileInfo::exists(keptFile()));
    QCOMPARE(m_console->requestCount("AddShow"), std::size_t(0));
    QCOMPARE(storedClips(), 2);
    // Its notice went with the editor, and is not back over the next
    // login's empty editor.
    QVERIFY(!note || !note->isVisible());
    m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QVERIFY(!m_tab->isModified());
    QCOMPARE(clipCount(), 0);
    note = CNotificationManager::instance()->persistentNotification();
    QVERIFY(!note || !note->isVisible() || note->text() != reopened);
}

// The kept show opened again, its save asks because another console saved
// the show meanwhile, and the operator takes the server's copy: the edit is
// gone for good, so its file goes and the next login opens nothing.
void TestConsoleKeptShow::takingTheServersCopyEndsTheKeptShow()
{
    QVERIFY(keepEveningOverARelogin());
    QVERIFY(otherConsoleSavesEvening(*m_console, {QStringLiteral("cpl-feature")}));
    m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QVERIFY(m_tab->holdsKeptShow());

    const std::size_t saves = m_console->requestCount("AddShow");
    {
        ModalSequence question({ModalSequence::press(QStringLiteral("Take server's copy"))});
        QVERIFY(chooseMenuEntry(*m_console, m_tab, QStringLiteral("contextMenuActionSave")));
        QTRY_VERIFY_WITH_TIMEOUT(question.done(), ConsoleHarness::WaitMs);
        QCOMPARE(question.titles(), QStringList {QStringLiteral("Show changed on the server")});
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isCheckingServerCopy(), ConsoleHarness::WaitMs);
    // The server's copy: the feature, the trailer and the feature again.
    QCOMPARE(clipCount(), 3);
    QVERIFY(!m_tab->isModified());
    QVERIFY(!m_tab->holdsKeptShow());
    QVERIFY(!QFileInfo::exists(keptFile()));
    QCOMPARE(m_console->requestCount("AddShow"), saves);

    // Nothing is asked on the way out, nothing opened at the next login.
    ModalSequence none({});
    QVERIFY(leave(Leave::Logout));
    QVERIFY(hasLeft(Leave::Logout));
    QCOMPARE(none.unexpected(), 0);
    m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QVERIFY(!m_tab->holdsKeptShow());
    QVERIFY(!m_tab->isModified());
}

// The show one operator kept opens for the next who may edit shows: the
// notice says whose it is and when it was kept, and so does the log.
void TestConsoleKeptShow::keptByOneOperatorOpenedForAnother()
{
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QVERIFY(keepEveningOverARelogin());
    CShowDetailedInformation show;
    CKeptShowFile::Keeper keeper;
    QCOMPARE(CKeptShowFile::read(CKeptShowFile::currentServer(), show, nullptr, nullptr, &keeper),
        CKeptShowFile::State::Kept);
    QCOMPARE(keeper.operatorName, QStringLiteral("manager"));
    QVERIFY(keeper.keptAt >= before && keeper.keptAt <= QDateTime::currentDateTimeUtc());
    const QString reopened = reopenedText(QStringLiteral("Evening"), QStringLiteral("manager"));

    const qsizetype logStart = readLogFiles().size();
    m_page = open(*m_console, QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword));
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QVERIFY(m_tab->holdsKeptShow());
    QCOMPARE(CNotificationManager::instance()->persistentNotification()->text(), reopened);
    QVERIFY(readLogFiles().mid(logStart).contains(
        QStringLiteral("Show editor: the show \"Evening\" kept by manager at %1 is open again, unsaved")
            .arg(keeper.keptAt.toString(Qt::ISODate))));
}

// A show never saved has no name: the log says so in words, never "".
void TestConsoleKeptShow::anUntitledShowIsNamedSo()
{
    // The playlist a login opens: untitled.
    QVERIFY(!m_tab->isShowNamed());
    QVERIFY(dragComposition(m_page, QStringLiteral("cpl-trailer")));
    QVERIFY(m_tab->isModified());
    QVERIFY(restartServer());
    const qsizetype logStart = readLogFiles().size();
    {
        ModalSequence question({ModalSequence::press(Keep)});
        QVERIFY(leave(Leave::Logout));
        QVERIFY(question.done());
    }
    QVERIFY(hasLeft(Leave::Logout));
    const QString log = readLogFiles().mid(logStart);
    QVERIFY2(log.contains(QStringLiteral("Kept show: the untitled show kept for the next login in ")), qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("\"\"")));
    m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QVERIFY(m_tab->holdsKeptShow());
    QCOMPARE(CNotificationManager::instance()->persistentNotification()->text(),
        reopenedText(QStringLiteral("untitled"), QStringLiteral("manager")));
    QVERIFY(readLogFiles().mid(logStart).contains(QStringLiteral("Show editor: the untitled show kept by manager")));
}

void TestConsoleKeptShow::aShowThatCannotBeKeptIsToldWithTheReason_data()
{
    QTest::addColumn<WriteFault>("fault");
    QTest::addColumn<CFileWriter::Step>("step");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a full disk on writing") << WriteFault::Injected << CFileWriter::Step::Write << ENOSPC
                                           << "writing it failed: No space left on device";
    QTest::newRow("a failed sync") << WriteFault::Injected << CFileWriter::Step::Sync << EIO
                                   << "it could not be synced to the disk: Input/output error";
    QTest::newRow("a failed rename") << WriteFault::Injected << CFileWriter::Step::Rename << EIO
                                     << "it could not take the old file's place: Input/output error";
    QTest::newRow("a real full file system") << WriteFault::FullFileSystem << CFileWriter::Step::Open << 0
                                             << "writing it failed: No space left on device";
}

// Keeping fails: the operator is told why and stays with the show, no file
// (empty or partial) is left; once the cause is gone, keeping works.
void TestConsoleKeptShow::aShowThatCannotBeKeptIsToldWithTheReason()
{
    QFETCH(WriteFault, fault);
    QFETCH(CFileWriter::Step, step);
    QFETCH(int, error);
    QFETCH(QString, reason);
    std::unique_ptr<FullSettingsFolder> fullDisk;
    std::unique_ptr<CFileWriter::InjectedFailure> injected;
    if (fault == WriteFault::FullFileSystem) {
        fullDisk = std::make_unique<FullSettingsFolder>();
        if (!fullDisk->isReady())
            QSKIP(qPrintable(QStringLiteral("no small file system for the settings folder: %1").arg(fullDisk->error())));
    }
    QVERIFY(editEvening());
    QVERIFY(restartServer());
    if (fault == WriteFault::Injected)
        injected = std::make_unique<CFileWriter::InjectedFailure>(step, error);
    {
        ModalSequence question({ModalSequence::press(Keep)});
        QVERIFY(leave(Leave::Logout));
        QVERIFY(question.done());
    }
    QTRY_COMPARE_WITH_TIMEOUT(CNotificationManager::instance()->persistentNotification()->text(),
        QStringLiteral("\"Evening\" could not be kept for the next login: %1").arg(reason), ConsoleHarness::WaitMs);
    QCOMPARE(m_console->window()->loginStage(), CMainWindow::LoginStage::Working);
    QVERIFY(m_tab && m_tab->isModified());
    QCOMPARE(keptShowFiles(), QStringList());
    QVERIFY(readLogFiles().contains(QStringLiteral("could not be written - %1").arg(reason)));

    injected.reset();
    if (fullDisk)
        QVERIFY(fullDisk->makeRoom());
    ModalSequence again({ModalSequence::press(Keep)});
    QVERIFY(leave(Leave::Logout));
    QVERIFY(again.done());
    QVERIFY(hasLeft(Leave::Logout));
    CShowDetailedInformation kept;
    QCOMPARE(CKeptShowFile::read(CKeptShowFile::currentServer(), kept), CKeptShowFile::State::Kept);
    QCOMPARE(kept.getClips()->size(), 3);
}

void TestConsoleKeptShow::anEmptyOrCutShortFileOfOursIsReplaced_data()
{
    QTest::addColumn<int>("cutAt");
    QTest::newRow("empty") << 0;
    QTest::newRow("cut in the declaration") << 9;
    QTest::newRow("cut before the root") << 60;
    QTest::newRow("cut in the middle") << -2;
    QTest::newRow("cut before the last character") << -1;
}

// A file of ours that an earlier write left empty or cut short is no show,
// and is neither opened nor in the way: the next keep replaces it.
void TestConsoleKeptShow::anEmptyOrCutShortFileOfOursIsReplaced()
{
    QFETCH(int, cutAt);
    CShowDetailedInformation show;
    show.setContentTitleText(QStringLiteral("Earlier"));
    show.setId(QStringLiteral("show-earlier"));
    QVERIFY(CKeptShowFile::write(CKeptShowFile::currentServer(), show, QString(), QStringLiteral("manager")));
    QFile file(keptFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray whole = file.readAll();
    file.close();
    // The document's last character is its root's closing ">".
    whole = whole.trimmed();
    const int size = cutAt >= 0 ? cutAt : cutAt == -1 ? int(whole.size()) - 1 : int(whole.size()) / 2;
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(whole.left(size)), qint64(size));
    file.close();

    QVERIFY(editEvening());
    QVERIFY(restartServer());
    {
        ModalSequence question({ModalSequence::press(Keep)});
        QVERIFY(leave(Leave::Logout));
        QVERIFY(question.done());
    }
    QVERIFY(hasLeft(Leave::Logout));
    CShowDetailedInformation kept;
    QCOMPARE(CKeptShowFile::read(CKeptShowFile::currentServer(), kept), CKeptShowFile::State::Kept);
    QCOMPARE(kept.getContentTitleText(), QStringLiteral("Evening"));
    QCOMPARE(kept.getClips()->size(), 3);
}

void TestConsoleKeptShow::oddFilesAreLeftAlone_data()
{
    QTest::addColumn<int>("odd");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << int(OddFile::Fifo) << QByteArray() << QString();
    QTest::newRow("directory") << int(OddFile::Directory) << QByteArray() << QString();
    QTest::newRow("device link") << int(OddFile::DeviceLink) << QByteArray() << QString();
    QTest::newRow("unreadable") << int(OddFile::Unreadable) << QByteArray() << QString();
    QTest::newRow("garbage") << -1 << QByteArray("\x01\x02 not a show <<<") << QStringLiteral("holds no show document");
    QTest::newRow("another document") << -1 << QByteArray("<?xml version=\"1.0\"?><UserAccess/>")
                                      << QStringLiteral("holds no show document");
    QTest::newRow("oversize") << -1 << QByteArray(int(CKeptShowFile::MaxFileSize) + 1, ' ') << QString();
    QTest::newRow("nested 20 000 deep") << -1 << HostileDocuments::nested("ShowPlaylist", 20000)
                                        << QStringLiteral("the document nests its elements more than 64 deep");
    QTest::newRow("more elements than a kept show holds")
        << -1 << HostileDocuments::manyElements("ShowPlaylist", int(CXmlIntake::KeptShow.elements))
        << QStringLiteral("the document has more than %1 elements").arg(CXmlIntake::KeptShow.elements);
    QByteArray declared = "<?xml version=\"1.0\"?><ShowPlaylist version=\"1.0\"><ClipList>";
    for (int clip = 0; clip < 2000; ++clip)
        declared += "<Clip xmlns:p=\"urn:example\"><Type>Black</Type><ContentTitleText>Black</ContentTitleText></Clip>";
    declared += "</ClipList></ShowPlaylist>";
    QTest::newRow("a namespace declared on every clip")
        << -1 << declared << QStringLiteral("the document has more than 1000 elements with attributes");
}

// An odd file in the kept show's place: the login opens nothing and the
// file stays as it was, told on screen at the login and once in the log;
// keeping a show fails with a notice and the operator stays.
void TestConsoleKeptShow::oddFilesAreLeftAlone()
{
    QFETCH(int, odd);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    ScopedFilePermissions obeyPermissions;
    const QString path = keptFile();
    if (odd >= 0) {
        QVERIFY(makeOddFile(OddFile(odd), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(content) == content.size());
    }
    const QFileInfo before(path);

    // Logged in again: nothing opened.
    m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout"));
    QVERIFY(m_console->waitForLoginPage());
    m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QVERIFY(!m_tab->isModified());
    QVERIFY(!m_tab->holdsKeptShow());
    const auto told = [] {
        const CNotificationWidget *note = CNotificationManager::instance()->persistentNotification();
        return note ? note->text() : QString();
    };
    QTRY_VERIFY_WITH_TIMEOUT(told().contains(QStringLiteral("cannot be opened, and its file %1 is left as it is")
                                                 .arg(path)),
                             ConsoleHarness::WaitMs);
    QVERIFY2(told().contains(reason), qPrintable(told()));
    // Told once per file and reason in the process (an earlier row may
    // have told it).
    const QString log = readLogFiles();
    QVERIFY(log.contains(QStringLiteral("Kept show: %1 is not used and left as it is").arg(path)));
    if (!reason.isEmpty())
        QVERIFY(log.contains(reason));

    // Keeping fails: told, and the operator stays with the show.
    QVERIFY(editEvening());
    QVERIFY(restartServer());
    ModalSequence question({ModalSequence::press(Keep)});
    QVERIFY(leave(Leave::Logout));
    QVERIFY(question.done());
    const QString notKept = QStringLiteral("\"Evening\" could not be kept for the next login: ");
    QTRY_VERIFY_WITH_TIMEOUT(
        CNotificationManager::instance()->persistentNotification()->text().startsWith(notKept), ConsoleHarness::WaitMs);
    if (!reason.isEmpty())
        QVERIFY2(CNotificationManager::instance()->persistentNotification()->text().contains(reason),
                 qPrintable(CNotificationManager::instance()->persistentNotification()->text()));
    QCOMPARE(m_console->window()->loginStage(), CMainWindow::LoginStage::Working);
    QVERIFY(m_tab);
    QVERIFY(m_tab->isModified());

    const QFileInfo after(path);
    QCOMPARE(after.exists(), before.exists());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
}

void TestConsoleKeptShow::questionInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *code : {"en", "fr", "ru", "de"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

// The question without Save, grabbed in the languages whose texts are the
// longest (the pictures are in the test's artifacts): every button whole.
void TestConsoleKeptShow::questionInEachLanguage()
{
    QFETCH(QString, language);
    CApplication::loadLanguageSettings(language);
    const auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
    QVERIFY(startConsole());
    QVERIFY(selectListedShow(m_page, QStringLiteral("show-evening")) && editSelectedShow(m_page));
    QSignalSpy loaded(m_tab->getCPlayListWidget(), &CPlayListWidget::signalShowDroppedOnTab);
    QVERIFY(loaded.wait(ConsoleHarness::WaitMs));
    QVERIFY(dragComposition(m_page, QStringLiteral("cpl-trailer")) && m_tab->isModified());
    QVERIFY(restartServer());
    QStringList cut;
    // The question looked at as an operator would, then closed by its cross.
    ModalAnswerer question(QStringLiteral("m_crossButton"));
    question.setBeforePress([&](QWidget *dialog) {
        m_console->grab(QStringLiteral("keep-question-") + language, dialog);
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && button->fontMetrics().horizontalAdvance(button->text()) > button->width())
                cut.append(button->text());
        }
    });
    QVERIFY(leave(Leave::Logout));
    QTRY_VERIFY_WITH_TIMEOUT(question.answered(), ConsoleHarness::WaitMs);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    QVERIFY(m_tab && m_tab->isModified());
}

bool TestConsoleKeptShow::keepManyClipsAndLogOut(int clips)
{
    if (!CKeptShowFile::write(CKeptShowFile::currentServer(), showOfManyClips(clips), QString(),
            QStringLiteral("manager")))
        return false;
    return leave(Leave::Logout) && hasLeft(Leave::Logout);
}

bool TestConsoleKeptShow::logInWithoutWaiting()
{
    return m_console->login(QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword))
        && m_console->waitForStatusAnswered();
}

// A kept show of 10 000 clips is read and parsed on the reader's thread:
// the login goes on and the GUI thread turns while the read runs (held
// here), the show is opened from the event loop once it has been read.
void TestConsoleKeptShow::aKeptShowOfManyClipsIsReadWhileTheGuiGoesOn()
{
    constexpr int Clips = 10000;
    QVERIFY(keepManyClipsAndLogOut(Clips));
    ThreadHold hold(readerThread(m_console->window()));
    QVERIFY(hold.holding());

    QVERIFY(logInWithoutWaiting());
    QVERIFY(m_console->window()->isReadingKeptShow());
    // The operator works meanwhile: the show editor opens, its lists fill.
    m_page = showEditorPage(*m_console);
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QVERIFY(m_console->window()->isReadingKeptShow());
    QVERIFY(!m_tab->isModified());
    QCOMPARE(clipCount(), 0);

    // Read now: the GUI thread keeps turning until the show is opened.
    int turns = 0;
    QTimer turning;
    connect(&turning, &QTimer::timeout, [&turns] { ++turns; });
    turning.start(0);
    QSignalSpy opened(m_tab->getCPlayListWidget(), &CPlayListWidget::signalShowDroppedOnTab);
    hold.release();
    QVERIFY(opened.wait(ConsoleHarness::WaitMs));
    QVERIFY(!m_console->window()->isReadingKeptShow());
    turning.stop();
    QVERIFY(turns > 0);
    QVERIFY(m_tab->holdsKeptShow());
    QVERIFY(m_tab->isModified());
    QCOMPARE(clipCount(), Clips);
    QCOMPARE(m_tab->tabText(0), shownTitle(QStringLiteral("*Long")));
    QCOMPARE(CNotificationManager::instance()->persistentNotification()->text(),
        reopenedText(QStringLiteral("Long"), QStringLiteral("manager")));
}

void TestConsoleKeptShow::aSessionEndedDuringTheReadLeavesTheFile_data()
{
    QTest::addColumn<EndDuringRead>("end");
    QTest::newRow("Logout") << EndDuringRead::Logout;
    QTest::newRow("Close") << EndDuringRead::Close;
    QTest::newRow("stop signal") << EndDuringRead::Stop;
}

// The session ends while the kept show is read: the leave waits for no
// question, a quit breaks the read off and waits for its end a short while
// only, its result is dropped, and the file stays as it was: the next
// login opens it.
void TestConsoleKeptShow::aSessionEndedDuringTheReadLeavesTheFile()
{
    QFETCH(EndDuringRead, end);
    constexpr int Clips = 2000;
    QVERIFY(keepManyClipsAndLogOut(Clips));
    const QByteArray kept = fileBytes(keptFile());
    QVERIFY(!kept.isEmpty());
    const QString logFileBefore = readLogFiles();
    {
        ThreadHold hold(readerThread(m_console->window()));
        QVERIFY(hold.holding());
        QVERIFY(logInWithoutWaiting());
        QVERIFY(m_console->window()->isReadingKeptShow());
        switch (end) {
        case EndDuringRead::Logout:
            QVERIFY(leave(Leave::Logout));
            QVERIFY(hasLeft(Leave::Logout));
            break;
        case EndDuringRead::Close:
        case EndDuringRead::Stop:
            if (end == EndDuringRead::Close)
                QVERIFY(leave(Leave::Close));
            else
                m_console->window()->stopOnSignal(QStringLiteral("SIGTERM"));
            // The quit breaks the read off and waits for its end a short
            // while only: it ends while the read is still held.
            QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
            break;
        }
        QVERIFY(m_console->window()->isReadingKeptShow());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_console->window()->isReadingKeptShow(), ConsoleHarness::WaitMs);
    if (end == EndDuringRead::Logout) {
        QCOMPARE(m_console->window()->loginStage(), CMainWindow::LoginStage::LoggedOut);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    }
    QCOMPARE(fileBytes(keptFile()), kept);
    if (end == EndDuringRead::Stop)
        QVERIFY(readLogFiles().mid(logFileBefore.size()).contains(
            QStringLiteral("SIGTERM received: the console quits - nothing was unsaved")));

    if (end == EndDuringRead::Logout) {
        m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
        QVERIFY(m_page);
        m_tab = m_page->getCPlayListEditorWidget();
    } else {
        QVERIFY(startConsole());
    }
    QVERIFY(m_tab->holdsKeptShow());
    QCOMPARE(clipCount(), Clips);
}

void TestConsoleKeptShow::theConsoleGoesWithoutWaitingForAHeldRead_data()
{
    QTest::addColumn<EndDuringRead>("end");
    QTest::newRow("Close") << EndDuringRead::Close;
    QTest::newRow("stop signal") << EndDuringRead::Stop;
}

// The console quits while the kept show is read (a hostile file within the
// bounds can keep its reader many seconds): neither the quit nor the
// window's end waits for the read, which ends by itself later; what it
// found goes nowhere and the file stays as it was for the next login.
void TestConsoleKeptShow::theConsoleGoesWithoutWaitingForAHeldRead()
{
    QFETCH(EndDuringRead, end);
    constexpr int Clips = 2000;
    QVERIFY(keepManyClipsAndLogOut(Clips));
    const QString path = keptFile();
    const QByteArray kept = fileBytes(path);
    QVERIFY(!kept.isEmpty());
    ThreadHold hold(readerThread(m_console->window()));
    QVERIFY(hold.holding());
    QVERIFY(logInWithoutWaiting());
    QVERIFY(m_console->window()->isReadingKeptShow());
    if (end == EndDuringRead::Close)
        QVERIFY(leave(Leave::Close));
    else
        m_console->window()->stopOnSignal(QStringLiteral("SIGTERM"));
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);

    // The window goes while the read is still held.
    hold.letGoIfWaitedFor(ConsoleHarness::WaitMs);
    m_console.reset();
    QVERIFY2(!hold.releasedWhileWaitedFor(), "the window's end waited for the read");
    QCOMPARE(CKeptShowReader::readsLeftRunning(), 1);
    QVERIFY(CMainWindow::leftWorkRunning());
    hold.release();
    QTRY_COMPARE_WITH_TIMEOUT(CKeptShowReader::readsLeftRunning(), 0, ConsoleHarness::WaitMs);
    QVERIFY(!CMainWindow::leftWorkRunning());
    QCOMPARE(fileBytes(path), kept);

    QVERIFY(startConsole());
    QVERIFY(m_tab->holdsKeptShow());
    QCOMPARE(clipCount(), Clips);
}

// The operator loads a show in the editor before the kept show has been
// read: the loaded show stays, the kept one is not opened, the operator is
// told, and its file stays as it was.
void TestConsoleKeptShow::anotherShowLoadedDuringTheReadIsNotReplaced()
{
    QVERIFY(keepManyClipsAndLogOut(20));
    const QByteArray kept = fileBytes(keptFile());
    {
        ThreadHold hold(readerThread(m_console->window()));
        QVERIFY(hold.holding());
        QVERIFY(logInWithoutWaiting());
        m_page = showEditorPage(*m_console);
        QVERIFY(m_page);
        m_tab = m_page->getCPlayListEditorWidget();
        QVERIFY(editEvening());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_console->window()->isReadingKeptShow(), ConsoleHarness::WaitMs);
    QCOMPARE(m_tab->tabText(0), shownTitle(QStringLiteral("*Evening")));
    QCOMPARE(clipCount(), 3);
    QVERIFY(!m_tab->holdsKeptShow());
    QTRY_COMPARE_WITH_TIMEOUT(CNotificationManager::instance()->persistentNotification()->text(),
        QStringLiteral("\"Long\", kept at an earlier session, is not opened: the Show editor holds another show. It "
                       "stays in its file %1 for the next login unless another show is kept in its place.")
            .arg(keptFile()),
        ConsoleHarness::WaitMs);
    QCOMPARE(fileBytes(keptFile()), kept);
}


void TestConsoleKeptShow::aShowIsKeptOnlyAsLargeAsItIsReadBack_data()
{
    QTest::addColumn<int>("clips");
    QTest::addColumn<qsizetype>("bytes"); // of the show's document, when no clips are given
    QTest::addColumn<bool>("kept");
    // Larger than a file of 4 MiB, as a show of the server's may be.
    QTest::newRow("30 000 clips") << 30000 << qsizetype(0) << true;
    // Beyond what the next login reads: not kept, and said so.
    QTest::newRow("120 000 clips") << 120000 << qsizetype(0) << false;
    // As large as a show the console saves, and opens again; one byte more
    // is saved nowhere.
    QTest::newRow("at the bound of a show") << 0 << CXmlIntake::ShowWritten.bytes << true;
    QTest::newRow("one byte over") << 0 << CXmlIntake::ShowWritten.bytes + 1 << false;
}

// A show is kept only where the next login reads it back whole; one too
// large for that is not kept, with the reason, and the show kept before
// stays as it was.
void TestConsoleKeptShow::aShowIsKeptOnlyAsLargeAsItIsReadBack()
{
    QFETCH(int, clips);
    QFETCH(qsizetype, bytes);
    QFETCH(bool, kept);
    const QString server = QStringLiteral("large.example");
    const QString path = CKeptShowFile::filePath(server);
    QVERIFY(CKeptShowFile::write(server, showOfManyClips(3), QString(), QStringLiteral("manager")));
    const QByteArray before = fileBytes(path);

    QString reason;
    const CShowDetailedInformation show
        = clips > 0 ? showOfManyClips(clips) : showOfDocumentSize(showOfManyClips(0), bytes);
    QCOMPARE(CKeptShowFile::write(server, show, QString(), QStringLiteral("manager"), &reason), kept);
    const CKeptShowFile::Reading reading = CKeptShowFile::readFile(path);
    QCOMPARE(reading.state, CKeptShowFile::State::Kept);
    if (kept) {
        QVERIFY(fileBytes(path).size() > 4 * 1024 * 1024);
        QCOMPARE(reading.show.getClipCount(), show.getClipCount());
    } else {
        QVERIFY2(reason.contains(QStringLiteral("larger than")), qPrintable(reason));
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(reading.show.getClipCount(), showOfManyClips(3).getClipCount());
    }
    CKeptShowFile::remove(server);
    QVERIFY(!QFile::exists(path));
}

void TestConsoleKeptShow::aKeepOfManyClipsIsWrittenWhileTheGuiGoesOn_data()
{
    QTest::addColumn<KeepBy>("by");
    QTest::newRow("Logout") << KeepBy::Logout;
    QTest::newRow("stop signal") << KeepBy::Stop;
    QTest::newRow("stop signal during the logout's keep") << KeepBy::StopDuringTheLogoutsKeep;
}

// A show of 10 000 clips is kept by a logout or a stop: the show is copied
// and its file written on the writer's thread (held here), the GUI thread
// turns meanwhile; the file stays as it was until the write is done, and
// the logout or quit goes on only then. A stop during the logout's keep
// waits for that one write; the file is whole, with the show as it stood.
void TestConsoleKeptShow::aKeepOfManyClipsIsWrittenWhileTheGuiGoesOn()
{
    QFETCH(KeepBy, by);
    constexpr int Clips = 10000;
    QVERIFY(keepManyClipsAndLogOut(Clips));
    const QByteArray before = fileBytes(keptFile());
    QVERIFY(logInWithoutWaiting());
    m_page = showEditorPage(*m_console);
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QTRY_COMPARE_WITH_TIMEOUT(clipCount(), Clips, ConsoleHarness::WaitMs);
    QVERIFY(dragComposition(m_page, QStringLiteral("cpl-trailer")));
    QCOMPARE(clipCount(), Clips + 1);
    if (by != KeepBy::Stop)
        QVERIFY(restartServer());
    const qsizetype logBefore = readLogFiles().size();

    ThreadHold hold(CKeptShowWriter::instance()->writerThread());
    QVERIFY(hold.holding());
    if (by != KeepBy::Stop) {
        ModalSequence question({ModalSequence::press(Keep)});
        QVERIFY(leave(Leave::Logout));
        QVERIFY(question.done());
    }
    if (by != KeepBy::Logout) {
        // The write is let go here before the stop's bound, on a build of
        // any speed.
        m_console->window()->stopBounds()->setBounds(ConsoleHarness::WaitMs, ConsoleHarness::WaitMs);
        m_console->window()->stopOnSignal(QStringLiteral("SIGTERM"));
    }
    // Back in its event loop: the GUI thread handles what is posted to it
    // while the file waits to be written.
    bool turned = false;
    QTimer::singleShot(0, m_console->window(), [&turned] { turned = true; });
    QTRY_VERIFY_WITH_TIMEOUT(turned, ConsoleHarness::WaitMs);
    QVERIFY(CKeptShowWriter::instance()->isWriting());
    QVERIFY(m_tab && m_tab->isKeeping());
    QCOMPARE(fileBytes(keptFile()), before);
    QVERIFY(!m_console->window()->hasQuit());
    QCOMPARE(m_console->window()->loginStage(), CMainWindow::LoginStage::Working);

    hold.release();
    if (by == KeepBy::Logout)
        QVERIFY(hasLeft(Leave::Logout));
    else
        QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY(!CKeptShowWriter::instance()->isWriting());
    CShowDetailedInformation kept;
    QCOMPARE(CKeptShowFile::read(CKeptShowFile::currentServer(), kept), CKeptShowFile::State::Kept);
    QCOMPARE(kept.getClips()->size(), Clips + 1);
    QCOMPARE(kept.getContentTitleText(), QStringLiteral("Long"));
    QCOMPARE(keptShowFiles(), QStringList {QFileInfo(keptFile()).fileName()});
    const QString log = readLogFiles().mid(logBefore);
    // One write, joined by the stop that came while it ran.
    QCOMPARE(log.count(QStringLiteral("Kept show: the show \"Long\" kept for the next login in")), 1);
    if (by != KeepBy::Logout) {
        QVERIFY(log.contains(QStringLiteral(
            "SIGTERM received: the console quits - the unsaved show \"Long\" kept for the next login")));
    }
}

// Logout answered Keep, the show's file held before it is written: an
// addition from the show browser changes nothing meanwhile, so that the
// kept file holds the playlist as it stands on screen.
void TestConsoleKeptShow::nothingIsAddedWhileALogoutsKeepIsWritten()
{
    QVERIFY(editEvening());
    QVERIFY(restartServer());
    ThreadHold hold(CKeptShowWriter::instance()->writerThread());
    QVERIFY(hold.holding());
    {
        ModalSequence question({ModalSequence::press(Keep)});
        QVERIFY(leave(Leave::Logout));
        QVERIFY(question.done());
    }
    QVERIFY(m_tab->isKeeping());

    // What each of the browser's add roads (its lists' menus) sends.
    CShowBrowserWidget *browser = m_page->getCShowBrowserWidget();
    CCplInfo feature;
    QVERIFY(browser->getInfo(QStringLiteral("cpl-feature"), feature));
    emit browser->signalAddCplInPlaylist(feature);
    QCOMPARE(clipCount(), 3);

    hold.release();
    QVERIFY(hasLeft(Leave::Logout));
    CShowDetailedInformation kept;
    QCOMPARE(CKeptShowFile::read(CKeptShowFile::currentServer(), kept), CKeptShowFile::State::Kept);
    QCOMPARE(kept.getClips()->size(), 3);
}

PENDREL_GUI_TEST_MAIN(TestConsoleKeptShow)
#include "tst_consolekeptshow.moc"
