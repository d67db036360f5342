// The login page and the bottom status bar of the whole console against the
// simulator: the start sequence, refused and accepted logins, the bar's
// indicators from the server's main status, and pictures of both.
#include "CApplication.h"
#include "CBottomWidget.h"
#include "CCacheData.h"
#include "CCentralWidget.h"
#include "CCredentialManager.h"
#include "CMainWindow.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "PageIndexes.h"
#include "SimTestClient.h"
#include "StdoutCapture.h"
#include "TestLog.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextDocument>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// Icons are compared by their pixels, as QIcon has no comparison of its own. Rendering at one
// fixed size makes two images comparable, whatever size the button itself draws.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(30, 30)).toImage();
}

// The path is a Qt resource path and is rendered the same way as the button's icon, so equal
// pictures compare equal even though the two QIcon objects were made separately.
bool showsIcon(QAbstractButton *button, const char *icon)
{
    return iconImage(button->icon()) == iconImage(QIcon(QLatin1String(icon)));
}

// The text a label or button shows, without the markup of a rich label.
QString plainText(QWidget *widget)
{
    // Buttons come first, and the check box of the login page counts as one. Everything else is
    // cast to QLabel unchecked, so pass nothing but buttons and labels.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    // Going through a document drops tags and decodes entities, so a coloured status text can be
    // compared with the bare words.
    QTextDocument document;
    document.setHtml(static_cast<QLabel *>(widget)->text());
    return document.toPlainText();
}

} // namespace

