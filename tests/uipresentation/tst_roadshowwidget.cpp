// The show list and its four variants over the shared model, on the road to
// the simulator: sorting and the filters, the menus of each variant with
// their rights, shows with placeholder clips, the checks before "Open in
// player", the single delete and the delete conflicts of checked rows seen
// through the filter, a failed list, and the export to a file.
#include "CApplication.h"
#include "CCacheData.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserShowWidget.h"
#include "CCredentialManager.h"
#include "CCustomComboBox.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomFileDialog.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CPlayerShowWidget.h"
#include "CSchedulerShowWidget.h"
#include "CShowBrowserShowWidget.h"
#include "ContentRoadFixture.h"
#include "FileBytes.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "OpenInPlayerCases.h"
#include "TestLog.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

using namespace PendrelTest;

namespace {

// The simulator's InUse result as the plain number that CSimFault::result takes;
// failedListReachesEveryVariant() answers a list request with it.
const unsigned int InUse = CSimResultCodes::value(SimResult::InUse);

// The show's document as the simulator keeps it, byte for byte.
const char *const Playlist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<ShowPlaylist><Id>show-u</Id><Title>Grüße 映画</Title></ShowPlaylist>\n";

// Hidden actions are left out and disabled ones get " (off)" appended, so one list comparison
// covers order, presence and state. With the Open entry disabled, for example, the list holds
// "Open in player (off)".
QStringList visibleEntries(const CShowWidget &widget)
{
    QStringList texts;
    for (CCustomContextMenuAction *action : widget.contextMenu()->actions())
        if (!action->isHidden())
            texts << action->getActionText() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    return texts;
}

// Reads the view's model, not the one from getShowModel(), so the titles come in the order and
// selection the user sees after sorting and filtering. A filter that matches nothing gives an
// empty list.
QStringList shownTitles(const CShowWidget &widget)
{
    QStringList titles;
    const QAbstractItemModel *shown = widget.view()->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        titles << shown->index(row, CCustomShowItemModel::TitleColumn).data().toString();
    return titles;
}

// Looks the title up among the rows now shown, so a row removed by the filter cannot be selected.
// The search stops at the first exact hit; titles must be unique in the test data.
void selectRowOf(CShowWidget &widget, const QString &title)
{
    const QAbstractItemModel *shown = widget.view()->model();
    const QModelIndexList hits
        = shown->match(shown->index(0, CCustomShowItemModel::TitleColumn), Qt::DisplayRole, title, 1, Qt::MatchExactly);
    // A failed check records the failure and leaves only this helper; the caller runs on. It also
    // guards the first() call below against an empty list.
    QVERIFY2(!hits.isEmpty(), qPrintable(title));
    widget.view()->setCurrentIndex(hits.first().sibling(hits.first().row(), CCustomShowItemModel::HtmlColumn));
}

// Opens the row's menu as its option button does; the entries as shown.
QStringList menuOf(CShowWidget &widget, const QString &title)
{
    // The row has to be current before the button slot runs, because the slot takes no row. The
    // menu is closed again after reading, so the next call starts from a closed menu.
    selectRowOf(widget, title);
    widget.view()->slotContextMenuButtonPressed();
    const QStringList entries = visibleEntries(widget);
    widget.contextMenu()->hide();
    return entries;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so every one gets
// its own simulator content, storage folder and user level. Widgets are locals of the tests. As
// all variants sit on one shared model, a refresh asked for by one of them fills or fails the
// others too, and many checks here rely on that.
class TestRoadShowWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init();
    void cleanup();

    void sortingAndFilters();
    void menusOfTheVariants();
    void openInPlayerNeedsThePlayersRight();
    void placeholderShowsLeaveThePlayerLists();
    void openInPlayerChecks_data();
    void openInPlayerChecks();
    void deletesAskAndSendOnlyWhatTheyShould();
    void failedListReachesEveryVariant();
    void exportNamesTheFile_data();
    void exportNamesTheFile();
    void exportAsksBeforeReplacingAndStaysInItsFolder();
    void exportAnswerWhileHiddenOpensNothing();
    void translatedListsFitTheScreen_data();
    void translatedListsFitTheScreen();

private:
    void answeredList(CShowWidget &widget);
    // Exports the show of the title from the widget, answers the chooser
    // with the name (the proposed one when empty); returns the chooser's
    // proposal.
    QString exportAs(CShowWidget &widget, const QString &title, const QString &name,
                     ModalAnswerer::Action afterName = {});
    // Holds the simulator: tests change its content, count its requests by name and inject faults
    // through it. It is opened in init() and closed in cleanup().
    ContentRoadFixture m_road;
    // The folder exports are written to. It is new for each data row, so a test may compare the
    // complete file listing; resetting the pointer deletes the folder with its files.
    std::unique_ptr<QTemporaryDir> m_storage;
};

// Sets up the state each test starts from: an administrator, an empty storage folder and six
// shows. Tests count on exactly these shows, so adding one here changes the expected title lists
// and the checked-row counts.
void TestRoadShowWidget::init()
{
    // When this fails, Qt Test skips the test function, so no test runs without a simulator.
    QVERIFY(m_road.open());
    m_storage = std::make_unique<QTemporaryDir>();
    qputenv("PENDREL_STORAGE_ROOT", m_storage->path().toUtf8());
    CCredentialManager::getInstance()->setUserLevel(toInt(UserRoles::Administrator));
    m_road.content([](CSimContentStore &content) {
        // The only composition with an immersive sound track. Of the shows only "Show a.b"
        // contains it, which makes that show the single hit of the "Immersive" filter.
        CSimComposition clear = ContentRoadFixture::composition("cpl-a", "Clear", "Feature");
        clear.hasImmersiveSoundTrack = true;
        content.putComposition(clear);
        content.putComposition(ContentRoadFixture::composition("cpl-b", "Plain", "Feature"));
        // The two titles differ only where one has a dot. Taken as a regular expression, "a.b"
        // would match both; taken literally it matches the first alone, so the title filter can be
        // told apart from a pattern match.
        content.putShow(ContentRoadFixture::show("show-1", "Show a.b", {"cpl-a"}));
        content.putShow(ContentRoadFixture::show("show-2", "Show axb", {"cpl-b"}));
        // The trailing true marks a show with placeholder clips. Such a show is listed for the
        // content and editor variants but not for player and scheduler, and its "Open in player"
        // entry is disabled.
        content.putShow(ContentRoadFixture::show("show-p", "Template", {"cpl-b"}, true));
        CSimShow corrupted = ContentRoadFixture::show("show-c", "Broken", {"cpl-b"});
        corrupted.integrity = ns1__IntegrityState__Corrupted;
        content.putShow(corrupted);
        CSimShow busy = ContentRoadFixture::show("show-i", "Ingesting", {"cpl-b"});
        busy.state = ns1__ContentState__BeingIngested;
        content.putShow(busy);
        // Has letters outside ASCII in both title and document, so the export test notices a wrong
        // encoding in the proposed file name or in the written bytes.
        CSimShow unicode = ContentRoadFixture::show("show-u", "Grüße 映画", {"cpl-b"});
        unicode.playlist = Playlist;
        content.putShow(unicode);
    });
    // Done before each data row, so player values set by one "Open in player" case do not reach
    // the next.
    OpenInPlayerCases::setPlayer(0, 0);
}

// Runs after a failed test as well. The environment variable and the credential manager belong to
// the whole process and would otherwise carry over into the next test.
void TestRoadShowWidget::cleanup()
{
    m_road.close();
    m_storage.reset();
    qunsetenv("PENDREL_STORAGE_ROOT");
    CCredentialManager::getInstance()->reset();
}

// Fetches the list through one widget and then sorts that widget's view. The other variants
// receive the same rows through the shared model and need only their own slotSortItems() call, not
// a second request.
void TestRoadShowWidget::answeredList(CShowWidget &widget)
{
    // The spy has to exist before the request goes out; otherwise an early answer could pass
    // unseen and the wait would run into its ten seconds.
    QSignalSpy refreshed(widget.getShowModel(), &CCustomShowItemModel::signalModelRefreshed);
    widget.refreshModel();
    QVERIFY(refreshed.wait(10000));
    widget.slotSortItems();
}

// Walks one widget through sorting and then each filter in turn. The steps build on each other:
// the title order chosen first stays in force for the later list comparisons.
void TestRoadShowWidget::sortingAndFilters()
{
    CContentBrowserShowWidget widget;
    widget.resize(800, 600);
    widget.show();
    answeredList(widget);
    // Children are found by object name. An unknown name gives a null pointer, so renaming a
    // control in the widget has to be followed here.
    auto *sort = widget.findChild<CCustomComboBox *>("m_sortCombo");
    auto *filter = widget.findChild<CCustomComboBox *>("m_filterCombo");
    auto *label = widget.findChild<QLabel *>("m_filterByLabel");
    auto *edit = widget.findChild<QLineEdit *>("m_filterEdit");
    auto *order = widget.findChild<QPushButton *>("m_sortingOrderButton");
    QCOMPARE(sort->currentText(), QStringLiteral("Ingest Date"));
    QCOMPARE(widget.getSortId(), CCustomShowItemModel::IngestDateColumn);

    // The widget starts sorted by ingest date, so the title order must be chosen before lists are
    // compared. In it "Show a.b" comes before "Show axb", as the dot sorts before the x.
    sort->setCurrentIndex(0); // "Title"
    const QStringList all = {"Broken", "Grüße 映画", "Ingesting", "Show a.b", "Show axb", "Template"};
    QCOMPARE(shownTitles(widget), all);
    order->click();
    QCOMPARE(shownTitles(widget).first(), QStringLiteral("Template"));
    // The second click turns the order back to ascending, which the comparisons below expect.
    order->click();

    filter->setCurrentIndex(2); // "Validity": only its combo, "Playable" at once
    QVERIFY(edit->isHidden());
    QVERIFY(!label->isEnabled());
    // Two combos share this object name, so findChildren is needed. Adding the two hidden flags
    // must give 1: exactly one is on show, neither both (0) nor none (2).
    const QList<CCustomComboBox *> inputs = widget.findChildren<CCustomComboBox *>("m_validityCombo");
    QCOMPARE(inputs.size(), 2);
    QCOMPARE(inputs.at(0)->isHidden() + inputs.at(1)->isHidden(), 1);
    // Corrupted (8) is none of the three choices.
    QCOMPARE(shownTitles(widget), QStringList({"Grüße 映画", "Ingesting", "Show a.b", "Show axb", "Template"}));

    filter->setCurrentIndex(1); // "Title": literal, any case
    QVERIFY(!edit->isHidden());
    // Capitals and dot are tested together: "A.B" finds "Show a.b" regardless of case, while "Show
    // axb" stays out because the dot stands only for itself.
    edit->setText(QStringLiteral("A.B"));
    QCOMPARE(shownTitles(widget), QStringList({"Show a.b"}));
    saveGrab(&widget, QStringLiteral("show-filtered"));
    edit->setText(QStringLiteral("nothing"));
    // The text for an empty table depends on whether a filter is active. With "None" chosen
    // further down, it goes back to the text about no shows being available.
    QCOMPARE(widget.view()->emptyTableText(), QStringLiteral("Applied filter did not return any show"));

    filter->setCurrentIndex(3); // "Sound": "Immersive"
    // The title text "nothing", which matched no row, was typed just before. One row here shows
    // that it has no effect once another filter is chosen.
    QCOMPARE(shownTitles(widget), QStringList({"Show a.b"}));

    filter->setCurrentIndex(0); // "None"
    QVERIFY(label->isEnabled());
    QCOMPARE(widget.view()->emptyTableText(), QStringLiteral("No shows available"));
    QCOMPARE(shownTitles(widget), all);
    QVERIFY(order->isEnabled());

    // One show: nothing to order.
    m_road.content([](CSimContentStore &content) {
        // Replacing the whole store drops all earlier shows and compositions. The widget learns of
        // it only with the next list, hence the refresh that follows.
        content = CSimContentStore();
        content.putShow(ContentRoadFixture::show("show-o", "Only", {}));
    });
    answeredList(widget);
    QVERIFY(!order->isEnabled());
}

// Compares complete menus for three user levels in falling order of rights. The page's switches
// and the rights are changed separately, to show that an entry is enabled only when both permit
// it.
void TestRoadShowWidget::menusOfTheVariants()
{
    CContentBrowserShowWidget content;
    CShowBrowserShowWidget editor;
    CPlayerShowWidget player;
    CSchedulerShowWidget scheduler;
    for (CShowWidget *widget : std::initializer_list<CShowWidget *>{&content, &editor, &player, &scheduler}) {
        widget->resize(800, 600);
        widget->show();
    }
    // One request serves all four widgets. The other three are only sorted, since the shared model
    // has already handed them the rows.
    answeredList(content);
    for (CShowWidget *widget : std::initializer_list<CShowWidget *>{&editor, &player, &scheduler})
        widget->slotSortItems();

    QCOMPARE(menuOf(content, "Show a.b"), QStringList({"Properties", "Delete", "Open in player", "Export show"}));
    QCOMPARE(menuOf(editor, "Show a.b"),
             QStringList({"Properties", "Delete", "Edit", "Open in player", "Add to playlist", "Export show"}));
    QCOMPARE(menuOf(player, "Show a.b"), QStringList({"Properties"}));
    QCOMPARE(menuOf(scheduler, "Show a.b"), QStringList({"Properties", "Add to schedule"}));

    // The first menu is tall enough for every entry it shows.
    selectRowOf(editor, QStringLiteral("Show axb"));
    // Opened by hand instead of through menuOf(), which closes the menu before it returns: the
    // entries' geometry and the saved picture are needed while it is open.
    editor.view()->slotContextMenuButtonPressed();
    for (CCustomContextMenuAction *entry : editor.contextMenu()->actions())
        if (!entry->isHidden())
            QVERIFY2(editor.contextMenu()->rect().contains(entry->geometry()), qPrintable(entry->getActionText()));
    saveGrab(editor.contextMenu(), QStringLiteral("show-menu"));
    editor.contextMenu()->hide();

    // Placeholders close "Open in player" for their show only.
    QCOMPARE(menuOf(editor, "Template").filter("Open in player"), QStringList({"Open in player (off)"}));
    QCOMPARE(menuOf(editor, "Show axb").filter("Open in player"), QStringList({"Open in player"}));

    // The page's switches hold across menu openings; they never pass the
    // rights (below).
    editor.enabledContextMenu(false);
    // This switch reaches just "Edit" and "Add to playlist". "Open in player" has a switch of its
    // own, tried next, and the remaining entries stay enabled.
    QCOMPARE(menuOf(editor, "Show axb"), QStringList({"Properties", "Delete", "Edit (off)", "Open in player",
                                                      "Add to playlist (off)", "Export show"}));
    editor.setOpenInPlayerActionState(false);
    QCOMPARE(menuOf(editor, "Show axb").filter("Open in player"), QStringList({"Open in player (off)"}));
    editor.setOpenInPlayerActionState(true);
    QCOMPARE(menuOf(editor, "Show axb").filter("Open in player"), QStringList({"Open in player"}));

    // A new level reaches entries such as "Delete" through slotApplyRights(), so it is called on
    // each widget before the menus are read.
    CCredentialManager::getInstance()->setUserLevel(toInt(UserRoles::Projectionist));
    for (CShowWidget *widget : std::initializer_list<CShowWidget *>{&content, &editor, &player, &scheduler})
        widget->slotApplyRights();
    QCOMPARE(menuOf(content, "Show a.b"), QStringList({"Properties", "Delete (off)", "Open in player", "Export show"}));
    // Switches the editor's entries on again after the false above. "Edit" and "Add to playlist"
    // stay off all the same, which now can come only from the missing rights.
    editor.enabledContextMenu(true);
    QCOMPARE(menuOf(editor, "Show a.b"), QStringList({"Properties", "Delete (off)", "Edit (off)", "Open in player",
                                                      "Add to playlist (off)", "Export show"}));

    CCredentialManager::getInstance()->setUserLevel(toInt(UserRoles::Monitoring));
    // "Open in player" follows the rights at the next opening already.
    QCOMPARE(menuOf(content, "Show a.b").filter("Open in player"), QStringList({"Open in player (off)"}));
    for (CShowWidget *widget : std::initializer_list<CShowWidget *>{&content, &editor, &player, &scheduler})
        widget->slotApplyRights();
    QCOMPARE(menuOf(scheduler, "Show a.b"), QStringList({"Properties", "Add to schedule (off)"}));
    editor.enabledContextMenu(true);
    // Even at this level "Properties" and "Export show" remain enabled; what changes or plays
    // content is off.
    QCOMPARE(menuOf(editor, "Show a.b"), QStringList({"Properties", "Delete (off)", "Edit (off)",
                                                      "Open in player (off)", "Add to playlist (off)", "Export show"}));
}

void TestRoadShowWidget::openInPlayerNeedsThePlayersRight()
{
    // A role that may open content from the lists but not choose what the
    // player plays.
    QTemporaryDir applicationDirectory;
    // The application path is process-wide, so it is remembered here and put back at the end of
    // the test.
    const QString previous = CApplication::getApplicationPath();
    QVERIFY(writeFileBytes(applicationDirectory.filePath(QStringLiteral("user_accessmanagement.xml")),
                           "<UserAccess><player.clipSelection ReadWrite=\"5\"/></UserAccess>"));
    CApplication::setApplicationPath(applicationDirectory.path());
    // The order counts: first the path, then the reset, then the level. That way the level is
    // judged by the access file just written and not by rights held from before.
    CCredentialManager::getInstance()->reset();
    CCredentialManager::getInstance()->setUserLevel(toInt(UserRoles::ShowManager));
    {
        // The inner scope destroys both widgets before the application path is put back.
        CContentBrowserShowWidget shows;
        CContentBrowserCplWidget cpls;
        shows.resize(800, 600);
        shows.show();
        answeredList(shows);
        QCOMPARE(menuOf(shows, "Show a.b"), QStringList({"Properties", "Delete", "Open in player (off)", "Export show"}));
        QVERIFY(!cpls.menuEntry(QStringLiteral("contextMenuActionOpenInPlayer"))->isEnabled());
        // The check entry stays enabled for the same role, which shows that only the player entry
        // is closed and not the whole menu.
        QVERIFY(cpls.menuEntry(QStringLiteral("contextMenuActionCheck"))->isEnabled());
        // The page cannot switch it on either.
        shows.setOpenInPlayerActionState(true);
        cpls.setOpenInPlayerActionState(true);
        QCOMPARE(menuOf(shows, "Show a.b").filter("Open in player"), QStringList({"Open in player (off)"}));
        QVERIFY(!cpls.menuEntry(QStringLiteral("contextMenuActionOpenInPlayer"))->isEnabled());
    }
    CApplication::setApplicationPath(previous);
}

// Compares each variant's list before and after a show loses its placeholders. Only the content
// and editor variants list it at first; afterwards all four do.
void TestRoadShowWidget::placeholderShowsLeaveThePlayerLists()
{
    CContentBrowserShowWidget content;
    CShowBrowserShowWidget editor;
    CPlayerShowWidget player;
    CSchedulerShowWidget scheduler;
    const std::initializer_list<CShowWidget *> all{&content, &editor, &player, &scheduler};
    answeredList(content);
    for (CShowWidget *widget : all) {
        widget->findChild<CCustomComboBox *>("m_sortCombo")->setCurrentIndex(0);
        // The right side is true for the content and editor widgets and false for the other two,
        // so one comparison requires presence in the first pair and absence in the second.
        QCOMPARE(shownTitles(*widget).contains(QStringLiteral("Template")), widget == &content || widget == &editor);
    }
    // The template is filled in: listed everywhere after the next list.
    m_road.content([](CSimContentStore &content) {
        // Same id and title, but without the placeholder flag.
        content.putShow(ContentRoadFixture::show("show-p", "Template", {"cpl-b"}));
    });
    // The list is asked for by the scheduler and awaited at the player, so the test also covers
    // the way through the shared model.
    QSignalSpy refreshed(&player, &CShowWidget::signalViewRefreshed);
    scheduler.refreshModel();
    QVERIFY(refreshed.wait(10000));
    for (CShowWidget *widget : all)
        QVERIFY(shownTitles(*widget).contains(QStringLiteral("Template")));
}

void TestRoadShowWidget::openInPlayerChecks_data()
{
    OpenInPlayerCases::addRows(QStringLiteral("show"));
}

// Each data row names a show to select. The slot is handed over as a callable, so the check shared
// with other lists decides when it runs and reads the outcome from the play signal's spy.
void TestRoadShowWidget::openInPlayerChecks()
{
    QFETCH(QString, title);
    CContentBrowserShowWidget widget;
    widget.show();
    answeredList(widget);
    selectRowOf(widget, title);
    QSignalSpy play(&widget, &CShowWidget::signalPlayItem);
    OpenInPlayerCases::check(play, [&widget] { widget.slotOpenInPlayer(); });
}

// Covers three cases in sequence: no row, one row, and checked rows partly hidden by a filter. The
// request counts run on through the test, so each later number includes the earlier requests.
void TestRoadShowWidget::deletesAskAndSendOnlyWhatTheyShould()
{
    CContentBrowserShowWidget content;
    CShowBrowserShowWidget editor;
    CPlayerShowWidget player;
    CSchedulerShowWidget scheduler;
    content.show();
    editor.show();
    answeredList(content);
    editor.slotSortItems();

    {   // No row: asks, then sends nothing.
        // The answerer must exist before the slot is called: the slot returns only after its
        // question has been answered. The same holds for the delete further down.
        ModalAnswerer answerer(QStringLiteral("Yes"));
        editor.slotDeleteShow();
        QVERIFY(answerer.pressed());
        QCOMPARE(answerer.texts().join(' '), QStringLiteral("Do you want to proceed ahead with delete?"));
        QCOMPARE(answerer.buttons(), QStringList({"Yes", "No"}));
    }
    QCOMPARE(m_road.requests("GetDeleteShowErrors"), std::size_t(0));

    // One delete in the show editor: one list, whichever list relays it.
    QSignalSpy fromContent(&content, &CShowWidget::signalShowDeleteErrors);
    QSignalSpy fromEditor(&editor, &CShowWidget::signalShowDeleteErrors);
    selectRowOf(editor, QStringLiteral("Show axb"));
    {
        ModalAnswerer answerer(QStringLiteral("Yes"));
        editor.slotDeleteShow();
    }
    QVERIFY(fromContent.wait(10000));
    // A show list asked for now is answered behind any second conflict list:
    // the engine answers in order and each answer is queued to this thread.
    const std::size_t lists = m_road.requests("GetShowList");
    answeredList(content);
    // Exactly one more list request than before, the one from answeredList(); the conflict answer
    // itself did not ask for a new list meanwhile.
    QCOMPARE(m_road.requests("GetShowList"), lists + 1);
    QCOMPARE(fromContent.size(), 1);
    QCOMPARE(fromEditor.size(), 1);
    // The signal carries the items first and the kind of content second. "Show axb" was selected
    // in the editor, and its id is show-2.
    const DeleteItemList items = fromContent.first().at(0).value<DeleteItemList>();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().id, QStringLiteral("show-2"));
    QCOMPARE(fromContent.first().at(1).toString(), QStringLiteral("SHOW"));
    QCOMPARE(m_road.requests("GetDeleteShowErrors"), std::size_t(1));

