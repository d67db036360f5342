/*
 * Turns a filter combo's entry index into an anchored pattern, where an index other than 0 or 1
 * falls through to FutureValid.
 */
#include "ListFilterPatterns.h"

namespace {
const QString Playable = QStringLiteral("^(1|2|5|9|1[0-6])$");
const QString FutureValid = QStringLiteral("^7$");
} // namespace

QString ListFilterPatterns::cplValidity(int entry)
{
    if (entry == 0)
        return Playable;
    // Verdict 7 matches here and in FutureValid, so entries 1 and 2 both show it.
    return entry == 1 ? QStringLiteral("^(0|3|4|7)$") : FutureValid;
}

QString ListFilterPatterns::showValidity(int entry)
{
    if (entry == 0)
        return Playable;
    return entry == 1 ? QStringLiteral("^(0|3|6|7)$") : FutureValid;
}

QString ListFilterPatterns::kdmValidity(int entry)
{
    if (entry == 0)
        return QStringLiteral("^(2|1|5)$");
    return entry == 1 ? QStringLiteral("^(0|3|6|7)$") : FutureValid;
}
