/*
 * Adds a frames column to the time dialog and converts between milliseconds and frames at the
 * caller's rate. The rate must be set first; setOffsetsValue then fills the spin boxes and runs
 * the dialog, and Ok joins the fields into one time sent by signal. Copy and Paste exchange the
 * four numbers through CTimelineValCopyPasteManager.
 */
#include "COffsetTimeDialogFrame.h"

#include "CCustomSpinBox.h"
#include "CTimelineValCopyPasteManager.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

COffsetTimeDialogFrame::COffsetTimeDialogFrame(QWidget *parent, unsigned long offsetMs, unsigned long maximumMs)
    : COffsetTimeDialog(parent, offsetMs, maximumMs, true)
{
    auto *label = new QLabel(tr("Frames"), this);
    label->setAlignment(Qt::AlignCenter);
    m_gridLayout->addWidget(label, 0, 3);
    m_frameSpinner = new CCustomSpinBox(this);
    m_frameSpinner->setObjectName(QStringLiteral("m_frameSpinner"));
    m_gridLayout->addWidget(m_frameSpinner, 1, 3);
    // The rate is still 0 here, so the frames stay at 0 until setOffsetsValue runs with a rate
    // set.
    setFrameSpinnerMaximumValues();
    connect(m_copyBtn, &QPushButton::clicked, this, &COffsetTimeDialogFrame::slotCopyButton);
    connect(m_pasteBtn, &QPushButton::clicked, this, &COffsetTimeDialogFrame::slotPasteButton);
}

void COffsetTimeDialogFrame::setOffsetsValue(long long offsetMs, long long maximumMs)
{
    // Bounds go before values, so that the values meet the range of this use and not of the last.
    setSpinnerMaximumValues(maximumMs);
    setSpinnersValue(offsetMs);
    setFrameSpinnerMaximumValues();
    setFrameSpinnerValue(offsetMs);
    exec();
}

void COffsetTimeDialogFrame::setPasteBtnEnable(bool enable) { m_pasteBtn->setEnabled(enable); }

void COffsetTimeDialogFrame::setFrameSpinnerMaximumValues()
{
    // Frames 0 to rate - 1; no frames at all below one per second.
    m_frameSpinner->setMaximum(hasFrames() ? int(m_frameRate - 1) : 0);
}

void COffsetTimeDialogFrame::setFrameSpinnerValue(long long offsetMs)
{
    // Only the part below a full second becomes frames: 3480 ms at 25 per second leaves 480 ms,
    // frame 12. A negative offset gives 0.
    const long long rest = offsetMs > 0 ? offsetMs % 1000 : 0;
    m_frameSpinner->setValue(hasFrames() ? qRound(double(rest) * m_frameRate / 1000.0) : 0);
}

qint64 COffsetTimeDialogFrame::getTimeInMilliSecondsWithFrame() const
{
    double time = double(getTimeInMilliSeconds());
    // Rounded up to whole milliseconds: frame 1 at 24 per second is 41.67 ms and becomes 42, which
    // setFrameSpinnerValue shows as 1 again.
    if (hasFrames())
        time += std::ceil(double(m_frameSpinner->value()) * 1000.0 / m_frameRate);
    return qint64(time);
}

void COffsetTimeDialogFrame::slotClickedOk()
{
    // A time below the minimum is refused here too: the player would not
    // start there.
    const qint64 time = getTimeInMilliSecondsWithFrame();
    if (belowMinimum(time))
        emit signalValueNotSet();
    else
        emit signalOffsetChanged(ulong(quint32(time)), true);
    finish();
}

void COffsetTimeDialogFrame::slotCopyButton()
{
    const int hours = m_hourSpinner->value();
    const int minutes = m_minuteSpinner->value();
    const int seconds = m_secondSpinner->value();
    const int frames = m_frameSpinner->value();
    CTimelineValCopyPasteManager::setValue(hours, minutes, seconds, frames);
    // Copying all zeros leaves the Paste button as it was.
    if (hours > 0 || minutes > 0 || seconds > 0 || frames > 0)
        m_pasteBtn->setEnabled(true);
}

void COffsetTimeDialogFrame::slotPasteButton()
{
    if (!CTimelineValCopyPasteManager::isTimeLineValCopied())
        return;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int frames = 0;
    CTimelineValCopyPasteManager::getCopiedTimeLineVal(hours, minutes, seconds, frames);
    m_hourSpinner->setValue(hours);
    m_minuteSpinner->setValue(minutes);
    m_secondSpinner->setValue(seconds);
    // Pasted as a number, not a time: frame 20 is 800 ms at 25 per second but 400 ms at 50.
    m_frameSpinner->setValue(frames);
}
