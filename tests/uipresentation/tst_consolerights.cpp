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
#include "CContentBrowserWidget.h"
#include "CCplInfo.h"
#include "CCueWidget.h"
#include "CCustomContextMenu.h"
#include "CCustomMimeData.h"
#include "CCustomView.h"
#include "CCustomShowItemModel.h"
#include "CDayScheduleContainer.h"
#include "CDayViewWidget.h"
#include "CDeferredTabPage.h"
#include "CKdmWidget.h"
#include "CLightOutputWidget.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CSchedulerData.h"
#include "CSchedulerScene.h"
#include "CSchedulerShowWidget.h"
#include "CSchedulerTimeBase.h"
#include "CSchedulerView.h"
#include "CSchedulerWidget.h"
#include "CShowSchedulerWidget.h"
#include "CShowBrowserCplWidget.h"
#include "CShowBrowserShowWidget.h"
#include "CShowInfo.h"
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
#include "CUndoRedoManager.h"
#include "CUndoRedoStack.h"
#include "CSmsMediatorManager.h"
#include "CUserAccessSettings.h"
#include "CIngestWidget.h"
#include "CModelFactory.h"
#include "CNewIngestModel.h"
#include "CNewIngestRow.h"
#include "CNewIngestWidget.h"
#include "CSimExternalStorage.h"
#include "ConsoleHarness.h"
#include "DropDelivery.h"
#include "IngestRoad.h"
#include "GuiTestMain.h"
#include "IMainStatusMediatorInterface.h"
#include "PageIndexes.h"
#include "PlayerStatusPolling.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPushButton>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <memory>

using PendrelTest::ConsoleHarness;
using namespace smsConstants;

namespace {

// When a control can be used at all, whatever the rights: the player in a
// state; the schedule holding an edit to undo and one to redo; a row
// picked in the content browser's selection mode; an external storage
// checked on the ingest page, a composition of it ticked and its menu asked.
enum class Moment {
    Any,
    PlayerStopped,
    PlayerPlaying,
    PlayerRecoveryPending,
    ScheduleEdited,
    ContentPicked,
    StorageChecked
};
const Moment Moments[] = {Moment::Any,
                          Moment::PlayerStopped,
                          Moment::PlayerPlaying,
                          Moment::PlayerRecoveryPending,
                          Moment::ScheduleEdited,
                          Moment::ContentPicked,
                          Moment::StorageChecked};

// The trailer on the simulator's built-in USB disk.
const char *const StorageTrailerId = "urn:uuid:6a0f4c1e-0b8e-4f43-9a4e-0c5f2d7a1002";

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

// How the operator uses a control: presses it, drags from it (a list whose
// rows are dragged elsewhere) or drops on it.
enum class Use { Press, DragFrom, DropOn };

// What is dropped on a drop target: the kind of row its source list drags.
using Payload = QMimeData *(*)();

// One composition for the player, 120 s long, and a show of it.
const char *const ClipId = "5e1a2b3c-0000-4000-8000-000000000001";
const char *const ShowId = "5e1a2b3c-0000-4000-8000-000000000010";
const char *const ShowTitle = "Rights programme";
QByteArray contentSeed()
{
    const QString playlist = QStringLiteral(
        "<?xml version='1.0'?><ShowPlaylist version='1.0'><Id>%1</Id><ContentTitleText>%2</ContentTitleText>"
        "<ClipList><Clip><Type>CPL</Type><Id>%3</Id><ContentTitleText>Rights reel</ContentTitleText>"
        "<DurationInMilliseconds>120000</DurationInMilliseconds><ContentKind>Feature</ContentKind><CueList/>"
        "</Clip></ClipList></ShowPlaylist>")
                                 .arg(QLatin1String(ShowId), QLatin1String(ShowTitle), QLatin1String(ClipId));
    return QStringLiteral(R"({"content": {"compositions": [{"id": "%1", "title": "Rights reel",
        "contentKind": "feature", "durationInMilliseconds": 120000, "durationInFrames": 2880,
        "editRateNumerator": 24, "editRateDenominator": 1}], "shows": [{"playlist": "%2"}]}})")
        .arg(QLatin1String(ClipId), playlist)
        .toUtf8();
}

// The seeded show, as the scheduler's show list drags it.
QMimeData *showPayload()
{
    auto *payload = new CCustomMimeData;
    payload->setMimeType(QStringLiteral("CShowInfo"));
    auto *show = new CShowInfo;
    show->setId(QLatin1String(ShowId));
    show->setTitle(QLatin1String(ShowTitle));
    show->setDurationInMilliseconds(120000);
    payload->setShowInfo(show);
    return payload;
}

