// A stop signal sent to the console with a changed scheduler day and an
// unsaved show: it ends as Close does, without a question. The day is sent
// first (within the stop's bounds), the show is kept for the next login,
// and one log line says what was saved, kept, lost or not confirmed. What
// is still held at the bounds is not waited for.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CCommandManager.h"
#include "CCustomMimeData.h"
#include "CCustomPlaylistView.h"
#include "CDayScheduleContainer.h"
#include "CDayViewWidget.h"
#include "CFileWriter.h"
#include "CKeptShowFile.h"
#include "CKeptShowWriter.h"
#include "CLeaveGate.h"
#include "CLogoutIndicator.h"
#include "CMainWindow.h"
#include "CPlayListEditorModel.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CSchedulerData.h"
#include "CSchedulerScene.h"
#include "CSchedulerWidget.h"
#include "CShowDetailedInformation.h"
#include "CShowEditorWidget.h"
#include "CShowInfo.h"
#include "CShowSchedulerWidget.h"
#include "CSimFault.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CStopBounds.h"
#include "CStopSignals.h"
#include "ConsoleHarness.h"
#include "DiskLetGo.h"
#include "ICommandHandlerInterface.h"
#include "IMainStatusNotifierInterface.h"
#include "GuiTestMain.h"
#include "ModalSequence.h"
#include "PageIndexes.h"
#include "SchedulerConsole.h"
#include "SettingsFile.h"
#include "ShowEditorConsole.h"
#include "TestLog.h"
#include "ThreadHold.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSemaphore>
#include <QTimer>
#include <QtTest>

#include <csignal>

using namespace PendrelTest;
using namespace PendrelTest::ShowEditorConsole;
using namespace SchedulerConsole;
using namespace smsConstants;

namespace {

// Holds the command worker in the notice of the main status it asked for,
// where breaking its request off does not reach (as a connect to a server
// that does not answer, or a long answer's parse), until released.
class HeldNotice : public IMainStatusNotifierInterface
{
public:
    void notifyMainStatus(int, CMainStatus *) override
    {
        m_entered.release();
        m_gate.acquire();
    }
    void notifyProductInformation(int, CProductInformation *) override { }
    void notifyGetErrorMessageMap(int, CErrorMessageMap *) override { }
    void notifyGetCurrentSessions(int, CCurrentSessionInformation *) override { }

    bool holding() { return m_entered.tryAcquire(1, ConsoleHarness::WaitMs); }
    void release()
    {
        if (!m_released)
            m_gate.release();
        m_released = true;
    }

private:
    QSemaphore m_entered;
    QSemaphore m_gate;
    bool m_released = false;
};

// Where the show's write is held at a stop: not at all, on the writer's
// thread before it begins, or in its rename on a disk that stopped there.
enum class WriteHeld { No, BeforeIt, InItsRename };

} // namespace

Q_DECLARE_METATYPE(WriteHeld)

class TestConsoleStopSignal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init();
    void cleanup();

    void stopSavesKeepsAndSays_data();
    void stopSavesKeepsAndSays();
    void nothingUnsavedIsSaidToo();
    void anOpenQuestionIsClosedFirst();
    void aLostServerIsNotWaitedFor();
    void aShowThatCannotBeKeptIsSaidLost_data();
    void aShowThatCannotBeKeptIsSaidLost();
    void aDiscardedShowIsNotKeptByALaterStop();
    void noEditWhileTheDayIsWaitedFor_data();
    void noEditWhileTheDayIsWaitedFor();
    void whatIsHeldAtTheBoundIsNotWaitedFor_data();
    void whatIsHeldAtTheBoundIsNotWaitedFor();
    void aDayChangedOnTheServerIsNotReplaced();

private:
    // "Evening" loaded with Edit and the trailer added: "*Evening".
    bool editEvening();
    // Page 12 in week view with "Evening" placed at 20:00 on the day.
    bool changeDay(const QDate &date);
    // A watcher as the start routine has it, and the signal sent to this
    // process.
    void sendStop(int signalNumber);
    // The titles of the playlist's clips, in their order on screen.
    QStringList shownClips() const;

    std::unique_ptr<ConsoleHarness> m_console;
    std::unique_ptr<CStopSignals> m_watcher;
    // Let go before the console goes, which joins the worker it holds.
    std::unique_ptr<HeldNotice> m_heldNotice;
    QPointer<CShowEditorWidget> m_page;
    QPointer<CPlayListEditorWidget> m_tab;
};

