/*
 * Builds the console's application objects and main window in the test process, connects them to a
 * simulator, and drives them through widgets found by object name. The constructor loads the seed,
 * starts the simulator, prepares the application directory, sets up the application and shows the
 * window, in that order; it stops at the first failure with m_error set, so started() is to be
 * checked before the window is used. The waits run the event loop until a condition holds or the
 * time is up. The window's own polling ticks are filtered out, so a test decides when a tick
 * happens.
 */
#include "ConsoleHarness.h"

#include "CApplication.h"
#include "CApplicationObjects.h"
#include "CCentralWidget.h"
#include "CCredentialManager.h"
#include "CCustomMessageBoxPresenter.h"
#include "CDataObjectRegistration.h"
#include "CMainWindow.h"
#include "CRemoteAccessFactory.h"
#include "ISmsCommunicationInterface.h"
#include "CSimSeedLoader.h"
#include "CSimStateData.h"
#include "CSmsMediatorManager.h"
#include "IMainStatusMediatorInterface.h"
#include "CScheduleLeaveQuestion.h"
#include "CSimulator.h"
#include "CTopWidget.h"
#include "GrabSaver.h"
#include "SimTestServer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

namespace PendrelTest {

const char *const ConsoleHarness::MonitorPassword = "Testmon1234";
const char *const ConsoleHarness::GuestPassword = "guest-secret";
const char *const ConsoleHarness::ProjectionistPassword = "projection-secret";
const char *const ConsoleHarness::ManagerPassword = "manager-secret";
const char *const ConsoleHarness::AdminPassword = "admin-secret";

namespace {

// Drops the main window's own polling ticks; pollTick lets its tick through.
class DrivenPollingFilter : public QObject
{
public:
    // True just while pollTick() sends its event, which carries the same timer id as the real
    // ticks and would be dropped like them.
    bool driven = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (driven || event->type() != QEvent::Timer)
            return false;
        CMainWindow *window = CMainWindow::existingInstance();
        // True swallows the event. The window's other timers have other ids and pass, and an id of
        // 0 means that no polling timer runs, so nothing is dropped then.
        return window && watched == window && window->pollingTimerId() != 0
            && static_cast<QTimerEvent *>(event)->timerId() == window->pollingTimerId();
    }
};

} // namespace

// The application gets the address of messageBoxes and the window that of polling, so both have to
// outlive their users; the destructor of the harness takes the console down before d is freed.
struct ConsoleHarness::Private
{
    Private() : sim(SimTestServer::config()) { }
    CSimulator sim;
    CCustomMessageBoxPresenter messageBoxes;
    DrivenPollingFilter polling;
};

namespace {

// Returns an empty string on success and a message otherwise, so the result can go straight into
// m_error.
QString writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A leftover of an earlier run is removed first, so the file is created anew instead of
    // keeping the old one's permissions. That there may be none to remove does not matter.
    file.remove();
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + path;
    file.write(content);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return QString();
}

} // namespace

QString ConsoleHarness::demoSeed()
{
    // The macro is joined to the rest as adjacent string literals, so the build has to define it
    // as a quoted path.
    return QStringLiteral(PENDREL_SIMULATOR_DATA_DIR "/demo-seed.json");
}

