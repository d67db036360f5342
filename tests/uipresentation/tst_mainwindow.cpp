/*
 * Checks the main window singleton against a simulated screen of 1280 x 1024 pixels: where it
 * opens, what it stores in the cache and how it quits. The placement of the previous run lives in
 * static members of CApplication and is read when the window is constructed, so those tests
 * destroy the window, set the members and let getInstance build a new one. Server answers are
 * simulated by calling the window's slots, and their effect is read back from the shared cache.
 * The entry point writes the screen description and selects the platform before it creates the
 * application object, because Qt reads both at that moment.
 */
#include "CApplication.h"
#include "CCacheData.h"
#include "CCredentialManager.h"
#include "CMainWindow.h"
#include "IApplicationObjects.h"
#include "PendrelTestMain.h"

#include <QFileInfo>
#include <QScreen>

namespace {

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The default placement. On the test screen its top left corner is at (240, 212), from (1280 -
// 800) / 2 and (1024 - 600) / 2.
QRect centred()
{
    QRect rect(0, 0, 800, 600);
    rect.moveCenter(available().center());
    return rect;
}

// A new main window built over the given placement of the previous run.
CMainWindow *rebuildWindow(const QRect &savedGeometry, int savedState)
{
    // The old instance has to go first, or getInstance would return it and the new values would
    // not be used. Pointers from an earlier call are invalid afterwards, and the caller does not
    // own the one returned.
    CMainWindow::destroyInstance();
    CApplication::m_applicationGeometry = savedGeometry;
    CApplication::m_applicationWindowStates = savedState;
    return CMainWindow::getInstance();
}

// Stands in for the start routine's objects: counts how often the
// application object stops the command engine.
class CountingApplicationObjects : public IApplicationObjects
{
public:
    void init(const QString &, int) override { }
    void cleanUp() override { ++cleanUps; }
    void destroyInstances() override { }

    int cleanUps = 0;
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CApplication::setApplicationPath(qEnvironmentVariable("PENDREL_APP_DIR"));
        CCredentialManager::getInstance()->reset();
        CApplication::m_cache = new CCacheData;
    }

    void cleanupTestCase()
    {
        // The window goes before the cache, because its slots write there.
        CMainWindow::destroyInstance();
        delete CApplication::m_cache;
        CApplication::m_cache = nullptr;
    }

    void savedPlacement_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<bool>("taken");
        QTest::newRow("on the desktop") << QRect(10, 20, 800, 600) << true;
        // Some overlap is enough. This rectangle ends at (99, 99), so a corner of 100 x 100 pixels
        // is on the screen and the placement is kept.
        QTest::newRow("partly on the desktop") << QRect(-700, -500, 800, 600) << true;
        QTest::newRow("never saved") << QRect() << false;
        QTest::newRow("off the desktop") << QRect(20000, 20000, 800, 600) << false;
        // The right edge lies left of the left edge, which gives a width of 10 - 300 + 1 = -289.
        // Such an invalid rectangle is treated like one that was not saved.
        QTest::newRow("inverted") << QRect(QPoint(300, 300), QPoint(10, 10)) << false;
    }
    void savedPlacement()
    {
        QFETCH(QRect, saved);
        QFETCH(bool, taken);
        CMainWindow *window = rebuildWindow(saved, 0);
        QCOMPARE(window->geometry(), taken ? saved : centred());
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        // Equal minimum and maximum sizes fix the window at 800 x 600.
        QCOMPARE(window->minimumSize(), QSize(800, 600));
        QCOMPARE(window->maximumSize(), QSize(800, 600));
    }

    void savedWindowStateGoesWithSavedGeometry()
    {
        QCOMPARE(int(rebuildWindow(QRect(10, 20, 800, 600), Qt::WindowFullScreen)->windowState()),
                 int(Qt::WindowFullScreen));
        // A saved state without a usable geometry is dropped, so the window opens in its normal
        // state at the default place.
        QCOMPARE(int(rebuildWindow(QRect(), Qt::WindowFullScreen)->windowState()), int(Qt::WindowNoState));
    }

