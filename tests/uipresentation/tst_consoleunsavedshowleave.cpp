// Leaving the console while the show editor holds an unsaved show, in the
// whole console against the simulator: Logout, Close, the window's close
// event and a language change's restart ask the editor's question first.
// Cancel keeps the show and the page, Save sends the show and goes on only
// once the server has accepted it, Discard goes on and sends nothing, a
// refused save keeps the operator where they were; nothing unsaved asks
// nothing, and with the server lost the question offers no Save.
// (Keeping the show for the next login: tst_consolekeptshow.)
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPlayListEditorModel.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CSettingsWidget.h"
#include "CShowEditorWidget.h"
#include "CSimResultCodes.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CUtil.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ModalSequence.h"
#include "PageIndexes.h"
#include "SettingsFile.h"
#include "SettingsPageLanguages.h"
#include "ShowEditorConsole.h"

#include <QAbstractButton>
#include <QPointer>
#include <QRadioButton>
#include <QtTest>

using namespace PendrelTest;
using namespace PendrelTest::ShowEditorConsole;
using namespace smsConstants;

namespace {

enum class Leave { Logout, Close, CloseEvent, Restart };

const unsigned int Refused = CSimResultCodes::value(SimResult::InvalidArgument);

QString savedLanguage()
{
    return readSettingsFile().value(QLatin1String(CUtil::LanguageKey));
}

const QStringList SaveQuestionButtons {QStringLiteral("Cancel"), QStringLiteral("Save"), QStringLiteral("Discard")};

const struct
{
    const char *name;
    Leave how;
} Roads[] = {{"Logout", Leave::Logout}, {"Close", Leave::Close}, {"close event", Leave::CloseEvent},
             {"restart", Leave::Restart}};

} // namespace

Q_DECLARE_METATYPE(Leave)

class TestConsoleUnsavedShowLeave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachLeaveAsksFirst_data();
    void eachLeaveAsksFirst();
    void aRefusedSaveKeepsTheOperator_data();
    void aRefusedSaveKeepsTheOperator();
    void nothingUnsavedAsksNothing_data();
    void nothingUnsavedAsksNothing();
    void aLostServerOffersNoSave_data();
    void aLostServerOffersNoSave();
    void aRestartWithoutRoomForItsLanguageAsksNothing();

private:
    static void leaveRoads();
    // "Evening" loaded with Edit and the trailer added: "*Evening", three
    // clips.
    bool editEvening();
    // The steps of a leave's questions: the restart's own "Yes" first.
    static QList<ModalSequence::Step> answers(Leave how, const QList<ModalSequence::Step> &steps);
    // Starts the leave as the operator does; the restart from the Settings
    // page (shown first), choosing Deutsch.
    bool leave(Leave how);
    // The leave went on: the login page after a Logout request, or the
    // window gone at the quit (the restart asked for, in Deutsch).
    bool hasLeft(Leave how);
    // Still where the operator was, the show unsaved in the editor, no
    // restart asked for; after a restart's question that did not go on,
    // the page shows the language in use.
    void checkStayed(int page, bool languageKept = false);
    // The Settings page shown, for a restart.
    bool showSettingsFor(Leave how);
    int clipCount() const { return m_tab->getCPlayListWidget()->getPlaylistModel()->getClipCount(); }
    int storedClips();

    std::unique_ptr<ConsoleHarness> m_console;
    QPointer<CShowEditorWidget> m_page;
    QPointer<CPlayListEditorWidget> m_tab;
};

void TestConsoleUnsavedShowLeave::init()
{
    writeSettingsFile({});
    // The language in use, as the start routine loads it from the settings
    // (English where they name none): a restart answered Cancel selects it
    // again, whichever rows ran before.
    CApplication::loadLanguageSettings(QStringLiteral("English"));
    m_console = std::make_unique<ConsoleHarness>();
    QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    QVERIFY(seedEvening(*m_console));
    m_page = open(*m_console, QStringLiteral("manager"), QString::fromLatin1(ConsoleHarness::ManagerPassword));
    QVERIFY(m_page);
    m_tab = m_page->getCPlayListEditorWidget();
}