    // Checked rows hidden by the filter stay out of the conflict request.
    content.showSelectionColumn(true);
    // Select-all runs while no filter is set, so all six shows get checked. The filter "show a"
    // then leaves "Show a.b" and "Show axb": 2 checked rows shown, 4 hidden.
    content.showSelectAll(true);
    content.findChild<QPushButton *>("m_selectAllButton")->click();
    QVERIFY(content.checkIfItemsAreSelected());
    content.findChild<CCustomComboBox *>("m_filterCombo")->setCurrentIndex(1);
    content.findChild<QLineEdit *>("m_filterEdit")->setText(QStringLiteral("show a"));
    QVERIFY(content.checkIfItemsAreSelected());
    QCOMPARE(content.checkedShownCount(), 2);
    QCOMPARE(content.checkedHiddenCount(), 4);
    // Drops the signal of the single delete, so the size compared below counts this round only.
    fromContent.clear();
    // Returns the number of checked rows it asks about. One request goes out for each: 1 from the
    // single delete plus 2 gives the 3 expected below, while the answers arrive together in one
    // signal with two items.
    QCOMPARE(content.getShowDeleteErrors(), 2);
    QVERIFY(fromContent.wait(10000));
    QTRY_COMPARE(m_road.requests("GetDeleteShowErrors"), std::size_t(3));
    std::string bodies;
    for (const auto &entry : m_road.sim().requestLog().entriesFor("GetDeleteShowErrors"))
        bodies += entry.body;
    // The "<" after the id makes the match cover the whole id. The bodies include the earlier
    // request for show-2 too, which is no obstacle because show-2 is not among the hidden ids.
    QVERIFY(bodies.find("<ns1:id>show-1<") != std::string::npos);
    for (const char *hidden : {"show-c", "show-i", "show-p", "show-u"})
        QVERIFY2(bodies.find(std::string("<ns1:id>") + hidden + "<") == std::string::npos, hidden);
    QCOMPARE(fromContent.size(), 1);
    QCOMPARE(fromContent.first().at(0).value<DeleteItemList>().size(), 2);
    // Every checked row hidden: nothing counts, nothing is sent.
    content.findChild<QLineEdit *>("m_filterEdit")->setText(QStringLiteral("nothing"));
    QVERIFY(!content.checkIfItemsAreSelected());
    QCOMPARE(content.getShowDeleteErrors(), 0);
}

