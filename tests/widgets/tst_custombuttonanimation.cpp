/*
 * Checks a ring-shaped indicator that shows a status by its colour and a running confirmation by a
 * shrinking yellow arc. The tests call the timer's slot directly, so that ten steps pass without
 * waiting, and read single pixels from a grabbed image. While a confirmation runs, status changes
 * are ignored; when it ends or is stopped, the ring is idle again and signalAnimationStop has been
 * sent. A status change outside a confirmation sends that signal as well.
 */
#include "CCustomButtonAnimation.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QImage>
#include <QSignalSpy>
#include <QTimer>
#include <QtMath>

namespace {

using State = CCustomButtonAnimation::ButtonAnimationState;

// Performs one countdown step by calling the slot by its name. A renamed slot would still compile
// and would fail here at run time.
void tick(CCustomButtonAnimation &ring)
{
    QVERIFY(QMetaObject::invokeMethod(&ring, "slotWarningAnimationTimeout"));
}

// Finds the timer by its object name and gives null if no child carries it.
QTimer *timerOf(CCustomButtonAnimation &ring)
{
    return ring.findChild<QTimer *>(QStringLiteral("m_animationTimer"));
}

// The pixel in the middle of the ring's pen at angle degrees counter-clockwise
// from three o'clock, on a 100 x 100 ring (radius 44 around (50, 50)).
QColor ringPixel(const QImage &image, int angle)
{
    const double radians = qDegreesToRadians(double(angle));
    // The sine is subtracted because y grows downwards in an image: 90 degrees gives (50, 6), the
    // top of the ring.
    return image.pixelColor(qRound(50 + 44 * qCos(radians)), qRound(50 - 44 * qSin(radians)));
}

} // namespace

