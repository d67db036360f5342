/*
 * Holds the main window's pages in one stack and decides when each is built, shown, told of
 * changes and deleted. The login, about and settings pages stand first; createChildWidgets adds
 * the player pages and the property page after a login and puts placeholders where the other pages
 * will go. makePendingPage swaps a placeholder for its real page, either in a timer turn or when
 * slotShowCurrentWidget or page asks for it, and then replays what that page missed: rights
 * changes, the last page change and the main status. Every page change passes through
 * slotManageIndex, which keeps the history used for going back. slotDeleteChildWidgets undoes a
 * login and ends with a fresh login page, so the cycle can start again.
 */
#include "CCentralWidget.h"

#include "CAboutWidget.h"
#include "CApplication.h"
#include "CClipSelectionWidget.h"
#include "CContentBrowserWidget.h"
#include "CCredentialManager.h"
#include "CErrorMessageMapManager.h"
#include "CIngestWidget.h"
#include "CLoginWidget.h"
#include "CMainWindow.h"
#include "CModelFactory.h"
#include "CMonitoringWidget.h"
#include "CPendingPageLists.h"
#include "CPlayerPlayListWidget.h"
#include "CPlayerWidget.h"
#include "CPropertyWidget.h"
#include "CProjectionWidget.h"
#include "CSchedulerWidget.h"
#include "CSettingsWidget.h"
#include "CShowEditorWidget.h"
#include "CUtil.h"
#include "PageIndexes.h"
#include "ResultCode.h"

#include <QTimer>

using namespace smsConstants;

namespace {

// Both values go to the CPlayerWidget constructor, the slow one first: 3 seconds and half a
// second. They are plain ints, so swapping them would still compile.
constexpr int PlayerSlowPeriodMs = 3000;
constexpr int PlayerFastPeriodMs = 500;

// Returns the page with its own type, so a page can be created, named and stored in its member in
// one expression.
template <typename Page>
Page *named(Page *page, const char *objectName)
{
    page->setObjectName(QLatin1String(objectName));
    return page;
}

} // namespace

CCentralWidget::CCentralWidget(QWidget *parent)
    : CSlidingStackedWidget(parent)
{
    // Runs before currentChanged is connected, so the first showing of the login page in the
    // constructor is not entered in the page history.
    showLoginWidget();
    setObjectName(QStringLiteral("centralWidget"));
    connect(this, &QStackedWidget::currentChanged, this, &CCentralWidget::slotManageIndex);
    m_pageTurns = new QTimer(this);
    m_pageTurns->setObjectName(QStringLiteral("pageTurns"));
    m_pageTurns->setSingleShot(true);
    // A single shot of 0 ms fires once the event loop has handled what is already waiting, so
    // input and painting get their chance between two page builds. Each turn has to start the
    // timer again itself.
    m_pageTurns->setInterval(0);
    connect(m_pageTurns, &QTimer::timeout, this, &CCentralWidget::makeNextPageInTurn);
    initializeVisitedIndexList();
}

CCentralWidget::~CCentralWidget() = default;

void CCentralWidget::initializeVisitedIndexList()
{
    // Three entries at all times, oldest first, with -1 for "no page yet". slotManageIndex drops
    // one and appends one, then reads positions 0 to 2, so the list must never be shorter.
    m_visitedIndexList = {-1, -1, -1};
}

