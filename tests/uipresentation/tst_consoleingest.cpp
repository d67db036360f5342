// The ingest page in the whole console against the simulator, with the two
// storages of the demo ("beta" and "Alpha"): the source combo, checks and
// scans of one and of all sources with their parse options, the filters and
// sorts of the Storage tab, its row menu, a ticked composition ingested to
// its end, the disk gauge and its after-ingest mark, the queue's refusals,
// the page changes that keep or end a scan, and the page's right.
#include "CApplication.h"
#include "CCentralWidget.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserWidget.h"
#include "CCredentialManager.h"
#include "CCustomComboBox.h"
#include "CCustomContextMenuAction.h"
#include "CCustomContextMenu.h"
#include "CCustomProgressBar.h"
#include "CCustomView.h"
#include "CIngestJobRow.h"
#include "CIngestWidget.h"
#include "CMainWindow.h"
#include "CModelFactory.h"
#include "CNewIngestModel.h"
#include "CNewIngestRow.h"
#include "CNewIngestWidget.h"
#include "CNotificationManager.h"
#include "CNotificationWidget.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GrabSaver.h"
#include "GuiTestMain.h"
#include "PageIndexes.h"
#include "SettingsFile.h"
#include "StorageScan.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <tuple>

using namespace PendrelTest;
using namespace smsConstants;

namespace {

const std::string BetaUrl = "nfs://beta/dcp";
const std::string AlphaUrl = "usb://sdc1";
constexpr std::uint64_t MiB = 1048576;

CSimComposition composition(const std::string &id, const std::string &title, const std::string &kind,
    std::uint64_t size = 2000000000, bool immersive = false)
{
    CSimComposition cpl;
    cpl.id = id;
    cpl.title = title;
    cpl.contentKind = kind;
    cpl.durationInMilliseconds = 60000;
    cpl.durationInFrames = 1440;
    cpl.totalSizeInBytes = size;
    cpl.hasImmersiveSoundTrack = immersive;
    return cpl;
}

CSimKey key(const std::string &id, const std::string &cplId, std::int64_t before, std::int64_t after,
    unsigned int error = 0, bool immersive = false)
{
    CSimKey kdm;
    kdm.id = id;
    kdm.title = "KDM " + id;
    kdm.cplId = cplId;
    kdm.notValidBefore = before;
    kdm.notValidAfter = after;
    kdm.error = error;
    kdm.totalSizeInBytes = 9800;
    if (immersive)
        kdm.matchingCertificateKind = CSimKey::ImmersiveSoundRendererKind;
    return kdm;
}

CSimShow show(const std::string &id, const std::string &title)
{
    CSimShow show;
    show.summary.id = id;
    show.summary.title = title;
    show.playlist = "<ShowPlaylist/>";
    return show;
}

// The demo's storages: beta holds a feature of 100 MiB, a trailer, an
// advertisement with "/" in its title, a feature already on the server,
// keys of validity 1, 2, 0, 6 and 7 and a show; Alpha a teaser with
// immersive sound, a PSA, a test and an ident composition, an immersive-
// sound key and a show. The built-in USB disk goes.
void putStorages(CSimStateData &data, std::int64_t now)
{
    constexpr std::int64_t Day = 86400;
    CSimExternalStorage beta;
    beta.url = BetaUrl;
    beta.name = "beta";
    beta.totalSizeInBytes = 4000000000000;
    beta.usedSizeInBytes = 1200000000000;
    const CSimComposition present = composition("beta-present", "Lighthouse_FTR", "feature");
    beta.items = {CSimStorageItem::of(composition("beta-feature", "Harbour Lights_FTR", "feature", 100 * MiB)),
        CSimStorageItem::of(composition("beta-trailer", "Harbour Lights_TLR", "trailer")),
        CSimStorageItem::of(composition("beta-advert", "Soda/Pop_ADV", "advertisement")),
        CSimStorageItem::of(present),
        CSimStorageItem::of(key("key-valid", "beta-feature", now - 2 * Day, now + 30 * Day)),
        CSimStorageItem::of(key("key-near", "beta-feature", now - 2 * Day, now + 3600)),
        CSimStorageItem::of(key("key-expired", "beta-feature", now - 40 * Day, now - 10 * Day)),
        CSimStorageItem::of(key("key-refused", "beta-feature", now - 2 * Day, now + 30 * Day, 10736)),
        CSimStorageItem::of(key("key-future", "beta-feature", now + 7 * Day, now + 37 * Day)),
        CSimStorageItem::of(show("beta-show", "Harbour evening"))};
    CSimExternalStorage alpha;
    alpha.url = AlphaUrl;
    alpha.name = "Alpha";
    alpha.totalSizeInBytes = 2000000000000;
    alpha.items = {CSimStorageItem::of(composition("alpha-teaser", "Comet_TSR", "teaser", 900000000, true)),
        CSimStorageItem::of(composition("alpha-psa", "Quiet Please_PSA", "psa")),
        CSimStorageItem::of(composition("alpha-test", "Sync Check_TST", "test")),
        CSimStorageItem::of(composition("alpha-ident", "Studio_IDT", "ident")),
        CSimStorageItem::of(key("key-immersive", "alpha-teaser", now - Day, now + 60 * Day, 0, true)),
        CSimStorageItem::of(show("alpha-show", "Comet matinee"))};
    // Issue dates a minute apart, newest first in the order above: neither
    // the ids' nor the titles' order.
    std::int64_t issued = now - Day;
    for (std::vector<CSimStorageItem> *items : {&beta.items, &alpha.items}) {
        for (CSimStorageItem &item : *items) {
            item.setIssueDate(issued);
            issued -= 60;
        }
    }
    data.removeExternalStorage("usb://sdb1", now);
    data.addExternalStorage(beta, now);
    data.addExternalStorage(alpha, now);
    data.content.putComposition(present);
    data.content.publishTo(data.player);
}

QStringList shownIds(CNewIngestWidget *tab)
{
    QStringList ids;
    const QAbstractItemModel *model = tab->view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->index(row, CNewIngestRow::IdColumn).data().toString();
    return ids;
}

QStringList shownTitles(CNewIngestWidget *tab)
{
    QStringList titles;
    const QAbstractItemModel *model = tab->view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        titles << model->index(row, CNewIngestRow::TitleColumn).data().toString();
    return titles;
}

// In the list's own order: case-insensitive.
QStringList sorted(QStringList list, bool descending = false)
{
    std::sort(list.begin(), list.end(), [descending](const QString &a, const QString &b) {
        const int order = QString::compare(a, b, Qt::CaseInsensitive);
        return descending ? order > 0 : order < 0;
    });
    return list;
}

QString parseBody(CSimulator &sim, std::size_t n)
{
    const std::vector<CSimRequestEntry> entries = sim.requestLog().entriesFor("ParseExternalStorage");
    return n < entries.size() ? QString::fromStdString(entries[n].body) : QString();
}

// The options a parse request carried: depth, MXF files, asset-map folders.
// Counts the times the watched widget is shown.
struct ShowCounter : QObject
{
    explicit ShowCounter(int *count) : m_count(count) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++*m_count;
        return false;
    }
    int *m_count;
};

