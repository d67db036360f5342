// The show editor page of the whole console against the simulator: the
// five lists of its browser, what they fetch and when (entry, return from
// the property page, moved change times) behind which busy indicator,
// "Open in player", the rights the page follows when the user's role
// changes, the tab texts on a resize, a failed alternative clip edit told to
// the operator, and pictures of the page with the demo's content in three
// languages.
#include "CAlternativeClipModel.h"
#include "CAlternativeClipWidget.h"
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CCueModel.h"
#include "CCueWidget.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"
#include "CCustomShowItemModel.h"
#include "CCustomPlaylistView.h"
#include "CCustomView.h"
#include "CMainWindow.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPlayListEditorModel.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CProgressIndicator.h"
#include "CShowBrowserCplWidget.h"
#include "CShowBrowserShowWidget.h"
#include "CShowBrowserWidget.h"
#include "CShowEditorWidget.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CSpecialClipWidget.h"
#include "CClipHtmlDelegate.h"
#include "CSafeTextDocument.h"
#include "CUtil.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "PageIndexes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// What a tab's view shows, top to bottom: "H:<group>" for a header, else the
// row's key (the title).
QStringList shown(const CCustomView &view)
{
    QStringList rows;
    const QAbstractItemModel *model = view.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        rows.append(model->index(row, 1).data(CategoryRowRole).isValid()
                ? QStringLiteral("H:") + model->index(row, 3).data().toString()
                : model->index(row, 2).data().toString());
    }
    return rows;
}

QStringList enabledEntries(QWidget *tab)
{
    QStringList enabled;
    for (auto *entry : tab->findChildren<CCustomContextMenuAction *>())
        if (entry->isEnabled())
            enabled.append(entry->objectName());
    return enabled;
}


// The five list requests of the browser, in tab order.
const std::vector<std::string> &listOperations()
{
    static const std::vector<std::string> operations
        = {"GetShowList", "GetCplList", "GetSpecialClipList", "GetCueList", "GetInputClipList"};
    return operations;
}

QString bodyValue(const CSimRequestEntry &entry, const QString &element)
{
    const QRegularExpression pattern(QStringLiteral("%1>([^<]*)<").arg(element));
    return pattern.match(QString::fromStdString(entry.body)).captured(1);
}

// A row of the list's view whose cell in the id column shows the id.
QModelIndex rowOf(CCustomView *view, int idColumn, const QString &id)
{
    const QModelIndexList found = view->model()->match(
        view->model()->index(0, idColumn), Qt::DisplayRole, id, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

// A show with a row of every kind, over the demo's content: a placeholder,
// a composition with two cues, black, and an alternative content input.
const char *const MixedShowId = "5a0e1c2d-0000-4000-8000-0000000000e3";
const char *const MixedShowTitle = "Premiere night";

CSimShow mixedShow()
{
    const QString playlist = QStringLiteral(
        "<?xml version='1.0'?><ShowPlaylist version='1.0'><Id>%1</Id>"
        "<ContentTitleText>%2</ContentTitleText><ClipList>"
        "<Clip><Type>Placeholder</Type><ContentTitleText>Local ads</ContentTitleText>"
        "<DurationInMilliseconds>120000</DurationInMilliseconds><ContentKind>Advertisement</ContentKind>"
        "<CueList/></Clip>"
        "<Clip><Type>CPL</Type><Id>daddbeb0-7817-57f5-9e7e-5193715cf082</Id>"
        "<ContentTitleText>Fizz Cola 30s</ContentTitleText><DurationInMilliseconds>15000</DurationInMilliseconds>"
        "<ContentKind>Advertisement</ContentKind><DurationInFrames>360</DurationInFrames><CueList>"
        "<Cue><Name>House lights half</Name><OffsetInMilliseconds>0</OffsetInMilliseconds>"
        "<Icon>lights-half</Icon></Cue>"
        "<Cue><Name>House lights off</Name><OffsetInMilliseconds>10000</OffsetInMilliseconds>"
        "<Icon>lights-off</Icon></Cue></CueList></Clip>"
        "<Clip><Type>Black</Type><ContentTitleText>Black</ContentTitleText>"
        "<DurationInMilliseconds>5000</DurationInMilliseconds><ContentKind></ContentKind><CueList/></Clip>"
        "<Clip><Type>Input</Type><ContentTitleText>Live opera (HDMI)</ContentTitleText>"
        "<DurationInMilliseconds>600000</DurationInMilliseconds><ContentKind>Event</ContentKind>"
        "<ProjectorMacro>Macro HDMI</ProjectorMacro><InputType>HDMI</InputType><Error>0</Error>"
        "<CueList/></Clip>"
        "</ClipList></ShowPlaylist>")
                                 .arg(QString::fromLatin1(MixedShowId), QString::fromLatin1(MixedShowTitle));
    CSimShow show;
    show.playlist = playlist.toStdString();
    show.summary.id = MixedShowId;
    show.summary.title = MixedShowTitle;
    show.summary.clips = {{"Placeholder", "", "Local ads", "Advertisement", 120000},
        {"CPL", "daddbeb0-7817-57f5-9e7e-5193715cf082", "Fizz Cola 30s", "Advertisement", 15000},
        {"Black", "", "Black", "", 5000}, {"Input", "", "Live opera (HDMI)", "Event", 600000}};
    return show;
}

} // namespace

class TestConsoleShowEditor : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        m_console->sim().state().access([](CSimStateData &data) {
            CSimShow show;
            show.summary.id = "show-1";
            show.summary.title = "Evening";
            show.summary.clips = {{"Black", "", "Black", "", 5000}, {"CPL", "cpl-1", "Feature", "feature", 60000}};
            show.playlist = "<?xml version='1.0'?><ShowPlaylist version='1.0'><Id>show-1</Id>"
                            "<ContentTitleText>Evening</ContentTitleText><ClipList>"
                            "<Clip><Type>Black</Type><ContentTitleText>Black</ContentTitleText>"
                            "<DurationInMilliseconds>5000</DurationInMilliseconds><ContentKind></ContentKind>"
                            "<CueList/></Clip>"
                            "<Clip><Type>CPL</Type><Id>cpl-1</Id><ContentTitleText>Feature</ContentTitleText>"
                            "<DurationInMilliseconds>60000</DurationInMilliseconds><ContentKind>feature</ContentKind>"
                            "<CueList/></Clip></ClipList></ShowPlaylist>";
            data.content.putShow(show);
            CSimComposition cpl;
            cpl.id = "cpl-1";
            cpl.title = "Feature";
            cpl.contentKind = "feature";
            cpl.durationInMilliseconds = 60000;
            data.content.putComposition(cpl);
            CSimSpecialClip black;
            black.title = "Black";
            black.durationInMilliseconds = 5000;
            data.content.putSpecialClip(black);
        });
    }
    void cleanup() { m_console.reset(); }

    void enteringFetchesEveryListBehindTheIndicator_data();
    void enteringFetchesEveryListBehindTheIndicator();
    void theTabsFetchOnEntryNotOnReturnFromProperties();
    void aMovedChangeTimeRefetchesItsListAlone_data();
    void aMovedChangeTimeRefetchesItsListAlone();
    void openInPlayerSelectsTheRowInThePlayer_data();
    void openInPlayerSelectsTheRowInThePlayer();
    void roleChangeAppliesTheTabsRights_data();
    void roleChangeAppliesTheTabsRights();
    void tabTextsAreElidedToTheWidth();
    void browserAddsReachThePlaylist_data();
    void browserAddsReachThePlaylist();
    void selectAllTicksEveryPlaylistRow();
    void aFailedEditIsToldAndKeepsTheClip_data();
    void aFailedEditIsToldAndKeepsTheClip();
    void demoContentInThreeLanguages_data();
    void demoContentInThreeLanguages();
    void titlesWholeOrCutByTheirRuleInTenLanguages_data();
    void titlesWholeOrCutByTheirRuleInTenLanguages();
    void clipRowsShowEveryCellAtTheListsWidth_data();
    void clipRowsShowEveryCellAtTheListsWidth();

