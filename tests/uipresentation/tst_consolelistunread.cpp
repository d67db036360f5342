// The lists of the content and ingest pages whose read failed, in the whole
// console against the simulator: the server refuses the read with a code,
// drops the connection, does not answer in time, or answers what the
// console's intake refuses (a list item without its required fields).
// Between the last good read and the failed one another console changed
// the server (an item the list shows is gone, a job it shows as waiting was
// cancelled, an input clip was changed and another added). Whatever change the page offers on the rows the list kept,
// no write goes out and nothing the server holds changes; the list says it
// could not be read, and it is read whole again by Retry (the content and
// alternative content lists, the show editor's special clips and cues) or
// by the next main status (the job queue).
#include "CAlternativeClipModel.h"
#include "CAlternativeClipWidget.h"
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserShowWidget.h"
#include "CContentBrowserWidget.h"
#include "CCueWidget.h"
#include "CCustomContextMenu.h"
#include "CCustomContextMenuAction.h"
#include "CCustomCplItemModel.h"
#include "CCustomKdmItemModel.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CIngestJobRow.h"
#include "CIngestModel.h"
#include "CIngestWidget.h"
#include "CKdmWidget.h"
#include "CListReadFailureBar.h"
#include "CModelFactory.h"
#include "CProgressIndicator.h"
#include "CPropertyWidget.h"
#include "CShowBrowserCplWidget.h"
#include "CShowBrowserShowWidget.h"
#include "CShowBrowserWidget.h"
#include "CShowEditorWidget.h"
#include "CSimCannedBody.h"
#include "CSimFault.h"
#include "CSimStateData.h"
#include "CSimulator.h"
#include "CSpecialClipWidget.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ModalAnswerer.h"
#include "ReadFailures.h"
#include "ResultCode.h"
#include "PageIndexes.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

using Failure = ReadFailure;
// What the operator tries on the row of the item another console changed.
enum class Edit { Delete, DeleteChecked, DeleteKeys, StartCheck, CancelJob, StartJobNow, EditClip, AddClip };

constexpr std::int64_t Year2100 = 4102444800;

// The fault that makes every read of the list fail so until it is cleared.
CSimFault faultOf(Failure failure, const std::string &operation, const std::string &item)
{
    return ReadFailures::fault(failure,
        CSimFault::rawBody(CSimCannedBody::response(operation,
            CSimCannedBody::resultElement(operation, 0)
                + CSimCannedBody::element("list", CSimCannedBody::element(item, "")))));
}

// One list of the content page: its tab, its read, the item element of its
// answer, the item another console deletes, and its id column.
struct ContentList
{
    int tab;
    const char *read;
    const char *item;
    QString gone;
    int idColumn;
};

const ContentList &contentList(int tab)
{
    static const ContentList lists[] = {
        {CContentBrowserWidget::ShowTab, "GetShowList", "ShowInformation", QStringLiteral("show-a"),
            CCustomShowItemModel::IdColumn},
        {CContentBrowserWidget::CplTab, "GetCplList", "CplInformation", QStringLiteral("cpl-a"),
            CCustomCplItemModel::IdColumn},
        {CContentBrowserWidget::KdmTab, "GetKdmList", "KdmInformation", QStringLiteral("key-b"),
            CCustomKdmItemModel::IdColumn},
    };
    return lists[tab];
}

// Every request that changes what the content page or the job queue shows.
const char *const Writes[] = {"DeleteShow2", "DeleteShowList2", "DeleteCpl", "DeleteCplList", "DeleteKdm",
    "DeleteKdmList", "DeleteKdmByCplId", "StartCplCheck", "CancelCplCheck", "AbortIngestJobs",
    "SwitchToIngestJob", "AddIngestJobs", "ClearIngestJobHistory"};

// The first row, group rows walked into, whose id column holds the id.
QModelIndex rowOf(const QAbstractItemModel *model, int idColumn, const QString &id,
    const QModelIndex &parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex first = model->index(row, 0, parent);
        if (model->hasChildren(first)) {
            const QModelIndex found = rowOf(model, idColumn, id, first);
            if (found.isValid())
                return found;
            continue;
        }
        if (model->index(row, idColumn, parent).data().toString() == id)
            return first;
    }
    return QModelIndex();
}

// Makes the row current as the operator's click does, on a cell that can
// be selected (a group's rows have cells that cannot); false when none can.
bool selectAsClicked(CCustomView *view, const QModelIndex &row)
{
    for (int column = 0; row.isValid() && column < view->model()->columnCount(row.parent()); ++column) {
        if (row.siblingAtColumn(column).flags() & Qt::ItemIsSelectable) {
            view->setCurrentIndex(row.siblingAtColumn(column));
            return view->currentIndex().isValid();
        }
    }
    return false;
}

// Chooses a menu entry as the operator's click does; false when it is
// hidden or disabled.
bool choose(CCustomContextMenuAction *entry)
{
    if (!entry || entry->isHidden() || !entry->isEnabled())
        return false;
    entry->click();
    return true;
}