class TestCustomButtonAnimation : public QObject
{
    Q_OBJECT
private slots:
    void ringColours_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("idle") << int(CCustomButtonAnimation::ButtonIdle) << QColor(245, 245, 238);
        QTest::newRow("transition")
            << int(CCustomButtonAnimation::ButtonTransition) << QColor(244, 164, 96);
        QTest::newRow("active") << int(CCustomButtonAnimation::ButtonActive) << QColor(143, 173, 197);
    }

    void ringColours()
    {
        QFETCH(int, status);
        QFETCH(QColor, colour);
        CCustomButtonAnimation ring(100, 100);
        QCOMPARE(ring.size(), QSize(100, 100));
        ring.setButtonStatus(State(status));
        const QImage image = ring.grab().toImage();
        // Eight points around the circle show that the ring is closed and has one colour.
        for (int angle = 0; angle < 360; angle += 45)
            QCOMPARE(ringPixel(image, angle), colour);
        PendrelTest::saveGrab(&ring, QStringLiteral("ring-%1").arg(QTest::currentDataTag()));
    }

    void confirmationShrinksForTenSteps()
    {
        CCustomButtonAnimation ring(100, 100);
        ring.setButtonStatus(CCustomButtonAnimation::ButtonActive);
        QSignalSpy stops(&ring, &CCustomButtonAnimation::signalAnimationStop);
        ring.startAnimation();
        QVERIFY(ring.isAnimating());
        QCOMPARE(ring.getButtonStatus(), CCustomButtonAnimation::ButtonWarning);
        QVERIFY(timerOf(ring)->isActive());
        // Ten steps of 100 ms make the confirmation last about one second.
        QCOMPARE(timerOf(ring)->interval(), 100);

        // Three of ten steps remove 3 * 36 = 108 degrees, counted from twelve o'clock: the arc
        // from 90 to 198 is gone.
        tick(ring);
        tick(ring);
        tick(ring);
        // Seven tenths left: from 198 degrees round to twelve o'clock (450).
        const QImage image = ring.grab().toImage();
        PendrelTest::saveGrab(&ring, QStringLiteral("ring-confirmation-after-three-steps"));
        const QColor yellow(Qt::yellow);
        // 360 + 80 = 440 lies just before the end at 450; the angle 0 is the same point as 360 and
        // belongs to the arc too.
        for (int angle : {0, 225, 270, 315, 360 + 80})
            QCOMPARE(ringPixel(image, angle), yellow);
        // These angles lie in the part already removed, and 190 is close to its border at 198.
        for (int angle : {100, 135, 180, 190})
            QVERIFY2(ringPixel(image, angle) != yellow, qPrintable(QString::number(angle)));

        // Starting again does not restart the countdown; a status is ignored.
        ring.startAnimation();
        QCOMPARE(ring.getRemainingTicks(), 7);
        ring.setButtonStatus(CCustomButtonAnimation::ButtonTransition);
        QCOMPARE(ring.getButtonStatus(), CCustomButtonAnimation::ButtonWarning);
        QCOMPARE(stops.count(), 0);

        // With the three steps above this makes nine, so the ring must still be running; the tenth
        // step below ends it.
        for (int i = 0; i < 6; ++i)
            tick(ring);
        QVERIFY(ring.isAnimating());
        QCOMPARE(stops.count(), 0);
        tick(ring);
        QVERIFY(!ring.isAnimating());
        QVERIFY(!timerOf(ring)->isActive());
        QCOMPARE(ring.getButtonStatus(), CCustomButtonAnimation::ButtonIdle);
        QCOMPARE(stops.count(), 1);
        const QImage after = ring.grab().toImage();
        for (int angle = 0; angle < 360; angle += 45)
            QCOMPARE(ringPixel(after, angle), QColor(245, 245, 238));

        // After the confirmation a status shows again.
        ring.setButtonStatus(CCustomButtonAnimation::ButtonActive);
        QCOMPARE(ring.getButtonStatus(), CCustomButtonAnimation::ButtonActive);
        // The second signal comes from the status change itself, although no confirmation was
        // running any more.
        QCOMPARE(stops.count(), 2);
    }

    void statusChanges_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("stops");
        QTest::newRow("unchanged is ignored")
            << int(CCustomButtonAnimation::ButtonIdle) << int(CCustomButtonAnimation::ButtonIdle) << 0;
        QTest::newRow("a change stops and shows")
            << int(CCustomButtonAnimation::ButtonIdle) << int(CCustomButtonAnimation::ButtonActive)
            << 1;
    }

    void statusChanges()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, stops);
        CCustomButtonAnimation ring(60, 60);
        // A new ring is already idle, so this sets the starting point without a change. The spy is
        // created afterwards and counts the second call alone.
        ring.setButtonStatus(State(from));
        QSignalSpy spy(&ring, &CCustomButtonAnimation::signalAnimationStop);
        ring.setButtonStatus(State(to));
        QCOMPARE(spy.count(), stops);
        QCOMPARE(int(ring.getButtonStatus()), to);
    }

    void stopEndsTheConfirmation()
    {
        CCustomButtonAnimation ring(60, 60);
        QSignalSpy spy(&ring, &CCustomButtonAnimation::signalAnimationStop);
        // The signal is sent even without a running confirmation, so a receiver cannot take it as
        // proof that one has ended.
        ring.stopAnimation(); // also when nothing runs
        QCOMPARE(spy.count(), 1);
        ring.startAnimation();
        tick(ring);
        ring.stopAnimation();
        QCOMPARE(spy.count(), 2);
        QVERIFY(!ring.isAnimating());
        QCOMPARE(ring.getButtonStatus(), CCustomButtonAnimation::ButtonIdle);
        // A new confirmation counts ten steps again.
        ring.startAnimation();
        // One step had been used before the stop; a count of 9 here would mean that the old
        // countdown went on.
        QCOMPARE(ring.getRemainingTicks(), 10);
    }
};

PENDREL_GUI_TEST_MAIN(TestCustomButtonAnimation)
#include "tst_custombuttonanimation.moc"