// A composition, as the show editor's composition list drags one.
QMimeData *compositionPayload()
{
    auto *payload = new CCustomMimeData;
    payload->setMimeType(QStringLiteral("CCplInfo"));
    payload->setCplInfo(new CCplInfo);
    return payload;
}

struct Control
{
    const char *name; // object name; "class:" and a class name for unnamed ones
    int page;
    QStringList groups; // every one of them, read-write
    Moment when = Moment::Any;
    Scope scope = nullptr;
    int nth = -1; // one of several of that name, in the order they were made; -1: all
    Use use = Use::Press;
    Payload payload = nullptr; // for a drop target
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
        {"contextMenuActionOpenInPlayer", content_widget_index,
         {"contentBrowser", "contentBrowser.openClipInPlayer", "player.clipSelection"}, Moment::Any,
         within<CContentBrowserCplWidget>},
        {"m_btnDelete", content_widget_index,
         {"contentBrowser", "contentBrowser.deleteMultiple", "contentBrowser.deleteShow"}, Moment::ContentPicked},
        {"contextMenuActionOpenInPlayer", content_widget_index,
         {"contentBrowser", "contentBrowser.openShowInPlayer", "player.clipSelection"}, Moment::Any,
         within<CContentBrowserShowWidget>},
        // Show editor: the show list's delete and edit, input clips.
        {"contextMenuActionDelete", show_editor_widget_index, {"showEditor", "showEditor.deleteShow"}, Moment::Any,
         within<CShowBrowserShowWidget>},
        {"contextMenuActionEdit", show_editor_widget_index, {"showEditor", "showEditor.editShow"}, Moment::Any,
         within<CShowBrowserShowWidget>},
        {"contextMenuActionAddToPlaylist", show_editor_widget_index, {"showEditor", "showEditor.addShowInPlayList"},
         Moment::Any, within<CShowBrowserShowWidget>},
        {"contextMenuActionOpenInPlayer", show_editor_widget_index,
         {"showEditor", "showEditor.openShowInPlayer", "player.clipSelection"}, Moment::Any,
         within<CShowBrowserShowWidget>},
        {"contextMenuActionAddToPlaylist", show_editor_widget_index, {"showEditor", "showEditor.addClipInPlayList"},
         Moment::Any, within<CShowBrowserCplWidget>},
        {"contextMenuActionOpenInPlayer", show_editor_widget_index,
         {"showEditor", "showEditor.openClipInPlayer", "player.clipSelection"}, Moment::Any,
         within<CShowBrowserCplWidget>},
        // Show editor: its lists' rows are dragged into the show; the show's
        // own rows are dragged within it and dropped on it.
        {"class:CCustomView", show_editor_widget_index, {"showEditor"}, Moment::Any, within<CShowBrowserShowWidget>, -1,
         Use::DragFrom},
        {"class:CCustomView", show_editor_widget_index, {"showEditor"}, Moment::Any, within<CShowBrowserCplWidget>, -1,
         Use::DragFrom},
        {"class:CCustomView", show_editor_widget_index, {"showEditor"}, Moment::Any, within<CSpecialClipWidget>, -1,
         Use::DragFrom},
        {"class:CCustomView", show_editor_widget_index, {"showEditor"}, Moment::Any, within<CCueWidget>, -1,
         Use::DragFrom},
        {"m_playListView", show_editor_widget_index, {"showEditor", "showEditor.CreateShow"}, Moment::Any, nullptr, -1,
         Use::DragFrom},
        {"m_playListView", show_editor_widget_index, {"showEditor", "showEditor.CreateShow"}, Moment::Any, nullptr, -1,
         Use::DropOn, compositionPayload},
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
        // Ingest: a storage's check again, its compositions' ingest, the
        // player opened on one of them; the queue's start now and cancel.
        {"m_scanExternalStorageButton", ingest_widget_index, {"ingest"}, Moment::StorageChecked},
        {"m_startIngestButton", ingest_widget_index, {"ingest", "ingest.ingestNewContent"}, Moment::StorageChecked},
        {"contextMenuActionOpenInPlayer", ingest_widget_index, {"ingest", "ingest.playNow"}, Moment::StorageChecked,
         within<CNewIngestWidget>},
        {"contextMenuActionStartIngestNow", ingest_widget_index, {"ingest", "ingest.startIngestNow"}},
        {"contextMenuActionAbortAndDelete", ingest_widget_index, {"ingest", "ingest.abortAndDelete"}},
        // Scheduler: the day's shows are moved, copied and dropped on its view.
        {"class:CSchedulerView", scheduler_widget_index, {"scheduler"}, Moment::Any, within<CDayViewWidget>},
        {"class:CSchedulerView", scheduler_widget_index, {"scheduler"}, Moment::Any, within<CDayViewWidget>, -1,
         Use::DropOn, showPayload},
        {"contextMenuActionAddToSchedule", scheduler_widget_index, {"scheduler"}, Moment::Any,
         within<CSchedulerShowWidget>},
        // Scheduler: undo and redo of the calendar's edits.
        {"m_undoButton", scheduler_widget_index, {"scheduler"}, Moment::ScheduleEdited},
        {"m_redoButton", scheduler_widget_index, {"scheduler"}, Moment::ScheduleEdited},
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

} // namespace

