// The shared cue, special clip and alternative clip models on their road to
// the simulator and back, no pages: header and item rows, look-ups, the
// payloads, the one request at a time, failed answers, the relayed macro
// and detection answers, and an input clip edit that never loses the clip.
#include "CAlternativeClipModel.h"
#include "CCueInfo.h"
#include "CCueModel.h"
#include "CCustomMimeData.h"
#include "CInputClip.h"
#include "CLiveIpStreamingDetectionSource.h"
#include "CModelFactory.h"
#include "CSimStateData.h"
#include "CSpecialClipInfo.h"
#include "CSpecialClipModel.h"
#include "ContentRoadFixture.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "TestLog.h"

#include <QSignalSpy>

using namespace PendrelTest;

namespace {

// InUse in its numeric form. Tests inject it as the simulator's refusal and expect the same number
// back as the first argument of the model's signal, so both sides compare one constant.
const unsigned int InUse = CSimResultCodes::value(SimResult::InUse);

// Reads the display role as text. A cell with no data gives an empty string, just like a cell that
// holds one, so comparing with an empty string does not prove that the row exists.
QString text(const QAbstractItemModel &model, int row, int column)
{
    return model.index(row, column).data().toString();
}

// Column 1's mark and column 2..5 of every row: "H:<group>:<flag>" for a
// header, "<title>:<flag>" for a cue.
QStringList cueRows(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        // Any value under CategoryRowRole in column 1 marks a header. The check is for presence,
        // so even a stored false or 0 would count.
        const bool header = model.index(row, 1).data(CategoryRowRole).isValid();
        rows.append(header ? QStringLiteral("H:%1:%2").arg(text(model, row, 3), text(model, row, 5))
                           : QStringLiteral("%1:%2").arg(text(model, row, 2), text(model, row, 5)));
    }
    return rows;
}

// Sets only the four fields that the rows are checked on and leaves the rest at their defaults. A
// test that needs more, such as a duration, sets it on the returned cue.
CSimCue cue(const std::string &title, const std::string &group, bool forShows = true,
    const std::string &iconTag = "light")
{
    CSimCue made;
    made.title = title;
    made.groupTitle = group;
    made.isAvailableToShowPlaylist = forShows;
    made.iconTag = iconTag;
    return made;
}

// Kind and input type are fixed, so clips built here differ only in title and duration, the two
// values the tests compare afterwards.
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

// Qt Test runs init and cleanup around each test function and each data row, so every run gets its
// own opened road. The tests compare request counts with absolute numbers and so depend on counts
// starting at zero after open().
class TestRoadClipModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    // A failed check here makes Qt Test skip the test function, so no test runs against a road
    // that did not open.
    void init() { QVERIFY(m_road.open()); }
    // Also runs after tests that have already closed the road themselves, so close() has to bear a
    // second call.
    void cleanup() { m_road.close(); }

    void cueRowsGroupsAndLookups();
    void cueFailedListKeepsRowsAndStillSignals();
    void cueModelRelaysMacroAnswers();

    void specialClipHeadersPerKind();
    void specialClipRefreshesWhileHeldSendOneRequest();
    void specialClipFailedAnswerKeepsRowsAndAsksAgain();

    void alternativeClipRowsAddAndDelete();
    void alternativeClipEdit_data();
    void alternativeClipEdit();
    void alternativeClipDetectionAnswersAreRelayed();

private:
    // Runs the change inside the state's access() call and hands it the data by reference, so a
    // test edits the simulator's own data in place. The change returns nothing to the caller.
    template <typename Change> void state(Change change)
    {
        m_road.sim().state().access([&](CSimStateData &data) { change(data); });
    }
    CCueModel *answeredCueModel(const std::vector<CSimCue> &cues);
    CAlternativeClipModel *answeredAlternativeModel(const std::vector<CSimInputClip> &clips);

    ContentRoadFixture m_road;
};

// Puts the cues into the simulator, asks the model for its list and waits up to ten seconds. Null
// means that no update came, so callers check the pointer. This model signals an update after a
// failed answer too, so a non-null result proves an answer, not a success.
CCueModel *TestRoadClipModels::answeredCueModel(const std::vector<CSimCue> &cues)
{
    state([&](CSimStateData &data) { data.automation.cues = cues; });
    CCueModel *model = CModelFactory::instance()->getCueModel();
    // The spy has to exist before the request is sent. wait() then runs the event loop and returns
    // true only for an emission that arrives after wait() began.
    QSignalSpy updated(model, &CCueModel::signalModelUpdated);
    model->getCueList();
    return updated.wait(10000) ? model : nullptr;
}