ConsoleHarness::ConsoleHarness(const QString &seedFile)
    : d(std::make_unique<Private>())
{
    d->sim.requestLog().setCapacity(SimTestServer::RequestLogCapacity);
    const QString seed = seedFile.isEmpty() ? QStringLiteral(PENDREL_CONSOLE_TEST_SEED) : seedFile;
    QString seedError;
    if (!CSimSeedLoader::loadFile(seed, d->sim.state(), &seedError)) {
        m_error = QStringLiteral("seed %1: %2").arg(seed, seedError);
        return;
    }
    // Set after the seed is loaded, so this password holds whatever the seed brought.
    // prepareApplicationDirectory() writes the same constant to the monitor-password file, and the
    // two have to agree.
    d->sim.state().access([](CSimStateData &data) { data.users.setMonitorPassword(MonitorPassword); });
    std::string startError;
    if (!d->sim.start(&startError)) {
        m_error = QString::fromStdString(startError);
        return;
    }
    if (!prepareApplicationDirectory())
        return;

    CDataObjectRegistration::registerDataObjects();
    CApplication::setApplicationObjects(&CApplicationObjects::instance());
    // The port is taken from the simulator once it runs, so start() has to come before this.
    CApplication::init(QStringLiteral("localhost"), d->sim.port());
    CCredentialManager::getInstance()->reset();
    CApplication::setMessageBoxInterface(&d->messageBoxes);
    // Days on their way at a road out are waited for as long as a test's own
    // waits: on a loaded machine an answer later than the console's short
    // wait would bring a question the test does not expect. The question
    // after that wait has its own test, which sets the wait back.
    CScheduleLeaveQuestion::setSettleMs(WaitMs);

    CMainWindow *mainWindow = CMainWindow::getInstance();
    mainWindow->setObjectName(QStringLiteral("pendrel"));
    // The filter goes on before the window is set up and shown, so a polling timer started by
    // either step is caught from its first tick.
    mainWindow->installEventFilter(&d->polling);
    mainWindow->setupUI(QStringLiteral(":/qss/basicwidgetstyle"));
    mainWindow->show();
    if (!QTest::qWaitForWindowExposed(mainWindow)) {
        m_error = QStringLiteral("the main window was not shown");
        return;
    }
    m_started = true;
}

// A constructor that stopped early still returned normally, so this whole sequence also runs for a
// harness that never got as far as its window.
ConsoleHarness::~ConsoleHarness()
{
    // The engine stops before the window goes: no answer reaches a page
    // being deleted.
    CApplication::cleanUp();
    CMainWindow::destroyInstance();
    // The presenter belongs to d, which is freed after this body; the application must not keep
    // its address.
    CApplication::setMessageBoxInterface(nullptr);
    CApplication::destroyInstances();
    CApplication::setApplicationObjects(nullptr);
    // The simulator stops last, so the steps above still have a server to talk to.
    d->sim.stop();
}

