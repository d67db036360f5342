// The show editor's playlist tab on the road to the simulator: its title and
// unsaved mark, the name and overwrite questions of a save and the id a save
// carries, the move buttons, the Show menu of an empty playlist, and a New,
// a show dropped on the tab or an "Edit" that waits for the answer to the
// save the operator asked for first.
#include "CApplication.h"
#include "CClipItem.h"
#include "CShowGenerator.h"
#include "CCredentialManager.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomMimeData.h"
#include "CCustomPlaylistView.h"
#include "CCustomShowItemModel.h"
#include "CModelFactory.h"
#include "CPlayListEditorModel.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CProgressIndicator.h"
#include "CUtil.h"
#include "ContentRoadFixture.h"
#include "GuiTestMain.h"
#include "IngestRoad.h"
#include "ModalSequence.h"
#include "TestLog.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

using namespace PendrelTest;

namespace {

// Tells an overwritten show from a new one: a save over "Listed" keeps this id, while a new show
// gets another.
const QString ListedId = QStringLiteral("show-listed");
const unsigned int Refused = CSimResultCodes::value(SimResult::InvalidArgument);

// The title doubles as the id, so clips need different titles to have different ids; addClips()
// numbers them.
CSpecialClipInfo black(const QString &title)
{
    CSpecialClipInfo clip;
    clip.setId(title);
    clip.setTitle(title);
    clip.setClipType(ClipType::BlackClip);
    clip.setDurationInMilliseconds(10000);
    return clip;
}

enum class Replace { New, DropOnTab, Edit };

// The listed show "Listed": three CPL clips.
std::string listedPlaylist()
{
    CShowDetailedInformation show;
    show.setId(ListedId);
    show.setContentTitleText(QStringLiteral("Listed"));
    show.setIssuer(QStringLiteral("Pendrel"));
    // The same composition three times, told apart by position alone. "Draft" has two clips when
    // this show replaces it, so the clip count shows which of them is in the playlist.
    for (int key = 0; key < 3; ++key) {
        CClipItem clip;
        clip.setTitle(QStringLiteral("Feature"));
        clip.setId(QStringLiteral("cpl-1"));
        clip.setClipType(ClipType::CplClip);
        clip.setDurationInMilliSeconds(60000);
        clip.setKind(QStringLiteral("feature"));
        show.addClipItem(key, clip);
    }
    QString text;
    CShowGenerator().generateShow(&show, text);
    return text.toStdString();
}

} // namespace

// Both types are used in columns of test data, which Qt keeps as QVariant values. The macro has to
// stand outside any namespace, and declaring Step covers QList<Step> too.
Q_DECLARE_METATYPE(Replace)
Q_DECLARE_METATYPE(PendrelTest::ModalSequence::Step)

class TestRoadPlaylistTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startTestLog();
        NotificationCounter::prepareWindow();
    }
    void cleanupTestCase() { NotificationCounter::tearDown(); }
    void init();
    void cleanup();

    void titleMarkAndKeptId();
    void saveAsAnswers_data();
    void saveAsAnswers();
    void changeWhileSavingKeepsTheMark();
    void moveButtons_data();
    void moveButtons();
    void emptyPlaylistDisablesShowMenuAndSelect();
    void heldActionWaitsForTheSave_data();
    void heldActionWaitsForTheSave();

private:
    void addClips(int count);
    // Counts without the sentinel in row 0, so an empty playlist gives 0.
    int clipCount() const { return m_view->getPlaylistModel()->getClipCount(); }
    // The show's title, and the tab that shows it shortened.
    bool titleIs(const QString &title) const
    {
        // A tab takes a single & as the mark of a shortcut key, so its text holds it doubled: "A &
        // B" becomes "A && B". The full title is compared on its own, since the tab may show it
        // cut.
        return m_tab->showTitle() == title
            && m_tab->tabText(0) == CUtil::getElidedText(title, 40).replace(QStringLiteral("&"), QStringLiteral("&&"));
    }
    // The ids of the simulator's shows of that title.
    QStringList storedIds(const QString &title);
    // Runs Save as under the name and waits for the server's answer.
    bool saveAs(const QString &name);
    // False when a drop on the tab was refused.
    bool replace(Replace how);

    // Declared before m_tab and so destroyed after it, the order that cleanup() keeps too.
    ContentRoadFixture m_road;
    std::unique_ptr<CPlayListEditorWidget> m_tab;
    // Comes from m_tab, so it must not be used once cleanup() has reset the tab; init() fetches it
    // again.
    CPlayListWidget *m_view = nullptr;
    CShowInfo m_listed;
};