void TestRoadShowWidget::failedListReachesEveryVariant()
{
    CContentBrowserShowWidget content;
    CShowBrowserShowWidget editor;
    CPlayerShowWidget player;
    CSchedulerShowWidget scheduler;
    // A good list comes first, so the failure that follows meets a filled model. The fault is
    // added only after that, or this call would fail.
    answeredList(content);
    QVERIFY(m_road.sim().faults().add("GetShowList", CSimFault::result(InUse)));
    // QSignalSpy cannot be copied, so the lists hold shared pointers. Both lists follow the order
    // of the widgets, with index 0 for the content list.
    QList<std::shared_ptr<QSignalSpy>> failed, refreshed;
    for (CShowWidget *widget : std::initializer_list<CShowWidget *>{&content, &editor, &player, &scheduler}) {
        failed << std::make_shared<QSignalSpy>(widget, &CShowWidget::signalViewRefreshFailed);
        refreshed << std::make_shared<QSignalSpy>(widget, &CShowWidget::signalViewRefreshed);
    }
    player.refreshModel();
    // The player asked, yet the wait is on the content list. Each variant must then report one
    // failure and no refresh, so a page never takes the failed list for a new one.
    QVERIFY(failed.first()->wait(10000));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(failed.at(i)->size(), 1);
        QCOMPARE(refreshed.at(i)->size(), 0);
    }
}