private:
    // Logs in and lets the lists' first fetches (the first main status
    // after the pages were made) be answered; the show editor page.
    CShowEditorWidget *logIn(const QString &user, const QString &password);
    // Logs in, opens the show editor and waits until its five lists have
    // answered.
    CShowEditorWidget *openShowEditor(const QString &user, const QString &password);
    // Starts the console again in the language with the demo's library and
    // opens the show editor as its show manager.
    CShowEditorWidget *openDemoShowEditorIn(const QString &language);
    // Opens the show with "Edit" in the browser; true once the playlist
    // holds it.
    bool editShow(CShowEditorWidget *page, const QString &id, const QString &title);
    // Opens the page from the player page; true when every list answered.
    bool enterFromPlayer(CShowEditorWidget *page);
    std::size_t listRequests() const;

    std::unique_ptr<ConsoleHarness> m_console;
};

std::size_t TestConsoleShowEditor::listRequests() const
{
    std::size_t sent = 0;
    for (const std::string &operation : listOperations())
        sent += m_console->requestCount(operation);
    return sent;
}

CShowEditorWidget *TestConsoleShowEditor::logIn(const QString &user, const QString &password)
{
    // The main status after the one that made the pages gives the lists'
    // first change times and fetches them; the next one is answered after
    // those lists (the engine answers in order).
    if (!m_console->login(user, password) || !m_console->waitForStatusAnswered() || !m_console->pollTick()
        || !m_console->waitForStatusAnswered() || !m_console->pollTick() || !m_console->waitForStatusAnswered())
        return nullptr;
    return qobject_cast<CShowEditorWidget *>(m_console->pages()->page(show_editor_widget_index));
}

bool TestConsoleShowEditor::enterFromPlayer(CShowEditorWidget *page)
{
    CShowBrowserWidget *browser = page->getCShowBrowserWidget();
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (int tab = 0; tab < browser->count(); ++tab)
        spies.append(std::make_shared<QSignalSpy>(browser->list(tab), SIGNAL(signalViewRefreshed())));
    if (!m_console->click(QStringLiteral("m_showEditorButton")) || !m_console->waitForPage(show_editor_widget_index))
        return false;
    return QTest::qWaitFor(
        [&] { return std::all_of(spies.begin(), spies.end(), [](const auto &spy) { return !spy->isEmpty(); }); },
        ConsoleHarness::WaitMs);
}

CShowEditorWidget *TestConsoleShowEditor::openShowEditor(const QString &user, const QString &password)
{
    CShowEditorWidget *page = logIn(user, password);
    return page && enterFromPlayer(page) ? page : nullptr;
}

CShowEditorWidget *TestConsoleShowEditor::openDemoShowEditorIn(const QString &language)
{
    if (!ConsoleHarness::restartIn(m_console, language, QString(), QString(), ConsoleHarness::demoSeed()))
        return nullptr;
    return openShowEditor(QStringLiteral("manager"), QStringLiteral("demo-shows"));
}

void TestConsoleShowEditor::enteringFetchesEveryListBehindTheIndicator_data()
{
    QTest::addColumn<int>("resultCode"); // of the held input clip list
    QTest::newRow("answered") << 0;
    QTest::newRow("failed") << int(CSimResultCodes::value(SimResult::InUse));
}

