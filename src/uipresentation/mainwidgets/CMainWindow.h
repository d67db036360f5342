#pragma once

#include "CFileSystemCheckStatus.h"
#include "CMainStatus.h"
#include "CProductInformation.h"
#include "Enumerations.h"
#include "IMainStatusObserverInterface.h"
#include "IRaidObserverInterface.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class CBottomWidget;
class CCentralWidget;
class CKeptShowReader;
class CDBUpdateStatusDialog;
class CFsckStatusDialog;
class CLeaveGate;
class CLogoutIndicator;
class CNotificationManager;
class CQuitFileWrites;
class CStopBounds;
class CTopWidget;
class IMainStatusMediatorInterface;
class IRaidMediatorInterface;

// The one top-level window of the console, a process-wide singleton: frameless,
// fixed at 800 x 600, with the top bar, the page stack and the bottom bar. It
// polls the server's main status, keeps the status cache and the user's
// rights current, hands each status to the bars and pages, builds the working
// pages at the first status after a login and runs the login, logout,
// re-login and quit sequences. The start routine creates it, sizes it, sets
// it up, shows it and destroys it when the event loop has ended.
//
// Before a logout or re-login tears the pages down it emits
// signalBeforeLogout(), before a quit signalBeforeQuit(); receivers that still
// wait for server answers call holdLeave() there and releaseLeave() when done.
// Before either, a show the show editor holds unsaved is asked about
// (askBeforeLeaving): Logout, Close, the window's close event, a language
// change's restart and a re-login from a notification.
class CMainWindow : public QWidget, public IMainStatusObserverInterface, public IRaidObserverInterface
{
    Q_OBJECT
public:
    static constexpr int SlowPollingMs = 3000;
    static constexpr int FastPollingMs = 1000;
    // How often the quit looks whether the command engine's worker ended.
    static constexpr int EngineStopPollMs = 5;

    // Creates the window without a parent at the first call.
    static CMainWindow *getInstance();
    // Deletes the window, if any, and forgets it.
    static void destroyInstance();
    // The window if it exists; never creates one.
    static CMainWindow *existingInstance() { return m_instance; }

    // Applies the style sheet at the path and builds the window's content.
    void setupUI(const QString &styleSheetPath);
    // "<width>x<height>" (the x in either case): places the window at the
    // offsets that would centre a window of that size on the available
    // desktop area, each not below 0. Any other text changes nothing.
    void setMainWindowResolution(const QString &resolution);

    QSize sizeHint() const override;

    CCentralWidget *getCenterWidget() const { return m_centralWidget; }
    CTopWidget *getTopWidget() const { return m_topWidget; }
    // The status bar at the bottom (made by setupUI, hidden until a login);
    // null before.
    CBottomWidget *getBottomWidget() const { return m_bottomWidget; }
    CLogoutIndicator *getLogoutIndicator() const { return m_logoutIndicator; }
    CFsckStatusDialog *getFsckStatusDialog() const { return m_fsckStatusDialog; }
    CDBUpdateStatusDialog *getDBUpdateStatusDialog() const { return m_dbUpdateStatusDialog; }
    // Asks the server for its product information.
    void getProductInformation();

    // The polling period in ms; 0 while the main status is not polled.
    int pollingInterval() const;
    // The id of the polling timer; 0 while none runs.
    int pollingTimerId() const { return m_timerId; }
    // How often the polling timer was (re)started.
    int pollingTimerStarts() const { return m_timerStarts; }
    // How far the session has come; the values are the stage numbers.
    enum class LoginStage : int {
        LoggedOut = 0,
        AwaitingFirstStatus = 1, // logged in, the working pages not built yet
        Working = 2, // the working pages are built
    };
    Q_ENUM(LoginStage)
    LoginStage loginStage() const { return m_loginStage; }
    // False while a timer-driven main-status request waits for its answer.
    bool statusAnswered() const { return m_statusAnswered; }
    UserRoles userRole() const { return m_userRole; }

