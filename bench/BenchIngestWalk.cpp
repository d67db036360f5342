/*
 * Walks the console through the ingest steps on the GUI thread and prints a mark line for each
 * measured one, while the host side seeds the storage and turns the marks into medians and goals.
 * The walk is a chain through the event loop: a step waits until its page is ready, presses, and
 * lets a probe timer look for stalls until the thread is quiet; ending a step queues the next. A
 * wait that fails ends its step as timed out, so the walk still reaches its end, calls done and
 * deletes itself. The marks' names, field order and step numbers are shared by both sides and must
 * change together.
 */
#include "BenchIngestWalk.h"

#include "BenchConsoleFigures.h"
#include "CCentralWidget.h"
#include "CCustomComboBox.h"
#include "CIngestWidget.h"
#include "CModelFactory.h"
#include "CNewIngestModel.h"
#include "CNewIngestWidget.h"
#include "CSimExternalStorages.h"
#include "CSimulator.h"
#include "PageIndexes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Limits are declared in milliseconds but the clock is read in nanoseconds, so ProbeMs of 5 is
// compared as 5000000.
constexpr qint64 MsNs = 1000000;
// The URL is what identifies the storage: seed() stores it, and the source box is searched for it
// as item data.
const char *const StorageUrl = "usb://bench-ingest";
const char *const StorageName = "Bench ingest";
// CSimExternalStorages::generated: eight compositions in every ten items.
constexpr int StorageItems = BenchIngestWalk::StorageCompositions / 8 * 10;
// Indexed by the value of Step, so the order must be that of the enum's first three entries;
// MeasuredSteps and the size of Figures::steps have to match the length.
const char *const StepNames[] = {"ingest-listed", "ingest-left", "ingest-left-growing"};

// Looks through every top-level window and passes over hidden or disabled buttons of the same
// name; null when none can be pressed at this moment.
QAbstractButton *pageButton(const QString &objectName)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (QAbstractButton *button : top->findChildren<QAbstractButton *>(objectName)) {
            if (button->isVisible() && button->isEnabled())
                return button;
        }
    }
    return nullptr;
}

CNewIngestModel *model()
{
    return CModelFactory::instance()->getNewIngestModel();
}

// One negative value makes the whole result -1, because -1 marks a step that did not finish: {120,
// -1, 300} gives -1, not 300. No values at all give 0.
double worst(const std::vector<double> &values)
{
    double most = 0;
    for (double value : values) {
        if (value < 0)
            return -1;
        most = std::max(most, value);
    }
    return most;
}

const char *metText(bool met)
{
    return met ? "met" : "not met";
}

} // namespace

void BenchIngestWalk::seed(CSimulator &sim)
{
    // The simulator's clock stands still until moved; a server's runs, and
    // so the scans it starts end (CSimExternalStorage::ScanDurationMs).
    sim.clock().setRealTime(1.0, sim.clock().nowMs());
    // 20000 compositions at eight in every ten items make 25000 items, the row count the steps
    // later wait for.
    CSimExternalStorage storage = CSimExternalStorages::generated(StorageUrl, StorageItems);
    storage.name = StorageName;
    sim.state().access([&storage, &sim](CSimStateData &data) {
        data.addExternalStorage(storage, std::int64_t(sim.clock().nowSeconds()));
    });
}

QStringList BenchIngestWalk::marks()
{
    QStringList names;
    for (const char *name : StepNames)
        names << QLatin1String(name);
    return names;
}

// The fields are taken by position, in the order endStep() prints them after the mark's name. A
// field past the end of the list converts to 0, so each vector grows by one value a round.
void BenchIngestWalk::Figures::add(const std::function<QStringList(const QString &)> &values)
{
    for (int step = 0; step < int(steps.size()); ++step) {
        const QStringList got = values(QLatin1String(StepNames[step]));
        Step &figure = steps[step];
        figure.pressMs.push_back(got.value(0).toDouble());
        figure.quietMs.push_back(got.value(1).toDouble());
        figure.stallMs.push_back(got.value(2).toDouble());
        figure.rows.push_back(got.value(3).toDouble());
        // The marks carry kilobytes; 122880 of them become 120 MB, the unit of the goal.
        figure.residentMb.push_back(got.value(4).toDouble() / 1024);
        figure.peakMb.push_back(got.value(5).toDouble() / 1024);
        std::printf("    %-20s press %8.1f ms, quiet %9.1f ms, longest stall %8.1f ms, %6.0f rows, %6.1f MB, "
                    "peak %6.1f MB\n",
            StepNames[step], figure.pressMs.back(), figure.quietMs.back(), figure.stallMs.back(),
            figure.rows.back(), figure.residentMb.back(), figure.peakMb.back());
    }
}

