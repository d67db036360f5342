// The playlist editor model on a 500-clip show (two cues per clip): a fetched
// show loaded into the playlist, and the same clips appended one by one with
// a time-line refresh after each, against building the same cells in a bare
// QStandardItemModel. Prints the times (median of the rounds) and the ratios.
#include "CClipItem.h"
#include "CCueItem.h"
#include "CModelFactory.h"
#include "CPlayListEditorModel.h"
#include "CShowDetailedInformation.h"
#include "CUtil.h"
#include "ItemDataRoles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int ClipCount = 500;
constexpr int Rounds = 5;

CClipItem makeClip(int i)
{
    CClipItem clip;
    clip.setTitle(QStringLiteral("Clip %1").arg(i));
    clip.setId(QStringLiteral("clip-%1").arg(i));
    clip.setClipType(i % 3 == 0 ? ClipType::BlackClip : ClipType::PlaceholderClip);
    clip.setKind(QStringLiteral("Feature"));
    clip.setDurationInMilliSeconds(60000);
    for (int c = 0; c < 2; ++c) {
        auto *cue = new CCueItem;
        cue->setTitle(QStringLiteral("Cue %1").arg(c));
        cue->setId(cue->getTitle());
        cue->setOffsetInMilliSeconds(quint32(1000 + c * 20000));
        clip.addCCueItem(cue);
    }
    return clip;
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

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CShowDetailedInformation show;
    std::vector<CClipItem> clips;
    for (int i = 0; i < ClipCount; ++i) {
        clips.push_back(makeClip(i));
        show.addClipItem(quint32(i), clips.back());
    }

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
        model.slotShowDetailedInformation(0, show);
    });
    const double oneByOneMs = medianMs([&] {
        CPlayListEditorModel model;
        for (CClipItem clip : clips) {
            model.addPlayListItemWithCues(clip, QModelIndex());
            model.refreshTimeLine();
        }
    });
    CModelFactory::destroyInstance();

    std::printf("clips: %d (2 cues each), rounds: %d, median times\n", ClipCount, Rounds);
    std::printf("bare QStandardItemModel, same cells:   %9.2f ms\n", bareMs);
    std::printf("playlist model, fetched show loaded:   %9.2f ms\n", loadMs);
    std::printf("playlist model, one by one + refresh:  %9.2f ms\n", oneByOneMs);
    std::printf("ratio load/bare:                       %9.2f (goal <= 3)\n", bareMs > 0 ? loadMs / bareMs : 0.0);
    std::printf("ratio one-by-one/load:                 %9.2f (goal <= 5)\n", loadMs > 0 ? oneByOneMs / loadMs : 0.0);
    return 0;
}
