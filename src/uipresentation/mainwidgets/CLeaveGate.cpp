/*
 * Counts the holds taken during a wait and runs the stored step once, when none is left or the
 * timer fires. Callers open the gate, emit their leave signal so that receivers can take holds,
 * and only then hand over the step.
 */
#include "CLeaveGate.h"

CLeaveGate::CLeaveGate(QObject *parent)
    : QObject(parent)
{
    m_bound.setSingleShot(true);
    m_bound.setInterval(BoundMs);
    connect(&m_bound, &QTimer::timeout, this, &CLeaveGate::finish);
}

void CLeaveGate::open()
{
    if (m_waiting)
        return;
    m_waiting = true;
    m_holds = 0;
}

void CLeaveGate::proceedWhenFree(std::function<void()> proceed)
{
    m_proceed = std::move(proceed);
    if (m_holds == 0) {
        finish();
        return;
    }
    if (!m_bound.isActive())
        m_bound.start();
}

void CLeaveGate::hold()
{
    if (m_waiting)
        ++m_holds;
}

void CLeaveGate::release()
{
    if (!m_waiting || m_holds == 0)
        return;
    // Without a step the leave signal is still being delivered; proceedWhenFree() then finds zero
    // holds and finishes itself.
    if (--m_holds == 0 && m_proceed) {
        // The releasing receiver may be among the pages the step deletes:
        // it runs once the receiver has returned.
        QTimer::singleShot(0, this, [this] {
            // Checked again, as the bound may have ended the wait or a new hold been taken
            // meanwhile.
            if (m_waiting && m_holds == 0)
                finish();
        });
    }
}

void CLeaveGate::runOutBound()
{
    if (m_waiting)
        finish();
}

void CLeaveGate::finish()
{
    m_bound.stop();
    m_waiting = false;
    m_holds = 0;
    emit signalFinishing();
    // Moved out first, so the step can start another wait without its own step being cleared
    // afterwards.
    std::function<void()> proceed = std::move(m_proceed);
    m_proceed = nullptr;
    if (proceed)
        proceed();
}
