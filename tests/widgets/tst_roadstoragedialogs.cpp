// The check box's Abort button through the RAID mediator and the command
// engine to the simulator.
#include "AdapterTestServer.h"
#include "CApplication.h"
#include "CCommandManager.h"
#include "CDataObjectRegistration.h"
#include "CFsckStatusDialog.h"
#include "CSmsMediatorManager.h"
#include "CWebServiceProxy.h"
#include "IRaidMediatorInterface.h"
#include "PendrelTestMain.h"
#include "TestLog.h"

#include <QPushButton>

#include <memory>

// Clicks the dialog's button and waits until the simulator has logged one CancelFileSystemCheck
// request. The dialog only emits a signal; the test connects it to the RAID mediator, whose
// command goes through the engine and adapter to the server.
class TestRoadStorageDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        CDataObjectRegistration::registerDataObjects();
        AdapterTestServer::writeMonitorPasswordFile();
    }

    void abortReachesTheServerOnce()
    {
        AdapterTestServer env;
        QVERIFY2(env.server.started(), env.server.error().c_str());
        std::unique_ptr<CWebServiceProxy> adapter = env.adapter();
        CCommandManager engine;
        engine.init(adapter.get());
        // Declared before the dialog and so destroyed after it, which keeps the raid pointer
        // captured by the lambda valid for as long as the signal can fire.
        CSmsMediatorManager mediators(engine.getCommandHandler());
        IRaidMediatorInterface *raid = mediators.getRaidMediator();

        QWidget window;
        CFsckStatusDialog dialog(&window);
        connect(&dialog, &CFsckStatusDialog::signalCancelFsck, this, [raid] { raid->cancelFileSystemCheck(); });
        dialog.findChild<QPushButton *>()->click();
        QTRY_COMPARE(env.sim.requestLog().count("CancelFileSystemCheck"), std::size_t(1));
        // Stopped by hand while the mediators, adapter and server are all still alive.
        engine.shutDown();
    }
};

PENDREL_TEST_MAIN(TestRoadStorageDialogs)
#include "tst_roadstoragedialogs.moc"