// The list's failure text when it shows; empty otherwise.
QString toldIn(const QWidget *list)
{
    const auto *text = list->findChild<QLabel *>(QStringLiteral("m_listReadFailureText"));
    return text && text->isVisible() ? text->text() : QString();
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class TestConsoleListUnread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase() { m_console.reset(); }

    void aContentListNotReadTakesNoChange_data();
    void aContentListNotReadTakesNoChange();
    void aJobQueueNotReadTakesNoChange_data();
    void aJobQueueNotReadTakesNoChange();
    void anAlternativeListNotReadTakesNoChange_data();
    void anAlternativeListNotReadTakesNoChange();
    void aListMadeAfterAFailedReadTellsIt_data();
    void aListMadeAfterAFailedReadTellsIt();
    void propertiesOfAListNotReadSaySo_data();
    void propertiesOfAListNotReadSaySo();
    void aBrowserListNotReadSaysSoOverItsRows_data();
    void aBrowserListNotReadSaysSoOverItsRows();

private:
    // The console of this test function, logged in as the administrator
    // (one for all rows of a function; made again after a row that failed).
    bool console();
    CContentBrowserWidget *contentPage();
    CIngestWidget *ingestPage();
    bool enterPage(int index);
    // A main status asked for and handled: every request queued before it
    // has gone out and been answered.
    bool settle() { return m_console->pollTick() && m_console->waitForStatusAnswered(2 * ConsoleHarness::WaitMs); }
    std::size_t writes() const;
    void putContent();
    // Shows the content page's tab and has its list read once more.
    static bool readTab(CContentBrowserWidget *page, int tab);
    // Deletes one item of the tab's kind on the server, as another console would.
    void deleteOnServer(int tab, const QString &id);
    QStringList serverContent();
    void tryContentEdit(CContentBrowserWidget *page, const ContentList &list, Edit edit);
    QStringList serverJobs();
    QStringList serverInputClips();

    std::unique_ptr<ConsoleHarness> m_console;
    QString m_function;
};

void TestConsoleListUnread::init()
{
    if (m_function != QLatin1String(QTest::currentTestFunction()))
        m_console.reset();
    m_function = QLatin1String(QTest::currentTestFunction());
}

void TestConsoleListUnread::cleanup()
{
    // A row that failed may leave a fault or a question behind: the next
    // row starts from a console of its own.
    if (QTest::currentTestFailed())
        m_console.reset();
    else if (m_console)
        m_console->sim().faults().clear();
}

bool TestConsoleListUnread::console()
{
    if (m_console)
        return true;
    m_console = std::make_unique<ConsoleHarness>();
    if (!m_console->started())
        return false;
    return m_console->login(QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword));
}

bool TestConsoleListUnread::enterPage(int index)
{
    if (m_console->currentPage() == index)
        return true;
    const QString button
        = index == content_widget_index ? QStringLiteral("m_contentBrowserButton") : QStringLiteral("m_ingestButton");
    return m_console->click(button) && m_console->waitForPage(index);
}

CContentBrowserWidget *TestConsoleListUnread::contentPage()
{
    if (!console() || !enterPage(content_widget_index))
        return nullptr;
    auto *page = static_cast<CContentBrowserWidget *>(m_console->pages()->page(content_widget_index));
    if (!QTest::qWaitFor([&] { return !page->progressIndicator()->isVisible(); }, ConsoleHarness::WaitMs))
        return nullptr;
    return page;
}

CIngestWidget *TestConsoleListUnread::ingestPage()
{
    if (!console() || !enterPage(ingest_widget_index))
        return nullptr;
    return static_cast<CIngestWidget *>(m_console->pages()->page(ingest_widget_index));
}

bool TestConsoleListUnread::readTab(CContentBrowserWidget *page, int tab)
{
    QSignalSpy read(page->list(tab), SIGNAL(signalViewRefreshed()));
    if (page->tabs()->currentIndex() != tab)
        page->tabs()->setCurrentIndex(tab);
    else
        page->slotRefresh();
    return read.count() > 0 || read.wait(ConsoleHarness::WaitMs);
}

void TestConsoleListUnread::deleteOnServer(int tab, const QString &id)
{
    m_console->sim().state().access([&](CSimStateData &data) {
        const std::vector<std::string> ids {id.toStdString()};
        if (tab == CContentBrowserWidget::ShowTab)
            data.content.deleteShows(ids, data.player);
        else if (tab == CContentBrowserWidget::CplTab)
            data.content.deleteCompositions(ids, false, data.player);
        else
            data.content.deleteKeys(ids, data.player);
        data.content.publishTo(data.player);
    });
}

std::size_t TestConsoleListUnread::writes() const
{
    std::size_t count = 0;
    for (const char *operation : Writes)
        count += m_console->requestCount(operation);
    return count;
}