    void resolution_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("requested"); // an invalid size: nothing changes
        QTest::newRow("lower-case x") << "640x480" << QSize(640, 480);
        QTest::newRow("upper-case X") << "640X480" << QSize(640, 480);
        QTest::newRow("larger than the screen") << "9000x9000" << QSize(9000, 9000);
        // Both parts around the "x" are empty and count as 0. QSize(0, 0) is still valid in Qt, so
        // the window does move: its top left corner goes to the middle of the screen, (640, 512).
        QTest::newRow("empty parts") << "x" << QSize(0, 0);
        // Text that does not split into exactly two parts is ignored, and the window stays
        // centred.
        QTest::newRow("one number") << "1024" << QSize(-1, -1);
        QTest::newRow("three numbers") << "1024x768x1" << QSize(-1, -1);
        QTest::newRow("empty") << "" << QSize(-1, -1);
    }
    void resolution()
    {
        QFETCH(QString, text);
        QFETCH(QSize, requested);
        CMainWindow *window = rebuildWindow(QRect(), 0);
        window->setMainWindowResolution(text);
        QRect expected = centred();
        if (requested.isValid()) {
            // The requested size merely positions the window, which itself stays 800 x 600. For
            // 640x480 the corner is at ((1280 - 640) / 2, (1024 - 480) / 2) = (320, 272). A size
            // beyond the screen would give a negative offset, which is raised to 0.
            expected = QRect(qMax(0, (available().width() - requested.width()) / 2),
                             qMax(0, (available().height() - requested.height()) / 2), 800, 600);
        }
        QCOMPARE(window->geometry(), expected);
    }

    // On the test screen of 1280 x 1024 pixels.
    void resolutionOnAKnownScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPoint>("position"); // (-1, -1): unchanged
        // Fixed numbers, so this test does not repeat the window's formula: (1280 - 1024) / 2 =
        // 128 and (1024 - 768) / 2 = 128.
        QTest::newRow("1024x768") << "1024x768" << QPoint(128, 128);
        QTest::newRow("1024X768") << "1024X768" << QPoint(128, 128);
        QTest::newRow("1024") << "1024" << QPoint(-1, -1);
        QTest::newRow("1024x768x1") << "1024x768x1" << QPoint(-1, -1);
        QTest::newRow("empty") << "" << QPoint(-1, -1);
        QTest::newRow("larger than the screen") << "2000x2000" << QPoint(0, 0);
    }
    void resolutionOnAKnownScreen()
    {
        QFETCH(QString, text);
        QFETCH(QPoint, position);
        // The positions in the table hold for this screen alone, so a different one is reported
        // here rather than as a wrong placement.
        QCOMPARE(available().size(), QSize(1280, 1024));
        CMainWindow *window = rebuildWindow(QRect(), 0);
        window->setMainWindowResolution(text);
        const QPoint expected = position == QPoint(-1, -1) ? centred().topLeft() : position;
        QCOMPARE(window->geometry(), QRect(expected, QSize(800, 600)));
    }

    void onlyAnsweredStatusIsCached_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("cached");
        QTest::newRow("answered") << 0 << true;
        QTest::newRow("no server") << 1 << false;
        QTest::newRow("server error") << 42 << false;
    }
    void onlyAnsweredStatusIsCached()
    {
        QFETCH(int, result);
        QFETCH(bool, cached);
        // Empty values replace whatever an earlier row or test left in the cache. Otherwise a
        // leftover "Screen 4" would look like a failed answer that had been stored.
        CApplication::m_cache->updateMainStatusCache(CMainStatus());
        CApplication::m_cache->updateProductInfo(CProductInformation());
        CMainWindow *window = CMainWindow::getInstance();

        CMainStatus status;
        status.setAuditoriumName(QStringLiteral("Screen 4"));
        window->slotMainStatus(result, status);
        CProductInformation info;
        info.setSerialNumber(QStringLiteral("SN-17"));
        window->slotProductInfo(result, info);

        CMainStatus cachedStatus;
        CApplication::m_cache->getMainStatus(cachedStatus);
        CProductInformation cachedInfo;
        CApplication::m_cache->getProductInfo(cachedInfo);
        QCOMPARE(cachedStatus.getAuditoriumName(), cached ? QStringLiteral("Screen 4") : QString());
        QCOMPARE(cachedInfo.getSerialNumber(), cached ? QStringLiteral("SN-17") : QString());
    }

    void failedConnectionForgetsProductInfo()
    {
        CMainWindow *window = CMainWindow::getInstance();
        CProductInformation info;
        info.setSerialNumber(QStringLiteral("SN-17"));
        window->slotProductInfo(0, info);

        // A successful connection keeps the product information; the failed one below empties it,
        // so the data of a lost server is not shown as current.
        window->slotConnectionStatus(0);
        CProductInformation cached;
        CApplication::m_cache->getProductInfo(cached);
        QCOMPARE(cached.getSerialNumber(), QStringLiteral("SN-17"));

        window->slotConnectionStatus(1);
        // The same object is filled again. It still holds "SN-17" from the check above, so an
        // empty serial number shows that the cached value was really replaced.
        CApplication::m_cache->getProductInfo(cached);
        QCOMPARE(cached.getSerialNumber(), QString());
    }

    // Both ways out (the quit slot, and closing the window) write the access
    // file and hide the window.
    void quitWritesAccessFileAndHides_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("quit slot") << false;
        QTest::newRow("window closed") << true;
    }
    // Quitting writes the access file, hides the window and stops the
    // command engine through the application object.
    void quitWritesAccessFileAndHides()
    {
        QFETCH(bool, byClose);
        const QString accessFile = CApplication::getApplicationPath() + QStringLiteral("user_accessmanagement.xml");
        // A file left by an earlier row would satisfy the final check, so it is removed first.
        QFile::remove(accessFile);
        CMainWindow *window = rebuildWindow(QRect(), 0);
        window->setupUI(QStringLiteral(":/qss/basicwidgetstyle"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!window->styleSheet().isEmpty());

        CountingApplicationObjects objects;
        // Registered before the quit begins, since the quit calls cleanUp through this pointer.
        CApplication::setApplicationObjects(&objects);
        if (byClose)
            window->close();
        else
            window->slotQuitApplication();
        // The file is written off the GUI thread, and the quit ends once it
        // is, hiding the window: the command engine is stopped through the
        // application object.
        QTRY_COMPARE(objects.cleanUps, 1);
        QVERIFY(!window->isVisible());
        CApplication::setApplicationObjects(nullptr);
        QVERIFY(QFileInfo::exists(accessFile));
    }
};

// The offscreen platform with one screen of 1280 x 1024 pixels.
PENDREL_TEST_ENTRY(int argc, char *argv[])
{
    // Called first, so that the platform chosen below is set after whatever the preparation puts
    // into the environment.
    const QString sandbox = PendrelTest::prepareEnvironment();
    const QString screens = sandbox + QStringLiteral("/screens.json");
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // A device pixel ratio of 1 and 96 dpi keep logical and physical pixels equal, which the fixed
    // positions in the tests rely on.
    file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing flushes the text to disk before the platform plugin opens the file.
    file.close();
    // Has to come before QApplication, whose constructor loads the platform plugin and reads this
    // variable.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens.toLocal8Bit());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestMainWindow tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_mainwindow.moc"
