/*
 * Puts a toolbar and a bar for failed reads above the day view and connects them. Most button
 * clicks go straight to the day view, whose signals come back to set the zoom, undo, redo and view
 * buttons and the progress indicator. A repeating timer asks the day view to save through
 * signalUpdateSchedule. Adding a show takes two steps: the show is remembered, then the time
 * dialog supplies the start. The edit right is kept here, and undo, redo and adding depend on it.
 */
#include "CShowSchedulerWidget.h"

#include "CBoundedWrite.h"
#include "CDayViewWidget.h"
#include "CLogger.h"
#include "CProgressIndicator.h"
#include "CScheduleReadFailureBar.h"
#include "CSchedulerScene.h"
#include "CSchedulerTimeBase.h"
#include "CShowTimeDialog.h"
#include "CToolBarTextButton.h"
#include "CUtil.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QVBoxLayout>

CShowSchedulerWidget::CShowSchedulerWidget(QWidget *parent)
    : QFrame(parent)
{
    m_autoSaveInterval = readAutoSaveInterval();

    m_toolBar = new QWidget(this);
    m_zoomInButton = makeButton("m_zoomIn");
    m_zoomOutButton = makeButton("m_zoomOut");
    m_todayViewButton = makeButton("m_todayViewButton", tr("Today"));
    m_goToButton = makeButton("m_goToButton", tr("Go to"));
    m_undoButton = makeButton("m_undoButton");
    // Stays off until the day view reports something to undo and the edit right is there; redo
    // works the same way.
    m_undoButton->setEnabled(false);
    m_undoButton->setShortcut(QKeySequence::Undo);
    m_redoButton = makeButton("m_redoButton");
    m_redoButton->setEnabled(false);
    m_redoButton->setShortcut(QKeySequence::Redo);
    m_dayViewButton = makeButton("m_dayViewButton", tr("Day"));
    // Day and week buttons take turns: only the one that leads to the other view is visible, and
    // the page starts with "Week" on offer. slotHideShowBrowser() swaps them.
    m_dayViewButton->hide();
    m_weekViewButton = makeButton("m_weekViewButton", tr("Week"));
    m_progressIndicator = new CProgressIndicator(m_toolBar);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    m_progressIndicator->hide();

    auto *bar = new QHBoxLayout(m_toolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    // Close together, the groups apart by their spacers: on a narrow page
    // the show list beside the calendar needs the width.
    bar->setSpacing(kToolBarSpacing);
    bar->addWidget(m_zoomInButton);
    bar->addWidget(m_zoomOutButton);
    bar->addSpacing(5);
    bar->addWidget(m_todayViewButton);
    bar->addWidget(m_goToButton);
    bar->addSpacing(5);
    bar->addWidget(m_undoButton);
    bar->addWidget(m_redoButton);
    bar->addSpacing(5);
    bar->addWidget(m_dayViewButton);
    bar->addWidget(m_weekViewButton);
    bar->addWidget(m_progressIndicator);
    bar->addStretch();

    m_dayViewWidget = new CDayViewWidget(this);
    m_dayViewWidget->setObjectName(QStringLiteral("m_dayViewWidget"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_readFailureBar = new CScheduleReadFailureBar(this);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_readFailureBar);
    // The stretch of 1 gives the day view all the height that the two bars above it leave.
    layout->addWidget(m_dayViewWidget, 1);

    m_autoSaveTimer.setSingleShot(false);
    // The timer is only connected here; it does not run before showScheduleContainer() starts it.
    connect(&m_autoSaveTimer, &QTimer::timeout, this, &CShowSchedulerWidget::slotUpdateSchedule);
    connect(m_dayViewWidget, &CDayViewWidget::signalHideShowBrowser, this, &CShowSchedulerWidget::slotHideShowBrowser);
    connect(m_zoomInButton, &QPushButton::clicked, m_dayViewWidget, &CDayViewWidget::slotZoomIn);
    connect(m_zoomOutButton, &QPushButton::clicked, m_dayViewWidget, &CDayViewWidget::slotZoomOut);
    connect(m_todayViewButton, &QPushButton::clicked, m_dayViewWidget, &CDayViewWidget::slotSetTodayView);
    connect(m_dayViewWidget, &CDayViewWidget::signalSetCurrentWidget, this, &CShowSchedulerWidget::signalSetCurrentWidget);
    connect(m_dayViewWidget, &CDayViewWidget::signalAutoSaveProgressIndicatorStatus, this,
        &CShowSchedulerWidget::slotAutoSaveProgressIndicatorStatus);
    connect(m_dayViewWidget, &CDayViewWidget::signalDisableZoomIn, this, &CShowSchedulerWidget::slotDisableZoomIn);
    connect(m_dayViewWidget, &CDayViewWidget::signalDisableZoomOut, this, &CShowSchedulerWidget::slotDisableZoomOut);
    connect(m_goToButton, &QPushButton::clicked, m_dayViewWidget, &CDayViewWidget::slotOpenCalendar);
    // Second half of the save path: the timer calls slotUpdateSchedule(), which emits this signal,
    // and the day view does the work.
    connect(this, &CShowSchedulerWidget::signalUpdateSchedule, m_dayViewWidget, &CDayViewWidget::slotUpdateSchedule);
    connect(m_undoButton, &QPushButton::clicked, m_dayViewWidget, &CDayViewWidget::signalUndoButtonClicked);
    connect(m_redoButton, &QPushButton::clicked, m_dayViewWidget, &CDayViewWidget::signalRedoButtonClicked);
    connect(m_dayViewWidget, &CDayViewWidget::signalUndoStackState, this,
        &CShowSchedulerWidget::slotManageUndoButtonState);
    connect(m_dayViewWidget, &CDayViewWidget::signalRedoStackState, this,
        &CShowSchedulerWidget::slotManageRedoButtonState);
    connect(m_dayViewWidget->scene(), &CSchedulerScene::signalDaysNotRead, m_readFailureBar,
        &CScheduleReadFailureBar::slotDaysNotRead);
    // A retry goes to the scene directly and not through showScheduleContainer() of this class, so
    // the auto-save timer keeps its current period.
    connect(m_readFailureBar, &CScheduleReadFailureBar::signalRetry, m_dayViewWidget->scene(),
        &CSchedulerScene::showScheduleContainer);
    connect(m_weekViewButton, &QPushButton::clicked, this, &CShowSchedulerWidget::slotShowWeekView);
    connect(m_dayViewButton, &QPushButton::clicked, this, &CShowSchedulerWidget::slotShowDayView);
}

// Needs m_toolBar, which becomes the button's parent and so deletes it. Without a text the result
// is a plain QPushButton with nothing written on it.
QPushButton *CShowSchedulerWidget::makeButton(const char *objectName, const QString &text)
{
    // The text buttons may give way to the show list on a narrow page.
    QPushButton *button
        = text.isEmpty() ? new QPushButton(m_toolBar) : new CToolBarTextButton(text, m_toolBar);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

// The setting's text in seconds; an empty setting is written as the
// fallback. A period of 0 or below would run save passes without pause.
int CShowSchedulerWidget::readAutoSaveInterval()
{
    QString text = CUtil::readSettingOption(QLatin1String(CUtil::SchedulerAutoSaveIntervalKey), QString());
    // Only a missing or empty setting is written back. A text that cannot be used is left as it
    // stands and reported below.
    if (text.isEmpty()) {
        text = QString::number(kFallbackIntervalSeconds);
        CSettingsStore::Change change;
        change.set.insert(QLatin1String(CUtil::SchedulerAutoSaveIntervalKey), text);
        CBoundedWrite::saveSettings(nullptr, QStringLiteral("the scheduler's auto-save interval"), change);
    }
    bool number = false;
    // Blanks around the number are accepted, anything else in the text is not: " 60 " gives 60,
    // while "60s" and "1.5" fail and lead to the fallback.
    const int seconds = text.trimmed().toInt(&number, 10);
    if (!number || seconds <= 0) {
        CLogger::Warning(QStringLiteral("Scheduler auto-save interval \"%1\" is not a positive number of seconds; "
                                        "saving every %2 s")
                             .arg(text)
                             .arg(kFallbackIntervalSeconds));
        return kFallbackIntervalSeconds;
    }
    return seconds;
}

void CShowSchedulerWidget::showScheduleContainer()
{
    m_dayViewWidget->showScheduleContainer();
    // The interval is in seconds, the timer wants milliseconds: 60 becomes 60000. Starting a
    // running timer restarts it, so after each call the next save pass is a full interval away.
    m_autoSaveTimer.start(m_autoSaveInterval * 1000);
}

// Ends the periodic saves until showScheduleContainer() is called again. Days already changed are
// not sent from here.
void CShowSchedulerWidget::stopScheduleAutoSaveTimer()
{
    m_autoSaveTimer.stop();
}

void CShowSchedulerWidget::manageChildItem()
{
    m_dayViewWidget->manageChildItem();
}

// Combines the right with the last state reported by the undo and redo stacks. As those states are
// kept apart from the right, a user who gets the right back also gets the buttons back without a
// new report.
void CShowSchedulerWidget::applyRights(bool canEdit)
{
    m_canEdit = canEdit;
    m_dayViewWidget->applyRights(canEdit);
    m_undoButton->setEnabled(canEdit && m_undoAvailable);
    m_redoButton->setEnabled(canEdit && m_redoAvailable);
}

void CShowSchedulerWidget::slotDisableZoomIn(bool disable)
{
    m_zoomInButton->setDisabled(disable);
}

void CShowSchedulerWidget::slotDisableZoomOut(bool disable)
{
    m_zoomOutButton->setDisabled(disable);
}

CShowTimeDialog *CShowSchedulerWidget::showTimeDialog()
{
    // Made when a show is first added: its calendar is some forty widgets
    // that the page does not need before.
    if (!m_showTimeDialog) {
        m_showTimeDialog = new CShowTimeDialog(this);
        // Connected once, together with the making of the dialog. Connecting at every use would
        // add the show several times for one confirmed time. The signal's second argument is not
        // used.
        connect(m_showTimeDialog, &CShowTimeDialog::signalAddShowUsingStartTime, this,
            [this](qint64 startTime, bool) { slotAddShowUsingStartTime(startTime); });
    }
    return m_showTimeDialog;
}

void CShowSchedulerWidget::slotAddShowInScheduler(CShowInfo show)
{
    // "Add to schedule" must not place a show without the right.
    if (!m_canEdit)
        return;
    // Must be set before exec(): the dialog reports only a start time, and
    // slotAddShowUsingStartTime() takes the show from here.
    m_showToBeScheduled = show;
    CShowTimeDialog *dialog = showTimeDialog();
    // The dialog opens at the server's present time, not at the time of this console's clock.
    dialog->setInitialTime(CSchedulerTimeBase::serverNow());
    dialog->exec();
}

void CShowSchedulerWidget::slotAddShowUsingStartTime(qint64 startTime)
{
    // Checked a second time because exec() runs its own event loop, in which applyRights() may
    // take the right away while the dialog is open.
    if (!m_canEdit)
        return;
    m_dayViewWidget->addNewShow(m_showToBeScheduled, startTime);
}

void CShowSchedulerWidget::slotAutoSaveProgressIndicatorStatus(bool running)
{
    if (running) {
        m_progressIndicator->show();
        m_progressIndicator->startAnimation();
        return;
    }
    m_progressIndicator->stopAnimation();
    m_progressIndicator->hide();
}

void CShowSchedulerWidget::slotUpdateSchedule()
{
    emit signalUpdateSchedule();
}

// "Undo" and "Redo" stay English in every language.
void CShowSchedulerWidget::slotManageUndoButtonState(bool buttonState, QString commandString)
{
    // Noted even without the edit right, so that applyRights() can enable the button later.
    m_undoAvailable = buttonState;
    m_undoButton->setEnabled(buttonState && m_canEdit);
    // With a command string of "X" the tip reads "Undo X"; with nothing to undo it is cleared, so
    // that no old command stays named.
    m_undoButton->setToolTip(buttonState ? QStringLiteral("%1 %2").arg(QStringLiteral("Undo"), commandString) : QString());
}

void CShowSchedulerWidget::slotManageRedoButtonState(bool buttonState, QString commandString)
{
    m_redoAvailable = buttonState;
    m_redoButton->setEnabled(buttonState && m_canEdit);
    m_redoButton->setToolTip(buttonState ? QStringLiteral("%1 %2").arg(QStringLiteral("Redo"), commandString) : QString());
}

// Only the day view is switched here. The toolbar's buttons follow in slotHideShowBrowser(), which
// runs on the day view's signal.
void CShowSchedulerWidget::slotShowWeekView()
{
    m_dayViewWidget->slotShowWeekView(true);
    m_dayViewWidget->changeView(true);
}

void CShowSchedulerWidget::slotShowDayView()
{
    m_dayViewWidget->slotShowWeekView(false);
    m_dayViewWidget->changeView(false);
}

// With hide true "Day" is shown and "Week" hidden, with false the reverse, so one of the two is on
// offer at a time. The signal is then passed on for the show list outside this widget.
void CShowSchedulerWidget::slotHideShowBrowser(bool hide)
{
    m_dayViewButton->setVisible(hide);
    m_weekViewButton->setVisible(!hide);
    emit signalHideShowBrowser(hide);
}
