#pragma once

#include "CUserInformation.h"
#include "IAuthenticationObserverInterface.h"
#include "IConnectionObserverInterface.h"
#include "TObserverRegistration.h"

#include <QFrame>
#include <QModelIndex>

#include <memory>

class CCustomComboBox;
class CProgressIndicator;
class CServerComboboxDelegate;
class CUsernameComboboxDelegate;
class IAuthenticationMediatorInterface;
class IConnectionMediatorInterface;
class QCheckBox;
class QComboBox;
class QCompleter;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;

namespace LoginWidget {
enum ConnectionState { Connecting = 0, Connected = 1, NotConnected = 2, ServerFieldEmpty = 3 };
}

// Page 0: the operator connects to the media server, picks a user from the
// server's list, types the password and logs in. It connects on its own to
// the host the adapter uses as soon as the page stack asks for the host
// information. Servers the console connected to are remembered in the
// settings file and offered in the server field's list; the last user who
// logged in is selected again.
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
    void slotUpdateLoginStatus(int status);
    void slotLogin();
    void slotUserList(int status, CUserInformation userList);
    void slotLoginStatus(int status);
    void slotClearStatus(QString text);
    void slotExtractServerAddress();
    void slotConnectToServer(QString hostName, int port);
    void slotHostInformation(QString hostName, int port);
    void slotConnectionStatus(int status, QString hostName, int port);
    // Forgets the host of that row of the server list (every port), then
    // rebuilds the list and its completer.
    void slotUpdateCompleter(QModelIndex index = QModelIndex());
    void slotEnableConnection();
    void slotShowPassword(bool showPassword);
    void slotApplicationLanguageSettingsChanged();

private:
    void setupUI();
    void setupLayout();
    void setWidgetText();
    void setEnableLogin(bool enabled);
    void populateServerModel();
    void updateHostNameListCompleter();
    void updateUserNameListCompleter(const QStringList &names);
    void setUserNameComboBoxIndex();
    void manageDisonnectedState();
    void manageConnectedState(const QString &hostName, int port);
    void setConnectionStatusText();
    // Why the deployment's CA file or monitoring password file keeps the
    // console from the server, one line each (markup); empty when neither.
    static QString deploymentFaultsText();
    void requestErrorMessageMap();
    static IConnectionMediatorInterface *connectionMediator();
    static IAuthenticationMediatorInterface *authenticationMediator();

    QString m_hostName;
    int m_port = 43758;
    QString m_userName;
    int m_connectionStatus = 0;
    int m_loginStatus = 1;
    // None before the first connection attempt.
    int m_connectionState = -1;

    QStandardItemModel *m_serverModel = nullptr;
    QCompleter *m_serverCompleter = nullptr;
    QCompleter *m_userCompleter = nullptr;
    CServerComboboxDelegate *m_serverListDelegate = nullptr;
    CServerComboboxDelegate *m_serverCompleterDelegate = nullptr;
    CUsernameComboboxDelegate *m_userDelegate = nullptr;

    QLabel *m_serverLabel = nullptr;
    CCustomComboBox *m_serverComboBox = nullptr;
    QPushButton *m_connectButton = nullptr;
    QLabel *m_connectionStatusValue = nullptr;
    QLabel *m_userLabel = nullptr;
    QComboBox *m_userNameComboBox = nullptr;
    QLabel *m_passwordLabel = nullptr;
    QLineEdit *m_passwordText = nullptr;
    QPushButton *m_loginButton = nullptr;
    QCheckBox *m_showPasswordCheckBox = nullptr;
    QLabel *m_loginStatusValue = nullptr;
    CProgressIndicator *m_progressIndicator = nullptr;
    QFrame *m_connectionFrame = nullptr;
    QFrame *m_loginFrame = nullptr;

    // Last: the page leaves the mediators before anything else goes.
    std::unique_ptr<TObserverRegistration<IConnectionMediatorInterface, IConnectionObserverInterface>>
        m_connectionRegistration;
    std::unique_ptr<TObserverRegistration<IAuthenticationMediatorInterface, IAuthenticationObserverInterface>>
        m_authenticationRegistration;
};
