/*
 * Shows the media server's player and turns clicks into requests. A timer or a page change asks
 * the mediator for the status; the answer returns through a notify method and a queued signal to
 * slotUpdateCurrentStatus, which brings mode, state, position, loaded item and error frame up to
 * date. Play, Pause, Stop and Clear go to m_currentState, which sends the request and may move the
 * page ahead until a status confirms that state or takes the page back. When the loaded item
 * changes, its show or composition details are read by requests of their own.
 */
#include "CPlayerWidget.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CClipItem.h"
#include "CCplInfo.h"
#include "CCredentialManager.h"
#include "CCustomCplItemModel.h"
#include "CCustomShowItemModel.h"
#include "CDataUtil.h"
#include "CErrorMessageMapManager.h"
#include "CIconCache.h"
#include "CLogger.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "COffsetTimeDialog.h"
#include "COffsetTimeDialogFrame.h"
#include "CTimelineValCopyPasteManager.h"
#include "CPlayerClearState.h"
#include "CPlayerProgressBar.h"
#include "CPlayerRecoveryInformation.h"
#include "CPlayerState.h"
#include "CProgressIndicator.h"
#include "CReadFailureText.h"
#include "CShowInfo.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "ICplMediatorInterface.h"
#include "IPlayerMediatorInterface.h"
#include "IShowMediatorInterface.h"
#include "ResultCode.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {
// The title of the loaded item is elided to this width.
constexpr int kTitleWidth = 350;
constexpr int kRingSize = 96;
// The position dialogs accept up to 24 hours.
constexpr unsigned long kMaximumOffsetMs = 86400000;

// Null while there is no mediator manager, so callers test the result. The same holds for
// cplMediator.
IShowMediatorInterface *showMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getShowMediator() : nullptr;
}

ICplMediatorInterface *cplMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getCplMediator() : nullptr;
}

// Without a cache the caller gets a default-built status, not an error.
CMainStatus cachedMainStatus()
{
    CMainStatus status;
    if (CApplication::m_cache)
        CApplication::m_cache->getMainStatus(status);
    return status;
}

} // namespace

// The order matters: the widgets come first because everything after touches them, and the queued
// connections come before the first status request so that its answer finds its slot.
CPlayerWidget::CPlayerWidget(QWidget *parent, int slowPeriodMs, int fastPeriodMs)
    : QFrame(parent)
    , m_slowPollInterval(slowPeriodMs)
    , m_fastPollInterval(fastPeriodMs)
{
    setupUI();
    if (CModelFactory *factory = CModelFactory::instance()) {
        m_cplModel = factory->getCplModel();
        m_showModel = factory->getShowModel();
    }
    if (CApplication::m_smsMediator)
        m_playerMediator = CApplication::m_smsMediator->getPlayerMediator();
    if (m_playerMediator)
        m_playerMediator->addObserver(this);
    // Queued, so the slot runs from the event loop and not inside the mediator's notification. The
    // same goes for the other answers of the mediators.
    connect(this, &CPlayerWidget::signalUpdateCurrentStatus, this, &CPlayerWidget::slotUpdateCurrentStatus,
            Qt::QueuedConnection);
    connect(this, &CPlayerWidget::signalShowDetailedInformation, this, &CPlayerWidget::slotShowDetailedInformation,
            Qt::QueuedConnection);
    connect(this, &CPlayerWidget::signalCplList, this, &CPlayerWidget::slotCplList, Qt::QueuedConnection);
    // A starting point only; the first status replaces it with the server's state.
    m_currentState = CPlayerClearState::instance();
    if (mayReadPlayer() && m_playerMediator) {
        // Each request sent raises this count and each answer lowers it again in
        // slotUpdateCurrentStatus.
        ++m_statusRequestsOutstanding;
        m_playerMediator->getPlayerStatus();
    }

    m_scheduleStatusLabel->setText(CUtil::getSchedulerDisabledText());
    // Arranges the page as cleared until an answer arrives. It needs the state set above, and it
    // runs before the status text and icon are reset below.
    m_currentState->resetPlayerState(this, PlayerState::Cleared);
    m_statusText.clear();
    m_currentStatusIconLabel->hide();
    m_btnSlaveMode->hide();
    if (m_showModel)
        m_showModel->refreshShowList();

    connect(this, &CPlayerWidget::signalRecoveryInformation, this, &CPlayerWidget::slotPlayerRecoveryInformation,
            Qt::QueuedConnection);
    // The operator's commands: a refusal, or a connection that dropped on
    // the way, reaches the screen; the polled state shows the rest.
    for (auto commandAnswer : {&CPlayerWidget::signalPlayStatus, &CPlayerWidget::signalPauseStatus,
             &CPlayerWidget::signalStopStatus, &CPlayerWidget::signalClearStatus,
             &CPlayerWidget::signalSelectClipStatus, &CPlayerWidget::signalRecoverStatus}) {
        // The page is the context object, so the connection ends with the page. Success stays
        // silent because the next status shows the effect.
        connect(
            this, commandAnswer, this,
            [](int result) {
                if (result != ResultCode::Success)
                    CNotificationManager::instance()->showRequestFailure(result);
            },
            Qt::QueuedConnection);
    }
    connect(m_playListButton, &QPushButton::clicked, this, &CPlayerWidget::slotShowPlayerList);
    connect(m_playButton, &QPushButton::clicked, this, &CPlayerWidget::slotPlayClip);
    connect(m_pauseButton, &QPushButton::clicked, this, &CPlayerWidget::slotPauseClip);
    connect(m_stopButton, &QPushButton::clicked, this, &CPlayerWidget::slotStopClip);
    connect(m_clearButton, &QPushButton::clicked, this, &CPlayerWidget::slotClearPlayer);
    connect(m_selectButton, &QPushButton::clicked, this, &CPlayerWidget::slotShowClipList);
    connect(m_scheduleModeButton, &QPushButton::clicked, this, &CPlayerWidget::slotEnableDisableScheduler);
    connect(m_btnRepeat, &QPushButton::clicked, this, &CPlayerWidget::slotSetLoopOn);
    connect(m_btnSlaveMode, &QPushButton::clicked, this, &CPlayerWidget::slotSetSlaveActive);
    connect(m_btnTimeCode, &QPushButton::clicked, this, &CPlayerWidget::slotShowTimeCodePopup);
    // Only the Stop and Pause rings are connected: these two wait for a confirming second click,
    // while Play acts on the first.
    connect(m_stopButtonAnimation, &CCustomButtonAnimation::signalAnimationStop, this,
            &CPlayerWidget::slotAnimationTimerTimeOut);
    connect(m_pauseButtonAnimation, &CCustomButtonAnimation::signalAnimationStop, this,
            &CPlayerWidget::slotAnimationTimerTimeOut);
    connect(m_progressBar, &CPlayerProgressBar::signalChangePlayerPosition, this,
            &CPlayerWidget::slotChangePlayerPosition);
    connect(m_progressBar, &CPlayerProgressBar::signalSliderPositionChange, this,
            &CPlayerWidget::slotSliderPositionChange);
    connect(m_progressBar, &CPlayerProgressBar::signalShowSetPositiondialog, this,
            &CPlayerWidget::slotShowSetPositiondialog);
    connect(m_btnPlayerRecovery, &QPushButton::clicked, this, &CPlayerWidget::slotRecoverPlayer);
    if (m_showModel)
        connect(m_showModel, &CCustomShowItemModel::signalModelRefreshed, this, &CPlayerWidget::slotUpdateShowInfo);
    // Fills the schedule line and the mode buttons from the cached main status instead of waiting
    // for the next update.
    mainStatusUpdateNotification();
}

