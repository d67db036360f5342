// The show editor's playlist tab in the whole console against the
// simulator: a composition dragged from the Clips list onto the playlist
// and saved under a name, saved again in place, a save the server refuses,
// a show dropped on the tab or opened with "Edit" over unsaved changes, and
// a New or a dropped show waiting for the answer to the save asked first.
#include "CCentralWidget.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomShowItemModel.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSimFault.h"
#include "CSimFaultInjector.h"
#include "CModelFactory.h"
#include "CPlayListEditorModel.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CProgressIndicator.h"
#include "CShowBrowserShowWidget.h"
#include "CShowBrowserWidget.h"
#include "CShowEditorWidget.h"
#include "CSimResultCodes.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "DropDelivery.h"
#include "GuiTestMain.h"
#include "ModalSequence.h"
#include "PageIndexes.h"
#include "ShowEditorConsole.h"

#include <QDrag>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

using namespace PendrelTest;
using namespace PendrelTest::ShowEditorConsole;
using namespace smsConstants;

namespace {

const unsigned int Refused = CSimResultCodes::value(SimResult::InvalidArgument);

enum class Replace { New, DropOnTab, Edit };

} // namespace

Q_DECLARE_METATYPE(Replace)
Q_DECLARE_METATYPE(CSimFault)

class TestConsoleShowEditorSave : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { m_console.reset(); }

    void dragSaveAsAndSaveAgain();
    void refusedSaveKeepsTheMarkAndNewAsks();
    void replacingAModifiedPlaylistAsks_data();
    void replacingAModifiedPlaylistAsks();
    void actionWaitsForTheSavesAnswer_data();
    void actionWaitsForTheSavesAnswer();
    void aFailedSaveReachesTheScreenWithoutActivation_data();
    void aFailedSaveReachesTheScreenWithoutActivation();
    void aShowListReadBeforeTheSaveIsReadAgain();

private:
    bool openShowEditor();
    // The composition's row of the Clips list dragged onto the playlist.
    bool dragComposition(const QString &id);
    bool chooseMenuEntry(const QString &objectName);
    // Save as through the Show menu, answered with the name; waits for the
    // server's answer when it is expected to accept.
    bool saveAs(const QString &name);
    bool replace(Replace how);
    int clipCount() const { return m_tab->getCPlayListWidget()->getPlaylistModel()->getClipCount(); }
    QString tabText() const { return m_tab->tabText(0); }
    static QString shownTitle(const QString &title) { return ShowEditorConsole::shownTitle(title); }
    QStringList storedIds(const std::string &title);

    std::unique_ptr<ConsoleHarness> m_console;
    CShowEditorWidget *m_page = nullptr;
    CPlayListEditorWidget *m_tab = nullptr;
};

void TestConsoleShowEditorSave::init()
{
    m_console = std::make_unique<ConsoleHarness>();
    QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    QVERIFY(ShowEditorConsole::seedEvening(*m_console));
    QVERIFY(openShowEditor());
}

bool TestConsoleShowEditorSave::openShowEditor()
{
    m_page = ShowEditorConsole::open(*m_console, QStringLiteral("manager"),
        QString::fromLatin1(ConsoleHarness::ManagerPassword));
    if (!m_page)
        return false;
    m_tab = m_page->getCPlayListEditorWidget();
    return true;
}

bool TestConsoleShowEditorSave::dragComposition(const QString &id)
{
    return ShowEditorConsole::dragComposition(m_page, id);
}

bool TestConsoleShowEditorSave::chooseMenuEntry(const QString &objectName)
{
    return ShowEditorConsole::chooseMenuEntry(*m_console, m_tab, objectName);
}

bool TestConsoleShowEditorSave::saveAs(const QString &name)
{
    const std::size_t sent = m_console->requestCount("AddShow");
    ModalSequence answers({ModalSequence::enter(name, QStringLiteral("Ok"))});
    if (!chooseMenuEntry(QStringLiteral("contextMenuActionSaveAs")) || !answers.done())
        return false;
    return m_console->waitForRequest("AddShow", sent + 1);
}

QStringList TestConsoleShowEditorSave::storedIds(const std::string &title)
{
    return ShowEditorConsole::storedIds(*m_console, title);
}

bool TestConsoleShowEditorSave::replace(Replace how)
{
    if (!ShowEditorConsole::selectListedShow(m_page, QStringLiteral("show-evening")))
        return false;
    CCustomView *shows = m_page->getCShowBrowserWidget()->getShowListWidget()->view();
    switch (how) {
    case Replace::New:
        return chooseMenuEntry(QStringLiteral("contextMenuActionNew"));
    case Replace::DropOnTab: {
        std::unique_ptr<QDrag> drag(shows->prepareDrag());
        if (!drag)
            return false;
        const QPoint onTab = m_tab->tabBar()->tabRect(0).center() + m_tab->tabBar()->pos();
        return deliverDrop(m_tab, drag->mimeData(), onTab);
    }
    case Replace::Edit:
        return ShowEditorConsole::editSelectedShow(m_page);
    }
    return false;
}

