// The content browser page in the whole console against the simulator: the
// multiple delete of shows, compositions and keys through the question and
// the delete-conflict dialog, what a filter hides, the busy indicator, the
// Delete button's rights, the entry refresh, the selection mode (and the
// ticks a list's new answer keeps while another console changes the list),
// a delete of items another console deleted meanwhile, the disk space and
// the key list's sorting and filters.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CClipItem.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserShowWidget.h"
#include "CContentBrowserWidget.h"
#include "CCustomCplItemModel.h"
#include "CCustomKdmItemModel.h"
#include "CCustomProgressBar.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CDeleteResponseGetterDialog.h"
#include "CKdmWidget.h"
#include "CMainWindow.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CProgressIndicator.h"
#include "CShowDetailedInformation.h"
#include "CShowGenerator.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "ItemDataRoles.h"
#include "PageIndexes.h"
#include "SimTestClient.h"
#include "VisibleTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

// Notes the objects it watches that get a queued call or a timer's event.
class QueuedCallCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall || event->type() == QEvent::Timer)
            called << watched->objectName();
        return QObject::eventFilter(watched, event);
    }
    QStringList called;
};

constexpr std::int64_t Year2100 = 4102444800;

CSimShow show(const std::string &id, const std::string &title)
{
    CSimShow show;
    show.summary.id = id;
    show.summary.title = title;
    show.summary.clips.push_back({"Black", "", "Black", "", 60000});
    show.playlist = "<ShowPlaylist/>";
    return show;
}

CSimComposition composition(const std::string &id, const std::string &title)
{
    CSimComposition cpl;
    cpl.id = id;
    cpl.title = title;
    cpl.contentKind = "feature";
    cpl.durationInMilliseconds = 60000;
    return cpl;
}

CSimKey key(const std::string &id, const std::string &title, const std::string &cplId, bool immersive = false)
{
    CSimKey kdm;
    kdm.id = id;
    kdm.title = title;
    kdm.cplId = cplId;
    kdm.notValidAfter = Year2100;
    if (immersive)
        kdm.matchingCertificateKind = CSimKey::ImmersiveSoundRendererKind;
    return kdm;
}

// One tab of the page: its index, the kind of its items, their ids and
// titles, and the operations of its road.
struct Road
{
    int tab;
    QStringList ids;
    const char *conflicts;
    const char *remove;
    const char *list;
};

// The titles of a road's three items, in the order of its ids.
const QStringList RoadTitles[] = {
    {"Alpha show", "Beta show", "Alps show"},
    {"Alpha", "Beta", "Alps"},
    {"Alpha key", "Beta key", "Alps key"},
};

// Another console (a plain client of the simulator, the show manager on a
// session of its own) does its work and logs out; false when a step failed.
bool otherConsole(int port, const std::function<bool(SimTestClient &)> &work)
{
    SimTestClient other(port);
    if (other.login("manager", ConsoleHarness::ManagerPassword).result != 0)
        return false;
    const bool done = work(other);
    other.logout();
    return done;
}

// Another console deletes the item of the tab's kind.
bool otherConsoleDeletes(int port, int tab, const QString &id)
{
    return otherConsole(port, [&](SimTestClient &other) {
        const std::string item = id.toStdString();
        if (tab == CContentBrowserWidget::ShowTab) {
            _ns1__DeleteShow2 request;
            request.id = item;
            _ns1__DeleteShow2Response response;
            return other.call(&soap_call___ns1__DeleteShow2, request, response) == SOAP_OK
                && response.DeleteShow2Result == 0;
        }
        if (tab == CContentBrowserWidget::CplTab) {
            _ns1__DeleteCpl request;
            request.id = item;
            _ns1__DeleteCplResponse response;
            return other.call(&soap_call___ns1__DeleteCpl, request, response) == SOAP_OK
                && response.DeleteCplResult == 0;
        }
        _ns1__DeleteKdm request;
        request.id = item;
        _ns1__DeleteKdmResponse response;
        return other.call(&soap_call___ns1__DeleteKdm, request, response) == SOAP_OK
            && response.DeleteKdmResult == 0;
    });
}

// Another console saves a new show of one clip.
bool otherConsoleAddsShow(int port, const QString &id, const QString &title)
{
    CShowDetailedInformation show;
    show.setId(id);
    show.setContentTitleText(title);
    show.setIssuer(QStringLiteral("Other console"));
    CClipItem clip;
    clip.setId(QStringLiteral("cpl-a"));
    clip.setTitle(QStringLiteral("Alpha"));
    clip.setClipType(ClipType::CplClip);
    clip.setDurationInMilliSeconds(60000);
    clip.setKind(QStringLiteral("feature"));
    show.addClipItem(0, clip);
    QString document;
    CShowGenerator().generateShow(&show, document);
    return otherConsole(port, [&](SimTestClient &other) {
        _ns1__AddShow request;
        request.data = document.toStdString();
        _ns1__AddShowResponse response;
        return other.call(&soap_call___ns1__AddShow, request, response) == SOAP_OK
            && response.AddShowResult == 0;
    });
}

// The notice without a button the console shows now ("title: text"); empty
// while none is shown.
QString shownNotice()
{
    const CNotificationWidget *notice = CNotificationManager::instance()->persistentNotification();
    if (!notice || !notice->isVisible())
        return QString();
    return notice->title() + QStringLiteral(": ") + notice->text();
}

const Road Roads[] = {
    {CContentBrowserWidget::ShowTab, {"show-a", "show-b", "show-c"}, "GetDeleteShowErrors", "DeleteShow2",
        "GetShowList"},
    {CContentBrowserWidget::CplTab, {"cpl-a", "cpl-b", "cpl-c"}, "GetDeleteCplErrors", "DeleteCpl",
        "GetCplList"},
    {CContentBrowserWidget::KdmTab, {"key-a", "key-b", "key-c"}, "GetDeleteKdmErrors", "DeleteKdmList",
        "GetKdmList"},
};

QAbstractItemModel *shownModel(CContentBrowserWidget *page, int tab)
{
    switch (tab) {
    case CContentBrowserWidget::ShowTab:
        return page->showList()->view()->model();
    case CContentBrowserWidget::CplTab:
        return page->cplList()->view()->model();
    default:
        return page->kdmList()->view()->model();
    }
}

int idColumn(int tab)
{
    return tab == CContentBrowserWidget::CplTab ? int(CCustomCplItemModel::IdColumn)
                                                : int(CCustomShowItemModel::IdColumn);
}

// The ids of the rows the view shows (group rows skipped).
QStringList shownIds(CContentBrowserWidget *page, int tab)
{
    QStringList ids;
    QAbstractItemModel *model = shownModel(page, tab);
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex first = model->index(row, 0, parent);
            if (model->hasChildren(first)) {
                walk(first);
                continue;
            }
            const QString id = model->index(row, idColumn(tab), parent).data().toString();
            if (!id.isEmpty())
                ids << id;
        }
    };
    walk(QModelIndex());
    return ids;
}

// The row the view shows for this id (group rows walked through).
QModelIndex shownRowOf(CContentBrowserWidget *page, int tab, const QString &id)
{
    QAbstractItemModel *model = shownModel(page, tab);
    const std::function<QModelIndex(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex first = model->index(row, 0, parent);
            const QModelIndex found = model->hasChildren(first) ? walk(first) : QModelIndex();
            if (found.isValid())
                return found;
            if (model->index(row, idColumn(tab), parent).data().toString() == id)
                return first;
        }
        return QModelIndex();
    };
    return walk(QModelIndex());
}

