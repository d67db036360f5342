#include "CMarqueeLabel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace {
const int kStepInterval = 30;  // ms between steps once scrolling
const int kRestartPause = 600; // ms of rest after a wrap
const int kTopBaseline = 10;
const int kBottomMargin = 10;
} // namespace

CMarqueeLabel::CMarqueeLabel(QWidget *parent)
    : QLabel(parent), m_scrollTimer(this), m_restartTimer(this)
{
    m_scrollTimer.setObjectName(QStringLiteral("m_scrollTimer"));
    m_restartTimer.setObjectName(QStringLiteral("m_restartTimer"));
    m_restartTimer.setSingleShot(true);
    m_restartTimer.setInterval(kRestartPause);
    connect(&m_scrollTimer, &QTimer::timeout, this, &CMarqueeLabel::refreshLabel);
    connect(&m_restartTimer, &QTimer::timeout, this, &CMarqueeLabel::restart);
    updateCoordinates();
}

void CMarqueeLabel::startScroll(int interval)
{
    m_scrollEnabled = true;
    m_scrollTimer.start(interval);
}

void CMarqueeLabel::stopScroll()
{
    m_scrollTimer.stop();
    m_restartTimer.stop();
}

void CMarqueeLabel::setSpeed(int speed)
{
    m_speed = speed;
}

void CMarqueeLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    updateCoordinates();
    QLabel::setAlignment(alignment);
}

void CMarqueeLabel::refreshLabel()
{
    repaint();
    m_scrollTimer.setInterval(kStepInterval);
}

void CMarqueeLabel::restart()
{
    m_scrollTimer.start();
}

void CMarqueeLabel::resizeEvent(QResizeEvent *event)
{
    updateCoordinates();
    QLabel::resizeEvent(event);
}

void CMarqueeLabel::updateCoordinates()
{
    // Only a pure vertical alignment moves the text; combinations keep it.
    if (m_alignment == Qt::AlignTop)
        m_textY = kTopBaseline;
    else if (m_alignment == Qt::AlignBottom)
        m_textY = height() - kBottomMargin;
    else if (m_alignment == Qt::AlignVCenter)
        m_textY = height() / 2;
    // The style sheet gives fonts in pixels, so ask for the size in points.
    m_halfPointSize = QFontInfo(font()).pointSize() / 2;
}

void CMarqueeLabel::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int tw = QFontMetrics(font()).horizontalAdvance(text());
    if (m_scrollEnabled && tw > w) {
        m_textX -= m_speed;
        if (m_speed > 0 && m_textX + tw < 3 * w / 4) {
            m_textX = 0;
            m_scrollTimer.stop();
            m_restartTimer.start();
        }
    } else {
        m_textX = 0;
    }
    QPainter painter(this);
    painter.drawText(m_textX, m_textY + m_halfPointSize, text());
}