void BenchIngestWalk::Figures::print(int compositions) const
{
    using BenchConsoleFigures::median;
    std::printf("ingest steps (a storage of %d compositions, %d items), median (worst):\n",
        StorageCompositions, StorageItems);
    for (int step = 0; step < int(steps.size()); ++step) {
        const Step &figure = steps[step];
        std::printf(
            "    %-20s press %8.1f ms (%8.1f), quiet %9.1f ms, longest stall %8.1f ms (%8.1f), %6.0f rows, "
            "%6.1f MB (%6.1f), peak %6.1f MB (%6.1f)\n",
            StepNames[step], median(figure.pressMs), worst(figure.pressMs), median(figure.quietMs),
            median(figure.stallMs), worst(figure.stallMs), median(figure.rows), median(figure.residentMb),
            worst(figure.residentMb), median(figure.peakMb), worst(figure.peakMb));
    }
    // Leaving: within 100 ms and back to at most 120 MB at 10 000 titles,
    // no stall above 1 s with a larger library.
    const bool small = compositions <= 10000;
    // Starts at 1 because step 0 is the listing, whose goal does not depend on the library's size
    // and is printed last.
    for (int step = 1; step < int(steps.size()); ++step) {
        const Step &figure = steps[step];
        // A step skipped after a timeout has a stall of -1, which would pass the stall limit by
        // itself; its quiet time of -1 keeps that goal from being met.
        const bool quiet = worst(figure.quietMs) >= 0;
        if (small) {
            std::printf("goal %s: left within 100 ms (longest stall): %s\n", StepNames[step],
                metText(quiet && worst(figure.stallMs) <= 100));
            std::printf("goal %s: at most 120 MB resident after the step: %s\n", StepNames[step],
                metText(worst(figure.residentMb) <= 120));
        } else {
            std::printf("goal %s: no GUI stall above 1000 ms: %s\n", StepNames[step],
                metText(quiet && worst(figure.stallMs) <= 1000));
        }
    }
    const Step &listed = steps[0];
    std::printf("goal %s: no GUI stall above 1000 ms while listing: %s\n", StepNames[0],
        metText(worst(listed.quietMs) >= 0 && worst(listed.stallMs) <= 1000));
}

void BenchIngestWalk::start(CCentralWidget *pages, std::function<void()> done)
{
    // The peak from here on (Linux: 5 resets the peak resident size).
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    // Where the file cannot be opened the walk goes on, and the peak then also covers what ran
    // before.
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    // Nothing holds the pointer: the object lives on through its timers and removes itself in the
    // Done step.
    new BenchIngestWalk(pages, std::move(done));
}

BenchIngestWalk::BenchIngestWalk(CCentralWidget *pages, std::function<void()> done)
    : m_pages(pages)
    , m_done(std::move(done))
{
    m_probe.setTimerType(Qt::PreciseTimer);
    connect(&m_probe, &QTimer::timeout, this, &BenchIngestWalk::probe);
    m_clock.start();
    // Deferred, so that start() has returned before the first button is pressed and before done
    // can be called.
    QTimer::singleShot(0, this, [this] { next(); });
}

CIngestWidget *BenchIngestWalk::page() const
{
    return qobject_cast<CIngestWidget *>(m_pages->page(smsConstants::ingest_widget_index));
}

int BenchIngestWalk::listedRows() const
{
    return model()->rowCount();
}

// Polls the condition from the event loop, so the GUI keeps working meanwhile. All waits share one
// timer, so only one can be pending, and a step that needs two nests the second in the first's
// then().
void BenchIngestWalk::waitFor(const std::function<bool()> &condition, const std::function<void()> &then)
{
    // Drops the connection of the wait before, whose condition would otherwise be polled along
    // with this one.
    m_wait.disconnect();
    m_wait.setInterval(10);
    // A reading of m_clock, not a duration: a wait begun at 3 s gives up after 243 s. The clock
    // must not be restarted while a wait is pending.
    const qint64 limit = m_clock.nsecsElapsed() + StepLimitMs * MsNs;
    connect(&m_wait, &QTimer::timeout, this, [this, condition, then, limit] {
        if (condition()) {
            // Stopped before then() runs, because then() may start this same timer for the next
            // wait, which a later stop would end.
            m_wait.stop();
            then();
        } else if (m_clock.nsecsElapsed() > limit) {
            m_wait.stop();
            std::fprintf(stderr, "bench_consolecontent: an ingest step waited in vain\n");
            endStep(true);
        }
    });
    m_wait.start();
}

