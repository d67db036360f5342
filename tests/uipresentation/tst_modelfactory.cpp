// The model factory: one model per getter until the factory goes, the
// models made lazily and registered with their mediators, a double
// destroyInstance, and fresh models after it.
#include "CApplication.h"
#include "CCacheData.h"
#include "CCplInfo.h"
#include "CCustomCplItemModel.h"
#include "CCustomKdmItemModel.h"
#include "CCustomShowItemModel.h"
#include "CErrorStatusModel.h"
#include "CIngestJobInfo.h"
#include "CIngestModel.h"
#include "CKdmInfo.h"
#include "CModelFactory.h"
#include "CNewIngestModel.h"
#include "CRecordingCommandHandler.h"
#include "CShowInfo.h"
#include "CSmsMediatorManager.h"
#include "GuiTestMain.h"

#include <QPointer>
#include <QSignalSpy>

using PendrelTest::CRecordingCommandHandler;

// The factory is a singleton that owns its models, and the tests watch it from two sides: QPointer
// shows when a model is deleted, and the recording handler shows which lists a new model asks the
// server for. No server answers, so the models stay empty.
class TestModelFactory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CApplication::m_cache = new CCacheData;
        // Set up before the first getter is called, because a new model may send its request
        // through the mediators at once.
        m_mediators = std::make_unique<CSmsMediatorManager>(&m_handler);
        CApplication::m_smsMediator = m_mediators.get();
    }
    void cleanupTestCase()
    {
        // The models are registered with the mediators, so the factory deletes them while the
        // mediators and the cache still exist.
        CModelFactory::destroyInstance();
        CApplication::m_smsMediator = nullptr;
        m_mediators.reset();
        delete CApplication::m_cache;
        CApplication::m_cache = nullptr;
    }
    // Runs after each test, failed or not, so the next one starts without a factory. A test may
    // already have destroyed it, which makes this a second call that must do no harm.
    void cleanup() { CModelFactory::destroyInstance(); }

    void gettersGiveOneModelEachUntilTheFactoryGoes()
    {
        CModelFactory *factory = CModelFactory::instance();
        QCOMPARE(CModelFactory::instance(), factory);
        // A QPointer turns null when its object is deleted, so the models can still be checked
        // after the factory has gone; a plain pointer would dangle.
        QPointer<QObject> models[] = {factory->getShowModel(), factory->getCplModel(), factory->getKdmModel(),
            factory->getIngestModel(), factory->getNewIngestModel(), factory->getErrorStatusModel()};
        QCOMPARE(factory->getShowModel(), models[0].data());
        QCOMPARE(factory->getCplModel(), models[1].data());
        QCOMPARE(factory->getKdmModel(), models[2].data());
        QCOMPARE(factory->getIngestModel(), models[3].data());
        QCOMPARE(factory->getNewIngestModel(), models[4].data());
        QCOMPARE(factory->getErrorStatusModel(), models[5].data());
        // Without a parent, no other QObject deletes the models. Their lifetime rests with the
        // factory.
        for (const QPointer<QObject> &model : models)
            QVERIFY(!model->parent());

        CModelFactory::destroyInstance();
        for (const QPointer<QObject> &model : models)
            QVERIFY(model.isNull());
        CModelFactory::destroyInstance();

        // The new factory is not compared with the old address, since the allocator may hand out
        // the same memory again. A new, empty show model is the proof instead.
        CModelFactory *fresh = CModelFactory::instance();
        QPointer<CCustomShowItemModel> show = fresh->getShowModel();
        QVERIFY(show);
        QCOMPARE(show->rowCount(), 0);
    }

    void aModelNeverAskedForIsNeverMade()
    {
        m_handler.clear();
        CModelFactory::instance()->getCplModel();
        CModelFactory::instance()->getCplModel();
        QCOMPARE(m_handler.calls().size(), 1); // one model made, one list asked for
        QCOMPARE(m_handler.calls().first().operation, QStringLiteral("getCplList"));
        CModelFactory::destroyInstance();

        m_handler.clear();
        // Asks for the show model alone. A composition or key list request in the record would
        // mean that the factory had made those models too.
        CModelFactory::instance()->getShowModel();
        CModelFactory::destroyInstance();
        // Only the composition and key models ask for their list when made.
        for (const auto &call : m_handler.calls())
            QVERIFY2(call.operation != QLatin1String("getCplList")
                    && call.operation != QLatin1String("getKdmList"),
                qPrintable(call.operation));
    }

    void columnsAndStandInAnswers()
    {
        CModelFactory *factory = CModelFactory::instance();
        // Views address columns by number, so a changed count here is a hint to check the code
        // that uses them.
        QCOMPARE(factory->getShowModel()->columnCount(), 10);
        QCOMPARE(factory->getCplModel()->columnCount(), 13);
        QCOMPARE(factory->getKdmModel()->columnCount(), 10);
        QCOMPARE(factory->getIngestModel()->columnCount(), 8);
        QCOMPARE(factory->getNewIngestModel()->columnCount(), 13); // with the issue dates
        QCOMPARE(factory->getErrorStatusModel()->columnCount(), 5);

        CIngestJobInfo job;
        // With empty models an unknown id has to be reported by returning false.
        QVERIFY(!factory->getIngestModel()->getIngestJobById(QStringLiteral("job-1"), job));
        CCplInfo cpl;
        CShowInfo show;
        CKdmInfo kdm;
        CNewIngestModel *newIngest = factory->getNewIngestModel();
        QVERIFY(!newIngest->getCplById(QStringLiteral("cpl-1"), cpl));
        QVERIFY(!newIngest->getShowById(QStringLiteral("show-1"), show));
        QVERIFY(!newIngest->getKdmById(QStringLiteral("kdm-1"), kdm));
        CErrorStatusModel *status = factory->getErrorStatusModel();
        // Before any error has been reported, the status model gives the icons for normal
        // operation.
        QCOMPARE(status->getHardwareCurrentStatusIcon(), QStringLiteral(":/images/projectorOk"));
        QCOMPARE(status->getOperatorCurrentStatusIcon(), QStringLiteral(":/images/operator"));
    }

private:
    // Declared before m_mediators, so it is destroyed after the object that points to it.
    CRecordingCommandHandler m_handler;
    std::unique_ptr<CSmsMediatorManager> m_mediators;
};

PENDREL_GUI_TEST_MAIN(TestModelFactory)
#include "tst_modelfactory.moc"
