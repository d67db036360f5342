// The shared content models on a large library, in one run: 10 000
// compositions and 10 000 keys, read once through the adapter from the
// simulator (a child process, see 3), then
// 1. answer -> rows: the CPL model takes the list and builds its rows flat
//    and grouped by kind; the key model takes its list and builds its rows;
// 2. the composition list as a page shows it: answer -> flat rows plus the
//    first paint of CCustomView with CClipHtmlDelegate (every row looked up
//    by id and rendered from its record), against the baseline of every
//    list-model benchmark: a bare QListView over an equal QStandardItemModel
//    (one row per composition with its title, default delegate);
// 3. the resident size each of the two leaves behind, and the resident size
//    with both models' rows built (10 000 compositions grouped by kind and
//    10 000 keys); the simulator serves from a child process (this program
//    started again with --simulator), so that these are the console's own
//    figures; the child's resident size is printed beside them;
// 4. the composition list grouped by kind to its first paint, and a kinetic
//    scroll through the whole flat list (every tick with its paint).
//
// Usage: bench_contentmodels [compositions] [rounds]
//        bench_contentmodels --simulator [compositions]   (the child)
// Prints the median thread CPU times, the ratio of 2 (guide: at most 2)
// and the resident sizes (guide: at most 120 MB for the models' run).
// Build in Release without sanitizers to measure.

#include "BenchContentSeed.h"
#include "CApplication.h"
#include "CCacheData.h"
#include "CClipHtmlDelegate.h"
#include "CCplInformation.h"
#include "CCustomCplItemModel.h"
#include "CCustomKdmItemModel.h"
#include "CCustomView.h"
#include "CDataObjectRegistration.h"
#include "CKdmInformation.h"
#include "CMainStatus.h"
#include "CModelFactory.h"
#include "CWebServiceProxy.h"
#include "SimTestServer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QListView>
#include <QProcess>
#include <QScrollBar>
#include <QStandardItemModel>

#include <log4cplus/logger.h>
#include <log4cplus/nullappender.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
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

// The CPU time of this thread: everything measured runs on it.
double milliseconds(const std::function<void()> &run)
{
    const double start = threadCpuMs();
    run();
    return threadCpuMs() - start;
}

long residentKiB(const QString &process = QStringLiteral("self"))
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(process));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLong() * 4 : -1;
}

// The child: the simulator seeded with the library, its port on the first
// line of standard output; it serves until its standard input closes.
int serveSimulator(int count)
{
    SimTestServer server;
    if (!server.started()) {
        std::fprintf(stderr, "bench_contentmodels: %s\n", server.error().c_str());
        return 1;
    }
    BenchContentSeed::compositions(server.sim, count);
    // The compositions' own keys (two for every tenth) plus the rest.
    BenchContentSeed::keys(server.sim, count - 2 * ((count + 9) / 10), count);
    std::printf("port %d\n", server.port());
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) { }
    return 0;
}

// The simulator's child process, started at construction.
class SimulatorChild
{
public:
    SimulatorChild(int count)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(
            QCoreApplication::applicationFilePath(), {QStringLiteral("--simulator"), QString::number(count)});
        while (m_port == 0 && m_process.waitForReadyRead(120000)) {
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith("port "))
                    m_port = line.mid(5).toInt();
            }
        }
    }
    ~SimulatorChild()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished();
    }
    int port() const { return m_port; }
    long residentKiB() const { return ::residentKiB(QString::number(m_process.processId())); }

private:
    QProcess m_process;
    int m_port = 0;
};

QStandardItemModel *bareModel(CCplInformation &cpls)
{
    auto *model = new QStandardItemModel;
    for (const CCplInfo &cpl : *cpls.getCplList()) {
        auto *item = new QStandardItem(cpl.getTitle());
        item->setEditable(false);
        model->appendRow(item);
    }
    return model;
}