// The proposal is read before the name is replaced, and afterName runs last, just before "Save" is
// pressed. A caller can use it to prepare for a dialog that follows the chooser.
QString TestRoadShowWidget::exportAs(CShowWidget &widget, const QString &title, const QString &name,
                                     ModalAnswerer::Action afterName)
{
    selectRowOf(widget, title);
    QString proposed;
    ModalAnswerer chooser(QStringLiteral("Save"));
    chooser.setBeforePress([&](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>();
        proposed = edit->text();
        if (!name.isEmpty())
            edit->setText(name);
        if (afterName)
            afterName(dialog);
    });
    widget.slotExportShow();
    // The slot only requests the show; the chooser opens once the document has arrived. Waiting
    // here keeps the event loop running, and keeps the locals captured by reference alive while
    // the hook uses them.
    if (!QTest::qWaitFor([&] { return chooser.answered(); }, 10000))
        return QStringLiteral("no chooser");
    return proposed;
}

void TestRoadShowWidget::exportNamesTheFile_data()
{
    // "name" is what gets typed into the chooser, "file" the one file expected on disk afterwards.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("suffix added") << "a" << "a.xml";
    QTest::newRow("capitals are not the suffix") << "a.XML" << "a.XML.xml";
    QTest::newRow("suffix kept") << "a.xml" << "a.xml";
}

