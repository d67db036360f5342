/*
 * Compares the custom progress bar, pixel by pixel along its middle line, with a plain
 * QProgressBar of the same size, range and value. Each data row names the stretch expected to
 * carry the after-ingest band and the stretch expected to be red; outside both, the two bars have
 * to look alike. Further tests cover a maximum of 0 and the size hint.
 */
#include "CCustomProgressBar.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"

#include <QImage>

#include <climits>

namespace {

const int kWidth = 300;
const int kHeight = 20;

// A half-open stretch of x positions. The default one runs from 0 to 0 and so contains no pixel,
// which is how a data row says that nothing is drawn.
struct Span
{
    int from = 0;
    int to = 0; // exclusive
    bool contains(int x) const { return x >= from && x < to; }
};

template <class Bar>
QImage paintBar(Bar &bar, int value, int maximum)
{
    // Text would put glyph pixels on the line that is compared. The range has to be set before the
    // value, because QProgressBar ignores a value outside its current range.
    bar.setTextVisible(false);
    bar.setRange(0, maximum);
    bar.setValue(value);
    bar.resize(kWidth, kHeight);
    return bar.grab().toImage();
}

// The position of amount a on the test bar, as the bar computes it.
int positionOf(qint64 a, qint64 m)
{
    // The 64-bit parameter makes the product 64 bits wide, and the division rounds down: INT_MAX /
    // 2 of INT_MAX gives 149, not 150.
    return int(kWidth * a / m);
}

} // namespace

Q_DECLARE_METATYPE(Span)

class TestCustomProgressBar : public QObject
{
    Q_OBJECT
private slots:
    void marks_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("afterIngest");
        QTest::addColumn<Span>("band");
        QTest::addColumn<Span>("red");

        const Span none;
        // 90 % of 300 is 270; the red part starts at 271.
        QTest::newRow("after-ingest below the value") << 50 << 100 << 40 << none << none;
        QTest::newRow("after-ingest equal to the value") << 50 << 100 << 50 << none << none;
        QTest::newRow("value 0 shows no band") << 0 << 100 << 50 << none << none;
        QTest::newRow("band below 90 %") << 30 << 100 << 60 << Span{90, 180} << none;
        QTest::newRow("value at 90 % exactly") << 90 << 100 << 0 << none << none;
        // 95 % ends at 285, so the red part is 285 - 270 = 15 px long and covers 271 to 285. At
        // 100 % it would be 30 px long and reach 300, one past the last pixel, so the next row
        // expects it to stop at the bar's end.
        QTest::newRow("value at 95 %") << 95 << 100 << 0 << none << Span{271, 286};
        QTest::newRow("value full") << 100 << 100 << 0 << none << Span{271, 300};
        QTest::newRow("after-ingest at 95 %") << 50 << 100 << 95 << Span{150, 285} << Span{271, 286};
        QTest::newRow("after-ingest at the maximum")
            << 50 << 100 << 100 << Span{150, 300} << Span{271, 300};
        QTest::newRow("after-ingest beyond the maximum")
            << 50 << 100 << 150 << Span{150, 300} << Span{271, 300};

        // Large disks: W x a exceeds 32 bits.
        const int m = INT_MAX;
        const int v = INT_MAX / 2;
        const int a = INT_MAX - INT_MAX / 20;
        const int end = positionOf(a, m);
        QTest::newRow("near INT_MAX")
            << v << m << a << Span{positionOf(v, m), end} << Span{271, 271 + (end - 270)};
        QTest::newRow("near INT_MAX, value only")
            << m - 1 << m << 0 << none << Span{271, 271 + (positionOf(m - 1, m) - 270)};
    }

    void marks()
    {
        QFETCH(int, value);
        QFETCH(int, maximum);
        QFETCH(int, afterIngest);
        QFETCH(Span, band);
        QFETCH(Span, red);

        QProgressBar plainBar;
        const QImage plain = paintBar(plainBar, value, maximum);
        CCustomProgressBar bar;
        bar.setAfterIngestSize(afterIngest);
        QCOMPARE(bar.getAfterIngestSize(), afterIngest);
        const QImage image = paintBar(bar, value, maximum);
        PendrelTest::saveGrab(&bar, QStringLiteral("progress-%1").arg(QTest::currentDataTag()));

        const int y = kHeight / 2;
        for (int x = 0; x < kWidth; ++x) {
            const QColor seen = image.pixelColor(x, y);
            // Red is tested first because it lies over the band: with 95 % after ingest the two
            // share the pixels 271 to 284.
            if (red.contains(x)) {
                QVERIFY2(seen == QColor(Qt::red), qPrintable(QStringLiteral("x %1 not red").arg(x)));
            } else if (band.contains(x)) {
                QVERIFY2(seen != plain.pixelColor(x, y),
                         qPrintable(QStringLiteral("x %1 has no band").arg(x)));
                // A yellow tint lowers the blue part of the colour; where blue is already 0 it
                // can't fall further.
                QVERIFY2(seen.blue() < plain.pixelColor(x, y).blue() || seen.blue() == 0,
                         qPrintable(QStringLiteral("x %1 is not yellowish").arg(x)));
            } else {
                QVERIFY2(seen == plain.pixelColor(x, y),
                         qPrintable(QStringLiteral("x %1 differs from a plain bar").arg(x)));
            }
        }
    }

    void maximumZeroPaintsTheBaseBarOnly_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("afterIngest");
        QTest::newRow("nothing") << 0 << 0;
        QTest::newRow("after-ingest set") << 0 << 50;
    }

    void maximumZeroPaintsTheBaseBarOnly()
    {
        QFETCH(int, value);
        QFETCH(int, afterIngest);
        CCustomProgressBar bar;
        bar.setAfterIngestSize(afterIngest);
        const QImage image = paintBar(bar, value, 0);
        for (int x = 0; x < kWidth; ++x)
            QVERIFY(image.pixelColor(x, kHeight / 2) != QColor(Qt::red));
    }

    void sizeHintIsTheCurrentSize()
    {
        CCustomProgressBar bar;
        bar.resize(310, 16);
        QCOMPARE(bar.sizeHint(), QSize(310, 16));
        // A QProgressBar that was never given a value reports -1, so the 0 comes from the custom
        // class.
        QCOMPARE(bar.value(), 0);
    }
};

PENDREL_GUI_TEST_MAIN(TestCustomProgressBar)
#include "tst_customprogressbar.moc"
