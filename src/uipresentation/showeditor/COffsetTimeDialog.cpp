/*
 * Lets the user pick an offset in whole hours, minutes and seconds up to a maximum. The limits are
 * set before the values, and from then on each change of hour or minute adjusts the limits of the
 * smaller units, so that the three fields together stay within the maximum. Ok and Cancel both
 * report through signals and then close the dialog with the same result code, so a caller learns
 * the outcome from the signals and not from exec().
 */
#include "COffsetTimeDialog.h"

#include "CCustomSpinBox.h"
#include "CUtil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel *gridLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

COffsetTimeDialog::COffsetTimeDialog(QWidget *parent, unsigned long offsetMs, unsigned long maximumMs,
                                     bool withCopyPaste)
    : CCustomDialog(parent)
    , m_withCopyPaste(withCopyPaste)
{
    // The spinners must exist before the limits and values are set, and m_withCopyPaste must be
    // known before the buttons are made.
    setupUI();
    setSpinnerMaximumValues(qint64(maximumMs));
    setSpinnersValue(qint64(offsetMs));
}

void COffsetTimeDialog::setupUI()
{
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Cue offset"));
    m_gridLayout = new QGridLayout;
    m_gridLayout->addWidget(gridLabel(tr("Hour"), this), 0, 0);
    m_gridLayout->addWidget(gridLabel(tr("Min"), this), 0, 1);
    m_gridLayout->addWidget(gridLabel(tr("Sec"), this), 0, 2);
    m_hourSpinner = new CCustomSpinBox(this);
    m_hourSpinner->setObjectName(QStringLiteral("m_hourSpinner"));
    m_minuteSpinner = new CCustomSpinBox(this);
    m_minuteSpinner->setObjectName(QStringLiteral("m_minuteSpinner"));
    m_minuteSpinner->setMaximum(59);
    m_secondSpinner = new CCustomSpinBox(this);
    m_secondSpinner->setObjectName(QStringLiteral("m_secondSpinner"));
    m_secondSpinner->setMaximum(59);
    m_gridLayout->addWidget(m_hourSpinner, 1, 0);
    m_gridLayout->addWidget(m_minuteSpinner, 1, 1);
    m_gridLayout->addWidget(m_secondSpinner, 1, 2);

    auto *buttons = new QHBoxLayout;
    if (m_withCopyPaste) {
        m_copyBtn = new QPushButton(tr("Copy"), this);
        m_copyBtn->setObjectName(QStringLiteral("m_copyBtn"));
        m_pasteBtn = new QPushButton(tr("Paste"), this);
        m_pasteBtn->setObjectName(QStringLiteral("m_pasteBtn"));
        m_pasteBtn->setEnabled(false);
        buttons->addWidget(m_copyBtn);
        buttons->addWidget(m_pasteBtn);
    }
    buttons->addStretch();
    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    buttons->addWidget(m_okButton);
    buttons->addWidget(cancelButton);

    auto *content = new QVBoxLayout;
    content->addLayout(m_gridLayout);
    content->addLayout(buttons);
    setLayout(content);

    connect(m_okButton, &QPushButton::clicked, this, &COffsetTimeDialog::slotClickedOk);
    connect(cancelButton, &QPushButton::clicked, this, &COffsetTimeDialog::slotClickedCancel);
    // Connected before any value is set, so the values given by the constructor already run
    // through these slots. The seconds need no slot, as no other limit depends on them.
    connect(m_hourSpinner, &CCustomSpinBox::valueChanged, this, &COffsetTimeDialog::slotHoursValueChange);
    connect(m_minuteSpinner, &CCustomSpinBox::valueChanged, this, &COffsetTimeDialog::slotMinsValueChange);
}

// Blocks in exec() until finish() ends it; the signals are emitted before this returns.
void COffsetTimeDialog::setOffsetsValue(long long offsetMs, long long maximumMs)
{
    setSpinnerMaximumValues(maximumMs);
    setSpinnersValue(offsetMs);
    exec();
}