// The simulator is filled before the list of shows is fetched, and the tab is built last, so a
// test starts with an empty, untitled playlist and with "Listed" in the list.
void TestRoadPlaylistTab::init()
{
    QVERIFY(m_road.open());
    // The level sits in a singleton and would last into the next test, so cleanup() resets it.
    CCredentialManager::getInstance()->setUserLevel(int(UserRoles::Administrator));
    m_road.content([](CSimContentStore &content) {
        content.putComposition(ContentRoadFixture::composition("cpl-1", "Feature", "feature"));
        QCOMPARE(content.addShowDocument(listedPlaylist(), 0), SimResult::Success);
    });
    CCustomShowItemModel *shows = CModelFactory::instance()->getShowModel();
    QSignalSpy refreshed(shows, &CCustomShowItemModel::signalModelRefreshed);
    shows->refreshShowList();
    QVERIFY(refreshed.wait(30000));
    // Stops here if the list lacks the show, before a drop or an Edit could work with an empty
    // m_listed.
    QVERIFY(shows->getShowById(ListedId, m_listed));
    m_tab = std::make_unique<CPlayListEditorWidget>(nullptr);
    m_tab->resize(640, 480);
    // Qt reports a child widget as visible only when its parents are, and
    // heldActionWaitsForTheSave() asks that of the progress indicator.
    m_tab->show();
    m_view = m_tab->getCPlayListWidget();
}

void TestRoadPlaylistTab::cleanup()
{
    // The tab goes first, while the road it talks to is still open.
    m_tab.reset();
    m_road.close();
    CCredentialManager::getInstance()->reset();
}

void TestRoadPlaylistTab::addClips(int count)
{
    // The number is taken afresh in every round: with one clip present, addClips(2) adds "Black 2"
    // and "Black 3".
    for (int i = 0; i < count; ++i)
        m_tab->slotAddSpecialClipInPlaylist(black(QStringLiteral("Black %1").arg(clipCount() + 1)));
}

QStringList TestRoadPlaylistTab::storedIds(const QString &title)
{
    // A list and not a single id, so that a duplicate shows up as a second entry; no match leaves
    // it empty.
    QStringList ids;
    m_road.content([&](CSimContentStore &content) {
        for (const CSimShow &show : content.shows().items()) {
            if (QString::fromStdString(show.summary.title) == title)
                ids.append(QString::fromStdString(show.id()));
        }
    });
    return ids;
}

bool TestRoadPlaylistTab::saveAs(const QString &name)
{
    QSignalSpy saved(m_view, &CPlayListWidget::signalAddShowSuccessful);
    // The answers are set up before the call, since the dialog is modal and slotSaveAsShow() does
    // not return until it is closed.
    ModalSequence answers({ModalSequence::enter(name, QStringLiteral("Ok"))});
    m_tab->slotSaveAsShow();
    // done() is tested first, so a dialog that did not come fails at once and not after 30
    // seconds.
    return answers.done() && saved.wait(30000);
}

bool TestRoadPlaylistTab::replace(Replace how)
{
    switch (how) {
    case Replace::New:
        m_tab->slotNewShow();
        break;
    case Replace::DropOnTab: {
        // A show from the Shows list, dropped on the tab's title.
        auto *payload = new CCustomMimeData;
        payload->setMimeType(QStringLiteral("CShowInfo"));
        payload->setShowInfo(new CShowInfo(m_listed));
        // tabRect() counts from the corner of the tab bar, the events from that of m_tab, so the
        // position of the bar is added: a centre of (40, 12) in a bar at (0, 5) becomes (40, 17).
        const QPoint onTab = m_tab->tabBar()->tabRect(0).center() + m_tab->tabBar()->pos();
        // Entered, moved and dropped as the drag manager delivers them.
        QDragEnterEvent enter(onTab, Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_tab.get(), &enter);
        QDragMoveEvent move(onTab, Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_tab.get(), &move);
        QDropEvent drop(onTab, Qt::CopyAction, payload, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_tab.get(), &drop);
        // The events only borrow the payload, and sendEvent() returns after they are handled, so
        // it is freed here.
        delete payload;
        // A real drag gets as far as the drop only if the events before it were accepted, so all
        // three count.
        return enter.isAccepted() && move.isAccepted() && drop.isAccepted();
    }
    case Replace::Edit:
        m_tab->slotEditShowInPlaylist(m_listed);
        break;
    }
    return true;
}