class TestConsoleRights : public QObject
{
    Q_OBJECT

    // The page, made now if it was not; a page made now takes the lists of
    // its hidden tabs in from the event loop, which is waited for.
    QWidget *page(int index) const
    {
        QWidget *made = m_console->pages()->page(index);
        // A tab that never took its content in would hide its controls from
        // the checks, which would then pass on nothing.
        if (made && !QTest::qWaitFor([made] {
                const QList<CDeferredTabPage *> tabs = made->findChildren<CDeferredTabPage *>();
                return std::all_of(tabs.cbegin(), tabs.cend(), [](const auto *tab) { return tab->contentTaken(); });
            }))
            QTest::qFail("the page's hidden tabs never took their content in", __FILE__, __LINE__);
        return made;
    }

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

    static bool enabled(QObject *control, Use use)
    {
        if (auto *action = qobject_cast<QAction *>(control))
            return action->isEnabled();
        auto *widget = static_cast<QWidget *>(control);
        if (use == Use::DragFrom) {
            auto *view = qobject_cast<CCustomView *>(widget);
            return view && widget->isEnabled() && view->isDragAllowed();
        }
        if (use == Use::DropOn) {
            QWidget *target = dropTarget(widget);
            return target->isEnabled() && target->acceptDrops();
        }
        if (auto *bar = qobject_cast<CPlayerProgressBar *>(widget))
            return bar->isEnabled() || bar->isDragEnabled();
        return widget->isEnabled();
    }

    // Where a drop on the control lands: a scrolled view's viewport.
    static QWidget *dropTarget(QWidget *control)
    {
        auto *area = qobject_cast<QAbstractScrollArea *>(control);
        return area ? area->viewport() : control;
    }

