/*
 * Checks page slides without waiting for the clock, by setting the time of the running animation
 * group by hand. A request enters through next, prev, an index or a page pointer; the helper stack
 * then finds the group among its own children and moves it to half its time or to its end. Page
 * positions, the current index and the animationFinished count are compared before, during and
 * after the slide. The index still names the outgoing page until the end, so a test that reads it
 * earlier sees the old value.
 */
#include "CSlidingStackedWidget.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSignalSpy>

namespace {

// Both sizes are even, so half a slide lands on whole pixels: 150 across or 100 down.
const int kWidth = 300;
const int kHeight = 200;

// A stack of labelled pages, shown, whose slides the test drives.
class Stack : public CSlidingStackedWidget
{
public:
    // The stack has to be sized and shown before a slide starts: the offsets expected are its full
    // width or height, and isVisible() on a page is true only inside a shown window.
    explicit Stack(int pages)
    {
        const QStringList colours{QStringLiteral("#336699"), QStringLiteral("#669933"),
                                  QStringLiteral("#993366")};
        for (int i = 0; i < pages; ++i) {
            auto *page = new QLabel(QStringLiteral("Page %1").arg(i));
            page->setAlignment(Qt::AlignCenter);
            page->setStyleSheet(QStringLiteral("background: %1; color: white;")
                                    .arg(colours[i % colours.size()]));
            addWidget(page);
        }
        resize(kWidth, kHeight);
        show();
    }

    // Searches the children instead of asking isSliding(), so that two slides running at once
    // would be counted as two. A finished group may still be a child until its deferred deletion,
    // hence the check of the state.
    QList<QParallelAnimationGroup *> runningSlides() const
    {
        QList<QParallelAnimationGroup *> running;
        for (QParallelAnimationGroup *group : findChildren<QParallelAnimationGroup *>()) {
            if (group->state() == QAbstractAnimation::Running)
                running.append(group);
        }
        return running;
    }

    // Null both when nothing slides and when more than one slide runs, so a QVERIFY on the result
    // catches either case.
    QParallelAnimationGroup *runningSlide() const
    {
        const auto running = runningSlides();
        return running.size() == 1 ? running.first() : nullptr;
    }

    // Moves the running slide to the given fraction of its duration.
    void advance(double fraction)
    {
        // With a 200 ms group, 0.5 sets the time to 100. At 1.0 the group reaches its total
        // duration, stops and emits finished inside this call, so callers can check the end state
        // on the next line. A failed QVERIFY leaves only this helper, not the calling test.
        QParallelAnimationGroup *group = runningSlide();
        QVERIFY(group);
        group->setCurrentTime(int(group->totalDuration() * fraction));
    }

    // Gives the tests a way to ask by pointer, also for null or a page that is not in the stack.
    void slideTo(QWidget *page) { slideInWgt(page); }
};

// Far below the lowest index any row asks for, -7, so one int column can carry either an action or
// an index.
enum Action { Next = -100, Prev = -101 };

} // namespace

class TestSlidingStackedWidget : public QObject
{
    Q_OBJECT
private slots:
    void requests_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("action");    // Next, Prev or an index
        QTest::addColumn<int>("direction"); // for an index
        QTest::addColumn<int>("target");    // -1: nothing happens
        QTest::addColumn<QPoint>("entersFrom");

