// The show editor on large shows.
//
// 1. The playlist model alone on a 500-clip show (two cues per clip): a
//    fetched show loaded into the playlist, and the same clips appended one
//    by one with a time-line refresh after each, against building the same
//    cells in a bare QStandardItemModel (median of five rounds).
// 2. The show editor page (800 x 600, automation shown) walked as an
//    operator would on shows of each size: the show opened from the
//    server's answer, the same show opened as a kept show (its file read
//    and parsed on the kept show reader's thread as at login, then opened
//    on the GUI thread), a composition added in the middle, the
//    middle clip moved down and up again, and removed. For each step the
//    longest time the GUI thread held (the step's call, then each pass of
//    the events it left: the view's layout and paint; for the kept show
//    until it is open, the GUI thread's waits for the reader left out), in
//    thread CPU time and wall time.
// 3. Opening a kept show at login and keeping it again for the next login,
//    on shows of 10 000, 30 000 and 60 000 clips without cues and the
//    largest the kept show's bound lets through: the kept file is read on
//    the reader's thread and opened in the show editor, then the editor
//    keeps the show (copied on the GUI thread, written on the kept show
//    writer's). For each the GUI thread's longest hold, and the read's
//    (until handed over) and the keep's whole time (wall, until the GUI
//    thread hears it is written).
//
// Usage: bench_playlisteditor [clips ...] [--keep=N,...] [--pinned|--unpinned] [--cpu=N]
//   clips   the sizes of the walk (default 500 and 10 000)
//   --keep  the sizes of the keep and reopen (default 10000,30000,60000,bound;
//           "bound": the largest the kept show's bound lets through; "none"
//           leaves them out)
// Goals: load/bare at most 3, one-by-one/load at most 5; no step holds the
// GUI thread over 100 ms at 500 clips or fewer, none over 1 s at 10 000 or
// fewer; no keep or reopen holds it over 100 ms at 10 000 clips or over 1 s
// up to the bound (thread CPU time of the pinned run: wall time on a shared machine
// follows its load). Build in Release without sanitizers to measure.
#include "BenchCpu.h"
#include "CClipItem.h"
#include "CCplInfo.h"
#include "CCueItem.h"
#include "CKeptShowFile.h"
#include "CKeptShowReader.h"
#include "CModelFactory.h"
#include "CPlayListEditorModel.h"
#include "CPlayListEditorWidget.h"
#include "CPlayListWidget.h"
#include "CRemoteAccessFactory.h"
#include "CApplication.h"
#include "CXmlIntake.h"
#include "CShowGenerator.h"
#include "CFileWriter.h"
#include "CShowDetailedInformation.h"
#include "CShowEditorWidget.h"
#include "CCustomPlaylistView.h"
#include "CUtil.h"
#include "ItemDataRoles.h"
#include "ResultCode.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int ModelClipCount = 500;
constexpr int Rounds = 5;

// Every third clip black, every third a placeholder, the rest compositions.
CClipItem makeClip(int i, int cues = 2)
{
    static const ClipType types[] = {ClipType::BlackClip, ClipType::PlaceholderClip, ClipType::CplClip};
    CClipItem clip;
    clip.setTitle(QStringLiteral("Clip %1").arg(i));
    clip.setId(QStringLiteral("clip-%1").arg(i));
    clip.setClipType(types[i % 3]);
    clip.setKind(QStringLiteral("Feature"));
    clip.setDurationInMilliSeconds(60000);
    for (int c = 0; c < cues; ++c) {
        auto *cue = new CCueItem;
        cue->setTitle(QStringLiteral("Cue %1").arg(c));
        cue->setId(cue->getTitle());
        cue->setOffsetInMilliSeconds(quint32(1000 + c * 20000));
        clip.addCCueItem(cue);
    }
    return clip;
}

CShowDetailedInformation makeShow(int clips, int cues = 2)
{
    CShowDetailedInformation show;
    show.setId(QStringLiteral("show-%1").arg(clips));
    show.setContentTitleText(QStringLiteral("Show of %1 clips").arg(clips));
    for (int i = 0; i < clips; ++i)
        show.addClipItem(quint32(i), makeClip(i, cues));
    return show;
}