void TestConsoleStopSignal::init()
{
    writeSettingsFile({});
    m_heldNotice = std::make_unique<HeldNotice>();
    m_console = std::make_unique<ConsoleHarness>();
    QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    m_console->sim().state().access(
        [](CSimStateData &data) { data.mainStatus.timeZoneOffsetInMinutes = OffsetMinutes; });
    m_console->sim().clock().setManual((utc(Today, QTime(11, 0)) - OffsetMinutes * 60) * 1000);
    QVERIFY(seedEvening(*m_console));
    m_page = open(*m_console, QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword));
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
    QVERIFY(setServerWallClock(*m_console, Today, QTime(11, 0)));
    // What a stop saves and keeps is looked at here, not its bounds: they
    // do not run out on a build of any speed, but where a test says so.
    m_console->window()->stopBounds()->setBounds(ConsoleHarness::WaitMs, ConsoleHarness::WaitMs);
}

void TestConsoleStopSignal::cleanup()
{
    m_watcher.reset();
    if (m_heldNotice)
        m_heldNotice->release();
    const QString kept = m_console ? CKeptShowFile::filePath(CKeptShowFile::currentServer()) : QString();
    m_console.reset();
    m_heldNotice.reset();
    if (!kept.isEmpty())
        QFile::remove(kept);
}

bool TestConsoleStopSignal::editEvening()
{
    if (!editListedShow(m_page, QStringLiteral("show-evening")))
        return false;
    return dragComposition(m_page, QStringLiteral("cpl-trailer")) && m_tab->isModified();
}

bool TestConsoleStopSignal::changeDay(const QDate &date)
{
    auto *page = static_cast<CSchedulerWidget *>(m_console->pages()->page(scheduler_widget_index));
    CSchedulerScene *scene = page->calendarPart()->dayView()->scene();
    QSignalSpy rebuilt(scene->schedulerData(), &CSchedulerData::signalUpdateScene);
    m_console->pages()->slotShowCurrentWidget(scheduler_widget_index);
    if (!m_console->waitForPage(scheduler_widget_index) || !(rebuilt.count() > 0 || rebuilt.wait(15000)))
        return false;
    page->calendarPart()->slotShowWeekView();
    rebuilt.wait(15000);
    CDayScheduleContainer *column = scene->getDayScheduleContainer(date);
    if (!column)
        return false;
    scene->updateMagnetValue(6);
    CCustomMimeData payload;
    payload.setMimeType(QStringLiteral("CShowInfo"));
    payload.setShowInfo(new CShowInfo(makeShow(QStringLiteral("Evening"), 60)));
    const QPointF at(column->xOnScene() + 100, column->yOnScene() + 1200 + 0.5);
    return deliverDrop(*scene, &payload, at) && page->pendingDays() == QList<QDate> {date};
}

void TestConsoleStopSignal::sendStop(int signalNumber)
{
    m_watcher = std::make_unique<CStopSignals>();
    CMainWindow *window = m_console->window();
    connect(m_watcher.get(), &CStopSignals::stopAsked, window,
        [window](int number) { window->stopOnSignal(CStopSignals::name(number)); });
    QCOMPARE(::raise(signalNumber), 0);
}

QStringList TestConsoleStopSignal::shownClips() const
{
    const CPlayListEditorModel *model = m_tab->getCPlayListWidget()->getPlaylistModel();
    QStringList titles;
    // Row 0 is the place to drop before the first clip.
    for (int row = 1; row < model->rowCount(); ++row) {
        CClipItem clip;
        if (model->getClipItemByIndex(row, clip))
            titles.append(clip.getTitle());
    }
    return titles;
}

