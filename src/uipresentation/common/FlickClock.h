#pragma once

#include <QtGlobal>

class FlickTimeSource;

// A millisecond stopwatch over a FlickTimeSource, used like QElapsedTimer:
// not started until restart(); elapsed() is the time since the last restart.
class FlickClock
{
public:
    explicit FlickClock(const FlickTimeSource *source = nullptr);

    void setSource(const FlickTimeSource *source);
    void restart();
    void invalidate();
    bool isValid() const { return m_started; }
    // Milliseconds since the last restart; 0 while not started.
    qint64 elapsed() const;

private:
    const FlickTimeSource *m_source;
    qint64 m_start = 0;
    bool m_started = false;
};
