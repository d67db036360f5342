// The user's rights over the whole console: every control that asks the
// server to change something is enabled exactly when the role holds the
// read-write right of each functionality group the control needs, just after
// the login and after the server changed the role while logged in (to a role
// with less, then one with more rights); a press on a disabled control sends
// nothing. The controls and their groups are the one list below; the roles
// are the test seed's users, the levels the access file's.
#include "CAlternativeClipWidget.h"
#include "CApplication.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserShowWidget.h"
#include "CCueWidget.h"
#include "CDayViewWidget.h"
#include "CKdmWidget.h"
#include "CPlayListEditorWidget.h"
#include "CSchedulerShowWidget.h"
#include "CShowBrowserShowWidget.h"
#include "CSpecialClipWidget.h"
#include "CAutomationButton.h"
#include "CAutomationWidget.h"
#include "CCentralWidget.h"
#include "CMainWindow.h"
#include "CPlayerProgressBar.h"
#include "CPlayerWidget.h"
#include "CPresetPage.h"
#include "CProjectionWidget.h"
#include "CSimSeedLoader.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CSmsMediatorManager.h"
#include "CUserAccessSettings.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "IMainStatusMediatorInterface.h"
#include "PageIndexes.h"
#include "PlayerStatusPolling.h"

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>
#include <memory>

using PendrelTest::ConsoleHarness;
using namespace smsConstants;