void TestConsoleStopSignal::stopSavesKeepsAndSays_data()
{
    QTest::addColumn<int>("signalNumber");
    // The operation the server refuses during the stop, if any.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("line");
    QTest::newRow("SIGTERM") << SIGTERM << QString()
                             << QStringLiteral("INFO root <> - SIGTERM received: the console quits - scheduler changes "
                                               "of 15/06 saved; the unsaved show \"Evening\" kept for the next login");
    const QString lost = QStringLiteral("WARN root <> - %1 received: the console quits - scheduler changes of 15/06 "
                                        "lost: the server did not confirm them; the unsaved show \"Evening\" kept for "
                                        "the next login");
    QTest::newRow("SIGHUP, the day refused") << SIGHUP << QStringLiteral("UpdateSchedule") << lost.arg(QStringLiteral("SIGHUP"));
    QTest::newRow("SIGINT, the day's server copy not read")
        << SIGINT << QStringLiteral("GetSchedule") << lost.arg(QStringLiteral("SIGINT"));
}

void TestConsoleStopSignal::stopSavesKeepsAndSays()
{
    QFETCH(int, signalNumber);
    QFETCH(QString, refused);
    QFETCH(QString, line);
    QVERIFY(editEvening());
    const QDate day = Today.addDays(3);
    QVERIFY(changeDay(day));
    if (!refused.isEmpty()) {
        QVERIFY(m_console->sim().faults().add(refused.toStdString(), CSimFault::result(65000)));
        // Bounds no run reaches: the quit must go on because the day was
        // answered, not because a bound ran out.
        m_console->window()->stopBounds()->setBounds(10 * ConsoleHarness::WaitMs, 10 * ConsoleHarness::WaitMs);
        m_console->window()->leaveGate()->setBoundMs(10 * ConsoleHarness::WaitMs);
    }
    const QString keptPath = CKeptShowFile::filePath(CKeptShowFile::currentServer());
    const std::size_t updates = m_console->requestCount("UpdateSchedule");
    const qsizetype logStart = readLogFiles().size();

    sendStop(signalNumber);
    if (QTest::currentTestFailed())
        return;
    // A refused day is not sent again during the stop: once the server has
    // answered it, the quit goes on and names it lost.
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY(!m_console->window()->stopBounds()->hasRunOut());
    QVERIFY(!m_console->window()->isVisible());
    QCOMPARE(m_console->requestCount("UpdateSchedule") > updates, refused != QLatin1String("GetSchedule"));
    QCOMPARE(serverShows(*m_console),
        !refused.isEmpty() ? QStringList() : QStringList {day.toString(Qt::ISODate) + QStringLiteral("T18:00 Evening")});
    // No question was asked, no show sent.
    QCOMPARE(m_console->requestCount("AddShow"), std::size_t(0));

    QVERIFY(QFileInfo(keptPath).isFile());
    CShowDetailedInformation kept;
    QCOMPARE(CKeptShowFile::read(CKeptShowFile::currentServer(), kept), CKeptShowFile::State::Kept);
    QCOMPARE(kept.getContentTitleText(), QStringLiteral("Evening"));
    QCOMPARE(kept.getId(), QStringLiteral("show-evening"));
    QCOMPARE(kept.getClips()->size(), 3);

    const QString log = readLogFiles().mid(logStart);
    QVERIFY2(log.contains(line), qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("received: the console quits")), 1);
}

// On the login page there is nothing to keep: the line says so.
void TestConsoleStopSignal::nothingUnsavedIsSaidToo()
{
    QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
    QVERIFY(m_console->waitForLoginPage());
    const qsizetype logStart = readLogFiles().size();
    sendStop(SIGINT);
    // Said once the quit's own files are written, after the window went.
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY(!m_console->window()->isVisible());
    QVERIFY(readLogFiles().mid(logStart).contains(
        QStringLiteral("SIGINT received: the console quits - nothing was unsaved")));
    QVERIFY(!QFileInfo::exists(CKeptShowFile::filePath(CKeptShowFile::currentServer())));
}

// The signal comes while Close asks about the show: the question closes
// unanswered, nothing is sent, the show is kept and the console quits.
void TestConsoleStopSignal::anOpenQuestionIsClosedFirst()
{
    QVERIFY(editEvening());
    m_watcher = std::make_unique<CStopSignals>();
    CMainWindow *window = m_console->window();
    connect(m_watcher.get(), &CStopSignals::stopAsked, window,
        [window](int number) { window->stopOnSignal(CStopSignals::name(number)); });
    bool asked = false;
    QTimer question;
    connect(&question, &QTimer::timeout, this, [&] {
        if (asked || !QApplication::activeModalWidget())
            return;
        asked = true;
        ::raise(SIGTERM);
    });
    question.start(20);
    const qsizetype logStart = readLogFiles().size();
    // Returns once the question has been closed.
    QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose")));
    QVERIFY(asked);
    // Ended once the show's file is written (the window goes before).
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY(!m_console->window()->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_console->requestCount("AddShow"), std::size_t(0));
    QVERIFY(QFileInfo(CKeptShowFile::filePath(CKeptShowFile::currentServer())).isFile());
    QVERIFY(readLogFiles().mid(logStart).contains(QStringLiteral(
        "SIGTERM received: the console quits - the unsaved show \"Evening\" kept for the next login")));
}

