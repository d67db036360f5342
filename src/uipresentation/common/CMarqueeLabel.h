#pragma once

#include <QLabel>
#include <QTimer>

// A label whose text scrolls to the left when it is wider than the label:
// after the first delay given to startScroll it moves by the speed every
// 30 ms; when the end of the text has come within three quarters of the
// width, it jumps back to the start and rests for 600 ms.
class CMarqueeLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CMarqueeLabel(QWidget *parent = nullptr);

    // Starts scrolling; the first step comes after interval ms.
    void startScroll(int interval);
    // Stops scrolling where the text is (also a pending restart after a wrap).
    void stopScroll();

    int getSpeed() const { return m_speed; }

    // Stores the alignment for the text's vertical position, then gives it to
    // the label.
    void setAlignment(Qt::Alignment alignment);

    // Where the text was last drawn: x and the vertical base position.
    int getTextX() const { return m_textX; }
    int getTextY() const { return m_textY; }

public slots:
    void setSpeed(int speed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void refreshLabel();
    void restart();

private:
    void updateCoordinates();

    int m_textX = 0;
    int m_textY = 15;
    QTimer m_scrollTimer;
    QTimer m_restartTimer;
    Qt::Alignment m_alignment;
    int m_speed = 1;
    int m_halfPointSize = 0;
    bool m_scrollEnabled = false;
};
