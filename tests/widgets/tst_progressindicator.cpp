/*
 * Exercises a busy indicator whose capsules turn in steps of 30 degrees: when it paints, how its
 * angle moves, how starting, stopping and the delay affect each other, and how large a capsule is
 * for a given side. The tests turn it themselves through step() instead of waiting for a timer, so
 * the angle after each step is known. Painting is judged against a grab of an empty widget of the
 * same size, or by the grey value of single pixels at computed capsule positions.
 */
#include "CProgressIndicator.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QImage>
#include <QTimerEvent>
#include <QtMath>

namespace {

void step(CProgressIndicator &indicator)
{
    // sendEvent() runs the handler before step() returns, so the tests need neither an event loop
    // nor any waiting.
    QTimerEvent event(1);
    QCoreApplication::sendEvent(&indicator, &event);
}

QImage blankOf(QSize size)
{
    QWidget blank;
    blank.resize(size);
    return blank.grab().toImage();
}

// The pixel on the middle of the capsule that points angle degrees clockwise
// from twelve o'clock.
QPoint capsulePoint(const CProgressIndicator &indicator, int angle)
{
    const QRect capsule = CProgressIndicator::capsuleRect(qMin(indicator.width(),
                                                               indicator.height()));
    // The capsule at twelve o'clock lies above the origin, so its centre has a negative y. For
    // side 64 the rectangle runs from -31 to -13, which gives radius 22; at 60 degrees the point
    // is 19 right of and 11 above the widget's centre.
    const double radius = -capsule.center().y();
    const QPoint centre = indicator.rect().center();
    const double radians = qDegreesToRadians(double(angle));
    return centre + QPoint(qRound(radius * qSin(radians)), -qRound(radius * qCos(radians)));
}

} // namespace

class TestProgressIndicator : public QObject
{
    Q_OBJECT
private slots:
    void drawsOnlyWhenRunningOrAsked()
    {
        CProgressIndicator indicator;
        indicator.resize(64, 64);
        const QImage blank = blankOf(indicator.size());
        QCOMPARE(indicator.grab().toImage(), blank);

        indicator.startAnimation();
        QVERIFY(indicator.isAnimated());
        QVERIFY(indicator.grab().toImage() != blank);
        PendrelTest::saveGrab(&indicator, QStringLiteral("indicator-running"));

        step(indicator);
        step(indicator);
        QCOMPARE(indicator.getAngle(), 60);
        indicator.stopAnimation();
        QVERIFY(!indicator.isAnimated());
        QCOMPARE(indicator.grab().toImage(), blank);

        // Displayed when stopped: the capsules stay at the last angle, the
        // opaque one pointing at two o'clock.
        indicator.setDisplayedWhenStopped(true);
        const QImage stopped = indicator.grab().toImage();
        PendrelTest::saveGrab(&indicator, QStringLiteral("indicator-stopped-at-60"));
        QVERIFY(qGray(stopped.pixel(capsulePoint(indicator, 60))) < 80);
        // The next position clockwise holds the faintest capsule.
        QVERIFY(qGray(stopped.pixel(capsulePoint(indicator, 90))) > 180);
    }

    void turnsThirtyDegreesPerStep()
    {
        CProgressIndicator indicator;
        indicator.startAnimation();
        for (int i = 0; i < 13; ++i)
            step(indicator);
        // 13 steps make 390 degrees, which wraps past the full circle to 30.
        QCOMPARE(indicator.getAngle(), 30);
        // Starting again only resets the angle.
        indicator.startAnimation();
        QCOMPARE(indicator.getAngle(), 0);
        QVERIFY(indicator.isAnimated());
    }

    void delayDoesNotStartAStoppedIndicator()
    {
        CProgressIndicator indicator;
        indicator.setAnimationDelay(100);
        QVERIFY(!indicator.isAnimated());
        QCOMPARE(indicator.property("delay").toInt(), 100);
        indicator.startAnimation();
        // Changing the delay while running must leave the indicator running.
        indicator.setAnimationDelay(60);
        QVERIFY(indicator.isAnimated());
        QCOMPARE(indicator.animationDelay(), 60);
    }

    void capsuleShape_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QRect>("capsule");
        // outer = (side - 1) / 2, inner = 0.4 outer, length = outer - inner.
        QTest::newRow("20, thick") << 20 << QRect(-1, -9, 2, 6);
        QTest::newRow("32, thick") << 32 << QRect(-1, -15, 3, 9);
        QTest::newRow("33, thin") << 33 << QRect(-1, -16, 2, 10);
        // Worked through in whole numbers: outer is 63 / 2 = 31, inner is 12, so the capsule
        // starts at y = -31 and is 19 long.
        QTest::newRow("64, thin") << 64 << QRect(-2, -31, 4, 19);
        QTest::newRow("1, nothing") << 1 << QRect(0, 0, 0, 0);
    }

    void capsuleShape()
    {
        QFETCH(int, side);
        QFETCH(QRect, capsule);
        QCOMPARE(CProgressIndicator::capsuleRect(side), capsule);
    }

    void defaults()
    {
        CProgressIndicator indicator;
        QCOMPARE(indicator.sizeHint(), QSize(20, 20));
        QCOMPARE(indicator.heightForWidth(37), 37);
        QCOMPARE(indicator.focusPolicy(), Qt::NoFocus);
        QCOMPARE(indicator.color(), QColor(Qt::black));
        QCOMPARE(indicator.animationDelay(), 40);
        QVERIFY(!indicator.isDisplayedWhenStopped());
    }
};

PENDREL_GUI_TEST_MAIN(TestProgressIndicator)
#include "tst_progressindicator.moc"