QString optionsOf(const QString &body)
{
    auto element = [&body](const QString &name) {
        const QRegularExpression pattern(name + QStringLiteral(">([^<]*)<"));
        const QRegularExpressionMatch match = pattern.match(body);
        return match.hasMatch() ? match.captured(1) : QStringLiteral("?");
    };
    return element(QStringLiteral("MaximumFolderDepth")) + QLatin1Char(' ') + element(QStringLiteral("AreMxfFilesParsed"))
        + QLatin1Char(' ') + element(QStringLiteral("AreAssetmapSubFoldersParsed"));
}

} // namespace

class TestConsoleIngest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        writeSettingsFile({});
        m_console = std::make_unique<ConsoleHarness>();
        QVERIFY2(m_console->started(), qPrintable(m_console->error()));
        seedStorages();
    }
    void cleanup()
    {
        m_console.reset();
        writeSettingsFile({});
        CApplication::loadLanguageSettings(QStringLiteral("en"));
    }

    // The sources by upper-cased name; a choice checks the storage (which
    // the server has never parsed, so the console parses it) and shows its
    // items; the same choice again sends nothing; Scan on "Select a source"
    // clears the rows and sends nothing.
    void chooseASource()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = page->storageTab();
        QStringList entries;
        for (int i = 0; i < tab->sourceCombo()->count(); ++i)
            entries << tab->sourceCombo()->itemText(i);
        QCOMPARE(entries, QStringList({"Select a source", "Alpha", "beta", "Scan all sources"}));

        choose(tab, 2);
        QVERIFY(m_console->waitForRequest("GetExternalStorageParsingStatus"));
        QVERIFY(finishParse());
        QCOMPARE(sorted(shownIds(tab)),
            sorted({"beta-feature", "beta-trailer", "beta-advert", "beta-present", "key-valid", "key-near",
                "key-expired", "key-refused", "key-future", "beta-show"}));
        QCOMPARE(tab->getParsingState(), 3);
        const auto checks = m_console->sim().requestLog().entriesFor("GetExternalStorageParsingStatus");
        QVERIFY(QString::fromStdString(checks.front().body).contains(QString::fromStdString(BetaUrl)));

        const std::size_t requests = storageRequests();
        choose(tab, 2);
        QVERIFY(settle());
        QCOMPARE(storageRequests(), requests);

        tab->sourceCombo()->setCurrentIndex(0);
        tab->slotScanExternalStorageButtonClicked();
        QCOMPARE(tab->view()->model()->rowCount(), 0);
        QVERIFY(settle());
        QCOMPARE(storageRequests(), requests);
    }

    // A storage list answer that repeats what the combo holds (the main
    // status after a parse, or any other ask) keeps the operator's source,
    // its listing and its Scan button; entering the page asks for the list
    // once. A source that is gone from a later answer is no longer offered.
    void aRepeatedStorageListKeepsTheChosenSource()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = page->storageTab();
        auto *scan = tab->findChild<QPushButton *>(QStringLiteral("m_scanExternalStorageButton"));
        QVERIFY(scan);
        const std::size_t listsOnEntry = m_console->requestCount("GetExternalStorageList");
        QVERIFY(settle());
        QVERIFY(settle());
        QCOMPARE(m_console->requestCount("GetExternalStorageList"), listsOnEntry);

        choose(tab, 2);
        QVERIFY(finishParse());
        QCOMPARE(tab->view()->model()->rowCount(), 10);
        QVERIFY(scan->isEnabled());
        CNewIngestModel *model = CModelFactory::instance()->getNewIngestModel();
        for (int ask = 0; ask < 2; ++ask) {
            QSignalSpy answered(model, qOverload<>(&CNewIngestModel::signalExternalStorageList));
            if (ask == 0)
                QVERIFY(settle()); // the status after the parse
            if (answered.isEmpty())
                model->getExternalStorages();
            QVERIFY(answered.count() > 0 || answered.wait(10000));
            QCOMPARE(tab->sourceCombo()->currentIndex(), 2);
            QCOMPARE(tab->sourceCombo()->currentText(), QStringLiteral("beta"));
            QCOMPARE(tab->view()->model()->rowCount(), 10);
            QVERIFY(scan->isEnabled());
            QVERIFY(!tab->progressIndicator()->isVisible());
        }
        m_console->grab(QStringLiteral("ingest-source-kept"));
        // Choosing it again still sends nothing.
        const std::size_t requests = storageRequests();
        choose(tab, 2);
        QVERIFY(settle());
        QCOMPARE(storageRequests(), requests);

        // Alpha goes: beta stays chosen at its new place. Then beta goes.
        QSignalSpy answered(model, qOverload<>(&CNewIngestModel::signalExternalStorageList));
        m_console->sim().state().access([this](CSimStateData &data) {
            data.removeExternalStorage(AlphaUrl, std::int64_t(m_console->sim().clock().nowSeconds()) + 1);
        });
        QVERIFY(settle());
        QVERIFY(answered.count() > 0 || answered.wait(10000));
        QCOMPARE(tab->sourceCombo()->count(), 3);
        QCOMPARE(tab->sourceCombo()->currentText(), QStringLiteral("beta"));
        QCOMPARE(tab->view()->model()->rowCount(), 10);
        answered.clear();
        m_console->sim().state().access([this](CSimStateData &data) {
            data.removeExternalStorage(BetaUrl, std::int64_t(m_console->sim().clock().nowSeconds()) + 2);
        });
        QVERIFY(settle());
        QVERIFY(answered.count() > 0 || answered.wait(10000));
        QVERIFY(tab->sourceCombo()->findText(QStringLiteral("beta")) < 0);
        QCOMPARE(tab->sourceCombo()->currentIndex(), tab->sourceCombo()->count() > 0 ? 0 : -1);
    }

    // Scan on "Scan all sources" parses both storages anew in combo order;
    // the rows add up and the label names the second source; the count
    // label sums the sources' files; the indicator and Stop show until the
    // last storage is scanned.
    void scanAllSources()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = page->storageTab();
        choose(tab, 1);
        QVERIFY(finishParse());
        tab->sourceCombo()->setCurrentIndex(3);
        const std::size_t parsesBefore = m_console->requestCount("ParseExternalStorage");
        tab->slotScanExternalStorageButtonClicked();
        QVERIFY(m_console->waitForRequest("ParseExternalStorage", parsesBefore + 1));
        QVERIFY(finishParse());
        QVERIFY(m_console->waitForRequest("ParseExternalStorage", parsesBefore + 2));
        QCOMPARE(tab->scanningLabel()->text(), QStringLiteral("Scanning: beta"));
        // The second storage's scan shows as the first one's did.
        QVERIFY(tab->progressIndicator()->isVisible());
        QVERIFY(tab->stopButton()->isVisible());
        QVERIFY(finishParse());
        QVERIFY(!tab->progressIndicator()->isVisible());
        QVERIFY(!tab->stopButton()->isVisible());
        QVERIFY(parseBody(m_console->sim(), parsesBefore).contains(QString::fromStdString(AlphaUrl)));
        QVERIFY(parseBody(m_console->sim(), parsesBefore + 1).contains(QString::fromStdString(BetaUrl)));
        QTRY_COMPARE(tab->view()->model()->rowCount(), 16);
        QCOMPARE(tab->scanningLabel()->text(), QString());
        // Alpha 6 items + 4 other files, beta 10 + 4.
        QCOMPARE(tab->countLabel()->text(), QStringLiteral("24 / 24 "));
    }

    // The options of the parse requests: Quick scan reads the settings
    // group, keeps the previous options when the group is gone (the
    // defaults at first), and an unticked Quick scan asks for a full scan.
    void parseOptions()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = page->storageTab();
        CSimulator &sim = m_console->sim();
        // The settings page wrote its defaults when the console started.
        writeSettingsFile({});
        choose(tab, 1);
        QVERIFY(finishParse());
        QCOMPARE(optionsOf(parseBody(sim, 0)), QStringLiteral("10 true true"));

        writeSettingsFile({{"Ingest-ParsingOption/MaximumFolderDepth", "3"},
            {"Ingest-ParsingOption/AreMxfFilesParsed", "False"},
            {"Ingest-ParsingOption/AreAssetmapSubFoldersParsed", "True"}});
        tab->slotScanExternalStorageButtonClicked();
        QVERIFY(m_console->waitForRequest("ParseExternalStorage", 2));
        QVERIFY(finishParse());
        QCOMPARE(optionsOf(parseBody(sim, 1)), QStringLiteral("3 false true"));

        writeSettingsFile({});
        tab->slotScanExternalStorageButtonClicked();
        QVERIFY(m_console->waitForRequest("ParseExternalStorage", 3));
        QVERIFY(finishParse());
        QCOMPARE(optionsOf(parseBody(sim, 2)), QStringLiteral("3 false true"));

        writeSettingsFile({{"Ingest-ParsingOption/MaximumFolderDepth", "3"}});
        QVERIFY(m_console->click(QStringLiteral("m_quickScanPushButton")));
        tab->slotScanExternalStorageButtonClicked();
        QVERIFY(m_console->waitForRequest("ParseExternalStorage", 4));
        QCOMPARE(optionsOf(parseBody(sim, 3)), QStringLiteral("10 true true"));
    }

    // Filters and sorts over both storages' items.
    void filtersAndSorts_data()
    {
        QTest::addColumn<int>("primary");
        QTest::addColumn<int>("secondary");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("ids");
        const QStringList keys {"key-valid", "key-near", "key-expired", "key-refused", "key-future", "key-immersive"};
        QTest::newRow("none") << 0 << 0 << QString() << QStringList();
        QTest::newRow("shows") << 1 << 0 << QString() << QStringList({"beta-show", "alpha-show"});
        QTest::newRow("all clips") << 2 << 0 << QString()
                                   << QStringList({"beta-feature", "beta-trailer", "beta-advert", "beta-present",
                                          "alpha-teaser", "alpha-psa", "alpha-test", "alpha-ident"});
        QTest::newRow("features") << 2 << 1 << QString() << QStringList({"beta-feature", "beta-present"});
        QTest::newRow("trailers and teasers") << 2 << 2 << QString() << QStringList({"beta-trailer", "alpha-teaser"});
        QTest::newRow("advertisements") << 2 << 3 << QString() << QStringList({"beta-advert"});
        QTest::newRow("other clips") << 2 << 4 << QString() << QStringList({"alpha-psa", "alpha-test"});
        QTest::newRow("all keys") << 3 << 0 << QString() << keys;
        QTest::newRow("valid keys") << 3 << 1 << QString() << QStringList({"key-valid", "key-near", "key-immersive"});
        QTest::newRow("invalid keys") << 3 << 2 << QString() << QStringList({"key-expired", "key-refused", "key-future"});
        QTest::newRow("title in any case") << 4 << 0 << "harbour" << QStringList({"beta-feature", "beta-trailer", "beta-show"});
        QTest::newRow("title across a slash") << 4 << 0 << "a/p" << QStringList({"beta-advert"});
        QTest::newRow("wildcards across a slash") << 4 << 0 << "s*/*_adv" << QStringList({"beta-advert"});
        QTest::newRow("bracket") << 4 << 0 << "[" << QStringList();
        QTest::newRow("immersive") << 5 << 0 << QString() << QStringList({"alpha-teaser", "key-immersive"});
    }
    void filtersAndSorts()
    {
        QFETCH(int, primary);
        QFETCH(int, secondary);
        QFETCH(QString, title);
        QFETCH(QStringList, ids);
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = scanAll(page);
        QVERIFY(tab);
        QVERIFY(tab->view()->isVisible());
        auto *primaryCombo = tab->findChild<QComboBox *>(QStringLiteral("m_comboBoxFilterPrimary"));
        QVERIFY(primaryCombo);
        primaryCombo->setCurrentIndex(primary);
        if (primary == 2 || primary == 3) {
            QComboBox *second = nullptr;
            for (QComboBox *combo : tab->findChildren<QComboBox *>(QStringLiteral("m_comboBoxFilterSecondary")))
                if (combo->isVisible())
                    second = combo;
            QVERIFY(second);
            second->setCurrentIndex(secondary);
        }
        if (primary == 4)
            tab->findChild<QLineEdit *>(QStringLiteral("m_filterEdit"))->setText(title);
        if (primary == 0) {
            QCOMPARE(shownIds(tab).size(), 16);
            QCOMPARE(tab->view()->emptyTableText(), QStringLiteral("No jobs to ingest"));
            return;
        }
        QCOMPARE(sorted(shownIds(tab)), sorted(ids));
        if (ids.isEmpty())
            QCOMPARE(tab->view()->emptyTableText(), QStringLiteral("Applied filter did not return any content"));
    }

    // "Valid" and "Invalid" list the keys ascending whatever the order
    // button shows; other filters keep the chosen order; "Issue date"
    // orders by item id.
    void sortOrders()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = scanAll(page);
        QVERIFY(tab);
        auto *sortCombo = tab->findChild<QComboBox *>(QStringLiteral("m_sortCombo"));
        sortCombo->setCurrentIndex(2);
        QVERIFY(m_console->click(QStringLiteral("m_sortingOrderButton")));
        QStringList titles = shownTitles(tab);
        const QStringList descending = sorted(titles, true);
        QCOMPARE(titles, descending);

        tab->findChild<QComboBox *>(QStringLiteral("m_comboBoxFilterPrimary"))->setCurrentIndex(3);
        QComboBox *keys = nullptr;
        for (QComboBox *combo : tab->findChildren<QComboBox *>(QStringLiteral("m_comboBoxFilterSecondary")))
            if (combo->isVisible())
                keys = combo;
        QVERIFY(keys);
        QCOMPARE(shownTitles(tab), descending.filter(QStringLiteral("KDM")));
        for (int entry : {1, 2}) {
            keys->setCurrentIndex(entry);
            titles = shownTitles(tab);
            QCOMPARE(titles.size(), 3);
            QCOMPARE(titles, sorted(titles));
        }

        tab->findChild<QComboBox *>(QStringLiteral("m_comboBoxFilterPrimary"))->setCurrentIndex(0);
        sortCombo->setCurrentIndex(1);
        // By issue date, newest first: the storages' order in putStorages.
        const QStringList listOrder {"beta-feature", "beta-trailer", "beta-advert", "beta-present", "key-valid",
            "key-near", "key-expired", "key-refused", "key-future", "beta-show", "alpha-teaser", "alpha-psa",
            "alpha-test", "alpha-ident", "key-immersive", "alpha-show"};
        const QStringList shown = shownIds(tab);
        QStringList newestFirst;
        for (const QString &id : listOrder)
            if (shown.contains(id))
                newestFirst << id;
        QVERIFY(newestFirst.size() > 10);
        QCOMPARE(shown, newestFirst);
        QVERIFY(m_console->click(QStringLiteral("m_sortingOrderButton")));
        std::reverse(newestFirst.begin(), newestFirst.end());
        QCOMPARE(shownIds(tab), newestFirst);
    }

    // Default orders the rows by kind, then by id (a key's by its
    // composition's), then by certificate, in one change of the list's
    // layout.
    void defaultSortIsOneArrangement()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = scanAll(page);
        QVERIFY(tab);
        auto *sortCombo = tab->findChild<QComboBox *>(QStringLiteral("m_sortCombo"));
        sortCombo->setCurrentIndex(2);
        const QAbstractItemModel *shown = tab->view()->model();
        QSignalSpy arranged(shown, &QAbstractItemModel::layoutChanged);
        sortCombo->setCurrentIndex(0);
        QCOMPARE(arranged.count(), 1);
        using Keys = std::tuple<int, QString, int>;
        QList<Keys> keys;
        for (int row = 0; row < shown->rowCount(); ++row)
            keys << Keys(shown->index(row, CNewIngestRow::TypeColumn).data().toInt(),
                shown->index(row, CNewIngestRow::SortIdColumn).data().toString().toLower(),
                shown->index(row, CNewIngestRow::CertificateColumn).data().toInt());
        QCOMPARE(keys.size(), 16);
        QVERIFY(std::is_sorted(keys.cbegin(), keys.cend()));
    }

    // "Open in player" is offered for a composition still on the storage
    // to an operator with the right, and selects it from the storage.
    void openInPlayer()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = page->storageTab();
        choose(tab, 2);
        QVERIFY(finishParse());

        QVERIFY(openMenuOn(tab, QStringLiteral("beta-present")));
        QVERIFY(tab->cplMenu()->isVisible());
        QVERIFY(!tab->openInPlayerEntry()->isEnabled());
        tab->cplMenu()->hide();
        QVERIFY(openMenuOn(tab, QStringLiteral("key-valid")));
        QVERIFY(tab->itemMenu()->isVisible());
        tab->itemMenu()->hide();

        QVERIFY(openMenuOn(tab, QStringLiteral("beta-feature")));
        QVERIFY(tab->openInPlayerEntry()->isEnabled());
        tab->cplMenu()->hide();
        tab->slotPlayNowActionHandler();
        QVERIFY(m_console->waitForRequest("SelectFromUrl"));
        QVERIFY(m_console->waitForPage(player_widget_index));
        const auto selects = m_console->sim().requestLog().entriesFor("SelectFromUrl");
        QVERIFY(QString::fromStdString(selects.front().body).contains(QString::fromStdString(BetaUrl)));
        QTRY_VERIFY(m_console->sim().state().access([](const CSimStateData &data) {
            return data.player.selection() && data.player.selection()->id == "beta-feature";
        }));
    }

    // Without "ingest.playNow" the entry stays disabled: the right is read
    // each time the menu opens (here a user level without it); a role
    // change the server reports disables the whole page.
    void openInPlayerNeedsTheRight()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = page->storageTab();
        choose(tab, 2);
        QVERIFY(finishParse());
        CCredentialManager::getInstance()->setUserLevel(int(UserRoles::Anonymous));
        QVERIFY(openMenuOn(tab, QStringLiteral("beta-feature")));
        QVERIFY(!tab->openInPlayerEntry()->isEnabled());
        tab->cplMenu()->hide();
        CCredentialManager::getInstance()->setUserLevel(int(UserRoles::Administrator));
        QVERIFY(openMenuOn(tab, QStringLiteral("beta-feature")));
        QVERIFY(tab->openInPlayerEntry()->isEnabled());
        tab->cplMenu()->hide();

        m_console->sim().state().access(
            [](CSimStateData &data) { data.changeUserRole("admin", ns1__UserRole__Anonymous); });
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        QTRY_VERIFY(!page->isEnabled());
    }

    // Tick a composition, Ingest: one AddIngestJobs with it, the job queue
    // shows, the job runs (its progress from the main statuses) to "Ingest
    // complete", and the content page lists the composition. The gauge's
    // mark follows the ticked size.
    void ingestToTheEnd()
    {
        m_console->sim().state().access([](CSimStateData &data) {
            data.mainStatus.localStorageTotalSizeInBytes = 1800000000000;
            data.mainStatus.localStorageUsedSizeInBytes = 1500000000;
            data.ingest.setTransferSpeed(20 * MiB, 0);
        });
        CIngestWidget *page = enter();
        QVERIFY(page);
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(page->diskSpaceBar()->value(), 1536);
        QCOMPARE(page->diskSpaceLabel()->text(), QStringLiteral("1.50 / 1800.00 GB"));
        CNewIngestWidget *tab = page->storageTab();
        choose(tab, 2);
        QVERIFY(finishParse());
        QVERIFY(!m_console->button(QStringLiteral("m_startIngestButton")));
        QVERIFY(tick(tab, QStringLiteral("beta-feature")));
        QCOMPARE(page->diskSpaceBar()->getAfterIngestSize(), 1636);
        QVERIFY(!tick(tab, QStringLiteral("beta-present")));
        saveGrab(m_console->window(), QStringLiteral("ingest-storage"));
        page->tabs()->setCurrentIndex(CIngestWidget::JobsTab);
        QCOMPARE(page->diskSpaceBar()->getAfterIngestSize(), 1536);
        page->tabs()->setCurrentIndex(CIngestWidget::StorageTab);
        QCOMPARE(page->diskSpaceBar()->getAfterIngestSize(), 1636);

        QVERIFY(m_console->click(QStringLiteral("m_startIngestButton")));
        QVERIFY(m_console->waitForRequest("AddIngestJobs"));
        const auto adds = m_console->sim().requestLog().entriesFor("AddIngestJobs");
        QCOMPARE(int(adds.size()), 1);
        const QString body = QString::fromStdString(adds.front().body);
        QVERIFY(body.contains(QStringLiteral("beta-feature")));
        QVERIFY(!body.contains(QStringLiteral("beta-trailer")));
        QCOMPARE(page->tabs()->currentIndex(), int(CIngestWidget::JobsTab));

        QAbstractItemModel *jobs = page->queueView()->model();
        QVERIFY(m_console->pollTick());
        QTRY_COMPARE(jobs->rowCount(), 1);
        m_console->advanceClock(2000);
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        QTRY_COMPARE(jobs->index(0, CIngestJobRow::StateTextColumn).data().toString(), QStringLiteral("In progress..."));
        const QString running = jobs->index(0, CIngestJobRow::StateColumn).data().toString();
        m_console->advanceClock(1000);
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        QTRY_VERIFY(jobs->index(0, CIngestJobRow::StateColumn).data().toString() != running);
        m_console->grab(QStringLiteral("ingest-jobs-running"));
        m_console->advanceClock(5000);
        QVERIFY(m_console->pollTick());
        QTRY_COMPARE(
            jobs->index(0, CIngestJobRow::StateTextColumn).data().toString(), QStringLiteral("Ingest complete"));

        // "Cancel" on the completed job is refused here, with nothing sent.
        page->queueView()->setCurrentIndex(jobs->index(0, CIngestJobRow::TitleRolesColumn));
        {
            auto ok = m_console->answerNextMessageBox(QStringLiteral("Ok"));
            page->slotAbortActionHandler();
            QVERIFY(ok->pressed());
            QCOMPARE(ok->title(), QStringLiteral("Abort and delete"));
            QVERIFY(ok->texts().contains(QStringLiteral("Cannot abort this job.")));
        }
        QCOMPARE(m_console->requestCount("AbortIngestJobs"), std::size_t(0));

        QVERIFY(m_console->click(QStringLiteral("m_contentBrowserButton")));
        QVERIFY(m_console->waitForPage(content_widget_index));
        auto *content = static_cast<CContentBrowserWidget *>(m_console->pages()->page(content_widget_index));
        content->tabs()->setCurrentIndex(CContentBrowserWidget::CplTab);
        QTRY_VERIFY(contentHolds(content, QStringLiteral("beta-feature")));
    }

    // Select all ticks every row shown that can be ticked (not the feature
    // the server holds) and keeps a row ticked by hand, now hidden by the
    // title filter, ticked and counted; Ingest and the selected size
    // follow. Select none unticks every row, the hidden one too. The model
    // tells each in a single change of the check state alone, not one per
    // row. Ingest after select all again sends the rows shown alone.
    void selectAllAndNone()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = page->storageTab();
        // Select all is offered from a scan on.
        choose(tab, 2);
        QVERIFY(finishParse());
        tab->slotScanExternalStorageButtonClicked();
        QVERIFY(finishParse());
        QVERIFY(tick(tab, QStringLiteral("beta-advert")));
        tab->findChild<QComboBox *>(QStringLiteral("m_comboBoxFilterPrimary"))->setCurrentIndex(4);
        tab->findChild<QLineEdit *>(QStringLiteral("m_filterEdit"))->setText(QStringLiteral("harbour"));
        QCOMPARE(sorted(shownIds(tab)), sorted({"beta-feature", "beta-trailer", "beta-show"}));
        auto *selectAll = tab->findChild<QPushButton *>(QStringLiteral("m_selectAllButton"));
        auto *ingest = tab->findChild<QPushButton *>(QStringLiteral("m_startIngestButton"));
        QVERIFY(selectAll && selectAll->isEnabled() && ingest);
        QSignalSpy changed(CModelFactory::instance()->getNewIngestModel(), &QAbstractItemModel::dataChanged);
        const QStringList ticked = sorted({"beta-feature", "beta-trailer", "beta-show", "beta-advert"});
        const auto tickedIds = [] {
            QStringList ids;
            CNewIngestModel *model = CModelFactory::instance()->getNewIngestModel();
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->index(row, CNewIngestRow::CheckColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                    ids << model->index(row, CNewIngestRow::IdColumn).data().toString();
            }
            return sorted(ids);
        };

        for (const bool on : {true, false}) {
            changed.clear();
            selectAll->click();
            QCOMPARE(tickedIds(), on ? ticked : QStringList());
            QCOMPARE(changed.size(), 1);
            QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>({Qt::CheckStateRole}));
            QCOMPARE(ingest->isEnabled(), on);
            QCOMPARE(tab->getSelectedItemsSize(), on ? unsigned((100 * MiB + 2 * 2000000000ULL) / MiB) : 0u);
        }

        selectAll->click();
        QVERIFY(m_console->click(QStringLiteral("m_startIngestButton")));
        QVERIFY(m_console->waitForRequest("AddIngestJobs"));
        const QString body
            = QString::fromStdString(m_console->sim().requestLog().entriesFor("AddIngestJobs").front().body);
        for (const char *id : {"beta-feature", "beta-trailer", "beta-show"})
            QVERIFY2(body.contains(QLatin1String(id)), id);
        for (const char *id :
             {"beta-advert", "beta-present", "key-valid", "key-near", "key-expired", "key-refused", "key-future"})
            QVERIFY2(!body.contains(QLatin1String(id)), id);
    }

    // A refused AddIngestJobs is told once.
    void refusedIngest()
    {
        QVERIFY(m_console->sim().faults().add("AddIngestJobs", CSimFault::result(10502)));
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = page->storageTab();
        choose(tab, 2);
        QVERIFY(finishParse());
        QVERIFY(tick(tab, QStringLiteral("beta-trailer")));
        CNotificationWidget *told = CNotificationManager::instance()->persistentNotification();
        QVERIFY(told);
        int shown = 0;
        ShowCounter filter(&shown);
        told->installEventFilter(&filter);
        m_console->window()->activateWindow();
        QVERIFY(m_console->click(QStringLiteral("m_startIngestButton")));
        QVERIFY(m_console->waitForRequest("AddIngestJobs"));
        QTRY_COMPARE(shown, 1);
        QVERIFY(settle());
        QCOMPARE(shown, 1);
        told->removeEventFilter(&filter);
    }

    // The total of 0 leaves the gauge; the label still tells the used space.
    void noLocalStorage()
    {
        m_console->sim().state().access([](CSimStateData &data) {
            data.mainStatus.localStorageTotalSizeInBytes = 0;
            data.mainStatus.localStorageUsedSizeInBytes = 1500000000;
        });
        CIngestWidget *page = enter();
        QVERIFY(page);
        const int maximum = page->diskSpaceBar()->maximum();
        const int value = page->diskSpaceBar()->value();
        QVERIFY(m_console->pollTick());
        QVERIFY(m_console->waitForStatusAnswered());
        QCOMPARE(page->diskSpaceLabel()->text(), QStringLiteral("1.50 / 0.00 GB"));
        QCOMPARE(page->diskSpaceBar()->maximum(), maximum);
        QCOMPARE(page->diskSpaceBar()->value(), value);
    }

    // The property page keeps the scan; the content page ends it.
    void pageChanges()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = page->storageTab();
        choose(tab, 2);
        QVERIFY(m_console->waitForRequest("ParseExternalStorage"));
        CNewIngestModel *model = CModelFactory::instance()->getNewIngestModel();
        QTRY_VERIFY(fireTimer(model));
        QTRY_COMPARE(model->getParsingState(), 1);
        const std::size_t lists = m_console->requestCount("GetExternalStorageList");
        m_console->pages()->slotShowCurrentWidget(property_widget_index);
        QVERIFY(m_console->waitForPage(property_widget_index));
        m_console->pages()->slotShowCurrentWidget(ingest_widget_index);
        QVERIFY(m_console->waitForPage(ingest_widget_index));
        QCOMPARE(m_console->requestCount("GetExternalStorageList"), lists);
        QCOMPARE(m_console->requestCount("StopExternalStorageParsing"), std::size_t(0));
        QVERIFY(m_console->click(QStringLiteral("m_contentBrowserButton")));
        QVERIFY(m_console->waitForRequest("StopExternalStorageParsing"));
        QCOMPARE(tab->sourceCombo()->currentIndex(), 0);
    }

    // Leaving the page while all sources are checked ends the scan there:
    // the end of the first source's parse does not start the next one.
    void leavingEndsAScanOfAllSources()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = page->storageTab();
        choose(tab, 3);
        QVERIFY(m_console->waitForRequest("ParseExternalStorage"));
        CNewIngestModel *model = CModelFactory::instance()->getNewIngestModel();
        QTRY_VERIFY(fireTimer(model));
        QTRY_COMPARE(model->getParsingState(), 1);
        QVERIFY(m_console->click(QStringLiteral("m_contentBrowserButton")));
        QVERIFY(m_console->waitForRequest("StopExternalStorageParsing"));
        QVERIFY(settle());
        const auto parses = m_console->sim().requestLog().entriesFor("ParseExternalStorage");
        QCOMPARE(int(parses.size()), 1);
        QVERIFY(QString::fromStdString(parses.front().body).contains(QString::fromStdString(AlphaUrl)));
        for (const CSimRequestEntry &check :
            m_console->sim().requestLog().entriesFor("GetExternalStorageParsingStatus"))
            QVERIFY(!QString::fromStdString(check.body).contains(QString::fromStdString(BetaUrl)));
        QCOMPARE(tab->scanningLabel()->text(), QString());
    }

    // Leaving while the storage is still being listed, a status answer on
    // its way (held by the server until the page is left): the list is
    // empty at once and the page hears nothing more of that listing,
    // neither its rows nor its end; the scan is asked to stop. Coming back,
    // the page is as new and the storage lists as in a plain run.
    void leavingMidListingComesBackClean()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = page->storageTab();
        CNewIngestModel *model = CModelFactory::instance()->getNewIngestModel();
        QVERIFY(listHalfway(tab, model));
        m_console->sim().faults().add("GetExternalStorageParsingStatus", CSimFault::hold());
        m_console->advanceClock(CSimExternalStorage::ScanDurationMs / 4);
        QVERIFY(fireTimer(model));
        QTRY_COMPARE(m_console->sim().faults().held("GetExternalStorageParsingStatus"), std::size_t(1));

        QVERIFY(m_console->click(QStringLiteral("m_playerButton")));
        QVERIFY(m_console->waitForPage(player_widget_index));
        QCOMPARE(tab->view()->model()->rowCount(), 0);
        QSignalSpy progress(model, &CNewIngestModel::signalScanProgress);
        QSignalSpy ended(model, &CNewIngestModel::signalManageParsingCompletedState);
        m_console->sim().faults().release("GetExternalStorageParsingStatus");
        QVERIFY(m_console->waitForRequest("StopExternalStorageParsing"));
        QVERIFY(settle());
        QVERIFY(settle());
        QCOMPARE(progress.count(), 0);
        QCOMPARE(ended.count(), 0);
        QCOMPARE(model->rowCount(), 0);
        QTRY_VERIFY(!model->releasingDroppedRows());

        QVERIFY(m_console->click(QStringLiteral("m_ingestButton")));
        QVERIFY(m_console->waitForPage(ingest_widget_index));
        page->tabs()->setCurrentIndex(CIngestWidget::StorageTab);
        // The storage list asked for on entry has come.
        QVERIFY(settle());
        QTRY_VERIFY(!tab->progressIndicator()->isVisible());
        QCOMPARE(tab->sourceCombo()->count(), 4);
        QCOMPARE(tab->sourceCombo()->currentIndex(), 0);
        QCOMPARE(tab->countLabel()->text(), QString());
        QCOMPARE(tab->view()->model()->rowCount(), 0);
        QVERIFY(!tab->stopButton()->isVisible());
        // The stopped scan is listed anew, to its end.
        choose(tab, 2);
        QVERIFY(settle());
        tab->slotScanExternalStorageButtonClicked();
        QVERIFY(finishParse());
        QCOMPARE(sorted(shownIds(tab)),
            sorted({"beta-feature", "beta-trailer", "beta-advert", "beta-present", "key-valid", "key-near",
                "key-expired", "key-refused", "key-future", "beta-show"}));
        QCOMPARE(tab->getParsingState(), 3);
    }

    // A listing whose status answer does not come (the connection dropped,
    // or the answer could not be read) ends where it stands: Stop goes,
    // Scan comes back, the page says that the listing stopped and a
    // notification says why; the rows found before stay; a new scan clears
    // the page's text.
    void aListingThatStopsSaysSo()
    {
        CIngestWidget *page = enter();
        QVERIFY(page);
        CNewIngestWidget *tab = page->storageTab();
        CNewIngestModel *model = CModelFactory::instance()->getNewIngestModel();
        QVERIFY(listHalfway(tab, model));
        QTRY_VERIFY(fireTimer(model));
        QVERIFY(settle());
        const int rows = tab->view()->model()->rowCount();
        QVERIFY(tab->stopButton()->isVisible());
        QVERIFY(m_console->sim().faults().add("GetExternalStorageParsingStatus", CSimFault::closeBeforeAnswer()));
        QTRY_VERIFY(fireTimer(model));
        QTRY_VERIFY(!tab->stopButton()->isVisible());
        QVERIFY(!tab->progressIndicator()->isVisible());
        QCOMPARE(tab->scanningLabel()->text(), QStringLiteral("Listing stopped"));
        QCOMPARE(tab->view()->model()->rowCount(), rows);
        CNotificationWidget *notification = CNotificationManager::instance()->persistentNotification();
        QVERIFY(notification);
        QTRY_VERIFY(notification->isVisible());
        QCOMPARE(notification->title(), QStringLiteral("Storage listing stopped"));
        CNotificationManager::instance()->slotHide();
        // A new scan clears the text.
        m_console->sim().faults().clear();
        tab->slotScanExternalStorageButtonClicked();
        QCOMPARE(tab->scanningLabel()->text(), QString());
    }

    // Without the read-write right of "ingest" the page is disabled.
    void pageNeedsTheRight()
    {
        QVERIFY(m_console->login(QStringLiteral("guest"), QString::fromLatin1(ConsoleHarness::GuestPassword)));
        auto *page = static_cast<CIngestWidget *>(m_console->pages()->page(ingest_widget_index));
        QVERIFY(page);
        QVERIFY(!page->isEnabled());
    }

    // The Storage tab after a scan of all sources at 800 x 600 in the
    // longer languages.
    void storageInLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Japanese") << "jp";
    }
    void storageInLanguages()
    {
        QFETCH(QString, language);
        QVERIFY2(ConsoleHarness::restartIn(m_console, language), qPrintable(m_console->error()));
        seedStorages();
        CIngestWidget *page = enter();
        QVERIFY(page);
        QVERIFY(scanAll(page));
        m_console->grab(QStringLiteral("ingest-storage-") + language);
        // The disk space in the corner stays whole within the tab bar's row.
        const QWidget *corner = page->tabs()->cornerWidget(Qt::TopRightCorner);
        const QWidget *bar = page->tabs()->tabBar();
        const QRect disk(page->diskSpaceBar()->mapTo(page->tabs(), QPoint(0, 0)), page->diskSpaceBar()->size());
        QVERIFY2(corner->geometry().contains(disk) && disk.bottom() <= bar->geometry().bottom()
                && page->tabs()->rect().contains(disk),
            qPrintable(QStringLiteral("disk %1,%2 %3x%4, corner right %5")
                           .arg(disk.x()).arg(disk.y()).arg(disk.width()).arg(disk.height())
                           .arg(corner->geometry().right())));
        QVERIFY(page->diskSpaceBar()->isVisible());
    }