// The ids of the checked rows of the tab's model, shown or not, sorted.
QStringList checkedIds(CContentBrowserWidget *page, int tab)
{
    QStringList ids;
    const QAbstractItemModel *model = page->list(tab)->findChild<CCustomView *>()->proxyModel()->sourceModel();
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex first = model->index(row, 0, parent);
            if (model->hasChildren(first)) {
                walk(first);
                continue;
            }
            if (first.data(Qt::CheckStateRole).toInt() == Qt::Checked)
                ids << model->index(row, idColumn(tab), parent).data().toString();
        }
    };
    walk(QModelIndex());
    ids.sort();
    return ids;
}

// Checks the rows of these ids as a click on their check boxes would.
void check(CContentBrowserWidget *page, int tab, const QStringList &ids)
{
    QAbstractItemModel *model = shownModel(page, tab);
    const std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex first = model->index(row, 0, parent);
            if (model->hasChildren(first)) {
                walk(first);
                continue;
            }
            if (ids.contains(model->index(row, idColumn(tab), parent).data().toString()))
                model->setData(first, Qt::Checked, Qt::CheckStateRole);
        }
    };
    walk(QModelIndex());
    page->slotItemsSelectionChanged();
}

QPushButton *dialogButton(CDeleteResponseGetterDialog *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

} // namespace