// The server known to be lost (its main status failed): the changed day is
// not sent and the quit does not wait for it; the line says it is lost.
void TestConsoleStopSignal::aLostServerIsNotWaitedFor()
{
    const QDate day = Today.addDays(3);
    QVERIFY(changeDay(day));
    QVERIFY(m_console->waitForStatusAnswered());
    m_console->sim().stop();
    QVERIFY(m_console->pollTick());
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->isServerLost(), ConsoleHarness::WaitMs);
    // Heard after the pages' receivers of the quit: what holds it then.
    CLeaveGate *gate = m_console->window()->leaveGate();
    int holds = -1;
    connect(m_console->window(), &CMainWindow::signalBeforeQuit, this, [&] { holds = gate->holds(); });
    const qsizetype logStart = readLogFiles().size();

    sendStop(SIGTERM);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    QCOMPARE(holds, 0);
    const QString log = readLogFiles().mid(logStart);
    QVERIFY2(log.contains(QStringLiteral("WARN root <> - SIGTERM received: the console quits - scheduler changes of "
                                         "15/06 lost: the server did not confirm them")),
        qPrintable(log));
}

void TestConsoleStopSignal::aShowThatCannotBeKeptIsSaidLost_data()
{
    QTest::addColumn<bool>("realDisk");
    QTest::addColumn<QString>("line");
    QTest::newRow("a full disk, injected")
        << false
        << QStringLiteral("WARN root <> - SIGTERM received: the console quits - the unsaved show \"Evening\" lost: it "
                          "could not be kept - writing it failed: No space left on device");
    QTest::newRow("a real full file system")
        << true
        << QStringLiteral("WARN root <> - SIGTERM received: the console quits - the unsaved show \"Evening\" lost: it "
                          "could not be kept - writing it failed: No space left on device");
}

// The show cannot be written whole: the stop line says it is lost and why,
// never "kept", and no empty or partial file is left for the next login.
void TestConsoleStopSignal::aShowThatCannotBeKeptIsSaidLost()
{
    QFETCH(bool, realDisk);
    QFETCH(QString, line);
    std::unique_ptr<FullSettingsFolder> fullDisk;
    std::unique_ptr<CFileWriter::InjectedFailure> injected;
    if (realDisk) {
        fullDisk = std::make_unique<FullSettingsFolder>();
        if (!fullDisk->isReady())
            QSKIP(qPrintable(QStringLiteral("no small file system for the settings folder: %1").arg(fullDisk->error())));
    }
    QVERIFY(editEvening());
    const QString keptPath = CKeptShowFile::filePath(CKeptShowFile::currentServer());
    const qsizetype logStart = readLogFiles().size();
    if (!realDisk)
        injected = std::make_unique<CFileWriter::InjectedFailure>(CFileWriter::Step::Write, ENOSPC);
    sendStop(SIGTERM);
    if (QTest::currentTestFailed())
        return;
    // Ended once the show's write has failed (the window goes before).
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY(!m_console->window()->isVisible());
    QVERIFY(!QFileInfo::exists(keptPath));
    const QString log = readLogFiles().mid(logStart);
    QVERIFY2(log.contains(line), qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("kept for the next login")));
}

