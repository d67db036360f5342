/*
 * Plays finger gestures and timer ticks to a FlickCharm and checks how a scroll area moves under
 * it. Mouse events go straight to the area's viewport, and time comes from a manual clock that
 * advances only when a test says so, which makes speeds and distances exact numbers. A gesture
 * leads from Idle through Dragging to Coasting; a press on a coasting list leads to Catching, and
 * from there on to Coasting or back to Dragging. The clock must be handed to the charm before the
 * gesture it is to time.
 */
#include "FlickCharm.h"
#include "ManualFlickTimeSource.h"
#include "PendrelTestMain.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimerEvent>

namespace {

// A scroll area of a given height of contents that counts the mouse events
// its viewport hands on.
class CountingArea : public QAbstractScrollArea
{
public:
    // Starts in the middle of the range, so a drag can move the contents either way. With the
    // default of 100000 a single flick comes to rest long before an end.
    explicit CountingArea(int maximum = 100000)
    {
        resize(200, 300);
        verticalScrollBar()->setRange(0, maximum);
        verticalScrollBar()->setValue(maximum / 2);
    }
    int value() const { return verticalScrollBar()->value(); }

    // These rise only for events that were not swallowed on the viewport, so they show what the
    // charm lets through.
    int presses = 0;
    int releases = 0;
    int doubleClicks = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    void mouseDoubleClickEvent(QMouseEvent *) override { ++doubleClicks; }
};

// Delivers the event before it returns, so its effect can be checked in the next statement. As in
// real events, a move names no button of its own and has the held ones in buttons, while a release
// no longer has its button there.
void send(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, buttons, modifiers);
    QCoreApplication::sendEvent(target, &event);
}

// A finger on one area: presses, moves and releases on its viewport, with
// the charm's clock advanced between them.
class Finger
{
public:
    // Owns neither of the two; both must outlive the finger's last use.
    Finger(QAbstractScrollArea *area, ManualFlickTimeSource *clock) : m_area(area), m_clock(clock) {}
    void press(int y) { send(m_area->viewport(), QEvent::MouseButtonPress, {50, y}, Qt::LeftButton, Qt::LeftButton); }
    void move(int y, int afterMs = 0)
    {
        // The clock goes first, so the charm sees the move afterMs later than the event before it.
        // Press and release take no time of their own.
        m_clock->advance(afterMs);
        send(m_area->viewport(), QEvent::MouseMove, {50, y}, Qt::NoButton, Qt::LeftButton);
    }
    void release(int y) { send(m_area->viewport(), QEvent::MouseButtonRelease, {50, y}, Qt::LeftButton, Qt::NoButton); }

private:
    QAbstractScrollArea *m_area;
    ManualFlickTimeSource *m_clock;
};

} // namespace

class TestFlickCharm : public QObject
{
    Q_OBJECT

private:
    // Shared by the test functions and not set back between them, so a test may rely on time
    // differences only, not on the time itself.
    ManualFlickTimeSource m_clock;

    // Stands in for the real timer: moves the clock and hands the charm a timer event with its own
    // ticker's id. The tests run no event loop, so no other ticks get in between.
    void tick(FlickCharm &charm, int afterMs = 15)
    {
        m_clock.advance(afterMs);
        QTimerEvent event(charm.tickerId());
        QCoreApplication::sendEvent(&charm, &event);
    }