// Runs at construction and again at the end of each logout. The check at the top makes a second
// call harmless while a login page exists; slotDeleteChildWidgets deletes that page first, so that
// this builds a new one.
void CCentralWidget::showLoginWidget()
{
    if (m_loginWidget)
        return;
    m_loginWidget = named(new CLoginWidget, "m_loginWidget");
    m_aboutWidget = CAboutWidget::instance();
    m_settingsWidget = CSettingsWidget::instance();
    insertWidget(login_widget_index, m_loginWidget);
    insertWidget(about_widget_index, m_aboutWidget);
    insertWidget(settings_widget_index, m_settingsWidget);

    // The about and settings pages survive a logout, and so does this widget, so the same
    // connections are asked for again at the next pass. UniqueConnection keeps a signal from
    // reaching its slot twice. The login page is new each time, so its own connections need no
    // such flag.
    connect(m_aboutWidget, &CSubpageWidget::signalSetCurrentWidget, this, &CCentralWidget::slotShowCurrentWidget,
            Qt::UniqueConnection);
    connect(m_settingsWidget, &CSubpageWidget::signalSetCurrentWidget, this,
            &CCentralWidget::slotShowCurrentWidget, Qt::UniqueConnection);
    connect(m_settingsWidget, &CSettingsWidget::signalApplicationLanguageSettingsChanged, m_loginWidget,
            &CLoginWidget::slotApplicationLanguageSettingsChanged);
    connect(m_settingsWidget, &CSettingsWidget::signalApplicationLanguageSettingsChanged, m_aboutWidget,
            &CAboutWidget::slotApplicationLanguageSettingsChanged, Qt::UniqueConnection);
    connect(this, &CCentralWidget::signalUserRightsChanged, m_aboutWidget, &CAboutWidget::slotApplyRights,
            Qt::UniqueConnection);
    connect(m_loginWidget, &CLoginWidget::signalLoginState, this, &CCentralWidget::slotLoginState);
    connect(m_loginWidget, &CLoginWidget::signalLoggingIn, this, &CCentralWidget::signalLoggingIn);
    connect(m_loginWidget, &CLoginWidget::signalConnected, this, &CCentralWidget::signalConnected);

    m_loginWidget->getHostInformation();
    // Adding a page to an empty stack makes it current, and after a logout slotManageIndex is
    // connected and records that. The reset therefore comes after the inserts, so that the new
    // session starts without history.
    initializeVisitedIndexList();
    setCurrentIndex(login_widget_index);
}

// Only a success is passed on; with any other result nothing is emitted here and the login page
// stays in front.
void CCentralWidget::slotLoginState(int status)
{
    if (status == ResultCode::Success)
        emit signalLoginSuccess();
}

// Needs the about and settings pages from showLoginWidget. The player, playlist and property pages
// are built at once, because the pages made later connect to the player page and
// slotShowCurrentWidget falls back on it.
void CCentralWidget::createChildWidgets()
{
    m_propertyWidget = CPropertyWidget::instance(this);
    m_playerWidget = named(new CPlayerWidget(this, PlayerSlowPeriodMs, PlayerFastPeriodMs), "m_playerWidget");
    m_playerPlayListWidget = named(CPlayerPlayListWidget::instance(this), "m_playerPlayListWidget");
    m_aboutWidget->setObjectName(QStringLiteral("m_aboutWidget"));
    m_settingsWidget->setObjectName(QStringLiteral("m_settingsWidget"));
    // Must exist before any placeholder can be swapped, since makePendingPage reads the change
    // times from it. Elsewhere it also serves as the sign that a user's pages exist.
    m_pendingLists = std::make_unique<CPendingPageLists>();
    m_rightsChangedSinceLogin = false;

    connectChildWidgets();

    // A page that waits holds no size hint: the window is of a fixed size,
    // and a page made after the login moves nothing in it.
    auto placeholder = [this](int index) {
        auto *waiting = new QWidget;
        waiting->setObjectName(QStringLiteral("pendingPage"));
        m_placeholders.insert(index, waiting);
        return waiting;
    };
    // The order is the contract with the page index constants: the first page takes
    // player_widget_index and each one after it the next number. A page added or moved here must
    // be moved in the constants too, or every later index shows the wrong page.
    const QList<QWidget *> pages = {m_playerWidget,
                                    m_playerPlayListWidget,
                                    placeholder(player_ClipSelection_widget_index),
                                    placeholder(projection_widget_index),
                                    placeholder(content_widget_index),
                                    placeholder(ingest_widget_index),
                                    placeholder(monitoring_widget_index),
                                    m_propertyWidget,
                                    placeholder(show_editor_widget_index),
                                    placeholder(scheduler_widget_index)};
    int index = player_widget_index;
    for (QWidget *page : pages)
        insertWidget(index++, page);

    m_settingsWidget->setUserLoggedInStatus(true);
    // Made all in the login's turn, these pages held the GUI thread for
    // some hundreds of milliseconds: each is made in a turn of its own
    // once the player page has shown, or at once when it is asked for.
    m_unpolishedPage = nullptr;
    m_pageTurns->start();
}

