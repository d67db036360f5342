#pragma once

#include <QByteArray>

namespace PendrelTest {

// Sets the process time zone (TZ) for its lifetime, then restores the old one.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const QByteArray &zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    QByteArray m_previous;
    bool m_hadPrevious;
};

} // namespace PendrelTest
