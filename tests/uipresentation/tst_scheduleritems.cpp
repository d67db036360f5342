// The calendar's graphics items: day columns with their show, boundary and
// warning items, the drag shadow, day headers, arrow buttons and the option
// bar, drawn through a scene at the zoom levels the operator uses.
#include "CApplication.h"
#include "CArrowButton.h"
#include "CBoundaryShowItem.h"
#include "CCacheData.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomShowItemModel.h"
#include "CDayHeader.h"
#include "CDayScheduleContainer.h"
#include "CGraphicsLineItem.h"
#include "CGraphicsPixmapItem.h"
#include "CGraphicsTextItem.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "COverlapWarningItem.h"
#include "CScheduleOptionWidget.h"
#include "CScheduledShowInfo.h"
#include "CSchedulerScene.h"
#include "CShowInfo.h"
#include "CShowInformation.h"
#include "CShowItem.h"
#include "CShowTimeLineGrid.h"
#include "CUtil.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "MouseEvents.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <memory>

namespace {

// The calendar day the columns are built around. The server clock is set to this date, so a column
// dated Day counts as today, the day after as still to come and the day before as past.
const QDate Day(2024, 6, 12);

// Seconds since the epoch for a local wall-clock time. The columns get their dates in
// Qt::LocalTime as well, so 10:00 here falls on minute 600 of a column whatever time zone the
// machine runs in.
qint64 at(const QDate &date, int hour, int minute)
{
    return QDateTime(date, QTime(hour, minute), Qt::LocalTime).toSecsSinceEpoch();
}

// An entry as a loaded schedule gives it, with its length in seconds where record() takes
// milliseconds. Entries share the id "id" unless a test passes one, so the lookups below tell
// shows apart by title and start time. The start is narrowed to 32 bits, which the dates used here
// fit.
CScheduledShowInfo entry(
    const QString &title, qint64 start, quint32 seconds, const QString &id = QStringLiteral("id"))
{
    CScheduledShowInfo show;
    show.setShowTitle(title);
    show.setShowId(id);
    show.setShowStartTime(quint32(start));
    show.setDurationInSeconds(seconds);
    return show;
}

// A record as the show list holds it, used for shows dropped on a column. Its id is built from the
// title, so two records differ in id as soon as their titles differ.
CShowInfo record(const QString &title, qint64 milliseconds)
{
    CShowInfo show;
    show.setId(QStringLiteral("id-") + title);
    show.setTitle(title);
    show.setDurationInMilliseconds(milliseconds);
    return show;
}

// The server's clock as the cached main status gives it.
void setServerClock(const QDateTime &wallClockUtc, int offsetMinutes = 0)
{
    // Needs CApplication::m_cache to exist, which is why initTestCase() creates the cache before
    // its first call.
    CMainStatus status;
    // The offset is taken off here because the status carries it separately. For 14:30 at +120
    // minutes the stored time is 12:30, and adding the offset gives 14:30 again, so both "today"
    // rows of pastShading() expect the same 870 minutes.
    status.setLocalTime(wallClockUtc.toSecsSinceEpoch() - qint64(offsetMinutes) * 60);
    status.setTimeZoneOffsetInMinutes(offsetMinutes);
    CApplication::m_cache->updateMainStatusCache(status);
}

// Paints the scene area at the given view scales, as a view would.
QImage render(QGraphicsScene &scene, const QRectF &source, double horizontalScale, double verticalScale)
{
    // One image pixel stands for one scene unit at scale 1. Fractions are cut off, so the scaled
    // sizes should be whole numbers where a test reads single pixels.
    QImage image(
        int(source.width() * horizontalScale), int(source.height() * verticalScale), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Without the fill, parts that no item paints would have
    // random colours and the pixel checks would mean nothing.
    image.fill(Qt::white);
    QPainter painter(&image);
    // With the aspect ratio kept, the scene would be fitted into the image by the smaller scale.
    // Ignoring it lets a test zoom the time axis alone, as texts() does with 1 by 0.75.
    scene.render(&painter, QRectF(image.rect()), source, Qt::IgnoreAspectRatio);
    return image;
}

// A view on the scene at a zoom, sized and scrolled to the scene area.
std::unique_ptr<QGraphicsView> viewOn(
    QGraphicsScene &scene, const QRectF &area, double horizontalScale, double verticalScale)
{
    // Scroll bars and frame are turned off so that the viewport is exactly the area times the
    // scale. Either of them would take pixels away, and the area would no longer fit or would be
    // scrolled.
    auto view = std::make_unique<QGraphicsView>(&scene);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFrameShape(QFrame::NoFrame);
    view->setTransform(QTransform::fromScale(horizontalScale, verticalScale));
    view->setSceneRect(area);
    view->resize(int(area.width() * horizontalScale), int(area.height() * verticalScale));
    // Showing the view and running the event loop settles its layout before it is returned, so
    // that mapFromScene() gives final positions for the mouse events that follow.
    view->show();
    view->ensurePolished();
    QCoreApplication::processEvents();
    return view;
}

// Works for a day column as well as for the parts of the drag shadow, since both are rect items.
QColor brushColor(const QGraphicsRectItem *item)
{
    return item->brush().color();
}

} // namespace

// The tests share one geometry: a column is 360 units wide and 1440 high, one unit for each minute
// of the day, so y is the minute after midnight and 10:00 lies at 600. Shows sit 40 units in from
// the left edge of their column. The cache behind CApplication::m_cache and the language are
// global, so a test that changes either puts it back.
class TestSchedulerItems : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other slots. Columns compare their date with the server clock, so the
    // cache and a clock at 09:00 have to be there before the first one is built.
    void initTestCase()
    {
        CApplication::m_cache = new CCacheData;
        setServerClock(QDateTime(Day, QTime(9, 0), Qt::UTC));
    }
    // The pointer is cleared after the delete because it is a static member that outlives this
    // object and would otherwise dangle.
    void cleanupTestCase()
    {
        CApplication::loadLanguageSettings(QStringLiteral("en"));
        delete CApplication::m_cache;
        CApplication::m_cache = nullptr;
    }