void TestRoadShowWidget::exportNamesTheFile()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    CShowBrowserShowWidget widget;
    widget.show();
    answeredList(widget);
    // The proposal is the bare title without a suffix; ".xml" is added only when the file is
    // written.
    QCOMPARE(exportAs(widget, QStringLiteral("Grüße 映画"), name), QStringLiteral("Grüße 映画"));
    QCOMPARE(QDir(m_storage->path()).entryList(QDir::Files), QStringList{file});
    // The simulator's stored document, byte for byte.
    QCOMPARE(readFileBytes(m_storage->filePath(file)), QByteArray(Playlist));
}

void TestRoadShowWidget::exportAsksBeforeReplacingAndStaysInItsFolder()
{
    CContentBrowserShowWidget widget;
    widget.show();
    answeredList(widget);
    const QString existing = m_storage->filePath(QStringLiteral("a.xml"));
    writeFileBytes(existing, "kept");

    // "a" becomes "a.xml": the question names the final file; "No" writes
    // nothing.
    std::unique_ptr<ModalAnswerer> question;
    // The second answerer is made while the chooser is still open, after the name is set. It is
    // owned by this function, so it lives on when exportAs() returns and can be queried below.
    exportAs(widget, QStringLiteral("Show a.b"), QStringLiteral("a"),
             [&](QWidget *) { question = std::make_unique<ModalAnswerer>(QStringLiteral("No")); });
    // The pointer is tested first because it stays null if the chooser never appeared.
    QVERIFY(question && question->answered());
    QVERIFY2(question->texts().join(' ').contains(QStringLiteral("'a.xml' already exists.")),
             qPrintable(question->texts().join('|')));
    QCOMPARE(readFileBytes(existing), QByteArray("kept"));

    // A title that climbs out of the folder is proposed as a plain name.
    m_road.content([](CSimContentStore &content) {
        CSimShow climbing = ContentRoadFixture::show("show-x", "../../x", {"cpl-b"});
        climbing.playlist = "<ShowPlaylist/>";
        content.putShow(climbing);
    });
    answeredList(widget);
    // An empty name leaves the proposal in place, so the written file must carry the proposed name
    // plus ".xml", next to the file from before.
    const QString proposed = exportAs(widget, QStringLiteral("../../x"), QString());
    QVERIFY2(!proposed.contains('/') && !proposed.startsWith('.'), qPrintable(proposed));
    QCOMPARE(QDir(m_storage->path()).entryList(QDir::Files), QStringList({proposed + ".xml", "a.xml"}));
    QCOMPARE(readFileBytes(m_storage->filePath(proposed + ".xml")), QByteArray("<ShowPlaylist/>"));
    // Worked through: the two leading dots and the backslash become three underscores, then the
    // slash and the tab one each, giving "___a_b_c".
    QCOMPARE(CShowWidget::fileNameForTitle(QStringLiteral("..\\a/b\tc")), QStringLiteral("___a_b_c"));

    // A folder that cannot take the file: nothing is left behind.
    widget.slotExportShowToFile(m_storage->filePath(QStringLiteral("gone/b")));
    // The path is handed straight to the slot, past the chooser. The missing folder is not created
    // for it, so its absence covers the file as well.
    QVERIFY(!QFileInfo::exists(m_storage->filePath(QStringLiteral("gone"))));
}

