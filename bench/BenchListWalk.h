#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <deque>
#include <functional>

class CCentralWidget;
class CContentBrowserWidget;
class CSortFilterListWidget;
class QWidget;

// The second walk of bench_consolecontent inside the console child, on the
// content page that BenchContentWalk left: an operator working with the
// Clips list, then with the Keys list. On each list: Filter by "Title",
// typing the first letter, then the rest of the list's filter word, a
// backspace at a time down to an empty text, Filter by "None" over a
// typed letter, the sort choices one after another, then Filter by "None"
// chosen while the first letters of the word are being typed (the filter
// still at work); on the Clips list last a sort chosen while a switch
// between grouped and flat rows is still in its steps: Kind, then Title and
// Kind again SwitchBackMs later (each gap a step). Then, on the Clips and
// then the Keys list, the selection: Select pressed, the select-all box
// ticked, the delete question for every row asked and answered "No", the
// box cleared and Select pressed off. Last the other pages' lists of the
// library: the show editor entered and its Clips tab chosen, the player's
// "Select item to play" opened and its Clips tab chosen (the Ingest page's
// steps follow them). Keys and choices are
// posted to the controls from the event loop, StrokeMs apart unless the
// step says otherwise, as an operator's would come. Each step prints the
// line
//   bench-mark list-<name> <quiet ms> <longest stall ms> <cpu ms> <rows shown> <resident kB> <peak kB>
// Quiet: the time from the step's first key or choice until the GUI thread
// has not been held up for QuietGapMs or more, and the process has spent
// less than QuietCpuShare of the time, during QuietForMs after its last one
// (it is -1 when that took past StepLimitMs). Longest stall: the longest
// time between two turns of a 5 ms probe timer, less its period. CPU: the
// process's CPU time to quiet. Rows shown: the compositions or keys the
// list shows after the step (a page's step: its own list). Resident: the
// process's resident memory once quiet. Before a step's measured keys, its
// setup keys (if any) are given, what the step waits for (if anything) is
// reached, and the console let quiet.
//
// The late walk (startLate) follows the ingest steps (BenchIngestWalk, which
// leaves its storage listed whole on the Ingest page): the select-all box
// of the storage list ticked and cleared (the page asks nothing before an
// ingest), the list sorted by Title, then by Default again; then the mark
//   bench-mark shows-wanted
// on which the host puts the shows into the simulator, Content pressed,
// its Shows tab chosen until it lists them all, and there the selection as
// on Clips and Keys. The shows come last, so that no step before holds
// them.
class BenchListWalk : public QObject
{
public:
    static constexpr int ProbeMs = 5;
    static constexpr int QuietGapMs = 50;
    static constexpr int QuietForMs = 1000;
    static constexpr double QuietCpuShare = 0.2;
    static constexpr int StepLimitMs = 120000;
    static constexpr int StrokeMs = 150;
    static constexpr int SwitchBackMs[] = {80, 250};

    // The filter words typed into the Clips and the Keys list (the first
    // letter a step of its own); the library's titles should hold them.
    BenchListWalk(CCentralWidget *pages, const QString &clipsWord, const QString &keysWord,
                  std::function<void()> done);
    // The late walk over a library of so many shows (put in by the host).
    static void startLate(CCentralWidget *pages, int shows, std::function<void()> done);

    // The step names, in the order of the walk, the late walk's last.
    static QStringList stepNames();

    using Action = std::function<void()>;
    // One step: its name, the actions before it is measured and those it
    // measures. The rows it reports are those of the list given (by
    // default the content page's current tab).
    struct Step
    {
        QString name;
        QVector<Action> setup;
        QVector<Action> measured;
        // Between two measured actions.
        int gapMs = StrokeMs;
        std::function<QWidget *()> list = {};
        // What the setup waits for before the console is let quiet (none:
        // nothing); polled at every turn of the probe.
        std::function<bool()> ready = {};
    };

private:
    enum class Walk { Library, Late };

    BenchListWalk(CCentralWidget *pages, Walk walk, const QString &clipsWord, const QString &keysWord, int shows,
                  std::function<void()> done);
    // Every step of the walk; with no console (null pages and page) only
    // their names are read.
    static QVector<Step> steps(CCentralWidget *pages, CContentBrowserWidget *page, const QString &clipsWord,
                               const QString &keysWord);
    // The late walk's steps; shows: the shows the host puts in.
    static QVector<Step> lateSteps(CCentralWidget *pages, CContentBrowserWidget *page, int shows);
    // On a tab of the content page (its name the steps' prefix): Select
    // pressed, the select-all box ticked, the delete question for every row
    // asked and answered "No", the box cleared, Select pressed off; the
    // first step's setup (by default the tab chosen) and what it waits for.
    // The delete question's texts go to standard error.
    static QVector<Step> selectionSteps(CContentBrowserWidget *page, const char *name, int tab,
                                        QVector<Action> setup = {}, std::function<bool()> ready = {});
    // The select-all box of the Ingest page's storage list ticked, then
    // cleared; the list sorted by Title, then by Default.
    static QVector<Step> ingestSelectionSteps(CCentralWidget *pages);
    // The other pages' lists of the library: the show editor's and the
    // player's "Select item to play".
    static QVector<Step> pageSteps(CCentralWidget *pages);
    void startStep();
    void runActions(const QVector<Action> &actions, int next, int gapMs, const std::function<void()> &then);
    void startMeasure();
    void probe();
    void endStep(bool timedOut);
    int rowsShown() const;

    CCentralWidget *m_pages;
    std::function<void()> m_done;
    QPointer<CContentBrowserWidget> m_page;
    QVector<Step> m_steps;
    int m_step = 0;
    bool m_measuring = false;
    bool m_actionsDone = false;
    QTimer m_probe;
    QElapsedTimer m_clock;
    qint64 m_lastTurnNs = 0;
    qint64 m_lastHoldUpEndNs = 0;
    qint64 m_actionsEndNs = 0;
    qint64 m_longestStallNs = 0;
    qint64 m_longestStallEndNs = 0;
    double m_cpuStartNs = 0;
    // (wall ns, process CPU ns) of the probe's turns over the last QuietForMs.
    std::deque<std::pair<qint64, double>> m_turns;
};
