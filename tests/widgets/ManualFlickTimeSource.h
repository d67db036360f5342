#pragma once

#include "FlickTimeSource.h"

// A time source the test advances by hand.
class ManualFlickTimeSource : public FlickTimeSource
{
public:
    qint64 nowMs() const override { return m_now; }
    void advance(qint64 ms) { m_now += ms; }

private:
    qint64 m_now = 1000;
};
