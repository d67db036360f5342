// The shared content models on their road to the simulator and back, no
// pages: rows, roles and flags built from the server's lists, the one
// request at a time, failed answers, deletes and delete conflicts.
#include "CApplication.h"
#include "CContentValidity.h"
#include "CCplInfo.h"
#include "CCustomCplItemModel.h"
#include "CCustomKdmItemModel.h"
#include "CCustomMimeData.h"
#include "CCustomShowItemModel.h"
#include "CDateTime.h"
#include "CKdmInfo.h"
#include "CModelFactory.h"
#include "CShowInfo.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "ContentRoadFixture.h"
#include "GuiTestMain.h"
#include "IKdmListMediatorInterface.h"
#include "ItemDataRoles.h"
#include "TestLog.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>

using namespace PendrelTest;

namespace {

// InUse in its numeric form, used both as the refusal injected into the simulator and as a sample
// error code in the maps that the tests hand to the models.
const unsigned int InUse = CSimResultCodes::value(SimResult::InUse);

// Display text of one cell. The default parent reads top-level rows; passing a header's index
// reads the rows of its group.
QString text(const QAbstractItemModel &model, int row, int column, const QModelIndex &parent = QModelIndex())
{
    return model.index(row, column, parent).data().toString();
}

} // namespace

// Each test function and data row runs between its own init and cleanup, and each fetches its
// model from CModelFactory after the road has opened. Request counts are compared with absolute
// numbers, so the requests of the set-up helpers are part of them.
class TestRoadContentModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init() { QVERIFY(m_road.open()); }
    void cleanup()
    {
        m_road.close();
        // The offset is a static setting that outlives a test, and the validity test changes it.
        // Resetting it here works even when a failed check leaves that test early, so later tests
        // do not compute with a shifted clock.
        CDateTime::setProjectorTimeZoneOffsetInSeconds(0);
    }

    void showRowsColumnsAndLookups();
    void showRefreshesWhileHeldSendOneRequest();
    void showFailedAnswerKeepsRowsAndAsksAgain();
    void showDeleteAndConflicts();

    void cplRowsFlatAndGrouped();
    void cplGroupsWithEveryKindKnownHaveNoOther();
    void cplRefreshesWhileHeldSendOneRequest();
    void cplFailedAnswerKeepsRowsAndAsksAgain();
    void cplDeletesAndChecks();
    void cplDeletedRowsLeaveTheOthersAsTheyWere_data();
    void cplDeletedRowsLeaveTheOthersAsTheyWere();
    void cplRowsKeptOnlyWhileAnswersChangeNothing_data();
    void cplRowsKeptOnlyWhileAnswersChangeNothing();
    void refusalReasonsChosenPerIdReachTheDeleteItems();

    void kdmValidityAtTheWindowEdges_data();
    void kdmValidityAtTheWindowEdges();
    void kdmRowsAndCountedPlays();
    void kdmDeleteOfCheckedKeysIsOneRequest();
    void kdmDeleteByCplIdRefreshesTheKeys();
    void kdmRowsKeptOnlyWhileAnswersChangeNothing_data();
    void kdmRowsKeptOnlyWhileAnswersChangeNothing();

private:
    // Sets up compositions of many kinds and waits for the CPL model's list.
    CCustomCplItemModel *answeredCplModel();
    // Sets up keys and waits for the key model's rows.
    CCustomKdmItemModel *answeredKdmModel();
    // Sets up shows and waits for the show model's rows.
    CCustomShowItemModel *refreshedShowModel();

    ContentRoadFixture m_road;
};

// Fills the simulator with three shows, refreshes and returns the model, or null when no refresh
// arrives within ten seconds. It accounts for one GetShowList request in the counts of its
// callers.
CCustomShowItemModel *TestRoadContentModels::refreshedShowModel()
{
    m_road.content([](CSimContentStore &content) {
        content.putComposition(ContentRoadFixture::composition("cpl-1", "Feature", "feature"));
        content.putShow(ContentRoadFixture::show("show-a", "Evening", {"cpl-1"}));
        // Both Twins share a title, so look-ups by title have a choice to make. The extra argument
        // is what makes column 8 of this show read 1, where the other show with a composition
        // reads 0.
        content.putShow(ContentRoadFixture::show("show-t1", "Twin", {"cpl-1"}, true));
        content.putShow(ContentRoadFixture::show("show-t2", "Twin", {}));
    });
    CCustomShowItemModel *model = CModelFactory::instance()->getShowModel();
    QSignalSpy refreshed(model, &CCustomShowItemModel::signalModelRefreshed);
    // The show model needs this explicit call because it requests nothing by itself. The
    // composition and key models send their first request when they are made.
    model->refreshShowList();
    if (!refreshed.wait(10000))
        return nullptr;
    return model;
}

void TestRoadContentModels::showRowsColumnsAndLookups()
{
    CCustomShowItemModel *model = CModelFactory::instance()->getShowModel();
    // Attached before the first rows arrive, so it also checks the signals and indexes while the
    // rows are being built, not only the finished model.
    QAbstractItemModelTester tester(model);
    QCOMPARE(m_road.requests("GetShowList"), std::size_t(0)); // it asks for nothing by itself
    QVERIFY(refreshedShowModel());

    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 10);
    QCOMPARE(text(*model, 0, 3), QStringLiteral("show-a"));
    QCOMPARE(text(*model, 0, 4), QStringLiteral("Evening"));
    QCOMPARE(model->index(0, 0).flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Column 1 is neither enabled nor selectable, while column 0 can be ticked but not selected or
    // dragged.
    QCOMPARE(model->index(0, 1).flags(), Qt::NoItemFlags);
    // The id and title roles answer from column 2, so code that holds that cell's index need not
    // know the columns that carry the id and title as text.
    QCOMPARE(model->index(1, 2).data(IdRole).toString(), QStringLiteral("show-t1"));
    QCOMPARE(model->index(1, 2).data(TitleRole).toString(), QStringLiteral("Twin"));
    QCOMPARE(model->index(1, 2).data(MarqueeEditorRole).toInt(), 1);
    // Validity, placeholder clips and immersive sound as text.
    QCOMPARE(text(*model, 0, 5), QString::number(int(ItemValidity::NotEncrypted)));
    QCOMPARE(text(*model, 0, 8), QStringLiteral("0"));
    QCOMPARE(text(*model, 1, 8), QStringLiteral("1"));
    QCOMPARE(text(*model, 0, 9), QStringLiteral("0"));
    // Ingest date and duration sort as numbers.
    QCOMPARE(model->index(0, 6).data().typeId(), QMetaType::ULongLong);
    // The type matters as much as the value: as text, 90000 would sort after 180000, because 9
    // comes after 1.
    QCOMPARE(model->index(1, 7).data().toULongLong(), quint64(180000));

    // With two shows of one title, the first in the list wins, here show-t1 before show-t2.
    QCOMPARE(model->getShowIdByTitle(QStringLiteral("Twin")), QStringLiteral("show-t1"));
    QCOMPARE(model->getShowIdByTitle(QStringLiteral("twin")), QString());
    QVERIFY(!model->isShowTitleAvailable(QStringLiteral("Twin")));
    // Titles are compared with case, so TWIN is free although Twin is taken, just as the look-up
    // for twin above finds nothing.
    QVERIFY(model->isShowTitleAvailable(QStringLiteral("TWIN")));
    CShowInfo show;
    QVERIFY(model->getShowById(QStringLiteral("show-t2"), show));
    QCOMPARE(show.getTitle(), QStringLiteral("Twin"));
    // Ids match with case too. The return value decides whether the show passed in was found, so
    // it has to be checked before the object is used.
    QVERIFY(!model->getShowById(QStringLiteral("SHOW-T2"), show));
    QVERIFY(model->getShow(model->index(0, 2), show));
    QCOMPARE(show.getId(), QStringLiteral("show-a"));

    // The drag payload carries the dragged row's show, or a default one.
    std::unique_ptr<QMimeData> payload(model->mimeData({model->index(1, 2)}));
    // The cast gives null when the payload is of another class, and the check below tests that
    // first, before it reads the format.
    auto *custom = qobject_cast<CCustomMimeData *>(payload.get());
    QVERIFY(custom && custom->hasFormat(QStringLiteral("CShowInfo")));
    QCOMPARE(custom->getShowInfo()->getId(), QStringLiteral("show-t1"));
}

