#pragma once

#include "CSimFault.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <utility>

// The ways a read of the server fails as the operator meets them: refused
// with an error code, the connection dropped before the answer, no answer
// in time, and an answer the console's intake refuses.
enum class ReadFailure { Refused, Dropped, TimedOut, RefusedByIntake };
Q_DECLARE_METATYPE(ReadFailure)

namespace ReadFailures {

// Every failure with the name of its table row, in the order above.
const QList<std::pair<const char *, ReadFailure>> &all();

// The simulator's fault for a failure; refusedByIntake is the answer the
// intake refuses, which each read has its own of.
CSimFault fault(ReadFailure failure, const CSimFault &refusedByIntake);

// A row that waits out the console's time-out (TimedOut) waits a short one
// (ConsoleHarness::setReadTimeout()) from the next request on, until end()
// or the end of its scope: while the server does not answer. Other rows
// keep the console's own.
class ShortTimeOut
{
public:
    explicit ShortTimeOut(ReadFailure failure);
    // Short when the server leaves the read unanswered.
    explicit ShortTimeOut(bool unanswered);
    ~ShortTimeOut();
    ShortTimeOut(const ShortTimeOut &) = delete;
    ShortTimeOut &operator=(const ShortTimeOut &) = delete;
    // The console's own time-out again.
    void end();

private:
    bool m_short;
};

// What the console's words about the failure hold: the server's code for a
// refusal, that no answer was read for the others.
QString toldReason(ReadFailure failure);

} // namespace ReadFailures
