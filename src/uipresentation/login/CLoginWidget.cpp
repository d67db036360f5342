/*
 * Connects to a server and then logs a user in on it. The address comes from the host information
 * answer or from the server box and goes to the connection mediator; its result decides whether
 * the login half opens and the user list is asked for, after which slotLogin() sends name and
 * password to the authentication mediator. The mediators answer through the notify methods, which
 * just emit signals that setupUI() connects to this widget's own slots. The status text is built
 * from m_connectionState, m_hostName and m_port, so these must be set before it is refreshed.
 */
#include "CLoginWidget.h"

#include "CApplication.h"
#include "CBoundedWrite.h"
#include "CCustomComboBox.h"
#include "CCustomStyle.h"
#include "CDeploymentFileFaults.h"
#include "CErrorMessageMapManager.h"
#include "CLogger.h"
#include "CProgressIndicator.h"
#include "CServerComboboxDelegate.h"
#include "CSmsMediatorManager.h"
#include "CUsernameComboboxDelegate.h"
#include "CUtil.h"
#include "IAuthenticationMediatorInterface.h"
#include "IConnectionMediatorInterface.h"
#include "IMainStatusMediatorInterface.h"
#include "ResultCode.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>

namespace {
// Stands in when the server text holds no colon. A colon followed by something that is not a
// number gives port 0, not this one.
const int DefaultPort = 43758;
// The login's refusal when the user already has a session on another
// connection (another console).
const int SessionInUse = 10511;
} // namespace

// The widgets are built before the observers are registered, because the slots behind the notify
// methods use them without a null check.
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

// The registrations are released here, in the reverse of the order they were made, while the
// widget is still whole. Left to the member destructors, they would go after this body has run.
CLoginWidget::~CLoginWidget()
{
    CLogger::Debug(QStringLiteral("CLoginWidget::~CLoginWidget removing observer from AuthenticationMediator"));
    m_authenticationRegistration.reset();
    CLogger::Debug(QStringLiteral("CLoginWidget::~CLoginWidget removing observer from ConnectionMediator"));
    m_connectionRegistration.reset();
    CLogger::Debug(QStringLiteral("CLoginWidget::~CLoginWidget Login widget destroyed"));
}

