#pragma once

#include <QString>

// The validity filters of the content lists, as whole-verdict expressions
// over the decimal ItemValidity text: entry 0 "Playable" (1, 2, 5, 9 to
// 16), 1 "Not Playable" (0, 3, 4, 7 for compositions; 0, 3, 6, 7 for
// shows), 2 "Future valid" (7). Anchored, so "10" never passes as "1".
namespace ListFilterPatterns {
QString cplValidity(int entry);
QString showValidity(int entry);
// Keys: "Playable" 2, 1, 5; "Not Playable" 0, 3, 6, 7; "Future valid" 7.
QString kdmValidity(int entry);
} // namespace ListFilterPatterns
