#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class CCentralWidget;
class CContentBrowserWidget;
class QWidget;

// The walk of bench_consolecontent inside the console child, from the
// player page: presses Content, then the Clips tab, then the Keys tab, and
// for each step prints the line
//   bench-mark step-<name> <first paint ms> <quiet ms> <longest stall ms> <resident kB> <peak kB>
// First paint: the step's list has been painted with rows (the end of the
// first such paint). Quiet: the lists the step asked for have answered and
// the GUI thread has not been held up for QuietGapMs or more during
// QuietForMs; the time given is the end of the last hold-up. Longest stall:
// the longest time between two turns of a 5 ms probe timer, less its period,
// from the press to quiet. A step that does not get quiet within StepLimitMs
// reports -1 as its quiet time.
class BenchContentWalk : public QObject
{
public:
    static constexpr int ProbeMs = 5;
    static constexpr int QuietGapMs = 50;
    static constexpr int QuietForMs = 1000;
    static constexpr int StepLimitMs = 240000;

    BenchContentWalk(CCentralWidget *pages, std::function<void()> done);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Step { Content, Clips, Keys, Done };

    void startStep();
    void probe();
    bool answered() const;
    QWidget *stepViewport() const;
    bool stepListHasRows() const;
    void endStep(bool timedOut);
    static const char *stepName(Step step);

    CCentralWidget *m_pages;
    std::function<void()> m_done;
    QPointer<CContentBrowserWidget> m_page;
    Step m_step = Step::Content;
    QTimer m_probe;
    QElapsedTimer m_clock;
    qint64 m_lastTurnNs = 0;
    qint64 m_lastHoldUpEndNs = 0;
    qint64 m_longestStallNs = 0;
    qint64 m_longestStallEndNs = 0;
    qint64 m_firstPaintNs = -1;
    bool m_paintPending = false;
    bool m_answered = false;
    QList<QMetaObject::Connection> m_answers;
};
