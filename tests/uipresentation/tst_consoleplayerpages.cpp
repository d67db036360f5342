// The player's two sub-pages against the simulator: the clip selection page
// (lists, busy indicator, choosing an item, rights, grouping) and the
// playlist pane (the played row, "Set start here", reloading, properties).
#include "CCentralWidget.h"
#include "CClipSelectionWidget.h"
#include "CCredentialManager.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CPlayerCplWidget.h"
#include "CPlayerPlayListWidget.h"
#include "CPlayerProgressBar.h"
#include "CPlayerShowWidget.h"
#include "CPlayerWidget.h"
#include "CPlayListEditorModel.h"
#include "CPopupOptionFrame.h"
#include "CProgressIndicator.h"
#include "CPropertyWidget.h"
#include "CSimCannedBody.h"
#include "CSimSeedLoader.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "ReadFailures.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "PageIndexes.h"
#include "PlayerStatusPolling.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimerEvent>

using PendrelTest::ConsoleHarness;
using namespace smsConstants;

namespace {

// The ids are written into the seed and come back in the requests, so choosingARowPlaysIt can
// compare them as plain text. ShowTitle is the unescaped form; the seed carries it with XML
// entities, and the pane's tab shows it with a doubled ampersand.
const char *const SpotId = "5a0e1c2d-0000-4000-8000-0000000000a1";
const char *const FeatureId = "5a0e1c2d-0000-4000-8000-0000000000b2";
const char *const ShowId = "5a0e1c2d-0000-4000-8000-000000000c10";
const char *const OtherShowId = "5a0e1c2d-0000-4000-8000-000000000c20";
const char *const ShowTitle = "Matinee & <friends>";

// Clip A, a 60 s spot, and clip B, a 90 s feature with cues 10 s and 50 s
// into it, as the show "Matinee & <friends>"; a second show of the spot alone.
QByteArray contentSeed()
{
    // Frames are duration times edit rate: 60 s at 24/1 gives 1440 and 90 s gives 2160. A changed
    // duration needs its frame count changed too, and the clip text below repeats the
    // milliseconds.
    const QString composition = QStringLiteral(
        R"({"id": "%1", "title": "%2", "contentKind": "%3", "durationInMilliseconds": %4,
            "durationInFrames": %5, "editRateNumerator": 24, "editRateDenominator": 1})");
    const QString spotClip = QStringLiteral(
        "<Clip><Type>CPL</Type><Id>%1</Id><ContentTitleText>Spot A</ContentTitleText>"
        "<DurationInMilliseconds>60000</DurationInMilliseconds><ContentKind>Advertisement</ContentKind>"
        "<CueList/></Clip>")
                                 .arg(SpotId);
    const QString featureClip = QStringLiteral(
        "<Clip><Type>CPL</Type><Id>%1</Id><ContentTitleText>Feature B</ContentTitleText>"
        "<DurationInMilliseconds>90000</DurationInMilliseconds><ContentKind>Feature</ContentKind><CueList>"
        "<Cue><Name>Lights half</Name><OffsetInMilliseconds>10000</OffsetInMilliseconds><Icon>lights</Icon></Cue>"
        "<Cue><Name>Lights off</Name><OffsetInMilliseconds>50000</OffsetInMilliseconds><Icon>lights</Icon></Cue>"
        "</CueList></Clip>")
                                    .arg(FeatureId);
    const QString playlist = QStringLiteral("<?xml version='1.0'?><ShowPlaylist version='1.0'><Id>%1</Id>"
                                            "<ContentTitleText>%2</ContentTitleText><ClipList>%3</ClipList>"
                                            "</ShowPlaylist>");
    // The three texts are filled in by one arg call, so a percent sign inside a clip could not be
    // taken for a later place marker. The title goes in escaped because it is XML text here.
    const QString show = playlist.arg(ShowId, QStringLiteral("Matinee &amp; &lt;friends&gt;"), spotClip + featureClip);
    const QString other = playlist.arg(OtherShowId, QStringLiteral("Spot only"), spotClip);
    // The playlists are put into JSON strings without any escaping. That works because their XML
    // uses single-quoted attributes and has no double quote, backslash or line break; keep it so
    // when extending the clips. For a composition, the first arg call fills places 1 to 3, and the
    // two chained ones then fill 4 and 5 in turn.
    const QString content =
        QStringLiteral(R"({"content": {"compositions": [%1, %2], "shows": [{"playlist": "%3"}, {"playlist": "%4"}]}})")
            .arg(composition.arg(SpotId, "Spot A", "advertisement").arg(60000).arg(1440),
                 composition.arg(FeatureId, "Feature B", "feature").arg(90000).arg(2160), show, other);
    return content.toUtf8();
}