// Qt Test runs each private slot as a test, apart from the special names such as init() and
// cleanup(). A slot ending in _data supplies the rows for the test of the same name, and init()
// and cleanup() surround every row, not just every function.
class TestConsoleLogin : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the log is started before any console is built.
    void initTestCase() { startTestLog(); }
    void init()
    {
        // A fresh harness for each test and each data row, so changes to the simulator's status or
        // clock do not reach the next one. The language is set through static functions of
        // CApplication and is not part of this object, which is why tests that change it set it
        // back to English.
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
    }
    void cleanup() { m_console.reset(); }

    void startConnectsAndListsTheUsers()
    {
        QVERIFY(m_console->waitForLoginPage());
        QWidget *page = loginPage();
        const QString status = page->findChild<QLabel *>(QStringLiteral("m_connectionStatusValue"))->text();
        // The address may be shown as a number or by name, so both spellings are accepted. The raw
        // label text is compared, so the green markup is checked along with the words.
        const QString connected = QStringLiteral("<font color=green>Connected to 127.0.0.1:%1").arg(m_console->port());
        const QString connectedByName = QStringLiteral("<font color=green>Connected to localhost:%1").arg(m_console->port());
        QVERIFY2(status.contains(connected) || status.contains(connectedByName), qPrintable(status));
        auto *users = page->findChild<QComboBox *>(QStringLiteral("m_userNameComboBox"));
        QVERIFY(users->count() >= 4);
        QVERIFY(users->findText(QStringLiteral("admin")) >= 0);
        // This is the last of the requests whose order is compared below. Copying the log before
        // it arrived would leave it out, and indexOf() would give -1.
        QVERIFY(m_console->waitForRequest("GetErrorMessageMap"));
        const QStringList log = m_console->requests();
        const qsizetype versions = log.indexOf(QStringLiteral("GetVersion"));
        const qsizetype userList = log.indexOf(QStringLiteral("GetUserList"));
        const qsizetype errorMap = log.indexOf(QStringLiteral("GetErrorMessageMap"));
        // indexOf() gives -1 for a missing entry. Since the first index must be 0 or more and each
        // following one larger, this one condition also proves that all three requests were made.
        QVERIFY2(versions >= 0 && versions < userList && userList < errorMap, qPrintable(log.join(' ')));
        QVERIFY2(log.indexOf(QStringLiteral("Login")) < userList, qPrintable(log.join(' ')));
        m_console->grab(QStringLiteral("login-connected"));
    }

    void aRefusedPasswordStaysAndTheRightOneIsForgotten()
    {
        // Must be in place before the first login, so that the text read at the end covers both
        // the refused and the accepted attempt.
        StdoutCapture output;
        const QString wrong = QStringLiteral("not-the-admin-secret");
        QVERIFY(m_console->waitForLoginPage());
        // The start sequence has logged in already, so the wait below counts from here instead of
        // from a fixed number. With 1 login so far, it waits for the third.
        const std::size_t logins = m_console->requestCount("Login");
        // With false as the last argument the test does its own waiting, here for the refusal
        // text.
        QVERIFY(m_console->login(QStringLiteral("admin"), wrong, false));
        QWidget *page = loginPage();
        auto *loginStatus = page->findChild<QLabel *>(QStringLiteral("m_loginStatusValue"));
        // The answer arrives through the event loop, so the text is polled for. The checks after
        // it rely on this wait having seen the refusal.
        QTRY_VERIFY(loginStatus->text().contains(QStringLiteral("Login failed")));
        QVERIFY(loginStatus->text().contains(QStringLiteral("color='red'")));
        auto *password = page->findChild<QLineEdit *>(QStringLiteral("m_passwordText"));
        // The refused password stays in the field, so the operator can correct it instead of
        // typing it again.
        QCOMPARE(password->text(), wrong);
        QCOMPARE(m_console->currentPage(), login_widget_index);
        m_console->grab(QStringLiteral("login-failed"));
        // The operator's refused login, then the monitoring user's again.
        QVERIFY(m_console->waitForRequest("Login", logins + 2));

        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword, false));
        // An exact comparison: the red markup of the refusal has to be gone as well.
        QTRY_COMPARE(loginStatus->text(), QStringLiteral("Authenticated"));
        // The field must be empty as soon as the login is accepted, which is checked before
        // waiting for the page to change.
        QCOMPARE(password->text(), QString());
        m_console->grab(QStringLiteral("login-authenticated"));
        QVERIFY(m_console->waitForPage(player_widget_index));
        // Read only after the player page has opened, so whatever was printed on the way there is
        // included.
        const QByteArray printed = output.text();
        QVERIFY(!printed.contains(ConsoleHarness::AdminPassword));
        QVERIFY(!printed.contains(wrong.toUtf8()));
        QVERIFY(isAbsentFromLog(QLatin1String(ConsoleHarness::AdminPassword)));
        QVERIFY(isAbsentFromLog(wrong));
    }

    // A refusal says why when the server tells it in words of its own: the
    // user logged in on another console.
    void aRefusedLoginSaysWhy_data()
    {
        // The column "elsewhere" chooses the cause of the refusal: true means another client holds
        // the login and the password is right, false means the password is wrong.
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("elsewhere");
        QTest::addColumn<QString>("said");
        QTest::newRow("a wrong password") << "en" << false << "Login failed";
        QTest::newRow("logged in elsewhere") << "en" << true << "zolt - user already logged in";
        QTest::newRow("logged in elsewhere, fr") << "fr" << true << "zolt - utilisateur déjà connecté";
    }
    void aRefusedLoginSaysWhy()
    {
        QFETCH(QString, language);
        QFETCH(bool, elsewhere);
        QFETCH(QString, said);
        // A failed QVERIFY returns from the function at once. The guard sets English again on that
        // path too, otherwise the tests after a failed French row would run in French.
        const auto english = qScopeGuard([] { CApplication::loadLanguageSettings(QStringLiteral("en")); });
        // The harness pointer itself is handed over, so widgets are looked up only after this
        // call.
        QVERIFY(ConsoleHarness::restartIn(m_console, language));
        QVERIFY(m_console->waitForLoginPage());
        // Declared outside the if, so that the other client lives until the end of the test.
        // Inside it, the client would be destroyed before the console tries to log in.
        SimTestClient otherConsole(m_console->port());
        if (elsewhere)
            QCOMPARE(otherConsole.login("admin", ConsoleHarness::AdminPassword).result, 0u);
        // When the user is logged in elsewhere the correct password is used, so the refusal cannot
        // come from the password.
        const QString password = elsewhere ? QString::fromLatin1(ConsoleHarness::AdminPassword)
                                           : QStringLiteral("not-the-admin-secret");
        QVERIFY(m_console->login(QStringLiteral("admin"), password, false));
        auto *loginStatus = loginPage()->findChild<QLabel *>(QStringLiteral("m_loginStatusValue"));
        // The whole visible text is compared, so nothing may be added to the server's reason. The
        // colour is checked on the raw text below, as plainText() removes it.
        QTRY_COMPARE_WITH_TIMEOUT(plainText(loginStatus), said, ConsoleHarness::WaitMs);
        QVERIFY(loginStatus->text().contains(QStringLiteral("color='red'")));
        QCOMPARE(loginPage()->findChild<QLineEdit *>(QStringLiteral("m_passwordText"))->text(), password);
        QCOMPARE(m_console->currentPage(), login_widget_index);
        // The row's name becomes part of the picture's name, so the rows do not overwrite each
        // other's pictures.
        m_console->grab(QStringLiteral("login-refused-") + QTest::currentDataTag());
    }

    void pagesInThreeLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Japanese") << "jp";
    }
    void pagesInThreeLanguages()
    {
        QFETCH(QString, language);
        QVERIFY(ConsoleHarness::restartIn(m_console, language));
        QVERIFY(m_console->waitForLoginPage());
        m_console->grab(QStringLiteral("login-") + language);
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        // These settings bring up the immersive audio and dual-projector indicators, which are
        // hidden without them, so that the pictures include them.
        m_console->sim().state().access([](CSimStateData &data) {
            data.mainStatus.isImmersiveSoundConfigured = true;
            data.mainStatus.isConfiguredAsAMaster = true;
            data.mainStatus.timeZoneOffsetInMinutes = 60;
        });
        // The simulator's new values reach the bar only with an answered poll, so this must come
        // before the pictures.
        QVERIFY(refresh());
        m_console->grab(QStringLiteral("bottombar-window-") + language);
        m_console->grab(QStringLiteral("bottombar-") + language, bar());
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    // The console started in each language shows the login page's texts in
    // it, every character of them in the font that draws it.
    void loginPageInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *code : {"cn", "cz", "de", "es", "fr", "jp", "kr", "pt", "ru"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void loginPageInEveryLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(ConsoleHarness::restartIn(m_console, language));
        QVERIFY(m_console->waitForLoginPage());
        // Pairs each widget with its English source text. The source has to match the string in
        // the translation files exactly, because it is the key for the lookup.
        const struct
        {
            const char *objectName;
            const char *source;
        } texts[] = {
            {"m_serverLabel", "Server"},       {"m_connectButton", "Connect"},
            {"m_userLabel", "User"},           {"m_passwordLabel", "Password"},
            {"m_loginButton", "Login"},        {"m_showPasswordCheckBox", "Show password"},
            {"m_loginStatusValue", "Enter user name and password to login"},
        };
        int differing = 0;
        for (const auto &text : texts) {
            // translate() returns the source text itself when it finds no translation. The count
            // of differing texts relies on this to notice a language that was not loaded.
            const QString translated = QCoreApplication::translate("CLoginWidget", text.source);
            QWidget *widget = loginPage()->findChild<QWidget *>(QLatin1String(text.objectName));
            QVERIFY2(widget, text.objectName);
            const QString shown = plainText(widget);
            // Contains rather than equals, so a widget may show something around the translated
            // text.
            QVERIFY2(shown.contains(translated), qPrintable(shown + QStringLiteral(" / ") + translated));
            if (translated != QLatin1String(text.source))
                ++differing;
            const QFontMetrics metrics(widget->font());
            // Going by whole code points checks a character outside the basic plane as one, not as
            // two surrogates that no font contains.
            for (const char32_t character : shown.toUcs4())
                QVERIFY2(metrics.inFontUcs4(character), qPrintable(shown));
        }
        // A few words may read as in English ("Server" in German); a page
        // that is all English means the language did not load.
        QVERIFY2(differing >= 5, qPrintable(language));
        m_console->grab(QStringLiteral("login-every-language-") + language);
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    void theBarFollowsTheMainStatus()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        auto *hdd = bar()->findChild<QPushButton *>(QStringLiteral("m_hddStatusBtn"));
        // The last member is the expected value of the button's "error" property.
        struct Storage
        {
            quint64 used;
            quint64 total;
            bool error;
        };
        // The rows expect an error above 90 whole percent, so 909 of 1000 (90.9) still passes and
        // 910 (91) does not. Nothing used and a total of 0 are errors too. With the large sizes,
        // 2^62 times 100 is 25 times 2^64, which wraps to 0 in 64 bits, so a full disk would look
        // empty; 2^62 of 2^63 is 50 percent and must pass.
        for (const Storage &row : {Storage{0, 1000, true}, Storage{900, 1000, false}, Storage{909, 1000, false},
                                   Storage{910, 1000, true}, Storage{5, 0, true},
                                   // More used than there is, and sizes whose hundredfold needs 65 bits.
                                   Storage{1200, 1000, true}, Storage{quint64(1) << 62, quint64(1) << 62, true},
                                   Storage{quint64(1) << 62, quint64(1) << 63, false}}) {
            m_console->sim().state().access([&](CSimStateData &data) {
                data.mainStatus.localStorageUsedSizeInBytes = row.used;
                data.mainStatus.localStorageTotalSizeInBytes = row.total;
            });
            QVERIFY(refresh());
            // A property that was never set reads as false, so it is the rows expecting true that
            // prove the bar sets it.
            QVERIFY2(hdd->property("error").toBool() == row.error,
                     qPrintable(QStringLiteral("%1 of %2").arg(row.used).arg(row.total)));
        }

        // Immersive audio and the dual-projector role.
        auto *audio = bar()->findChild<QPushButton *>(QStringLiteral("m_immersiveAudio"));
        auto *dual = bar()->findChild<QPushButton *>(QStringLiteral("m_dualProjectorStateBtn"));
        // Both start hidden, so their being visible later shows that the status brought them up.
        QVERIFY(!audio->isVisible());
        QVERIFY(!dual->isVisible());
        struct Immersive
        {
            bool connected;
            bool selected;
            bool valid;
            const char *status;
        };
        // Without selected content the expected status is "disconnected", whatever the renderer's
        // connection. With it, the renderer must be both connected and valid for "ok"; if either
        // is missing, the status is "error".
        for (const Immersive &row : {Immersive{true, true, true, "ok"}, Immersive{true, true, false, "error"},
                                     Immersive{true, false, true, "disconnected"},
                                     Immersive{false, true, true, "error"},
                                     Immersive{false, false, false, "disconnected"}}) {
            m_console->sim().state().access([&](CSimStateData &data) {
                data.mainStatus.isImmersiveSoundConfigured = true;
                data.mainStatus.isImmersiveSoundRendererConnected = row.connected;
                data.mainStatus.isImmersiveSoundContentSelected = row.selected;
                data.mainStatus.isImmersiveSoundRendereringValid = row.valid;
                data.mainStatus.isConfiguredAsASlave = true;
                // A negative offset that is not a whole number of hours: -90 minutes must read as
                // -01:30. Plain division and remainder give -1 and -30, so the sign may be written
                // only once.
                data.mainStatus.timeZoneOffsetInMinutes = -90;
            });
            QVERIFY(refresh());
            QVERIFY(audio->isVisible());
            QCOMPARE(audio->property("status").toString(), QLatin1String(row.status));
        }
        QVERIFY(dual->isVisible());
        QVERIFY(showsIcon(dual, ":/images/dualStatusSlave"));
        const QString dateTime = bar()->findChild<QLabel *>(QStringLiteral("m_dateTimeLabel"))->text();
        QVERIFY2(dateTime.endsWith(QStringLiteral(" (UTC-01:30)")), qPrintable(dateTime));
        // The slave flag is still set from the rows above, so this also checks that the master
        // icon wins when both flags are set.
        m_console->sim().state().access([](CSimStateData &data) {
            data.mainStatus.isImmersiveSoundConfigured = false;
            data.mainStatus.isConfiguredAsAMaster = true;
        });
        QVERIFY(refresh());
        QVERIFY(!audio->isVisible());
        QVERIFY(showsIcon(dual, ":/images/dualStatusMaster"));
        // With both role flags cleared the button has to disappear. The name holds markup on
        // purpose, to check that it is shown letter by letter.
        m_console->sim().state().access([](CSimStateData &data) {
            data.mainStatus.isConfiguredAsAMaster = false;
            data.mainStatus.isConfiguredAsASlave = false;
            data.mainStatus.auditoriumName = "<b>Hall</b>";
        });
        QVERIFY(refresh());
        QVERIFY(!dual->isVisible());
        auto *auditorium = bar()->findChild<QLabel *>(QStringLiteral("m_audiNameLabel"));
        QVERIFY2(auditorium->text().startsWith(QStringLiteral("<b>Hall</b> (")), qPrintable(auditorium->text()));
        // A QLabel left on automatic detection would take this name for rich text and draw it bold
        // without its tags.
        QCOMPARE(auditorium->textFormat(), Qt::PlainText);
        // Without product information the name stands alone, without "()".
        CApplication::m_cache->updateProductInfo(CProductInformation());
        // The cache was changed directly, so another status has to be handled before the label is
        // compared.
        QVERIFY(refresh());
        QCOMPARE(auditorium->text(), QStringLiteral("<b>Hall</b>"));
        const QString user = bar()->findChild<QLabel *>(QStringLiteral("m_userAccountLabel"))->text();
        QVERIFY2(user.startsWith(QStringLiteral("User : admin (")), qPrintable(user));
    }

    // Texts and times of the main status that no real server sends: a long
    // auditorium name is cut to one line before it is laid out, one over
    // 64 KiB is refused with its answer (the bar keeps what it showed), and
    // dates outside 1970 to 2106 are shown as unknown, not as the nearest
    // date there is. The window keeps answering all along: a probe timer on
    // the GUI thread measures the longest stretch it was kept waiting.
    void outlandishServerTextsAndTimes()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        auto *auditorium = bar()->findChild<QLabel *>(QStringLiteral("m_audiNameLabel"));
        auto *dateTime = bar()->findChild<QLabel *>(QStringLiteral("m_dateTimeLabel"));
        auto *nextShow = m_console->pages()->page(player_widget_index)->findChild<QLabel *>(
            QStringLiteral("m_nextScheduleItemLabel"));
        QVERIFY(nextShow);
        // The screen's width in pixels serves as the limit in characters. On a screen 1920 wide,
        // the 60000 characters below may leave at most 1921, the last being the ellipsis.
        const qsizetype lineCharacters = QGuiApplication::primaryScreen()->geometry().width();

        QElapsedTimer sinceProbe;
        qint64 longestWait = 0;
        // Declared after the variables its handler refers to, so it is destroyed before them, even
        // when a failed check leaves the function early.
        QTimer probe;
        probe.setInterval(10);
        // The timer is due every 10 ms but fires only when the GUI thread gets back to its event
        // loop. If something holds the thread for 300 ms, restart() returns about 300, and the
        // largest such gap is kept.
        connect(&probe, &QTimer::timeout, this, [&] {
            longestWait = qMax(longestWait, sinceProbe.restart());
        });
        sinceProbe.start();
        probe.start();

        // The start of 2200 (UTC) in seconds since 1970. It does not fit in 32 bits: the largest
        // unsigned value, 4294967295, falls in 2106, which is why that year must not appear in the
        // text below.
        const std::int64_t in2200 = 7258118400;
        m_console->sim().state().access([&](CSimStateData &data) {
            // Below the limit of 64 KiB (65536 bytes), so this name is accepted and then cut,
            // unlike the one of 5000000 further down.
            data.mainStatus.auditoriumName = std::string(60000, 'A');
            data.mainStatus.nextScheduleTitle = "Late show";
            data.mainStatus.nextScheduleStartTime = in2200;
        });
        QVERIFY(refresh());
        QVERIFY2(auditorium->text().size() <= lineCharacters + 1, qPrintable(QString::number(auditorium->text().size())));
        QVERIFY(auditorium->text().startsWith(QStringLiteral("AAAA")));
        // U+2026 is the ellipsis that marks the cut.
        QVERIFY(auditorium->text().endsWith(QChar(0x2026)));
        QVERIFY2(nextShow->text().contains(QStringLiteral("Late show")), qPrintable(nextShow->text()));
        QVERIFY2(!nextShow->text().contains(QStringLiteral("2106")), qPrintable(nextShow->text()));
        // The clock is still in the known range here, so a text is expected. Without this check,
        // the empty label later could mean that it was never filled.
        QVERIFY(!dateTime->text().isEmpty());

        // The server's clock in 2200.
        m_console->sim().state().access([&](CSimStateData &data) { data.mainStatus.auditoriumName = "Hall"; });
        // The clock counts milliseconds, the target seconds. Dividing first makes the step a whole
        // number of seconds: from 1700000000500 it lands on 7258118400500, less than a second past
        // the target.
        m_console->advanceClock((in2200 - m_console->sim().clock().nowMs() / 1000) * 1000);
        QVERIFY(refresh());
        QVERIFY(auditorium->text().startsWith(QStringLiteral("Hall")));
        QVERIFY2(dateTime->text().isEmpty(), qPrintable(dateTime->text()));

        // Refused: the bar keeps what it showed.
        const QString shownBefore = auditorium->text();
        m_console->sim().state().access(
            [&](CSimStateData &data) { data.mainStatus.auditoriumName = std::string(5000000, 'B'); });
        // Counting before the poll makes sure that the answer waited for is the one with the
        // oversized name. Comparing earlier would pass simply because nothing had arrived yet.
        const std::size_t before = m_console->requestCount("GetMainStatus");
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForRequest("GetMainStatus", before + 1));
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(auditorium->text(), shownBefore);

        probe.stop();
        // Seconds of a frozen window before; a sanitized build on a busy
        // machine stays far below this when nothing holds the thread.
        QVERIFY2(longestWait < 2000, qPrintable(QStringLiteral("the window waited %1 ms").arg(longestWait)));
    }

    void playerIconFollowsThePlayerState()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        auto *player = bar()->findChild<QPushButton *>(QStringLiteral("m_btnPlayerStateBtm"));
        // Taken from the simulator's clock, not the machine's, as the forced state is set on the
        // simulator's player.
        const std::int64_t now = m_console->sim().clock().nowMs();
        // Each row pairs a player state, by its number, with the icon expected for it.
        const std::pair<int, const char *> rows[] = {{7, ":/images/playerStatusPauseSmall"},
                                                     {12, ":/images/playerStatusClearSmall"}};
        for (const auto &row : rows) {
            const ns1__PlayerState state = ns1__PlayerState(row.first);
            m_console->sim().state().access(
                [&](CSimStateData &data) { data.player.force(state, ns1__PlayerMode2(0), now); });
            QVERIFY(refresh());
            QVERIFY2(showsIcon(player, row.second), row.second);
        }
        // A state the wire cannot carry: the bar shows it as stopped.
        CMainStatus status;
        // Starts from the cached status so that only the player state differs, then hands it
        // straight to the bar without going through the simulator.
        CApplication::m_cache->getMainStatus(status);
        status.setPlayerState(PlayerState(13));
        bar()->setPlayerStatus(status);
        QVERIFY(showsIcon(player, ":/images/playerStatusStopSmall"));
    }

    void iconsOpenOnlyPagesTheUserMayRead()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(m_console->click(QStringLiteral("m_btnLampBtm")));
        QCOMPARE(m_console->currentPage(), projection_widget_index);
        QVERIFY(m_console->click(QStringLiteral("m_hddStatusBtn")));
        QCOMPARE(m_console->currentPage(), monitoring_widget_index);
        QVERIFY(m_console->click(QStringLiteral("m_btnPlayerStateBtm")));
        QCOMPARE(m_console->currentPage(), player_widget_index);
        // Without the Read right of "automation" the control icons stay put.
        CCredentialManager::getInstance()->setUserLevel(0);
        // Confirms the precondition: if level 0 could read this area, staying on the page would
        // prove nothing about the icon.
        QVERIFY(!CCredentialManager::getInstance()->IsAllowed(QStringLiteral("automation"), AccessLevel::Read));
        QVERIFY(m_console->click(QStringLiteral("m_btnControlBtm")));
        // The click itself succeeds, but the page remains the one the previous click opened.
        QCOMPARE(m_console->currentPage(), player_widget_index);
    }

private:
    // Looked up on every call instead of being stored, so that it follows m_console when a test
    // restarts the console.
    QWidget *loginPage() const { return m_console->pages()->page(login_widget_index); }
    CBottomWidget *bar() const { return m_console->window()->getBottomWidget(); }

    // One polled main status, handled.
    bool refresh()
    {
        // An earlier poll may still be under way, carrying values from before the simulator was
        // changed. Letting it finish first means the next request counted is the new one.
        if (!m_console->waitForStatusAnswered())
            return false;
        const std::size_t before = m_console->requestCount("GetMainStatus");
        // The order matters: send the poll, see the request reach the simulator, then wait until
        // its answer is handled. Stopping at the request would let a test read the bar before it
        // has changed.
        return m_console->pollTick() && m_console->waitForRequest("GetMainStatus", before + 1)
            && m_console->waitForStatusAnswered();
    }

    std::unique_ptr<ConsoleHarness> m_console;
};

// Supplies the program's main function. The moc file is included after it because a class with
// Q_OBJECT is declared in this source file and not in a header.
PENDREL_GUI_TEST_MAIN(TestConsoleLogin)
#include "tst_consolelogin.moc"