namespace {

// When a control can be used at all, whatever the rights.
enum class Moment { Any, PlayerStopped, PlayerPlaying, PlayerRecoveryPending };

// The part of a page a control is looked for in (the page itself: null).
using Scope = QWidget *(*)(QWidget *page);

template <typename Part>
QWidget *within(QWidget *page)
{
    for (QWidget *widget : page->findChildren<QWidget *>())
        if (dynamic_cast<Part *>(widget))
            return widget;
    return nullptr;
}

struct Control
{
    const char *name; // object name; "class:" and a class name for unnamed ones
    int page;
    QStringList groups; // every one of them, read-write
    Moment when = Moment::Any;
    Scope scope = nullptr;
    int nth = -1; // one of several of that name, in the order they were made; -1: all
};

// Every control that changes the server, its page and the rights it needs.
const QList<Control> &controls()
{
    static const QList<Control> list = {
        // Player: transport, selection, modes, seeking, recovery.
        {"m_playButton", player_widget_index, {"player", "player.play"}, Moment::PlayerStopped},
        {"m_stopButton", player_widget_index, {"player", "player.stop"}, Moment::PlayerStopped},
        {"m_clearButton", player_widget_index, {"player", "player.clear"}, Moment::PlayerStopped},
        {"m_pauseButton", player_widget_index, {"player", "player.pause"}, Moment::PlayerPlaying},
        {"m_selectButton", player_widget_index, {"player", "player.clipSelection"}, Moment::PlayerStopped},
        {"m_btnRepeat", player_widget_index, {"player", "player.changeMode"}, Moment::PlayerStopped},
        {"m_btnSlaveMode", player_widget_index, {"player", "player.changeMode"}, Moment::PlayerStopped},
        {"m_scheduleModeButton", player_widget_index, {"player", "player.changeMode"}, Moment::PlayerStopped},
        {"m_btnTimeCode", player_widget_index, {"player"}, Moment::PlayerStopped},
        {"m_progressBar", player_widget_index, {"player"}, Moment::PlayerStopped},
        {"m_btnPlayerRecovery", player_widget_index, {"player"}, Moment::PlayerRecoveryPending},
        {"contextMenuActionSetStartHere", player_playList_widget_index, {"player"}, Moment::PlayerStopped},
        // Controls page, once unlocked.
        {"m_btnLamp", projection_widget_index, {"automation.unlock"}},
        {"m_btnDowser", projection_widget_index, {"automation.unlock"}},
        {"m_btnTestPattern", projection_widget_index, {"automation.unlock"}},
        {"btnMacro", projection_widget_index, {"automation.unlock"}},
        {"class:CAutomationButton", projection_widget_index, {"automation.unlock", "automation"}},
        {"m_testPatternButton2", projection_widget_index, {"automation.unlock", "control.patterns"}},
        {"m_clearTestPatternButton", projection_widget_index, {"automation.unlock", "control.patterns"}},
        {"m_lensButtonLeft", projection_widget_index, {"automation.unlock", "control.lens"}},
        {"m_lightOutputButton", projection_widget_index, {"automation.unlock", "control.light"}},
        {"m_rebootButton", projection_widget_index, {"automation.unlock", "control.zolt"}},
        // Content browser: deletes and checks.
        {"contextMenuActionDelete", content_widget_index, {"contentBrowser", "contentBrowser.deleteClip"}, Moment::Any,
         within<CContentBrowserCplWidget>},
        {"contextMenuActionDeleteKeys", content_widget_index, {"contentBrowser", "contentBrowser.deleteKeys"},
         Moment::Any, within<CContentBrowserCplWidget>},
        {"contextMenuActionCheck", content_widget_index, {"contentBrowser", "contentBrowser.openClipInPlayer"},
         Moment::Any, within<CContentBrowserCplWidget>},
        {"contextMenuActionDelete", content_widget_index, {"contentBrowser", "contentBrowser.deleteKeys"}, Moment::Any,
         within<CKdmWidget>},
        {"contextMenuActionDelete", content_widget_index, {"contentBrowser", "contentBrowser.deleteShow"}, Moment::Any,
         within<CContentBrowserShowWidget>},
        // Show editor: the show list's delete and edit, input clips.
        {"contextMenuActionDelete", show_editor_widget_index, {"showEditor", "showEditor.deleteShow"}, Moment::Any,
         within<CShowBrowserShowWidget>},
        {"contextMenuActionEdit", show_editor_widget_index, {"showEditor", "showEditor.editShow"}, Moment::Any,
         within<CShowBrowserShowWidget>},
        {"m_showButton", show_editor_widget_index, {"showEditor", "showEditor.CreateShow"}, Moment::Any,
         within<CPlayListEditorWidget>},
        {"contextMenuActionAddToPlaylist", show_editor_widget_index, {"showEditor", "showEditor.addCueInPlayList"},
         Moment::Any, within<CCueWidget>},
        {"contextMenuActionAddToPlaylist", show_editor_widget_index,
         {"showEditor", "showEditor.addSpecialClipInPlayList"}, Moment::Any, within<CSpecialClipWidget>},
        {"m_addInputClipButton", show_editor_widget_index, {"showEditor.AlternativeContent"}},
        {"contextMenuActionAddToPlaylist", show_editor_widget_index, {"showEditor.AlternativeContent"}, Moment::Any,
         within<CAlternativeClipWidget>},
        {"contextMenuActionEdit", show_editor_widget_index, {"showEditor.AlternativeContent"}, Moment::Any,
         within<CAlternativeClipWidget>},
        {"contextMenuActionDelete", show_editor_widget_index, {"showEditor.AlternativeContent"}, Moment::Any,
         within<CAlternativeClipWidget>},
        // Ingest: the queue's start now and cancel.
        {"contextMenuActionStartIngestNow", ingest_widget_index, {"ingest", "ingest.startIngestNow"}},
        {"contextMenuActionAbortAndDelete", ingest_widget_index, {"ingest", "ingest.abortAndDelete"}},
        // Scheduler: the day's shows are moved, copied and dropped on its view.
        {"class:CSchedulerView", scheduler_widget_index, {"scheduler"}, Moment::Any, within<CDayViewWidget>},
        {"contextMenuActionAddToSchedule", scheduler_widget_index, {"scheduler"}, Moment::Any,
         within<CSchedulerShowWidget>},
        // About: the media server's certificate (the first of the two
        // certificate buttons).
        {"m_retrieveCertificated", about_widget_index, {"about.retrieveCertificate"}, Moment::Any, nullptr, 0},
    };
    return list;
}

struct SeedUser
{
    QString name;
    QString password;
    QString role;
};

// The roles in the order of their rights, each with its ns1 and domain value.
const QStringList RoleOrder = {"Anonymous", "Monitoring", "Projection", "ShowManager", "Administrator"};
const QList<int> RoleLevels = {0, 1, 2, 3, 5};

QList<SeedUser> seedUsers()
{
    QFile file(QStringLiteral(PENDREL_CONSOLE_TEST_SEED));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<SeedUser> users;
    const QJsonArray list = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("users")).toArray();
    for (const QJsonValue &value : list) {
        const QJsonObject user = value.toObject();
        SeedUser entry {user.value(QStringLiteral("name")).toString(), user.value(QStringLiteral("password")).toString(),
                        user.value(QStringLiteral("role")).toString()};
        // The monitoring account's password is the console's own.
        if (entry.password.isEmpty())
            entry.password = QString::fromLatin1(ConsoleHarness::MonitorPassword);
        users.append(entry);
    }
    return users;
}

