#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// The spinning busy indicator: twelve capsules around a centre with fading
// opacity, turned 30 degrees clockwise at every step.
class CProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    explicit CProgressIndicator(QWidget *parent = nullptr);

    bool isAnimated() const { return m_timerId != -1; }
    bool isDisplayedWhenStopped() const { return m_displayedWhenStopped; }
    int animationDelay() const { return m_delay; }
    const QColor &color() const { return m_color; }
    // Rotation of the first (opaque) capsule in degrees from twelve o'clock.
    int getAngle() const { return m_angle; }

    // The upright capsule, relative to the centre, on a widget whose smaller
    // side is side pixels; its corner radius is half its width.
    static QRect capsuleRect(int side);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(const QColor &color);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_angle = 0;
    int m_timerId = -1;
    int m_delay = 40;
    bool m_displayedWhenStopped = false;
    QColor m_color = Qt::black;
};