// Ingest, its Storage tab, then then() once the storage can be chosen.
void BenchIngestWalk::enterAndChoose(const std::function<void()> &then)
{
    QAbstractButton *ingest = pageButton(QStringLiteral("m_ingestButton"));
    if (!ingest) {
        std::fprintf(stderr, "bench_consolecontent: no Ingest button\n");
        endStep(true);
        return;
    }
    ingest->click();
    waitFor(
        [this] {
            CIngestWidget *ingestPage = page();
            if (!ingestPage || m_pages->currentIndex() != smsConstants::ingest_widget_index)
                return false;
            // Set again on every poll, as the page may only just have come up.
            ingestPage->tabs()->setCurrentIndex(CIngestWidget::StorageTab);
            // findData() gives -1 for a missing entry, and the first entry is not accepted either.
            return ingestPage->storageTab()->sourceCombo()->findData(QLatin1String(StorageUrl)) > 0;
        },
        then);
}

void BenchIngestWalk::next()
{
    switch (m_step) {
    case Step::Listed:
        enterAndChoose([this] {
            measure(
                [this] {
                    CCustomComboBox *sources = page()->storageTab()->sourceCombo();
                    const int index = sources->findData(QLatin1String(StorageUrl));
                    sources->setCurrentIndex(index);
                    // Setting the index in code does not emit activated(), which Qt keeps for a
                    // choice by the user, so it is emitted by hand to start what a real choice
                    // starts.
                    emit sources->activated(index);
                },
                true);
        });
        return;
    case Step::Left:
        measure([] { pageButton(QStringLiteral("m_playerButton"))->click(); }, false);
        return;
    case Step::LeftGrowing:
        // The storage's last listing first, then a scan anew.
        enterAndChoose([this] {
            chooseAndScan(false, [this] {
                waitFor(
                    [] {
                        // The state alone could hold before the first item has come; the rows make
                        // sure Player is pressed over a listing that is growing.
                        return model()->getParsingState() == int(ParsingState::ScanInProgress)
                            && model()->rowCount() > 0;
                    },
                    [this] { measure([] { pageButton(QStringLiteral("m_playerButton"))->click(); }, false); });
            });
        });
        return;
    case Step::Relisted:
        // Listed whole again for the steps after these: not measured. The
        // scan pressed has begun once the rows of the listing before are
        // cleared or the state moved on; the listing is whole once it ends.
        enterAndChoose([this] {
            // The step before left the page during a scan, so a listing that was interrupted is
            // accepted here as a starting point.
            chooseAndScan(true, [this] {
                // Shared because the condition is copied into a std::function and polled after
                // this call has returned. Without the flag, the old listing, still Completed with
                // all 25000 rows, could end the wait at once.
                const auto begun = std::make_shared<bool>(false);
                waitFor(
                    [begun] {
                        *begun = *begun || model()->rowCount() < StorageItems
                            || model()->getParsingState() != int(ParsingState::Completed);
                        return *begun && model()->getParsingState() == int(ParsingState::Completed)
                            && model()->rowCount() >= StorageItems && !model()->storingAnswer();
                    },
                    [this] {
                        // Moves on without endStep(), as this step prints no mark.
                        m_step = Step::Done;
                        next();
                    });
            });
        });
        return;
    case Step::Done:
        m_done();
        // Deferred because next() is still running on this object.
        deleteLater();
        return;
    }
}

void BenchIngestWalk::chooseAndScan(bool afterStop, const std::function<void()> &then)
{
    CCustomComboBox *sources = page()->storageTab()->sourceCombo();
    const int index = sources->findData(QLatin1String(StorageUrl));
    sources->setCurrentIndex(index);
    emit sources->activated(index);
    // Looked up at each poll and again at the press, so no pointer to the button is kept between
    // turns of the event loop.
    const auto scanButton = [this] {
        return page()->storageTab()->findChild<QPushButton *>(QStringLiteral("m_scanExternalStorageButton"));
    };
    // Choosing the storage brings back its last listing; Scan is pressed only after that, so the
    // rows of the old listing are there before the new scan starts.
    waitFor(
        [scanButton, afterStop] {
            QPushButton *scan = scanButton();
            const int state = model()->getParsingState();
            return (state == int(ParsingState::Completed) || (afterStop && state == int(ParsingState::Interrupted)))
                && scan && scan->isEnabled() && scan->isVisible();
        },
        [scanButton, then] {
            scanButton()->click();
            then();
        });
}

