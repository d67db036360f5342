#pragma once

#include "CShowInfo.h"

#include <QFrame>
#include <QTimer>

class CDayViewWidget;
class CProgressIndicator;
class CScheduleReadFailureBar;
class CShowTimeDialog;
class QPushButton;

// The calendar part of the scheduler page: the toolbar (zoom, Today, Go to,
// undo and redo, Day and Week), the calendar below it, the auto-save timer
// and the show time dialog for a show picked in the show list.
class CShowSchedulerWidget : public QFrame
{
    Q_OBJECT
public:
    // The period used when the setting is not a positive number of seconds.
    static constexpr int kFallbackIntervalSeconds = 3;
    // Between the buttons of the toolbar, pixels.
    static constexpr int kToolBarSpacing = 2;

    explicit CShowSchedulerWidget(QWidget *parent = nullptr);

    // Loads the shown days and starts the auto-save timer.
    void showScheduleContainer();
    void stopScheduleAutoSaveTimer();
    void manageChildItem();
    // Without the right the calendar, undo and redo are closed and a show
    // picked in the list is not placed.
    void applyRights(bool canEdit);

    CDayViewWidget *dayView() const { return m_dayViewWidget; }
    // The line naming the shown days that could not be read, with Retry.
    CScheduleReadFailureBar *readFailureBar() const { return m_readFailureBar; }
    // The dialog that asks for a new show's start, made on the first call.
    CShowTimeDialog *showTimeDialog();
    const QTimer *autoSaveTimer() const { return &m_autoSaveTimer; }
    CProgressIndicator *progressIndicator() const { return m_progressIndicator; }
    QPushButton *undoButton() const { return m_undoButton; }
    QPushButton *redoButton() const { return m_redoButton; }
    QPushButton *zoomInButton() const { return m_zoomInButton; }
    QPushButton *zoomOutButton() const { return m_zoomOutButton; }
    QPushButton *dayButton() const { return m_dayViewButton; }
    QPushButton *weekButton() const { return m_weekViewButton; }

signals:
    void signalSetCurrentWidget(int index);
    void signalHideShowBrowser(bool hide);
    void signalUpdateSchedule();

public slots:
    void slotDisableZoomIn(bool disable);
    void slotDisableZoomOut(bool disable);
    void slotAddShowInScheduler(CShowInfo show);
    void slotAddShowUsingStartTime(qint64 startTime);
    void slotAutoSaveProgressIndicatorStatus(bool running);
    void slotUpdateSchedule();
    void slotManageUndoButtonState(bool buttonState, QString commandString);
    void slotManageRedoButtonState(bool buttonState, QString commandString);
    void slotShowWeekView();
    void slotShowDayView();
    void slotHideShowBrowser(bool hide);

private:
    static int readAutoSaveInterval();
    QPushButton *makeButton(const char *objectName, const QString &text = QString());

    QWidget *m_toolBar = nullptr;
    QPushButton *m_undoButton = nullptr;
    QPushButton *m_redoButton = nullptr;
    QPushButton *m_zoomInButton = nullptr;
    QPushButton *m_zoomOutButton = nullptr;
    QPushButton *m_todayViewButton = nullptr;
    QPushButton *m_goToButton = nullptr;
    QPushButton *m_dayViewButton = nullptr;
    QPushButton *m_weekViewButton = nullptr;
    CProgressIndicator *m_progressIndicator = nullptr;
    CDayViewWidget *m_dayViewWidget = nullptr;
    CScheduleReadFailureBar *m_readFailureBar = nullptr;
    CShowTimeDialog *m_showTimeDialog = nullptr;
    CShowInfo m_showToBeScheduled;
    QTimer m_autoSaveTimer;
    int m_autoSaveInterval = kFallbackIntervalSeconds;
    bool m_canEdit = true;
    bool m_undoAvailable = false;
    bool m_redoAvailable = false;
};
