// The show lists on their pages in the whole console: the show editor's
// and the scheduler's lists filled on entry, their menu rights after a live
// role change, and the failures a list reports as notifications.
#include "CCentralWidget.h"
#include "CContentBrowserCplWidget.h"
#include "CCustomCplItemModel.h"
#include "CCustomContextMenuAction.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSchedulerShowWidget.h"
#include "CSchedulerWidget.h"
#include "CShowBrowserShowWidget.h"
#include "CShowBrowserWidget.h"
#include "CShowEditorWidget.h"
#include "CKdmWidget.h"
#include "CSimulator.h"
#include "CapturedWarnings.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "PageIndexes.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// Builds the smallest show the lists need: one 60000 ms clip, or two clips and 180000 ms in total
// when placeholder is set. The flag matters beyond the length: the show seeded with it appears in
// the editor's list but not in the scheduler's.
CSimShow show(const std::string &id, const std::string &title, bool placeholder = false)
{
    CSimShow show;
    show.summary.id = id;
    show.summary.title = title;
    show.summary.clips.push_back({"Black", "", "Black", "", 60000});
    if (placeholder)
        show.summary.clips.push_back({"Placeholder", "", "Trailer slot", "trailer", 120000});
    show.playlist = "<ShowPlaylist/>";
    return show;
}

// Reads the titles through the model the view displays, so whatever that page leaves out is
// missing here too. Only top-level rows are read. The titles are sorted, so expected lists must be
// in alphabetical order whatever order the page shows. An empty model gives an empty list, which
// lets QTRY_COMPARE poll until the answer has arrived.
QStringList rows(const CShowWidget *list)
{
    QStringList titles;
    const QAbstractItemModel *shown = list->view()->model();
    for (int row = 0; row < shown->rowCount(); ++row)
        titles << shown->index(row, CCustomShowItemModel::TitleColumn).data().toString();
    titles.sort();
    return titles;
}

// Asks the manager on each call instead of keeping a pointer, so a polling check looks at the
// notification of that moment.
CNotificationWidget *notification()
{
    return CNotificationManager::instance()->persistentNotification();
}

} // namespace

// Qt Test runs init before and cleanup after each test function, and once per data row, so every
// case starts with its own console and simulator. The tests change simulator state or add faults,
// drive the console by clicks, slots or polls, then wait for requests and signals before they
// compare what is shown.
class TestConsoleShowLists : public QObject
{
    Q_OBJECT
private slots:
    // The content is put into the simulator before anyone logs in, because the login already
    // triggers a read of the show list. A failed check here makes Qt Test skip the test function.
    void init()
    {
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        m_console->sim().state().access([](CSimStateData &data) {
            data.content.putShow(show("show-1", "Evening"));
            data.content.putShow(show("show-t", "Template", true));
            // failuresBecomeNotifications looks this composition up by its id, so the two must
            // stay the same.
            CSimComposition cpl;
            cpl.id = "cpl-1";
            cpl.title = "Feature";
            cpl.contentKind = "feature";
            cpl.durationInMilliseconds = 60000;
            data.content.putComposition(cpl);
        });
    }
    // Destroys the console before the next init. Without this, the assignment there would
    // construct the new harness while the old one still existed.
    void cleanup() { m_console.reset(); }