// The mediators hold this page as an observer and would otherwise notify a destroyed object. The
// page leaves the show and composition mediators too, since a read may still be out.
CPlayerWidget::~CPlayerWidget()
{
    if (m_timerId)
        killTimer(m_timerId);
    if (m_playerMediator)
        m_playerMediator->removeObserver(this);
    if (IShowMediatorInterface *shows = showMediator())
        shows->removeObserver(this);
    if (ICplMediatorInterface *cpls = cplMediator())
        cpls->removeObserver(this);
}

QPushButton *CPlayerWidget::makeButton(const char *objectName, const QString &text)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(objectName));
    button->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    return button;
}

// The layout makes the button a child of its ring, so hiding a ring also hides its button;
// changeState relies on this to swap Play and Pause.
CCustomButtonAnimation *CPlayerWidget::makeRing(QPushButton *button)
{
    auto *ring = new CCustomButtonAnimation(kRingSize, kRingSize, this);
    ring->setObjectName(QStringLiteral("m_customButtonAnimation"));
    auto *layout = new QHBoxLayout(ring);
    // At 96 by 96 pixels, margins of 8 on each side leave 80 by 80 for the button.
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(button);
    return ring;
}

// Creates every widget first and places them afterwards. The calls that use stack indexes
// elsewhere depend on the order in which pages are added here.
void CPlayerWidget::setupUI()
{
    m_playButton = makeButton("m_playButton");
    m_pauseButton = makeButton("m_pauseButton");
    m_stopButton = makeButton("m_stopButton");
    m_clearButton = makeButton("m_clearButton");
    m_selectButton = makeButton("m_selectButton");
    m_scheduleModeButton = makeButton("m_scheduleModeButton");
    // A dynamic property that style sheets can select on. changePlayerMode changes it and must
    // call refreshStyle for the change to show.
    m_scheduleModeButton->setProperty("scheduleMode", QStringLiteral("off"));
    m_btnRepeat = makeButton("m_btnRepeat");
    m_btnRepeat->setCheckable(true);
    m_btnSlaveMode = makeButton("m_btnSlaveMode");
    m_btnSlaveMode->setCheckable(true);
    m_playButtonAnimation = makeRing(m_playButton);
    m_pauseButtonAnimation = makeRing(m_pauseButton);
    m_stopButtonAnimation = makeRing(m_stopButton);

    m_progressBar = new CPlayerProgressBar;
    m_progressBar->setObjectName(QStringLiteral("m_progressBar"));
    // The bar counts whole seconds; updatePlayerStatus sets its maximum once a duration is known.
    m_progressBar->setMinimum(0);
    m_progressBar->setTextVisible(false);

    m_currentClipNameLabel = new QLabel(this);
    m_currentClipNameLabel->setObjectName(QStringLiteral("m_currentClipNameLabel"));
    m_currentClipNameLabel->setTextFormat(Qt::PlainText);
    m_currentStatusLabel = new QLabel(this);
    m_currentStatusLabel->setObjectName(QStringLiteral("m_currentStatusLabel"));
    m_currentStatusLabel->setTextFormat(Qt::PlainText);
    m_currentStatusIconLabel = new QLabel(this);
    m_currentStatusIconLabel->setObjectName(QStringLiteral("m_currentStatusIconLabel"));
    m_statusSpinner = new CProgressIndicator(m_currentStatusIconLabel);
    m_statusSpinner->setObjectName(QStringLiteral("m_statusSpinner"));
    auto *spinnerLayout = new QHBoxLayout(m_currentStatusIconLabel);
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    spinnerLayout->addWidget(m_statusSpinner);
    m_btnTimeCode = makeButton("m_btnTimeCode", QStringLiteral("00:00:00/00:00:00"));
    m_playListButton = makeButton("m_playListButton");
    // Shown only once a show or a composition is loaded, by checkCorrectPlayerItem or setClipIcon.
    m_playListButton->hide();

    m_progressBarFrame = new QFrame(this);
    m_progressBarFrame->setObjectName(QStringLiteral("m_progressBarFrame"));
    auto *barLayout = new QVBoxLayout(m_progressBarFrame);
    barLayout->setContentsMargins(10, 0, 10, 0);
    barLayout->setSpacing(0);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_playListButton);
    titleRow->addSpacing(5);
    titleRow->addWidget(m_currentClipNameLabel);
    titleRow->addStretch();
    titleRow->addWidget(m_btnTimeCode);
    barLayout->addLayout(titleRow);
    barLayout->addSpacing(10);
    barLayout->addWidget(m_progressBar);
    barLayout->addSpacing(10);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(m_currentStatusIconLabel);
    statusRow->addWidget(m_currentStatusLabel);
    statusRow->addStretch();
    statusRow->addWidget(m_btnSlaveMode);
    statusRow->addSpacing(10);
    barLayout->addLayout(statusRow);

    m_errorStack = new QStackedWidget(this);
    m_errorStack->setObjectName(QStringLiteral("m_errorStack"));
    m_frameErrorBox = new QFrame;
    // The style sheets in setErrorFrameColorAndIcon select this object name, so the two must
    // change together.
    m_frameErrorBox->setObjectName(QStringLiteral("m_frameErrorBox"));
    m_btnErrorIcon = new QPushButton(m_frameErrorBox);
    m_btnErrorIcon->setObjectName(QStringLiteral("m_btnErrorIcon"));
    m_lblPlayerError = new QLabel(m_frameErrorBox);
    m_lblPlayerError->setObjectName(QStringLiteral("m_lblPlayerError"));
    m_lblPlayerError->setWordWrap(true);
    m_lblPlayerError->setTextFormat(Qt::PlainText);
    m_btnPlayerRecovery = new QPushButton(tr("Recover"), m_frameErrorBox);
    m_btnPlayerRecovery->setObjectName(QStringLiteral("m_btnPlayerRecovery"));
    m_btnPlayerRecovery->hide();
    auto *errorLayout = new QHBoxLayout(m_frameErrorBox);
    errorLayout->addWidget(m_btnErrorIcon);
    errorLayout->addWidget(m_lblPlayerError, 1);
    errorLayout->addWidget(m_btnPlayerRecovery);
    m_frameErrorBoxEmpty = new QFrame;
    m_frameErrorBoxEmpty->setObjectName(QStringLiteral("m_frameErrorBoxEmpty"));
    // The error box is index 0 and the empty frame index 1. displayError and
    // showSelectedShowUnread switch by these numbers.
    m_errorStack->addWidget(m_frameErrorBox);
    m_errorStack->addWidget(m_frameErrorBoxEmpty);
    m_errorStack->setCurrentIndex(1);

    m_inputStack = new QStackedWidget(this);
    m_inputStack->setObjectName(QStringLiteral("m_inputStack"));
    auto *emptyFrame = new QFrame;
    emptyFrame->setObjectName(QStringLiteral("emptyFrame"));
    m_frameSelectedInput = new QFrame;
    m_frameSelectedInput->setObjectName(QStringLiteral("m_frameSelectedInput"));
    auto *inputLayout = new QHBoxLayout(m_frameSelectedInput);
    auto *inputLabel = new QLabel(tr("Media Player input is not selected"), m_frameSelectedInput);
    inputLayout->addWidget(inputLabel);
    inputLayout->addStretch();
    // Index 0 is the empty frame, index 1 the text about the missing input; displayError chooses
    // between them.
    m_inputStack->addWidget(emptyFrame);
    m_inputStack->addWidget(m_frameSelectedInput);

    auto *transportRow = new QHBoxLayout;
    transportRow->setContentsMargins(50, 0, 50, 0);
    transportRow->addWidget(m_selectButton);
    transportRow->addWidget(m_clearButton);
    transportRow->addStretch();
    transportRow->addWidget(m_stopButtonAnimation);
    transportRow->addWidget(m_pauseButtonAnimation);
    transportRow->addWidget(m_playButtonAnimation);
    transportRow->addStretch();
    transportRow->addWidget(m_scheduleModeButton);
    transportRow->addWidget(m_btnRepeat);

    m_schedulerFrame = new QFrame(this);
    m_schedulerFrame->setObjectName(QStringLiteral("m_schedulerFrame"));
    m_nextScheduleItemLabel = new QLabel(m_schedulerFrame);
    m_nextScheduleItemLabel->setObjectName(QStringLiteral("m_nextScheduleItemLabel"));
    // The server's titles are shown as they are, never as markup.
    m_nextScheduleItemLabel->setTextFormat(Qt::PlainText);
    m_scheduleStatusLabel = new QLabel(m_schedulerFrame);
    m_scheduleStatusLabel->setObjectName(QStringLiteral("m_scheduleStatusLabel"));
    auto *schedulerLayout = new QVBoxLayout(m_schedulerFrame);
    schedulerLayout->setSpacing(0);
    schedulerLayout->setContentsMargins(0, 0, 0, 0);
    schedulerLayout->addWidget(m_nextScheduleItemLabel);
    schedulerLayout->addWidget(m_scheduleStatusLabel);
    auto *schedulerRow = new QHBoxLayout;
    schedulerRow->addStretch(3);
    schedulerRow->addWidget(m_schedulerFrame, 2);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_errorStack, 1, 0);
    grid->addWidget(m_inputStack, 2, 0);
    // The progress frame spans rows 3 to 6, the transport buttons 7 and 8, the schedule 9 and 10.
    // Row 11 is empty and takes the spare height.
    grid->addWidget(m_progressBarFrame, 3, 0, 4, 1);
    grid->addLayout(transportRow, 7, 0, 2, 1);
    grid->addLayout(schedulerRow, 9, 0, 2, 1);
    grid->setRowStretch(11, 1);

    // Comes last because it sets buttons made above. The constructor has not yet set
    // m_currentState at this point, so the state is not arranged here.
    slotUpdateRights();
}

