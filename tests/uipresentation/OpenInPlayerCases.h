#pragma once

#include <QString>

#include <functional>

class QSignalSpy;

// "Open in player" from a content list: what the list tells the operator,
// and whether it plays, for each player mode and state and each kind of row.
// One table serves the composition list ("clip") and the show list ("show").
namespace OpenInPlayerCases {

// Puts the player's mode and state into the status cache the lists read.
void setPlayer(int mode, int state);

// The table's columns and, of its rows, those of the list ("clip" or
// "show"). The column "title" names the row to select before the check.
void addRows(const QString &list);

// The current row's case, with its row selected in the list: sets the
// player, calls open (the list's own "Open in player") and checks the
// message box it shows and, through the spy on the list's play signal,
// whether it plays.
void check(QSignalSpy &played, const std::function<void()> &open);

} // namespace OpenInPlayerCases
