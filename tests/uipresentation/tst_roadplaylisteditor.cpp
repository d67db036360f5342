// The playlist editor model on its road to the simulator and back: a show
// fetched into the playlist (replacing it or inserted at a row), failed
// fetches, and the show saved with its header.
#include "CApplication.h"
#include "CCacheData.h"
#include "CClipItem.h"
#include "CCueItem.h"
#include "CAlternativeClipModel.h"
#include "CCustomCplItemModel.h"
#include "CCustomMimeData.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CPlayListEditorModel.h"
#include "CShowGenerator.h"
#include "CShowInfo.h"
#include "CUserInfo.h"
#include "CXmlIntake.h"
#include "ContentRoadFixture.h"
#include "GuiTestMain.h"
#include "IngestRoad.h"
#include "ItemDataRoles.h"
#include "ShowOfDocumentSize.h"
#include "TestLog.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>

#include <memory>

using namespace PendrelTest;
using PendrelTest::NotificationCounter;

namespace {

// Kept as a plain number, because signalShowAddedToPlayList and signalShowOpenFailed carry the
// result as one and failedFetch() compares it with their first argument.
const unsigned int UnknownId = CSimResultCodes::value(SimResult::UnknownId);

CClipItem clip(const QString &title, ClipType type, quint32 duration, const QString &kind,
    const QString &id = QString())
{
    CClipItem item;
    item.setTitle(title);
    item.setId(id);
    item.setClipType(type);
    item.setDurationInMilliSeconds(duration);
    item.setKind(kind);
    return item;
}

// The title doubles as the id, so two cues of one clip need different titles to get different ids.
void addCue(CClipItem &clip, const QString &title, quint32 offset, qint64 expected)
{
    auto *cue = new CCueItem;
    cue->setId(title);
    cue->setTitle(title);
    cue->setOffsetInMilliSeconds(offset);
    cue->setExpectedShowDurationInMilliseconds(expected);
    clip.addCCueItem(cue);
}

// The stored show: a placeholder "Feature" holding two cues directly
// followed by a CPL of kind "Feature", a black clip and an input clip.
std::string seededPlaylist()
{
    CShowDetailedInformation show;
    show.setId(QStringLiteral("show-seed"));
    show.setContentTitleText(QStringLiteral("Seeded"));
    show.setIssuer(QStringLiteral("Pendrel"));
    CClipItem placeholder = clip(QStringLiteral("Main slot"), ClipType::PlaceholderClip, 120000,
        QStringLiteral("Feature"), QStringLiteral("slot-id"));
    // The later cue goes in first, 90000 ms before 1000 ms. fetchedShowReplacesThePlaylist()
    // expects them in the order of their offsets, so a playlist that kept the order of adding
    // would fail there.
    addCue(placeholder, QStringLiteral("Lights up"), 90000, 5000);
    addCue(placeholder, QStringLiteral("Lights down"), 1000, 3000);
    show.addClipItem(0, placeholder);
    // Of the same kind as the placeholder but for its case, and directly after it, yet both must
    // stay rows of their own: the tests look for "Main slot" and "cpl-f" as two titles. The id is
    // that of the composition init() puts into the simulator.
    show.addClipItem(1, clip(QStringLiteral("cpl-f"), ClipType::CplClip, 60000, QStringLiteral("feature"),
                            QStringLiteral("cpl-f")));
    show.addClipItem(2, clip(QStringLiteral("Black"), ClipType::BlackClip, 5000, QString(),
                            QStringLiteral("black-id")));
    // Carries no id. showDroppedOnARowIsInsertedThere() lists an input with this title and input
    // type and expects its error on this clip.
    CClipItem input = clip(QStringLiteral("Camera"), ClipType::InputClip, 30000, QStringLiteral("Live"));
    input.setInputType(QStringLiteral("HDMI"));
    show.addClipItem(3, input);
    QString text;
    CShowGenerator().generateShow(&show, text);
    return text.toStdString();
}

QStringList titles(const CPlayListEditorModel &model)
{
    QStringList list;
    // Row 0 is the sentinel, an empty clip that is not part of the show, so reading starts at 1. A
    // playlist with just the sentinel gives an empty list.
    for (int row = 1; row < model.rowCount(); ++row)
        list << model.index(row, 1).data(TitleRole).toString();
    return list;
}

QStringList cueTitles(const CPlayListEditorModel &model, int row)
{
    QStringList list;
    // Cues are children of the clip's index in column 0, while their titles are read in column 1.
    // They have no sentinel before them, so the loop below starts at 0.
    const QModelIndex parent = model.index(row, 0);
    for (int i = 0; i < model.rowCount(parent); ++i)
        list << model.index(i, 1, parent).data(TitleRole).toString();
    return list;
}

} // namespace

