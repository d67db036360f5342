#include "BenchListWalk.h"

#include "BenchConsoleFigures.h"
#include "CCentralWidget.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserShowWidget.h"
#include "CContentBrowserWidget.h"
#include "CCustomShowItemModel.h"
#include "CCustomView.h"
#include "CIngestWidget.h"
#include "CKdmWidget.h"
#include "CNewIngestWidget.h"
#include "CClipSelectionWidget.h"
#include "CPlayerCplWidget.h"
#include "CShowBrowserCplWidget.h"
#include "CShowBrowserWidget.h"
#include "CShowEditorWidget.h"
#include "ModalAnswerer.h"
#include "PageIndexes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

constexpr qint64 MsNs = 1000000;

qint64 monotonicNs()
{
    timespec time {};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

double processCpuNs()
{
    timespec time {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e9 + double(time.tv_nsec);
}

// A list's control by its object name.
template <typename Control>
Control *control(QWidget *list, const char *objectName)
{
    return list ? list->findChild<Control *>(QLatin1String(objectName)) : nullptr;
}

// Chooses the combo's entry whose item data is the value, as a tap would.
std::function<void()> choose(QWidget *list, const char *combo, int value)
{
    return [list, combo, value] {
        if (auto *box = control<QComboBox>(list, combo))
            box->setCurrentIndex(box->findData(value));
    };
}

// One key stroke (press and release) into the list's title filter edit.
std::function<void()> stroke(QWidget *list, int key, const QString &text = QString())
{
    return [list, key, text] {
        auto *edit = control<QLineEdit>(list, "m_filterEdit");
        if (!edit)
            return;
        QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
        QCoreApplication::postEvent(edit, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    };
}

// The strokes of a text, one letter each.
QVector<std::function<void()>> typing(QWidget *list, const QString &text)
{
    QVector<std::function<void()>> strokes;
    for (const QChar letter : text)
        strokes << stroke(list, int(letter.toUpper().unicode()), QString(letter));
    return strokes;
}

QVector<std::function<void()>> backspaces(QWidget *list, int count)
{
    return QVector<std::function<void()>>(count, stroke(list, Qt::Key_Backspace));
}

// Presses the visible, enabled button of that name in any window (a page
// button of the top bar, a page's own).
std::function<void()> pressButton(const char *objectName)
{
    return [objectName] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            for (QAbstractButton *button : top->findChildren<QAbstractButton *>(QLatin1String(objectName))) {
                if (button->isVisible() && button->isEnabled()) {
                    button->click();
                    return;
                }
            }
        }
        std::fprintf(stderr, "bench_consolecontent: no button %s\n", objectName);
    };
}

// The steps of one list: its tab, its title filter's column, its filter
// word, its sort entries (name, item data) in the order they are chosen,
// and the flat and the grouped sort a switch goes between (0: no switch
// steps).
struct ListSteps
{
    const char *name;
    int tab;
    int titleColumn;
    QString word;
    QVector<std::pair<const char *, int>> sorts;
    int flatSort = 0;
    int groupedSort = 0;
};

// The letters typed before "None" is chosen over a title filter at work.
constexpr int LettersBeforeNone = 3;

QVector<ListSteps> lists(const QString &clipsWord = QStringLiteral("Composition"),
                         const QString &keysWord = QStringLiteral("Key"))
{
    return {
        {"clips", CContentBrowserWidget::CplTab, 5, clipsWord, {{"title", 5}, {"kind", 7}, {"duration", 10}}, 5, 7},
        {"keys", CContentBrowserWidget::KdmTab, 4, keysWord, {{"title", 4}, {"ingest-date", 5}, {"default", 9}}},
    };
}

} // namespace

BenchListWalk::BenchListWalk(CCentralWidget *pages, const QString &clipsWord, const QString &keysWord,
                             std::function<void()> done)
    : BenchListWalk(pages, Walk::Library, clipsWord, keysWord, 0, std::move(done))
{
}

void BenchListWalk::startLate(CCentralWidget *pages, int shows, std::function<void()> done)
{
    new BenchListWalk(pages, Walk::Late, QString(), QString(), shows, std::move(done));
}