// The indicator turns until every list has reported, a failed one included
// (it is told by its list; the indicator does not wait for ever).
void TestConsoleShowEditor::enteringFetchesEveryListBehindTheIndicator()
{
    QFETCH(int, resultCode);
    CShowEditorWidget *page = logIn(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CShowBrowserWidget *browser = page->getCShowBrowserWidget();
    CProgressIndicator *indicator = browser->progressIndicator();
    QVERIFY(!indicator->isVisible());
    std::vector<std::size_t> before;
    for (const std::string &operation : listOperations())
        before.push_back(m_console->requestCount(operation));
    QVERIFY(m_console->sim().faults().add("GetInputClipList", CSimFault::hold()));
    QSignalSpy cues(browser->getCueListWidget(), &CCueWidget::signalViewRefreshed);
    QSignalSpy shows(browser->getShowListWidget(), &CShowWidget::signalViewRefreshed);
    QSignalSpy cpls(browser->getCplListWidget(), &CCplWidget::signalViewRefreshed);
    QSignalSpy specials(browser->getSpecialClipListWidget(), &CSpecialClipWidget::signalViewRefreshed);

    QVERIFY(m_console->click(QStringLiteral("m_showEditorButton")));
    QVERIFY(m_console->waitForPage(show_editor_widget_index));
    QVERIFY(m_console->waitForHeld("GetInputClipList"));
    QTRY_VERIFY_WITH_TIMEOUT(!cues.isEmpty() && !shows.isEmpty() && !cpls.isEmpty() && !specials.isEmpty(),
        ConsoleHarness::WaitMs);
    // Four of five have answered: still busy, in the middle of the browser.
    QVERIFY(indicator->isVisible());
    QVERIFY(indicator->isAnimated());
    QCOMPARE(indicator->size(), QSize(100, 100));
    QVERIFY((indicator->geometry().center() - browser->rect().center()).manhattanLength() <= 2);
    m_console->grab(QStringLiteral("showeditor-busy-%1").arg(resultCode));

    m_console->sim().faults().release("GetInputClipList",
        resultCode ? std::optional<unsigned int>(unsigned(resultCode)) : std::nullopt);
    QTRY_VERIFY_WITH_TIMEOUT(!indicator->isVisible(), ConsoleHarness::WaitMs);
    QVERIFY(!indicator->isAnimated());
    for (std::size_t list = 0; list < listOperations().size(); ++list)
        QCOMPARE(m_console->requestCount(listOperations()[list]), before[list] + 1);
}

void TestConsoleShowEditor::theTabsFetchOnEntryNotOnReturnFromProperties()
{
    CShowEditorWidget *page = openShowEditor(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CShowBrowserWidget *browser = page->getCShowBrowserWidget();
    QCOMPARE(browser->count(), 5);
    for (int tab = 0; tab < browser->count(); ++tab)
        QVERIFY(!browser->tabIcon(tab).isNull());
    QCOMPARE(browser->tabText(4), QStringLiteral("Alternative"));
    QVERIFY(!browser->progressIndicator()->isVisible());

    QVERIFY(rowOf(browser->getShowListWidget()->view(), CCustomShowItemModel::IdColumn, "show-1").isValid());
    // The hidden composition list sorts its rows from the event loop.
    QTRY_VERIFY(rowOf(browser->getCplListWidget()->view(), CCustomCplItemModel::IdColumn, "cpl-1").isValid());
    // The seed's cues for show playlists: "Lights" and "LIGHTS" under one
    // header; the stage group's only cue is kept from shows, header and all.
    QCOMPARE(shown(*browser->getCueListWidget()->view()), (QStringList {"H:Lights", "Lights down", "Lights up"}));
    QCOMPARE(shown(*browser->getAlternativeListWidget()->view()), (QStringList {"Camera feed", "Live concert"}));

    // Properties of a clip open the property page; coming back from it
    // fetches nothing, entering from another page fetches all five again.
    QSignalSpy refreshed(browser->getAlternativeListWidget(), &CAlternativeClipWidget::signalViewRefreshed);
    browser->setCurrentIndex(CShowBrowserWidget::AlternativeTab); // the tab's list is fetched
    QVERIFY(refreshed.wait(ConsoleHarness::WaitMs));
    CCustomView *view = browser->getAlternativeListWidget()->view();
    view->setCurrentIndex(view->model()->index(0, 1));
    browser->getAlternativeListWidget()
        ->findChild<CCustomContextMenuAction *>(QStringLiteral("contextMenuActionProperties"))
        ->click();
    QVERIFY(m_console->waitForPage(property_widget_index));
    const std::size_t before = listRequests();
    QVERIFY(m_console->click(QStringLiteral("m_btnShowCallerWidget")));
    QVERIFY(m_console->waitForPage(show_editor_widget_index));
    QVERIFY(!browser->progressIndicator()->isVisible());
    QVERIFY(m_console->click(QStringLiteral("m_playerButton")));
    QVERIFY(m_console->waitForPage(player_widget_index));
    QCOMPARE(listRequests(), before);
    QVERIFY(enterFromPlayer(page));
    QCOMPARE(listRequests(), before + 5);
    for (const std::string &operation : listOperations())
        QVERIFY(m_console->sim().requestLog().entriesFor(operation).size() >= 2);
}

void TestConsoleShowEditor::aMovedChangeTimeRefetchesItsListAlone_data()
{
    QTest::addColumn<int>("list"); // index into listOperations()
    QTest::newRow("compositions") << 1;
    QTest::newRow("shows") << 0;
    QTest::newRow("special clips") << 2;
    QTest::newRow("cues") << 3;
    QTest::newRow("inputs") << 4;
}

void TestConsoleShowEditor::aMovedChangeTimeRefetchesItsListAlone()
{
    QFETCH(int, list);
    CShowEditorWidget *page = openShowEditor(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    static constexpr std::int64_t CSimLastChangeTimes::*times[] = {&CSimLastChangeTimes::splList,
        &CSimLastChangeTimes::cplList, &CSimLastChangeTimes::specialClipList, &CSimLastChangeTimes::outputCueList,
        &CSimLastChangeTimes::inputClipList};
    // A tick with nothing moved fetches nothing.
    const std::size_t before = listRequests();
    QVERIFY(m_console->pollTick());
    QVERIFY(m_console->waitForStatusAnswered());
    QCOMPARE(listRequests(), before);

    const std::string &operation = listOperations()[std::size_t(list)];
    const std::size_t sentBefore = m_console->requestCount(operation);
    m_console->sim().state().access([&](CSimStateData &data) { data.mainStatus.changes.*times[list] += 7; });
    QVERIFY(m_console->pollTick());
    QVERIFY(m_console->waitForRequest(operation, sentBefore + 1));
    // The next status is answered after any list the tick asked for.
    QVERIFY(m_console->pollTick());
    QVERIFY(m_console->waitForStatusAnswered());
    QCOMPARE(m_console->requestCount(operation), sentBefore + 1);
    QCOMPARE(listRequests(), before + 1);
    // Not behind the busy indicator.
    QVERIFY(!page->getCShowBrowserWidget()->progressIndicator()->isVisible());
}

void TestConsoleShowEditor::openInPlayerSelectsTheRowInThePlayer_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("type");
    QTest::newRow("composition") << int(CShowBrowserWidget::CplTab) << "cpl-1" << "CPL";
    QTest::newRow("show") << int(CShowBrowserWidget::ShowTab) << "show-1" << "Show";
}

void TestConsoleShowEditor::openInPlayerSelectsTheRowInThePlayer()
{
    QFETCH(int, tab);
    QFETCH(QString, id);
    QFETCH(QString, type);
    CShowEditorWidget *page = openShowEditor(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CShowBrowserWidget *browser = page->getCShowBrowserWidget();
    browser->setCurrentIndex(tab);
    CCustomView *view = tab == CShowBrowserWidget::ShowTab ? browser->getShowListWidget()->view()
                                                           : browser->getCplListWidget()->view();
    const int idColumn = tab == CShowBrowserWidget::ShowTab ? int(CCustomShowItemModel::IdColumn)
                                                            : int(CCustomCplItemModel::IdColumn);
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(view, idColumn, id).isValid(), ConsoleHarness::WaitMs);

    // No current row: nothing goes to the player, the page stays.
    QSignalSpy chosen(page, &CShowEditorWidget::signalItemSelect);
    view->setCurrentIndex(QModelIndex());
    browser->slotPlayItem();
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(m_console->currentPage(), show_editor_widget_index);

    view->setCurrentIndex(rowOf(view, idColumn, id));
    const std::size_t before = m_console->requestCount("Select");
    CCustomContextMenuAction *open = tab == CShowBrowserWidget::ShowTab
        ? browser->getShowListWidget()->menuEntry(QStringLiteral("contextMenuActionOpenInPlayer"))
        : browser->getCplListWidget()->menuEntry(QStringLiteral("contextMenuActionOpenInPlayer"));
    QVERIFY(open->isEnabled());
    open->click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).toString(), id);
    QCOMPARE(chosen.first().at(1).value<ItemType>(), tab == CShowBrowserWidget::ShowTab ? ItemType::Show : ItemType::CPL);
    QVERIFY(m_console->waitForPage(player_widget_index));
    QVERIFY(m_console->waitForRequest("Select", before + 1));
    const CSimRequestEntry sent = m_console->sim().requestLog().entriesFor("Select").back();
    QCOMPARE(bodyValue(sent, QStringLiteral("selectionId")), id);
    QCOMPARE(bodyValue(sent, QStringLiteral("selectionType")), type);
}

