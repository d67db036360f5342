#include "BenchListWalk.h"

#include "BenchConsoleFigures.h"
#include "CCentralWidget.h"
#include "CContentBrowserCplWidget.h"
#include "CContentBrowserWidget.h"
#include "CCustomView.h"
#include "CKdmWidget.h"
#include "PageIndexes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr qint64 MsNs = 1000000;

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
    : m_pages(pages)
    , m_done(std::move(done))
{
    m_page = qobject_cast<CContentBrowserWidget *>(m_pages->page(smsConstants::content_widget_index));
    if (m_page)
        m_steps = steps(m_page, clipsWord, keysWord);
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
    QStringList names;
    for (const ListSteps &list : lists()) {
        for (const char *step : {"filter-title", "filter-letter", "filter-word", "filter-clear", "filter-none"})
            names << QLatin1String(list.name) + QLatin1Char('-') + QLatin1String(step);
        for (const auto &sort : list.sorts)
            names << QLatin1String(list.name) + QStringLiteral("-sort-") + QLatin1String(sort.first);
        names << QLatin1String(list.name) + QStringLiteral("-filter-none-typing");
        if (list.flatSort != 0) {
            for (int gapMs : SwitchBackMs)
                names << QLatin1String(list.name) + QStringLiteral("-sort-switch-back-%1ms").arg(gapMs);
        }
    }
    return names;
}

QVector<BenchListWalk::Step> BenchListWalk::steps(CContentBrowserWidget *page, const QString &clipsWord,
                                                  const QString &keysWord)
{
    QVector<Step> all;
    const QStringList names = stepNames();
    for (const ListSteps &list : lists(clipsWord, keysWord)) {
        QWidget *widget = list.tab == CContentBrowserWidget::CplTab ? static_cast<QWidget *>(page->cplList())
                                                                    : static_cast<QWidget *>(page->kdmList());
        const int tab = list.tab;
        const Action showTab = [page, tab] { page->tabs()->setCurrentIndex(tab); };
        const QString letter = list.word.left(1);
        const Action filterTitle = choose(widget, "m_filterCombo", list.titleColumn);
        const Action filterNone = choose(widget, "m_filterCombo", -1);
        all << Step {QString(), {showTab}, {filterTitle}}
            << Step {QString(), {}, typing(widget, letter)}
            << Step {QString(), {}, typing(widget, list.word.mid(1))}
            << Step {QString(), {}, backspaces(widget, int(list.word.size()))}
            << Step {QString(), typing(widget, letter), {filterNone}};
        for (const auto &sort : list.sorts)
            all << Step {QString(), {}, {choose(widget, "m_sortCombo", sort.second)}};
        // Title again selects the text left in the filter, which the first
        // letter then replaces.
        all << Step {QString(), {filterTitle}, typing(widget, list.word.left(LettersBeforeNone)) << filterNone};
        if (list.flatSort != 0) {
            const Action grouped = choose(widget, "m_sortCombo", list.groupedSort);
            for (int gapMs : SwitchBackMs)
                all << Step {QString(), {grouped}, {choose(widget, "m_sortCombo", list.flatSort), grouped}, gapMs};
        }
    }
    for (int step = 0; step < all.size(); ++step)
        all[step].name = names.at(step);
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
    if (m_measuring && stall > m_longestStallNs)
        m_longestStallNs = stall;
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
    QWidget *list = m_page ? m_page->tabs()->currentWidget() : nullptr;
    CCustomView *view = list ? list->findChild<CCustomView *>() : nullptr;
    const QAbstractItemModel *shown = view ? view->model() : nullptr;
    if (!shown)
        return -1;
    int rows = 0;
    for (int row = 0; row < shown->rowCount(); ++row) {
        const int children = shown->rowCount(shown->index(row, 0));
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
    std::printf("bench-mark list-%s %.1f %.1f %.1f %d %ld\n", qPrintable(m_steps.at(m_step).name),
                timedOut ? -1.0 : double(quietNs) / MsNs, double(m_longestStallNs) / MsNs, cpuMs / MsNs,
                rowsShown(), BenchConsoleFigures::residentKilobytes());
    std::fflush(stdout);
    if (timedOut || ++m_step == m_steps.size()) {
        m_done();
        return;
    }
    QTimer::singleShot(0, this, [this] { startStep(); });
}