BenchListWalk::BenchListWalk(CCentralWidget *pages, Walk walk, const QString &clipsWord, const QString &keysWord,
                             int shows, std::function<void()> done)
    : m_pages(pages)
    , m_done(std::move(done))
{
    m_page = qobject_cast<CContentBrowserWidget *>(m_pages->page(smsConstants::content_widget_index));
    if (m_page)
        m_steps = walk == Walk::Library ? steps(m_pages, m_page, clipsWord, keysWord)
                                        : lateSteps(m_pages, m_page, shows);
    m_probe.setTimerType(Qt::PreciseTimer);
    connect(&m_probe, &QTimer::timeout, this, &BenchListWalk::probe);
    m_clock.start();
    if (m_steps.isEmpty()) {
        std::fprintf(stderr, "bench_consolecontent: no content page for the list steps\n");
        m_done();
        return;
    }
    startStep();
}

QStringList BenchListWalk::stepNames()
{
    // The steps built for no console: their actions are never run.
    QStringList names;
    for (const Step &step : steps(nullptr, nullptr, QStringLiteral("Composition"), QStringLiteral("Key")))
        names << step.name;
    for (const Step &step : lateSteps(nullptr, nullptr, 0))
        names << step.name;
    return names;
}

QVector<BenchListWalk::Step> BenchListWalk::steps(CCentralWidget *pages, CContentBrowserWidget *page,
                                                  const QString &clipsWord, const QString &keysWord)
{
    QVector<Step> all;
    for (const ListSteps &list : lists(clipsWord, keysWord)) {
        QWidget *widget = nullptr;
        if (page)
            widget = list.tab == CContentBrowserWidget::CplTab ? static_cast<QWidget *>(page->cplList())
                                                               : static_cast<QWidget *>(page->kdmList());
        const int tab = list.tab;
        const Action showTab = [page, tab] { page->tabs()->setCurrentIndex(tab); };
        const QString letter = list.word.left(1);
        const Action filterTitle = choose(widget, "m_filterCombo", list.titleColumn);
        const Action filterNone = choose(widget, "m_filterCombo", -1);
        const QString name = QLatin1String(list.name) + QLatin1Char('-');
        all << Step {name + QStringLiteral("filter-title"), {showTab}, {filterTitle}}
            << Step {name + QStringLiteral("filter-letter"), {}, typing(widget, letter)}
            << Step {name + QStringLiteral("filter-word"), {}, typing(widget, list.word.mid(1))}
            << Step {name + QStringLiteral("filter-clear"), {}, backspaces(widget, int(list.word.size()))}
            << Step {name + QStringLiteral("filter-none"), typing(widget, letter), {filterNone}};
        for (const auto &sort : list.sorts)
            all << Step {name + QStringLiteral("sort-") + QLatin1String(sort.first), {},
                         {choose(widget, "m_sortCombo", sort.second)}};
        // Title again selects the text left in the filter, which the first
        // letter then replaces.
        all << Step {name + QStringLiteral("filter-none-typing"), {filterTitle},
                     typing(widget, list.word.left(LettersBeforeNone)) << filterNone};
        if (list.flatSort != 0) {
            const Action grouped = choose(widget, "m_sortCombo", list.groupedSort);
            for (int gapMs : SwitchBackMs)
                all << Step {name + QStringLiteral("sort-switch-back-%1ms").arg(gapMs), {grouped},
                             {choose(widget, "m_sortCombo", list.flatSort), grouped}, gapMs};
        }
    }
    all << selectionSteps(page, "clips", CContentBrowserWidget::CplTab)
        << selectionSteps(page, "keys", CContentBrowserWidget::KdmTab);
    all << pageSteps(pages);
    return all;
}