void COffsetTimeDialog::setSpinnerMaximumValues(long long maximumMs)
{
    unsigned long hours = 0;
    unsigned long minutes = 0;
    unsigned long seconds = 0;
    CUtil::milliSecondsToHrsMinSec(maximumMs, hours, minutes, seconds);
    // Stored before any spinner is touched: lowering a maximum can change a value, and the slots
    // this runs read these fields.
    m_maxHours = quint32(hours);
    m_maxMinutes = quint32(minutes);
    m_maxSeconds = quint32(seconds);
    m_hourSpinner->setMaximum(int(m_maxHours));
    // With no hours allowed the hour stays at 0 and its slot may never run, so the limits are set
    // here. A maximum of 0:05:30 gives 5 minutes and 59 seconds, cut to 30 once the minute reaches
    // 5; 0:00:42 gives 0 and 42.
    if (m_maxHours == 0) {
        m_minuteSpinner->setMaximum(int(m_maxMinutes));
        m_secondSpinner->setMaximum(m_maxMinutes == 0 ? int(m_maxSeconds) : 59);
    } else {
        m_minuteSpinner->setMaximum(59);
        m_secondSpinner->setMaximum(59);
    }
}

void COffsetTimeDialog::setSpinnersValue(long long offsetMs)
{
    // Kept unclamped and with its milliseconds, which the spinners cannot show, for Cancel to hand
    // back.
    m_shownOffsetMs = offsetMs;
    const QStringList parts =
        CUtil::millSecondsToTimeFormat(quint64(qMax<long long>(offsetMs, 0))).split(QLatin1Char(':'));
    // Without three parts the spinners keep their earlier values.
    if (parts.size() < 3)
        return;
    // The hour goes first, since its slot sets the limit that the minute is then held to, and the
    // minute's slot does the same for the second.
    m_hourSpinner->setValue(parts.at(0).toInt());
    m_minuteSpinner->setValue(parts.at(1).toInt());
    m_secondSpinner->setValue(parts.at(2).toInt());
}

void COffsetTimeDialog::slotHoursValueChange(int hours)
{
    if (hours == int(m_maxHours)) {
        m_minuteSpinner->setMaximum(int(m_maxMinutes));
        // Read after the minute has been limited. With a maximum of 1:20:30, going from 0:45:50 to
        // hour 1 cuts the minute to 20, and so the second to 30. A minute already at 20 sends no
        // change of its own, so the second's limit must be set here too.
        m_secondSpinner->setMaximum(m_minuteSpinner->value() == int(m_maxMinutes) ? int(m_maxSeconds) : 59);
    } else {
        m_minuteSpinner->setMaximum(59);
        m_secondSpinner->setMaximum(59);
    }
}

void COffsetTimeDialog::slotMinsValueChange(int minutes)
{
    // Both must be at their maximum: with 1:20:30, minute 20 limits the second to 30 in hour 1 but
    // leaves it at 59 in hour 0.
    const bool atMaximum = minutes == int(m_maxMinutes) && m_hourSpinner->value() == int(m_maxHours);
    m_secondSpinner->setMaximum(atMaximum ? int(m_maxSeconds) : 59);
}

qint64 COffsetTimeDialog::getTimeInMilliSeconds() const
{
    // At most 24:59:59 fits the 32 bits with room to spare.
    const qint32 seconds = 3600 * m_hourSpinner->value() + 60 * m_minuteSpinner->value() + m_secondSpinner->value();
    // A multiple of 1000 in every case: 1:02:05 is 3725 seconds and gives 3725000.
    return qint64(seconds) * 1000;
}

bool COffsetTimeDialog::belowMinimum(qint64 timeMs) const
{
    // Both sides are cut to whole seconds, as the spinners hold nothing finer: a minimum of 1500
    // ms accepts 1000 ms, while one of 2000 ms does not.
    return (m_minimumMs / 1000) * 1000 > (timeMs / 1000) * 1000;
}

void COffsetTimeDialog::slotClickedOk()
{
    const qint64 time = getTimeInMilliSeconds();
    if (belowMinimum(time))
        emit signalValueNotSet();
    else
        emit signalOffsetChanged(ulong(time), true);
    // Closes the dialog even when the value was below the minimum; the receiver of
    // signalValueNotSet finds no offset in it.
    finish();
}

void COffsetTimeDialog::slotClickedCancel()
{
    // The flag false marks the offset as the one first shown, not a choice. A negative one is
    // raised to 0, since the unsigned cast would turn it into a huge value.
    emit signalOffsetChanged(ulong(qMax<qint64>(m_shownOffsetMs, 0)), false);
    finish();
}

void COffsetTimeDialog::finish()
{
    hide();
    done(0);
}