private:
    void seedStorages()
    {
        m_console->sim().state().access([this](CSimStateData &data) {
            putStorages(data, std::int64_t(m_console->sim().clock().nowSeconds()));
        });
    }

    // A main status asked for and handled: every request queued before it
    // has gone out and its answer has been handed on.
    bool settle()
    {
        return m_console->pollTick() && m_console->waitForStatusAnswered();
    }

    std::size_t storageRequests() const
    {
        std::size_t count = 0;
        // The storage list is not counted: a main status refetches it when
        // a parse moved its change time.
        for (const char *operation :
            {"GetExternalStorageParsingStatus", "ParseExternalStorage", "StopExternalStorageParsing"})
            count += m_console->requestCount(operation);
        return count;
    }

    CIngestWidget *enter()
    {
        if (!m_console->login(QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword)))
            return nullptr;
        auto *page = static_cast<CIngestWidget *>(m_console->pages()->page(ingest_widget_index));
        if (!page || !m_console->click(QStringLiteral("m_ingestButton"))
            || !m_console->waitForPage(ingest_widget_index))
            return nullptr;
        if (!QTest::qWaitFor([&] { return page->storageTab()->sourceCombo()->count() == 4; }, 10000))
            return nullptr;
        // The page opens on its job queue; the operator turns to the storages.
        if (page->tabs()->currentIndex() != CIngestWidget::JobsTab)
            return nullptr;
        page->tabs()->setCurrentIndex(CIngestWidget::StorageTab);
        return page;
    }

    // The operator's choice in the source combo.
    // The second storage's listing, half way through the scan time, its
    // first rows shown.
    bool listHalfway(CNewIngestWidget *tab, CNewIngestModel *model)
    {
        choose(tab, 2);
        if (!m_console->waitForRequest("ParseExternalStorage")
            || !QTest::qWaitFor([model] { return fireTimer(model); }, 5000)
            || !QTest::qWaitFor([model] { return model->getParsingState() == 1; }, 5000))
            return false;
        m_console->advanceClock(CSimExternalStorage::ScanDurationMs / 2);
        return fireTimer(model) && QTest::qWaitFor([tab] { return tab->view()->model()->rowCount() > 0; }, 5000);
    }

    static void choose(CNewIngestWidget *tab, int index)
    {
        tab->sourceCombo()->setCurrentIndex(index);
        emit tab->sourceCombo()->activated(index);
    }

    // Lets the running parse end on the simulator's clock.
    bool finishParse() { return finishStorageParse(*m_console); }

    // Checks every storage once ("Scan all sources").
    CNewIngestWidget *scanAll(CIngestWidget *page)
    {
        CNewIngestWidget *tab = page->storageTab();
        if (!PendrelTest::scanAllSources(*m_console, tab))
            return nullptr;
        if (!QTest::qWaitFor([&] { return tab->view()->model()->rowCount() == 16; }, 10000))
            return nullptr;
        return tab;
    }

    // Ticks the row of that id; false when there is none or it cannot be
    // ticked.
    static bool tick(CNewIngestWidget *tab, const QString &id)
    {
        QAbstractItemModel *model = tab->view()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, CNewIngestRow::IdColumn).data().toString() == id)
                return tickRow(tab, row);
        }
        return false;
    }

    // Makes the row current and asks for its menu.
    static bool openMenuOn(CNewIngestWidget *tab, const QString &id)
    {
        QAbstractItemModel *model = tab->view()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, CNewIngestRow::IdColumn).data().toString() != id)
                continue;
            const QModelIndex cell = model->index(row, CNewIngestRow::TitleRolesColumn);
            tab->view()->setCurrentIndex(cell);
            tab->slotShowNewIngestViewContextMenu(tab->view()->visualRect(cell).center(), cell);
            return true;
        }
        return false;
    }

    // Whether a cell of the content page's composition list holds the id.
    static bool contentHolds(CContentBrowserWidget *content, const QString &id)
    {
        const QAbstractItemModel *model = content->cplList()->view()->model();
        const std::function<bool(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            for (int row = 0; row < model->rowCount(parent); ++row) {
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    if (model->index(row, column, parent).data().toString() == id)
                        return true;
                }
                if (walk(model->index(row, 0, parent)))
                    return true;
            }
            return false;
        };
        return walk(QModelIndex());
    }

    std::unique_ptr<ConsoleHarness> m_console;
};

PENDREL_GUI_TEST_MAIN(TestConsoleIngest)
#include "tst_consoleingest.moc"