    // Item types must be distinct for code that casts by type(). They run on without a gap from
    // QGraphicsItem::UserType + 1, which is 65537.
    void typeValues()
    {
        CSchedulerScene scene;
        CDayScheduleContainer container(&scene, 0, 0, 360, 1440);
        CShowItem show(&scene, 0, 0, 320, 90, QStringLiteral("id"), QStringLiteral("Matinee"), false);
        CBoundaryShowItem boundary(0, 0, 320, 30, QStringLiteral("Matinee"));
        CDayHeader header(&scene, 0, 0, 100, 60);
        CArrowButton arrow(0, 0, 120, 60, ArrowForward);
        CGraphicsLineItem line(0, 0, 10, 0, Qt::gray);
        CGraphicsPixmapItem picture(QStringLiteral(":/images/left"));
        CGraphicsTextItem text(Qt::black);
        COverlapWarningItem warning(QRectF(0, 0, 360, 1440));
        CScheduleOptionWidget options(CScheduleOptionWidget::ShowOptions);
        CShowTimeLineGrid grid;
        // The order of this list is the expectation: the item at index i must have type 65537 + i.
        // The line item is at index 4 and so has 65541, the number hourLines() filters by. A type
        // inserted in the middle would shift all those after it.
        const QList<const QGraphicsItem *> items = {
            &arrow, &boundary, &header, &container, &line, &picture, &text, &warning, &options, &show, &grid};
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items.at(i)->type(), 65537 + i);
    }

    // The part of a show drawn in its start day, for drops and loaded
    // entries, and the part after midnight in the next column.
    void drawnLengths_data()
    {
        // The last two columns always add up to the length: drawn is what fits before midnight,
        // afterMidnight the rest. From 23:00 for 150 minutes, 60 fit and 90 go over; from 22:00
        // for 120 minutes the show ends exactly at midnight and nothing goes over.
        QTest::addColumn<QTime>("start");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<int>("afterMidnight");
        QTest::newRow("ends at midnight") << QTime(22, 0) << 120 << 120 << 0;
        QTest::newRow("one minute past midnight") << QTime(22, 0) << 121 << 120 << 1;
        QTest::newRow("from 23:00 for 150 minutes") << QTime(23, 0) << 150 << 60 << 90;
        QTest::newRow("morning show") << QTime(9, 30) << 90 << 90 << 0;
    }
    void drawnLengths()
    {
        QFETCH(QTime, start);
        QFETCH(int, minutes);
        QFETCH(int, drawn);
        QFETCH(int, afterMidnight);
        // The scene takes ownership of both columns with addItem(), so they are created on the
        // heap and not deleted here.
        CSchedulerScene scene;
        auto *today = new CDayScheduleContainer(&scene, 0, 0, 360, 1440);
        auto *tomorrow = new CDayScheduleContainer(&scene, 0, 0, 360, 1440);
        scene.addItem(today);
        scene.addItem(tomorrow);
        today->setPositionOnScene(0, 0);
        tomorrow->setPositionOnScene(360, 0);
        today->setDateTime(QDateTime(Day, QTime(0, 0), Qt::LocalTime));
        tomorrow->setDateTime(QDateTime(Day.addDays(1), QTime(0, 0), Qt::LocalTime));

        const qint64 startTime = at(Day, start.hour(), start.minute());
        const CShowInfo show = record(QStringLiteral("Dropped"), qint64(minutes) * 60000);
        // A drop takes a record, a point in the column and the start time. The point's y is the
        // minute of the day, so 22:00 gives 1320.
        today->addShowItem(&show, QPointF(40, start.hour() * 60 + start.minute()), startTime);
        // The same show as the schedule would load it. Both ways of adding must end in the same
        // height, drawn part and end time, which the loop below checks for the two items together.
        const CScheduledShowInfo loaded = entry(QStringLiteral("Loaded"), startTime, quint32(minutes) * 60);
        today->addShowItem(loaded);
        // A column cuts a show at its own midnight but does not pass the rest on. Whoever fills
        // the columns has to hand the same entry to the next day's column.
        if (afterMidnight > 0)
            tomorrow->addBoundaryShow(loaded);
        render(scene, QRectF(0, 0, 720, 1440), 1, 1);

        const QList<CShowItem *> items = today->getShowItemList();
        QCOMPARE(items.size(), 2);
        for (CShowItem *item : items) {
            // height() keeps the whole length in minutes while rect() is cut at midnight, so the
            // two differ for a show that runs over. The end time is reckoned from the whole
            // length, not from what is drawn.
            QCOMPARE(item->height(), double(minutes));
            QCOMPARE(int(item->rect().height()), drawn);
            QCOMPARE(item->getShowEndTimeValue(), startTime + qint64(minutes) * 60);
        }
        QCOMPARE(tomorrow->getBoundaryShowItemList().size(), afterMidnight > 0 ? 1 : 0);
        if (afterMidnight > 0) {
            CBoundaryShowItem *boundary = tomorrow->getBoundaryShowItemList().constFirst();
            // The rest starts at the top of the next column, in line with that column's shows. It
            // still carries the start time of the evening before, so it can be traced back to the
            // show it belongs to.
            QCOMPARE(boundary->rect().height(), double(afterMidnight));
            QCOMPARE(boundary->pos(), QPointF(40, 0));
            QCOMPARE(boundary->getShowStartTimeValue(), startTime);
        }
    }

    // Shows of 30 seconds, less than the one minute a unit stands for. Their blocks would be too
    // low to see or to hit, so they take the form of tabs.
    void shortShows()
    {
        CSchedulerScene scene;
        CDayScheduleContainer container(&scene, 0, 0, 360, 1440);
        container.setDateTime(QDateTime(Day, QTime(0, 0), Qt::LocalTime));
        const CShowInfo trailer = record(QStringLiteral("Trailer"), 30000);
        container.addShowItem(&trailer, QPointF(40, 600), at(Day, 10, 0));
        container.addShowItem(entry(QStringLiteral("Jingle"), at(Day, 11, 0), 30));
        CShowItem *dropped = container.getShowItem(QStringLiteral("Trailer"), at(Day, 10, 0));
        CShowItem *loaded = container.getShowItem(QStringLiteral("Jingle"), at(Day, 11, 0));
        QVERIFY(dropped && loaded);
        // The two ways of adding round differently: a dropped show counts as at least one minute,
        // while a loaded one keeps its whole minutes, and 30 seconds have none.
        QCOMPARE(dropped->height(), 1.0);
        QCOMPARE(loaded->height(), 0.0);
        // Drawn as tabs: the block is as tall as the text, the title beside
        // the narrow strip.
        QVERIFY(loaded->isShortItem());
        // Until the first paint the tab has a fixed height of 23. Painting then sets it from the
        // font, to the line height plus 10, which is why the height is checked again after
        // render().
        QCOMPARE(loaded->rect().height(), 23.0);
        scene.addItem(&container);
        render(scene, QRectF(0, 0, 360, 1440), 1, 1);
        QCOMPARE(int(loaded->rect().height()), loaded->lineHeight() + 10);
        QVERIFY(loaded->titleTextItem()->isVisible());
        QCOMPARE(loaded->titleTextItem()->pos(), QPointF(28, 0));
        // The scene owned the column from addItem() on and would delete it, though it lives on the
        // stack. Taking it out hands it back.
        scene.removeItem(&container);
    }

    // Minutes of today that have passed are shaded; a past day is light
    // grey whatever setMovable asks for.
    void pastShading_data()
    {
        // Elapsed minutes are those since midnight of the server's day: 14:30 gives 14 * 60 + 30 =
        // 870. A day that is past or still to come reports 0, so notPast is needed to tell
        // yesterday from tomorrow.
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<int>("offsetMinutes");
        QTest::addColumn<bool>("notPast");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<QColor>("movableBrush");
        QTest::newRow("today") << 0 << 0 << true << 870 << QColor(Qt::gray);
        QTest::newRow("today, server at +120 minutes") << 0 << 120 << true << 870 << QColor(Qt::gray);
        QTest::newRow("tomorrow") << 1 << 0 << true << 0 << QColor(Qt::gray);
        QTest::newRow("yesterday") << -1 << 0 << false << 0 << QColor(236, 236, 236, 255);
    }
    void pastShading()
    {
        QFETCH(int, dayOffset);
        QFETCH(int, offsetMinutes);
        QFETCH(bool, notPast);
        QFETCH(int, elapsed);
        QFETCH(QColor, movableBrush);
        // The clock is set before the column gets its date, so that the column is judged against
        // 14:30 and not against the 09:00 of the other tests.
        setServerClock(QDateTime(Day, QTime(14, 30), Qt::UTC), offsetMinutes);
        CSchedulerScene scene;
        auto *container = new CDayScheduleContainer(&scene, 0, 0, 360, 1440);
        scene.addItem(container);
        container->setDateTime(QDateTime(Day.addDays(dayOffset), QTime(0, 0), Qt::LocalTime));
        QCOMPARE(container->isNotPast(), notPast);
        QCOMPARE(container->elapsedMinutes(), elapsed);

        const QImage image = render(scene, QRectF(0, 0, 360, 1440), 1, 1);
        const QColor shade(236, 236, 236);
        // Row 869 is the last of the 870 shaded rows, and 875 lies just below them. Neither is on
        // an hour line; the nearest are at 840 and 900. Yesterday has no shaded rows here, as its
        // grey comes from the brush that setMovable() sets further down.
        QCOMPARE(image.pixelColor(200, 869) == shade, elapsed > 0);
        QVERIFY(image.pixelColor(200, 875) != shade || !notPast);

        // For a day that is not past, the brush follows the flag: grey when movable, transparent
        // when not. For a past day both calls must end in the same light grey.
        container->setMovable(true);
        QCOMPARE(brushColor(container), movableBrush);
        container->setMovable(false);
        QCOMPARE(brushColor(container), notPast ? QColor(Qt::transparent) : QColor(236, 236, 236, 255));
        // Puts back the clock that initTestCase() set, so that the tests after this one start from
        // 09:00 again.
        setServerClock(QDateTime(Day, QTime(9, 0), Qt::UTC));
    }

    // The shows are added out of order and two of them start at the same time, so neither the
    // lookup nor the stacking can lean on the order of adding or on the start time alone.
    void lookupAndStacking()
    {
        CSchedulerScene scene;
        CDayScheduleContainer container(&scene, 0, 0, 360, 1440);
        // Moves the column away from the scene's origin. The shows are its children, so their
        // positions stay relative to it: the matinee is expected at (40, 600), not at (760, 600).
        container.setPositionOnScene(720, 0);
        container.setDateTime(QDateTime(Day, QTime(0, 0), Qt::LocalTime));
        container.addShowItem(entry(QStringLiteral("Matinee"), at(Day, 10, 0), 5400));
        container.addShowItem(entry(QStringLiteral("Early"), at(Day, 9, 0), 3600));
        container.addShowItem(entry(QStringLiteral("Second"), at(Day, 10, 0), 3600));

        CShowItem *matinee = container.getShowItem(QStringLiteral("Matinee"), at(Day, 10, 0));
        CShowItem *early = container.getShowItem(QStringLiteral("Early"), at(Day, 9, 0));
        CShowItem *second = container.getShowItem(QStringLiteral("Second"), at(Day, 10, 0));
        QVERIFY(matinee && early && second);
        // Both parts of the key must match exactly. Another case in the title or a start one
        // minute later finds nothing, and the result is then a null pointer.
        QVERIFY(!container.getShowItem(QStringLiteral("matinee"), at(Day, 10, 0)));
        QVERIFY(!container.getShowItem(QStringLiteral("Matinee"), at(Day, 10, 1)));
        QCOMPARE(early->zValue(), 0.0);
        // Stacking follows the start time, so the 9:00 show lies lowest at 0. The two at 10:00
        // take 1 and 2, but which gets which is left open, hence the comparison as sets.
        QCOMPARE(QSet<double>({matinee->zValue(), second->zValue()}), QSet<double>({1.0, 2.0}));
        QCOMPARE(matinee->pos(), QPointF(40, 600));

        // Selecting lifts the show to 10001, far above the small numbers stacking gives, and the
        // matinee at the same time to 10000. The selected show is thus on top of the one it
        // overlaps.
        container.selectShowItem(second);
        QCOMPARE(second->zValue(), 10001.0);
        QCOMPARE(second->borderPenColor(), QColor(Qt::black));
        // Black on the light tint, as unselected: white would not read.
        QCOMPARE(second->titleTextItem()->getColor(), QColor(Qt::black));
        QCOMPARE(matinee->zValue(), 10000.0);
        QCOMPARE(matinee->titleTextItem()->getColor(), QColor(Qt::black));

        // Gives the number of entries taken out. The show leaves the column's list and can no
        // longer be looked up, but the graphics item is not deleted by this.
        QCOMPARE(container.removeShowItem(matinee), 1);
        QVERIFY(!container.getShowItem(QStringLiteral("Matinee"), at(Day, 10, 0)));
        QCOMPARE(matinee->parentItem(), &container); // still owned by the column
    }

    // Points are in scene coordinates. The column covers x from 720 to 720 + 360 = 1080 and y down
    // to 1440, edges included. Above the top there is a margin, so a point 20 units too high still
    // belongs to the column.
    void hasPos_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        QTest::newRow("20 above the top") << QPointF(800, -20) << true;
        QTest::newRow("left edge") << QPointF(720, 700) << true;
        QTest::newRow("right edge") << QPointF(1080, 700) << true;
        QTest::newRow("left of it") << QPointF(719, 700) << false;
        QTest::newRow("bottom") << QPointF(800, 1440) << true;
        QTest::newRow("below") << QPointF(800, 1441) << false;
    }
    void hasPos()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        CDayScheduleContainer container(nullptr, 0, 0, 360, 1440);
        container.setPositionOnScene(720, 0);
        QCOMPARE(container.hasPos(point), inside);
    }

    // The column also has children that are not lines, so its lines are picked out by type first.
    // They are then indexed by hour, which relies on childItems() returning them in the order they
    // were made.
    void hourLines()
    {
        CDayScheduleContainer container(nullptr, 0, 0, 360, 1440);
        QList<CGraphicsLineItem *> lines;
        for (QGraphicsItem *child : container.childItems()) {
            // 65541 is the type of CGraphicsLineItem, as typeValues() fixes it. The check makes
            // the static_cast below it valid.
            if (child->type() == 65541)
                lines.append(static_cast<CGraphicsLineItem *>(child));
        }
        // One line for each hour from 0 to 24. Both midnights have a line, which makes 25 and not
        // 24.
        QCOMPARE(lines.size(), 25);
        // At this setting each sixth hour is emphasised: 0, 6, 12, 18 and 24 are grey and the rest
        // are lighter.
        container.updateTimeLine(24);
        for (int hour = 0; hour <= 24; ++hour) {
            const bool emphasised = hour % 6 == 0;
            QCOMPARE(
                lines.at(hour)->pen().color(), emphasised ? QColor(Qt::gray) : QColor(224, 224, 224, 255));
            // A cosmetic pen keeps its width in pixels at any zoom. Otherwise the lines would grow
            // thick as the operator zooms in on the time axis.
            QVERIFY(lines.at(hour)->pen().isCosmetic());
        }
    }

    // What a block shows for its text room: title and start, title only,
    // nothing; a block with room of exactly two lines shows the title only.
    void texts_data()
    {
        // The length is given as minutes beyond two text lines, because the line height depends on
        // the font. With a line of 20 units, 1 extra minute makes a block of 41, room for title
        // and start; 0 makes 40, which is not enough. At a scale of 0.75 those 40 units are 30
        // pixels, one line and a half.
        QTest::addColumn<int>("extraMinutes");
        QTest::addColumn<double>("verticalScale");
        QTest::addColumn<bool>("detail");
        QTest::addColumn<bool>("title");
        QTest::newRow("two lines and one") << 1 << 1.0 << true << false;
        QTest::newRow("exactly two lines") << 0 << 1.0 << false << true;
        QTest::newRow("zoomed out to one line") << 0 << 0.75 << false << true;
    }
    void texts()
    {
        QFETCH(int, extraMinutes);
        QFETCH(double, verticalScale);
        QFETCH(bool, detail);
        QFETCH(bool, title);
        CSchedulerScene scene;
        auto *container = new CDayScheduleContainer(&scene, 0, 0, 360, 1440);
        scene.addItem(container);
        container->setDateTime(QDateTime(Day, QTime(0, 0), Qt::LocalTime));
        // Made just to ask for the line height and not added to the column, so it does not turn up
        // in the column's list below.
        CShowItem probe(&scene, 0, 0, 320, 90, QString(), QStringLiteral("x"), false);
        const int minutes = 2 * probe.lineHeight() + extraMinutes;
        container->addShowItem(entry(QStringLiteral("Evening"), at(Day, 21, 30), quint32(minutes) * 60));
        // The vertical scale reaches the item through the painter alone, so it can choose which
        // text to show no sooner than here. The visibility checks have to come after this call.
        render(scene, QRectF(0, 0, 360, 1440), 1, verticalScale);
        CShowItem *item = container->getShowItemList().constFirst();
        QCOMPARE(item->detailTextItem()->isVisible(), detail);
        QCOMPARE(item->titleTextItem()->isVisible(), title);
        // The start time under the title is the item's own, not 1970's.
        QCOMPARE(
            item->detailTextItem()->toPlainText().section(QLatin1Char('\n'), 1), QStringLiteral("09:30 PM"));
    }

    // The room for a title depends on the shape of the show and on the horizontal zoom. The
    // expected texts come from CUtil::getElidedText() rather than from fixed strings, since where
    // the cut falls depends on the font.
    void titleElision()
    {
        const QString title = QStringLiteral("A very long title of a show that never fits its block at all");
        CSchedulerScene scene;
        auto *container = new CDayScheduleContainer(&scene, 0, 0, 360, 1440);
        scene.addItem(container);
        // 90 minutes make a block, while the 10 minutes of the next entry are too low for its text
        // and make a tab. The tab's title has less room, 207 pixels against 230, as it stands
        // beside the strip.
        container->addShowItem(entry(title, at(Day, 10, 0), 5400));
        container->addShowItem(entry(title, at(Day, 14, 0), 600));
        CShowItem *block = container->getShowItem(title, at(Day, 10, 0));
        CShowItem *tab = container->getShowItem(title, at(Day, 14, 0));
        render(scene, QRectF(0, 0, 360, 1440), 1, 1);
        QCOMPARE(block->titleTextItem()->toPlainText(), CUtil::getElidedText(title, 230));
        QCOMPARE(tab->titleTextItem()->toPlainText(), CUtil::getElidedText(title, 207));
        // Zoomed in twice as wide: the title has twice the room.
        render(scene, QRectF(0, 0, 360, 1440), 2, 2);
        // The room is reckoned in pixels of the view, so a horizontal scale of 2 gives 2 * 230 =
        // 460. The title must be cut anew from the full text, not from the shortened one of the
        // first paint.
        QCOMPARE(block->titleTextItem()->toPlainText(), CUtil::getElidedText(title, 460));
    }

    // Markup in a title is shown as text and loads nothing.
    void titleMarkup()
    {
        const QString title = QStringLiteral("<img src=/x.png> & <b>bold</b>");
        CShowItem item(nullptr, 0, 0, 320, 90, QString(), title, false);
        // If the title were parsed as HTML, the tags would be gone from the plain text and the
        // image would be looked up. Getting the very same string back shows that it was taken
        // literally.
        QCOMPARE(item.titleTextItem()->toPlainText(), title);
        // Asks the meta-object by class name, which works without the header of that class.
        QVERIFY(item.titleTextItem()->document()->inherits("CSafeTextDocument"));
    }

    // The record comes from the show list; a show the list does not know
    // still gives a record to act on.
    void showRecord_data()
    {
        // In the last two rows the list has no such show, so the record has to be made from the
        // schedule entry alone. An empty id is a valid case too and must come back empty.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("fromList");
        QTest::newRow("in the show list") << "id-known"
                                          << "Matinee" << true;
        QTest::newRow("unknown title, empty id") << ""
                                                 << "Unknown title" << false;
        QTest::newRow("no longer in the list") << "id-gone"
                                               << "Gone" << false;
    }
    void showRecord()
    {
        QFETCH(QString, id);
        QFETCH(QString, title);
        QFETCH(bool, fromList);
        CShowInformation list;
        // Two hours in the list against 90 minutes in the schedule entry. The lengths differ on
        // purpose: 7200000 or 5400000 milliseconds tells which of the two the record came from.
        CShowInfo known = record(QStringLiteral("Matinee"), 7200000);
        known.setId(QStringLiteral("id-known"));
        known.setIngestDate(1700000000);
        list.addShow(&known);
        CModelFactory::instance()->getShowModel()->notifyShowList(0, &list);

        CDayScheduleContainer container(nullptr, 0, 0, 360, 1440);
        container.addShowItem(entry(title, at(Day, 18, 0), 5400, id));
        CShowItem *item = container.getShowItemList().constFirst();
        CShowInfo show;
        // The record is filled in place, so it starts with a wrong id. It must be overwritten in
        // each row, even where the right id is the empty string.
        show.setId(QStringLiteral("stale"));
        QVERIFY(item->getShowInfo(show));
        QCOMPARE(show.getId(), id);
        QCOMPARE(show.getTitle(), title);
        QCOMPARE(show.getDurationInMilliseconds(), fromList ? qint64(7200000) : qint64(5400000));
        // The ingest date is known to the show list alone. A record made from a schedule entry has
        // 0 there.
        QCOMPARE(show.getIngestDate(), fromList ? 1700000000u : 0u);
        // The model is a shared instance that was given this test's list. Destroying it lets the
        // next row start without one.
        CModelFactory::destroyInstance();
    }

    // The dragged show lasts 120 minutes, so at 23:00 there are 60 before midnight and 60 after.
    // Columns are 360 wide: x 1440 is the fifth and x 2160 the seventh. The seventh has no column
    // to its right, so the whole 120 stay in one shadow; in single-day mode the shadow is cut and
    // the rest is not drawn.
    void shadow_data()
    {
        QTest::addColumn<QPointF>("timePoint");
        QTest::addColumn<QPointF>("position");
        QTest::addColumn<bool>("singleDay");
        QTest::addColumn<int>("shadowMinutes");
        QTest::addColumn<int>("overflowMinutes");
        QTest::addColumn<QString>("label");
        QTest::newRow("fifth column at 23:00")
            << QPointF(0, 1380) << QPointF(1440, 1380) << false << 60 << 60 << "11:00 PM";
        QTest::newRow("seventh column at 23:00")
            << QPointF(0, 1380) << QPointF(2160, 1380) << false << 120 << 0 << "11:00 PM";
        QTest::newRow("single day at 23:00")
            << QPointF(0, 1380) << QPointF(1080, 1380) << true << 60 << 0 << "11:00 PM";
        QTest::newRow("15 above the column")
            << QPointF(0, -15) << QPointF(360, -15) << false << 120 << 0 << "12:00 AM";
    }
    void shadow()
    {
        QFETCH(QPointF, timePoint);
        QFETCH(QPointF, position);
        QFETCH(bool, singleDay);
        QFETCH(int, shadowMinutes);
        QFETCH(int, overflowMinutes);
        QFETCH(QString, label);
        CShowTimeLineGrid grid;
        grid.setSingleDayMode(singleDay);
        grid.setCurrentItemDuration(120);
        // Mode and duration are in place before this call, which sets the label and places the
        // shadow. The first point gives the time, the second the position in the scene.
        grid.setCurrentLineTime(timePoint, position);
        QCOMPARE(grid.label()->toPlainText(), label);
        QCOMPARE(int(grid.shadow()->rect().height()), shadowMinutes);
        QCOMPARE(grid.shadow()->pos().x(), position.x());
        // A drag slightly above the column counts as midnight: y -15 is moved to 0, the label
        // reads 12:00 AM and the shadow keeps its full 120 minutes.
        QCOMPARE(grid.shadow()->pos().y(), qMax(0.0, position.y()));
        // Asked relative to the grid, so the answer depends on the shadow's own flag and not on
        // whether the grid itself is shown.
        QCOMPARE(grid.overflowShadow()->isVisibleTo(&grid), overflowMinutes > 0);
        if (overflowMinutes > 0) {
            QCOMPARE(int(grid.overflowShadow()->rect().height()), overflowMinutes);
            // The overflow goes to the top of the next column, one column width of 360 to the
            // right. For the fifth column that is 1440 + 360 = 1800.
            QCOMPARE(grid.overflowShadow()->pos(), QPointF(position.x() + 360, 0));
        }
        // The label's box stands directly on the shadow, its lower edge on the shadow's upper one.
        // For a shadow at 0 it therefore has a negative y, above the column.
        QCOMPARE(grid.labelBox()->pos().y(), grid.shadow()->pos().y() - grid.labelBox()->rect().height());
        // Hiding the shadow has to take the overflow with it, or half of a finished drag would be
        // left in the next column.
        grid.setShadowVisible(false);
        QVERIFY(!grid.overflowShadow()->isVisibleTo(&grid));
    }

    // A new grid starts in opaque green. Once the flag has been set, either way, the colours are
    // translucent, so clearing it gives the light green and not the first one. Shadow and overflow
    // change together, as they stand for one show.
    void shadowColours()
    {
        CShowTimeLineGrid grid;
        grid.setCurrentItemDuration(60);
        QCOMPARE(brushColor(grid.shadow()), QColor(Qt::green));
        grid.setCollisionFlag(true);
        QCOMPARE(brushColor(grid.shadow()), QColor(255, 0, 0, 100));
        QCOMPARE(brushColor(grid.overflowShadow()), QColor(255, 0, 0, 100));
        grid.setCollisionFlag(false);
        QCOMPARE(brushColor(grid.shadow()), QColor(0, 255, 0, 50));
        QCOMPARE(brushColor(grid.overflowShadow()), QColor(0, 255, 0, 50));
    }

    // A press on an icon records its minute and the press goes on to the
    // column below; the icon keeps 32 pixels whatever the zoom.
    void warningPress_data()
    {
        // Offsets are in pixels of the view, the minute in scene units; -1 means that no icon was
        // hit. The last row tells the two apart: at scale 2, 40 pixels are 20 units, which would
        // hit an icon 32 units high but miss one of 32 pixels, which is 16 units.
        QTest::addColumn<double>("verticalScale");
        QTest::addColumn<double>("pixelsBelowTop");
        QTest::addColumn<int>("minute");
        QTest::newRow("5 px into the icon") << 1.0 << 5.0 << 600;
        QTest::newRow("below the icon") << 1.0 << 33.0 << -1;
        QTest::newRow("zoomed in, 5 px into the icon") << 2.0 << 5.0 << 600;
        QTest::newRow("zoomed in, 40 px below its top") << 2.0 << 40.0 << -1;
    }
    void warningPress()
    {
        QFETCH(double, verticalScale);
        QFETCH(double, pixelsBelowTop);
        QFETCH(int, minute);
        CSchedulerScene scene;
        auto *container = new CDayScheduleContainer(&scene, 0, 0, 360, 1440);
        scene.addItem(container);
        container->showWarningIcon({300, 600, 900});
        // The area runs from minute 500 to 800, so of the three icons just the one at 600 is in
        // view.
        const auto view = viewOn(scene, QRectF(0, 500, 360, 300), 1, verticalScale);
        // The icon learns the zoom when it is painted. Painting at once makes sure the press is
        // judged at this scale and not by the height assumed before the first paint.
        view->viewport()->repaint();
        // The offset is added after the mapping, so it stays in pixels and is not scaled along
        // with the scene.
        const QPoint press = view->mapFromScene(QPointF(10, 600)) + QPoint(0, int(pixelsBelowTop));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, press);
        // Reading the minute also clears it: the second read gives -1. A press is thus acted on
        // once, and code that needs the value twice has to keep it.
        QCOMPARE(container->warningItem()->getClickedItemPos(), minute);
        QCOMPARE(container->warningItem()->getClickedItemPos(), -1);
        QVERIFY(container->isSelected()); // the press reached the column
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, press);
    }

    // Before its first paint an icon counts as 32 units high (32 pixels at
    // scale 1).
    void warningPressBeforePaint()
    {
        COverlapWarningItem warning(QRectF(0, 0, 360, 1440));
        warning.setWarningItemList({300, 600});
        // Sends the press straight to the item without any view, so nothing is painted. The
        // warning item is on the stack and the scene would delete it at the end of the call, so it
        // is taken out before that.
        const auto press = [&warning](double y) {
            QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
            event.setPos(QPointF(10, y));
            event.setButton(Qt::LeftButton);
            event.setButtons(Qt::LeftButton);
            CSchedulerScene scene;
            scene.addItem(&warning);
            scene.sendEvent(&warning, &event);
            scene.removeItem(&warning);
            return warning.getClickedItemPos();
        };
        QCOMPARE(press(605), 600);
        // The icon at 600 reaches from 600 up to, but not including, 632. So 631.5 hits and 632
        // does not, and 299 lies just above the icon at 300.
        QCOMPARE(press(631.5), 600);
        QCOMPARE(press(632), -1);
        QCOMPARE(press(299), -1);
    }

    void dayHeader_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Japanese") << "jp";
    }
    // 6 March 2022 is a Sunday, day 7 in QLocale, where the week starts with Monday as 1. The date
    // reads day before month, 06/03, in each of the three languages.
    void dayHeader()
    {
        QFETCH(QString, language);
        CApplication::loadLanguageSettings(language);
        CDayHeader header(nullptr, 0, 0, 100, 60);
        header.setDateTime(QDateTime(QDate(2022, 3, 6), QTime(0, 0), Qt::LocalTime));
        QCOMPARE(header.dayNameText(), CApplication::getApplicationLocale().dayName(7, QLocale::LongFormat));
        QCOMPARE(header.dateText(), QStringLiteral("06/03"));
        header.setHeaderRect(0, 0, 360, 60, 1);
        // The date is the second child, so this depends on the order in which the header creates
        // its two texts.
        const QGraphicsItem *dateText = header.childItems().at(1);
        QVERIFY(dateText->pos().y() > 0);
        // Half of the header's width of 360 is 180. The centre of the text may be off by less than
        // one unit, since its width depends on the font.
        QVERIFY(qAbs(dateText->pos().x() + dateText->boundingRect().width() / 2 - 180) < 1);
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    // The day's name in the console's language, whatever locale the
    // language has (Russian keeps the English one).
    void dayHeaderNamesTheDayInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sunday");
        QTest::addColumn<QString>("monday");
        QTest::newRow("en") << "en" << "Sunday" << "Monday";
        QTest::newRow("ru") << "ru" << "воскресенье" << "понедельник";
        QTest::newRow("fr") << "fr" << "dimanche" << "lundi";
        QTest::newRow("jp") << "jp" << "日曜日" << "月曜日";
    }
    void dayHeaderNamesTheDayInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, sunday);
        QFETCH(QString, monday);
        // The return value names the language that was loaded. Checking it first keeps a fallback
        // to another language from showing up as a wrong day name.
        QCOMPARE(CApplication::loadLanguageSettings(language), language);
        CDayHeader header(nullptr, 0, 0, 100, 60);
        header.setDateTime(QDateTime(QDate(2022, 3, 6), QTime(0, 0), Qt::LocalTime));
        const QString sundayShown = header.dayNameText();
        // The same header gets a second date, so the name must be renewed with it and not kept
        // from the first.
        header.setDateTime(QDateTime(QDate(2022, 3, 7), QTime(0, 0), Qt::LocalTime));
        const QString mondayShown = header.dayNameText();
        // The language is put back before the comparisons, with the texts kept in variables. A
        // failing QCOMPARE leaves the function at once and would otherwise leave the tests after
        // it in this language.
        CApplication::loadLanguageSettings(QStringLiteral("en"));
        QCOMPARE(sundayShown, sunday);
        QCOMPARE(mondayShown, monday);
    }

    // Both buttons have both signals, so each is watched for the wrong one as well as for the
    // right one.
    void arrowButtons()
    {
        CSchedulerScene scene;
        auto *back = new CArrowButton(0, 0, 120, 60, ArrowBackward);
        auto *forward = new CArrowButton(0, 0, 120, 60, ArrowForward);
        scene.addItem(back);
        scene.addItem(forward);
        // The buttons flank a week of columns: one ends at x 0, the other starts at 7 * 360 =
        // 2520. Together with their 120 units each, the area is 2760 wide.
        back->setPos(-120, -60);
        forward->setPos(2520, -60);
        QSignalSpy backBack(back, &CArrowButton::signalSeekBackward);
        QSignalSpy backForward(back, &CArrowButton::signalSeekForward);
        QSignalSpy forwardBack(forward, &CArrowButton::signalSeekBackward);
        QSignalSpy forwardForward(forward, &CArrowButton::signalSeekForward);
        // At a quarter of the width a button is 30 pixels wide. The clicks are mapped from the
        // scene, so they also check that a button can be hit when zoomed out.
        const auto view = viewOn(scene, QRectF(-120, -60, 2760, 60), 0.25, 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(-60, -30)));
        QCOMPARE(backBack.count(), 1);
        QCOMPARE(backForward.count(), 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(QPointF(2580, -30)));
        QCOMPARE(forwardForward.count(), 1);
        QCOMPARE(forwardBack.count(), 0);
        QCOMPARE(backBack.count(), 1);
    }

    // --- The option bar -------------------------------------------------

    void optionBarDrag()
    {
        CSchedulerScene scene;
        auto *bar = new CScheduleOptionWidget(CScheduleOptionWidget::ShowOptions);
        scene.addItem(bar);
        // Above the day header the scene keeps at (0, 0).
        bar->setZValue(10);
        bar->setContextMenuActionsEnabled(true);
        const auto view = viewOn(scene, QRectF(0, 0, 120, 60), 1, 1);
        QSignalSpy moving(bar, &CScheduleOptionWidget::signalStartMoving);
        QSignalSpy copying(bar, &CScheduleOptionWidget::signalStartCopying);
        // A button's geometry is in the bar's own coordinates, so it goes through the scene to the
        // view before a mouse event can use it.
        const auto centre = [&](QPushButton *button) {
            return view->mapFromScene(bar->mapToScene(QRectF(button->geometry()).center()));
        };

        QWidget *viewport = view->viewport();
        // A press only notes what a drag would do. Let go without moving, it is a plain click: no
        // signal is sent and the bar stays where it is.
        PendrelTest::send(viewport, PendrelTest::mousePress(viewport, centre(bar->dragButton())));
        QCOMPARE(bar->pendingOperation(), int(CScheduleOptionWidget::StartMoving));
        PendrelTest::send(viewport, PendrelTest::mouseRelease(viewport, centre(bar->dragButton())));
        QCOMPARE(moving.count(), 0);
        QCOMPARE(copying.count(), 0);
        QVERIFY(bar->isVisible());
        QVERIFY(bar->isClicked());

        // The second try moves the mouse while the button is held. Two moves are sent, yet the
        // signal must come once, or one drag would start two copies.
        PendrelTest::send(viewport, PendrelTest::mousePress(viewport, centre(bar->copyButton())));
        PendrelTest::send(
            viewport, PendrelTest::mouseMove(viewport, centre(bar->copyButton()) + QPoint(8, 8)));
        PendrelTest::send(
            viewport, PendrelTest::mouseMove(viewport, centre(bar->copyButton()) + QPoint(16, 16)));
        QCOMPARE(copying.count(), 1);
        QCOMPARE(moving.count(), 0);
        // Starting the drag hides the bar while the mouse button is still held. The copy button
        // must be raised by then, or it would look pressed when the bar is used again.
        QVERIFY(!bar->isVisible());
        QVERIFY(!bar->copyButton()->isDown());
        PendrelTest::send(viewport, PendrelTest::mouseRelease(viewport, centre(bar->copyButton())));
    }

    void optionBarModes_data()
    {
        // The kind is the bar's enum value as a number, 1 for shows and 0 for days. Read-only
        // leaves what does not change the original, so copying stays and moving goes. A day
        // without shows can merely be viewed.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<bool>("dragButton");
        QTest::addColumn<bool>("copyButton");
        const QStringList show = {"Properties", "Move", "Copy", "Remove"};
        const QStringList day = {"View day", "Move day", "Copy day", "Clear day"};
        QTest::newRow("show to come") << 1 << "enabled" << show << true << true;
        QTest::newRow("started show")
            << 1 << "read-only" << QStringList {"Properties", "Copy"} << false << true;
        QTest::newRow("day to come") << 0 << "enabled" << day << true << true;
        QTest::newRow("today or past day")
            << 0 << "read-only" << QStringList {"View day", "Copy day"} << false << true;
        QTest::newRow("day without shows") << 0 << "disabled" << QStringList {"View day"} << false << false;
    }
    void optionBarModes()
    {
        QFETCH(int, kind);
        QFETCH(QString, mode);
        QFETCH(QStringList, enabled);
        QFETCH(bool, dragButton);
        QFETCH(bool, copyButton);
        CScheduleOptionWidget bar {CScheduleOptionWidget::OptionWidget(kind)};
        // The bars are reused: the state of an earlier use must not stay.
        bar.setContextMenuActionsEnabled(false);
        bar.setModeReadOnly();
        // Enabling has to undo the read-only state set just before, and read-only is then applied
        // on top. The other way round, enabling would lift the restriction again.
        bar.setContextMenuActionsEnabled(mode != QLatin1String("disabled"));
        if (mode == QLatin1String("read-only"))
            bar.setModeReadOnly();
        QStringList entries;
        for (CCustomContextMenuAction *action : bar.contextMenu()->actions()) {
            if (action->isEnabled())
                entries << action->getActionText();
        }
        QCOMPARE(entries, enabled);
        // The bar is not on screen here, so isVisible() would be false for each button. isHidden()
        // tells whether the button itself was hidden.
        QCOMPARE(!bar.dragButton()->isHidden(), dragButton);
        QCOMPARE(!bar.copyButton()->isHidden(), copyButton);
        // The menu button stays in all modes, as at least one entry can be used in each.
        QVERIFY(!bar.contextMenuButton()->isHidden());
    }

    // The entries are found by object name and clicked without opening the menu. Renaming an
    // action changes its object name and makes findChild() return null here.
    void optionBarMenu()
    {
        CScheduleOptionWidget days(CScheduleOptionWidget::DayOptions);
        CScheduleOptionWidget shows(CScheduleOptionWidget::ShowOptions);
        QCOMPARE(days.zValue(), 0.0);
        QSignalSpy clear(&days, &CScheduleOptionWidget::signalClearDay);
        QSignalSpy view(&days, &CScheduleOptionWidget::signalViewDay);
        QSignalSpy remove(&shows, &CScheduleOptionWidget::signalRemoveShow);
        days.contextMenu()->findChild<QPushButton *>(QStringLiteral("contextMenuActionClearDay"))->click();
        QCOMPARE(clear.count(), 1);
        QCOMPARE(view.count(), 0);
        // A day entry leaves no pending operation behind, whereas removing a show is kept as one
        // in addition to the signal.
        QCOMPARE(days.pendingOperation(), 0);
        shows.contextMenu()->findChild<QPushButton *>(QStringLiteral("contextMenuActionRemove"))->click();
        QCOMPARE(remove.count(), 1);
        QCOMPARE(shows.pendingOperation(), int(CScheduleOptionWidget::RemoveShow));
    }

    // Every entry of both menus is shown whole in every language.
    void menuTextsFit_data()
    {
        // The language codes are the application's own, such as "jp" and "kr", not the ISO ones. A
        // new language needs its code here to be covered.
        QTest::addColumn<QString>("language");
        for (const char *code : {"en", "cn", "cz", "de", "es", "fr", "jp", "kr", "pt", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void menuTextsFit()
    {
        QFETCH(QString, language);
        CApplication::loadLanguageSettings(language);
        // The bars are built after the language is loaded, so their entries are made with its
        // texts. The text on the button equals the full action text just when nothing was cut off.
        for (auto kind : {CScheduleOptionWidget::DayOptions, CScheduleOptionWidget::ShowOptions}) {
            CScheduleOptionWidget bar(kind);
            for (CCustomContextMenuAction *action : bar.contextMenu()->actions())
                QCOMPARE(action->text(), action->getActionText());
        }
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    // --- What the operator sees ------------------------------------------

    void grabs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("de") << "de";
        QTest::newRow("jp") << "jp";
    }
    // Builds one scene step by step and saves a picture after each step, so later pictures still
    // contain what was added for the earlier ones. Apart from that nothing is compared: the
    // pictures are for looking at.
    void grabs()
    {
        QFETCH(QString, language);
        CApplication::loadLanguageSettings(language);
        setServerClock(QDateTime(Day, QTime(9, 0), Qt::UTC));
        CSchedulerScene scene;
        scene.setBackgroundBrush(Qt::white);
        auto *today = new CDayScheduleContainer(&scene, 0, 0, 360, 1440);
        auto *tomorrow = new CDayScheduleContainer(&scene, 0, 0, 360, 1440);
        for (CDayScheduleContainer *column : {today, tomorrow}) {
            scene.addItem(column);
            column->updateTimeLine(6);
        }
        today->setPositionOnScene(0, 0);
        tomorrow->setPositionOnScene(360, 0);
        today->setDateTime(QDateTime(Day, QTime(0, 0), Qt::LocalTime));
        tomorrow->setDateTime(QDateTime(Day.addDays(1), QTime(0, 0), Qt::LocalTime));
        // The 20:00 show has markup characters in its title. The reel at 20:30 lies inside it and
        // is short enough for a tab, and the warning icon below is put at that overlap, minute
        // 1230.
        today->addShowItem(entry(QStringLiteral("Matinee & <Friends>"), at(Day, 20, 0), 90 * 60));
        today->addShowItem(entry(QStringLiteral("Trailer reel"), at(Day, 20, 30), 10 * 60));
        // From 23:00 for 150 minutes: 60 in today's column and 90 in the next, which gets them as
        // a boundary show.
        const CScheduledShowInfo late = entry(QStringLiteral("Late show"), at(Day, 23, 0), 150 * 60);
        today->addShowItem(late);
        tomorrow->addBoundaryShow(late);
        today->showWarningIcon({20 * 60 + 30});

        // Zoom level 3: six hours on a 600-pixel high view.
        const double scale = 600.0 / 360.0;
        // The area starts at 18:30 and ends at 1470, 30 units below midnight, so the lower edge of
        // the column is in the picture.
        auto view = viewOn(scene, QRectF(0, 1110, 360, 360), 1, scale);
        PendrelTest::saveGrab(view.get(), QStringLiteral("day_column_zoom3_") + language);
        view = viewOn(scene, QRectF(360, 0, 360, 360), 1, scale);
        PendrelTest::saveGrab(view.get(), QStringLiteral("next_column_boundary_") + language);

        auto *bar = new CScheduleOptionWidget(CScheduleOptionWidget::ShowOptions);
        // The first item is the matinee, which was added first and also starts first.
        CShowItem *matinee = today->getShowItemList().constFirst();
        today->selectShowItem(matinee);
        // As a child the bar is drawn on the show and moves with it. It also joins the scene this
        // way and is deleted with its parent.
        bar->setParentItem(matinee);
        bar->setContextMenuActionsEnabled(true);
        view = viewOn(scene, QRectF(0, 1110, 360, 360), 1, scale);
        PendrelTest::saveGrab(view.get(), QStringLiteral("option_bar_") + language);
        // The menu is a window of its own and would not be in a picture of the view, so it is
        // opened and saved separately, then hidden before the next step.
        bar->contextMenu()->slotShowContextMenu(view->mapToGlobal(QPoint(200, 200)));
        PendrelTest::saveGrab(bar->contextMenu(), QStringLiteral("option_menu_") + language);
        bar->contextMenu()->hide();

        // The header of the next day with the day bar on it.
        auto *header = new CDayHeader(&scene, 0, 0, 100, 60);
        scene.addItem(header);
        // The z-values put the header above the columns and the day bar above the header.
        header->setZValue(2);
        header->setPos(360, -60);
        header->setDateTime(QDateTime(Day.addDays(1), QTime(0, 0), Qt::LocalTime));
        header->setHeaderRect(0, 0, 360, 60, 1);
        auto *dayBar = new CScheduleOptionWidget(CScheduleOptionWidget::DayOptions);
        dayBar->setZValue(3);
        dayBar->setParentItem(header);
        dayBar->setPos(130, 0);
        dayBar->setContextMenuActionsEnabled(true);
        view = viewOn(scene, QRectF(0, -60, 720, 300), 1, 1);
        PendrelTest::saveGrab(view.get(), QStringLiteral("day_header_bar_") + language);
        dayBar->contextMenu()->slotShowContextMenu(view->mapToGlobal(QPoint(500, 40)));
        PendrelTest::saveGrab(dayBar->contextMenu(), QStringLiteral("day_menu_") + language);
        dayBar->contextMenu()->hide();

        auto *grid = new CShowTimeLineGrid;
        scene.addItem(grid);
        grid->setZValue(1);
        // Takes the inverse of the vertical scale, the scene units per pixel: 360 / 600 = 0.6.
        grid->updateGrid(1 / scale);
        grid->setCurrentItemDuration(120);
        // Two hours from 23:00: the first 60 minutes are in this picture, while the rest lies at
        // the top of the next column, outside the area.
        grid->setCurrentLineTime(QPointF(0, 1380), QPointF(0, 1380));
        view = viewOn(scene, QRectF(0, 1110, 720, 360), 1, scale);
        PendrelTest::saveGrab(view.get(), QStringLiteral("shadow_free_") + language);
        // The grid does not look for collisions by itself, so the flag is set by hand. The new
        // place fits it: 1215 is 20:15, in the middle of the matinee.
        grid->setCollisionFlag(true);
        grid->setCurrentLineTime(QPointF(0, 1215), QPointF(0, 1215));
        view = viewOn(scene, QRectF(0, 1110, 720, 360), 1, scale);
        PendrelTest::saveGrab(view.get(), QStringLiteral("shadow_collision_") + language);
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }
};

PENDREL_GUI_TEST_MAIN(TestSchedulerItems)
#include "tst_scheduleritems.moc"