// Null while the application has no mediator manager. The methods that send requests test for it
// and then send nothing.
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
    m_serverModel = new QStandardItemModel(0, 1, this);
    m_serverListDelegate = new CServerComboboxDelegate(this);
    m_serverCompleterDelegate = new CServerComboboxDelegate(this);
    m_userDelegate = new CUsernameComboboxDelegate(this);

    m_connectionFrame = new QFrame(this);
    m_connectionFrame->setObjectName(QStringLiteral("m_connectionFrame"));
    m_loginFrame = new QFrame(this);
    m_loginFrame->setObjectName(QStringLiteral("m_loginFrame"));

    m_serverLabel = new QLabel(m_connectionFrame);
    m_serverLabel->setObjectName(QStringLiteral("m_serverLabel"));
    m_serverLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_serverComboBox = new CCustomComboBox(false, m_connectionFrame);
    m_serverComboBox->setObjectName(QStringLiteral("m_serverComboBox"));
    m_serverComboBox->setEditable(true);
    m_serverComboBox->setModel(m_serverModel);
    auto *serverView = new QListView(m_serverComboBox);
    serverView->setItemDelegate(m_serverListDelegate);
    m_serverComboBox->setView(serverView);
    // The server box stays off until the first connection result: slotConnectionStatus() turns it
    // on after a failure, manageConnectedState() after a success.
    m_serverComboBox->setEnabled(false);
    m_serverComboBox->setEditText(QString());
    m_connectButton = new QPushButton(m_connectionFrame);
    m_connectButton->setObjectName(QStringLiteral("m_connectButton"));
    m_connectButton->setEnabled(false);
    m_connectionStatusValue = new QLabel(m_connectionFrame);
    m_connectionStatusValue->setObjectName(QStringLiteral("m_connectionStatusValue"));
    m_connectionStatusValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // setConnectionStatusText() writes an HTML table here, so the format is fixed and not left to
    // Qt's detection.
    m_connectionStatusValue->setTextFormat(Qt::RichText);

    m_userLabel = new QLabel(m_loginFrame);
    m_userLabel->setObjectName(QStringLiteral("m_userLabel"));
    m_userLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_userNameComboBox = new QComboBox(m_loginFrame);
    m_userNameComboBox->setObjectName(QStringLiteral("m_userNameComboBox"));
    m_userNameComboBox->setEditable(true);
    auto *userView = new QListView(m_userNameComboBox);
    userView->setItemDelegate(m_userDelegate);
    m_userNameComboBox->setView(userView);
    m_userNameComboBox->setAttribute(Qt::WA_LayoutUsesWidgetRect);
    m_passwordLabel = new QLabel(m_loginFrame);
    m_passwordLabel->setObjectName(QStringLiteral("m_passwordLabel"));
    m_passwordLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_passwordText = new QLineEdit(m_loginFrame);
    m_passwordText->setObjectName(QStringLiteral("m_passwordText"));
    // QWidget::setStyle() does not take ownership, so the field is also made the parent of its
    // style and deletes it with itself.
    m_passwordText->setStyle(new CCustomStyle(m_passwordText));
    m_passwordText->setEchoMode(QLineEdit::Password);
    m_loginButton = new QPushButton(m_loginFrame);
    m_loginButton->setObjectName(QStringLiteral("m_loginButton"));
    m_showPasswordCheckBox = new QCheckBox(m_loginFrame);
    m_showPasswordCheckBox->setObjectName(QStringLiteral("m_showPasswordCheckBox"));
    m_loginStatusValue = new QLabel(m_loginFrame);
    m_loginStatusValue->setObjectName(QStringLiteral("m_loginStatusValue"));
    m_loginStatusValue->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_loginFrame->setEnabled(false);

    connect(m_serverComboBox, &QComboBox::activated, this, &CLoginWidget::slotExtractServerAddress);
    // editTextChanged is emitted for text set by code as well as for typing, so setEditText() with
    // a new text turns the Connect button on too. Code that wants the button off must turn it off
    // afterwards.
    connect(m_serverComboBox, &QComboBox::editTextChanged, this, &CLoginWidget::slotEnableConnection);
    connect(m_serverComboBox, &CCustomComboBox::signalReturnPressed, this, &CLoginWidget::slotExtractServerAddress);
    connect(m_connectButton, &QPushButton::clicked, this, &CLoginWidget::slotExtractServerAddress);
    connect(m_loginButton, &QPushButton::clicked, this, &CLoginWidget::slotLogin);
    connect(m_passwordText, &QLineEdit::returnPressed, this, &CLoginWidget::slotLogin);
    connect(m_showPasswordCheckBox, &QCheckBox::clicked, this, &CLoginWidget::slotShowPassword);
    connect(m_serverListDelegate, &CServerComboboxDelegate::signalUpdateCompleter, this,
            &CLoginWidget::slotUpdateCompleter);
    // A password typed for one user is dropped as soon as another one is selected.
    connect(m_userNameComboBox, &QComboBox::currentIndexChanged, m_passwordText, &QLineEdit::clear);
    // The widget listens to its own signals. With Qt's automatic connection type a signal emitted
    // on another thread has its slot run on the widget's thread, so a notify method need not touch
    // the widgets itself.
    connect(this, &CLoginWidget::signalUserList, this, &CLoginWidget::slotUserList);
    connect(this, &CLoginWidget::signalLoginState, this, &CLoginWidget::slotLoginStatus);
    connect(this, &CLoginWidget::signalHostInformation, this, &CLoginWidget::slotHostInformation);
    connect(this, &CLoginWidget::signalConnectionStatus, this, &CLoginWidget::slotConnectionStatus);
    connect(this, &CLoginWidget::signalConnectToServer, this, &CLoginWidget::slotConnectToServer);

    setupLayout();
    setEnableLogin(false);
    setWidgetText();
}

