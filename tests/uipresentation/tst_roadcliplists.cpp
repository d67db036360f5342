// The cue and special clip tabs over the shared models and the simulator:
// the order an operator sees, the show-playlist filter, the menu entry's
// rights, and grabs of the tabs.
#include "CAlternativeClipModel.h"
#include "CAlternativeClipWidget.h"
#include "CCredentialManager.h"
#include "CInputClip.h"
#include "CCueModel.h"
#include "CCueWidget.h"
#include "CCustomContextMenuAction.h"
#include "CCustomView.h"
#include "CModelFactory.h"
#include "CSimStateData.h"
#include "CSpecialClipModel.h"
#include "CSpecialClipWidget.h"
#include "ContentRoadFixture.h"
#include "DelegateCell.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "ModalAnswerer.h"
#include "TestLog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

using namespace PendrelTest;

namespace {

// The tests put cues, special clips or input clips into the simulator, open the matching tab and
// have it refresh from there. They then compare the rows of the view's model, which carry the
// tab's order and filter, with an expected list. The usual order is to fill the simulator, create
// the tab, attach a signal spy, call refreshModel and wait for signalViewRefreshed before reading
// rows. Tests that add or delete also count the requests the simulator received. Every test starts
// as administrator, and the rights tests switch to another role before they create their widgets.
CSimCue cue(const std::string &title, const std::string &group, bool forShows = true,
    const std::string &iconTag = "light")
{
    CSimCue made;
    made.title = title;
    made.groupTitle = group;
    made.isAvailableToShowPlaylist = forShows;
    made.iconTag = iconTag;
    made.expectedShowDurationMs = 5000;
    return made;
}

// What the view shows, top to bottom: "H:<group>" or the cue title.
QStringList shown(const CCustomView &view)
{
    // Serves both the cue and the special clip tab. A row is a header when column 1 has a value
    // for CategoryRowRole; its group name is then in column 3, while an ordinary row has its title
    // in column 2.
    QStringList rows;
    const QAbstractItemModel *model = view.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex cell = model->index(row, 1);
        rows.append(cell.data(CategoryRowRole).isValid()
                ? QStringLiteral("H:") + model->index(row, 3).data().toString()
                : model->index(row, 2).data().toString());
    }
    return rows;
}

// All clips get the same duration, so duration cannot explain the order a test sees.
CSimSpecialClip specialClip(const std::string &title, ns1__SpecialClipType type, const std::string &kind)
{
    CSimSpecialClip clip;
    clip.title = title;
    clip.type = type;
    clip.contentKind = kind;
    clip.durationInMilliseconds = 65000;
    return clip;
}

} // namespace

class TestRoadClipLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init()
    {
        // If this check fails, Qt Test skips the test function, so no test runs without an open
        // connection.
        QVERIFY(m_road.openAsAdministrator());
    }
    void cleanup()
    {
        m_road.closeAsAdministrator();
    }

    void cueTabOrderAndShowPlaylistFilter();
    void addToPlaylistFollowsRights_data();
    void addToPlaylistFollowsRights();
    void specialClipTabOrdersKinds();
    void alternativeTabAddSortAndFilter();
    void alternativeTabDeleteQuestion_data();
    void alternativeTabDeleteQuestion();
    void alternativeTabEditRefusesAnotherClipsTitle();
    void alternativeTabRights();

private:
    // The tab, shown, with the server's clips listed.
    std::unique_ptr<CAlternativeClipWidget> alternativeTab();
    // The view's titles top to bottom.
    static QStringList titles(const CAlternativeClipWidget &tab);

    // One fixture is shared by all tests and is opened and closed around each of them.
    ContentRoadFixture m_road;
};

namespace {

CSimInputClip inputClip(const std::string &title, std::uint64_t durationMs)
{
    CSimInputClip clip;
    clip.title = title;
    clip.durationMs = durationMs;
    clip.contentKind = "advertisement";
    clip.inputType = "HDMI";
    return clip;
}

} // namespace

