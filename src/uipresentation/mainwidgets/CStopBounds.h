#pragma once

#include <QObject>
#include <QTimer>

// The bounds of a stop signal's quit, counted from the signal, so that the
// process ends within a second in every phase: the scheduler's days the
// server has not confirmed are waited for up to the first; whatever else
// the quit waits for (the unsaved show's file) up to the second. What has
// not ended by then is left behind, and the stop's line says so.
class CStopBounds : public QObject
{
    Q_OBJECT
public:
    static constexpr int DaysMs = 500;
    static constexpr int AllMs = 800;

    explicit CStopBounds(QObject *parent = nullptr);

    // From now on (once).
    void start();
    bool isRunning() const { return m_started; }
    // The second bound has run out: nothing is waited for any more.
    bool hasRunOut() const { return m_runOut; }
    // Other bounds, for a test that looks at what a stop saves or keeps
    // rather than at its bounds, on a build of any speed.
    void setBounds(int daysMs, int allMs);

signals:
    void signalDaysRunOut();
    void signalRunOut();

private:
    QTimer m_days;
    QTimer m_all;
    bool m_started = false;
    bool m_runOut = false;
};
