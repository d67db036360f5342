// The schedule reader on one document, with an ordinary time-zone offset and
// with the extreme ones a server may report. A refused document leaves the
// caller's schedule as it was.

#include "CScheduleParser.h"
#include "CScheduledShowsInformation.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "FuzzScratch.h"
#include "FuzzSentinels.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzScratch::instance(); // the warnings of left-out entries go to a silent log
    const QString text = FuzzInput::text(data, size);
    for (const int offset : {3600, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        CScheduledShowsInformation schedule;
        FuzzSentinels::fill(schedule);
        const QMap<QString, QVariant> before = schedule.toJsonVariantMap();
        CScheduleParser parser(&schedule, offset);
        const bool read = parser.readXmlString(text);
        FuzzCheck::unchangedOnFailure(read, before, schedule.toJsonVariantMap(), "CScheduleParser");
    }
    return 0;
}
