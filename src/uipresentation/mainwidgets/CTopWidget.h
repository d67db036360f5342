#pragma once

#include "IAuthenticationObserverInterface.h"
#include "TObserverRegistration.h"

#include <QFrame>

#include <memory>

class CAboutWidget;
class CSettingsWidget;
class IAuthenticationMediatorInterface;
class QAction;
class QButtonGroup;
class QHBoxLayout;
class QMenu;
class QPushButton;

// The 60-pixel bar across the top of the main window: the logo, the seven
// page buttons of a logged-in user (each enabled by the user's Read right on
// its group) and the menu button with About, Settings, Logout and Close.
class CTopWidget : public QFrame, public IAuthenticationObserverInterface
{
    Q_OBJECT
public:
    explicit CTopWidget(QWidget *parent = nullptr);
    ~CTopWidget() override;

    // Worker thread: re-emitted as signals.
    void notifyLogin(int result) override;
    void notifyLogout(int result) override;
    void notifyUserList(int, CUserInformation *) override {}

    // Shows or hides the page buttons; shown, each takes its enabled state
    // from the user's rights and the Player button is clicked when allowed.
    void setButtonContainerVisible(bool visible);
    // Each page button takes its enabled state from the user's rights again
    // (no page is opened).
    void applyUserRights();
    // The About page refreshes from the cached product information.
    void getProductInformationResponse();
    void mainStatusUpdateNotification() {}

    // The menu (a plain menu until the bubble menu replaces it).
    QMenu *contextMenu() const { return m_menuButtonContextMenu; }

public slots:
    // Checks the button of page 3, 6, 7, 8, 9, 11 or 12.
    void slotUpdateTopWidget(int index);
    void slotApplicationLanguageSettingsChanged();
    bool slotIsButtonContainerVisible() const;
    void slotDoCleanup() {}
    void slotLogoutUser() {}
    void slotLoginStatus(int) {}
    void slotShowSettingsWidget() {}
    void slotAbout() {}
    void slotLogout(int) {}

signals:
    void signalSetCurrentWidget(int index);
    void signalLogout();
    void signalLogout(int result);
    void signalLoginStatus(int result);
    void signalQuitApplication();
    void signalShowIngestJobList();

private slots:
    void slotShowPlayer();
    void slotShowAutomation();
    void slotShowContentBrowser();
    void slotShowIngest();
    void slotShowMonitoring();
    void slotShowPlayEditor();
    void slotShowScheduler();
    void slotShowMenuButtonContextMenu();
    void slotAboutActionHandler();
    void slotSettingsActionHandler();
    void slotLogoutActionHandler();
    void slotCloseActionHandler();

private:
    void setupUI();
    void createMenuButtonContextMenu();
    void createNavigationButtons();
    void setTopWidgetText();
    void setMenuContextMenuText();
    static IAuthenticationMediatorInterface *authenticationMediator();

    QPushButton *m_menuButton = nullptr;
    QPushButton *m_playerButton = nullptr;
    QPushButton *m_controlButton = nullptr;
    QPushButton *m_contentBrowserButton = nullptr;
    QPushButton *m_ingestButton = nullptr;
    QPushButton *m_logsButton = nullptr;
    QPushButton *m_showEditorButton = nullptr;
    QPushButton *m_schedulerButton = nullptr;
    QHBoxLayout *m_layout = nullptr;
    QWidget *m_buttonContainer = nullptr;
    QButtonGroup *m_buttonGroup = nullptr;
    bool m_buttonContainerVisible = false;
    CAboutWidget *m_aboutWidget = nullptr;
    CSettingsWidget *m_settingsWidget = nullptr;
    QMenu *m_menuButtonContextMenu = nullptr;
    QAction *m_aboutAction = nullptr;
    QAction *m_settingsAction = nullptr;
    QAction *m_logoutAction = nullptr;
    QAction *m_closeAction = nullptr;
    // Last: the bar leaves the mediator before anything else is torn down.
    std::unique_ptr<TObserverRegistration<IAuthenticationMediatorInterface, IAuthenticationObserverInterface>>
        m_registration;
};
