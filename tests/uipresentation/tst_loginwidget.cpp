// The login page over the mediators' recording engine: what a server text
// sends, the connection status texts, the remembered servers and user, the
// password field and a language change.
#include "CApplication.h"
#include "CCacheData.h"
#include "CDeploymentFileFaults.h"
#include "CLoginWidget.h"
#include "CRecordingCommandHandler.h"
#include "CServerComboboxDelegate.h"
#include "CSmsMediatorManager.h"
#include "CUtil.h"
#include "GuiTestMain.h"
#include "SettingsFile.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>

using PendrelTest::CRecordingCommandHandler;
using PendrelTest::HandlerCall;

namespace {

// Finds a widget by object name anywhere below the page, which lets the tests drive private
// widgets without accessors. findChild gives null when the name or the type does not match, and
// the callers dereference the result at once, so the names passed here have to follow the page's
// object names.
template <typename T> T *child(QWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

QString statusText(QWidget &page)
{
    return child<QLabel>(page, "m_connectionStatusValue")->text();
}

// Builds the list that slotUserList takes. The order of the names matters, since the tests check
// combo box positions against it; an empty name list stands for a server that reports no users.
CUserInformation users(const QStringList &names)
{
    CUserInformation list;
    for (const QString &name : names) {
        CUserInfo user;
        user.setName(name);
        list.addUser(&user);
    }
    return list;
}

} // namespace

// Each test builds its own page on the stack and plays the server by calling the page's slots
// directly. What the page asks of the server goes through the shared mediators into m_handler,
// where it can be counted and compared. In the slots used here, status 0 means success and other
// values mean failure.
class TestLoginWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        CApplication::setApplicationPath(qEnvironmentVariable("PENDREL_APP_DIR"));
        CApplication::m_cache = new CCacheData;
        // The mediators pass the page's requests to the recording handler instead of a server.
        // CApplication gets a plain pointer, and m_mediators keeps the ownership.
        m_mediators = std::make_unique<CSmsMediatorManager>(&m_handler);
        CApplication::m_smsMediator = m_mediators.get();
    }
    void cleanupTestCase()
    {
        // The global pointer goes first, so CApplication does not keep the address of deleted
        // mediators.
        CApplication::m_smsMediator = nullptr;
        m_mediators.reset();
        // A check that fails in the German part of the language test leaves that test before it
        // restores English, so English is loaded here as well.
        CApplication::loadLanguageSettings(QStringLiteral("en"));
        delete CApplication::m_cache;
        CApplication::m_cache = nullptr;
    }
    // Qt Test runs this before each test function and each data row, so a server or user
    // remembered by one row does not show up in the next, and the call counts start at zero.
    void init()
    {
        PendrelTest::writeSettingsFile({});
        m_handler.clear();
    }

    void serverTextSendsHostAndPort_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host"); // empty: nothing is sent
        QTest::addColumn<int>("port");
        // Without a colon the port falls back to 43758.
        QTest::newRow("host alone") << "myhost" << "myhost" << 43758;
        QTest::newRow("with port") << "myhost:5000" << "myhost" << 5000;
        // A port that cannot be read as a number does not stop the attempt: "myhost:abc" still
        // goes out, with port 0.
        QTest::newRow("port not a number") << "myhost:abc" << "myhost" << 0;
        // The host and port are the first two parts between colons; the ":9" is ignored.
        QTest::newRow("second colon") << "myhost:5000:9" << "myhost" << 5000;
        // Outer blanks are dropped and each inner run becomes one space, so "  my \t  host  " is
        // sent as "my host". A blank inside the name is not refused.
        QTest::newRow("blanks simplified") << "  my \t  host  " << "my host" << 43758;
        // The host decides whether the field counts as empty, so a port on its own is turned down
        // like blank text.
        QTest::newRow("port without host") << ":5000" << "" << 0;
        QTest::newRow("empty") << "" << "" << 0;
        QTest::newRow("blanks only") << "   " << "" << 0;
    }
    void serverTextSendsHostAndPort()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        CLoginWidget page;
        auto *server = child<QComboBox>(page, "m_serverComboBox");
        // Qt drops key presses sent to a disabled widget, so the field is enabled before the
        // Return key is sent.
        server->setEnabled(true);
        server->setEditText(text);
        auto *connectButton = child<QPushButton>(page, "m_connectButton");
        // Cleared after the page is built, so that requests made during construction do not count
        // towards the one expected call.
        m_handler.clear();
        QTest::keyClick(server, Qt::Key_Return);
        // Rows with an empty host expect a refusal on the page itself: a message, Connect disabled
        // and no call to the engine. The remaining checks need a recorded call, hence the return.
        if (host.isEmpty()) {
            QVERIFY(m_handler.calls().isEmpty());
            QVERIFY2(statusText(page).contains(QStringLiteral("Server field is empty")), qPrintable(statusText(page)));
            QVERIFY(!connectButton->isEnabled());
            return;
        }
        QCOMPARE(m_handler.calls().size(), 1);
        const HandlerCall call = m_handler.calls().at(0);
        QCOMPARE(call.operation, QStringLiteral("connectToHost"));
        QCOMPARE(call.arguments, (QVariantList{host, port}));
        QVERIFY2(statusText(page).contains(QStringLiteral("Connecting to %1:%2").arg(host).arg(port)),
                 qPrintable(statusText(page)));
        // The engine has not answered yet, and until slotConnectionStatus brings 0 the page still
        // reports 1, not connected.
        QCOMPARE(page.connectionStatus(), 1);
    }

    // The status label holds rich text, so markup typed as a host name has to be escaped before it
    // is inserted. "<b>x</b>" has no port and therefore appears as "&lt;b&gt;x&lt;/b&gt;:43758".
    // This test starts the attempt with the button, where the previous one uses the Return key.
    void theOperatorsHostIsShownAsText()
    {
        CLoginWidget page;
        auto *server = child<QComboBox>(page, "m_serverComboBox");
        server->setEnabled(true);
        server->setEditText(QStringLiteral("<b>x</b>"));
        child<QPushButton>(page, "m_connectButton")->click();
        QVERIFY2(statusText(page).contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;:43758")), qPrintable(statusText(page)));
        QVERIFY(!statusText(page).contains(QStringLiteral("<b>x")));
        // A failed attempt offers the field and Connect again.
        page.slotConnectionStatus(1, QStringLiteral("<b>x</b>"), 43758);
        QVERIFY(statusText(page).contains(QStringLiteral("Not connected")));
        QVERIFY(server->isEnabled());
        QVERIFY(child<QPushButton>(page, "m_connectButton")->isEnabled());
        QVERIFY(!child<QFrame>(page, "m_loginFrame")->isEnabled());
        QCOMPARE(page.connectionStatus(), 1);
    }

    // Under "Not connected" the page names the deployment's file that keeps
    // the console from the server, and why; its path is shown as text.
    void notConnectedNamesTheFileAtFault_data()
    {
        // The file and the reason travel as int, which needs no metatype declaration for the
        // enums; the test casts them back.
        QTest::addColumn<int>("file");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("shown");
        using Faults = CDeploymentFileFaults;
        QTest::newRow("CA file missing") << int(Faults::File::CaFile) << int(Faults::Reason::Missing)
                                         << QStringLiteral("CA file &lt;ca&gt;.pem: missing");
        QTest::newRow("CA file not PEM") << int(Faults::File::CaFile) << int(Faults::Reason::NotPem)
                                         << QStringLiteral("CA file &lt;ca&gt;.pem: not PEM");
        QTest::newRow("password file in UTF-16")
            << int(Faults::File::MonitorPasswordFile) << int(Faults::Reason::Utf16)
            << QStringLiteral("Password file &lt;ca&gt;.pem: UTF-16, not UTF-8");
    }
    void notConnectedNamesTheFileAtFault()
    {
        QFETCH(int, file);
        QFETCH(int, reason);
        QFETCH(QString, shown);
        using Faults = CDeploymentFileFaults;
        // The fault is kept in static state that the page reads when it writes its status. The
        // path is "/app/<ca>.pem" while the expected text begins with "&lt;ca&gt;.pem", so the
        // directory is left out and the name is escaped.
        Faults::set(Faults::File(file), QStringLiteral("/app/<ca>.pem"), Faults::Reason(reason));
        // A failing check returns from the test early. The guard then still removes the fault,
        // which would otherwise appear in the status text of later tests.
        const auto clear = qScopeGuard([&] { Faults::clear(Faults::File(file)); });
        CLoginWidget page;
        page.slotConnectionStatus(1, QStringLiteral("media"), 43758);
        QVERIFY2(statusText(page).contains(QStringLiteral("Not connected<br>") + shown), qPrintable(statusText(page)));
        Faults::clear(Faults::File(file));
        // The second status shows that the text is built anew from the current faults: once the
        // fault is cleared, the line break and the reason are gone.
        page.slotConnectionStatus(1, QStringLiteral("media"), 43758);
        QVERIFY2(!statusText(page).contains(QStringLiteral("<br>")), qPrintable(statusText(page)));
    }

    void connectingRemembersTheServerAndListsTheUsers()
    {
        // The settings keep host and port together, as in "alpha:1", while the list read back from
        // them holds the host alone.
        PendrelTest::writeSettingsFile({{QStringLiteral("Host-Info/0"), QStringLiteral("alpha:1")}});
        CUtil::updateUserNameSettings(QStringLiteral("admin"));
        CLoginWidget page;
        QSignalSpy loggingIn(&page, &CLoginWidget::signalLoggingIn);
        QSignalSpy connected(&page, &CLoginWidget::signalConnected);
        // Announcing the host puts "beta" in the edit field but not in the list, so the count
        // stays at 1 until the connection succeeds.
        page.slotHostInformation(QStringLiteral("beta"), 7000);
        QCOMPARE(loggingIn.count(), 1);
        auto *server = child<QComboBox>(page, "m_serverComboBox");
        QCOMPARE(server->currentText(), QStringLiteral("beta"));
        QCOMPARE(server->count(), 1);
        m_handler.clear();
        // Success is what stores the host. It also triggers two requests, first the user list and
        // then the error message map, and the comparison below fixes that order.
        page.slotConnectionStatus(0, QStringLiteral("beta"), 7000);
        QCOMPARE(connected.count(), 1);
        QStringList operations;
        for (const HandlerCall &call : m_handler.calls())
            operations << call.operation;
        QCOMPARE(operations, (QStringList{"getUserList", "getErrorMessageMap"}));
        QVERIFY2(statusText(page).contains(QStringLiteral("<font color=green>Connected to beta:7000")),
                 qPrintable(statusText(page)));
        QCOMPARE(server->count(), 2);
        QCOMPARE(server->currentText(), QStringLiteral("beta"));
        QCOMPARE(CUtil::getHostAddressListFromSettingsFile(), (QStringList{"alpha", "beta"}));
        QCOMPARE(page.connectionStatus(), 0);

        // The remembered user is selected only in its own case.
        page.slotUserList(0, users({"Admin", "admin", "guest"}));
        auto *userBox = child<QComboBox>(page, "m_userNameComboBox");
        QCOMPARE(userBox->currentText(), QStringLiteral("admin"));
        // No listed name equals "ADMIN" exactly, so the selection falls back to the first entry,
        // "Admin" at index 0, instead of matching without regard to case.
        CUtil::updateUserNameSettings(QStringLiteral("ADMIN"));
        page.slotUserList(0, users({"Admin", "admin", "guest"}));
        QCOMPARE(userBox->currentIndex(), 0);
        page.slotUserList(0, users({}));
        QCOMPARE(userBox->count(), 0);
        QCOMPARE(userBox->currentText(), QString());

        // Another user clears the password.
        page.slotUserList(0, users({"admin", "guest"}));
        auto *password = child<QLineEdit>(page, "m_passwordText");
        password->setText(QStringLiteral("secret"));
        // Index 0 was selected, so this is a real change of user; setting the same index again
        // would emit no change signal and leave the password in place.
        userBox->setCurrentIndex(1);
        QCOMPARE(password->text(), QString());
    }

    void loginKeepsThePasswordOnlyAfterARefusal()
    {
        CLoginWidget page;
        // The login frame is disabled while there is no connection, and click() does nothing on a
        // disabled button, so the test connects before it logs in.
        page.slotConnectionStatus(0, QStringLiteral("beta"), 7000);
        page.slotUserList(0, users({"admin", "guest"}));
        auto *password = child<QLineEdit>(page, "m_passwordText");
        auto *loginStatus = child<QLabel>(page, "m_loginStatusValue");
        auto *loginButton = child<QPushButton>(page, "m_loginButton");

        m_handler.clear();
        // An empty password is refused on the page, and no request reaches the engine.
        loginButton->click();
        QCOMPARE(loginStatus->text(), QStringLiteral("Password field is empty"));
        QVERIFY(m_handler.calls().isEmpty());

        password->setText(QStringLiteral("wrong"));
        loginButton->click();
        QCOMPARE(loginStatus->text(), QStringLiteral("     Authenticating"));
        QCOMPARE(m_handler.calls().size(), 1);
        QCOMPARE(m_handler.calls().at(0).arguments.at(0), QVariant(QStringLiteral("admin")));
        // After a refusal the typed password stays in the field for correction. Success, further
        // down, clears it and stores the user name in the settings.
        page.slotLoginStatus(3);
        QCOMPARE(loginStatus->text(), QStringLiteral("<font color='red'>Login failed</font>"));
        QCOMPARE(password->text(), QStringLiteral("wrong"));
        QCOMPARE(page.loginStatus(), 3);

        password->setText(QStringLiteral("right"));
        loginButton->click();
        page.slotLoginStatus(0);
        QCOMPARE(loginStatus->text(), QStringLiteral("Authenticated"));
        QCOMPARE(password->text(), QString());
        QCOMPARE(CUtil::getUserNameSettings(), QStringLiteral("admin"));
        QCOMPARE(page.loginStatus(), 0);
    }

    // Two of the three stored entries share the host alpha with different ports. Deleting one of
    // them removes both, which leaves beta in the settings, in the combo box and in the completer.
    // "gamma" is merely shown in the edit field, so it is not counted.
    void aDeleteSquareForgetsEveryPortOfTheHost()
    {
        PendrelTest::writeSettingsFile({{QStringLiteral("Host-Info/0"), QStringLiteral("alpha:1")},
                                        {QStringLiteral("Host-Info/1"), QStringLiteral("beta:2")},
                                        {QStringLiteral("Host-Info/2"), QStringLiteral("alpha:3")}});
        CLoginWidget page;
        page.slotHostInformation(QStringLiteral("gamma"), 43758);
        auto *server = child<QComboBox>(page, "m_serverComboBox");
        QCOMPARE(server->count(), 3);
        auto *delegate = qobject_cast<CServerComboboxDelegate *>(server->view()->itemDelegate());
        QVERIFY(delegate);
        // The signal is emitted directly, as the delegate would for a click on the square, so the
        // test does not depend on where the square is painted.
        emit delegate->signalUpdateCompleter(server->model()->index(2, 0));
        QCOMPARE(CUtil::getHostAddressListFromSettingsFile(), QStringList{"beta"});
        QCOMPARE(server->count(), 1);
        QCOMPARE(server->itemText(0), QStringLiteral("beta"));
        QCOMPARE(server->completer()->model()->rowCount(), 1);
    }

    void showPasswordAndTheMaskCharacter()
    {
        CLoginWidget page;
        page.slotConnectionStatus(0, QStringLiteral("beta"), 7000);
        auto *password = child<QLineEdit>(page, "m_passwordText");
        // The hint is asked for with the widget passed along, since a style may choose the mask
        // character per widget.
        QCOMPARE(password->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, password), int('*'));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        child<QCheckBox>(page, "m_showPasswordCheckBox")->click();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        child<QCheckBox>(page, "m_showPasswordCheckBox")->click();
        QCOMPARE(password->echoMode(), QLineEdit::Password);
    }

    void aLanguageChangeShowsTheHintAgain()
    {
        CLoginWidget page;
        // Before any connection or login status has arrived, a language change must leave both
        // labels empty.
        page.slotApplicationLanguageSettingsChanged();
        QCOMPARE(statusText(page), QString());
        QCOMPARE(child<QLabel>(page, "m_loginStatusValue")->text(), QString());
        page.slotConnectionStatus(0, QStringLiteral("beta"), 7000);
        // The login status set here is not translated and kept: after the language change the
        // label shows the hint for entering user name and password.
        page.slotLoginStatus(2);
        CApplication::loadLanguageSettings(QStringLiteral("de"));
        page.slotApplicationLanguageSettingsChanged();
        const QString hint = QCoreApplication::translate("CLoginWidget", "Enter user name and password to login");
        // Without a loaded German translation, translate() returns the English source text and the
        // comparisons below would pass without proving anything. This check rules that out.
        QVERIFY(hint != QStringLiteral("Enter user name and password to login"));
        QCOMPARE(child<QLabel>(page, "m_loginStatusValue")->text(), hint);
        QCOMPARE(child<QLabel>(page, "m_userLabel")->text(), QCoreApplication::translate("CLoginWidget", "User"));
        QVERIFY(statusText(page).contains(QCoreApplication::translate("CLoginWidget", "Connected to ")));
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

private:
    // Declared before m_mediators, which hold a pointer to it. Members are destroyed in reverse
    // order, so the handler outlives them.
    CRecordingCommandHandler m_handler;
    std::unique_ptr<CSmsMediatorManager> m_mediators;
};

PENDREL_GUI_TEST_MAIN(TestLoginWidget)
#include "tst_loginwidget.moc"