// "Discard" answered for the show, then the stop comes while the days are
// asked about: the show the operator discarded is not kept.
void TestConsoleStopSignal::aDiscardedShowIsNotKeptByALaterStop()
{
    QVERIFY(editEvening());
    QVERIFY(changeDay(Today.addDays(3)));
    QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::result(65000)));
    m_watcher = std::make_unique<CStopSignals>();
    CMainWindow *window = m_console->window();
    connect(m_watcher.get(), &CStopSignals::stopAsked, window,
        [window](int number) { window->stopOnSignal(CStopSignals::name(number)); });
    // The show's question answered "Discard", the stop sent once the
    // days' question is open.
    int discarded = 0;
    bool stopped = false;
    QTimer questions;
    connect(&questions, &QTimer::timeout, this, [&] {
        QWidget *question = QApplication::activeModalWidget();
        if (!question || stopped)
            return;
        for (QAbstractButton *button : question->findChildren<QAbstractButton *>()) {
            if (button->text() == QStringLiteral("Discard")) {
                ++discarded;
                button->click();
                return;
            }
            if (button->text() == QStringLiteral("Stay")) {
                stopped = true;
                ::raise(SIGTERM);
                return;
            }
        }
    });
    questions.start(20);
    const qsizetype logStart = readLogFiles().size();
    QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose")));
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY(!m_console->window()->isVisible());
    QCOMPARE(discarded, 1);
    QVERIFY(stopped);
    QCOMPARE(m_console->requestCount("AddShow"), std::size_t(0));
    QVERIFY(!QFileInfo::exists(CKeptShowFile::filePath(CKeptShowFile::currentServer())));
    const QString log = readLogFiles().mid(logStart);
    QVERIFY2(log.contains(QStringLiteral("the show \"Evening\" discarded by the operator")), qPrintable(log));
    QVERIFY(!log.contains(QStringLiteral("kept for the next login")));
}

void TestConsoleStopSignal::noEditWhileTheDayIsWaitedFor_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("move");
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        const QByteArray name = CStopSignals::name(signalNumber).toLatin1();
        QTest::newRow(name + ", a clip moved") << signalNumber << true;
        QTest::newRow(name + ", a clip added") << signalNumber << false;
    }
}

// The show is kept at the signal, then the quit waits for the day's save
// (the server holds its answer): the window says what it waits for and
// takes no edit of the show, so the kept show is the one on screen, as its
// line says.
void TestConsoleStopSignal::noEditWhileTheDayIsWaitedFor()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, move);
    QVERIFY(editEvening());
    QVERIFY(changeDay(Today.addDays(3)));
    // The first clip selected, so that it may be moved down.
    CPlayListWidget *playlist = m_tab->getCPlayListWidget();
    playlist->view()->setCurrentIndex(playlist->getPlaylistModel()->index(1, CPlayListEditorModel::MainColumn));
    playlist->slotRowClicked(1);
    auto *moveDown = m_tab->findChild<QAbstractButton *>(QStringLiteral("m_moveDownButton"));
    QVERIFY(moveDown && moveDown->isEnabled());
    QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::hold()));
    const std::size_t updates = m_console->requestCount("UpdateSchedule");
    const qsizetype logStart = readLogFiles().size();
    const QStringList before = shownClips();
    QCOMPARE(before.size(), 3);

    sendStop(signalNumber);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(m_console->waitForHeld("UpdateSchedule", updates + 1));
    CLeaveGate *gate = m_console->window()->leaveGate();
    QVERIFY(gate->isWaiting() && gate->holds() > 0);
    CLogoutIndicator *indicator = m_console->window()->getLogoutIndicator();
    QVERIFY(indicator->isVisible());
    QCOMPARE(indicator->findChild<QLabel *>()->text(), QStringLiteral("Please wait, closing: saving the schedule"));
    m_console->grab(QStringLiteral("stop-waits"));

    if (move)
        QTest::mouseClick(moveDown, Qt::LeftButton);
    else
        QVERIFY(!dragComposition(m_page, QStringLiteral("cpl-feature")));
    const QStringList shown = shownClips();
    QCOMPARE(shown, before);

    QCOMPARE(m_console->sim().faults().release("UpdateSchedule"), std::size_t(1));
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY(!m_console->window()->isVisible());
    CShowDetailedInformation kept;
    QCOMPARE(CKeptShowFile::read(CKeptShowFile::currentServer(), kept), CKeptShowFile::State::Kept);
    QStringList keptClips;
    for (const CClipItem *clip : *kept.getClips())
        keptClips.append(clip->getTitle());
    QCOMPARE(keptClips, shown);
    const QString log = readLogFiles().mid(logStart);
    QVERIFY2(log.contains(CStopSignals::name(signalNumber)
                 + QStringLiteral(" received: the console quits - scheduler changes of 15/06 saved; the unsaved show "
                                  "\"Evening\" kept for the next login")),
        qPrintable(log));
}