    // A drop of the control's payload in its middle; whether it was taken.
    static bool dropTaken(QWidget *control, Payload makePayload)
    {
        QWidget *target = dropTarget(control);
        const std::unique_ptr<QMimeData> payload(makePayload());
        return PendrelTest::deliverDrop(target, payload.get(), target->rect().center());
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

    // Where the role may change the schedule and it holds no edit to undo
    // and none to redo: the operator drops the show on tomorrow twice, undoes
    // the second drop, and the changed day is saved. An edit made with the
    // right stays in the history when the right is taken away.
    void editTheSchedule(int level)
    {
        if (level < m_access->GetFunctionalityGroupReadWriteValue(QStringLiteral("scheduler")))
            return;
        auto *schedulerPage = qobject_cast<CSchedulerWidget *>(page(scheduler_widget_index));
        QVERIFY(schedulerPage);
        CShowSchedulerWidget *part = schedulerPage->calendarPart();
        CSchedulerScene *scene = part->dayView()->scene();
        const CUndoRedoStack &history = scene->undoRedoManager()->stack();
        if (history.hasUndoableCommands() && history.hasRedoableCommands())
            return;
        m_console->pages()->slotShowCurrentWidget(scheduler_widget_index);
        QVERIFY(m_console->waitForPage(scheduler_widget_index));
        part->slotShowWeekView();
        const QDate tomorrow = CSchedulerTimeBase::dayOf(CSchedulerTimeBase::serverNow()).addDays(1);
        QTRY_VERIFY(scene->dayLoaded(tomorrow) && !scene->schedulerData()->loadInFlight());
        CSchedulerView *view = part->dayView()->view();
        CDayScheduleContainer *column = scene->nodeAt(1)->container;
        const auto undoable = history.undoStack().size();
        for (double minute : {720.5, 900.5}) {
            const QPointF at(column->xOnScene() + 100, column->yOnScene() + minute);
            view->centerOn(at);
            const std::unique_ptr<QMimeData> payload(showPayload());
            QVERIFY(PendrelTest::deliverDrop(view->viewport(), payload.get(), view->mapFromScene(at)));
        }
        QCOMPARE(history.undoStack().size(), undoable + 2);
        QTest::mouseClick(part->undoButton(), Qt::LeftButton);
        QTRY_VERIFY(history.hasRedoableCommands());
        const std::size_t updates = m_console->requestCount("UpdateSchedule");
        scene->slotUpdateSchedule();
        QVERIFY(m_console->waitForRequest("UpdateSchedule", updates + 1));
        QTRY_VERIFY(!scene->schedulerData()->hasPendingWork());
        part->slotShowDayView();
    }

    // Where the role may read the content browser: its selection mode on
    // and the show ticked, as a click on its check box does.
    void pickContent(int level)
    {
        if (level < m_access->GetFunctionalityGroupReadValue(QStringLiteral("contentBrowser")))
            return;
        auto *content = qobject_cast<CContentBrowserWidget *>(page(content_widget_index));
        QVERIFY(content);
        m_console->pages()->slotShowCurrentWidget(content_widget_index);
        QVERIFY(m_console->waitForPage(content_widget_index));
        content->tabs()->setCurrentIndex(CContentBrowserWidget::ShowTab);
        auto *selectMultiple = content->findChild<QPushButton *>(QStringLiteral("m_btnSelectMultiple"));
        QVERIFY(selectMultiple);
        if (!selectMultiple->isChecked())
            QTest::mouseClick(selectMultiple, Qt::LeftButton);
        QVERIFY(selectMultiple->isChecked());
        auto *shows = dynamic_cast<CContentBrowserShowWidget *>(within<CContentBrowserShowWidget>(content));
        QVERIFY(shows);
        QAbstractItemModel *model = shows->view()->model();
        QTRY_VERIFY(model->rowCount() > 0);
        const QModelIndexList found = model->match(model->index(0, CCustomShowItemModel::IdColumn), Qt::DisplayRole,
                                                   QLatin1String(ShowId), 1, Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        model->setData(found.first().siblingAtColumn(0), Qt::Checked, Qt::CheckStateRole);
        content->slotItemsSelectionChanged();
    }

    // Where the role may use the ingest page: the built-in USB disk is
    // checked once (the check ends when its time has passed on the server's
    // clock), then its trailer is ticked and its row's menu asked for.
    void checkTheStorage(int level)
    {
        if (level < m_access->GetFunctionalityGroupReadWriteValue(QStringLiteral("ingest")))
            return;
        auto *ingest = qobject_cast<CIngestWidget *>(page(ingest_widget_index));
        QVERIFY(ingest);
        CNewIngestWidget *tab = ingest->storageTab();
        m_console->pages()->slotShowCurrentWidget(ingest_widget_index);
        QVERIFY(m_console->waitForPage(ingest_widget_index));
        ingest->tabs()->setCurrentIndex(CIngestWidget::StorageTab);
        QAbstractItemModel *model = tab->view()->model();
        CNewIngestModel *parser = CModelFactory::instance()->getNewIngestModel();
        if (model->rowCount() == 0) {
            // The disk chosen, or checked again where it is chosen already.
            QTRY_VERIFY(tab->sourceCombo()->count() > 1);
            if (tab->sourceCombo()->currentIndex() != 1) {
                tab->sourceCombo()->setCurrentIndex(1);
                emit tab->sourceCombo()->activated(1);
            } else {
                auto *again = tab->findChild<QPushButton *>(QStringLiteral("m_scanExternalStorageButton"));
                QVERIFY(again && again->isEnabled());
                QTest::mouseClick(again, Qt::LeftButton);
            }
            QTRY_VERIFY_WITH_TIMEOUT(model->rowCount() > 0 || !PendrelTest::timersOf(parser).isEmpty(),
                                     ConsoleHarness::WaitMs);
            if (!PendrelTest::timersOf(parser).isEmpty()) {
                m_console->advanceClock(CSimExternalStorage::ScanDurationMs);
                PendrelTest::fireTimer(parser);
            }
            // Over, with nothing left to poll: leaving the page stops nothing.
            QTRY_VERIFY_WITH_TIMEOUT(PendrelTest::timersOf(parser).isEmpty() && model->rowCount() > 0,
                                     ConsoleHarness::WaitMs);
        }
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, CNewIngestRow::IdColumn).data().toString() != QLatin1String(StorageTrailerId))
                continue;
            const QModelIndex check = model->index(row, CNewIngestRow::CheckColumn);
            if ((check.flags() & Qt::ItemIsUserCheckable) && (check.flags() & Qt::ItemIsEnabled)
                && check.data(Qt::CheckStateRole).toInt() != Qt::Checked) {
                model->setData(check, Qt::Checked, Qt::CheckStateRole);
                tab->slotManageItemsSelectedForIngestCount(check);
            }
            const QModelIndex cell = model->index(row, CNewIngestRow::TitleRolesColumn);
            tab->view()->setCurrentIndex(cell);
            tab->slotShowNewIngestViewContextMenu(tab->view()->visualRect(cell).center(), cell);
            QVERIFY(tab->cplMenu()->isVisible());
            tab->cplMenu()->hide();
            return;
        }
        QFAIL("the trailer is not listed");
    }

    // The operator unlocks the Controls page where the role may.
    void unlockTheControls()
    {
        auto *controlsPage = qobject_cast<CProjectionWidget *>(page(projection_widget_index));
        QVERIFY(controlsPage);
        if (!controlsPage->isUnlocked() && controlsPage->findChild<QWidget *>(QStringLiteral("m_btnLock"))->isEnabled())
            controlsPage->slotUnlock();
        // The light tab takes a change only once the projector's mode is
        // read, which the page asks for when it is shown.
        auto *light = controlsPage->findChild<CLightOutputWidget *>();
        QVERIFY(light);
        if (light->isEnabled() && !light->isModeRead()) {
            m_console->pages()->slotShowCurrentWidget(projection_widget_index);
            QVERIFY(m_console->waitForPage(projection_widget_index));
            QVERIFY2(QTest::qWaitFor([light] { return light->isModeRead(); }), "the light output mode was not read");
        }
    }

    // Every control of the list for a role's level; mismatches are listed.
    void checkEveryControl(int level, const QString &moment)
    {
        unlockTheControls();
        QStringList wrong;
        // Lists may be built again when their page is shown.
        struct Refused
        {
            QPointer<QWidget> widget;
            const Control *control;
        };
        QList<Refused> disabled;
        for (Moment when : Moments) {
            if (QTest::currentTestFailed())
                return;
            if (when == Moment::ScheduleEdited)
                editTheSchedule(level);
            else if (when == Moment::ContentPicked)
                pickContent(level);
            else if (when == Moment::StorageChecked)
                checkTheStorage(level);
            else if (when != Moment::Any)
                putThePlayer(when, level);
            for (const Control &control : controls()) {
                if (control.when != when)
                    continue;
                const QList<QObject *> found = find(control);
                if (found.isEmpty())
                    wrong.append(QStringLiteral("%1 missing").arg(QLatin1String(control.name)));
                const bool expected = allowed(level, control);
                for (QObject *object : found) {
                    if (enabled(object, control.use) != expected)
                        wrong.append(QStringLiteral("%1 %2").arg(QLatin1String(control.name),
                                                                 expected ? "disabled" : "enabled"));
                    else if (!expected && object->isWidgetType())
                        disabled.append({QPointer<QWidget>(static_cast<QWidget *>(object)), &control});
                }
            }
        }

        // A press on each disabled control, a drop on each refusing target,
        // sends nothing; a list that may not be dragged from has nothing more
        // to press.
        const std::size_t before = m_console->sim().requestLog().entries().size();
        for (const Refused &refused : std::as_const(disabled)) {
            if (refused.control->use == Use::DragFrom)
                continue;
            QWidget *control = refused.widget;
            if (control)
                bringUp(control);
            if (!control || !control->isVisible())
                continue;
            if (refused.control->use == Use::DropOn)
                if (dropTaken(control, refused.control->payload))
                    wrong.append(QStringLiteral("%1 took a drop").arg(QLatin1String(refused.control->name)));
            if (refused.control->use == Use::Press)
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
            QVERIFY(m_console->changeUserRole(who.name, role - 1));
            checkEveryControl(RoleLevels.at(role - 1), QStringLiteral("after a change to less"));
        }
        if (role + 1 < RoleOrder.size() && !QTest::currentTestFailed()) {
            QVERIFY(m_console->changeUserRole(who.name, role + 1));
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