bool ConsoleHarness::prepareApplicationDirectory()
{
    const QString directory = QString::fromLocal8Bit(qgetenv("PENDREL_APP_DIR"));
    if (directory.isEmpty()) {
        m_error = QStringLiteral("PENDREL_APP_DIR is not set");
        return false;
    }
    QDir(directory).mkpath(QStringLiteral("certificate"));
    const QString ca = directory + QStringLiteral("/certificate/cacert.pem");
    // QFile::copy does not overwrite, so a certificate left by an earlier run would make the copy
    // below fail.
    QFile::remove(ca);
    if (!QFile::copy(QString::fromStdString(SimTestServer::pkiFile("cacert.pem")), ca)) {
        m_error = QStringLiteral("cannot copy the test CA");
        return false;
    }
    m_error = writeFile(directory + QStringLiteral("/monitor-password"), MonitorPassword);
    if (m_error.isEmpty()) {
        m_error = writeFile(directory + QStringLiteral("/user_accessmanagement.xml"),
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<UserAccess/>\n");
    }
    if (!m_error.isEmpty())
        return false;
    // The path is handed over with a closing slash: "/tmp/app" becomes "/tmp/app/".
    CApplication::setApplicationPath(directory + QLatin1Char('/'));
    return true;
}

CSimulator &ConsoleHarness::sim()
{
    return d->sim;
}

int ConsoleHarness::port() const
{
    return d->sim.port();
}

CMainWindow *ConsoleHarness::window() const
{
    return CMainWindow::existingInstance();
}

CCentralWidget *ConsoleHarness::pages() const
{
    return window() ? window()->getCenterWidget() : nullptr;
}

// A null page counts as not ready, so a wait may ask before there is a window. The list and the
// button are both checked, since a button can be enabled while no user is listed yet.
bool ConsoleHarness::loginPageReady(QWidget *loginPage)
{
    if (!loginPage)
        return false;
    auto *users = loginPage->findChild<QComboBox *>(QStringLiteral("m_userNameComboBox"));
    auto *loginButton = loginPage->findChild<QAbstractButton *>(QStringLiteral("m_loginButton"));
    return users && loginButton && users->count() > 0 && loginButton->isEnabled();
}

void ConsoleHarness::submitLogin(QWidget *loginPage, const QString &user, const QString &password)
{
    auto *users = loginPage->findChild<QComboBox *>(QStringLiteral("m_userNameComboBox"));
    const int row = users->findText(user);
    // A listed user is selected by row. Any other name is typed, which takes effect only in an
    // editable combo box, and lets a test try an unknown user.
    if (row >= 0)
        users->setCurrentIndex(row);
    else
        users->setEditText(user);
    auto *passwordText = loginPage->findChild<QLineEdit *>(QStringLiteral("m_passwordText"));
    passwordText->setText(password);
    loginPage->findChild<QAbstractButton *>(QStringLiteral("m_loginButton"))->click();
}

bool ConsoleHarness::restartIn(std::unique_ptr<ConsoleHarness> &console, const QString &language,
                               const QString &user, const QString &password, const QString &seedFile)
{
    // The translators are replaced with no window of the old console left.
    console.reset();
    if (!language.isEmpty())
        CApplication::loadLanguageSettings(language);
    console = std::make_unique<ConsoleHarness>(seedFile);
    // After a failed start the new harness stays in console, so the caller can still read its
    // error().
    if (!console->started())
        return false;
    console->window()->resize(SmallWidth, SmallHeight);
    return user.isEmpty() || console->login(user, password);
}

bool ConsoleHarness::waitForLoginPage(int timeoutMs)
{
    // The page is looked up anew at each try, as pages() is null while there is no window.
    return QTest::qWaitFor([this] { return loginPageReady(pages() ? pages()->page(0) : nullptr); }, timeoutMs);
}

bool ConsoleHarness::login(const QString &user, const QString &password, bool waitForPlayer)
{
    if (!waitForLoginPage())
        return false;
    submitLogin(pages()->page(0), user, password);
    // Without waitForPlayer true means only that the login was submitted, which suits a test that
    // expects it to be refused.
    return !waitForPlayer || waitForPage(3);
}

bool ConsoleHarness::waitForPage(int index, int timeoutMs)
{
    return QTest::qWaitFor([this, index] { return currentPage() == index; }, timeoutMs);
}

int ConsoleHarness::currentPage() const
{
    return pages() ? pages()->currentIndex() : -1;
}

QAbstractButton *ConsoleHarness::button(const QString &objectName) const
{
    const QList<QWidget *> roots = QApplication::topLevelWidgets();
    for (QWidget *root : roots) {
        const QList<QAbstractButton *> buttons = root->findChildren<QAbstractButton *>(objectName);
        for (QAbstractButton *candidate : buttons) {
            // Several widgets can bear the same object name, on hidden pages for instance.
            // isVisible() is also false when a parent is hidden, so the first button an operator
            // could press is taken.
            if (candidate->isVisible() && candidate->isEnabled())
                return candidate;
        }
    }
    return nullptr;
}

bool ConsoleHarness::click(const QString &objectName)
{
    QAbstractButton *target = button(objectName);
    if (!target)
        return false;
    // click() runs directly connected slots before it returns. When one of them opens a modal box,
    // its answerer has to exist before this call.
    target->click();
    return true;
}

bool ConsoleHarness::triggerMenuEntry(const QString &objectName)
{
    CTopWidget *topBar = window() ? window()->getTopWidget() : nullptr;
    if (!topBar)
        return false;
    auto *action = topBar->contextMenu()->findChild<QAction *>(objectName);
    // findChild sees only actions owned by the menu or its children. An action added to the menu
    // but owned by another object is found through actions() below.
    if (!action) {
        const QList<QAction *> actions = topBar->contextMenu()->actions();
        for (QAction *candidate : actions) {
            if (candidate->objectName() == objectName)
                action = candidate;
        }
    }
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

std::unique_ptr<ModalAnswerer> ConsoleHarness::answerNextMessageBox(const QString &button)
{
    return std::make_unique<ModalAnswerer>(button);
}

QStringList ConsoleHarness::requests() const
{
    QStringList operations;
    for (const CSimRequestEntry &entry : d->sim.requestLog().entries())
        operations.append(QString::fromStdString(entry.operation));
    return operations;
}

std::size_t ConsoleHarness::requestCount(const std::string &operation) const
{
    return d->sim.requestLog().count(operation);
}

bool ConsoleHarness::waitForRequest(const std::string &operation, std::size_t count, int timeoutMs)
{
    // The count is a minimum: with 2 asked for, a third request that arrives between two looks
    // still ends the wait.
    return QTest::qWaitFor([&] { return requestCount(operation) >= count; }, timeoutMs);
}

bool ConsoleHarness::waitForHeld(const std::string &operation, std::size_t count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return d->sim.faults().held(operation) >= count; }, timeoutMs);
}