// One step per turn, polishing before building. With all four pages still waiting this takes eight
// turns, a build and a polish for each, and a ninth that finds nothing and leaves the timer
// stopped. The content browser, show editor and clip selection are not in the list, so they are
// built only when asked for.
void CCentralWidget::makeNextPageInTurn()
{
    // A page's widgets take the window's style sheet as they are polished,
    // some half of what a page costs: in a turn of its own, not in the one
    // that makes it nor in the one that first shows it.
    if (QWidget *made = m_unpolishedPage) {
        m_unpolishedPage = nullptr;
        made->ensurePolished();
        m_pageTurns->start();
        return;
    }
    // The scheduler first: it follows the main status with its reads of
    // the lists that the other pages share.
    for (int index : {scheduler_widget_index, projection_widget_index, ingest_widget_index, monitoring_widget_index}) {
        // A page that was already asked for has left m_placeholders, so the lookup gives null and
        // the next candidate is tried.
        if (!m_placeholders.value(index))
            continue;
        makePendingPage(index);
        m_unpolishedPage = widget(index);
        m_pageTurns->start();
        return;
    }
}

// Can be called with any index, as slotShowCurrentWidget and page do. For a page that is already
// built, or never had a placeholder, it returns without effect. Otherwise the order matters:
// build, connect, replay missed rights, swap into the stack, then replay the page change and the
// status.
void CCentralWidget::makePendingPage(int index)
{
    // take also removes the entry, so a second call for the same index, even one made while the
    // page is being built, finds nothing and cannot build it twice.
    QPointer<QWidget> placeholder = m_placeholders.take(index);
    if (!placeholder)
        return;
    QWidget *made = nullptr;
    switch (index) {
    case projection_widget_index:
        m_projectionWidget = named(new CProjectionWidget(this), "m_projectionWidget");
        connectProjection();
        // The page was connected only just now and missed every signalUserRightsChanged sent since
        // the login, so its slot is called by hand. The other cases below do the same.
        if (m_rightsChangedSinceLogin)
            m_projectionWidget->slotUserRightsChanged();
        made = m_projectionWidget;
        break;
    case ingest_widget_index:
        m_ingestWidget = named(new CIngestWidget(this), "m_ingestWidget");
        connectIngest();
        if (m_rightsChangedSinceLogin)
            m_ingestWidget->slotApplyRights();
        made = m_ingestWidget;
        break;
    case monitoring_widget_index:
        m_monitoringWidget = named(new CMonitoringWidget(this), "m_monitoringWidget");
        connect(this, &CCentralWidget::signalCurrentIndex, m_monitoringWidget,
                &CMonitoringWidget::slotManageMonitoringWidgetShowHideActions);
        made = m_monitoringWidget;
        break;
    case scheduler_widget_index:
        m_schedulerWidget = named(new CSchedulerWidget(this), "m_schedulerWidget");
        connectScheduler();
        if (m_rightsChangedSinceLogin)
            m_schedulerWidget->slotApplyRights();
        made = m_schedulerWidget;
        break;
    case player_ClipSelection_widget_index:
        m_clipSelectionWidget = named(CClipSelectionWidget::instance(this), "m_playerClipSelectionWidget");
        connectClipSelection();
        if (m_rightsChangedSinceLogin)
            m_clipSelectionWidget->slotApplyRights();
        made = m_clipSelectionWidget;
        break;
    case content_widget_index:
        m_contentWidget = named(new CContentBrowserWidget(this), "m_contentWidget");
        connectContentBrowser();
        // While this page was waiting, mainStatusUpdateNotification let m_pendingLists follow the
        // status for it. Handing over those times lets the page go on from there; the show editor
        // gets its own set in the same way.
        m_contentWidget->setSeenChangeTimes(m_pendingLists->contentBrowserTimes());
        if (m_rightsChangedSinceLogin)
            m_contentWidget->slotApplyRights();
        made = m_contentWidget;
        break;
    case show_editor_widget_index:
        m_showEditorWidget = named(new CShowEditorWidget(this), "m_showEditorWidget");
        connectShowEditor();
        m_showEditorWidget->setSeenChangeTimes(m_pendingLists->showEditorTimes());
        if (m_rightsChangedSinceLogin)
            m_showEditorWidget->slotUserRightsChanged();
        made = m_showEditorWidget;
        break;
    default:
        break;
    }
    if (!made)
        return;
    // The placeholder is never the page shown, so the swap changes no
    // current index and announces nothing.
    removeWidget(placeholder);
    delete placeholder.data();
    // Putting the page at the freed index restores the numbering. If the placeholder stood at 8,
    // its removal moves page 9 to 8, and this insert moves it back to 9.
    insertWidget(index, made);
    // The last page change, as the page would have heard it.
    if (m_currentIndex >= 0) {
        // When the page is built on the way to being shown, it hears the previous change here and
        // its own showing afterwards, from slotManageIndex. Clip selection has no branch because
        // it is not connected to signalCurrentIndex.
        if (index == content_widget_index)
            m_contentWidget->slotManageContentBrowserShowHideActions(m_secondLastIndex, m_lastIndex, m_currentIndex);
        else if (index == show_editor_widget_index)
            m_showEditorWidget->slotManageShowEditorShowHideActions(m_secondLastIndex, m_lastIndex, m_currentIndex);
        else if (index == projection_widget_index)
            m_projectionWidget->slotManageAutomationWidgetShowHideActions(m_secondLastIndex, m_lastIndex,
                                                                          m_currentIndex);
        else if (index == ingest_widget_index)
            m_ingestWidget->slotManageIngestWidgetShowHideActions(m_secondLastIndex, m_lastIndex, m_currentIndex);
        else if (index == monitoring_widget_index)
            m_monitoringWidget->slotManageMonitoringWidgetShowHideActions(m_secondLastIndex, m_lastIndex,
                                                                          m_currentIndex);
        else if (index == scheduler_widget_index)
            m_schedulerWidget->slotManageSchedulerShowHideActions(m_secondLastIndex, m_lastIndex, m_currentIndex);
    }
    // The main status read before the page was made, as it would have
    // followed it.
    if (CApplication::m_cache && m_mainStatusSeen && isStatusFollower(index))
        notifyMainStatus(index);
}

