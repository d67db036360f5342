/*
 * Runs a number field with two step buttons, auto-repeat and typing. m_value is the number the
 * steps work on, and display() writes it to the line edit. A change of that text, typed or from
 * code, comes back through slotLineEdited, which sets m_value from it and emits valueChanged.
 * Holding a button starts the one shared timer, whose timeouts call the same slots as clicks.
 * Without wrapping, the button at a reached bound is disabled and the timer stopped.
 */
#include "CCustomSpinBox.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int FirstRepeatMs = 500;
constexpr int RepeatMs = 100;

QString displayText(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The line edit tries fixup() when an edit ends on a text that is not
// acceptable; this one brings the number into range, so the box never
// keeps showing a number its value() does not stand for.
class ClampingValidator : public QIntValidator
{
public:
    using QIntValidator::QIntValidator;

    void fixup(QString &input) const override
    {
        bool ok = false;
        const int number = input.toInt(&ok, 10);
        // With a range of 0 to 23, "99" becomes "23" and an empty text becomes "00".
        input = displayText(ok ? qBound(bottom(), number, top()) : bottom());
    }
};
} // namespace

CCustomSpinBox::CCustomSpinBox(QWidget *parent)
    : QWidget(parent)
    , m_spinUpButton(new QPushButton(this))
    , m_spinDownButton(new QPushButton(this))
    , m_spinLineEdit(new QLineEdit(this))
    , m_validator(new ClampingValidator(this))
    , m_repeatTimer(new QTimer(this))
{
    m_spinUpButton->setObjectName(QStringLiteral("m_spinUpButton"));
    m_spinDownButton->setObjectName(QStringLiteral("m_spinDownButton"));
    m_spinLineEdit->setObjectName(QStringLiteral("m_spinLineEdit"));
    m_validator->setBottom(0);
    m_spinLineEdit->setAlignment(Qt::AlignCenter);
    m_spinLineEdit->setMaxLength(4);
    m_spinLineEdit->setValidator(m_validator);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QWidget *widget : {static_cast<QWidget *>(m_spinUpButton), static_cast<QWidget *>(m_spinLineEdit),
                            static_cast<QWidget *>(m_spinDownButton)}) {
        // With this attribute and no margins or spacing, the three widgets touch whatever layout
        // margins the style asks for.
        widget->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        layout->addWidget(widget);
    }

    // A short click steps once, from clicked at release. A long hold steps from the timer, and
    // released stops that before clicked follows.
    connect(m_spinUpButton, &QPushButton::clicked, this, &CCustomSpinBox::slotUpclicked);
    connect(m_spinUpButton, &QPushButton::pressed, this, &CCustomSpinBox::slotUpPressed);
    connect(m_spinUpButton, &QPushButton::released, this, &CCustomSpinBox::slotUpReleased);
    connect(m_spinDownButton, &QPushButton::clicked, this, &CCustomSpinBox::slotDownclicked);
    connect(m_spinDownButton, &QPushButton::pressed, this, &CCustomSpinBox::slotDownPressed);
    connect(m_spinDownButton, &QPushButton::released, this, &CCustomSpinBox::slotDownReleased);
    connect(m_spinLineEdit, &QLineEdit::textChanged, this, &CCustomSpinBox::slotLineEdited);
    connect(m_repeatTimer, &QTimer::timeout, this, &CCustomSpinBox::slotTimeOut);
}

void CCustomSpinBox::display()
{
    m_spinLineEdit->setText(displayText(m_value));
}

// Serves both directions. Called wherever a button is disabled at its bound, so that a button
// still held does not keep the timer firing.
void CCustomSpinBox::stopRepeat()
{
    m_repeatTimer->stop();
}

void CCustomSpinBox::setMaximum(int max)
{
    m_validator->setTop(max);
    // Stored before display(), because slotLineEdited runs inside it and compares with the new
    // bound.
    m_maximum = max;
    // Without wrapping, a value of 30 under a new maximum of 23 is pulled down to 23.
    if (m_value < max || m_wrapping) {
        m_spinUpButton->setEnabled(true);
    } else {
        m_value = max;
        display();
        m_spinUpButton->setEnabled(false);
        stopRepeat();
    }
    setLineEditMode();
}

void CCustomSpinBox::setMinimum(int min)
{
    m_validator->setBottom(min);
    m_minimum = min;
    if (min < m_value || m_wrapping) {
        m_spinDownButton->setEnabled(true);
    } else {
        m_value = min;
        display();
        m_spinDownButton->setEnabled(false);
        stopRepeat();
    }
    setLineEditMode();
}

// Unlike setMaximum and setMinimum, this leaves m_value and the shown text as they are; a
// following setValue brings them into the range.
void CCustomSpinBox::setRange(int min, int max)
{
    m_minimum = min;
    m_maximum = max;
    resetUpDownButton();
    m_validator->setRange(min, max);
    if (!m_wrapping) {
        if (m_value == min) {
            m_spinDownButton->setEnabled(false);
            stopRepeat();
        }
        if (m_value == max) {
            m_spinUpButton->setEnabled(false);
            stopRepeat();
        }
    }
    setLineEditMode();
}