// The fault that makes the page's next GetSelectedShow fail: refused with a
// code, the connection dropped, no answer in time, or an answer the
// console's intake refuses (a show text over the bound of a document).
CSimFault selectedShowFault(const QString &failure)
{
    if (failure == QStringLiteral("refused"))
        return CSimFault::result(65000);
    if (failure == QStringLiteral("dropped"))
        return CSimFault::closeBeforeAnswer();
    if (failure == QStringLiteral("timed out"))
        return CSimFault::noAnswer();
    // Any other failure text ends here, which in the tests is "refused by the intake". The text is
    // one byte over 8 MiB, and the result element says 0, so the failure has to come from the size
    // and not from a result code.
    const std::string text(std::size_t(8 * 1024 * 1024) + 1, 'x');
    return CSimFault::rawBody(CSimCannedBody::envelope(CSimCannedBody::response("GetSelectedShow",
        CSimCannedBody::resultElement("GetSelectedShow", 0) + CSimCannedBody::element("data", text))));
}

// The first value of the element in the request's body.
QString bodyValue(const CSimRequestEntry &entry, const QString &element)
{
    // The pattern has no opening bracket before the name, so a namespace prefix in the tag does
    // not matter. Without a match the captured text is empty, and the comparison with an expected
    // value then fails.
    const QRegularExpression pattern(QStringLiteral("%1>([^<]*)<").arg(element));
    return pattern.match(QString::fromStdString(entry.body)).captured(1);
}

} // namespace

// One console and one simulator serve the whole class. Qt Test runs the private slots in the order
// they are declared, so a test inherits the page, the sort order and the player state its
// predecessor left and has to set up what it depends on. The usual path is to change the
// simulator's player state, poll the status once so the console learns of it, and then look at the
// pages or at the simulator's request log.
class TestConsolePlayerPages : public QObject
{
    Q_OBJECT

    CPlayerWidget *player() const
    {
        // The cast gives null if another kind of page stands at this index. initTestCase checks
        // the three page getters once, so the tests use them without checking again.
        return qobject_cast<CPlayerWidget *>(m_console->pages()->page(player_widget_index));
    }
    CClipSelectionWidget *selection() const
    {
        return qobject_cast<CClipSelectionWidget *>(m_console->pages()->page(player_ClipSelection_widget_index));
    }
    CPlayerPlayListWidget *playlist() const
    {
        return qobject_cast<CPlayerPlayListWidget *>(m_console->pages()->page(player_playList_widget_index));
    }
    CProgressIndicator *selectionIndicator() const
    {
        // The search starts at the selection page, so an indicator of the same name on another
        // page is not found by mistake.
        return selection()->findChild<CProgressIndicator *>(QStringLiteral("m_progressIndicator"));
    }

    // A failed QVERIFY in a helper marks the test as failed but by default returns from the helper
    // alone, so the calling test carries on. The same holds for enterClipSelection and loadShowAt.
    void showPage(int index)
    {
        m_console->pages()->slotShowCurrentWidget(index);
        QVERIFY(m_console->waitForPage(index));
    }

    // Enters page 5 and waits until both lists have answered.
    void enterClipSelection()
    {
        // Going to the player page first makes this a real page change even when the selection
        // page is already showing. Tests rely on that to have a changed sort order taken up by a
        // fresh entry.
        showPage(player_widget_index);
        showPage(player_ClipSelection_widget_index);
        QTRY_VERIFY(!selectionIndicator()->isVisible());
    }

    // The show stands in the player, stopped at the position in the mode,
    // and the player page has fetched it; page 4 is shown.
    void loadShowAt(std::uint64_t positionMs, int mode = 0)
    {
        // One time stamp is used for the whole sequence, so the player's state, position and mode
        // are all set as of the same moment.
        const std::int64_t now = m_console->sim().clock().nowMs();
        m_console->sim().state().access([&](CSimStateData &data) {
            data.content.publishTo(data.player);
            QVERIFY(data.player.seedSelection(ShowId, false));
            // The position is changed while the player is stopped in manual mode, and the change
            // has to return 0. The mode the test asked for, such as 1 or 3, is forced afterwards,
            // so it has no part in setting the position.
            data.player.force(ns1__PlayerState__Stopped, ns1__PlayerMode2__Manual, now);
            QCOMPARE(int(data.player.changePosition(positionMs, now)), 0);
            data.player.force(ns1__PlayerState__Stopped, ns1__PlayerMode2(mode), now);
        });
        // The simulator was changed behind the console's back; this status poll is what lets the
        // player page notice the show.
        m_polling->pollOnce();
        // The player page has fetched the show and handed it on.
        QTRY_COMPARE(m_handedOnTitle, QString::fromLatin1(ShowTitle));
    }