// Asks for read-write access each time and keeps no copy, so a change of user counts from the next
// call on.
bool CPlayerWidget::allowed(const char *group) const
{
    return CCredentialManager::getInstance()->IsAllowed(QLatin1String(group), AccessLevel::ReadWrite);
}

// Read access is enough to follow the player. Status requests and polling depend on it, separately
// from the right to change the player.
bool CPlayerWidget::mayReadPlayer() const
{
    return CCredentialManager::getInstance()->IsAllowed(QStringLiteral("player"), AccessLevel::Read);
}

// Takes away what the user may not do, then lets the player's last reported state bring back what
// is allowed. Without that last step a button switched off for one user would stay off for the
// next until the state is arranged again.
void CPlayerWidget::slotUpdateRights()
{
    // A user who may only read the player follows it on a disabled page:
    // every control on it changes the player.
    setEnabled(allowed("player"));
    if (!allowed("player.play"))
        m_playButton->setEnabled(false);
    if (!allowed("player.pause"))
        m_pauseButton->setEnabled(false);
    if (!allowed("player.stop"))
        m_stopButton->setEnabled(false);
    if (!allowed("player.clear"))
        m_clearButton->setEnabled(false);
    // Set in both directions here, unlike the four buttons above, which are only switched off and
    // left to the state to enable.
    m_selectButton->setEnabled(allowed("player.clipSelection"));
    updateModeRights();
    // The controls the new rights allow come back as the player's state
    // has them (the state's own enables ask the rights again).
    if (m_currentState && int(m_lastPlayerState) >= 0 && int(m_lastPlayerState) <= 12)
        m_currentState->resetPlayerState(this, m_lastPlayerState);
}

void CPlayerWidget::updateModeRights()
{
    // The mode buttons change how the server runs the player: they need
    // the right to change the mode as well as the page's own.
    const bool modes = allowed("player.changeMode");
    if (!modes) {
        m_scheduleModeButton->setEnabled(false);
        m_btnRepeat->setEnabled(false);
        m_btnSlaveMode->setEnabled(false);
        return;
    }
    m_btnSlaveMode->setEnabled(true);
    // Repeat is a variant of manual mode, so it has no use while a schedule or a master runs the
    // player.
    m_btnRepeat->setEnabled(m_playerMode == PlayerMode::Manual || m_playerMode == PlayerMode::ManualRepeat);
    m_scheduleModeButton->setEnabled(m_playerMode != PlayerMode::Slave);
}

// The right is asked here, so the states can call this without knowing the user. Without the right
// the button keeps its present setting.
void CPlayerWidget::enablePlayButton()
{
    if (allowed("player.play"))
        m_playButton->setEnabled(true);
}

void CPlayerWidget::disablePlayButton() { m_playButton->setEnabled(false); }

void CPlayerWidget::enablePauseButton()
{
    if (allowed("player.pause"))
        m_pauseButton->setEnabled(true);
}

void CPlayerWidget::disablePauseButton() { m_pauseButton->setEnabled(false); }

void CPlayerWidget::enableStopButton()
{
    if (allowed("player.stop"))
        m_stopButton->setEnabled(true);
}

// Does not always disable: away from position 0 the button stays usable for a user who may stop,
// so that a stopped or paused item can be sent back to its start. At position 0 it goes off. Code
// that needs Stop off in any case must call setEnabled(false) itself, as changePlayerMode does.
void CPlayerWidget::disableStopButton()
{
    m_stopButton->setEnabled(m_currentPosition != 0 && allowed("player.stop"));
}

void CPlayerWidget::enableClearButton()
{
    if (allowed("player.clear"))
        m_clearButton->setEnabled(true);
}

void CPlayerWidget::disableClearButton() { m_clearButton->setEnabled(false); }

// Changes no button of this page; the selection controls follow the signal. Switching them off
// needs no right, switching them on does.
void CPlayerWidget::enableShowCplListButton()
{
    if (allowed("player.clipSelection"))
        emit signalSelectionMode(true);
}

void CPlayerWidget::disableShowCplListButton() { emit signalSelectionMode(false); }

// Leaves m_playListButton as it is and only signals that the shown playlist is to be cleared.
void CPlayerWidget::disablePlayListButton() { emit signalClearPlayListShow(); }

void CPlayerWidget::enablePlayListButton() { m_playListButton->setEnabled(true); }

void CPlayerWidget::enableSeekPlayer()
{
    // Seeking moves the player: the page's read-write right.
    if (!allowed("player")) {
        disableSeekPlayer();
        return;
    }
    m_btnTimeCode->setEnabled(true);
    m_progressBar->setEnabled(true);
    m_progressBar->setDragEnable(true);
}

// The time button opens the position dialogs, so it goes off along with the bar; otherwise a seek
// could still be started there.
void CPlayerWidget::disableSeekPlayer()
{
    m_btnTimeCode->setEnabled(false);
    m_progressBar->setEnabled(false);
    m_progressBar->setDragEnable(false);
}

// The button sits inside the error box, so it is seen only while that box is the current page of
// m_errorStack.
void CPlayerWidget::showRecoveryButton(bool show) { m_btnPlayerRecovery->setVisible(show); }