class TestConsoleContentBrowser : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        putContent();
    }
    void cleanup()
    {
        m_console.reset();
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    // Three checked items: one deletes freely, the server warns about one
    // (the operator deletes it anyway) and refuses one (skipped).
    void multipleDelete_data()
    {
        QTest::addColumn<int>("road");
        QTest::newRow("shows") << 0;
        QTest::newRow("compositions") << 1;
        QTest::newRow("keys") << 2;
    }
    void multipleDelete()
    {
        QFETCH(int, road);
        const Road &r = Roads[road];
        m_console->sim().state().access([&](CSimStateData &data) {
            data.content.setDeleteRefusals(r.ids.at(1).toStdString(), {SimResult::UsedByShow});
            data.content.setDeleteRefusals(r.ids.at(2).toStdString(), {SimResult::InvalidArgument});
        });
        CContentBrowserWidget *page = enter(r.tab);
        QVERIFY(page);
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        check(page, r.tab, r.ids);
        const std::size_t lists = m_console->requestCount(r.list);
        {
            auto yes = m_console->answerNextMessageBox(QStringLiteral("Yes"));
            QVERIFY(m_console->click(QStringLiteral("m_btnDelete")));
            QVERIFY(yes->pressed());
            QCOMPARE(yes->title(), QStringLiteral("Delete confirmation"));
        }
        QVERIFY(m_console->waitForRequest(r.conflicts));
        CDeleteResponseGetterDialog *dialog = page->deleteDialog();
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(!page->progressIndicator()->isVisible());
        m_console->grab(QStringLiteral("delete-page-") + QString::number(road));
        saveGrab(dialog, QStringLiteral("delete-dialog-") + QString::number(road));
        QPushButton *remove = dialogButton(dialog, QStringLiteral("Delete"));
        QVERIFY(remove && remove->isEnabled());
        remove->click();
        QPushButton *cancel = dialogButton(dialog, QStringLiteral("Cancel"));
        QVERIFY(cancel);
        QVERIFY(!dialogButton(dialog, QStringLiteral("Delete"))->isEnabled());
        cancel->click();
        QVERIFY(!dialog->isVisible());

        QVERIFY(m_console->waitForRequest(r.list, lists + 1));
        QTRY_VERIFY(!page->progressIndicator()->isVisible());
        const auto deletes = m_console->sim().requestLog().entriesFor(r.remove);
        QString bodies;
        for (const CSimRequestEntry &entry : deletes)
            bodies += QString::fromStdString(entry.body);
        QCOMPARE(int(deletes.size()), r.tab == CContentBrowserWidget::KdmTab ? 1 : 2);
        QVERIFY(bodies.contains(r.ids.at(0)));
        QVERIFY(bodies.contains(r.ids.at(1)));
        QVERIFY(!bodies.contains(r.ids.at(2)));
        // The list is asked for behind the deletes.
        const auto all = m_console->sim().requestLog().entries();
        std::uint64_t lastDelete = 0, lastList = 0;
        for (const CSimRequestEntry &entry : all) {
            if (entry.operation == r.remove)
                lastDelete = entry.sequence;
            if (entry.operation == r.list)
                lastList = entry.sequence;
        }
        QVERIFY(lastList > lastDelete);
    }

    // A checked row the filter hides is named in the question and not sent.
    void hiddenCheckedRowsStay_data()
    {
        QTest::addColumn<int>("road");
        QTest::newRow("compositions") << 1;
        QTest::newRow("keys") << 2;
    }
    void hiddenCheckedRowsStay()
    {
        QFETCH(int, road);
        const Road &r = Roads[road];
        CContentBrowserWidget *page = enter(r.tab);
        QVERIFY(page);
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        QWidget *list = page->tabs()->currentWidget();
        if (r.tab == CContentBrowserWidget::KdmTab) {
            auto *selectAll = list->findChild<QPushButton *>(QStringLiteral("m_selectAllButton"));
            QVERIFY(selectAll && selectAll->isVisible());
            selectAll->click();
        } else {
            check(page, r.tab, r.ids);
        }
        // A title filter hides "Beta".
        list->findChild<QComboBox *>(QStringLiteral("m_filterCombo"))->setCurrentIndex(1);
        list->findChild<QLineEdit *>(QStringLiteral("m_filterEdit"))->setText(QStringLiteral("aL"));
        QStringList shown = shownIds(page, r.tab);
        shown.sort();
        QCOMPARE(shown, QStringList({r.ids.at(0), r.ids.at(2)}));
        page->slotItemsSelectionChanged();

        // The server's answer waits: the page is busy meanwhile.
        QVERIFY(m_console->sim().faults().add(r.conflicts, CSimFault::hold()));
        {
            auto yes = m_console->answerNextMessageBox(QStringLiteral("Yes"));
            yes->setBeforePress(
                [&](QWidget *box) { saveGrab(box, QStringLiteral("question-hidden-%1").arg(road)); });
            QVERIFY(m_console->click(QStringLiteral("m_btnDelete")));
            QVERIFY(yes->pressed());
            const QString texts = yes->texts().join(QLatin1Char('\n'));
            QVERIFY2(texts.contains(QStringLiteral("Items to delete: 2")), qPrintable(texts));
            QVERIFY2(
                texts.contains(QStringLiteral("Hidden by the filter, not deleted: 1")), qPrintable(texts));
        }
        QVERIFY(m_console->waitForHeld(r.conflicts));
        QVERIFY(page->progressIndicator()->isVisible());
        m_console->sim().faults().release(r.conflicts);
        CDeleteResponseGetterDialog *dialog = page->deleteDialog();
        const std::size_t lists = m_console->requestCount(r.list);
        QVERIFY(m_console->waitForRequest(r.remove));
        QVERIFY(m_console->waitForRequest(r.list, lists + 1));
        QVERIFY(!dialog->isVisible());
        QString asked;
        for (const CSimRequestEntry &entry : m_console->sim().requestLog().entriesFor(r.conflicts))
            asked += QString::fromStdString(entry.body);
        QVERIFY(asked.contains(r.ids.at(0)) && asked.contains(r.ids.at(2)) && !asked.contains(r.ids.at(1)));
        QString removed;
        for (const CSimRequestEntry &entry : m_console->sim().requestLog().entriesFor(r.remove))
            removed += QString::fromStdString(entry.body);
        QVERIFY(
            removed.contains(r.ids.at(0)) && removed.contains(r.ids.at(2)) && !removed.contains(r.ids.at(1)));
        QTRY_VERIFY(!page->progressIndicator()->isVisible());
    }

    // Two rows ticked under a title filter; another console adds a show or
    // deletes an item the filter hides, and the list's next answer comes
    // (the shows and compositions told by the main status, the keys on
    // Refresh): the selection mode stays, with the ticks of the rows still
    // listed, and a new row comes unticked.
    void ticksOutliveAnotherConsolesChange_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<bool>("adds");
        QTest::newRow("shows, a show added") << 0 << true;
        QTest::newRow("shows, a show deleted") << 0 << false;
        QTest::newRow("compositions, one deleted") << 1 << false;
        QTest::newRow("keys, one deleted") << 2 << false;
    }
    void ticksOutliveAnotherConsolesChange()
    {
        QFETCH(int, road);
        QFETCH(bool, adds);
        const Road &r = Roads[road];
        CContentBrowserWidget *page = enter(r.tab);
        QVERIFY(page);
        QVERIFY(m_console->waitForStatusAnswered());
        QWidget *list = page->tabs()->currentWidget();
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        list->findChild<QComboBox *>(QStringLiteral("m_filterCombo"))->setCurrentIndex(1);
        list->findChild<QLineEdit *>(QStringLiteral("m_filterEdit"))->setText(QStringLiteral("aL"));
        const QStringList ticked {r.ids.at(0), r.ids.at(2)};
        check(page, r.tab, ticked);
        QCOMPARE(checkedIds(page, r.tab), QStringList({r.ids.at(0), r.ids.at(2)}));

        QSignalSpy refreshed(page->list(r.tab), SIGNAL(signalViewRefreshed()));
        if (adds)
            QVERIFY(otherConsoleAddsShow(m_console->port(), QStringLiteral("show-d"), QStringLiteral("Alamo show")));
        else
            QVERIFY(otherConsoleDeletes(m_console->port(), r.tab, r.ids.at(1)));
        if (r.tab == CContentBrowserWidget::KdmTab)
            QVERIFY(m_console->click(QStringLiteral("m_btnRefresh")));
        else
            QVERIFY(m_console->pollTick());
        QVERIFY(refreshed.wait(10000));
        QCoreApplication::processEvents();

        QStringList shown = shownIds(page, r.tab);
        shown.sort();
        QCOMPARE(shown, adds ? QStringList({r.ids.at(0), r.ids.at(2), "show-d"}) : ticked);
        QCOMPARE(checkedIds(page, r.tab), ticked);
        auto *select = page->findChild<QPushButton *>(QStringLiteral("m_btnSelectMultiple"));
        auto *remove = page->findChild<QPushButton *>(QStringLiteral("m_btnDelete"));
        QVERIFY(select->isChecked());
        QVERIFY(remove->isVisible() && remove->isEnabled());
        QVERIFY(!page->list(r.tab)->findChild<CCustomView *>()->isColumnHidden(0));
        m_console->grab(QStringLiteral("ticks-kept-") + QString::number(road));
    }

    // Three items ticked; another console deletes one of them while the
    // question is open, or one without conflict while the conflict dialog
    // asks about another (which the server then refuses): the console asks
    // about every item, deletes the others, and one notice says which were
    // deleted, which were already gone and which the server refused. The
    // keys, deleted as one list the server refuses whole, go again one by one.
    void aDeleteGoesOnPastAnItemAlreadyGone_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<bool>("duringQuestion");
        QTest::newRow("shows, during the question") << 0 << true;
        QTest::newRow("shows, during the conflict dialog") << 0 << false;
        QTest::newRow("compositions, during the question") << 1 << true;
        QTest::newRow("compositions, during the conflict dialog") << 1 << false;
        QTest::newRow("keys, during the question") << 2 << true;
        QTest::newRow("keys, during the conflict dialog") << 2 << false;
    }
    void aDeleteGoesOnPastAnItemAlreadyGone()
    {
        QFETCH(int, road);
        QFETCH(bool, duringQuestion);
        const Road &r = Roads[road];
        const QStringList &titles = RoadTitles[road];
        if (!duringQuestion) {
            m_console->sim().state().access([&](CSimStateData &data) {
                data.content.setDeleteRefusals(r.ids.at(1).toStdString(), {SimResult::UsedByShow});
            });
        }
        CContentBrowserWidget *page = enter(r.tab);
        QVERIFY(page);
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        check(page, r.tab, r.ids);
        const QString gone = duringQuestion ? r.ids.at(1) : r.ids.at(0);
        const std::size_t lists = m_console->requestCount(r.list);
        {
            auto yes = m_console->answerNextMessageBox(QStringLiteral("Yes"));
            bool deleted = false;
            if (duringQuestion)
                yes->setBeforePress([&](QWidget *) { deleted = otherConsoleDeletes(m_console->port(), r.tab, gone); });
            QVERIFY(m_console->click(QStringLiteral("m_btnDelete")));
            QVERIFY(yes->pressed());
            QCOMPARE(deleted, duringQuestion);
        }
        if (!duringQuestion) {
            CDeleteResponseGetterDialog *dialog = page->deleteDialog();
            QTRY_VERIFY(dialog->isVisible());
            QVERIFY(otherConsoleDeletes(m_console->port(), r.tab, gone));
            dialogButton(dialog, QStringLiteral("Delete"))->click();
        }
        QVERIFY(m_console->waitForRequest(r.list, lists + 1));
        QTRY_VERIFY(!page->progressIndicator()->isVisible());
        // Every item was asked about.
        QCOMPARE(m_console->requestCount(r.conflicts), std::size_t(3));
        const QString notFound = QStringLiteral("content not found - cannot delete content: ");
        const QString expected = duringQuestion
            ? QStringLiteral("delete: Deleted: %1, %2\n").arg(titles.at(0), titles.at(2)) + notFound + titles.at(1)
            : QStringLiteral("delete: Deleted: %1\n").arg(titles.at(2)) + notFound + titles.at(0)
                + QStringLiteral("\ncontent in use - cannot delete content: ") + titles.at(1);
        QTRY_COMPARE(shownNotice(), expected);
        m_console->grab(QStringLiteral("delete-gone-") + QString::number(road) + (duringQuestion ? "q" : "d"));
        // What is left on the server.
        QStringList left = shownIds(page, r.tab);
        left.sort();
        QCOMPARE(left, duringQuestion ? QStringList() : QStringList({r.ids.at(1)}));
        if (r.tab == CContentBrowserWidget::KdmTab && !duringQuestion) {
            // The list the server refused whole went again one key at a time.
            QCOMPARE(m_console->requestCount("DeleteKdmList"), std::size_t(1));
            QCOMPARE(m_console->requestCount("DeleteKdm"), std::size_t(4)); // the other console's and three
        }
    }

    // A list read the server answered before a delete of the page's ran,
    // its answer coming after the delete's: a Refresh's read when the
    // operator deletes two items, or the keys' read asked behind the list
    // the server refused whole (one key gone meanwhile), whose answer comes
    // after the keys sent again one by one. The page stays busy until the
    // list read behind the deletes is shown, and shows what is left.
    void aListReadBeforeTheDeletesIsReadAgain_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<bool>("refusedWhole");
        QTest::newRow("shows, a Refresh's read") << 0 << false;
        QTest::newRow("compositions, a Refresh's read") << 1 << false;
        QTest::newRow("keys, a Refresh's read") << 2 << false;
        QTest::newRow("keys, the list refused whole") << 2 << true;
    }
    void aListReadBeforeTheDeletesIsReadAgain()
    {
        QFETCH(int, road);
        QFETCH(bool, refusedWhole);
        const Road &r = Roads[road];
        CSimFaultInjector &faults = m_console->sim().faults();
        if (refusedWhole) {
            m_console->sim().state().access([&](CSimStateData &data) {
                data.content.setDeleteRefusals(r.ids.at(1).toStdString(), {SimResult::UsedByShow});
            });
        }
        CContentBrowserWidget *page = enter(r.tab);
        QVERIFY(page);
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        check(page, r.tab, refusedWhole ? r.ids : r.ids.mid(0, 2));
        if (!refusedWhole) {
            QVERIFY(faults.add(r.list, CSimFault::holdAnswer()));
            QVERIFY(m_console->click(QStringLiteral("m_btnRefresh")));
            QVERIFY(m_console->waitForHeld(r.list));
        }
        {
            auto yes = m_console->answerNextMessageBox(QStringLiteral("Yes"));
            QVERIFY(m_console->click(QStringLiteral("m_btnDelete")));
            QVERIFY(yes->pressed());
        }
        QStringList left {r.ids.at(2)};
        if (refusedWhole) {
            CDeleteResponseGetterDialog *dialog = page->deleteDialog();
            QTRY_VERIFY(dialog->isVisible());
            QVERIFY(otherConsoleDeletes(m_console->port(), r.tab, r.ids.at(0)));
            // The list is read before the first key sent alone is deleted.
            QVERIFY(faults.add(r.list, CSimFault::holdAnswer()));
            QVERIFY(faults.add("DeleteKdm", CSimFault::hold()));
            dialogButton(dialog, QStringLiteral("Delete"))->click();
            QVERIFY(m_console->waitForHeld(r.list));
            QVERIFY(m_console->waitForHeld("DeleteKdm"));
            faults.release("DeleteKdm");
            // Every delete was answered.
            QTRY_VERIFY(!shownNotice().isEmpty());
            left = QStringList {r.ids.at(1)};
        } else {
            QTRY_COMPARE(shownIds(page, r.tab), left);
        }
        QVERIFY(page->progressIndicator()->isVisible());
        faults.release(r.list);
        QTRY_VERIFY(!page->progressIndicator()->isVisible());
        QStringList shown = shownIds(page, r.tab);
        shown.sort();
        QCOMPARE(shown, left);
    }

    // Another console deletes an item while a read of the list is out, the
    // server having answered that read before the delete; the main status
    // then tells of the change while the answer is still on its way (the
    // shows and compositions are read again for it, the keys on the
    // operator's Refresh). The page ends showing the list without the item,
    // read once more behind the answer. The first listing reads no list
    // more: the player's and the page's entry read the shows, the player's,
    // the page's entry and the tab's choice the compositions, the key
    // model's own read (which answers the page's entry) and the tab's
    // choice the keys.
    void aChangeToldWhileAReadIsOutIsReadAgain_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("listing");
        QTest::newRow("shows") << 0 << 1;
        QTest::newRow("compositions") << 1 << 3;
        QTest::newRow("keys") << 2 << 2;
    }
    void aChangeToldWhileAReadIsOutIsReadAgain()
    {
        QFETCH(int, road);
        QFETCH(int, listing);
        const Road &r = Roads[road];
        CContentBrowserWidget *page = enter(r.tab);
        QVERIFY(page);
        QVERIFY(m_console->waitForStatusAnswered());
        const std::size_t reads = std::size_t(listing);
        QCOMPARE(m_console->requestCount(r.list), reads);
        CSimFaultInjector &faults = m_console->sim().faults();
        QVERIFY(faults.add(r.list, CSimFault::holdAnswer()));
        QVERIFY(m_console->click(QStringLiteral("m_btnRefresh")));
        QVERIFY(m_console->waitForHeld(r.list));
        QVERIFY(otherConsoleDeletes(m_console->port(), r.tab, r.ids.at(1)));
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        if (r.tab == CContentBrowserWidget::KdmTab)
            QVERIFY(m_console->click(QStringLiteral("m_btnRefresh")));
        QCOMPARE(faults.release(r.list), std::size_t(1));
        QVERIFY(m_console->waitForRequest(r.list, reads + 2));
        QStringList left {r.ids.at(0), r.ids.at(2)};
        QTRY_COMPARE(shownIds(page, r.tab).size(), 2);
        QStringList shown = shownIds(page, r.tab);
        shown.sort();
        QCOMPARE(shown, left);
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(m_console->requestCount(r.list), reads + 2);
    }

    // The keys of a composition deleted from its menu while a read of the
    // key list, taken before the delete, is still unanswered: that answer
    // does not stand as the server's list, which is read again behind it.
    void aKeyListReadBeforeACompositionsKeysGoIsReadAgain()
    {
        m_console->sim().state().access([](CSimStateData &data) {
            CSimComposition alpha = composition("cpl-a", "Alpha");
            alpha.encrypted = true;
            data.content.putComposition(alpha);
        });
        CContentBrowserWidget *page = enter(CContentBrowserWidget::KdmTab);
        QVERIFY(page);
        QTRY_COMPARE(shownIds(page, CContentBrowserWidget::KdmTab).size(), 3);
        CSimFaultInjector &faults = m_console->sim().faults();
        QVERIFY(faults.add("GetKdmList", CSimFault::holdAnswer()));
        QVERIFY(m_console->click(QStringLiteral("m_btnRefresh")));
        QVERIFY(m_console->waitForHeld("GetKdmList"));

        page->tabs()->setCurrentIndex(CContentBrowserWidget::CplTab);
        QTRY_COMPARE(shownIds(page, CContentBrowserWidget::CplTab).size(), 3);
        CContentBrowserCplWidget *cpls = page->cplList();
        const QModelIndex alpha = shownRowOf(page, CContentBrowserWidget::CplTab, QStringLiteral("cpl-a"));
        QVERIFY(alpha.isValid());
        cpls->view()->setCurrentIndex(alpha.siblingAtColumn(CCustomCplItemModel::HtmlColumn));
        {
            auto yes = m_console->answerNextMessageBox(QStringLiteral("Yes"));
            cpls->slotDeleteClipKeys();
            QVERIFY(yes->pressed());
        }
        QVERIFY(m_console->waitForRequest("DeleteKdmByCplId"));
        const std::size_t lists = m_console->requestCount("GetKdmList");
        faults.release("GetKdmList");
        // The answer set aside, the list is read once more.
        QTRY_VERIFY(m_console->requestCount("GetKdmList") > lists);
        page->tabs()->setCurrentIndex(CContentBrowserWidget::KdmTab);
        QTRY_COMPARE(shownIds(page, CContentBrowserWidget::KdmTab).size(), 2);
        QTRY_VERIFY(!page->progressIndicator()->isVisible());
        QStringList shown = shownIds(page, CContentBrowserWidget::KdmTab);
        shown.sort();
        QCOMPARE(shown, QStringList({"key-a", "key-c"}));
    }

    // Select all under a title filter ticks the rows shown and no other;
    // the question counts them and the conflicts and the deletes name them
    // alone. Select none clears every row and disables Delete.
    void selectAllThenDelete_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<int>("sortEntry"); // -1: the list's first sort
        QTest::newRow("shows") << 0 << -1;
        QTest::newRow("compositions by kind") << 1 << 1;
        QTest::newRow("compositions by title") << 1 << 0;
        QTest::newRow("keys") << 2 << -1;
    }
    void selectAllThenDelete()
    {
        QFETCH(int, road);
        QFETCH(int, sortEntry);
        const Road &r = Roads[road];
        CContentBrowserWidget *page = enter(r.tab);
        QVERIFY(page);
        QWidget *list = page->tabs()->currentWidget();
        if (sortEntry >= 0)
            list->findChild<QComboBox *>(QStringLiteral("m_sortCombo"))->setCurrentIndex(sortEntry);
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        // A title filter hides "Beta".
        list->findChild<QComboBox *>(QStringLiteral("m_filterCombo"))->setCurrentIndex(1);
        list->findChild<QLineEdit *>(QStringLiteral("m_filterEdit"))->setText(QStringLiteral("aL"));
        QStringList shown = shownIds(page, r.tab);
        shown.sort();
        QCOMPARE(shown, QStringList({r.ids.at(0), r.ids.at(2)}));
        auto *selectAll = list->findChild<QPushButton *>(QStringLiteral("m_selectAllButton"));
        QVERIFY(selectAll && selectAll->isVisible());
        auto *remove = page->findChild<QPushButton *>(QStringLiteral("m_btnDelete"));
        QVERIFY(!remove->isEnabled());

        selectAll->click();
        QCOMPARE(checkedIds(page, r.tab), shown);
        QVERIFY(remove->isEnabled());
        selectAll->click();
        QCOMPARE(checkedIds(page, r.tab), QStringList());
        QVERIFY(!remove->isEnabled());

        selectAll->click();
        QCOMPARE(checkedIds(page, r.tab), shown);
        {
            auto yes = m_console->answerNextMessageBox(QStringLiteral("Yes"));
            QVERIFY(m_console->click(QStringLiteral("m_btnDelete")));
            QVERIFY(yes->pressed());
            const QString texts = yes->texts().join(QLatin1Char('\n'));
            QVERIFY2(texts.contains(QStringLiteral("Items to delete: 2")), qPrintable(texts));
            QVERIFY2(!texts.contains(QStringLiteral("Hidden by the filter")), qPrintable(texts));
        }
        const std::size_t lists = m_console->requestCount(r.list);
        QVERIFY(m_console->waitForRequest(r.remove));
        QVERIFY(m_console->waitForRequest(r.list, lists + 1));
        QString asked;
        for (const CSimRequestEntry &entry : m_console->sim().requestLog().entriesFor(r.conflicts))
            asked += QString::fromStdString(entry.body);
        QVERIFY(asked.contains(r.ids.at(0)) && asked.contains(r.ids.at(2)) && !asked.contains(r.ids.at(1)));
        QString removed;
        for (const CSimRequestEntry &entry : m_console->sim().requestLog().entriesFor(r.remove))
            removed += QString::fromStdString(entry.body);
        QVERIFY(
            removed.contains(r.ids.at(0)) && removed.contains(r.ids.at(2)) && !removed.contains(r.ids.at(1)));
        QTRY_VERIFY(!page->progressIndicator()->isVisible());
    }

    // Select all, then none, on a flat list: every row is ticked, then
    // none, each time in a single change of the check state alone from the
    // tab's model (one per row would reach every proxy and view of the
    // shared model row by row), and Delete follows. (The compositions'
    // model tells one change per group.)
    void selectAllAndNoneChangeOnce_data()
    {
        QTest::addColumn<int>("road");
        QTest::newRow("shows") << 0;
        QTest::newRow("keys") << 2;
    }
    void selectAllAndNoneChangeOnce()
    {
        QFETCH(int, road);
        const Road &r = Roads[road];
        CContentBrowserWidget *page = enter(r.tab);
        QVERIFY(page);
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        QWidget *list = page->tabs()->currentWidget();
        auto *selectAll = list->findChild<QPushButton *>(QStringLiteral("m_selectAllButton"));
        QVERIFY(selectAll && selectAll->isVisible());
        auto *remove = page->findChild<QPushButton *>(QStringLiteral("m_btnDelete"));
        const QAbstractItemModel *model = list->findChild<CCustomView *>()->proxyModel()->sourceModel();
        QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
        QStringList all = r.ids;
        all.sort();

        for (const bool ticked : {true, false}) {
            changed.clear();
            selectAll->click();
            QCOMPARE(checkedIds(page, r.tab), ticked ? all : QStringList());
            QCOMPARE(changed.size(), 1);
            QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({Qt::CheckStateRole}));
            QCOMPARE(remove->isEnabled(), ticked);
        }
    }

    // A refused conflict question ends the busy indicator; nothing goes.
    void failedConflictQuestion()
    {
        CContentBrowserWidget *page = enter(CContentBrowserWidget::CplTab);
        QVERIFY(page);
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        check(page, CContentBrowserWidget::CplTab, {"cpl-a"});
        QVERIFY(m_console->sim().faults().add(
            "GetDeleteCplErrors", CSimFault::result(CSimResultCodes::value(SimResult::InvalidArgument))));
        {
            auto yes = m_console->answerNextMessageBox(QStringLiteral("Yes"));
            QVERIFY(m_console->click(QStringLiteral("m_btnDelete")));
        }
        QVERIFY(m_console->waitForRequest("GetDeleteCplErrors"));
        QTRY_VERIFY(!page->progressIndicator()->isVisible());
        QVERIFY(!page->deleteDialog()->isVisible());
        QCOMPARE(m_console->requestCount("DeleteCpl"), std::size_t(0));
    }

    // "No", the cross, and a dialog that keeps nothing delete nothing; a
    // German "Ja" goes on.
    void answers_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("asks");
        QTest::newRow("No") << "en"
                            << "No" << false;
        QTest::newRow("cross") << "en"
                               << "m_crossButton" << false;
        QTest::newRow("German yes") << "de"
                                    << "Ja" << true;
    }
    void answers()
    {
        QFETCH(QString, language);
        QFETCH(QString, button);
        QFETCH(bool, asks);
        if (language != QLatin1String("en")) {
            m_console.reset();
            CApplication::loadLanguageSettings(language);
            init();
        }
        CContentBrowserWidget *page = enter(CContentBrowserWidget::CplTab);
        QVERIFY(page);
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        check(page, CContentBrowserWidget::CplTab, {"cpl-a"});
        {
            auto answer = m_console->answerNextMessageBox(button);
            QVERIFY(m_console->click(QStringLiteral("m_btnDelete")));
            QVERIFY(answer->answered());
        }
        if (asks) {
            QVERIFY(m_console->waitForRequest("GetDeleteCplErrors"));
            QVERIFY(m_console->waitForRequest("DeleteCpl"));
        } else {
            QVERIFY(m_console->waitForStatusAnswered());
            QCOMPARE(m_console->requestCount("GetDeleteCplErrors"), std::size_t(0));
            QCOMPARE(m_console->requestCount("DeleteCpl"), std::size_t(0));
        }
    }

    // The dialog keeping no id sends no delete; the list is still fetched.
    void nothingKept()
    {
        m_console->sim().state().access([](CSimStateData &data) {
            data.content.setDeleteRefusals("cpl-a", {SimResult::InvalidArgument});
        });
        CContentBrowserWidget *page = enter(CContentBrowserWidget::CplTab);
        QVERIFY(page);
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        check(page, CContentBrowserWidget::CplTab, {"cpl-a"});
        {
            auto yes = m_console->answerNextMessageBox(QStringLiteral("Yes"));
            QVERIFY(m_console->click(QStringLiteral("m_btnDelete")));
        }
        QTRY_VERIFY(page->deleteDialog()->isVisible());
        const std::size_t lists = m_console->requestCount("GetCplList");
        dialogButton(page->deleteDialog(), QStringLiteral("Cancel"))->click();
        QVERIFY(m_console->waitForRequest("GetCplList", lists + 1));
        QCOMPARE(m_console->requestCount("DeleteCpl"), std::size_t(0));
        QTRY_VERIFY(!page->progressIndicator()->isVisible());
    }

    // The Delete button per role and tab, and after a live role change.
    void deleteRights_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("projectionist") << "projectionist" << ConsoleHarness::ProjectionistPassword << false;
        QTest::newRow("manager") << "manager" << ConsoleHarness::ManagerPassword << true;
        QTest::newRow("admin") << "admin" << ConsoleHarness::AdminPassword << true;
    }
    void deleteRights()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, allowed);
        CContentBrowserWidget *page = enter(CContentBrowserWidget::ShowTab, user, password);
        QVERIFY(page);
        auto *remove = page->findChild<QPushButton *>(QStringLiteral("m_btnDelete"));
        for (int tab = 0; tab < CContentBrowserWidget::TabCount; ++tab) {
            if (tab != page->tabs()->currentIndex()) {
                QSignalSpy refreshed(page->list(tab), SIGNAL(signalViewRefreshed()));
                page->tabs()->setCurrentIndex(tab);
                QVERIFY(refreshed.wait(10000));
            }
            QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
            QVERIFY(remove->isVisible());
            QVERIFY(!remove->isEnabled());
            check(page, tab, Roads[tab].ids.mid(0, 1));
            QCOMPARE(remove->isEnabled(), allowed);
        }
        if (!allowed)
            return;
        QVERIFY(m_console->waitForStatusAnswered());
        m_console->sim().state().access(
            [&](CSimStateData &data) { data.changeUserRole(user.toStdString(), ns1__UserRole__Projection); });
        QSignalSpy rightsChanged(m_console->pages(), &CCentralWidget::signalUserRightsChanged);
        QVERIFY(m_console->pollTick());
        QTRY_COMPARE(rightsChanged.size(), 1);
        QVERIFY(!remove->isEnabled());
    }

    // 7, 10, 7 fetches nothing; any other entry fetches the three lists
    // behind the busy indicator, also when one of them fails.
    void entryRefresh()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        auto *page = static_cast<CContentBrowserWidget *>(m_console->pages()->page(content_widget_index));
        // The key model's first request, sent when the page was made, is
        // answered before the entry's is held.
        QTRY_COMPARE_WITH_TIMEOUT(page->kdmList()->getRowCount(), 3, ConsoleHarness::WaitMs);
        QVERIFY(m_console->sim().faults().add("GetKdmList", CSimFault::hold()));
        QVERIFY(m_console->click(QStringLiteral("m_contentBrowserButton")));
        QVERIFY(m_console->waitForPage(content_widget_index));
        QVERIFY(page->progressIndicator()->isVisible());
        QVERIFY(m_console->waitForHeld("GetKdmList"));
        QVERIFY(page->progressIndicator()->isVisible());
        // The key list fails: counted all the same.
        m_console->sim().faults().release("GetKdmList", CSimResultCodes::value(SimResult::InvalidArgument));
        QTRY_COMPARE(shownIds(page, CContentBrowserWidget::ShowTab).size(), 3);
        QTRY_VERIFY(!page->progressIndicator()->isVisible());
        m_console->grab(QStringLiteral("content-shows"));

        // To the property page opened from here and back.
        const std::size_t lists = m_console->requestCount("GetShowList")
            + m_console->requestCount("GetCplList") + m_console->requestCount("GetKdmList");
        m_console->pages()->slotShowCurrentWidget(property_widget_index);
        QVERIFY(m_console->waitForPage(property_widget_index));
        m_console->pages()->slotShowCurrentWidget(content_widget_index);
        QVERIFY(m_console->waitForPage(content_widget_index));
        QVERIFY(!page->progressIndicator()->isVisible());
        QCOMPARE(m_console->requestCount("GetShowList") + m_console->requestCount("GetCplList")
                + m_console->requestCount("GetKdmList"),
            lists);
    }

    // Selection mode: an empty list, and what ends it.
    void selectionMode()
    {
        m_console->sim().state().access([](CSimStateData &data) {
            for (const char *id : {"key-a", "key-b", "key-c"})
                data.content.deleteKeys({id}, data.player);
        });
        CContentBrowserWidget *page = enter(CContentBrowserWidget::KdmTab);
        QVERIFY(page);
        auto *select = page->findChild<QPushButton *>(QStringLiteral("m_btnSelectMultiple"));
        auto *remove = page->findChild<QPushButton *>(QStringLiteral("m_btnDelete"));
        QCOMPARE(page->kdmList()->getRowCount(), 0);
        QVERIFY(!select->isEnabled());
        page->slotSelectMultiple(true);
        QVERIFY(remove->isVisible());
        QVERIFY(!remove->isEnabled());
        QVERIFY(!select->isEnabled());

        // A tab change ends it.
        QSignalSpy cpls(page->cplList(), &CCplWidget::signalViewRefreshed);
        page->tabs()->setCurrentIndex(CContentBrowserWidget::CplTab);
        QVERIFY(cpls.wait(10000));
        QVERIFY(!remove->isVisible());
        QVERIFY(select->isEnabled());
        QVERIFY(!select->isChecked());
        select->click();
        QVERIFY(page->cplList()->view()->isColumnHidden(0) == false);
        m_console->grab(QStringLiteral("content-selection"));
        // A refresh keeps it, with its ticks.
        check(page, CContentBrowserWidget::CplTab, {"cpl-b"});
        QVERIFY(m_console->click(QStringLiteral("m_btnRefresh")));
        QVERIFY(cpls.wait(10000));
        QVERIFY(remove->isVisible() && remove->isEnabled());
        QVERIFY(select->isChecked());
        QVERIFY(!page->cplList()->view()->isColumnHidden(0));
        QCOMPARE(checkedIds(page, CContentBrowserWidget::CplTab), QStringList({"cpl-b"}));
        // Leaving the page ends it.
        QVERIFY(remove->isVisible());
        m_console->pages()->slotShowCurrentWidget(player_widget_index);
        QVERIFY(m_console->waitForPage(player_widget_index));
        QVERIFY(!select->isChecked());
        QVERIFY(page->cplList()->view()->isColumnHidden(0));
    }

    // A composition list change time that moves fetches the list once.
    void cplChangeTime()
    {
        CContentBrowserWidget *page = enter(CContentBrowserWidget::ShowTab);
        QVERIFY(page);
        QVERIFY(m_console->waitForStatusAnswered());
        const std::size_t before = m_console->requestCount("GetCplList");
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(m_console->requestCount("GetCplList"), before);
        m_console->sim().state().access([](CSimStateData &data) { data.mainStatus.changes.cplList += 7; });
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForRequest("GetCplList", before + 1));
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(m_console->requestCount("GetCplList"), before + 1);
    }

    void diskSpace_data()
    {
        QTest::addColumn<quint64>("used");
        QTest::addColumn<quint64>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maximum");
        QTest::newRow("sizes") << quint64(120500000000ull) << quint64(1800000000000ull)
                               << "120.50 / 1800.00 GB" << int(1800.0 * 1024);
        QTest::newRow("no storage") << quint64(0) << quint64(0) << "0.00 / 0.00 GB" << -1;
    }
    void diskSpace()
    {
        QFETCH(quint64, used);
        QFETCH(quint64, total);
        QFETCH(QString, text);
        QFETCH(int, maximum);
        CContentBrowserWidget *page = enter(CContentBrowserWidget::ShowTab);
        QVERIFY(page);
        const int before = page->diskSpaceBar()->maximum();
        m_console->sim().state().access([&](CSimStateData &data) {
            data.mainStatus.localStorageUsedSizeInBytes = used;
            data.mainStatus.localStorageTotalSizeInBytes = total;
        });
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        QTRY_COMPARE(page->diskSpaceLabel()->text(), text);
        QCOMPARE(page->diskSpaceBar()->maximum(), maximum < 0 ? before : maximum);
    }

    // The key list: "Default" by composition in both orders, the sound
    // filter, select all under a filter, and selection mode unchecking all.
    void keys()
    {
        CContentBrowserWidget *page = enter(CContentBrowserWidget::KdmTab);
        QVERIFY(page);
        CKdmWidget *list = page->kdmList();
        auto ids = [&] {
            QStringList out;
            const QAbstractItemModel *model = list->view()->model();
            for (int row = 0; row < model->rowCount(); ++row)
                out << model->index(row, CCustomKdmItemModel::IdColumn).data().toString();
            return out;
        };
        QCOMPARE(ids(), QStringList({"key-b", "key-c", "key-a"}));
        list->findChild<QPushButton *>(QStringLiteral("m_sortingOrderButton"))->click();
        QCOMPARE(ids(), QStringList({"key-a", "key-c", "key-b"}));
        m_console->grab(QStringLiteral("content-keys"));

        auto *filter = list->findChild<QComboBox *>(QStringLiteral("m_filterCombo"));
        filter->setCurrentIndex(3);
        auto *sound = list->findChild<QComboBox *>(QStringLiteral("m_showImmersiveCombo"));
        QVERIFY(sound->isVisible());
        sound->setCurrentIndex(0);
        QCOMPARE(ids(), QStringList({"key-b"}));
        sound->setCurrentIndex(1);
        QCOMPARE(ids(), QStringList({"key-a", "key-c"}));

        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        QVERIFY(m_console->click(QStringLiteral("m_selectAllButton")));
        CCustomKdmItemModel *model = list->getKdmModel();
        auto checkedIds = [&] {
            QStringList out;
            for (int row = 0; row < model->rowCount(); ++row)
                if (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                    out << model->index(row, CCustomKdmItemModel::IdColumn).data().toString();
            out.sort();
            return out;
        };
        QCOMPARE(checkedIds(), QStringList({"key-a", "key-c"}));
        QVERIFY(page->findChild<QPushButton *>(QStringLiteral("m_btnDelete"))->isEnabled());
        // Leaving and entering selection mode unchecks every key.
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        QCOMPARE(checkedIds(), QStringList());
    }

    // One key deleted from its menu goes through the conflict dialog.
    void singleKeyDelete()
    {
        CContentBrowserWidget *page = enter(CContentBrowserWidget::KdmTab);
        QVERIFY(page);
        CKdmWidget *list = page->kdmList();
        const QAbstractItemModel *model = list->view()->model();
        list->view()->setCurrentIndex(model->index(0, CCustomKdmItemModel::HtmlColumn));
        const QString id = model->index(0, CCustomKdmItemModel::IdColumn).data().toString();
        {
            auto yes = m_console->answerNextMessageBox(QStringLiteral("Yes"));
            list->slotDeleteKey();
            QVERIFY(yes->pressed());
        }
        // One key goes as the engine's single-key delete, not as a list.
        QVERIFY(m_console->waitForRequest("GetDeleteKdmErrors"));
        QVERIFY(m_console->waitForRequest("DeleteKdm"));
        const auto deletes = m_console->sim().requestLog().entriesFor("DeleteKdm");
        QCOMPARE(int(deletes.size()), 1);
        QVERIFY(QString::fromStdString(deletes.front().body).contains(id));
        QCOMPARE(m_console->requestCount("DeleteKdmList"), std::size_t(0));
    }

    // The page at 800 x 600 in the longer languages.
    void pageInLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("Japanese") << "jp";
    }
    void pageInLanguages()
    {
        QFETCH(QString, language);
        QVERIFY2(ConsoleHarness::restartIn(m_console, language), qPrintable(m_console->error()));
        putContent();
        CContentBrowserWidget *page = enter(CContentBrowserWidget::KdmTab);
        QVERIFY(page);
        QVERIFY(m_console->click(QStringLiteral("m_btnSelectMultiple")));
        // What the operator sees: once the layouts have taken the change.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        m_console->grab(QStringLiteral("content-keys-") + language);
        QVERIFY(page->findChild<QPushButton *>(QStringLiteral("m_btnSelectMultiple"))->isChecked());
        // The disk space in the corner stays whole within the tab bar's row.
        const QWidget *corner = page->tabs()->cornerWidget(Qt::TopRightCorner);
        const QWidget *bar = page->tabs()->tabBar();
        const QRect disk(page->diskSpaceBar()->mapTo(page->tabs(), QPoint(0, 0)), page->diskSpaceBar()->size());
        QVERIFY2(corner->geometry().contains(disk) && disk.bottom() <= bar->geometry().bottom()
                && page->tabs()->rect().contains(disk),
            qPrintable(QStringLiteral("disk %1,%2 %3x%4, corner right %5")
                           .arg(disk.x()).arg(disk.y()).arg(disk.width()).arg(disk.height())
                           .arg(corner->geometry().right())));
        // The caption and the value are whole inside the tab widget, also
        // after the selection mode's Delete button widened the corner.
        for (const char *name : {"m_diskSpaceCaption", "m_diskSpaceValue"}) {
            const auto *label = page->findChild<QLabel *>(QLatin1String(name));
            QVERIFY(label);
            const QRect shown(label->mapTo(page->tabs(), QPoint(0, 0)), label->size());
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width()
                    && page->tabs()->rect().contains(shown),
                qPrintable(QStringLiteral("%1 needs %2, has %3 at %4")
                               .arg(label->text())
                               .arg(label->fontMetrics().horizontalAdvance(label->text()))
                               .arg(label->width())
                               .arg(shown.x())));
        }
    }

    // The composition list in the languages of other scripts: every
    // character the page shows has a glyph in the font that draws it.
    void compositionListGlyphs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Japanese") << "jp";
        QTest::newRow("Russian") << "ru";
    }
    void compositionListGlyphs()
    {
        QFETCH(QString, language);
        QVERIFY2(ConsoleHarness::restartIn(m_console, language), qPrintable(m_console->error()));
        putContent();
        CContentBrowserWidget *page = enter(CContentBrowserWidget::CplTab);
        QVERIFY(page);
        QCoreApplication::processEvents();
        m_console->grab(QStringLiteral("content-compositions-") + language);
        const QList<int> rowTexts{Qt::DisplayRole, TitleRole, MetaDataRole};
        const QList<VisibleText> texts = visibleTexts(m_console->window(), rowTexts);
        const QString caption = QCoreApplication::translate("CContentBrowserWidget", "Disk space:");
        QVERIFY2(caption != QLatin1String("Disk space:"), qPrintable(caption));
        QVERIFY(std::any_of(texts.begin(), texts.end(),
            [&](const VisibleText &shown) { return shown.text == caption; }));
        QVERIFY(std::any_of(texts.begin(), texts.end(),
            [](const VisibleText &shown) { return shown.text == QLatin1String("Alps"); }));
        const QStringList missing = textsWithMissingGlyphs(m_console->window(), rowTexts);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    }

    // While the Shows tab is shown, the Clips list sorts, groups and
    // expands its rows from the event loop after each answer: its view holds
    // them before the tab is shown, and the show sorts nothing again. A
    // changed list and a deletion while hidden reach the rows at once.
    void clipsSortWhileHidden()
    {
        CContentBrowserWidget *page = enter(CContentBrowserWidget::ShowTab);
        QVERIFY(page);
        CContentBrowserCplWidget *clips = page->cplList();
        const int tab = CContentBrowserWidget::CplTab;
        const auto settledHidden = [&](const QStringList &ids) {
            QTRY_VERIFY(!clips->settlePending());
            QVERIFY(!clips->isVisible());
            QCOMPARE(shownIds(page, tab), ids);
            const QAbstractItemModel *shown = clips->view()->model();
            QCOMPARE(shown->rowCount(), 1); // the features' group
            QVERIFY(clips->view()->isExpanded(shown->index(0, 0)));
        };
        settledHidden({"cpl-a", "cpl-c", "cpl-b"}); // Alpha, Alps, Beta

        m_console->sim().state().access([](CSimStateData &data) {
            data.content.putComposition(composition("cpl-d", "Aardvark"));
            data.content.deleteCompositions({"cpl-b"}, false, data.player);
        });
        QSignalSpy refreshed(clips, &CCplWidget::signalViewRefreshed);
        clips->refreshModel();
        QVERIFY(refreshed.wait(10000));
        settledHidden({"cpl-d", "cpl-a", "cpl-c"});
        // The server's word on a delete takes the row off the hidden list.
        clips->getCplModel()->notifyCplDelete(0, QStringLiteral("cpl-c"));
        QCOMPARE(shownIds(page, tab), QStringList({"cpl-d", "cpl-a"}));

        page->tabs()->setCurrentIndex(tab);
        QVERIFY(clips->isVisible());
        QCOMPARE(shownIds(page, tab), QStringList({"cpl-d", "cpl-a"}));
        QVERIFY(clips->view()->isExpanded(clips->view()->model()->index(0, 0)));
    }

    // The page shows its current tab first: the Clips and Keys lists enter
    // the window from the event loop, in its style, and settle hidden there.
    // A tab chosen in the turn that made the page has its list at once.
    void hiddenTabsTakeTheirListsLater()
    {
        QVERIFY(m_console->login(QStringLiteral("admin"), ConsoleHarness::AdminPassword));
        QVERIFY(m_console->click(QStringLiteral("m_contentBrowserButton")));
        auto *page = static_cast<CContentBrowserWidget *>(m_console->pages()->page(content_widget_index));
        QTabWidget *tabs = page->tabs();
        QCOMPARE(tabs->currentIndex(), int(CContentBrowserWidget::ShowTab));
        QCOMPARE(page->showList()->parentWidget()->parentWidget(), tabs);
        QVERIFY(!page->cplList()->parentWidget());
        QVERIFY(!page->kdmList()->parentWidget());

        tabs->setCurrentIndex(CContentBrowserWidget::KdmTab);
        QCOMPARE(page->kdmList()->parentWidget(), tabs->currentWidget());
        QCOMPARE(tabs->currentWidget()->findChild<CCustomView *>(), page->kdmList()->view());
        QVERIFY(!page->cplList()->parentWidget());
        QVERIFY(m_console->waitForPage(content_widget_index));
        QVERIFY(page->kdmList()->isVisible());

        QTRY_COMPARE(page->cplList()->parentWidget(), tabs->widget(CContentBrowserWidget::CplTab));
        QCOMPARE(page->cplList()->style(), page->style());
        QTRY_COMPARE(shownIds(page, CContentBrowserWidget::CplTab), QStringList({"cpl-a", "cpl-c", "cpl-b"}));
        QTRY_VERIFY(!page->cplList()->settlePending());
        QVERIFY(!page->cplList()->isVisible());
        tabs->setCurrentIndex(CContentBrowserWidget::CplTab);
        QVERIFY(page->cplList()->isVisible());
    }

    // The lists out of sight (the tabs not chosen, the other pages), once
    // in and sorted, leave the event loop alone: nothing a list puts off
    // while hidden asks for itself again turn after turn, whether it was
    // shown before or not.
    void hiddenListsSettleToIdle()
    {
        CContentBrowserWidget *page = enter(CContentBrowserWidget::KdmTab);
        QVERIFY(page);
        QTRY_VERIFY(page->cplList()->parentWidget());
        QTRY_VERIFY(!page->cplList()->settlePending() && !page->showList()->settlePending());
        // The pages made in the turns after the login are made and polished,
        // and their lists have taken their places once.
        auto *pageTurns = m_console->pages()->findChild<QTimer *>(QStringLiteral("pageTurns"));
        QVERIFY(pageTurns);
        QTRY_VERIFY(!pageTurns->isActive());
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QVERIFY(!page->cplList()->isVisible() && !page->showList()->isVisible());
        QueuedCallCounter calls;
        QStringList hidden;
        for (QWidget *top : QApplication::topLevelWidgets())
            for (CCustomView *view : top->findChildren<CCustomView *>())
                if (!view->isVisible()) {
                    view->installEventFilter(&calls);
                    for (QTimer *timer : view->findChildren<QTimer *>())
                        timer->installEventFilter(&calls);
                    hidden << view->objectName();
                }
        QVERIFY2(hidden.size() >= 2, qPrintable(hidden.join(QLatin1Char(' '))));
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QVERIFY2(calls.called.isEmpty(), qPrintable(calls.called.join(QLatin1Char(' '))));
    }

    // A list sorted while hidden is not sorted again by its show when
    // nothing changed since.
    void clipsShowSortsNothingAgain()
    {
        CContentBrowserWidget *page = enter(CContentBrowserWidget::ShowTab);
        QVERIFY(page);
        CContentBrowserCplWidget *clips = page->cplList();
        QTRY_VERIFY(!clips->settlePending());
        QSignalSpy resorted(clips->view()->model(), &QAbstractItemModel::layoutChanged);
        page->tabs()->setCurrentIndex(CContentBrowserWidget::CplTab);
        QVERIFY(clips->isVisible());
        QCOMPARE(resorted.count(), 0);
        QCOMPARE(shownIds(page, CContentBrowserWidget::CplTab), QStringList({"cpl-a", "cpl-c", "cpl-b"}));
    }


