// The player's timeline: its bands and marks from a show's clips, the drag
// and click rules with their signals, and what it paints (pixel probes).
#include "CClipItem.h"
#include "CCueItem.h"
#include "CPlayerProgressBar.h"
#include "CUtil.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "MouseEvents.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// With a maximum of 100 s this gives 5 pixels per second, so a value of 50 lies at x = 250. Most
// probe positions below come from this scale.
constexpr int kWidth = 500;
constexpr int kHeight = 36;

// A show's clip map that owns its clips.
struct ClipMap
{
    // Borrowed pointers, keyed 0, 1, 2 in the order added. The bar is given the address of this
    // map, so the tests keep the ClipMap alive beside it.
    QMap<unsigned int, CClipItem *> map;
    // Each clip has its own allocation, so the pointers in the map stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<CClipItem>> owned;

    CClipItem *add(const QString &kind, quint32 durationMs, quint32 dynamicLevel = 0)
    {
        owned.push_back(std::make_unique<CClipItem>());
        CClipItem *clip = owned.back().get();
        clip->setKind(kind);
        clip->setDurationInMilliSeconds(durationMs);
        clip->setDynamicInsertionLevel(dynamicLevel);
        // The key is the size before the insertion, which makes the first clip 0.
        map.insert(unsigned(map.size()), clip);
        return clip;
    }
};

void addCue(CClipItem *clip, quint32 offsetMs)
{
    // The offset counts from the start of its own clip; the bar has to add the clip's start to
    // place the mark in the show.
    auto *cue = new CCueItem;
    cue->setOffsetInMilliSeconds(offsetMs);
    clip->addCCueItem(cue);
}

// A bar of the test's size; value and maximum in seconds.
std::unique_ptr<CPlayerProgressBar> makeBar(int maximum, int value)
{
    auto bar = std::make_unique<CPlayerProgressBar>();
    bar->setObjectName("m_progressBar");
    bar->setTextVisible(false);
    bar->setMinimum(0);
    bar->setMaximum(maximum);
    bar->setValue(value);
    bar->resize(kWidth, kHeight);
    return bar;
}

QImage painted(CPlayerProgressBar &bar)
{
    // grab() renders the widget without showing it, which runs its painting code. Some tests drop
    // the image and call this only so that the bar has painted with its current values before the
    // mouse or position checks.
    return bar.grab().toImage();
}

// The coordinates are the widget's own and may lie outside it, as in a drag that leaves the bar on
// either side. The default height is the middle of the bar.
void press(QWidget *w, int x, int y = kHeight / 2) { PendrelTest::send(w, PendrelTest::mousePress(w, QPointF(x, y))); }
void move(QWidget *w, int x, int y = kHeight / 2) { PendrelTest::send(w, PendrelTest::mouseMove(w, QPointF(x, y))); }
void release(QWidget *w, int x, int y = kHeight / 2)
{
    PendrelTest::send(w, PendrelTest::mouseRelease(w, QPointF(x, y)));
}
} // namespace

class TestPlayerProgressBar : public QObject
{
    Q_OBJECT
private slots:
    // Starts are whole seconds from the start of the show. The clips last 90 s, 60.5 s and 10 s,
    // so the third starts at 150.5 s.
    void segmentsAndCueMarksCountFromTheShowsStart()
    {
        ClipMap clips;
        CClipItem *first = clips.add("Feature", 90000);
        addCue(first, 1500);
        CClipItem *second = clips.add("Trailer", 60500, 1);
        addCue(second, 30000);
        clips.add("Advertisement", 10000);
        auto bar = makeBar(160, 0);
        bar->setClipItems(&clips.map);

        QCOMPARE(bar->segments().size(), 3);
        QCOMPARE(bar->segments().at(0).start, 0);
        QCOMPARE(bar->segments().at(1).start, 90);
        QCOMPARE(bar->segments().at(2).start, 150); // 150.5 s truncated
        QCOMPARE(bar->segments().at(1).colour, CUtil::getColorCodeForClipByKind("Trailer"));
        QCOMPARE(bar->segments().at(1).dynamicInsertionLevel, 1);
        // The first cue, at 1.5 s, is cut to 1. The second lies 30 s into a clip that starts at 90
        // s, which gives 120.
        QCOMPARE(bar->cueMarks(), (QList<int>{1, 120}));

        bar->clearItems();
        QVERIFY(bar->segments().isEmpty());
        QVERIFY(bar->cueMarks().isEmpty());
    }