// Connects the pages that are built at login. Those that wait have a connect method of their own,
// which makePendingPage calls right after construction.
void CCentralWidget::connectChildWidgets()
{
    connect(m_playerWidget, &CPlayerWidget::signalSetCurrentWidget, this, &CCentralWidget::slotShowCurrentWidget);
    connect(m_playerWidget, &CPlayerWidget::signalPlayListShow, m_playerPlayListWidget,
            &CPlayerPlayListWidget::slotSetShow);
    connect(m_playerWidget, &CPlayerWidget::signalClearPlayListShow, m_playerPlayListWidget,
            &CPlayerPlayListWidget::slotClearPlayListShow);
    connect(m_playerPlayListWidget, &CPlayerPlayListWidget::signalSetStartHere, m_playerWidget,
            &CPlayerWidget::slotChangePlayerPosition);
    connect(m_playerWidget, &CPlayerWidget::signalShowCurrentPlayerState, m_playerPlayListWidget,
            &CPlayerPlayListWidget::slotShowCurrentPlayerState);
    connect(m_playerPlayListWidget, &CSubpageWidget::signalSetCurrentWidget, this,
            &CCentralWidget::slotShowCurrentWidget);
    connect(m_propertyWidget, &CSubpageWidget::signalSetCurrentWidget, this, &CCentralWidget::slotShowCurrentWidget);
    connect(this, &CCentralWidget::signalCurrentIndex, m_playerWidget,
            &CPlayerWidget::slotManagePlayerShowHideActions);
    connect(this, &CCentralWidget::signalUserRightsChanged, m_playerWidget, &CPlayerWidget::slotUpdateRights);
    connect(this, &CCentralWidget::signalUserRightsChanged, m_playerPlayListWidget,
            &CPlayerPlayListWidget::slotApplyRights);
    // The cast gives null if this widget does not yet sit inside the main window, and the
    // connections below are then left out, so createChildWidgets has to run after it was placed
    // there.
    if (auto *mainWindow = qobject_cast<CMainWindow *>(window())) {
        connect(mainWindow, &CMainWindow::signalBeforeLogout, m_playerWidget, &CPlayerWidget::slotStopPolling);
        connect(mainWindow, &CMainWindow::signalBeforeQuit, m_playerWidget, &CPlayerWidget::slotStopPolling);
        // A page made while the console ends would start its reads and its
        // writes (the Scheduler its setting) behind the quit's own.
        connect(mainWindow, &CMainWindow::signalBeforeQuit, m_pageTurns, &QTimer::stop, Qt::UniqueConnection);
    }
}

