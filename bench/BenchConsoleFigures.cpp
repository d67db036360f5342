/*
 * Computes the shared figures: a median, and memory sizes picked out of the kernel's status text
 * for this process.
 */
#include "BenchConsoleFigures.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

namespace BenchConsoleFigures {

double median(std::vector<double> values)
{
    // Also keeps middle - 1 below from wrapping around on an empty vector.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // The values 1, 2, 3, 10 have middle 2 and give (2 + 3) / 2 = 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

namespace {

// A field of /proc/self/status given in kB ("VmRSS:"); -1 when it cannot be
// read.
long statusKilobytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray name(field);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

long residentKilobytes()
{
    return statusKilobytes("VmRSS:");
}

long peakKilobytes()
{
    return statusKilobytes("VmHWM:");
}

} // namespace BenchConsoleFigures