void CLoginWidget::setupLayout()
{
    auto *connectionLayout = new QGridLayout(m_connectionFrame);
    connectionLayout->addWidget(m_serverLabel, 0, 1);
    connectionLayout->addWidget(m_serverComboBox, 0, 2, 1, 3);
    connectionLayout->addWidget(m_connectButton, 0, 4);
    connectionLayout->addWidget(m_connectionStatusValue, 1, 2, 1, 4);

    auto *loginLayout = new QGridLayout(m_loginFrame);
    loginLayout->addWidget(m_userLabel, 0, 1);
    loginLayout->addWidget(m_userNameComboBox, 0, 2);
    loginLayout->addWidget(m_passwordLabel, 1, 1);
    loginLayout->addWidget(m_passwordText, 1, 2);
    loginLayout->addWidget(m_loginButton, 1, 4);
    loginLayout->addWidget(m_showPasswordCheckBox, 2, 2, Qt::AlignLeft);
    m_progressIndicator = new CProgressIndicator(m_loginFrame);
    m_progressIndicator->setObjectName(QStringLiteral("m_progressIndicator"));
    m_progressIndicator->hide();
    // The indicator and the login status share one cell. slotLogin() starts its text with five
    // spaces to leave room for the indicator at the left edge.
    loginLayout->addWidget(m_progressIndicator, 3, 2, Qt::AlignLeft | Qt::AlignVCenter);
    loginLayout->addWidget(m_loginStatusValue, 3, 2);

    // Both grids get the same six minimum widths so that their columns line up across the two
    // frames; width to spare goes to column 2, which holds the input fields.
    const int columnWidths[] = {60, 80, 250, 30, 128, 30};
    for (QGridLayout *grid : {connectionLayout, loginLayout}) {
        grid->setSpacing(10);
        grid->setContentsMargins(0, 20, 0, 20);
        for (int column = 0; column < 6; ++column)
            grid->setColumnMinimumWidth(column, columnWidths[column]);
        grid->setColumnStretch(2, 1);
    }

    // The empty outer rows and columns stretch equally, which keeps the two frames in the middle
    // of the page.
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
}

void CLoginWidget::setWidgetText()
{
    m_serverLabel->setText(tr("Server"));
    m_connectButton->setText(tr("Connect"));
    m_userLabel->setText(tr("User"));
    m_passwordLabel->setText(tr("Password"));
    m_loginButton->setText(tr("Login"));
    m_showPasswordCheckBox->setText(tr("Show password"));
    // A label counts as disabled while its parent frame is, so the prompt is left out during setup
    // and while there is no connection.
    if (m_passwordLabel->isEnabled())
        m_loginStatusValue->setText(tr("Enter user name and password to login"));
}

// Also overwrites m_connectionStatus: 0 with login enabled, 1 without. The status that
// slotConnectionStatus() stores is thus replaced before that slot ends, by 1 after a transport
// failure and by 0 otherwise.
void CLoginWidget::setEnableLogin(bool enabled)
{
    m_loginButton->setEnabled(enabled);
    m_connectionStatus = enabled ? 0 : 1;
}

// Starts the automatic connection: the answer taken by notifyHostInformation() leads to
// slotHostInformation(), which connects without waiting for the user.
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
    // The signal carries a copy, so the slot does not depend on how long the caller's object
    // lives. A null pointer becomes a default CUserInformation.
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

void CLoginWidget::populateServerModel()
{
    const QStringList hosts = CUtil::getHostAddressListFromSettingsFile();
    m_serverModel->removeRows(0, m_serverModel->rowCount());
    m_serverModel->setRowCount(int(hosts.size()));
    for (int row = 0; row < hosts.size(); ++row)
        m_serverModel->setItem(row, 0, new QStandardItem(hosts.at(row)));
}