void TestRoadContentModels::showRefreshesWhileHeldSendOneRequest()
{
    // The set-up already spent one GetShowList request, so the held one is the second and the last
    // call below makes the third.
    QVERIFY(refreshedShowModel());
    CCustomShowItemModel *model = CModelFactory::instance()->getShowModel();
    QVERIFY(m_road.sim().faults().add("GetShowList", CSimFault::hold()));
    QSignalSpy refreshed(model, &CCustomShowItemModel::signalModelRefreshed);
    model->refreshShowList();
    // The held request has to be in the simulator before the next calls are made, otherwise they
    // would not be tested against a request in flight.
    QVERIFY(m_road.waitForHeld("GetShowList"));
    model->refreshShowList();
    model->refreshShowList();
    QCOMPARE(m_road.sim().faults().release("GetShowList"), std::size_t(1));
    QVERIFY(refreshed.wait(10000));
    // The set-up's request and the held one. The two calls made during the wait added none,
    // neither at once nor after the release.
    QCOMPARE(m_road.requests("GetShowList"), std::size_t(2));

    model->refreshShowList();
    QVERIFY(refreshed.wait(10000));
    QCOMPARE(m_road.requests("GetShowList"), std::size_t(3));
}

void TestRoadContentModels::showFailedAnswerKeepsRowsAndAsksAgain()
{
    CCustomShowItemModel *model = refreshedShowModel();
    QVERIFY(model);
    QVERIFY(m_road.sim().faults().add("GetShowList", CSimFault::result(InUse)));
    // The new show is stored before the refused request, so the row count shows which answer was
    // used: three rows after the refusal, four after the next refresh.
    m_road.content(
        [](CSimContentStore &content) { content.putShow(ContentRoadFixture::show("show-new", "New", {})); });
    QSignalSpy failed(model, &CCustomShowItemModel::signalModelRefreshFailed);
    QSignalSpy refreshed(model, &CCustomShowItemModel::signalModelRefreshed);
    model->refreshShowList();
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toInt(), int(InUse));
    // Success and failure have separate signals here. A refused list emits only the failure with
    // its code, so a listener to signalModelRefreshed never takes old rows for new ones.
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(model->rowCount(), 3);
    CShowInfo show;
    QVERIFY(model->getShowById(QStringLiteral("show-a"), show));

    model->refreshShowList();
    // A refusal must also end the waiting for an answer. If it did not, this refresh would be
    // dropped and the wait would time out.
    QVERIFY(refreshed.wait(10000));
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(failed.count(), 1);
}

void TestRoadContentModels::showDeleteAndConflicts()
{
    CCustomShowItemModel *model = refreshedShowModel();
    QVERIFY(model);
    // Nothing checked: no request.
    model->getShowDeleteErrors();
    // The signal name has two overloads, so the spy must pick one. This one carries the server's
    // answer as a result and a map of errors; the other one, used below, carries the items with
    // their titles.
    QSignalSpy answers(
        model, qOverload<int, ContentDelErrorMap>(&CCustomShowItemModel::signalShowDeleteErrors));
    QVERIFY(model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model->checkIfItemsAreSelected());
    model->getShowDeleteErrors();
    QVERIFY(answers.wait(10000));
    // One request for each ticked show, two in all. The call made before anything was ticked added
    // none.
    QCOMPARE(m_road.requests("GetDeleteShowErrors"), std::size_t(2));
    const auto errors = answers.first().at(1).value<ContentDelErrorMap>();
    // One answer signal covers both requests, with an entry for each id asked about.
    QCOMPARE(errors.keys(), (QStringList {"show-a", "show-t2"}));

    // A conflict naming an id the list does not hold has an empty title.
    QSignalSpy items(
        model, qOverload<DeleteItemList, QString>(&CCustomShowItemModel::signalShowDeleteErrors));
    model->getShowDetails({{QStringLiteral("show-a"), {InUse}}, {QStringLiteral("gone"), {InUse}}});
    // Counted without waiting, since getShowDetails emits within the call: it only joins the given
    // ids with titles the model already holds.
    QCOMPARE(items.count(), 1);
    const auto list = items.first().at(0).value<DeleteItemList>();
    QCOMPARE(items.first().at(1).toString(), QStringLiteral("SHOW"));
    QCOMPARE(list.size(), 2);
    // The items follow the sorted order of the ids, not the order in which they were written
    // above, so gone comes before show-a.
    QCOMPARE(list.at(0).id, QStringLiteral("gone"));
    QCOMPARE(list.at(0).title, QString());
    QCOMPARE(list.at(1).title, QStringLiteral("Evening"));
    QCOMPARE(list.at(1).errorCodes, QVector<quint32> {InUse});

    // A delete answer removes its row; an empty list sends nothing.
    model->deleteMultiple({});
    model->deleteMultiple({QStringLiteral("show-t2")});
    // The row goes only when the delete's answer has arrived, so the count is polled and not read
    // at once.
    QTRY_COMPARE(model->rowCount(), 2);
    QCOMPARE(m_road.requests("DeleteShow2"), std::size_t(1));
    CShowInfo show;
    QVERIFY(!model->getShowById(QStringLiteral("show-t2"), show));
    // The title of a show that was not deleted stays taken.
    QVERIFY(model->isShowTitleAvailable(QStringLiteral("Evening")) == false);
}

