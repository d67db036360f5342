#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class CSimulator;

// The host side of the console benchmarks: the simulator in this process
// with the demo's seed, a temporary application directory (test CA,
// monitoring password, access file) and settings folder for the children,
// and the children themselves (BenchConsoleChild), each this program started
// again with --child=console or --child=bare.
class BenchConsoleHost
{
public:
    // The demo seed's projectionist, who opens on the player page.
    static const char *const DemoUser;
    static const char *const DemoPassword;
    // The demo seed's administrator, who may also select and delete.
    static const char *const AdminUser;
    static const char *const AdminPassword;

    explicit BenchConsoleHost(const QString &program);
    ~BenchConsoleHost();
    BenchConsoleHost(const BenchConsoleHost &) = delete;
    BenchConsoleHost &operator=(const BenchConsoleHost &) = delete;

    // Starts the simulator and lays out the directories; false with error().
    bool start();
    QString error() const { return m_error; }
    // The simulator, once started: a benchmark may add to its content.
    CSimulator *simulator() const { return m_simulator.get(); }
    // The platform the children draw on: QT_QPA_PLATFORM when set, else
    // the display there is ("xcb" with DISPLAY, "wayland" with
    // WAYLAND_DISPLAY), else "offscreen".
    QString platform() const;

    // One child process, started at construction, logged in as the demo's
    // projectionist unless its options name another --user= and
    // --password=; under the profiler that
    // the environment variable PENDREL_BENCH_CHILD_WRAPPER names with its
    // options, if set (e.g. "heaptrack -o /tmp/console"). Its marks are read by
    // finish().
    class Child
    {
    public:
        Child(const BenchConsoleHost &host, const QString &kind, const QStringList &options);
        // Reads the child's marks until it ends or the time is up; false
        // with error() when it failed, timed out or left out a mark.
        bool finish(int timeoutMs, const QStringList &expectedMarks);
        QString error() const { return m_error; }
        // Runs the action (on this thread) when the mark first arrives,
        // while finish() reads the child's marks.
        void onMark(const QString &mark, std::function<void()> action) { m_actions.insert(mark, std::move(action)); }
        // The values of a mark, and when it arrived (ms since the start).
        QStringList values(const QString &mark) const { return m_values.value(mark); }
        double arrivedMs(const QString &mark) const { return m_arrivedMs.value(mark, -1); }

    private:
        void readLines();

        QProcess m_process;
        QElapsedTimer m_started;
        QByteArray m_pending;
        QMap<QString, QStringList> m_values;
        QMap<QString, double> m_arrivedMs;
        QMap<QString, std::function<void()>> m_actions;
        QString m_error;
    };

private:
    QString m_program;
    QTemporaryDir m_directory;
    std::unique_ptr<CSimulator> m_simulator;
    QString m_error;
};