void CCentralWidget::connectProjection()
{
    connect(this, &CCentralWidget::signalUserRightsChanged, m_projectionWidget,
            &CProjectionWidget::slotUserRightsChanged);
    connect(this, &CCentralWidget::signalCurrentIndex, m_projectionWidget,
            &CProjectionWidget::slotManageAutomationWidgetShowHideActions);
}

void CCentralWidget::connectIngest()
{
    connect(m_ingestWidget, &CIngestWidget::signalSetCurrentWidget, this, &CCentralWidget::slotShowCurrentWidget);
    connect(this, &CCentralWidget::signalUserRightsChanged, m_ingestWidget, &CIngestWidget::slotApplyRights);
    connect(this, &CCentralWidget::signalCurrentIndex, m_ingestWidget,
            &CIngestWidget::slotManageIngestWidgetShowHideActions);
}

void CCentralWidget::connectScheduler()
{
    connect(m_schedulerWidget, &CSchedulerWidget::signalSetCurrentWidget, this,
            &CCentralWidget::slotShowCurrentWidget);
    connect(this, &CCentralWidget::signalUserRightsChanged, m_schedulerWidget, &CSchedulerWidget::slotApplyRights);
    connect(this, &CCentralWidget::signalCurrentIndex, m_schedulerWidget,
            &CSchedulerWidget::slotManageSchedulerShowHideActions);
    // Looked up when the page is built. Both connections end when the page is deleted at logout,
    // so the next login's scheduler starts with one of each.
    if (auto *mainWindow = qobject_cast<CMainWindow *>(window())) {
        connect(mainWindow, &CMainWindow::signalBeforeLogout, m_schedulerWidget, &CSchedulerWidget::slotBeforeLogout);
        connect(mainWindow, &CMainWindow::signalBeforeQuit, m_schedulerWidget, &CSchedulerWidget::slotBeforeQuit);
    }
}

// Items picked here go straight to the player page, which exists before any waiting page can be
// built. The content browser and the show editor are joined to it in the same way.
void CCentralWidget::connectClipSelection()
{
    connect(m_clipSelectionWidget, &CSubpageWidget::signalSetCurrentWidget, this,
            &CCentralWidget::slotShowCurrentWidget);
    connect(m_clipSelectionWidget, &CClipSelectionWidget::signalItemSelect, m_playerWidget,
            &CPlayerWidget::slotItemSelect);
    connect(this, &CCentralWidget::signalUpdateConnections, m_clipSelectionWidget,
            &CClipSelectionWidget::slotUpdateConnections);
    connect(this, &CCentralWidget::signalUserRightsChanged, m_clipSelectionWidget,
            &CClipSelectionWidget::slotApplyRights);
}

void CCentralWidget::connectContentBrowser()
{
    connect(m_contentWidget, &CContentBrowserWidget::signalItemSelect, m_playerWidget,
            &CPlayerWidget::slotItemSelect);
    connect(m_contentWidget, &CContentBrowserWidget::signalSetCurrentWidget, this,
            &CCentralWidget::slotShowCurrentWidget);
    connect(this, &CCentralWidget::signalUpdateConnections, m_contentWidget,
            &CContentBrowserWidget::slotUpdateConnections);
    connect(this, &CCentralWidget::signalUserRightsChanged, m_contentWidget, &CContentBrowserWidget::slotApplyRights);
    connect(this, &CCentralWidget::signalCurrentIndex, m_contentWidget,
            &CContentBrowserWidget::slotManageContentBrowserShowHideActions);
}