namespace {

// The simulator's start time, turned from milliseconds into seconds, since the keys' windows and
// the server times below are reckoned in seconds.
constexpr qint64 Now = CSimClock::DefaultStartMs / 1000;

// The titles of the top-level rows (group headers) and their children's ids.
QStringList groups(const QAbstractItemModel &model)
{
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList children;
        // Child rows hang under the header's cell in column 0, so that cell's index is the parent
        // for the whole group.
        const QModelIndex header = model.index(row, 0);
        for (int child = 0; child < model.rowCount(header); ++child)
            children.append(text(model, child, 4, header));
        // One text per group makes an order mistake easy to read, for example Feature:cpl-f,cpl-c.
        // In flat mode the rows have no children and nothing follows the colon.
        titles.append(text(model, row, 3) + QLatin1Char(':') + children.join(QLatin1Char(',')));
    }
    return titles;
}

} // namespace

// Stores six compositions and returns the model after its first answer, or null after ten seconds.
// The kinds mix case, and two of them, promo and an empty one, match no named group.
CCustomCplItemModel *TestRoadContentModels::answeredCplModel()
{
    m_road.content([](CSimContentStore &content) {
        content.putComposition(ContentRoadFixture::composition("cpl-b", "Intermission", "Break"));
        content.putComposition(ContentRoadFixture::composition("cpl-t", "Trailer One", "trailer"));
        CSimComposition feature = ContentRoadFixture::composition("cpl-f", "Feature", "Feature");
        // Only this composition gets a picture size of its own, which is why the formats test
        // expects two distinct formats from six compositions.
        feature.pictureWidth = 3996;
        feature.pictureHeight = 2160;
        feature.hasImmersiveSoundTrack = true;
        content.putComposition(feature);
        content.putComposition(ContentRoadFixture::composition("cpl-u", "Promo", "promo"));
        content.putComposition(ContentRoadFixture::composition("cpl-e", "Nameless", ""));
        CSimComposition checking = ContentRoadFixture::composition("cpl-c", "Checking", "feature");
        checking.state = ns1__ContentState__BeingChecked;
        content.putComposition(checking);
    });
    // Fetched after the content is in place, because making the model sends its first list
    // request. Nothing here asks for a refresh, and the spy is attached before the event loop runs
    // and delivers the answer.
    CCustomCplItemModel *model = CModelFactory::instance()->getCplModel();
    QSignalSpy refreshed(model, &CCustomCplItemModel::signalModelRefreshed);
    if (!refreshed.wait(10000))
        return nullptr;
    return model;
}