// Two shows, two compositions (the first encrypted) and a key of each.
void TestConsoleListUnread::putContent()
{
    m_console->sim().state().access([](CSimStateData &data) {
        for (const char *id : {"show-a", "show-b"}) {
            CSimShow show;
            show.summary.id = id;
            show.summary.title = std::string("Show ") + id;
            show.summary.clips.push_back({"Black", "", "Black", "", 60000});
            show.playlist = "<ShowPlaylist/>";
            data.content.putShow(show);
        }
        for (const char *id : {"cpl-a", "cpl-b"}) {
            CSimComposition cpl;
            cpl.id = id;
            cpl.title = std::string("Clip ") + id;
            cpl.contentKind = "feature";
            cpl.durationInMilliseconds = 60000;
            cpl.encrypted = std::string(id) == "cpl-a";
            data.content.putComposition(cpl);
        }
        for (const auto &[id, cplId] : {std::pair("key-a", "cpl-a"), std::pair("key-b", "cpl-b")}) {
            CSimKey key;
            key.id = id;
            key.title = std::string("Key ") + id;
            key.cplId = cplId;
            key.notValidAfter = Year2100;
            data.content.putKey(key);
        }
        data.content.publishTo(data.player);
    });
}

// What the server holds of the content, and the compositions being checked.
QStringList TestConsoleListUnread::serverContent()
{
    QStringList held;
    m_console->sim().state().access([&](CSimStateData &data) {
        for (const char *id : {"show-a", "show-b"})
            if (data.content.shows().contains(id))
                held << QLatin1String(id);
        for (const char *id : {"cpl-a", "cpl-b"}) {
            if (data.content.compositions().contains(id))
                held << QLatin1String(id);
            if (data.content.check.isRunning() && data.content.check.cplId() == id)
                held << QStringLiteral("checking ") + QLatin1String(id);
        }
        for (const char *id : {"key-a", "key-b"})
            if (data.content.keys().contains(id))
                held << QLatin1String(id);
    });
    return held;
}

void TestConsoleListUnread::aContentListNotReadTakesNoChange_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<Edit>("edit");
    const auto &failures = ReadFailures::all();
    const struct
    {
        const char *name;
        int tab;
        QList<std::pair<const char *, Edit>> edits;
    } lists[] = {
        {"shows", CContentBrowserWidget::ShowTab, {{"delete", Edit::Delete}, {"delete checked", Edit::DeleteChecked}}},
        {"compositions", CContentBrowserWidget::CplTab,
            {{"delete", Edit::Delete}, {"delete checked", Edit::DeleteChecked}, {"delete keys", Edit::DeleteKeys},
                {"start check", Edit::StartCheck}}},
        {"keys", CContentBrowserWidget::KdmTab, {{"delete", Edit::Delete}, {"delete checked", Edit::DeleteChecked}}},
    };
    for (const auto &list : lists) {
        for (const auto &[failureName, failure] : failures) {
            for (const auto &[editName, edit] : list.edits)
                QTest::addRow("%s, %s, %s", list.name, failureName, editName) << list.tab << failure << edit;
        }
    }
}