        // Kept as int to fit the direction column; requests() casts it back to t_direction.
        const int automatic = CSlidingStackedWidget::Automatic;
        // Where the incoming page starts, measured from its resting place at (0, 0). Forward
        // enters from the right, or from the top in vertical mode; backward enters from the
        // opposite side.
        const QPoint right(kWidth, 0), left(-kWidth, 0), top(0, -kHeight), bottom(0, kHeight);
        QTest::newRow("next on the last, wrap off") << 2 << false << false << int(Next) << automatic << -1 << QPoint();
        QTest::newRow("prev on the first, wrap off") << 0 << false << false << int(Prev) << automatic << -1 << QPoint();
        QTest::newRow("next") << 0 << false << false << int(Next) << automatic << 1 << right;
        QTest::newRow("prev") << 2 << false << false << int(Prev) << automatic << 1 << left;
        QTest::newRow("next vertical") << 0 << false << true << int(Next) << automatic << 1 << top;
        QTest::newRow("prev vertical") << 2 << false << true << int(Prev) << automatic << 1 << bottom;
        QTest::newRow("next on the last, wrap on") << 2 << true << false << int(Next) << automatic << 0 << right;
        QTest::newRow("next on the last, wrap on, vertical") << 2 << true << true << int(Next) << automatic << 0 << top;
        QTest::newRow("prev on the first, wrap on") << 0 << true << false << int(Prev) << automatic << 2 << left;
        QTest::newRow("prev on the first, wrap on, vertical") << 0 << true << true << int(Prev) << automatic << 2 << bottom;
        // An index is taken modulo the page count even with wrap off, here 5 % 3 = 2; the wrap
        // flag holds back only next and prev at the ends.
        QTest::newRow("index 5 of 3 goes forward") << 0 << false << false << 5 << automatic << 2 << right;
        QTest::newRow("index -1 goes backward") << 0 << false << false << -1 << automatic << 2 << left;
        QTest::newRow("index -1 vertical") << 1 << false << true << -1 << automatic << 2 << bottom;
        // A negative index has to come out in 0..2: -4 + 6 = 2, and -7 + 9 = 2 in the row below.
        // The C++ remainder alone would give -1 for both.
        QTest::newRow("index -4 goes backward") << 0 << false << false << -4 << automatic << 2 << left;
        QTest::newRow("index -7 goes backward") << 1 << false << false << -7 << automatic << 2 << left;
        // The index asked for sets the direction, not the page it ends on: 0 lies before page 1,
        // yet 3 is past the end, so the slide goes forward.
        QTest::newRow("index 3 wraps to 0 forward") << 1 << false << false << 3 << automatic << 0 << right;
        QTest::newRow("given direction is kept") << 0 << false << false << 1 << int(CSlidingStackedWidget::LeftToRight) << 1 << left;
        QTest::newRow("given vertical direction") << 2 << false << false << 0 << int(CSlidingStackedWidget::TopToBottom) << 0 << top;
        QTest::newRow("the current page") << 1 << false << false << 1 << automatic << -1 << QPoint();
    }

    void requests()
    {
        QFETCH(int, start);
        QFETCH(bool, wrap);
        QFETCH(bool, vertical);
        QFETCH(int, action);
        QFETCH(int, direction);
        QFETCH(int, target);
        QFETCH(QPoint, entersFrom);

        Stack stack(3);
        stack.setCurrentIndex(start);
        stack.setWrap(wrap);
        stack.setVerticalMode(vertical);
        QSignalSpy finished(&stack, &CSlidingStackedWidget::animationFinished);
        if (action == Next)
            stack.slideInNext();
        else if (action == Prev)
            stack.slideInPrev();
        else
            stack.slideInIdx(action, CSlidingStackedWidget::t_direction(direction));

        // Leaves here because the steps below would ask for widget(-1).
        if (target < 0) {
            QVERIFY(!stack.isSliding());
            QCOMPARE(stack.runningSlides().size(), 0);
            QCOMPARE(stack.currentIndex(), start);
            QCOMPARE(finished.count(), 0);
            return;
        }
        QVERIFY(stack.isSliding());
        QWidget *incoming = stack.widget(target);
        // The page must stand at its offset before any time has passed, or it would flash at its
        // resting place first.
        QCOMPARE(incoming->pos(), entersFrom);
        QVERIFY(incoming->isVisible());
        // The index changes only when the slide ends.
        QCOMPARE(stack.currentIndex(), start);

        stack.advance(0.5);
        // Holds for an easing curve that is at one half at half time. For next, the incoming page
        // has gone from 300 to 150 and the outgoing one from 0 to -150.
        QCOMPARE(incoming->pos(), entersFrom / 2);
        QCOMPARE(stack.widget(start)->pos(), -entersFrom / 2);
        PendrelTest::saveGrab(&stack, QStringLiteral("slide-half-%1").arg(QTest::currentDataTag()));

        stack.advance(1.0);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!stack.isSliding());
        QCOMPARE(stack.currentIndex(), target);
        QCOMPARE(incoming->pos(), QPoint(0, 0));
        // The outgoing page is hidden back at its place.
        QVERIFY(stack.widget(start)->isHidden());
        QCOMPARE(stack.widget(start)->pos(), QPoint(0, 0));
    }

    void requestsDuringASlideAreDropped()
    {
        Stack stack(3);
        QSignalSpy finished(&stack, &CSlidingStackedWidget::animationFinished);
        stack.slideInIdx(1);
        // This request and the next arrive while page 1 slides in. They are dropped, not queued:
        // the index ends at 1 with a single finished signal.
        stack.slideInIdx(2);
        stack.slideInNext();
        QCOMPARE(stack.runningSlides().size(), 1);
        stack.advance(1.0);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(stack.currentIndex(), 1);
        // The finished slide deletes itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Counts groups in any state, so a finished one still held by the stack would show.
        QCOMPARE(stack.findChildren<QParallelAnimationGroup *>().size(), 0);

        // A slide back starts from the right place.
        stack.slideInPrev();
        QCOMPARE(stack.widget(0)->pos(), QPoint(-kWidth, 0));
        QCOMPARE(stack.widget(1)->pos(), QPoint(0, 0));
        stack.advance(1.0);
        QCOMPARE(finished.count(), 2);
        QCOMPARE(stack.currentIndex(), 0);
        QCOMPARE(stack.widget(1)->pos(), QPoint(0, 0));
        QVERIFY(stack.widget(1)->isHidden());
    }

    void emptyStackAndStrangersAreIgnored()
    {
        // With no pages there is no count to wrap by, and a modulo by 0 is undefined, so requests
        // have to stop before that. Wrap is on so that next and prev are not already refused at
        // the end of the stack.
        Stack empty(0);
        empty.setWrap(true);
        empty.slideInNext();
        empty.slideInPrev();
        for (int idx : {0, 5, -1, -4})
            empty.slideInIdx(idx);
        QVERIFY(!empty.isSliding());
        QCOMPARE(empty.runningSlides().size(), 0);

        Stack stack(2);
        QLabel stranger;
        stack.slideTo(&stranger);
        stack.slideTo(nullptr);
        QVERIFY(!stack.isSliding());
        QCOMPARE(stack.currentIndex(), 0);
        // Still able to slide afterwards.
        stack.slideInNext();
        QVERIFY(stack.isSliding());
    }

    void settingsApplyToTheNextSlide()
    {
        Stack stack(2);
        stack.setSpeed(200);
        stack.setAnimation(QEasingCurve::OutQuad);
        stack.slideInNext();
        QParallelAnimationGroup *group = stack.runningSlide();
        QVERIFY(group);
        // A parallel group lasts as long as its longest animation, so this is the speed set above.
        QCOMPARE(group->totalDuration(), 200);
        auto *animation = qobject_cast<QPropertyAnimation *>(group->animationAt(0));
        QVERIFY(animation);
        QCOMPARE(animation->easingCurve().type(), QEasingCurve::OutQuad);
        QCOMPARE(animation->propertyName(), QByteArray("pos"));
    }
};

PENDREL_GUI_TEST_MAIN(TestSlidingStackedWidget)
#include "tst_slidingstackedwidget.moc"