void TestRoadContentModels::cplRowsFlatAndGrouped()
{
    CCustomCplItemModel *model = answeredCplModel();
    QVERIFY(model);
    QAbstractItemModelTester tester(model);
    QCOMPARE(model->rowCount(), 0); // the list widget asks for the rows

    // Formats: distinct and sorted, announced with the list.
    QStringList expected;
    // The ids in the order the server lists them, which is also the order of the flat rows checked
    // further down.
    const QStringList ids {"cpl-b", "cpl-t", "cpl-f", "cpl-u", "cpl-e", "cpl-c"};
    for (const QString &id : ids) {
        CCplInfo cpl;
        QVERIFY(model->getCplById(id, cpl));
        // The expected formats come from the same helper for each composition, so the test fixes
        // that they are distinct and sorted, not how a format is written.
        if (!expected.contains(CUtil::getClipFormat(&cpl)))
            expected.append(CUtil::getClipFormat(&cpl));
    }
    expected.sort();
    QCOMPARE(expected.size(), 2);
    QCOMPARE(model->formats(), expected);

    model->enableSetItemsInGroups(true);
    // The order of the groups is the model's own: the server lists the Break composition first,
    // yet Trailer leads. Inside a group the server's order stays. Feature and feature fall
    // together, and both promo and the empty kind end up in Other.
    QCOMPARE(groups(*model),
        (QStringList {"Trailer:cpl-t", "Feature:cpl-f,cpl-c", "Break:cpl-b", "Other:cpl-u,cpl-e"}));
    const QModelIndex header = model->index(1, 0);
    QVERIFY(header.data(GroupHeaderRole).toBool());
    QVERIFY(model->index(1, 3).data(GroupHeaderRole).toBool());
    QCOMPARE(header.flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    QCOMPARE(model->index(1, 1).flags(), Qt::ItemIsEnabled);
    // Dragging a header would have no single composition to carry, so its title cell must not
    // offer it.
    QVERIFY(!(model->index(1, 3).flags() & Qt::ItemIsDragEnabled));

    model->enableSetItemsInGroups(false);
    // The same six compositions without headers. Switching the mode needs no new request, as the
    // rows are built from the list already held.
    QCOMPARE(model->rowCount(), 6);
    QCOMPARE(model->columnCount(), 13);
    // Row 2 is the feature, row 5 the composition being checked.
    QCOMPARE(text(*model, 2, 4), QStringLiteral("cpl-f"));
    QCOMPARE(text(*model, 2, 5), QStringLiteral("Feature"));
    QCOMPARE(text(*model, 2, 7), QStringLiteral("Feature"));
    QCOMPARE(text(*model, 2, 12), QStringLiteral("1"));
    QCOMPARE(text(*model, 0, 12), QStringLiteral("0"));
    QCOMPARE(model->index(2, 0).flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    QCOMPARE(model->index(2, 2).flags(), Qt::NoItemFlags);
    QCOMPARE(model->index(2, 3).data(IdRole).toString(), QStringLiteral("cpl-f"));
    QCOMPARE(model->index(2, 3).data(TitleRole).toString(), QStringLiteral("Feature"));
    QCOMPARE(model->index(2, 3).data(BeingCheckedRole).toBool(), false);
    QCOMPARE(model->index(5, 3).data(BeingCheckedRole).toBool(), true);
    // Column 2 has no flags at all but still answers the role, so a delegate can ask any of these
    // cells whether the composition is being checked.
    QCOMPARE(model->index(5, 2).data(BeingCheckedRole).toBool(), true);
    QCOMPARE(text(*model, 5, 2), CUtil::getIconForClipByContentState());
    QVERIFY(model->index(2, 1).data(Qt::BackgroundRole).canConvert<QBrush>());
    QCOMPARE(model->index(2, 9).data().typeId(), QMetaType::ULongLong);
    QCOMPARE(model->index(2, 10).data().toULongLong(), quint64(60000));
    QCOMPARE(model->index(2, 11).data().typeId(), QMetaType::Double);

    CCplInfo cpl;
    // Ids match with case, as they do for shows and keys.
    QVERIFY(!model->getCplById(QStringLiteral("CPL-F"), cpl));
    QVERIFY(model->getCpl(model->index(2, 3), cpl));
    QCOMPARE(cpl.getId(), QStringLiteral("cpl-f"));
    // Two rows are dragged but the payload holds one composition, here that of the second index,
    // cpl-f.
    std::unique_ptr<QMimeData> payload(model->mimeData({model->index(0, 3), model->index(2, 3)}));
    auto *custom = qobject_cast<CCustomMimeData *>(payload.get());
    QVERIFY(custom && custom->hasFormat(QStringLiteral("CCplInfo")));
    QCOMPARE(custom->getCplInfo()->getId(), QStringLiteral("cpl-f"));
}

void TestRoadContentModels::cplGroupsWithEveryKindKnownHaveNoOther()
{
    CCustomCplItemModel *model = answeredCplModel();
    QVERIFY(model);
    model->enableSetItemsInGroups(true);
    // Deleting the two of unknown and empty kind takes the last group away.
    model->deleteMultiple({QStringLiteral("cpl-u"), QStringLiteral("cpl-e")});
    QTRY_COMPARE(groups(*model), (QStringList {"Trailer:cpl-t", "Feature:cpl-f,cpl-c", "Break:cpl-b"}));
    // Compositions are deleted with one request per id, unlike keys, where one request carries the
    // whole list.
    QCOMPARE(m_road.requests("DeleteCpl"), std::size_t(2));
    CCplInfo cpl;
    QVERIFY(!model->getCplById(QStringLiteral("cpl-u"), cpl));

    QSignalSpy refreshed(model, &CCustomCplItemModel::signalModelRefreshed);
    model->refreshCplList();
    QVERIFY(refreshed.wait(10000));
    // The refresh brings a new list, and this call brings the rows in line with it. The Other
    // group must stay away, since the server no longer holds either of its compositions.
    model->enableSetItemsInGroups(true);
    QCOMPARE(groups(*model), (QStringList {"Trailer:cpl-t", "Feature:cpl-f,cpl-c", "Break:cpl-b"}));
}

void TestRoadContentModels::cplRefreshesWhileHeldSendOneRequest()
{
    // Added before the model is fetched, because making the model already sends the request that
    // is to be held.
    QVERIFY(m_road.sim().faults().add("GetCplList", CSimFault::hold()));
    CCustomCplItemModel *model = CModelFactory::instance()->getCplModel();
    QSignalSpy refreshed(model, &CCustomCplItemModel::signalModelRefreshed);
    QVERIFY(m_road.waitForHeld("GetCplList"));
    // The constructor's request leaves the gate open: one more, then none.
    model->refreshCplList();
    model->refreshCplList();
    model->refreshCplList();
    m_road.sim().faults().release("GetCplList");
    // Two answers: one for the model's first request and one for the single refresh let through.
    // The other two calls left no trace.
    QTRY_COMPARE(refreshed.count(), 2);
    QCOMPARE(m_road.requests("GetCplList"), std::size_t(2));

    // In this round the first request comes from refreshCplList itself, which closes the gate. The
    // two calls after it send nothing, so the total rises from 2 to 3.
    QVERIFY(m_road.sim().faults().add("GetCplList", CSimFault::hold()));
    model->refreshCplList();
    QVERIFY(m_road.waitForHeld("GetCplList"));
    model->refreshCplList();
    model->refreshCplList();
    m_road.sim().faults().release("GetCplList");
    QTRY_COMPARE(refreshed.count(), 3);
    QCOMPARE(m_road.requests("GetCplList"), std::size_t(3));
}

void TestRoadContentModels::cplFailedAnswerKeepsRowsAndAsksAgain()
{
    CCustomCplItemModel *model = answeredCplModel();
    QVERIFY(model);
    // Builds the rows first, since an answer alone leaves the model empty. Without them the row
    // count after the failure would prove nothing.
    model->enableSetItemsInGroups(false);
    QVERIFY(m_road.sim().faults().add("GetCplList", CSimFault::result(InUse)));
    QSignalSpy failed(model, &CCustomCplItemModel::signalModelRefreshFailed);
    QSignalSpy refreshed(model, &CCustomCplItemModel::signalModelRefreshed);
    model->refreshCplList();
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(model->rowCount(), 6);
    CCplInfo cpl;
    QVERIFY(model->getCplById(QStringLiteral("cpl-b"), cpl));

    model->refreshCplList();
    QVERIFY(refreshed.wait(10000));
    QCOMPARE(failed.count(), 1);
    // The model's own first request, the refused one and the one after it. A third request shows
    // that the refusal did not leave the model waiting.
    QCOMPARE(m_road.requests("GetCplList"), std::size_t(3));
}

void TestRoadContentModels::cplDeletesAndChecks()
{
    CCustomCplItemModel *model = answeredCplModel();
    QVERIFY(model);
    model->enableSetItemsInGroups(true);
    QSignalSpy answers(model, &CCustomCplItemModel::signalCplDeleteErrors);
    // A checked group without a checked composition sends nothing.
    model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    // A ticked header alone already counts as a selection here, although the delete check that
    // follows finds no composition to ask about.
    QVERIFY(model->checkIfItemsAreSelected());
    model->getCplDeleteErrors();
    // A checked composition under an unchecked group is sent.
    model->setData(model->index(0, 0, model->index(2, 0)), Qt::Checked, Qt::CheckStateRole);
    model->getCplDeleteErrors();
    QVERIFY(answers.wait(10000));
    // Two calls but one request, because the first call found only a ticked header.
    QCOMPARE(m_road.requests("GetDeleteCplErrors"), std::size_t(1));
    QCOMPARE(answers.first().at(1).value<ContentDelErrorMap>().keys(), QStringList {"cpl-b"});

    model->checkAllRows(false);
    QVERIFY(!model->checkIfItemsAreSelected());
    model->checkAllRows(true);
    // Looks at the second child of the Feature group, so ticking everything has to reach the rows
    // inside the groups and not just the headers.
    QCOMPARE(model->index(1, 0, model->index(1, 0)).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    QSignalSpy items(model, &CCustomCplItemModel::signalCplErrorDetails);
    // Covers both gaps at once: x is not in the list, so it gets an empty title, and its empty
    // list of codes still yields an item.
    model->getCplErrorDetails({{QStringLiteral("cpl-t"), {InUse}}, {QStringLiteral("x"), {}}});
    QCOMPARE(items.first().at(1).toString(), QStringLiteral("CPL"));
    const auto list = items.first().at(0).value<DeleteItemList>();
    QCOMPARE(list.at(0).title, QStringLiteral("Trailer One"));
    QCOMPARE(list.at(1).title, QString());

    const QModelIndex feature = model->index(0, 4, model->index(1, 0));
    QCOMPARE(feature.data().toString(), QStringLiteral("cpl-f"));
    model->startCplCheck(feature);
    model->cancelCplCheck(feature);
    // Waits for the cancel only. The start was sent first and is expected in the log by then,
    // which the next line checks.
    QTRY_COMPARE(m_road.requests("CancelCplCheck"), std::size_t(1));
    QCOMPARE(m_road.sim().requestLog().entriesFor("StartCplCheck").size(), std::size_t(1));
}

void TestRoadContentModels::refusalReasonsChosenPerIdReachTheDeleteItems()
{
    CCustomCplItemModel *model = answeredCplModel();
    QVERIFY(model);
    const unsigned int critical = CSimResultCodes::value(SimResult::RaidDegraded);
    const unsigned int wrongState = CSimResultCodes::value(SimResult::WrongState);
    m_road.content([](CSimContentStore &content) {
        // The refusals belong to cpl-t alone. The other id asked about below gets an answer
        // without reasons and serves as the comparison.
        content.setDeleteRefusals("cpl-t", {SimResult::RaidDegraded, SimResult::WrongState});
    });
    QSignalSpy answers(model, &CCustomCplItemModel::signalCplDeleteErrors);
    QSignalSpy items(model, &CCustomCplItemModel::signalCplErrorDetails);
    // This overload takes the ids from the caller, so nothing has to be ticked and no rows have to
    // be built.
    model->getCplDeleteErrors({QStringLiteral("cpl-t"), QStringLiteral("cpl-b")});
    QVERIFY(answers.wait(10000));
    QCOMPARE(answers.first().at(0).toInt(), 0);
    // Feeds the server's answer straight into the step that adds the titles, the way the error
    // codes travel from the request to the items shown.
    model->getCplErrorDetails(answers.first().at(1).value<ContentDelErrorMap>());
    const auto list = items.first().at(0).value<DeleteItemList>();
    // An id without reasons stays in the list with no codes. The ids are sorted, so cpl-b comes
    // first and cpl-t second.
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(1).id, QStringLiteral("cpl-t"));
    QCOMPARE(list.at(1).title, QStringLiteral("Trailer One"));
    // Both codes arrive, in the order in which they were set.
    QCOMPARE(list.at(1).errorCodes, (QVector<quint32> {critical, wrongState}));
    QVERIFY(list.at(0).errorCodes.isEmpty());

    // They refuse the delete itself too.
    QSignalSpy refreshed(model, &CCustomCplItemModel::signalModelRefreshed);
    model->deleteMultiple({QStringLiteral("cpl-t")});
    // Asks for a new list after the refused delete. The look-up below then speaks for what the
    // server holds, not only for rows the model kept.
    model->refreshCplList();
    QVERIFY(refreshed.wait(10000));
    CCplInfo cpl;
    QVERIFY(model->getCplById(QStringLiteral("cpl-t"), cpl));
}

// A deleted composition takes its row, and its group's header with the
// group's last row; every other row keeps its place for the views, its
// composition, its check state and the roles a view set on it.
void TestRoadContentModels::cplDeletedRowsLeaveTheOthersAsTheyWere_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QStringList>("rowsAfter");
    // The Trailer group loses its only row and with it its header, while Feature keeps cpl-c. The
    // flat row of this table expects the four remaining ids in the server's order.
    QTest::newRow("grouped") << true << QStringList {"Feature:cpl-c", "Break:cpl-b", "Other:cpl-u,cpl-e"};
    QTest::newRow("flat") << false << QStringList {"cpl-b", "cpl-u", "cpl-e", "cpl-c"};
}

void TestRoadContentModels::cplDeletedRowsLeaveTheOthersAsTheyWere()
{
    QFETCH(bool, grouped);
    QFETCH(QStringList, rowsAfter);
    CCustomCplItemModel *model = answeredCplModel();
    QVERIFY(model);
    QAbstractItemModelTester tester(model);
    model->enableSetItemsInGroups(grouped);
    // Finds a composition's row by its id in either mode; the recursive match is what reaches the
    // rows below the headers. The result is a persistent index, which Qt moves along when rows
    // above it are removed and invalidates on a reset.
    auto rowOf = [model](const QString &id) {
        const QModelIndexList found = model->match(
            model->index(0, CCustomCplItemModel::IdColumn), Qt::DisplayRole, id, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QPersistentModelIndex() : QPersistentModelIndex(found.first());
    };
    const QPersistentModelIndex nameless = rowOf(QStringLiteral("cpl-e"));
    const QPersistentModelIndex intermission = rowOf(QStringLiteral("cpl-b"));
    QVERIFY(nameless.isValid() && intermission.isValid());
    const QModelIndex namelessCell = nameless.sibling(nameless.row(), CCustomCplItemModel::HtmlColumn);
    // Stands for a role that a view stores on a cell. It is not part of the composition, so
    // building the rows again would lose it.
    QVERIFY(model->setData(namelessCell, QStringLiteral("<i>metadata</i>"), MetaDataRole));
    QVERIFY(model->setData(
        nameless.sibling(nameless.row(), CCustomCplItemModel::CheckColumn), Qt::Checked, Qt::CheckStateRole));

    // Emits the answer signal directly with result 0, so the model's handling of a delete is
    // tested without a request. The simulator still holds both compositions.
    emit model->signalCplDelete(0, QStringLiteral("cpl-t"));
    emit model->signalCplDelete(0, QStringLiteral("cpl-f"));

    QStringList rows;
    if (grouped) {
        rows = groups(*model);
    } else {
        for (int row = 0; row < model->rowCount(); ++row)
            rows.append(text(*model, row, CCustomCplItemModel::IdColumn));
    }
    QCOMPARE(rows, rowsAfter);
    // Valid indexes prove that the two rows were removed singly. A reset would have invalidated
    // them even if the same rows had come back.
    QVERIFY(nameless.isValid() && intermission.isValid());
    QCOMPARE(nameless.data().toString(), QStringLiteral("cpl-e"));
    QCOMPARE(intermission.data().toString(), QStringLiteral("cpl-b"));
    QCOMPARE(nameless.sibling(nameless.row(), CCustomCplItemModel::HtmlColumn).data(MetaDataRole).toString(),
        QStringLiteral("<i>metadata</i>"));
    QCOMPARE(nameless.sibling(nameless.row(), CCustomCplItemModel::CheckColumn).data(Qt::CheckStateRole).toInt(),
        int(Qt::Checked));
    QCOMPARE(intermission.sibling(intermission.row(), CCustomCplItemModel::CheckColumn)
                 .data(Qt::CheckStateRole)
                 .toInt(),
        int(Qt::Unchecked));
    // The other row must not have picked up the stored role or, as checked just above, the tick,
    // which would happen if values were shifted between rows.
    QVERIFY(!intermission.sibling(intermission.row(), CCustomCplItemModel::HtmlColumn).data(MetaDataRole).isValid());
    CCplInfo gone;
    QVERIFY(!model->getCplById(QStringLiteral("cpl-t"), gone));
}

// An answer alike to the held list keeps the rows (and so the views'
// layouts), ticks and all; anything that changes what a row shows or the
// delegate paints builds them again, as every answer did before.
void TestRoadContentModels::cplRowsKeptOnlyWhileAnswersChangeNothing_data()
{
    // Names the one thing altered before the refresh. The column kept says whether the rows must
    // survive it, and groupsAfter lists the groups expected once the mode has been applied.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QStringList>("groupsAfter");
    const QStringList same {"Trailer:cpl-t", "Feature:cpl-f,cpl-c", "Break:cpl-b", "Other:cpl-u,cpl-e"};
    QTest::newRow("alike") << "none" << true << same;
    QTest::newRow("title") << "title" << false << same;
    QTest::newRow("duration only") << "duration" << false << same;
    // The kind of cpl-u changes from promo to Trailer, so its row has to leave Other and join the
    // Trailer group, which a plain update of texts would miss.
    QTest::newRow("kind") << "kind" << false
                          << QStringList {"Trailer:cpl-t,cpl-u", "Feature:cpl-f,cpl-c", "Break:cpl-b", "Other:cpl-e"};
    QTest::newRow("added") << "added" << false
                           << QStringList {"Trailer:cpl-t", "Feature:cpl-f,cpl-c", "Break:cpl-b",
                                           "Other:cpl-u,cpl-e,cpl-z"};
    QTest::newRow("a row checked") << "checked" << true << same;
    // The list stays alike but the rows are wanted flat, so they are built anew. The group list is
    // empty because the test returns before comparing it.
    QTest::newRow("other mode") << "flat" << false << QStringList();
}

void TestRoadContentModels::cplRowsKeptOnlyWhileAnswersChangeNothing()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);
    QFETCH(QStringList, groupsAfter);
    CCustomCplItemModel *model = answeredCplModel();
    QVERIFY(model);
    model->enableSetItemsInGroups(true);
    QVERIFY(model->rowsAsBuilt(true));
    // The question includes the mode: rows built in groups do not count as built for the flat
    // view, even with the same list.
    QVERIFY(!model->rowsAsBuilt(false));
    // Serves as the mark of a rebuild. The index survives while the rows stand and turns invalid
    // with a model reset.
    const QPersistentModelIndex firstHeader = model->index(0, 0);

    m_road.content([&change](CSimContentStore &content) {
        // The trailer is stored again in every case, also when nothing is to change. Rows are
        // therefore kept because the content is equal, not because the server's entry was left
        // alone.
        CSimComposition trailer = ContentRoadFixture::composition("cpl-t", "Trailer One", "trailer");
        if (change == QLatin1String("title"))
            trailer.title = "Trailer Two";
        if (change == QLatin1String("duration"))
            trailer.durationInMilliseconds = 61000;
        content.putComposition(trailer);
        if (change == QLatin1String("kind"))
            content.putComposition(ContentRoadFixture::composition("cpl-u", "Promo", "Trailer"));
        if (change == QLatin1String("added"))
            content.putComposition(ContentRoadFixture::composition("cpl-z", "Zebra", "promo"));
    });
    // Ticks cpl-b, the only child of the Break header in row 2. The tick is a change in the view
    // and not in the list, so the rows must stay.
    if (change == QLatin1String("checked"))
        model->setData(model->index(0, 0, model->index(2, 0)), Qt::Checked, Qt::CheckStateRole);
    QSignalSpy formats(model, &CCustomCplItemModel::signalNewFormatsArrived);
    QSignalSpy refreshed(model, &CCustomCplItemModel::signalModelRefreshed);
    model->refreshCplList();
    QVERIFY(refreshed.wait(10000));
    // The list widget re-sorts on the formats in either case.
    QCOMPARE(formats.count(), 1);
    // After an alike answer the grouped rows still stand: only a list in
    // the other mode builds them anew.
    const bool grouped = change != QLatin1String("flat");
    // With a changed title, kept and flat are both false and the rows no longer match the list.
    // For the flat case the list is alike, so the grouped rows still match at this point, although
    // kept is false for what follows.
    QCOMPARE(model->rowsAsBuilt(true), kept || !grouped);

    // Rows built anew reach the views as one reset.
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    // Both spies start after the refresh, so they see only what the next call does. For this model
    // it is that call which rebuilds the rows, not the answer.
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    model->enableSetItemsInGroups(grouped);
    QCOMPARE(model->itemsInGroups(), grouped);
    // Holds in every case: rows that stand are not touched, and rows built anew must not show up
    // as single removals.
    QVERIFY(removed.isEmpty());
    QCOMPARE(reset.isEmpty(), kept);
    QCOMPARE(firstHeader.isValid(), kept);
    QVERIFY(model->rowsAsBuilt(grouped));
    if (!grouped) {
        QCOMPARE(model->rowCount(), 6);
        return;
    }
    QCOMPARE(groups(*model), groupsAfter);
    // The tick survives a kept list. In the other grouped cases nothing was ticked, so a rebuild
    // must not leave anything selected either.
    QCOMPARE(model->checkIfItemsAreSelected(), change == QLatin1String("checked"));
    CCplInfo trailer;
    QVERIFY(model->getCplById(QStringLiteral("cpl-t"), trailer));
    QCOMPARE(trailer.getTitle(), change == QLatin1String("title") ? QStringLiteral("Trailer Two")
                                                                 : QStringLiteral("Trailer One"));
    // The changed duration alters no group and no title, so this value shows that the new
    // composition replaced the held one. The unchanged cases keep the 60000 ms of the fixture.
    QCOMPARE(trailer.getDurationInMilliseconds(), change == QLatin1String("duration") ? 61000u : 60000u);
}