void CCentralWidget::connectShowEditor()
{
    connect(m_showEditorWidget, &CShowEditorWidget::signalItemSelect, m_playerWidget,
            &CPlayerWidget::slotItemSelect);
    connect(m_showEditorWidget, &CShowEditorWidget::signalSetCurrentWidget, this,
            &CCentralWidget::slotShowCurrentWidget);
    connect(this, &CCentralWidget::signalUpdateConnections, m_showEditorWidget,
            &CShowEditorWidget::slotUpdateConnections);
    connect(this, &CCentralWidget::signalUserRightsChanged, m_showEditorWidget,
            &CShowEditorWidget::slotUserRightsChanged);
    connect(this, &CCentralWidget::signalCurrentIndex, m_showEditorWidget,
            &CShowEditorWidget::slotManageShowEditorShowHideActions);
}

// The argument is ignored: whatever is passed, the player page is shown.
void CCentralWidget::showFunctionalWidgets(int)
{
    slotShowCurrentWidget(player_widget_index);
}

// Names the pages that get the status replayed after a late build. It has to match the branches of
// notifyMainStatus: a page listed only there would wait for the next status update.
bool CCentralWidget::isStatusFollower(int index)
{
    return index == projection_widget_index || index == ingest_widget_index || index == monitoring_widget_index
        || index == scheduler_widget_index;
}

// Does nothing for a page that is not built yet; makePendingPage calls this again once it is.
void CCentralWidget::notifyMainStatus(int index)
{
    // Without read and write access to the external storage list the ingest page is not told. No
    // later branch matches its index, so the call then ends without effect.
    if (index == ingest_widget_index && m_ingestWidget
        && CCredentialManager::getInstance()->IsAllowed(QStringLiteral("ingest.getExternalStorageList"),
                                                        AccessLevel::ReadWrite))
        m_ingestWidget->mainStatusUpdateNotification();
    else if (index == monitoring_widget_index && m_monitoringWidget)
        m_monitoringWidget->mainStatusUpdateNotification();
    else if (index == projection_widget_index && m_projectionWidget)
        m_projectionWidget->mainStatusUpdateNotification();
    else if (index == scheduler_widget_index && m_schedulerWidget)
        m_schedulerWidget->mainStatusUpdateNotification();
}

void CCentralWidget::mainStatusUpdateNotification()
{
    // Remembered only while a user's pages exist, so a page built later gets a replay only if a
    // status has arrived since the login.
    if (m_pendingLists)
        m_mainStatusSeen = true;
    notifyMainStatus(ingest_widget_index);
    if (m_contentWidget)
        m_contentWidget->mainStatusUpdateNotification();
    else if (m_pendingLists)
        m_pendingLists->followForContentBrowser();
    if (m_showEditorWidget)
        m_showEditorWidget->mainStatusUpdateNotification();
    else if (m_pendingLists)
        m_pendingLists->followForShowEditor();
    if (m_playerWidget)
        m_playerWidget->mainStatusUpdateNotification();
    notifyMainStatus(monitoring_widget_index);
    notifyMainStatus(projection_widget_index);
    notifyMainStatus(scheduler_widget_index);
}