    CPlayListEditorModel *model() const { return playlist()->playListModel(); }

    // The cell of clip row r (1 = the first clip) or of its cue k.
    QModelIndex clipCell(int row) const { return model()->index(row, CPlayListEditorModel::MainColumn); }
    // Cues are children of the clip's CheckColumn cell, although the cue's own cell is taken from
    // MainColumn. A parent index from another column would not lead to them. Clips count from 1
    // because row 0 is a hidden row, while cues count from 0: cueCell(2, 1) is "Lights off", the
    // second cue of Feature B.
    QModelIndex cueCell(int row, int cue) const
    {
        return model()->index(cue, CPlayListEditorModel::MainColumn,
                              model()->index(row, CPlayListEditorModel::CheckColumn));
    }

    // "clip r" or "cue r.k" for the row the view shades as played; "none".
    QString played() const
    {
        // A valid parent tells a cue from a clip, since clips stand at the top level. With the
        // numbering of clipCell and cueCell, "cue 2.0" is the first cue of the second clip.
        const QModelIndex index = playlist()->view()->currentIndexToPlay();
        if (!index.isValid())
            return QStringLiteral("none");
        if (index.parent().isValid())
            return QStringLiteral("cue %1.%2").arg(index.parent().row()).arg(index.row());
        return QStringLiteral("clip %1").arg(index.row());
    }

    // Several menu entries can carry this object name, so they are collected as a list and checked
    // together.
    QList<CCustomContextMenuAction *> setStartHereEntries() const
    {
        return playlist()->findChildren<CCustomContextMenuAction *>(QStringLiteral("contextMenuActionSetStartHere"));
    }

private slots:
    void initTestCase()
    {
        // The order matters: the harness must run before its simulator can be seeded, and the
        // content is seeded before the login so that the lists the console then asks for already
        // contain it.
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        QString seedError;
        QVERIFY2(CSimSeedLoader::loadJson(contentSeed(), m_console->sim().state(), &seedError),
                 qPrintable(seedError));
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(player() && selection() && playlist());
        m_polling = std::make_unique<PlayerStatusPolling>(*m_console, player());
        // The signal with which the player page hands a show on is recorded here, which gives
        // loadShowAt something to wait for. The signal's leading int is ignored.
        connect(player(), &CPlayerWidget::signalPlayListShow, this,
                [this](int, const CShowDetailedInformation &show) { m_handedOnTitle = show.getContentTitleText(); });
        // The shared lists' first answers (each model sends one request at
        // a time) come in before the tests count the page's own.
        QTRY_VERIFY(selection()->showList()->getShowModel()->rowCount() >= 2);
        QVERIFY(m_console->waitForRequest("GetCplList"));
        enterClipSelection();
    }
    // The harness is ended here explicitly and not left to the destructor of the test object.
    void cleanupTestCase() { m_console.reset(); }
    // Nothing stays held for the next test.
    void cleanup()
    {
        // This also runs after a failed test, which may have stopped before its own release. As a
        // model sends one request at a time, an answer still held would block that list for the
        // following tests. The held answers are let go before the faults are cleared.
        m_console->sim().faults().release("GetShowList");
        m_console->sim().faults().release("GetCplList");
        m_console->sim().faults().clear();
    }

    // ---- clip selection ----------------------------------------------------

