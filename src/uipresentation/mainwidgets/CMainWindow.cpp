#include "CMainWindow.h"

#include "CAboutWidget.h"
#include "CApplication.h"
#include "CBottomWidget.h"
#include "CCacheData.h"
#include "CCentralWidget.h"
#include "CCommandManager.h"
#include "CCredentialManager.h"
#include "CDBUpdateStatusDialog.h"
#include "CErrorMessageMapManager.h"
#include "CFileSystemStateRule.h"
#include "CFsckStatusDialog.h"
#include "CKeptShowFile.h"
#include "CKeptShowReader.h"
#include "CKeptShowWriter.h"
#include "CLeaveGate.h"
#include "CLogger.h"
#include "CLogoutIndicator.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CPlayListEditorWidget.h"
#include "CQuitFileWrites.h"
#include "CRunningWrites.h"
#include "CSchedulerWidget.h"
#include "CSettings.h"
#include "CSettingsWidget.h"
#include "CShowDetailedInformation.h"
#include "CShowEditorWidget.h"
#include "CSmsMediatorManager.h"
#include "CStopBounds.h"
#include "CTopWidget.h"
#include "CUtil.h"
#include "IMainStatusMediatorInterface.h"
#include "IRaidMediatorInterface.h"
#include "PageIndexes.h"
#include "ResultCode.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <memory>

namespace {
constexpr int kWidth = 800;
constexpr int kHeight = 600;

QRect availableDesktopArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, kWidth, kHeight);
}

QRect desktopGeometry()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualGeometry() : QRect(0, 0, kWidth, kHeight);
}

QHBoxLayout *rowWith(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(widget);
    return row;
}
} // namespace

CMainWindow *CMainWindow::m_instance = nullptr;
bool CMainWindow::s_workerLeftRunning = false;

CMainWindow *CMainWindow::getInstance()
{
    if (!m_instance)
        m_instance = new CMainWindow;
    return m_instance;
}

void CMainWindow::destroyInstance()
{
    delete m_instance;
    m_instance = nullptr;
    CModelFactory::destroyInstance();
}

IMainStatusMediatorInterface *CMainWindow::mainStatusMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getMainStatusMediator() : nullptr;
}

IRaidMediatorInterface *CMainWindow::raidMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getRaidMediator() : nullptr;
}

CMainWindow::CMainWindow()
    : QWidget(nullptr, Qt::FramelessWindowHint)
{
    setFixedSize(kWidth, kHeight);
    QRect centred(QPoint(0, 0), QSize(kWidth, kHeight));
    centred.moveCenter(availableDesktopArea().center());
    setGeometry(centred);
    placeAtSavedGeometry();
    registerForMainStatus();
    m_fsckStatusDialog = new CFsckStatusDialog(this);
    m_dbUpdateStatusDialog = new CDBUpdateStatusDialog(this);
    m_leaveGate = new CLeaveGate(this);
    m_stopBounds = new CStopBounds(this);
    // The days not confirmed by then are named in the stop's line.
    connect(m_stopBounds, &CStopBounds::signalDaysRunOut, m_leaveGate, &CLeaveGate::runOutBound);
    connect(m_stopBounds, &CStopBounds::signalRunOut, this, &CMainWindow::stopBoundRunOut);
    m_quitFileWrites = new CQuitFileWrites(this);
    m_keptShowReader = new CKeptShowReader(this);
    connect(m_keptShowReader, &CKeptShowReader::signalRead, this, [this](const CKeptShowFile::Reading &reading) {
        // Read for a session that is over or ending: the file stays for
        // the next login.
        if (m_loginStage != LoginStage::Working || isLeaving() || !m_centralWidget
            || !CPlayListEditorWidget::userMayEditShows()) {
            return;
        }
        if (reading.state == CKeptShowFile::State::Refused) {
            CPlayListEditorWidget::tellKeptShowRefused(
                CKeptShowFile::filePath(CKeptShowFile::currentServer()), reading.reason);
        } else if (reading.state != CKeptShowFile::State::Kept) {
            return;
        } else if (auto *editor = qobject_cast<CShowEditorWidget *>(
                       m_centralWidget->page(smsConstants::show_editor_widget_index))) {
            editor->getCPlayListEditorWidget()->openReadKeptShow(reading, m_playlistBeforeKeptShow);
        }
    });
}

CMainWindow::~CMainWindow()
{
    stopPollingMainStatus();
    if (IRaidMediatorInterface *mediator = raidMediator())
        mediator->removeObserver(this);
    // The pop-ups live on this window: their manager goes with it (the next
    // one attaches to the next window).
    delete m_notificationManager;
    // The pages go before the rest of the window, while it is still whole.
    delete m_centralWidget;
    m_centralWidget = nullptr;
}

