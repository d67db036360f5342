/*
 * Paints one model cell through its delegate into an off-screen image, with no view needed, so a
 * test can count or compare its pixels.
 */
#include "DelegateCell.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QPainter>

namespace PendrelTest {

QStyleOptionViewItem cellOption(const QRect &cell)
{
    QStyleOptionViewItem option;
    option.rect = cell;
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled;
    return option;
}

QImage paintCell(const QAbstractItemDelegate &delegate, const QModelIndex &index, const QRect &cell)
{
    return paintCell(delegate, index, cellOption(cell));
}

QImage paintCell(const QAbstractItemDelegate &delegate, const QModelIndex &index, const QStyleOptionViewItem &option)
{
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The delegate paints at the option's rectangle, but the image begins at (0, 0). For a cell at
    // (10, 20) the painter moves by (-10, -20), which puts its corner on the first pixel.
    painter.translate(-option.rect.topLeft());
    delegate.paint(&painter, option, index);
    painter.end();
    return image;
}

// Alpha counts too, and QColor equality needs the same colour model: pass an RGB colour, as an HSV
// one does not match.
int countPixels(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

} // namespace PendrelTest
