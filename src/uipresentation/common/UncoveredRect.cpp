#include "UncoveredRect.h"

#include <QWidget>

namespace {

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// The largest of the four bands of open that lie beside cover: left of it,
// right of it, above or below it (the left one first, on a tie).
QRect largestBeside(const QRect &open, const QRect &cover)
{
    if (!open.intersects(cover))
        return open;
    const QRect bands[] = {
        QRect(QPoint(open.left(), open.top()), QPoint(cover.left() - 1, open.bottom())),
        QRect(QPoint(cover.right() + 1, open.top()), QPoint(open.right(), open.bottom())),
        QRect(QPoint(open.left(), open.top()), QPoint(open.right(), cover.top() - 1)),
        QRect(QPoint(open.left(), cover.bottom() + 1), QPoint(open.right(), open.bottom())),
    };
    QRect largest;
    for (const QRect &band : bands) {
        if (area(band) > area(largest))
            largest = band;
    }
    return largest;
}

// The open part of the widget; with wholeHeight, a cover takes the whole
// height of what is open where it covers any of it.
QRect openPart(const QWidget *widget, bool wholeHeight)
{
    QRect open = widget->rect();
    // Where the widget stands in the coordinates of the level's parent.
    QPoint offset;
    for (const QWidget *level = widget; !level->isWindow() && level->parentWidget();
         level = level->parentWidget()) {
        offset += level->pos();
        const QObjectList &siblings = level->parentWidget()->children();
        // Children are stacked in their order: the later ones stand above.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(level)) + 1; i < siblings.size(); ++i) {
            if (!siblings.at(i)->isWidgetType())
                continue;
            const auto *sibling = static_cast<const QWidget *>(siblings.at(i));
            if (sibling->isWindow() || !sibling->isVisible())
                continue;
            QRect cover = sibling->geometry().translated(-offset);
            if (wholeHeight && cover.intersects(open))
                cover = QRect(cover.left(), open.top(), cover.width(), open.height());
            open = largestBeside(open, cover);
            if (open.isEmpty())
                return open;
        }
    }
    return open;
}

} // namespace

QRect uncoveredRect(const QWidget *widget)
{
    return openPart(widget, false);
}

QRect uncoveredSpan(const QWidget *widget)
{
    return openPart(widget, true);
}