// The single way to change pages. The target is built first, then told where to return to, and
// only then made current, so it is ready when slotManageIndex announces the change.
void CCentralWidget::slotShowCurrentWidget(int index)
{
    makePendingPage(index);
    const int shown = currentIndex();
    const bool shownIsMain = !isSubPage(shown);
    // The page to go back to is always a main page. If main page 7 opened one sub-page and that
    // one opens another, the second still gets 7, so going back does not bounce between sub-pages.
    const int caller = shownIsMain ? shown : m_lastMainPageIndex;

    if (index == property_widget_index && m_propertyWidget) {
        // The property page has one exception: opened from clip selection it returns there,
        // although that may not be a main page.
        const bool fromMainOrClipSelection = shownIsMain || shown == player_ClipSelection_widget_index;
        m_propertyWidget->setCallerWidgetIndex(fromMainOrClipSelection ? shown : m_lastMainPageIndex);
    }
    if (index == about_widget_index && m_aboutWidget)
        m_aboutWidget->setCallerWidgetIndex(caller);
    if (index == player_ClipSelection_widget_index && m_clipSelectionWidget)
        m_clipSelectionWidget->setCallerWidgetIndex(caller);
    if (index == settings_widget_index && m_settingsWidget)
        m_settingsWidget->setCallerWidgetIndex(caller);
    if (index == monitoring_widget_index || index == projection_widget_index)
        emit signalUpdateTopWidget(index);
    if (index == player_playList_widget_index) {
        if (m_playerPlayListWidget) {
            m_playerPlayListWidget->updateShow();
            m_playerPlayListWidget->setCallerWidgetIndex(caller);
        }
    } else if (index == player_widget_index) {
        emit signalUpdateTopWidget(player_widget_index);
    }
    // Sent while the old page is still current, so the pages connected to it act before the page
    // change is announced.
    emit signalUpdateConnections(index);
    setCurrentIndex(index);
}

void CCentralWidget::slotManageIndex(int currentIndex)
{
    // The stack reports -1 when its last page is removed, as happens during a logout. That is no
    // page, so it stays out of the history.
    if (currentIndex == -1)
        return;
    // Shifts the window by one: from {-1, -1, -1}, showing page 3 gives {-1, -1, 3}, and then page
    // 5 gives {-1, 3, 5}, that is last index 3 and current index 5.
    m_visitedIndexList.removeFirst();
    m_visitedIndexList.append(currentIndex);
    m_secondLastIndex = m_visitedIndexList.at(0);
    m_lastIndex = m_visitedIndexList.at(1);
    m_currentIndex = m_visitedIndexList.at(2);
    // Set before the signal below, so a slot that asks for another page already finds the right
    // page to return to.
    if (!isSubPage(currentIndex))
        m_lastMainPageIndex = currentIndex;
    emit signalCurrentIndex(m_secondLastIndex, m_lastIndex, m_currentIndex);
}

// Accepts a null pointer, so the caller need not know which pages were ever built. The page is
// deleted at once and not through the event loop, so this must not run from inside a signal of the
// page being deleted.
template <typename Page>
void CCentralWidget::removeAndDelete(QPointer<Page> &page)
{
    if (!page)
        return;
    removeWidget(page);
    delete page.data();
    page = nullptr;
}

// Removing the page that is shown makes another one current, so slotManageIndex can still run
// during these steps and tell the pages not yet deleted. The state members are reset only after
// all of them are gone.
void CCentralWidget::slotDeleteChildWidgets()
{
    removeAndDelete(m_loginWidget);
    removeAndDelete(m_propertyWidget);
    removeAndDelete(m_playerWidget);
    removeAndDelete(m_playerPlayListWidget);
    removeAndDelete(m_clipSelectionWidget);
    removeAndDelete(m_projectionWidget);
    removeAndDelete(m_contentWidget);
    removeAndDelete(m_ingestWidget);
    removeAndDelete(m_monitoringWidget);
    removeAndDelete(m_showEditorWidget);
    removeAndDelete(m_schedulerWidget);
    for (QPointer<QWidget> &placeholder : m_placeholders)
        removeAndDelete(placeholder);
    m_placeholders.clear();
    // Drops a turn still due from this login, so it cannot run into the next one.
    m_pageTurns->stop();
    m_unpolishedPage = nullptr;
    m_pendingLists.reset();
    m_rightsChangedSinceLogin = false;
    m_mainStatusSeen = false;
    // These two only leave the stack and are not deleted; showLoginWidget puts the same instances
    // back.
    removeWidget(m_aboutWidget);
    removeWidget(m_settingsWidget);
    m_settingsWidget->setUserLoggedInStatus(false);
    // Comes after the deletions above, so none of the deleted pages is still alive when the
    // factory goes.
    CModelFactory::destroyInstance();

    // Brings back the language from the stored setting, or "en" if none is stored. The texts of
    // the two surviving pages and the error messages are renewed after it, and the login page is
    // built last, so all of them use this language.
    CApplication::loadLanguageSettings(
        CUtil::readSettingOption(QStringLiteral("Language-Info/Language"), QStringLiteral("en")));
    emit signalApplicationLanguageSettingsChanged();
    m_settingsWidget->setWidgetText();
    m_aboutWidget->setWidgetText();
    CErrorMessageMapManager::instance()->createLocalErrorMessageMap();

    showLoginWidget();
}