// With false the frame is emptied even if it holds an error. After a status, displayError runs
// later than the state's manageState and puts a remaining error back.
void CPlayerWidget::showRecoveryMessage(bool show)
{
    m_recoveryMessageShown = show;
    if (show) {
        // An error already in the frame stays.
        if (m_errorStack->currentWidget() == m_frameErrorBox)
            return;
        m_lblPlayerError->setText(tr("The player crashed while a show was playing. Press the \"Recover\" button "
                                     "to reload the show at the last known position."));
        setErrorFrameColorAndIcon(0, true);
        m_errorStack->setCurrentWidget(m_frameErrorBox);
    } else if (m_errorStack->currentWidget() != m_frameErrorBoxEmpty) {
        m_errorStack->setCurrentWidget(m_frameErrorBoxEmpty);
    }
}

void CPlayerWidget::getPlayerRecoveryInformation()
{
    if (m_playerMediator)
        m_playerMediator->getPlayerRecoveryInformation();
}

void CPlayerWidget::notifyPlayerRecoveryInformation(int result, CPlayerRecoveryInformation &information)
{
    emit signalRecoveryInformation(result, information);
}

// A failed read keeps the information received before.
void CPlayerWidget::slotPlayerRecoveryInformation(int result, CPlayerRecoveryInformation information)
{
    if (result == ResultCode::Success)
        m_recoveryInformation = information;
}

// Goes straight to the mediator and not through m_currentState. The page is not moved ahead; the
// next status shows that recovery has begun.
void CPlayerWidget::slotRecoverPlayer()
{
    if (m_playerMediator && allowed("player"))
        m_playerMediator->recover();
}

// While the user drags the slider, the position from the server must not pull it away or overwrite
// the time being chosen.
void CPlayerWidget::setTimecodeValue()
{
    if (m_progressBar->isDragActive())
        return;
    m_timecodeText = CUtil::millSecondsToTimeFormat(m_currentPosition);
    setSliderPosition(qint64(m_currentPosition));
}

// Takes milliseconds while the bar works in seconds: 61500 puts the slider at 61, but the time
// text and m_sliderPosition keep the full 61500. A negative value counts as 0.
void CPlayerWidget::setSliderPosition(long long positionMs)
{
    const quint64 position = positionMs > 0 ? quint64(positionMs) : 0;
    m_progressBar->setSliderPosition((unsigned long)(position / 1000));
    slotSliderPositionChange((unsigned long)position);
    m_sliderPosition = qint64(position);
}

// Also called by the bar during a drag. It changes the time text only, not m_currentPosition,
// which remains the server's.
void CPlayerWidget::slotSliderPositionChange(unsigned long positionMs)
{
    m_timecodeText = CUtil::millSecondsToTimeFormat(positionMs);
    updateTimecodeButton();
}

void CPlayerWidget::updateTimecodeButton()
{
    m_btnTimeCode->setText(m_timecodeText + QStringLiteral(" / ") + CUtil::millSecondsToTimeFormat(m_duration));
}

void CPlayerWidget::setPlayButtonStatus(CCustomButtonAnimation::ButtonAnimationState status)
{
    m_playButtonAnimation->setButtonStatus(status);
}

void CPlayerWidget::setPauseButtonStatus(CCustomButtonAnimation::ButtonAnimationState status)
{
    m_pauseButtonAnimation->setButtonStatus(status);
}

void CPlayerWidget::setStopButtonStatus(CCustomButtonAnimation::ButtonAnimationState status)
{
    m_stopButtonAnimation->setButtonStatus(status);
}

// The spinner is a child of the icon label, so the label must be shown for the animation to be
// seen.
void CPlayerWidget::showTransitionAnimation()
{
    m_statusSpinner->startAnimation();
    m_currentStatusIconLabel->show();
}

void CPlayerWidget::hideTransitionAnimation()
{
    m_statusSpinner->stopAnimation();
    m_currentStatusIconLabel->hide();
}

// Sets the state and swaps the buttons, nothing more; the other controls are the work of
// manageState. The state must not be null.
void CPlayerWidget::changeState(CPlayerState *state)
{
    m_currentState = state;
    // Play and Pause share one place in the transport row.
    const bool playing = state->getStateName() == QLatin1String("PlayerPlayState");
    // Depends on the exact text that the play state returns from getStateName. In all other
    // states, the paused one included, Play is shown.
    m_pauseButtonAnimation->setVisible(playing);
    m_playButtonAnimation->setVisible(!playing);
}

QString CPlayerWidget::slotGetPlayerState() const
{
    return m_currentState ? m_currentState->getStateName() : QString();
}

// The signal carries a copy, because the slot runs after the mediator's call has returned. A
// missing status becomes a default-built one, and the result code tells the slot whether to use
// it.
void CPlayerWidget::notifyPlayerStatus(int result, CPlayerStatus *status)
{
    emit signalUpdateCurrentStatus(result, status ? *status : CPlayerStatus());
}

// The one way to ask after construction: it sends nothing without the read right or once polling
// has ended for good.
void CPlayerWidget::requestPlayerStatus()
{
    if (m_playerMediator && mayReadPlayer() && !m_pollingEnded) {
        ++m_statusRequestsOutstanding;
        m_playerMediator->getPlayerStatus();
    }
}

void CPlayerWidget::slotUpdateShowInfo()
{
    requestPlayerStatus();
}

// Refreshes what depends on the main status: the slave button, the schedule button, the next show
// and, after a lost connection, the polling.
void CPlayerWidget::mainStatusUpdateNotification()
{
    const CMainStatus status = cachedMainStatus();
    m_btnSlaveMode->setVisible(status.isConfiguredAsASlave());
    // Also brings back the button that slotEnableDisableScheduler switched off when it sent a mode
    // change.
    if (status.getPlayerMode() != PlayerMode::Slave && allowed("player.changeMode"))
        m_scheduleModeButton->setEnabled(true);
    // A start outside the dates that can be shown is not shown as the
    // nearest date that can.
    QString date;
    const qint64 nextStart = status.getNextScheduleStartTime();
    // A start that has passed leaves the date empty, so a title alone gives "Next show: " followed
    // by the title on the next line.
    if (nextStart >= status.getLocalTimeWithTimeZoneDiff() && CDataUtil::isShowableInstant(nextStart))
        date = CUtil::secondsToDateTimeFormat(nextStart, Qt::UTC);
    const QString title = CUtil::cutToOneLine(status.getNextScheduleContentTitleText());
    if (title.isEmpty())
        m_nextScheduleItemLabel->setText(tr("No scheduled show"));
    else
        m_nextScheduleItemLabel->setText(tr("Next show") + QStringLiteral(": %1\n%2").arg(date, title));
    // The connection is back: polling resumes at the period it had.
    if (m_pollingInterrupted && !m_pollingEnded && mayReadPlayer()) {
        m_pollingInterrupted = false;
        resetTimer(m_currentPollInterval);
    }
}

// Replaces the running timer, so that two never poll side by side. The interval is remembered,
// which lets mainStatusUpdateNotification resume at the same pace.
void CPlayerWidget::resetTimer(int intervalMs)
{
    m_pollingInterrupted = false;
    if (m_timerId)
        killTimer(m_timerId);
    m_timerId = startTimer(intervalMs);
    m_currentPollInterval = intervalMs;
}

void CPlayerWidget::stopPollingPlayerStatus()
{
    if (m_timerId)
        killTimer(m_timerId);
    // 0 means that no timer runs; timerEvent and resetTimer test for it. m_currentPollInterval is
    // kept for a later resume.
    m_timerId = 0;
}

// Ends polling for good, unlike a lost connection: requestPlayerStatus, page changes and main
// status updates all check m_pollingEnded, and nothing here resets it.
void CPlayerWidget::slotStopPolling()
{
    m_pollingEnded = true;
    stopPollingPlayerStatus();
}

