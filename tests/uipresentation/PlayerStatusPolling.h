#pragma once

#include <QObject>

class CPlayerWidget;

namespace PendrelTest {
class ConsoleHarness;
}

// The player page's status polling driven by a test: the page's own
// polling timer ticks are held back (an event filter on the page), the
// test fires them with tick() and waits for the answer with pollOnce();
// force() sets the simulator's player state and mode.
class PlayerStatusPolling : public QObject
{
    Q_OBJECT
public:
    PlayerStatusPolling(PendrelTest::ConsoleHarness &console, CPlayerWidget *page);

    // The simulator's player in the state and mode (its enum values).
    void force(int state, int mode);
    // One tick of the page's polling timer, as the timer would fire it.
    void tick();
    // One status asked after the simulator's state was set, and shown. An
    // answer still on its way from an earlier request is shown first, so
    // that it cannot pass for the new one; a tick while a request is out
    // sends nothing, and then that request, answered after the change, is
    // the one waited for.
    void pollOnce();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PendrelTest::ConsoleHarness &m_console;
    CPlayerWidget *const m_page;
    bool m_testTick = false;
};
