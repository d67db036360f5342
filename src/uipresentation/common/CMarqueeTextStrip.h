#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>

class QPainter;

// The line of a scrolling label drawn once over the flat colour it stands
// on: a step of the scroll then only copies it to its new place. The text is
// measured once per text and font, and laid out and drawn once per text,
// font, colours, height and base line.
class CMarqueeTextStrip
{
public:
    // A longer text (a broken title, thousands of characters long) is drawn
    // at each paint rather than kept as a picture of that size.
    static constexpr int MaxStripWidth = 8192;

    // How the line is drawn: what the label's own painter would use.
    struct Look
    {
        QFont font;
        QColor pen;
        QColor backdrop;
        // The backdrop's colour in each pixel row, one pixel wide, when it
        // is not one colour (a selection drawn as a vertical gradient); null
        // otherwise.
        QImage rows;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        int height = 0;
        int baseline = 0;
        qreal pixelRatio = 1;

        bool operator==(const Look &other) const;
    };

    // Fills the rectangle (the label's whole height at the least) with the
    // look's backdrop.
    static void fillBackdrop(QPainter &painter, const QRect &rect, const Look &look);

    // The advance of the text in the font.
    int textWidth(const QString &text, const QFont &font);

    // Fills the area with the backdrop and draws the text with its start at
    // x over it: the same pixels as drawing the text at (x, baseline) over
    // the backdrop.
    void paint(QPainter &painter, const QRect &area, int x, const QString &text, const Look &look);

    // How often the line was laid out and drawn anew.
    int layouts() const { return m_layouts; }

private:
    void layOut(const QString &text, const Look &look);

    QString m_measuredText;
    QFont m_measuredFont;
    int m_textWidth = 0;
    bool m_measured = false;

    QString m_drawnText;
    Look m_drawnLook;
    bool m_drawn = false;
    QPixmap m_pixmap;
    int m_margin = 0;
    int m_pixmapWidth = 0;
    int m_layouts = 0;
};
