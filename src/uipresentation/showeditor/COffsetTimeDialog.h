#pragma once

#include "CCustomDialog.h"

class CCustomSpinBox;
class QGridLayout;
class QPushButton;

// The dialog in which the operator enters a time in hours, minutes and
// seconds (clip durations, player positions). A caller keeps one and reuses
// it: setOffsetsValue shows a time and runs the dialog modally; the result
// comes by signal. The spin boxes' bounds follow the maximum of each use.
class COffsetTimeDialog : public CCustomDialog
{
    Q_OBJECT
public:
    // Parent, offset and maximum in ms, with the Copy and Paste buttons.
    COffsetTimeDialog(QWidget *parent, unsigned long offsetMs, unsigned long maximumMs, bool withCopyPaste);

    // Shows the offset within the maximum (ms) and runs the dialog.
    virtual void setOffsetsValue(long long offsetMs, long long maximumMs);
    // The smallest time the dialog accepts, in ms (compared in whole seconds).
    void setSpinnerMinValues(long long minimumMs) { m_minimumMs = minimumMs; }
    // The entered hours, minutes and seconds in ms.
    qint64 getTimeInMilliSeconds() const;

signals:
    // The time entered (ms) and whether it was accepted.
    void signalOffsetChanged(ulong offsetMs, bool accepted);
    // A time below the minimum was confirmed.
    void signalValueNotSet();

public slots:
    void slotClickedCancel();
    void slotHoursValueChange(int hours);
    void slotMinsValueChange(int minutes);

protected slots:
    virtual void slotClickedOk();

protected:
    // Whether a time (ms) lies below the minimum, in whole seconds.
    bool belowMinimum(qint64 timeMs) const;
    // Shows the offset (ms) and keeps it as the value Cancel reports.
    void setSpinnersValue(long long offsetMs);
    // Splits the maximum (ms) and sets the bounds as for 0:00:00.
    void setSpinnerMaximumValues(long long maximumMs);
    void finish();

    QPushButton *m_copyBtn = nullptr;
    QPushButton *m_pasteBtn = nullptr;
    QPushButton *m_okButton = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    CCustomSpinBox *m_hourSpinner = nullptr;
    CCustomSpinBox *m_minuteSpinner = nullptr;
    CCustomSpinBox *m_secondSpinner = nullptr;
    quint32 m_maxHours = 0;
    quint32 m_maxMinutes = 0;
    quint32 m_maxSeconds = 0;
    bool m_withCopyPaste;
    qint64 m_shownOffsetMs = 0;
    qint64 m_minimumMs = 0;

private:
    void setupUI();
};
