#pragma once

#include <QString>

// Logs the failures of one source as warnings, once per burst rather than
// once per attempt: the first failure of a kind is logged at once, the same
// failure again (a poll that keeps failing) is only counted, and the count
// is logged in one line when the burst ends, with a success or another
// failure.
class CFailureBurstLog
{
public:
    // source: what fails, as the end of a burst names it ("CWebServiceProxy").
    explicit CFailureBurstLog(QString source);
    ~CFailureBurstLog();
    CFailureBurstLog(const CFailureBurstLog &) = delete;
    CFailureBurstLog &operator=(const CFailureBurstLog &) = delete;

    // `what` failed for `reason`; failures of the same reason are one burst.
    void failed(const QString &what, const QString &reason);
    // A success: the burst, if any, ends.
    void succeeded();
    // The failures of the current burst (0: none).
    int burstLength() const { return m_count; }

private:
    void endBurst();

    QString m_source;
    QString m_reason;
    QString m_lastWhat;
    int m_count = 0;
};