// Stores five keys and returns the model after the answer to its own first request, or null after
// ten seconds. All windows opened 1000 seconds ago and run for 30 days, so no key is invalid
// because of the time.
CCustomKdmItemModel *TestRoadContentModels::answeredKdmModel()
{
    m_road.content([](CSimContentStore &content) {
        content.putKey(ContentRoadFixture::key("kdm-1", "One", "cpl-1", Now - 1000, Now + 30 * 86400));
        CSimKey renderer = ContentRoadFixture::key("kdm-2", "Two", "cpl-1", Now - 1000, Now + 30 * 86400);
        renderer.matchingCertificateKind = CSimKey::ImmersiveSoundRendererKind;
        content.putKey(renderer);
        CSimKey failing = ContentRoadFixture::key("kdm-3", "Three", "cpl-2", Now - 1000, Now + 30 * 86400);
        failing.error = CSimResultCodes::value(SimResult::KeyMissing);
        content.putKey(failing);
        CSimKey usedUp = ContentRoadFixture::key("kdm-4", "Four", "cpl-2", Now - 1000, Now + 30 * 86400);
        // Counted plays: none of five remain and no frame starts a free play, so the key is
        // Invalid although its window is open.
        usedUp.maximumPlaybackCount = 5;
        usedUp.remainingPlaybackCount = 0;
        usedUp.freePlayStartingFrameIndex = CContentValidity::NoFreePlayFrameIndex;
        content.putKey(usedUp);
        // A copy of the used-up key with 2 plays left in place of 0. That number alone separates
        // its Valid from the other's Invalid. The id changes too, since the store holds one key
        // per id.
        CSimKey counted = usedUp;
        counted.id = "kdm-5";
        counted.title = "Five";
        counted.remainingPlaybackCount = 2;
        content.putKey(counted);
    });
    CCustomKdmItemModel *model = CModelFactory::instance()->getKdmModel();
    QSignalSpy refreshed(model, &CCustomKdmItemModel::signalModelRefreshed);
    if (!refreshed.wait(10000))
        return nullptr;
    return model;
}

