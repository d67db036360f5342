// The logout box centred over the main window, and the update box's look.
#include "CLogoutIndicator.h"
#include "CUpdateStatusDialog.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QFile>
#include <QLabel>

class TestLogoutIndicator : public QObject
{
    Q_OBJECT
private slots:
    void centredOnTheWindow_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("800 x 600 at 0,0") << QRect(0, 0, 800, 600) << QRect(275, 270, 250, 60);
        QTest::newRow("moved") << QRect(100, 50, 800, 600) << QRect(375, 320, 250, 60);
        QTest::newRow("odd size") << QRect(0, 0, 801, 601) << QRect(275, 270, 250, 60);
    }
    void centredOnTheWindow()
    {
        QFETCH(QRect, window);
        QFETCH(QRect, expected);
        QCOMPARE(CLogoutIndicator::placement(window), expected);
    }

    void aSeparateFramelessWindowThatDoesNotBlock()
    {
        QWidget window;
        window.setGeometry(0, 0, 800, 600);
        QFile style(QStringLiteral(":/qss/basicwidgetstyle"));
        QVERIFY(style.open(QIODevice::ReadOnly));
        window.setStyleSheet(QString::fromUtf8(style.readAll()));
        CLogoutIndicator indicator(&window);
        QCOMPARE(indicator.objectName(), QStringLiteral("m_logoutIndicator"));
        QVERIFY(indicator.isWindow());
        QVERIFY(indicator.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(indicator.windowModality(), Qt::NonModal);
        QVERIFY(!indicator.isVisible());
        auto *message = indicator.findChild<QLabel *>(QStringLiteral("m_logoutMessage"));
        QCOMPARE(message->text(), QStringLiteral("Please wait, logout in progress"));
        QCOMPARE(message->alignment(), Qt::AlignCenter);

        window.show();
        indicator.setGeometry(CLogoutIndicator::placement(window.geometry()));
        indicator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&indicator));
        QCOMPARE(indicator.geometry(), CLogoutIndicator::placement(window.geometry()));
        QCOMPARE(indicator.geometry().center(), window.geometry().center());
        PendrelTest::saveGrab(&indicator, QStringLiteral("logout_indicator"));

        CUpdateStatusDialog update(&window);
        QCOMPARE(update.size(), QSize(350, 200));
        QCOMPARE(update.windowModality(), Qt::ApplicationModal);
        update.show();
        PendrelTest::saveGrab(&update, QStringLiteral("update_dialog"));
    }
};

PENDREL_GUI_TEST_MAIN(TestLogoutIndicator)
#include "tst_logoutindicator.moc"
