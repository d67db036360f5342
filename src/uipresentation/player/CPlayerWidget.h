#pragma once

#include "CCplInformation.h"
#include "CCustomButtonAnimation.h"
#include "CPlayerRecoveryInformation.h"
#include "CPlayerStatus.h"
#include "CShowDetailedInformation.h"
#include "Enumerations.h"
#include "ICplObserverInterface.h"
#include "IPlayerObserverInterface.h"
#include "IShowObserverInterface.h"

#include <QFrame>
#include <QString>

class CCplInfo;
class CCustomCplItemModel;
class CCustomShowItemModel;
class COffsetTimeDialog;
class COffsetTimeDialogFrame;
class CPlayerProgressBar;
class CPlayerState;
class CProgressIndicator;
class IPlayerMediatorInterface;
class QLabel;
class QPushButton;
class QStackedWidget;

// Page 3, the player: follows the server's player by polling its status
// (fast while the player or its playlist is shown, slow otherwise), shows
// what is loaded, its state, position and timeline, and keeps the player
// state machine in step with the server. The states arrange the transport
// controls through the operations below; every enable asks the user's
// rights at the time. What is loaded is looked up in the shared show and
// composition models, its clips asked of the server (the selected show).
class CPlayerWidget : public QFrame,
                      public IPlayerObserverInterface,
                      public IShowObserverInterface,
                      public ICplObserverInterface
{
    Q_OBJECT
public:
    // The slow and the fast polling period of the player status, in ms.
    CPlayerWidget(QWidget *parent, int slowPeriodMs, int fastPeriodMs);
    ~CPlayerWidget() override;

    // Every main status with result 0 (read from the status cache). Polling
    // that a lost connection stopped starts again.
    void mainStatusUpdateNotification();

    int slowPeriod() const { return m_slowPollInterval; }
    int fastPeriod() const { return m_fastPollInterval; }
    // The period of the running polling timer; 0 when none runs.
    int pollingPeriod() const { return m_timerId ? m_currentPollInterval : 0; }
    // The polling timer's id (0 when none runs), for tests that fire its ticks.
    int pollingTimerId() const { return m_timerId; }
    // Player statuses asked for and not yet shown.
    int statusRequestsOutstanding() const { return m_statusRequestsOutstanding; }

    // Operations of the player states.
    void enablePlayButton();
    void disablePlayButton();
    void enablePauseButton();
    void disablePauseButton();
    void enableStopButton();
    // Stop stays usable while the player is not at the start.
    void disableStopButton();
    void enableClearButton();
    void disableClearButton();
    void enableShowCplListButton();
    void disableShowCplListButton();
    void disablePlayListButton();
    void enablePlayListButton();
    void enableSeekPlayer();
    void disableSeekPlayer();
    void showRecoveryButton(bool show);
    void showRecoveryMessage(bool show);
    void getPlayerRecoveryInformation();
    void setTimecodeValue();
    void setPlayButtonStatus(CCustomButtonAnimation::ButtonAnimationState status);
    void setPauseButtonStatus(CCustomButtonAnimation::ButtonAnimationState status);
    void setStopButtonStatus(CCustomButtonAnimation::ButtonAnimationState status);
    void setClearButtonStatus(CCustomButtonAnimation::ButtonAnimationState status) { Q_UNUSED(status) }
    void setShowClipButtonStatus(CCustomButtonAnimation::ButtonAnimationState status) { Q_UNUSED(status) }
    void showTransitionAnimation();
    void hideTransitionAnimation();
    PlayerMode getPlayerMode() const { return m_playerMode; }
    ItemType getSelectedItemType() const { return m_selectedItemType; }
    void changeState(CPlayerState *state);
    // A position in ms: the timeline marker, the timecode button.
    void setSliderPosition(long long positionMs);

    // Frames per second of an edit rate text: "n d" with d > 0 gives n / d
    // rounded, one number is taken as it is, anything else gives 0.
    static int editRateOf(const QString &text);

    QString getIdOfSelectedItemOnPlayer() const { return m_idOfSelectedItemOnPlayer; }
    bool getDoesSelectionRequireMasterSlaveSync() const { return m_doesSelectionRequireMasterSlaveSync; }
    CPlayerState *currentState() const { return m_currentState; }

    // Player observer: copies and hands the results to the GUI thread.
    void notifyPlay(int result) override { emit signalPlayStatus(result); }
    void notifyPause(int result) override { emit signalPauseStatus(result); }
    void notifyResume(int result) override { Q_UNUSED(result) }
    void notifyStop(int result) override { emit signalStopStatus(result); }
    void notifyClear(int result) override { emit signalClearStatus(result); }
    void notifySelect(int result) override { emit signalSelectClipStatus(result); }
    void notifyPlayerStatus(int result, CPlayerStatus *status) override;
    void notifyRecovery(int result) override { emit signalRecoverStatus(result); }
    void notifyChangePosition(int result) override { Q_UNUSED(result) }
    void notifyChangeMode(int result) override { Q_UNUSED(result) }
    void notifyPlayerRecoveryInformation(int result, CPlayerRecoveryInformation &information) override;

    // Show observer: only the selected show counts.
    void notifyShowList(int, CShowInformation *) override {}
    void notifyShow(int, const CShowDetailedInformation *) override {}
    void notifyShowDelete(int, QString) override {}
    void notifyAddShow(int) override {}
    void notifyExportShow(int, QString) override {}
    void notifySelectedShow(int result, const CShowDetailedInformation *show) override;
    void notifyShowGetDelError(int, QMap<QString, QVector<unsigned int>>) override {}

    // Composition observer: only the list counts.
    void notifyCplList(int result, CCplInformation *cpls) override;
    void notifyCpl(int) override {}
    void notifyCplDelete(int, QString) override {}
    void notifyStartCplCheck(int, QString) override {}
    void notifyCancelCplCheck(int, QString) override {}
    void notifySpecialClipList(int, CSpecialClipInformation *) override {}
    void notifyCplGetDelError(int, QMap<QString, QVector<unsigned int>>) override {}

signals:
    void signalSetCurrentWidget(int index);
    void signalPlayListShow(int status, CShowDetailedInformation show);
    void signalClearPlayListShow();
    void signalShowCurrentPlayerState(unsigned int positionMs, PlayerState state, PlayerMode mode);
    void signalSelectionMode(bool on);
    void signalPlayStatus(int result);
    void signalPauseStatus(int result);
    void signalStopStatus(int result);
    void signalClearStatus(int result);
    void signalSelectClipStatus(int result);
    void signalRecoverStatus(int result);
    void signalUpdateCurrentStatus(int result, CPlayerStatus status);
    void signalShowDetailedInformation(int result, CShowDetailedInformation show);
    void signalCplList(int result, CCplInformation cpls);
    void signalRecoveryInformation(int result, CPlayerRecoveryInformation information);

public slots:
    // A new position (ms) from a dialog, the timeline or the playlist; only
    // an accepted one that differs from the shown one is sent.
    void slotChangePlayerPosition(unsigned long positionMs, bool play);
    // An item to load; the item already on the player is left alone.
    void slotItemSelect(QString id, ItemType type);
    void slotPlayClip();
    // Pause and Stop take a second click within the ring's confirmation.
    void slotPauseClip();
    void slotStopClip();
    void slotClearPlayer();
    void slotShowClipList();
    // The mode buttons ask the server; the page follows its next status.
    void slotEnableDisableScheduler();
    void slotSetLoopOn();
    void slotSetSlaveActive();
    void slotPlayerRecoveryInformation(int result, CPlayerRecoveryInformation information);
    void slotShowTimeCodePopup();
    void slotManagePlayerShowHideActions(int secondLastIndex, int lastIndex, int currentIndex);
    void slotUpdateCurrentStatus(int result, CPlayerStatus status);
    void slotShowDetailedInformation(int result, CShowDetailedInformation show);
    void slotCplList(int result, CCplInformation cpls);
    // The playlist button: the playlist page, for a loaded show only.
    void slotShowPlayerList();
    // The show model was refreshed: the status at once.
    void slotUpdateShowInfo();
    // A position (ms) while the knob moves: the timecode follows.
    void slotSliderPositionChange(unsigned long positionMs);
    void slotAnimationTimerTimeOut() { m_pendingConfirmation = 0; }
    // A click at x of a timeline width pixels: the position dialog there
    // (clips only).
    void slotShowSetPositiondialog(int x, int width);
    // A position below the allowed start: the warning, once the dialog closed.
    void slotWrongOffsetValue();
    void slotShowWrongOffsetValueMessage();
    void slotRecoverPlayer();
    QString slotGetPlayerState() const;
    // Runs the rights checks of the page's build again (the role changed)
    // and lets the current state arrange the controls under them.
    void slotUpdateRights();
    // Polling ends for good (logout or quit).
    void slotStopPolling();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void setupUI();
    QPushButton *makeButton(const char *objectName, const QString &text = QString());
    CCustomButtonAnimation *makeRing(QPushButton *button);
    bool allowed(const char *group) const;
    // Following the player (its status) needs only the right to read it.
    bool mayReadPlayer() const;
    void resetTimer(int intervalMs);
    void stopPollingPlayerStatus();
    void requestPlayerStatus();
    void updatePlayerStatus(const CPlayerStatus &status);
    void changePlayerState(const CPlayerStatus &status);
    void changePlayerMode(PlayerMode mode);
    void showTransitionText(PlayerState state);
    void confirmTransport(PlayerState action);
    void updateModeRights();
    void openFramesDialog(quint64 positionMs);
    // The two "Set position" dialogs (time, and time with frames), made the
    // first time they open.
    COffsetTimeDialog *offsetDialog();
    COffsetTimeDialogFrame *framesOffsetDialog();
    void refreshStyle(QWidget *widget);
    void checkCorrectPlayerItem(const CPlayerStatus &status);
    void updateTimecodeButton();
    void displayError(const CPlayerStatus &status);
    void setErrorFrameColorAndIcon(int errorCode, bool warning);
    void setErrorFrameStyleSheet(const QString &styleSheet);
    void setPlayerErrorText(bool notIngested);
    void setClipIcon(const CCplInfo &cpl);
    void setPlaylistButtonIcon(const QString &iconFile);
    void setProgressBarColorForClip(const CCplInfo &cpl);
    void setProgressBarColorForShow(const CShowDetailedInformation &show);
    // The selected show's read failed (its result code): the page shows
    // none of its clips, says so, and asks again at the next status.
    void showSelectedShowUnread(int result);

    IPlayerMediatorInterface *m_playerMediator = nullptr;
    CCustomCplItemModel *m_cplModel = nullptr;
    CCustomShowItemModel *m_showModel = nullptr;
    COffsetTimeDialog *m_offsetDialog = nullptr;
    COffsetTimeDialogFrame *m_framesoffsetDialog = nullptr;
    CPlayerState *m_currentState = nullptr;

    QPushButton *m_playButton = nullptr;
    QPushButton *m_pauseButton = nullptr;
    QPushButton *m_stopButton = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_selectButton = nullptr;
    QPushButton *m_scheduleModeButton = nullptr;
    QPushButton *m_btnRepeat = nullptr;
    QPushButton *m_btnSlaveMode = nullptr;
    CCustomButtonAnimation *m_playButtonAnimation = nullptr;
    CCustomButtonAnimation *m_stopButtonAnimation = nullptr;
    CCustomButtonAnimation *m_pauseButtonAnimation = nullptr;
    CPlayerProgressBar *m_progressBar = nullptr;
    QFrame *m_progressBarFrame = nullptr;
    QFrame *m_schedulerFrame = nullptr;
    QLabel *m_currentClipNameLabel = nullptr;
    QLabel *m_currentStatusLabel = nullptr;
    QLabel *m_currentStatusIconLabel = nullptr;
    CProgressIndicator *m_statusSpinner = nullptr;
    QPushButton *m_btnTimeCode = nullptr;
    QPushButton *m_playListButton = nullptr;
    QLabel *m_nextScheduleItemLabel = nullptr;
    QLabel *m_scheduleStatusLabel = nullptr;
    QStackedWidget *m_errorStack = nullptr;
    QFrame *m_frameErrorBox = nullptr;
    QFrame *m_frameErrorBoxEmpty = nullptr;
    QPushButton *m_btnErrorIcon = nullptr;
    QLabel *m_lblPlayerError = nullptr;
    QPushButton *m_btnPlayerRecovery = nullptr;
    QStackedWidget *m_inputStack = nullptr;
    QFrame *m_frameSelectedInput = nullptr;

    int m_timerId = 0;
    int m_slowPollInterval;
    int m_fastPollInterval;
    int m_currentPollInterval = 0;
    bool m_statusAnswered = true;
    int m_statusRequestsOutstanding = 0;
    bool m_pollingEnded = false;
    // A lost connection stopped the polling; the next main status resumes it.
    bool m_pollingInterrupted = false;
    PlayerState m_lastPlayerState = PlayerState::Cleared;
    PlayerMode m_playerMode = PlayerMode::Manual;
    quint64 m_currentPosition = 0;
    quint64 m_duration = 0;
    quint64 m_allowedStartPosition = 0;
    qint64 m_sliderPosition = 0;
    QString m_timecodeText = QStringLiteral("00:00:00");
    QString m_statusText;
    QString m_playerErrorText;
    QString m_idOfSelectedItemOnPlayer;
    QString m_lastSelectionId;
    // The composition whose look a composition list was last asked for.
    QString m_compositionListFor;
    ItemType m_lastSelectionType = ItemType::Unknown;
    ItemType m_selectedItemType = ItemType::Unknown;
    int m_editRate = 0;
    bool m_doesSelectionRequireMasterSlaveSync = false;
    bool m_recoveryMessageShown = false;
    CPlayerRecoveryInformation m_recoveryInformation;
    int m_pendingConfirmation = 0;
    // Reads of the selected show asked for and not yet answered; whether
    // its last read failed.
    int m_selectedShowReads = 0;
    bool m_selectedShowUnread = false;
};