private:
    // Three shows, compositions and keys whose titles sort and filter apart.
    void putContent()
    {
        m_console->sim().state().access([](CSimStateData &data) {
            data.content.putShow(show("show-a", "Alpha show"));
            data.content.putShow(show("show-b", "Beta show"));
            data.content.putShow(show("show-c", "Alps show"));
            data.content.putComposition(composition("cpl-a", "Alpha"));
            data.content.putComposition(composition("cpl-b", "Beta"));
            data.content.putComposition(composition("cpl-c", "Alps"));
            data.content.putKey(key("key-a", "Alpha key", "cpl-c"));
            data.content.putKey(key("key-b", "Beta key", "cpl-a", true));
            data.content.putKey(key("key-c", "Alps key", "cpl-b"));
        });
    }

    // Logs in, opens the content page and the tab, and waits for its list.
    CContentBrowserWidget *enter(int tab, const QString &user = QStringLiteral("admin"),
        const QString &password = QString::fromLatin1(ConsoleHarness::AdminPassword))
    {
        if (!m_console->login(user, password))
            return nullptr;
        auto *page = static_cast<CContentBrowserWidget *>(m_console->pages()->page(content_widget_index));
        if (!m_console->click(QStringLiteral("m_contentBrowserButton"))
            || !m_console->waitForPage(content_widget_index))
            return nullptr;
        if (!QTest::qWaitFor([&] { return !page->progressIndicator()->isVisible(); }, 10000))
            return nullptr;
        if (tab != page->tabs()->currentIndex()) {
            QSignalSpy refreshed(page->list(tab), SIGNAL(signalViewRefreshed()));
            page->tabs()->setCurrentIndex(tab);
            if (!refreshed.wait(10000))
                return nullptr;
        }
        if (!QTest::qWaitFor(
                [&] { return shownIds(page, tab).size() == 3 || tab == CContentBrowserWidget::KdmTab; },
                10000))
            return nullptr;
        return page;
    }

    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsoleContentBrowser)
#include "tst_consolecontentbrowser.moc"
