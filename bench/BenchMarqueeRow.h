#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class CCentralWidget;

// The Clips list of bench_consoleidle's content cases, inside the console
// child: presses Content, then the Clips tab, waits for the row whose title
// is the given one and, when asked to select it, makes its title cell
// current and shows the row's option frame, as an operator's tap does. The
// title does not fit the list, so the row editor opens over the row and
// scrolls it. Prints
//   bench-mark selected <ms>     the row is listed (selected: the editor is
//                                shown), ms after the press
// and then calls done; on failure (no Content button, no such row within
// LimitMs, no editor) it prints the reason on standard error and calls done
// without the mark. Its 10 ms poll stops before done is called.
class BenchMarqueeRow : public QObject
{
public:
    static constexpr int PollMs = 10;
    static constexpr int LimitMs = 60000;

    BenchMarqueeRow(CCentralWidget *pages, const QString &title, bool select, std::function<void()> done);

private:
    enum class Step { Content, Clips, Row };

    void poll();
    void fail(const char *reason);
    bool selectRow();

    CCentralWidget *m_pages;
    QString m_title;
    bool m_select;
    std::function<void()> m_done;
    Step m_step = Step::Content;
    QTimer m_poll;
    QElapsedTimer m_clock;
};