QVector<BenchListWalk::Step> BenchListWalk::lateSteps(CCentralWidget *pages, CContentBrowserWidget *page, int shows)
{
    QVector<Step> all = ingestSelectionSteps(pages);
    // The host puts the shows in on the mark; the list is asked for again
    // (once a second) until it holds them.
    const Action wanted = [] {
        std::printf("bench-mark shows-wanted\n");
        std::fflush(stdout);
    };
    const Action showTab = [page] { page->tabs()->setCurrentIndex(CContentBrowserWidget::ShowTab); };
    const auto asked = std::make_shared<QElapsedTimer>();
    const auto listed = [page, shows, asked] {
        if (page->showList()->getShowModel()->rowCount() >= shows)
            return true;
        if (!asked->isValid() || asked->elapsed() > 1000) {
            asked->start();
            page->showList()->refreshModel();
        }
        return false;
    };
    all << selectionSteps(page, "shows", CContentBrowserWidget::ShowTab,
                          {wanted, pressButton("m_contentBrowserButton"), showTab}, listed);
    return all;
}

QVector<BenchListWalk::Step> BenchListWalk::ingestSelectionSteps(CCentralWidget *pages)
{
    const auto storage = [pages]() -> QWidget * {
        auto *ingest = pages ? qobject_cast<CIngestWidget *>(pages->page(smsConstants::ingest_widget_index)) : nullptr;
        return ingest ? static_cast<QWidget *>(ingest->storageTab()) : nullptr;
    };
    const Action selectAll = [storage] {
        if (auto *button = control<QAbstractButton>(storage(), "m_selectAllButton"))
            button->click();
        else
            std::fprintf(stderr, "bench_consolecontent: no select-all box on the storage list\n");
    };
    // What select all ticked, told on standard error (not measured).
    const Action tellTicked = [storage] {
        const auto *ingest = qobject_cast<CNewIngestWidget *>(storage());
        auto *button = ingest ? ingest->findChild<QAbstractButton *>(QStringLiteral("m_startIngestButton")) : nullptr;
        std::fprintf(stderr, "bench_consolecontent: storage list ticked, Ingest %s\n",
                     button && button->isEnabled() ? "enabled" : "not enabled");
    };
    // Sort by: the choice of the storage list's sort box.
    const auto sortBy = [storage](int choice) -> Action {
        return [storage, choice] {
            if (auto *box = control<QComboBox>(storage(), "m_sortCombo"))
                box->setCurrentIndex(choice);
            else
                std::fprintf(stderr, "bench_consolecontent: no sort box on the storage list\n");
        };
    };
    // The listing the ingest steps left is let quiet first.
    const Action none = [] {};
    return {Step {QStringLiteral("ingest-select-all"), {none}, {selectAll}, StrokeMs, storage},
            Step {QStringLiteral("ingest-select-none"), {tellTicked}, {selectAll}, StrokeMs, storage},
            Step {QStringLiteral("ingest-sort-title"), {none}, {sortBy(2)}, StrokeMs, storage},
            Step {QStringLiteral("ingest-sort-default"), {none}, {sortBy(0)}, StrokeMs, storage}};
}

QVector<BenchListWalk::Step> BenchListWalk::selectionSteps(CContentBrowserWidget *page, const char *listName, int tab,
                                                           QVector<Action> setup, std::function<bool()> ready)
{
    QVector<Step> all;
    const auto click = [page](int listTab, const char *objectName) -> Action {
        return [page, listTab, objectName] {
            QWidget *owner = listTab < 0 ? static_cast<QWidget *>(page) : page->list(listTab);
            if (auto *button = control<QAbstractButton>(owner, objectName))
                button->click();
        };
    };
    // Select (the check boxes) pressed on and off.
    const Action select = click(-1, "m_btnSelectMultiple");
    const QString name = QLatin1String(listName) + QLatin1Char('-');
    if (setup.isEmpty())
        setup << [page, tab] { page->tabs()->setCurrentIndex(tab); };
    const Action selectAll = click(tab, "m_selectAllButton");
    // The question asked for every row, answered "No": nothing is sent.
    const Action askDelete = [page] {
        auto *no = new PendrelTest::ModalAnswerer(QStringLiteral("No"), page);
        if (auto *button = control<QAbstractButton>(page, "m_btnDelete"))
            button->click();
        if (!no->pressed())
            std::fprintf(stderr, "bench_consolecontent: the delete question was not asked\n");
        else
            std::fprintf(stderr, "bench_consolecontent: %s\n", qPrintable(no->texts().join(QLatin1Char(' '))));
        delete no;
    };
    // The tab's list is fetched again when the tab is chosen, and its
    // answer leaves the selection mode: Select is pressed once quiet.
    Step selectMode {name + QStringLiteral("select-mode"), setup, {select}};
    selectMode.ready = std::move(ready);
    all << selectMode << Step {name + QStringLiteral("select-all"), {}, {selectAll}}
        << Step {name + QStringLiteral("delete-question"), {}, {askDelete}}
        << Step {name + QStringLiteral("select-none"), {}, {selectAll}}
        << Step {name + QStringLiteral("select-mode-off"), {}, {select}};
    return all;
}