// Returns null when no refresh arrives within ten seconds, so callers check the pointer before
// using it. The caller owns the tab.
std::unique_ptr<CAlternativeClipWidget> TestRoadClipLists::alternativeTab()
{
    m_road.sim().state().access([](CSimStateData &data) {
        // The list is copied first, because removing clips while walking the store's own list
        // would disturb the loop.
        const std::vector<CSimInputClip> builtIn = data.inputClips.clips();
        for (const CSimInputClip &clip : builtIn)
            data.inputClips.remove(clip.title);
        // Order by duration is Trailer, Camera, Lobby, and order by title is Camera, Lobby,
        // Trailer, so a test can tell which sorting is active. The titles also carry a slash, an
        // ampersand and angle brackets.
        data.inputClips.add(inputClip("Trailer 1/2", 30000));
        data.inputClips.add(inputClip("Camera feed", 60000));
        data.inputClips.add(inputClip("Lobby & bar <live>", 120000));
    });
    auto tab = std::make_unique<CAlternativeClipWidget>();
    tab->resize(400, 560);
    tab->show();
    QSignalSpy refreshed(tab.get(), &CAlternativeClipWidget::signalViewRefreshed);
    tab->refreshModel();
    if (!refreshed.wait(10000))
        return nullptr;
    return tab;
}

// Reads the view's model and not the source model, so sorting and filtering show in the result.
QStringList TestRoadClipLists::titles(const CAlternativeClipWidget &tab)
{
    QStringList rows;
    const QAbstractItemModel *model = tab.view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows.append(model->index(row, CAlternativeClipModel::KeyColumn).data().toString());
    return rows;
}

void TestRoadClipLists::cueTabOrderAndShowPlaylistFilter()
{
    m_road.sim().state().access([](CSimStateData &data) {
        // Groups and titles are given out of order, and one group is spelled both "Lights" and
        // "LIGHTS". Only "Down" is not available to show playlists.
        data.automation.cues = {cue("A1", "G2", true, "../x"), cue("B1", "G1", true, "unknown"), cue("A2", "G2"),
            cue("Down", "Lights", false), cue("Up", "LIGHTS"), cue("House lights to half with a long name", "Lights")};
    });
    CCueWidget widget;
    widget.resize(400, 560);
    widget.show();
    QSignalSpy refreshed(&widget, &CCueWidget::signalViewRefreshed);
    widget.refreshModel();
    // QSignalSpy::wait() succeeds only for a signal that arrives while it is waiting, so the
    // refresh has to finish after refreshModel() has returned.
    QVERIFY(refreshed.wait(10000));
    // Groups come sorted by name and cues by title inside them. "Up" from "LIGHTS" stands under
    // the one "Lights" header, so group names are matched without regard to case.
    QCOMPARE(shown(*widget.view()),
        (QStringList {"H:G1", "B1", "H:G2", "A1", "A2", "H:Lights", "Down",
            "House lights to half with a long name", "Up"}));
    saveGrab(&widget, QStringLiteral("cue-tab"));

    CCueInfo found;
    // The tag is kept as the server sent it; only the painting falls back to another icon.
    QVERIFY(widget.getInfo(QStringLiteral("A1"), found));
    QCOMPARE(found.getIconTag(), QStringLiteral("../x"));
    // A tag that leaves the icon folder paints the neutral icon, as the tag
    // "unknown" does.
    const QAbstractItemModel *rows = widget.view()->model();
    const QRect cell(0, 0, 45, 32);
    // The row numbers follow from the list checked above: 0 is the header G1, 1 is B1, 2 is the
    // header G2 and 3 is A1. A change to the cues or their order means changing these numbers as
    // well.
    const QImage climbing = paintCell(*widget.view()->itemDelegate(), rows->index(3, 0), cell); // A1
    const QImage neutral = paintCell(*widget.view()->itemDelegate(), rows->index(1, 0), cell); // B1
    QCOMPARE(climbing, neutral);
    // Two blank cells would also be equal, so this makes sure that something covers part of the 45
    // x 32 grey pixels.
    QVERIFY(countPixels(neutral, QColor(204, 204, 204)) < cell.width() * cell.height()); // an icon on the grey

    // The header of a group whose first cue is not for show playlists goes;
    // the group's other cues stay.
    widget.showCuesAvailableForSPL();
    QCOMPARE(shown(*widget.view()),
        (QStringList {"H:G1", "B1", "H:G2", "A1", "A2", "House lights to half with a long name", "Up"}));
}