// The composition list's view with its delegate, shown at 800 x 480.
struct CompositionView
{
    CompositionView()
    {
        view.setItemDelegate(&delegate);
        view.resize(800, 480);
        view.show();
    }
    CCustomView view{true, nullptr, true};
    CClipHtmlDelegate delegate{&view};
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--simulator") == 0)
        return serveSimulator(argc > 2 ? std::max(10, atoi(argv[2])) : 10000);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    log4cplus::Logger::getRoot().addAppender(log4cplus::SharedAppenderPtr(new log4cplus::NullAppender));
    CDataObjectRegistration::registerDataObjects();
    const int count = argc > 1 ? std::max(10, atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

    const long rssBeforeLists = residentKiB();
    SimulatorChild simulator(count);
    if (simulator.port() == 0) {
        std::fprintf(stderr, "bench_contentmodels: the simulator did not start\n");
        return 1;
    }
    CWebServiceProxy adapter(QStringLiteral("https://localhost:%1").arg(simulator.port()),
        QString::fromStdString(SimTestServer::pkiFile("cacert.pem")), true, QStringLiteral("alice"),
        QString::fromStdString(SimTestServer::AlicePassword), QString());
    CCplInformation cpls;
    CKdmInformation kdms;
    if (!adapter.isLoggedIn() || adapter.getCplList(&cpls) != 0 || adapter.getKdmList(&kdms) != 0) {
        std::fprintf(stderr, "bench_contentmodels: the lists could not be read\n");
        return 1;
    }
    const long rssLists = residentKiB();
    std::printf("%lld compositions, %lld keys, %d rounds\n",
        static_cast<long long>(cpls.getCplList()->size()), static_cast<long long>(kdms.getKdmList()->size()),
        rounds);

    // The models ask no server here: they get the answers handed in.
    CApplication::m_cache = new CCacheData;
    CMainStatus status;
    status.setLocalTime(1750000000);
    CApplication::m_cache->updateMainStatusCache(status);

    std::vector<double> flatTimes, groupedTimes, keyTimes, pageTimes, bareTimes;
    long rssLoaded = 0;
    for (int round = 0; round < rounds; ++round) {
        CCustomCplItemModel *model = CModelFactory::instance()->getCplModel();
        flatTimes.push_back(milliseconds([&] {
            emit model->signalUpdateCurrentList(0, cpls);
            model->enableSetItemsInGroups(false);
        }));
        groupedTimes.push_back(milliseconds([&] { model->enableSetItemsInGroups(true); }));
        CCustomKdmItemModel *keys = CModelFactory::instance()->getKdmModel();
        keyTimes.push_back(milliseconds([&] { emit keys->signalUpdateCurrentList(0, kdms); }));
        rssLoaded = std::max(rssLoaded, residentKiB());
        CModelFactory::destroyInstance();
    }

    const long rssStart = residentKiB();
    long rssBare = 0;
    long rssPage = 0;
    for (int round = 0; round < rounds; ++round) {
        {
            std::unique_ptr<QStandardItemModel> model;
            QListView bare;
            bare.resize(800, 480);
            bare.show();
            bareTimes.push_back(milliseconds([&] {
                model.reset(bareModel(cpls));
                bare.setModel(model.get());
                bare.grab();
            }));
            rssBare = std::max(rssBare, residentKiB());
        }
        {
            // As the composition list sets its view up: the kind colour bar,
            // the validity icon and the main cell are visible.
            CompositionView shown;
            CCustomView &view = shown.view;
            CCustomCplItemModel *model = CModelFactory::instance()->getCplModel();
            pageTimes.push_back(milliseconds([&] {
                emit model->signalUpdateCurrentList(0, cpls);
                model->enableSetItemsInGroups(false);
                view.setModel(model, false, true);
                view.setColumnHidden(CCustomCplItemModel::CheckColumn, true);
                for (int column = CCustomCplItemModel::IdColumn; column < CCustomCplItemModel::ColumnCount; ++column)
                    view.setColumnHidden(column, true);
                view.setColumnWidth(CCustomCplItemModel::IconColumn, 45);
                view.setColumnWidth(CCustomCplItemModel::KindColourColumn, 8);
                view.grab();
            }));
            rssPage = std::max(rssPage, residentKiB());
        }
        CModelFactory::destroyInstance();
    }

    // 4. The composition list grouped by kind (group headers between the
    //    rows, every group expanded) to its first paint, and a kinetic
    //    scroll through the whole flat list: the scroll bar stepped as a
    //    fast flick moves it in one 15 ms tick, each step with its paint.
    std::vector<double> groupedPageTimes;
    std::vector<double> scrollTicks;
    for (int round = 0; round < rounds; ++round) {
        CompositionView shown;
        CCustomView &view = shown.view;
        CCustomCplItemModel *model = CModelFactory::instance()->getCplModel();
        emit model->signalUpdateCurrentList(0, cpls);
        groupedPageTimes.push_back(milliseconds([&] {
            model->enableSetItemsInGroups(true);
            view.setModel(model, false, true);
            for (int column = CCustomCplItemModel::IdColumn; column < CCustomCplItemModel::ColumnCount; ++column)
                view.setColumnHidden(column, true);
            view.setColumnHidden(CCustomCplItemModel::CheckColumn, true);
            view.expandAll();
            view.grab();
        }));
        if (round == 0) {
            model->enableSetItemsInGroups(false);
            view.grab();
            QApplication::processEvents();
            QScrollBar *bar = view.verticalScrollBar();
            constexpr int StepPixels = 240; // 16 000 px/s at a 15 ms tick
            for (int value = 0; value < bar->maximum(); value += StepPixels) {
                scrollTicks.push_back(milliseconds([&] {
                    bar->setValue(value);
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
                }));
            }
        }
        CModelFactory::destroyInstance();
    }
    const double longestTick = scrollTicks.empty() ? 0 : *std::max_element(scrollTicks.begin(), scrollTicks.end());
    const long ticksOver = long(std::count_if(scrollTicks.begin(), scrollTicks.end(), [](double ms) { return ms > 15; }));

    const double pageMs = median(pageTimes);
    const double bareMs = median(bareTimes);
    std::printf("answer -> rows (thread CPU, median):\n");
    std::printf("  %-36s %9.2f ms\n", "CPL model, flat", median(flatTimes));
    std::printf("  %-36s %9.2f ms\n", "CPL model, grouped (rebuild)", median(groupedTimes));
    std::printf("  %-36s %9.2f ms\n", "key model", median(keyTimes));
    std::printf("answer -> rows + first paint:\n");
    std::printf("  %-36s %9.2f ms\n", "CCustomView + CClipHtmlDelegate", pageMs);
    std::printf("  %-36s %9.2f ms\n", "bare QListView + QStandardItemModel", bareMs);
    std::printf("  ratio %.2f (guide <= 2)\n", bareMs > 0 ? pageMs / bareMs : 0.0);
    std::printf("  %-36s %9.2f ms\n", "grouped by kind, expanded", median(groupedPageTimes));
    std::printf("kinetic scroll through the flat list: %zu ticks, median %.3f ms, longest %.2f ms, %ld over the 15 ms period\n",
        scrollTicks.size(), median(scrollTicks), longestTick, ticksOver);
    std::printf("resident size of the console's side (the simulator in its own process):\n");
    std::printf("  %-52s %7ld KiB\n", "before the lists are read", rssBeforeLists);
    std::printf("  %-52s %7ld KiB\n", "lists read", rssLists);
    std::printf("  %-52s %7ld KiB (%.1f MB; guide <= 120 MB)\n",
        "compositions grouped and keys loaded in the models", rssLoaded, rssLoaded / 1024.0);
    std::printf("  %-52s %7ld KiB\n", "start of the paint runs", rssStart);
    std::printf("  %-52s %7ld KiB\n", "bare run", rssBare);
    std::printf("  %-52s %7ld KiB (%.1f MB; guide <= 120 MB)\n", "models' run", rssPage, rssPage / 1024.0);
    std::printf(
        "  %-52s %7ld KiB\n", "the simulator's child process, seeded and served", simulator.residentKiB());
    delete CApplication::m_cache;
    CApplication::m_cache = nullptr;
    return 0;
}