// A composition dragged from the Clips list, saved as "Matinee", changed
// and saved again: the server holds one "Matinee", replaced in place.
void TestConsoleShowEditorSave::dragSaveAsAndSaveAgain()
{
    QCOMPARE(tabText(), shownTitle(QStringLiteral("untitled")));
    QVERIFY(dragComposition(QStringLiteral("cpl-feature")));
    QCOMPARE(clipCount(), 1);
    QCOMPARE(tabText(), shownTitle(QStringLiteral("*untitled")));

    QVERIFY(saveAs(QStringLiteral("Matinee")));
    QTRY_COMPARE_WITH_TIMEOUT(m_tab->showTitle(), QStringLiteral("Matinee"), ConsoleHarness::WaitMs);
    QCOMPARE(tabText(), shownTitle(QStringLiteral("Matinee")));
    const QStringList saved = storedIds("Matinee");
    QCOMPARE(saved.size(), 1);
    // The Shows list asks again and lists it.
    CCustomShowItemModel *shows = CModelFactory::instance()->getShowModel();
    QTRY_VERIFY_WITH_TIMEOUT(!shows->isShowTitleAvailable(QStringLiteral("Matinee")), ConsoleHarness::WaitMs);

    QVERIFY(dragComposition(QStringLiteral("cpl-trailer")));
    QCOMPARE(tabText(), shownTitle(QStringLiteral("*Matinee")));
    ModalSequence none({});
    const std::size_t sent = m_console->requestCount("AddShow");
    QVERIFY(chooseMenuEntry(QStringLiteral("contextMenuActionSave")));
    QVERIFY(m_console->waitForRequest("AddShow", sent + 1));
    QTRY_COMPARE_WITH_TIMEOUT(m_tab->showTitle(), QStringLiteral("Matinee"), ConsoleHarness::WaitMs);
    QCOMPARE(none.unexpected(), 0);
    QCOMPARE(storedIds("Matinee"), saved);
    m_console->sim().state().access([&](CSimStateData &data) {
        const CSimShow *show = data.content.shows().find(saved.first().toStdString());
        QVERIFY(show);
        QCOMPARE(show->summary.clips.size(), std::size_t(2));
    });
    m_console->grab(QStringLiteral("saved-matinee"));
}

// The server refuses the show: it stays unsaved, and New asks first.
void TestConsoleShowEditorSave::refusedSaveKeepsTheMarkAndNewAsks()
{
    QVERIFY(dragComposition(QStringLiteral("cpl-feature")));
    QVERIFY(m_console->sim().faults().add("AddShow", CSimFault::result(Refused)));
    QSignalSpy refused(m_tab->getCPlayListWidget(), &CPlayListWidget::signalAddShowFailed);
    NotificationSpy told;
    QVERIFY(saveAs(QStringLiteral("Matinee")));
    QTRY_VERIFY_WITH_TIMEOUT(!refused.isEmpty(), ConsoleHarness::WaitMs);
    // Told once the operator is back in the window from the question.
    m_console->window()->activateWindow();
    QTRY_COMPARE(told.shown(), 1);
    QCOMPARE(tabText(), shownTitle(QStringLiteral("*untitled")));
    QVERIFY(m_tab->isModified());
    QVERIFY(storedIds("Matinee").isEmpty());

    ModalSequence cancel({ModalSequence::press(QStringLiteral("Cancel"))});
    QVERIFY(chooseMenuEntry(QStringLiteral("contextMenuActionNew")));
    QCOMPARE(cancel.titles(), QStringList {QStringLiteral("Save show")});
    QCOMPARE(cancel.texts().first(), QStringList {QStringLiteral("Show has unsaved changes. \nDo you want to save?")});
    QCOMPARE(clipCount(), 1);
    QCOMPARE(tabText(), shownTitle(QStringLiteral("*untitled")));
}

void TestConsoleShowEditorSave::replacingAModifiedPlaylistAsks_data()
{
    QTest::addColumn<Replace>("how");
    QTest::addColumn<QString>("answer");
    QTest::newRow("dropped on the tab, Cancel") << Replace::DropOnTab << QStringLiteral("Cancel");
    QTest::newRow("dropped on the tab, Discard") << Replace::DropOnTab << QStringLiteral("Discard");
    QTest::newRow("Edit, Cancel") << Replace::Edit << QStringLiteral("Cancel");
    QTest::newRow("Edit, Discard") << Replace::Edit << QStringLiteral("Discard");
}

