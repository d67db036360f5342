#include "CMarqueeTextStrip.h"

#include <QFontMetrics>
#include <QPainter>

bool CMarqueeTextStrip::Look::operator==(const Look &other) const
{
    return font == other.font && pen == other.pen && backdrop == other.backdrop && direction == other.direction
           && height == other.height && baseline == other.baseline && pixelRatio == other.pixelRatio;
}

int CMarqueeTextStrip::textWidth(const QString &text, const QFont &font)
{
    if (!m_measured || text != m_measuredText || font != m_measuredFont) {
        m_measuredText = text;
        m_measuredFont = font;
        m_textWidth = QFontMetrics(font).horizontalAdvance(text);
        m_measured = true;
    }
    return m_textWidth;
}

void CMarqueeTextStrip::layOut(const QString &text, const Look &look)
{
    // Glyphs may reach beyond the advance on either side (italics, bold
    // overhangs): the strip keeps a margin of a line height around it.
    const int width = textWidth(text, look.font);
    m_margin = QFontMetrics(look.font).height();
    const QSize size(width + 2 * m_margin, qMax(look.height, 1));
    m_pixmapWidth = size.width();
    m_pixmap = QPixmap(size * look.pixelRatio);
    m_pixmap.setDevicePixelRatio(look.pixelRatio);
    m_pixmap.fill(look.backdrop);
    QPainter painter(&m_pixmap);
    painter.setFont(look.font);
    painter.setPen(look.pen);
    painter.setLayoutDirection(look.direction);
    painter.drawText(m_margin, look.baseline, text);
    painter.end();
    m_drawnText = text;
    m_drawnLook = look;
    m_drawn = true;
    ++m_layouts;
}

void CMarqueeTextStrip::paint(QPainter &painter, const QRect &area, int x, const QString &text, const Look &look)
{
    if (textWidth(text, look.font) > MaxStripWidth) {
        // A text too long to keep as a picture is drawn at each paint.
        m_pixmap = QPixmap();
        m_drawn = false;
        painter.fillRect(area, look.backdrop);
        painter.drawText(x, look.baseline, text);
        return;
    }
    if (!m_drawn || text != m_drawnText || !(look == m_drawnLook))
        layOut(text, look);
    const int left = x - m_margin;
    const int right = left + m_pixmapWidth;
    if (left > area.left())
        painter.fillRect(QRect(area.left(), area.top(), left - area.left(), area.height()), look.backdrop);
    if (right <= area.right())
        painter.fillRect(QRect(right, area.top(), area.right() - right + 1, area.height()), look.backdrop);
    painter.drawPixmap(left, 0, m_pixmap);
}