    // At 5 pixels per second, x = 400 is 80 s. x = 100 would be 20 s, which is raised to the
    // allowed start of 40 s, and positions outside the bar stop at its ends.
    void dragsEmitMillisecondsWithinTheLimits_data()
    {
        QTest::addColumn<int>("allowedStart");
        QTest::addColumn<int>("toX");
        QTest::addColumn<ulong>("expectedMs");
        QTest::newRow("beyond the right edge") << 0 << kWidth + 80 << ulong(100000);
        QTest::newRow("beyond the left edge") << 0 << -30 << ulong(0);
        QTest::newRow("left edge, allowed start") << 40 << -30 << ulong(40000);
        QTest::newRow("under the allowed start") << 40 << 100 << ulong(40000);
        QTest::newRow("inside") << 40 << 400 << ulong(80000);
    }

    void dragsEmitMillisecondsWithinTheLimits()
    {
        QFETCH(int, allowedStart);
        QFETCH(int, toX);
        QFETCH(ulong, expectedMs);
        auto bar = makeBar(100, 50);
        // The allowed start is given in seconds while the signals carry milliseconds, so 40 here
        // appears as 40000 in the data.
        bar->setAllowedStartingPosition(ulong(allowedStart));
        bar->setDragEnable(true);
        painted(*bar);
        // 50 of 100 s on 500 pixels.
        QCOMPARE(bar->slotGetSliderPosition(), 250);

        QSignalSpy moved(bar.get(), &CPlayerProgressBar::signalSliderPositionChange);
        QSignalSpy changed(bar.get(), &CPlayerProgressBar::signalChangePlayerPosition);
        QSignalSpy dialog(bar.get(), &CPlayerProgressBar::signalShowSetPositiondialog);
        // Two pixels beside the marker still take hold of the knob. The offset is not carried into
        // the drag: moving to 400 must give 80 s, not the 79.6 s that 398 would mean.
        press(bar.get(), 252);
        QVERIFY(bar->isDragActive());
        move(bar.get(), toX);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(moved.at(0).at(0).value<ulong>(), expectedMs);
        // Player statuses do not move the marker during the drag.
        bar->setValue(10);
        painted(*bar);
        QCOMPARE(bar->sliderValue() * 1000, expectedMs);
        release(bar.get(), toX);
        QVERIFY(!bar->isDragActive());
        // The release reports the final position once, with the same value as the move, and a drag
        // does not also ask for the dialog.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(0).value<ulong>(), expectedMs);
        QCOMPARE(changed.at(0).at(1).toBool(), true);
        QCOMPARE(dialog.size(), 0);
    }

    // Taking hold of the marker and letting go in place is neither a seek nor a request for the
    // dialog.
    void aReleaseAtThePressPointEmitsNothing()
    {
        auto bar = makeBar(100, 50);
        bar->setDragEnable(true);
        painted(*bar);
        QSignalSpy changed(bar.get(), &CPlayerProgressBar::signalChangePlayerPosition);
        QSignalSpy dialog(bar.get(), &CPlayerProgressBar::signalShowSetPositiondialog);
        press(bar.get(), 250);
        release(bar.get(), 250);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(dialog.size(), 0);
    }

    // Three ways in which a press does not start a drag: 190 pixels away from the marker, on the
    // marker with dragging off, and with no length to drag along.
    void clicksAskForTheDialog_data()
    {
        QTest::addColumn<bool>("dragEnabled");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("x");
        QTest::newRow("away from the knob") << true << 100 << 60;
        QTest::newRow("dragging disabled, on the marker") << false << 100 << 250;
        QTest::newRow("maximum 0") << true << 0 << 250;
    }

