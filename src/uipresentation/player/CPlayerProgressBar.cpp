/*
 * Draws the timeline on top of a plain progress bar and turns drags of its knob into position
 * requests. pixelOf maps seconds to pixels, with maximum() as the full width. The marker is held
 * twice, as a pixel in m_handleX and as seconds in m_sliderValue: a drag works out the seconds
 * from the pixel, a repaint the pixel from the seconds or from value(). Press starts a drag, move
 * reports it and release asks for the new position.
 */
#include "CPlayerProgressBar.h"

#include "CClipItem.h"
#include "CCueItem.h"
#include "CUtil.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace {
// Bands and their start ticks sit this far right of the clip's start.
constexpr int kBandOffset = 4;
// The bands' and cue marks' baseline, from the bottom edge.
constexpr int kBandBaseline = 10;
const QColor kHatchingColour(219, 112, 147, 200);
} // namespace

CPlayerProgressBar::CPlayerProgressBar(QWidget *parent) : QProgressBar(parent) {}

void CPlayerProgressBar::setClipItems(QMap<unsigned int, CClipItem *> *clips)
{
    m_segments.clear();
    m_cueMarks.clear();
    m_runningTotal = 0;
    m_handleX = 0;
    if (clips) {
        // Unsigned sums wrap like the 32-bit total they stand for, without
        // the undefined overflow of a signed one.
        quint32 total = 0;
        // The map is walked in key order, and the clips are laid end to end in that order.
        for (auto it = clips->cbegin(); it != clips->cend(); ++it) {
            const CClipItem *clip = it.value();
            if (!clip)
                continue;
            ClipTimeLine segment;
            // Milliseconds are summed and cut to seconds only here, so rounding does not add up:
            // after clips of 1500 and 2700 ms the next starts at second 4, not 3.
            segment.start = int(total / 1000);
            segment.colour = CUtil::getColorCodeForClipByKind(clip->getKind());
            segment.dynamicInsertionLevel = int(clip->getDynamicInsertionLevel());
            m_segments.append(segment);
            // A cue's key is its offset in ms from the start of its clip.
            for (auto cue = clip->getCues()->cbegin(); cue != clip->getCues()->cend(); ++cue)
                m_cueMarks.append(int((total + cue.key()) / 1000));
            total += clip->getDurationInMilliSeconds();
        }
        m_runningTotal = qint32(total);
    }
    update();
}

void CPlayerProgressBar::clearItems()
{
    m_segments.clear();
    m_cueMarks.clear();
    m_sliderValue = 0;
    update();
}

void CPlayerProgressBar::setSliderPosition(unsigned long position)
{
    if (position < m_allowedStartingPosition)
        return;
    m_sliderValue = position;
    update();
}

void CPlayerProgressBar::setDragEnable(bool enable)
{
    m_dragEnabled = enable;
    update();
}

int CPlayerProgressBar::pixelOf(int seconds) const
{
    if (!hasScale())
        return 0;
    // Widened before multiplying so the product cannot overflow an int. At a width of 800 and a
    // maximum of 7200, second 1800 gives pixel 200.
    return int(qint64(width()) * seconds / maximum());
}

int CPlayerProgressBar::pixelOf(unsigned long seconds) const
{
    if (!hasScale())
        return 0;
    return int(quint64(width()) * seconds / quint64(maximum()));
}

void CPlayerProgressBar::mousePressEvent(QMouseEvent *event)
{
    // No drag begins here or on a press beside the knob; the release then emits
    // signalShowSetPositiondialog instead.
    if (!m_dragEnabled || !hasScale())
        return;
    const int h = height();
    const QPointF point = event->position();
    // The sensitive area is a square as wide as the bar is high: at height 30 and marker 100 it
    // runs from 85 to 115.
    const double left = m_handleX - h / 2;
    if (point.x() >= left && point.x() <= left + h && point.y() >= 0 && point.y() <= h) {
        m_dragActive = true;
        m_valueAtPress = m_sliderValue;
    }
}

void CPlayerProgressBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragActive)
        return;
    const int w = width();
    // During a drag the mouse may leave the bar, so its x is held within it.
    m_handleX = qBound(0, int(event->position().x()), w);
    // The right edge gives the exact maximum, free of rounding, and a width of 0 never reaches the
    // division. Otherwise pixel 200 of 800 with a maximum of 7200 gives 1800.
    if (m_handleX >= w || w <= 0)
        m_sliderValue = (unsigned long)qMax(0, maximum());
    else
        m_sliderValue = (unsigned long)(m_handleX * (double(maximum()) / w));
    if (m_allowedStartingPosition != 0 && m_sliderValue < m_allowedStartingPosition)
        m_sliderValue = m_allowedStartingPosition;
    emit signalSliderPositionChange(m_sliderValue * 1000);
    update();
}

void CPlayerProgressBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragActive) {
        m_dragActive = false;
        // A press and release that leaves the second unchanged asks for nothing.
        if (m_sliderValue != m_valueAtPress)
            emit signalChangePlayerPosition(m_sliderValue * 1000, true);
        m_markerPenWidth = 1;
        update();
        return;
    }
    emit signalShowSetPositiondialog(int(event->position().x()), width());
}

void CPlayerProgressBar::paintEvent(QPaintEvent *event)
{
    QProgressBar::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // A negative value is the base bar's busy mode (maximum 0), no position.
    const int current = value();
    if (hasScale()) {
        // The marker follows value() only when that has changed since the last paint. Otherwise
        // m_sliderValue places it, so a dragged position holds until the player reports a new one.
        if (!m_dragActive && current != m_lastPaintedValue && current >= 0) {
            m_handleX = int(qint64(width()) * current / maximum());
            m_sliderValue = (unsigned long)current;
        } else {
            m_handleX = pixelOf(m_sliderValue);
        }
        paintSegments(painter);
        paintCueMarks(painter);
    }
    m_lastPaintedValue = current;
    if (m_hatched)
        paintHatching(painter);
    if (hasScale())
        paintMarker(painter);
}

void CPlayerProgressBar::paintSegments(QPainter &painter) const
{
    const int h = height();
    const int w = width();
    for (int i = 0; i < m_segments.size(); ++i) {
        const ClipTimeLine &segment = m_segments.at(i);
        const int x0 = pixelOf(segment.start) + kBandOffset;
        // A band ends where the next one starts; the last runs to the right edge.
        const int x1 = i + 1 < m_segments.size() ? pixelOf(m_segments.at(i + 1).start) + kBandOffset
                                                 : w + kBandOffset;
        // Level 0 gets a short black tick at its start, other levels a black block of full height
        // behind the coloured line.
        if (segment.dynamicInsertionLevel == 0) {
            painter.setPen(QPen(Qt::black, 8));
            painter.drawLine(x0, h - kBandBaseline, x0 + 2, h - kBandBaseline);
        } else {
            painter.fillRect(x0, 0, x1 - x0 - 2, h, Qt::black);
        }
        painter.setPen(QPen(segment.colour, 8));
        painter.drawLine(x0 + 1, h - kBandBaseline, x1, h - kBandBaseline);
    }
}

void CPlayerProgressBar::paintCueMarks(QPainter &painter) const
{
    const int h = height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::darkGray));
    for (int mark : m_cueMarks) {
        const int x = pixelOf(mark);
        const QPoint triangle[3] = {{x, h - kBandBaseline}, {x + 5, h}, {x - 5, h}};
        painter.drawPolygon(triangle, 3);
    }
    painter.setBrush(Qt::NoBrush);
}

void CPlayerProgressBar::paintHatching(QPainter &painter) const
{
    const int h = height();
    const int w = width();
    painter.setPen(QPen(kHatchingColour, 1, Qt::SolidLine, Qt::FlatCap));
    // Each line leans 20 pixels to the left on its way down, so the loop goes 20 past the width to
    // cover the bottom right corner.
    for (int x = 0; x <= w + 20; x += 3)
        painter.drawLine(x, 0, x - 20, h);
}

void CPlayerProgressBar::paintMarker(QPainter &painter) const
{
    if (!m_dragEnabled && m_segments.isEmpty())
        return;
    painter.setPen(QPen(m_markerColour, m_markerPenWidth));
    painter.drawLine(m_handleX, 0, m_handleX, height());
    paintBlockedPart(painter);
    if (m_dragEnabled)
        paintKnob(painter);
}

void CPlayerProgressBar::paintBlockedPart(QPainter &painter) const
{
    const int h = height();
    const int a = pixelOf(m_allowedStartingPosition);
    if (a <= 0)
        return;
    painter.setPen(QPen(m_blockedColour, h));
    // The pen is as thick as the bar is high, and its default square cap adds half of that at the
    // end. At height 30 and limit pixel 100 the line stops at 85 and the cap fills up to 100.
    painter.drawLine(0, h / 2, a - h / 2, h / 2);
}

void CPlayerProgressBar::paintKnob(QPainter &painter) const
{
    const int w = width();
    // Height 30 gives radius 8; below 16 pixels the radius is 0 or less and no knob is drawn.
    const int r = (height() - 14) / 2;
    if (r <= 0)
        return;
    // Keeps the whole knob inside the bar near the ends, while the marker line stays at m_handleX.
    int c = m_handleX;
    if (m_handleX <= r)
        c = r;
    else if (m_handleX >= w - r)
        c = w - r;
    const QPointF centre(c, r);
    QRadialGradient gradient(centre, r);
    gradient.setColorAt(0, QColor(240, 240, 240));
    gradient.setColorAt(1, QColor(175, 175, 175));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, r, r);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawEllipse(centre, r, r);
}