// A listed show replacing a modified playlist: the question comes first;
// Cancel keeps the playlist, Discard loads the show.
void TestConsoleShowEditorSave::replacingAModifiedPlaylistAsks()
{
    QFETCH(Replace, how);
    QFETCH(QString, answer);
    QVERIFY(dragComposition(QStringLiteral("cpl-trailer")));
    QSignalSpy loaded(m_tab->getCPlayListWidget(), &CPlayListWidget::signalShowDroppedOnTab);
    ModalSequence question({ModalSequence::press(answer)});
    QVERIFY(replace(how));
    QCOMPARE(question.titles(), QStringList {QStringLiteral("Save show")});
    QCOMPARE(question.buttons().first(),
        (QStringList {QStringLiteral("Cancel"), QStringLiteral("Save"), QStringLiteral("Discard")}));
    if (answer == QStringLiteral("Cancel")) {
        QCOMPARE(m_console->requestCount("GetShow"), std::size_t(0));
        QCOMPARE(clipCount(), 1);
        QCOMPARE(tabText(), shownTitle(QStringLiteral("*untitled")));
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), ConsoleHarness::WaitMs);
    QCOMPARE(clipCount(), 2);
    QCOMPARE(tabText(), shownTitle(QStringLiteral("Evening")));
    QVERIFY(!m_tab->isModified());
    QCOMPARE(m_console->requestCount("AddShow"), std::size_t(0));
}

void TestConsoleShowEditorSave::actionWaitsForTheSavesAnswer_data()
{
    QTest::addColumn<Replace>("how");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("New, accepted") << Replace::New << true;
    QTest::newRow("New, refused") << Replace::New << false;
    QTest::newRow("dropped on the tab, accepted") << Replace::DropOnTab << true;
    QTest::newRow("dropped on the tab, refused") << Replace::DropOnTab << false;
}

// "Save" in the question: the New or the dropped show waits for the
// server's answer behind the busy indicator; a refusal keeps the playlist.
void TestConsoleShowEditorSave::actionWaitsForTheSavesAnswer()
{
    QFETCH(Replace, how);
    QFETCH(bool, accepted);
    QVERIFY(dragComposition(QStringLiteral("cpl-feature")));
    QVERIFY(saveAs(QStringLiteral("Matinee")));
    QTRY_COMPARE_WITH_TIMEOUT(m_tab->showTitle(), QStringLiteral("Matinee"), ConsoleHarness::WaitMs);
    QVERIFY(dragComposition(QStringLiteral("cpl-trailer")));

    QVERIFY(m_console->sim().faults().add("AddShow", CSimFault::hold()));
    ModalSequence save({ModalSequence::press(QStringLiteral("Save"))});
    QVERIFY(replace(how));
    QCOMPARE(save.titles(), QStringList {QStringLiteral("Save show")});
    QVERIFY(m_console->waitForHeld("AddShow"));
    QVERIFY(m_tab->isActionHeld());
    QCOMPARE(clipCount(), 2);
    QCOMPARE(tabText(), shownTitle(QStringLiteral("*Matinee")));
    QVERIFY(!m_tab->findChild<QPushButton *>(QStringLiteral("m_showButton"))->isEnabled());
    QVERIFY(m_tab->getCPlayListWidget()->findChild<CProgressIndicator *>(QStringLiteral("m_progressIndicator"))
                ->isVisible());
    m_console->grab(QStringLiteral("waiting-for-the-save"));

    NotificationSpy told;
    QSignalSpy loaded(m_tab->getCPlayListWidget(), &CPlayListWidget::signalShowDroppedOnTab);
    if (accepted) {
        QCOMPARE(m_console->sim().faults().release("AddShow"), std::size_t(1));
    } else {
        QCOMPARE(m_console->sim().faults().release("AddShow", Refused), std::size_t(1));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_tab->isActionHeld(), ConsoleHarness::WaitMs);
    QVERIFY(m_tab->findChild<QPushButton *>(QStringLiteral("m_showButton"))->isEnabled());
    if (!accepted) {
        // Told once the operator is back in the window from the question.
        m_console->window()->activateWindow();
        QTRY_COMPARE(told.shown(), 1);
        QCOMPARE(clipCount(), 2);
        QCOMPARE(tabText(), shownTitle(QStringLiteral("*Matinee")));
        // Only the save's read of the server's copy: no show was loaded.
        QCOMPARE(m_console->requestCount("GetShow"), std::size_t(1));
        return;
    }
    if (how == Replace::New) {
        QCOMPARE(clipCount(), 0);
        QCOMPARE(tabText(), shownTitle(QStringLiteral("untitled")));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), ConsoleHarness::WaitMs);
        QCOMPARE(tabText(), shownTitle(QStringLiteral("Evening")));
    }
    QCOMPARE(told.shown(), 0);
    QCOMPARE(storedIds("Matinee").size(), 1);
}