    void pagesShowTheirListsOnEntry()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        auto *editor = static_cast<CShowEditorWidget *>(m_console->pages()->page(show_editor_widget_index));
        // The player page fetches the shared show list on login; the model
        // sends one request at a time, so let that answer come first.
        QTRY_COMPARE(rows(editor->getCShowBrowserWidget()->getShowListWidget()), QStringList({"Evening", "Template"}));
        // Attached only after the login's answer has filled the list, so that refresh is not
        // counted. The one spy serves both pages, as they share the model: entering the editor
        // makes the count 1, entering the scheduler makes it 2.
        QSignalSpy refreshed(editor->getCShowBrowserWidget()->getShowListWidget()->getShowModel(), &CCustomShowItemModel::signalModelRefreshed);
        // A baseline instead of a fixed number, since the login has sent requests already. With 1
        // sent so far, the editor's entry must bring the count to 2 and the scheduler's to 3.
        const std::size_t before = m_console->requestCount("GetShowList");
        QVERIFY(m_console->click(QStringLiteral("m_showEditorButton")));
        QVERIFY(m_console->waitForPage(show_editor_widget_index));
        QVERIFY(m_console->waitForRequest("GetShowList", before + 1));
        // The titles were listed before the click, so comparing rows alone would not show that the
        // page asked again. The signal does.
        QTRY_COMPARE(refreshed.count(), 1);
        QCOMPARE(rows(editor->getCShowBrowserWidget()->getShowListWidget()), QStringList({"Evening", "Template"}));
        m_console->grab(QStringLiteral("showeditor-shows"));