// A new playlist, its first change, Save as under a name with stray blanks,
// another change and a plain Save that replaces the saved show.
void TestRoadPlaylistTab::titleMarkAndKeptId()
{
    QVERIFY2(titleIs(QStringLiteral("untitled")), qPrintable(m_tab->showTitle()));
    QVERIFY(!m_tab->isModified());
    addClips(1);
    // The asterisk before the title is the unsaved mark and goes together with isModified().
    QVERIFY2(titleIs(QStringLiteral("*untitled")), qPrintable(m_tab->showTitle()));
    QVERIFY(m_tab->isModified());

    QVERIFY(saveAs(QStringLiteral("  My   Show ")));
    // The name was entered with two blanks before it, three inside and one after; a single one
    // between the words is left.
    QVERIFY2(titleIs(QStringLiteral("My Show")), qPrintable(m_tab->showTitle()));
    QVERIFY(!m_tab->isModified());
    const QStringList first = storedIds(QStringLiteral("My Show"));
    QCOMPARE(first.size(), 1);
    QVERIFY(first.first() != ListedId);

    addClips(1);
    QVERIFY2(titleIs(QStringLiteral("*My Show")), qPrintable(m_tab->showTitle()));
    QSignalSpy saved(m_view, &CPlayListWidget::signalAddShowSuccessful);
    // With no steps given, any dialog counts as unexpected. A plain Save of a show that already
    // has its name must go through without a question.
    ModalSequence none({});
    QVERIFY(m_tab->slotSaveShow());
    QVERIFY(saved.wait(30000));
    QCOMPARE(none.unexpected(), 0);
    QVERIFY2(titleIs(QStringLiteral("My Show")), qPrintable(m_tab->showTitle()));
    // Replaced, not duplicated: the same id, now with both clips.
    QCOMPARE(storedIds(QStringLiteral("My Show")), first);
    m_road.content([&](CSimContentStore &content) {
        QCOMPARE(content.shows().find(first.first().toStdString())->summary.clips.size(), std::size_t(2));
    });
    QCOMPARE(m_road.requests("AddShow"), std::size_t(2));

    // Saved: New asks nothing and starts over.
    m_tab->slotNewShow();
    // The empty sequence from the plain Save is still in place, so it would have counted a
    // question from New as well.
    QCOMPARE(none.unexpected(), 0);
    QVERIFY2(titleIs(QStringLiteral("untitled")), qPrintable(m_tab->showTitle()));
    QCOMPARE(clipCount(), 0);
    QVERIFY(!m_tab->isShowNamed());
}

void TestRoadPlaylistTab::saveAsAnswers_data()
{
    QTest::addColumn<QList<ModalSequence::Step>>("steps");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("tab");
    // Holds three cases: "new" for an id other than ListedId, an id for exactly that one, and an
    // empty text for a save that must not reach the server.
    QTest::addColumn<QString>("storedId");

    using S = ModalSequence;
    const QString ok = QStringLiteral("Ok");
    const QString name = QStringLiteral("Save show");
    const QString duplicate = QStringLiteral("Show title");
    QTest::newRow("trimmed") << QList<S::Step> {S::enter(QStringLiteral("  My   Show "), ok)} << QStringList {name}
                             << QStringLiteral("My Show") << QStringLiteral("new");
    // An empty or blank name does not end the save but brings the same question again, so three
    // answers give three dialogs.
    QTest::newRow("empty and blank ask again")
        << QList<S::Step> {S::enter(QString(), ok), S::enter(QStringLiteral("   "), ok),
               S::enter(QStringLiteral("Late"), ok)}
        << QStringList {name, name, name} << QStringLiteral("Late") << QStringLiteral("new");
    QTest::newRow("cancelled") << QList<S::Step> {S::press(QStringLiteral("Cancel"))} << QStringList {name}
                               << QStringLiteral("*untitled") << QString();
    // "Listed" is taken, but the name dialog is cancelled, so the overwrite question does not
    // follow.
    QTest::newRow("cancelled after a name")
        << QList<S::Step> {S::enter(QStringLiteral("Listed"), QStringLiteral("Cancel"))} << QStringList {name}
        << QStringLiteral("*untitled") << QString();
    // Overwriting keeps the id of the existing show, so the server replaces it and no second
    // "Listed" appears.
    QTest::newRow("duplicate overwritten")
        << QList<S::Step> {S::enter(QStringLiteral("Listed"), ok), S::press(QStringLiteral("Overwrite"))}
        << QStringList {name, duplicate} << QStringLiteral("Listed") << ListedId;
    // Cancel in the second question ends the whole save and does not lead back to the name.
    QTest::newRow("duplicate kept")
        << QList<S::Step> {S::enter(QStringLiteral("Listed"), ok), S::press(QStringLiteral("Cancel"))}
        << QStringList {name, duplicate} << QStringLiteral("*untitled") << QString();
}