void TestConsoleShowEditor::roleChangeAppliesTheTabsRights_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("newRole"); // the server's role
    QTest::addColumn<bool>("mayChangeAfter");
    QTest::addColumn<bool>("mayDragAfter");
    QTest::newRow("manager to monitoring")
        << "manager" << ConsoleHarness::ManagerPassword << int(ns1__UserRole__Monitoring) << false << false;
    QTest::newRow("projectionist to manager") << "projectionist" << ConsoleHarness::ProjectionistPassword
                                              << int(ns1__UserRole__ShowManager) << true << true;
}

void TestConsoleShowEditor::roleChangeAppliesTheTabsRights()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, newRole);
    QFETCH(bool, mayChangeAfter);
    QFETCH(bool, mayDragAfter);
    CShowEditorWidget *page = openShowEditor(user, password);
    QVERIFY(page);
    auto *add = page->getCShowBrowserWidget()->getAlternativeListWidget()->findChild<QPushButton *>(
        QStringLiteral("m_addInputClipButton"));
    QCOMPARE(add->isEnabled(), !mayChangeAfter);
    // The playlist's Show menu needs read-write on the show editor and on
    // creating shows.
    auto *showButton = page->getCPlayListEditorWidget()->findChild<QAbstractButton *>(QStringLiteral("m_showButton"));
    QVERIFY(showButton);
    QCOMPARE(showButton->isEnabled(), !mayChangeAfter);

    m_console->sim().state().access(
        [&](CSimStateData &data) { data.changeUserRole(user.toStdString(), ns1__UserRole(newRole)); });
    QVERIFY(m_console->pollTick());
    QTRY_VERIFY(CNotificationManager::instance()->currentNotification());
    QCOMPARE(m_console->currentPage(), show_editor_widget_index);

    QCOMPARE(add->isEnabled(), mayChangeAfter);
    QCOMPARE(showButton->isEnabled(), mayChangeAfter);
    const QStringList alternative = mayChangeAfter
        ? QStringList {"contextMenuActionProperties", "contextMenuActionEdit", "contextMenuActionDelete",
            "contextMenuActionAddToPlaylist"}
        : QStringList {"contextMenuActionProperties"};
    QCOMPARE(enabledEntries(page->getCShowBrowserWidget()->getAlternativeListWidget()), alternative);
    const QStringList addToPlaylist
        = mayChangeAfter ? QStringList {"contextMenuActionAddToPlaylist"} : QStringList();
    CShowBrowserWidget *browser = page->getCShowBrowserWidget();
    QCOMPARE(enabledEntries(browser->getCueListWidget()), addToPlaylist);
    QCOMPARE(enabledEntries(browser->getSpecialClipListWidget()), addToPlaylist);
    // While the playlist fetches a show nothing is added; afterwards the
    // rights decide again.
    browser->slotEnableContextMenu(false);
    QCOMPARE(enabledEntries(browser->getCueListWidget()), QStringList());
    QCOMPARE(enabledEntries(browser->getSpecialClipListWidget()), QStringList());
    QVERIFY(!browser->getCplListWidget()->menuEntry(QStringLiteral("contextMenuActionAddToPlaylist"))->isEnabled());
    QVERIFY(!browser->getShowListWidget()->menuEntry(QStringLiteral("contextMenuActionAddToPlaylist"))->isEnabled());
    browser->slotEnableContextMenu(true);
    QCOMPARE(enabledEntries(browser->getCueListWidget()), addToPlaylist);
    QCOMPARE(enabledEntries(browser->getSpecialClipListWidget()), addToPlaylist);
    QCOMPARE(browser->getCplListWidget()->menuEntry(QStringLiteral("contextMenuActionAddToPlaylist"))->isEnabled(),
        mayChangeAfter);
    QCOMPARE(browser->getShowListWidget()->menuEntry(QStringLiteral("contextMenuActionAddToPlaylist"))->isEnabled(),
        mayChangeAfter);
    // Nothing is dragged from the browser without read-write on the show
    // editor; the alternative content list keeps its own setting.
    QCOMPARE(browser->getShowListWidget()->view()->isDragAllowed(), mayDragAfter);
    QCOMPARE(browser->getCplListWidget()->view()->isDragAllowed(), mayDragAfter);
    QCOMPARE(browser->getCueListWidget()->view()->isDragAllowed(), mayDragAfter);
    QCOMPARE(browser->getSpecialClipListWidget()->view()->isDragAllowed(), mayDragAfter);
    QVERIFY(browser->getAlternativeListWidget()->view()->isDragAllowed());
}