    // Before a step that deletes the pages or ends the process: while the
    // show editor holds an unsaved show, the operator is asked first; then,
    // while a changed day of the scheduler is not confirmed by the server,
    // about the days (CSchedulerWidget::askBeforeLeaving: Stay runs `stay`,
    // "Leave without them" goes on; days on their way are waited for a
    // short while first, with the logout indicator shown).
    // `goOn` runs now when nothing is unsaved or the operator discards it,
    // or on a later turn of the event loop once the server has accepted
    // the save the operator chose; `stay` runs on Cancel, when no save was
    // sent or the server refused it (the refusal is shown), when a
    // question or save is already under way, and, asking nothing, while a
    // leave is under way (isLeaving). While the server is known to
    // be lost the question offers no Save. A stop signal that comes while
    // the road waits (for the save's answer, the keep's file or the days)
    // ends the road there: it asks nothing more and neither `goOn` nor
    // `stay` runs.
    void askBeforeLeaving(std::function<void()> goOn, std::function<void()> stay = {});
    // A stop signal (its name, "SIGTERM" ...) ends the console as Close does,
    // without a question (nobody may be there to answer it): an unsaved
    // show is kept for the next login, changed scheduler days are saved,
    // both within the stop's bounds (stopBounds()), and one log line says
    // what was saved, kept, lost or not confirmed. A question open
    // meanwhile is closed unanswered first.
    void stopOnSignal(const QString &signalName);
    CStopBounds *stopBounds() const { return m_stopBounds; }
    // The last main status request failed for want of the server.
    bool isServerLost() const { return m_mainStatusLost; }
    // The quit sequence has ended: the engine is stopped, the event loop
    // asked to quit.
    bool hasQuit() const { return m_quitDone; }
    // A kept show's read the quit did not wait for, a write a stop's bound
    // called off, or a command worker the bound left running, still runs on
    // its thread: the process ends without the ends of the objects that
    // would wait for them.
    static bool leftWorkRunning();
    // What of it runs, in words for the log ("the server request" ...).
    static QStringList leftWork();
    // A logout, re-login, quit or stop is under way: no other road starts
    // (askBeforeLeaving runs `stay`; Close during a logout's wait quits
    // without asking again).
    bool isLeaving() const { return m_leaving || m_quitStarted || m_stopping; }
    // The show kept at an earlier session is being read after the login
    // (its opening follows on the GUI thread).
    bool isReadingKeptShow() const;

    // In a receiver of signalBeforeLogout or signalBeforeQuit: the leave
    // waits until every hold is released (or CLeaveGate::BoundMs passed).
    void holdLeave();
    void releaseLeave();
    CLeaveGate *leaveGate() const { return m_leaveGate; }