void TestRoadPlaylistTab::saveAsAnswers()
{
    QFETCH(QList<ModalSequence::Step>, steps);
    QFETCH(QStringList, titles);
    QFETCH(QString, tab);
    QFETCH(QString, storedId);

    addClips(2);
    QSignalSpy saved(m_view, &CPlayListWidget::signalAddShowSuccessful);
    ModalSequence answers(steps);
    // Through the Show menu's entry.
    m_tab->slotShowContextMenu();
    auto *menu = m_tab->findChild<CCustomContextMenu *>(QStringLiteral("m_editorContextMenu"));
    QVERIFY(menu && menu->isVisible());
    auto *saveAs = menu->findChild<CCustomContextMenuAction *>(QStringLiteral("contextMenuActionSaveAs"));
    QVERIFY(saveAs && saveAs->isEnabled());
    // The click runs the dialogs and returns after the last answer, so the sequence must exist
    // before it and can be checked right after it.
    saveAs->click();
    QVERIFY(answers.done());
    QCOMPARE(answers.unexpected(), 0);
    QCOMPARE(answers.titles(), titles);
    if (titles.size() > 1 && titles.last() == QStringLiteral("Show title")) {
        QCOMPARE(answers.texts().last(), QStringList {QStringLiteral("A show already exists with the same name.")});
        QCOMPARE(answers.buttons().last(), (QStringList {QStringLiteral("Overwrite"), QStringLiteral("Cancel")}));
    }

    if (storedId.isEmpty()) {
        QCOMPARE(m_road.requests("AddShow"), std::size_t(0));
        QVERIFY(m_tab->isModified());
        QVERIFY(!m_tab->isShowNamed());
    } else {
        QVERIFY(saved.wait(30000));
        QCOMPARE(m_road.requests("AddShow"), std::size_t(1));
        // Searched by the title expected in the tab, so a single hit also shows that the server
        // has the show under that name.
        const QStringList ids = storedIds(tab);
        QCOMPARE(ids.size(), 1);
        if (storedId == QStringLiteral("new"))
            QVERIFY(ids.first() != ListedId);
        else
            QCOMPARE(ids.first(), storedId);
        QVERIFY(!m_tab->isModified());
        QVERIFY(m_tab->isShowNamed());
        // The model now holds the id that lets the next plain Save replace this show and not add
        // another.
        QCOMPARE(m_view->getPlaylistModel()->getKeptShowId(), ids.first());
    }
    QVERIFY2(titleIs(tab), qPrintable(m_tab->showTitle()));
    QCOMPARE(clipCount(), 2);
}

// A change made while the server has not answered yet stays unsaved.
void TestRoadPlaylistTab::changeWhileSavingKeepsTheMark()
{
    addClips(1);
    // This first save gives the show its name, so that the held one below is a plain Save without
    // a dialog.
    QVERIFY(saveAs(QStringLiteral("Draft")));
    addClips(1);
    QVERIFY(m_road.sim().faults().add("AddShow", CSimFault::hold()));
    QVERIFY(m_tab->slotSaveShow());
    QVERIFY(m_road.waitForHeld("AddShow"));
    QVERIFY2(titleIs(QStringLiteral("*Draft")), qPrintable(m_tab->showTitle()));
    // The held request was sent with two clips, and this third one is not in it. The mark has to
    // outlast the server's acceptance, because the stored show lacks a clip.
    addClips(1);
    QSignalSpy saved(m_view, &CPlayListWidget::signalAddShowSuccessful);
    QCOMPARE(m_road.sim().faults().release("AddShow"), std::size_t(1));
    QVERIFY(saved.wait(30000));
    QVERIFY2(titleIs(QStringLiteral("*Draft")), qPrintable(m_tab->showTitle()));
    QVERIFY(m_tab->isModified());
    // New must ask here, as it would throw the third clip away; after Cancel all three are still
    // there.
    ModalSequence cancel({ModalSequence::press(QStringLiteral("Cancel"))});
    m_tab->slotNewShow();
    QCOMPARE(cancel.titles(), QStringList {QStringLiteral("Save show")});
    QCOMPARE(clipCount(), 3);
}

