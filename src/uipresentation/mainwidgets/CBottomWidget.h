#pragma once

#include "CMainStatus.h"
#include "IProjectorMediatorInterface.h"
#include "IProjectorObserverInterface.h"
#include "TObserverRegistration.h"

#include <QFrame>

#include <memory>

class QLabel;
class QPushButton;

// The dark status bar along the bottom of the main window: the projector and
// operator message status (from the error status model), lamp, dowser, test
// pattern, player state, local storage, dual-projector role, immersive audio,
// and the auditorium, server time and user, all read from the cached main
// status. A click on an indicator asks for the page that deals with it, when
// the user may read that page.
class CBottomWidget : public QFrame, public IProjectorObserverInterface
{
    Q_OBJECT
public:
    explicit CBottomWidget(QWidget *parent);
    ~CBottomWidget() override;

    // Every main status with result 0, after the cache was updated.
    void mainStatusUpdateNotification();
    // Resets the two message status icons and follows the error status model.
    void initializeStatusIcon();
    void initializeControlIcon() {}

    void setPlayerStatus(CMainStatus &status);
    void setIngestStatus(CMainStatus &status);
    void setStorageStatus(CMainStatus &status);
    void setImmersiveAudioStatus(CMainStatus &status);
    void setLampStatus(bool on);
    void setDowserStatus(bool closed);
    void setTestPatternStatus(bool active);
    void setAuditoriumName();
    void setDateAndTime(unsigned long seconds, QString timeZone);
    void setUserStatus();
    QString interpretProjectorError(unsigned int code) const { return QString::number(code); }

    // Worker thread: the lamp and dowser answers are passed on, the rest is
    // ignored; the icons follow the main status only.
    void notifySetDowser(int status, bool dowserStatus) override;
    void notifyTurnLamp(int status, bool lampStatus) override;
    void notifyGetProjectorTestPatterns(int, QStringList) override {}
    void notifyActivateProjectorTestPattern(int) override {}
    void notifyProjectorStatus(int, CProjectorStatus &) override {}
    void notifySetProjectorInSleepMode(int) override {}
    void notifyGetProjectorLensInformation(int, CProjectorLensInformation *) override {}
    void notifyControlProjectorLens(int) override {}
    void notifyGetProjectorLightOutputMode(int, CProjectorLightOutputMode *) override {}
    void notifySetProjectorLightOutputMode(int) override {}

signals:
    // Asks for a page (status 9, projection 6, player 3).
    void signalOpenWidget(int index);
    void signalSetDowser(int status, bool dowserStatus);
    void signalTurnLamp(int status, bool lampStatus);

public slots:
    void slotStatusMessagesReceived();
    void slotOpenStatusPage();
    void slotOpenControlPage();
    void slotOpenPlayerPage();
    void slotSetDowser(int, bool) {}
    void slotTurnLamp(int, bool) {}
    bool slotGetLampStatus() const { return m_status.isProjectorLampOn(); }
    bool slotGetDowserStatus() const { return m_status.isProjectorDowserClosed(); }
    QString slotGetUserName() const { return m_status.getCurrentUser().getName(); }
    QString slotGetUserRole() const;
    int slotGetPlayerStatus() const { return int(m_status.getPlayerState()); }
    int slotGetIngestStatus() const { return int(m_status.getCurrentIngestJobState()); }
    QString slotGetDate() const;
    QString slotGetTime() const;
    void slotTurnLampOn();
    void slotTurnLampOff();
    void slotOpenDowser();
    void slotCloseDowser();

private:
    void setupUI();
    QPushButton *makeButton(const char *objectName, QWidget *parent);
    void setButtonIcon(QPushButton *button, const QString &icon);
    void openPageIfAllowed(int index, const QStringList &groups);
    static IProjectorMediatorInterface *projectorMediator();

    CMainStatus m_status;
    QPushButton *m_btnStatus = nullptr;
    QPushButton *m_btnProjectorStatus = nullptr;
    QPushButton *m_btnOperationStatus = nullptr;
    QPushButton *m_btnControlBtm = nullptr;
    QPushButton *m_btnLampBtm = nullptr;
    QPushButton *m_btnDowserBtm = nullptr;
    QPushButton *m_btnTestPatternBtm = nullptr;
    QPushButton *m_btnPlayerStateBtm = nullptr;
    QPushButton *m_hddStatusBtn = nullptr;
    QPushButton *m_dualProjectorStateBtn = nullptr;
    QPushButton *m_immersiveAudio = nullptr;
    QLabel *m_audiNameLabel = nullptr;
    QLabel *m_dateTimeLabel = nullptr;
    QLabel *m_userAccountLabel = nullptr;

    // Last: the bar leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IProjectorMediatorInterface, IProjectorObserverInterface>>
        m_projectorRegistration;
};
