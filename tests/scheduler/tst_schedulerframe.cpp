// The calendar's frame without a server: hour labels and magnet per zoom,
// the time at a point, the day headers, the view's zoom steps, auto-scroll
// and the input it refuses, and the show time dialog.
#include "CApplication.h"
#include "CCacheData.h"
#include "CCustomSpinBox.h"
#include "CDataObjectRegistration.h"
#include "CDayHeader.h"
#include "CDayScheduleContainer.h"
#include "CGraphicsTextItem.h"
#include "CMainStatus.h"
#include "CArrowButton.h"
#include "CBoundaryShowItem.h"
#include "CSchedulerTimeBase.h"
#include "CScheduleOptionWidget.h"
#include "CShowItem.h"
#include "CSchedulerData.h"
#include "CShowTimeDialog.h"
#include "DialogTexts.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "SchedulerCalendar.h"
#include "ScopedTimeZone.h"
#include "SchedulerItemTypes.h"
#include "TestLog.h"
#include "TextContrast.h"

#include <QCalendarWidget>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <optional>

using namespace PendrelTest;

namespace {

// Puts the server's wall clock at `wall` (read as a date and time), at the
// given offset, into the status cache.
void setServerClock(const QDateTime &wall, int offsetMinutes)
{
    // The wall reading is taken as if it were UTC and the offset is then subtracted, so 14:30 at
    // 120 minutes becomes 12:30 UTC. Reading it as Qt::UTC keeps the result independent of the
    // zone the test process runs in, which several tests change.
    const qint64 utc = QDateTime(wall.date(), wall.time(), Qt::UTC).toSecsSinceEpoch() - qint64(offsetMinutes) * 60;
    CMainStatus status;
    status.setLocalTime(utc);
    status.setTimeZoneOffsetInMinutes(offsetMinutes);
    CApplication::m_cache->updateMainStatusCache(status);
}

qint64 local(const QDate &day, const QTime &time)
{
    // The wall clock time is read in the zone of the process, so the result follows a
    // ScopedTimeZone that is in force at the call. Under UTC, 12 June 14:30 is two hours later on
    // the epoch scale than under Europe/Berlin.
    return QDateTime(day, time, Qt::LocalTime).toSecsSinceEpoch();
}

QList<int> shownLabels(const CSchedulerScene &scene)
{
    // isVisible() tells whether a label is switched on, not whether it lies inside the viewport.
    // The list therefore depends on the zoom alone and not on the scroll position.
    QList<int> shown;
    for (int hour = 0; hour < CSchedulerScene::kHourLabels; ++hour) {
        if (scene.timeLabel(hour)->isVisible())
            shown.append(hour);
    }
    return shown;
}

// The server's day in every test: init() puts the clock there, and the tests count their days from
// it. It lies well away from the clock changes of March and October, so a few days added to it
// never cross one; the tests that need a change name their own dates.
const QDate Today(2024, 6, 12);

// The calendar's view on the 800 x 600 console: beside the show list in the
// day view, the page's whole width in the week view.
const QSize DayViewSize(392, 446);
const QSize WeekViewSize(780, 446);

// These are the codes loadLanguageSettings() is called with, and it has to hand the same code
// back. They are the program's own set: "jp", "kr", "cn" and "cz" are not ISO language codes and
// must not be tidied into them.
const char *const Languages[] = {"en", "de", "es", "fr", "jp", "kr", "pt", "cn", "cz", "ru"};

// Where an item that keeps its pixel size shows a rectangle of its own
// (pixels) in the view's viewport.
QRect inViewport(const QGraphicsView &view, const QGraphicsItem *item, const QRectF &rect)
{
    // deviceTransform() is needed because such an item ignores the view's zoom; mapping through
    // the scene would scale its rectangle. toAlignedRect() rounds outwards, so a pixel that is
    // touched in part still belongs to the box.
    return item->deviceTransform(view.viewportTransform()).mapRect(rect).toAlignedRect();
}

// The boxes of the lines a text item shows, in the viewport.
QList<QRect> lineBoxes(const QGraphicsView &view, const QGraphicsTextItem *text)
{
    // The boxes are taken line by line and not from boundingRect(), which is as wide as the widest
    // line and includes the margins. A short second line thus doesn't count as covering the space
    // beside it.
    QList<QRect> boxes;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // An empty line has a height but no width, and would otherwise add a box where nothing
            // is drawn.
            if (line.naturalTextWidth() > 0)
                boxes.append(inViewport(view, text,
                    QRectF(layout->position() + QPointF(line.x(), line.y()),
                        QSizeF(line.naturalTextWidth(), line.height()))));
        }
    }
    return boxes;
}

CScheduledShowInfo scheduled(const char *id, const char *title, qint64 start, int minutes)
{
    // Builds a show from a start in epoch seconds and a length in minutes, so 90 minutes are
    // stored as 5400 seconds. The title is read as UTF-8 because one test uses an accented letter;
    // the id is plain Latin-1.
    CScheduledShowInfo show;
    show.setShowId(QString::fromLatin1(id));
    show.setShowTitle(QString::fromUtf8(title));
    show.setShowStartTime(quint32(start));
    show.setDurationInSeconds(quint32(minutes * 60));
    return show;
}

// The show and boundary items of the column of tomorrow, as they are
// stacked: title, start and z.
QStringList stacking(CDayScheduleContainer *column)
{
    // childItems() returns the children in stacking order, with ties in z settled by the order
    // among siblings. The list therefore shows a difference in drawing order even where the z
    // values printed in it are equal.
    QStringList order;
    for (QGraphicsItem *child : column->childItems()) {
        if (child->type() == SchedulerItemType::ShowItem) {
            // The static_cast rests on type() alone, so a show item must go on reporting
            // SchedulerItemType::ShowItem for this to be valid. The same holds for the boundary
            // item below.
            const auto *show = static_cast<CShowItem *>(child);
            order.append(QStringLiteral("%1 %2 z%3").arg(show->getShowTitle()).arg(show->getShowStartTimeValue())
                    .arg(show->zValue()));
        } else if (child->type() == SchedulerItemType::BoundaryShowItem) {
            const auto *boundary = static_cast<CBoundaryShowItem *>(child);
            // A boundary item is described by its height, the part of the show that falls after
            // midnight: a show from 23:00 lasting 120 minutes gives 60. Its z isn't printed, so
            // its place in the list is what gets compared.
            order.append(QStringLiteral("after midnight: %1 %2 %3")
                    .arg(boundary->getShowTitle())
                    .arg(boundary->getShowStartTimeValue())
                    .arg(boundary->rect().height()));
        }
    }
    return order;
}

// The stacking of tomorrow's column in a scene built from nothing with the
// shows; `deselected`: after every show item was deselected.
QStringList freshStacking(const QList<CScheduledShowInfo> &shows, bool deselected = false)
{
    // The scene lives just for this call and takes its items with it, which is why the result is
    // made of strings and not of item pointers. Two scenes can then be compared after one of them
    // is gone.
    CSchedulerScene scene;
    for (const CScheduledShowInfo &show : shows)
        scene.schedulerData()->addShowToSchedule(show);
    scene.slotUpdateScene();
    CDayScheduleContainer *column = scene.nodeAt(1)->container;
    if (deselected)
        column->deSelectAllShowItems();
    return stacking(column);
}

} // namespace