void CCustomSpinBox::setLineEditMode()
{
    m_spinLineEdit->setEnabled(m_minimum < m_maximum);
}

void CCustomSpinBox::resetUpDownButton()
{
    m_spinUpButton->setEnabled(true);
    m_spinDownButton->setEnabled(true);
}

// Clamps with or without wrapping; wrapping just keeps the buttons enabled. In a range of 0 to 23,
// 40 becomes 23 and, without wrapping, the up button is disabled.
void CCustomSpinBox::setValue(int value)
{
    m_value = value;
    resetUpDownButton();
    if (m_value <= m_minimum) {
        m_value = m_minimum;
        if (!m_wrapping) {
            m_spinDownButton->setEnabled(false);
            stopRepeat();
        }
    }
    if (m_value >= m_maximum) {
        m_value = m_maximum;
        if (!m_wrapping) {
            m_spinUpButton->setEnabled(false);
            stopRepeat();
        }
    }
    // valueChanged follows from here through slotLineEdited, but not when the text stays the same.
    display();
}

int CCustomSpinBox::value() const
{
    bool ok = false;
    // Read from the text, not from m_value: while 99 stands typed in a 0 to 23 box without
    // wrapping, this gives 99 and m_value is 23.
    const int number = m_spinLineEdit->text().toInt(&ok, 10);
    return ok ? number : 0;
}

void CCustomSpinBox::setWrapping(bool wrapping)
{
    m_wrapping = wrapping;
    if (wrapping)
        resetUpDownButton();
}

void CCustomSpinBox::slotUpclicked()
{
    // In a range of 0 to 23, a step from 22 gives 23 and, without wrapping, disables the button.
    // With wrapping, a step from 23 gives 24, which is past the maximum, so the value becomes 0.
    const int next = m_value + 1;
    if (next <= m_maximum) {
        m_value = next;
        display();
        emit valueChanged(m_value);
        if (!m_wrapping && m_value == m_maximum) {
            m_spinUpButton->setEnabled(false);
            stopRepeat();
        }
    } else if (m_wrapping) {
        m_value = m_minimum;
        display();
        emit valueChanged(m_value);
    } else {
        m_value = m_maximum;
        m_spinUpButton->setEnabled(false);
        stopRepeat();
    }
    // A step off the minimum makes the down button usable again.
    if (m_minimum < m_value)
        m_spinDownButton->setEnabled(true);
}

void CCustomSpinBox::slotDownclicked()
{
    // Mirrors slotUpclicked: with wrapping in a range of 0 to 59, a step down from 0 gives 59.
    const int next = m_value - 1;
    if (next >= m_minimum) {
        m_value = next;
        display();
        emit valueChanged(m_value);
        if (!m_wrapping && m_value == m_minimum) {
            m_spinDownButton->setEnabled(false);
            stopRepeat();
        }
    } else if (m_wrapping) {
        m_value = m_maximum;
        display();
        emit valueChanged(m_value);
    } else {
        m_value = m_minimum;
        m_spinDownButton->setEnabled(false);
        stopRepeat();
    }
    if (m_value < m_maximum)
        m_spinUpButton->setEnabled(true);
}

void CCustomSpinBox::slotLineEdited(const QString &text)
{
    // A text that is no number, such as an empty one, counts as 0. The clamping below changes
    // m_value and not the text, so typing is not disturbed.
    m_value = text.toInt(nullptr, 10);
    if (!m_wrapping) {
        if (m_value <= m_minimum) {
            m_value = m_minimum;
            m_spinDownButton->setEnabled(false);
            stopRepeat();
        }
        if (m_value >= m_maximum) {
            m_value = m_maximum;
            m_spinUpButton->setEnabled(false);
            stopRepeat();
        }
    }
    emit valueChanged(m_value);
    if (m_minimum < m_value)
        m_spinDownButton->setEnabled(true);
    if (m_value < m_maximum)
        m_spinUpButton->setEnabled(true);
}

void CCustomSpinBox::slotUpPressed()
{
    m_repeatUp = true;
    m_repeatTimer->start(FirstRepeatMs);
}

void CCustomSpinBox::slotUpReleased()
{
    stopRepeat();
}

void CCustomSpinBox::slotDownPressed()
{
    m_repeatUp = false;
    m_repeatTimer->start(FirstRepeatMs);
}

void CCustomSpinBox::slotDownReleased()
{
    stopRepeat();
}

void CCustomSpinBox::slotTimeOut()
{
    // The first timeout comes after 500 ms and shortens the interval, so a held button steps at
    // about 500, 600 and 700 ms.
    m_repeatTimer->setInterval(RepeatMs);
    if (m_repeatUp)
        slotUpclicked();
    else
        slotDownclicked();
}