void TestConsoleUnsavedShowLeave::cleanup()
{
    m_console.reset();
    CApplication::setRestartValue(false);
    CApplication::loadLanguageSettings(QStringLiteral("en"));
}

bool TestConsoleUnsavedShowLeave::editEvening()
{
    if (!editListedShow(m_page, QStringLiteral("show-evening")) || clipCount() != 2)
        return false;
    return dragComposition(m_page, QStringLiteral("cpl-trailer")) && clipCount() == 3
        && m_tab->tabText(0) == shownTitle(QStringLiteral("*Evening"));
}

QList<ModalSequence::Step> TestConsoleUnsavedShowLeave::answers(Leave how, const QList<ModalSequence::Step> &steps)
{
    QList<ModalSequence::Step> all = steps;
    if (how == Leave::Restart)
        all.prepend(ModalSequence::press(QStringLiteral("Yes")));
    return all;
}

bool TestConsoleUnsavedShowLeave::leave(Leave how)
{
    switch (how) {
    case Leave::Logout:
        return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout"));
    case Leave::Close:
        return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose"));
    case Leave::CloseEvent:
        m_console->window()->close();
        return true;
    case Leave::Restart: {
        QRadioButton *deutsch = languageButton(QStringLiteral("Deutsch"));
        if (!deutsch)
            return false;
        deutsch->click();
        return true;
    }
    }
    return false;
}

bool TestConsoleUnsavedShowLeave::hasLeft(Leave how)
{
    if (how == Leave::Logout)
        return m_console->waitForRequest("Logout") && m_console->waitForLoginPage();
    const bool quit = QTest::qWaitFor([this] { return !m_console->window()->isVisible(); }, ConsoleHarness::WaitMs);
    if (how != Leave::Restart)
        return quit;
    return quit && CApplication::getRestartValue() && savedLanguage() == QStringLiteral("de");
}

void TestConsoleUnsavedShowLeave::checkStayed(int page, bool languageKept)
{
    QVERIFY(m_console->window()->isVisible());
    QCOMPARE(m_console->currentPage(), page);
    QVERIFY(m_tab);
    QVERIFY(m_tab->isModified());
    QCOMPARE(clipCount(), 3);
    QCOMPARE(m_tab->tabText(0), shownTitle(QStringLiteral("*Evening")));
    QCOMPARE(m_console->requestCount("Logout"), std::size_t(0));
    QCOMPARE(m_console->window()->loginStage(), CMainWindow::LoginStage::Working);
    QVERIFY(!CApplication::getRestartValue());
    QVERIFY(savedLanguage() != QStringLiteral("de"));
    if (languageKept)
        QCOMPARE(checkedLanguage(), QStringLiteral("English"));
}

bool TestConsoleUnsavedShowLeave::showSettingsFor(Leave how)
{
    if (how != Leave::Restart)
        return true;
    return m_console->triggerMenuEntry(QStringLiteral("contextMenuActionSettings"))
        && m_console->waitForPage(settings_widget_index);
}

int TestConsoleUnsavedShowLeave::storedClips()
{
    return m_console->sim().state().access([](CSimStateData &data) {
        const CSimShow *show = data.content.shows().find("show-evening");
        return show ? int(show->summary.clips.size()) : -1;
    });
}

void TestConsoleUnsavedShowLeave::leaveRoads()
{
    QTest::addColumn<Leave>("how");
    for (const auto &road : Roads)
        QTest::newRow(road.name) << road.how;
}

void TestConsoleUnsavedShowLeave::eachLeaveAsksFirst_data()
{
    QTest::addColumn<Leave>("how");
    QTest::addColumn<QString>("answer");
    for (const auto &road : Roads) {
        for (const char *answer : {"Cancel", "Save", "Discard"})
            QTest::addRow("%s, %s", road.name, answer) << road.how << QString::fromLatin1(answer);
    }
}

