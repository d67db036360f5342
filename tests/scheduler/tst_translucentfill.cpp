// The banded fill of the calendar's show blocks: pixel for pixel what one
// QPainter::fillRect() paints, under the transforms the calendar's zoom
// levels give, on a background the translucent fill blends with, inside a
// clip already set, and leaving the painter as it found it.
#include "GuiTestMain.h"
#include "TranslucentFill.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

namespace {

// Width and height in pixels. The transformed rectangles below are sized against them: under the
// week transform, scene x 40 to 360 lands on about 14 to 102 and scene y 10 to 300 on about 18 to
// 396, so the fill's own edges stay inside the image and are compared too.
constexpr int kImageWidth = 200;
constexpr int kImageHeight = 420;

// A background of stripes in several colours: a fill that blended a band
// twice, or left one out, shows against it.
QImage background()
{
    QImage image(kImageWidth, kImageHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Three coloured rows, then four white ones. The hue follows y and wraps below 360 as
    // fromHsv() requires: y 7 gives 35, y 77 gives 385 - 360 = 25.
    for (int y = 0; y < kImageHeight; y += 7)
        painter.fillRect(0, y, kImageWidth, 3, QColor::fromHsv((y * 5) % 360, 120, 220));
    return image;
}

enum class Fill { Plain, Banded };

// Paints one fill on a fresh background. Both kinds get the same clip, transform and brush, so two
// results can differ by the fill alone.
QImage paint(Fill fill, const QTransform &transform, const QRect &rect, const QBrush &brush, const QRegion &clip)
{
    QImage image = background();
    QPainter painter(&image);
    // An empty region stands for "no clip" here; setting it would clip the whole fill away. The
    // clip goes in before the transform, so its coordinates are image pixels and not scene units.
    if (!clip.isEmpty())
        painter.setClipRegion(clip);
    painter.setTransform(transform);
    if (fill == Fill::Plain)
        painter.fillRect(rect, brush);
    else
        fillTranslucentRect(&painter, rect, brush);
    return image;
}

// Half transparent: one fill leaves half of the background, a second over the same row would leave
// a quarter, so overlapping bands change the pixels.
QBrush translucent()
{
    QColor colour;
    colour.setHslF(0.37f, 0.6f, 0.6f, 0.5f);
    return QBrush(colour, Qt::SolidPattern);
}

} // namespace

// Qt Test runs matchesOneFill() once for each row that matchesOneFill_data() adds.
class TestTranslucentFill : public QObject
{
    Q_OBJECT

private slots:
    void matchesOneFill_data();
    void matchesOneFill();
    void leavesThePainterAsItWas();
};

void TestTranslucentFill::matchesOneFill_data()
{
    QTest::addColumn<QTransform>("transform");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QBrush>("brush");
    QTest::addColumn<QRegion>("clip");

    // The week view's scale (2750 scene units across 760 pixels) and a
    // vertical zoom, at a fractional offset.
    const QTransform week = QTransform::fromScale(760.0 / 2750, 1.3055).translate(10.37, 3.61);
    // The translation applies before the scale: the top, y 0, becomes (0 - 40.25) * 2.6111, about
    // -105, and y 170 about 339. The fill so begins well above the first image row.
    const QTransform dayZoom = QTransform::fromScale(437.0 / 437 * 0.45, 2.6111).translate(-3.5, -40.25);
    // Without a transform one unit is one pixel row, so a height of band + 1 cannot fit in a
    // single band.
    const int band = kTranslucentFillBandRows;
    // Taking a rectangle out leaves a region of several rectangles, which a fill must keep as it
    // is and not reduce to its bounds.
    QRegion holed(QRect(0, 0, kImageWidth, kImageHeight));
    holed -= QRect(20, 90, 40, 150);

    QTest::newRow("one band, unscaled") << QTransform() << QRect(5, 5, 100, band) << translucent() << QRegion();
    QTest::newRow("one row over one band") << QTransform() << QRect(5, 5, 100, band + 1) << translucent()
                                           << QRegion();
    QTest::newRow("whole bands, unscaled") << QTransform() << QRect(5, 5, 100, 4 * band) << translucent()
                                           << QRegion();
    QTest::newRow("week zoom, tall block") << week << QRect(40, 10, 320, 290) << translucent() << QRegion();
    QTest::newRow("day zoom, starts above the image") << dayZoom << QRect(40, 0, 320, 170) << translucent()
                                                      << QRegion();
    QTest::newRow("opaque brush") << week << QRect(40, 10, 320, 290) << QBrush(Qt::cyan) << QRegion();
    // The gradient's points are in scene units and span the whole rectangle, so a band that
    // started the gradient anew would show other colours.
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, 300));
    gradient.setColorAt(0, QColor(240, 240, 240, 200));
    gradient.setColorAt(1, QColor(175, 175, 175, 90));
    QTest::newRow("gradient across the bands") << week << QRect(40, 0, 320, 300) << QBrush(gradient) << QRegion();
    // In image pixels the clip covers x 30 to 129 and y 60 to 259, so it cuts the fill at its top,
    // bottom and left.
    QTest::newRow("inside a clip rectangle") << week << QRect(40, 10, 320, 290) << translucent()
                                             << QRegion(30, 60, 100, 200);
    QTest::newRow("inside a clip with a hole") << QTransform() << QRect(0, 0, 150, 380) << translucent() << holed;
}

void TestTranslucentFill::matchesOneFill()
{
    QFETCH(QTransform, transform);
    QFETCH(QRect, rect);
    QFETCH(QBrush, brush);
    QFETCH(QRegion, clip);
    const QImage plain = paint(Fill::Plain, transform, rect, brush, clip);
    const QImage banded = paint(Fill::Banded, transform, rect, brush, clip);
    // Guards the comparison: if the plain fill painted nothing, two untouched images would compare
    // equal.
    QVERIFY(plain != background());
    QCOMPARE(banded, plain);
}

void TestTranslucentFill::leavesThePainterAsItWas()
{
    QImage image = background();
    QPainter painter(&image);
    const QRegion clip(10, 10, 150, 300);
    const QTransform transform = QTransform::fromScale(0.5, 1.5).translate(4, 2);
    painter.setClipRegion(clip);
    painter.setTransform(transform);
    // Neither colour is a new painter's default, so a pen or brush that was reset would be
    // noticed.
    painter.setPen(Qt::red);
    painter.setBrush(Qt::blue);
    // clipRegion() answers in logical coordinates, so it is read after setTransform() and compared
    // with a second reading under the same transform, not with the region passed in.
    const QRegion clipBefore = painter.clipRegion();
    fillTranslucentRect(&painter, QRect(0, 0, 200, 250), translucent());
    QCOMPARE(painter.transform(), transform);
    QCOMPARE(painter.clipRegion(), clipBefore);
    QVERIFY(painter.hasClipping());
    QCOMPARE(painter.pen().color(), QColor(Qt::red));
    QCOMPARE(painter.brush().color(), QColor(Qt::blue));
}

// The class is declared in a source file, so the moc output included below is what defines its
// meta-object.
PENDREL_GUI_TEST_MAIN(TestTranslucentFill)
#include "tst_translucentfill.moc"