void TestRoadContentModels::kdmRowsAndCountedPlays()
{
    CCustomKdmItemModel *model = answeredKdmModel();
    QVERIFY(model);
    QAbstractItemModelTester tester(model);
    // The rows are there with the answer, with no further call. The composition model above waits
    // to be asked for them.
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->columnCount(), 10);
    QCOMPARE(text(*model, 0, 3), QStringLiteral("kdm-1"));
    QCOMPARE(text(*model, 0, 4), QStringLiteral("One"));
    QCOMPARE(text(*model, 0, 9), QStringLiteral("cpl-1"));
    QCOMPARE(model->index(0, 2).data(IdRole).toString(), QStringLiteral("kdm-1"));
    QCOMPARE(model->index(0, 0).flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    QCOMPARE(model->index(0, 1).flags(), Qt::NoItemFlags);
    QCOMPARE(model->index(0, 5).data().typeId(), QMetaType::ULongLong);
    // Certificate kinds, as text and as a number.
    QCOMPARE(text(*model, 0, 7), QStringLiteral("1"));
    QCOMPARE(text(*model, 1, 7), QStringLiteral("2"));
    // The certificate kind appears twice, as text in column 7 and as a number in column 8.
    QCOMPARE(model->index(1, 8).data().toInt(), 2);
    // Validity: valid, a server error, counted plays used up or left.
    const QStringList validity {
        text(*model, 0, 6), text(*model, 2, 6), text(*model, 3, 6), text(*model, 4, 6)};
    // In order: kdm-1 in its window, kdm-3 with the server's error for a missing key, kdm-4 with
    // no plays left, and kdm-5 with two left.
    QCOMPARE(validity,
        (QStringList {QString::number(int(ItemValidity::Valid)),
            QString::number(int(ItemValidity::KeyNotMatching)), QString::number(int(ItemValidity::Invalid)),
            QString::number(int(ItemValidity::Valid))}));
    CKdmInfo kdm;
    QVERIFY(model->getKdmById(QStringLiteral("kdm-3"), kdm));
    QVERIFY(!model->getKdmById(QStringLiteral("KDM-3"), kdm));
    QVERIFY(model->getKdm(model->index(4, 2), kdm));
    QCOMPARE(kdm.getId(), QStringLiteral("kdm-5"));

    QSignalSpy items(model, qOverload<DeleteItemList, QString>(&CCustomKdmItemModel::signalKdmDeleteErrors));
    // The second id is unknown to the model and still yields an item, with an empty title, so a
    // refusal is not lost because its key has gone from the list.
    model->getKdmDetails({{QStringLiteral("kdm-2"), {InUse}}, {QStringLiteral("zz"), {InUse}}});
    QCOMPARE(items.first().at(1).toString(), QStringLiteral("KDM"));
    const auto list = items.first().at(0).value<DeleteItemList>();
    QCOMPARE(list.at(0).title, QStringLiteral("Two"));
    QCOMPARE(list.at(1).title, QString());
}