void TestRoadClipModels::cueRowsGroupsAndLookups()
{
    CCueModel *model = CModelFactory::instance()->getCueModel();
    CCueInfo found;
    QVERIFY(!model->getCueByName(QStringLiteral("A1"), found)); // no answer yet

    // The twins share title and group and differ in duration, 1000 against 2000, so the duration
    // tells which one a look-up returned. The odd icon tag shows that column 0 passes the tag on
    // unchanged.
    CSimCue firstTwin = cue("A1", "G2", true, "../x");
    firstTwin.expectedShowDurationMs = 1000;
    CSimCue secondTwin = cue("A1", "G2");
    secondTwin.expectedShowDurationMs = 2000;
    // The order matters: A2 comes after G1 has opened, and LIGHTS differs from Lights only by
    // case. A header at every change of group, or a match that minds case, would add headers to
    // the nine rows expected below, six cues and three headers.
    QVERIFY(answeredCueModel({firstTwin, cue("B1", "G1"), cue("A2", "G2"), cue("Down", "Lights", false),
        cue("Up", "LIGHTS"), secondTwin}));
    QCOMPARE(model->columnCount(), 6);
    // A header in front of the first cue of each group (case ignored), built
    // from that cue; later cues of a group are appended in the server's order.
    QCOMPARE(cueRows(*model),
        (QStringList {"H:G2:1", "A1:1", "H:G1:1", "B1:1", "A2:1", "H:Lights:0", "Down:0", "Up:1", "A1:1"}));
    // The group in column 3 of a cue row ends with a line break, while the header's column 3 holds
    // the bare group name, as the H:G2:1 entry above shows.
    QCOMPARE(text(*model, 1, 3), QStringLiteral("G2\n"));
    QCOMPARE(text(*model, 1, 4), QStringLiteral("A1"));
    QCOMPARE(text(*model, 1, 0), QStringLiteral("../x"));
    QCOMPARE(model->index(1, 0).data(ItemRowRole).toInt(), 1);
    QCOMPARE(model->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(204, 204, 204));
    QCOMPARE(text(*model, 0, 2), QString());
    // A header has no id. The empty string lets a caller tell it from a cue before acting on the
    // index.
    QCOMPARE(model->getIdByIndex(model->index(0, 1)), QString());
    // A cue's id is its title. Row 3 is B1 because G2's header, A1 and G1's header come before it.
    QCOMPARE(model->getIdByIndex(model->index(3, 0)), QStringLiteral("B1"));

    // Flags: only a header's visible cell is not draggable.
    QVERIFY(model->flags(model->index(1, 1)) & Qt::ItemIsDragEnabled);
    QVERIFY(model->flags(model->index(0, 3)) & Qt::ItemIsDragEnabled);
    QCOMPARE(model->flags(model->index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
    // The invalid index stands for the model's root, which a view asks about when something is
    // dropped on its empty area, so it has to accept drops as well.
    QCOMPARE(model->flags(QModelIndex()), Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);

    // Two cues with one title: the first one, for look-ups and the payload.
    QVERIFY(model->getCueByName(QStringLiteral("A1"), found));
    QCOMPARE(found.getExpectedShowDurationInMilliseconds(), qint64(1000));
    // Ids match with case, so a1 does not find A1, although the groups above were matched without
    // regard to case.
    QVERIFY(!model->getCueById(QStringLiteral("a1"), found));
    // Row 8 is the second twin with 2000 ms, yet the payload below carries 1000, because the title
    // leads to the first cue of that name. The caller owns the returned mime data, hence the
    // unique_ptr.
    std::unique_ptr<QMimeData> payload(model->mimeData({model->index(8, 1)}));
    auto *custom = qobject_cast<CCustomMimeData *>(payload.get());
    QVERIFY(custom && custom->hasFormat(QStringLiteral("CCueInfo")));
    QCOMPARE(custom->getCueInfo()->getExpectedShowDurationInMilliseconds(), qint64(1000));
}

void TestRoadClipModels::cueFailedListKeepsRowsAndStillSignals()
{
    CCueModel *model = answeredCueModel({cue("A1", "G1"), cue("A2", "G1")});
    QVERIFY(model);
    // The fault spends itself on one request: the next list call in this test is answered with
    // result 0.
    QVERIFY(m_road.sim().faults().add("GetCueList", CSimFault::result(InUse)));
    QSignalSpy lists(model, &CCueModel::signalCueList);
    QSignalSpy updated(model, &CCueModel::signalModelUpdated);
    model->getCueList();
    QVERIFY(updated.wait(10000));
    QTRY_COMPARE(lists.count(), 1); // the spy records on the engine's thread
    QCOMPARE(lists.first().first().toInt(), int(InUse));
    // One header for G1 and its two cues, all from the first answer. The refused request neither
    // cleared nor changed them.
    QCOMPARE(model->rowCount(), 3);
    CCueInfo found;
    QVERIFY(model->getCueByName(QStringLiteral("A2"), found));

    // Every answer rebuilds completely, whoever asked.
    state([](CSimStateData &data) { data.automation.cues = {cue("Z", "G9")}; });
    model->getCueList();
    QVERIFY(updated.wait(10000));
    QCOMPARE(cueRows(*model), (QStringList {"H:G9:1", "Z:1"}));
    QTRY_COMPARE(lists.count(), 2);
    QCOMPARE(lists.last().first().toInt(), 0);
    // The engine's thread may still be inside the spy: stop it first.
    m_road.close();
}

void TestRoadClipModels::cueModelRelaysMacroAnswers()
{
    CCueModel *model = CModelFactory::instance()->getCueModel();
    // Both macro requests answer through this one signal, so the spy's count runs on from 1 to 2
    // and the request counts at the end tell the two operations apart.
    QSignalSpy macros(model, &CCueModel::signalMacroList);
    // The relayed answers come on the engine's thread, possibly before a
    // wait would start: count them instead.
    model->getAllProjectorMacros();
    QTRY_COMPARE_WITH_TIMEOUT(macros.count(), 1, 10000);
    QCOMPARE(macros.first().first().toInt(), 0);
    // Added only after the first answer and bound to the other operation's name, so it can affect
    // just the second request.
    QVERIFY(m_road.sim().faults().add("GetProjectorMacros", CSimFault::result(InUse)));
    model->getProjectorMacros();
    QTRY_COMPARE_WITH_TIMEOUT(macros.count(), 2, 10000);
    QCOMPARE(macros.last().first().toInt(), int(InUse));
    QCOMPARE(m_road.requests("GetAllProjectorMacros"), std::size_t(1));
    QCOMPARE(m_road.requests("GetProjectorMacros"), std::size_t(1));
}

namespace {

CSimSpecialClip specialClip(const std::string &title, ns1__SpecialClipType type, const std::string &kind)
{
    CSimSpecialClip clip;
    clip.title = title;
    clip.type = type;
    clip.contentKind = kind;
    clip.durationInMilliseconds = 65000;
    return clip;
}

// Three clips of two kinds. The last one writes its kind as feature and the second as Feature, so
// they share a header only if case is ignored. That gives five rows: two headers and three clips.
void putSpecialClips(ContentRoadFixture &road)
{
    road.content([](CSimContentStore &content) {
        content.putSpecialClip(specialClip("Trailer slot", ns1__SpecialClipType__Placeholder, "Trailer"));
        content.putSpecialClip(specialClip("Feature slot", ns1__SpecialClipType__Placeholder, "Feature"));
        content.putSpecialClip(specialClip("Black 10s", ns1__SpecialClipType__Black, "feature"));
    });
}

// Column 1 of a header, column 2 of a clip, with the kind of column 3.
QStringList specialRows(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const bool header = model.index(row, 1).data(CategoryRowRole).isValid();
        rows.append(header ? QStringLiteral("H:%1:%2").arg(text(model, row, 1), text(model, row, 3))
                           : text(model, row, 2));
    }
    return rows;
}

} // namespace

void TestRoadClipModels::specialClipHeadersPerKind()
{
    putSpecialClips(m_road);
    CSpecialClipModel *model = CModelFactory::instance()->getSpecialClipModel();
    QSignalSpy updated(model, &CSpecialClipModel::signalModelUpdated);
    model->getSpecialClipList();
    QVERIFY(updated.wait(10000));
    QCOMPARE(model->columnCount(), 5);
    const QStringList rows = specialRows(*model);
    // Two kinds, two headers, each titled with its kind (not the type of the
    // clip that opened it, the same "Placeholder" over both); the black clip
    // of a kind already opened shares its header.
    QCOMPARE(rows.filter(QStringLiteral("H:")).size(), 2);
    // Looks for the headers one by one instead of comparing the whole list, so the test does not
    // fix the order in which the groups arrive.
    QVERIFY(rows.contains(QStringLiteral("H:Trailer:Trailer")));
    QVERIFY(rows.contains(QStringLiteral("H:Feature:Feature")));
    QCOMPARE(rows.size(), 5);

    CSpecialClipInfo clip;
    QVERIFY(model->getSpecialClipById(QStringLiteral("Black 10s"), clip));
    QCOMPARE(clip.getClipType(), ClipType::BlackClip);
    // The row is searched by title because its position is not fixed. Header entries start with H:
    // and cannot match.
    const int blackRow = int(rows.indexOf(QStringLiteral("Black 10s")));
    QCOMPARE(text(*model, blackRow, 3).toLower(), QStringLiteral("feature\n"));
    std::unique_ptr<QMimeData> payload(model->mimeData({model->index(blackRow, 0)}));
    auto *custom = qobject_cast<CCustomMimeData *>(payload.get());
    QVERIFY(custom && custom->hasFormat(QStringLiteral("CSpecialClipInfo")));
    QCOMPARE(custom->getSpecialClipInfo()->getTitle(), QStringLiteral("Black 10s"));
}

void TestRoadClipModels::specialClipRefreshesWhileHeldSendOneRequest()
{
    putSpecialClips(m_road);
    CSpecialClipModel *model = CModelFactory::instance()->getSpecialClipModel();
    // A held request stays unanswered in the simulator until release() is called, which keeps the
    // model in its waiting state for as long as the test needs.
    QVERIFY(m_road.sim().faults().add("GetSpecialClipList", CSimFault::hold()));
    QSignalSpy updated(model, &CSpecialClipModel::signalModelUpdated);
    model->getSpecialClipList();
    // Makes sure that the first request has reached the simulator. Without this the next two calls
    // might run before anything was in flight, and the test would prove less.
    QVERIFY(m_road.waitForHeld("GetSpecialClipList"));
    model->getSpecialClipList();
    model->getSpecialClipList();
    // The return value counts the requests let go. One means that the two calls made in the
    // meantime did not add a second held request.
    QCOMPARE(m_road.sim().faults().release("GetSpecialClipList"), std::size_t(1));
    QVERIFY(updated.wait(10000));
    QCOMPARE(m_road.requests("GetSpecialClipList"), std::size_t(1));
    model->getSpecialClipList();
    QVERIFY(updated.wait(10000));
    // The answer opened the gate again, so this call sent a request of its own. The calls made
    // while waiting were dropped and not saved up for later.
    QCOMPARE(m_road.requests("GetSpecialClipList"), std::size_t(2));
}

void TestRoadClipModels::specialClipFailedAnswerKeepsRowsAndAsksAgain()
{
    putSpecialClips(m_road);
    CSpecialClipModel *model = CModelFactory::instance()->getSpecialClipModel();
    QSignalSpy updated(model, &CSpecialClipModel::signalModelUpdated);
    QSignalSpy lists(model, &CSpecialClipModel::signalSpecialClipList);
    model->getSpecialClipList();
    QVERIFY(updated.wait(10000));
    QTRY_COMPARE(lists.count(), 1); // the spy records on the engine's thread
    QVERIFY(m_road.sim().faults().add("GetSpecialClipList", CSimFault::result(InUse)));
    model->getSpecialClipList();
    QTRY_COMPARE_WITH_TIMEOUT(lists.count(), 2, 10000);
    QCoreApplication::processEvents(); // the model's own slot, queued before the spy recorded
    QCOMPARE(lists.last().first().toInt(), int(InUse));
    // A failed answer is passed on through signalSpecialClipList but does not count as a model
    // update, so the number stays at the one from the first answer. The cue model differs here and
    // signals an update after a failure too.
    QCOMPARE(updated.count(), 1);
    QCOMPARE(model->rowCount(), 5);
    model->getSpecialClipList();
    QVERIFY(updated.wait(10000));
    // Three calls in turn, three requests: the failed answer also ended the waiting, or the last
    // call would have been dropped.
    QCOMPARE(m_road.requests("GetSpecialClipList"), std::size_t(3));
    // The engine's thread may still be inside the spy: stop it first.
    m_road.close();
}

// Fills the simulator with exactly the given clips, asks for the list and returns the model, or
// null when no update comes within ten seconds.
CAlternativeClipModel *TestRoadClipModels::answeredAlternativeModel(const std::vector<CSimInputClip> &clips)
{
    state([&](CSimStateData &data) {
        // Starts from an empty set, so clips already in the simulator's state cannot appear in the
        // rows.
        data.inputClips = CSimInputClips();
        for (const CSimInputClip &clip : clips)
            data.inputClips.add(clip);
    });
    CAlternativeClipModel *model = CModelFactory::instance()->getAlternativeClipModel();
    QSignalSpy updated(model, &CAlternativeClipModel::signalModelUpdated);
    model->getAlternativeClipList();
    return updated.wait(10000) ? model : nullptr;
}

void TestRoadClipModels::alternativeClipRowsAddAndDelete()
{
    CAlternativeClipModel *model = answeredAlternativeModel({inputClip("Live 2", 90000), inputClip("Live 1", 30000)});
    QVERIFY(model);
    const QStringList titles = model->getTitleList();
    QVERIFY(titles.contains(QStringLiteral("Live 1")) && titles.contains(QStringLiteral("Live 2")));
    const int row = int(titles.indexOf(QStringLiteral("Live 2")));
    QCOMPARE(text(*model, row, 4), QStringLiteral("Live 2"));
    QCOMPARE(model->index(row, 5).data().toULongLong(), quint64(90000)); // sorts as a number
    QCOMPARE(model->getIdByIndex(model->index(row, 0)), QStringLiteral("Live 2"));

    std::unique_ptr<QMimeData> payload(model->mimeData({model->index(row, 1)}));
    auto *custom = qobject_cast<CCustomMimeData *>(payload.get());
    QVERIFY(custom && custom->hasFormat(QStringLiteral("CInputClip")));
    QCOMPARE(custom->getInputClipInfo()->getDurationInMilliseconds(), 90000ULL);

    QSignalSpy added(model, &CAlternativeClipModel::signalAddInputClip);
    // The clip lives on the stack and is passed by address, so the model must not take ownership
    // of it. It stays alive here until the answer has been counted.
    CInputClip fresh;
    fresh.setTitle(QStringLiteral("Live 3"));
    fresh.setInputType(QStringLiteral("HDMI"));
    model->addAlternativeClip(&fresh);
    // Both answers are relayed on the engine's thread: count them.
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 10000);
    QCOMPARE(added.first().first().toInt(), 0);

    QSignalSpy deleted(model, &CAlternativeClipModel::signalDeleteInputClip);
    model->deleleAlternativeClip(QModelIndex()); // sends nothing
    // The index may point to any column of the row. The clip to delete is worked out from the row,
    // and the answer carries its title as the second argument.
    model->deleleAlternativeClip(model->index(row, 2));
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, 10000);
    QCOMPARE(deleted.first().at(1).toString(), QStringLiteral("Live 2"));
    QCOMPARE(m_road.requests("DeleteInputClip"), std::size_t(1));

    // The test fetches the list again before it looks at the titles, so it does not depend on the
    // add and delete answers changing the rows by themselves.
    QSignalSpy updated(model, &CAlternativeClipModel::signalModelUpdated);
    model->getAlternativeClipList();
    QVERIFY(updated.wait(10000));
    QVERIFY(model->getTitleList().contains(QStringLiteral("Live 3")));
    QVERIFY(!model->getTitleList().contains(QStringLiteral("Live 2")));
}

