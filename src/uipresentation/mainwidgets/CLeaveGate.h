#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// The wait before a logout or a quit tears the pages down: receivers of the
// leave signal that still wait for server answers take a hold and release it
// later. The leave goes on once every hold is released, or when the bound
// has run out, without ever blocking the GUI thread.
class CLeaveGate : public QObject
{
    Q_OBJECT
public:
    static constexpr int BoundMs = 10000;

    explicit CLeaveGate(QObject *parent = nullptr);

    // Opens a wait: holds taken from here on count.
    void open();
    // After the leave signal: runs `proceed` at once when nothing holds,
    // else when the last hold is released or the bound runs out. A later
    // call while waiting replaces the step to run.
    void proceedWhenFree(std::function<void()> proceed);
    void hold();
    void release();

    bool isWaiting() const { return m_waiting; }
    int holds() const { return m_holds; }
    const QTimer *boundTimer() const { return &m_bound; }
    // The bound runs out now (as its timer would).
    void runOutBound();
    // Another bound, for a test that looks at what releases the wait rather
    // than at the bound, on a build of any speed.
    void setBoundMs(int ms) { m_bound.setInterval(ms); }

signals:
    // The wait ends (released or bound run out); the leave goes on next.
    void signalFinishing();

private:
    void finish();

    QTimer m_bound;
    std::function<void()> m_proceed;
    int m_holds = 0;
    bool m_waiting = false;
};
