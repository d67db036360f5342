// The player page against the simulator: the controls of each server state
// and mode, and the polling of the player status.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CCustomButtonAnimation.h"
#include "CPlayerState.h"
#include "CPlayerWidget.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "PageIndexes.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimerEvent>

using PendrelTest::ConsoleHarness;
using namespace smsConstants;

namespace {
const char *const Transport[] = {"m_playButton", "m_pauseButton", "m_stopButton", "m_clearButton"};
} // namespace

class TestConsolePlayer : public QObject
{
    Q_OBJECT

    CPlayerWidget *page() const
    {
        return qobject_cast<CPlayerWidget *>(m_console->pages()->page(player_widget_index));
    }

    void force(int state, int mode)
    {
        const std::int64_t now = m_console->sim().clock().nowMs();
        m_console->sim().state().access([&](CSimStateData &data) {
            data.player.force(ns1__PlayerState(state), ns1__PlayerMode2(mode), now);
        });
    }

    // One tick of the page's polling timer, as the timer would fire it.
    void tick()
    {
        QTimerEvent event(page()->pollingTimerId());
        QCoreApplication::sendEvent(page(), &event);
    }

    // The enabled transport buttons, as "play pause stop clear" flags.
    QString enabledTransport() const
    {
        QStringList enabled;
        for (const char *name : Transport) {
            auto *button = page()->findChild<QPushButton *>(QLatin1String(name));
            enabled << (button && button->isEnabled() ? QString::fromLatin1(name + 2) : QStringLiteral("-"));
        }
        return enabled.join(QLatin1Char(' '));
    }

    QString rings() const
    {
        QStringList statuses;
        for (auto *ring : page()->findChildren<CCustomButtonAnimation *>(QStringLiteral("m_customButtonAnimation")))
            statuses << QString::number(ring->getButtonStatus());
        return statuses.join(QLatin1Char('/'));
    }

private slots:
    void initTestCase()
    {
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(page());
    }
    void cleanupTestCase() { m_console.reset(); }