void CPlayerWidget::slotManagePlayerShowHideActions(int secondLastIndex, int lastIndex, int currentIndex)
{
    Q_UNUSED(secondLastIndex) Q_UNUSED(lastIndex)
    if (m_pollingEnded || !mayReadPlayer())
        return;
    // On these two pages the status is asked for at once and then at the fast period, so the user
    // does not look at old data until the first tick. Elsewhere the slow period is enough.
    if (currentIndex == 3 || currentIndex == 4) {
        requestPlayerStatus();
        resetTimer(m_fastPollInterval);
    } else {
        resetTimer(m_slowPollInterval);
    }
}

void CPlayerWidget::timerEvent(QTimerEvent *event)
{
    // Only the polling timer counts.
    if (event->timerId() != m_timerId || !m_timerId)
        return;
    // A tick sends a request only if an answer has come since the last one. With a server slower
    // than the period, ticks pass unused instead of piling up requests.
    if (m_statusAnswered) {
        m_statusAnswered = false;
        requestPlayerStatus();
    }
}

// Takes each status answer. A failed one leaves the displayed player as it was; only a successful
// one reaches updatePlayerStatus and displayError.
void CPlayerWidget::slotUpdateCurrentStatus(int result, CPlayerStatus status)
{
    // Set before the result is looked at: if a failure left it false, timerEvent would wait for an
    // answer that has already come.
    m_statusAnswered = true;
    m_statusRequestsOutstanding = qMax(0, m_statusRequestsOutstanding - 1);
    if (result == ResultCode::TransportFailure) {
        // The main window reports the lost connection; the next page change
        // or main status starts polling again. The page stays an observer,
        // so that what it shows never goes stale behind its buttons.
        stopPollingPlayerStatus();
        // Tells mainStatusUpdateNotification that polling stopped because of the connection and
        // may start again.
        m_pollingInterrupted = true;
        return;
    }
    if (result != ResultCode::Success) {
        if (CNotificationManager *notifications = CNotificationManager::instance())
            notifications->showNotificationForErrorCode(result);
        return;
    }
    updatePlayerStatus(status);
    // Must follow updatePlayerStatus: it reads the state and the error text set there, and it
    // refills an error frame that the state's manageState may have emptied.
    displayError(status);
}

// Applies one good status. The mode goes first, since a state asks the page's mode before it
// arranges the transport controls; position and duration come before the regular state check,
// which displays them.
void CPlayerWidget::updatePlayerStatus(const CPlayerStatus &status)
{
    m_doesSelectionRequireMasterSlaveSync = status.getDoesSelectionRequireMasterSlaveSyncs();
    if (status.getMode() != m_playerMode) {
        changePlayerMode(status.getMode());
        // changePlayerMode has just switched controls off, so the state has to be arranged again
        // for the new mode even if the state itself is unchanged.
        changePlayerState(status);
    }
    m_currentPosition = status.getCurrentPositionInMilliseconds();
    m_duration = status.getDurationInMilliseconds();
    // Without a duration the bar keeps its former maximum. Seconds are capped at INT_MAX because
    // the bar takes an int.
    if (m_duration > 0)
        m_progressBar->setMaximum(int(qMin<quint64>(m_duration / 1000, quint64(INT_MAX))));
    const PlayerState state = status.getState();
    // A request the server did not carry out (refused, or answered by a
    // status sent before it) leaves the page ahead in the state it led to;
    // the server's unchanged state then takes the page back.
    const CPlayerState *reported = CPlayerState::stateFor(state);
    const bool aheadOfServer = reported && reported != m_currentState;
    // Three reasons to arrange the page: the server's state changed, the page is ahead of it, or
    // the player is stopped. Stopped is arranged at each status so that a position changed while
    // stopped reaches the slider and the Stop button.
    if (state != m_lastPlayerState || state == PlayerState::Stopped || aheadOfServer) {
        changePlayerState(status);
    } else if (state == PlayerState::Playing) {
        m_timecodeText = CUtil::millSecondsToTimeFormat(m_currentPosition);
        emit signalShowCurrentPlayerState(uint(m_currentPosition), state, status.getMode());
    }
    updateTimecodeButton();
    m_progressBar->setValue(int(qMin<quint64>(m_currentPosition / 1000, quint64(INT_MAX))));
    // While a selection is under way the page keeps the item and title it had; the loaded item is
    // taken over by the first status after that.
    if (state != PlayerState::SelectionInProgress) {
        checkCorrectPlayerItem(status);
        m_currentClipNameLabel->setText(CUtil::getElidedText(status.getTitle(), kTitleWidth));
    }
    m_currentStatusLabel->setText(CUtil::getPlayerStateName(state));
    m_editRate = editRateOf(status.getCurrentClipEditRate());
    m_allowedStartPosition = status.getAllowedStartPositioninMS();
    // The bar takes seconds, the dialog below milliseconds.
    m_progressBar->setAllowedStartingPosition((unsigned long)(m_allowedStartPosition / 1000));
    // A dialog made earlier follows the limit; one made later receives it in offsetDialog.
    if (m_offsetDialog)
        m_offsetDialog->setSpinnerMinValues((long long)m_allowedStartPosition);
}

// "n d" with d > 0 gives n / d rounded ("24000 1001" is 24 frames per
// second); one number is taken as it is; anything else gives 0.
int CPlayerWidget::editRateOf(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool numeratorOk = false;
    bool denominatorOk = false;
    if (parts.size() == 1) {
        const int rate = parts.at(0).toInt(&numeratorOk);
        return numeratorOk && rate > 0 ? rate : 0;
    }
    if (parts.size() != 2)
        return 0;
    const qint64 numerator = parts.at(0).toLongLong(&numeratorOk);
    const qint64 denominator = parts.at(1).toLongLong(&denominatorOk);
    if (!numeratorOk || !denominatorOk || numerator < 0 || denominator <= 0)
        return 0;
    // Half the denominator is added to round to the nearest: (24000 + 500) / 1001 gives 24, where
    // plain division would give 23. In the same way "30000 1001" gives 30.
    return int((numerator + denominator / 2) / denominator);
}
// Records the server's state and lets its state object arrange the page. The position must already
// be set if the new one is to be shown.
void CPlayerWidget::changePlayerState(const CPlayerStatus &status)
{
    const PlayerState state = status.getState();
    // Recorded before the range test, so displayError and the next comparison see even a value
    // that has no state object.
    m_lastPlayerState = state;
    if (int(state) < 0 || int(state) > 12)
        return;
    if (state == PlayerState::Paused)
        m_selectedItemType = status.getSelectionType();
    // Called on the old state object, but it makes the reported one current; from here on
    // m_currentState is the new state.
    m_currentState->resetPlayerState(this, state);
    if (state == PlayerState::Playing)
        m_timecodeText = CUtil::millSecondsToTimeFormat(m_currentPosition);
    m_statusText = CUtil::getPlayerStateName(state);
    // For Playing the same signal is sent by updatePlayerStatus, at statuses that leave the state
    // unchanged.
    if (state == PlayerState::Stopped)
        emit signalShowCurrentPlayerState(uint(m_currentPosition), state, status.getMode());
}

