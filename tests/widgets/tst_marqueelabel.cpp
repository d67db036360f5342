#include "CMarqueeLabel.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "LabelTextPicture.h"

#include <QFontInfo>
#include <QFrame>
#include <QImage>
#include <QLinearGradient>
#include <QMap>

#include <functional>
#include <utility>
#include <QTimer>

namespace {

const QString kLongText = QStringLiteral("A composition title far too long for its label");
const QString kShortText = QStringLiteral("Short");

QTimer *timerOf(CMarqueeLabel &label, const char *name)
{
    return label.findChild<QTimer *>(QString::fromLatin1(name));
}

// One timer tick: the label repaints and moves one step.
void tick(CMarqueeLabel &label)
{
    QVERIFY(QMetaObject::invokeMethod(&label, "refreshLabel"));
}

// The first column holding a dark pixel, or -1.
int firstInkColumn(const QImage &image)
{
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        }
    }
    return -1;
}

// A widget that moves what stands on it while it paints, once: as a
// rendering of a widget sends it pending resize events, which lay its
// children out again.
class MovingUnder : public QWidget
{
public:
    using QWidget::QWidget;
    std::function<void()> onPaint;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (auto once = std::exchange(onPaint, nullptr))
            once();
    }
};

} // namespace

class TestMarqueeLabel : public QObject
{
    Q_OBJECT
private slots:
    void scrollSteps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("speed");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("expectedX");

