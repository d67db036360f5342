/*
 * Reports repeated failures in two lines at most: failed() logs the first of a burst and counts
 * the rest, and endBurst() logs the count.
 */
#include "CFailureBurstLog.h"

#include "CLogger.h"

#include <utility>

CFailureBurstLog::CFailureBurstLog(QString source)
    : m_source(std::move(source))
{
}

CFailureBurstLog::~CFailureBurstLog()
{
    endBurst();
}

void CFailureBurstLog::failed(const QString &what, const QString &reason)
{
    // The count is tested too, as a first failure with an empty reason would equal the cleared
    // one.
    if (m_count > 0 && reason == m_reason) {
        ++m_count;
        m_lastWhat = what;
        return;
    }
    endBurst();
    m_reason = reason;
    m_lastWhat = what;
    m_count = 1;
    CLogger::Warning(QStringLiteral("%1 failed - %2").arg(what, reason));
}

void CFailureBurstLog::succeeded()
{
    endBurst();
}

void CFailureBurstLog::endBurst()
{
    // A single failure was already logged in full.
    if (m_count > 1)
        CLogger::Warning(QStringLiteral("%1: the same failure %2 times in a row, the last in %3 - %4")
                             .arg(m_source)
                             .arg(m_count)
                             .arg(m_lastWhat, m_reason));
    m_count = 0;
    m_reason.clear();
    m_lastWhat.clear();
}