void TestRoadClipLists::addToPlaylistFollowsRights_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("show manager") << int(UserRoles::ShowManager) << true;
    QTest::newRow("projectionist: show editor but not adding") << int(UserRoles::Projectionist) << false;
    QTest::newRow("monitoring: no show editor") << int(UserRoles::Monitoring) << false;
}

void TestRoadClipLists::addToPlaylistFollowsRights()
{
    QFETCH(int, role);
    QFETCH(bool, enabled);
    // The role is set before the widgets exist, because the first checks read the state the
    // entries have straight after construction.
    CCredentialManager::getInstance()->setUserLevel(role);
    CCueWidget cues;
    CSpecialClipWidget clips;
    auto *cueEntry = cues.findChild<CCustomContextMenuAction *>(QStringLiteral("contextMenuActionAddToPlaylist"));
    auto *clipEntry = clips.findChild<CCustomContextMenuAction *>(QStringLiteral("contextMenuActionAddToPlaylist"));
    QVERIFY(cueEntry && clipEntry);
    QCOMPARE(cueEntry->isEnabled(), enabled);
    QCOMPARE(clipEntry->isEnabled(), enabled);
    // Forces the cue entry to the opposite of what the role gives. For the show manager it is now
    // disabled, so the last check passes only if slotApplyRights() enables it again.
    cues.enabledContextMenu(!enabled);
    QCOMPARE(cueEntry->isEnabled(), !enabled);
    // A role change applies the rights again.
    CCredentialManager::getInstance()->setUserLevel(int(UserRoles::Administrator));
    cues.slotApplyRights();
    clips.slotApplyRights();
    QVERIFY(cueEntry->isEnabled() && clipEntry->isEnabled());
}

void TestRoadClipLists::specialClipTabOrdersKinds()
{
    m_road.content([](CSimContentStore &content) {
        // The clips are stored before the tab refreshes, and in a different order from the one
        // expected.
        content.putSpecialClip(specialClip("Trailer slot", ns1__SpecialClipType__Placeholder, "Trailer"));
        content.putSpecialClip(specialClip("Feature slot", ns1__SpecialClipType__Placeholder, "Feature"));
        content.putSpecialClip(specialClip("Black 10s", ns1__SpecialClipType__Black, "Feature"));
    });
    CSpecialClipWidget widget;
    widget.resize(400, 560);
    widget.show();
    QSignalSpy refreshed(&widget, &CSpecialClipWidget::signalViewRefreshed);
    widget.refreshModel();
    QVERIFY(refreshed.wait(10000));
    // Headers come from the content kind and not from the clip type: the Black clip has the kind
    // "Feature" and is listed under that header beside the placeholder.
    QCOMPARE(shown(*widget.view()),
        (QStringList {"H:Feature", "Black 10s", "Feature slot", "H:Trailer", "Trailer slot"}));
    saveGrab(&widget, QStringLiteral("special-clip-tab"));
}