void TestConsoleShowEditor::tabTextsAreElidedToTheWidth()
{
    CShowEditorWidget *page = openShowEditor(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CShowBrowserWidget *browser = page->getCShowBrowserWidget();
    const QStringList full = {"Shows", "Clips", "Special", "Cues", "Alternative"};
    const QChar ellipsis(0x2026);
    browser->resize(900, browser->height());
    for (int tab = 0; tab < browser->count(); ++tab)
        QCOMPARE(browser->tabText(tab), full.at(tab));

    // Narrow: every text but the alternative tab's is shortened to what the
    // width leaves it, and comes back whole when the width is back.
    browser->resize(120, browser->height());
    for (int tab = 0; tab < 4; ++tab) {
        QVERIFY2(browser->tabText(tab).endsWith(ellipsis), qPrintable(browser->tabText(tab)));
        QVERIFY(full.at(tab).startsWith(browser->tabText(tab).chopped(1)));
    }
    QCOMPARE(browser->tabText(4), QStringLiteral("Alternative"));
    browser->resize(900, browser->height());
    for (int tab = 0; tab < browser->count(); ++tab)
        QCOMPARE(browser->tabText(tab), full.at(tab));
}

bool TestConsoleShowEditor::editShow(CShowEditorWidget *page, const QString &id, const QString &title)
{
    CShowBrowserWidget *browser = page->getCShowBrowserWidget();
    browser->setCurrentIndex(CShowBrowserWidget::ShowTab);
    CCustomView *shows = browser->getShowListWidget()->view();
    if (!QTest::qWaitFor(
            [&] { return rowOf(shows, CCustomShowItemModel::IdColumn, id).isValid(); }, ConsoleHarness::WaitMs))
        return false;
    shows->setCurrentIndex(rowOf(shows, CCustomShowItemModel::IdColumn, id));
    browser->getShowListWidget()->menuEntry(QStringLiteral("contextMenuActionEdit"))->click();
    CPlayListEditorWidget *tab = page->getCPlayListEditorWidget();
    return QTest::qWaitFor(
        [&] { return tab->showTitle() == title && !tab->getCPlayListWidget()->isPlayListEmpty(); },
        ConsoleHarness::WaitMs);
}

void TestConsoleShowEditor::browserAddsReachThePlaylist_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("key"); // the id of a show or composition, else the title
    QTest::addColumn<int>("rowsAdded");
    QTest::newRow("composition") << int(CShowBrowserWidget::CplTab) << "cpl-1" << 1;
    QTest::newRow("black") << int(CShowBrowserWidget::SpecialTab) << "Black" << 1;
    QTest::newRow("input") << int(CShowBrowserWidget::AlternativeTab) << "Camera feed" << 1;
    QTest::newRow("show") << int(CShowBrowserWidget::ShowTab) << "show-1" << 2;
}