    void selectOpensTheClipSelectionPage()
    {
        m_polling->force(0, 0);
        showPage(player_widget_index);
        // The poll brings the forced state to the player page before its select button is clicked.
        m_polling->pollOnce();
        QVERIFY(m_console->click(QStringLiteral("m_selectButton")));
        QVERIFY(m_console->waitForPage(player_ClipSelection_widget_index));
        QCOMPARE(selection()->getSubpageTitle(), QStringLiteral("Select item to play"));
        auto *tabs = selection()->findChild<QTabWidget *>();
        QCOMPARE(tabs->tabText(0), QStringLiteral("Shows"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Clips"));
        QTRY_VERIFY(!selectionIndicator()->isVisible());
        // The tab and a current row are set before the picture is taken, so it does not depend on
        // what was chosen earlier.
        tabs->setCurrentIndex(0);
        selection()->showList()->view()->setCurrentIndex(
            selection()->showList()->view()->model()->index(0, CCustomShowItemModel::HtmlColumn));
        m_console->grab(QStringLiteral("clip-selection"));
        // Back returns to the player page.
        QVERIFY(m_console->click(QStringLiteral("m_btnShowCallerWidget")));
        QVERIFY(m_console->waitForPage(player_widget_index));
    }

    // The indicator goes once both lists have answered, also when one fails.
    void theIndicatorWaitsForBothLists_data()
    {
        // A result of 0 means the list answers normally; any other value is the code its answer
        // fails with.
        QTest::addColumn<int>("showResult");
        QTest::addColumn<int>("cplResult");
        QTest::newRow("both answer") << 0 << 0;
        QTest::newRow("show list fails") << 10002 << 0;
        QTest::newRow("composition list fails") << 0 << 10002;
    }

    void theIndicatorWaitsForBothLists()
    {
        QFETCH(int, showResult);
        QFETCH(int, cplResult);
        showPage(player_widget_index);
        // The requests go one after another: the show list answers (or
        // fails) while the composition list's answer waits in the gate.
        auto &faults = m_console->sim().faults();
        // The count of 1 limits the fault to the next GetShowList, so later entries of the page
        // get a normal answer.
        if (showResult)
            faults.add("GetShowList", CSimFault::result(unsigned(showResult)), 1);
        faults.add("GetCplList", CSimFault::hold());
        // Both spies exist before the page is entered, so an answer that arrives quickly is still
        // counted.
        QSignalSpy showAnswered(selection()->showList(), &CShowWidget::signalViewRefreshed);
        QSignalSpy showFailed(selection()->showList(), &CShowWidget::signalViewRefreshFailed);
        showPage(player_ClipSelection_widget_index);
        QVERIFY(selectionIndicator()->isVisible());
        QVERIFY(selectionIndicator()->isAnimated());
        QCOMPARE(selectionIndicator()->size(), QSize(100, 100));
        // Once the composition request is held, its answer cannot arrive by itself. That makes the
        // state with one list done and one open stable enough to check.
        QVERIFY(m_console->waitForHeld("GetCplList"));
        // The sum accepts either outcome as the end of the show list's request; the next line then
        // checks that it was the expected one.
        QTRY_COMPARE(showAnswered.count() + showFailed.count(), 1);
        QCOMPARE(showFailed.count(), showResult ? 1 : 0);
        // The show list is finished at this point, so an indicator that waited for one list alone
        // would already be gone.
        QVERIFY(selectionIndicator()->isVisible());

        // With a code the held answer goes out as a failure; with nullopt it goes out as it would
        // have been without the gate.
        faults.release("GetCplList", cplResult ? std::optional<unsigned int>(cplResult) : std::nullopt);
        QTRY_VERIFY(!selectionIndicator()->isVisible());
        QVERIFY(!selectionIndicator()->isAnimated());
    }

    void choosingARowPlaysIt_data()
    {
        // The tab number also decides which view and which id column are searched below: 0 is the
        // show list, 1 the composition list.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("type");
        QTest::newRow("show") << 0 << QString::fromLatin1(OtherShowId) << QStringLiteral("Show");
        QTest::newRow("composition") << 1 << QString::fromLatin1(FeatureId) << QStringLiteral("CPL");
    }

    void choosingARowPlaysIt()
    {
        QFETCH(int, tab);
        QFETCH(QString, id);
        QFETCH(QString, type);
        m_polling->force(0, 0);
        showPage(player_widget_index);
        m_polling->pollOnce();
        enterClipSelection();
        selection()->findChild<QTabWidget *>()->setCurrentIndex(tab);
        CCustomView *view = tab == 0 ? selection()->showList()->view() : selection()->cplList()->view();
        const int idColumn = tab == 0 ? int(CCustomShowItemModel::IdColumn) : int(CCustomCplItemModel::IdColumn);
        // The search goes through the view's own model because setCurrentIndex needs an index of
        // that model. It is recursive since composition rows may stand below group headers, and
        // exact so that ids differing in their last digits are kept apart.
        const QModelIndexList found = view->model()->match(view->model()->index(0, idColumn), Qt::DisplayRole, id,
                                                           1, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        view->setCurrentIndex(found.first());
        // The request log runs on through the tests, so the number so far is noted and one more is
        // waited for. Waiting for a first "Select" could be met by an earlier row's request.
        const std::size_t before = m_console->requestCount("Select");
        QSignalSpy chosen(selection(), &CClipSelectionWidget::signalItemSelect);
        // The slot is called directly, in place of a click. It has to announce the choice once,
        // return to the player page and lead to the Select request checked below.
        selection()->slotPlayItem();
        QCOMPARE(chosen.count(), 1);
        QVERIFY(m_console->waitForPage(player_widget_index));
        QVERIFY(m_console->waitForRequest("Select", before + 1));
        const CSimRequestEntry sent = m_console->sim().requestLog().entriesFor("Select").back();
        QCOMPARE(bodyValue(sent, QStringLiteral("selectionId")), id);
        QCOMPARE(bodyValue(sent, QStringLiteral("selectionType")), type);
    }

    // No current row, or a group header, plays nothing and the page stays.
    void aRowWithoutIdPlaysNothing()
    {
        enterClipSelection();
        auto *tabs = selection()->findChild<QTabWidget *>();
        // Both spies are made before the first attempt, so the zero counts at the end cover the
        // missing row as well as the group header.
        QSignalSpy chosen(selection(), &CClipSelectionWidget::signalItemSelect);
        QSignalSpy pages(selection(), &CSubpageWidget::signalSetCurrentWidget);

        tabs->setCurrentIndex(0);
        // An invalid index takes the current row away, which is the first of the two cases.
        selection()->showList()->view()->setCurrentIndex(QModelIndex());
        selection()->slotPlayItem();

        tabs->setCurrentIndex(1);
        CCplWidget *cpls = selection()->cplList();
        // The entry is found by the column stored with it and not by its label or place. findData
        // gives -1 if there is none, hence the check before it is used.
        const int kindEntry = cpls->findChild<QComboBox *>(QStringLiteral("m_sortCombo"))
                                  ->findData(int(CCustomCplItemModel::KindColumn));
        QVERIFY(kindEntry >= 0);
        cpls->findChild<QComboBox *>(QStringLiteral("m_sortCombo"))->setCurrentIndex(kindEntry);
        // The new sort order is taken up when the page is entered, so it is entered again before
        // the rows are expected to be grouped.
        enterClipSelection();
        QVERIFY(cpls->getCplModel()->itemsInGroups());
        // In a grouped list the first top-level row is a header. It can be made current like a
        // composition but has no id to play.
        const QModelIndex header = cpls->view()->model()->index(0, 0);
        QVERIFY(header.data(GroupHeaderRole).toBool());
        cpls->view()->setCurrentIndex(header);
        selection()->slotPlayItem();

        QCOMPARE(chosen.count(), 0);
        QCOMPARE(pages.count(), 0);
        QCOMPARE(m_console->currentPage(), player_ClipSelection_widget_index);
    }

    // Entering with the composition list sorted by kind shows it grouped;
    // another sort, flat.
    void theSortDecidesTheGrouping()
    {
        CCplWidget *cpls = selection()->cplList();
        auto *sort = cpls->findChild<QComboBox *>(QStringLiteral("m_sortCombo"));
        // The sort is set before entering because the grouping is decided on entry. The model's
        // grouping flag is then checked at once, while the rows themselves are waited for.
        sort->setCurrentIndex(sort->findData(int(CCustomCplItemModel::KindColumn)));
        enterClipSelection();
        QVERIFY(cpls->getCplModel()->itemsInGroups());
        QTRY_VERIFY(cpls->getCplModel()->index(0, 0).data(GroupHeaderRole).toBool());
        sort->setCurrentIndex(sort->findData(5)); // by title
        enterClipSelection();
        QVERIFY(!cpls->getCplModel()->itemsInGroups());
        QTRY_VERIFY(!cpls->getCplModel()->index(0, 0).data(GroupHeaderRole).toBool());
    }

    // The "Open in player" buttons follow the user's rights, also after a
    // change of role.
    void openInPlayerFollowsTheRights()
    {
        // isVisibleTo asks whether the button would show if its option frame were open, so no
        // popup has to be opened. A button that is not found counts as not shown, and the result
        // lies between 0 and 2, one for each list.
        auto buttonsShown = [this] {
            int shown = 0;
            for (CCustomView *view : {selection()->showList()->view(), selection()->cplList()->view()}) {
                auto *button = view->findChild<QPushButton *>(QStringLiteral("m_selectInPlayerButton"));
                shown += button && button->isVisibleTo(view->optionFrame());
            }
            return shown;
        };
        QCOMPARE(buttonsShown(), 2);
        // The level is changed before the signal is sent, so whoever reacts to the signal reads
        // the new role. The administrator level is put back afterwards, and later tests run with
        // it.
        CCredentialManager::getInstance()->setUserLevel(int(UserRoles::Monitoring));
        emit m_console->pages()->signalUserRightsChanged();
        QCOMPARE(buttonsShown(), 0);
        CCredentialManager::getInstance()->setUserLevel(int(UserRoles::Administrator));
        emit m_console->pages()->signalUserRightsChanged();
        QCOMPARE(buttonsShown(), 2);
    }

    // ---- playlist pane -----------------------------------------------------

    void thePaneShowsTheShowAndMarksThePlayedRow_data()
    {
        // On the show's time line clip A covers 0 to 60 s and clip B 60 to 150 s, with B's cues at
        // 70 s and 110 s. So 100 s falls after the first cue and before the second (2.0), and 115
        // s after the second (2.1). Exactly 60 s still counts as clip A, while 0 and 151 s mark
        // nothing.
        QTest::addColumn<int>("positionMs");
        QTest::addColumn<bool>("automation");
        QTest::addColumn<QString>("marked");
        QTest::newRow("100 s, cues shown") << 100000 << true << "cue 2.0";
        QTest::newRow("100 s, cues hidden") << 100000 << false << "clip 2";
        QTest::newRow("115 s, cues shown") << 115000 << true << "cue 2.1";
        QTest::newRow("60 s, end of A") << 60000 << true << "clip 1";
        QTest::newRow("30 s") << 30000 << true << "clip 1";
        QTest::newRow("at the start") << 0 << true << "none";
        QTest::newRow("beyond the end") << 151000 << true << "none";
    }

    void thePaneShowsTheShowAndMarksThePlayedRow()
    {
        QFETCH(int, positionMs);
        QFETCH(bool, automation);
        QFETCH(QString, marked);
        // Every row starts from the same loaded show and position; the row's own position is set
        // further down, after the cues have been shown or hidden.
        loadShowAt(60000);
        showPage(player_playList_widget_index);
        QCOMPARE(playlist()->getSubpageTitle(), QStringLiteral("Playlist"));
        auto *tabs = playlist()->findChild<QTabWidget *>(QStringLiteral("m_playListTabWidget"));
        // A single ampersand in a tab's text would be taken as a shortcut marker, so the title's
        // ampersand has to be doubled to appear. The angle brackets stay as they are.
        QCOMPARE(tabs->tabText(0), QStringLiteral("Matinee && <friends>"));
        // The three rows are the hidden row 0 and the two clips. The cues are children of their
        // clip and are not counted here.
        QCOMPARE(model()->rowCount(), 3);
        QVERIFY(playlist()->view()->isRowHidden(0, QModelIndex()));
        QCOMPARE(clipCell(1).data(TitleRole).toString(), QStringLiteral("Spot A"));
        QCOMPARE(clipCell(2).data(TitleRole).toString(), QStringLiteral("Feature B"));
        QCOMPARE(cueCell(2, 1).data(TitleRole).toString(), QStringLiteral("Lights off"));

        if (automation)
            playlist()->slotShowAutomation();
        else
            playlist()->slotHideAutomation();
        // Beyond the end the server refuses the position: the pane is told
        // as the player page would tell it.
        if (positionMs > 150000) {
            playlist()->slotShowCurrentPlayerState(uint(positionMs), PlayerState::Stopped, PlayerMode::Manual);
        } else {
            const std::int64_t now = m_console->sim().clock().nowMs();
            m_console->sim().state().access([&](CSimStateData &data) {
                QCOMPARE(int(data.player.changePosition(std::uint64_t(positionMs), now)), 0);
            });
            m_polling->pollOnce();
        }
        QCOMPARE(played(), marked);
        if (positionMs == 100000)
            m_console->grab(automation ? QStringLiteral("playlist-cue-played")
                                       : QStringLiteral("playlist-clip-played"));
        // The cues are shown again, so the pane is left in the same state whichever way the row
        // had set it.
        playlist()->slotShowAutomation();
    }

    void setStartHereFollowsModeAndState_data()
    {
        // The position sent is counted from the start of the show: the clip's start plus the cue's
        // offset. For the second cue of B that is 60000 + 50000 = 110000, for the first 60000 +
        // 10000 = 70000; a clip row sends the clip's start.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("cue"); // -1: the clip row
        QTest::addColumn<int>("sent");
        QTest::newRow("second cue of B") << 2 << 1 << 110000;
        QTest::newRow("first cue of B") << 2 << 0 << 70000;
        QTest::newRow("B") << 2 << -1 << 60000;
        QTest::newRow("A") << 1 << -1 << 0;
    }

    void setStartHereFollowsModeAndState()
    {
        QFETCH(int, row);
        QFETCH(int, cue);
        QFETCH(int, sent);
        // The starting position of 30 s is none of the expected values, so a request that merely
        // repeated the current position would fail the comparison.
        loadShowAt(30000);
        showPage(player_playList_widget_index);
        for (CCustomContextMenuAction *entry : setStartHereEntries())
            QVERIFY(entry->isEnabled());
        playlist()->view()->setCurrentIndex(cue < 0 ? clipCell(row) : cueCell(row, cue));
        // As with Select, the count before the call keeps a request from an earlier data row from
        // being taken for this one.
        const std::size_t before = m_console->requestCount("ChangePosition");
        playlist()->slotSetStartHere();
        QVERIFY(m_console->waitForRequest("ChangePosition", before + 1));
        QCOMPARE(bodyValue(m_console->sim().requestLog().entriesFor("ChangePosition").back(),
                           QStringLiteral("newPosition")),
                 QString::number(sent));
    }

    void setStartHereInSchedulerOrSlaveModeOnlyTells_data()
    {
        // The number is passed through loadShowAt and cast there to the simulator's player mode.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("scheduler") << 1 << QStringLiteral("Player is in scheduler mode.");
        QTest::newRow("slave") << 3 << QStringLiteral("Player is in slave mode.");
    }

    void setStartHereInSchedulerOrSlaveModeOnlyTells()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        loadShowAt(30000, mode);
        showPage(player_playList_widget_index);
        playlist()->view()->setCurrentIndex(clipCell(2));
        const std::size_t before = m_console->requestCount("ChangePosition");
        {
            // The answerer has to be in place before the slot is called, because the slot opens
            // the message box and the box must be answered for the call to come back. It is
            // limited to this block, so it is gone before the checks that follow.
            auto answerer = m_console->answerNextMessageBox(QStringLiteral("Ok"));
            playlist()->slotSetStartHere();
            QVERIFY(answerer->pressed());
            QCOMPARE(answerer->title(), QStringLiteral("Set start here"));
            QVERIFY2(answerer->texts().contains(text), qPrintable(answerer->texts().join(QLatin1Char('|'))));
        }
        // A status answered after the call gives a wrongly sent ChangePosition time to reach the
        // log. Comparing the count at once could miss it.
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(m_console->requestCount("ChangePosition"), before);
        // Mode 0 is restored and polled, so the following tests do not start with the console in
        // scheduler or slave mode.
        m_polling->force(4, 0);
        m_polling->pollOnce();
    }

    // While playing the entries are disabled and nothing is sent.
    void whilePlayingTheEntriesAreDisabled()
    {
        loadShowAt(30000);
        showPage(player_playList_widget_index);
        m_polling->force(5, 0);
        m_polling->pollOnce();
        m_polling->pollOnce(); // a Playing status that keeps the state reaches the pane
        for (CCustomContextMenuAction *entry : setStartHereEntries())
            QVERIFY(!entry->isEnabled());
        playlist()->view()->setCurrentIndex(clipCell(1));
        const std::size_t before = m_console->requestCount("ChangePosition");
        // Calling the slot directly goes past the disabled menu entries, so this checks that the
        // slot itself sends nothing while playing.
        playlist()->slotSetStartHere();
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(m_console->requestCount("ChangePosition"), before);
        m_polling->force(4, 0);
        m_polling->pollOnce();
    }

    // The same show is not loaded again; after a clear it is.
    void theViewReloadsOnlyForANewTitleOrAfterAClear()
    {
        loadShowAt(30000);
        showPage(player_playList_widget_index);
        // The model's clear signal stands for a reload of the pane. The spy is made after the
        // first showing, so that load is not counted.
        QSignalSpy reloads(model(), &CPlayListEditorModel::signalClearPlaylist);
        showPage(player_widget_index);
        showPage(player_playList_widget_index);
        QCOMPARE(reloads.count(), 0);

        const std::int64_t now = m_console->sim().clock().nowMs();
        // The clear has to be seen by the console before the same show is selected again; the poll
        // below does that. Without it the console would see the same show before and after, and
        // there would be no reason to load it anew.
        m_console->sim().state().access([&](CSimStateData &data) { QCOMPARE(int(data.player.clear(now)), 0); });
        showPage(player_widget_index);
        m_polling->pollOnce();
        loadShowAt(30000);
        showPage(player_playList_widget_index);
        // The count runs from the start of the test, so clearing and loading again together make
        // exactly one reload.
        QCOMPARE(reloads.count(), 1);
        QCOMPARE(model()->rowCount(), 3);
    }

    void aSelectedShowThatCannotBeReadIsToldAndAskedAgain_data()
    {
        // Each name is both the row's label and the text selectedShowFault chooses by; the last
        // one matches none of its comparisons and gets the oversized answer.
        QTest::addColumn<QString>("failure");
        for (const char *failure : {"refused", "dropped", "timed out", "refused by the intake"})
            QTest::newRow(failure) << QString::fromLatin1(failure);
    }

    // Another console selects the show of the spot alone, and the page's
    // read of it fails: the page shows neither the bands nor the playlist
    // of the show read before, says the selected show could not be read,
    // and asks again at the next status; once read, it shows it.
    void aSelectedShowThatCannotBeReadIsToldAndAskedAgain()
    {
        QFETCH(QString, failure);
        loadShowAt(0);
        showPage(player_widget_index);
        auto *bar = player()->findChild<CPlayerProgressBar *>();
        auto *told = player()->findChild<QLabel *>(QStringLiteral("m_lblPlayerError"));
        auto *playlistButton = player()->findChild<QPushButton *>(QStringLiteral("m_playListButton"));
        QVERIFY(bar && told && playlistButton);
        // The bar has one segment for each clip, here Spot A and Feature B.
        QTRY_COMPARE(bar->segments().size(), 2);
        // A read of the show still on its way is answered before the next
        // status: the fault hits the read of the show selected next.
        m_polling->pollOnce();
        QCOMPARE(bar->segments().size(), 2);

        // The time-out is shortened for the "timed out" row alone, where the test has to sit it
        // out. It is ended as soon as the failure has come, so the second read runs under the
        // normal time.
        ReadFailures::ShortTimeOut shortWait(failure == QStringLiteral("timed out"));
        // The fault is set before the other show is selected and counts for one request. It
        // therefore hits the first read of the new show and leaves the repeated one alone.
        QVERIFY(m_console->sim().faults().add("GetSelectedShow", selectedShowFault(failure), 1));
        const std::size_t reads = m_console->requestCount("GetSelectedShow");
        QSignalSpy answered(player(), &CPlayerWidget::signalShowDetailedInformation);
        const std::int64_t now = m_console->sim().clock().nowMs();
        m_console->sim().state().access([&](CSimStateData &data) {
            QVERIFY(data.player.seedSelection(OtherShowId, false));
            data.player.force(ns1__PlayerState__Stopped, ns1__PlayerMode2__Manual, now);
        });
        m_polling->pollOnce();
        // A read that gets no answer ends at the console's time-out.
        QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty(), 2 * ConsoleHarness::WaitMs);
        // The signal's first argument is the result of the read, and anything but 0 means it
        // failed.
        QVERIFY(answered.first().first().toInt() != 0);
        shortWait.end();
        // The answer is spied on the engine's thread; the page takes it on
        // its own.
        QTRY_VERIFY(told->isVisible());
        QCOMPARE(bar->segments().size(), 0);
        QVERIFY(!playlistButton->isEnabled());
        QCOMPARE(model()->getClipCount(), 0);
        // The start of the message alone is compared, since the reason after it depends on the
        // kind of failure.
        QVERIFY2(told->text().startsWith(QStringLiteral("The selected show could not be read: ")),
                 qPrintable(told->text()));
        // The blanks are replaced in a copy, as replace changes the string it is called on. "timed
        // out" gives a picture name ending in "timed-out".
        m_console->grab(QStringLiteral("player-selected-show-unread-") + QString(failure).replace(QLatin1Char(' '),
                                                                                                   QLatin1Char('-')));

        // The next status asks again, and the show read is shown.
        m_handedOnTitle.clear();
        m_polling->pollOnce();
        // Two more reads than before the selection: the one that failed and the one asked again.
        QVERIFY(m_console->waitForRequest("GetSelectedShow", reads + 2));
        QTRY_COMPARE(m_handedOnTitle, QStringLiteral("Spot only"));
        // The second show has the spot as its single clip, so one segment is expected where the
        // first show had two.
        QCOMPARE(bar->segments().size(), 1);
        QVERIFY(playlistButton->isEnabled());
        m_polling->pollOnce();
        QVERIFY(!told->isVisible());
    }

    // Properties of a composition row, and Back to the last main page.
    void propertiesOfACompositionAndBack()
    {
        loadShowAt(30000);
        showPage(player_playList_widget_index);
        playlist()->view()->setCurrentIndex(clipCell(2));
        playlist()->slotShowCplProperties();
        QVERIFY(m_console->waitForPage(property_widget_index));
        QVERIFY(m_console->click(QStringLiteral("m_btnShowCallerWidget")));
        // The pane was opened from the player page, and Back leads there and not to the pane. It
        // is therefore shown again before the show's own properties are opened.
        QVERIFY(m_console->waitForPage(player_widget_index));

        // The show's properties too.
        showPage(player_playList_widget_index);
        playlist()->slotShowProperties();
        QVERIFY(m_console->waitForPage(property_widget_index));
        QVERIFY(m_console->click(QStringLiteral("m_btnShowCallerWidget")));
        QVERIFY(m_console->waitForPage(player_widget_index));
    }

private:
    std::unique_ptr<ConsoleHarness> m_console;
    // It works on the harness and the player page, so it is made after the harness has started.
    // The tests use it to force a player state and to choose the moment at which the console reads
    // the status.
    std::unique_ptr<PlayerStatusPolling> m_polling;
    // The title of the last show the player page handed to the pane.
    QString m_handedOnTitle;
};

// The class uses Q_OBJECT inside a source file, so the moc output has to be included here, after
// the class is complete.
PENDREL_GUI_TEST_MAIN(TestConsolePlayerPages)
#include "tst_consoleplayerpages.moc"