void TestConsoleStopSignal::whatIsHeldAtTheBoundIsNotWaitedFor_data()
{
    QTest::addColumn<bool>("holdDay");
    QTest::addColumn<WriteHeld>("holdWrite");
    QTest::addColumn<bool>("holdWorker");
    QTest::addColumn<QString>("line");
    const QString notConfirmed = QStringLiteral(
        "scheduler changes of 15/06 not confirmed: the console quit before the server answered");
    const QString notKept = QStringLiteral("the unsaved show \"Evening\" lost: it could not be kept - not written "
                                           "within the stop's bound, the file stays as it was");
    const QString kept = QStringLiteral("the unsaved show \"Evening\" kept for the next login");
    const QString start = QStringLiteral("WARN root <> - SIGTERM received: the console quits - ");
    QTest::newRow("the day's answer held")
        << true << WriteHeld::No << false << start + notConfirmed + QStringLiteral("; ") + kept;
    QTest::newRow("the show's write held") << false << WriteHeld::BeforeIt << false << start + notKept;
    QTest::newRow("both held")
        << true << WriteHeld::BeforeIt << false << start + notConfirmed + QStringLiteral("; ") + notKept;
    QTest::newRow("the command worker held")
        << false << WriteHeld::No << true
        << QStringLiteral("INFO root <> - SIGTERM received: the console quits - ") + kept;
    QTest::newRow("the worker and the show's write held") << false << WriteHeld::BeforeIt << true << start + notKept;
    QTest::newRow("the show's rename held by the disk")
        << false << WriteHeld::InItsRename << false
        << start
            + QStringLiteral("the unsaved show \"Evening\" perhaps not kept: its file was taking the old one's place "
                             "and holds the old show or this one, whole");
}

