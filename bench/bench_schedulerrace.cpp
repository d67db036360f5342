// Two consoles racing on one day of the schedule, in randomized trials.
//
// This console (the whole console in process, the administrator) drops a
// show on a day it has just loaded; another console (a plain client of the
// simulator, the show manager, on its own thread) adds its own show to the
// same day, by reading the day and saving it back at once, at a random
// moment from -2 s to +4 s around the drop. As in the field, the console's
// auto-save timer runs every 3 s, its main status is asked for every 3 s and
// the server's clock runs. A trial is a silent overwrite when the other's
// show is gone from the server and this console never asked; a question is
// answered "Take server's copy".
//
// Then the cost of a save nobody else interferes with (no status poll
// either): the requests one auto-save pass sends for a changed day, and the
// wall time from the pass to the server's confirmation.
//
// Usage: bench_schedulerrace [trials] [seed] [saves]   (100, 1, 50)
// Build in Release without sanitizers; the trials take about 5 s each.

#include "CCustomMimeData.h"
#include "CDayScheduleContainer.h"
#include "CDayViewWidget.h"
#include "CCentralWidget.h"
#include "CSchedulerData.h"
#include "CSchedulerScene.h"
#include "CSchedulerWidget.h"
#include "CShowSchedulerWidget.h"
#include "CSimScheduleDocument.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"
#include "GuiTestMain.h"
#include "ModalSequence.h"
#include "PageIndexes.h"
#include "SchedulerConsole.h"
#include "SimTestClient.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <limits>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

using namespace PendrelTest;
using namespace SchedulerConsole;
using namespace smsConstants;

namespace {

using Clock = std::chrono::steady_clock;

const char *const OtherTitle = "Other";

double msSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The other console: logs in, waits for its moment, reads the day and saves
// it back with its own show added.
class OtherConsole
{
public:
    OtherConsole(int port, const QDate &day)
        : m_port(port)
        , m_from(utc(day, QTime(0, 0)) - OffsetMinutes * 60)
        , m_to(utc(day, QTime(23, 59, 59)) - OffsetMinutes * 60)
        , m_start(utc(day, QTime(12, 0)))
    {
    }
    ~OtherConsole()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

    void saveAt(Clock::time_point moment)
    {
        m_thread = std::thread([this, moment] { run(moment); });
    }
    bool done() const { return m_done.load(); }
    bool saved() const { return m_saved.load(); }
    // When the server had answered the save.
    Clock::time_point savedAt() const { return m_savedAt; }

private:
    void run(Clock::time_point moment)
    {
        SimTestClient client(m_port);
        if (client.login("manager", ConsoleHarness::ManagerPassword).result == 0) {
            std::this_thread::sleep_until(moment);
            _ns1__GetSchedule read;
            read.startDate = m_from;
            read.endDate = m_to;
            _ns1__GetScheduleResponse copy;
            if (client.call(&soap_call___ns1__GetSchedule, read, copy) == SOAP_OK && copy.GetScheduleResult == 0) {
                if (std::optional<CSimScheduleDocument::Update> day = CSimScheduleDocument::read(copy.data)) {
                    CSimScheduledShow show;
                    show.showTitle = OtherTitle;
                    show.startSeconds = m_start;
                    show.durationInSeconds = 3600;
                    day->shows.push_back(show);
                    _ns1__UpdateSchedule request;
                    request.data = CSimScheduleDocument::write(m_from, m_to, day->shows);
                    _ns1__UpdateScheduleResponse response;
                    m_saved = client.call(&soap_call___ns1__UpdateSchedule, request, response) == SOAP_OK
                        && response.UpdateScheduleResult == 0;
                    m_savedAt = Clock::now();
                }
            }
            client.logout();
        }
        m_done = true;
    }

    int m_port;
    std::int64_t m_from;
    std::int64_t m_to;
    std::int64_t m_start;
    std::thread m_thread;
    std::atomic<bool> m_done {false};
    std::atomic<bool> m_saved {false};
    Clock::time_point m_savedAt;
};

struct Race
{
    ConsoleHarness &console;
    CSchedulerScene *scene;
    CSchedulerData *data;
    QTimer *autoSave;