// init() opens the road, stores the seeded show and takes the model from the factory; cleanup()
// closes the road again. Fetches and saves are asynchronous, so a test creates its spies before
// the call and then waits for the signal that ends it.
class TestRoadPlayListEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startTestLog();
        NotificationCounter::prepareWindow();
    }
    void cleanupTestCase() { NotificationCounter::tearDown(); }
    void init()
    {
        QVERIFY(m_road.open());
        m_road.content([](CSimContentStore &content) {
            content.putComposition(ContentRoadFixture::composition("cpl-f", "Feature one", "feature", 60000));
            QCOMPARE(content.addShowDocument(seededPlaylist(), 0), SimResult::Success);
        });
        // The status is read, changed and written back, so that its other fields keep their
        // values.
        CMainStatus status;
        CApplication::m_cache->getMainStatus(status);
        CUserInfo user;
        user.setName(QStringLiteral("bob"));
        status.setCurrentUser(user);
        // 90 minutes are written as +01:30 in the IssueDate that
        // savedShowCarriesItsHeaderAndKeepsItsId() matches. The user name set above comes back
        // there as the Creator.
        status.setTimeZoneOffsetInMinutes(90);
        CApplication::m_cache->updateMainStatusCache(status);
        m_model = CModelFactory::instance()->getPlayListEditorModel();
        // Checks the consistency of the model at the signals it sends and reports a breach as a
        // failure of the running test. It stays attached until cleanup() unless the test resets
        // it.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // What the playlist view does on the model's request.
        connect(m_model, &CPlayListEditorModel::signalClearPlaylist, m_model, [this] {
            // Purging takes the sentinel out too, and createNewPlayList() puts in a new one.
            // fetchedShowReplacesThePlaylist() counts exactly that: one row inserted, one row
            // left.
            m_model->purgePlayList();
            m_model->createNewPlayList();
        });
    }
    void cleanup()
    {
        // The tester watches the model, so it goes before the road closes. For a test that has
        // already reset it this does nothing.
        m_tester.reset();
        m_road.close();
    }

    void fetchedShowReplacesThePlaylist()
    {
        CClipItem old = clip(QStringLiteral("Old"), ClipType::BlackClip, 1000, QString(), QStringLiteral("o"));
        m_model->addPlayListItem(old, QModelIndex());
        CCustomCplItemModel *cpls = CModelFactory::instance()->getCplModel();
        QSignalSpy listed(cpls, &CCustomCplItemModel::signalModelRefreshed);
        // The CPL list is loaded first, so that "cpl-f" is a listed composition when the show
        // arrives and its validity can be worked out as NotEncrypted.
        cpls->refreshCplList();
        QVERIFY(listed.wait(10000));
        QSignalSpy order(m_model, &CPlayListEditorModel::signalClearPlaylist);
        // Created after the old clip went in, so that clip's insertion is not counted.
        QSignalSpy inserted(m_model, &QAbstractItemModel::rowsInserted);
        // The playlist is cleared before the first row of the show goes in:
        // once the view has emptied it, only the new sentinel was inserted.
        qsizetype insertedAtClear = -1;
        // Like the count above it starts at -1, which no playlist can give, so a signal that does
        // not come fails the comparisons.
        int rowsAtClear = -1;
        connect(m_model, &CPlayListEditorModel::signalClearPlaylist, this, [&] {
            // Runs after the slot that init() connected, because Qt calls directly connected slots
            // in the order of their connection. The numbers are therefore those of the emptied
            // playlist with its new sentinel.
            insertedAtClear = inserted.count();
            rowsAtClear = m_model->rowCount();
        });
        QSignalSpy tab(m_model, &CPlayListEditorModel::signalShowDroppedOnTab);
        QSignalSpy modified(m_model, &CPlayListEditorModel::signalDataModified);
        QSignalSpy hidden(m_model, &CPlayListEditorModel::signalHideProgressIndicator);
        m_model->getShow(QStringLiteral("show-seed"));
        // The tests take the hiding of the progress indicator as the end of a fetch, whether it
        // loaded, was aborted or failed.
        QVERIFY(hidden.wait(10000));
        QCOMPARE(order.count(), 1);
        QCOMPARE(insertedAtClear, 1);
        QCOMPARE(rowsAtClear, 1);
        QCOMPARE(titles(*m_model), (QStringList{QStringLiteral("Main slot"), QStringLiteral("cpl-f"),
                                       QStringLiteral("Black"), QStringLiteral("Camera")}));
        QCOMPARE(cueTitles(*m_model, 1), (QStringList{QStringLiteral("Lights down"), QStringLiteral("Lights up")}));
        QCOMPARE(m_model->index(2, 1).data(ValidityRole).toInt(),
            int(ItemValidity::NotEncrypted)); // recomputed: the composition is listed
        QCOMPARE(tab.count(), 1);
        QCOMPARE(tab.first().first().toString(), QStringLiteral("Seeded"));
        // The signal may come several times while the rows go in. The last value counts, and a
        // show just opened has no unsaved changes.
        QCOMPARE(modified.last().first().toBool(), false);
        QCOMPARE(m_model->getKeptShowId(), QStringLiteral("show-seed"));
    }

    void abortedShowAddLoadsNothing()
    {
        QSignalSpy hidden(m_model, &CPlayListEditorModel::signalHideProgressIndicator);
        // Set before the fetch, so that nothing of the show gets into the playlist. The indicator
        // must be hidden all the same, or the wait below runs out; the one row left is the
        // sentinel.
        m_model->setAbortShowAdd(true);
        m_model->getShow(QStringLiteral("show-seed"));
        QVERIFY(hidden.wait(10000));
        QCOMPARE(m_model->rowCount(), 1);
    }

    // Both rows expect the same outcome: a cue stands for the clip it belongs to, so the show goes
    // in after clip 2 and does not part it from its cue.
    void showDroppedOnARowIsInsertedThere_data()
    {
        QTest::addColumn<bool>("onCue");
        QTest::newRow("on clip 2") << false;
        QTest::newRow("on a cue of clip 2") << true;
    }

    // The playlist starts as A, B, C in rows 1 to 3. The four clips of the show, dropped on row 2,
    // take rows 3 to 6 and push C to row 7.
    void showDroppedOnARowIsInsertedThere()
    {
        QFETCH(bool, onCue);
        // The listed input of the same title lends an inserted input clip its error.
        m_road.sim().state().access([](CSimStateData &data) {
            CSimInputClip camera;
            camera.title = "Camera";
            camera.durationMs = 30000;
            camera.inputType = "HDMI";
            camera.error = 42;
            data.inputClips.add(camera);
        });
        CAlternativeClipModel *inputs = CModelFactory::instance()->getAlternativeClipModel();
        QSignalSpy listed(inputs, &CAlternativeClipModel::signalModelUpdated);
        // The inputs must be listed before the show arrives, since the error is looked up among
        // them.
        inputs->getAlternativeClipList();
        QVERIFY(listed.wait(10000));
        for (const QString &title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
            CClipItem item = clip(title, ClipType::BlackClip, 10000, QString(), title);
            m_model->addPlayListItem(item, QModelIndex());
        }
        CCueItem cue;
        cue.setTitle(QStringLiteral("Q"));
        int position = -1;
        int row = -1;
        // Puts Q under B in row 2, where it becomes child row 0, the target of the second data
        // row.
        QVERIFY(m_model->addPlayListItem(cue, m_model->index(2, 1), position, row, false));
        QSignalSpy drop(m_model, &CPlayListEditorModel::signalShowDrop);
        CCustomMimeData payload;
        auto *info = new CShowInfo;
        // The id is enough for the drag, since the clips come from the fetch that follows.
        info->setId(QStringLiteral("show-seed"));
        payload.setShowInfo(info);
        payload.setMimeType(QStringLiteral("CShowInfo"));
        const QModelIndex target
            = onCue ? m_model->index(0, 1, m_model->index(2, 0)) : m_model->index(2, 1);
        // Row and column -1 with a valid parent are Qt's way of saying that the drop landed on the
        // item itself and not between two.
        QVERIFY(m_model->dropMimeData(&payload, Qt::CopyAction, -1, -1, target));
        QCOMPARE(drop.count(), 1);
        // The view answers a show drop by fetching the show.
        QSignalSpy hidden(m_model, &CPlayListEditorModel::signalHideProgressIndicator);
        QSignalSpy tab(m_model, &CPlayListEditorModel::signalShowDroppedOnTab);
        // No place is passed on here: the model has kept the one from the drop, as the order of
        // the titles below shows.
        m_model->getShow(drop.first().first().value<CShowInfo>().getId());
        QVERIFY(hidden.wait(10000));
        QCOMPARE(titles(*m_model),
            (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Main slot"), QStringLiteral("cpl-f"),
                QStringLiteral("Black"), QStringLiteral("Camera"), QStringLiteral("C")}));
        // Row 3 is the inserted "Main slot" with its own two cues, while Q has stayed with B in
        // row 2.
        QCOMPARE(cueTitles(*m_model, 3).size(), 2);
        QCOMPARE(cueTitles(*m_model, 2), QStringList{QStringLiteral("Q")});
        // Camera is the fourth clip inserted after row 2, so it stands in row 2 + 4 = 6.
        QCOMPARE(m_model->index(6, 1).data(ClipErrorRole).toInt(), 42);
        // The tab takes the title of a show that replaces the playlist, not of one inserted into
        // it.
        QCOMPARE(tab.count(), 0);
        // Three clips from before and four of the show. The sentinel is not counted here, though
        // rowCount() includes it.
        QCOMPARE(m_model->getClipCount(), 7);
    }

    void failedFetch_data()
    {
        QTest::addColumn<bool>("transport");
        // A transport failure has no code from the server and is told as 1; a server code is
        // passed on as it is.
        QTest::addColumn<unsigned int>("code");
        QTest::addColumn<bool>("inside");
        QTest::newRow("open, transport failure") << true << 1u << false;
        QTest::newRow("open, server code") << false << UnknownId << false;
        QTest::newRow("added inside, transport failure") << true << 1u << true;
        QTest::newRow("added inside, server code") << false << UnknownId << true;
    }

    // A show that could not be read to replace the playlist empties it (the
    // playlist no longer stands for the show before, and the editor tells
    // the failure); one added inside leaves it, and the failure is told.
    void failedFetch()
    {
        QFETCH(bool, transport);
        QFETCH(unsigned int, code);
        QFETCH(bool, inside);
        CClipItem kept = clip(QStringLiteral("Kept"), ClipType::BlackClip, 1000, QString(), QStringLiteral("k"));
        m_model->addPlayListItem(kept, QModelIndex());
        QVERIFY(m_road.sim().faults().add("GetShow", transport ? CSimFault::soapFault() : CSimFault::result(code)));
        NotificationCounter shown;
        QVERIFY(shown.windowActive());
        QSignalSpy added(m_model, &CPlayListEditorModel::signalShowAddedToPlayList);
        QSignalSpy hidden(m_model, &CPlayListEditorModel::signalHideProgressIndicator);
        QSignalSpy openFailed(m_model, &CPlayListEditorModel::signalShowOpenFailed);
        // Read after "Kept" was added, so that a difference later on comes from the failed fetch.
        const quint64 generation = m_model->playlistGeneration();
        // With false the show is to replace the playlist, with true it is to be added inside; the
        // invalid index names no row.
        m_model->setShowDroppedInsidePlaylist(inside, QModelIndex());
        m_model->getShow(QStringLiteral("show-seed"));
        QVERIFY(hidden.wait(10000));
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().first().toUInt(), code);
        if (inside) {
            QCOMPARE(titles(*m_model), QStringList{QStringLiteral("Kept")});
            QCOMPARE(openFailed.count(), 0);
            // For a show added inside, the failure is notified here and signalShowOpenFailed stays
            // silent. In the other branch it is the reverse: the signal carries the code, and
            // telling the operator is left to its receiver.
            QCOMPARE(shown.shown(), 1);
        } else {
            QCOMPARE(titles(*m_model), QStringList());
            QCOMPARE(openFailed.count(), 1);
            QCOMPARE(openFailed.first().first().toUInt(), code);
            // The changed number lets code that noted the old one see that the playlist is another
            // now. No id is kept either, so none is left for a later save to carry.
            QVERIFY(m_model->playlistGeneration() != generation);
            QVERIFY(m_model->getKeptShowId().isEmpty());
            QCOMPARE(shown.shown(), 0);
        }
    }

    void savedShowCarriesItsHeaderAndKeepsItsId()
    {
        CClipItem a = clip(QStringLiteral("A"), ClipType::BlackClip, 10000, QString(), QStringLiteral("a"));
        CClipItem b = clip(QStringLiteral("B"), ClipType::BlackClip, 20000, QString(), QStringLiteral("b"));
        m_model->addPlayListItem(a, QModelIndex());
        m_model->addPlayListItem(b, QModelIndex());
        QSignalSpy saved(m_model, &CPlayListEditorModel::signalAddShowSuccessful);
        m_model->addShow(QStringLiteral("Saved"));
        QVERIFY(saved.wait(10000));
        const std::vector<CSimRequestEntry> sent = m_road.sim().requestLog().entriesFor("AddShow");
        QCOMPARE(sent.size(), std::size_t(1));
        // The show document travels as escaped text inside the request, so < and > are restored
        // before its elements are searched for.
        QString body = QString::fromStdString(sent.front().body);
        body.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        QVERIFY(body.contains(QStringLiteral("<Issuer>Pendrel</Issuer>")));
        QVERIFY(body.contains(QStringLiteral("<Creator>bob</Creator>")));
        // Matches the form and the offset but not the time itself, which depends on the clock.
        QVERIFY(body.contains(QRegularExpression(
            QStringLiteral("<IssueDate>\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\+01:30</IssueDate>"))));
        // The sentinel's empty clip is not sent.
        QCOMPARE(body.count(QStringLiteral("<Type>")), 2);
        const int first = body.indexOf(QStringLiteral("<ContentTitleText>A</ContentTitleText>"));
        // indexOf() gives -1 for missing text. This check catches a missing A and the next one a
        // missing B, as no position is less than -1.
        QVERIFY(first > 0);
        QVERIFY(first < body.indexOf(QStringLiteral("<ContentTitleText>B</ContentTitleText>")));
        QCOMPARE(titles(*m_model), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        // The save leaves the sentinel out of the document but not out of the playlist, where row
        // 0 is still the empty clip.
        CClipItem sentinel;
        QVERIFY(m_model->getClipItemByIndex(0, sentinel));
        QVERIFY(sentinel.getTitle().isEmpty());

        // The first save has left the id of the stored show in the model. Passing it on makes the
        // second save replace that show; under a new id the count below would be 2.
        m_model->addShow(QStringLiteral("Saved"), m_model->getKeptShowId());
        QVERIFY(saved.wait(10000));
        int sameTitle = 0;
        m_road.content([&](CSimContentStore &content) {
            for (const CSimShow &show : content.shows().items())
                sameTitle += show.summary.title == "Saved" ? 1 : 0;
        });
        QCOMPARE(sameTitle, 1);
    }

    // The console opens every show it saves: a show whose document is at
    // the bound is saved, and Edit opens it whole; one byte more is not
    // sent, the operator is told why, and the playlist stays as it was.
    void aShowIsSavedOnlyAsLargeAsItOpensAgain_data()
    {
        QTest::addColumn<qsizetype>("bytes");
        QTest::addColumn<bool>("saved");
        // The last size that is let through and the first that is not, so a bound that is off by
        // one fails one of the two rows.
        QTest::newRow("at the bound") << CXmlIntake::ShowWritten.bytes << true;
        QTest::newRow("one byte over") << CXmlIntake::ShowWritten.bytes + 1 << false;
    }

    void aShowIsSavedOnlyAsLargeAsItOpensAgain()
    {
        QFETCH(qsizetype, bytes);
        QFETCH(bool, saved);
        // The header the save writes (init() sets the creator and offset).
        CShowDetailedInformation header;
        header.setId(QStringLiteral("show-large"));
        header.setContentTitleText(QStringLiteral("Large"));
        header.setIssuer(QStringLiteral("Pendrel"));
        // The save puts in its own date, but in the same form of 25 characters, so the document
        // keeps its size to the byte. The stored size is compared with bytes further down.
        header.setIssueDate(QStringLiteral("2024-01-01T10:00:00+01:30"));
        header.setCreator(QStringLiteral("bob"));
        const CShowDetailedInformation show = PendrelTest::showOfDocumentSize(header, bytes, 4000);
        // The tester checks the whole model at each signal the model sends:
        // over the thousands a show at the bound sends as it opens, a check
        // of every row for every row, minutes on a slow machine. Here it
        // checks the whole model once each time the show has opened.
        m_tester.reset();
        m_model->openUnsavedShow(show);
        QVERIFY(modelIsWhole());
        // What the editor holds is what must open again whole.
        const QStringList edited = titles(*m_model);
        // Guards the comparisons of titles below, which would prove little for a playlist that
        // opened almost empty.
        QVERIFY(edited.size() > 1000);
        const QString keptId = m_model->getKeptShowId();
        NotificationCounter shown;
        QVERIFY(shown.windowActive());
        QSignalSpy accepted(m_model, &CPlayListEditorModel::signalAddShowSuccessful);
        // The return value already tells whether the show is too large, before a request goes out:
        // in the refused case the simulator's log stays empty.
        QCOMPARE(m_model->addShow(QStringLiteral("Large"), QStringLiteral("show-large")), saved);
        if (!saved) {
            // The notification may come some time after addShow() has returned, so it is waited
            // for.
            QTRY_COMPARE_WITH_TIMEOUT(shown.shown(), 1, 10000);
            QCOMPARE(shown.lastTitle(), QStringLiteral("Save show"));
            QCOMPARE(CNotificationManager::instance()->persistentNotification()->text(),
                QStringLiteral("\"Large\" is not saved: its show document would be larger than the 6 MiB the "
                               "console opens again. Remove clips or cues to save it."));
            QVERIFY(m_road.sim().requestLog().entriesFor("AddShow").empty());
            QCOMPARE(titles(*m_model), edited);
            CClipItem sentinel;
            QVERIFY(m_model->getClipItemByIndex(0, sentinel));
            QVERIFY(sentinel.getTitle().isEmpty());
            QCOMPARE(m_model->getKeptShowId(), keptId);
            return;
        }
        // A show at the bound goes through the sanitizer build's checks and
        // the simulator's several times each way: on loaded cores, a minute or more.
        constexpr int LargeShowWaitMs = 120000;
        QVERIFY(accepted.wait(LargeShowWaitMs));
        // The lambda returns the document by value, so it can be used after access() has ended.
        // find() must succeed here, which is why the accepted save is awaited first.
        const std::string stored = m_road.sim().state().access([](const CSimStateData &data) {
            return data.content.shows().find("show-large")->playlist;
        });
        QCOMPARE(qsizetype(stored.size()), bytes);
        // Edit: the show saved opens again, whole.
        QSignalSpy hidden(m_model, &CPlayListEditorModel::signalHideProgressIndicator);
        QSignalSpy added(m_model, &CPlayListEditorModel::signalShowAddedToPlayList);
        m_model->getShow(QStringLiteral("show-large"));
        QVERIFY(hidden.wait(LargeShowWaitMs));
        QCOMPARE(added.count(), 1);
        // The argument is 0 for success; failedFetch() gets an error code in the same place.
        QCOMPARE(added.first().first().toInt(), 0);
        QVERIFY(modelIsWhole());
        QCOMPARE(titles(*m_model), edited);
    }

    void modelGoneWhileTheFetchIsHeld()
    {
        // Keeps back the simulator's answer until release(), so that the model can go while the
        // call is under way.
        QVERIFY(m_road.sim().faults().add("GetShow", CSimFault::hold()));
        m_model->getShow(QStringLiteral("show-seed"));
        QVERIFY(m_road.waitForHeld("GetShow"));
        // The tester refers to the model that the next call destroys, so it goes first. m_model
        // must not be used after that, and cleanup() does not touch it.
        m_tester.reset();
        CModelFactory::destroyInstance();
        // The answer reaches a mediator without the model; closing the
        // road waits for the engine.
        QCOMPARE(m_road.sim().faults().release("GetShow"), std::size_t(1));
    }

private:
    // The tester's check of the whole model, once; false when it failed.
    bool modelIsWhole() const
    {
        // The tester's constructor checks the model at once, and the object ends with the
        // function, so later signals cost nothing. currentTestFailed() is also true for a failure
        // from earlier in the same test.
        const QAbstractItemModelTester whole(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        return !QTest::currentTestFailed();
    }

    ContentRoadFixture m_road;
    // Borrowed from CModelFactory, which destroys it, and set again by init().
    CPlayListEditorModel *m_model = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

PENDREL_GUI_TEST_MAIN(TestRoadPlayListEditor)
#include "tst_roadplaylisteditor.moc"