// The completer works on its own copy of the host list, so it is replaced whenever that list may
// have changed. Deleting the null pointer of the first call does nothing.
void CLoginWidget::updateHostNameListCompleter()
{
    delete m_serverCompleter;
    m_serverCompleter = new QCompleter(CUtil::getHostAddressListFromSettingsFile(), this);
    m_serverCompleter->setMaxVisibleItems(5);
    // A view does not own its delegate, so this one outlives the deleted completer and serves the
    // next. It is not the drop-down's delegate, whose signalUpdateCompleter is connected to
    // slotUpdateCompleter().
    m_serverCompleter->popup()->setItemDelegate(m_serverCompleterDelegate);
    m_serverCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_serverComboBox->setCompleter(m_serverCompleter);
}

void CLoginWidget::slotHostInformation(QString hostName, int port)
{
    m_hostName = hostName;
    m_port = port;
    populateServerModel();
    updateHostNameListCompleter();
    // Set after the list has been refilled, since changing the rows of a combo box can change its
    // edit text.
    m_serverComboBox->setEditText(hostName);
    emit signalLoggingIn();
    slotConnectToServer(hostName, port);
}

// Splits the text at the first colon and takes the port from the part up to the next one.
// "srv:5000" gives host "srv" and port 5000, "srv" gives port 43758, "srv:abc" and "srv:" give
// port 0, and ":5000" has no host and is turned down. The port's range is not checked here.
void CLoginWidget::slotExtractServerAddress()
{
    const QString text = m_serverComboBox->currentText().simplified();
    QString hostName = text;
    int port = DefaultPort;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon >= 0) {
        hostName = text.left(colon);
        bool isNumber = false;
        port = text.section(QLatin1Char(':'), 1, 1).toInt(&isNumber, 10);
        if (!isNumber)
            port = 0;
    }
    // Nothing to connect to: also a text that holds a port and no host.
    if (hostName.isEmpty()) {
        m_connectionState = LoginWidget::ServerFieldEmpty;
        // This turns the Connect button off; the next change of the server text turns it on again
        // through slotEnableConnection().
        manageDisonnectedState();
        return;
    }
    m_hostName = hostName;
    m_port = port;
    emit signalConnectToServer(m_hostName, m_port);
}

// The arguments go to the mediator alone. The "Connecting to" text is made from m_hostName and
// m_port, so the caller must have stored the same address there first.
void CLoginWidget::slotConnectToServer(QString hostName, int port)
{
    setEnableLogin(false);
    m_connectionState = LoginWidget::Connecting;
    manageDisonnectedState();
    if (IConnectionMediatorInterface *mediator = connectionMediator())
        mediator->connectToHost(hostName, port);
}

void CLoginWidget::requestErrorMessageMap()
{
    CErrorMessageMapManager::instance();
    if (CApplication::m_smsMediator)
        CApplication::m_smsMediator->getMainStatusMediator()->getErrorMessageMap();
}

void CLoginWidget::slotConnectionStatus(int status, QString hostName, int port)
{
    m_connectionStatus = status;
    // Just this one code counts as not connected. Any other status, even one that is not Success,
    // takes the connected branch.
    if (status == ResultCode::TransportFailure) {
        CLogger::Error(QStringLiteral("CLoginWidget::slotConnectionStatus connection failed, status %1").arg(status));
        m_connectionState = LoginWidget::NotConnected;
        manageDisonnectedState();
        // These two must follow manageDisonnectedState(), which turns the Connect button off.
        // Without them the user could neither correct the address nor try again.
        m_serverComboBox->setEnabled(true);
        m_connectButton->setEnabled(true);
    } else {
        if (IAuthenticationMediatorInterface *mediator = authenticationMediator())
            mediator->getUserList();
        requestErrorMessageMap();
        m_connectionState = LoginWidget::Connected;
        manageConnectedState(hostName, port);
    }
    emit signalConnected(status);
}

