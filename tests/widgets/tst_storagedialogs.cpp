// The boxes that block the console while the server checks its file system
// or rebuilds its content database, and the rule that picks them.
#include "CDBUpdateStatusDialog.h"
#include "CFileSystemCheckStatus.h"
#include "CFileSystemStateRule.h"
#include "CFsckStatusDialog.h"
#include "IRaidMediatorInterface.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Counts the check-status requests; nothing else is asked of it.
class CCountingRaidMediator : public IRaidMediatorInterface
{
public:
    void addObserver(IRaidObserverInterface *) override {}
    void removeObserver(IRaidObserverInterface *) override {}
    void configureRAID() override {}
    void getRAIDStatus() override {}
    void identifyHDDFromRAID(int, bool) override {}
    void reboot(QString) override {}
    void fileSystemCheckStatus() override { ++statusRequests; }
    void fileSystemCheckOptions() override {}
    void startFileSystemCheck(QStringList) override {}
    void cancelFileSystemCheck() override {}
    // Each case makes its own mediator, so the count starts at 0 and covers a single call of the
    // rule.
    int statusRequests = 0;
};

// Returned by value; callers keep it in a local, because applyCheckStatus() is handed its address.
CFileSystemCheckStatus checkStatus(FileSystemCheckState state, quint32 seconds)
{
    CFileSystemCheckStatus status;
    status.setState(state);
    status.setElapsedTimeInSeconds(seconds);
    return status;
}

// Finds the label by its text, so it returns null until a running check has filled in the time.
// The tests use that null as proof that the box was left untouched.
QLabel *elapsedLabel(CFsckStatusDialog &dialog)
{
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text().startsWith(QStringLiteral("Elapsed")))
            return label;
    }
    return nullptr;
}


} // namespace