// The tests share the global status cache, the time zone of the process and the loaded language.
// init() sets the server clock again before each test; a test that changes the zone or the
// language restores it through a guard object, so that a check that returns early doesn't spoil
// the tests after it.
class TestSchedulerFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PendrelTest::startTestLog();
        CDataObjectRegistration::registerDataObjects();
        // The cache has to exist before the first init(), which writes the server clock into it.
        CApplication::m_cache = new CCacheData;
    }
    void cleanupTestCase()
    {
        delete CApplication::m_cache;
        // The pointer is static and outlives the test object, so it is cleared and not left
        // pointing at freed memory.
        CApplication::m_cache = nullptr;
    }
    void init() { setServerClock(QDateTime(Today, QTime(14, 30)), 120); }

    void hourLabelsAndMagnetFollowTheZoom_data()
    {
        QTest::addColumn<int>("hours");
        QTest::addColumn<QList<int>>("labels");
        QTest::addColumn<int>("magnet");
        QList<int> all;
        for (int hour = 0; hour <= 24; ++hour)
            all.append(hour);
        // The wider the span, the sparser the labels: steps of 1, 2, 3, 4 and 6 hours. Each step
        // divides 24, so both midnights, 0 and 24, are labelled at every zoom. The magnet is 5
        // minutes up to 6 hours and 15 from 12 hours on.
        QTest::newRow("3 hours") << 3 << all << 5;
        QTest::newRow("6 hours") << 6 << QList<int> {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24} << 5;
        QTest::newRow("12 hours") << 12 << QList<int> {0, 3, 6, 9, 12, 15, 18, 21, 24} << 15;
        QTest::newRow("18 hours") << 18 << QList<int> {0, 4, 8, 12, 16, 20, 24} << 15;
        QTest::newRow("24 hours") << 24 << QList<int> {0, 6, 12, 18, 24} << 15;
    }
    void hourLabelsAndMagnetFollowTheZoom()
    {
        QFETCH(int, hours);
        QFETCH(QList<int>, labels);
        QFETCH(int, magnet);
        SchedulerCalendar calendar;
        // The span goes straight to the scene, past the view's zoom levels, so the view keeps its
        // initial scale while the labels change.
        calendar.scene.updateTimeLinesInDayScheduleContainers(hours);
        QCOMPARE(shownLabels(calendar.scene), labels);
        QCOMPARE(calendar.scene.magnetMinutes(), magnet);
        // Each label stays centred on its hour line.
        for (int hour : labels) {
            CGraphicsTextItem *label = calendar.scene.timeLabel(hour);
            const QPointF onScreen = calendar.view.viewportTransform().map(label->scenePos());
            // One scene unit is one minute, so the line of hour 6 lies 360 units below the top of
            // the time line. The label keeps its pixel size, so half its height is added after
            // mapping, in pixels. The tolerance of 1.5 absorbs the rounding of mapFromScene() to
            // whole pixels.
            const double lineY = calendar.view.mapFromScene(
                QPointF(0, calendar.scene.leftTimeLineItem()->scenePos().y() + hour * 60)).y();
            QVERIFY2(qAbs(onScreen.y() + label->boundingRect().height() / 2 - lineY) <= 1.5,
                qPrintable(QString::number(hour)));
        }
    }

    // The hour labels in every language, in the day and the week view at
    // the console's size: in view, clear of the day columns (whose edges
    // and hour lines would cross them) and dark enough on the white.
    void hourLabelsStandClearOfTheLines_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("week");
        for (const char *language : Languages) {
            QTest::addRow("%s day", language) << QString::fromLatin1(language) << false;
            QTest::addRow("%s week", language) << QString::fromLatin1(language) << true;
        }
    }
    void hourLabelsStandClearOfTheLines()
    {
        QFETCH(QString, language);
        QFETCH(bool, week);
        // Comparing the returned code makes sure the row runs in the language it names and not in
        // one left over from before.
        QCOMPARE(CApplication::loadLanguageSettings(language), language);
        // The guard also runs when a QVERIFY leaves the function early. Later tests compare
        // English texts such as "12 am" and would fail in another language.
        auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
        SchedulerCalendar calendar(week ? WeekViewSize : DayViewSize);
        if (week)
            calendar.showWeek();
        else
            calendar.showDay();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar.view));
        const QGraphicsView &view = calendar.view;
        // The first column the view shows: today's in the day view, the
        // leftmost in the week view.
        const double columnX = week ? 0 : calendar.scene.nodeAt(0)->container->xOnScene();
        // In the week view the leftmost column begins at scene x 0; in the day view it is today's
        // column that stands next to the labels. Both are turned into viewport pixels, the unit of
        // the boxes compared below.
        const int columnLeft = view.mapFromScene(QPointF(columnX, 0)).x();
        const int headerBottom
            = view.mapFromScene(calendar.scene.nodeAt(0)->header->sceneBoundingRect().bottomLeft()).y();
        int inView = 0;
        for (int hour = 0; hour < CSchedulerScene::kHourLabels; ++hour) {
            CGraphicsTextItem *label = calendar.scene.timeLabel(hour);
            const QString name = QStringLiteral("%1 (%2)").arg(label->toPlainText().replace('\n', ' ')).arg(hour);
            // These two checks come before the visibility test further down, so they also cover
            // labels that are hidden at this zoom or scrolled out of view. Their horizontal place
            // doesn't depend on the scrolling, and another zoom may show them.
            for (const QRect &box : lineBoxes(view, label)) {
                QVERIFY2(box.left() >= 0,
                    qPrintable(QStringLiteral("%1 cut at the view's left edge: starts at %2").arg(name).arg(box.left())));
                QVERIFY2(box.right() < columnLeft,
                    qPrintable(QStringLiteral("%1 ends at %2, the day column begins at %3")
                            .arg(name)
                            .arg(box.right())
                            .arg(columnLeft)));
            }
            // Those in view and below the headers: nothing else is drawn
            // where they stand, and they read.
            const QRect glyphs = inViewport(view, label, label->boundingRect())
                                     .adjusted(4, 4, -4, -4);
            // What follows compares pixels, which makes sense just for a label that is switched
            // on, not covered by the day headers and wholly inside the viewport. A half visible
            // label would be judged by pixels that aren't there.
            if (!label->isVisible() || glyphs.top() <= headerBottom || !view.viewport()->rect().contains(glyphs))
                continue;
            ++inView;
            // The same area is grabbed with and without the label, so the difference between the
            // two images is the text itself. Opacity is used instead of hide() because it leaves
            // the visibility flag and the layout as they were.
            const QImage with = view.viewport()->grab(glyphs).toImage();
            label->setOpacity(0);
            const QImage without = view.viewport()->grab(glyphs).toImage().convertToFormat(QImage::Format_RGB32);
            label->setOpacity(1);
            // With the label gone the area must be pure white to the last pixel. A single pixel of
            // an hour line or a column edge fails the test, and the message gives its place in the
            // viewport.
            for (int y = 0; y < without.height(); ++y)
                for (int x = 0; x < without.width(); ++x)
                    QVERIFY2(without.pixel(x, y) == qRgb(255, 255, 255),
                        qPrintable(QStringLiteral("%1 crossed at %2,%3").arg(name).arg(glyphs.x() + x).arg(glyphs.y() + y)));
            // 4.5:1 is the usual accessibility minimum for text of normal size. It is measured on
            // the drawn pixels, so smoothing and font weight count as well as the nominal colour.
            const double ratio = drawnTextContrast(with, without);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: contrast %2:1").arg(name).arg(ratio)));
        }
        // The loop skips labels that can't be judged. Without this count a view that shows none of
        // them would pass without a single pixel having been compared.
        QVERIFY(inView > 0);
    }

    // The selected show, in the day and the week view at the console's
    // size: its texts read on its tint (4.5:1) and stand clear of the option
    // bar's buttons.
    void theSelectedShowReadsBesideItsButtons_data()
    {
        QTest::addColumn<bool>("week");
        QTest::addColumn<QString>("title");
        // The long title can't be expected to fit beside the buttons on one line, the short one
        // can. The two take different ways through the fitting of the text, in a narrow column
        // (week) and a wide one (day).
        const QString longTitle = QStringLiteral("The Lighthouse Keeper's Long Evening");
        QTest::newRow("day, long title") << false << longTitle;
        QTest::newRow("day, short title") << false << QStringLiteral("Matinee");
        QTest::newRow("week, long title") << true << longTitle;
        QTest::newRow("week, short title") << true << QStringLiteral("Matinee");
    }
    void theSelectedShowReadsBesideItsButtons()
    {
        QFETCH(bool, week);
        QFETCH(QString, title);
        SchedulerCalendar calendar(week ? WeekViewSize : DayViewSize);
        if (week)
            calendar.showWeek();
        else
            calendar.showDay();
        CSchedulerScene &scene = calendar.scene;
        // The temporary byte array behind constData() lives until the end of the whole statement,
        // and scheduled() has turned it into a QString by then. Storing the pointer in a variable
        // first would leave it dangling.
        scene.schedulerData()->addShowToSchedule(
            scheduled("id-1", title.toUtf8().constData(), local(Today, QTime(20, 0)), 120));
        scene.slotUpdateScene();
        CDayScheduleContainer *today = scene.nodeAt(0)->container;
        QCOMPARE(today->getShowItemList().size(), 1);
        CShowItem *item = today->getShowItemList().first();
        // A show at 20:00 may be scrolled out of sight. Pixels can be grabbed from the viewport
        // alone, so the item is brought into view before anything is measured.
        calendar.view.ensureVisible(item->sceneBoundingRect(), 0, 0);
        scene.selectShowItem(item);
        // Selecting comes first, then the option bar is placed on the item; the check of
        // parentItem() further down relies on both having happened.
        scene.repositionProxyWidget(item);
        QVERIFY(QTest::qWaitForWindowExposed(&calendar.view));
        // The first paint fits the texts to the bar, the second shows them.
        calendar.view.viewport()->grab();
        // Work that the first paint put into the event queue is done here, before the texts and
        // their places are read. Without it the test could measure the layout from before the
        // fitting.
        QCoreApplication::processEvents();
        const QGraphicsView &view = calendar.view;
        // The item shows its title either in the detail text or in the title text, depending on
        // the room it has. The one in use is picked here, so the test doesn't fix which of them
        // that must be.
        CGraphicsTextItem *text = item->detailTextItem()->isVisible() ? item->detailTextItem() : item->titleTextItem();
        QVERIFY(text->isVisible());
        // The title may be shortened or wrapped to make room, so just its first character is
        // compared. That is enough to tell that the text measured below begins with the title.
        QVERIFY2(text->toPlainText().startsWith(title.left(1)), qPrintable(text->toPlainText()));

        CScheduleOptionWidget *bar = scene.showOptionWidget();
        QCOMPARE(bar->parentItem(), item);
        QList<QRect> buttons;
        // geometry() is relative to the parent of the button, so it can serve as a rectangle of
        // the bar as long as the buttons sit directly in the bar's widget. Nesting them in a
        // further widget would shift these boxes.
        for (QPushButton *button : bar->widget()->findChildren<QPushButton *>()) {
            if (button->isVisible())
                buttons.append(inViewport(view, bar, QRectF(button->geometry())));
        }
        // Besides fixing the number of buttons, this keeps the overlap check below from passing on
        // an empty list.
        QCOMPARE(buttons.size(), 3);
        const QList<QRect> lines = lineBoxes(view, text);
        QVERIFY(!lines.isEmpty());
        for (const QRect &line : lines) {
            for (const QRect &button : buttons)
                QVERIFY2(!line.intersects(button),
                    qPrintable(QStringLiteral("\"%1\" under a button: line %2,%3 %4x%5, button %6,%7")
                            .arg(text->toPlainText())
                            .arg(line.x())
                            .arg(line.y())
                            .arg(line.width())
                            .arg(line.height())
                            .arg(button.x())
                            .arg(button.y())));
        }
        // On its tint.
        const QRect area = inViewport(view, text, text->boundingRect()) & view.viewport()->rect();
        // Here the background is the tint of the selected item and not white, so there is no check
        // for white pixels; the contrast is taken against whatever is drawn without the text. The
        // area was cut to the viewport, since a text may reach beyond it.
        const QImage with = view.viewport()->grab(area).toImage();
        text->setOpacity(0);
        const QImage without = view.viewport()->grab(area).toImage();
        text->setOpacity(1);
        const double ratio = drawnTextContrast(with, without);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(ratio)));
        // An empty result counts as a picture that couldn't be saved. The name takes the first
        // seven characters of the title, "The Lig" or "Matinee", so the four rows write four
        // different names.
        QVERIFY(!saveGrab(&calendar.view, QStringLiteral("scheduler-selected-show-%1-%2")
                    .arg(week ? QStringLiteral("week") : QStringLiteral("day"), title.left(7)))
                     .isEmpty());
    }

    void hourLabelTextsRunFromMidnightToMidnight()
    {
        SchedulerCalendar calendar;
        const QStringList expected {QStringLiteral("12 am"), QStringLiteral("1 am"), QStringLiteral("11 am"),
            QStringLiteral("12 pm"), QStringLiteral("1 pm"), QStringLiteral("11 pm"), QStringLiteral("12 am")};
        QStringList texts;
        // The hours picked lie on both sides of each switch: midnight, 11 am to 12 pm, 12 pm to 1
        // pm, and the second midnight. Noon must read 12 pm and not 0 pm, and label 24 repeats the
        // text of label 0.
        for (int hour : {0, 1, 11, 12, 13, 23, 24})
            texts.append(calendar.scene.timeLabel(hour)->toPlainText());
        QCOMPARE(texts, expected);
    }

    void aPointMapsToTheTimeOfItsColumn_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<int>("minutes");
        // The columns are 360 units wide and today's runs from x 1080 to 1440; y is the minute of
        // the day. Times above midnight are held at minute 0 and fractions are dropped, so 90.7
        // gives 90. On the edge at 1440 today wins over tomorrow, and a point beside the columns
        // counts as today.
        QTest::newRow("above midnight") << QPointF(1100, -5) << 0 << 0;
        QTest::newRow("fraction of a minute") << QPointF(1100, 90.7) << 0 << 90;
        QTest::newRow("shared edge: central first") << QPointF(1440, 30) << 0 << 30;
        QTest::newRow("leftmost column") << QPointF(0, 60) << -3 << 60;
        QTest::newRow("rightmost column") << QPointF(2520, 1439) << 3 << 1439;
        QTest::newRow("outside every column") << QPointF(-60, 600) << 0 << 600;
    }
    void aPointMapsToTheTimeOfItsColumn()
    {
        QFETCH(QPointF, point);
        QFETCH(int, dayOffset);
        QFETCH(int, minutes);
        CSchedulerScene scene;
        // The scene stands without a view here, so the result can't depend on zoom or scrolling.
        // The expected value is local midnight of the day plus the minutes: minute 90 adds 5400
        // seconds.
        QCOMPARE(scene.getTimeAtPoint(point), local(Today.addDays(dayOffset), QTime(0, 0)) + minutes * 60);
    }

    void dayHeadersStayAtTheVisibleTop_data()
    {
        QTest::addColumn<qreal>("top");
        QTest::addColumn<qreal>("bottom");
        QTest::addColumn<qreal>("height");
        // The header takes the same share of the visible span at either zoom: 150 of 1440 minutes
        // and 18.75 of 180. On the screen it therefore keeps its height while the scene is scaled.
        QTest::newRow("24 hours") << qreal(-170) << qreal(1270) << qreal(150);
        QTest::newRow("3 hours") << qreal(600) << qreal(780) << qreal(18.75);
    }
    void dayHeadersStayAtTheVisibleTop()
    {
        QFETCH(qreal, top);
        QFETCH(qreal, bottom);
        QFETCH(qreal, height);
        CSchedulerScene scene;
        scene.slotChangeDayHeader(top, bottom);
        // nodeAt() counts from today, so the walk over the whole ring reaches every day header,
        // also those outside the day view. Each keeps the x of its own column and shares the top
        // with the others.
        for (int step = 0; step < CSchedulerScene::kRingSize; ++step) {
            CSchedulerScene::DayScheduleNode *node = scene.nodeAt(step);
            QCOMPARE(node->header->rect(), QRectF(0, 0, 360, height));
            QCOMPARE(node->header->pos(), QPointF(node->container->xOnScene(), top));
        }
        QCOMPARE(scene.seekBackwardButton()->pos().y(), top);
        QCOMPARE(scene.seekForwardButton()->rect().height(), height);
    }

    // The option bars hang on items that a rebuild deletes: they are taken
    // off first, and nothing keeps the deleted item as the selection.
    void aRebuildTakesTheOptionBarsOffItsItems()
    {
        CSchedulerScene scene;
        CScheduledShowInfo show;
        show.setShowId(QStringLiteral("id-1"));
        show.setShowTitle(QStringLiteral("Matinee"));
        show.setShowStartTime(quint32(local(Today.addDays(1), QTime(15, 0))));
        show.setDurationInSeconds(5400);
        scene.schedulerData()->addShowToSchedule(show);
        scene.slotUpdateScene();
        CDayScheduleContainer *tomorrow = scene.nodeAt(1)->container;
        QCOMPARE(tomorrow->getShowItemList().size(), 1);
        // The bars are hung up by hand, without a selection, so that the rebuild alone is tested.
        // Deleting a graphics item deletes its children, so a bar still attached to a deleted item
        // would go with it.
        scene.showOptionWidget()->setParentItem(tomorrow->getShowItemList().first());
        scene.showOptionWidget()->show();
        scene.dayOptionWidget()->setParentItem(scene.nodeAt(1)->header);
        scene.dayOptionWidget()->show();

        // The show is unchanged, and a rebuild may keep its item, yet the bar has to come off all
        // the same. The bars are used again later, so they must end up hidden and without a parent
        // but still in the scene.
        scene.slotUpdateScene();
        QCOMPARE(tomorrow->getShowItemList().size(), 1);
        QVERIFY(!scene.showOptionWidget()->parentItem());
        QVERIFY(!scene.showOptionWidget()->isVisible());
        QVERIFY(!scene.dayOptionWidget()->parentItem());
        QVERIFY(!scene.dayOptionWidget()->isVisible());
        QVERIFY(!scene.selectedShowItem());
        QCOMPARE(scene.showOptionWidget()->scene(), &scene);
    }

    // The option bar takes a few rules of its own instead of the console's
    // whole sheet (each window with a sheet keeps its own parse of it), and
    // the whole sheet has nothing for the bar that its own rules lack: under
    // the two together it looks the same, button by button and pressed.
    void theOptionBarLooksAsUnderTheWholeSheet_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("pressed");
        // The strings are the object names of the buttons and are looked up with findChild(); the
        // empty one means that no button is pressed. Two kinds of bar with four states each make
        // eight rows.
        for (const auto &[kind, name] : {std::pair{int(CScheduleOptionWidget::ShowOptions), "show"},
                 std::pair{int(CScheduleOptionWidget::DayOptions), "day"}})
            for (const char *pressed : {"", "m_dragButton", "m_copyButton", "m_contextMenuButton"})
                QTest::addRow("%s %s", name, *pressed ? pressed : "none") << kind << QString::fromLatin1(pressed);
    }
    void theOptionBarLooksAsUnderTheWholeSheet()
    {
        QFETCH(int, kind);
        QFETCH(QString, pressed);
        QFile whole(QStringLiteral(":/qss/basicwidgetstyle"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QString wholeSheet = QString::fromUtf8(whole.readAll());
        auto grabBar = [&](CScheduleOptionWidget &bar) {
            QWidget *frame = bar.widget();
            // setDown() gives the pressed look without a click, so no action of the bar is set
            // off. The result of findChild() is used at once, so both kinds of bar must have the
            // three named buttons.
            if (!pressed.isEmpty())
                frame->findChild<QPushButton *>(pressed)->setDown(true);
            return frame->grab().toImage();
        };
        CScheduleOptionWidget own{CScheduleOptionWidget::OptionWidget(kind)};
        CScheduleOptionWidget both{CScheduleOptionWidget::OptionWidget(kind)};
        const QString ownSheet = own.widget()->styleSheet();
        QVERIFY(!ownSheet.isEmpty());
        // The bar's own rules must stay below a tenth of the whole sheet, counted in characters.
        // This catches the whole sheet being copied into the bar, which would look right and pass
        // the comparison of the pictures.
        QVERIFY2(ownSheet.size() * 10 < wholeSheet.size(), "the bar parses a sheet of its own size");
        // The bar's rules come last, so they win over rules of equal weight in the whole sheet. A
        // difference between the pictures then comes from something the whole sheet sets and the
        // bar's rules leave out.
        both.widget()->setStyleSheet(wholeSheet + ownSheet);
        const QImage ownLook = grabBar(own);
        const QImage bothLook = grabBar(both);
        QCOMPARE(ownLook, bothLook);
        // Round buttons of 26 pixels inside a border of one.
        for (QPushButton *button : own.widget()->findChildren<QPushButton *>())
            QCOMPARE(button->size(), QSize(28, 28));
    }

    // A rebuild takes over the items of shows that did not change and
    // builds the rest anew, and the column stacks them (z and order of
    // equal z) as a build from nothing does; a taken-over item is shown,
    // unselected, grey and black again.
    void aRebuildKeepsTheItemsOfUnchangedShows()
    {
        const QDate tomorrow = Today.addDays(1);
        // Late runs from 23:00 to 01:00, so tomorrow's column gets a boundary item of 60 minutes,
        // which overlaps Early at 00:30. Matinee ends at 16:30 and overlaps Evening; Noon runs to
        // 15:20 and overlaps Matinee. Without such overlaps the stacking would hardly matter.
        const CScheduledShowInfo late = scheduled("id-1", "Late", local(Today, QTime(23, 0)), 120);
        const CScheduledShowInfo early = scheduled("id-2", "Early", local(tomorrow, QTime(0, 30)), 60);
        const CScheduledShowInfo matinee = scheduled("id-3", "Matinee", local(tomorrow, QTime(15, 0)), 90);
        const CScheduledShowInfo evening = scheduled("id-4", "Evening", local(tomorrow, QTime(16, 0)), 60);
        const CScheduledShowInfo longer = scheduled("id-4", "Evening", local(tomorrow, QTime(16, 0)), 75);
        const CScheduledShowInfo noon = scheduled("id-5", "Noon", local(tomorrow, QTime(12, 0)), 200);
        const CScheduledShowInfo renamed = scheduled("id-3", "Matinée", local(tomorrow, QTime(15, 0)), 90);

        CSchedulerScene scene;
        for (const CScheduledShowInfo &show : {late, early, matinee, evening})
            scene.schedulerData()->addShowToSchedule(show);
        scene.slotUpdateScene();
        CDayScheduleContainer *column = scene.nodeAt(1)->container;
        const QList<CShowItem *> before = column->getShowItemList();
        // Four shows were added, but Late belongs to today's column; tomorrow holds just its
        // boundary, which isn't counted as a show item.
        QCOMPARE(before.size(), 3);
        CShowItem *keptMatinee = scene.getShowItem(QStringLiteral("Matinee"), matinee.getShowStartTime());
        CShowItem *oldEvening = scene.getShowItem(QStringLiteral("Evening"), evening.getShowStartTime());
        QVERIFY(keptMatinee && oldEvening);
        // The item is put into the state that a rebuild has to undo: selected in the scene,
        // flagged as selected, hidden and with a black border. An item taken over without being
        // reset would show one of these afterwards.
        scene.selectShowItem(keptMatinee);
        keptMatinee->setSelected(true);
        keptMatinee->hide();
        QCOMPARE(keptMatinee->borderPenColor(), QColor(Qt::black));

        // Evening runs longer, Noon is new: both are drawn anew; the other
        // two keep their items.
        scene.schedulerData()->removeShowFromSchedule(evening.getShowStartTime(), QStringLiteral("id-4"));
        // A changed show is an old one removed, by its start and id, and a new one added. Both
        // have the id "id-4" and the same start, so the length is the only thing that tells the
        // rebuild that the item is out of date.
        scene.schedulerData()->addShowToSchedule(longer);
        scene.schedulerData()->addShowToSchedule(noon);
        scene.slotUpdateScene();
        QCOMPARE(column->getShowItemList().size(), 4);
        // Pointers are compared, so this asks for the very same object and not for an equal one.
        QCOMPARE(scene.getShowItem(QStringLiteral("Early"), early.getShowStartTime()), before.at(0));
        QCOMPARE(scene.getShowItem(QStringLiteral("Matinee"), matinee.getShowStartTime()), keptMatinee);
        CShowItem *newEvening = scene.getShowItem(QStringLiteral("Evening"), evening.getShowStartTime());
        // The pointers in the earlier list serve for comparing addresses only. The item of a show
        // that was replaced may be gone by now, so they must not be followed.
        QVERIFY(newEvening && !before.contains(newEvening));
        // The end comes from the new length: 16:00 plus 75 minutes is 17:15, where the old item
        // ended at 17:00.
        QCOMPARE(newEvening->getShowEndTimeValue(), longer.getShowStartTime() + 75 * 60);
        QVERIFY(keptMatinee->isVisible());
        QVERIFY(!keptMatinee->isSelected());
        QCOMPARE(keptMatinee->borderPenColor(), QColor(Qt::gray));
        QCOMPARE(keptMatinee->titleTextItem()->getColor(), QColor(Qt::black));
        // One unit of height is one minute, so the 90 minutes of the show give a height of 90.
        QCOMPARE(keptMatinee->rect(), QRectF(0, 0, 320, 90));
        QVERIFY(!scene.selectedShowItem());
        QCOMPARE(stacking(column), freshStacking({late, early, matinee, longer, noon}));
        column->deSelectAllShowItems();
        // Deselecting may set z values anew, so the stacking is compared a second time after it,
        // with a fresh scene that went through the same step.
        QCOMPARE(stacking(column), freshStacking({late, early, matinee, longer, noon}, true));

        // A new title is another show; the boundary of Late stays below Early.
        scene.schedulerData()->removeShowFromSchedule(matinee.getShowStartTime(), QStringLiteral("id-3"));
        scene.schedulerData()->addShowToSchedule(renamed);
        scene.slotUpdateScene();
        QVERIFY(!column->getShowItemList().contains(keptMatinee));
        QCOMPARE(column->getShowItem(QStringLiteral("Matinée"), renamed.getShowStartTime())->getShowTitle(),
            QStringLiteral("Matinée"));
        // The renamed show was added last in this scene but third in the fresh one. The stacking
        // must therefore follow from the shows themselves and not from the order in which they
        // were added.
        QCOMPARE(stacking(column), freshStacking({late, early, renamed, longer, noon}));
        column->deSelectAllShowItems();
        QCOMPARE(stacking(column), freshStacking({late, early, renamed, longer, noon}, true));
    }

    // A show keeps its start in seconds when the time zone changes, but not
    // its place in the day: its item is drawn anew at the new minute.
    void aRebuildAfterAChangeOfZoneMovesKeptShows()
    {
        // The zone sits in an optional so that it can be exchanged halfway through the test; the
        // first object is destroyed before the second one is made.
        std::optional<ScopedTimeZone> zone(std::in_place, QByteArray("UTC"));
        const qint64 start = QDateTime(Today.addDays(1), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
        CSchedulerScene scene;
        scene.schedulerData()->addShowToSchedule(scheduled("id-1", "Noon", start, 60));
        scene.slotUpdateScene();
        // In UTC the show starts at 12:00, and 12 times 60 is 720. In Berlin, two hours ahead in
        // June, the same second is 14:00, hence the 840 further down.
        QCOMPARE(scene.getShowItem(QStringLiteral("Noon"), start)->yPos(), 720.0);
        zone.reset();
        zone.emplace(QByteArray("Europe/Berlin"));
        scene.slotUpdateScene();
        CShowItem *item = scene.getShowItem(QStringLiteral("Noon"), start);
        QVERIFY(item);
        QCOMPARE(item->yPos(), 840.0);
        // Exactly one item is left in the column: the one from the old place must not remain
        // beside the new one.
        QCOMPARE(scene.nodeAt(1)->container->getShowItemList(), QList<CShowItem *> {item});
    }

    void zoomStepsScaleBySpanRatios()
    {
        SchedulerCalendar calendar;
        CSchedulerView &view = calendar.view;
        QCOMPARE(view.zoomLevel(), 3);
        // The factor is the ratio of the two spans: 7 hours at level 3 against 3.5 at level 4
        // gives 2. On the way out, level 0 shows 30 hours, and 0.7 from level 1 means 21 hours
        // there.
        QCOMPARE(view.getScalingFactor(true), 2.0);
        const double before = view.transform().m22();
        QCOMPARE(view.zoomIn(), 3.0);
        QVERIFY(qFuzzyCompare(view.transform().m22(), before * 2));
        // zoomIn() returns the nominal 3 hours, while the view really spans 3.5, which is 210
        // minutes. The two numbers differ at each end: the last step out returns 24 and shows 30
        // hours.
        QCOMPARE(view.visibleBottom() - view.visibleTop(), 3.5 * 60);
        view.zoomOut();
        view.zoomOut();
        view.zoomOut();
        QCOMPARE(view.zoomLevel(), 1);
        QVERIFY(qFuzzyCompare(view.getScalingFactor(false), 0.7));
        QCOMPARE(view.zoomOut(), 24.0);
        // Four steps down from level 4 end at level 0. Their product must be the direct ratio from
        // the starting span, 7 to 30 hours, so no step may leave an error in the scale.
        // qFuzzyCompare allows for the rounding of the factors.
        QVERIFY(qFuzzyCompare(view.transform().m22(), before * 7 / 30));
    }

    // At either limit a step changes nothing, but the header is still
    // reported and the day view centred on its column again.
    void zoomingAtTheLimitsStillReportsTheHeader_data()
    {
        QTest::addColumn<bool>("in");
        QTest::newRow("in at level 4") << true;
        QTest::newRow("out at level 0") << false;
    }
    void zoomingAtTheLimitsStillReportsTheHeader()
    {
        QFETCH(bool, in);
        SchedulerCalendar calendar;
        CSchedulerView &view = calendar.view;
        // The view starts at level 3, so one step in or three steps out reach the limit. The steps
        // beyond it already have no effect, and the same four serve both rows.
        for (int i = 0; i < 4; ++i)
            in ? view.zoomIn() : view.zoomOut();
        QCOMPARE(view.zoomLevel(), in ? 4 : 0);
        const QTransform transform = view.transform();
        // The view is pushed sideways on purpose. Without that it would already be centred, and
        // the last check would pass even if the step at the limit did nothing.
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + 40);
        QSignalSpy header(&view, &CSchedulerView::signalTopBottomYpos);
        QSignalSpy zoomed(&view, &CSchedulerView::signalZoomFactorChanged);
        QCOMPARE(in ? view.zoomIn() : view.zoomOut(), in ? 3.0 : 24.0);
        QCOMPARE(view.transform(), transform);
        QCOMPARE(zoomed.count(), 0);
        QVERIFY(header.count() >= 1);
        const double top = view.mapToScene(QPoint(0, 0)).y();
        QCOMPARE(header.last().at(0).toReal(), top);
        // The reported bottom is the top plus the span of the level, 210 or 1800 minutes, and not
        // the lower edge of the viewport measured in pixels.
        QCOMPARE(header.last().at(1).toReal(), top + (in ? 3.5 : 30) * 60);
        QVERIFY(qAbs(view.mapToScene(view.viewport()->rect().center()).x() - 1261.5) < 2);
    }

    void fitInViewShowsTheDayOrTheWeek_data()
    {
        QTest::addColumn<bool>("week");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("width");
        // Today's column spans 1080 to 1440; the day view adds room at the left for the hour
        // labels and ends at 1480. Its middle is 1261.5, the value the zoom test expects. The week
        // view holds the seven columns from 0 to 2520 with a margin on both sides.
        QTest::newRow("day") << false << 1043.0 << 437.0;
        QTest::newRow("week") << true << -110.0 << 2750.0;
    }
    void fitInViewShowsTheDayOrTheWeek()
    {
        QFETCH(bool, week);
        QFETCH(double, left);
        QFETCH(double, width);
        SchedulerCalendar calendar;
        week ? calendar.showWeek() : calendar.showDay();
        const QRectF visible = calendar.view.mapToScene(calendar.view.viewport()->rect()).boundingRect();
        // The tolerances grow with the width, since scroll bars and whole pixels weigh more in a
        // wide view: 2 percent is about 9 units for the day and 55 for the week.
        QVERIFY2(qAbs(visible.left() - left) < width * 0.02, qPrintable(QString::number(visible.left())));
        QVERIFY2(qAbs(visible.width() - width) < width * 0.03, qPrintable(QString::number(visible.width())));
        // The stored span after the first zoom: 7 hours at level 3.
        QCOMPARE(calendar.view.visibleBottom() - calendar.view.visibleTop(), 420.0);
        QVERIFY(qAbs(visible.height() - 420) < 10);
    }

    void autoScrollNearTheEdges_data()
    {
        QTest::addColumn<bool>("fromBottom");
        QTest::addColumn<int>("distance");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("step");
        // The step is the change of the scroll bar per timer tick, positive downwards. The strip
        // at the top belongs to the headers and doesn't scroll, so 20 pixels give 0 where 50
        // pixels give -25. The kind is the format name of the dragged data.
        QTest::newRow("10 px above the bottom") << true << 10 << "CShowInfo" << 25;
        QTest::newRow("50 px below the top") << false << 50 << "CShowInfo" << -25;
        QTest::newRow("20 px below the top: header strip") << false << 20 << "CShowInfo" << 0;
        QTest::newRow("the middle") << false << 200 << "CShowInfo" << 0;
        QTest::newRow("a day by its header") << true << 10 << "CDayHeader" << 0;
    }
    void autoScrollNearTheEdges()
    {
        QFETCH(bool, fromBottom);
        QFETCH(int, distance);
        QFETCH(QString, kind);
        QFETCH(int, step);
        SchedulerCalendar calendar;
        CSchedulerView &view = calendar.view;
        QScrollBar *bar = view.verticalScrollBar();
        // Starting halfway leaves room in both directions. At either end the scroll bar would cut
        // off the steps and the expected sum would be wrong.
        bar->setValue((bar->minimum() + bar->maximum()) / 2);
        const int start = bar->value();
        QMimeData data;
        // The payload is empty: the view has to decide by the format name alone whether this drag
        // scrolls.
        data.setData(kind, QByteArray());
        const QPoint at(view.viewport()->width() / 2,
            fromBottom ? view.viewport()->rect().bottom() - distance : view.viewport()->rect().top() + distance);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
        QTimer *timer = view.autoScrollTimer();
        QCOMPARE(timer->interval(), 50);
        QCOMPARE(timer->isActive(), step != 0);
        for (int tick = 0; tick < 2 && timer->isActive(); ++tick) {
            // The tick is delivered by hand with the timer's own id, so the test neither waits 50
            // ms nor depends on the load of the machine. No event loop runs in between, so exactly
            // two ticks take place.
            QTimerEvent fired(timer->timerId());
            QCoreApplication::sendEvent(timer, &fired);
        }
        QCOMPARE(bar->value(), start + 2 * step);
        QDragLeaveEvent leave;
        // A drag that leaves the view must stop the timer, or the calendar would go on scrolling
        // with nothing over it.
        QCoreApplication::sendEvent(view.viewport(), &leave);
        QVERIFY(!timer->isActive());
    }

    void sidewaysInputNeverMovesTheCalendar()
    {
        SchedulerCalendar calendar;
        calendar.showWeek();
        CSchedulerView &view = calendar.view;
        const QPointF before = view.mapToScene(QPoint(0, 0));
        // The key goes to the viewport and to the view itself, because either can have the focus
        // and both must refuse it.
        QTest::keyClick(view.viewport(), Qt::Key_Right);
        QTest::keyClick(&view, Qt::Key_Right);
        QTest::keyClick(&view, Qt::Key_Left);
        const QPointF centre = view.viewport()->rect().center();
        // The angle of -240 is two notches of a wheel, here on the horizontal axis alone. The
        // sheet of seven days must stay put, as scrolling it sideways would cut off a column.
        QWheelEvent wheel(centre, view.viewport()->mapToGlobal(centre), QPoint(), QPoint(-240, 0), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &wheel);
        QCOMPARE(view.mapToScene(QPoint(0, 0)), before);
        // The vertical wheel still scrolls and reports the header.
        QSignalSpy header(&view, &CSchedulerView::signalTopBottomYpos);
        QWheelEvent down(centre, view.viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &down);
        QCOMPARE(view.mapToScene(QPoint(0, 0)).x(), before.x());
        QVERIFY(view.mapToScene(QPoint(0, 0)).y() > before.y());
        QVERIFY(header.count() >= 1);
    }

    // --- The show time dialog ---------------------------------------------

    void theDialogOpensOnTheNextWholeMinute_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("minute");
        for (const QByteArray &zone : {QByteArray("UTC"), QByteArray("Europe/Berlin")}) {
            // A whole minute stays as it is; a single second past it moves on to the next, so
            // 14:30:20 opens at 31. The start offered is thus never earlier than the server's
            // present time.
            QTest::addRow("%s, 14:30:00", zone.constData()) << zone << 0 << 30;
            QTest::addRow("%s, 14:30:20", zone.constData()) << zone << 20 << 31;
            QTest::addRow("%s, 14:30:59", zone.constData()) << zone << 59 << 31;
        }
    }
    void theDialogOpensOnTheNextWholeMinute()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, seconds);
        QFETCH(int, minute);
        ScopedTimeZone timeZone(zone);
        // The server's offset stays at 120 minutes in both zones. In the UTC rows it differs from
        // the zone of the process, and the dialog must still show the server's hour 14 and not 12.
        setServerClock(QDateTime(Today, QTime(14, 30, seconds)), 120);
        CShowTimeDialog dialog;
        dialog.setInitialTime(CSchedulerTimeBase::serverNow());
        QCOMPARE(dialog.calendar()->selectedDate(), Today);
        QCOMPARE(dialog.hourSpinner()->value(), 14);
        QCOMPARE(dialog.minuteSpinner()->value(), minute);
        // The values are the minimums: nothing earlier can be picked.
        dialog.hourSpinner()->slotDownclicked();
        dialog.minuteSpinner()->slotDownclicked();
        QCOMPARE(dialog.hourSpinner()->value(), 14);
        QCOMPARE(dialog.minuteSpinner()->value(), minute);
        // Ok accepts its own initial values at once.
        QSignalSpy start(&dialog, &CShowTimeDialog::signalAddShowUsingStartTime);
        QSignalSpy day(&dialog, &CShowTimeDialog::signalGoToDay);
        dialog.slotClickedOk();
        QCOMPARE(start.count(), 1);
        // The signal carries epoch seconds of the picked wall clock time, read in the zone of the
        // process. The signal for a day must stay silent, since the dialog picks a time here.
        QCOMPARE(start.first().at(0).toLongLong(), local(Today, QTime(14, minute)));
        QCOMPARE(start.first().at(1).toBool(), true);
        QCOMPARE(day.count(), 0);
    }

    void otherDaysMoveTheMinimums_data()
    {
        QTest::addColumn<QByteArray>("zone");
        for (const QByteArray &zone : {QByteArray("UTC"), QByteArray("Europe/Berlin")})
            QTest::addRow("%s", zone.constData()) << zone;
    }
    void otherDaysMoveTheMinimums()
    {
        QFETCH(QByteArray, zone);
        ScopedTimeZone timeZone(zone);
        setServerClock(QDateTime(Today, QTime(14, 30)), 120);
        CShowTimeDialog dialog;
        dialog.setInitialTime(CSchedulerTimeBase::serverNow());
        QSignalSpy start(&dialog, &CShowTimeDialog::signalAddShowUsingStartTime);

        // A later day: any time, down to 00:00; hour 14 keeps minute 0.
        dialog.calendar()->setSelectedDate(Today.addDays(1));
        dialog.hourSpinner()->setValue(0);
        dialog.minuteSpinner()->setValue(0);
        QCOMPARE(dialog.hourSpinner()->value(), 0);
        QCOMPARE(dialog.minuteSpinner()->value(), 0);
        // Today minute 10 would be below the minimum of 30 at hour 14. On the later day it has to
        // stand.
        dialog.hourSpinner()->setValue(14);
        dialog.minuteSpinner()->setValue(10);
        QCOMPARE(dialog.minuteSpinner()->value(), 10);

        // Back on today the minimums return: an hour above lowers the
        // minute's minimum, the current hour raises it again.
        dialog.calendar()->setSelectedDate(Today);
        // The minute 10 set on the other day is no longer allowed at 14:30 today, so going back to
        // today lifts it to 30 without a touch on the spinner.
        QCOMPARE(dialog.minuteSpinner()->value(), 30);
        dialog.hourSpinner()->setValue(15);
        dialog.minuteSpinner()->setValue(0);
        QCOMPARE(dialog.minuteSpinner()->value(), 0);
        dialog.hourSpinner()->setValue(14);
        QCOMPARE(dialog.minuteSpinner()->value(), 30);

        // An earlier day: the spinners are off and Ok refuses.
        dialog.calendar()->setSelectedDate(Today.addDays(-1));
        QVERIFY(!dialog.hourSpinner()->isEnabled());
        QVERIFY(!dialog.minuteSpinner()->isEnabled());
        // The answerer has to be in place before Ok is clicked: the message box is modal and holds
        // up slotClickedOk() until someone presses its button.
        ModalAnswerer answer(QStringLiteral("Ok"));
        dialog.slotClickedOk();
        QVERIFY(answer.answered());
        QCOMPARE(answer.title(), QStringLiteral("Schedule"));
        QVERIFY2(answer.texts().contains(QStringLiteral("Cannot schedule in past")), qPrintable(answer.texts().join('|')));
        QCOMPARE(answer.buttons(), QStringList {QStringLiteral("Ok")});
        QCOMPARE(start.count(), 0);
    }

    void aStartOnAFutureDayOpensAtThatStart()
    {
        CShowTimeDialog dialog;
        // The start lies after the server's 14:30 from init() and on a whole minute, so it is
        // neither raised to a minimum nor rounded.
        dialog.setInitialTime(local(Today.addDays(2), QTime(18, 15)));
        QCOMPARE(dialog.calendar()->selectedDate(), Today.addDays(2));
        QCOMPARE(dialog.hourSpinner()->value(), 18);
        QCOMPARE(dialog.minuteSpinner()->value(), 15);
        QVERIFY(dialog.hourSpinner()->isEnabled());
    }

    void picksOnDaysWhoseClocksChange_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<qint64>("afterMidnight"); // -1: the wall clock time itself
        for (const QDate &day : {QDate(2024, 3, 31), QDate(2024, 10, 27)}) {
            const QByteArray name = day.toString(Qt::ISODate).toLatin1();
            // After the change the seconds since midnight no longer match the clock: 05:30 comes
            // 4.5 hours after midnight in March and 6.5 in October. These rows compare the clock
            // time instead, marked by -1.
            QTest::addRow("%s 05:30", name.constData()) << day << 5 << 30 << qint64(-1);
            // 01:30 lies before the change on both days, so 5400 seconds hold for either.
            QTest::addRow("%s 01:30", name.constData()) << day << 1 << 30 << qint64(5400);
            // Skipped in spring: the first time after the change, 03:00;
            // repeated in autumn: the first pass.
            for (int minute : {0, 30, 59})
                QTest::addRow("%s 02:%02d", name.constData(), minute)
                    << day << 2 << minute << qint64(day.month() == 3 ? 7200 : 7200 + minute * 60);
        }
        // An ordinary day as a counterpart: 02:30 is 9000 seconds after midnight. In October 02:30
        // also gives 9000, the first pass; the second would be 12600. In March 02:00, 02:30 and
        // 02:59 all give 7200.
        QTest::newRow("no change, 02:30") << QDate(2024, 6, 12) << 2 << 30 << qint64(9000);
        QTest::newRow("no change, 23:59") << QDate(2024, 6, 12) << 23 << 59 << qint64(-1);
    }
    void picksOnDaysWhoseClocksChange()
    {
        QFETCH(QDate, day);
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(qint64, afterMidnight);
        ScopedTimeZone timeZone("Europe/Berlin");
        const QDateTime midnight = day.startOfDay(Qt::LocalTime);
        const QDateTime start = CShowTimeDialog::dateTimeAfterDSTAdjustment(midnight, hour, minute);
        if (afterMidnight < 0)
            QCOMPARE(start.time(), QTime(hour, minute));
        else
            QCOMPARE(start.toSecsSinceEpoch() - midnight.toSecsSinceEpoch(), afterMidnight);
        // Moving a skipped time forward must not carry the start over into another day.
        QCOMPARE(start.date(), day);
    }

    void dayOnlyModeSendsOnlyTheDay()
    {
        CShowTimeDialog dialog;
        dialog.setDayOnlyMode(true);
        // Past days have to be allowed before the initial day is set, because the calendar doesn't
        // select a day before its minimum, and this one lies 20 days back.
        dialog.enabledPastDate(true);
        dialog.setInitialDay(QDateTime(Today.addDays(-20), QTime(9, 0)));
        QCOMPARE(dialog.calendar()->minimumDate(), Today.addYears(-1));
        // The dialog is never shown here, so isVisible() would be false for any of its widgets.
        // isVisibleTo() tells whether the spinner would appear together with the dialog.
        QVERIFY(!dialog.hourSpinner()->isVisibleTo(&dialog));
        QSignalSpy start(&dialog, &CShowTimeDialog::signalAddShowUsingStartTime);
        QSignalSpy day(&dialog, &CShowTimeDialog::signalGoToDay);
        dialog.slotClickedOk();
        QCOMPARE(start.count(), 0);
        QCOMPARE(day.count(), 1);
        QCOMPARE(day.first().at(0).toDate(), Today.addDays(-20));

        // Switching past days off again must move the minimum from a year ago up to today, even
        // though a past day is still selected.
        dialog.enabledPastDate(false);
        QCOMPARE(dialog.calendar()->minimumDate(), Today);
        QCOMPARE(dialog.calendar()->maximumDate(), Today.addYears(2));
    }

    void theDialogFitsTheScreenInThreeLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("English") << "en" << "Show Time";
        QTest::newRow("German") << "de" << "Showzeit";
        QTest::newRow("Japanese") << "jp" << QString::fromUtf8("ショー時刻");
    }
    void theDialogFitsTheScreenInThreeLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        // The destructor brings English back on every way out of the function, also when a check
        // fails and returns early.
        struct BackToEnglish
        {
            ~BackToEnglish() { CApplication::loadLanguageSettings(QStringLiteral("en")); }
        } backToEnglish;
        // The language is loaded before the dialog is made, so that its texts are in that language
        // from the start.
        CApplication::loadLanguageSettings(language);
        {
            CShowTimeDialog dialog;
            dialog.setInitialTime(CSchedulerTimeBase::serverNow());
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // The console's screen is 800 x 600. Longer words in a translation widen the dialog,
            // so it is measured after it has been shown and laid out.
            QVERIFY(dialog.width() <= 800 && dialog.height() <= 600);
            QCOMPARE(dialogTitle(&dialog), title);
            saveGrab(&dialog, QStringLiteral("show-time-dialog-") + language);
            dialog.setDayOnlyMode(true);
            dialog.adjustSize();
            saveGrab(&dialog, QStringLiteral("show-time-dialog-day-only-") + language);
        }
    }

    void cancelSendsNothing()
    {
        CShowTimeDialog dialog;
        dialog.setInitialTime(CSchedulerTimeBase::serverNow());
        QSignalSpy start(&dialog, &CShowTimeDialog::signalAddShowUsingStartTime);
        QSignalSpy day(&dialog, &CShowTimeDialog::signalGoToDay);
        // exec() doesn't return until the dialog is closed, so the click is queued beforehand and
        // takes place once the dialog's own event loop runs.
        QTimer::singleShot(0, &dialog, [&dialog] {
            dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
        });
        // 0 is QDialog::Rejected, the result of a cancelled dialog.
        QCOMPARE(dialog.exec(), 0);
        QCOMPARE(start.count() + day.count(), 0);
        const QStringList texts {dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->text(),
            dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"))->text()};
        // The extra parentheses keep the preprocessor from taking the comma inside the braces as
        // one between arguments of the macro.
        QCOMPARE(texts, (QStringList {QStringLiteral("Ok"), QStringLiteral("Cancel")}));
    }
};

// The macro supplies the program's main function for the test class. The moc output has to be
// included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
PENDREL_GUI_TEST_MAIN(TestSchedulerFrame)
#include "tst_schedulerframe.moc"