void TestRoadShowWidget::exportAnswerWhileHiddenOpensNothing()
{
    CShowBrowserShowWidget editor;
    CContentBrowserShowWidget content;
    editor.show();
    answeredList(editor);
    selectRowOf(editor, QStringLiteral("Show a.b"));
    // The answer comes while the list that asked is hidden.
    QVERIFY(m_road.sim().faults().add("GetShow", CSimFault::hold()));
    editor.slotExportShow();
    // Hiding must fall between request and answer. The held fault keeps the answer back, and this
    // wait makes sure the request has reached the simulator before the lists are switched.
    QVERIFY(m_road.waitForHeld("GetShow"));
    editor.hide();
    content.show();
    // Put in place only to notice a chooser: if either list opened one, answered() would turn
    // true. "Cancel" would close it without writing a file.
    ModalAnswerer chooser(QStringLiteral("Cancel"));
    // The model hands the answer on from the engine's thread: its list
    // hears it behind the spy's record.
    QSignalSpy answered(editor.getShowModel(), &CCustomShowItemModel::signalShowExported);
    m_road.sim().faults().release("GetShow");
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, 10000);
    // The spy may record the signal before the list has handled it. Running the pending events
    // gives the list its turn, so the checks for "nothing happened" do not come too early.
    QCoreApplication::processEvents();
    QVERIFY(!chooser.answered());
    QVERIFY(QDir(m_storage->path()).entryList(QDir::Files).isEmpty());
}

