#pragma once

#include <QtGlobal>

// Hands the server's local time to every record of a container; the records
// keep it for the validity values of their variant maps.
template <typename Container>
void setLocalTimeOfEach(Container &records, qint64 localTime)
{
    for (auto &record : records)
        record.setLocalTime(localTime);
}