// Times the press itself, then leaves the rest to the probe. All times of the step count from the
// restart of the clock just before the press.
void BenchIngestWalk::measure(const std::function<void()> &press, bool endsOnListing)
{
    m_endsOnListing = endsOnListing;
    m_longestStallNs = 0;
    // Taken before the press, which is the figure the leaving steps report; a listing step
    // replaces it once the whole listing is there.
    m_rows = listedRows();
    m_clock.restart();
    press();
    m_pressNs = m_clock.nsecsElapsed();
    m_longestStallNs = m_pressNs;
    // The probe's first gap starts where the press ended, so the press is not counted into a
    // second stall.
    m_lastTurnNs = m_pressNs;
    // A press of 80 ms is itself a hold-up that ended at 80 ms; one of 20 ms is below the 50 ms
    // gap and leaves 0.
    m_lastHoldUpEndNs = m_pressNs >= QuietGapMs * MsNs ? m_pressNs : 0;
    m_reachedNs = -1;
    m_probe.start(ProbeMs);
}

void BenchIngestWalk::probe()
{
    const qint64 now = m_clock.nsecsElapsed();
    // Turns at 100 ms and 165 ms are 65 ms apart; less the 5 ms period that is a stall of 60 ms,
    // long enough to put the last hold-up's end at 165 ms.
    const qint64 stall = now - m_lastTurnNs - ProbeMs * MsNs;
    m_lastTurnNs = now;
    m_longestStallNs = std::max(m_longestStallNs, stall);
    if (stall >= QuietGapMs * MsNs)
        m_lastHoldUpEndNs = now;
    // Once reached, the end stays reached, even if the state or page changes while quiet is
    // awaited.
    if (m_reachedNs < 0) {
        const bool reached = m_endsOnListing
            ? model()->getParsingState() == int(ParsingState::Completed) && listedRows() >= StorageItems
            : m_pages->currentIndex() == smsConstants::player_widget_index;
        if (reached)
            m_reachedNs = now;
        if (reached && m_endsOnListing)
            m_rows = listedRows();
    }
    // Quiet counts from the later of the two moments: with the end reached at 900 ms and a hold-up
    // ending at 1400 ms, the step ends at the first turn from 2400 ms on.
    if (m_reachedNs >= 0 && now - std::max(m_lastHoldUpEndNs, m_reachedNs) >= QuietForMs * MsNs) {
        // The time reported is when quiet began, 1400 ms in that case, without the second spent
        // confirming it.
        m_lastHoldUpEndNs = std::max(m_lastHoldUpEndNs, m_reachedNs);
        endStep(false);
        return;
    }
    if (now >= StepLimitMs * MsNs)
        endStep(true);
}

void BenchIngestWalk::endStep(bool timedOut)
{
    // Both timers are stopped, since a step can end from the probe or from a wait.
    m_probe.stop();
    m_wait.stop();
    // Only a failed relisting comes here; it has no entry in StepNames, so it must not reach the
    // mark below.
    if (int(m_step) >= MeasuredSteps) {
        // The listing after the steps never came: the walk ends as it is.
        std::fprintf(stderr, "bench_consolecontent: the storage was not listed again\n");
        m_step = Step::Done;
        QTimer::singleShot(0, this, [this] { next(); });
        return;
    }
    const double quietMs = timedOut ? -1.0 : double(m_lastHoldUpEndNs) / MsNs;
    // The memory figures are read now, after the quiet time, so they show what the console still
    // holds once the step has settled.
    std::printf("bench-mark %s %.1f %.1f %.1f %d %ld %ld\n", StepNames[int(m_step)], double(m_pressNs) / MsNs,
        quietMs, double(m_longestStallNs) / MsNs, m_rows, BenchConsoleFigures::residentKilobytes(),
        BenchConsoleFigures::peakKilobytes());
    if (timedOut) {
        // The steps left are not reached.
        for (int step = int(m_step) + 1; step < MeasuredSteps; ++step)
            std::printf("bench-mark %s -1 -1 -1 0 0 0\n", StepNames[step]);
        m_step = Step::Done;
    } else {
        // After the last measured step this gives Relisted, the unmeasured one.
        m_step = Step(int(m_step) + 1);
    }
    std::fflush(stdout);
    // The next press comes from the event loop, as an operator's would.
    QTimer::singleShot(0, this, [this] { next(); });
}