// Shared by the connecting, failed and empty-field cases: the caller sets m_connectionState first,
// and that alone decides the text shown. The server box is left as it is, so an address can still
// be changed while a connection is being made.
void CLoginWidget::manageDisonnectedState()
{
    setConnectionStatusText();
    m_connectButton->setEnabled(false);
    m_loginFrame->setEnabled(false);
    m_userLabel->setText(QStringLiteral("<font color='gray'>") + tr("User") + QStringLiteral("</font>"));
    m_passwordLabel->setText(QStringLiteral("<font color='gray'>") + tr("Password") + QStringLiteral("</font>"));
    m_passwordText->setEnabled(false);
    m_userNameComboBox->setEnabled(false);
    m_passwordText->clear();
    m_userNameComboBox->clearEditText();
    m_loginStatusValue->clear();
    setEnableLogin(false);
}

void CLoginWidget::manageConnectedState(const QString &hostName, int port)
{
    m_hostName = hostName;
    m_port = port;
    // Saved off the GUI thread: the list shows the file once it is written.
    bool added = false;
    // The out parameter tells the callback below whether there is a new host to show. It is
    // captured by value, as the callback may run after this method has returned.
    const CSettingsStore::Change change = CUtil::hostSettingsChange(hostName, QString::number(port), &added);
    CBoundedWrite::saveSettings(this, QStringLiteral("the remembered servers"), change,
                                [this, hostName, added](CBoundedWrite::Outcome) {
                                    if (!added)
                                        return;
                                    // An invalid index removes nothing and just reads the lists
                                    // again from the settings file. It has to come before the
                                    // search, which would otherwise look through the old rows.
                                    slotUpdateCompleter(QModelIndex());
                                    // A host that is not found gives -1, which a combo box takes
                                    // as no current item.
                                    const int row = m_serverComboBox->findText(
                                        hostName, Qt::MatchExactly | Qt::MatchCaseSensitive);
                                    m_serverComboBox->setCurrentIndex(row);
                                });
    m_serverComboBox->setEnabled(true);
    setConnectionStatusText();
    m_loginStatusValue->setText(tr("Enter user name and password to login"));
    setEnableLogin(true);
    m_loginFrame->setEnabled(true);
    m_userLabel->setText(QStringLiteral("<font color='black'>") + tr("User") + QStringLiteral("</font>"));
    m_passwordLabel->setText(QStringLiteral("<font color='black'>") + tr("Password") + QStringLiteral("</font>"));
    // Already connected to this address, so the button stays off until the server text changes.
    m_connectButton->setEnabled(false);
    m_passwordText->setEnabled(true);
    m_userNameComboBox->setEnabled(true);
}

// Works from the stored state alone, so it can be called again at any time, as after a language
// change, to show the same state in the new language.
void CLoginWidget::setConnectionStatusText()
{
    QString icon;
    QString colour;
    QString text;
    // The host is the operator's own text: it is shown, never read as markup.
    const QString host = m_hostName.toHtmlEscaped();
    switch (m_connectionState) {
    case LoginWidget::Connecting:
        icon = QStringLiteral(":images/connectionTransition");
        colour = QStringLiteral("orange");
        // The arg() overload with several strings fills the places in one pass, so a host text
        // that itself contains "%3" is not replaced again. Host "srv" with port 43758 reads
        // "Connecting to srv:43758".
        text = QStringLiteral("%1 %2%3%4").arg(tr("Connecting to"), host, QStringLiteral(":"),
                                               QString::number(m_port));
        break;
    case LoginWidget::Connected:
        icon = QStringLiteral(":images/connectionOk");
        colour = QStringLiteral("green");
        // Here the space before the host is part of the translated text, while the connecting text
        // gets it from its pattern. A translation that drops it joins the words to the host.
        text = QStringLiteral("%1%2%3%4").arg(tr("Connected to "), host, QStringLiteral(":"),
                                              QString::number(m_port));
        break;
    case LoginWidget::NotConnected:
        icon = QStringLiteral(":images/connectionError");
        colour = QStringLiteral("red");
        // Faults of the deployment files are listed only in this state.
        text = tr("Not connected") + deploymentFaultsText();
        break;
    case LoginWidget::ServerFieldEmpty:
        icon = QStringLiteral(":images/iconWarning");
        colour = QStringLiteral("orange");
        text = tr("Server field is empty");
        break;
    // A state without a case of its own shows an empty line.
    default:
        m_connectionStatusValue->clear();
        return;
    }
    m_connectionStatusValue->setText(QStringLiteral("<table> <tr> <td valign = bottom> <img src=") + icon
                                     + QStringLiteral("> </td> <td valign = middle>") + QStringLiteral("<font color=")
                                     + colour + QStringLiteral(">") + text + QStringLiteral("</td> </tr> </table>"));
}

