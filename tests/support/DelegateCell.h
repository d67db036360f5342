#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QStyleOptionViewItem>

class QAbstractItemDelegate;
class QModelIndex;

namespace PendrelTest {

// The option of an enabled cell of the given rectangle, with the
// application's font and palette.
QStyleOptionViewItem cellOption(const QRect &cell);

// One cell painted by a delegate onto white.
QImage paintCell(const QAbstractItemDelegate &delegate, const QModelIndex &index, const QRect &cell);
// The same with the option given (its widget, its state): the picture is
// of the option's rectangle.
QImage paintCell(const QAbstractItemDelegate &delegate, const QModelIndex &index, const QStyleOptionViewItem &option);

// How many pixels of an image have exactly this colour.
int countPixels(const QImage &image, const QColor &colour);

} // namespace PendrelTest