    // Shows the day's week; false when the load did not come.
    bool showDay(const QDate &day)
    {
        QSignalSpy rebuilt(data, &CSchedulerData::signalUpdateScene);
        scene->slotGoToDate(day);
        return (rebuilt.count() > 0 || rebuilt.wait(15000)) && scene->getDayScheduleContainer(day);
    }
    // Drops "Evening" at 20:00 (server wall clock) on the day.
    bool drop(const QDate &day, int minutes)
    {
        CDayScheduleContainer *column = scene->getDayScheduleContainer(day);
        if (!column)
            return false;
        CCustomMimeData payload;
        payload.setMimeType(QStringLiteral("CShowInfo"));
        payload.setShowInfo(new CShowInfo(makeShow(QStringLiteral("Evening"), minutes)));
        return deliverDrop(*scene, &payload, QPointF(column->xOnScene() + 100, column->yOnScene() + 1200.5));
    }
    bool settled() const
    {
        return !data->hasPendingWork() && !data->loadInFlight() && data->updatesInFlight() == 0;
    }
    // The server's requests from that sequence number on.
    std::vector<CSimRequestEntry> requestsFrom(std::uint64_t first)
    {
        std::vector<CSimRequestEntry> all = console.sim().requestLog().entries();
        all.erase(std::remove_if(all.begin(), all.end(),
                      [first](const CSimRequestEntry &entry) { return entry.sequence < first; }),
            all.end());
        return all;
    }
    std::uint64_t nextSequence()
    {
        const std::vector<CSimRequestEntry> all = console.sim().requestLog().entries();
        return all.empty() ? 1 : all.back().sequence + 1;
    }
    // The titles of the server's shows of that day.
    QStringList serverTitles(const QDate &day)
    {
        const std::int64_t from = utc(day, QTime(0, 0)) - OffsetMinutes * 60;
        return console.sim().state().access([&](const CSimStateData &state) {
            QStringList titles;
            for (const CSimScheduledShow &show : state.schedule.within(from, from + 86399))
                titles.append(QString::fromStdString(show.showTitle));
            return titles;
        });
    }
};

int runTrials(Race &race, int trials, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> offsets(-2000, 4000);
    QTimer poll;
    poll.setInterval(3000);
    QObject::connect(&poll, &QTimer::timeout, [&race] { race.console.pollTick(); });
    poll.start();

    int silent = 0;
    int asked = 0;
    int mineLost = 0;
    int failed = 0;
    std::vector<double> silentOffsets;
    // From this console's read of a day to its save of it, on the server.
    std::vector<double> readToSave;
    for (int trial = 0; trial < trials; ++trial) {
        const QDate day = Today.addDays(7 * (trial + 1));
        if (!race.showDay(day)) {
            ++failed;
            continue;
        }
        const std::uint64_t firstRequest = race.nextSequence();
        const int offsetMs = offsets(random);
        ModalSequence question({ModalSequence::press(QStringLiteral("Take server's copy"))});
        OtherConsole other(race.console.port(), day);
        const Clock::time_point start = Clock::now() + std::chrono::milliseconds(200);
        const Clock::time_point dropAt = start + std::chrono::milliseconds(std::max(0, -offsetMs));
        other.saveAt(start + std::chrono::milliseconds(std::max(0, offsetMs)));
        Clock::time_point dropped;
        bool placed = false;
        // Gone with the trial: a drop never comes late into the next one.
        QObject trialContext;
        QTimer::singleShot(std::max(0, int(msSince(Clock::now(), dropAt))), &trialContext, [&] {
            dropped = Clock::now();
            placed = race.drop(day, 60);
        });
        const bool ended = QTest::qWaitFor(
            [&] { return other.done() && dropped != Clock::time_point() && race.settled(); }, 60000);
        if (!ended || !placed || !other.saved()) {
            std::printf("trial %d: did not run (%s)\n", trial,
                !ended ? "no end" : (!placed ? "drop refused" : "other's save failed"));
            ++failed;
            continue;
        }
        // This console's saves and the server's requests between each one's
        // read and itself.
        const std::vector<CSimRequestEntry> requests = race.requestsFrom(firstRequest);
        QStringList between;
        for (std::size_t save = 0; save < requests.size(); ++save) {
            if (requests[save].operation != "UpdateSchedule" || requests[save].user != "admin")
                continue;
            for (std::size_t read = save; read-- > 0;) {
                if (requests[read].operation == "GetSchedule" && requests[read].user == "admin") {
                    readToSave.push_back(double(requests[save].timeMs - requests[read].timeMs));
                    between.clear();
                    for (std::size_t i = read; i <= save; ++i)
                        between.append(QString::fromStdString(requests[i].operation + "(" + requests[i].user + ")"));
                    break;
                }
            }
        }
        const QStringList titles = race.serverTitles(day);
        const bool hasOther = titles.contains(QLatin1String(OtherTitle));
        const bool hasMine = titles.contains(QStringLiteral("Evening"));
        const bool wasAsked = question.answered() > 0;
        asked += wasAsked ? 1 : 0;
        if (!hasOther && !wasAsked) {
            ++silent;
            const double at = msSince(dropped, other.savedAt()) / 1000.0;
            silentOffsets.push_back(at);
            std::printf("trial %d: the other's show overwritten silently; its save %+.2f s from the drop; "
                        "on the server: %s\n",
                trial, at, qPrintable(between.join(QLatin1Char(' '))));
        }
        if (!hasMine && !wasAsked)
            ++mineLost;
    }
    poll.stop();
    const int run = trials - failed;
    std::printf("trials run: %d of %d (seed %u)\n", run, trials, seed);
    std::printf("silent overwrites of the other console's show: %d of %d\n", silent, run);
    std::printf("asked (\"Take server's copy\"): %d; this console's show lost without a question: %d\n", asked,
        mineLost);
    std::printf("this console's read before a save to the save, on the server: median %.0f ms, max %.0f ms "
                "(%zu saves)\n",
        median(readToSave), readToSave.empty() ? 0.0 : *std::max_element(readToSave.begin(), readToSave.end()),
        readToSave.size());
    if (!silentOffsets.empty()) {
        std::sort(silentOffsets.begin(), silentOffsets.end());
        std::printf("the other's save of each silent overwrite: %+.2f ... %+.2f s from the drop\n",
            silentOffsets.front(), silentOffsets.back());
    }
    return failed == 0 ? 0 : 1;
}

int measureSaves(Race &race, int saves, int firstWeek)
{
    race.autoSave->stop();
    std::vector<double> times;
    std::size_t reads = 0;
    std::size_t updates = 0;
    for (int save = 0; save < saves; ++save) {
        const QDate day = Today.addDays(7 * (firstWeek + save));
        if (!race.showDay(day) || !race.drop(day, 60))
            return 1;
        const std::size_t readsBefore = race.console.requestCount("GetSchedule");
        const std::size_t updatesBefore = race.console.requestCount("UpdateSchedule");
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(race.autoSave, "timeout", Qt::DirectConnection);
        if (!QTest::qWaitFor([&] { return race.settled(); }, 15000))
            return 1;
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        reads += race.console.requestCount("GetSchedule") - readsBefore;
        updates += race.console.requestCount("UpdateSchedule") - updatesBefore;
    }
    std::printf("cost of a save (%d saves): %.2f GetSchedule + %.2f UpdateSchedule requests; "
                "pass to confirmation median %.2f ms, mean %.2f ms\n",
        saves, double(reads) / saves, double(updates) / saves, median(times),
        std::accumulate(times.begin(), times.end(), 0.0) / double(saves));
    return 0;
}

int argument(int argc, char **argv, int position, int fallback)
{
    return argc > position ? std::max(1, std::atoi(argv[position])) : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    prepareEnvironment();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    prepareGuiApplication(app);
    const int trials = argument(argc, argv, 1, 100);
    const unsigned seed = unsigned(argument(argc, argv, 2, 1));
    const int saves = argument(argc, argv, 3, 50);

    std::unique_ptr<ConsoleHarness> console;
    if (!ConsoleHarness::restartIn(console, QStringLiteral("en"))) {
        std::fprintf(stderr, "bench_schedulerrace: the console did not start: %s\n",
            qPrintable(console ? console->error() : QString()));
        return 1;
    }
    console->sim().state().access(
        [](CSimStateData &state) { state.mainStatus.timeZoneOffsetInMinutes = OffsetMinutes; });
    // The server's clock runs, so that each save moves its change time.
    console->sim().clock().setRealTime(1.0, (utc(Today, QTime(11, 0)) - OffsetMinutes * 60) * 1000);
    if (!console->login(QStringLiteral("admin"), QString::fromLatin1(ConsoleHarness::AdminPassword))
        || !console->pollTick() || !console->waitForStatusAnswered()) {
        std::fprintf(stderr, "bench_schedulerrace: the login failed\n");
        return 1;
    }
    auto *page = static_cast<CSchedulerWidget *>(console->pages()->page(scheduler_widget_index));
    CSchedulerScene *scene = page->calendarPart()->dayView()->scene();
    Race race {*console, scene, scene->schedulerData(),
        const_cast<QTimer *>(page->calendarPart()->autoSaveTimer())};
    {
        QSignalSpy rebuilt(race.data, &CSchedulerData::signalUpdateScene);
        console->pages()->slotShowCurrentWidget(scheduler_widget_index);
        if (!console->waitForPage(scheduler_widget_index) || !(rebuilt.count() > 0 || rebuilt.wait(15000))) {
            std::fprintf(stderr, "bench_schedulerrace: the Scheduler page did not load\n");
            return 1;
        }
        page->calendarPart()->slotShowWeekView();
        rebuilt.wait(15000);
        scene->updateMagnetValue(6);
    }
    std::printf("bench_schedulerrace: load average %s, auto-save every %d ms\n", qPrintable(loadAverage()),
        race.autoSave->interval());
    const int raced = runTrials(race, trials, seed);
    const int measured = measureSaves(race, saves, trials + 1);
    std::fflush(stdout);
    return raced != 0 ? raced : measured;
}