    void clicksAskForTheDialog()
    {
        QFETCH(bool, dragEnabled);
        QFETCH(int, maximum);
        QFETCH(int, x);
        auto bar = makeBar(maximum, 50);
        ClipMap clips;
        // Half a second is less than one whole second, which fits the row with maximum 0.
        clips.add("Feature", 500);
        bar->setClipItems(&clips.map);
        bar->setDragEnable(dragEnabled);
        painted(*bar);
        QSignalSpy moved(bar.get(), &CPlayerProgressBar::signalSliderPositionChange);
        QSignalSpy dialog(bar.get(), &CPlayerProgressBar::signalShowSetPositiondialog);
        press(bar.get(), x);
        QVERIFY(!bar->isDragActive());
        move(bar.get(), x + 40);
        release(bar.get(), x + 40);
        QCOMPARE(moved.size(), 0);
        QCOMPARE(dialog.size(), 1);
        // The dialog gets the x of the release, not of the press: 60 + 40 = 100 in the first row.
        // The bar's width comes with it, so that x can be read as a share of the length.
        QCOMPARE(dialog.at(0).at(0).toInt(), x + 40);
        QCOMPARE(dialog.at(0).at(1).toInt(), kWidth);
    }

    // 90 of 180 s puts the second clip's start at x = 250. The probes at 100 and 256 lie inside
    // the two bands, and the last column shows that the final band reaches the right edge.
    void bandsLieFourPixelsAfterEachClipStart()
    {
        ClipMap clips;
        clips.add("Feature", 90000);
        clips.add("Trailer", 90000);
        auto bar = makeBar(180, 0);
        bar->setClipItems(&clips.map);
        const QImage image = painted(*bar);
        PendrelTest::saveGrab(bar.get(), "two-clips");
        const int y = kHeight - 10;
        QCOMPARE(image.pixelColor(100, y), CUtil::getColorCodeForClipByKind("Feature"));
        QCOMPARE(image.pixelColor(256, y), CUtil::getColorCodeForClipByKind("Trailer"));
        QCOMPARE(image.pixelColor(kWidth - 1, y), CUtil::getColorCodeForClipByKind("Trailer"));
        // The second band's black start tick is covered but for its left column.
        QCOMPARE(image.pixelColor(250, y), QColor(Qt::black));
    }

    void oneCompositionIsOneBandToTheRightEdge()
    {
        ClipMap clips;
        clips.add("Short", 100000);
        auto bar = makeBar(100, 50);
        bar->setClipItems(&clips.map);
        const QImage image = painted(*bar);
        PendrelTest::saveGrab(bar.get(), "one-composition");
        const QColor colour = CUtil::getColorCodeForClipByKind("Short");
        // The clip's black start tick takes the first column; two pixels further on the band's
        // colour must show.
        QCOMPARE(image.pixelColor(0, kHeight - 10), QColor(Qt::black));
        for (int x : {2, 5, 100, kWidth - 1})
            QCOMPARE(image.pixelColor(x, kHeight - 10), colour);
        // Above the band the base bar shows.
        QVERIFY(image.pixelColor(250, 2) != colour);
    }

    // The inserted clip runs from 50 to 100 s, so from x = 250 to the right edge. Its block is
    // black near the top, with the band in the colour of its kind still drawn below.
    void aDynamicInsertionIsABlackBlock()
    {
        ClipMap clips;
        clips.add("Feature", 50000);
        clips.add("Advertisement", 50000, 2);
        auto bar = makeBar(100, 0);
        bar->setClipItems(&clips.map);
        const QImage image = painted(*bar);
        PendrelTest::saveGrab(bar.get(), "dynamic-insertion");
        QCOMPARE(image.pixelColor(400, 2), QColor(Qt::black));
        QCOMPARE(image.pixelColor(400, kHeight - 10), CUtil::getColorCodeForClipByKind("Advertisement"));
        QVERIFY(image.pixelColor(100, 2) != QColor(Qt::black));
    }