void TestRoadContentModels::kdmValidityAtTheWindowEdges_data()
{
    // The key's window is [Now + 1000, Now + 300000]; the server is two
    // hours ahead of UTC.
    QTest::addColumn<qint64>("localTime");
    QTest::addColumn<ItemValidity>("validity");
    const qint64 start = Now + 1000;
    const qint64 end = Now + 300000;
    // The edges are tested to the second. Both ends belong to the window: start is already Valid,
    // and end is not yet Invalid. With exactly 86400 seconds left the key is Valid, with 86399 it
    // is NearExpiration.
    QTest::newRow("before the window") << start - 1 << ItemValidity::ValidInFuture;
    QTest::newRow("first second") << start << ItemValidity::Valid;
    QTest::newRow("a day before the end") << end - 86400 << ItemValidity::Valid;
    QTest::newRow("less than a day before the end") << end - 86399 << ItemValidity::NearExpiration;
    QTest::newRow("last second") << end << ItemValidity::NearExpiration;
    QTest::newRow("after the window") << end + 1 << ItemValidity::Invalid;
}

void TestRoadContentModels::kdmValidityAtTheWindowEdges()
{
    QFETCH(qint64, localTime);
    QFETCH(ItemValidity, validity);
    // The two hours are given twice and must agree: 7200 seconds for the conversion on this side
    // and 120 minutes for the simulator's clock. The expected states hold only if the offset is
    // applied once.
    CDateTime::setProjectorTimeZoneOffsetInSeconds(7200);
    m_road.content([](CSimContentStore &content) {
        content.putKey(ContentRoadFixture::key("kdm-edge", "Edge", "cpl-1", Now + 1000, Now + 300000));
    });
    // Set before the model is fetched, because the validity is worked out when the rows are built
    // from the first answer.
    ContentRoadFixture::setServerTime(localTime, 120);
    CCustomKdmItemModel *model = CModelFactory::instance()->getKdmModel();
    QSignalSpy refreshed(model, &CCustomKdmItemModel::signalModelRefreshed);
    QVERIFY(refreshed.wait(10000));
    QCOMPARE(text(*model, 0, 6), QString::number(int(validity)));
}