        QTest::newRow("fitting text stays at 0") << kShortText << 1 << true << 5 << 0;
        QTest::newRow("long text, not started") << kLongText << 1 << false << 5 << 0;
        QTest::newRow("long text, speed 1") << kLongText << 1 << true << 5 << -5;
        QTest::newRow("long text, speed 3") << kLongText << 3 << true << 4 << -12;
        QTest::newRow("speed 0 never moves") << kLongText << 0 << true << 500 << 0;
        QTest::newRow("negative speed moves right") << kLongText << -2 << true << 5 << 10;
        QTest::newRow("negative speed never wraps") << kLongText << -2 << true << 500 << 1000;
    }

    void scrollSteps()
    {
        QFETCH(QString, text);
        QFETCH(int, speed);
        QFETCH(bool, started);
        QFETCH(int, ticks);
        QFETCH(int, expectedX);

        CMarqueeLabel label;
        label.setText(text);
        label.resize(120, 30);
        label.setSpeed(speed);
        QCOMPARE(label.getSpeed(), speed);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        const int restingInk = firstInkColumn(label.grab().toImage());
        QVERIFY(restingInk >= 0);
        QCOMPARE(label.getTextX(), 0);

        if (started)
            label.startScroll(1000);
        for (int i = 0; i < ticks; ++i)
            tick(label);
        QCOMPARE(label.getTextX(), expectedX);
        // Nothing here wraps: the scroll timer runs while the text has
        // somewhere to move (not for a fitting text or speed 0), no pause is
        // armed.
        const bool moving = started && speed != 0
                            && QFontMetrics(label.font()).horizontalAdvance(text) > label.width();
        QCOMPARE(timerOf(label, "m_scrollTimer")->isActive(), moving);
        QVERIFY(!timerOf(label, "m_restartTimer")->isActive());

        // A grab is one more repaint, hence one more step when scrolling.
        const int grabbedX = moving ? expectedX - speed : expectedX;
        const QImage image = label.grab().toImage();
        QCOMPARE(label.getTextX(), grabbedX);
        if (grabbedX >= 0 && grabbedX < label.width())
            QCOMPARE(firstInkColumn(image), restingInk + grabbedX);
        PendrelTest::saveGrab(&label, QStringLiteral("marquee-%1").arg(QTest::currentDataTag()));
    }

    void firstDelayThenThirtyMilliseconds()
    {
        CMarqueeLabel label;
        label.setText(kLongText);
        label.resize(120, 30);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        label.startScroll(1000);
        QTimer *timer = timerOf(label, "m_scrollTimer");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        tick(label);
        QCOMPARE(timer->interval(), 30);
        QCOMPARE(label.getTextX(), -1);
    }

    void wrapPausesThenRestarts()
    {
        CMarqueeLabel label;
        label.setText(kLongText);
        label.resize(120, 30);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        const int tw = QFontMetrics(label.font()).horizontalAdvance(kLongText);
        const int threeQuarters = 3 * label.width() / 4;
        // The step at which the end of the text comes within three quarters.
        const int wrapStep = tw - threeQuarters + 1;
        QVERIFY(wrapStep > 1);

        label.startScroll(1000);
        for (int i = 1; i < wrapStep; ++i)
            tick(label);
        QCOMPARE(label.getTextX(), -(wrapStep - 1));
        QVERIFY(timerOf(label, "m_scrollTimer")->isActive());

        tick(label);
        QCOMPARE(label.getTextX(), 0);
        QVERIFY(!timerOf(label, "m_scrollTimer")->isActive());
        QTimer *pause = timerOf(label, "m_restartTimer");
        QVERIFY(pause->isActive());
        QVERIFY(pause->isSingleShot());
        QCOMPARE(pause->interval(), 600);

        QVERIFY(QMetaObject::invokeMethod(&label, "restart"));
        QVERIFY(timerOf(label, "m_scrollTimer")->isActive());
        QCOMPARE(timerOf(label, "m_scrollTimer")->interval(), 30);
    }

    void stopDuringThePauseStaysStopped()
    {
        CMarqueeLabel label;
        label.setText(kLongText);
        label.resize(120, 30);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        label.startScroll(1000);
        while (!timerOf(label, "m_restartTimer")->isActive() && label.getTextX() > -1000)
            tick(label);
        QVERIFY(timerOf(label, "m_restartTimer")->isActive());
        label.stopScroll();
        QVERIFY(!timerOf(label, "m_restartTimer")->isActive());
        QVERIFY(!timerOf(label, "m_scrollTimer")->isActive());
    }

    void stopKeepsThePosition()
    {
        CMarqueeLabel label;
        label.setText(kLongText);
        label.resize(120, 30);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        label.startScroll(1000);
        tick(label);
        tick(label);
        label.stopScroll();
        QCOMPARE(label.getTextX(), -2);
        QVERIFY(!timerOf(label, "m_scrollTimer")->isActive());
    }

    // The step timer runs only while the label is shown and its text has
    // somewhere to move: hidden with the widget it stands on, given a text
    // that fits or made wide enough for it, the label rests; back, it steps
    // again. Stopped, it stays stopped.
    void stepsOnlyWhileTheTextMoves_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("its page hidden") << QStringLiteral("hide page");
        QTest::newRow("itself hidden") << QStringLiteral("hide");
        QTest::newRow("a text that fits") << QStringLiteral("short text");
        QTest::newRow("made wide enough") << QStringLiteral("widen");
        QTest::newRow("speed 0") << QStringLiteral("speed 0");
    }

    void stepsOnlyWhileTheTextMoves()
    {
        QFETCH(QString, change);
        QWidget page;
        page.resize(200, 60);
        auto *label = new CMarqueeLabel(&page);
        label->setText(kLongText);
        label->setGeometry(10, 10, 120, 30);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        label->startScroll(1000);
        QTimer *timer = timerOf(*label, "m_scrollTimer");
        QVERIFY(timer->isActive());
        tick(*label);

        const QMap<QString, std::pair<std::function<void()>, std::function<void()>>> changes = {
            {QStringLiteral("hide page"), {[&] { page.hide(); }, [&] { page.show(); }}},
            {QStringLiteral("hide"), {[&] { label->hide(); }, [&] { label->show(); }}},
            {QStringLiteral("short text"),
             {[&] { label->setText(kShortText); }, [&] { label->setText(kLongText); }}},
            {QStringLiteral("widen"), {[&] { label->resize(1000, 30); }, [&] { label->resize(120, 30); }}},
            {QStringLiteral("speed 0"), {[&] { label->setSpeed(0); }, [&] { label->setSpeed(1); }}},
        };
        const auto [away, back] = changes.value(change);
        away();
        // A new text is measured when it is painted.
        QTRY_VERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), 30);
        back();
        QTRY_VERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 30);

        label->stopScroll();
        away();
        back();
        QCoreApplication::processEvents();
        QVERIFY(!timer->isActive());
    }

    // The label draws the text over what the widget it stands on paints
    // there, whatever that is (one colour, a gradient, a style sheet's
    // background, nothing at all), and a text too long to keep as a picture
    // too: the same pixels as that widget with an empty label, the text
    // drawn over it. It stands opaque over a backdrop that covers it. Under
    // a see-through widget standing over its right end the moving text is
    // not drawn: there, what stands under the label shows.
    void paintsTheTextOverWhatStandsUnderIt_data()
    {
        QTest::addColumn<QString>("backdrop");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<bool>("covered");
        const QString veryLong = kLongText.repeated(60);
        QTest::newRow("one colour") << QStringLiteral("colour") << kLongText << true << false;
        QTest::newRow("one colour, very long text") << QStringLiteral("colour") << veryLong << true << false;
        QTest::newRow("gradient") << QStringLiteral("gradient") << kLongText << true << false;
        QTest::newRow("style sheet") << QStringLiteral("style sheet") << kLongText << true << false;
        QTest::newRow("nothing") << QStringLiteral("nothing") << kLongText << false << false;
        QTest::newRow("one colour, covered") << QStringLiteral("colour") << kLongText << true << true;
        QTest::newRow("one colour, very long text, covered") << QStringLiteral("colour") << veryLong << true << true;
        QTest::newRow("gradient, covered") << QStringLiteral("gradient") << kLongText << true << true;
        QTest::newRow("nothing, covered") << QStringLiteral("nothing") << kLongText << false << true;
    }

    void paintsTheTextOverWhatStandsUnderIt()
    {
        QFETCH(QString, backdrop);
        QFETCH(QString, text);
        QFETCH(bool, opaque);
        QFETCH(bool, covered);
        QWidget page;
        page.resize(200, 60);
        QPalette colours = page.palette();
        colours.setColor(QPalette::Window, QColor(0x30, 0x60, 0x90));
        page.setPalette(colours);
        page.setAutoFillBackground(true);
        QFrame under(&page);
        under.setObjectName(QStringLiteral("under"));
        under.setGeometry(5, 5, 190, 50);
        if (backdrop == QLatin1String("colour") || backdrop == QLatin1String("gradient")) {
            QLinearGradient gradient(0, 0, 190, 0);
            gradient.setColorAt(0, QColor(0xdc, 0xdc, 0xdc));
            gradient.setColorAt(1, QColor(0xff, 0xe0, 0xa0));
            QPalette palette = under.palette();
            palette.setBrush(QPalette::Window, backdrop == QLatin1String("colour") ? QBrush(QColor(0xdc, 0xdc, 0xdc))
                                                                                    : QBrush(gradient));
            under.setPalette(palette);
            under.setAutoFillBackground(true);
        } else if (backdrop == QLatin1String("style sheet")) {
            under.setStyleSheet(QStringLiteral("QFrame#under { background-color: #dcdcdc; }"));
        }
        auto *label = new CMarqueeLabel(&under);
        label->setText(text);
        label->setGeometry(10, 10, 120, 30);
        // Over the label's last 25 pixels (it stands at 15, 15 on the page),
        // painting nothing itself.
        QWidget cover(&page);
        cover.setGeometry(110, 12, 30, 20);
        cover.setVisible(covered);
        const QRect textPart(0, 0, covered ? 95 : 120, 30);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(label->testAttribute(Qt::WA_OpaquePaintEvent), opaque);
        label->startScroll(1000);
        for (int i = 0; i < 4; ++i)
            tick(*label);
        // A grab paints the label once more: one more step.
        const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int x = label->getTextX();
        QCOMPARE(x, -5);

        label->setText(QString());
        QImage expected = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        PendrelTest::drawLabelText(expected, label, label->mapTo(&page, QPoint()), x,
                                   label->getTextY() + QFontInfo(label->font()).pointSize() / 2, text, textPart);
        PendrelTest::saveImage(shown, QStringLiteral("marquee-over-%1").arg(QTest::currentDataTag()));
        QCOMPARE(shown, expected);
    }

    // The label stands resized while the widget under it renders what
    // stands there for it: the new size is taken at the next paint, and the
    // label shows its text over that widget as ever.
    void aResizeWhileTheBackdropIsTakenIsTakenLater()
    {
        QWidget page;
        page.resize(200, 60);
        MovingUnder under(&page);
        under.setGeometry(5, 5, 190, 50);
        QPalette palette = under.palette();
        palette.setColor(QPalette::Window, QColor(0xdc, 0xdc, 0xdc));
        under.setPalette(palette);
        under.setAutoFillBackground(true);
        auto *label = new CMarqueeLabel(&under);
        label->setText(kLongText);
        label->setGeometry(10, 10, 120, 30);
        label->hide();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        under.onPaint = [label] { label->setGeometry(10, 10, 140, 30); };
        label->show();
        QVERIFY(!under.onPaint);
        QCOMPARE(label->width(), 140);

        const QImage shown = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        label->setText(QString());
        QImage expected = page.grab().toImage().convertToFormat(QImage::Format_RGB32);
        PendrelTest::drawLabelText(expected, label, label->mapTo(&page, QPoint()), label->getTextX(),
                                   label->getTextY() + QFontInfo(label->font()).pointSize() / 2, kLongText);
        QCOMPARE(shown, expected);
    }

    void verticalPosition_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("expectedY");
        // The label is 40 pixels high.
        QTest::newRow("top") << int(Qt::AlignTop) << 10;
        QTest::newRow("bottom") << int(Qt::AlignBottom) << 30;
        QTest::newRow("vertical centre") << int(Qt::AlignVCenter) << 20;
        QTest::newRow("top and left keep 15") << int(Qt::AlignTop | Qt::AlignLeft) << 15;
        QTest::newRow("centre keeps 15") << int(Qt::AlignCenter) << 15;
        QTest::newRow("horizontal centre keeps 15") << int(Qt::AlignHCenter) << 15;
    }

    void verticalPosition()
    {
        QFETCH(int, alignment);
        QFETCH(int, expectedY);
        CMarqueeLabel label;
        label.resize(120, 40);
        label.setAlignment(Qt::Alignment(alignment));
        QCOMPARE(label.getTextY(), expectedY);
        QCOMPARE(int(label.alignment()), alignment);
    }

    void bottomAlignmentFollowsResize()
    {
        CMarqueeLabel label;
        label.resize(120, 40);
        label.setAlignment(Qt::AlignBottom);
        label.resize(120, 60);
        label.show();
        QVERIFY(QTest::qWaitForWindowExposed(&label));
        QCOMPARE(label.getTextY(), 50);
    }
};

PENDREL_GUI_TEST_MAIN(TestMarqueeLabel)
#include "tst_marqueelabel.moc"
