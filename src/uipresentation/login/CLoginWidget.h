#pragma once

#include "CUserInformation.h"
#include "IAuthenticationObserverInterface.h"
#include "IConnectionObserverInterface.h"
#include "TObserverRegistration.h"

#include <QFrame>
#include <QModelIndex>

#include <memory>

class IAuthenticationMediatorInterface;
class IConnectionMediatorInterface;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Page 0: the operator connects to the media server, picks a user from the
// server's list, types the password and logs in. It connects on its own to
// the host the adapter uses as soon as the page stack asks for the host
// information.
//
// For now a page of the least use: it connects to the adapter's host, fills
// the user list, sends the login, and reports connection and login to the
// page stack; the server list and the status texts come later.
class CLoginWidget : public QFrame, public IAuthenticationObserverInterface, public IConnectionObserverInterface
{
    Q_OBJECT
    Q_PROPERTY(int connectionStatus READ connectionStatus)
    Q_PROPERTY(int loginStatus READ loginStatus)
public:
    explicit CLoginWidget(QWidget *parent = nullptr);
    ~CLoginWidget() override;

    // Asks the connection mediator for the adapter's host and port; the
    // answer starts the connection.
    void getHostInformation();

    int connectionStatus() const { return m_connectionStatus; }
    int loginStatus() const { return m_loginStatus; }

    // Worker thread: each copies its arguments into a signal of the page.
    void notifyLogin(int result) override;
    void notifyLogout(int) override {}
    void notifyUserList(int result, CUserInformation *users) override;
    void notifyConnectionStatus(int) override {}
    void notifyHostInformation(QString host, int port) override;
    void notifyConnectToHost(int result, QString host, int port) override;

signals:
    // The automatic connection to the adapter's host is starting.
    void signalLoggingIn();
    // A connection attempt ended: 0 connected, 1 failed.
    void signalConnected(int status);
    // The result of a login request: 0 accepted.
    void signalLoginState(int status);
    void signalSetCurrentWidget(int index);

    void signalUserList(int status, CUserInformation userList);
    void signalHostInformation(QString hostName, int port);
    void signalConnectionStatus(int status, QString hostName, int port);
    void signalConnectToServer(QString hostName, int port);

public slots:
    void slotLogin();
    void slotUserList(int status, CUserInformation userList);
    void slotLoginStatus(int status);
    void slotConnectToServer(QString hostName, int port);
    void slotHostInformation(QString hostName, int port);
    void slotConnectionStatus(int status, QString hostName, int port);
    void slotApplicationLanguageSettingsChanged();

private:
    void setupUI();
    void setWidgetText();
    void setLoginEnabled(bool enabled);
    static IConnectionMediatorInterface *connectionMediator();
    static IAuthenticationMediatorInterface *authenticationMediator();

    QString m_hostName;
    int m_port = 43758;
    QString m_userName;
    int m_connectionStatus = 0;
    int m_loginStatus = 1;

    QLabel *m_serverLabel = nullptr;
    QComboBox *m_serverComboBox = nullptr;
    QLabel *m_connectionStatusValue = nullptr;
    QLabel *m_userLabel = nullptr;
    QComboBox *m_userNameComboBox = nullptr;
    QLabel *m_passwordLabel = nullptr;
    QLineEdit *m_passwordText = nullptr;
    QPushButton *m_loginButton = nullptr;
    QLabel *m_loginStatusValue = nullptr;
    QFrame *m_connectionFrame = nullptr;
    QFrame *m_loginFrame = nullptr;

    // Last: the page leaves the mediators before anything else goes.
    std::unique_ptr<TObserverRegistration<IConnectionMediatorInterface, IConnectionObserverInterface>>
        m_connectionRegistration;
    std::unique_ptr<TObserverRegistration<IAuthenticationMediatorInterface, IAuthenticationObserverInterface>>
        m_authenticationRegistration;
};