void TestRoadContentModels::kdmDeleteOfCheckedKeysIsOneRequest()
{
    CCustomKdmItemModel *model = answeredKdmModel();
    QVERIFY(model);
    QSignalSpy refreshed(model, &CCustomKdmItemModel::signalModelRefreshed);
    // An empty list deletes nothing but does bring a refresh, which makes the second GetKdmList
    // request after the model's own first one. The show model sends nothing in this case.
    model->deleteMultiple({});
    QVERIFY(refreshed.wait(10000));
    QCOMPARE(m_road.requests("GetKdmList"), std::size_t(2));
    for (int row : {0, 2, 4})
        QVERIFY(model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole));
    // deleteMultiple takes ids and does not read the ticks itself, so they are gathered from the
    // check column, here kdm-1, kdm-3 and kdm-5.
    QStringList checked;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            checked.append(text(*model, row, 3));
    }
    model->deleteMultiple(checked);
    QTRY_COMPARE(model->rowCount(), 2);
    // Three keys went with a single request, and the model dropped all three rows on its answer,
    // leaving kdm-2 and kdm-4 in their old order.
    QCOMPARE(m_road.requests("DeleteKdmList"), std::size_t(1));
    QCOMPARE(text(*model, 0, 3), QStringLiteral("kdm-2"));
    QCOMPARE(text(*model, 1, 3), QStringLiteral("kdm-4"));
    CKdmInfo kdm;
    QVERIFY(!model->getKdmById(QStringLiteral("kdm-5"), kdm));
    QVERIFY(model->getKdmById(QStringLiteral("kdm-4"), kdm));
}

void TestRoadContentModels::kdmDeleteByCplIdRefreshesTheKeys()
{
    CCustomKdmItemModel *model = answeredKdmModel();
    QVERIFY(model);
    QSignalSpy refreshed(model, &CCustomKdmItemModel::signalModelRefreshed);
    // A refused delete fetches nothing.
    QVERIFY(m_road.sim().faults().add("DeleteKdmByCplId", CSimFault::result(InUse)));
    // Called on the mediator and not on the model, so the model has to react to an answer it did
    // not ask for. This first call meets the refusal and the second one goes through.
    CApplication::m_smsMediator->getKdmMediator()->deleteKdmByCplId(QStringLiteral("cpl-1"));
    CApplication::m_smsMediator->getKdmMediator()->deleteKdmByCplId(QStringLiteral("cpl-1"));
    QVERIFY(refreshed.wait(10000));
    // One request from making the model and one after the successful delete. A fetch after the
    // refusal would have made it three.
    QCOMPARE(m_road.requests("GetKdmList"), std::size_t(2));
    // Both keys for cpl-1 are gone, kdm-1 and kdm-2, so the rows now begin with kdm-3.
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(text(*model, 0, 3), QStringLiteral("kdm-3"));
}

// The same for the keys, whose rows an answer builds itself: a key's
// validity moves with the server's time while the list stays alike.
void TestRoadContentModels::kdmRowsKeptOnlyWhileAnswersChangeNothing_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("firstValidity");
    const int valid = int(ItemValidity::Valid);
    QTest::newRow("alike") << "none" << true << valid;
    // One play left where there were two is still Valid, so the visible state stays the same and
    // the key's own data must give the change away.
    QTest::newRow("plays left") << "plays" << false << valid;
    // The list does not change at all here. The clock moves to day 31, past the 30-day window, so
    // only the comparison of the computed validity can call for new rows.
    QTest::newRow("time past the window") << "expired" << false << int(ItemValidity::Invalid);
    QTest::newRow("a row checked") << "checked" << true << valid;
}

void TestRoadContentModels::kdmRowsKeptOnlyWhileAnswersChangeNothing()
{
    QFETCH(QString, change);
    QFETCH(bool, kept);
    QFETCH(int, firstValidity);
    CCustomKdmItemModel *model = answeredKdmModel();
    QVERIFY(model);
    QVERIFY(model->rowsAsBuilt());
    // The first row as the views know it: a rebuild leaves it invalid.
    const QPersistentModelIndex first(model->index(0, 0));
    // Storing kdm-5 again under its id replaces it, so the list still has five keys and differs
    // only in the remaining plays.
    if (change == QLatin1String("plays")) {
        m_road.content([](CSimContentStore &content) {
            CSimKey counted = ContentRoadFixture::key("kdm-5", "Five", "cpl-2", Now - 1000, Now + 30 * 86400);
            counted.maximumPlaybackCount = 5;
            counted.remainingPlaybackCount = 1;
            counted.freePlayStartingFrameIndex = CContentValidity::NoFreePlayFrameIndex;
            content.putKey(counted);
        });
    }
    if (change == QLatin1String("expired"))
        ContentRoadFixture::setServerTime(Now + 31 * 86400);
    if (change == QLatin1String("checked"))
        QVERIFY(model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    // These spies start before the refresh, because for keys the answer itself rebuilds the rows.
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy refreshed(model, &CCustomKdmItemModel::signalModelRefreshed);
    model->refreshKdmData();
    QVERIFY(refreshed.wait(10000));
    // A rebuild may show as removed rows or as a reset, and either one counts. Kept rows must
    // cause neither, or the views would lose their layout.
    QCOMPARE(removed.isEmpty() && reset.isEmpty(), kept);
    QCOMPARE(first.isValid(), kept);
    // Holds whether or not the rows were rebuilt: once the answer has been handled, they match the
    // held list and the current time.
    QVERIFY(model->rowsAsBuilt());
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(text(*model, 0, 6), QString::number(firstValidity));
    // A tick stays on its key.
    QCOMPARE(model->checkIfItemsAreSelected(), change == QLatin1String("checked"));
    CKdmInfo counted;
    QVERIFY(model->getKdmById(QStringLiteral("kdm-5"), counted));
    // Read from the held key and not from a row, so it proves that the new answer was taken over:
    // 1 after the change, and 2 in the other cases.
    QCOMPARE(counted.getCKdmRemainingPlaybackCount(), change == QLatin1String("plays") ? 1u : 2u);
}

PENDREL_GUI_TEST_MAIN(TestRoadContentModels)
#include "tst_roadcontentmodels.moc"