void CMainWindow::placeAtSavedGeometry()
{
    const QRect saved = CApplication::getApplicationGeometry();
    if (!saved.isValid() || saved.isNull() || !saved.intersects(desktopGeometry()))
        return;
    setGeometry(saved);
    setWindowState(Qt::WindowStates(CApplication::getApplicationWindowStates()));
}

void CMainWindow::setupUI(const QString &styleSheetPath)
{
    CUtil::setStyle(this, styleSheetPath);
    m_logoutIndicator = new CLogoutIndicator(this);
    m_logoutIndicator->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bottomWidget = new CBottomWidget(this);
    m_bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    m_topWidget = new CTopWidget(this);
    m_topWidget->setObjectName(QStringLiteral("topWidget"));
    m_centralWidget = new CCentralWidget(this);
    layout->addLayout(rowWith(m_topWidget));
    layout->addLayout(rowWith(m_centralWidget));
    layout->addLayout(rowWith(m_bottomWidget));
    m_bottomWidget->hide();

    connect(m_centralWidget, &CCentralWidget::signalLoginSuccess, this, &CMainWindow::slotShowNavigationMenu);
    connect(m_centralWidget, &CCentralWidget::signalUpdateTopWidget, m_topWidget, &CTopWidget::slotUpdateTopWidget);
    connect(m_centralWidget, &CCentralWidget::signalApplicationLanguageSettingsChanged, m_topWidget,
            &CTopWidget::slotApplicationLanguageSettingsChanged);
    connect(m_topWidget, &CTopWidget::signalSetCurrentWidget, m_centralWidget,
            &CCentralWidget::slotShowCurrentWidget);
    connect(m_topWidget, &CTopWidget::signalSetCurrentWidget, this, &CMainWindow::slotResetTimer);
    connect(m_topWidget, qOverload<>(&CTopWidget::signalLogout), this, &CMainWindow::slotLogout);
    connect(m_topWidget, &CTopWidget::signalQuitApplication, this, &CMainWindow::slotQuitApplication);
    connect(CSettingsWidget::instance(), &CSettingsWidget::signalRestartAsked, this,
            &CMainWindow::slotRestartAsked);
    // The restart was asked before the language was saved.
    connect(CSettingsWidget::instance(), &CSettingsWidget::restart, this, &CMainWindow::runQuitSequence);
    connect(m_bottomWidget, &CBottomWidget::signalOpenWidget, m_centralWidget,
            &CCentralWidget::slotShowCurrentWidget);
    connect(this, &CMainWindow::signalMainStatus, this, &CMainWindow::slotMainStatus);
    connect(this, &CMainWindow::signalProductInfo, this, &CMainWindow::slotProductInfo);
    connect(m_centralWidget, &CCentralWidget::signalLoggingIn, this, &CMainWindow::slotLoggingIn);
    connect(m_centralWidget, &CCentralWidget::signalConnected, this, &CMainWindow::slotConnectionStatus);
    connect(this, &CMainWindow::signalFileSystemCheckStatus, this, &CMainWindow::slotFileSystemCheckStatus);
    connect(m_fsckStatusDialog, &CFsckStatusDialog::signalCancelFsck, this, &CMainWindow::slotCancelFsck);

    if (IRaidMediatorInterface *mediator = raidMediator())
        mediator->addObserver(this);
}

void CMainWindow::setMainWindowResolution(const QString &resolution)
{
    const QStringList parts = resolution.split(QLatin1Char('x'), Qt::KeepEmptyParts, Qt::CaseInsensitive);
    if (parts.size() != 2)
        return;
    const int width = parts.at(0).toInt();
    const int height = parts.at(1).toInt();
    const QRect available = availableDesktopArea();
    setGeometry(qMax(0, (available.width() - width) / 2), qMax(0, (available.height() - height) / 2), width,
                height);
}

QSize CMainWindow::sizeHint() const
{
    return QSize(kWidth, kHeight);
}

void CMainWindow::getProductInformation()
{
    if (IMainStatusMediatorInterface *mediator = mainStatusMediator())
        mediator->getProductInformation();
}

// --- observer callbacks (worker thread) ---

void CMainWindow::notifyMainStatus(int result, CMainStatus *status)
{
    emit signalMainStatus(result, status ? *status : CMainStatus());
}

void CMainWindow::notifyProductInformation(int result, CProductInformation *information)
{
    emit signalProductInfo(result, information ? *information : CProductInformation());
}

void CMainWindow::notifyFileSystemCheckStatus(int result, CFileSystemCheckStatus *status)
{
    emit signalFileSystemCheckStatus(result, status ? *status : CFileSystemCheckStatus());
}

