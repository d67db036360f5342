#pragma once

#include <QWidget>

class QIntValidator;
class QLineEdit;
class QPushButton;
class QTimer;

// A two-digit number field for the time dialogs: an up button above, a
// down button below, auto-repeat while a button is held (first step after
// 500 ms, then every 100 ms), optional wrapping past the bounds, and direct
// typing. The value shows right-justified to two digits ("05", "12",
// "123"). Set the range (or maximum) and the value before showing the box.
// A number typed out of range stays as typed while the operator types; when
// the edit ends (Return or focus leaving), the clamped value is shown.
class CCustomSpinBox : public QWidget
{
    Q_OBJECT
public:
    explicit CCustomSpinBox(QWidget *parent = nullptr);

    void setMaximum(int max);
    void setMinimum(int min);
    void setRange(int min, int max);
    void setValue(int value);
    // The number shown in the line edit (0 when it is not a number).
    int value() const;
    void setWrapping(bool wrapping);
    // Typing is possible only while minimum < maximum.
    void setLineEditMode();
    void resetUpDownButton();

    QPushButton *upButton() const { return m_spinUpButton; }
    QPushButton *downButton() const { return m_spinDownButton; }
    QLineEdit *lineEdit() const { return m_spinLineEdit; }
    QTimer *repeatTimer() const { return m_repeatTimer; }

signals:
    void valueChanged(int value);

public slots:
    void slotUpclicked();
    void slotDownclicked();
    void slotLineEdited(const QString &text);
    void slotUpPressed();
    void slotUpReleased();
    void slotDownPressed();
    void slotDownReleased();
    void slotTimeOut();

private:
    void display();
    void stopRepeat();

    int m_minimum = 0;
    int m_maximum = 0;
    int m_value = 0;
    bool m_wrapping = false;
    QPushButton *m_spinUpButton = nullptr;
    QPushButton *m_spinDownButton = nullptr;
    QLineEdit *m_spinLineEdit = nullptr;
    QIntValidator *m_validator = nullptr;
    QTimer *m_repeatTimer = nullptr;
    bool m_repeatUp = true;
};
