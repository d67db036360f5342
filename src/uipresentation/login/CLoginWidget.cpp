#include "CLoginWidget.h"

#include "CApplication.h"
#include "CErrorMessageMapManager.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "IAuthenticationMediatorInterface.h"
#include "IConnectionMediatorInterface.h"
#include "IMainStatusMediatorInterface.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CLoginWidget::CLoginWidget(QWidget *parent)
    : QFrame(parent)
{
    setupUI();
    m_connectionRegistration = std::make_unique<
        TObserverRegistration<IConnectionMediatorInterface, IConnectionObserverInterface>>(connectionMediator(),
                                                                                          this);
    m_authenticationRegistration = std::make_unique<
        TObserverRegistration<IAuthenticationMediatorInterface, IAuthenticationObserverInterface>>(
        authenticationMediator(), this);
}

CLoginWidget::~CLoginWidget()
{
    m_authenticationRegistration.reset();
    m_connectionRegistration.reset();
}

IConnectionMediatorInterface *CLoginWidget::connectionMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getConnectionMediator() : nullptr;
}

IAuthenticationMediatorInterface *CLoginWidget::authenticationMediator()
{
    return CApplication::m_smsMediator ? CApplication::m_smsMediator->getAuthenticationMediator() : nullptr;
}

void CLoginWidget::setupUI()
{
    m_connectionFrame = new QFrame(this);
    m_connectionFrame->setObjectName(QStringLiteral("m_connectionFrame"));
    m_loginFrame = new QFrame(this);
    m_loginFrame->setObjectName(QStringLiteral("m_loginFrame"));

    m_serverLabel = new QLabel(m_connectionFrame);
    m_serverLabel->setObjectName(QStringLiteral("m_serverLabel"));
    m_serverComboBox = new QComboBox(m_connectionFrame);
    m_serverComboBox->setObjectName(QStringLiteral("m_serverComboBox"));
    m_serverComboBox->setEditable(true);
    m_serverComboBox->setEnabled(false);
    m_connectionStatusValue = new QLabel(m_connectionFrame);
    m_connectionStatusValue->setObjectName(QStringLiteral("m_connectionStatusValue"));

    m_userLabel = new QLabel(m_loginFrame);
    m_userLabel->setObjectName(QStringLiteral("m_userLabel"));
    m_userNameComboBox = new QComboBox(m_loginFrame);
    m_userNameComboBox->setObjectName(QStringLiteral("m_userNameComboBox"));
    m_userNameComboBox->setEditable(true);
    m_passwordLabel = new QLabel(m_loginFrame);
    m_passwordLabel->setObjectName(QStringLiteral("m_passwordLabel"));
    m_passwordText = new QLineEdit(m_loginFrame);
    m_passwordText->setObjectName(QStringLiteral("m_passwordText"));
    m_passwordText->setEchoMode(QLineEdit::Password);
    m_loginButton = new QPushButton(m_loginFrame);
    m_loginButton->setObjectName(QStringLiteral("m_loginButton"));
    m_loginStatusValue = new QLabel(m_loginFrame);
    m_loginStatusValue->setObjectName(QStringLiteral("m_loginStatusValue"));

    auto *connectionLayout = new QGridLayout(m_connectionFrame);
    connectionLayout->addWidget(m_serverLabel, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    connectionLayout->addWidget(m_serverComboBox, 0, 1);
    connectionLayout->addWidget(m_connectionStatusValue, 1, 1);
    auto *loginLayout = new QGridLayout(m_loginFrame);
    loginLayout->addWidget(m_userLabel, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    loginLayout->addWidget(m_userNameComboBox, 0, 1);
    loginLayout->addWidget(m_passwordLabel, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    loginLayout->addWidget(m_passwordText, 1, 1);
    loginLayout->addWidget(m_loginButton, 1, 2);
    loginLayout->addWidget(m_loginStatusValue, 2, 1);
    // The two frames share their column widths, so the fields line up.
    for (QGridLayout *grid : {connectionLayout, loginLayout}) {
        grid->setColumnMinimumWidth(0, 120);
        grid->setColumnMinimumWidth(2, 100);
        grid->setColumnStretch(1, 1);
    }

    auto *page = new QGridLayout(this);
    page->setContentsMargins(0, 10, 0, 10);
    page->addWidget(m_connectionFrame, 1, 1);
    page->addWidget(m_loginFrame, 3, 1);
    page->setRowMinimumHeight(2, 20);
    page->setColumnMinimumWidth(1, 575);
    page->setRowStretch(0, 1);
    page->setRowStretch(4, 1);
    page->setColumnStretch(0, 1);
    page->setColumnStretch(2, 1);

    connect(m_loginButton, &QPushButton::clicked, this, &CLoginWidget::slotLogin);
    connect(m_passwordText, &QLineEdit::returnPressed, this, &CLoginWidget::slotLogin);
    connect(m_userNameComboBox, &QComboBox::currentIndexChanged, m_passwordText, &QLineEdit::clear);
    connect(this, &CLoginWidget::signalUserList, this, &CLoginWidget::slotUserList);
    connect(this, &CLoginWidget::signalLoginState, this, &CLoginWidget::slotLoginStatus);
    connect(this, &CLoginWidget::signalHostInformation, this, &CLoginWidget::slotHostInformation);
    connect(this, &CLoginWidget::signalConnectionStatus, this, &CLoginWidget::slotConnectionStatus);
    connect(this, &CLoginWidget::signalConnectToServer, this, &CLoginWidget::slotConnectToServer);

    setLoginEnabled(false);
    setWidgetText();
}

void CLoginWidget::setWidgetText()
{
    m_serverLabel->setText(tr("Server"));
    m_userLabel->setText(tr("User"));
    m_passwordLabel->setText(tr("Password"));
    m_loginButton->setText(tr("Login"));
}

void CLoginWidget::setLoginEnabled(bool enabled)
{
    m_loginFrame->setEnabled(enabled);
    m_loginButton->setEnabled(enabled);
    m_connectionStatus = enabled ? 0 : 1;
}

void CLoginWidget::getHostInformation()
{
    if (IConnectionMediatorInterface *mediator = connectionMediator())
        mediator->getHostInformation();
}

void CLoginWidget::notifyLogin(int result)
{
    emit signalLoginState(result);
}

void CLoginWidget::notifyUserList(int result, CUserInformation *users)
{
    emit signalUserList(result, users ? *users : CUserInformation());
}

void CLoginWidget::notifyHostInformation(QString host, int port)
{
    emit signalHostInformation(host, port);
}

void CLoginWidget::notifyConnectToHost(int result, QString host, int port)
{
    emit signalConnectionStatus(result, host, port);
}

void CLoginWidget::slotHostInformation(QString hostName, int port)
{
    m_hostName = hostName;
    m_port = port;
    m_serverComboBox->setEditText(hostName);
    emit signalLoggingIn();
    slotConnectToServer(hostName, port);
}

void CLoginWidget::slotConnectToServer(QString hostName, int port)
{
    setLoginEnabled(false);
    m_connectionStatusValue->clear();
    if (IConnectionMediatorInterface *mediator = connectionMediator())
        mediator->connectToHost(hostName, port);
}

void CLoginWidget::slotConnectionStatus(int status, QString hostName, int port)
{
    Q_UNUSED(hostName)
    Q_UNUSED(port)
    m_connectionStatus = status;
    if (status == 1) {
        m_serverComboBox->setEnabled(true);
    } else {
        if (IAuthenticationMediatorInterface *mediator = authenticationMediator())
            mediator->getUserList();
        CErrorMessageMapManager::instance();
        if (CApplication::m_smsMediator)
            CApplication::m_smsMediator->getMainStatusMediator()->getErrorMessageMap();
        m_serverComboBox->setEnabled(true);
        setLoginEnabled(true);
    }
    emit signalConnected(status);
}

void CLoginWidget::slotUserList(int status, CUserInformation userList)
{
    QStringList names;
    for (const CUserInfo &user : *userList.getUserList())
        names.append(user.getName());
    m_userNameComboBox->clear();
    m_userNameComboBox->addItems(names);
    const int remembered = names.indexOf(CUtil::getUserNameSettings());
    m_userNameComboBox->setCurrentIndex(remembered >= 0 ? remembered : (names.isEmpty() ? -1 : 0));
    m_passwordText->setFocus();
    if (status == 0)
        setLoginEnabled(true);
}

void CLoginWidget::slotLogin()
{
    const QString password = m_passwordText->text();
    if (password.isEmpty())
        return;
    m_userName = m_userNameComboBox->currentText();
    if (IAuthenticationMediatorInterface *mediator = authenticationMediator())
        mediator->login(m_userName, password);
}

void CLoginWidget::slotLoginStatus(int status)
{
    m_loginStatus = status;
    if (status == 0)
        CUtil::updateUserNameSettings(m_userName);
}

void CLoginWidget::slotApplicationLanguageSettingsChanged()
{
    setWidgetText();
}