// The list read whole, its item then deleted by another console (a
// composition's key stays), the list read again and failing.
void TestConsoleListUnread::aContentListNotReadTakesNoChange()
{
    QFETCH(int, tab);
    QFETCH(Failure, failure);
    QFETCH(Edit, edit);
    const ContentList &road = contentList(tab);
    CContentBrowserWidget *page = contentPage();
    QVERIFY2(page, qPrintable(m_console ? m_console->error() : QString()));
    putContent();
    QWidget *list = page->list(tab);
    auto *view = list->findChild<CCustomView *>();
    QVERIFY(view);
    QVERIFY(readTab(page, tab));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(view->model(), road.idColumn, road.gone).isValid(), ConsoleHarness::WaitMs);
    QVERIFY(toldIn(list).isEmpty());

    deleteOnServer(tab, road.gone);
    const QStringList before = serverContent();
    QVERIFY(!before.contains(road.gone));
    const std::size_t written = writes();

    ReadFailures::ShortTimeOut shortWait(failure);
    QVERIFY(m_console->sim().faults().add(road.read, faultOf(failure, road.read, road.item), 0));
    {
        QSignalSpy failed(list, SIGNAL(signalViewRefreshFailed()));
        page->slotRefresh();
        // A read that gets no answer ends at the console's time-out.
        QVERIFY(failed.wait(2 * ConsoleHarness::WaitMs));
    }
    // The row kept from the last read.
    QVERIFY(rowOf(view->model(), road.idColumn, road.gone).isValid());

    tryContentEdit(page, road, edit);
    m_console->sim().faults().clear();
    shortWait.end();
    QVERIFY(settle());
    QCOMPARE(serverContent(), before);
    QCOMPARE(writes(), written);

    // The list says it could not be read, and why.
    const QString told = toldIn(list);
    QVERIFY2(told.contains(QStringLiteral("could not be read")), qPrintable(told));
    QVERIFY2(told.contains(ReadFailures::toldReason(failure)),
        qPrintable(told));

    // Retry reads it whole, once: the row of the item gone goes.
    auto *retry = list->findChild<QPushButton *>(QStringLiteral("m_listReadFailureRetry"));
    QVERIFY(retry && retry->isVisible());
    QSignalSpy read(list, SIGNAL(signalViewRefreshed()));
    const std::size_t reads = m_console->requestCount(road.read);
    retry->click();
    QVERIFY(read.wait(ConsoleHarness::WaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(toldIn(list).isEmpty(), ConsoleHarness::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rowOf(view->model(), road.idColumn, road.gone).isValid(), ConsoleHarness::WaitMs);
    QVERIFY(settle());
    QCOMPARE(m_console->requestCount(road.read), reads + 1);
}

void TestConsoleListUnread::tryContentEdit(CContentBrowserWidget *page, const ContentList &road, Edit edit)
{
    auto *list = static_cast<CSortFilterListWidget *>(page->list(road.tab));
    CCustomView *view = list->view();
    const QModelIndex row = rowOf(view->model(), road.idColumn, road.gone);
    QVERIFY(selectAsClicked(view, row));
    // Whatever the page asks, the operator goes on.
    ModalAnswerer yes(QStringLiteral("Yes"));
    switch (edit) {
    case Edit::Delete:
        choose(list->menuEntry(QStringLiteral("contextMenuActionDelete")));
        break;
    case Edit::DeleteKeys:
        choose(list->menuEntry(QStringLiteral("contextMenuActionDeleteKeys")));
        break;
    case Edit::StartCheck:
        choose(static_cast<CCplWidget *>(list)->menuEntry(QStringLiteral("contextMenuActionCheck"), false));
        break;
    case Edit::DeleteChecked: {
        auto *select = m_console->button(QStringLiteral("m_btnSelectMultiple"));
        QVERIFY(select);
        if (!select->isChecked())
            select->click();
        view->model()->setData(row, Qt::Checked, Qt::CheckStateRole);
        page->slotItemsSelectionChanged();
        m_console->click(QStringLiteral("m_btnDelete"));
        select->click();
        break;
    }
    default:
        break;
    }
}

// The jobs the server holds, with their states.
QStringList TestConsoleListUnread::serverJobs()
{
    QStringList jobs;
    m_console->sim().state().access([&](CSimStateData &data) {
        for (const CSimIngestJob &job : data.ingest.jobs())
            jobs << QString::fromStdString(job.id) + QLatin1Char(' ') + QString::number(int(job.state));
    });
    return jobs;
}

void TestConsoleListUnread::aJobQueueNotReadTakesNoChange_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<Edit>("edit");
    const auto &failures = ReadFailures::all();
    for (const auto &[failureName, failure] : failures) {
        for (const auto &[editName, edit] :
            QList<std::pair<const char *, Edit>> {{"cancel", Edit::CancelJob}, {"start now", Edit::StartJobNow}})
            QTest::addRow("%s, %s", failureName, editName) << failure << edit;
    }
}

// Two jobs queued, the first running; the queue read whole. Another console
// cancels the waiting job: the main status tells the queue changed, and
// its read fails.
void TestConsoleListUnread::aJobQueueNotReadTakesNoChange()
{
    QFETCH(Failure, failure);
    QFETCH(Edit, edit);
    CIngestWidget *page = ingestPage();
    QVERIFY2(page, qPrintable(m_console ? m_console->error() : QString()));
    page->tabs()->setCurrentIndex(CIngestWidget::JobsTab);
    QString waiting;
    m_console->sim().state().access([&](CSimStateData &data) {
        const std::int64_t now = std::int64_t(m_console->sim().clock().nowMs());
        data.ingest.setTransferSpeed(0, now);
        const CSimExternalStorage *usb = data.externalStorages.find("usb://sdb1");
        data.ingest.add("Running job", usb->url, usb->items.at(0), now);
        waiting = QString::fromStdString(data.ingest.add("Waiting job", usb->url, usb->items.at(1), now));
        data.mainStatus.touch(&CSimLastChangeTimes::ingestJobs, now / 1000);
    });
    QAbstractItemModel *jobs = page->queueView()->model();
    const auto shownState = [&]() -> QString {
        const QModelIndex row = rowOf(jobs, CIngestJobRow::IdColumn, waiting);
        return row.isValid() ? row.siblingAtColumn(CIngestJobRow::StateTextColumn).data().toString() : QString();
    };
    QVERIFY(settle());
    QTRY_VERIFY_WITH_TIMEOUT(!shownState().isEmpty(), ConsoleHarness::WaitMs);
    const QString waitingText = shownState();
    QVERIFY(toldIn(page).isEmpty());

    const bool cancelled = m_console->sim().state().access([&](CSimStateData &data) {
        const std::int64_t now = std::int64_t(m_console->sim().clock().nowMs());
        data.mainStatus.touch(&CSimLastChangeTimes::ingestJobs, now / 1000);
        return data.ingest.abort({waiting.toStdString()}, now) == SimResult::Success;
    });
    QVERIFY(cancelled);
    const QStringList before = serverJobs();
    const std::size_t written = writes();
    const std::size_t reads = m_console->requestCount("GetIngestJobList");
    ReadFailures::ShortTimeOut shortWait(failure);
    QVERIFY(m_console->sim().faults().add("GetIngestJobList", faultOf(failure, "GetIngestJobList", "IngestJobStatus"), 0));
    {
        // The status is read on a road of its own: its answer may come
        // before the failed read's (a dropped request is sent again on a
        // new connection first), so the failure itself is waited for.
        QSignalSpy read(CModelFactory::instance()->getIngestModel(), &CIngestModel::signalListReadResult);
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForRequest("GetIngestJobList", reads + 1));
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(read.cbegin(), read.cend(),
                                     [](const QList<QVariant> &result) {
                                         return result.at(0).toInt() != ResultCode::Success;
                                     }),
            2 * ConsoleHarness::WaitMs);
    }
    QVERIFY(settle());
    // The row kept from the last read.
    QCOMPARE(shownState(), waitingText);

    page->queueView()->setCurrentIndex(rowOf(jobs, CIngestJobRow::IdColumn, waiting)
                                           .siblingAtColumn(CIngestJobRow::TitleRolesColumn));
    {
        ModalAnswerer ok(QStringLiteral("Ok"));
        choose(page->queueMenu()->findChild<CCustomContextMenuAction *>(edit == Edit::CancelJob
                ? QStringLiteral("contextMenuActionAbortAndDelete")
                : QStringLiteral("contextMenuActionStartIngestNow")));
    }
    const QString told = toldIn(page);
    m_console->sim().faults().clear();
    shortWait.end();
    QVERIFY(settle());
    QCOMPARE(serverJobs(), before);
    QCOMPARE(writes(), written);
    QVERIFY2(told.contains(QStringLiteral("could not be read")), qPrintable(told));
    QVERIFY2(told.contains(ReadFailures::toldReason(failure)),
        qPrintable(told));

    // The next main status reads the queue again, whole.
    QVERIFY(settle());
    QTRY_VERIFY_WITH_TIMEOUT(toldIn(page).isEmpty(), ConsoleHarness::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(shownState() != waitingText, ConsoleHarness::WaitMs);
    // Another row's jobs do not stand in the way.
    m_console->sim().state().access([](CSimStateData &data) { data.ingest.clearHistory(); });
}