void TestRoadShowWidget::translatedListsFitTheScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("jp") << QStringLiteral("jp");
}

void TestRoadShowWidget::translatedListsFitTheScreen()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/") + language));
    // Installed before the widgets are built, so the texts they set while being constructed are
    // already translated.
    QCoreApplication::installTranslator(&translator);
    {
        CContentBrowserShowWidget content;
        CShowBrowserShowWidget editor;
        CPlayerShowWidget player;
        CSchedulerShowWidget scheduler;
        const std::initializer_list<CShowWidget *> all{&content, &editor, &player, &scheduler};
        const QStringList names = {"content", "showeditor", "player", "scheduler"};
        answeredList(content);
        int i = 0;
        for (CShowWidget *widget : all) {
            widget->resize(800, 600);
            widget->show();
            widget->slotSortItems();
            // The validity filter shows a combo in place of the text field, so the layout is
            // measured with that control visible.
            widget->findChild<CCustomComboBox *>("m_filterCombo")->setCurrentIndex(2); // the validity combo
            // Every control under the list lies inside the widget.
            for (QWidget *control : widget->findChildren<QWidget *>()) {
                // Only direct children are measured, since geometry() is relative to the parent
                // and could not be compared with this widget's rect otherwise. Hidden controls and
                // the list view itself are left out.
                if (control->isVisible() && control->parentWidget() == widget && control != widget->view())
                    QVERIFY2(widget->rect().contains(control->geometry()), qPrintable(control->objectName()));
            }
            saveGrab(widget, QStringLiteral("show-%1-%2").arg(names.at(i++), language));
            widget->hide();
        }
    }
    // Comes after the inner scope, so the widgets are gone before the translator is removed. The
    // next language then starts without it.
    QCoreApplication::removeTranslator(&translator);
}

// The moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
PENDREL_GUI_TEST_MAIN(TestRoadShowWidget)
#include "tst_roadshowwidget.moc"