// The question comes before anything goes; the leave follows the answer.
void TestConsoleUnsavedShowLeave::eachLeaveAsksFirst()
{
    QFETCH(Leave, how);
    QFETCH(QString, answer);
    QVERIFY(editEvening());
    QVERIFY(showSettingsFor(how));
    const int where = m_console->currentPage();
    QVERIFY(m_console->sim().faults().add("AddShow", CSimFault::hold()));

    ModalSequence question(answers(how, {ModalSequence::press(answer)}));
    QVERIFY(leave(how));
    QVERIFY(question.done());
    QCOMPARE(question.unexpected(), 0);
    QCOMPARE(question.titles().last(), QStringLiteral("Save show"));
    QCOMPARE(question.texts().last(), QStringList {QStringLiteral("Show has unsaved changes. \nDo you want to save?")});
    QCOMPARE(question.buttons().last(), SaveQuestionButtons);

    if (answer == QStringLiteral("Cancel")) {
        checkStayed(where, how == Leave::Restart);
        QCOMPARE(m_console->requestCount("AddShow"), std::size_t(0));
        return;
    }
    if (answer == QStringLiteral("Discard")) {
        QVERIFY(hasLeft(how));
        QCOMPARE(m_console->requestCount("AddShow"), std::size_t(0));
        QCOMPARE(storedClips(), 2);
        return;
    }
    // Save: nothing goes while the server has not answered.
    QVERIFY(m_console->waitForHeld("AddShow"));
    checkStayed(where);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_console->sim().faults().release("AddShow"), std::size_t(1));
    QVERIFY(hasLeft(how));
    QCOMPARE(storedClips(), 3);
    QCOMPARE(storedIds(*m_console, "Evening"), QStringList {QStringLiteral("show-evening")});
    if (how == Leave::Logout) {
        const QStringList log = m_console->requests();
        QVERIFY(log.lastIndexOf(QStringLiteral("AddShow")) < log.lastIndexOf(QStringLiteral("Logout")));
    }
}

void TestConsoleUnsavedShowLeave::aRefusedSaveKeepsTheOperator_data()
{
    leaveRoads();
}

// The server refuses the show: the operator stays, told, and may leave
// again.
void TestConsoleUnsavedShowLeave::aRefusedSaveKeepsTheOperator()
{
    QFETCH(Leave, how);
    QVERIFY(editEvening());
    QVERIFY(showSettingsFor(how));
    const int where = m_console->currentPage();
    QVERIFY(m_console->sim().faults().add("AddShow", CSimFault::result(Refused)));
    QSignalSpy refused(m_tab->getCPlayListWidget(), &CPlayListWidget::signalAddShowFailed);
    NotificationSpy told;
    {
        ModalSequence save(answers(how, {ModalSequence::press(QStringLiteral("Save"))}));
        QVERIFY(leave(how));
        QVERIFY(save.done());
    }
    QTRY_VERIFY_WITH_TIMEOUT(!refused.isEmpty(), ConsoleHarness::WaitMs);
    // Told once the operator is back in the window from the question.
    m_console->window()->activateWindow();
    QTRY_COMPARE(told.shown(), 1);
    checkStayed(where, how == Leave::Restart);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(storedClips(), 2);

    // Asked again, and gone on Discard.
    ModalSequence discard(answers(how, {ModalSequence::press(QStringLiteral("Discard"))}));
    QVERIFY(leave(how));
    QVERIFY(discard.done());
    QCOMPARE(discard.titles().last(), QStringLiteral("Save show"));
    QVERIFY(hasLeft(how));
}

void TestConsoleUnsavedShowLeave::nothingUnsavedAsksNothing_data()
{
    leaveRoads();
}

// A loaded show left as loaded asks nothing.
void TestConsoleUnsavedShowLeave::nothingUnsavedAsksNothing()
{
    QFETCH(Leave, how);
    QVERIFY(selectListedShow(m_page, QStringLiteral("show-evening")));
    QSignalSpy loaded(m_tab->getCPlayListWidget(), &CPlayListWidget::signalShowDroppedOnTab);
    QVERIFY(editSelectedShow(m_page));
    QVERIFY(loaded.wait(ConsoleHarness::WaitMs));
    QVERIFY(!m_tab->isModified());
    QVERIFY(showSettingsFor(how));
    ModalSequence none(answers(how, {}));
    QVERIFY(leave(how));
    QCOMPARE(none.unexpected(), 0);
    QVERIFY(hasLeft(how));
    QCOMPARE(m_console->requestCount("AddShow"), std::size_t(0));
}