// The cells the playlist model builds for a row, with the same roles and
// flags, without its show behind them.
QList<QStandardItem *> bareRow(const QString &title, const QString &id, int type, quint32 time,
    const QString &kind, int cueCount)
{
    const int isClip = type != 0 ? 1 : 0;
    auto *check = new QStandardItem;
    check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    check->setData(Qt::Unchecked, Qt::CheckStateRole);
    check->setData(isClip, IsClipRowRole);
    auto *main = new QStandardItem;
    main->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    main->setData(CUtil::millSecondsToTimeFormat(time), TimelineTextRole);
    main->setData(false, AutomationHiddenRole);
    main->setData(title, TitleRole);
    main->setData(isClip, IsClipRowRole);
    main->setData(type, ClipTypeRole);
    main->setData(kind, ContentKindRole);
    main->setData(cueCount, CueCountRole);
    main->setData(0, ValidityRole);
    main->setData(false, DynamicInsertionRole);
    main->setData(0, ClipErrorRole);
    auto *idCell = new QStandardItem(id);
    idCell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    auto *typeCell = new QStandardItem;
    typeCell->setData(type, Qt::DisplayRole);
    typeCell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return {check, main, idCell, typeCell};
}

double medianMs(const std::function<void()> &run)
{
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The model alone against a bare item model; true when both goals hold.
bool measureModel()
{
    std::vector<CClipItem> clips;
    for (int i = 0; i < ModelClipCount; ++i) {
        clips.push_back(makeClip(i));
        clips.back().setClipType(i % 3 == 0 ? ClipType::BlackClip : ClipType::PlaceholderClip);
    }
    CShowDetailedInformation show;
    for (int i = 0; i < ModelClipCount; ++i)
        show.addClipItem(quint32(i), clips[std::size_t(i)]);

    const double bareMs = medianMs([&] {
        QStandardItemModel model;
        model.setColumnCount(4);
        quint32 time = 0;
        for (const CClipItem &clip : clips) {
            QList<QStandardItem *> row = bareRow(clip.getTitle(), clip.getId(), int(clip.getClipType()), time,
                clip.getKind(), clip.getCueCount());
            for (int c = 0; c < clip.getCueCount(); ++c) {
                CCueItem cue;
                clip.getCueItemByIndex(c, cue);
                row.first()->appendRow(
                    bareRow(cue.getTitle(), cue.getId(), 0, cue.getOffsetInMilliSeconds(), QString(), 0));
            }
            model.appendRow(row);
            time += clip.getDurationInMilliSeconds();
        }
    });
    const double loadMs = medianMs([&] {
        CPlayListEditorModel model;
        QObject::connect(&model, &CPlayListEditorModel::signalClearPlaylist, &model, [&model] {
            model.purgePlayList();
            model.createNewPlayList();
        });
        model.slotShowDetailedInformation(ResultCode::Success, show);
    });
    const double oneByOneMs = medianMs([&] {
        CPlayListEditorModel model;
        for (CClipItem clip : clips) {
            model.addPlayListItemWithCues(clip, QModelIndex());
            model.refreshTimeLine();
        }
    });
    const double loadRatio = bareMs > 0 ? loadMs / bareMs : 0.0;
    const double oneByOneRatio = loadMs > 0 ? oneByOneMs / loadMs : 0.0;
    std::printf("the playlist model alone: %d clips (2 cues each), rounds: %d, median wall times\n",
        ModelClipCount, Rounds);
    std::printf("  bare QStandardItemModel, same cells:   %9.2f ms\n", bareMs);
    std::printf("  playlist model, fetched show loaded:   %9.2f ms\n", loadMs);
    std::printf("  playlist model, one by one + refresh:  %9.2f ms\n", oneByOneMs);
    std::printf("  ratio load/bare:                       %9.2f (goal <= 3)\n", loadRatio);
    std::printf("  ratio one-by-one/load:                 %9.2f (goal <= 5)\n", oneByOneRatio);
    return loadRatio <= 3 && oneByOneRatio <= 5;
}

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The longest hold of the GUI thread by a step.
struct Hold
{
    double cpuMs = 0;
    double wallMs = 0;
    void take(double cpu, double wall)
    {
        cpuMs = std::max(cpuMs, cpu);
        wallMs = std::max(wallMs, wall);
    }
};

// The step's call, then each pass over the events it left until none is
// left and the step is done: the longest of them. While the step is not
// done the GUI thread waits for events; a pass is timed from its wake.
Hold hold(const std::function<void()> &step, const std::function<bool()> &done = {})
{
    Hold longest;
    QElapsedTimer wall;
    double cpu = threadCpuMs();
    wall.start();
    step();
    longest.take(threadCpuMs() - cpu, double(wall.nsecsElapsed()) / 1e6);
    QAbstractEventDispatcher *events = QAbstractEventDispatcher::instance();
    const QMetaObject::Connection woken = QObject::connect(events, &QAbstractEventDispatcher::awake, [&] {
        cpu = threadCpuMs();
        wall.restart();
    });
    for (int pass = 0; pass < 100000; ++pass) {
        const bool waiting = done && !done();
        cpu = threadCpuMs();
        wall.restart();
        QCoreApplication::sendPostedEvents();
        const bool worked = events->processEvents(waiting ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
        longest.take(threadCpuMs() - cpu, double(wall.nsecsElapsed()) / 1e6);
        if (!worked && !waiting)
            break;
    }
    QObject::disconnect(woken);
    return longest;
}

CCplInfo addedComposition()
{
    CCplInfo cpl;
    cpl.setId(QStringLiteral("added-cpl"));
    cpl.setTitle(QStringLiteral("Added composition"));
    cpl.setContentKind(QStringLiteral("Trailer"));
    cpl.setDurationInMilliseconds(90000);
    return cpl;
}

// The walk on a show of `clips` clips; true when no step held the GUI
// thread beyond the goal.
bool walk(int clips)
{
    const double goalMs = clips <= 500 ? 100 : clips <= 10000 ? 1000 : -1;
    const CShowDetailedInformation show = makeShow(clips);

    CShowEditorWidget page;
    page.resize(800, 600);
    page.show();
    hold([] {});
    CPlayListEditorWidget *tab = page.getCPlayListEditorWidget();
    CPlayListWidget *list = tab->getCPlayListWidget();
    CPlayListEditorModel *model = list->getPlaylistModel();
    CCustomPlaylistView *view = list->view();
    const int middle = clips / 2 - (clips / 2) % 3 + 1; // a black clip's row

    // The kept show's file, read as at login.
    const QString server = QStringLiteral("bench.invalid");
    QString why;
    if (!CKeptShowFile::write(server, show, QString(), QString(), &why)) {
        std::fprintf(stderr, "the kept show could not be written: %s\n", qPrintable(why));
        std::exit(1);
    }
    CKeptShowReader reader;
    bool keptOpen = false;
    QElapsedTimer readTime;
    double readMs = 0;
    QObject::connect(&reader, &CKeptShowReader::signalRead, [&](const CKeptShowFile::Reading &reading) {
        readMs = double(readTime.nsecsElapsed()) / 1e6;
        if (reading.state != CKeptShowFile::State::Kept) {
            std::fprintf(stderr, "the kept show could not be read: %s\n", qPrintable(reading.reason));
            std::exit(1);
        }
        tab->openKeptShow(reading.show, reading.serverCopy, reading.keeper);
        keptOpen = true;
    });

    struct Step
    {
        const char *name;
        std::function<void()> run;
        std::function<bool()> done;
    };
    const std::vector<Step> steps {
        {"open, from the server", [&] { model->slotShowDetailedInformation(ResultCode::Success, show); }, {}},
        {"open, kept show (read off the GUI)",
            [&] {
                readTime.start();
                reader.start(server);
            },
            [&] { return keptOpen; }},
        {"select the middle clip", [&] { view->setCurrentIndex(model->index(middle, 1)); }},
        {"add a composition after it", [&] { list->slotAddCplInPlaylist(addedComposition()); }},
        {"select the middle clip", [&] { view->setCurrentIndex(model->index(middle, 1)); }},
        {"move it down", [&] { list->moveItemDown(); }},
        {"move it up", [&] { list->moveItemUp(); }},
        {"remove it",
            [&] {
                model->removeClip(view->currentIndex());
                model->refreshTimeLine();
            }},
    };
    std::printf("  %d clips (2 cues each), longest hold of the GUI thread per step:\n", clips);
    std::printf("    %-36s %12s %12s\n", "step", "thread CPU", "wall");
    double longestMs = 0;
    for (const Step &step : steps) {
        const Hold held = hold(step.run, step.done);
        longestMs = std::max(longestMs, held.cpuMs);
        std::printf("    %-36s %9.1f ms %9.1f ms\n", step.name, held.cpuMs, held.wallMs);
    }
    std::printf("    (the kept show's read and parse on the reader's thread: %.1f ms wall)\n", readMs);
    CKeptShowFile::remove(server);
    const int expectedRows = clips + 1; // the sentinel, one added, one removed
    if (model->rowCount() != expectedRows) {
        std::fprintf(stderr, "the playlist holds %d rows, not %d\n", model->rowCount(), expectedRows);
        std::exit(1);
    }
    if (goalMs < 0) {
        std::printf("    longest: %.1f ms (no goal beyond 10 000 clips)\n", longestMs);
        return true;
    }
    std::printf("    goal: no hold over %.0f ms at %d clips: %s\n", goalMs, clips,
        longestMs <= goalMs ? "met" : "not met");
    return longestMs <= goalMs;
}

// The largest show of clips without cues that the kept show's bound lets
// through, as its document says.
int keptShowBound()
{
    const auto fits = [](int clips) {
        const CShowDetailedInformation show = makeShow(clips, 0);
        QString document;
        CShowGenerator().generateShow(&show, document);
        // Room for the marks the keep adds before the root.
        document += QString(200, QLatin1Char(' '));
        return CXmlIntake::refusal(document, CXmlIntake::KeptShow).isEmpty();
    };
    int low = 60000;
    int high = 200000;
    while (high - low > 100) {
        const int middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

// Opens a show of `clips` clips without cues kept at an earlier session, as
// at login, then keeps it again for the next login, as on a logout; true
// when no hold was beyond the goal.
bool keepAndReopen(int clips, bool atBound)
{
    const double goalMs = clips <= 10000 ? 100 : 1000;
    const QString server = CKeptShowFile::currentServer();
    // Written as the console writes it, beyond the bound of a show it keeps
    // now too (as an earlier console kept one): the file is read up to the
    // kept show's bound.
    QString document;
    const CShowDetailedInformation kept = makeShow(clips, 0);
    CShowGenerator().generateShow(&kept, document);
    QDir().mkpath(QFileInfo(CKeptShowFile::filePath(server)).absolutePath());
    const CFileWriter::Result written = CFileWriter::write(CKeptShowFile::filePath(server), document.toUtf8());
    document.clear();
    if (!written) {
        std::fprintf(stderr, "the kept show could not be written: %s\n", qPrintable(written.reason));
        std::exit(1);
    }
    const qint64 bytes = QFileInfo(CKeptShowFile::filePath(server)).size();
    CShowEditorWidget page;
    page.resize(800, 600);
    page.show();
    hold([] {});
    CPlayListEditorWidget *tab = page.getCPlayListEditorWidget();
    CPlayListEditorModel *model = tab->getCPlayListWidget()->getPlaylistModel();

    CKeptShowReader reader;
    bool open = false;
    QElapsedTimer readTime;
    double readMs = 0;
    QObject::connect(&reader, &CKeptShowReader::signalRead, [&](const CKeptShowFile::Reading &reading) {
        readMs = double(readTime.nsecsElapsed()) / 1e6;
        if (reading.state != CKeptShowFile::State::Kept) {
            std::fprintf(stderr, "the kept show could not be read: %s\n", qPrintable(reading.reason));
            std::exit(1);
        }
        tab->openReadKeptShow(reading, tab->playlistGeneration());
        open = true;
    });
    const Hold reopenHold = hold(
        [&] {
            readTime.start();
            reader.start(server);
        },
        [&] { return open && model->getClipCount() == clips; });

    bool keptAgain = false;
    QString refusal;
    bool keptDone = false;
    QElapsedTimer keepTime;
    double keepMs = 0;
    const Hold keepHold = hold(
        [&] {
            keepTime.start();
            const bool begun = tab->keepForNextLogin([&](bool done, const QString &reason) {
                keepMs = double(keepTime.nsecsElapsed()) / 1e6;
                keptAgain = done;
                refusal = reason;
                keptDone = true;
            });
            if (!begun) {
                std::fprintf(stderr, "the show was not kept: nothing unsaved\n");
                std::exit(1);
            }
        },
        [&] { return keptDone; });
    // A show beyond the bound of a show the console saves is refused, with
    // its reason; any other refusal is a fault.
    if (!keptAgain && !refusal.contains(QStringLiteral("more than")) && !refusal.contains(QStringLiteral("larger"))) {
        std::fprintf(stderr, "the show was not kept: %s\n", qPrintable(refusal));
        std::exit(1);
    }
    CKeptShowFile::remove(server);
    if (model->getClipCount() != clips) {
        std::fprintf(stderr, "the show reopened holds %d clips, not %d\n", model->getClipCount(), clips);
        std::exit(1);
    }
    std::printf("  %d clips%s (no cues, a file of %.1f MB), longest hold of the GUI thread:\n", clips,
        atBound ? " (the bound)" : "", double(bytes) / 1e6);
    std::printf("    %-36s %12s %12s %14s\n", "step", "thread CPU", "wall", "whole (wall)");
    std::printf("    %-36s %9.1f ms %9.1f ms %11.1f ms\n", "reopen at login", reopenHold.cpuMs, reopenHold.wallMs,
        readMs);
    std::printf("    %-36s %9.1f ms %9.1f ms %11.1f ms\n", keptAgain ? "keep for next login" : "keep (refused: too large)",
        keepHold.cpuMs, keepHold.wallMs, keepMs);
    const double longest = std::max(keepHold.cpuMs, reopenHold.cpuMs);
    std::printf("    goal: no hold over %.0f ms: %s\n", goalMs, longest <= goalMs ? "met" : "not met");
    return longest <= goalMs;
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
    // The kept show's file goes beside a settings file of the bench's own.
    QTemporaryDir settings;
    if (!settings.isValid()) {
        std::fprintf(stderr, "no folder for the kept show\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    std::vector<int> sizes;
    std::vector<int> keepSizes {10000, 30000, 60000, -1}; // -1: the bound
    for (int i = 1; i < argc; ++i) {
        const std::string argument(argv[i]);
        if (argument.rfind("--keep=", 0) == 0) {
            keepSizes.clear();
            const QStringList listed = QString::fromStdString(argument.substr(7)).split(QLatin1Char(','));
            for (const QString &size : listed) {
                if (size == QLatin1String("bound"))
                    keepSizes.push_back(-1);
                else if (size != QLatin1String("none") && size.toInt() > 1)
                    keepSizes.push_back(size.toInt());
            }
            continue;
        }
        const int clips = std::atoi(argv[i]);
        if (clips < 2) {
            std::fprintf(stderr,
                "usage: bench_playlisteditor [clips ...] [--keep=N,...] [--pinned|--unpinned] [--cpu=N]\n");
            return 2;
        }
        sizes.push_back(clips);
    }
    if (sizes.empty())
        sizes = {500, 10000};
#ifndef NDEBUG
    std::printf("note: a debug build; the goals are for a release build\n");
#endif
    // A server that is never reached: the kept show's file is named for it.
    CApplication::m_accessManager = new CRemoteAccessFactory(QStringLiteral("127.0.0.1"), 1, QString(),
        CAdapterSettings());
    int bound = 0;
    for (int &clips : keepSizes) {
        if (clips < 0)
            clips = bound = keptShowBound();
    }
    std::printf("%s\n", BenchCpu::machine().c_str());
    for (const BenchCpu::Placement placement : cpu.placements()) {
        if (!cpu.place(placement)) {
            std::fprintf(stderr, "the threads could not be placed\n");
            return 1;
        }
        std::printf("%s\n", cpu.describe(placement).c_str());
        const bool modelMet = measureModel();
        bool walkMet = true;
        for (const int clips : sizes)
            walkMet = walk(clips) && walkMet;
        bool keepMet = true;
        if (!keepSizes.empty())
            std::printf("keeping a show for the next login and opening it again at login:\n");
        for (const int clips : keepSizes)
            keepMet = keepAndReopen(clips, clips == bound) && keepMet;
        CModelFactory::destroyInstance();
        if (placement == BenchCpu::Placement::Pinned) {
            std::printf("goal: the model's load/bare at most 3 and one-by-one/load at most 5: %s\n",
                modelMet ? "met" : "not met");
            std::printf("goal: no GUI hold over 100 ms at 500 clips, none over 1 s at 10 000: %s\n",
                walkMet ? "met" : "not met");
            if (!keepSizes.empty())
                std::printf("goal: no keep or reopen holds the GUI over 100 ms at 10 000 clips, over 1 s up to "
                            "the bound: %s\n",
                    keepMet ? "met" : "not met");
        }
        std::printf("%s\n", BenchCpu::machine().c_str());
    }
    return 0;
}