// The server's input clips: title, duration and kind.
QStringList TestConsoleListUnread::serverInputClips()
{
    QStringList clips;
    m_console->sim().state().access([&](CSimStateData &data) {
        for (const CSimInputClip &clip : data.inputClips.clips())
            clips << QStringLiteral("%1 %2 %3")
                         .arg(QString::fromStdString(clip.title))
                         .arg(clip.durationMs)
                         .arg(QString::fromStdString(clip.contentKind));
    });
    return clips;
}

void TestConsoleListUnread::anAlternativeListNotReadTakesNoChange_data()
{
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<Edit>("edit");
    const auto &failures = ReadFailures::all();
    for (const auto &[failureName, failure] : failures) {
        for (const auto &[editName, edit] : QList<std::pair<const char *, Edit>> {
                 {"edit", Edit::EditClip}, {"delete", Edit::Delete}, {"add", Edit::AddClip}})
            QTest::addRow("%s, %s", failureName, editName) << failure << edit;
    }
}

// The show editor's alternative content read whole; another console then
// lengthens "Lobby camera" and adds "Stage camera", and the list's read
// fails. An edit of the kept row would put the old length back, a delete
// would take a clip the operator has not seen as it is, an add would take
// a title the list does not know is taken.
void TestConsoleListUnread::anAlternativeListNotReadTakesNoChange()
{
    QFETCH(Failure, failure);
    QFETCH(Edit, edit);
    QVERIFY2(console(), qPrintable(m_console ? m_console->error() : QString()));
    const auto putClip = [this](const char *title, std::uint64_t durationMs) {
        m_console->sim().state().access([&](CSimStateData &data) {
            data.inputClips.remove(title);
            CSimInputClip clip = CSimInputClips::defaultFor("HDMI_1");
            clip.title = title;
            clip.durationMs = durationMs;
            clip.contentKind = "advertisement";
            data.inputClips.add(clip);
        });
    };
    m_console->sim().state().access([](CSimStateData &data) { data.inputClips.remove("Stage camera"); });
    putClip("Lobby camera", 60000);
    if (m_console->currentPage() != show_editor_widget_index) {
        QVERIFY(m_console->click(QStringLiteral("m_showEditorButton")));
        QVERIFY(m_console->waitForPage(show_editor_widget_index));
    }
    auto *editor = static_cast<CShowEditorWidget *>(m_console->pages()->page(show_editor_widget_index));
    CShowBrowserWidget *browser = editor->getCShowBrowserWidget();
    CAlternativeClipWidget *list = browser->getAlternativeListWidget();
    {
        QSignalSpy read(list, &CAlternativeClipWidget::signalViewRefreshed);
        if (browser->currentIndex() != CShowBrowserWidget::AlternativeTab)
            browser->setCurrentIndex(CShowBrowserWidget::AlternativeTab);
        else
            list->refreshModel();
        QVERIFY(read.count() > 0 || read.wait(ConsoleHarness::WaitMs));
    }
    const int titleColumn = CAlternativeClipModel::TitleColumn;
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list->view()->model(), titleColumn, QStringLiteral("Lobby camera")).isValid(),
        ConsoleHarness::WaitMs);
    QVERIFY(toldIn(list).isEmpty());

    putClip("Lobby camera", 120000);
    putClip("Stage camera", 30000);
    const QStringList before = serverInputClips();
    const auto written = [this] {
        return m_console->requestCount("AddInputClip") + m_console->requestCount("DeleteInputClip");
    };
    const std::size_t writtenBefore = written();
    ReadFailures::ShortTimeOut shortWait(failure);
    QVERIFY(m_console->sim().faults().add(
        "GetInputClipList", faultOf(failure, "GetInputClipList", "InputClipInformation"), 0));
    {
        QSignalSpy failed(list, &CAlternativeClipWidget::signalViewRefreshFailed);
        list->refreshModel();
        QVERIFY(failed.wait(2 * ConsoleHarness::WaitMs));
    }
    const QModelIndex row = rowOf(list->view()->model(), titleColumn, QStringLiteral("Lobby camera"));
    QVERIFY(row.isValid());
    list->view()->setCurrentIndex(row.siblingAtColumn(CAlternativeClipModel::HtmlColumn));
    {
        ModalAnswerer answer(edit == Edit::Delete ? QStringLiteral("Yes") : QStringLiteral("okButton"));
        answer.setBeforePress([edit](QWidget *dialog) {
            if (auto *title = dialog->findChild<QLineEdit *>(QStringLiteral("m_descriptionTextBox"));
                title && edit == Edit::AddClip)
                title->setText(QStringLiteral("Stage camera"));
            if (auto *minutes = dialog->findChild<QSpinBox *>(QStringLiteral("m_minuteSpinner")))
                minutes->setValue(3);
        });
        if (edit == Edit::AddClip) {
            m_console->click(QStringLiteral("m_addInputClipButton"));
        } else {
            choose(list->findChild<CCustomContextMenuAction *>(
                edit == Edit::Delete ? QStringLiteral("contextMenuActionDelete") : QStringLiteral("contextMenuActionEdit")));
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(
        !CModelFactory::instance()->getAlternativeClipModel()->isEditPending(), ConsoleHarness::WaitMs);
    m_console->sim().faults().clear();
    shortWait.end();
    QVERIFY(settle());
    QCOMPARE(serverInputClips(), before);
    QCOMPARE(written(), writtenBefore);
    const QString told = toldIn(list);
    QVERIFY2(told.contains(QStringLiteral("could not be read")), qPrintable(told));
    QVERIFY2(told.contains(ReadFailures::toldReason(failure)),
        qPrintable(told));

    // Retry reads it whole.
    auto *retry = list->findChild<QPushButton *>(QStringLiteral("m_listReadFailureRetry"));
    QVERIFY(retry && retry->isVisible());
    QSignalSpy read(list, &CAlternativeClipWidget::signalViewRefreshed);
    retry->click();
    QVERIFY(read.wait(ConsoleHarness::WaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(toldIn(list).isEmpty(), ConsoleHarness::WaitMs);
    QVERIFY(rowOf(list->view()->model(), titleColumn, QStringLiteral("Stage camera")).isValid());
}

void TestConsoleListUnread::aListMadeAfterAFailedReadTellsIt_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<Failure>("failure");
    const auto &failures = ReadFailures::all();
    for (const auto &[listName, tab] :
        {std::pair("shows", int(CContentBrowserWidget::ShowTab)), std::pair("compositions", int(CContentBrowserWidget::CplTab))}) {
        for (const auto &[failureName, failure] : failures)
            QTest::addRow("%s, %s", listName, failureName) << tab << failure;
    }
}

// The content page's list read whole, then its read fails; only then is the
// show editor opened, whose list of the same kind is made on the shared
// model. Every read the editor asks for is held: its list learns of the
// failure from its model alone.
void TestConsoleListUnread::aListMadeAfterAFailedReadTellsIt()
{
    QFETCH(int, tab);
    QFETCH(Failure, failure);
    // The show editor is made in this row.
    m_console.reset();
    const ContentList &road = contentList(tab);
    CContentBrowserWidget *page = contentPage();
    QVERIFY2(page, qPrintable(m_console ? m_console->error() : QString()));
    QVERIFY(!m_console->pages()->findChild<CShowEditorWidget *>());
    putContent();
    QWidget *list = page->list(tab);
    QVERIFY(readTab(page, tab));
    ReadFailures::ShortTimeOut shortWait(failure);
    QVERIFY(m_console->sim().faults().add(road.read, faultOf(failure, road.read, road.item), 0));
    {
        QSignalSpy failed(list, SIGNAL(signalViewRefreshFailed()));
        page->slotRefresh();
        QVERIFY(failed.wait(2 * ConsoleHarness::WaitMs));
    }
    QVERIFY(!toldIn(list).isEmpty());
    m_console->sim().faults().clear();
    shortWait.end();
    QVERIFY(m_console->sim().faults().add(road.read, CSimFault::hold(), 0));
    const std::size_t written = writes();

    QVERIFY(m_console->click(QStringLiteral("m_showEditorButton")));
    QVERIFY(m_console->waitForPage(show_editor_widget_index));
    auto *editor = static_cast<CShowEditorWidget *>(m_console->pages()->page(show_editor_widget_index));
    CShowBrowserWidget *browser = editor->getCShowBrowserWidget();
    CSortFilterListWidget *late = tab == CContentBrowserWidget::ShowTab
        ? static_cast<CSortFilterListWidget *>(browser->getShowListWidget())
        : static_cast<CSortFilterListWidget *>(browser->getCplListWidget());
    browser->setCurrentIndex(tab == CContentBrowserWidget::ShowTab ? CShowBrowserWidget::ShowTab : CShowBrowserWidget::CplTab);
    QVERIFY(!late->listRead());
    const QString told = toldIn(late);
    QVERIFY2(told.contains(QStringLiteral("could not be read")), qPrintable(told));
    QVERIFY2(told.contains(ReadFailures::toldReason(failure)),
        qPrintable(told));
    if (tab == CContentBrowserWidget::ShowTab) {
        // The editor's show list deletes shows: not from the rows kept.
        const QModelIndex row = rowOf(late->view()->model(), road.idColumn, road.gone);
        QVERIFY(row.isValid());
        QVERIFY(selectAsClicked(late->view(), row));
        ModalAnswerer yes(QStringLiteral("Yes"));
        QVERIFY(!choose(late->menuEntry(QStringLiteral("contextMenuActionDelete"))));
    }

    // The reads held go on: the list is read and takes changes again.
    m_console->sim().faults().clear();
    QVERIFY(settle());
    QCOMPARE(writes(), written);
    auto *retry = late->findChild<QPushButton *>(QStringLiteral("m_listReadFailureRetry"));
    QVERIFY(retry);
    if (retry->isVisible())
        retry->click();
    QTRY_VERIFY_WITH_TIMEOUT(toldIn(late).isEmpty(), ConsoleHarness::WaitMs);
    QVERIFY(late->listRead());
}

void TestConsoleListUnread::propertiesOfAListNotReadSaySo_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<Failure>("failure");
    const auto &failures = ReadFailures::all();
    for (const auto &[listName, tab] : {std::pair("shows", int(CContentBrowserWidget::ShowTab)),
             std::pair("compositions", int(CContentBrowserWidget::CplTab)),
             std::pair("keys", int(CContentBrowserWidget::KdmTab))}) {
        for (const auto &[failureName, failure] : failures)
            QTest::addRow("%s, %s", listName, failureName) << tab << failure;
    }
}

// The properties of an item the content page's list kept from its last
// read, after another console deleted it and the list's read failed: the
// property page says that they are those of the last read, and why the list
// could not be read; its Retry reads the list again and goes back to it.
// Properties of a list that was read say nothing of the kind.
void TestConsoleListUnread::propertiesOfAListNotReadSaySo()
{
    QFETCH(int, tab);
    QFETCH(Failure, failure);
    const ContentList &road = contentList(tab);
    CContentBrowserWidget *page = contentPage();
    QVERIFY2(page, qPrintable(m_console ? m_console->error() : QString()));
    putContent();
    auto *list = static_cast<CSortFilterListWidget *>(page->list(tab));
    CCustomView *view = list->view();
    QVERIFY(readTab(page, tab));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(view->model(), road.idColumn, road.gone).isValid(), ConsoleHarness::WaitMs);
    const auto openProperties = [&](const QString &id) {
        return selectAsClicked(view, rowOf(view->model(), road.idColumn, id))
            && choose(list->menuEntry(QStringLiteral("contextMenuActionProperties")))
            && m_console->waitForPage(property_widget_index);
    };
    const auto propertiesTell = [] {
        const auto *text = CPropertyWidget::instance()->findChild<QLabel *>(QStringLiteral("m_propertyReadFailureText"));
        return text && text->isVisible() ? text->text() : QString();
    };
    QVERIFY(openProperties(road.gone));
    QCOMPARE(propertiesTell(), QString());
    QVERIFY(enterPage(content_widget_index));

    deleteOnServer(tab, road.gone);
    ReadFailures::ShortTimeOut shortWait(failure);
    QVERIFY(m_console->sim().faults().add(road.read, faultOf(failure, road.read, road.item), 0));
    {
        QSignalSpy failed(list, SIGNAL(signalViewRefreshFailed()));
        page->slotRefresh();
        QVERIFY(failed.wait(2 * ConsoleHarness::WaitMs));
    }
    QVERIFY(openProperties(road.gone));
    const QString told = propertiesTell();
    QVERIFY2(told.contains(QStringLiteral("could not be read")), qPrintable(told));
    QVERIFY2(told.contains(ReadFailures::toldReason(failure)),
        qPrintable(told));

    // Retry reads the list whole and shows it: the item gone goes.
    m_console->sim().faults().clear();
    shortWait.end();
    auto *retry = CPropertyWidget::instance()->findChild<QPushButton *>(QStringLiteral("m_propertyReadFailureRetry"));
    QVERIFY(retry && retry->isVisible());
    QSignalSpy read(list, SIGNAL(signalViewRefreshed()));
    const std::size_t reads = m_console->requestCount(road.read);
    retry->click();
    QVERIFY(m_console->waitForPage(content_widget_index));
    QVERIFY(read.wait(ConsoleHarness::WaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(toldIn(list).isEmpty(), ConsoleHarness::WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rowOf(view->model(), road.idColumn, road.gone).isValid(), ConsoleHarness::WaitMs);
    // Read once, not again as the page shows.
    QVERIFY(settle());
    QCOMPARE(m_console->requestCount(road.read), reads + 1);
}

void TestConsoleListUnread::aBrowserListNotReadSaysSoOverItsRows_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<Failure>("failure");
    for (const auto &[listName, tab] : {std::pair("special clips", int(CShowBrowserWidget::SpecialTab)),
             std::pair("cues", int(CShowBrowserWidget::CueTab))}) {
        for (const auto &[failureName, failure] : ReadFailures::all())
            QTest::addRow("%s, %s", listName, failureName) << tab << failure;
    }
}

// A list of the show editor's browser (its special clips, its cues) read,
// then its read fails: the rows of the last read stand, under a bar that
// says the list could not be read and why; Retry reads it, the same list as
// before, and the bar goes.
void TestConsoleListUnread::aBrowserListNotReadSaysSoOverItsRows()
{
    QFETCH(int, tab);
    QFETCH(Failure, failure);
    QVERIFY2(console(), qPrintable(m_console ? m_console->error() : QString()));
    m_console->sim().state().access([](CSimStateData &data) {
        CSimSpecialClip black;
        black.title = "Black 10 s";
        black.contentKind = "feature";
        black.durationInMilliseconds = 10000;
        data.content.putSpecialClip(black);
    });
    if (m_console->currentPage() != show_editor_widget_index) {
        QVERIFY(m_console->click(QStringLiteral("m_showEditorButton")));
        QVERIFY(m_console->waitForPage(show_editor_widget_index));
    }
    auto *editor = static_cast<CShowEditorWidget *>(m_console->pages()->page(show_editor_widget_index));
    CShowBrowserWidget *browser = editor->getCShowBrowserWidget();
    const bool special = tab == CShowBrowserWidget::SpecialTab;
    QWidget *list = special ? static_cast<QWidget *>(browser->getSpecialClipListWidget())
                            : static_cast<QWidget *>(browser->getCueListWidget());
    const QAbstractItemModel *rows
        = special ? browser->getSpecialClipListWidget()->view()->model() : browser->getCueListWidget()->view()->model();
    const auto refresh = [browser, special] {
        if (special)
            browser->getSpecialClipListWidget()->refreshModel();
        else
            browser->getCueListWidget()->refreshModel();
    };
    const char *read = special ? "GetSpecialClipList" : "GetCueList";
    const char *item = special ? "SpecialClipInformation" : "CueInformation";
    browser->setCurrentIndex(tab);
    // A read asked for before the clip was put may still be on its way.
    QTRY_VERIFY_WITH_TIMEOUT((refresh(), rows->rowCount() > 0), ConsoleHarness::WaitMs);
    // Every read asked for has been answered.
    QVERIFY(settle());
    const int shown = rows->rowCount();
    QVERIFY(toldIn(list).isEmpty());

    ReadFailures::ShortTimeOut shortWait(failure);
    QVERIFY(m_console->sim().faults().add(read, faultOf(failure, read, item), 0));
    refresh();
    QTRY_VERIFY_WITH_TIMEOUT(!toldIn(list).isEmpty(), 2 * ConsoleHarness::WaitMs);
    QCOMPARE(rows->rowCount(), shown);
    const QString told = toldIn(list);
    QVERIFY2(told.contains(QStringLiteral("could not be read")), qPrintable(told));
    QVERIFY2(told.contains(ReadFailures::toldReason(failure)),
        qPrintable(told));
    {
        // A list made after the failed answer tells it from the start.
        const std::unique_ptr<QWidget> later(special ? static_cast<QWidget *>(new CSpecialClipWidget)
                                                     : static_cast<QWidget *>(new CCueWidget));
        const auto *bar = later->findChild<CListReadFailureBar *>();
        QVERIFY(bar && !bar->isHidden());
        QVERIFY2(bar->text().contains(ReadFailures::toldReason(failure)), qPrintable(bar->text()));
    }

    m_console->sim().faults().clear();
    shortWait.end();
    auto *retry = list->findChild<QPushButton *>(QStringLiteral("m_listReadFailureRetry"));
    QVERIFY(retry && retry->isVisible());
    QSignalSpy answered(list, SIGNAL(signalViewRefreshed()));
    retry->click();
    QVERIFY(answered.wait(ConsoleHarness::WaitMs));
    QVERIFY(toldIn(list).isEmpty());
    QCOMPARE(rows->rowCount(), shown);
}

PENDREL_GUI_TEST_MAIN(TestConsoleListUnread)
#include "tst_consolelistunread.moc"
