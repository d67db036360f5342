/*
 * Keeps one rendered picture of a text line and copies it to a moving x. The paint method calls
 * layOut only when the text or the Look differs from the kept picture's, then fills what the
 * picture leaves bare at either side. The width is cached apart from the picture, by text and font
 * alone.
 */
#include "CMarqueeTextStrip.h"

#include <QFontMetrics>
#include <QPainter>

bool CMarqueeTextStrip::Look::operator==(const Look &other) const
{
    // A field added to Look that affects the drawing must be compared here, or paint keeps copying
    // the outdated picture.
    return font == other.font && pen == other.pen && backdrop == other.backdrop && rows == other.rows
           && direction == other.direction
           && height == other.height && baseline == other.baseline && pixelRatio == other.pixelRatio;
}

void CMarqueeTextStrip::fillBackdrop(QPainter &painter, const QRect &rect, const Look &look)
{
    // The rectangle is in logical units, the rows image in device pixels: at ratio 2, top 0 and
    // height 20 read source rows 0 to 39.
    if (look.rows.isNull())
        painter.fillRect(rect, look.backdrop);
    else // each pixel row is one colour: stretched sideways
        painter.drawImage(rect, look.rows, QRect(0, qRound(rect.top() * look.pixelRatio), look.rows.width(),
                                                  qRound(rect.height() * look.pixelRatio)));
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
    // At least one high, since a painter cannot open on an empty pixmap.
    const QSize size(width + 2 * m_margin, qMax(look.height, 1));
    m_pixmapWidth = size.width();
    m_pixmap = QPixmap(size * look.pixelRatio);
    m_pixmap.setDevicePixelRatio(look.pixelRatio);
    m_pixmap.fill(look.backdrop);
    QPainter painter(&m_pixmap);
    if (!look.rows.isNull())
        fillBackdrop(painter, QRect(QPoint(), size), look);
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
        // Makes the next text that fits be laid out anew, as the picture is gone.
        m_drawn = false;
        fillBackdrop(painter, area, look);
        painter.drawText(x, look.baseline, text);
        return;
    }
    if (!m_drawn || text != m_drawnText || !(look == m_drawnLook))
        layOut(text, look);
    // With a margin of 20, a picture 340 wide and x at -200, left is -220 and right is 120; in an
    // area spanning 0 to 199 the 80 columns from 120 on are filled.
    const int left = x - m_margin;
    const int right = left + m_pixmapWidth;
    if (left > area.left())
        fillBackdrop(painter, QRect(area.left(), area.top(), left - area.left(), area.height()), look);
    if (right <= area.right())
        fillBackdrop(painter, QRect(right, area.top(), area.right() - right + 1, area.height()), look);
    painter.drawPixmap(left, 0, m_pixmap);
}
