/*
 * Maps each way a read can fail to a test row name, a simulator fault and the text expected in the
 * console's message, and shortens the read time-out for the rows that wait it out.
 */
#include "ReadFailures.h"

#include "ConsoleHarness.h"

namespace ReadFailures {

const QList<std::pair<const char *, ReadFailure>> &all()
{
    static const QList<std::pair<const char *, ReadFailure>> failures {{"refused", ReadFailure::Refused},
        {"dropped", ReadFailure::Dropped}, {"timed out", ReadFailure::TimedOut},
        {"refused by the intake", ReadFailure::RefusedByIntake}};
    return failures;
}

CSimFault fault(ReadFailure failure, const CSimFault &refusedByIntake)
{
    switch (failure) {
    case ReadFailure::Refused:
        return CSimFault::result(65000);
    case ReadFailure::Dropped:
        return CSimFault::closeBeforeAnswer();
    case ReadFailure::TimedOut:
        return CSimFault::noAnswer();
    case ReadFailure::RefusedByIntake:
        break;
    }
    return refusedByIntake;
}

ShortTimeOut::ShortTimeOut(ReadFailure failure)
    : ShortTimeOut(failure == ReadFailure::TimedOut)
{
}

ShortTimeOut::ShortTimeOut(bool unanswered)
    : m_short(unanswered)
{
    if (m_short)
        PendrelTest::ConsoleHarness::setReadTimeout(PendrelTest::ConsoleHarness::ShortReadTimeoutSeconds);
}

ShortTimeOut::~ShortTimeOut()
{
    end();
}

void ShortTimeOut::end()
{
    if (m_short)
        PendrelTest::ConsoleHarness::setReadTimeout(0);
    // Cleared so that the destructor, running after an explicit end(), does not reset a time-out
    // that another object has set since.
    m_short = false;
}

QString toldReason(ReadFailure failure)
{
    // The same 65000 that fault() puts in its refusal, so the two must change together.
    return failure == ReadFailure::Refused ? QStringLiteral("65000") : QStringLiteral("no answer");
}

} // namespace ReadFailures