// "Add to playlist" of each list puts its row into the edited show, which
// is then marked unsaved.
void TestConsoleShowEditor::browserAddsReachThePlaylist()
{
    QFETCH(int, tab);
    QFETCH(QString, key);
    QFETCH(int, rowsAdded);
    CShowEditorWidget *page = openShowEditor(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CShowBrowserWidget *browser = page->getCShowBrowserWidget();
    browser->setCurrentIndex(tab);
    QWidget *list = browser->list(tab);
    CCustomView *view = list->findChild<CCustomView *>();
    QVERIFY(view);
    QModelIndex row;
    if (tab == CShowBrowserWidget::ShowTab)
        row = rowOf(view, CCustomShowItemModel::IdColumn, key);
    else if (tab == CShowBrowserWidget::CplTab)
        row = rowOf(view, CCustomCplItemModel::IdColumn, key);
    else
        row = view->model()->index(int(shown(*view).indexOf(key)), 1);
    QVERIFY(row.isValid());
    view->setCurrentIndex(row);

    CPlayListEditorWidget *playlist = page->getCPlayListEditorWidget();
    const QAbstractItemModel *rows = playlist->getCPlayListWidget()->view()->model();
    const int before = rows->rowCount();
    QVERIFY(!playlist->isModified());
    auto *add = list->findChild<CCustomContextMenuAction *>(QStringLiteral("contextMenuActionAddToPlaylist"));
    QVERIFY(add && add->isEnabled());
    add->click();
    QTRY_COMPARE_WITH_TIMEOUT(rows->rowCount(), before + rowsAdded, ConsoleHarness::WaitMs);
    QTRY_VERIFY(playlist->isModified());
    QVERIFY(playlist->showTitle().startsWith(QLatin1Char('*')));
    QVERIFY(page->findChild<QLabel *>(QStringLiteral("m_lblShowDurationValue"))->text() != QStringLiteral("00:00:00"));
}

// In the playlist's selection mode the page offers the select-all button:
// it ticks every row; out of it the button goes.
void TestConsoleShowEditor::selectAllTicksEveryPlaylistRow()
{
    CShowEditorWidget *page = openShowEditor(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    QVERIFY(editShow(page, QStringLiteral("show-1"), QStringLiteral("Evening")));
    CPlayListEditorWidget *playlist = page->getCPlayListEditorWidget();
    auto *selectAll = page->findChild<QPushButton *>(QStringLiteral("m_selectAllButton"));
    auto *select = playlist->findChild<QPushButton *>(QStringLiteral("m_btnSelectMultiple"));
    auto *remove = playlist->findChild<QPushButton *>(QStringLiteral("m_btnDelete"));
    QVERIFY(selectAll && select && remove);
    QVERIFY(!selectAll->isVisible());

    select->click();
    QVERIFY(selectAll->isVisible());
    QVERIFY(!selectAll->isChecked());
    QVERIFY(!playlist->checkIfItemsAreSelected());
    selectAll->click();
    QVERIFY(selectAll->isChecked());
    QVERIFY(playlist->checkIfItemsAreSelected());
    QVERIFY(remove->isEnabled());
    m_console->grab(QStringLiteral("showeditor-select-all"));

    // Unticked and applied again: no row stays ticked.
    page->resetSelectAll();
    QVERIFY(!selectAll->isChecked());
    page->restoreSelectAllState();
    QVERIFY(!playlist->checkIfItemsAreSelected());
    QVERIFY(!remove->isEnabled());

    select->click();
    QVERIFY(!selectAll->isVisible());
}

void TestConsoleShowEditor::aFailedEditIsToldAndKeepsTheClip_data()
{
    QTest::addColumn<int>("addFailures");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("clipAfter");
    QTest::newRow("original back") << 1 << "edit not saved - original clip kept"
                                   << ":/images/iconWarning" << true;
    QTest::newRow("original lost") << 2 << "edit not saved - original clip not restored"
                                   << ":/images/iconError" << false;
}

void TestConsoleShowEditor::aFailedEditIsToldAndKeepsTheClip()
{
    QFETCH(int, addFailures);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(bool, clipAfter);
    CShowEditorWidget *page = openShowEditor(QStringLiteral("manager"), ConsoleHarness::ManagerPassword);
    QVERIFY(page);
    CAlternativeClipWidget *tab = page->getCShowBrowserWidget()->getAlternativeListWidget();
    QSignalSpy listed(tab, &CAlternativeClipWidget::signalViewRefreshed);
    page->getCShowBrowserWidget()->setCurrentIndex(CShowBrowserWidget::AlternativeTab);
    QVERIFY(listed.wait(ConsoleHarness::WaitMs));
    QVERIFY(m_console->sim().faults().add(
        "AddInputClip", CSimFault::result(CSimResultCodes::value(SimResult::InUse)), addFailures));

    tab->view()->setCurrentIndex(tab->view()->model()->index(0, 1)); // Camera feed
    std::unique_ptr<ModalAnswerer> answer = m_console->answerNextMessageBox(QStringLiteral("okButton"));
    answer->setBeforePress([](QWidget *dialog) {
        dialog->findChild<QSpinBox *>(QStringLiteral("m_minuteSpinner"))->setValue(1);
        dialog->findChild<QSpinBox *>(QStringLiteral("m_secondSpinner"))->setValue(30);
    });
    tab->slotEditItem();
    QVERIFY(answer->pressed());
    QTRY_VERIFY(!CModelFactory::instance()->getAlternativeClipModel()->isEditPending());

    // The edit's failure alone is told, not the refused add before it.
    CNotificationWidget *told = CNotificationManager::instance()->persistentNotification();
    // Told once the operator is back in the window from the edit dialog.
    m_console->window()->activateWindow();
    QTRY_VERIFY(told && told->isVisible());
    QCOMPARE(told->title(), QStringLiteral("alternative content"));
    QCOMPARE(told->text(), text);
    QCOMPARE(told->iconPath(), icon);
    QTRY_COMPARE(shown(*tab->view()).contains(QStringLiteral("Camera feed")), clipAfter);
    QCOMPARE(m_console->requestCount("AddInputClip"), std::size_t(2));
    m_console->grab(QStringLiteral("alternative-edit-not-saved-%1").arg(addFailures));
}

void TestConsoleShowEditor::demoContentInThreeLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Japanese") << "jp";
}

void TestConsoleShowEditor::demoContentInThreeLanguages()
{
    QFETCH(QString, language);
    QVERIFY2(ConsoleHarness::restartIn(m_console, language, QString(), QString(), ConsoleHarness::demoSeed()),
             qPrintable(m_console->error()));
    m_console->sim().state().access([](CSimStateData &data) { data.content.putShow(mixedShow()); });
    CShowEditorWidget *page = openShowEditor(QStringLiteral("manager"), QStringLiteral("demo-shows"));
    QVERIFY(page);
    CShowBrowserWidget *browser = page->getCShowBrowserWidget();
    // The demo's shows and compositions fill their lists.
    QVERIFY(browser->getShowListWidget()->view()->model()->rowCount() > 0);
    QTRY_VERIFY(browser->getCplListWidget()->view()->model()->rowCount() > 0);
    // The demo's lights, written "Lights" and "LIGHTS", share a header; the
    // doors' header goes with its first cue, kept from shows.
    const QStringList cues = shown(*browser->getCueListWidget()->view());
    QCOMPARE(cues.count(QStringLiteral("H:Lights")), 1);
    QVERIFY(cues.contains(QStringLiteral("Podium lights on")));
    QVERIFY(!cues.contains(QStringLiteral("H:Doors")) && cues.contains(QStringLiteral("Doors close")));
    QVERIFY(!cues.contains(QStringLiteral("Emergency stop")));
    QCOMPARE(shown(*browser->getAlternativeListWidget()->view()).size(), 4);
    QVERIFY(shown(*browser->getSpecialClipListWidget()->view()).contains(QStringLiteral("Black")));

    const QStringList names = {"shows", "clips", "special", "cues", "alternative"};
    for (int tab = 0; tab < browser->count(); ++tab) {
        browser->setCurrentIndex(tab);
        QVERIFY(QTest::qWaitFor([&] { return browser->list(tab)->isVisible(); }, 5000));
        // Every control of the tab and of its sort and filter bar lies
        // inside the window.
        QWidget *current = browser->list(tab);
        QList<QWidget *> controls = current->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        if (auto *bar = current->findChild<QWidget *>(QStringLiteral("m_clipCombosWidget")))
            controls += bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *control : controls) {
            if (control->isVisible()) {
                const QRect onWindow(control->mapTo(m_console->window(), QPoint(0, 0)), control->size());
                QVERIFY2(m_console->window()->rect().contains(onWindow), qPrintable(control->objectName()));
            }
        }
        m_console->grab(QStringLiteral("showeditor-%1-%2").arg(names.at(tab), language));
    }

    // A show with a row of every kind, opened with "Edit": the playlist
    // beside the browser, with the automation shown and then hidden.
    browser->setCurrentIndex(CShowBrowserWidget::ShowTab);
    CCustomView *shows = browser->getShowListWidget()->view();
    QTRY_VERIFY_WITH_TIMEOUT(
        rowOf(shows, CCustomShowItemModel::IdColumn, MixedShowId).isValid(), ConsoleHarness::WaitMs);
    shows->setCurrentIndex(rowOf(shows, CCustomShowItemModel::IdColumn, MixedShowId));
    browser->getShowListWidget()->menuEntry(QStringLiteral("contextMenuActionEdit"))->click();
    CPlayListEditorWidget *tab = page->getCPlayListEditorWidget();
    QTRY_COMPARE_WITH_TIMEOUT(tab->showTitle(), QString::fromLatin1(MixedShowTitle), ConsoleHarness::WaitMs);
    CPlayListWidget *playlist = tab->getCPlayListWidget();
    QTRY_VERIFY(!playlist->isPlayListEmpty());
    // 2 min + 29 s (the composition as the demo lists it) + 5 s + 10 min.
    QTRY_COMPARE(page->findChild<QLabel *>(QStringLiteral("m_lblShowDurationValue"))->text(),
        QStringLiteral("00:12:34"));
    for (QWidget *control : {static_cast<QWidget *>(browser), static_cast<QWidget *>(tab),
             page->findChild<QWidget *>(QStringLiteral("m_lblShowDuration")),
             page->findChild<QWidget *>(QStringLiteral("m_lblShowDurationValue"))}) {
        const QRect onWindow(control->mapTo(m_console->window(), QPoint(0, 0)), control->size());
        QVERIFY2(m_console->window()->rect().contains(onWindow), qPrintable(control->objectName()));
    }
    // Every tab of the browser lies whole in its bar.
    QTabBar *tabBar = browser->tabBar();
    QVERIFY(tabBar->tabRect(browser->count() - 1).right() < tabBar->width());
    m_console->grab(QStringLiteral("showeditor-loaded-automation-shown-%1").arg(language));
    tab->slotHideAutomation();
    m_console->grab(QStringLiteral("showeditor-loaded-automation-hidden-%1").arg(language));
    tab->slotShowAutomation();
    CApplication::loadLanguageSettings(QStringLiteral("en"));
}

