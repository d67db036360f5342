#pragma once

#include <QFrame>
#include <QTimer>

// The coloured ring around a transport button of the player page: its colour
// shows the button's status, and a confirmation lets a yellow ring shrink
// away in ten steps of 100 ms, its end fixed at twelve o'clock.
class CCustomButtonAnimation : public QFrame
{
    Q_OBJECT
public:
    enum ButtonAnimationState {
        ButtonIdle = 0,
        ButtonTransition = 1,
        ButtonActive = 2,
        ButtonWarning = 3 // set only by the confirmation
    };

    CCustomButtonAnimation(unsigned width, unsigned height, QWidget *parent = nullptr);

    // Starts the confirmation unless it runs already.
    void startAnimation();
    // Ends the confirmation; the ring shows the idle status.
    void stopAnimation();
    // Shows a new status; ignored when unchanged or during the confirmation.
    void setButtonStatus(ButtonAnimationState status);

    ButtonAnimationState getButtonStatus() const { return m_buttonStatus; }
    bool isAnimating() const { return m_animating; }
    int getRemainingTicks() const { return m_remainingTicks; }

    // The ring colour of a status (the default pen colour for an unknown one).
    static QColor ringColor(ButtonAnimationState status);

signals:
    void signalAnimationStop();

private slots:
    void slotWarningAnimationTimeout();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer m_animationTimer;
    bool m_animating = false;
    int m_remainingTicks = 10;
    ButtonAnimationState m_buttonStatus = ButtonIdle;
};