// One composition for the player, 120 s long.
const char *const ClipId = "5e1a2b3c-0000-4000-8000-000000000001";
QByteArray contentSeed()
{
    return QStringLiteral(R"({"content": {"compositions": [{"id": "%1", "title": "Rights reel",
        "contentKind": "feature", "durationInMilliseconds": 120000, "durationInFrames": 2880,
        "editRateNumerator": 24, "editRateDenominator": 1}]}})")
        .arg(QLatin1String(ClipId))
        .toUtf8();
}

} // namespace

class TestConsoleRights : public QObject
{
    Q_OBJECT

    QWidget *page(int index) const { return m_console->pages()->page(index); }

    QList<QObject *> find(const Control &control) const
    {
        QWidget *root = page(control.page);
        if (root && control.scope)
            root = control.scope(root);
        QList<QObject *> found;
        if (!root)
            return found;
        const QString name = QString::fromLatin1(control.name);
        if (name.startsWith(QLatin1String("class:"))) {
            const QByteArray className = name.mid(6).toLatin1();
            for (QWidget *widget : root->findChildren<QWidget *>())
                if (widget->inherits(className.constData()))
                    found.append(widget);
            return found;
        }
        for (QWidget *widget : root->findChildren<QWidget *>(name))
            found.append(widget);
        for (QAction *action : root->findChildren<QAction *>(name))
            found.append(action);
        if (control.nth >= 0)
            return found.size() > control.nth ? QList<QObject *> {found.at(control.nth)} : QList<QObject *> {};
        return found;
    }

    static bool enabled(QObject *control)
    {
        if (auto *action = qobject_cast<QAction *>(control))
            return action->isEnabled();
        auto *widget = static_cast<QWidget *>(control);
        if (auto *bar = qobject_cast<CPlayerProgressBar *>(widget))
            return bar->isEnabled() || bar->isDragEnabled();
        return widget->isEnabled();
    }

    bool allowed(int level, const Control &control)
    {
        for (const QString &group : control.groups)
            if (level < m_access->GetFunctionalityGroupReadWriteValue(group))
                return false;
        return true;
    }