// --- polling ---

void CMainWindow::registerForMainStatus()
{
    if (IMainStatusMediatorInterface *mediator = mainStatusMediator())
        mediator->addObserver(this);
}

void CMainWindow::startPollingMainStatus()
{
    IMainStatusMediatorInterface *mediator = mainStatusMediator();
    if (!mediator)
        return;
    mediator->addObserver(this);
    mediator->getMainStatus();
    startTimer(SlowPollingMs);
}

void CMainWindow::startTimer(int periodMs)
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = QObject::startTimer(periodMs);
    m_timerPeriod = periodMs;
    ++m_timerStarts;
}

void CMainWindow::stopPollingMainStatus()
{
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    m_timerPeriod = 0;
    if (IMainStatusMediatorInterface *mediator = mainStatusMediator())
        mediator->removeObserver(this);
}

int CMainWindow::pollingInterval() const
{
    return m_timerId != 0 ? m_timerPeriod : 0;
}

void CMainWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId || m_timerId == 0) {
        QWidget::timerEvent(event);
        return;
    }
    IMainStatusMediatorInterface *mediator = mainStatusMediator();
    if (!mediator || !m_statusAnswered)
        return;
    m_statusAnswered = false;
    mediator->getMainStatus();
}

void CMainWindow::slotResetTimer(int index)
{
    using namespace smsConstants;
    if (index == about_widget_index || index == settings_widget_index)
        return;
    if (m_timerId == 0)
        return;
    if (index == ingest_widget_index) {
        startTimer(FastPollingMs);
        m_fastPolling = true;
    } else if (m_fastPolling) {
        startTimer(SlowPollingMs);
        m_fastPolling = false;
    }
}

// --- main status ---

void CMainWindow::slotMainStatus(int result, CMainStatus status)
{
    m_statusAnswered = true;
    m_notificationManager = CNotificationManager::instance();
    if (result == ResultCode::TransportFailure) {
        if (!m_mainStatusLost)
            CLogger::Warning(QStringLiteral("CMainWindow::slotMainStatus() the server's main status was lost - the "
                                            "request failed, polling stops until the console connects again"));
        m_mainStatusLost = true;
        stopPollingMainStatus();
        m_fsckStatusDialog->stopAnimation();
        m_dbUpdateStatusDialog->stopAnimation();
        // The notification offers "Re-connect" for exactly this title.
        m_notificationManager->showNotification(QObject::tr("Connection failure"),
                                                tr("Server has been disconnected."), true, ErrorSeverityLevel::Error);
        return;
    }
    if (result != ResultCode::Success) {
        m_notificationManager->showNotificationForErrorCode(result);
        return;
    }
    if (m_mainStatusLost)
        CLogger::Warning(QStringLiteral("CMainWindow::slotMainStatus() the server's main status is read again"));
    m_mainStatusLost = false;
    if (CApplication::m_cache)
        CApplication::m_cache->updateMainStatusCache(status);
    const UserRoles role = status.getCurrentUser().getRole();
    CCredentialManager::getInstance()->setUserLevel(toInt(role));

    if (m_topWidget)
        m_topWidget->mainStatusUpdateNotification();
    if (m_centralWidget)
        m_centralWidget->mainStatusUpdateNotification();
    if (m_bottomWidget)
        m_bottomWidget->mainStatusUpdateNotification();
    CAboutWidget::instance()->mainStatusUpdateNotification();

    if (m_loginStage == LoginStage::AwaitingFirstStatus && m_centralWidget) {
        m_loginStage = LoginStage::Working;
        m_centralWidget->createChildWidgets();
        m_bottomWidget->show();
        m_bottomWidget->initializeStatusIcon();
        m_topWidget->setButtonContainerVisible(true);
        m_centralWidget->showFunctionalWidgets();
        m_userRole = role;
        connect(m_notificationManager, &CNotificationManager::signalShowLoginWidget, this,
                &CMainWindow::slotShowLoginWidget, Qt::UniqueConnection);
        openKeptShow();
    }
    if (m_loginStage == LoginStage::Working && role != m_userRole)
        handleRoleChange(role);
    if (m_loginStage == LoginStage::Working) {
        CFileSystemStateRule::applyMainStatus(status.getFileSystemState(), this, m_fsckStatusDialog,
                                              m_dbUpdateStatusDialog, raidMediator());
    }
}

