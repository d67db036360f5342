// The shared content models on their road to the simulator and back, no
// pages: rows, roles and flags built from the server's lists, the one
// request at a time, failed answers, deletes and delete conflicts.
#include "CCustomShowItemModel.h"
#include "CCustomMimeData.h"
#include "CModelFactory.h"
#include "CShowInfo.h"
#include "ContentRoadFixture.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "TestLog.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace PendrelTest;

namespace {

const unsigned int InUse = CSimResultCodes::value(SimResult::InUse);

QString text(const QAbstractItemModel &model, int row, int column, const QModelIndex &parent = QModelIndex())
{
    return model.index(row, column, parent).data().toString();
}

} // namespace

class TestRoadContentModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { startTestLog(); }
    void init() { QVERIFY(m_road.open()); }
    void cleanup() { m_road.close(); }

    void showRowsColumnsAndLookups();
    void showRefreshesWhileHeldSendOneRequest();
    void showFailedAnswerKeepsRowsAndAsksAgain();
    void showDeleteAndConflicts();

private:
    // Sets up shows and waits for the show model's rows.
    CCustomShowItemModel *refreshedShowModel();

    ContentRoadFixture m_road;
};

CCustomShowItemModel *TestRoadContentModels::refreshedShowModel()
{
    m_road.content([](CSimContentStore &content) {
        content.putComposition(ContentRoadFixture::composition("cpl-1", "Feature", "feature"));
        content.putShow(ContentRoadFixture::show("show-a", "Evening", {"cpl-1"}));
        content.putShow(ContentRoadFixture::show("show-t1", "Twin", {"cpl-1"}, true));
        content.putShow(ContentRoadFixture::show("show-t2", "Twin", {}));
    });
    CCustomShowItemModel *model = CModelFactory::instance()->getShowModel();
    QSignalSpy refreshed(model, &CCustomShowItemModel::signalModelRefreshed);
    model->refreshShowList();
    if (!refreshed.wait(10000))
        return nullptr;
    return model;
}

void TestRoadContentModels::showRowsColumnsAndLookups()
{
    CCustomShowItemModel *model = CModelFactory::instance()->getShowModel();
    QAbstractItemModelTester tester(model);
    QCOMPARE(m_road.requests("GetShowList"), std::size_t(0)); // it asks for nothing by itself
    QVERIFY(refreshedShowModel());

    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->columnCount(), 10);
    QCOMPARE(text(*model, 0, 3), QStringLiteral("show-a"));
    QCOMPARE(text(*model, 0, 4), QStringLiteral("Evening"));
    QCOMPARE(model->index(0, 0).flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    QCOMPARE(model->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(model->index(0, 1).flags(), Qt::NoItemFlags);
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
    QCOMPARE(model->index(1, 7).data().toULongLong(), quint64(180000));

    QCOMPARE(model->getShowIdByTitle(QStringLiteral("Twin")), QStringLiteral("show-t1"));
    QCOMPARE(model->getShowIdByTitle(QStringLiteral("twin")), QString());
    QVERIFY(!model->isShowTitleAvailable(QStringLiteral("Twin")));
    QVERIFY(model->isShowTitleAvailable(QStringLiteral("TWIN")));
    CShowInfo show;
    QVERIFY(model->getShowById(QStringLiteral("show-t2"), show));
    QCOMPARE(show.getTitle(), QStringLiteral("Twin"));
    QVERIFY(!model->getShowById(QStringLiteral("SHOW-T2"), show));
    QVERIFY(model->getShow(model->index(0, 2), show));
    QCOMPARE(show.getId(), QStringLiteral("show-a"));

    // The drag payload carries the dragged row's show, or a default one.
    std::unique_ptr<QMimeData> payload(model->mimeData({model->index(1, 2)}));
    auto *custom = qobject_cast<CCustomMimeData *>(payload.get());
    QVERIFY(custom && custom->hasFormat(QStringLiteral("CShowInfo")));
    QCOMPARE(custom->getShowInfo()->getId(), QStringLiteral("show-t1"));
}

void TestRoadContentModels::showRefreshesWhileHeldSendOneRequest()
{
    QVERIFY(refreshedShowModel());
    CCustomShowItemModel *model = CModelFactory::instance()->getShowModel();
    QVERIFY(m_road.sim().faults().add("GetShowList", CSimFault::hold()));
    QSignalSpy refreshed(model, &CCustomShowItemModel::signalModelRefreshed);
    model->refreshShowList();
    QVERIFY(m_road.waitForHeld("GetShowList"));
    model->refreshShowList();
    model->refreshShowList();
    QCOMPARE(m_road.sim().faults().release("GetShowList"), std::size_t(1));
    QVERIFY(refreshed.wait(10000));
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
    m_road.content([](CSimContentStore &content) {
        content.putShow(ContentRoadFixture::show("show-new", "New", {}));
    });
    QSignalSpy failed(model, &CCustomShowItemModel::signalModelRefreshFailed);
    QSignalSpy refreshed(model, &CCustomShowItemModel::signalModelRefreshed);
    model->refreshShowList();
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toInt(), int(InUse));
    QCOMPARE(refreshed.count(), 0);
    QCOMPARE(model->rowCount(), 3);
    CShowInfo show;
    QVERIFY(model->getShowById(QStringLiteral("show-a"), show));

    model->refreshShowList();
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
    QSignalSpy answers(model, qOverload<int, ContentDelErrorMap>(&CCustomShowItemModel::signalShowDeleteErrors));
    model->item(0, 0)->setCheckState(Qt::Checked);
    model->item(2, 0)->setCheckState(Qt::Checked);
    QVERIFY(model->checkIfItemsAreSelected());
    model->getShowDeleteErrors();
    QVERIFY(answers.wait(10000));
    QCOMPARE(m_road.requests("GetDeleteShowErrors"), std::size_t(2));
    const auto errors = answers.first().at(1).value<ContentDelErrorMap>();
    QCOMPARE(errors.keys(), (QStringList {"show-a", "show-t2"}));

    // A conflict naming an id the list does not hold has an empty title.
    QSignalSpy items(model, qOverload<DeleteItemList, QString>(&CCustomShowItemModel::signalShowDeleteErrors));
    model->getShowDetails({{QStringLiteral("show-a"), {InUse}}, {QStringLiteral("gone"), {InUse}}});
    QCOMPARE(items.count(), 1);
    const auto list = items.first().at(0).value<DeleteItemList>();
    QCOMPARE(items.first().at(1).toString(), QStringLiteral("SHOW"));
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).id, QStringLiteral("gone"));
    QCOMPARE(list.at(0).title, QString());
    QCOMPARE(list.at(1).title, QStringLiteral("Evening"));
    QCOMPARE(list.at(1).errorCodes, QVector<quint32> {InUse});

    // A delete answer removes its row; an empty list sends nothing.
    model->deleteMultiple({});
    model->deleteMultiple({QStringLiteral("show-t2")});
    QTRY_COMPARE(model->rowCount(), 2);
    QCOMPARE(m_road.requests("DeleteShow2"), std::size_t(1));
    CShowInfo show;
    QVERIFY(!model->getShowById(QStringLiteral("show-t2"), show));
    QVERIFY(model->isShowTitleAvailable(QStringLiteral("Evening")) == false);
}

PENDREL_GUI_TEST_MAIN(TestRoadContentModels)
#include "tst_roadcontentmodels.moc"
