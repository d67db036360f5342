#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

class CCentralWidget;
class CIngestWidget;
class CSimulator;

// The ingest steps of bench_consolecontent: the operator lists a large
// external storage on the Ingest page and leaves the page for the player.
//
// Host side: seed() puts a storage of StorageCompositions compositions
// (CSimExternalStorages::generated: with a key and a show for every eight
// compositions) into the simulator and lets its clock run from where it
// stands, as a server's does, so that a scan ends; Figures collects each round's marks and
// prints them with the goals.
//
// Console child side: start() runs the steps from the page the walk before
// left, then calls done:
//   ingest-listed       Ingest, its Storage tab, the storage chosen; until
//                       the whole listing is shown and the console is quiet.
//   ingest-left         Player pressed over that listing.
//   ingest-left-growing Ingest again, the storage chosen (its listing of
//                       the last scan comes back) and Scan pressed: Player
//                       is pressed once the new scan's first items are
//                       listed, the listing still growing.
// Then, unmeasured, Ingest again, the storage chosen and scanned anew until
// it is listed whole, for the steps that follow (BenchListWalk::startLate).
// Each prints
//   bench-mark <step> <press ms> <quiet ms> <longest stall ms> <rows> <resident kB> <peak kB>
// Press: how long the press itself held the GUI thread. Quiet: from the
// press until the GUI thread has not been held up for QuietGapMs or more
// during QuietForMs (-1 when not within StepLimitMs). Longest stall: the
// longest time between two turns of a 5 ms probe timer, less its period,
// from the press to quiet (the press included). Rows: the rows of the
// storage list when the step ended (listed) or when Player was pressed.
// Resident: once quiet; peak: the most resident memory since the ingest
// steps began (the peak is reset before them where the system allows).
class BenchIngestWalk : public QObject
{
public:
    static constexpr int StorageCompositions = 20000;
    static constexpr int ProbeMs = 5;
    static constexpr int QuietGapMs = 50;
    static constexpr int QuietForMs = 1000;
    static constexpr int StepLimitMs = 240000;

    // Host side.
    static void seed(CSimulator &sim);
    static QStringList marks();
    struct Figures
    {
        struct Step
        {
            std::vector<double> pressMs, quietMs, stallMs, rows, residentMb, peakMb;
        };
        std::vector<Step> steps = std::vector<Step>(3);
        // One round's marks: the values of each mark in marks().
        void add(const std::function<QStringList(const QString &)> &values);
        // The figures and the goals of a library of so many compositions.
        void print(int compositions) const;
    };

    // Console child side.
    static void start(CCentralWidget *pages, std::function<void()> done);

private:
    enum class Step { Listed, Left, LeftGrowing, Relisted, Done };
    // The steps that print a mark: those before Relisted.
    static constexpr int MeasuredSteps = 3;

    BenchIngestWalk(CCentralWidget *pages, std::function<void()> done);
    CIngestWidget *page() const;
    int listedRows() const;
    void waitFor(const std::function<bool()> &condition, const std::function<void()> &then);
    void enterAndChoose(const std::function<void()> &then);
    // The storage chosen on the page entered, then scanned anew once its
    // last listing is back (complete, or after a stopped scan also as it
    // was stopped); then() once Scan is pressed.
    void chooseAndScan(bool afterStop, const std::function<void()> &then);
    void measure(const std::function<void()> &press, bool endsOnListing);
    void probe();
    void endStep(bool timedOut);
    void next();

    CCentralWidget *m_pages;
    std::function<void()> m_done;
    Step m_step = Step::Listed;
    QTimer m_probe;
    QTimer m_wait;
    QElapsedTimer m_clock;
    qint64 m_lastTurnNs = 0;
    qint64 m_lastHoldUpEndNs = 0;
    qint64 m_longestStallNs = 0;
    qint64 m_pressNs = 0;
    // When the step's end was reached (-1: not yet).
    qint64 m_reachedNs = -1;
    int m_rows = 0;
    bool m_endsOnListing = false;
};