void CMainWindow::openKeptShow()
{
    if (!CPlayListEditorWidget::userMayEditShows())
        return;
    // Nothing kept: the show editor's page is not made for nothing.
    const QString server = CKeptShowFile::currentServer();
    if (!QFileInfo::exists(CKeptShowFile::filePath(server)))
        return;
    // The page is made now if it was not: the playlist the show goes into.
    auto *editor = qobject_cast<CShowEditorWidget *>(m_centralWidget->page(smsConstants::show_editor_widget_index));
    m_playlistBeforeKeptShow = editor ? editor->getCPlayListEditorWidget()->playlistGeneration() : 0;
    // A show of thousands of clips takes a good part of a second to parse:
    // the login goes on meanwhile.
    m_keptShowReader->start(server);
}

bool CMainWindow::leftWorkRunning()
{
    return !leftWork().isEmpty();
}

QStringList CMainWindow::leftWork()
{
    QStringList work;
    if (s_workerLeftRunning && !CApplication::cleanUpReady())
        work.append(QStringLiteral("the server request"));
    if (CKeptShowReader::readsLeftRunning() > 0)
        work.append(QStringLiteral("the kept show's read"));
    if (CKeptShowWriter::instance()->isWriting())
        work.append(QStringLiteral("the kept show's write"));
    if (m_instance) {
        const QStringList writes = m_instance->m_quitFileWrites->running();
        for (const QString &what : writes)
            work.append(QStringLiteral("the write of %1").arg(what));
    }
    work.append(CRunningWrites::instance()->running());
    return work;
}

bool CMainWindow::isReadingKeptShow() const
{
    return m_keptShowReader->isReading();
}

void CMainWindow::handleRoleChange(UserRoles role)
{
    stopPollingMainStatus();
    m_userRole = role;
    // The new role's rights hold at once: the page buttons and the pages
    // take them now, not at the next login.
    m_topWidget->applyUserRights();
    m_centralWidget->applyUserRights();
    m_notificationManager->showNotification(tr("Session TimeOut"), tr("User role has been changed."), true,
                                            ErrorSeverityLevel::Error);
}

void CMainWindow::slotProductInfo(int result, CProductInformation info)
{
    if (result != ResultCode::Success)
        return;
    if (CApplication::m_cache)
        CApplication::m_cache->updateProductInfo(info);
    if (m_topWidget)
        m_topWidget->getProductInformationResponse();
}

void CMainWindow::slotConnectionStatus(int status)
{
    IMainStatusMediatorInterface *mediator = mainStatusMediator();
    if (status == ResultCode::Success && mediator) {
        m_userRole = UserRoles::Monitoring;
        mediator->addObserver(this);
        mediator->getMainStatus();
        mediator->getProductInformation();
        CErrorMessageMapManager::instance()->createLocalErrorMessageMap();
        return;
    }
    if (status != ResultCode::Success)
        CApplication::initializeProductInfo();
}

// --- file-system check ---

void CMainWindow::slotFileSystemCheckStatus(int result, CFileSystemCheckStatus status)
{
    CFileSystemStateRule::applyCheckStatus(result, &status, this, m_fsckStatusDialog);
}

void CMainWindow::slotCancelFsck()
{
    if (IRaidMediatorInterface *mediator = raidMediator())
        mediator->cancelFileSystemCheck();
}

// --- login, logout, re-login ---

void CMainWindow::slotShowNavigationMenu()
{
    m_loginStage = LoginStage::AwaitingFirstStatus;
    startPollingMainStatus();
    getProductInformation();
}

void CMainWindow::slotHideNavigationMenu()
{
    if (m_bottomWidget)
        m_bottomWidget->hide();
    stopPollingMainStatus();
    m_fastPolling = false;
    m_loginStage = LoginStage::LoggedOut;
    // A read under way for the session is not opened.
    m_keptShowReader->cancel();
    if (m_topWidget)
        m_topWidget->setButtonContainerVisible(false);
    CApplication::initializeProductInfo();
    CAboutWidget::instance()->enabledRetriveCertificate(false);
}

void CMainWindow::slotLogout()
{
    leavePages();
}

void CMainWindow::slotShowLoginWidget()
{
    setGraphicsEffect(nullptr);
    // Kept on the pages, the console watches the server again: a lost
    // server is told again, a server back lets the show be saved.
    askBeforeLeaving([this] { leavePages(); },
                     [this] {
                         if (m_loginStage == LoginStage::Working && m_timerId == 0 && !isLeaving())
                             startPollingMainStatus();
                     });
}