void TestRoadPlaylistTab::moveButtons_data()
{
    QTest::addColumn<int>("clips");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    // Up needs a clip above and down a clip below. Of four clips in rows 1 to 4, row 1 can go
    // down, row 4 up and row 2 both ways. The sentinel in row 0 stays where it is and does not
    // count as a clip above row 1.
    QTest::newRow("one clip") << 1 << 1 << false << false;
    QTest::newRow("four clips, second") << 4 << 2 << true << true;
    QTest::newRow("four clips, first") << 4 << 1 << false << true;
    QTest::newRow("four clips, last") << 4 << 4 << true << false;
    QTest::newRow("sentinel") << 4 << 0 << false << false;
}

void TestRoadPlaylistTab::moveButtons()
{
    QFETCH(int, clips);
    QFETCH(int, row);
    QFETCH(bool, up);
    QFETCH(bool, down);
    addClips(clips);
    CPlayListEditorModel *model = m_view->getPlaylistModel();
    m_view->view()->setCurrentIndex(model->index(row, CPlayListEditorModel::MainColumn));
    m_view->slotRowClicked(row);
    QCOMPARE(m_tab->findChild<QPushButton *>(QStringLiteral("m_moveUpButton"))->isEnabled(), up);
    QCOMPARE(m_tab->findChild<QPushButton *>(QStringLiteral("m_moveDownButton"))->isEnabled(), down);
}

void TestRoadPlaylistTab::emptyPlaylistDisablesShowMenuAndSelect()
{
    auto *select = m_tab->findChild<QPushButton *>(QStringLiteral("m_btnSelectMultiple"));
    auto *menu = m_tab->findChild<CCustomContextMenu *>(QStringLiteral("m_editorContextMenu"));
    // Counts at the time of the call, so it is used after slotShowContextMenu() has opened the
    // menu for the present playlist.
    const auto enabledEntries = [menu] {
        int enabled = 0;
        for (CCustomContextMenuAction *action : menu->actions())
            enabled += action->isEnabled() ? 1 : 0;
        return enabled;
    };
    // Nothing has changed in the new tab yet, so the buttons are brought up to date by hand. After
    // addClips() below, the button follows without this call.
    m_tab->refreshToolBoxWidgets();
    QVERIFY(!select->isEnabled());
    m_tab->slotShowContextMenu();
    QCOMPARE(enabledEntries(), 0);
    menu->hide();

    addClips(1);
    QVERIFY(select->isEnabled());
    m_tab->slotShowContextMenu();
    // One clip is enough to enable all entries. Comparing with the size of the menu keeps the
    // check valid when an entry is added.
    QCOMPARE(enabledEntries(), int(menu->actions().size()));
    menu->hide();
}

void TestRoadPlaylistTab::heldActionWaitsForTheSave_data()
{
    QTest::addColumn<Replace>("how");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("New, accepted") << Replace::New << true;
    QTest::newRow("New, refused") << Replace::New << false;
    QTest::newRow("drop on the tab, accepted") << Replace::DropOnTab << true;
    QTest::newRow("drop on the tab, refused") << Replace::DropOnTab << false;
    QTest::newRow("Edit, accepted") << Replace::Edit << true;
    QTest::newRow("Edit, refused") << Replace::Edit << false;
}

