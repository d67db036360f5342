/*
 * Checks the placement of the context menu on a desktop of two screens, which needs a platform set
 * up before the application object exists. The entry function therefore writes a screen
 * configuration, points Qt's offscreen platform to it and only then creates the application and
 * runs the tests. The tests rely on those exact positions and sizes.
 */
#include "CCustomContextMenu.h"
#include "GuiTestMain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QtTest>

// Two 800 x 600 screens side by side, the second one at x 800.
class TestContextMenuTwoScreens : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The expected positions make sense only if the configuration was taken over.
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }

    void placementUsesTheDesktopAndThePointsScreen_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("expected");
        // 790 - 170 = 620, and the menu may reach to 820, across the inner border. At 1590 it
        // would end at 1620, beyond the desktop's 1600, so it starts at 1400.
        QTest::newRow("right edge of the first screen is no edge") << QPoint(790, 100) << QPoint(620, 100);
        QTest::newRow("right edge of the desktop") << QPoint(1590, 100) << QPoint(1400, 100);
        // 850 - 170 = 680 would lie on the first screen, so the menu is held at 800.
        QTest::newRow("left edge of the second screen") << QPoint(850, 100) << QPoint(800, 100);
        // 580 + 126 exceeds 600, which moves the top to 600 - 126 = 474.
        QTest::newRow("bottom of the second screen") << QPoint(1200, 580) << QPoint(1030, 474);
        QTest::newRow("below both screens") << QPoint(300, 900) << QPoint(130, 474);
    }
    void placementUsesTheDesktopAndThePointsScreen()
    {
        QFETCH(QPoint, point);
        CCustomContextMenu menu;
        for (const char *text : {"Play", "Rename", "Delete"})
            menu.addContextMenuAction(QString::fromLatin1(text));
        menu.setShape();
        QCOMPARE(menu.size(), QSize(200, 126));
        QTEST(menu.getRenderPos(point), "expected");
    }
};

PENDREL_TEST_ENTRY(int argc, char *argv[])
{
    PendrelTest::prepareEnvironment();
    QTemporaryFile config;
    if (!config.open())
        return 1;
    config.write(R"({"screens": [
        {"name": "left", "x": 0, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "right", "x": 800, "y": 0, "width": 800, "height": 600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]})");
    // The platform plugin opens the file by its name while QApplication is being constructed, so
    // the text must have left the buffer by then. The QTemporaryFile stays in scope, which keeps
    // the file on disk.
    config.flush();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    PendrelTest::prepareGuiApplication(app);
    TestContextMenuTwoScreens tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_contextmenutwoscreens.moc"