void CMainWindow::slotRestartAsked(const QString &language)
{
    if (m_writingLanguage)
        return;
    // A restart the settings file cannot take the language for asks
    // nothing: no show is discarded nor day left for it. While the
    // language is written (off the GUI thread, bounded), the pages take no
    // input and no other road starts; a stop goes on.
    QPointer<CMainWindow> self(this);
    const auto writing = [self](bool now) {
        if (!self)
            return;
        self->m_writingLanguage = now;
        if (!self->isLeaving())
            self->setPagesTakeInput(!now);
    };
    writing(true);
    CSettingsWidget::instance()->settingsTakeLanguage(language, [self, language, writing](bool takes) {
        writing(false);
        if (!self || !takes)
            return;
        if (self->isLeaving()) {
            CSettingsWidget::instance()->keepLanguageInUse();
            return;
        }
        self->askBeforeLeaving(
            [self, language, writing] {
                writing(true);
                CSettingsWidget::instance()->restartIn(language, [self, writing](bool) {
                    writing(false);
                    // A stop that came meanwhile ends the console: no restart.
                    return self && !self->m_quitStarted && !self->m_stopping;
                });
            },
            [] { CSettingsWidget::instance()->keepLanguageInUse(); });
    });
}

void CMainWindow::askBeforeLeaving(std::function<void()> goOn, std::function<void()> stay)
{
    CSchedulerWidget *scheduler = m_centralWidget ? m_centralWidget->schedulerPage() : nullptr;
    // While a leave waits, no other road starts: a question now would stand
    // open while the leave deletes the pages, the notifications or the
    // window under it.
    if (isLeaving() || m_askingBeforeLeave || m_writingLanguage
        || (scheduler && scheduler->isSettlingBeforeLeave())) {
        if (stay)
            stay();
        return;
    }
    // A save's answer comes in a slot of a page that the step deletes: a
    // step that follows an answer runs once that slot has returned.
    QPointer<CMainWindow> self(this);
    const auto later = [self](std::function<void()> step) -> std::function<void()> {
        return [self, step] {
            if (self)
                QTimer::singleShot(0, self.data(), step);
        };
    };
    // While the days on their way are waited for, the pages take no input
    // (slotWaitingForScheduleBeforeLeave); they take it again when the
    // operator stays, or when the road did not leave after all (a restart
    // whose language could not be saved), never in between: an edit made
    // before the leave would be neither asked about nor waited for.
    const auto inputBack = [self] {
        if (self && !self->isLeaving())
            self->setPagesTakeInput(true);
    };
    const std::function<void()> goOnAfterWait = [goOn, inputBack] {
        goOn();
        inputBack();
    };
    const std::function<void()> stayAfterWait = [stay, inputBack] {
        inputBack();
        if (stay)
            stay();
    };
    // The scheduler's days, once the show is settled.
    const std::function<void()> askAboutDays = [self, goOn, goOnAfterWait, stayAfterWait, later] {
        // A stop came while the show's save or keep was waited for: it
        // ends the console itself, and this road asks nothing more and
        // does not go on (no logout sent, no language written).
        if (!self || self->isLeaving())
            return;
        CSchedulerWidget *days = self->m_centralWidget ? self->m_centralWidget->schedulerPage() : nullptr;
        if (!days) {
            goOn();
            return;
        }
        self->m_askingBeforeLeave = true;
        const bool now
            = days->askBeforeLeaving(self->m_mainStatusLost, later(goOnAfterWait), stayAfterWait);
        if (self)
            self->m_askingBeforeLeave = false;
        if (now)
            goOn();
    };
    CShowEditorWidget *editor = m_centralWidget ? m_centralWidget->showEditor() : nullptr;
    if (!editor) {
        askAboutDays();
        return;
    }
    m_askingBeforeLeave = true;
    const bool now
        = editor->getCPlayListEditorWidget()->askBeforeLeaving(!m_mainStatusLost, later(askAboutDays), stay);
    m_askingBeforeLeave = false;
    if (now)
        askAboutDays();
}

void CMainWindow::leavePages()
{
    if (m_quitStarted || m_leaving)
        return;
    m_leaving = true;
    stopPollingMainStatus();
    // The session's requests still on their way (polls, lists) are of no
    // use any more and would each wait for a server that does not answer
    // ahead of the leave's own requests, the login page's and the logout:
    // broken off, while those sent from here on go.
    // (The window no longer observes the main status: the broken-off poll's
    // failure is no lost server.)
    if (CApplication::m_cmdManager)
        CApplication::m_cmdManager->breakOffSession();
    if (m_topWidget)
        m_topWidget->setButtonContainerVisible(false);
    setPagesTakeInput(false);
    slotShowLogoutIndicator();
    m_leaveGate->open();
    emit signalBeforeLogout();
    m_leaveGate->proceedWhenFree([this] {
        m_leaving = false;
        if (CShowEditorWidget *editor = m_centralWidget ? m_centralWidget->showEditor() : nullptr)
            editor->getCPlayListEditorWidget()->withdrawNotices();
        if (m_centralWidget)
            m_centralWidget->slotDeleteChildWidgets();
        // The login page takes input again.
        setPagesTakeInput(true);
        slotHideNavigationMenu();
        // The previous user's rights go with the user; the access file,
        // read already, is read again only once it has changed.
        CCredentialManager::getInstance()->forgetUser();
    });
}