// Gives one line for each current fault, or an empty string without faults. Each line starts with
// a break, so the result can be put straight after "Not connected": a missing ca.pem adds "<br>CA
// file ca.pem: missing".
QString CLoginWidget::deploymentFaultsText()
{
    using Faults = CDeploymentFileFaults;
    QString text;
    for (const Faults::Fault &fault : Faults::current()) {
        QString reason;
        // There is no default branch: a reason added to the enumeration without a case here would
        // leave the text after the colon empty.
        switch (fault.reason) {
        case Faults::Reason::Missing:
            reason = tr("missing");
            break;
        case Faults::Reason::Empty:
            reason = tr("empty");
            break;
        case Faults::Reason::NotPem:
            reason = tr("not PEM");
            break;
        case Faults::Reason::Utf16:
            reason = tr("UTF-16, not UTF-8");
            break;
        case Faults::Reason::NotUtf8:
            reason = tr("not UTF-8 text");
            break;
        case Faults::Reason::NotRegularFile:
            reason = tr("not a regular file");
            break;
        case Faults::Reason::Unreadable:
            reason = tr("unreadable");
            break;
        case Faults::Reason::TooLarge:
            reason = tr("too large");
            break;
        case Faults::Reason::OpenToOthers:
            reason = tr("readable by others (mode 0600 needed)");
            break;
        case Faults::Reason::RefusedByOpenSsl:
            reason = tr("refused by OpenSSL");
            break;
        }
        // The file's name: its folder is the application directory (the
        // log names the whole path), and a whole path would widen the page.
        const QString name = QFileInfo(fault.path).fileName().toHtmlEscaped();
        text += QStringLiteral("<br>")
                + (fault.file == Faults::File::CaFile ? tr("CA file %1: %2") : tr("Password file %1: %2"))
                      .arg(name, reason.toHtmlEscaped());
    }
    return text;
}

// The names are put in the box whatever the status is, so an answer without users empties it. A
// failed read does not turn the login off again: manageConnectedState() has turned it on, and a
// name can still be typed.
void CLoginWidget::slotUserList(int status, CUserInformation userList)
{
    QStringList names;
    for (const CUserInfo &user : *userList.getUserList())
        names.append(user.getName());
    CLogger::Debug(QStringLiteral("CLoginWidget::slotUserList number of users %1, status %2")
                       .arg(names.size())
                       .arg(status));
    updateUserNameListCompleter(names);
    if (status == ResultCode::Success)
        setEnableLogin(true);
}

void CLoginWidget::updateUserNameListCompleter(const QStringList &names)
{
    delete m_userCompleter;
    m_userCompleter = new QCompleter(names, this);
    m_userCompleter->popup()->setItemDelegate(m_userDelegate);
    m_userCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    m_userCompleter->setMaxVisibleItems(10);
    m_userNameComboBox->setCompleter(m_userCompleter);
    // Cleared first so that names of a server connected to earlier do not remain. The index
    // changes that follow also empty the password field.
    m_userNameComboBox->clear();
    m_userNameComboBox->addItems(names);
    setUserNameComboBoxIndex();
    // A user is already preselected when the list has names, so typing can start with the
    // password.
    m_passwordText->setFocus();
}

