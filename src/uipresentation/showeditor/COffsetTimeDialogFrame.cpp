#include "COffsetTimeDialogFrame.h"

COffsetTimeDialogFrame::COffsetTimeDialogFrame(QWidget *parent, unsigned long offsetMs, unsigned long maximumMs)
    : COffsetTimeDialog(parent, offsetMs, maximumMs, true)
{
}

void COffsetTimeDialogFrame::setOffsetsValue(long long offsetMs, long long maximumMs)
{
    COffsetTimeDialog::setOffsetsValue(offsetMs, maximumMs);
}