void CMainWindow::slotShowLogoutIndicator()
{
    if (!m_logoutIndicator)
        return;
    m_logoutIndicator->showOver(geometry());
}

void CMainWindow::slotWaitingForScheduleBeforeLeave(bool waiting)
{
    // Given back by the road's end (askBeforeLeaving), not here.
    if (waiting)
        setPagesTakeInput(false);
    if (!m_logoutIndicator)
        return;
    if (waiting) {
        m_logoutIndicator->setWaitingForSchedule();
        slotShowLogoutIndicator();
        return;
    }
    m_logoutIndicator->hide();
    // The leave that follows, if any, shows its own words.
    m_logoutIndicator->setClosing(false);
}

void CMainWindow::slotLoggingIn()
{
    if (m_logoutIndicator)
        m_logoutIndicator->hide();
}

void CMainWindow::holdLeave()
{
    m_leaveGate->hold();
}

void CMainWindow::releaseLeave()
{
    m_leaveGate->release();
}

// --- quit ---

void CMainWindow::slotQuitApplication()
{
    if (m_quitStarted || m_stopping)
        return;
    // A logout's wait: its question was answered, the pages go anyway.
    if (m_leaving) {
        runQuitSequence();
        return;
    }
    askBeforeLeaving([this] { runQuitSequence(); });
}

void CMainWindow::runQuitSequence()
{
    if (m_quitStarted)
        return;
    m_quitStarted = true;
    // Nothing polls while the pages finish: the main status here, the
    // pages' timers through the signal.
    stopPollingMainStatus();
    if (m_topWidget)
        m_topWidget->setButtonContainerVisible(false);
    setPagesTakeInput(false);
    m_leaveGate->open();
    emit signalBeforeQuit();
    m_leaveGate->proceedWhenFree([this] { finishQuit(); });
    // Still waiting (for the scheduler's days): said over the window.
    if (m_leaveGate->isWaiting() && m_logoutIndicator) {
        m_logoutIndicator->setClosing(true);
        slotShowLogoutIndicator();
    }
}

void CMainWindow::setPagesTakeInput(bool take)
{
    if (m_centralWidget)
        m_centralWidget->setEnabled(take);
}

void CMainWindow::stopOnSignal(const QString &signalName)
{
    // A stop ends the process, whatever restart was asked for.
    const bool restarting = CApplication::getRestartValue();
    CApplication::setRestartValue(false);
    if (m_quitStarted || m_stopping) {
        // A quit's wait (Close's) is bounded as a stop's from now on; what
        // the bound cuts of the quit's own files is said in a line then.
        if (m_quitStarted && !m_stopping && !m_stopBounds->isRunning()) {
            auto line = std::make_shared<StopLine>();
            line->signalName = signalName;
            line->daysKnown = true;
            line->onlyCut = true;
            line->filesKnown = m_quitFileWrites->hasEnded();
            if (!line->filesKnown)
                watchQuitFiles(line);
            watchSettingsSaves(line);
        }
        if (m_quitStarted)
            m_stopBounds->start();
        CLogger::Warning(restarting
                ? QStringLiteral("%1 received while the console restarts: it quits instead").arg(signalName)
                : QStringLiteral("%1 received while the console is already quitting").arg(signalName));
        return;
    }
    // A question nobody may answer is closed first, unanswered (its
    // road stays where it was); the stop goes on once it has returned.
    if (QWidget *question = QApplication::activeModalWidget()) {
        m_stopping = true;
        question->close();
        QTimer::singleShot(0, this, [this, signalName] {
            m_stopping = false;
            if (QWidget *still = QApplication::activeModalWidget())
                still->hide();
            stopOnSignal(signalName);
        });
        return;
    }
    m_stopping = true;
    m_stopBounds->start();
    // The show is copied now and its file written off the GUI thread; the
    // line tells what became of it once the write has ended, or once the
    // stop's bound ran out.
    auto line = std::make_shared<StopLine>();
    line->signalName = signalName;
    CShowEditorWidget *editor = m_centralWidget ? m_centralWidget->showEditor() : nullptr;
    CPlayListEditorWidget *tab = editor ? editor->getCPlayListEditorWidget() : nullptr;
    if (tab && tab->isModified()) {
        auto name = std::make_shared<QString>();
        line->keeping = true;
        const bool keeping = tab->keepForNextLogin(
            [line, name](bool kept, const QString &reason) {
                if (kept) {
                    line->said.append(QStringLiteral("the unsaved %1 kept for the next login").arg(*name));
                } else if (reason == CKeptShowWriter::renamingReason()) {
                    // Cut within its rename: kept or not, nobody knows yet.
                    line->uncertain = true;
                    line->said.append(QStringLiteral("the unsaved %1 perhaps not kept: %2").arg(*name, reason));
                } else {
                    line->said.append(
                        QStringLiteral("the unsaved %1 lost: it could not be kept - %2").arg(*name, reason));
                }
                line->keeping = false;
                logStopWhenKnown(*line);
            },
            name.get());
        if (!keeping) {
            line->keeping = false;
            line->said.append(QStringLiteral("the %1 discarded by the operator").arg(*name));
        }
    }
    auto *scheduler = m_centralWidget && m_loginStage == LoginStage::Working
        ? m_centralWidget->schedulerPage()
        : nullptr;
    line->daysBefore = scheduler ? scheduler->pendingDays() : QList<QDate>();
    QPointer<CSchedulerWidget> days(scheduler);
    connect(
        m_leaveGate, &CLeaveGate::signalFinishing, this,
        [line, days] {
            line->daysLost = days ? days->pendingDays() : QList<QDate>();
            line->daysUnanswered = days ? days->daysAwaitingAnswer() : QList<QDate>();
            line->daysChanged = days ? days->daysChangedOnServer() : QList<QDate>();
            line->daysKnown = true;
            logStopWhenKnown(*line);
        },
        Qt::SingleShotConnection);
    watchQuitFiles(line);
    watchSettingsSaves(line);
    runQuitSequence();
}