// "Save" in the unsaved-changes question: what asked waits for the answer,
// runs when the server accepts the show and is dropped when it refuses it.
void TestRoadPlaylistTab::heldActionWaitsForTheSave()
{
    QFETCH(Replace, how);
    QFETCH(bool, accepted);

    addClips(1);
    QVERIFY(saveAs(QStringLiteral("Draft")));
    // "Draft" is stored with one clip; the second is the unsaved change that brings up the
    // question.
    addClips(1);
    // Added after the first save, which would otherwise be the one held.
    QVERIFY(m_road.sim().faults().add("AddShow", CSimFault::hold()));
    ModalSequence save({ModalSequence::press(QStringLiteral("Save"))});
    QVERIFY(replace(how));
    QCOMPARE(save.titles(), QStringList {QStringLiteral("Save show")});
    QCOMPARE(save.buttons().first(),
        (QStringList {QStringLiteral("Cancel"), QStringLiteral("Save"), QStringLiteral("Discard")}));
    QVERIFY(m_road.waitForHeld("AddShow"));

    // Held: the playlist and its mark stay, the tab is busy.
    QVERIFY(m_tab->isActionHeld());
    QCOMPARE(clipCount(), 2);
    QVERIFY2(titleIs(QStringLiteral("*Draft")), qPrintable(m_tab->showTitle()));
    // The button, drops and drags are all blocked while the answer is due, so the operator cannot
    // use them to change the playlist between the save and the action that replaces it.
    QVERIFY(!m_tab->findChild<QPushButton *>(QStringLiteral("m_showButton"))->isEnabled());
    QVERIFY(m_view->findChild<CProgressIndicator *>(QStringLiteral("m_progressIndicator"))->isVisible());
    QVERIFY(!m_view->view()->acceptDrops());
    QVERIFY(!m_view->view()->isDragAllowed());
    // A second request meanwhile asks nothing and does nothing.
    ModalSequence none({});
    // The result is left unchecked, since a second drop may be refused while the tab is busy.
    replace(how);
    QCOMPARE(none.unexpected(), 0);
    // Only the save's read of the server's copy of "Draft": nothing loaded.
    QCOMPARE(m_road.requests("GetShow"), std::size_t(1));

    NotificationCounter shown;
    QVERIFY(shown.windowActive());
    QSignalSpy acceptedSpy(m_view, &CPlayListWidget::signalAddShowSuccessful);
    QSignalSpy refusedSpy(m_view, &CPlayListWidget::signalAddShowFailed);
    // Both spies exist before the release, and the reference picks the one whose signal this data
    // row waits for.
    QSignalSpy &answered = accepted ? acceptedSpy : refusedSpy;
    // Made before the release too, because the held action can start to load as soon as the server
    // has accepted.
    QSignalSpy loaded(m_view, &CPlayListWidget::signalShowDroppedOnTab);
    if (accepted)
        QCOMPARE(m_road.sim().faults().release("AddShow"), std::size_t(1));
    else
        QCOMPARE(m_road.sim().faults().release("AddShow", Refused), std::size_t(1));
    QVERIFY(answered.wait(30000));
    QVERIFY(!m_tab->isActionHeld());
    QVERIFY(m_tab->findChild<QPushButton *>(QStringLiteral("m_showButton"))->isEnabled());

    if (!accepted) {
        QCOMPARE(clipCount(), 2);
        QVERIFY2(titleIs(QStringLiteral("*Draft")), qPrintable(m_tab->showTitle()));
        QVERIFY(m_tab->isModified());
        // The notification may come later than the signal, so it is waited for.
        QTRY_COMPARE(shown.shown(), 1);
        // Still the one read made by the save: the dropped action has not fetched "Listed" after
        // all.
        QCOMPARE(m_road.requests("GetShow"), std::size_t(1));
        QVERIFY(!m_view->findChild<CProgressIndicator *>(QStringLiteral("m_progressIndicator"))->isVisible());
        QCOMPARE(none.unexpected(), 0);
        return;
    }
    QCOMPARE(shown.shown(), 0);
    // New needs nothing from the server and has already run by the time the signal was seen, so
    // there is no further wait.
    if (how == Replace::New) {
        QCOMPARE(clipCount(), 0);
        QVERIFY2(titleIs(QStringLiteral("untitled")), qPrintable(m_tab->showTitle()));
    } else {
        // A drop or an Edit has to fetch the show first. Three clips are those of "Listed" alone;
        // had they been added to the two of "Draft", there would be five.
        QVERIFY(loaded.wait(30000));
        QCOMPARE(clipCount(), 3);
        QVERIFY2(titleIs(QStringLiteral("Listed")), qPrintable(m_tab->showTitle()));
        QCOMPARE(m_view->getPlaylistModel()->getKeptShowId(), ListedId);
    }
    QVERIFY(!m_tab->isModified());
    // The save behind the question went over the stored "Draft" and did not add a second show of
    // that name.
    QCOMPARE(storedIds(QStringLiteral("Draft")).size(), 1);
}

PENDREL_GUI_TEST_MAIN(TestRoadPlaylistTab)
#include "tst_roadplaylisttab.moc"