void TestConsoleShowEditorSave::aFailedSaveReachesTheScreenWithoutActivation_data()
{
    QTest::addColumn<CSimFault>("fault");
    QTest::addColumn<QString>("title");
    QTest::newRow("refused") << CSimFault::result(Refused) << QString();
    QTest::newRow("connection dropped") << CSimFault::closeBeforeAnswer()
                                        << QStringLiteral("No answer from the server");
}

// Without a window manager the main window is not activated again once it
// lost the activation: another window keeps it here. A save the server
// refuses, and one whose connection drops, still reach the screen.
void TestConsoleShowEditorSave::aFailedSaveReachesTheScreenWithoutActivation()
{
    QFETCH(CSimFault, fault);
    QFETCH(QString, title);
    QVERIFY(dragComposition(QStringLiteral("cpl-feature")));
    QVERIFY(saveAs(QStringLiteral("Matinee")));
    QTRY_COMPARE_WITH_TIMEOUT(m_tab->showTitle(), QStringLiteral("Matinee"), ConsoleHarness::WaitMs);
    QVERIFY(dragComposition(QStringLiteral("cpl-trailer")));

    NotificationSpy told;
    QWidget other;
    other.setGeometry(10, 10, 120, 80);
    other.show();
    other.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &other);

    QVERIFY(m_console->sim().faults().add("AddShow", fault, 1));
    QSignalSpy failed(m_tab->getCPlayListWidget(), &CPlayListWidget::signalAddShowFailed);
    QVERIFY(chooseMenuEntry(QStringLiteral("contextMenuActionSave")));
    QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), ConsoleHarness::WaitMs);
    QTRY_COMPARE(told.shown(), 1);
    CNotificationWidget *popup = CNotificationManager::instance()->persistentNotification();
    QVERIFY(popup->isVisible());
    if (!title.isEmpty())
        QCOMPARE(popup->title(), title);
    QVERIFY(QApplication::activeWindow() != m_console->window());
    QCOMPARE(tabText(), shownTitle(QStringLiteral("*Matinee")));
}

// The Shows list is read for another console's save, and that read is
// answered before this console saves a new show but held until after the
// save and the status that follows it: its answer, which does not list the
// new show, is set aside and the list read again behind the save. The new
// show is listed, and its title is taken for the next "Save as".
void TestConsoleShowEditorSave::aShowListReadBeforeTheSaveIsReadAgain()
{
    CSimFaultInjector &faults = m_console->sim().faults();
    CCustomShowItemModel *shows = CModelFactory::instance()->getShowModel();
    QVERIFY(otherConsoleSavesEvening(*m_console, {}));
    QVERIFY(faults.add("GetShowList", CSimFault::holdAnswer()));
    QVERIFY(m_console->pollTick());
    QVERIFY(m_console->waitForHeld("GetShowList"));
    QVERIFY(dragComposition(QStringLiteral("cpl-feature")));
    QVERIFY(saveAs(QStringLiteral("Matinee")));
    QTRY_COMPARE_WITH_TIMEOUT(m_tab->showTitle(), QStringLiteral("Matinee"), ConsoleHarness::WaitMs);
    // The status after the save tells the list changed.
    QVERIFY(m_console->pollTick() && m_console->waitForStatusAnswered());
    QCOMPARE(faults.release("GetShowList"), std::size_t(1));
    QTRY_VERIFY_WITH_TIMEOUT(!shows->isShowTitleAvailable(QStringLiteral("Matinee")), ConsoleHarness::WaitMs);
    QVERIFY(m_console->pollTick() && m_console->waitForStatusAnswered());
    QVERIFY(!shows->isShowTitleAvailable(QStringLiteral("Matinee")));

    // Saved as the same title again: the console asks before it replaces.
    QVERIFY(dragComposition(QStringLiteral("cpl-trailer")));
    ModalSequence answers({ModalSequence::enter(QStringLiteral("Matinee"), QStringLiteral("Ok")),
        ModalSequence::press(QStringLiteral("Cancel"))});
    QVERIFY(chooseMenuEntry(QStringLiteral("contextMenuActionSaveAs")));
    QVERIFY(answers.done());
    QCOMPARE(answers.titles().value(1), QStringLiteral("Show title"));
    QCOMPARE(storedIds("Matinee").size(), 1);
}

PENDREL_GUI_TEST_MAIN(TestConsoleShowEditorSave)
#include "tst_consoleshoweditorsave.moc"