void CMainWindow::watchQuitFiles(const std::shared_ptr<StopLine> &line)
{
    // The line tells what the bound cut of the quit's own files once
    // their writes have ended.
    connect(
        m_quitFileWrites, &CQuitFileWrites::signalEnded, this,
        [line](const QStringList &cut) {
            line->filesCut = cut;
            line->filesKnown = true;
            logStopWhenKnown(*line);
        },
        Qt::SingleShotConnection);
}

void CMainWindow::watchSettingsSaves(const std::shared_ptr<StopLine> &line)
{
    // The saves a page asked for that have not ended (a disk that stops
    // answering holds them) are waited for as the quit's own files are, up
    // to the stop's bound, which calls them off.
    CRunningWrites *saves = CRunningWrites::instance();
    saves->keepEnded();
    // What a save ended before could not store; those still running are
    // told as they end, or as the bound cuts them.
    line->settingsNotStored = saves->notStored();
    const auto known = [line, saves] {
        if (line->settingsKnown)
            return;
        line->settingsCut = saves->callOffAndTell();
        line->settingsKnown = true;
        logStopWhenKnown(*line);
    };
    if (!saves->isWriting()) {
        known();
        return;
    }
    connect(saves, &CRunningWrites::signalNoneRunning, this, known, Qt::SingleShotConnection);
    connect(m_stopBounds, &CStopBounds::signalRunOut, this, known, Qt::SingleShotConnection);
}

void CMainWindow::logStopWhenKnown(StopLine &line)
{
    if (line.logged || line.keeping || !line.daysKnown || !line.filesKnown || !line.settingsKnown)
        return;
    line.logged = true;
    if (line.onlyCut && line.filesCut.isEmpty() && line.settingsCut.isEmpty())
        return;
    logStop(line);
}

void CMainWindow::logStop(const StopLine &line)
{
    QList<QDate> saved;
    for (const QDate &day : line.daysBefore) {
        if (!line.daysLost.contains(day))
            saved.append(day);
    }
    QList<QDate> lost;
    QList<QDate> changed;
    for (const QDate &day : line.daysLost) {
        if (line.daysChanged.contains(day))
            changed.append(day);
        else if (!line.daysUnanswered.contains(day))
            lost.append(day);
    }
    QStringList said;
    if (!saved.isEmpty())
        said.append(QStringLiteral("scheduler changes of %1 saved").arg(CSchedulerWidget::dayList(saved)));
    if (!lost.isEmpty())
        said.append(QStringLiteral("scheduler changes of %1 lost: the server did not confirm them")
                        .arg(CSchedulerWidget::dayList(lost)));
    if (!changed.isEmpty())
        said.append(QStringLiteral("scheduler changes of %1 not saved: changed on the server since it was read "
                                   "here")
                        .arg(CSchedulerWidget::dayList(changed)));
    if (!line.daysUnanswered.isEmpty())
        said.append(QStringLiteral("scheduler changes of %1 not confirmed: the console quit before the server "
                                   "answered")
                        .arg(CSchedulerWidget::dayList(line.daysUnanswered)));
    said.append(line.said);
    said.append(line.settingsNotStored);
    said.append(line.settingsCut);
    said.append(line.filesCut);
    bool lostAny = !line.daysLost.isEmpty() || line.uncertain || !line.filesCut.isEmpty()
        || !line.settingsCut.isEmpty() || !line.settingsNotStored.isEmpty();
    for (const QString &part : std::as_const(line.said))
        lostAny = lostAny || part.contains(QStringLiteral(" lost"));
    const QString text = QStringLiteral("%1 received: the console quits - %2")
                             .arg(line.signalName, said.isEmpty() ? QStringLiteral("nothing was unsaved")
                                                                  : said.join(QStringLiteral("; ")));
    if (lostAny)
        CLogger::Warning(text);
    else
        CLogger::Info(text);
}

