#pragma once

#include "CCustomDialog.h"

// The dialog in which the operator enters a time in hours, minutes and
// seconds (clip durations, player positions). A caller keeps one and reuses
// it: setOffsetsValue shows a time and runs the dialog; the result comes by
// signal. The entry itself is not built yet: the dialog only keeps what the
// caller hands it and reports nothing.
class COffsetTimeDialog : public CCustomDialog
{
    Q_OBJECT
public:
    // Parent, offset and maximum in ms, with the Copy and Paste buttons.
    COffsetTimeDialog(QWidget *parent, unsigned long offsetMs, unsigned long maximumMs, bool withCopyPaste);

    // Shows the offset within the maximum (ms).
    virtual void setOffsetsValue(long long offsetMs, long long maximumMs);
    // The smallest time the dialog accepts, in ms.
    void setSpinnerMinValues(long long minimumMs) { m_minimumMs = minimumMs; }

signals:
    // The time entered (ms) and whether it was accepted.
    void signalOffsetChanged(ulong offsetMs, bool accepted);
    // A time below the minimum was confirmed.
    void signalValueNotSet();

protected:
    qint64 m_offsetMs;
    qint64 m_maximumMs;
    qint64 m_minimumMs = 0;
    bool m_withCopyPaste;
};