    void theGreyBlockCoversTheTimeBeforeTheAllowedStart()
    {
        // A second bar with the same value and no allowed start serves as the reference, so the
        // test needs no fixed colours of the base bar.
        auto plain = makeBar(100, 60);
        plain->setDragEnable(true);
        const QImage without = painted(*plain);
        auto bar = makeBar(100, 60);
        bar->setDragEnable(true);
        bar->setAllowedStartingPosition(40);
        const QImage with = painted(*bar);
        PendrelTest::saveGrab(bar.get(), "allowed-start");
        // 40 s lies at x = 200. The probes keep four pixels clear of that edge on both sides, and
        // away from the marker at x = 300.
        for (int x : {1, 100, 196})
            QVERIFY2(with.pixelColor(x, kHeight / 2) != without.pixelColor(x, kHeight / 2), qPrintable(QString::number(x)));
        for (int x : {204, 400})
            QCOMPARE(with.pixelColor(x, kHeight / 2), without.pixelColor(x, kHeight / 2));
        // The marker ignores positions before the allowed start.
        bar->setSliderPosition(30);
        QCOMPARE(bar->sliderValue(), 60ul);
        bar->setSliderPosition(45);
        QCOMPARE(bar->sliderValue(), 45ul);
    }

    void theMarkerAndKnobOnlyWithSomethingToShow()
    {
        // Both bars have the same maximum and value, so the only difference in their setup is that
        // dragging is enabled.
        auto empty = makeBar(100, 50);
        auto withKnob = makeBar(100, 50);
        withKnob->setDragEnable(true);
        const QImage bare = painted(*empty);
        const QImage knob = painted(*withKnob);
        // The knob's rim at the top of the marker, the marker line below it.
        QVERIFY(knob.pixelColor(250, kHeight - 2) != bare.pixelColor(250, kHeight - 2));
        QVERIFY(knob.pixelColor(250, 11) != bare.pixelColor(250, 11));
        QCOMPARE(knob.pixelColor(100, 11), bare.pixelColor(100, 11));
    }

    void hatchingShowsAtTheNextRepaint()
    {
        auto bar = makeBar(100, 20);
        const QImage before = painted(*bar);
        bar->slotShowHatchedLines(true);
        QVERIFY(bar->isHatched());
        const QImage hatched = painted(*bar);
        PendrelTest::saveGrab(bar.get(), "hatched");
        // Counts the changed pixels along the middle row. More than 125 of the 500 must differ, so
        // a few stray pixels are not enough.
        int differing = 0;
        for (int x = 0; x < kWidth; ++x)
            differing += hatched.pixelColor(x, kHeight / 2) != before.pixelColor(x, kHeight / 2);
        QVERIFY(differing > kWidth / 4);
    }

    // A show shorter than one second gives maximum 0, where seconds cannot be scaled to pixels.
    // Bands, a cue mark, the allowed start and hatching are all set, so each has to cope with it
    // while painting.
    void maximumZeroPaintsAndTakesTheMouse()
    {
        ClipMap clips;
        CClipItem *clip = clips.add("Feature", 800);
        addCue(clip, 200);
        auto bar = makeBar(0, 0);
        bar->setClipItems(&clips.map);
        bar->setDragEnable(true);
        bar->setAllowedStartingPosition(3);
        bar->slotShowHatchedLines(true);
        QVERIFY(!painted(*bar).isNull());
        press(bar.get(), 0);
        move(bar.get(), 10);
        QVERIFY(!bar->isDragActive());
        // A value below the minimum must paint as well, and the marker position stays 0.
        bar->setValue(-1);
        QVERIFY(!painted(*bar).isNull());
        QCOMPARE(bar->slotGetSliderPosition(), 0);
    }
};

PENDREL_GUI_TEST_MAIN(TestPlayerProgressBar)
#include "tst_playerprogressbar.moc"
