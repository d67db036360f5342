#pragma once

#include "CProjectorMacroInformation.h"
#include "CProjectorStatus.h"
#include "IProjectorMediatorInterface.h"
#include "IProjectorObserverInterface.h"
#include "TObserverRegistration.h"

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class CAutomationWidget;
class CLensControlWidget;
class CLightOutputWidget;
class CPresetPage;
class CTestPatternWidget;
class CZoltWidget;
#include "CPresetWidget.h"
class QPushButton;
class QSplashScreen;
class QTabWidget;
class QTimer;

// Page 6 ("Controls" in the top bar): the lamp, dowser, test pattern and
// sleep buttons with the projector macro presets, and the tabs for the
// media server, automation cues, test patterns, lens and light output.
//
// The page starts locked; a press on any of its controls while locked shows
// a large lock image for half a second (the page watches every press of the
// application for those on its own widgets, disabled ones included). The
// three toggle buttons follow the cached main status: a pressed button stays
// disabled until the status shows the change, a refusal comes back, or 20
// main statuses have passed.
class CProjectionWidget : public QFrame, public IProjectorObserverInterface
{
    Q_OBJECT
public:
    static constexpr int PresetPageCount = 5;
    static constexpr int RefreshUpdates = 20;
    static constexpr int LockImageMs = 500;
    static constexpr int LockImageSize = 250;

    explicit CProjectionWidget(QWidget *parent = nullptr);
    ~CProjectionWidget() override;

    // Every main status with result 0 (read from the status cache).
    void mainStatusUpdateNotification();

    bool isUnlocked() const { return m_unlocked; }
    QTabWidget *mainTabs() const { return m_mainTabs; }
    QTabWidget *presetTabs() const { return m_presetTabs; }
    const QList<CPresetPage *> &presetPages() const { return m_presetPages; }
    CAutomationWidget *automationWidget() const { return m_automationWidget; }
    CTestPatternWidget *testPatternWidget() const { return m_testPatternWidget; }
    CLensControlWidget *lensWidget() const { return m_lensWidget; }
    CLightOutputWidget *lightOutputWidget() const { return m_lightOutputWidget; }
    CZoltWidget *zoltWidget() const { return m_zoltWidget; }
    QSplashScreen *lockSplash() const { return m_lockSplash; }
    // The single shot that closes the lock image.
    QTimer *lockSplashTimer() const { return m_lockSplashTimer; }

    // Worker thread: copy and re-emit.
    void notifySetDowser(int result, bool closed) override;
    void notifyTurnLamp(int result, bool on) override;
    void notifyGetProjectorTestPatterns(int result, QStringList patterns) override;
    void notifyActivateProjectorTestPattern(int result) override;
    void notifyProjectorStatus(int result, CProjectorStatus &status) override;
    void notifySetProjectorInSleepMode(int result) override;
    void notifyGetProjectorLensInformation(int, CProjectorLensInformation *) override { }
    void notifyControlProjectorLens(int) override { }
    void notifyGetProjectorLightOutputMode(int, CProjectorLightOutputMode *) override { }
    void notifySetProjectorLightOutputMode(int) override { }

signals:
    void signalNotifyLampStatus(int result);
    void signalNotifyDowserStatus(int result);
    void signalNotifyTestPatternStatus(int result);
    void signalNotifySleepStatus(int result);
    void signalProjectorStatus(int result, CProjectorStatus status);
    void signalGetProjectorTestPatterns(int result, QStringList patterns);

public slots:
    void slotManageAutomationWidgetShowHideActions(int secondLastIndex, int lastIndex, int currentIndex);
    void slotProjectorControlsTabChanged(int index);
    void slotMacroList(int status, CProjectorMacroInformation macros);
    void slotMarkActivatedMacro(const QString &macroName);
    void slotManageLampState();
    void slotManageDowserState();
    void slotManageTestPatternState();
    void slotSleepProjector();
    void slotUnlock();
    void slotLock();
    void slotNotifyLampStatus(int result);
    void slotNotifyDowserStatus(int result);
    void slotNotifyTestPatternStatus(int result);
    void slotNotifySleepStatus(int result);
    void slotProjectorStatus(int result, const CProjectorStatus &status);
    // Reads the page's rights again (after a role change).
    void slotUserRightsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QWidget *createProjectionFrame();
    QWidget *createLockButtons();
    void lockPage();
    void unlockPage();
    void showLockImage();
    bool isPressOnAControl(QObject *watched) const;
    void applyButtonLook(QPushButton *button, const char *property, bool state);
    QString framingPatternName() const;
    static IProjectorMediatorInterface *projectorMediator();

    QPushButton *m_btnLamp = nullptr;
    QPushButton *m_btnDowser = nullptr;
    QPushButton *m_btnTestPattern = nullptr;
    QPushButton *m_btnSleep = nullptr;
    QPushButton *m_btnLock = nullptr;
    QPushButton *m_btnUnlock = nullptr;
    CLightOutputWidget *m_lightOutputWidget = nullptr;
    CLensControlWidget *m_lensWidget = nullptr;
    CTestPatternWidget *m_testPatternWidget = nullptr;
    CAutomationWidget *m_automationWidget = nullptr;
    std::unique_ptr<CPresetWidget> m_presetWidget;
    CZoltWidget *m_zoltWidget = nullptr;
    QTabWidget *m_presetTabs = nullptr;
    QTabWidget *m_mainTabs = nullptr;
    QList<CPresetPage *> m_presetPages;
    bool m_dowserClosed = true;
    bool m_lampOn = false;
    bool m_testPatternOn = false;
    bool m_unlocked = false;
    QString m_activeMacro;
    QSplashScreen *m_lockSplash = nullptr;
    QTimer *m_lockSplashTimer = nullptr;
    int m_resolutionKind = 0;
    int m_lampRefreshCount = 0;
    int m_dowserRefreshCount = 0;
    int m_testPatternRefreshCount = 0;
    // Last member: the page leaves the mediator first.
    std::unique_ptr<TObserverRegistration<IProjectorMediatorInterface, IProjectorObserverInterface>>
        m_registration;
};
