/*
 * Swaps TZ and later restores it, calling tzset() after each change so that the C library rereads
 * it.
 */
#include "ScopedTimeZone.h"

#include <QtGlobal>

#include <ctime>

namespace PendrelTest {

ScopedTimeZone::ScopedTimeZone(const QByteArray &zone)
    : m_previous(qgetenv("TZ")), m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", zone);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    // A TZ that was unset is removed again, because an empty one is a different setting.
    if (m_hadPrevious)
        qputenv("TZ", m_previous);
    else
        qunsetenv("TZ");
    tzset();
}

} // namespace PendrelTest