    // Drags upwards at 2000 px/s (20 px per 10 ms) and lets go.
    void flickUp(Finger &finger)
    {
        finger.press(500);
        // Starts the drag and the sampling without taking any time, so the speed comes from the
        // two moves after it: 20 px in 10 ms each.
        finger.move(490);
        finger.move(470, 10);
        finger.move(450, 10);
        finger.release(450);
    }

private slots:
    void tapNeverCoastsAndReachesTheArea()
    {
        FlickCharm charm;
        charm.setTimeSource(&m_clock);
        CountingArea area;
        charm.activateOn(&area);
        Finger finger(&area, &m_clock);
        // The finger strays 3 px to either side of where it went down. That is too little for a
        // drag, although the two moves lie 6 px apart.
        finger.press(100);
        finger.move(103, 5);
        finger.move(97, 5);
        finger.release(97);
        QCOMPARE(charm.flickData(&area)->state, FlickState::Idle);
        QVERIFY(!charm.isTicking());
        QCOMPARE(area.presses, 1);
        QCOMPARE(area.releases, 1);
        // The work of activateOn(), as the area itself never sets this policy.
        QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void flickCoastsDeceleratesAndStopsAtTheEnd()
    {
        FlickCharm charm;
        charm.setTimeSource(&m_clock);
        CountingArea area(5000);
        area.verticalScrollBar()->setValue(1000);
        charm.activateOn(&area);
        Finger finger(&area, &m_clock);
        // The finger goes from 500 to 450, so the contents move from 1000 to 1050. Upward speeds
        // are negative while the scroll bar's value grows.
        flickUp(finger);
        // The fingers' way moved the contents by hand.
        QCOMPARE(area.value(), 1050);
        QCOMPARE(charm.flickData(&area)->state, FlickState::Coasting);
        QCOMPARE(charm.flickData(&area)->speed, QPoint(0, -2000));
        QVERIFY(charm.isTicking());

        // 2000 px/s for 15 ms are 30 px; after that the speed falls by 1 px/s for each
        // millisecond, here to 1985. The step is taken with the speed from before the braking.
        tick(charm);
        QCOMPARE(area.value(), 1080);
        QCOMPARE(charm.flickData(&area)->speed, QPoint(0, -1985));
        tick(charm, 100);
        QCOMPARE(area.value(), 1080 + 199); // 1985 px/s for 100 ms, rounded
        QCOMPARE(charm.flickData(&area)->speed, QPoint(0, -1885));

        // Coasting on: at -1000 px/s² the list comes to rest after
        // speed² / 2000 pixels, unless it meets the end first.
        int ticks = 0;
        // The bound of 1000 ticks only keeps a charm that never stops from hanging the test.
        while (charm.isTicking() && ticks < 1000) {
            tick(charm);
            ++ticks;
        }
        QCOMPARE(charm.flickData(&area)->state, FlickState::Idle);
        // From 1885 px/s, with 15 px/s less per tick, rest comes after about 126 ticks. The way
        // left is 1885² / 2000, about 1777 px; the margin around it allows for the rounding of
        // each step.
        QVERIFY(ticks > 100);
        QVERIFY(area.value() > 1279 + 1700 && area.value() < 1279 + 1900);

        // Into the end: the tick that cannot move it stops it.
        area.verticalScrollBar()->setValue(4900);
        // Ends at 4950, so the second tick reaches 5000. The list still counts as coasting then;
        // it takes one more tick, which finds nothing left to move, to stop it.
        flickUp(finger);
        for (int i = 0; i < 5 && area.value() < 5000; ++i)
            tick(charm);
        QCOMPARE(area.value(), 5000);
        QVERIFY(charm.isTicking());
        tick(charm);
        QCOMPARE(charm.flickData(&area)->state, FlickState::Idle);
        QVERIFY(!charm.isTicking());
    }

    // From the second sample on, the new speed is a quarter of the old plus three quarters of the
    // sample, held within 2500 px/s. For 20 px in 20 ms after 2000 px/s: 500 + 750 = 1250.
    void speedSamples_data()
    {
        QTest::addColumn<int>("firstMs");
        QTest::addColumn<int>("firstDy");
        QTest::addColumn<int>("secondMs");
        QTest::addColumn<int>("secondDy");
        QTest::addColumn<int>("firstSpeed");
        QTest::addColumn<int>("secondSpeed");
        // The first sample of a drag is taken as it is, even beyond the limit.
        QTest::newRow("first sample unclamped") << 1 << -10 << 1 << -10 << -10000 << -2500;
        QTest::newRow("blend clamped") << 10 << -20 << 10 << -40 << -2000 << -2500;
        QTest::newRow("blend within the limit") << 10 << -20 << 20 << -20 << -2000 << -1250;
        // A sample more than a second later counts as standing still; a
        // moving speed drops to a quarter.
        QTest::newRow("late sample") << 10 << -20 << 1001 << -500 << -2000 << -500;
        // 500 px in 1000 ms still count as 500 px/s: a quarter of 2000 plus three quarters of 500
        // make 875. One millisecond more and the sample is taken as zero.
        QTest::newRow("second exactly") << 10 << -20 << 1000 << -500 << -2000 << -875;
        // 3 px/s or less on an axis is noise.
        QTest::newRow("3 px/s is still") << 1000 << -3 << 1000 << 3 << 0 << 0;
        QTest::newRow("4 px/s counts") << 1000 << -4 << 1000 << -4 << -4 << -4;
        // 1000 / 300 is cut to 3, so 90 px give 270 px/s and not 300. In the second sample 1000 /
        // 600 is cut to 1, and both shares of the blend come to 67, 134 together.
        QTest::newRow("integer factor") << 300 << -90 << 600 << -90 << -270 << -134;
    }

    void speedSamples()
    {
        QFETCH(int, firstMs);
        QFETCH(int, firstDy);
        QFETCH(int, secondMs);
        QFETCH(int, secondDy);
        QFETCH(int, firstSpeed);
        QFETCH(int, secondSpeed);
        FlickCharm charm;
        charm.setTimeSource(&m_clock);
        CountingArea area;
        charm.activateOn(&area);
        Finger finger(&area, &m_clock);
        finger.press(500);
        // Takes no time, so the first sample runs from here over firstMs and firstDy alone.
        finger.move(480); // starts the sampling and the drag
        finger.move(480 + firstDy, firstMs);
        QCOMPARE(charm.flickData(&area)->speed.y(), firstSpeed);
        finger.move(480 + firstDy + secondDy, secondMs);
        QCOMPARE(charm.flickData(&area)->speed.y(), secondSpeed);
        // There was no release, so the drag goes on whatever the speed is, even at zero.
        QCOMPARE(charm.flickData(&area)->state, FlickState::Dragging);
    }

    void catchingSpeedsUpUpTo4000AndStopsOnReversal()
    {
        FlickCharm charm;
        charm.setTimeSource(&m_clock);
        CountingArea area;
        charm.activateOn(&area);
        Finger finger(&area, &m_clock);
        flickUp(finger);
        finger.press(500);
        QCOMPARE(charm.flickData(&area)->state, FlickState::Catching);
        // A flick the same way adds a quarter of its own speed.
        finger.move(480, 10);
        // The list coasts at 2000 px/s and the finger moves at 2000 as well, so 500 are added. The
        // next move adds 500 again.
        QCOMPARE(charm.flickData(&area)->speed.y(), -2500);
        finger.move(460, 10);
        QCOMPARE(charm.flickData(&area)->speed.y(), -3000);
        // Two of these moves reach 4000; the rest show that the speed stays there. This limit is
        // higher than the 2500 of a plain drag.
        for (int y = 440; y > 0; y -= 20)
            finger.move(y, 10);
        QCOMPARE(charm.flickData(&area)->speed.y(), -4000);
        finger.release(20);
        QCOMPARE(charm.flickData(&area)->state, FlickState::Coasting);

        // A move the other way stops the list at once and drags it by hand.
        finger.press(300);
        // Downwards against an upward flick. The speed is dropped at once instead of being
        // blended, and the list follows the finger again.
        finger.move(320, 10);
        QCOMPARE(charm.flickData(&area)->speed, QPoint());
        QCOMPARE(charm.flickData(&area)->state, FlickState::Dragging);
    }

    void holdingStillStopsACoastingList()
    {
        FlickCharm charm;
        charm.setTimeSource(&m_clock);
        CountingArea area;
        charm.activateOn(&area);
        Finger finger(&area, &m_clock);
        flickUp(finger);
        finger.press(450);
        // The finger rests where it went down. After 40 ms it may still be about to flick on; at
        // 41 ms it counts as holding the list.
        tick(charm, 40);
        QCOMPARE(charm.flickData(&area)->state, FlickState::Catching); // not yet
        // Read after the first tick, so that only the second, which stops the list, is checked for
        // movement.
        const int held = area.value();
        tick(charm, 1);
        QCOMPARE(charm.flickData(&area)->state, FlickState::Dragging);
        QCOMPARE(area.value(), held);
        QVERIFY(!charm.isTicking());
        finger.release(450);
        // Letting go out of Dragging leads to Coasting even when the finger has not moved since
        // the press.
        QCOMPARE(charm.flickData(&area)->state, FlickState::Coasting);
    }

    void twoAreasShareOneTicker()
    {
        FlickCharm charm;
        charm.setTimeSource(&m_clock);
        CountingArea near(5000);
        CountingArea far(100000);
        near.verticalScrollBar()->setValue(4900);
        charm.activateOn(&near);
        charm.activateOn(&far);
        Finger nearFinger(&near, &m_clock);
        Finger farFinger(&far, &m_clock);
        flickUp(nearFinger);
        const int ticker = charm.tickerId();
        flickUp(farFinger);
        // The second flick joins the ticker already running; a new id would mean that it was
        // started anew.
        QCOMPARE(charm.tickerId(), ticker);
        // The near list has 50 px left, which at almost 2000 px/s last two ticks at most, and the
        // next one stops it. The ticker must run on for the far list and stop only when that one
        // has come to rest too.
        for (int i = 0; i < 5; ++i)
            tick(charm);
        QCOMPARE(charm.flickData(&near)->state, FlickState::Idle);
        QCOMPARE(charm.flickData(&far)->state, FlickState::Coasting);
        QVERIFY(charm.isTicking());
        const int farBefore = far.value();
        tick(charm);
        QVERIFY(far.value() > farBefore);
        int ticks = 0;
        while (charm.isTicking() && ticks < 1000) {
            tick(charm);
            ++ticks;
        }
        QVERIFY(ticks > 100);
        QCOMPARE(charm.flickData(&far)->state, FlickState::Idle);
    }

    void ignoredEvents()
    {
        FlickCharm charm;
        charm.setTimeSource(&m_clock);
        CountingArea area;
        charm.activateOn(&area);
        const int start = area.value();
        QWidget *viewport = area.viewport();
        // A proper press comes first, so that the moves are ignored for their buttons or modifier
        // and not for want of a press.
        send(viewport, QEvent::MouseButtonPress, {50, 500}, Qt::LeftButton, Qt::LeftButton);
        // A move with another button, or with a modifier, is not a drag.
        send(viewport, QEvent::MouseMove, {50, 400}, Qt::NoButton, Qt::RightButton);
        send(viewport, QEvent::MouseMove, {50, 400}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
        send(viewport, QEvent::MouseMove, {50, 400}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(area.value(), start);
        QCOMPARE(charm.flickData(&area)->state, FlickState::Idle);
        // Events of the area itself (it has no record) are left alone.
        send(&area, QEvent::MouseMove, {50, 300}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(area.value(), start);
    }

    void doubleClicksSwallowedOnlyByInstalledFilters()
    {
        FlickCharm charm;
        CountingArea filtered;
        CountingArea fedByOwner;
        // The second argument decides whether the charm filters the area's events itself. Without
        // filters the area still gets its record, so flickData() can be asked about it below.
        charm.activateOn(&filtered, true);
        charm.activateOn(&fedByOwner, false);
        send(filtered.viewport(), QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        send(fedByOwner.viewport(), QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(filtered.doubleClicks, 0);
        QCOMPARE(fedByOwner.doubleClicks, 1);
        // Without filters the owner's events reach the charm only through
        // the handler.
        charm.setTimeSource(&m_clock);
        Finger finger(&fedByOwner, &m_clock);
        finger.press(500);
        finger.move(400, 10);
        QCOMPARE(charm.flickData(&fedByOwner)->state, FlickState::Idle);
    }

    void onlyScrollAreas()
    {
        FlickCharm charm;
        QPushButton button;
        // Announced before the call that prints them. The test also fails if one of the two
        // warnings does not come.
        QTest::ignoreMessage(QtWarningMsg, "FlickCharm only works on QAbstractScrollArea (and derived classes)");
        QTest::ignoreMessage(QtWarningMsg, "or QWebView (and derived classes)");
        charm.activateOn(&button);
        QVERIFY(!charm.flickData(&button));
        // A widget without a record must be accepted here and simply left as it is.
        charm.deactivateFrom(&button);
    }

    void areaGoneWhileCoasting()
    {
        FlickCharm charm;
        charm.setTimeSource(&m_clock);
        // On the heap, so that it can be deleted in the middle of its coasting. The next tick must
        // cope with the area being gone, and with no other list moving the ticker has to be off
        // after it.
        auto *area = new CountingArea;
        charm.activateOn(area);
        Finger finger(area, &m_clock);
        flickUp(finger);
        QVERIFY(charm.isTicking());
        delete area;
        tick(charm);
        QVERIFY(!charm.isTicking());
    }

    void deactivatedAreaIsLeftAlone()
    {
        FlickCharm charm;
        charm.setTimeSource(&m_clock);
        CountingArea area;
        charm.activateOn(&area);
        charm.deactivateFrom(&area);
        QVERIFY(!charm.flickData(&area));
        const int start = area.value();
        // The same long drag would scroll an active area; here the value must stay. The double
        // click then shows that nothing swallows the viewport's events any more.
        Finger finger(&area, &m_clock);
        finger.press(500);
        finger.move(400, 10);
        QCOMPARE(area.value(), start);
        send(area.viewport(), QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(area.doubleClicks, 1);
    }
};

PENDREL_TEST_MAIN(TestFlickCharm)
#include "tst_flickcharm.moc"
