#include "CSchedulerWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CCredentialManager.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CDayViewWidget.h"
#include "CLeaveGate.h"
#include "CLogoutIndicator.h"
#include "CLogger.h"
#include "CMainStatus.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CProgressIndicator.h"
#include "CScheduleConflictQuestion.h"
#include "CScheduleLeaveQuestion.h"
#include "CSchedulerData.h"
#include "CSchedulerScene.h"
#include "CSchedulerShowDelegate.h"
#include "CSchedulerShowWidget.h"
#include "CShowSchedulerWidget.h"
#include "CTabPageParent.h"
#include "PageIndexes.h"

#include <QDate>
#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QTabWidget>

using namespace smsConstants;

namespace {
// The show list's own minimum width, pixels.
constexpr int kShowListMinimumWidth = 370;
} // namespace

CSchedulerWidget::CSchedulerWidget(QWidget *parent)
    : QFrame(parent)
{
    // The show list and the calendar are made in their places: made apart
    // and moved in, every widget under them took the window's style sheet
    // again.
    m_tabWidget = new QTabWidget(this);
    m_layout = new QHBoxLayout(this);
    m_showBrowserWidget = new CSchedulerShowWidget(CTabPageParent::of(m_tabWidget));
    m_schedulerWidget = new CShowSchedulerWidget(this);
    m_showBrowserWidget->setObjectName(QStringLiteral("m_showBrowserWidget"));
    m_schedulerWidget->setObjectName(QStringLiteral("m_schedulerWidget"));
    m_showBrowserWidget->setMinimumWidth(kShowListMinimumWidth);
    m_tabWidget->addTab(m_showBrowserWidget, QIcon(QStringLiteral(":images/showTab.svg")), tr("Shows"));
    m_layout->addWidget(m_tabWidget);
    m_layout->addWidget(m_schedulerWidget, 1);
    m_progressIndicator = new CProgressIndicator(this);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    m_progressIndicator->hide();

    connect(m_schedulerWidget, &CShowSchedulerWidget::signalHideShowBrowser, this,
        &CSchedulerWidget::slotHideShowBrowser);
    connect(m_showBrowserWidget, &CShowWidget::signalSetCurrentWidget, this, &CSchedulerWidget::signalSetCurrentWidget);
    connect(m_showBrowserWidget, &CShowWidget::signalAddShowInScheduler, m_schedulerWidget,
        &CShowSchedulerWidget::slotAddShowInScheduler);
    connect(m_schedulerWidget, &CShowSchedulerWidget::signalSetCurrentWidget, this,
        &CSchedulerWidget::signalSetCurrentWidget);
    connect(m_showBrowserWidget, &CShowWidget::signalViewRefreshed, this, &CSchedulerWidget::slotViewRefreshed);

    CSchedulerData *data = m_schedulerWidget->dayView()->scene()->schedulerData();
    connect(data, &CSchedulerData::signalSaveAnswered, this, [this] { releaseWhenSaved(); });
    connect(data, &CSchedulerData::signalDayChangedOnServer, this, [this] { releaseWhenSaved(); });
    m_leaveQuestion = new CScheduleLeaveQuestion(data, this);
    connect(m_leaveQuestion, &CScheduleLeaveQuestion::signalSettling, this, [](bool settling) {
        if (CMainWindow *window = CMainWindow::existingInstance())
            window->slotWaitingForScheduleBeforeLeave(settling);
    });

    // Asked after the data's answer handling has ended, never inside it.
    connect(
        data, &CSchedulerData::signalDayChangedOnServer, this,
        [this](QDate day) {
            if (!m_changedDays.contains(day))
                m_changedDays.append(day);
            askAboutChangedDays();
        },
        Qt::QueuedConnection);
    connect(m_leaveQuestion, &CScheduleLeaveQuestion::signalStayed, this, &CSchedulerWidget::askAboutChangedDays,
        Qt::QueuedConnection);

    // The change the page's first load already sees.
    if (CApplication::m_cache) {
        CMainStatus status;
        CApplication::m_cache->getMainStatus(status);
        m_scheduleChangeTime = status.getSchedulerLastChangeTime();
    }

    slotApplyRights();
    // Made after the login, the page finds the shows that the login read
    // for the pages sharing its model, or that read still out: a read of
    // its own would only repeat it (the main status tells of any change).
    if (!m_showBrowserWidget->getShowModel()->holdsList())
        m_showBrowserWidget->refreshModel();
}

CSchedulerWidget::~CSchedulerWidget() = default;