QVector<BenchListWalk::Step> BenchListWalk::pageSteps(CCentralWidget *pages)
{
    const auto browser = [pages]() -> CShowBrowserWidget * {
        CShowEditorWidget *editor = pages ? pages->showEditor() : nullptr;
        return editor ? editor->getCShowBrowserWidget() : nullptr;
    };
    const auto editorClips = [browser] {
        CShowBrowserWidget *tabs = browser();
        return tabs ? static_cast<QWidget *>(tabs->getCplListWidget()) : nullptr;
    };
    const auto selectionTabs = [] {
        CClipSelectionWidget *selection = CClipSelectionWidget::existingInstance();
        return selection ? selection->findChild<QTabWidget *>(QStringLiteral("m_clipSelectionTabWidget")) : nullptr;
    };
    const auto selectionClips = [] {
        CClipSelectionWidget *selection = CClipSelectionWidget::existingInstance();
        return selection ? static_cast<QWidget *>(selection->cplList()) : nullptr;
    };
    QVector<Step> all;
    // The show editor's composition list: the page entered (every list of
    // its browser fetched), then its Clips tab.
    all << Step {QStringLiteral("showeditor"), {}, {pressButton("m_showEditorButton")}, StrokeMs, editorClips}
        << Step {QStringLiteral("showeditor-clips"),
                 {},
                 {[browser] {
                     if (CShowBrowserWidget *tabs = browser())
                         tabs->setCurrentIndex(CShowBrowserWidget::CplTab);
                 }},
                 StrokeMs,
                 editorClips};
    // The player's "Select item to play": opened from the player page (both
    // its lists fetched), then its Clips tab.
    all << Step {QStringLiteral("player-select"), {pressButton("m_playerButton")}, {pressButton("m_selectButton")},
                 StrokeMs, selectionClips}
        << Step {QStringLiteral("player-select-clips"),
                 {},
                 {[selectionTabs] {
                     if (QTabWidget *tabs = selectionTabs())
                         tabs->setCurrentIndex(1);
                 }},
                 StrokeMs,
                 selectionClips};
    // The Ingest page's steps (a large storage listed, then the page left)
    // are added here.
    return all;
}

void BenchListWalk::startStep()
{
    m_measuring = false;
    m_actionsDone = false;
    m_clock.restart();
    m_lastTurnNs = 0;
    m_lastHoldUpEndNs = 0;
    m_turns.clear();
    m_probe.start(ProbeMs);
    const Step &step = m_steps.at(m_step);
    if (step.setup.isEmpty()) {
        startMeasure();
        return;
    }
    runActions(step.setup, 0, StrokeMs, [this] {
        m_actionsDone = true;
        m_actionsEndNs = m_clock.nsecsElapsed();
    });
}

void BenchListWalk::runActions(const QVector<Action> &actions, int next, int gapMs,
                               const std::function<void()> &then)
{
    actions.at(next)();
    if (next + 1 == actions.size()) {
        then();
        return;
    }
    QTimer::singleShot(gapMs, this,
                       [this, actions, next, gapMs, then] { runActions(actions, next + 1, gapMs, then); });
}

void BenchListWalk::startMeasure()
{
    m_measuring = true;
    m_actionsDone = false;
    m_clock.restart();
    m_lastTurnNs = 0;
    m_lastHoldUpEndNs = 0;
    m_longestStallNs = 0;
    m_longestStallEndNs = 0;
    m_turns.clear();
    m_cpuStartNs = processCpuNs();
    // The first key or choice comes from the event loop, as an operator's.
    QTimer::singleShot(0, this, [this] {
        const Step &step = m_steps.at(m_step);
        runActions(step.measured, 0, step.gapMs, [this] {
            m_actionsDone = true;
            m_actionsEndNs = m_clock.nsecsElapsed();
        });
    });
}