    // Brings the control on screen: its page, and its tab on that page.
    void bringUp(QWidget *control)
    {
        for (QWidget *child = control; child && child->parentWidget(); child = child->parentWidget()) {
            if (auto *stack = qobject_cast<QStackedWidget *>(child->parentWidget())) {
                if (stack == m_console->pages()) {
                    m_console->pages()->slotShowCurrentWidget(stack->indexOf(child));
                    QVERIFY(m_console->waitForPage(stack->indexOf(child)));
                } else if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget())) {
                    tabs->setCurrentWidget(child);
                } else {
                    stack->setCurrentWidget(child);
                }
            }
        }
    }

    // The server's player in the moment's state, and the page following
    // it, where the role may read the player at all.
    void putThePlayer(Moment moment, int level)
    {
        if (level < m_access->GetFunctionalityGroupReadValue(QStringLiteral("player")))
            return;
        auto *player = qobject_cast<CPlayerWidget *>(page(player_widget_index));
        if (player->pollingTimerId() == 0) {
            // The role could not read the player until now: the operator
            // opens the page again.
            m_console->pages()->slotShowCurrentWidget(content_widget_index);
            QVERIFY(m_console->waitForPage(content_widget_index));
            m_console->pages()->slotShowCurrentWidget(player_widget_index);
            QVERIFY(m_console->waitForPage(player_widget_index));
        }
        const std::int64_t now = m_console->sim().clock().nowMs();
        m_console->sim().state().access([&](CSimStateData &data) {
            data.player.force(ns1__PlayerState__Stopped, ns1__PlayerMode2__Manual, now);
            data.player.changePosition(30000, now);
            if (moment == Moment::PlayerPlaying)
                data.player.force(ns1__PlayerState__Playing, ns1__PlayerMode2__Manual, now);
            else if (moment == Moment::PlayerRecoveryPending)
                data.player.force(ns1__PlayerState__RecoveryPending, ns1__PlayerMode2__Manual, now);
        });
        m_polling->pollOnce();
    }

    // The operator unlocks the Controls page where the role may.
    void unlockTheControls()
    {
        auto *controlsPage = qobject_cast<CProjectionWidget *>(page(projection_widget_index));
        QVERIFY(controlsPage);
        if (!controlsPage->isUnlocked() && controlsPage->findChild<QWidget *>(QStringLiteral("m_btnLock"))->isEnabled())
            controlsPage->slotUnlock();
    }

    // Every control of the list for a role's level; mismatches are listed.
    void checkEveryControl(int level, const QString &moment)
    {
        unlockTheControls();
        QStringList wrong;
        // Lists may be built again when their page is shown.
        QList<QPointer<QWidget>> disabled;
        for (Moment when : {Moment::Any, Moment::PlayerStopped, Moment::PlayerPlaying, Moment::PlayerRecoveryPending}) {
            if (when != Moment::Any)
                putThePlayer(when, level);
            for (const Control &control : controls()) {
                if (control.when != when)
                    continue;
                const QList<QObject *> found = find(control);
                if (found.isEmpty())
                    wrong.append(QStringLiteral("%1 missing").arg(QLatin1String(control.name)));
                const bool expected = allowed(level, control);
                for (QObject *object : found) {
                    if (enabled(object) != expected)
                        wrong.append(QStringLiteral("%1 %2").arg(QLatin1String(control.name),
                                                                 expected ? "disabled" : "enabled"));
                    else if (!expected && object->isWidgetType())
                        disabled.append(QPointer<QWidget>(static_cast<QWidget *>(object)));
                }
            }
        }

        // A press on each disabled control sends nothing.
        const std::size_t before = m_console->sim().requestLog().entries().size();
        for (const QPointer<QWidget> &control : std::as_const(disabled)) {
            if (control)
                bringUp(control);
            if (control && control->isVisible())
                QTest::mouseClick(control, Qt::LeftButton);
        }
        QVERIFY(m_console->waitForStatusAnswered());
        const std::vector<CSimRequestEntry> sent = m_console->sim().requestLog().entries();
        for (std::size_t i = before; i < sent.size(); ++i)
            QVERIFY2(sent[i].operation.rfind("Get", 0) == 0,
                     qPrintable(moment + QStringLiteral(": sent ") + QString::fromStdString(sent[i].operation)));
        m_console->pages()->slotShowCurrentWidget(player_widget_index);
        QVERIFY(m_console->waitForPage(player_widget_index));
        QVERIFY2(wrong.isEmpty(), qPrintable(moment + QStringLiteral(": ") + wrong.join(QStringLiteral(", "))));
    }

    // The server gives the user another role; the console applies it at
    // its next main status.
    void changeRole(const QString &user, int roleIndex)
    {
        QSignalSpy rightsChanged(m_console->pages(), &CCentralWidget::signalUserRightsChanged);
        QVERIFY(m_console->waitForStatusAnswered());
        m_console->sim().state().access([&](CSimStateData &data) {
            QVERIFY(data.changeUserRole(user.toStdString(), ns1__UserRole(roleIndex)));
        });
        // After a role change the window stops asking (it offers the login
        // page instead); the next status is asked as its timer would.
        if (!m_console->pollTick()) {
            IMainStatusMediatorInterface *mediator = CApplication::m_smsMediator->getMainStatusMediator();
            mediator->addObserver(m_console->window());
            mediator->getMainStatus();
        }
        QTRY_COMPARE(rightsChanged.count(), 1);
    }