void ConsoleHarness::setReadTimeout(int seconds)
{
    // Without an access manager no console is running, and the call changes nothing.
    if (!CApplication::m_accessManager)
        return;
    CApplication::m_accessManager->getSmsComHandle()->setTimeOut(seconds, seconds);
    CApplication::m_accessManager->getBulkReadHandle()->setTimeOut(seconds, seconds);
}

bool ConsoleHarness::waitForStatusAnswered(int timeoutMs)
{
    return QTest::qWaitFor([this] { return window() && window()->statusAnswered(); }, timeoutMs);
}

bool ConsoleHarness::pollTick()
{
    CMainWindow *mainWindow = window();
    if (!mainWindow || mainWindow->pollingTimerId() == 0)
        return false;
    QTimerEvent tick(mainWindow->pollingTimerId());
    d->polling.driven = true;
    // sendEvent delivers at once, through the event filters as well, so driven need be true for
    // this one call only and the event can live on the stack.
    QCoreApplication::sendEvent(mainWindow, &tick);
    d->polling.driven = false;
    return true;
}

void ConsoleHarness::advanceClock(std::int64_t ms)
{
    d->sim.clock().advance(ms);
}

bool ConsoleHarness::changeUserRole(const QString &user, int role)
{
    // The spy is set up before the role changes, so the signal cannot be missed. It needs the page
    // stack, hence a started harness.
    QSignalSpy rightsChanged(pages(), &CCentralWidget::signalUserRightsChanged);
    // A status asked before the change could be answered with the old role, so those still open
    // are waited for first.
    if (!waitForStatusAnswered())
        return false;
    bool known = false;
    d->sim.state().access(
        [&](CSimStateData &data) { known = data.changeUserRole(user.toStdString(), ns1__UserRole(role)); });
    if (!known)
        return false;
    // After a role change the window stops asking (it offers the login page
    // instead); the next status is asked as its timer would.
    if (!pollTick()) {
        IMainStatusMediatorInterface *mediator = CApplication::m_smsMediator->getMainStatusMediator();
        // The window is registered as observer before the request goes out, so that it is there to
        // receive the answer.
        mediator->addObserver(window());
        mediator->getMainStatus();
    }
    // Exactly one signal is wanted. If two arrive within one turn of the event loop, the count
    // goes from 0 to 2, the condition never holds, and the result is false after WaitMs.
    return QTest::qWaitFor([&] { return rightsChanged.count() == 1; }, WaitMs) && rightsChanged.count() == 1;
}

QString ConsoleHarness::grab(const QString &name, QWidget *widget) const
{
    return saveGrab(widget ? widget : window(), name);
}

} // namespace PendrelTest