void CSchedulerWidget::slotManageSchedulerShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
{
    if (currentIndex == property_widget_index)
        return;
    if (currentIndex != scheduler_widget_index) {
        // Leaving the page (or its property page) for another: one pass
        // saves what changed at once. The timer goes on whatever page is
        // shown, so that a day refused or held back now is sent again
        // without the operator coming back here.
        if (m_schedulerWidget->autoSaveTimer()->isActive())
            m_schedulerWidget->slotUpdateSchedule();
        m_schedulerWidget->manageChildItem();
        return;
    }
    // Back from the property page opened here: as it was left.
    if (lastIndex == property_widget_index && secondLastIndex == scheduler_widget_index)
        return;
    m_showBrowserWidget->refreshModel();
    m_schedulerWidget->showScheduleContainer();
    const QRect list = m_showBrowserWidget->geometry();
    m_progressIndicator->setGeometry(list.x() + (list.width() - 100) / 2, list.y() + (list.height() - 100) / 2, 100, 100);
    m_progressIndicator->show();
    m_progressIndicator->raise();
    m_progressIndicator->startAnimation();
}

void CSchedulerWidget::mainStatusUpdateNotification()
{
    if (!CApplication::m_cache)
        return;
    CMainStatus status;
    CApplication::m_cache->getMainStatus(status);
    const qint64 changed = status.getSchedulerLastChangeTime();
    if (changed == m_scheduleChangeTime && !m_followPending)
        return;
    m_scheduleChangeTime = changed;
    m_followPending = !m_schedulerWidget->dayView()->scene()->followServerChange();
}

void CSchedulerWidget::slotHideShowBrowser(bool hide)
{
    m_tabWidget->setVisible(!hide);
    m_layout->removeWidget(m_tabWidget);
    m_layout->removeWidget(m_schedulerWidget);
    if (!hide)
        m_layout->addWidget(m_tabWidget);
    m_layout->addWidget(m_schedulerWidget, 1);
}

void CSchedulerWidget::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // Once the layouts have given the list its place.
    QMetaObject::invokeMethod(this, &CSchedulerWidget::fitShowListToRows, Qt::QueuedConnection);
}

void CSchedulerWidget::slotViewRefreshed()
{
    m_progressIndicator->stopAnimation();
    m_progressIndicator->hide();
    fitShowListToRows();
}

void CSchedulerWidget::fitShowListToRows()
{
    CCustomView *view = m_showBrowserWidget->view();
    const auto *delegate = dynamic_cast<const CSchedulerShowDelegate *>(view->itemDelegate());
    const QAbstractItemModel *rows = view->model();
    if (!delegate || !rows || rows->rowCount(view->rootIndex()) == 0 || !m_showBrowserWidget->isVisible())
        return;
    // The row cell: the widest column of the first row. The list's frames,
    // margins, scroll bar and other columns take the rest of its width.
    QModelIndex first;
    for (int column = 0; column < rows->columnCount(view->rootIndex()); ++column) {
        const QModelIndex index = rows->index(0, column, view->rootIndex());
        if (!first.isValid() || view->visualRect(index).width() > view->visualRect(first).width())
            first = index;
    }
    const int around = m_showBrowserWidget->width() - view->visualRect(first).width();
    int needed = 0;
    for (int row = 0; row < rows->rowCount(view->rootIndex()); ++row)
        needed
            = qMax(needed, delegate->recordCellsWidth(rows->index(row, first.column(), view->rootIndex())));
    // The rows keep their text left of the buttons over a selected row:
    // wider by them where the page has the room, else the rows' text gives
    // up the rest (their cells take a further line).
    needed += view->rowButtonsWidth();
    // Never so wide that the calendar part loses its toolbar. The tab
    // widget's frame is measured around its pages' stack: the list itself
    // stands wider than the stack for as long as a minimum width given
    // last has not been laid out yet.
    const QWidget *stack = m_showBrowserWidget->parentWidget();
    const int tabFrame = m_tabWidget->width() - (stack ? stack->width() : m_showBrowserWidget->width());
    const QMargins margins = m_layout->contentsMargins();
    const int room = width() - margins.left() - margins.right() - qMax(0, m_layout->spacing())
        - qMax(m_schedulerWidget->minimumSizeHint().width(), m_schedulerWidget->minimumWidth()) - tabFrame;
    m_showBrowserWidget->setMinimumWidth(qMax(kShowListMinimumWidth, qMin(needed + around, room)));
}

void CSchedulerWidget::slotApplyRights()
{
    m_showBrowserWidget->slotApplyRights();
    m_schedulerWidget->applyRights(
        CCredentialManager::getInstance()->IsAllowed(QStringLiteral("scheduler"), AccessLevel::ReadWrite));
}

void CSchedulerWidget::slotBeforeLogout()
{
    beforeLeave(true);
}

void CSchedulerWidget::slotBeforeQuit()
{
    beforeLeave(false);
}