    void eachStateArrangesTheControls_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("transport");
        QTest::addColumn<QString>("ringStatuses"); // Play/Pause/Stop
        QTest::addColumn<bool>("spinner");
        const char *texts[] = {"Cleared",
                               "Recovery pending",
                               "Recovery in progress...",
                               "Selection in progress...",
                               "Stopped",
                               "Playing",
                               "Paused",
                               "Positioning...",
                               "Preparing to play...",
                               "Preparing to stop...",
                               "Preparing to pause...",
                               "Preparing to resume...",
                               "Preparing to clear..."};
        // In manual mode: play pause stop clear.
        const char *manual[] = {"- - - -", "- - - -", "- - - -", "- - - clearButton", "playButton - - clearButton",
                                "- pauseButton stopButton -", "playButton - stopButton -", "- - - -", "- - - -",
                                "- - - -", "- - - -", "- - - -", "- - - -"};
        const char *ringStatuses[] = {"0/0/0", "0/0/0", "0/0/0", "0/0/0", "0/0/2", "2/0/0", "0/2/0",
                                      "0/0/0", "1/0/0", "0/0/1", "0/1/0", "1/0/0", "0/0/0"};
        const bool spinners[] = {false, false, true, true, false, false, false, true, true, true, true, true, true};
        for (int mode : {0, 1, 3}) {
            for (int state = 0; state <= 12; ++state) {
                // The scheduler and the master leave the transport alone; it stays
                // as the cleared page left it.
                const QString transport = mode == 0 ? QString::fromLatin1(manual[state]) : QStringLiteral("- - - -");
                QTest::addRow("mode %d state %d", mode, state)
                    << state << mode << QString::fromLatin1(texts[state]) << transport
                    << QString::fromLatin1(ringStatuses[state]) << spinners[state];
            }
        }
    }

    void eachStateArrangesTheControls()
    {
        QFETCH(int, state);
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QString, transport);
        QFETCH(QString, ringStatuses);
        QFETCH(bool, spinner);
        force(state, mode);
        page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
        auto *label = page()->findChild<QLabel *>(QStringLiteral("m_currentStatusLabel"));
        QTRY_COMPARE(label->text(), text);
        QCOMPARE(page()->getPlayerMode(), PlayerMode(mode));
        QCOMPARE(enabledTransport(), transport);
        QCOMPARE(rings(), ringStatuses);
        QCOMPARE(page()->findChild<QLabel *>(QStringLiteral("m_currentStatusIconLabel"))->isVisibleTo(page()),
                 spinner);
        // Play and Pause share one place: Pause shows while playing.
        QCOMPARE(page()->findChild<QPushButton *>(QStringLiteral("m_pauseButton"))->isVisibleTo(page()),
                 state == 5);
    }

    void anUnknownStateChangesNothing()
    {
        force(4, 0);
        page()->slotManagePlayerShowHideActions(0, 0, player_widget_index);
        QTRY_COMPARE(page()->slotGetPlayerState(), QStringLiteral("PlayerStopState"));
        const QString before = enabledTransport();
        page()->currentState()->resetPlayerState(page(), PlayerState(13));
        QCOMPARE(page()->slotGetPlayerState(), QStringLiteral("PlayerStopState"));
        QCOMPARE(enabledTransport(), before);
    }

    void pollingFollowsThePageAndWaitsForTheAnswer()
    {
        force(0, 0);
        m_console->pages()->slotShowCurrentWidget(content_widget_index);
        QVERIFY(m_console->waitForPage(content_widget_index));
        QCOMPARE(page()->pollingPeriod(), 3000);
        const std::size_t before = m_console->requestCount("GetPlayerStatus");
        m_console->pages()->slotShowCurrentWidget(player_widget_index);
        QVERIFY(m_console->waitForPage(player_widget_index));
        QVERIFY(m_console->waitForRequest("GetPlayerStatus", before + 1));
        QCOMPARE(page()->pollingPeriod(), 500);

        // A held answer: ticks send nothing until it comes.
        QTRY_VERIFY(m_console->requestCount("GetPlayerStatus") == before + 1);
        m_console->sim().faults().add("GetPlayerStatus", CSimFault::hold());
        tick();
        QVERIFY(m_console->waitForHeld("GetPlayerStatus"));
        tick();
        tick();
        // The held request enters the log once answered: nothing else left.
        QCOMPARE(m_console->requestCount("GetPlayerStatus"), before + 1);
        m_console->sim().faults().release("GetPlayerStatus");
        QVERIFY(m_console->waitForRequest("GetPlayerStatus", before + 2));
        QTRY_COMPARE(page()->findChild<QLabel *>(QStringLiteral("m_currentStatusLabel"))->text(),
                     QStringLiteral("Cleared"));
        tick();
        QVERIFY(m_console->waitForRequest("GetPlayerStatus", before + 3));
    }

    // Pictures of the page at the size of the smallest screen, per language.
    void thePageFitsTheSmallScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("paused");
        QTest::newRow("en") << "en" << "Paused";
        QTest::newRow("de") << "de" << "Pausiert";
        QTest::newRow("jp") << "jp" << QString();
    }

    void thePageFitsTheSmallScreen()
    {
        QFETCH(QString, language);
        QFETCH(QString, paused);
        CApplication::loadLanguageSettings(language);
        force(6, 0);
        {
            CPlayerWidget shown(nullptr, 3000, 500);
            QFile style(QStringLiteral(":/qss/basicwidgetstyle"));
            QVERIFY(style.open(QIODevice::ReadOnly));
            shown.setStyleSheet(QString::fromUtf8(style.readAll()));
            shown.resize(800, 520);
            shown.show();
            shown.slotManagePlayerShowHideActions(0, 0, player_widget_index);
            auto *label = shown.findChild<QLabel *>(QStringLiteral("m_currentStatusLabel"));
            QTRY_VERIFY(!label->text().isEmpty() && label->text() != QLatin1String(" "));
            if (!paused.isEmpty())
                QCOMPARE(label->text(), paused);
            shown.layout()->activate();
            QVERIFY(!m_console->grab(QStringLiteral("player-paused-") + language, &shown).isEmpty());
        }
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

private:
    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsolePlayer)
#include "tst_consoleplayer.moc"
