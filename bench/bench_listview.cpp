// The common list view on 10 000 composition rows, in one run:
// 1. model hand-over plus first paint: CCustomView with its filter proxy and
//    an HTML row delegate (each row rendered from its record with
//    CUtil::getHTML at paint time) against the baseline of every list-model
//    benchmark, a bare QListView over an equal QStandardItemModel (same rows
//    and texts, no proxy, default delegate);
// 2. one coasting tick: a flick on the view, its charm stepped by a clock the
//    benchmark advances 15 ms per tick, each tick followed by the paint it
//    causes (the strip the scroll exposed), against the bare view scrolled
//    by the same steps;
// 3. a width change and a language change (another application font), each
//    with the paint that follows, against the bare view.
//
// Usage: bench_listview [rows] [rounds]
// Prints the median thread CPU times, the ratio of the first (goal: at most 1.5, as a
// guide) and the tick time against the 15 ms tick period.
// Build in Release without sanitizers to measure.

#include "CCplInfo.h"
#include "CCustomView.h"
#include "CHtmlDelegate.h"
#include "CUtil.h"
#include "FlickCharm.h"
#include "FlickTimeSource.h"
#include "ItemDataRoles.h"

#include <QApplication>
#include <QHash>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimerEvent>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr long ServerTime = 1750000000;

// The records the rows stand for, looked up by id at paint time as the
// content lists' delegates do.
class CplStore
{
public:
    explicit CplStore(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto cpl = std::make_unique<CCplInfo>();
            cpl->setId(QStringLiteral("urn:uuid:00000000-0000-4000-8000-%1").arg(100000000000LL + i));
            cpl->setTitle(QStringLiteral("Composition %1 – Été & friends").arg(i));
            cpl->setContentKind(i % 5 == 0 ? QStringLiteral("feature") : QStringLiteral("trailer"));
            cpl->setDurationInMilliseconds(120000 + i);
            cpl->setEncrypted(i % 10 == 0);
            cpl->setIngestDate(1700100000 + i);
            m_byId.insert(cpl->getId(), cpl.get());
            m_cpls.push_back(std::move(cpl));
        }
    }
    const std::vector<std::unique_ptr<CCplInfo>> &all() const { return m_cpls; }
    const CCplInfo *find(const QString &id) const { return m_byId.value(id); }

private:
    std::vector<std::unique_ptr<CCplInfo>> m_cpls;
    QHash<QString, const CCplInfo *> m_byId;
};

// A composition row delegate: the row's HTML comes from its record.
class CplRowDelegate : public CHtmlDelegate
{
public:
    explicit CplRowDelegate(const CplStore &store) : m_store(store) {}
    QString getMetaDataString(const QModelIndex &index, const QStyleOptionViewItem &option) const override
    {
        ++rowsPainted;
        const CCplInfo *cpl = m_store.find(index.data(IdRole).toString());
        return cpl ? CUtil::getHTML(cpl, ServerTime, false, true) : option.text;
    }

    mutable long rowsPainted = 0;

private:
    const CplStore &m_store;
};

QStandardItemModel *makeModel(const CplStore &store, bool withRoles)
{
    auto *model = new QStandardItemModel;
    for (const auto &cpl : store.all()) {
        auto *item = new QStandardItem(cpl->getTitle());
        item->setEditable(false);
        if (withRoles) {
            item->setData(cpl->getTitle(), TitleRole);
            item->setData(cpl->getId(), IdRole);
        }
        model->appendRow(item);
    }
    return model;
}