void CMainWindow::stopBoundRunOut()
{
    m_leaveGate->runOutBound();
    // Not written by now: called off, its file stays as it was; the
    // process ends without it.
    CKeptShowWriter::instance()->callOffUnfinished(
        QStringLiteral("not written within the stop's bound, the file stays as it was"));
    m_quitFileWrites->callOffUnfinished();
}

void CMainWindow::startQuitFileWrites()
{
    QList<CQuitFileWrites::Named> writes;
    QString accessPath;
    QByteArray accessBytes;
    // The document is turned into its bytes here; only the disk write
    // goes to the writes' thread.
    if (CCredentialManager::getInstance()->accessFileToSave(accessPath, accessBytes)) {
        writes.append({QStringLiteral("the access file"), [accessPath, accessBytes](CWriteCallOff *callOff, QString *failure) {
                           return CSettings::WriteFile(accessPath, accessBytes, callOff, failure);
                       }});
    }
    const QRect place = geometry();
    const int state = int(windowState());
    writes.append({QStringLiteral("the window's place"), [place, state](CWriteCallOff *callOff, QString *failure) {
                       return CUtil::saveApplicationPlace(place, state, callOff, failure);
                   }});
    m_quitFileWrites->start(std::move(writes));
}

void CMainWindow::finishQuit()
{
    // Written off the GUI thread: a disk that stops answering holds their
    // thread, and the quit waits for them as for the kept show's file.
    startQuitFileWrites();
    delete m_notificationManager;
    // The request under way is broken off; the worker's end is waited for
    // with the event loop turning, never in a blocking join.
    // A read under way is broken off and not waited for (the reader's end
    // leaves its thread to end by itself).
    CApplication::beginCleanUp();
    m_keptShowReader->stop();
    // A keep's write under way is finished: it holds the operator's work.
    // A stop waits for it, the quit's own files and the workers' end up to
    // its bound, which calls the writes off; a worker still held then (in
    // a connect, a parse, a notification the break-off does not reach) is
    // left running.
    CKeptShowWriter *writer = CKeptShowWriter::instance();
    const auto ready = [this, writer] {
        return m_stopBounds->hasRunOut()
            || (CApplication::cleanUpReady() && !writer->isWriting() && !m_quitFileWrites->isWriting()
                && !CRunningWrites::instance()->isWriting());
    };
    if (ready()) {
        endQuit();
        return;
    }
    // Still writing (a disk that answers slowly, or not at all): the
    // window stays, its pages taking no input, and says what it waits for,
    // rather than vanish while the console still runs.
    if (m_logoutIndicator) {
        m_logoutIndicator->setWritingFiles();
        slotShowLogoutIndicator();
    }
    auto *wait = new QTimer(this);
    wait->setInterval(EngineStopPollMs);
    connect(wait, &QTimer::timeout, this, [ready, wait, this] {
        if (!ready())
            return;
        wait->stop();
        wait->deleteLater();
        endQuit();
    });
    wait->start();
}

void CMainWindow::endQuit()
{
    hide();
    if (m_logoutIndicator)
        m_logoutIndicator->hide();
    // Joined only once ended: a worker a stop's bound left running is not
    // waited for, and the process ends without it (leftWork()).
    s_workerLeftRunning = !CApplication::cleanUpReady();
    if (!s_workerLeftRunning)
        CApplication::cleanUp();
    m_quitDone = true;
    QCoreApplication::quit();
}

void CMainWindow::closeEvent(QCloseEvent *event)
{
    slotQuitApplication();
    // While receivers still finish their work the window stays; the quit
    // sequence hides it.
    if (m_quitDone)
        event->accept();
    else
        event->ignore();
}

void CMainWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    emit windowMoved();
    if (m_notificationManager)
        m_notificationManager->updateNotificationWindow();
}

void CMainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_notificationManager)
        m_notificationManager->updateNotificationWindow();
}