void TestConsoleShowEditor::titlesWholeOrCutByTheirRuleInTenLanguages_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "es", "fr", "jp", "kr", "pt", "cn", "cz", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// At 800 x 600 in every language: the browser's tab titles, the playlist's
// tab title, its Show button and the Show menu's entries are whole, or cut
// by the width their own rule gives them with the whole text in the tool
// tip; nothing cuts them further (a tab bar too narrow for its tabs, a
// button too narrow for its text, a caption measured in another font).
void TestConsoleShowEditor::titlesWholeOrCutByTheirRuleInTenLanguages()
{
    QFETCH(QString, language);
    auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
    CShowEditorWidget *page = openDemoShowEditorIn(language);
    QVERIFY2(page, qPrintable(m_console->error()));

    // The browser: the first four titles shortened to an eleventh of its
    // width, the alternative tab's whole, and room in the bar for all five.
    CShowBrowserWidget *browser = page->getCShowBrowserWidget();
    QTabBar *bar = browser->tabBar();
    const QStringList whole = {CShowBrowserWidget::tr("Shows"), CShowBrowserWidget::tr("Clips"),
        CShowBrowserWidget::tr("Special"), CShowBrowserWidget::tr("Cues"), CShowBrowserWidget::tr("Alternative")};
    for (int tab = 0; tab < browser->count(); ++tab) {
        const QString shown = tab < 4 ? CUtil::getElidedText(whole.at(tab), browser->width() / 11) : whole.at(tab);
        QCOMPARE(browser->tabText(tab), shown);
        QCOMPARE(browser->tabToolTip(tab), whole.at(tab));
    }
    // The bar wants no more than its width: it shortens no title further.
    QStringList titles;
    for (int tab = 0; tab < browser->count(); ++tab)
        titles.append(browser->tabText(tab));
    QVERIFY2(bar->sizeHint().width() <= bar->width(),
        qPrintable(QStringLiteral("%1: %2 px wanted, %3 px shown")
                .arg(titles.join(QStringLiteral(" | ")))
                .arg(bar->sizeHint().width())
                .arg(bar->width())));
    QVERIFY(bar->tabRect(browser->count() - 1).right() < bar->width());

    // The playlist's tab: its title to 40 design units, whole in the tool tip.
    CPlayListEditorWidget *playlist = page->getCPlayListEditorWidget();
    QCOMPARE(playlist->tabText(0), CUtil::getElidedText(playlist->showTitle(), 40));
    QCOMPARE(playlist->tabToolTip(0), playlist->showTitle());
    QTabBar *playlistBar = playlist->tabBar();
    QVERIFY2(playlistBar->sizeHint().width() <= playlistBar->width(), qPrintable(playlist->tabText(0)));
    // The Show button: its text to (width - 250) / 5 design units, on a face
    // that holds it.
    auto *showButton = playlist->findChild<QPushButton *>(QStringLiteral("m_showButton"));
    QVERIFY(showButton);
    QCOMPARE(showButton->text(), CUtil::getElidedText(CPlayListEditorWidget::tr("Show"), (playlist->width() - 250) / 5));
    QCOMPARE(showButton->toolTip(), CPlayListEditorWidget::tr("Show"));
    QStyleOptionButton face;
    face.initFrom(showButton);
    face.text = showButton->text();
    face.icon = showButton->icon();
    face.iconSize = showButton->iconSize();
    const QRect contents = showButton->style()->subElementRect(QStyle::SE_PushButtonContents, &face, showButton);
    const int needed = showButton->fontMetrics().horizontalAdvance(showButton->text())
        + (showButton->icon().isNull() ? 0 : showButton->iconSize().width() + 4);
    QVERIFY2(needed <= contents.width() + 1,
        qPrintable(QStringLiteral("\"%1\": %2 px on a %3 px face")
                .arg(showButton->text())
                .arg(needed)
                .arg(contents.width())));

    // The Show menu as it opens: each entry to 100 px in its own font.
    playlist->slotShowContextMenu();
    const QList<CCustomContextMenuAction *> entries = playlist->findChildren<CCustomContextMenuAction *>();
    QVERIFY(!entries.isEmpty());
    for (CCustomContextMenuAction *entry : entries) {
        if (!entry->isVisible())
            continue;
        const QString text = entry->getActionText();
        const QString shown = entry->fontMetrics().elidedText(text, Qt::ElideRight, 100);
        QCOMPARE(entry->text(), shown);
        QCOMPARE(entry->toolTip(), shown == text ? QString() : text);
    }
    m_console->grab(QStringLiteral("showeditor-menu-%1").arg(language));
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->inherits("CContextMenu") && top->isVisible())
            top->hide();
    }
}

