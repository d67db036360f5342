// The scheduler's week view, in one run:
// 1. rebuild: the load cycle of the calendar scene (every show item, boundary
//    item and overlap warning of nine days deleted and drawn again from the
//    loaded schedule) against adding as many plain rectangle and text items
//    to a bare QGraphicsScene (after clearing it);
// 2. paint: a grab of the view showing the calendar against a grab of the
//    same view showing the bare scene.
// The schedule: 200 shows over nine days, many overlapping, some running
// past midnight.
//
// Usage: bench_schedulerscene [shows] [rounds] [grab.png] [--cpu=N]
// Prints the median thread CPU times and the ratios (goals: rebuild at most
// 3, paint at most 2), pinned to one CPU (BenchCpu.h), with the machine's
// load. Build in Release without sanitizers to measure. With a file name,
// the last grab of the calendar is saved there, to compare the drawing of
// two builds.

#include "BenchCpu.h"
#include "CApplication.h"
#include "CCacheData.h"
#include "CMainStatus.h"
#include "CDayScheduleContainer.h"
#include "CScheduledShowsInformation.h"
#include "CSchedulerData.h"
#include "SchedulerCalendar.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double milliseconds(const std::function<void()> &run)
{
    const double start = threadCpuMs();
    run();
    return threadCpuMs() - start;
}

struct Show
{
    int day;     // -4 ... 4 from today
    int minute;  // start, minutes after midnight
    int minutes; // duration
};

std::vector<Show> schedule(int count)
{
    std::vector<Show> shows;
    for (int i = 0; i < count; ++i)
        shows.push_back({i % 9 - 4, (i * 157) % 1440, 60 + (i * 37) % 150});
    return shows;
}

} // namespace

int main(int argc, char *argv[])
{
    BenchCpu cpu(argc, argv);
    if (!cpu.valid()) {
        std::fprintf(stderr, "%s\n", cpu.error().c_str());
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!cpu.place(BenchCpu::Placement::Pinned)) {
        std::fprintf(stderr, "the threads could not be placed\n");
        return 1;
    }
    std::printf("%s\n%s\n", BenchCpu::machine().c_str(), cpu.describe(BenchCpu::Placement::Pinned).c_str());
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 15;

    CApplication::m_cache = new CCacheData;
    CMainStatus status;
    status.setLocalTime(1750000000);
    CApplication::m_cache->updateMainStatusCache(status);

    SchedulerCalendar calendar(QSize(760, 470));
    calendar.view.weekIsVisible(true);
    calendar.scene.setTimeLineItemPosForWeekView();
    calendar.view.resize(761, 470);
    calendar.view.resize(760, 470);
    calendar.scene.showContainersForWeekView();
    const QDate today = calendar.scene.getCentralDayDateTime().date();
    const std::vector<Show> shows = schedule(count);
    for (std::size_t i = 0; i < shows.size(); ++i) {
        CScheduledShowInfo entry;
        entry.setShowId(QStringLiteral("id-%1").arg(i));
        entry.setShowTitle(QStringLiteral("Show %1 – Été").arg(i));
        entry.setShowStartTime(
            quint32(QDateTime(today.addDays(shows[i].day), QTime(0, 0)).toSecsSinceEpoch() + shows[i].minute * 60));
        entry.setDurationInSeconds(quint32(shows[i].minutes * 60));
        calendar.scene.schedulerData()->addShowToSchedule(entry);
    }

    QGraphicsScene bare;
    bare.setSceneRect(calendar.scene.sceneRect());
    const auto fillBare = [&] {
        bare.clear();
        for (std::size_t i = 0; i < shows.size(); ++i) {
            const double x = 1080 + shows[i].day * 360 + 40;
            auto *rect = bare.addRect(x, shows[i].minute, 320, shows[i].minutes, QPen(Qt::gray), QBrush(Qt::cyan));
            auto *text = new QGraphicsSimpleTextItem(QStringLiteral("Show %1 – Été").arg(i), rect);
            text->setPos(x + 5, shows[i].minute + 2);
        }
    };

    std::vector<double> rebuild;
    std::vector<double> bareRebuild;
    std::vector<double> paint;
    std::vector<double> barePaint;
    for (int round = 0; round < rounds; ++round) {
        calendar.view.setScene(&calendar.scene);
        rebuild.push_back(milliseconds([&] { calendar.scene.slotUpdateScene(); }));
        paint.push_back(milliseconds([&] { calendar.view.grab(); }));
        calendar.view.setScene(&bare);
        bareRebuild.push_back(milliseconds(fillBare));
        barePaint.push_back(milliseconds([&] { calendar.view.grab(); }));
    }
    calendar.view.setScene(&calendar.scene);
    if (argc > 3 && !calendar.view.grab().save(QString::fromLocal8Bit(argv[3])))
        std::fprintf(stderr, "cannot save the grab to %s\n", argv[3]);

    int drawn = 0;
    for (int step = -3; step <= 3; ++step)
        drawn += int(calendar.scene.nodeAt(step)->container->getShowItemList().size());
    const double rebuildMs = median(rebuild);
    const double bareRebuildMs = median(bareRebuild);
    const double paintMs = median(paint);
    const double barePaintMs = median(barePaint);
    std::printf("week view: %d shows loaded, %d show items drawn, %d rounds (median thread CPU)\n", count, drawn,
        rounds);
    const double rebuildRatio = bareRebuildMs > 0 ? rebuildMs / bareRebuildMs : 0.0;
    const double paintRatio = barePaintMs > 0 ? paintMs / barePaintMs : 0.0;
    std::printf("rebuild: scene %.2f ms, bare %.2f ms, ratio %.2f (goal <= 3): %s\n", rebuildMs, bareRebuildMs,
        rebuildRatio, rebuildRatio <= 3 ? "met" : "not met");
    std::printf("paint:   scene %.2f ms, bare %.2f ms, ratio %.2f (goal <= 2): %s\n", paintMs, barePaintMs,
        paintRatio, paintRatio <= 2 ? "met" : "not met");
    std::printf("%s\n", BenchCpu::machine().c_str());

    delete CApplication::m_cache;
    CApplication::m_cache = nullptr;
    return 0;
}
