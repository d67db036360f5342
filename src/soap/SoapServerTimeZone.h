#pragma once

#include <atomic>
#include <climits>

// The server's time-zone offset at which a date the server writes without a
// zone is read (SoapDateTime.cpp): the last one read from its main status.
// Process-wide, as the console talks to one server; any thread may read it.
// Until one is read there is none, and such a date is read in the console's
// own time zone, as gSOAP reads it: a console usually stands where its server
// does, and the first main status follows the login.
class SoapServerTimeZone
{
public:
    SoapServerTimeZone() = delete;

    static void setOffsetInMinutes(int minutes) { s_offsetInMinutes.store(minutes); }
    // Back to no offset read.
    static void forget() { s_offsetInMinutes.store(None); }
    // False when no offset was read.
    static bool offsetInSeconds(long long *seconds)
    {
        const int minutes = s_offsetInMinutes.load();
        if (minutes == None)
            return false;
        *seconds = static_cast<long long>(minutes) * 60;
        return true;
    }

private:
    static constexpr int None = INT_MIN;
    static std::atomic<int> s_offsetInMinutes;
};
