#pragma once

#include <QRect>

class QWidget;

// The largest rectangle of the widget, in its own coordinates, that no
// shown widget stacked above it covers: a later sibling of the widget or of
// one of its ancestors within its window (a frame of buttons floating over a
// list, say). The whole rectangle when nothing covers it, an empty one when
// something covers all of it.
QRect uncoveredRect(const QWidget *widget);

// The same for a widget that shows one line of text, which must not be cut
// across: a widget stacked above it covers the whole height of what is
// still open wherever it covers any of it, so the part left is the widest
// band of full height beside the covers.
QRect uncoveredSpan(const QWidget *widget);
