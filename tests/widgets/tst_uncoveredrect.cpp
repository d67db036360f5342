// What part of a widget the widgets stacked above it leave open.
#include "GuiTestMain.h"
#include "UncoveredRect.h"

#include <QWidget>

class TestUncoveredRect : public QObject
{
    Q_OBJECT
private slots:
    // A window holds a box at (10, 10), the box holds the widget at (0, 0),
    // 200 x 20, and one more widget, the cover, given in the box's or the
    // window's coordinates. The widget is created after a cover "below"
    // (stacked under it) and before the others.
    void openPart_data()
    {
        QTest::addColumn<QString>("coverStands");
        QTest::addColumn<QRect>("cover");
        QTest::addColumn<bool>("coverShown");
        QTest::addColumn<QRect>("open");

        const QRect whole(0, 0, 200, 20);
        QTest::newRow("nothing over it") << QString() << QRect() << true << whole;
        QTest::newRow("over its right end") << "above" << QRect(170, 4, 26, 32) << true << QRect(0, 0, 170, 20);
        QTest::newRow("over its left end") << "above" << QRect(-5, 0, 25, 20) << true << QRect(20, 0, 180, 20);
        QTest::newRow("over its bottom") << "above" << QRect(0, 15, 300, 20) << true << QRect(0, 0, 200, 15);
        QTest::newRow("across, more open on the right")
            << "above" << QRect(40, 0, 10, 20) << true << QRect(50, 0, 150, 20);
        QTest::newRow("over all of it") << "above" << QRect(-1, -1, 300, 30) << true << QRect();
        QTest::newRow("beside it") << "above" << QRect(200, 0, 30, 20) << true << whole;
        QTest::newRow("hidden") << "above" << QRect(170, 4, 26, 32) << false << whole;
        QTest::newRow("stacked under it") << "below" << QRect(170, 4, 26, 32) << true << whole;
        // In the window's coordinates: the box stands at (10, 10).
        QTest::newRow("over its parent's right end")
            << "over the box" << QRect(180, 14, 26, 32) << true << QRect(0, 0, 170, 20);
    }

    void openPart()
    {
        QFETCH(QString, coverStands);
        QFETCH(QRect, cover);
        QFETCH(bool, coverShown);
        QFETCH(QRect, open);

        QWidget window;
        window.resize(400, 100);
        auto *box = new QWidget(&window);
        box->setGeometry(10, 10, 300, 60);
        QWidget *below = coverStands == QLatin1String("below") ? new QWidget(box) : nullptr;
        auto *widget = new QWidget(box);
        widget->setGeometry(0, 0, 200, 20);
        QWidget *coverWidget = below;
        if (coverStands == QLatin1String("above"))
            coverWidget = new QWidget(box);
        else if (coverStands == QLatin1String("over the box"))
            coverWidget = new QWidget(&window);
        if (coverWidget) {
            coverWidget->setGeometry(cover);
            coverWidget->setVisible(coverShown);
        }
        window.show();
        QCOMPARE(uncoveredRect(widget), open);
    }
};

PENDREL_GUI_TEST_MAIN(TestUncoveredRect)
#include "tst_uncoveredrect.moc"
