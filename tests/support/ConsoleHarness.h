#pragma once

#include "ModalAnswerer.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

class CCentralWidget;
class CMainWindow;
class CSimulator;
class QAbstractButton;
class QWidget;

namespace PendrelTest {

// The whole console in the test process, against the simulator: the
// simulator on a loopback port with the fixed test seed (console-test-seed.json:
// one user per server role, three cues and two input clips), the application directory with the test CA, the
// access file and the monitoring password, the real adapter, command engine
// and mediators as the start routine builds them, and the main window shown.
// The login page connects on its own at construction.
//
// One harness at a time; it tears all of it down when destroyed. A test
// starts from the seed and sets up any further state itself (sim()).
class ConsoleHarness
{
public:
    // Passwords of the seed's users.
    static const char *const MonitorPassword;
    static const char *const GuestPassword;         // "guest", Anonymous
    static const char *const ProjectionistPassword; // "projectionist", Projection
    static const char *const ManagerPassword;       // "manager", ShowManager
    static const char *const AdminPassword;         // "admin", Administrator

    // The demo's seed (simulator/data/demo-seed.json), for pictures of the
    // console as the demo shows it.
    static QString demoSeed();

    // The login page (page 0) may be used: connected, users listed, Login
    // enabled.
    static bool loginPageReady(QWidget *loginPage);
    // Picks the user (or types the name), types the password and presses
    // Login on that page.
    static void submitLogin(QWidget *loginPage, const QString &user, const QString &password);

    // seedFile empty: the test seed.
    explicit ConsoleHarness(const QString &seedFile = QString());
    ~ConsoleHarness();
    ConsoleHarness(const ConsoleHarness &) = delete;
    ConsoleHarness &operator=(const ConsoleHarness &) = delete;

    // The size of the smallest screen the console is made for.
    static constexpr int SmallWidth = 800;
    static constexpr int SmallHeight = 600;

    // A fresh console in a language, as an operator of that language starts
    // it: the running one (if any) torn down first, the language's settings
    // loaded (an empty language keeps the current one), the harness started
    // with the seed (empty: the test seed), its window at the small size and,
    // with a user, logged in (waiting for the player page). False when the
    // start (see error()) or the login failed.
    static bool restartIn(std::unique_ptr<ConsoleHarness> &console, const QString &language,
                          const QString &user = QString(), const QString &password = QString(),
                          const QString &seedFile = QString());

    // False, with error(), when the simulator or the seed failed.
    bool started() const { return m_started; }
    QString error() const { return m_error; }
    CSimulator &sim();
    int port() const;

    CMainWindow *window() const;
    CCentralWidget *pages() const;

    // Waits until the login page is connected and lists the users, picks
    // the user, types the password and presses Login. With waitForPlayer it
    // also waits until the player page (3) is shown.
    bool login(const QString &user, const QString &password, bool waitForPlayer = true);
    // Waits until the login page may be used (connected, users listed).
    // How long the waits below wait at the most: the engine answers one
    // request after the other, and on a loaded two-core machine with the
    // sanitizers a login's queue of list requests takes seconds.
    static constexpr int WaitMs = 30000;
    bool waitForLoginPage(int timeoutMs = WaitMs);
    // Waits until the page stack shows the page.
    bool waitForPage(int index, int timeoutMs = WaitMs);
    int currentPage() const;

    // The visible, enabled button with that object name, under the window
    // or any other top-level widget; null when there is none.
    QAbstractButton *button(const QString &objectName) const;
    // Clicks that button; false when there is none.
    bool click(const QString &objectName);
    // Triggers the top bar's menu entry (About, Settings, Logout, Close:
    // "contextMenuActionLogout" ...).
    bool triggerMenuEntry(const QString &objectName);

    // Answers the next modal box with the button of that caption (see
    // ModalAnswerer); keep it alive until the box has come.
    std::unique_ptr<ModalAnswerer> answerNextMessageBox(const QString &button);

    // The operations the simulator received, oldest first.
    QStringList requests() const;
    std::size_t requestCount(const std::string &operation) const;
    // Waits until the simulator has received the operation `count` times.
    bool waitForRequest(const std::string &operation, std::size_t count = 1, int timeoutMs = WaitMs);
    // Waits until `count` requests of the operation wait in the simulator's
    // answer gate (CSimFault::hold()).
    bool waitForHeld(const std::string &operation, std::size_t count = 1, int timeoutMs = WaitMs);
    // Waits until the window has handled every main status asked for.
    bool waitForStatusAnswered(int timeoutMs = WaitMs);

    // From the next request on, a read the server leaves unanswered fails
    // after that many seconds on both of the running console's roads (0: its
    // own, 10 s): for a test that waits out a time-out (the simulator's
    // CSimFault::noAnswer()) while the server does not answer, and no longer.
    static constexpr int ShortReadTimeoutSeconds = 3;
    static void setReadTimeout(int seconds);

    // One tick of the main-status polling timer, as its timer would fire;
    // false when no polling timer runs. The timer never fires by itself
    // under the harness: every main status after the login's is a test's
    // tick, however slow the machine.
    bool pollTick();
    // Moves the simulator's clock.
    void advanceClock(std::int64_t ms);
    // The server gives the user another role (an index of the server's
    // roles); the console applies it at the next main status, asked here as
    // its timer would. False when the user is unknown or the rights did not
    // change once.
    bool changeUserRole(const QString &user, int role);

    // Saves a grab of the window (or the widget) in the test's artifacts.
    QString grab(const QString &name, QWidget *widget = nullptr) const;

private:
    bool prepareApplicationDirectory();

    struct Private;
    std::unique_ptr<Private> d;
    bool m_started = false;
    QString m_error;
};

} // namespace PendrelTest
