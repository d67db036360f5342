#pragma once

#include "CSlidingStackedWidget.h"

#include <QList>
#include <QMap>
#include <QPointer>

#include <memory>

class CAboutWidget;
class CClipSelectionWidget;
class CContentBrowserWidget;
class CIngestWidget;
class CLoginWidget;
class CMonitoringWidget;
class CPendingPageLists;
class CPlayerPlayListWidget;
class CPlayerWidget;
class CProjectionWidget;
class CSchedulerWidget;
class CSettingsWidget;
class CShowEditorWidget;
class CSubpageWidget;
class QTimer;

// The main window's central area: a stack of the thirteen pages at the page
// indexes of PageIndexes.h. The login, About and Settings pages exist from
// the start; the working pages (3 to 12) come at the first main status of a
// login and are deleted at logout. The player pages are made then; the
// Scheduler, Controls, Ingest and Monitoring pages one a turn of the event
// loop after the player page has shown, each polished in the turn after its
// own, or at once when asked for. The clip selection, the content browser
// and the show editor, large and needed by nothing until they are shown,
// wait as empty placeholders and are made, connected and swapped in when
// first shown (or asked for by page()). A page made late is caught up on
// what it missed meanwhile: a change of rights, the last page change, the
// main status, and the lists' change times in it (CPendingPageLists).
// Switches are immediate. Every change of the page shown is announced with
// the last three indexes shown.
class CCentralWidget : public CSlidingStackedWidget
{
    Q_OBJECT
public:
    explicit CCentralWidget(QWidget *parent = nullptr);
    ~CCentralWidget() override;

    // Makes the working pages, connects them and adds them at 3 to 12; the
    // pages made on first showing get a placeholder at their index.
    void createChildWidgets();
    // Shows the player page.
    void showFunctionalWidgets(int unused = 0);
    // Hands a new main status on to the pages that react to it.
    void mainStatusUpdateNotification();
    // A new login page when there is none; it starts connecting.
    void showLoginWidget();
    // The rights of the user changed: pages check theirs again, and a page
    // the user may no longer read is left for the player page.
    void applyUserRights();

    // The functionality group whose Read right opens the page (empty: none
    // needed).
    static QStringList readRightGroups(int index);

    // The page at the index, or null while it is absent (logged out). A page
    // that waits for its first showing is made now.
    QWidget *page(int index);
    // The page waits for its first showing (a placeholder stands at its
    // index).
    bool isPagePending(int index) const { return m_placeholders.contains(index); }
    CLoginWidget *loginWidget() const;
    // The show editor page; null while absent or waiting for its first
    // showing (it then holds nothing of the operator's).
    CShowEditorWidget *showEditor() const;
    // The scheduler page; null while logged out.
    CSchedulerWidget *schedulerPage() const;
    int lastMainPageIndex() const { return m_lastMainPageIndex; }

public slots:
    void slotShowCurrentWidget(int index);
    void slotDeleteChildWidgets();
    void slotLoginState(int status);
    void slotManageIndex(int currentIndex);

signals:
    void signalCurrentIndex(int secondLastIndex, int lastIndex, int currentIndex);
    void signalUpdateConnections(int index);
    void signalUpdateTopWidget(int index);
    void signalLoginSuccess();
    void signalLoggingIn();
    void signalConnected(int status);
    void signalApplicationLanguageSettingsChanged();
    void signalShowIngestWidget(int index, bool show);
    // The user's role changed while logged in: every page checks its rights
    // again.
    void signalUserRightsChanged();

private:
    void initializeVisitedIndexList();
    void connectChildWidgets();
    void connectClipSelection();
    void connectProjection();
    void connectIngest();
    void connectScheduler();
    // The next step of the pages made after the login, one a turn: the
    // page made in the turn before is polished, or else the next waiting
    // page is made.
    void makeNextPageInTurn();
    // The pages that read each main status; a page made later reads the
    // last one once.
    static bool isStatusFollower(int index);
    void notifyMainStatus(int index);
    void connectContentBrowser();
    void connectShowEditor();
    // Makes the page waiting at the index, connects it, swaps it in for its
    // placeholder and catches it up; nothing for any other index.
    void makePendingPage(int index);
    // Takes the page out of the stack and deletes it.
    template <typename Page>
    void removeAndDelete(QPointer<Page> &page);

    QPointer<CLoginWidget> m_loginWidget;
    QPointer<CPlayerWidget> m_playerWidget;
    QPointer<CProjectionWidget> m_projectionWidget;
    QPointer<CContentBrowserWidget> m_contentWidget;
    QPointer<CIngestWidget> m_ingestWidget;
    QPointer<CMonitoringWidget> m_monitoringWidget;
    QPointer<CShowEditorWidget> m_showEditorWidget;
    QPointer<CSchedulerWidget> m_schedulerWidget;
    CAboutWidget *m_aboutWidget = nullptr;
    CSettingsWidget *m_settingsWidget = nullptr;
    QPointer<CSubpageWidget> m_propertyWidget;
    QPointer<CClipSelectionWidget> m_clipSelectionWidget;
    QPointer<CPlayerPlayListWidget> m_playerPlayListWidget;
    int m_currentIndex = -1;
    int m_lastIndex = -1;
    int m_secondLastIndex = -1;
    int m_lastMainPageIndex = 0;
    QList<int> m_visitedIndexList;
    // The placeholders of the pages that wait for their first showing.
    QMap<int, QPointer<QWidget>> m_placeholders;
    // The turns in which the waiting pages are made after the login: a
    // timer, so that the input and the timers due meanwhile go first.
    QTimer *m_pageTurns = nullptr;
    // The page made in the last of those turns, to be polished in the next.
    QPointer<QWidget> m_unpolishedPage;
    // Reads the main status for the waiting pages; exists while logged in.
    std::unique_ptr<CPendingPageLists> m_pendingLists;
    // The rights changed since the login: a page made now applies them as
    // it would have when they changed.
    bool m_rightsChangedSinceLogin = false;
    // A main status was read since the pages of the login were placed.
    bool m_mainStatusSeen = false;
};
