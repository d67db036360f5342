#include "CMarqueeLabel.h"

#include "UncoveredRect.h"

#include <QEvent>
#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>

namespace {
const int kStepInterval = 30;  // ms between steps once scrolling
const int kRestartPause = 600; // ms of rest after a wrap
const int kTopBaseline = 10;
const int kBottomMargin = 10;

// Whether every pixel of the image is opaque, and their colour when they
// all have one.
struct ImageFill
{
    bool opaque = false;
    std::optional<QColor> flat;
    // Opaque, and each pixel row one colour.
    bool rowsFlat = false;
};

ImageFill fillOf(const QImage &image)
{
    ImageFill fill;
    if (image.isNull())
        return fill;
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = pixels.pixel(0, 0);
    bool opaque = true;
    bool flat = true;
    bool rowsFlat = true;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            opaque = opaque && qAlpha(line[x]) == 255;
            flat = flat && line[x] == first;
            rowsFlat = rowsFlat && line[x] == line[0];
        }
    }
    fill.opaque = opaque;
    fill.rowsFlat = opaque && rowsFlat;
    if (opaque && flat)
        fill.flat = QColor::fromRgba(first);
    return fill;
}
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
    m_scrolling = true;
    m_restartTimer.stop();
    m_scrollTimer.setInterval(interval);
    followScrollNeed();
}

void CMarqueeLabel::stopScroll()
{
    m_scrolling = false;
    m_scrollTimer.stop();
    m_restartTimer.stop();
}

void CMarqueeLabel::setSpeed(int speed)
{
    m_speed = speed;
    followScrollNeed();
}

void CMarqueeLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    updateCoordinates();
    QLabel::setAlignment(alignment);
}

void CMarqueeLabel::setBaseline(int y)
{
    m_baseline = y;
    updateCoordinates();
}

void CMarqueeLabel::setBackdropFromAncestors(bool fromAncestors)
{
    if (m_backdropFromAncestors == fromAncestors)
        return;
    m_backdropFromAncestors = fromAncestors;
    backdropChanged();
}

void CMarqueeLabel::refreshLabel()
{
    // A widget shown, hidden or moved over the label since the last paint
    // changes where the text is drawn: the whole label is painted then.
    const QRect area = textArea();
    // The step's paint draws in this area: the widgets over the label are
    // walked once per step.
    m_stepTextArea = area;
    if (area == m_paintedTextArea)
        repaint(area);
    else
        repaint();
    m_stepTextArea = QRect();
    // Setting an interval starts the timer anew: only the first step's does.
    if (m_scrollTimer.interval() != kStepInterval)
        m_scrollTimer.setInterval(kStepInterval);
}

void CMarqueeLabel::restart()
{
    m_restartTimer.stop();
    followScrollNeed();
}

void CMarqueeLabel::followScrollNeed()
{
    const bool needed = m_scrolling && m_shown && m_speed != 0 && !m_restartTimer.isActive()
                        && m_strip.textWidth(text(), font()) > width();
    if (!needed)
        m_scrollTimer.stop();
    else if (!m_scrollTimer.isActive())
        m_scrollTimer.start();
}

void CMarqueeLabel::resizeEvent(QResizeEvent *event)
{
    updateCoordinates();
    QLabel::resizeEvent(event);
    backdropChanged();
    followScrollNeed();
}

void CMarqueeLabel::moveEvent(QMoveEvent *event)
{
    QLabel::moveEvent(event);
    backdropChanged();
}

void CMarqueeLabel::showEvent(QShowEvent *event)
{
    m_shown = true;
    QLabel::showEvent(event);
    backdropChanged();
    followScrollNeed();
}

void CMarqueeLabel::hideEvent(QHideEvent *event)
{
    m_shown = false;
    QLabel::hideEvent(event);
    followScrollNeed();
}

void CMarqueeLabel::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
        updateCoordinates();
        break;
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ParentChange:
        backdropChanged();
        break;
    default:
        break;
    }
    QLabel::changeEvent(event);
}

void CMarqueeLabel::updateCoordinates()
{
    // The style sheet gives fonts in pixels, so ask for the size in points.
    m_halfPointSize = QFontInfo(font()).pointSize() / 2;
    // The text is drawn with its base line half a point size under the
    // vertical position.
    if (m_baseline >= 0)
        m_textY = m_baseline - m_halfPointSize;
    // Only a pure vertical alignment moves the text; combinations keep it.
    else if (m_alignment == Qt::AlignTop)
        m_textY = kTopBaseline;
    else if (m_alignment == Qt::AlignBottom)
        m_textY = height() - kBottomMargin;
    else if (m_alignment == Qt::AlignVCenter)
        m_textY = height() / 2;
}