void BenchListWalk::probe()
{
    const qint64 now = m_clock.nsecsElapsed();
    const double cpu = processCpuNs();
    const qint64 stall = now - m_lastTurnNs - ProbeMs * MsNs;
    m_lastTurnNs = now;
    if (m_measuring && stall > m_longestStallNs) {
        m_longestStallNs = stall;
        m_longestStallEndNs = monotonicNs();
    }
    if (stall >= QuietGapMs * MsNs)
        m_lastHoldUpEndNs = now;
    m_turns.emplace_back(now, cpu);
    while (m_turns.size() > 1 && now - m_turns.front().first > QuietForMs * MsNs)
        m_turns.pop_front();
    if (now >= StepLimitMs * MsNs) {
        if (m_measuring)
            endStep(true);
        else
            startMeasure();
        return;
    }
    // Quiet is waited for once what the setup waits for is reached.
    const Step &step = m_steps.at(m_step);
    if (!m_measuring && m_actionsDone && step.ready && !step.ready()) {
        m_actionsEndNs = now;
        return;
    }
    if (!m_actionsDone || now - std::max(m_lastHoldUpEndNs, m_actionsEndNs) < QuietForMs * MsNs)
        return;
    const auto &[since, cpuSince] = m_turns.front();
    if (now - since < QuietForMs * MsNs / 2 || cpu - cpuSince > QuietCpuShare * double(now - since))
        return;
    if (m_measuring)
        endStep(false);
    else
        startMeasure();
}

int BenchListWalk::rowsShown() const
{
    const Step &step = m_steps.at(m_step);
    QWidget *list = step.list ? step.list() : (m_page ? m_page->tabs()->currentWidget() : nullptr);
    CCustomView *view = list ? list->findChild<CCustomView *>() : nullptr;
    const QAbstractItemModel *shown = view ? view->model() : nullptr;
    if (!shown)
        return -1;
    // A row without rows under it is not asked for their count: the view's
    // filter proxy would build and keep a mapping for every row asked
    // about (some 500 bytes a row), memory the console itself never takes
    // and that the resident figure of this step and the next would count.
    int rows = 0;
    for (int row = 0; row < shown->rowCount(); ++row) {
        const QModelIndex index = shown->index(row, 0);
        const int children = shown->hasChildren(index) ? shown->rowCount(index) : 0;
        rows += children > 0 ? children : 1;
    }
    return rows;
}

void BenchListWalk::endStep(bool timedOut)
{
    m_probe.stop();
    // Quiet came after the last key and the last hold-up.
    const qint64 quietNs = std::max(m_lastHoldUpEndNs, m_actionsEndNs);
    const double cpuMs = (m_turns.empty() ? processCpuNs() : m_turns.front().second) - m_cpuStartNs;
    std::printf("bench-mark list-%s %.1f %.1f %.1f %d %ld %ld\n", qPrintable(m_steps.at(m_step).name),
                timedOut ? -1.0 : double(quietNs) / MsNs, double(m_longestStallNs) / MsNs, cpuMs / MsNs,
                rowsShown(), BenchConsoleFigures::residentKilobytes(), BenchConsoleFigures::peakKilobytes());
    std::fflush(stdout);
    // For a profiler's record on the same clock: when the longest stall
    // ended (CLOCK_MONOTONIC), and how long it held.
    if (qEnvironmentVariableIsSet("PENDREL_BENCH_STALL_TIMES"))
        std::fprintf(stderr, "bench-stall %s ends %.6f held %.1f ms\n", qPrintable(m_steps.at(m_step).name),
                     double(m_longestStallEndNs) / 1e9, double(m_longestStallNs) / MsNs);
    if (timedOut || ++m_step == m_steps.size()) {
        m_done();
        return;
    }
    QTimer::singleShot(0, this, [this] { startStep(); });
}