void TestConsoleUnsavedShowLeave::aLostServerOffersNoSave_data()
{
    QTest::addColumn<bool>("byLogout");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Re-connect, Cancel") << false << QStringLiteral("Cancel");
    QTest::newRow("Re-connect, Discard") << false << QStringLiteral("Discard");
    QTest::newRow("Logout, Discard") << true << QStringLiteral("Discard");
}

// The server is gone: the question says so and offers Cancel, keeping the
// show for the next login, and Discard.
// Cancel keeps the pages and the console watches the server again.
void TestConsoleUnsavedShowLeave::aLostServerOffersNoSave()
{
    QFETCH(bool, byLogout);
    QFETCH(QString, answer);
    QVERIFY(editEvening());
    QVERIFY(m_console->waitForStatusAnswered());
    m_console->sim().stop();
    QVERIFY(m_console->pollTick());
    QTRY_VERIFY_WITH_TIMEOUT(CNotificationManager::instance()->currentNotification(), ConsoleHarness::WaitMs);
    QVERIFY(m_console->window()->isServerLost());

    ModalSequence question({ModalSequence::press(answer)});
    if (byLogout) {
        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
    } else {
        auto *reconnect = CNotificationManager::instance()->currentNotification()->findChild<QAbstractButton *>(
            QStringLiteral("m_notificationButton"));
        QVERIFY(reconnect);
        reconnect->click();
    }
    QVERIFY(question.done());
    QCOMPARE(question.titles(), QStringList {QStringLiteral("Unsaved show")});
    QCOMPARE(question.texts().first(),
        QStringList {QStringLiteral("Show has unsaved changes. \nThe server cannot be reached to save them.")});
    QCOMPARE(question.buttons().first(),
        (QStringList {QStringLiteral("Cancel"), QStringLiteral("Keep for next login"), QStringLiteral("Discard")}));

    if (answer == QStringLiteral("Discard")) {
        QTRY_VERIFY_WITH_TIMEOUT(!m_page, ConsoleHarness::WaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_console->currentPage(), login_widget_index, ConsoleHarness::WaitMs);
        return;
    }
    checkStayed(show_editor_widget_index);
    if (QTest::currentTestFailed())
        return;
    // The server still gone, the next main status tells it again.
    QTRY_VERIFY_WITH_TIMEOUT(CNotificationManager::instance()->currentNotification(), ConsoleHarness::WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_console->window()->pollingInterval(), 0, ConsoleHarness::WaitMs);
    QVERIFY(m_page);
}

// The settings folder full: the language cannot be saved, and a restart
// would come back in the old one. The show is not asked about (an answer
// would give it up for nothing): the operator stays with it, told; with
// room again the restart asks and goes on.
void TestConsoleUnsavedShowLeave::aRestartWithoutRoomForItsLanguageAsksNothing()
{
    FullSettingsFolder fullDisk;
    if (!fullDisk.isReady())
        QSKIP(qPrintable(QStringLiteral("no small file system for the settings folder: %1").arg(fullDisk.error())));
    QVERIFY(editEvening());
    QVERIFY(showSettingsFor(Leave::Restart));
    const int where = m_console->currentPage();
    {
        ModalSequence question(answers(Leave::Restart, {}));
        QVERIFY(leave(Leave::Restart));
        QVERIFY(question.done());
        QCOMPARE(question.unexpected(), 0);
        QCOMPARE(question.titles(), QStringList {QStringLiteral("Restart to change language")});
    }
    m_console->window()->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(CNotificationManager::instance()->persistentNotification()->text(),
        QStringLiteral("settings file could not be written - language not changed"), ConsoleHarness::WaitMs);
    checkStayed(where, true);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_console->requestCount("AddShow"), std::size_t(0));

    QVERIFY(fullDisk.makeRoom());
    ModalSequence question(answers(Leave::Restart, {ModalSequence::press(QStringLiteral("Discard"))}));
    QVERIFY(leave(Leave::Restart));
    QVERIFY(question.done());
    QCOMPARE(question.titles().last(), QStringLiteral("Save show"));
    QVERIFY(hasLeft(Leave::Restart));
}

PENDREL_GUI_TEST_MAIN(TestConsoleUnsavedShowLeave)
#include "tst_consoleunsavedshowleave.moc"
