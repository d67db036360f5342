// The scheduler page in the whole console against the simulator: undo and
// redo replayed on days on and off screen, the page with its toolbar and
// auto-save timer, and the days saved when the operator leaves the page,
// logs out or quits.
#include "CAddShowCommand.h"
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CCustomMimeData.h"
#include "CCustomSpinBox.h"
#include "CCustomView.h"
#include "CDayHeader.h"
#include "CDayScheduleContainer.h"
#include "CDayViewWidget.h"
#include "CLeaveGate.h"
#include "CLogoutIndicator.h"
#include "CMainWindow.h"
#include "CMoveShowCommand.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CProgressIndicator.h"
#include "CSchedulerData.h"
#include "CSchedulerShowDelegate.h"
#include "CSchedulerShowWidget.h"
#include "CSchedulerTimeBase.h"
#include "CSchedulerView.h"
#include "CSchedulerWidget.h"
#include "CShowItem.h"
#include "CShowSchedulerWidget.h"
#include "CShowTimeDialog.h"
#include "CSimFault.h"
#include "CSimulator.h"
#include "CUndoRedoManager.h"
#include "CUndoRedoStack.h"
#include "CUtil.h"
#include "ConsoleHarness.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "PageIndexes.h"
#include "SchedulerCalendar.h"
#include "SchedulerConsole.h"
#include "SettingsFile.h"
#include "SettingsPageLanguages.h"
#include "TestLog.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDrag>
#include <QFile>
#include <QGraphicsSceneDragDropEvent>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>

using namespace PendrelTest;
using namespace SchedulerConsole;
using namespace smsConstants;

namespace {

// Drops a show from the show list at a minute of a column.
bool dropShow(CSchedulerScene &scene, const CShowInfo &show, CDayScheduleContainer *column, int minute)
{
    CCustomMimeData payload;
    payload.setMimeType(QStringLiteral("CShowInfo"));
    payload.setShowInfo(new CShowInfo(show));
    return deliverDrop(scene, &payload, QPointF(column->xOnScene() + 100, column->yOnScene() + minute + 0.5));
}

// The pixels in the middle of the button's light face darker than the
// given grey.
int strokesDarkerThan(QWidget *button, int grey)
{
    const QImage face = button->grab().toImage();
    const QRect middle
        = face.rect().adjusted(face.width() / 4, face.height() / 4, -face.width() / 4, -face.height() / 4);
    int dark = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x)
            dark += qGray(face.pixel(x, y)) < grey;
    }
    return dark;
}

// Whether the button's face carries a picture: strokes in the middle of its
// light face (the toolbar's pictures are dark grey lines, light grey ones
// while the button is disabled).
bool showsAPicture(QWidget *button)
{
    return strokesDarkerThan(button, 200) >= 4;
}

// Whether the picture is the enabled one: dark grey lines.
bool showsADarkPicture(QWidget *button)
{
    return strokesDarkerThan(button, 128) >= 4;
}

const CUndoRedoStack &stack(const CSchedulerScene &scene)
{
    return scene.undoRedoManager()->stack();
}

QString day(int offset, const char *time, const char *title)
{
    return Today.addDays(offset).toString(Qt::ISODate) + QLatin1Char('T') + QLatin1String(time) + QLatin1Char(' ')
        + QLatin1String(title);
}

} // namespace

class TestConsoleSchedulerPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startTestLog();
        startConsole(QStringLiteral("admin"), ConsoleHarness::AdminPassword);
    }
    void cleanupTestCase() { m_console.reset(); }
    void init()
    {
        if (!m_console)
            return;
        m_console->sim().state().access([](CSimStateData &data) { data.schedule = CSimSchedule(); });
        m_console->sim().faults().clear();
        if (m_console->window()->pollingInterval() != 0)
            QVERIFY(setServerWallClock(*m_console, Today, QTime(11, 0)));
    }

    // Undoing an add on a day no longer on screen brings the day back; the
    // command reaches the redo stack only after the rebuild. Redo adds again.
    void undoOfAnAddOffScreenWaitsForItsDay()
    {
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { scene.showScheduleContainer(); }));
        QVERIFY(load(calendar, [&] { scene.slotGoToDate(Today.addDays(1)); }));
        scene.updateMagnetValue(6);
        QVERIFY(dropShow(scene, makeShow(QStringLiteral("Matinee"), 90), scene.centralNode()->container, 840));
        QVERIFY(save(*m_console, scene));
        QVERIFY(load(calendar, [&] { scene.slotGoToDate(Today.addDays(5)); }));

        QSignalSpy redoState(&scene, &CSchedulerScene::signalRedoStackState);
        QSignalSpy undoState(&scene, &CSchedulerScene::signalUndoStackState);
        QSignalSpy rebuilt(scene.schedulerData(), &CSchedulerData::signalUpdateScene);
        scene.slotUndo();
        QCOMPARE(scene.getCentralDayDateTime().date(), Today.addDays(1));
        QCOMPARE(stack(scene).cache().size(), 1);
        QVERIFY(stack(scene).redoStack().isEmpty());
        QCOMPARE(redoState.last(), (QVariantList {false, QString()}));
        QCOMPARE(undoState.last(), (QVariantList {false, QString()}));
        QVERIFY(rebuilt.wait(15000));
        QVERIFY(stack(scene).cache().isEmpty());
        QCOMPARE(stack(scene).redoStack().size(), 1);
        QCOMPARE(redoState.last(), (QVariantList {true, QStringLiteral("Add Matinee at 13/06 02:00 pm")}));
        QVERIFY(showItems(scene.centralNode()->container).isEmpty());
        QVERIFY(save(*m_console, scene));
        QVERIFY(serverShows(*m_console).isEmpty());

        scene.slotRedo();
        QCOMPARE(showItems(scene.centralNode()->container), QStringList {QStringLiteral("Matinee 14:00")});
        QVERIFY(save(*m_console, scene));
        QCOMPARE(serverShows(*m_console), QStringList {day(1, "12:00", "Matinee")});
    }

    // Two waiting commands complete one per rebuild, oldest first.
    void waitingCommandsCompleteOnePerRebuild()
    {
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { scene.showScheduleContainer(); }));
        scene.updateMagnetValue(6);
        QVERIFY(load(calendar, [&] { scene.slotGoToDate(Today.addDays(1)); }));
        QVERIFY(dropShow(scene, makeShow(QStringLiteral("First"), 60), scene.centralNode()->container, 600));
        QVERIFY(load(calendar, [&] { scene.slotGoToDate(Today.addDays(2)); }));
        QVERIFY(dropShow(scene, makeShow(QStringLiteral("Second"), 60), scene.centralNode()->container, 900));
        QVERIFY(save(*m_console, scene));
        QVERIFY(load(calendar, [&] { scene.slotGoToDate(Today.addDays(9)); }));

        QList<int> completedAtRebuild;
        connect(scene.schedulerData(), &CSchedulerData::signalUpdateScene, this,
            [&] { completedAtRebuild.append(int(stack(scene).redoStack().size())); });
        scene.slotUndo(); // Second
        scene.slotUndo(); // First
        QCOMPARE(stack(scene).cache().size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(stack(scene).cache().isEmpty(), 30000);
        for (int k = 1; k < completedAtRebuild.size(); ++k)
            QVERIFY(completedAtRebuild.at(k) - completedAtRebuild.at(k - 1) <= 1);
        QCOMPARE(stack(scene).redoStack().size(), 2);
        // The oldest waiting command (Second) completed first.
        QCOMPARE(stack(scene).redoStack().last()->getCommandString(), QStringLiteral("Add First at 13/06 10:00 am"));
        QVERIFY(save(*m_console, scene));
        QVERIFY(serverShows(*m_console).isEmpty());
    }

    // A day moved or copied onto a day with shows, undone and redone from a
    // day far away: both days come back as they were, each after its load.
    void dayOperationsReplayOffScreen_data()
    {
        QTest::addColumn<bool>("copy");
        QTest::newRow("move") << false;
        QTest::newRow("copy") << true;
    }
    void dayOperationsReplayOffScreen()
    {
        QFETCH(bool, copy);
        putShow(*m_console, "Film", utc(Today.addDays(1), QTime(18, 0)), 3600); // 20:00
        putShow(*m_console, "Far", utc(Today.addDays(10), QTime(10, 0)), 3600); // 12:00
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { calendar.showWeek(); }));
        scene.repositionDayProxyWidget(scene.nodeAt(1)->header);
        ModalAnswerer dialog(QStringLiteral("Ok"));
        std::unique_ptr<ModalAnswerer> overwrite;
        dialog.setBeforePress([&](QWidget *widget) {
            qobject_cast<CShowTimeDialog *>(widget)->calendar()->setSelectedDate(Today.addDays(10));
            overwrite = std::make_unique<ModalAnswerer>(QStringLiteral("Yes"));
        });
        copy ? scene.slotCopyDay() : scene.slotMoveDay();
        QTRY_VERIFY_WITH_TIMEOUT(overwrite && overwrite->answered(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(stack(scene).undoStack().size(), 1, 15000);
        QVERIFY(save(*m_console, scene));
        const QStringList after = copy ? QStringList {day(1, "18:00", "Film"), day(10, "18:00", "Film")}
                                       : QStringList {day(10, "18:00", "Film")};
        QCOMPARE(serverShows(*m_console), after);

        QVERIFY(load(calendar, [&] { scene.seekToDate(Today.addDays(30)); }));
        scene.slotUndo();
        QTRY_VERIFY_WITH_TIMEOUT(stack(scene).redoStack().size() == 1 && stack(scene).cache().isEmpty(), 30000);
        QVERIFY(save(*m_console, scene));
        QCOMPARE(serverShows(*m_console), (QStringList {day(1, "18:00", "Film"), day(10, "10:00", "Far")}));

        QVERIFY(load(calendar, [&] { scene.seekToDate(Today.addDays(30)); }));
        scene.slotRedo();
        QTRY_VERIFY_WITH_TIMEOUT(stack(scene).undoStack().size() == 1 && stack(scene).cache().isEmpty(), 30000);
        QVERIFY(save(*m_console, scene));
        QCOMPARE(serverShows(*m_console), after);
    }

    // A show moved to a day off screen and undone from a third day: no
    // duplicate; each of the two days is saved with the right shows.
    void undoOfAShowMoveOffScreenLeavesNoDuplicate()
    {
        putShow(*m_console, "Film", utc(Today.addDays(1), QTime(18, 0)), 3600); // 20:00
        SchedulerCalendar calendar;
        CSchedulerScene &scene = calendar.scene;
        QVERIFY(load(calendar, [&] { scene.showScheduleContainer(); }));
        QVERIFY(load(calendar, [&] { scene.slotGoToDate(Today.addDays(1)); }));
        scene.selectShowItem(scene.centralNode()->container->getShowItemList().first());
        ModalAnswerer answerer(QStringLiteral("Ok"));
        answerer.setBeforePress([&](QWidget *dialog) {
            auto *timeDialog = qobject_cast<CShowTimeDialog *>(dialog);
            timeDialog->calendar()->setSelectedDate(Today.addDays(5));
            timeDialog->hourSpinner()->setValue(15);
            timeDialog->minuteSpinner()->setValue(0);
        });
        scene.slotMoveShow();
        QTRY_COMPARE_WITH_TIMEOUT(stack(scene).undoStack().size(), 1, 15000);
        QVERIFY(save(*m_console, scene));
        QCOMPARE(serverShows(*m_console), QStringList {day(5, "13:00", "Film")});

        QVERIFY(load(calendar, [&] { scene.slotGoToDate(Today.addDays(12)); }));
        const std::size_t updates = m_console->requestCount("UpdateSchedule");
        scene.slotUndo();
        QTRY_VERIFY_WITH_TIMEOUT(stack(scene).redoStack().size() == 1 && stack(scene).cache().isEmpty(), 30000);
        QCOMPARE(scene.getCentralDayDateTime().date(), Today.addDays(1));
        QCOMPARE(showItems(scene.centralNode()->container), QStringList {QStringLiteral("Film 20:00")});
        QVERIFY(save(*m_console, scene));
        QCOMPARE(m_console->requestCount("UpdateSchedule"), updates + 2);
        QCOMPARE(serverShows(*m_console), QStringList {day(1, "18:00", "Film")});
    }

    // The page: entry loads and scrolls to now once, starts the 3 s timer
    // written into the empty setting; a show dropped from the list is on the
    // server at the next tick; the undo tooltip names it; the property page
    // round trip changes nothing; leaving for page 7 saves, and the timer
    // runs on there.
    void thePageSavesOnTheTimerAndOnLeaving()
    {
        QCOMPARE(CUtil::readSettingOption(QLatin1String(CUtil::SchedulerAutoSaveIntervalKey)), QStringLiteral("3"));
        m_console->sim().state().access([](CSimStateData &data) { data.content.putShow(simShow("show-1", "Evening")); });
        CSchedulerWidget *page = schedulerPage();
        CShowSchedulerWidget *part = page->calendarPart();
        CSchedulerScene *scene = part->dayView()->scene();
        CSchedulerView *view = part->dayView()->view();
        QVERIFY(part->zoomInButton()->isEnabled());
        QVERIFY(part->zoomOutButton()->isEnabled());
        QVERIFY(!part->undoButton()->isEnabled());
        QVERIFY(!part->autoSaveTimer()->isActive());

        QSignalSpy rebuilt(scene->schedulerData(), &CSchedulerData::signalUpdateScene);
        m_console->pages()->slotShowCurrentWidget(scheduler_widget_index);
        QVERIFY(m_console->waitForPage(scheduler_widget_index));
        QVERIFY(part->autoSaveTimer()->isActive());
        QCOMPARE(part->autoSaveTimer()->interval(), 3000);
        QVERIFY(page->progressIndicator()->isVisible());
        QVERIFY(rebuilt.count() > 0 || rebuilt.wait(15000));
        QTRY_VERIFY_WITH_TIMEOUT(!page->progressIndicator()->isVisible(), 15000);
        // Scrolled to now (11:00) once.
        const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
        QVERIFY2(shown.top() <= 660 && shown.bottom() >= 660, qPrintable(QString::number(shown.top())));

        // Tomorrow, from the list, by the list's own prepared drag.
        part->slotShowWeekView();
        QVERIFY(rebuilt.wait(15000));
        QVERIFY(!page->tabWidget()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(page->showList()->view()->model()->rowCount() == 1, 15000);
        CCustomView *list = page->showList()->view();
        list->setCurrentIndex(list->model()->index(0, 0));
        QDrag *drag = list->prepareDrag();
        QVERIFY(drag);
        CDayScheduleContainer *tomorrow = scene->nodeAt(1)->container;
        scene->updateMagnetValue(6);
        QVERIFY(deliverDrop(*scene, drag->mimeData(), QPointF(tomorrow->xOnScene() + 100, tomorrow->yOnScene() + 1200.5)));
        delete drag;
        QVERIFY(part->undoButton()->isEnabled());
        QCOMPARE(part->undoButton()->toolTip(), QStringLiteral("Undo Add Evening at 13/06 08:00 pm"));
        const std::size_t updates = m_console->requestCount("UpdateSchedule");
        QMetaObject::invokeMethod(const_cast<QTimer *>(part->autoSaveTimer()), "timeout", Qt::DirectConnection);
        QVERIFY(m_console->waitForRequest("UpdateSchedule", updates + 1, 15000));
        QTRY_VERIFY_WITH_TIMEOUT(!scene->schedulerData()->hasPendingWork(), 15000);
        QCOMPARE(serverShows(*m_console), QStringList {day(1, "18:00", "Evening")});

        // The tooltip as the operator sees it, in the grab.
        grabWithToolTip(part->undoButton(), QStringLiteral("scheduler-week-after-edits"));

        // The save changed the server's schedule: the next main status
        // says so, and the shown days are read again once.
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        QTRY_VERIFY_WITH_TIMEOUT(!scene->schedulerData()->loadInFlight(), 15000);

        // The property page and back: no reload, the timer runs on.
        const std::size_t loads = m_console->requestCount("GetSchedule");
        const int scroll = view->verticalScrollBar()->value();
        m_console->pages()->slotShowCurrentWidget(property_widget_index);
        QVERIFY(m_console->waitForPage(property_widget_index));
        QVERIFY(part->autoSaveTimer()->isActive());
        m_console->pages()->slotShowCurrentWidget(scheduler_widget_index);
        QVERIFY(m_console->waitForPage(scheduler_widget_index));
        // A main status asked for now is answered after anything the return
        // asked for: the engine answers one request after the other.
        QVERIFY(m_console->waitForStatusAnswered());
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(m_console->requestCount("GetSchedule"), loads);
        QVERIFY(part->autoSaveTimer()->isActive());
        QVERIFY(!page->progressIndicator()->isVisible());

        // A change, then page 7: one pass saves it at once; the timer runs
        // on for whatever that pass leaves unsaved.
        scene->slotUndo();
        const std::size_t before = m_console->requestCount("UpdateSchedule");
        m_console->pages()->slotShowCurrentWidget(show_editor_widget_index);
        QVERIFY(m_console->waitForPage(show_editor_widget_index));
        QVERIFY(part->autoSaveTimer()->isActive());
        QVERIFY(m_console->waitForRequest("UpdateSchedule", before + 1, 15000));
        QTRY_VERIFY_WITH_TIMEOUT(!scene->schedulerData()->hasPendingWork(), 15000);
        QVERIFY(serverShows(*m_console).isEmpty());

        // Back again: a reload, the scroll kept.
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());
        const int kept = view->verticalScrollBar()->value();
        m_console->pages()->slotShowCurrentWidget(scheduler_widget_index);
        QVERIFY(m_console->waitForPage(scheduler_widget_index));
        QVERIFY(rebuilt.wait(15000));
        QCOMPARE(view->verticalScrollBar()->value(), kept);
        Q_UNUSED(scroll)
        part->slotShowDayView();
        QVERIFY(rebuilt.wait(15000));
        QVERIFY(page->tabWidget()->isVisible());
        // The whole page fits the window's page area.
        QVERIFY2(page->calendarPart()->geometry().right() < page->width(),
            qPrintable(QStringLiteral("%1 of %2").arg(page->calendarPart()->geometry().right()).arg(page->width())));
        m_console->grab(QStringLiteral("scheduler-day"));
    }

    // The zoom buttons close at the ends of the range.
    void zoomButtonsCloseAtTheEnds()
    {
        CShowSchedulerWidget *part = schedulerPage()->calendarPart();
        CSchedulerView *view = part->dayView()->view();
        for (int k = 0; k < 6; ++k)
            part->zoomInButton()->click();
        QCOMPARE(view->zoomLevel(), 4);
        QVERIFY(!part->zoomInButton()->isEnabled());
        QVERIFY(part->zoomOutButton()->isEnabled());
        for (int k = 0; k < 6; ++k)
            part->zoomOutButton()->click();
        QCOMPARE(view->zoomLevel(), 0);
        QVERIFY(!part->zoomOutButton()->isEnabled());
        QVERIFY(part->zoomInButton()->isEnabled());
        part->zoomInButton()->click();
        QVERIFY(part->zoomOutButton()->isEnabled());
    }

    // The period is read when the calendar part is built: an empty setting
    // is written as 3; one that is no positive number runs at 3 s and stays.
    void autoSaveIntervalFromTheSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString() << 3000 << "3";
        QTest::newRow("zero") << "0" << 3000 << "0";
        QTest::newRow("negative") << "-4" << 3000 << "-4";
        QTest::newRow("not a number") << "abc" << 3000 << "abc";
        QTest::newRow("five") << "5" << 5000 << "5";
    }
    void autoSaveIntervalFromTheSetting()
    {
        QFETCH(QString, setting);
        QFETCH(int, interval);
        QFETCH(QString, stored);
        const QString key = QLatin1String(CUtil::SchedulerAutoSaveIntervalKey);
        const QString previous = CUtil::readSettingOption(key);
        CUtil::saveSettingOption(key, setting);
        CShowSchedulerWidget part;
        part.showScheduleContainer();
        QCOMPARE(part.autoSaveTimer()->interval(), interval);
        QVERIFY(!part.autoSaveTimer()->isSingleShot());
        QCOMPARE(CUtil::readSettingOption(key), stored);
        part.stopScheduleAutoSaveTimer();
        CUtil::saveSettingOption(key, previous);
    }

    // The tooltips of the buttons: "Undo"/"Redo" and the command's text.
    void tooltipsNameTheCommands()
    {
        CShowSchedulerWidget part;
        const qint64 may1 = wall(QDate(2024, 5, 1), QTime(14, 0));
        const qint64 may2 = wall(QDate(2024, 5, 2), QTime(16, 30));
        part.slotManageUndoButtonState(true, CAddShowCommand(nullptr, makeShow("Matinee", 60), may1).getCommandString());
        part.slotManageRedoButtonState(
            true, CMoveShowCommand(nullptr, makeShow("Matinee", 60), may1, may2).getCommandString());
        QCOMPARE(part.undoButton()->toolTip(), QStringLiteral("Undo Add Matinee at 01/05 02:00 pm"));
        QCOMPARE(part.redoButton()->toolTip(), QStringLiteral("Redo Move Matinee from 01/05 02:00 pm to 02/05 04:30 pm"));
        part.slotManageUndoButtonState(false, QString());
        QVERIFY(!part.undoButton()->isEnabled());
        QVERIFY(part.undoButton()->toolTip().isEmpty());
        QCOMPARE(part.undoButton()->shortcut(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(part.redoButton()->shortcut(), QKeySequence(QKeySequence::Redo));
    }

    // The page as built in German and Japanese: the toolbar's texts whole.
    void thePageReadsInOtherLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("jp") << QStringLiteral("jp");
    }
    void thePageReadsInOtherLanguages()
    {
        QFETCH(QString, language);
        // As the console starts in the language: translator, locale and font
        // before the page is built.
        QCOMPARE(CApplication::loadLanguageSettings(language), language);
        auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
        // On the console's dark window, in its built-in style sheet: the
        // style sheet also gives the zoom, undo and redo buttons their
        // pictures, which a page without it shows as empty faces.
        QWidget window;
        CSchedulerWidget *page = showStyledPage(window);
        QVERIFY(page);
        for (QPushButton *button : page->calendarPart()->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(page) || button->text().isEmpty())
                continue;
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), qPrintable(button->text()));
        }
        CShowSchedulerWidget *part = page->calendarPart();
        for (QPushButton *button :
            {part->zoomInButton(), part->zoomOutButton(), part->undoButton(), part->redoButton()})
            QVERIFY2(showsAPicture(button), qPrintable(button->objectName()));
        QVERIFY(page->tabWidget()->tabText(0) != QStringLiteral(""));
        // The day's name in the language, as the locale writes it.
        const CDayHeader *header = page->calendarPart()->dayView()->scene()->nodeAt(0)->header;
        QCOMPARE(header->dayNameText(),
            CApplication::getApplicationLocale().dayName(header->getDateTime().date().dayOfWeek()));
        QVERIFY(header->dayNameText() != QLocale(QLocale::English).dayName(header->getDateTime().date().dayOfWeek()));
        QVERIFY(!saveGrab(&window, QStringLiteral("scheduler-page-") + language).isEmpty());
    }

    // Undo and redo look disabled while there is nothing to undo or redo
    // (and for a role without the right, whose buttons never open): their
    // pictures turn light grey, and dark again once they can act.
    void undoAndRedoLookDisabledWhileTheyCannotAct()
    {
        QWidget window;
        CSchedulerWidget *page = showStyledPage(window);
        QVERIFY(page);
        CShowSchedulerWidget *part = page->calendarPart();
        part->applyRights(true);
        for (QPushButton *button : {part->undoButton(), part->redoButton()}) {
            QVERIFY(!button->isEnabled());
            QVERIFY2(showsAPicture(button), qPrintable(button->objectName()));
            QVERIFY2(!showsADarkPicture(button), qPrintable(button->objectName() + QStringLiteral(" looks enabled")));
        }
        part->slotManageUndoButtonState(true, QStringLiteral("Add Matinee at 01/05 02:00 pm"));
        part->slotManageRedoButtonState(true, QStringLiteral("Remove Matinee at 01/05 02:00 pm"));
        for (QPushButton *button : {part->undoButton(), part->redoButton()}) {
            QVERIFY(button->isEnabled());
            QVERIFY2(showsADarkPicture(button), qPrintable(button->objectName()));
        }
        // Without the right they close again, and look it.
        part->applyRights(false);
        for (QPushButton *button : {part->undoButton(), part->redoButton()}) {
            QVERIFY(!button->isEnabled());
            QVERIFY2(!showsADarkPicture(button), qPrintable(button->objectName() + QStringLiteral(" looks enabled")));
        }
    }

    // The demo's page at 800 x 600: every row of the show list has the
    // room its cells need, the toolbar's texts are whole and the calendar
    // ends inside the window.
    void theShowListFitsItsRowsAt800x600_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("jp") << QStringLiteral("jp");
    }
    void theShowListFitsItsRowsAt800x600()
    {
        QFETCH(QString, language);
        m_console.reset(); // one console at a time
        auto restart
            = qScopeGuard([this] { startConsole(QStringLiteral("admin"), ConsoleHarness::AdminPassword); });
        QCOMPARE(CApplication::loadLanguageSettings(language), language);
        auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
        ConsoleHarness demo(ConsoleHarness::demoSeed());
        QVERIFY2(demo.started(), qPrintable(demo.error()));
        demo.window()->resize(800, 600);
        QVERIFY(demo.login(QStringLiteral("admin"), QStringLiteral("demo-admin")));
        auto *page = static_cast<CSchedulerWidget *>(demo.pages()->page(scheduler_widget_index));
        QVERIFY(demo.click(QStringLiteral("m_schedulerButton")));
        QVERIFY(demo.waitForPage(scheduler_widget_index));
        QTRY_VERIFY_WITH_TIMEOUT(!page->progressIndicator()->isVisible(), 15000);

        CCustomView *view = page->showList()->view();
        const auto *delegate = dynamic_cast<const CSchedulerShowDelegate *>(view->itemDelegate());
        QVERIFY(delegate);
        const QAbstractItemModel *rows = view->model();
        QVERIFY(rows->rowCount(view->rootIndex()) >= 5);
        // Fitted once the layouts have given the list its new width: in each
        // row, the cell that shows the record is as wide as its cells.
        QString shortest;
        const auto fitted = [&] {
            for (int row = 0; row < rows->rowCount(view->rootIndex()); ++row) {
                bool measured = false;
                for (int column = 0; column < rows->columnCount(view->rootIndex()); ++column) {
                    const QModelIndex index = rows->index(row, column, view->rootIndex());
                    const int needed = delegate->recordCellsWidth(index);
                    if (view->isColumnHidden(column) || needed < 0)
                        continue;
                    measured = true;
                    // Wide enough, and not cut by the tab widget around the list.
                    const QRect cell = view->visualRect(index);
                    const QRect shown = view->viewport()->visibleRegion().boundingRect();
                    if (cell.width() < needed || cell.right() > shown.right()) {
                        shortest = QStringLiteral("row %1: %2 px (%3 px shown) for cells of %4 px")
                                       .arg(row)
                                       .arg(cell.width())
                                       .arg(shown.right() - cell.left() + 1)
                                       .arg(needed);
                        return false;
                    }
                }
                if (!measured) {
                    shortest = QStringLiteral("row %1: no record").arg(row);
                    return false;
                }
            }
            return true;
        };
        QTRY_VERIFY2(fitted(), qPrintable(shortest));
        QVERIFY(page->showList()->width() >= 370);
        const QRect calendar(
            page->calendarPart()->mapTo(demo.window(), QPoint()), page->calendarPart()->size());
        QVERIFY2(demo.window()->rect().contains(calendar),
            qPrintable(QStringLiteral("calendar ends at %1").arg(calendar.right())));
        for (QPushButton *button : page->calendarPart()->findChildren<QPushButton *>()) {
            if (button->isVisibleTo(page) && !button->text().isEmpty())
                QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                    qPrintable(button->text()));
        }
        demo.grab(QStringLiteral("scheduler-800x600-") + language);
    }

    // The week view at 800 x 600 names its days in the console's language,
    // also in Russian, whose locale stays English: seven different names,
    // each the language's own.
    void theWeekNamesItsDaysInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QLocale>("names");
        QTest::newRow("ru") << QStringLiteral("ru") << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("jp") << QStringLiteral("jp") << QLocale(QLocale::Japanese, QLocale::Japan);
    }
    void theWeekNamesItsDaysInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QLocale, names);
        m_console.reset(); // one console at a time
        auto restart
            = qScopeGuard([this] { startConsole(QStringLiteral("admin"), ConsoleHarness::AdminPassword); });
        QCOMPARE(CApplication::loadLanguageSettings(language), language);
        auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
        ConsoleHarness demo(ConsoleHarness::demoSeed());
        QVERIFY2(demo.started(), qPrintable(demo.error()));
        demo.window()->resize(800, 600);
        demo.sim().clock().setManual(QDateTime::currentMSecsSinceEpoch());
        QVERIFY(demo.login(QStringLiteral("admin"), QStringLiteral("demo-admin")));
        auto *page = static_cast<CSchedulerWidget *>(demo.pages()->page(scheduler_widget_index));
        CSchedulerScene *scene = page->calendarPart()->dayView()->scene();
        QSignalSpy rebuilt(scene->schedulerData(), &CSchedulerData::signalUpdateScene);
        QVERIFY(demo.click(QStringLiteral("m_schedulerButton")));
        QVERIFY(demo.waitForPage(scheduler_widget_index));
        QVERIFY(rebuilt.count() > 0 || rebuilt.wait(15000));
        page->calendarPart()->slotShowWeekView();
        QVERIFY(rebuilt.wait(15000));
        QTRY_VERIFY_WITH_TIMEOUT(!page->progressIndicator()->isVisible(), 15000);
        QSet<QString> shown;
        for (int k = -3; k <= 3; ++k) {
            const CDayHeader *header = scene->nodeAt(k)->header;
            const int day = header->getDateTime().date().dayOfWeek();
            QCOMPARE(header->dayNameText(), names.dayName(day, QLocale::LongFormat));
            QVERIFY(header->dayNameText() != QLocale(QLocale::English).dayName(day, QLocale::LongFormat));
            shown.insert(header->dayNameText());
        }
        QCOMPARE(shown.size(), 7);
        demo.grab(QStringLiteral("scheduler-week-800x600-") + language);
    }

    // The demo: its seeded week is drawn on page 12; an edit, undo and redo
    // work there.
    void theDemoShowsItsWeek()
    {
        m_console.reset(); // one console at a time
        checkDemo();
        startConsole(QStringLiteral("admin"), ConsoleHarness::AdminPassword);
    }

    // Logout with a changed day sends its update before Logout.
    void logoutSavesFirst()
    {
        QVERIFY(enterWithAChange(Today.addDays(2)));
        const std::size_t updates = m_console->requestCount("UpdateSchedule");
        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        QVERIFY(m_console->waitForRequest("Logout", 1, 15000));
        QVERIFY(m_console->waitForLoginPage(15000));
        const QStringList log = m_console->requests();
        QVERIFY(log.lastIndexOf(QStringLiteral("UpdateSchedule")) < log.lastIndexOf(QStringLiteral("Logout")));
        QCOMPARE(m_console->requestCount("UpdateSchedule"), updates + 1);
        QCOMPARE(serverShows(*m_console), QStringList {day(2, "18:00", "Evening")});
    }

    // With the update's answer held, logout waits for it before the pages
    // go, the logout indicator shown; confirmed, it goes on without a
    // question (the question when it is not: tst_consolescheduleleave).
    void logoutWaitsForTheDayOnItsWay()
    {
        QVERIFY(relogin(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(enterWithAChange(Today.addDays(3)));
        QVERIFY(m_console->sim().faults().add("UpdateSchedule", CSimFault::hold()));
        ModalAnswerer none(QStringLiteral("Stay"));
        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        QVERIFY(m_console->waitForHeld("UpdateSchedule"));
        QVERIFY(schedulerPage()->isSettlingBeforeLeave());
        QVERIFY(m_console->window()->getLogoutIndicator()->isVisible());
        QCOMPARE(m_console->requestCount("Logout"), std::size_t(0));
        QCOMPARE(m_console->window()->loginStage(), CMainWindow::LoginStage::Working);
        m_console->sim().faults().release("UpdateSchedule");
        QVERIFY(m_console->waitForRequest("Logout", 1, 15000));
        QVERIFY(m_console->waitForLoginPage(15000));
        QVERIFY(!none.answered());
        QCOMPARE(serverShows(*m_console), QStringList {day(3, "18:00", "Evening")});
    }

    // Without the right to change the schedule: the calendar is shown but
    // closed, undo and redo too, and "Add to schedule" places nothing.
    void withoutTheRightNothingChanges()
    {
        QVERIFY(relogin(QStringLiteral("projectionist"), ConsoleHarness::ProjectionistPassword));
        CSchedulerWidget *page = schedulerPage();
        CShowSchedulerWidget *part = page->calendarPart();
        QVERIFY(!part->dayView()->view()->isEnabled());
        part->slotManageUndoButtonState(true, QStringLiteral("Add x at 01/05 02:00 pm"));
        QVERIFY(!part->undoButton()->isEnabled());
        QVERIFY(part->zoomInButton()->isEnabled());
        ModalAnswerer answerer(QStringLiteral("Ok"));
        part->slotAddShowInScheduler(makeShow(QStringLiteral("Evening"), 60));
        QVERIFY(!answerer.answered());
        part->slotAddShowUsingStartTime(wall(Today.addDays(1), QTime(20, 0)));
        QVERIFY(!part->dayView()->scene()->schedulerData()->hasPendingWork());
        QVERIFY(part->dayView()->scene()->schedulerData()->getScheduledShowsInfo()->getAllShowsFromSchedule().isEmpty());
        QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionLogout")));
        QVERIFY(m_console->waitForLoginPage(15000));
    }

    void quitSavesFirst_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("Close") << QStringLiteral("Close");
        QTest::newRow("close event") << QStringLiteral("close event");
        QTest::newRow("language restart") << QStringLiteral("restart");
    }
    // Quit with a changed day sends its update before the engine stops,
    // whichever road ends the console.
    void quitSavesFirst()
    {
        QFETCH(QString, road);
        // The restart saves the new language: the next rows start as before.
        const SettingsContent settings = readSettingsFile();
        const auto restore = qScopeGuard([settings] {
            CApplication::setRestartValue(false);
            writeSettingsFile(settings);
        });
        QVERIFY(relogin(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(enterWithAChange(Today.addDays(3)));
        const std::size_t updates = m_console->requestCount("UpdateSchedule");
        if (road == QStringLiteral("Close")) {
            QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionClose")));
        } else if (road == QStringLiteral("close event")) {
            m_console->window()->close();
        } else {
            QVERIFY(m_console->triggerMenuEntry(QStringLiteral("contextMenuActionSettings")));
            QVERIFY(m_console->waitForPage(settings_widget_index));
            QRadioButton *deutsch = languageButton(QStringLiteral("Deutsch"));
            QVERIFY(deutsch);
            ModalAnswerer yes(QStringLiteral("Yes"));
            deutsch->click();
            QVERIFY(yes.answered());
            // Asked for once the changed day is confirmed: at once when its
            // answer came while the question was open, else after the wait.
            QTRY_VERIFY_WITH_TIMEOUT(CApplication::getRestartValue(), ConsoleHarness::WaitMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_console->window()->isVisible(), 15000);
        QCOMPARE(m_console->requestCount("UpdateSchedule"), updates + 1);
        QCOMPARE(serverShows(*m_console), QStringList {day(3, "18:00", "Evening")});
        QVERIFY(!readLogFiles().contains(QStringLiteral("quitting before the server confirmed")));
    }

private:
    void checkDemo()
    {
        ConsoleHarness demo(ConsoleHarness::demoSeed());
        QVERIFY2(demo.started(), qPrintable(demo.error()));
        // The seed's week lies around the day it was loaded, as in the demo,
        // whose simulator runs on the wall clock.
        demo.sim().clock().setManual(QDateTime::currentMSecsSinceEpoch());
        QVERIFY(demo.login(QStringLiteral("admin"), QStringLiteral("demo-admin")));
        auto *page = static_cast<CSchedulerWidget *>(demo.pages()->page(scheduler_widget_index));
        CSchedulerScene *scene = page->calendarPart()->dayView()->scene();
        QSignalSpy rebuilt(scene->schedulerData(), &CSchedulerData::signalUpdateScene);
        QVERIFY(demo.click(QStringLiteral("m_schedulerButton")));
        QVERIFY(demo.waitForPage(scheduler_widget_index));
        QVERIFY(rebuilt.count() > 0 || rebuilt.wait(15000));
        page->calendarPart()->slotShowWeekView();
        QVERIFY(rebuilt.wait(15000));
        int items = 0;
        for (int k = -3; k <= 3; ++k)
            items += scene->nodeAt(k)->container->getShowItemList().size();
        QVERIFY2(items >= 15, qPrintable(QString::number(items)));
        QVERIFY(!scene->nodeAt(1)->container->getBoundaryShowItemList().isEmpty()); // the late show of today
        demo.grab(QStringLiteral("demo-scheduler-week"));

        CDayScheduleContainer *tomorrow = scene->nodeAt(1)->container;
        const int before = tomorrow->getShowItemList().size();
        scene->updateMagnetValue(6);
        QVERIFY(dropShow(*scene, makeShow(QStringLiteral("Shorts Program"), 30), tomorrow, 600));
        QCOMPARE(tomorrow->getShowItemList().size(), before + 1);
        QVERIFY(page->calendarPart()->undoButton()->isEnabled());
        page->calendarPart()->undoButton()->click();
        QCOMPARE(tomorrow->getShowItemList().size(), before);
        QVERIFY(page->calendarPart()->redoButton()->isEnabled());
        page->calendarPart()->redoButton()->click();
        QCOMPARE(tomorrow->getShowItemList().size(), before + 1);
    }

    void startConsole(const QString &user, const char *password)
    {
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        m_console->sim().state().access(
            [](CSimStateData &data) { data.mainStatus.timeZoneOffsetInMinutes = OffsetMinutes; });
        // The pages are built at the first status after the login: the
        // calendar's today is the server's date then.
        m_console->sim().clock().setManual((utc(Today, QTime(11, 0)) - OffsetMinutes * 60) * 1000);
        QVERIFY(m_console->login(user, QLatin1String(password)));
        QVERIFY(setServerWallClock(*m_console, Today, QTime(11, 0)));
    }

    // A console of its own, logged in afresh.
    bool relogin(const QString &user, const char *password)
    {
        m_console.reset();
        startConsole(user, password);
        return m_console && m_console->window()->pollingInterval() != 0;
    }

    static CSimShow simShow(const std::string &id, const std::string &title)
    {
        CSimShow show;
        show.summary.id = id;
        show.summary.title = title;
        show.summary.clips.push_back({"Black", "", "Black", "", 3600000});
        show.playlist = "<ShowPlaylist/>";
        return show;
    }

    CSchedulerWidget *schedulerPage() const
    {
        return static_cast<CSchedulerWidget *>(m_console->pages()->page(scheduler_widget_index));
    }

    // Enters page 12 and places "Evening" at 20:00 on the day (week view).
    CSchedulerScene *enterWithAChange(const QDate &date)
    {
        CSchedulerWidget *page = schedulerPage();
        CSchedulerScene *scene = page->calendarPart()->dayView()->scene();
        // An entry of the page, from another page.
        if (m_console->currentPage() == scheduler_widget_index) {
            m_console->pages()->slotShowCurrentWidget(show_editor_widget_index);
            if (!m_console->waitForPage(show_editor_widget_index))
                return nullptr;
        }
        QSignalSpy rebuilt(scene->schedulerData(), &CSchedulerData::signalUpdateScene);
        m_console->pages()->slotShowCurrentWidget(scheduler_widget_index);
        if (!m_console->waitForPage(scheduler_widget_index) || !(rebuilt.count() > 0 || rebuilt.wait(15000)))
            return nullptr;
        page->calendarPart()->slotShowWeekView();
        rebuilt.wait(15000);
        CDayScheduleContainer *column = scene->getDayScheduleContainer(date);
        if (!column)
            return nullptr;
        scene->updateMagnetValue(6);
        if (!dropShow(*scene, makeShow(QStringLiteral("Evening"), 60), column, 1200))
            return nullptr;
        return scene->schedulerData()->hasPendingWork() ? scene : nullptr;
    }

    // A scheduler page alone in a window of the console's look (its name and
    // built-in style sheet), 800 x 480, shown.
    static CSchedulerWidget *showStyledPage(QWidget &window)
    {
        window.setObjectName(QStringLiteral("pendrel"));
        window.setAttribute(Qt::WA_StyledBackground);
        QFile sheet(QStringLiteral(":/qss/basicwidgetstyle"));
        if (!sheet.open(QIODevice::ReadOnly))
            return nullptr;
        window.setStyleSheet(QString::fromUtf8(sheet.readAll()));
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *page = new CSchedulerWidget;
        layout->addWidget(page);
        window.resize(800, 480);
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? page : nullptr;
    }

    // The window with the button's tooltip shown, as the operator sees it.
    void grabWithToolTip(QWidget *button, const QString &name)
    {
        QToolTip::showText(button->mapToGlobal(QPoint(10, button->height())), button->toolTip(), button);
        QWidget *window = m_console->window();
        QPixmap picture = window->grab();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel") && top->isVisible()) {
                QPainter painter(&picture);
                painter.drawPixmap(window->mapFromGlobal(top->pos()), top->grab());
            }
        }
        QLabel shown;
        shown.setPixmap(picture);
        shown.resize(picture.size());
        saveGrab(&shown, name);
        QToolTip::hideText();
    }

    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsoleSchedulerPage)
#include "tst_consoleschedulerpage.moc"
