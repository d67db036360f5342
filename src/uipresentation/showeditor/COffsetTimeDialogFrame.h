#pragma once

#include "COffsetTimeDialog.h"

// The time dialog with frames (cue offsets, player positions and time
// codes), with Copy and Paste of one time shared by all such dialogs. The
// frame rate comes from the caller before each use; below one frame per
// second the dialog offers no frames.
class COffsetTimeDialogFrame : public COffsetTimeDialog
{
    Q_OBJECT
public:
    // Parent, offset and maximum in ms.
    COffsetTimeDialogFrame(QWidget *parent, unsigned long offsetMs, unsigned long maximumMs);

    // Frames per second of the next use.
    void setframesMaxValue(double framesPerSecond) { m_frameRate = framesPerSecond; }
    void setOffsetsValue(long long offsetMs, long long maximumMs) override;
    void setPasteBtnEnable(bool enable);
    // The entered time with its frames, in ms.
    qint64 getTimeInMilliSecondsWithFrame() const;

private slots:
    void slotClickedOk() override;
    void slotCopyButton();
    void slotPasteButton();

private:
    bool hasFrames() const { return m_frameRate >= 1.0; }
    void setFrameSpinnerValue(long long offsetMs);
    void setFrameSpinnerMaximumValues();

    CCustomSpinBox *m_frameSpinner = nullptr;
    double m_frameRate = 0;
};