// Gives null as long as the page waits and does not build it, unlike page; schedulerPage behaves
// the same way.
CShowEditorWidget *CCentralWidget::showEditor() const
{
    return m_showEditorWidget;
}

CSchedulerWidget *CCentralWidget::schedulerPage() const
{
    return m_schedulerWidget;
}

// Read access to any one of the groups is enough to stay on a page. An empty list means that no
// right is tied to it, and applyUserRights then leaves it open.
QStringList CCentralWidget::readRightGroups(int index)
{
    switch (index) {
    case player_widget_index:
    case player_playList_widget_index:
    case player_ClipSelection_widget_index:
        return {QStringLiteral("player")};
    case projection_widget_index:
        return {QStringLiteral("automation")};
    case content_widget_index:
        return {QStringLiteral("contentBrowser")};
    case ingest_widget_index:
        return {QStringLiteral("ingest")};
    case monitoring_widget_index:
        return {QStringLiteral("monitoring"), QStringLiteral("logging")};
    case show_editor_widget_index:
        return {QStringLiteral("showEditor")};
    case scheduler_widget_index:
        return {QStringLiteral("scheduler")};
    default:
        return {};
    }
}

// The pages hear of the change first; then the user is moved to the player page if the page shown
// may no longer be read. Before a login there is no player page, so only the signal goes out.
void CCentralWidget::applyUserRights()
{
    if (m_pendingLists)
        m_rightsChangedSinceLogin = true;
    emit signalUserRightsChanged();
    if (!m_playerWidget)
        return;
    // A sub-page stands for the main page it was opened from.
    const int shown = currentIndex();
    const int mainPage = isSubPage(shown) ? m_lastMainPageIndex : shown;
    const QStringList groups = readRightGroups(mainPage);
    // The player page is where users are sent, so being on it, even without the right to read it,
    // leads nowhere else.
    if (groups.isEmpty() || mainPage == player_widget_index)
        return;
    CCredentialManager *rights = CCredentialManager::getInstance();
    // On the monitoring page, for example, a user who lost "monitoring" but still has "logging"
    // stays where they are.
    for (const QString &group : groups) {
        if (rights->IsAllowed(group, AccessLevel::Read))
            return;
    }
    slotShowCurrentWidget(player_widget_index);
}

// Asking for a waiting page builds it, so this is more than a lookup. The result is null for an
// unknown index and, outside a login, for the pages that need one.
QWidget *CCentralWidget::page(int index)
{
    makePendingPage(index);
    switch (index) {
    case login_widget_index: return m_loginWidget;
    // The about and settings instances outlive a logout, so a valid pointer does not prove that
    // they are in the stack; indexOf does.
    case about_widget_index: return m_aboutWidget && indexOf(m_aboutWidget) >= 0 ? m_aboutWidget : nullptr;
    case settings_widget_index:
        return m_settingsWidget && indexOf(m_settingsWidget) >= 0 ? m_settingsWidget : nullptr;
    case player_widget_index: return m_playerWidget;
    case player_playList_widget_index: return m_playerPlayListWidget;
    case player_ClipSelection_widget_index: return m_clipSelectionWidget;
    case projection_widget_index: return m_projectionWidget;
    case content_widget_index: return m_contentWidget;
    case ingest_widget_index: return m_ingestWidget;
    case monitoring_widget_index: return m_monitoringWidget;
    case property_widget_index: return m_propertyWidget;
    case show_editor_widget_index: return m_showEditorWidget;
    case scheduler_widget_index: return m_schedulerWidget;
    default: return nullptr;
    }
}

CLoginWidget *CCentralWidget::loginWidget() const
{
    return m_loginWidget;
}
