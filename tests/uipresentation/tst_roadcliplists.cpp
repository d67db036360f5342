// The cue and special clip tabs over the shared models and the simulator:
// the order an operator sees, the show-playlist filter, the menu entry's
// rights, and grabs of the tabs.
#include "CCredentialManager.h"
#include "CCueModel.h"
#include "CCueWidget.h"
#include "CCustomContextMenuAction.h"
#include "CCustomView.h"
#include "CModelFactory.h"
#include "CSimStateData.h"
#include "CSpecialClipModel.h"
#include "CSpecialClipWidget.h"
#include "ContentRoadFixture.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "TestLog.h"

#include <QSignalSpy>

using namespace PendrelTest;

namespace {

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
        QVERIFY(m_road.open());
        CCredentialManager::getInstance()->setUserLevel(int(UserRoles::Administrator));
    }
    void cleanup()
    {
        m_road.close();
        CCredentialManager::getInstance()->reset();
    }

    void cueTabOrderAndShowPlaylistFilter();
    void addToPlaylistFollowsRights_data();
    void addToPlaylistFollowsRights();
    void specialClipTabOrdersKinds();

private:
    ContentRoadFixture m_road;
};

void TestRoadClipLists::cueTabOrderAndShowPlaylistFilter()
{
    m_road.sim().state().access([](CSimStateData &data) {
        data.automation.cues = {cue("A1", "G2", true, "../x"), cue("B1", "G1"), cue("A2", "G2"),
            cue("Down", "Lights", false), cue("Up", "LIGHTS"), cue("House lights to half with a long name", "Lights")};
    });
    CCueWidget widget;
    widget.resize(400, 560);
    widget.show();
    QSignalSpy refreshed(&widget, &CCueWidget::signalViewRefreshed);
    widget.refreshModel();
    QVERIFY(refreshed.wait(10000));
    QCOMPARE(shown(*widget.view()),
        (QStringList {"H:G1", "B1", "H:G2", "A1", "A2", "H:Lights", "Down",
            "House lights to half with a long name", "Up"}));
    saveGrab(&widget, QStringLiteral("cue-tab"));

    CCueInfo found;
    QVERIFY(widget.getInfo(QStringLiteral("A1"), found));
    QCOMPARE(found.getIconTag(), QStringLiteral("../x"));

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
    QTest::newRow("projectionist") << int(UserRoles::Projectionist) << false;
}

void TestRoadClipLists::addToPlaylistFollowsRights()
{
    QFETCH(int, role);
    QFETCH(bool, enabled);
    CCredentialManager::getInstance()->setUserLevel(role);
    CCueWidget cues;
    CSpecialClipWidget clips;
    auto *cueEntry = cues.findChild<CCustomContextMenuAction *>(QStringLiteral("contextMenuActionAddToPlaylist"));
    auto *clipEntry = clips.findChild<CCustomContextMenuAction *>(QStringLiteral("contextMenuActionAddToPlaylist"));
    QVERIFY(cueEntry && clipEntry);
    QCOMPARE(cueEntry->isEnabled(), enabled);
    QCOMPARE(clipEntry->isEnabled(), enabled);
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
    QCOMPARE(shown(*widget.view()),
        (QStringList {"H:Feature", "Black 10s", "Feature slot", "H:Trailer", "Trailer slot"}));
    saveGrab(&widget, QStringLiteral("special-clip-tab"));
}

PENDREL_GUI_TEST_MAIN(TestRoadClipLists)
#include "tst_roadcliplists.moc"