void CMarqueeLabel::backdropChanged()
{
    m_backdropTaken = false;
    // Taken now, before the next paint, which must know whether the label
    // paints all of its rectangle.
    if (m_shown && !m_takingBackdrop)
        takeBackdrop();
}

void CMarqueeLabel::takeBackdrop()
{
    // Rendering the widget under the label may send it pending events that
    // move or resize the label again: that later change marks the backdrop
    // stale, and the next paint takes it.
    if (m_takingBackdrop)
        return;
    m_takingBackdrop = true;
    m_backdropTaken = true;
    QImage backdrop;
    ImageFill fill;
    QWidget *under = parentWidget();
    if (under && !isWindow() && !size().isEmpty()) {
        const qreal ratio = devicePixelRatio();
        backdrop = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        backdrop.setDevicePixelRatio(ratio);
        backdrop.fill(Qt::transparent);
        // What the widget under the label paints there itself, its children
        // left out: its background (filled or styled) and its frame; and,
        // from ancestors, what the widgets under it paint where it does not.
        QRect area = geometry();
        for (; under; under = under->parentWidget()) {
            QImage level(backdrop.size(), QImage::Format_ARGB32_Premultiplied);
            level.setDevicePixelRatio(ratio);
            level.fill(Qt::transparent);
            under->render(&level, QPoint(), QRegion(area), QWidget::RenderFlags());
            QPainter below(&backdrop);
            below.setCompositionMode(QPainter::CompositionMode_DestinationOver);
            below.drawImage(0, 0, level);
            below.end();
            fill = fillOf(backdrop);
            if (!m_backdropFromAncestors || fill.opaque || under->isWindow())
                break;
            area.translate(under->pos());
        }
    }
    m_takingBackdrop = false;
    // Kept only when it is painted: opaque, and more than one colour.
    m_backdrop = fill.opaque && !fill.flat && !fill.rowsFlat ? backdrop : QImage();
    m_flatBackdrop = fill.flat;
    // A backdrop of one colour per pixel row stays the same under a text
    // moved sideways: the text strip is drawn over it as over one colour.
    m_rowBackdrop = fill.rowsFlat && !fill.flat
        ? backdrop.copy(0, 0, 1, backdrop.height()).convertToFormat(QImage::Format_ARGB32_Premultiplied)
        : QImage();
    m_rowBackdrop.setDevicePixelRatio(1);
    // Over a backdrop that covers it the label paints all of its rectangle:
    // a repaint of the label then paints nothing under it.
    setAttribute(Qt::WA_OpaquePaintEvent, fill.opaque);
}

bool CMarqueeLabel::textMoves()
{
    return m_scrollEnabled && m_speed != 0 && m_strip.textWidth(text(), font()) > width();
}

QRect CMarqueeLabel::textArea()
{
    return textMoves() ? uncoveredSpan(this) : rect();
}

void CMarqueeLabel::step(int textWidth)
{
    const int w = width();
    if (m_scrollEnabled && textWidth > w) {
        m_textX -= m_speed;
        if (m_speed > 0 && m_textX + textWidth < 3 * w / 4) {
            m_textX = 0;
            m_scrollTimer.stop();
            m_restartTimer.start();
        }
    } else {
        m_textX = 0;
    }
}

void CMarqueeLabel::paintEvent(QPaintEvent *event)
{
    const QString shown = text();
    step(m_strip.textWidth(shown, font()));
    // A new text may have somewhere to move now, or no longer.
    followScrollNeed();
    const int baseline = m_textY + m_halfPointSize;
    // Taking the backdrop may deliver events that move what covers the
    // label: the area is walked anew then.
    const bool backdropKept = m_backdropTaken;
    if (!m_backdropTaken)
        takeBackdrop();
    const QRect area = backdropKept && !m_stepTextArea.isNull() ? m_stepTextArea : textArea();
    m_paintedTextArea = area;
    QPainter painter(this);
    // A step paints within the area, clipped to it already.
    const bool covered = area != rect() && !area.contains(event->rect());
    if (m_flatBackdrop || !m_rowBackdrop.isNull()) {
        const CMarqueeTextStrip::Look look {painter.font(),
                                            painter.pen().color(),
                                            m_flatBackdrop.value_or(QColor(Qt::transparent)),
                                            m_rowBackdrop,
                                            painter.layoutDirection(),
                                            height(),
                                            baseline,
                                            devicePixelRatio()};
        if (covered) {
            for (const QRect &part : QRegion(rect()).subtracted(area))
                CMarqueeTextStrip::fillBackdrop(painter, part, look);
            painter.setClipRect(area);
        }
        m_strip.paint(painter, area, m_textX, shown, look);
        return;
    }
    if (!m_backdrop.isNull())
        painter.drawImage(0, 0, m_backdrop);
    if (covered)
        painter.setClipRect(area);
    painter.drawText(m_textX, baseline, shown);
}
