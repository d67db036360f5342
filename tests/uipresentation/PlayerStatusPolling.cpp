/*
 * Puts the page's status polling under the test's control: an event filter on the page swallows
 * its own polling timer events, and tick sends one by hand. A test can set the simulated player
 * with force, then call pollOnce to have the page fetch that state.
 */
#include "PlayerStatusPolling.h"

#include "CPlayerWidget.h"
#include "CSimulator.h"
#include "ConsoleHarness.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimerEvent>

PlayerStatusPolling::PlayerStatusPolling(PendrelTest::ConsoleHarness &console, CPlayerWidget *page)
    : m_console(console)
    , m_page(page)
{
    m_page->installEventFilter(this);
}

void PlayerStatusPolling::force(int state, int mode)
{
    const std::int64_t now = m_console.sim().clock().nowMs();
    m_console.sim().state().access([&](CSimStateData &data) {
        data.player.force(ns1__PlayerState(state), ns1__PlayerMode2(mode), now);
    });
}

void PlayerStatusPolling::tick()
{
    QTimerEvent event(m_page->pollingTimerId());
    // sendEvent delivers before it returns, so the flag lets just this event through the filter.
    m_testTick = true;
    QCoreApplication::sendEvent(m_page, &event);
    m_testTick = false;
}

void PlayerStatusPolling::pollOnce()
{
    QTRY_COMPARE(m_page->statusRequestsOutstanding(), 0);
    // Counted once no request is outstanding, so that before + 1 can only be reached by a new
    // request.
    const std::size_t before = m_console.requestCount("GetPlayerStatus");
    tick();
    QVERIFY(m_console.waitForRequest("GetPlayerStatus", before + 1));
    QTRY_COMPARE(m_page->statusRequestsOutstanding(), 0);
}

bool PlayerStatusPolling::eventFilter(QObject *watched, QEvent *event)
{
    // The polling timer's own ticks; the test fires them (tick()).
    if (event->type() == QEvent::Timer && !m_testTick && watched == m_page
        && static_cast<QTimerEvent *>(event)->timerId() == m_page->pollingTimerId())
        return true;
    return QObject::eventFilter(watched, event);
}
