#pragma once

#include <QPushButton>
#include <QString>

class QTimer;

// The button of one automation cue: the cue title as text and id, its icon
// tag as object name. A press reports the id, then keeps the button checked
// and disabled for a second so a cue cannot be triggered twice by accident.
class CAutomationButton : public QPushButton
{
    Q_OBJECT
public:
    static constexpr int ReenableMs = 1000;

    CAutomationButton(const QString &text, const QString &id, bool enabled, QWidget *parent = nullptr);

    QString id() const { return m_id; }
    // The single shot that brings the button back after a press.
    QTimer *reenableTimer() const { return m_reenableTimer; }

signals:
    void signalButtonPressed(const QString &id);

public slots:
    void slotButtonPressed();
    void slotChangeCheckable();

private:
    QString m_id;
    QTimer *m_reenableTimer;
};