// Sets the controls that depend on who runs the player. The caller arranges the state afterwards,
// which brings back the transport controls in the manual modes and leaves them off in Scheduled
// and Slave.
void CPlayerWidget::changePlayerMode(PlayerMode mode)
{
    m_playerMode = mode;
    // Off in every mode at first; a state that allows seeking turns it on again through
    // enableSeekPlayer.
    m_progressBar->setDragEnable(false);
    const bool modeRight = allowed("player.changeMode");
    switch (mode) {
    case PlayerMode::Manual:
        m_scheduleModeButton->setProperty("scheduleMode", QStringLiteral("off"));
        m_scheduleStatusLabel->setText(CUtil::getSchedulerDisabledText());
        m_nextScheduleItemLabel->clear();
        m_btnRepeat->setEnabled(modeRight);
        m_btnRepeat->setChecked(false);
        m_btnSlaveMode->setChecked(false);
        emit signalSelectionMode(true);
        break;
    case PlayerMode::Scheduled:
        disablePlayButton();
        disableStopButton();
        // Needed after disableStopButton, which leaves Stop enabled away from position 0. A
        // running schedule must not be stopped from here.
        m_stopButton->setEnabled(false);
        disablePauseButton();
        disableClearButton();
        disableSeekPlayer();
        m_scheduleModeButton->setProperty("scheduleMode", QStringLiteral("on"));
        m_scheduleStatusLabel->clear();
        m_btnRepeat->setChecked(false);
        m_btnRepeat->setEnabled(false);
        m_btnSlaveMode->setChecked(false);
        emit signalSelectionMode(false);
        break;
    case PlayerMode::ManualRepeat:
        m_scheduleStatusLabel->setText(CUtil::getSchedulerDisabledText());
        m_nextScheduleItemLabel->clear();
        m_btnRepeat->setEnabled(modeRight);
        m_btnRepeat->setChecked(true);
        m_btnSlaveMode->setChecked(false);
        break;
    case PlayerMode::Slave:
        disablePlayButton();
        m_stopButton->setEnabled(false);
        disablePauseButton();
        disableClearButton();
        disableSeekPlayer();
        // A slave cannot be put on a schedule from this page; mainStatusUpdateNotification and
        // updateModeRights also leave the button off in this mode.
        m_scheduleModeButton->setEnabled(false);
        m_scheduleModeButton->setProperty("scheduleMode", QStringLiteral("disabled"));
        m_scheduleStatusLabel->clear();
        m_btnRepeat->setChecked(false);
        m_btnRepeat->setEnabled(false);
        m_btnSlaveMode->setChecked(true);
        emit signalSelectionMode(false);
        break;
    }
    // Qt does not apply style rules again when a dynamic property changes, so the new scheduleMode
    // value would not show without this.
    refreshStyle(m_scheduleModeButton);
}

