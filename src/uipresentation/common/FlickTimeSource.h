#pragma once

#include <QtGlobal>

// Where the kinetic scrolling reads the time: a monotonic millisecond count.
// The program uses system(); tests hand the charm a source they advance.
class FlickTimeSource
{
public:
    virtual ~FlickTimeSource() = default;
    // Milliseconds since an arbitrary fixed start; never goes back.
    virtual qint64 nowMs() const = 0;

    // The monotonic clock of the system (a QElapsedTimer started once).
    static const FlickTimeSource *system();
};