private slots:
    void initTestCase()
    {
        m_users = seedUsers();
        QCOMPARE(m_users.size(), RoleOrder.size());
    }

    void cleanup()
    {
        m_polling.reset();
        m_console.reset();
    }

    void everyControlFollowsTheRole_data()
    {
        QTest::addColumn<QString>("user");
        for (const SeedUser &user : std::as_const(m_users))
            QTest::newRow(qPrintable(user.role)) << user.name;
    }

    void everyControlFollowsTheRole()
    {
        QFETCH(QString, user);
        SeedUser who;
        for (const SeedUser &candidate : std::as_const(m_users))
            if (candidate.name == user)
                who = candidate;
        const int role = RoleOrder.indexOf(who.role);
        QVERIFY(role >= 0);

        QVERIFY2(ConsoleHarness::restartIn(m_console, QString()), qPrintable(m_console->error()));
        // The levels of the console's access file.
        m_access = std::make_unique<CUserAccessSettings>();
        QString seedError;
        QVERIFY2(CSimSeedLoader::loadJson(contentSeed(), m_console->sim().state(), &seedError), qPrintable(seedError));
        m_console->sim().state().access([](CSimStateData &data) {
            data.content.publishTo(data.player);
            QVERIFY(data.player.seedSelection(ClipId, false));
        });
        QVERIFY(m_console->login(who.name, who.password));
        QVERIFY(m_console->waitForStatusAnswered());
        auto *player = qobject_cast<CPlayerWidget *>(page(player_widget_index));
        QVERIFY(player);
        m_polling = std::make_unique<PlayerStatusPolling>(*m_console, player);
        // The Controls page asks its lists when first shown.
        auto *controlsPage = qobject_cast<CProjectionWidget *>(page(projection_widget_index));
        m_console->pages()->slotShowCurrentWidget(projection_widget_index);
        QVERIFY(m_console->waitForRequest("GetProjectorLightOutputMode"));
        QTRY_VERIFY(!controlsPage->automationWidget()->findChildren<CAutomationButton *>().isEmpty());
        QTRY_VERIFY(!controlsPage->presetPages().at(0)->buttons().isEmpty());
        m_console->pages()->slotShowCurrentWidget(player_widget_index);
        QVERIFY(m_console->waitForPage(player_widget_index));

        // Each moment builds on the one before: the first that fails ends the row.
        checkEveryControl(RoleLevels.at(role), QStringLiteral("after login"));
        m_console->grab(QStringLiteral("player-page-") + who.role);
        if (role > 0 && !QTest::currentTestFailed()) {
            changeRole(who.name, role - 1);
            checkEveryControl(RoleLevels.at(role - 1), QStringLiteral("after a change to less"));
        }
        if (role + 1 < RoleOrder.size() && !QTest::currentTestFailed()) {
            changeRole(who.name, role + 1);
            checkEveryControl(RoleLevels.at(role + 1), QStringLiteral("after a change to more"));
        }
    }

private:
    QList<SeedUser> m_users;
    std::unique_ptr<CUserAccessSettings> m_access;
    std::unique_ptr<ConsoleHarness> m_console;
    std::unique_ptr<PlayerStatusPolling> m_polling;
};

PENDREL_GUI_TEST_MAIN(TestConsoleRights)
#include "tst_consolerights.moc"
