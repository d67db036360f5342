/*
 * Starts two single-shot timers together, 500 and 800 ms by default, and passes each timeout on as
 * a signal.
 */
#include "CStopBounds.h"

CStopBounds::CStopBounds(QObject *parent)
    : QObject(parent)
{
    for (QTimer *timer : {&m_days, &m_all})
        timer->setSingleShot(true);
    setBounds(DaysMs, AllMs);
    connect(&m_days, &QTimer::timeout, this, &CStopBounds::signalDaysRunOut);
    connect(&m_all, &QTimer::timeout, this, [this] {
        // Set before the signal, so that a slot asking hasRunOut() already gets true.
        m_runOut = true;
        emit signalRunOut();
    });
}

void CStopBounds::start()
{
    if (m_started)
        return;
    m_started = true;
    m_days.start();
    m_all.start();
}

void CStopBounds::setBounds(int daysMs, int allMs)
{
    m_days.setInterval(daysMs);
    m_all.setInterval(allMs);
}