void TestConsoleShowEditor::clipRowsShowEveryCellAtTheListsWidth_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("fr") << QStringLiteral("fr");
    // A wider browser: the cells' declared widths fit in fewer lines than
    // their texts do.
    QTest::newRow("de") << QStringLiteral("de");
}

// The Clips tab at 800 x 600: a composition's row holds more cells (size,
// sound, resolution, duration, languages, validity, ingest date, format)
// than the half page is wide; the row goes on in a second line, so every
// cell is in sight, none cut at the list's right edge.
void TestConsoleShowEditor::clipRowsShowEveryCellAtTheListsWidth()
{
    QFETCH(QString, language);
    auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
    CShowEditorWidget *page = openDemoShowEditorIn(language);
    QVERIFY2(page, qPrintable(m_console->error()));
    CShowBrowserWidget *browser = page->getCShowBrowserWidget();
    browser->setCurrentIndex(CShowBrowserWidget::CplTab);
    CCustomView *view = browser->getCplListWidget()->view();
    QTRY_VERIFY(view->isVisible());
    const QAbstractItemModel *model = view->model();
    QList<QModelIndex> pending {QModelIndex()};
    int checked = 0;
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            pending.append(model->index(row, 0, parent));
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                const QRect cell = view->visualRect(index);
                if (index.data(IdRole).toString().isEmpty() || view->isColumnHidden(column) || cell.isEmpty())
                    continue;
                auto *delegate = dynamic_cast<CClipHtmlDelegate *>(view->itemDelegateForIndex(index));
                QVERIFY(delegate);
                QStyleOptionViewItem option;
                option.initFrom(view);
                option.rect = cell;
                option.widget = view;
                CSafeTextDocument document;
                document.setDefaultStyleSheet(CUtil::getHTMLStyleSheet());
                document.setHtml(delegate->rowHtml(option, index));
                const QSizeF needed(document.idealWidth(), document.size().height());
                QVERIFY2(needed.width() <= cell.width() + 1 && needed.height() <= cell.height() + 1,
                    qPrintable(QStringLiteral("%1: %2x%3 px of cells in a %4x%5 px cell")
                            .arg(index.data(TitleRole).toString())
                            .arg(needed.width())
                            .arg(needed.height())
                            .arg(cell.width())
                            .arg(cell.height())));
                ++checked;
            }
        }
    }
    QVERIFY(checked > 0);
    m_console->grab(QStringLiteral("showeditor-clip-rows-%1").arg(language));
}

PENDREL_GUI_TEST_MAIN(TestConsoleShowEditor)
#include "tst_consoleshoweditor.moc"