void TestRoadClipLists::alternativeTabAddSortAndFilter()
{
    auto tab = alternativeTab();
    QVERIFY(tab);
    // Listed in the order the sort combo shows: by duration.
    QCOMPARE(tab->findChild<QComboBox *>(QStringLiteral("m_sortCombo"))->currentText(), QStringLiteral("Duration"));
    QCOMPARE(titles(*tab), (QStringList {"Trailer 1/2", "Camera feed", "Lobby & bar <live>"}));
    saveGrab(tab.get(), QStringLiteral("alternative-tab"));

    // "Duration" orders by the duration (not the title); the order button
    // turns it round.
    auto *sortCombo = tab->findChild<QComboBox *>(QStringLiteral("m_sortCombo"));
    // The combo already stands on "Duration", and QComboBox reports a change only when the index
    // differs. Going through index 0 makes the second call a real change.
    sortCombo->setCurrentIndex(0);
    sortCombo->setCurrentIndex(1);
    QCOMPARE(titles(*tab), (QStringList {"Trailer 1/2", "Camera feed", "Lobby & bar <live>"}));
    tab->slotToggleSortOrder();
    QCOMPARE(tab->sortOrder(), Qt::DescendingOrder);
    QCOMPARE(titles(*tab), (QStringList {"Lobby & bar <live>", "Camera feed", "Trailer 1/2"}));
    tab->slotToggleSortOrder();
    QCOMPARE(titles(*tab).first(), QStringLiteral("Trailer 1/2"));
    // The order is ascending again after the second toggle, so index 0 gives the titles from A to
    // Z.
    sortCombo->setCurrentIndex(0);
    QCOMPARE(titles(*tab), (QStringList {"Camera feed", "Lobby & bar <live>", "Trailer 1/2"}));

    // The title filter is a wildcard found anywhere; "None" clears it.
    auto *filterCombo = tab->findChild<QComboBox *>(QStringLiteral("m_filterCombo"));
    auto *filterEdit = tab->findChild<QLineEdit *>(QStringLiteral("m_filterEdit"));
    filterCombo->setCurrentIndex(1);
    QVERIFY(filterEdit->isVisible());
    // The star spans "railer 1/", so only "Trailer 1/2" matches.
    filterEdit->setText(QStringLiteral("T*2"));
    QCOMPARE(titles(*tab), (QStringList {"Trailer 1/2"}));
    filterEdit->setText(QStringLiteral("nothing"));
    // The view explains an empty list with a text of its own when the filter matches no clip.
    QCOMPARE(tab->view()->emptyTableText(), QStringLiteral("Applied filter did not return any clip"));
    // The filter text is still "nothing" here. Choosing index 0 must hide the field and bring back
    // all three clips all the same.
    filterCombo->setCurrentIndex(0);
    QVERIFY(!filterEdit->isVisible());
    QCOMPARE(titles(*tab).size(), 3);

    // "Add": the dialog's clip goes to the server, the refreshed list shows it.
    ModalAnswerer answer(QStringLiteral("okButton"));
    answer.setBeforePress([](QWidget *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("m_descriptionTextBox"))->setText(QStringLiteral("Live 4"));
        dialog->findChild<QSpinBox *>(QStringLiteral("m_secondSpinner"))->setValue(30);
    });
    // Attached before the click, so that it also covers a refresh caused by the dialog's result.
    QSignalSpy refreshed(tab.get(), &CAlternativeClipWidget::signalViewRefreshed);
    tab->findChild<QPushButton *>(QStringLiteral("m_addInputClipButton"))->click();
    QVERIFY(answer.pressed());
    QVERIFY(refreshed.wait(10000));
    QCOMPARE(m_road.requests("AddInputClip"), std::size_t(1));
    QVERIFY(titles(*tab).contains(QStringLiteral("Live 4")));
}

void TestRoadClipLists::alternativeTabDeleteQuestion_data()
{
    QTest::addColumn<QString>("button");
    // The number of delete requests the simulator should see. Closing the question by its cross
    // button counts as "No".
    QTest::addColumn<std::size_t>("deletes");
    QTest::newRow("no") << "No" << std::size_t(0);
    QTest::newRow("closed") << "m_crossButton" << std::size_t(0);
    QTest::newRow("yes") << "Yes" << std::size_t(1);
}