// A stop signal while the day's save waits for the server's answer, the
// show's file waits to be written or is held in its rename by a disk that
// does not answer, or the command worker is held where breaking its
// request off does not reach (each held until the console has quit): the
// console quits at the stop's bounds without them. The line names the day
// as not confirmed and the show as not kept, or as perhaps not kept when
// its rename had begun; the show kept before stays whole in its file, and
// the write let go later leaves nothing, or the new show once its rename
// ends. The worker left is not joined: it still runs once the quit has
// ended, and the process is to end without it.
void TestConsoleStopSignal::whatIsHeldAtTheBoundIsNotWaitedFor()
{
    QFETCH(bool, holdDay);
    QFETCH(WriteHeld, holdWrite);
    QFETCH(bool, holdWorker);
    QFETCH(QString, line);
    const QString server = CKeptShowFile::currentServer();
    const QString keptPath = CKeptShowFile::filePath(server);
    CShowDetailedInformation earlier;
    earlier.setContentTitleText(QStringLiteral("Earlier"));
    QVERIFY(CKeptShowFile::write(server, earlier));
    QFile file(keptPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QVERIFY(editEvening());
    if (holdDay) {
        QVERIFY(changeDay(Today.addDays(3)));
        QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::hold()));
    }
    // The bound of what is held as the console has it; what is not held
    // is waited for as long as it takes here.
    // A rename to be held runs out the bound once it is held.
    const bool writeHeld = holdWrite != WriteHeld::No;
    const bool allBound = (writeHeld || holdWorker) && holdWrite != WriteHeld::InItsRename;
    CStopBounds *bounds = m_console->window()->stopBounds();
    bounds->setBounds(holdDay ? CStopBounds::DaysMs : ConsoleHarness::WaitMs,
        allBound ? CStopBounds::AllMs : ConsoleHarness::WaitMs);
    if (holdWorker) {
        CApplication::m_cmdManager->getCommandHandler()->getMainStatus(m_heldNotice.get());
        QVERIFY(m_heldNotice->holding());
    }
    const std::size_t updates = m_console->requestCount("UpdateSchedule");
    std::unique_ptr<ThreadHold> write;
    if (holdWrite == WriteHeld::BeforeIt) {
        write = std::make_unique<ThreadHold>(CKeptShowWriter::instance()->writerThread());
        QVERIFY(write->holding());
    }
    CFileWriter::HeldStep disk(CFileWriter::Step::Rename, keptPath);
    if (holdWrite != WriteHeld::InItsRename)
        disk.release();
    // A quit that waits for the disk is let go after a while, so that the
    // test fails rather than hangs.
    PendrelTest::DiskLetGo diskWatch(disk, ConsoleHarness::WaitMs);
    const qsizetype logStart = readLogFiles().size();

    sendStop(SIGTERM);
    if (QTest::currentTestFailed())
        return;
    if (holdDay)
        QVERIFY(m_console->waitForHeld("UpdateSchedule", updates + 1));
    if (holdWrite == WriteHeld::InItsRename) {
        QTRY_VERIFY_WITH_TIMEOUT(disk.waitUntilHeld(0), ConsoleHarness::WaitMs);
        // The running bounds start again with these.
        bounds->setBounds(ConsoleHarness::WaitMs, CStopBounds::AllMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    QVERIFY2(!diskWatch.letGo(), "the quit waited for the disk");
    // Quit while both were still held.
    QVERIFY(!write || write->holding());
    if (writeHeld)
        QVERIFY(CKeptShowWriter::instance()->isWriting());
    if (holdWorker)
        QVERIFY(!CApplication::m_cmdManager->stopped());
    QCOMPARE(CMainWindow::leftWorkRunning(), writeHeld || holdWorker);
    QVERIFY(!m_console->window()->isVisible());
    const QString log = readLogFiles().mid(logStart);
    QVERIFY2(log.contains(line), qPrintable(log));
    QCOMPARE(log.count(QStringLiteral("received: the console quits")), 1);
    QFile kept(keptPath);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    if (writeHeld)
        QCOMPARE(kept.readAll(), before);
    kept.close();

    if (holdDay)
        QCOMPARE(m_console->sim().faults().release("UpdateSchedule"), std::size_t(1));
    if (holdWorker) {
        m_heldNotice->release();
        QTRY_VERIFY_WITH_TIMEOUT(CApplication::m_cmdManager->stopped(), ConsoleHarness::WaitMs);
    }
    if (writeHeld) {
        if (write)
            write->release();
        disk.release();
        QTRY_VERIFY_WITH_TIMEOUT(!CKeptShowWriter::instance()->isWriting(), ConsoleHarness::WaitMs);
        // Called off: the show kept before stays; its rename begun: the
        // new show is in place. Nothing beside it either way.
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray after = kept.readAll();
        if (holdWrite == WriteHeld::BeforeIt)
            QCOMPARE(after, before);
        else
            QVERIFY(after != before && after.contains("Evening"));
        const QFileInfo info(keptPath);
        // The writer's new files bear the target's name after a dot.
        const QStringList beside = info.dir().entryList(
            {QLatin1Char('*') + info.fileName() + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
        QCOMPARE(beside, QStringList {info.fileName()});
        if (holdWrite == WriteHeld::BeforeIt)
            QVERIFY(!readLogFiles().mid(logStart).contains(QStringLiteral("Kept show: the show \"Evening\" kept")));
    }
}

// Another console saves the day between the change here and the stop:
// the stop's save reads the day first and leaves the other's work as it
// is, asks nothing (nobody may be there to answer), and the line says the
// change was not saved, and why.
void TestConsoleStopSignal::aDayChangedOnTheServerIsNotReplaced()
{
    const QDate day = Today.addDays(3);
    QVERIFY(changeDay(day));
    QVERIFY(otherConsoleSavesDay(*m_console, day, "Premiere"));
    const QStringList theOthers = serverShows(*m_console);
    QCOMPARE(theOthers, QStringList {day.toString(Qt::ISODate) + QStringLiteral("T12:00 Premiere")});
    const qsizetype logStart = readLogFiles().size();
    ModalSequence none({});

    sendStop(SIGTERM);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(m_console->window()->hasQuit(), ConsoleHarness::WaitMs);
    QCOMPARE(none.unexpected(), 0);
    QCOMPARE(serverShows(*m_console), theOthers);
    const QString log = readLogFiles().mid(logStart);
    QVERIFY2(log.contains(QStringLiteral("WARN root <> - SIGTERM received: the console quits - scheduler changes of "
                                         "15/06 not saved: changed on the server since it was read here")),
        qPrintable(log));
}

PENDREL_GUI_TEST_MAIN(TestConsoleStopSignal)
#include "tst_consolestopsignal.moc"