bool CSchedulerWidget::askBeforeLeaving(bool serverLost, std::function<void()> goOn, std::function<void()> stay)
{
    return m_leaveQuestion->ask(serverLost, std::move(goOn), std::move(stay));
}

bool CSchedulerWidget::isSettlingBeforeLeave() const
{
    return m_leaveQuestion->isSettling();
}

void CSchedulerWidget::beforeLeave(bool logout)
{
    m_schedulerWidget->stopScheduleAutoSaveTimer();
    // The operator chose to leave without the days: nothing waits for them.
    if (m_leaveQuestion->leftWithout())
        return;
    CMainWindow *window = CMainWindow::existingInstance();
    // Nor for a server known to be lost (a stop signal's quit, which asks
    // nothing): Close would say at once that it cannot be reached.
    if (window && window->isServerLost())
        return;
    CSchedulerData *data = m_schedulerWidget->dayView()->scene()->schedulerData();
    data->flushModifiedDays();
    // A day held for the operator's decision is not waited for.
    if (!window || !data->hasWorkOnItsWay() || m_holding)
        return;
    m_holding = true;
    m_leavingForLogout = logout;
    window->holdLeave();
    // The leave goes on at its bound with days still unsaved: say which.
    connect(window->leaveGate(), &CLeaveGate::signalFinishing, this, &CSchedulerWidget::reportUnsaved,
        Qt::UniqueConnection);
}

void CSchedulerWidget::askAboutChangedDays()
{
    if (m_askingChangedDays)
        return;
    if (const CMainWindow *window = CMainWindow::existingInstance(); window && window->isLeaving())
        return;
    m_askingChangedDays = true;
    const QPointer<CSchedulerWidget> self(this);
    const QPointer<CSchedulerData> data = m_schedulerWidget->dayView()->scene()->schedulerData();
    while (!m_changedDays.isEmpty() && !m_leaveQuestion->isBusy() && !m_holding) {
        const QDate day = m_changedDays.takeFirst();
        // Changed again here meanwhile: its next save reads once more.
        if (!data->isChangedOnServer(day))
            continue;
        const CSchedulerData::DayConflictAnswer answer = CScheduleConflictQuestion::ask(this, day);
        if (!self || !data)
            return;
        data->resolveDayConflict(day, answer);
    }
    m_askingChangedDays = false;
}

void CSchedulerWidget::releaseWhenSaved()
{
    const CSchedulerData *data = m_schedulerWidget->dayView()->scene()->schedulerData();
    // Every day the leave sent is answered: a day refused, or whose server
    // copy could not be read, is not sent again during the leave (the pages
    // take no edits while it waits), so waiting on would only wait out the
    // bound.
    if (!m_holding || !data->daysInFlight().isEmpty())
        return;
    // Days refused, or held for the operator's decision, stay unsaved: said
    // as at the leave's bound.
    if (data->hasPendingWork())
        reportUnsaved();
    m_holding = false;
    if (CMainWindow *window = CMainWindow::existingInstance())
        window->releaseLeave();
}

QList<QDate> CSchedulerWidget::pendingDays() const
{
    return m_schedulerWidget->dayView()->scene()->schedulerData()->pendingDays();
}

QList<QDate> CSchedulerWidget::daysAwaitingAnswer() const
{
    return m_schedulerWidget->dayView()->scene()->schedulerData()->daysInFlight();
}

QList<QDate> CSchedulerWidget::daysChangedOnServer() const
{
    return m_schedulerWidget->dayView()->scene()->schedulerData()->daysChangedOnServer();
}

QString CSchedulerWidget::dayList(const QList<QDate> &days)
{
    QStringList texts;
    for (const QDate &day : days)
        texts.append(day.toString(QStringLiteral("dd/MM")));
    return texts.join(QStringLiteral(", "));
}

void CSchedulerWidget::reportUnsaved()
{
    if (CMainWindow *window = CMainWindow::existingInstance())
        disconnect(window->leaveGate(), &CLeaveGate::signalFinishing, this, &CSchedulerWidget::reportUnsaved);
    if (!m_holding)
        return;
    m_holding = false;
    const QList<QDate> days = m_schedulerWidget->dayView()->scene()->schedulerData()->pendingDays();
    if (days.isEmpty())
        return;
    if (!m_leavingForLogout) {
        CLogger::Error(QStringLiteral("Scheduler: quitting before the server confirmed the changes of %1")
                           .arg(dayList(days)));
        return;
    }
    const QString message = tr("scheduler - save not confirmed at logout - changes of %1 may be lost").arg(dayList(days));
    const int dash = message.indexOf(QLatin1Char('-'));
    CNotificationManager::instance()->showNotification(
        message.left(dash).trimmed(), message.mid(dash + 1).trimmed(), false, ErrorSeverityLevel::Error);
}