    // Worker thread: each copies the record into a signal of the window.
    void notifyMainStatus(int result, CMainStatus *status) override;
    void notifyProductInformation(int result, CProductInformation *information) override;
    void notifyGetErrorMessageMap(int, CErrorMessageMap *) override {}
    void notifyGetRAIDStatus(int, CRAIDStatus *) override {}
    void notifyConfigureRAID(int) override {}
    void notifyIdentifyHDDFromRAID(int) override {}
    void notifyReboot(int) override {}
    void notifyStartFileSystemCheck(int) override {}
    void notifyFileSystemCheckStatus(int result, CFileSystemCheckStatus *status) override;
    void notifyFileSystemCheckOptions(int, QStringList) override {}

signals:
    void signalMainStatus(int result, CMainStatus status);
    void signalProductInfo(int result, CProductInformation info);
    void signalFileSystemCheckStatus(int result, CFileSystemCheckStatus status);
    void windowMoved();
    // Before the pages are torn down at logout or re-login; polling has
    // stopped.
    void signalBeforeLogout();
    // Before the first step of the quit sequence; polling has stopped.
    void signalBeforeQuit();

public slots:
    void slotUpdateState(int) {}
    // A login was accepted: polling starts.
    void slotShowNavigationMenu();
    void slotHideNavigationMenu();
    void slotMainStatus(int result, CMainStatus status);
    void slotProductInfo(int result, CProductInformation info);
    // Asks before (askBeforeLeaving), then stops polling, writes the access
    // file and the window's place, hides the window, stops the command
    // engine and ends the event loop; once, whichever road leads here.
    void slotQuitApplication();
    // Re-login (a notification's button): asked before, the pages go and a
    // new login page connects; no logout request is sent. Cancelled, the
    // main status is polled again.
    void slotShowLoginWidget();
    // The Settings page's "Yes" to a restart in the language: asked before,
    // the language is saved and the console starts again; cancelled, the
    // page shows the language in use again. When the settings file cannot
    // take the language, that is told and nothing is asked.
    void slotRestartAsked(const QString &language);
    void slotShowLogoutIndicator();
    // The question before a leave waits (true) for the scheduler's days on
    // their way to the server, or has ended its wait (false): meanwhile the
    // pages take no input and the indicator says what is waited for.
    void slotWaitingForScheduleBeforeLeave(bool waiting);
    void slotLoggingIn();
    void slotResetTimer(int index);
    void slotConnectionStatus(int status);
    void slotFileSystemCheckStatus(int result, CFileSystemCheckStatus status);
    void slotCancelFsck();
    // The top bar's Logout (asked before there): the pages go before the
    // logout request leaves.
    void slotLogout();

protected:
    void timerEvent(QTimerEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    CMainWindow();
    ~CMainWindow() override;

    void placeAtSavedGeometry();
    void startPollingMainStatus();
    void stopPollingMainStatus();
    void startTimer(int periodMs);
    void registerForMainStatus();
    void handleRoleChange(UserRoles role);
    // Leaving the working pages (logout or re-login): the buttons go and the
    // indicator shows at once, the pages after the pre-leave wait.
    void leavePages();
    // The quit sequence, not asked before.
    void runQuitSequence();
    // Whether the pages take the operator's input. Not from the start of a
    // leave's wait: what was done on a page then would go with the pages,
    // or be missing from the show a stop kept before the wait.
    void setPagesTakeInput(bool take);
    // After a login: a show kept at an earlier session for this server is
    // read off the GUI thread and opened in the show editor, when the user
    // may edit shows; a read that ends once the session is left is dropped.
    void openKeptShow();
    // What a stop's one log line says, known once the quit's wait is over
    // and the unsaved show's keep has ended.
    struct StopLine
    {
        QString signalName;
        QStringList said;
        bool keeping = false;
        bool daysKnown = false;
        bool logged = false;
        // Something was cut where what became of it is not known.
        bool uncertain = false;
        QList<QDate> daysBefore;
        QList<QDate> daysLost;
        // Of those, the days whose save still waited for its answer, and
        // those held because another console changed them on the server.
        QList<QDate> daysUnanswered;
        QList<QDate> daysChanged;
        // The quit's own files (the access file, the window's place) are
        // written yet, or were cut at the bound: what became of each cut.
        bool filesKnown = false;
        QStringList filesCut;
        // The settings saves the pages asked for have ended, or were cut
        // at the bound: what became of each not written.
        bool settingsKnown = false;
        QStringList settingsCut;
        // The settings a write ended before the stop could not store.
        QStringList settingsNotStored;
        // Logged only when something was cut (a stop during Close's quit).
        bool onlyCut = false;
    };
    // Logs the stop's line once all it says is known.
    static void logStopWhenKnown(StopLine &line);
    static void logStop(const StopLine &line);
    // The line knows of the settings saves once none runs, or at the
    // stop's bound, which calls off those still running.
    void watchQuitFiles(const std::shared_ptr<StopLine> &line);
    void watchSettingsSaves(const std::shared_ptr<StopLine> &line);
    // A stop's bound ran out: what is still written is called off.
    void stopBoundRunOut();
    // The quit's own files begin to be written off the GUI thread
    // (CQuitFileWrites): the access file and the window's place.
    void startQuitFileWrites();
    // The quit's last steps: the access file and the window's place
    // written, the window hidden, the engine told to stop; endQuit() once
    // its worker has ended and the files are written (a write begun is
    // finished, but at a stop's bound), never waiting for a read.
    void finishQuit();
    void endQuit();
    static IMainStatusMediatorInterface *mainStatusMediator();
    static IRaidMediatorInterface *raidMediator();

    // The last quit ended with a command worker still running (its
    // stop's bound ran out).
    static bool s_workerLeftRunning;
    static CMainWindow *m_instance;

    CBottomWidget *m_bottomWidget = nullptr;
    CTopWidget *m_topWidget = nullptr;
    CCentralWidget *m_centralWidget = nullptr;
    int m_timerId = 0;
    int m_timerPeriod = 0;
    int m_timerStarts = 0;
    LoginStage m_loginStage = LoginStage::LoggedOut;
    bool m_statusAnswered = true;
    // The last main status request failed: the loss was logged, and the
    // next status read is logged as the status regained.
    bool m_mainStatusLost = false;
    bool m_fastPolling = false;
    UserRoles m_userRole = UserRoles::Monitoring;
    QPointer<CNotificationManager> m_notificationManager;
    CLogoutIndicator *m_logoutIndicator = nullptr;
    CFsckStatusDialog *m_fsckStatusDialog = nullptr;
    CDBUpdateStatusDialog *m_dbUpdateStatusDialog = nullptr;
    CLeaveGate *m_leaveGate = nullptr;
    CStopBounds *m_stopBounds = nullptr;
    CQuitFileWrites *m_quitFileWrites = nullptr;
    bool m_quitStarted = false;
    bool m_quitDone = false;
    bool m_leaving = false;
    // The question before a leave is open.
    bool m_askingBeforeLeave = false;
    // A restart's language is being written (slotRestartAsked).
    bool m_writingLanguage = false;
    // A stop signal is being handled.
    bool m_stopping = false;
    CKeptShowReader *m_keptShowReader = nullptr;
    // The show editor's playlist when the kept show's read began.
    quint64 m_playlistBeforeKeptShow = 0;
};