// Preselects the user remembered from the last successful login. With "admin" and "operator"
// listed, a saved "operator" selects row 1, while "guest" or "Operator" is not found and falls
// back to row 0.
void CLoginWidget::setUserNameComboBoxIndex()
{
    if (m_userNameComboBox->count() == 0)
        return;
    const int row = m_userNameComboBox->findText(CUtil::getUserNameSettings(),
                                                 Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_userNameComboBox->setCurrentIndex(row >= 0 ? row : 0);
}

void CLoginWidget::slotLogin()
{
    const QString password = m_passwordText->text();
    // An empty password is turned down here and no request is sent. The user name is not checked.
    if (password.isEmpty()) {
        m_loginStatusValue->setText(tr("Password field is empty"));
        return;
    }
    // Kept until the answer comes, because the box may show another name by then and
    // slotLoginStatus() saves this one.
    m_userName = m_userNameComboBox->currentText();
    m_progressIndicator->setFixedSize(20, 20);
    m_progressIndicator->setVisible(true);
    m_progressIndicator->startAnimation();
    m_loginStatusValue->setText(QStringLiteral("     ") + tr("Authenticating"));
    if (IAuthenticationMediatorInterface *mediator = authenticationMediator())
        mediator->login(m_userName, password);
}

void CLoginWidget::slotLoginStatus(int status)
{
    m_loginStatus = status;
    m_progressIndicator->setVisible(false);
    m_progressIndicator->stopAnimation();
    if (status == ResultCode::Success) {
        m_loginStatusValue->setText(tr("Authenticated"));
        // Saved after a success only, so a mistyped name does not become the preselected one.
        CBoundedWrite::saveSettings(this, QStringLiteral("the last user's name"), CUtil::userNameChange(m_userName));
        // The password is not kept once it has served.
        m_passwordText->clear();
    } else {
        QString text = tr("Login failed");
        // The user's session on another console: said in the server's own
        // words, so that the operator does not try the password again.
        if (status == SessionInUse) {
            // The lookup may give no description for the code; the general "Login failed" then
            // stays.
            const QString reason = CErrorMessageMapManager::instance()->getErrorInfo(status).getErrorDescription();
            if (!reason.isEmpty())
                text = reason;
        }
        // This label keeps Qt's automatic format, which recognises the font tag as rich text. The
        // message is therefore escaped, or characters such as "<" in it would be read as markup.
        // The password is left in the field after a failure.
        m_loginStatusValue->setText(QStringLiteral("<font color='red'>") + CUtil::escapedForHTML(text)
                                    + QStringLiteral("</font>"));
    }
}

void CLoginWidget::slotUpdateLoginStatus(int status)
{
    Q_UNUSED(status)
}

// Empties the label but leaves m_connectionState alone, so the next setConnectionStatusText()
// brings the text back.
void CLoginWidget::slotClearStatus(QString text)
{
    Q_UNUSED(text)
    m_connectionStatusValue->clear();
}

// Serves two callers: a valid index asks for the host in that row to be forgotten, an invalid one
// just for the lists to be read again.
void CLoginWidget::slotUpdateCompleter(QModelIndex index)
{
    if (index.isValid()) {
        // The host is read before any refresh, since populateServerModel() replaces the rows the
        // index refers to.
        const QString host = m_serverModel->data(m_serverModel->index(index.row(), 0)).toString();
        const CSettingsStore::Change change = CUtil::hostRemovalChange(host);
        if (!change.removed.isEmpty()) {
            // The lists show the file once it is written.
            CBoundedWrite::saveSettings(this, QStringLiteral("the remembered servers"), change,
                                        [this](CBoundedWrite::Outcome) {
                                            updateHostNameListCompleter();
                                            populateServerModel();
                                        });
            // Refreshing now could read the file as it was before the write and show the removed
            // host again, so the callback does it. When there was nothing to remove, the refresh
            // below runs at once.
            return;
        }
    }
    updateHostNameListCompleter();
    populateServerModel();
}

void CLoginWidget::slotEnableConnection()
{
    m_connectButton->setEnabled(true);
}

void CLoginWidget::slotShowPassword(bool showPassword)
{
    m_passwordText->setEchoMode(showPassword ? QLineEdit::Normal : QLineEdit::Password);
}

// The connection line is rebuilt from the stored state, as setWidgetText() does not cover it.
void CLoginWidget::slotApplicationLanguageSettingsChanged()
{
    setWidgetText();
    setConnectionStatusText();
}