        auto *scheduler = static_cast<CSchedulerWidget *>(m_console->pages()->page(scheduler_widget_index));
        QVERIFY(m_console->click(QStringLiteral("m_schedulerButton")));
        QVERIFY(m_console->waitForPage(scheduler_widget_index));
        QVERIFY(m_console->waitForRequest("GetShowList", before + 2));
        QTRY_COMPARE(refreshed.count(), 2);
        // "Template" has the placeholder clip and must not be offered for scheduling, though the
        // shared model holds it.
        QTRY_COMPARE(rows(scheduler->showList()), QStringList({"Evening"}));
        m_console->grab(QStringLiteral("scheduler-shows"));
    }

    void rightsFollowARoleChange()
    {
        QVERIFY(m_console->login(QStringLiteral("manager"), ConsoleHarness::ManagerPassword));
        auto *editor = static_cast<CShowEditorWidget *>(m_console->pages()->page(show_editor_widget_index));
        auto *scheduler = static_cast<CSchedulerWidget *>(m_console->pages()->page(scheduler_widget_index));
        CCustomContextMenuAction *remove = editor->getCShowBrowserWidget()->getShowListWidget()->menuEntry(QStringLiteral("contextMenuActionDelete"));
        CCustomContextMenuAction *schedule
            = scheduler->showList()->menuEntry(QStringLiteral("contextMenuActionAddToSchedule"));
        // Both entries must start enabled, otherwise the disabled state checked at the end would
        // prove nothing about the role change.
        QVERIFY(remove->isEnabled());
        QVERIFY(schedule->isEnabled());
        QVERIFY(m_console->waitForStatusAnswered());
        // The role changes only on the server while the manager stays logged in. The console
        // learns of it from the status poll triggered below.
        m_console->sim().state().access(
            [](CSimStateData &data) { data.changeUserRole("manager", ns1__UserRole__Projection); });
        QSignalSpy rightsChanged(m_console->pages(), &CCentralWidget::signalUserRightsChanged);
        QVERIFY(m_console->pollTick());
        QTRY_COMPARE(rightsChanged.size(), 1);
        QVERIFY(!remove->isEnabled());
        QVERIFY(!schedule->isEnabled());
    }

    void failuresBecomeNotifications()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        auto *editor = static_cast<CShowEditorWidget *>(m_console->pages()->page(show_editor_widget_index));
        QVERIFY(m_console->click(QStringLiteral("m_showEditorButton")));
        QTRY_COMPARE(rows(editor->getCShowBrowserWidget()->getShowListWidget()), QStringList({"Evening", "Template"}));
        CShowBrowserShowWidget *list = editor->getCShowBrowserWidget()->getShowListWidget();

        // A conflict question the server refuses is told, not dropped.
        const unsigned int inUse = CSimResultCodes::value(SimResult::InUse);
        // The simulator answers the question about conflicts with a refusal, so there is no
        // conflict list to show.
        QVERIFY(m_console->sim().faults().add("GetDeleteShowErrors", CSimFault::result(inUse)));
        QSignalSpy lists(list, &CShowWidget::signalShowDeleteErrors);
        const QAbstractItemModel *shown = list->view()->model();
        list->view()->setCurrentIndex(shown->index(0, CCustomShowItemModel::HtmlColumn));
        {
            // The answer is prepared before the slot is called, because the slot asks for
            // confirmation before it sends the request. pressed() then confirms that the question
            // really appeared.
            auto yes = m_console->answerNextMessageBox(QStringLiteral("Yes"));
            list->slotDeleteShow();
            QVERIFY(yes->pressed());
        }
        QVERIFY(m_console->waitForRequest("GetDeleteShowErrors"));
        // Notifications wait for the window to be active again.
        m_console->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_console->window()));
        QTRY_VERIFY(notification() && notification()->isVisible());
        QVERIFY(!notification()->title().isEmpty());
        // A refusal must not be passed on as if it were a list of conflicts.
        QCOMPARE(lists.size(), 0);
        // Hidden again so that the next visibility check cannot pass on this notification.
        CNotificationManager::instance()->slotHide();

        // The same for a composition.
        {
            CContentBrowserCplWidget compositions;
            QSignalSpy refreshed(&compositions, &CCplWidget::signalViewRefreshed);
            compositions.refreshModel();
            QVERIFY(refreshed.wait(10000));
            compositions.slotSortItems();
            QVERIFY(m_console->sim().faults().add("GetDeleteCplErrors", CSimFault::result(inUse)));
            QSignalSpy cplLists(&compositions, &CCplWidget::signalCplErrorDetails);
            // The search covers all depths, as a composition need not be a top-level row. It
            // starts from row 0, which exists only once the model is filled, hence the wait for
            // the refresh above.
            const QModelIndexList hits = compositions.view()->model()->match(
                compositions.view()->model()->index(0, CCustomCplItemModel::IdColumn), Qt::DisplayRole, QStringLiteral("cpl-1"), 1,
                Qt::MatchExactly | Qt::MatchRecursive);
            QVERIFY(!hits.isEmpty());
            compositions.view()->setCurrentIndex(hits.first());
            auto yes = m_console->answerNextMessageBox(QStringLiteral("Yes"));
            compositions.slotDeleteItem();
            QVERIFY(m_console->waitForRequest("GetDeleteCplErrors"));
            m_console->window()->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(m_console->window()));
            QTRY_VERIFY(notification()->isVisible());
            QCOMPARE(cplLists.size(), 0);
            CNotificationManager::instance()->slotHide();
        }

        // A file that cannot be written: the operator is told.
        QTemporaryDir storage;
        // The directory "gone" does not exist inside the temporary one, so the file cannot be
        // opened for writing. The last check of this test makes sure the export did not create it.
        list->slotExportShowToFile(storage.filePath(QStringLiteral("gone/show")));
        QTRY_VERIFY(notification()->isVisible());
        QCOMPARE(notification()->title(), QStringLiteral("show export"));
        QCOMPARE(notification()->text(), QStringLiteral("file not written - show not exported"));
        QCOMPARE(notification()->iconPath(), QStringLiteral(":/images/iconError"));
        m_console->grab(QStringLiteral("show-export-failed"), notification());
        QVERIFY(!QFileInfo::exists(storage.filePath(QStringLiteral("gone"))));
    }

    // A refusal with a code that no text is known for, from the server
    // through the adapter to the notification: the code and the refused
    // operation are shown, in the operator's language at 800 x 600, and one
    // warning is logged however many lists tell it.
    void anUnknownRefusalSaysWhatWasRefused_data()
    {
        // An empty language stands for English and also selects the exact text comparison; the
        // other rows check only the parts that survive translation.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("code");
        QTest::newRow("compositions, en") << QString() << QStringLiteral("GetCplList") << 1003;
        QTest::newRow("keys, fr") << QStringLiteral("fr") << QStringLiteral("GetKdmList") << 65000;
        QTest::newRow("compositions, ru") << QStringLiteral("ru") << QStringLiteral("GetCplList") << 1003;
        QTest::newRow("keys, jp") << QStringLiteral("jp") << QStringLiteral("GetKdmList") << 1003;
    }
    void anUnknownRefusalSaysWhatWasRefused()
    {
        QFETCH(QString, language);
        QFETCH(QString, operation);
        QFETCH(int, code);
        // Replaces the console made by init with one in the row's language, logged in as admin.
        // Pointers taken from the earlier console would dangle after this.
        QVERIFY2(ConsoleHarness::restartIn(m_console, language.isEmpty() ? QStringLiteral("en") : language,
                                           QStringLiteral("admin"), QLatin1String(ConsoleHarness::AdminPassword)),
                 qPrintable(m_console->error()));
        const bool compositions = operation == QLatin1String("GetCplList");
        // The two widgets are held by their common base QWidget, which has no refreshModel. The
        // casts in refresh therefore depend on the same flag that chose the type here.
        std::unique_ptr<QWidget> list;
        if (compositions)
            list = std::make_unique<CContentBrowserCplWidget>();
        else
            list = std::make_unique<CKdmWidget>();
        const auto refresh = [&] {
            if (compositions)
                static_cast<CContentBrowserCplWidget *>(list.get())->refreshModel();
            else
                static_cast<CKdmWidget *>(list.get())->refreshModel();
        };
        // The signal is named by string because the static type is only QWidget; Qt looks it up in
        // the actual class at run time.
        QSignalSpy refreshed(list.get(), SIGNAL(signalViewRefreshed()));
        // The first load runs without a fault and must succeed, so the later failure can only come
        // from the refusal added below.
        refresh();
        QTRY_VERIFY_WITH_TIMEOUT(!refreshed.isEmpty(), 10000);
        m_console->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_console->window()));

        // Capturing starts after the restart and the first load, so their warnings do not enter
        // the count.
        PendrelTest::CapturedWarnings warnings;
        QSignalSpy failed(list.get(), SIGNAL(signalViewRefreshFailed()));
        QVERIFY(m_console->sim().faults().add(operation.toStdString(), CSimFault::result(unsigned(code))));
        refresh();
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), 10000);
        QTRY_VERIFY(notification()->isVisible());
        if (language.isEmpty()) {
            QCOMPARE(notification()->title(), QStringLiteral("Error %1").arg(code));
            QCOMPARE(notification()->text(), QStringLiteral("request %1 refused by the server").arg(operation));
        } else {
            // For "keys, fr" the title must contain 65000 and the text GetKdmList. The English
            // word "refused" must be absent, which catches a text left untranslated.
            QVERIFY2(notification()->title().contains(QString::number(code)), qPrintable(notification()->title()));
            QVERIFY2(notification()->text().contains(operation), qPrintable(notification()->text()));
            QVERIFY2(!notification()->text().contains(QLatin1String("refused")), qPrintable(notification()->text()));
        }
        // The log is searched for the English word in every row, so the warning must stay English
        // whatever the operator's language. Exactly one may match.
        const QStringList logged = warnings.take();
        QCOMPARE(logged.filter(QStringLiteral("refused")).size(), 1);
        QVERIFY2(logged.filter(QStringLiteral("refused")).first().contains(operation), qPrintable(logged.join('\n')));
        // Language and operation together keep the names apart, for example refusal-fr-GetKdmList,
        // so no row overwrites another's picture.
        const QString picture = QStringLiteral("refusal-%1-%2").arg(language.isEmpty() ? QStringLiteral("en") : language, operation);
        m_console->grab(picture);
        m_console->grab(picture + QStringLiteral("-notification"), notification());
    }

private:
    // Owns the console that page and widget pointers in the tests come from; they are valid only
    // until it is reset or restarted.
    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsoleShowLists)
#include "tst_consoleshowlists.moc"