void TestRoadClipModels::alternativeClipEdit_data()
{
    // The number of AddInputClip requests the simulator refuses. With 1, the edited clip is
    // refused and the original is added back. With 2, that is refused as well and the clip is
    // gone, shown by an empty titleAfter.
    QTest::addColumn<int>("addFailures");
    QTest::addColumn<QString>("titleAfter");
    QTest::addColumn<int>("notSavedSignals");
    QTest::addColumn<bool>("originalKept");
    QTest::newRow("saved") << 0 << "Live 1" << 0 << false;
    QTest::newRow("add refused, original back") << 1 << "Live 1" << 1 << true;
    QTest::newRow("original not restored") << 2 << "" << 1 << false;
}

void TestRoadClipModels::alternativeClipEdit()
{
    QFETCH(int, addFailures);
    QFETCH(QString, titleAfter);
    QFETCH(int, notSavedSignals);
    QFETCH(bool, originalKept);
    CAlternativeClipModel *model = answeredAlternativeModel({inputClip("Live 1", 30000)});
    QVERIFY(model);
    if (addFailures > 0)
        QVERIFY(m_road.sim().faults().add("AddInputClip", CSimFault::result(InUse), addFailures));
    CInputClip original;
    QVERIFY(model->getAlternativeClipById(QStringLiteral("Live 1"), original));
    CInputClip edited = original;
    // Title and id stay the same, so only the duration, 45000 against 30000, tells afterwards
    // which version the simulator holds.
    edited.setDurationInMilliseconds(45000); // the title stays
    QSignalSpy notSaved(model, &CAlternativeClipModel::signalEditNotSaved);
    model->editAlternativeClip(original, edited);
    // Waits on the pending flag and not on a signal, since a saved edit emits no
    // signalEditNotSaved to wait for.
    QVERIFY(QTest::qWaitFor([&] { return !model->isEditPending(); }, 10000));
    QCOMPARE(notSaved.count(), notSavedSignals);
    if (notSavedSignals)
        QCOMPARE(notSaved.first().first().toBool(), originalKept);

    // The delete goes first; an add only after it.
    const auto log = m_road.sim().requestLog().entries();
    std::vector<std::string> order;
    for (const auto &entry : log)
        if (entry.operation == "DeleteInputClip" || entry.operation == "AddInputClip")
            order.push_back(entry.operation);
    QCOMPARE(order.front(), std::string("DeleteInputClip"));
    // One delete plus the adds. No refusal gives 1 + min(1, 2) = 2 requests, one refusal gives 1 +
    // min(2, 2) = 3, and two give 1 + min(3, 2) = 3, as there is no further try after the original
    // is refused.
    QCOMPARE(order.size(), std::size_t(1 + std::min(addFailures + 1, 2)));

    QSignalSpy updated(model, &CAlternativeClipModel::signalModelUpdated);
    model->getAlternativeClipList();
    QVERIFY(updated.wait(10000));
    CInputClip after;
    // The look-up succeeds exactly when the data row names a title. After two refusals it has to
    // fail, and no duration is compared.
    QCOMPARE(model->getAlternativeClipById(QStringLiteral("Live 1"), after), !titleAfter.isEmpty());
    if (addFailures == 0)
        QCOMPARE(after.getDurationInMilliseconds(), 45000ULL);
    else if (!titleAfter.isEmpty())
        QCOMPARE(after.getDurationInMilliseconds(), 30000ULL);
}

void TestRoadClipModels::alternativeClipDetectionAnswersAreRelayed()
{
    CAlternativeClipModel *model = CModelFactory::instance()->getAlternativeClipModel();
    QSignalSpy started(model, &CAlternativeClipModel::signalStartLiveIpStreamingDetection);
    QSignalSpy status(model, &CAlternativeClipModel::signalGetLiveIpStreamingDetectionStatus);
    CLiveIpStreamingDetectionSource source;
    source.setNetworkInterface(QStringLiteral("eth1"));
    source.setSourceIpAddress(QStringLiteral("239.0.0.1"));
    source.setSourcePort(5000);
    // Both answers are relayed on the engine's thread, possibly before a
    // wait would start: count them.
    model->startLiveIpStreamingDetection(&source);
    // Checks for at least one answer, not an exact number. The status is asked for only after the
    // start has been answered.
    QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 10000);
    model->getLiveIpStreamingDetectionStatus();
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 10000);
    QCOMPARE(status.first().first().toInt(), 0);
    QCOMPARE(m_road.requests("GetLiveIpStreamingDetectionStatus"), std::size_t(1));
}

PENDREL_GUI_TEST_MAIN(TestRoadClipModels)
#include "tst_roadclipmodels.moc"
