#pragma once

#include "COffsetTimeDialog.h"

// The time dialog with frames (cue offsets, player positions and time
// codes): the frame rate comes from the caller before each use.
class COffsetTimeDialogFrame : public COffsetTimeDialog
{
    Q_OBJECT
public:
    // Parent, offset and maximum in ms.
    COffsetTimeDialogFrame(QWidget *parent, unsigned long offsetMs, unsigned long maximumMs);

    // Frames per second of the next use.
    void setframesMaxValue(double framesPerSecond) { m_frameRate = framesPerSecond; }
    void setOffsetsValue(long long offsetMs, long long maximumMs) override;

private:
    double m_frameRate = 0;
};
