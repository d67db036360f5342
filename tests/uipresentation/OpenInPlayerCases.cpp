/*
 * Runs one table of cases through Qt Test's data-driven tests for both content lists. A test's
 * data function calls addRows to load the rows of its list, and the test then calls check, which
 * fetches the current row, sets the player through setPlayer, triggers the action and compares the
 * box and the play signal with the row. The status cache in CApplication::m_cache is shared state:
 * setPlayer leaves its values there for whatever runs next.
 */
#include "OpenInPlayerCases.h"

#include "CApplication.h"
#include "CCacheData.h"
#include "CMainStatus.h"
#include "ModalAnswerer.h"

#include <QSignalSpy>
#include <QTest>

namespace OpenInPlayerCases {

namespace {

struct Case
{
    const char *list;
    const char *name;
    int mode;
    int state;
    // The row: one in a state the player does not take, an idle one or a
    // corrupted one.
    const char *title;
    // The button that answers the box (none: no box).
    const char *button;
    // Null together with the button when no box is expected; fromUtf8 turns both into empty
    // strings, which check tests for. Matched case-sensitively as part of the box's text.
    const char *message;
    bool plays;
};

const char *const Corrupted = "Clip/Show corrupted.";
const char *const PlayerStateRefused = "Clip/Show cannot be opened in player in current player state.";

// A "scheduled wins" row gives several grounds for refusal at once: mode 1, state 5 and a title
// refused by itself in "content state". Only the mode's message is expected, which pins the order
// of the checks.
const Case Cases[] = {
    {"clip", "scheduled wins", 1, 5, "Checking", "Ok", "Clip cannot be opened in player in scheduled mode.", false},
    {"clip", "slave", 3, 0, "Promo", "Ok", "Clip cannot be opened in player in slave mode.", false},
    {"clip", "content state", 0, 0, "Checking", "Ok", "The clip cannot be opened in player in current state.", false},
    {"clip", "playing", 0, 5, "Promo", "Ok", PlayerStateRefused, false},
    {"clip", "stopped", 2, 4, "Promo", nullptr, nullptr, true},
    {"clip", "corrupted ok", 0, 0, "Broken", "Ok", Corrupted, true},
    {"clip", "corrupted cancel", 0, 1, "Broken", "Cancel", Corrupted, false},
    {"show", "scheduled wins", 1, 5, "Ingesting", "Ok", "Show cannot be opened in player in scheduled mode.", false},
    {"show", "slave", 3, 0, "Show a.b", "Ok", "show cannot be opened in player in slave mode.", false},
    {"show", "content state", 0, 0, "Ingesting", "Ok", "The show cannot be opened in player in current state.", false},
    {"show", "playing", 0, 5, "Show a.b", "Ok", PlayerStateRefused, false},
    {"show", "past the known states", 0, 14, "Show a.b", "Ok", PlayerStateRefused, false},
    {"show", "stopped", 2, 4, "Show a.b", nullptr, nullptr, true},
    {"show", "corrupted ok", 0, 0, "Broken", "Ok", Corrupted, true},
    {"show", "corrupted cancel", 0, 1, "Broken", "Cancel", Corrupted, false},
};

} // namespace

void setPlayer(int mode, int state)
{
    // Read, change and write back, so the other fields of the cached status keep their values.
    CMainStatus status;
    CApplication::m_cache->getMainStatus(status);
    status.setPlayerMode(static_cast<PlayerMode>(mode));
    status.setPlayerState(static_cast<PlayerState>(state));
    CApplication::m_cache->updateMainStatusCache(status);
}

void addRows(const QString &list)
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("plays");
    for (const Case &row : Cases) {
        // Both lists use the same row names, so the filter also keeps the data tags unique within
        // one test.
        if (list == QLatin1String(row.list))
            QTest::newRow(row.name) << row.mode << row.state << QString::fromUtf8(row.title)
                                    << QString::fromUtf8(row.button) << QString::fromUtf8(row.message) << row.plays;
    }
}

void check(QSignalSpy &played, const std::function<void()> &open)
{
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(QString, title);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(bool, plays);
    setPlayer(mode, state);
    // Armed before open(), and even when no box is expected, so that an unexpected one shows up in
    // answered().
    PendrelTest::ModalAnswerer answerer(button.isEmpty() ? QStringLiteral("Ok") : button);
    open();
    QCOMPARE(answerer.answered(), !message.isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(answerer.title(), QStringLiteral("Open in player"));
        QVERIFY2(answerer.texts().join(' ').contains(message), qPrintable(answerer.texts().join('|')));
    }
    if (title == QLatin1String("Broken"))
        QCOMPARE(answerer.buttons(), QStringList({"Ok", "Cancel"}));
    // The spy is not cleared here, so it must come in empty. A corrupted row answered "Ok" needs
    // one signal, "Cancel" none.
    QCOMPARE(played.size(), plays ? 1 : 0);
}

} // namespace OpenInPlayerCases