void CPlayerWidget::refreshStyle(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

// Bridges the time until the server answers: the next good status writes the reported state over
// this text.
void CPlayerWidget::showTransitionText(PlayerState state)
{
    m_statusText = CUtil::getPlayerTransitionStateName(state);
    showTransitionAnimation();
    m_currentStatusLabel->setText(m_statusText);
}

void CPlayerWidget::slotPlayClip()
{
    m_playButtonAnimation->setButtonStatus(CCustomButtonAnimation::ButtonTransition);
    // Judged by the server's last state, not by m_currentState, which may be ahead of it.
    showTransitionText(m_lastPlayerState == PlayerState::Paused ? PlayerState::PreparingToResume
                                                                 : PlayerState::Playing);
    m_currentState->play(this);
}

void CPlayerWidget::slotPauseClip() { confirmTransport(PlayerState::Paused); }

void CPlayerWidget::slotStopClip() { confirmTransport(PlayerState::Stopped); }

// Pause and Stop: the first click arms the ring's one-second confirmation,
// a second click within it acts; the other button waits meanwhile.
void CPlayerWidget::confirmTransport(PlayerState action)
{
    const bool pause = action == PlayerState::Paused;
    CCustomButtonAnimation *ring = pause ? m_pauseButtonAnimation : m_stopButtonAnimation;
    // 0 stands for no click waiting. Pause stores its action and starts its ring; Stop is then
    // ignored by the test below; a second Pause sends the request and sets the value back to 0.
    if (m_pendingConfirmation == 0) {
        m_pendingConfirmation = int(action);
        ring->startAnimation();
        return;
    }
    if (m_pendingConfirmation != int(action))
        return;
    if (pause)
        m_currentState->pause(this);
    else
        m_currentState->stop(this);
    // Set after the state has acted, so the ring shows that the request is on its way and no
    // longer the confirmation.
    ring->setButtonStatus(CCustomButtonAnimation::ButtonTransition);
    showTransitionText(action);
    m_pendingConfirmation = 0;
}

void CPlayerWidget::slotClearPlayer()
{
    m_currentState->clear(this);
    showTransitionText(PlayerState::Cleared);
}

void CPlayerWidget::slotShowClipList() { emit signalSetCurrentWidget(5); }

// The comparison is with the item last reported by the server, not the last one clicked. Choosing
// what is already loaded sends nothing.
void CPlayerWidget::slotItemSelect(QString id, ItemType type)
{
    if (id == m_lastSelectionId && type == m_lastSelectionType)
        return;
    m_currentState->selectClip(id, this, type);
    showTransitionText(PlayerState::SelectionInProgress);
}

void CPlayerWidget::slotEnableDisableScheduler()
{
    m_currentState->changeMode(m_playerMode == PlayerMode::Scheduled ? PlayerMode::Manual : PlayerMode::Scheduled);
    // Blocks a second click while the mode change is on its way; the next main status enables the
    // button again unless the player is a slave.
    m_scheduleModeButton->setEnabled(false);
}

// A click has already flipped this checkable button. In the manual modes the status settles the
// mark through changePlayerMode; in the others no request is sent, so the mark is taken back here.
void CPlayerWidget::slotSetLoopOn()
{
    if (m_playerMode == PlayerMode::Manual)
        m_currentState->changeMode(PlayerMode::ManualRepeat);
    else if (m_playerMode == PlayerMode::ManualRepeat)
        m_currentState->changeMode(PlayerMode::Manual);
    else
        m_btnRepeat->setChecked(false);
}

// Slave mode is entered from Manual and left to Manual only. From any other mode the click's mark
// is undone and nothing is sent.
void CPlayerWidget::slotSetSlaveActive()
{
    if (m_playerMode == PlayerMode::Manual)
        m_currentState->changeMode(PlayerMode::Slave);
    else if (m_playerMode == PlayerMode::Slave)
        m_currentState->changeMode(PlayerMode::Manual);
    else
        m_btnSlaveMode->setChecked(false);
}

void CPlayerWidget::slotChangePlayerPosition(unsigned long positionMs, bool play)
{
    // The playlist pane's "Set start here" comes here as a signal.
    if (!play || qint64(positionMs) == m_sliderPosition || !allowed("player"))
        return;
    // The state decides whether the position is sent; a state that does not override
    // changePosition ignores it.
    m_currentState->changePosition(this, positionMs);
    showTransitionText(PlayerState::Positioning);
}

// Made on first use and kept for later. The lowest start position is set here because
// updatePlayerStatus passes it on only to a dialog that exists.
COffsetTimeDialog *CPlayerWidget::offsetDialog()
{
    if (!m_offsetDialog) {
        m_offsetDialog = new COffsetTimeDialog(this, 0, kMaximumOffsetMs, false);
        m_offsetDialog->setObjectName(QStringLiteral("m_offsetDialog"));
        connect(m_offsetDialog, &COffsetTimeDialog::signalOffsetChanged, this,
                &CPlayerWidget::slotChangePlayerPosition);
        connect(m_offsetDialog, &COffsetTimeDialog::signalValueNotSet, this, &CPlayerWidget::slotWrongOffsetValue);
        m_offsetDialog->setSpinnerMinValues((long long)m_allowedStartPosition);
    }
    return m_offsetDialog;
}

// Also made once, but without the lowest start position: openFramesDialog sets that at each
// opening.
COffsetTimeDialogFrame *CPlayerWidget::framesOffsetDialog()
{
    if (!m_framesoffsetDialog) {
        m_framesoffsetDialog = new COffsetTimeDialogFrame(this, 0, kMaximumOffsetMs);
        m_framesoffsetDialog->setObjectName(QStringLiteral("m_framesoffsetDialog"));
        m_framesoffsetDialog->hide();
        connect(m_framesoffsetDialog, &COffsetTimeDialog::signalOffsetChanged, this,
                &CPlayerWidget::slotChangePlayerPosition);
        connect(m_framesoffsetDialog, &COffsetTimeDialog::signalValueNotSet, this,
                &CPlayerWidget::slotWrongOffsetValue);
    }
    return m_framesoffsetDialog;
}

// Only one of the two position dialogs may be up, so the other is hidden. The frame rate and the
// lowest position are set before the value they apply to.
void CPlayerWidget::openFramesDialog(quint64 positionMs)
{
    if (m_offsetDialog)
        m_offsetDialog->hide();
    COffsetTimeDialogFrame *dialog = framesOffsetDialog();
    dialog->setPasteBtnEnable(CTimelineValCopyPasteManager::isTimeLineValCopied());
    dialog->setframesMaxValue(m_editRate);
    dialog->setWindowTitle(tr("Set position"));
    dialog->setSpinnerMinValues((long long)m_allowedStartPosition);
    dialog->setOffsetsValue((long long)positionMs, (long long)m_duration);
}

void CPlayerWidget::slotShowTimeCodePopup()
{
    // A composition is positioned by frame, anything else by time. Each branch makes sure the
    // other dialog is hidden.
    if (m_lastSelectionType == ItemType::CPL) {
        openFramesDialog(quint64(qMax<qint64>(m_sliderPosition, 0)));
        return;
    }
    if (m_framesoffsetDialog)
        m_framesoffsetDialog->hide();
    COffsetTimeDialog *dialog = offsetDialog();
    dialog->setWindowTitle(tr("Set position"));
    dialog->setOffsetsValue(m_sliderPosition, (long long)m_duration);
}

void CPlayerWidget::slotShowSetPositiondialog(int x, int width)
{
    if (m_lastSelectionType != ItemType::CPL || x < 0 || width <= 0)
        return;
    // Turns a place on the bar into a time: x 200 on a width of 800 with a duration of 3600000 ms
    // gives 900000 ms, a quarter of an hour. The test above keeps the width from being 0.
    openFramesDialog(quint64(x) * m_duration / quint64(width));
}

void CPlayerWidget::slotWrongOffsetValue()
{
    // Deferred to the event loop, so the dialog's signal handler has returned before the
    // notification appears.
    QTimer::singleShot(0, this, &CPlayerWidget::slotShowWrongOffsetValueMessage);
}

void CPlayerWidget::slotShowWrongOffsetValueMessage()
{
    CNotificationManager *notifications = CNotificationManager::instance();
    if (!notifications)
        return;
    notifications->showNotification(tr("Player"),
                                    tr("Maximum playback count reached") + QStringLiteral(" ") + QChar(0x00AD)
                                        + QStringLiteral(" ") + tr("play can only start from position ")
                                        + CUtil::millSecondsToTimeFormat(m_allowedStartPosition),
                                    false, ErrorSeverityLevel::Warning);
}

// Compares the item in the status with the one shown before and, on a change, starts the reads
// that fill the playlist, the bar colours and the icon. Repeated statuses with the same item cost
// nothing unless its show is still unread.
void CPlayerWidget::checkCorrectPlayerItem(const CPlayerStatus &status)
{
    m_idOfSelectedItemOnPlayer = status.getSelectionId();
    const ItemType type = status.getSelectionType();
    const CMainStatus mainStatus = cachedMainStatus();
    // An Unknown type with the same id does not count as a change, so a status without a type does
    // not drop the item on display.
    const bool changed = m_idOfSelectedItemOnPlayer != m_lastSelectionId
                         || (type != ItemType::Unknown && type != m_lastSelectionType);
    // A selected show that could not be read is asked for again at each
    // status until it is.
    const bool readAgain = !changed && m_selectedShowUnread && m_selectedShowReads == 0;
    if ((changed || readAgain) && (type == ItemType::Show || type == ItemType::CPL)) {
        if (IShowMediatorInterface *shows = showMediator()) {
            // Counts the reads under way. While it is above 0 no repeat is sent, and
            // slotShowDetailedInformation stays an observer until it is back at 0.
            ++m_selectedShowReads;
            shows->addObserver(this);
            // Asked for a composition too: the answer tells whether its content is ingested.
            shows->getSelectedShow();
        }
    } else if (changed && m_selectedShowUnread) {
        // Nothing of a show is loaded now: nothing is left unread.
        m_selectedShowUnread = false;
        m_playerErrorText.clear();
    }
    if (changed) {
        if (type == ItemType::Show) {
            CShowInfo show;
            if (!m_showModel || !m_showModel->getShowById(m_idOfSelectedItemOnPlayer, show)) {
                CLogger::Debug(QStringLiteral("Update the show model"));
                // The held list lacks the selected show: read after it came.
                if (m_showModel)
                    m_showModel->refreshShowList(ListRead::AfterChange);
                // With the show missing from the model, the status itself supplies the values for
                // the validity check below, so an icon can be shown without waiting for the list.
                show.setTimeWindows(status.getTimeWindows());
                show.setHasEncryptedClips(status.getSelectionHasEncryptedClips());
                show.setIntegrityState(status.getIntegrityState());
            }
            m_playListButton->setEnabled(true);
            m_playListButton->show();
            const ItemValidity validity =
                show.isShowValid(mainStatus.getLocalTime(), mainStatus.getIsImmersiveSoundConfigured());
            setPlaylistButtonIcon(CUtil::getIconForShowByValidity(validity, false, show.getError()));
        } else if (type == ItemType::CPL) {
            CCplInfo cpl;
            // A composition the model knows is drawn at once; otherwise the list is requested and
            // slotCplList draws it.
            if (m_cplModel && m_cplModel->getCplById(m_idOfSelectedItemOnPlayer, cpl)) {
                setClipIcon(cpl);
                setProgressBarColorForClip(cpl);
            } else if (ICplMediatorInterface *cpls = cplMediator()) {
                // Remembers for which item the list was asked, because the selection may have
                // changed by the time it arrives.
                m_compositionListFor = m_idOfSelectedItemOnPlayer;
                cpls->addObserver(this);
                cpls->getCplList();
            }
        } else {
            m_progressBar->clearItems();
            m_playListButton->hide();
            // Nothing loaded: nothing left that could be not ingested.
            if (type == ItemType::Unknown)
                setPlayerErrorText(false);
        }
    }
    // Stored last: everything above compares with the former item. slotItemSelect and the position
    // dialogs use these values as the loaded item.
    m_lastSelectionId = m_idOfSelectedItemOnPlayer;
    m_lastSelectionType = type;
}

void CPlayerWidget::notifySelectedShow(int result, const CShowDetailedInformation *show)
{
    emit signalShowDetailedInformation(result, show ? *show : CShowDetailedInformation());
}

void CPlayerWidget::notifyCplList(int result, CCplInformation *cpls)
{
    emit signalCplList(result, cpls ? *cpls : CCplInformation());
}

// Fills the bar and the playlist from the selected show, or hands a failure to
// showSelectedShowUnread.
void CPlayerWidget::slotShowDetailedInformation(int result, CShowDetailedInformation show)
{
    // The page observes the shows while a read of its own is out.
    m_selectedShowReads = qMax(0, m_selectedShowReads - 1);
    if (IShowMediatorInterface *shows = showMediator(); shows && m_selectedShowReads == 0)
        shows->removeObserver(this);
    if (result != ResultCode::Success) {
        showSelectedShowUnread(result);
        return;
    }
    // An earlier read had failed and this one succeeded: the error text goes away and the playlist
    // button works again.
    if (m_selectedShowUnread) {
        m_selectedShowUnread = false;
        m_playerErrorText.clear();
        m_playListButton->setEnabled(true);
        CLogger::Info(QStringLiteral("Player: the selected show %1 is read").arg(m_lastSelectionId));
    }
    setProgressBarColorForShow(show);
    emit signalPlayListShow(0, show);
    // Only a single composition is checked for content that is not ingested; for a show the text
    // and the hatching are cleared.
    if (m_lastSelectionType != ItemType::CPL) {
        setPlayerErrorText(false);
        return;
    }
    const CShowDetailedInformation::ClipMap *clips = show.getClips();
    for (auto it = clips->cbegin(); it != clips->cend(); ++it) {
        if (it.value() && it.value()->getId() == m_lastSelectionId)
            setPlayerErrorText(!it.value()->getUrl().isEmpty());
    }
}

// Marks the show as unread, which makes checkCorrectPlayerItem ask again at a later status. The
// warning is logged for the first failure only, not for each repeat.
void CPlayerWidget::showSelectedShowUnread(int result)
{
    if (!m_selectedShowUnread)
        CLogger::Warning(QStringLiteral("Player: the selected show %1 could not be read, result %2; its clips are "
                                        "not shown until it is")
                             .arg(m_lastSelectionId)
                             .arg(result));
    m_selectedShowUnread = true;
    // Neither the bands nor the playlist of what was read before stand for
    // the show selected now.
    m_progressBar->clearItems();
    m_progressBar->slotShowHatchedLines(false);
    emit signalPlayListShow(result, CShowDetailedInformation());
    m_playListButton->setEnabled(false);
    // Kept in the member and not just in the label, so that displayError shows it again at each
    // status until a read succeeds.
    m_playerErrorText = tr("The selected show could not be read: %1. It is asked for again.")
                            .arg(CReadFailureText::reason(result));
    m_errorStack->setCurrentIndex(0);
    m_lblPlayerError->setText(m_playerErrorText);
    setErrorFrameColorAndIcon(0, true);
}

void CPlayerWidget::slotCplList(int result, CCplInformation cpls)
{
    if (result != ResultCode::Success) {
        if (CNotificationManager *notifications = CNotificationManager::instance())
            notifications->showNotificationForErrorCode(result);
        return;
    }
    if (ICplMediatorInterface *mediator = cplMediator())
        mediator->removeObserver(this);
    // The list goes on the road of the large lists, which the selection's
    // own reads overtake: what is selected by now has its bands already.
    if (m_lastSelectionType != ItemType::CPL || m_lastSelectionId != m_compositionListFor)
        return;
    CCplInfo cpl;
    cpls.getCplById(m_idOfSelectedItemOnPlayer, cpl);
    setClipIcon(cpl);
    setProgressBarColorForClip(cpl);
}

// Validity depends on the time, which comes from the cached main status and not from this
// computer's clock.
void CPlayerWidget::setClipIcon(const CCplInfo &cpl)
{
    const CMainStatus mainStatus = cachedMainStatus();
    const ItemValidity validity =
        cpl.isClipValid(mainStatus.getLocalTime(), mainStatus.getIsImmersiveSoundConfigured());
    m_playListButton->show();
    setPlaylistButtonIcon(CUtil::getIconForClipByValidity(validity, false));
}

void CPlayerWidget::setPlaylistButtonIcon(const QString &iconFile)
{
    CIconCache::setButtonIcon(m_playListButton, iconFile);
    m_playListButton->setIconSize(m_playListButton->size());
}

// Gives the bar a single clip at key 0 with only its kind set, so one composition is drawn the
// same way as a show with one clip.
void CPlayerWidget::setProgressBarColorForClip(const CCplInfo &cpl)
{
    CClipItem clip;
    clip.setKind(cpl.getContentKind());
    QMap<unsigned int, CClipItem *> clips;
    clips.insert(0, &clip);
    m_progressBar->setClipItems(&clips);
}

void CPlayerWidget::setProgressBarColorForShow(const CShowDetailedInformation &show)
{
    m_progressBar->setClipItems(const_cast<CShowDetailedInformation::ClipMap *>(show.getClips()));
}

// Changes the text and the hatching but not the frame; displayError shows the text at the next
// status. False clears both.
void CPlayerWidget::setPlayerErrorText(bool notIngested)
{
    m_playerErrorText = notIngested ? tr("The content you have selected is not ingested") : QString();
    m_progressBar->slotShowHatchedLines(notIngested);
    m_progressBar->update();
}

// Chooses what the frame shows. The page's own error text is handled last and so wins over the
// server's error; without either, the frame is empty.
void CPlayerWidget::displayError(const CPlayerStatus &status)
{
    const int error = int(status.getPlayerError());
    // While recovery is pending its message owns the frame.
    if (m_lastPlayerState != PlayerState::RecoveryPending) {
        if (error != 0) {
            m_errorStack->setCurrentIndex(0);
            QString description;
            if (CErrorMessageMapManager *errors = CErrorMessageMapManager::instance())
                description = errors->getErrorInfo(error).getErrorDescription();
            m_lblPlayerError->setText(description);
            setErrorFrameColorAndIcon(error, false);
        } else {
            m_errorStack->setCurrentIndex(1);
        }
    }
    if (m_playerErrorText.isEmpty()) {
        // The hint about the input appears only if the status has no error and names a selected
        // input; otherwise the empty frame is shown.
        m_inputStack->setCurrentIndex(error == 0 && !status.getSelectedInput().isEmpty() ? 1 : 0);
    } else {
        m_errorStack->setCurrentIndex(0);
        m_lblPlayerError->setText(m_playerErrorText);
        setErrorFrameColorAndIcon(0, false);
    }
}

// A warning takes precedence and is yellow, a player error is red, and the page's own text without
// a code is blue with the icon left as it was. If none applies the colours stay unchanged.
void CPlayerWidget::setErrorFrameColorAndIcon(int errorCode, bool warning)
{
    if (warning) {
        CIconCache::setButtonIcon(m_btnErrorIcon, QStringLiteral(":images/iconWarning"));
        setErrorFrameStyleSheet(QStringLiteral(
            "#m_frameErrorBox {background-color: rgba(238,230,133,90); border: 1px solid rgba(238,230,133,255)}"));
    } else if (errorCode != 0) {
        CIconCache::setButtonIcon(m_btnErrorIcon, QStringLiteral(":images/iconError"));
        setErrorFrameStyleSheet(QStringLiteral(
            "#m_frameErrorBox {background-color: rgba(250,0,0,30); border: 1px solid rgba(250,0,0,100)}"));
    } else if (!m_playerErrorText.isEmpty()) {
        setErrorFrameStyleSheet(QStringLiteral(
            "#m_frameErrorBox {background-color: rgba(176,226,255,50); border: 1px solid rgba(176,226,255,90)}"));
    }
    m_btnErrorIcon->setIconSize(m_btnErrorIcon->size());
}

void CPlayerWidget::setErrorFrameStyleSheet(const QString &styleSheet)
{
    // Set on every status that carries the error: a new sheet, even the
    // same text, parses and polishes the frame again.
    if (m_frameErrorBox->styleSheet() != styleSheet)
        m_frameErrorBox->setStyleSheet(styleSheet);
}

void CPlayerWidget::slotShowPlayerList()
{
    // Only a show has a playlist to open; for a single composition the button serves as an icon
    // and a click does nothing.
    if (m_lastSelectionType == ItemType::Show)
        emit signalSetCurrentWidget(4);
}