// Every test function and every data row gets a fresh window with two hidden boxes, so no text or
// visibility carries over.
class TestStorageDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        // The centre is at 40 + 400 = 440 and 30 + 300 = 330, which the expected box positions are
        // worked out from.
        m_window->setGeometry(40, 30, 800, 600);
        m_window->setStyleSheet(QStringLiteral("QLabel { color: #111111; }"));
        // The window owns both boxes as its children; the members only point to them.
        m_check = new CFsckStatusDialog(m_window.get());
        m_update = new CDBUpdateStatusDialog(m_window.get());
    }
    // Deletes the boxes along with the window, so m_check and m_update must not be used until
    // init() has set them again.
    void cleanup() { m_window.reset(); }

    void bothBoxesBlockTheConsoleFramelessAtTheirSize()
    {
        // The casts give the braced list one element type, without which the loop over two pointer
        // types would not compile.
        for (QDialog *dialog : {static_cast<QDialog *>(m_check), static_cast<QDialog *>(m_update)}) {
            QCOMPARE(dialog->size(), QSize(350, 200));
            QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
            QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
            QVERIFY(!dialog->isVisible());
        }
    }

    void aRunningCheckShowsItsElapsedTimeCentredOnTheWindow()
    {
        // The window has to be up first, since a minimised one gets its box filled but not shown.
        m_window->show();
        CFileSystemCheckStatus running = checkStatus(FileSystemCheckState::Running, 12);
        CFileSystemStateRule::applyCheckStatus(0, &running, m_window.get(), m_check);
        QVERIFY(m_check->isVisible());
        QCOMPARE(elapsedLabel(*m_check)->text(), QStringLiteral("Elapsed time 12 seconds"));
        // Half the box, 175 by 100, is taken from the window's centre at (440, 330), so the box
        // starts at (265, 230).
        QCOMPARE(m_check->geometry(), QRect(40 + 400 - 175, 30 + 300 - 100, 350, 200));
        QVERIFY(m_check->findChild<QWidget *>(QStringLiteral("m_progressIndicator"))->isVisible());
        PendrelTest::saveGrab(m_check, QStringLiteral("fsck_dialog"));
    }

    void onlyARunningCheckAnsweredWithoutErrorChangesTheBox_data()
    {
        QTest::addColumn<int>("result");
        // The enum travels as an int, which needs no metatype of its own, and is cast back in the
        // test.
        QTest::addColumn<int>("state");
        // The state alone would open the box; the non-zero result has to keep it closed.
        QTest::newRow("failed request") << 10900 << int(FileSystemCheckState::Running);
        QTest::newRow("completed") << 0 << int(FileSystemCheckState::Completed);
        QTest::newRow("failed check") << 0 << int(FileSystemCheckState::Failed);
    }
    void onlyARunningCheckAnsweredWithoutErrorChangesTheBox()
    {
        QFETCH(int, result);
        QFETCH(int, state);
        m_window->show();
        CFileSystemCheckStatus status = checkStatus(static_cast<FileSystemCheckState>(state), 99);
        CFileSystemStateRule::applyCheckStatus(result, &status, m_window.get(), m_check);
        QVERIFY(!m_check->isVisible());
        // No label means the 99 seconds were not written either, so the box was neither shown nor
        // filled.
        QVERIFY(!elapsedLabel(*m_check));
    }

    // Before each status both boxes are up, unless the window is minimised
    // (then nothing was shown).
    void theFileSystemStatePicksTheBox_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("minimised");
        QTest::addColumn<int>("statusRequests");
        // Crosses four states with both window modes into eight rows; the suffix keeps their names
        // apart.
        for (bool minimised : {false, true}) {
            const char *suffix = minimised ? " minimised" : "";
            QTest::addRow("ready%s", suffix) << 2 << minimised << 0;
            // The one state that asks for the check status, and it asks once even when the window
            // is minimised.
            QTest::addRow("check running%s", suffix) << 3 << minimised << 1;
            QTest::addRow("database update%s", suffix) << 4 << minimised << 0;
            QTest::addRow("not available%s", suffix) << 1 << minimised << 0;
        }
    }
    void theFileSystemStatePicksTheBox()
    {
        QFETCH(int, state);
        QFETCH(bool, minimised);
        QFETCH(int, statusRequests);
        if (minimised) {
            m_window->showMinimized();
        } else {
            m_window->show();
            // Puts the box up, as the call below does for the other one. With both showing, a
            // state such as 2 is seen to close them, and 3 or 4 to close the one that does not
            // belong.
            m_check->startAnimation();
            m_update->startAnimation();
        }
        CCountingRaidMediator raid;
        CFileSystemStateRule::applyMainStatus(static_cast<FileSystemState>(state), m_window.get(), m_check, m_update,
                                              &raid);
        // A running check keeps its box until the check status says more.
        QCOMPARE(m_check->isVisible(), !minimised && state == 3);
        // In state 4 the check box has to give way to this one, in state 3 the other way round, so
        // the two are never up together after the rule has run.
        QCOMPARE(m_update->isVisible(), !minimised && state == 4);
        QCOMPARE(raid.statusRequests, statusRequests);
        if (state == 4)
            QCOMPARE(m_update->geometry(), QRect(40 + 400 - 175, 30 + 300 - 100, 350, 200));
    }

    void aMinimisedWindowGetsTheBoxFilledButNotShown()
    {
        m_window->showMinimized();
        CFileSystemCheckStatus running = checkStatus(FileSystemCheckState::Running, 7);
        CFileSystemStateRule::applyCheckStatus(0, &running, m_window.get(), m_check);
        QVERIFY(!m_check->isVisible());
        // The text is written even though the box stays hidden.
        QCOMPARE(elapsedLabel(*m_check)->text(), QStringLiteral("Elapsed time 7 seconds"));
        // No mediator is needed here, as this state sends no status request.
        CFileSystemStateRule::applyMainStatus(FileSystemState::DatabaseUpdateRunning, m_window.get(), m_check,
                                              m_update, nullptr);
        QVERIFY(!m_update->isVisible());
    }

    void abortAsksOnce()
    {
        QSignalSpy cancel(m_check, &CFsckStatusDialog::signalCancelFsck);
        // click() works on a button that is not shown, so the box need not be opened first.
        m_check->findChild<QPushButton *>()->click();
        QCOMPARE(cancel.count(), 1);
    }

    void theUpdateBoxSaysWhatRuns()
    {
        m_window->show();
        CFileSystemStateRule::applyMainStatus(FileSystemState::DatabaseUpdateRunning, m_window.get(), m_check,
                                              m_update, nullptr);
        QVERIFY(m_update->isVisible());
        PendrelTest::saveGrab(m_update, QStringLiteral("dbupdate_dialog"));
    }

private:
    // Sole owner of the window and, through it, of the two boxes below.
    std::unique_ptr<QWidget> m_window;
    CFsckStatusDialog *m_check = nullptr;
    CDBUpdateStatusDialog *m_update = nullptr;
};

PENDREL_GUI_TEST_MAIN(TestStorageDialogs)
#include "tst_storagedialogs.moc"