void TestRoadClipLists::alternativeTabDeleteQuestion()
{
    QFETCH(QString, button);
    QFETCH(std::size_t, deletes);
    auto tab = alternativeTab();
    QVERIFY(tab);
    // The slot takes no argument and works on the view's current row. That row is looked up by
    // title, so the test does not depend on the sort order.
    tab->view()->setCurrentIndex(tab->view()->model()->index(titles(*tab).indexOf("Camera feed"), 1));
    ModalAnswerer answer(button);
    QSignalSpy refreshed(tab.get(), &CAlternativeClipWidget::signalViewRefreshed);
    tab->slotDeleteItem();
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Delete confirmation"));
    QVERIFY(answer.texts().contains(QStringLiteral("Do you want to delete this alternative clip?")));
    // A refresh is expected only after "Yes"; waiting for one in the other cases would use up the
    // ten seconds and fail.
    if (deletes) {
        QVERIFY(refreshed.wait(10000));
        QVERIFY(!titles(*tab).contains(QStringLiteral("Camera feed")));
    }
    QCOMPARE(m_road.requests("DeleteInputClip"), deletes);
}

void TestRoadClipLists::alternativeTabEditRefusesAnotherClipsTitle()
{
    auto tab = alternativeTab();
    QVERIFY(tab);
    tab->view()->setCurrentIndex(tab->view()->model()->index(titles(*tab).indexOf("Camera feed"), 1));
    // The flags start at the failing values, so the test cannot pass if the callback never runs.
    bool refusedOther = false;
    QString otherText;
    bool refusedOwn = true;
    ModalAnswerer answer(QStringLiteral("Cancel"));
    // Runs while slotEditItem() has the dialog open and writes its findings into the locals
    // captured by reference. They are checked after the dialog has closed, because a QVERIFY in
    // here would only leave the lambda.
    answer.setBeforePress([&](QWidget *dialog) {
        auto *description = dialog->findChild<QLineEdit *>(QStringLiteral("m_descriptionTextBox"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("okButton"));
        auto *error = dialog->findChild<QLabel *>(QStringLiteral("m_descriptionErrorLabel"));
        description->setText(QStringLiteral("Trailer 1/2"));
        ok->click();
        // Refusal means both that the dialog stayed open after OK and that the error label shows.
        refusedOther = dialog->isVisible() && error->isVisible();
        otherText = error->text();
        // The clip's own title passes; a bad PID keeps the dialog open.
        description->setText(QStringLiteral("Camera feed"));
        dialog->findChild<QLineEdit *>(QStringLiteral("m_audioPidTextBox"))->setText(QStringLiteral("x"));
        ok->click();
        refusedOwn = !error->isHidden();
    });
    tab->slotEditItem();
    QVERIFY(answer.answered());
    QVERIFY(refusedOther);
    QCOMPARE(otherText, QStringLiteral("Enter unique description"));
    QVERIFY(!refusedOwn);
    // The dialog ended with Cancel, so the server must not have been asked to delete a clip.
    QCOMPARE(m_road.requests("DeleteInputClip"), std::size_t(0));
}

void TestRoadClipLists::alternativeTabRights()
{
    CCredentialManager::getInstance()->setUserLevel(int(UserRoles::Projectionist));
    CAlternativeClipWidget tab;
    QVERIFY(!tab.findChild<QPushButton *>(QStringLiteral("m_addInputClipButton"))->isEnabled());
    QStringList enabled;
    // Collects the enabled entries by name and compares the whole list, so a further entry that
    // becomes enabled for a projectionist fails the test as well.
    for (auto *entry : tab.findChildren<CCustomContextMenuAction *>())
        if (entry->isEnabled())
            enabled.append(entry->objectName());
    QCOMPARE(enabled, (QStringList {"contextMenuActionProperties"}));
    CCredentialManager::getInstance()->setUserLevel(int(UserRoles::ShowManager));
    // The existing tab takes up the new role through this call, without being built again.
    tab.slotApplyRights();
    QVERIFY(tab.findChild<QPushButton *>(QStringLiteral("m_addInputClipButton"))->isEnabled());
}

PENDREL_GUI_TEST_MAIN(TestRoadClipLists)
#include "tst_roadcliplists.moc"