class ManualTime : public FlickTimeSource
{
public:
    qint64 nowMs() const override { return now; }
    qint64 now = 0;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The CPU time of this thread (everything here runs on it), which other
// processes on the machine do not stretch as they do wall time.
double milliseconds(const std::function<void()> &run)
{
    const double start = threadCpuMs();
    run();
    return threadCpuMs() - start;
}

void mouse(QWidget *target, QEvent::Type type, int y, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(100, y), QPointF(target->mapToGlobal(QPoint(100, y))),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    const CplStore store(count);
    CplRowDelegate delegate(store);

    // 1. Hand-over and first paint.
    std::vector<double> viewTimes;
    std::vector<double> plainViewTimes;
    std::vector<double> bareTimes;
    for (int round = 0; round < rounds; ++round) {
        std::unique_ptr<QStandardItemModel> bareModel(makeModel(store, false));
        QListView bare;
        bare.resize(800, 480);
        bare.show();
        bareTimes.push_back(milliseconds([&] {
            bare.setModel(bareModel.get());
            bare.grab();
        }));

        std::unique_ptr<QStandardItemModel> model(makeModel(store, true));
        CCustomView view(true, nullptr, true);
        view.setItemDelegate(&delegate);
        view.resize(800, 480);
        view.show();
        viewTimes.push_back(milliseconds([&] {
            view.setModel(model.get(), true, true);
            view.grab();
        }));

        // Where the time goes: the view and its proxy with the default delegate.
        std::unique_ptr<QStandardItemModel> plainModel(makeModel(store, true));
        CCustomView plainView(true, nullptr, true);
        plainView.resize(800, 480);
        plainView.show();
        plainViewTimes.push_back(milliseconds([&] {
            plainView.setModel(plainModel.get(), true, true);
            plainView.grab();
        }));
    }
    const double plainViewMs = median(plainViewTimes);
    const double viewMs = median(viewTimes);
    const double bareMs = median(bareTimes);

    // 2. Coasting ticks.
    std::unique_ptr<QStandardItemModel> model(makeModel(store, true));
    CCustomView view(true, nullptr, true);
    view.setItemDelegate(&delegate);
    view.resize(800, 480);
    view.setModel(model.get(), true, true);
    view.show();
    QApplication::processEvents();
    view.grab();
    QApplication::processEvents();
    ManualTime time;
    view.flickCharm()->setTimeSource(&time);
    QWidget *viewport = view.viewport();
    // A fast flick upwards: 40 px per 10 ms, ending at 4000 px/s.
    mouse(viewport, QEvent::MouseButtonPress, 400, Qt::LeftButton);
    for (int y = 400; y >= 160; y -= 40) {
        time.now += 10;
        mouse(viewport, QEvent::MouseMove, y, Qt::LeftButton);
    }
    mouse(viewport, QEvent::MouseButtonRelease, 160, Qt::NoButton);
    std::vector<int> values;
    std::vector<double> tickTimes;
    const long paintedBefore = delegate.rowsPainted;
    while (view.flickCharm()->isTicking() && tickTimes.size() < 2000) {
        time.now += 15;
        tickTimes.push_back(milliseconds([&] {
            QTimerEvent tick(view.flickCharm()->tickerId());
            QApplication::sendEvent(view.flickCharm(), &tick);
            // The paint the tick causes: the strip the scroll exposed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        }));
        values.push_back(view.verticalScrollBar()->value());
    }

    const long rowsPerTick = tickTimes.empty() ? 0 : (delegate.rowsPainted - paintedBefore) / long(tickTimes.size());

    std::unique_ptr<QStandardItemModel> bareModel(makeModel(store, false));
    QListView bare;
    bare.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    bare.resize(800, 480);
    bare.setModel(bareModel.get());
    bare.show();
    QApplication::processEvents();
    bare.grab();
    QApplication::processEvents();
    std::vector<double> bareTickTimes;
    for (int value : values) {
        bareTickTimes.push_back(milliseconds([&] {
            bare.verticalScrollBar()->setValue(value);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        }));
    }
    const double tickMs = median(tickTimes);
    const double bareTickMs = median(bareTickTimes);

    // 3. A width change (every row laid out again at the new width) and a
    //    language change (another application font), each with its paint,
    //    on both views at the top of the list.
    view.verticalScrollBar()->setValue(0);
    bare.verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    const QFont originalFont = QApplication::font();
    QFont otherFont = originalFont;
    otherFont.setPointSizeF(originalFont.pointSizeF() + 1);
    std::vector<double> widthTimes, bareWidthTimes, languageTimes, bareLanguageTimes;
    for (int round = 0; round < rounds; ++round) {
        const int width = round % 2 == 0 ? 640 : 800;
        bareWidthTimes.push_back(milliseconds([&] {
            bare.resize(width, 480);
            bare.grab();
        }));
        widthTimes.push_back(milliseconds([&] {
            view.resize(width, 480);
            view.grab();
        }));
        const QFont font = round % 2 == 0 ? otherFont : originalFont;
        QApplication::setFont(font);
        bareLanguageTimes.push_back(milliseconds([&] {
            QEvent change(QEvent::LanguageChange);
            QApplication::sendEvent(&bare, &change);
            bare.setFont(font);
            bare.grab();
        }));
        languageTimes.push_back(milliseconds([&] {
            QEvent change(QEvent::LanguageChange);
            QApplication::sendEvent(&view, &change);
            view.setFont(font);
            view.grab();
        }));
    }
    QApplication::setFont(originalFont);

    std::printf("rows: %d, rounds: %d\n", count, rounds);
    std::printf("hand-over + first paint, bare QListView:  %9.2f ms\n", bareMs);
    std::printf("hand-over + first paint, CCustomView:     %9.2f ms\n", viewMs);
    std::printf("ratio view/bare:                          %9.2f (goal <= 1.5, as a guide)\n",
                bareMs > 0 ? viewMs / bareMs : 0.0);
    std::printf("  of which view and proxy, default delegate: %6.2f ms\n", plainViewMs);
    std::printf("coasting ticks: %zu, scrolled to %d px, %ld rows painted per tick\n", tickTimes.size(),
                values.empty() ? 0 : values.back(), rowsPerTick);
    std::printf("coasting tick + paint, bare QListView:    %9.3f ms\n", bareTickMs);
    std::printf("coasting tick + paint, CCustomView:       %9.3f ms\n", tickMs);
    std::printf("ratio view/bare:                          %9.2f\n", bareTickMs > 0 ? tickMs / bareTickMs : 0.0);
    std::printf("tick against the 15 ms period:            %9.2f\n", tickMs / 15.0);
    const double widthMs = median(widthTimes);
    const double bareWidthMs = median(bareWidthTimes);
    const double languageMs = median(languageTimes);
    const double bareLanguageMs = median(bareLanguageTimes);
    std::printf("width change + paint, bare QListView:     %9.2f ms\n", bareWidthMs);
    std::printf("width change + paint, CCustomView:        %9.2f ms\n", widthMs);
    std::printf("ratio view/bare:                          %9.2f\n", bareWidthMs > 0 ? widthMs / bareWidthMs : 0.0);
    std::printf("language change + paint, bare QListView:  %9.2f ms\n", bareLanguageMs);
    std::printf("language change + paint, CCustomView:     %9.2f ms\n", languageMs);
    std::printf("ratio view/bare:                          %9.2f\n",
                bareLanguageMs > 0 ? languageMs / bareLanguageMs : 0.0);
    return 0;
}
