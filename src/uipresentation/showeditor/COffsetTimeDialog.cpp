#include "COffsetTimeDialog.h"

COffsetTimeDialog::COffsetTimeDialog(QWidget *parent, unsigned long offsetMs, unsigned long maximumMs,
                                     bool withCopyPaste)
    : CCustomDialog(parent)
    , m_offsetMs(qint64(offsetMs))
    , m_maximumMs(qint64(maximumMs))
    , m_withCopyPaste(withCopyPaste)
{
}

void COffsetTimeDialog::setOffsetsValue(long long offsetMs, long long maximumMs)
{
    m_offsetMs = offsetMs;
    m_maximumMs = maximumMs;
}
